// The keyboard, in the window or on standard input. Both functions throw Break for the break key.
#pragma once

#include <string>

#include "platform/key.h"

// Waits for the next key.
Key read_key();

// Lets the user type and edit a line at the text cursor, and ends the row on Enter.
std::string read_line();
