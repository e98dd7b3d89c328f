// Questions. Each is followed by "? " and asked again until the reply has an acceptable form.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Without its outer blanks and enclosing double quotes. A comma outside double quotes is refused.
std::string ask_text(std::string_view question);

// An empty reply is 0.
float ask_number(std::string_view question);

// Whatever must be drawn, and the cursor placed, each time before a question is asked. Without it, a
// refused answer is asked for again on the next row.
using PrepareQuestion = std::function<void()>;

// Asks again at the same place.
PrepareQuestion at_row(int row);

// True for the first answer, false for the second; both are upper case, the reply may be either case.
bool ask_either(std::string_view question, std::string_view first, std::string_view second,
                const PrepareQuestion& prepare);

// True for Y.
bool ask_yes_no(std::string_view question, const PrepareQuestion& prepare = {});

void wait_any_key();
