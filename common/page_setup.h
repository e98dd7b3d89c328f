#pragma once

// The 10 commands of the short form, or those and two more.
enum class PclPageSetup { short_form, long_form };

// Sets the printer to A4 portrait with 72 lines of code page 437.
void set_up_printer(PclPageSetup form);
