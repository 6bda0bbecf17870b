/*
 * Turns square-foot differences between the subject and the comparables into dollar adjustments,
 * and divides sale prices into four ratios for the first page of the sales grid. The hooks
 * normally act on the field just left, but the recalculate key makes them take their row, field or
 * column from the argument or the entry state. Since the figures lie on several screens, the hooks
 * load the screens they need, compute, store the result, redraw it if its page is shown and then
 * restore the current page.
 */
#include "calc/gba_adjustment.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engine/field_values.h"
#include "engine/hook_dispatch.h"
#include "calc/sales_adjustments.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "engine/entry_state.h"
#include "engine/page_engine.h"

namespace {

// This and the rounding item count from zero, so form_field is given one more.
constexpr int factor_item = 3;     // BO-1-4 "GBA Adjustment Factor:"
constexpr int rounding_item = 4;   // BO-1-5 "Auto Adjustment Rounding:"
constexpr int preview_row = 24, preview_col = 43;

// A comparable column's GBA on page 2 (the subject's is item 8).
int gba_item(int column) { return column == 1 ? sales_item::subject_gba : 8 + 20 * (column - 2) + 18; }

// The 28 blanks cover the 19 characters of wording after the number and a number of up to nine
// characters.
void clear_preview() { put_text(preview_row, preview_col, std::string(28, ' ').c_str(), 11); }

// This loads another screen, so callers read their differences first and call restore_current_page
// afterwards.
double step_setting() {
    make_resident({options_screen});
    return get_field_number(form_field(options_screen, rounding_item + 1));
}

}  // namespace

// A difference of 150 at a rate of 25 is 3750, which becomes 3800 at a step of 100; -150 gives
// -3800.
double gba_amount(double difference, double rate, double step) {
    // A negative step rounds as its size does.
    step = std::fabs(step);
    return round_to_step(difference * rate, step == 0 ? 100 : step);
}

int gba_difference_adjustment(int next_field, int key) {
    const sales_grid_page* p = shown_sales_page();
    if (!p || p->page != 1) return next_field;
    if (key == hook_key::recalculate) {
        const int field = next_field;
        if (field < 1 || field >= p->bounds[4]) return next_field;
        // form_field counts from one, so the unshifted field number names the item before the
        // adjustment, the comparable's GBA. Field 0 has no such item and is turned away above.
        const field_item& comp = form_field(p->screen, field);
        // Subject less comparable, so the difference is positive when the comparable is the
        // smaller building.
        const double difference =
            get_field_number(form_field(p->screen, sales_item::subject_gba + 1)) - get_field_number(comp);
        char text[64];
        number_style.sign_given = true;
        format_field_number(difference, text, comp.length + 1, 0, 0);
        display_text(preview_row, preview_col, (std::string(text) + " Sq. Ft. Difference").c_str(), 9);
        return next_field;
    }
    const int field = entry.current_field;
    if (field < 1 || field >= p->bounds[4]) return next_field;
    field_item& f = form_field(p->screen, field + 1);
    const char* text = f.value ? f.value : "";
    bool done = false;
    // With a subject of 2000 and a comparable of 1850, x25 gives 150 * 25 = 3750 before rounding.
    // A rate that is zero or not wholly numeric drops through to the plain amount below.
    if (*text == 'x' || *text == 'X' || *text == '*') {
        const double rate = parse_field_number(text + 1, f.length - 1);
        if (rate != 0 && number_style.all_valid) {
            // Read before step_setting brings in the Options screen; the page is then restored
            // before f is written and drawn.
            const double difference = get_field_number(form_field(p->screen, sales_item::subject_gba + 1)) -
                                      get_field_number(form_field(p->screen, field));
            const double amount = gba_amount(difference, rate, step_setting());
            restore_current_page();
            set_adjustment_amount(f, amount);
            redisplay_field(f);
            done = true;
        }
    }
    if (!done) {
        const double value = parse_field_number(text, f.length);
        if (!number_style.all_valid && value == 0) compare_zero_text(text, f.type);
        // A plain amount is rewritten on Enter only, whereas a typed rate is worked out whatever
        // the key.
        if (number_style.all_valid && key == key::enter) {
            set_adjustment_amount(f, value);
            redisplay_field(f);
        }
    }
    clear_preview();
    return next_field;
}

int auto_gba_adjustment(int next_field, int key) {
    const bool direct = key == hook_key::recalculate;
    const sales_grid_page* grid = direct ? sales_page_of_row(next_field) : shown_sales_page();
    if (!grid || grid->page != 1) return next_field;
    const int column = direct ? entry.grid_column : sales_column_of(*grid, entry.current_field);
    if (column < 2 || column > 4) return next_field;
    // Columns 2, 3 and 4 give items 26, 46 and 66, counted from zero; the adjustment is the next
    // item.
    const int item = gba_item(column);
    if (!direct && (entry.current_field != item || field_unchanged(form_field(grid->screen, item + 1).value, key)))
        return next_field;
    // The subject's GBA is read from screen 29 whichever grid the comparable is in, so that screen
    // is loaded as well.
    make_resident({grid->screen, 29, options_screen});
    const field_item& gba = form_field(grid->screen, item + 1);
    const double rate = get_field_number(form_field(options_screen, factor_item + 1));
    // An empty GBA or a zero factor leaves the adjustment as it stands, so an amount typed by hand
    // is kept.
    if (gba.value && *gba.value && rate != 0) {
        const double difference = get_field_number(form_field(29, sales_item::subject_gba + 1)) - get_field_number(gba);
        field_item& adjustment = form_field(grid->screen, item + 2);
        set_adjustment_amount(adjustment, gba_amount(difference, rate, step_setting()));
        // A direct call may work on a page that is not shown, and drawing its field would spoil
        // the one that is.
        if (shown_screen() == grid->screen) redisplay_field(adjustment);
        // The column travels to the recalculation in the shared entry state and is put back
        // afterwards, so the caller's column survives.
        const int saved = entry.grid_column;
        entry.grid_column = column;
        recalc_sales_adjustments(grid->row, hook_key::recalculate);
        entry.grid_column = saved;
    }
    restore_current_page();
    return next_field;
}

int recalc_all_gba_adjustments(int next_field, int key) {
    if (key != hook_key::recalculate) {
        const sales_grid_page* p = shown_sales_page();
        // When a field is left, this goes on only for a changed subject GBA on screen 29.
        if (!p || p->screen != 29 || entry.current_field != sales_item::subject_gba ||
            field_unchanged(form_field(29, sales_item::subject_gba + 1).value, key))
            return next_field;
    }
    const int saved = entry.grid_column;
    // The second grid page of each of the two menus.
    for (int row : {9, 12})
        for (int column = 2; column <= 4; ++column) {
            entry.grid_column = column;
            auto_gba_adjustment(row, hook_key::recalculate);
        }
    entry.grid_column = saved;
    restore_current_page();
    return next_field;
}

namespace {

enum class ratio { per_gba, rent_multiplier, per_unit, per_room };

// The grid and column a ratio is for, after the unchanged test of the field
// just left; false when there is nothing to do.
bool ratio_column(int key, const sales_grid_page*& p1, int& column) {
    if (key == hook_key::recalculate) {
        p1 = sales_page(0, 0);
        column = 1;
        return true;
    }
    const sales_grid_page* p = shown_sales_page();
    if (!p) return false;
    column = sales_column_of(*p, entry.current_field);
    if (column == 0 || field_unchanged(form_field(p->screen, entry.current_field + 1).value, key)) return false;
    // The field left may be on another page of the grid, while price and result are on the first,
    // so that page is looked up by menu.
    p1 = sales_page(p->menu, 0);
    return true;
}

int compute_ratio(int next_field, int key, ratio which) {
    const sales_grid_page* p1 = nullptr;
    int column = 0;
    if (!ratio_column(key, p1, column)) return next_field;
    const sales_grid_page& p2 = *sales_page(p1->menu, 1);
    const sales_grid_page& p3 = *sales_page(p1->menu, 2);
    make_resident({p1->screen, p2.screen, p3.screen});
    const int price_item = sales_item::price(column);
    const double price = get_field_number(form_field(p1->screen, price_item + 1));
    double divisor = 0;
    int target = price_item;
    switch (which) {
        case ratio::per_gba:
            divisor = get_field_number(form_field(p2.screen, gba_item(column) + 1));
            target += 1;
            break;
        case ratio::rent_multiplier:
            divisor = get_field_number(form_field(p1->screen, price_item + 3));
            target += 3;
            break;
        case ratio::per_unit:
        case ratio::per_room: {
            // The subject's unit lines have five fields, a comparable's six.
            const int first = p3.bounds[column - 1], step = column == 1 ? 5 : 6;
            // Lines of 2 units with 5 rooms and 1 unit with 6 give a divisor of 3 per unit and 2 *
            // 5 + 1 * 6 = 16 per room. A price of 480000 then yields 160000 and 30000.
            for (int k = 0; k < 4; ++k) {
                const double units = get_field_number(form_field(p3.screen, first + step * k + 1));
                divisor += which == ratio::per_unit
                               ? units
                               : units * get_field_number(form_field(p3.screen, first + step * k + 2));
            }
            target += which == ratio::per_unit ? 4 : 5;
            break;
        }
    }
    field_item& f = form_field(p1->screen, target + 1);
    // A zero divisor stores 0, so a ratio computed earlier does not outlive the figures it came
    // from.
    set_field_number(f, divisor == 0 ? 0 : price / divisor);
    if (shown_screen() == p1->screen) redisplay_field(f);
    restore_current_page();
    return next_field;
}

}  // namespace

int price_per_gba(int next_field, int key) { return compute_ratio(next_field, key, ratio::per_gba); }
int gross_rent_multiplier(int next_field, int key) { return compute_ratio(next_field, key, ratio::rent_multiplier); }
int price_per_unit(int next_field, int key) { return compute_ratio(next_field, key, ratio::per_unit); }
int price_per_room(int next_field, int key) { return compute_ratio(next_field, key, ratio::per_room); }
