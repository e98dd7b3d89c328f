// The tests' X server has no window manager. This stands apart from the harness because the names in the
// header of X collide with ours.
#pragma once

#include <string>

// Sends the window what a click on its close button would.
void request_closing(const std::string& display_name, unsigned long window);
