/*
 * Asks questions on the screen and turns the typed line into text, a number or a choice. The loop
 * in ask serves both text and numbers: it trims the line and hands it to a converter, which
 * returns nothing to refuse it and have the question repeated. Choices are built on ask_text, so
 * they accept quoted replies too, and they repeat until one of the two answers is given.
 */
#include "common/prompts.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "common/numbers.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;

std::string_view without_outer_blanks(std::string_view text) {
    // For a blank line the first search gives npos, which min cuts to the length; the second gives
    // npos, which wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Jumps from an opening quote to its closing one, so "a,b" passes while "a,b",c is refused. A
// quote that is never closed protects nothing: the search goes on right behind it.
bool has_comma_outside_quotes(std::string_view reply) {
    std::size_t at = reply.find_first_of(",\"");
    while (at != NOT_FOUND && reply[at] == '"') {
        const std::size_t closing = reply.find('"', at + 1);
        at = reply.find_first_of(",\"", (closing == NOT_FOUND ? at : closing) + 1);
    }
    return at != NOT_FOUND;
}

std::optional<std::string> text_of(std::string_view reply) {
    if (has_comma_outside_quotes(reply)) {
        return std::nullopt;
    }
    // The quotes come off only if the second one ends the reply. A lone quote stays, because the
    // search from position 1 finds none.
    const bool is_quoted = reply.starts_with('"') && reply.find('"', 1) == reply.size() - 1;
    return std::string(is_quoted ? reply.substr(1, reply.size() - 2) : reply);
}

std::optional<float> number_of(std::string_view reply) {
    const LeadingNumber number = read_leading_number(reply);
    // The number must fill the whole reply, so 12abc is refused rather than read as 12.
    if (number.length != reply.size() || !fits_single(number.value)) {
        return std::nullopt;
    }
    return static_cast<float>(number.value);
}

template <typename Answer>
Answer ask(std::string_view question, std::optional<Answer> (*answer_of)(std::string_view)) {
    for (;;) {
        write_text(question);
        write_text("? ");
        // The trimmed view is used up within this expression and the answer owns its text, so
        // nothing refers to the typed line afterwards.
        if (const std::optional<Answer> answer = answer_of(without_outer_blanks(read_line()))) {
            return *answer;
        }
        write_line("Korrigieren Sie die Eingabe");
    }
}

}  // namespace

std::string ask_text(std::string_view question) {
    return ask(question, text_of);
}

float ask_number(std::string_view question) {
    return ask(question, number_of);
}

PrepareQuestion at_row(int row) {
    return [row] { place_cursor(row); };
}

bool ask_either(std::string_view question, std::string_view first, std::string_view second,
                const PrepareQuestion& prepare) {
    for (;;) {
        if (prepare) {
            prepare();
        }
        std::string answer = ask_text(question);
        // The letter is taken as unsigned because toupper is undefined for negative char values,
        // which letters outside ASCII can have.
        std::ranges::transform(answer, answer.begin(),
                               [](unsigned char letter) { return std::toupper(letter); });
        if (answer == first || answer == second) {
            return answer == first;
        }
    }
}

bool ask_yes_no(std::string_view question, const PrepareQuestion& prepare) {
    return ask_either(question, "Y", "N", prepare);
}

void wait_any_key() {
    read_key();
}
