// The keyboard, in the window or on standard input. Each wait throws Break for the break key.
#pragma once

#include <string>

#include "platform/key.h"

// Waits for the next key.
Key read_key();

// For a page that asks nothing and would be gone before it is seen: keeps it in the window for a few
// seconds, or until the user types on. It takes no key, and no time on the standard streams.
void pause_for_reading();

// Lets the user type and edit a line at the text cursor, and ends the row on Enter.
std::string read_line();
