#include "calc/options_rules.h"

#include "calc/age_life.h"
#include "engine/field_values.h"
#include "calc/form_fields.h"
#include "engine/hook_dispatch.h"
#include "calc/cost_approach.h"
#include "calc/gba_adjustment.h"
#include "calc/hook_tables.h"
#include "calc/income_approach.h"
#include "calc/sales_adjustments.h"
#include "calc/site_area.h"
#include "common/console.h"
#include "common/keyboard.h"
#include "engine/entry_state.h"
#include "engine/page_driver.h"

namespace {

constexpr int ctrl_x = 0x18;
constexpr int site_screen = 9;      // AE-1
constexpr int cost_screen = 19;     // AH-1
// Items of the Options page as the user sees them.
constexpr int cost_rounding = 2, age_life_method = 3, gba_factor = 4, auto_rounding = 5, print_percentages = 6,
              functional_after_physical = 7, income_rounding = 8, carry_site = 9;
// Cost approach items handed to its recalculation (as indexes).
constexpr int depreciated_value = 35, functional_dollars = 32, functional_percent = 29;
// Sales grid rows of the second page of each menu.
constexpr int sales_2_rows[] = {9, 12};

field_item& option(int item) { return form_field(options_screen, item); }

// The option just left (from 1), 0 when the cursor stands nowhere.
int left_item() { return entry.current_field + 1; }

bool left_unchanged(int key) {
    // Without a current field there is no option to look up, so this counts as unchanged and the
    // hooks do nothing.
    if (entry.current_field < 0) return true;
    return field_unchanged(field_text(option(left_item())), key);
}

// A check-box answer that does not start with Y, y, N or n is emptied and
// its place drawn as an empty box.
void check_yes_no(field_item& f) {
    const char c = f.value ? f.value[0] : 0;
    if (c == 'Y' || c == 'y' || c == 'N' || c == 'n') return;
    set_field_text(f, "");
    // With the display off the answer is still emptied; only the drawing is left out.
    if (!field_display_on()) return;
    set_text_position(f.value_row, f.value_col);
    put_underscores(f.length);
}

// Only a capital X in the first place counts, and a field without a value is unmarked.
bool marked(const field_item& f) { return f.value && f.value[0] == 'X'; }

// The site area and then the grid's Site/View, as from the site page.
void recalc_site(field_hook_fn first) {
    make_resident({site_screen});
    // The cursor is on the Options page, so the edit copy is filled from the site page to stand in
    // for the text that the hook would find there.
    set_edit_copy(field_text(form_field(site_screen, 1)));
    first(0, hook_key::recalculate);
    // The first step may have brought in other screens and rewritten item 2, so the page is made
    // resident again and the item read only now.
    make_resident({site_screen});
    set_edit_copy(field_text(form_field(site_screen, 2)));
    carry_site_view(0, hook_key::recalculate);
    load_current_page();
}

// The answer is checked before the recalculation, which therefore sees an invalid one as empty. It
// still runs then: "z" typed over "y" brings an area in acres back to square feet.
int apply_site_option(int next_field, int key, field_hook_fn first) {
    if (left_unchanged(key)) return next_field;
    check_yes_no(option(left_item()));
    recalc_site(first);
    return next_field;
}

}  // namespace

int apply_site_acres_option(int next_field, int key) {
    return apply_site_option(next_field, key, calculate_site_area);
}

int apply_carry_site_option(int next_field, int key) {
    return apply_site_option(next_field, key, carry_site_dimensions);
}

int apply_cost_options(int next_field, int key) {
    if (left_unchanged(key)) return next_field;
    make_resident({cost_screen, options_screen});
    const int item = left_item();
    if (item == cost_rounding) {
        // The index names the item from which the cost page is redone: 35 is item 36, so the line
        // amounts before it stay untouched. A rounding of 0 leaves the value as it is.
        if (get_field_number(option(item)) != 0) recalc_cost_approach(depreciated_value, hook_key::recalculate);
    } else if (item == age_life_method) {
        check_yes_no(option(item));
        // Any answer but yes leaves the stored depreciation alone.
        if (option_yes(option(item))) age_life_depreciation(0, hook_key::recalculate);
    } else if (item == functional_after_physical) {
        check_yes_no(option(item));
        // The box marked on the cost page tells whether dollars or percentages were entered, and
        // the recalculation starts from the functional item of that kind. With neither marked,
        // nothing is redone.
        if (marked(form_field(cost_screen, 24)))
            recalc_cost_approach(functional_dollars, hook_key::recalculate);
        else if (marked(form_field(cost_screen, 25)))
            recalc_cost_approach(functional_percent, hook_key::recalculate);
    }
    load_current_page();
    return next_field;
}

int apply_adjustment_options(int next_field, int key) {
    if (left_unchanged(key)) return next_field;
    const int item = left_item();
    if (item == gba_factor || item == auto_rounding) {
        // An empty or 0 option does not clear adjustments already in the grid; they keep their
        // text.
        if (get_field_number(option(item)) != 0) {
            for (int row : sales_2_rows)
                for (int column = 2; column <= 4; ++column) {
                    // The column is handed over through the shared entry state. Columns 2 to 4 are
                    // comparables 1 to 3 on menu A's row and 4 to 6 on menu B's.
                    entry.grid_column = column;
                    auto_gba_adjustment(row, hook_key::recalculate);
                }
            entry.grid_column = 0;  // the Options page has no grid column
        }
    } else if (item == print_percentages) {
        check_yes_no(option(item));
    }
    load_current_page();
    return next_field;
}

int apply_income_rounding_option(int next_field, int key) {
    if (left_unchanged(key)) return next_field;
    // No page is loaded here because recalc_income_approach loads the current one itself before it
    // returns.
    if (get_field_number(option(left_item())) != 0) recalc_income_approach(0, hook_key::recalculate);
    return next_field;
}

int flow_options_page(int next_field, int key) {
    entry.field_count = carry_site - 1;  // the last entry field, in list order
    const int current = entry.current_field;
    const bool by_tab = key == key::tab || key == key::shift_tab;
    const bool forward = is_forward_move(next_field, key);
    const bool backward = next_field >= 0 && next_field < current && !by_tab;
    // Items (from 1) of the screen order: 1, 2, 3, 7, 4, 5, 6, 9, 8.
    auto to = [](int item) { return item - 1; };
    switch (current + 1) {
    case age_life_method:
        if (forward) return to(functional_after_physical);
        break;
    case gba_factor:
        if (backward) return to(functional_after_physical);
        break;
    case print_percentages:
        if (forward) return to(carry_site);
        break;
    case functional_after_physical:
        if (forward) return to(gba_factor);
        if (backward) return to(age_life_method);
        break;
    case income_rounding:
        if (forward) return -1;
        if (backward) return to(carry_site);
        break;
    case carry_site:
        // Key 0: the answer typed into the box moved the cursor on.
        if (next_field < 0 && (key == 0 || key == key::enter || key == key::down || key == ctrl_x || key == key::f9))
            return to(income_rounding);
        if (backward) return to(print_percentages);
        break;
    default:
        break;
    }
    return next_field;
}
