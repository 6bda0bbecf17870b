#include "calc/cost_approach.h"

#include <cstdint>
#include <cstring>

#include "calc/approach_fields.h"
#include "engine/field_values.h"
#include "engine/hook_dispatch.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "engine/page_driver.h"

namespace {

constexpr int cost_screen = 19;             // AH-1
constexpr int reconciliation_screen = 34;   // AV-1
constexpr int options_screen = 59;          // BO-1
constexpr uint8_t needed_screens[] = {cost_screen, reconciliation_screen, options_screen, 0};

// Items of the cost page (from 1).
constexpr int last_line_item = 11;     // square feet and prices of the four lines end here
constexpr int last_cost_item = 22;     // the last amount that goes into the total cost new
constexpr int total_cost_new = 23;
constexpr int enter_dollars = 24;      // "Enter:" first box ($)
constexpr int physical_percent = 29;
constexpr int physical_dollars = 32;
constexpr int last_dollars = 34;
constexpr int total_depreciation = 35;
constexpr int depreciated_value = 36;
constexpr int site_improvements = 37;
constexpr int site_value = 38;
constexpr int indicated_value = 39;
constexpr int amount_items[] = {3, 6, 9, 12, 14, 16, 18, 20, 22};

constexpr int option_rounding = 2;            // BO-1-2
constexpr int option_functional_after = 7;    // BO-1-7
constexpr int reconciliation_cost = 3;        // AV-1-3

// What the first line amount holds while the approach is not applicable.
constexpr const char* not_applicable = "         N/A";

field_item& cost(int item) { return form_field(cost_screen, item); }
double number(int item) { return get_field_number(cost(item)); }
bool marked(const field_item& f) { return f.value && (f.value[0] == 'X' || f.value[0] == 'x'); }
bool line_one_not_applicable() { return std::strcmp(cost(3).value ? cost(3).value : "", not_applicable) == 0; }

struct run {
    bool redraw;             // the cost page is on screen
    bool after_physical;     // functional depreciation is taken from what the physical leaves
    void put(int item, double value) const { write_number(cost(item), value, redraw); }
    // Depreciation base of line 0 (physical), 1 (functional) or 2 (external).
    double base(int line) const {
        const double total = number(total_cost_new);
        return line == 1 && after_physical ? total - number(physical_dollars) : total;
    }
};

void line_amount(const run& r, int f) {
    const int first = (f - 1) / 3 * 3 + 1;   // the line's square feet
    if (f == first + 2) return;              // an amount typed by hand stays
    const double price = number(first + 1);
    // A not-applicable first line keeps its mark until a price makes it applicable again.
    if (first == 1 && price == 0 && line_one_not_applicable()) return;
    r.put(first + 2, number(first) * price);
}

void depreciation(const run& r, int f) {
    int g = f;
    bool every_line = false;
    if (f <= total_cost_new) {
        g = marked(cost(enter_dollars)) ? physical_dollars : physical_percent;
        every_line = true;
    }
    const bool from_percent = g >= physical_percent && g < physical_dollars;
    const bool from_dollars = g >= physical_dollars && g <= last_dollars;
    if (from_percent || from_dollars) {
        const int first = g - (from_percent ? physical_percent : physical_dollars);
        // The run ends after the changed line, except that the physical line
        // goes on to the other two when the functional one is taken from it.
        const bool whole_run = every_line || (first == 0 && r.after_physical);
        for (int line = first; line < 3; ++line) {
            const double base = r.base(line);
            if (from_percent)
                r.put(physical_dollars + line, number(physical_percent + line) / 100 * base);
            else
                r.put(physical_percent + line, base == 0 ? 0 : number(physical_dollars + line) / base * 100);
            if (!whole_run) break;
        }
    }
    r.put(total_depreciation, number(physical_dollars) + number(physical_dollars + 1) + number(last_dollars));
}

}  // namespace

int recalc_cost_approach(int field, int key) {
    const bool direct = key == hook_key::recalculate;
    if (!direct && field_unchanged(current_field_text(), key)) return field;
    const int f = (direct ? field : entry.current_field) + 1;
    if (f < 1 || f > indicated_value) return field;
    load_screens(needed_screens);
    const run r{page_on_screen('A', 'H', 0), option_yes(form_field(options_screen, option_functional_after))};

    if (f <= last_line_item) line_amount(r, f);
    if (f <= last_cost_item) {
        double total = 0;
        for (int item : amount_items) total += number(item);
        r.put(total_cost_new, total);
    }
    if (f <= last_dollars) depreciation(r, f);
    if (f <= total_depreciation) r.put(depreciated_value, number(total_cost_new) - number(total_depreciation));
    if (f <= site_value) {
        // Not applicable: no sum is formed, and the indicated value is 0.
        const double sum = line_one_not_applicable()
                               ? 0
                               : number(depreciated_value) + number(site_improvements) + number(site_value);
        r.put(indicated_value, round_to_step(sum, rounding_step(form_field(options_screen, option_rounding), 100)));
    }
    set_field_number(form_field(reconciliation_screen, reconciliation_cost), number(indicated_value));
    load_current_page();
    return field;
}
