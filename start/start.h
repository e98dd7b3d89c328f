#pragma once

// The menu: runs the analysis programs one after another.
void run_start();
