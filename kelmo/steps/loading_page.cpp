/*
 * Writes the page with the loading concentration in the unit given and returns at once, without
 * waiting for the key.
 */
#include "kelmo/steps/loading_page.h"

#include "common/numbers.h"

void write_loading_concentration_page(std::string_view unit, float loading_concentration,
                                      const ProgramTitle& title) {
    start_page(title);
    write_lines({"The predicted loading concentration in " + std::string(unit) +
                     " units is : " + number_item(loading_concentration),
                 "", "", "Press any key to proceed"});
}
