/*
 * Asks for what one pass of the analysis needs and packs it into a PassInput. Each stage writes
 * its instructions, turns a typed radius into a data point through take_reference, announces the
 * plot to come, and then asks for species. The first stage asks for two molar masses but one VBAR,
 * because the smallest species uses run.vbar; the second stage gets its resolved species from the
 * caller and asks for the next one only. No state is kept between calls.
 */
#include "vek/pass_pages.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "kelmo/steps/physics.h"

namespace {

constexpr std::string_view SNAP_NOTE =
    "If your selected radius is no data point, the next smaller point is selected";
constexpr int FIRST_STAGE_RADIUS_ROW = 16;
constexpr int FIRST_STAGE_SPECIES_ROW = 19;

// Needs a profile with at least one point, since the first and last radius are read unchecked.
// They are the true limits only if the radii ascend.
std::string range_text(const Profile& total) {
    return " radial value out of the range " + number_item(total.radius.front()) + " to " +
           number_item(total.radius.back());
}

void write_reference_request(int number) {
    write_line("Your" + number_item(number) + "reference radius :");
}

// Takes a data radius for the typed one and shows it.
Reference take_reference(int number, float typed_radius, const Profile& total, TextCell shown_at) {
    // With radii 6.0, 6.1 and 6.2, a typed 6.15 gives index 1, and a typed 7 gives index 2 without
    // a beep. A typed 5.9 finds nothing, so two beeps sound and the first point is taken.
    const std::optional<std::size_t> found = find_reference_point(total.radius, typed_radius);
    if (!found) {
        beep();
        beep();
    }
    const std::size_t point = found.value_or(0);
    place_cursor(shown_at.row, shown_at.column);
    write_line("Radius :" + number_item(total.radius[point]));
    return {number, total.radius[point], total.value[point]};
}

void announce_scatter_plot(const VekStageForm& stage) {
    write_lines({stage.announcement, "This depends on the molar mass"});
}

float ask_after_empty_line(std::string_view question) {
    write_line();
    return ask_number(question);
}

Species ask_next_species(std::string_view mass_question, const VekStageForm& stage,
                         const RunParameters& run) {
    const float molar_mass = ask_after_empty_line(mass_question);
    return {molar_mass, compute_reduced_factor(run, ask_after_empty_line(stage.vbar_question))};
}

}  // namespace

PassInput ask_first_stage_pass(const VekForm& form, int number, const Profile& total,
                               const RunParameters& run) {
    const double reduced_factor = compute_reduced_factor(run, run.vbar);
    write_lines(
        {"The meniscus concentration is determined. Now you",
         "will select a reference radius for the VEK analysis", "", "Please select a" + range_text(total), "",
         SNAP_NOTE, "", "Please note that a maximum of 3 reference radii can be selected"},
        COLOR_YELLOW);
    place_cursor(FIRST_STAGE_RADIUS_ROW);
    write_reference_request(number);
    // The empty prompt leaves the input where the cursor stands, so the cursor has to be placed
    // before ask_number runs.
    place_cursor(FIRST_STAGE_RADIUS_ROW, 25);  // on the colon
    const Reference reference = take_reference(number, ask_number(""), total, {FIRST_STAGE_RADIUS_ROW, 35});

    place_cursor(FIRST_STAGE_SPECIES_ROW);
    announce_scatter_plot(form.first_stage);
    const Species smallest{
        ask_after_empty_line("Please input the molar mass of the smallest sedimenting species :"),
        reduced_factor};
    const Species second = ask_next_species(
        "Please input the molar mass of second smallest sedimenting species :", form.first_stage, run);
    return {reference, {smallest, second}};
}

PassInput ask_second_stage_pass(const VekForm& form, int number, const Profile& total,
                                const RunParameters& run, const Species& second) {
    write_lines({"Now, the 2nd smallest species is considered (Again up to 3 reference radii)", "",
                 "Please select " + number_item(number) + range_text(total), "", SNAP_NOTE},
                COLOR_YELLOW);
    write_reference_request(number);
    // The pass number is turned into an index from 0, so it must be 1 to 3; pass 2 uses element 1.
    const Reference reference =
        take_reference(number, ask_number("Reference radius: "), total, form.second_radius_start[number - 1]);

    write_lines({"", ""});
    announce_scatter_plot(form.second_stage);
    const Species third = ask_next_species(
        "Please input the molar mass of the 3rd smallest sedimenting species :", form.second_stage, run);
    return {reference, {second, third}};
}
