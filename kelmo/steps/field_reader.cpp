/*
 * Loads a whole file into memory and hands out its fields one after the other. Reading a field
 * first makes sure that something is left, then takes the text up to a delimiter, then passes the
 * one separator behind it. The position only moves forward, and every method shares it.
 */
#include "kelmo/steps/field_reader.h"

#include <algorithm>

#include "common/numbers.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace {

constexpr char END_OF_FILE = 0x1A;  // Ctrl-Z
constexpr std::string_view BLANKS = " \t";
constexpr std::string_view BLANKS_AND_LINE_ENDS = " \t\r\n";
constexpr std::size_t MAX_QUOTED_LENGTH = 30;

}  // namespace

FieldReader::FieldReader(const std::string& file_name) : file_name_(file_name), text_(read_file(file_name)) {
    // Cuts the text at the first Ctrl-Z. Without one, find returns npos and min keeps the full
    // length.
    text_.resize(std::min(text_.find(END_OF_FILE), text_.size()));
}

void FieldReader::skip_text() {
    begin_field();
    if (take('"')) {
        // Commas and line ends between the quotes belong to the text.
        take_until("\"");
        take('"');
    } else {
        take_until(",\r\n");
    }
    end_field();
}

float FieldReader::read_number() {
    begin_field();
    // The view points into text_, which end_field leaves unchanged, so it is still valid below.
    const std::string_view field = take_until(" \t,\r\n");
    end_field();
    const LeadingNumber number = read_leading_number(field);
    if (!fits_single(number.value)) {
        fail("The number " + std::string(field.substr(0, std::min(number.length, MAX_QUOTED_LENGTH))) +
             " in " + file_name_ + " is beyond the range of single precision");
    }
    return static_cast<float>(number.value);
}

bool FieldReader::has_more() const {
    return text_.find_first_not_of(BLANKS_AND_LINE_ENDS, position_) != std::string::npos;
}

void FieldReader::skip_empty_lines() {
    skip_any(BLANKS_AND_LINE_ENDS);
}

// Empty lines before the end do not count as fields: they would pass for the zeros of missing values.
void FieldReader::begin_field() {
    if (!has_more()) {
        fail(file_name_ + " ends early: " + missing_);
    }
    // Only blanks are skipped, not line ends, so that an empty line still counts as a field.
    skip_any(BLANKS);
}

// The blanks behind a field belong to it, and then one comma or one line end.
void FieldReader::end_field() {
    skip_any(BLANKS);
    // Only one separator is taken: in "6.1,,0.5" the second comma ends an empty field, which reads
    // as 0. A line end may be CR LF, or either character alone.
    if (!take(',')) {
        take('\r');
        take('\n');
    }
}

bool FieldReader::take(char character) {
    const bool is_next = position_ < text_.size() && text_[position_] == character;
    position_ += is_next ? 1 : 0;
    return is_next;
}

void FieldReader::skip_any(std::string_view characters) {
    // When nothing else follows, find returns npos and min puts the position at the end of the
    // text.
    position_ = std::min(text_.find_first_not_of(characters, position_), text_.size());
}

std::string_view FieldReader::take_until(std::string_view delimiters) {
    const std::size_t start = position_;
    position_ = std::min(text_.find_first_of(delimiters, start), text_.size());
    return std::string_view(text_).substr(start, position_ - start);
}
