// Reads a data file field by field. Fields need not agree with lines.
#pragma once

#include <string>
#include <string_view>

class FieldReader {
public:
    explicit FieldReader(const std::string& file_name);

    // From now on, reading a field at the end of the file fails with "<file> ends early: <missing>".
    void if_ended_say(std::string_view missing) { missing_ = missing; }

    // Up to a comma or the line end; from a double quote to the next one.
    void skip_text();

    // Up to a blank, a comma or the line end. A field that does not begin with a number, and an empty
    // line, read as 0. Fails for a number beyond single precision.
    float read_number();

    // Is anything left but blanks and line ends?
    bool has_more() const;

    void skip_empty_lines();

private:
    void begin_field();
    void end_field();
    bool take(char character);
    void skip_any(std::string_view characters);
    std::string_view take_until(std::string_view delimiters);

    std::string file_name_;
    std::string missing_;
    std::string text_;
    std::size_t position_ = 0;
};
