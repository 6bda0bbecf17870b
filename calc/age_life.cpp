/*
 * Works as a field-exit hook: a changed effective age or remaining life, or the recalculate key,
 * sets off new proposals for the fields that depend on it. Each proposal is worked out twice, from
 * the text before the edit and from the present text, and both go to carry_forward_value. The
 * remaining life comes first, because the percent is then computed from whatever that field holds.
 * The helpers read fields of four screens, so the hook loads these before computing and reloads
 * the current page at the end.
 */
#include "calc/age_life.h"

#include <array>
#include <string>

#include "engine/field_values.h"
#include "calc/form_fields.h"
#include "engine/hook_dispatch.h"
#include "calc/cost_approach.h"
#include "calc/hook_tables.h"
#include "common/field_number.h"
#include "common/loader_block.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "engine/page_driver.h"

namespace {

constexpr int improvements_1 = 12, improvements_5 = 15, cost_screen = 19, options_screen = 59;
constexpr uint8_t resident_list[] = {improvements_1, improvements_5, cost_screen, options_screen, 0};

field_item& effective_age() { return form_field(improvements_1, 9); }
field_item& remaining_life() { return form_field(improvements_5, 41); }
field_item& physical_percent() { return form_field(cost_screen, 29); }
field_item& age_life_option() { return form_field(options_screen, 3); }

// Item 29 of the cost screen, counted from 0.
constexpr int physical_percent_index = 28;

void clear_style() { number_style = number_style_flags{}; }

// A remaining life of the length of the remaining-life field, no decimals.
std::string life_text(double years, bool left_aligned) {
    const int width = remaining_life().length;
    // One character more than the field, for the terminating zero; the resize below cuts the text
    // there.
    std::string out(static_cast<size_t>(width) + 1, '\0');
    clear_style();
    number_style.no_pad = left_aligned;
    format_field_number(years, out.data(), width, 0, 0);
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}

double at_least_zero(double v) { return v < 0 ? 0 : v; }

}  // namespace

double range_midpoint(const char* text) {
    std::array<double, 3> n{};
    switch (split_numbers(n, text)) {
        case 1: return n[0];
        case 2: return (n[0] + n[1]) / 2;
        default: return 0.0;
    }
}

std::string remaining_life_text(const char* age) {
    const double life = economic_life();
    std::array<double, 3> n{};
    switch (split_numbers(n, age)) {
        case 1: return life_text(at_least_zero(life - at_least_zero(n[0])), false);
        // With an economic life of 60, ages 10-15 give 45 and 50: "45 - 50" if the field has room
        // for seven characters, else "45-50".
        case 2: {
            // The ages in the order typed: the older age gives the shorter life.
            const std::string first = life_text(at_least_zero(life - at_least_zero(n[1])), true);
            const std::string second = life_text(at_least_zero(life - at_least_zero(n[0])), true);
            const bool room = first.size() + second.size() + 3 <= static_cast<size_t>(remaining_life().length);
            return first + (room ? " - " : "-") + second;
        }
        default: return "";
    }
}

std::string age_life_percent(double age, double remaining) {
    const field_item& f = physical_percent();
    const double t = age + remaining;
    // Age 15 with 45 years remaining gives 15 / 60 x 100 = 25; a zero total gives 0 instead of a
    // division by zero.
    const double value = t == 0.0 ? 0.0 : age / t * 100;
    std::string out(static_cast<size_t>(f.length) + 1, '\0');
    clear_style();
    format_field_number(value, out.data(), f.length, f.format, f.type);
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}

int age_life_depreciation(int next_field, int key) {
    const int page = entry.current_page;
    std::string copy0 = edit_copy();
    // The page is tested first, so each field is looked up only on its own page; pages count from
    // 0.
    const bool age_changed = page == 0 && effective_age().value && copy0 != effective_age().value;
    const bool life_changed = page == 4 && remaining_life().value && copy0 != remaining_life().value;
    if (!age_changed && !life_changed && key != hook_key::recalculate) return next_field;

    load_screens(resident_list);
    // A recalculation runs as page 4 wherever the user stands, so it refreshes the percent without
    // proposing a remaining life.
    const int mode = key == hook_key::recalculate ? 4 : page;
    if (key == hook_key::recalculate) copy0.clear();
    const bool method_on = option_yes(age_life_option());
    std::string old_percent;

    if (mode == 0) {
        // Taken before the carry below, which may replace the remaining life that the old percent
        // rests on.
        if (method_on) old_percent = age_life_percent(range_midpoint(copy0.c_str()), range_midpoint(remaining_life().value));
        const std::string old_life = text_empty(remaining_life().value) ? "" : remaining_life_text(copy0.c_str());
        const std::string new_life = remaining_life_text(effective_age().value);
        carry_forward_value(remaining_life(), new_life.c_str(), old_life.c_str(), "AF-5-41",
                            "*** Description of Improvements ***", remaining_life().prompt);
    }
    if ((mode == 0 || mode == 4) && method_on) {
        // After an edit on page 4 the age is unchanged and the copy holds the previous remaining
        // life.
        if (old_percent.empty())
            old_percent = age_life_percent(range_midpoint(effective_age().value), range_midpoint(copy0.c_str()));
        const std::string new_percent =
            age_life_percent(range_midpoint(effective_age().value), range_midpoint(remaining_life().value));
        if (text_empty(physical_percent().value)) old_percent.clear();
        // The cost approach is recalculated only when the carry reports success.
        if (carry_forward_value(physical_percent(), new_percent.c_str(), old_percent.c_str(), "AH-1-29",
                                "*** Cost Approach ***", physical_percent().prompt))
            recalc_cost_approach(physical_percent_index, hook_key::recalculate);
    }
    load_current_page();
    return next_field;
}
