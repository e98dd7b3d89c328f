/*
 * Fills a RunParameters from a list of questions and lets the user correct it on a numbered page.
 * Each question names its target by a pointer to member, so the same two functions store and show
 * any text or number field. Temperature is the one exception: it is converted to kelvin on the way
 * in and back to Celsius on the way out. The editor asks with the same questions, so a correction
 * is stored just as a first answer is.
 */
#include "common/run_parameters.h"

#include "common/numbers.h"
#include "common/prompts.h"

namespace {

using NumberField = float RunParameters::*;
using TextField = std::string RunParameters::*;

void ask_parameter(RunParameters& run, const ParameterQuestion& question) {
    write_lines(question.lead_in);
    if (const TextField* const text = std::get_if<TextField>(&question.field)) {
        // get_if returns a pointer to the stored member pointer, hence two stars: one reaches the
        // member pointer, the other the field.
        run.** text = ask_text(question.text);
        return;
    }
    const NumberField number = std::get<NumberField>(question.field);
    // Comparing member pointers tells which field is meant: 20 typed for the temperature is stored
    // as 293.15, while other numbers are stored as typed.
    run.*number = ask_number(question.text) + (number == &RunParameters::temperature_k ? KELVIN_OFFSET : 0);
}

std::string shown_value(const RunParameters& run, const RunField& field) {
    if (const TextField* const text = std::get_if<TextField>(&field)) {
        return run.**text;
    }
    const NumberField number = std::get<NumberField>(field);
    return number_item(number == &RunParameters::temperature_k ? run.temperature_celsius() : run.*number);
}

float ask_item_number(int item_count) {
    float number = 0;
    do {
        number = ask_number("Type number of value to be changed  (Enter for nothing) ");
    } while (double{number} > item_count);
    return number;
}

}  // namespace

RunParameters ask_run_parameters(const std::vector<ParameterQuestion>& questions) {
    // Fields that no question names keep their defaults, 0 or empty text.
    RunParameters run;
    for (const ParameterQuestion& question : questions) {
        ask_parameter(run, question);
        write_line();
    }
    return run;
}

std::vector<EditorItem> standard_items_and(const std::vector<EditorItem>& own_items) {
    // The labels say ml/mg and mg/ml; the values are ml/g and g/ml all the same.
    std::vector<EditorItem> items = {
        {"<1> Rotor Speed (RPM) : ", {"Rotor Speed (RPM) ", &RunParameters::rotor_speed}},
        {"<2> VBAR (ml/mg) : ", {"VBAR (ml/mg) ", &RunParameters::vbar}},
        {"<3> Solvent density (mg/ml) : ", {"Solvent density (mg/ml) ", &RunParameters::solvent_density}},
        {"<4> Temperature (°C) : ", {"Temperature (°C) ", &RunParameters::temperature_k}},
        {"<5> Your Comment is : ", {"Your comment ", &RunParameters::run_comment}},
    };
    // The numbers shown are part of the labels, but an item is chosen by its position, so a
    // program's own labels must count on from <6>.
    items.insert(items.end(), own_items.begin(), own_items.end());
    return items;
}

void edit_run_parameters(RunParameters& run, const std::vector<EditorItem>& items,
                         const ProgramTitle& title) {
    const int item_count = static_cast<int>(items.size());
    for (;;) {
        start_page(title);
        for (const EditorItem& item : items) {
            write_lines({std::string(item.label) + shown_value(run, item.question.field), ""});
        }
        write_line();
        const float answer = ask_item_number(item_count);
        write_line();
        // Enter alone reaches this as 0, because ask_number reads an empty reply as 0.
        if (answer == 0) {
            return;
        }
        // An answer that gives no item number changes nothing, and the page is drawn again. Items
        // count from 1, the list from 0.
        if (const std::optional<int> number = whole_number_in(answer, 1, item_count)) {
            ask_parameter(run, items[*number - 1].question);
        }
    }
}
