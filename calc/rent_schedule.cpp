#include "calc/rent_schedule.h"

#include <algorithm>
#include <cstdint>

#include "calc/approach_fields.h"
#include "engine/field_values.h"
#include "engine/hook_dispatch.h"
#include "calc/income_approach.h"
#include "calc/gba_adjustment.h"
#include "calc/hook_tables.h"
#include "common/field_number.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "engine/page_driver.h"

namespace {

constexpr int rent_screen = 26;     // AO-1
constexpr int sales_screen = 28;    // AP-1, the sales grid's first page
constexpr int income_screen = 33;   // AU-1
constexpr uint8_t rent_screens[] = {rent_screen, 0};
constexpr uint8_t sales_screens[] = {rent_screen, sales_screen, 0};
constexpr uint8_t income_screens[] = {rent_screen, income_screen, 0};

constexpr int unit_lines = 4, line_items = 10;
// Offsets within a unit line (its first item is offset 1).
constexpr int units = 1, vacant = 4, actual_unfurnished = 5, actual_total = 7, estimated_unfurnished = 8,
              estimated_total = 10;
// Items below the lines.
constexpr int units_total = 41, vacant_total = 42, actual_rents_total = 43, estimated_rents_total = 44,
              other_income = 46, estimated_vacancy_percent = 49, estimated_vacancy = 50, gross_rent = 51;
constexpr int subject_gross_rent = 5;   // AP-1-5
constexpr int market_rent = 1;          // AU-1-1

enum stage : unsigned {
    unit_count = 1,
    vacant_count = 2,
    actual_stage = 4,
    estimated_stage = 8,
    total_stage = 16,
    final_stage = 32,
};

// The stages that leaving an item runs.
unsigned stages_of(int item) {
    if (item >= 1 && item <= unit_lines * line_items) {
        switch ((item - 1) % line_items + 1) {
        case units: return unit_count | actual_stage | estimated_stage | total_stage | final_stage;
        case vacant: return vacant_count | actual_stage | estimated_stage | total_stage | final_stage;
        case actual_unfurnished:
        case actual_unfurnished + 1:
        case actual_total: return actual_stage | final_stage;
        case estimated_unfurnished:
        case estimated_unfurnished + 1:
        case estimated_total: return estimated_stage | total_stage | final_stage;
        default: return 0;   // the lease dates
        }
    }
    switch (item) {
    case estimated_rents_total:
    case other_income:
    case estimated_vacancy_percent: return total_stage | final_stage;
    case gross_rent: return final_stage;
    default: return 0;
    }
}

field_item& rent(int item) { return form_field(rent_screen, item); }
double number(int item) { return get_field_number(rent(item)); }

// The rent per unit of a pair (unfurnished, furnished): the one filled in, or
// 0 when neither or both are.
double rate(int unfurnished) {
    const double u = number(unfurnished), f = number(unfurnished + 1);
    if (u != 0 && f == 0) return u;
    if (f != 0 && u == 0) return f;
    return 0;
}

struct run {
    bool redraw;
    void put(int item, double value) const { write_number(rent(item), value, redraw); }
    // The sum of one item over the four lines.
    void put_sum(int target, int offset, bool as_count) const {
        double sum = 0;
        for (int line = 0; line < unit_lines; ++line) {
            const int item = line * line_items + offset;
            sum += as_count ? field_count_value(rent(item)) : number(item);
        }
        put(target, sum);
    }
};

}  // namespace

double field_count_value(const field_item& f) {
    if (!f.value || field_blank(f)) return 0;
    const double value = parse_field_number(f.value, f.length);
    bool digit = false;
    for (const char* p = f.value; *p; ++p) digit = digit || (*p >= '0' && *p <= '9');
    // A mark without a digit ("K", "-", ".") is a unit, not the number 0.
    return number_style.all_valid && digit ? value : 1;
}

int recalc_rent_schedule(int next_field, int key) {
    if (field_unchanged(current_field_text(), key)) return next_field;
    const int item = entry.current_field + 1;
    const unsigned stages = stages_of(item);
    if (!stages) return next_field;
    load_screens(rent_screens);
    const run r{page_on_screen('A', 'O', 0)};
    const int base = item <= unit_lines * line_items ? (item - 1) / line_items * line_items : 0;

    if (stages & unit_count) r.put_sum(units_total, units, true);
    if (stages & vacant_count) r.put_sum(vacant_total, vacant, false);
    if (stages & actual_stage) {
        if (item != base + actual_total) {
            // More vacant units than units leaves no rent, never a negative one.
            const double let = std::max(0.0, field_count_value(rent(base + units)) - number(base + vacant));
            r.put(base + actual_total, let * rate(base + actual_unfurnished));
        }
        r.put_sum(actual_rents_total, actual_total, false);
    }
    if (stages & estimated_stage) {
        if (item != base + estimated_total)
            r.put(base + estimated_total, field_count_value(rent(base + units)) * rate(base + estimated_unfurnished));
        r.put_sum(estimated_rents_total, estimated_total, false);
    }
    if (stages & total_stage) {
        r.put(gross_rent, number(estimated_rents_total) + number(other_income));
        if (!field_blank(rent(estimated_vacancy_percent))) {
            r.put(estimated_vacancy, number(estimated_rents_total) * number(estimated_vacancy_percent) * 12 / 100);
        } else if (item == estimated_vacancy_percent) {
            // The percent emptied takes its amount with it; an amount typed
            // without a percent stays while other fields change.
            set_field_text(rent(estimated_vacancy), "");
            if (r.redraw) redisplay_field(rent(estimated_vacancy));
        }
    }
    // The total goes on to the subject column of the sales grid and to the income approach.
    const double gross = number(gross_rent);
    load_screens(sales_screens);
    set_field_number(form_field(sales_screen, subject_gross_rent), gross);
    gross_rent_multiplier(subject_gross_rent - 1, hook_key::recalculate);
    load_screens(income_screens);
    set_field_number(form_field(income_screen, market_rent), gross);
    recalc_income_approach(market_rent - 1, hook_key::recalculate);
    load_current_page();
    return next_field;
}
