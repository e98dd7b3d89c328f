/*
 * Reads the two kinds of data file into a profile, using FieldReader for the fields. Absorbance
 * records end at a closing record, while fringe pairs run to the end of the file. Before each part
 * the reader is told what to say if the file ends there. Both paths finish in the same step, which
 * thins the points, asks for the base name of the output files and checks that enough points are
 * left.
 */
#include "kelmo/steps/data_file.h"

#include "common/numbers.h"
#include "kelmo/steps/field_reader.h"
#include "platform/failure.h"
#include "platform/keyboard.h"

namespace {

constexpr int RECORD_COUNT_ROW = 18;
constexpr int NEGATIVE_REPORT_ROW = 8;

struct Pair {
    float radius = 0;
    float value = 0;
};

Pair read_pair(FieldReader& file) {
    // Values in braces are evaluated from left to right, so the radius is read first. A call with
    // parentheses would not promise that order.
    return {file.read_number(), file.read_number()};
}

void add_pair(DataSet& data, Pair pair, std::size_t max_pairs) {
    // Checked before adding, so exactly max_pairs pairs are accepted and the next one fails.
    if (data.profile.point_count() == max_pairs) {
        fail(data.files.data_file_name + " holds more than the " + message_number(max_pairs) +
             " data pairs that this program can read");
    }
    data.profile.add_point(pair.radius, pair.value);
}

DataSet thin_and_ask_base_name(DataSet data, const ReaderForm& form) {
    // Thinning comes before the check for enough points, which therefore judges the points that
    // are kept.
    data.profile = thin_profile(std::move(data.profile), form.thinning_limits);
    data.files.output_base_name = ask_output_base_name(form.base_name_page, data.files.data_file_name);
    require_enough_points(data.profile, data.files.data_file_name);
    return data;
}

Pair read_absorption_record(FieldReader& file) {
    const Pair pair = read_pair(file);
    // The third value is not used but must be read, or the next record would start with it.
    file.read_number();
    return pair;
}

bool is_closing_record(Pair pair) {
    // One zero is enough, and a field that is no number also reads as 0, so such a record ends the
    // data as well.
    return pair.radius == 0 || pair.value == 0;
}

void report_negative_fringes(std::size_t count) {
    place_cursor(NEGATIVE_REPORT_ROW);
    write_lines({"This data set contains negative delta J-values and cannot be evaluated",
                 "Negative data points will be set to 0", "",
                 "You got " + number_item(count) + " bad data points in your set which have been set to 0"},
                COLOR_YELLOW);
}

}  // namespace

DataSet read_absorption_file(const ReaderForm& form, float& meniscus_radius) {
    DataSet data{.files = {ask_data_file_name(form.path_page)}};
    FieldReader file(data.files.data_file_name);
    file.if_ended_say("the closing record and the meniscus radius are missing");
    file.skip_text();
    file.skip_text();
    Pair record = read_absorption_record(file);
    if (is_closing_record(record)) {
        // A comma in the comment has put the second line in the place of the first record.
        file.skip_text();
        record = read_absorption_record(file);
    }
    while (!is_closing_record(record)) {
        add_pair(data, record, form.max_pairs);
        record = read_absorption_record(file);
        place_cursor(RECORD_COUNT_ROW);
        // The count includes the record just read, in the end the closing one.
        write_lines({number_item(data.profile.point_count() + 1) + "data points read in"}, COLOR_YELLOW);
    }
    file.if_ended_say("the closing record must be followed by one number and the meniscus radius");
    // Passes over the number between the closing record and the meniscus radius.
    file.read_number();
    meniscus_radius = file.read_number();
    return thin_and_ask_base_name(std::move(data), form);
}

DataSet read_interference_file(const ReaderForm& form, NegativeFringes negative_fringes) {
    DataSet data{.files = {ask_data_file_name(form.path_page)}};
    FieldReader file(data.files.data_file_name);
    file.if_ended_say("its header is incomplete");
    file.skip_text();
    file.skip_text();
    file.skip_text();
    draw_title_block(form.base_name_page.title);
    file.if_ended_say("its last radius has no fringe value");
    std::size_t negative_count = 0;
    while (file.has_more()) {
        // An empty line would otherwise read as a 0 and shift all later radii and values by one
        // field. The loop test has made sure that something follows.
        file.skip_empty_lines();
        add_pair(data, read_pair(file), form.max_pairs);
        place_cursor(PAGE_TEXT_ROW);
        write_lines({number_item(data.profile.point_count()) + " values read in"}, COLOR_YELLOW);
        // Refers to the value just stored, so setting it to 0 below changes the profile itself:
        // -0.2 becomes 0, and the radius stays.
        float& fringe = data.profile.value.back();
        if (fringe < 0 && negative_fringes == NegativeFringes::set_to_zero) {
            report_negative_fringes(++negative_count);
            fringe = 0;
        }
    }
    // Holds the report on the screen before the base-name page follows.
    if (negative_count > 0) {
        pause_for_reading();
    }
    return thin_and_ask_base_name(std::move(data), form);
}
