/*
 * Multiplies the rent by the multiplier, rounds the product to the step on the Options page and
 * passes the stored result on to the reconciliation. As an exit hook it looks at the field just
 * left to decide how much to redo; a direct call with the recalculate key skips the unchanged
 * test. Each stage loads the screens it needs, and the current page is loaded back last.
 */
#include "calc/income_approach.h"

#include <cstdint>

#include "calc/approach_fields.h"
#include "engine/field_values.h"
#include "engine/hook_dispatch.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "engine/page_driver.h"

namespace {

constexpr int income_screen = 33;           // AU-1
constexpr int reconciliation_screen = 34;   // AV-1
constexpr int options_screen = 59;          // BO-1
// Lists for load_screens end with a 0.
constexpr uint8_t value_screens[] = {income_screen, options_screen, 0};
constexpr uint8_t copy_screens[] = {income_screen, reconciliation_screen, 0};

constexpr int market_rent = 1, multiplier = 2, income_value = 3;   // AU-1 items
constexpr int option_rounding = 8;                                  // BO-1-8
constexpr int reconciliation_income = 2;                            // AV-1-2

field_item& income(int item) { return form_field(income_screen, item); }

}  // namespace

int recalc_income_approach(int field, int key) {
    const bool direct = key == hook_key::recalculate;
    if (!direct && field_unchanged(current_field_text(), key)) return field;
    // A direct call names the field in its argument, while a hook call takes the field just left
    // from the entry state. The + 1 turns the index into an item number.
    const int f = (direct ? field : entry.current_field) + 1;
    if (f < market_rent || f > income_value) return field;
    if (f <= multiplier) {
        load_screens(value_screens);
        const double value = get_field_number(income(market_rent)) * get_field_number(income(multiplier));
        // An empty or 0 option falls back to a step of 1. With 50, 90 x 2.5 = 225 is 4.5 steps and
        // gives 250.
        const double step = rounding_step(form_field(options_screen, option_rounding), 1);
        write_number(income(income_value), round_to_step(value, step), page_on_screen('A', 'U', 0));
    }
    // A value typed into the result stays as typed and is copied as it reads.
    load_screens(copy_screens);
    set_field_number(form_field(reconciliation_screen, reconciliation_income), get_field_number(income(income_value)));
    load_current_page();
    return field;
}
