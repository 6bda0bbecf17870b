/*
 * Recomputes the room list page when one of its fields is left, and carries the results to other
 * screens. One hook rebuilds the page totals that depend on the changed field and passes them to
 * the comparable listings, the sales grid and the cost approach; the other copies a single unit
 * line to the rentals and the third sales page. Both work on stored field texts, make the target
 * screens resident before touching them, and restore the current page at the end. The baths total
 * has its own rules, kept in a function that touches no screen.
 */
#include "calc/room_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/field_values.h"
#include "calc/gba_adjustment.h"
#include "engine/hook_dispatch.h"
#include "calc/cost_approach.h"
#include "calc/hook_tables.h"
#include "calc/sales_adjustments.h"
#include "common/field_number.h"
#include "engine/entry_state.h"

namespace {

// Screens the room list reads and writes.
constexpr int rooms_screen = 13, listings_screen = 6, cost_screen = 19, rentals_screen = 22;
constexpr int sales_2_screen = 29, sales_3_screen = 30;

// Items (from 0) of the room list page. Unit line k spans 14k to 14k + 13.
constexpr int line_size = 14, lines = 4;
// Offsets within a unit line. The room counts fill offsets 3 to 8, and bedrooms are the last of
// them, so they count as rooms too.
constexpr int units_at = 0, first_room_at = 3, bedrooms_at = 8, baths_at = 9, per_unit_at = 12, total_at = 13;
// The totals follow directly after the 4 x 14 = 56 line items.
constexpr int rooms_total = 56, bedrooms_total = 57, baths_total = 58, gba_total = 59;

// The upper bound matters: without it the area total, item 59, would pass as a room because 59 %
// 14 is 3.
bool is_room_field(int f) {
    const int o = f % line_size;
    return f < line_size * lines && o >= first_room_at && o <= bedrooms_at;
}
bool at_offset(int f, int offset) { return f < line_size * lines && f % line_size == offset; }
// The offsets that bear on a line's area: its units, its area per unit and the line total itself.
bool in_area_list(int f) {
    return f < line_size * lines && (at_offset(f, units_at) || at_offset(f, per_unit_at) || at_offset(f, total_at));
}

// Items here count from 0 and form_field counts from 1; the shift is made in this one place for
// the room list.
field_item& room(int item) { return form_field(rooms_screen, item + 1); }
double number(int item) { return get_field_number(room(item)); }
double line_number(int k, int offset) { return number(line_size * k + offset); }
const char* text_of(const field_item& f) { return f.value ? f.value : ""; }
// Returns a pointer into the text it was given, so callers copy the result before screens are
// moved.
const char* skip_blanks(const char* s) {
    while (*s == ' ' || *s == '\t' || *s == '\n') ++s;
    return s;
}

void set_and_show(int item, double value) {
    set_field_number(room(item), value);
    redisplay_field(room(item));
}

// Pads the area to six places, so 1850 gives "GLA   1850". The new text and the previous one are
// both built here and therefore have the same form.
std::string gla_text(double gba) {
    char text[64];
    std::snprintf(text, sizeof text, "GLA %6.0lf", gba);
    return text;
}

}  // namespace

// Adds up baths by kind, each line weighted by its units, and then applies rules for the fractions
// instead of a plain sum. A trailing plus marks a total that the figure does not fully express.
std::string bath_total_text(const std::array<bath_line, 4>& baths, int width) {
    double full = 0, quarter = 0, half = 0, three_quarter = 0;
    bool plus = false;
    for (const bath_line& l : baths) {
        // A line without units adds nothing, its plus sign neither.
        if (l.units == 0) continue;
        const char* text = l.baths ? l.baths : "";
        const double b = parse_field_number(text, static_cast<int>(std::strlen(text)));
        double whole = 0;
        // The fraction in hundredths; the small addition keeps a product just below a whole number
        // from being cut to the one beneath. Fractions other than 25, 50 and 75 add nothing, so
        // 2.1 counts as 2.
        const int fraction = static_cast<int>(std::modf(b, &whole) * 100 + 1e-9);
        full += l.units * whole;
        if (fraction == 25) quarter += l.units;
        if (fraction == 50) half += l.units;
        if (fraction == 75) three_quarter += l.units;
        std::string t = text;
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n')) t.pop_back();
        if (!t.empty() && t.back() == '+') plus = true;
    }
    double total = full;
    // With any half bath, each three-quarter bath counts as a whole one and all halves together
    // show as .5. Two units of 1.5 baths give full 2 and half 2, hence 2.5 with a plus.
    if (half >= 1) {
        total = full + three_quarter + 0.5;
        plus = plus || half >= 2 || quarter >= 1;
    } else if (three_quarter >= 1 && quarter >= 1) {
        // Mixed three-quarter and quarter baths: the former count as whole, the latter show as one
        // .25. One unit of 1.75 and one of 1.25 give 2 + 1 + 0.25 = 3.25.
        total = full + three_quarter + 0.25;
        plus = plus || quarter >= 2;
    } else if (three_quarter == 1) {
        // A single three-quarter bath is shown as it is; from two on, each counts as a whole bath,
        // so two units of 1.75 give 4.
        total = full + 0.75;
    } else if (three_quarter >= 2) {
        total = full + three_quarter;
    } else if (quarter >= 1) {
        total = full + 0.25;
        plus = plus || quarter >= 2;
    }
    char number_text[64];
    std::snprintf(number_text, sizeof number_text, "%.2f", total);
    char shorter[64];
    std::snprintf(shorter, sizeof shorter, "%.1f", total);
    // Drops decimals only while the shorter text still reads back as the same number: 3 becomes
    // "3", 2.5 becomes "2.5", and 2.25 keeps both places.
    if (std::atof(shorter) == total) {
        std::strcpy(number_text, shorter);
        std::snprintf(shorter, sizeof shorter, "%.0f", total);
        if (std::atof(shorter) == total) std::strcpy(number_text, shorter);
    }
    char aligned[128];
    std::snprintf(aligned, sizeof aligned, "%*s", width, number_text);
    std::string out = aligned;
    // The plus takes the place of one leading blank, so the text keeps its width. In a field of 4,
    // " 2.5" becomes "2.5+", while "3.25" leaves no room and goes without the sign.
    if (plus && static_cast<int>(std::strlen(number_text)) < width) out = out.substr(1) + "+";
    return out;
}

// Field-exit hook. The flags below select the totals to rebuild; a total typed by hand sets none
// of them, so it is kept and only carried on to the other screens.
int recalc_room_list(int next_field, int key) {
    const int f = entry.current_field;
    if (f < 0 || f > gba_total || field_unchanged(text_of(room(f)), key)) return next_field;
    // Read before the total is overwritten, because the text for the cost approach needs the area
    // as it stood.
    const double old_gba = number(gba_total);
    // The units multiply rooms, bedrooms, baths and area alike, so changing them runs every stage.
    const bool units_field = at_offset(f, units_at);
    const bool rooms = is_room_field(f) || units_field;
    const bool bedrooms = at_offset(f, bedrooms_at) || units_field;
    const bool baths = at_offset(f, baths_at) || units_field;
    const bool gba = in_area_list(f);
    if (rooms) {
        double sum = 0;
        // Rooms are per unit: a line with 2 units and 3 rooms adds 6.
        for (int k = 0; k < lines; ++k)
            for (int o = first_room_at; o <= bedrooms_at; ++o) sum += line_number(k, o) * line_number(k, units_at);
        set_and_show(rooms_total, sum);
    }
    if (bedrooms) {
        double sum = 0;
        for (int k = 0; k < lines; ++k) sum += line_number(k, bedrooms_at) * line_number(k, units_at);
        set_and_show(bedrooms_total, sum);
    }
    if (baths) {
        std::array<bath_line, 4> l{};
        for (int k = 0; k < lines; ++k) l[k] = {line_number(k, units_at), text_of(room(line_size * k + baths_at))};
        set_field_text(room(baths_total), bath_total_text(l, room(baths_total).length).c_str());
        redisplay_field(room(baths_total));
    }
    // A line total typed by hand is not recomputed, but it still enters the sum below. For the
    // other area fields 2 units of 900 give 1800.
    if (gba && !at_offset(f, total_at)) {
        const int k = f / line_size;
        set_and_show(line_size * k + total_at, line_number(k, units_at) * line_number(k, per_unit_at));
    }
    double gba_value = number(gba_total);
    if (gba) {
        gba_value = 0;
        for (int k = 0; k < lines; ++k) gba_value += line_number(k, total_at);
        set_and_show(gba_total, gba_value);
    }
    // What goes to the comparable listings' subject column, read before the
    // page's screen may be written out.
    double units = 0;
    for (int k = 0; k < lines; ++k) units += line_number(k, units_at);
    const double rooms_value = number(rooms_total), bedrooms_value = number(bedrooms_total);
    const std::string baths_text = skip_blanks(text_of(room(baths_total)));
    // From here on the values come from the locals above, not from the room list's fields.
    make_resident({rooms_screen, listings_screen});
    if (units_field) set_field_number(form_field(listings_screen, 6), units);
    if (rooms || f == rooms_total) set_field_number(form_field(listings_screen, 7), rooms_value);
    if (bedrooms || f == bedrooms_total) set_field_number(form_field(listings_screen, 8), bedrooms_value);
    if (baths || f == baths_total) set_field_text(form_field(listings_screen, 9), baths_text.c_str());
    if (gba || f == gba_total) {
        char text[64];
        std::snprintf(text, sizeof text, "%0.0lf Sq.Ft.", gba_value);
        set_field_text(form_field(listings_screen, 4), text);
        make_resident({sales_2_screen});
        // The subject's area has to be in the grid before the price and the adjustments are
        // recalculated.
        set_field_number(form_field(sales_2_screen, sales_item::subject_gba + 1), gba_value);
        price_per_gba(0, hook_key::recalculate);
        recalc_all_gba_adjustments(0, hook_key::recalculate);
        entry.grid_column = 0;
        make_resident({cost_screen});
        field_item& gla = form_field(cost_screen, 1);
        // An empty cost approach line has no previous text; otherwise this is the text the old
        // area would have produced, for carry_forward_value to work with. The cost approach is
        // recalculated only if that call returns true.
        const std::string previous = gla.value && *gla.value ? gla_text(old_gba) : std::string();
        if (carry_forward_value(gla, gla_text(gba_value).c_str(), previous.c_str(), "AH-1-1", "*** Cost Approach ***",
                                gla.prompt))
            recalc_cost_approach(0, hook_key::recalculate);
    }
    restore_current_page();
    return next_field;
}

// Field-exit hook for the unit lines only; the totals from item 56 on are ignored. Whichever field
// of a line changed, the whole line is copied again.
int copy_unit_line(int next_field, int key) {
    const int f = entry.current_field;
    if (f < 0 || f >= rooms_total || field_unchanged(text_of(room(f)), key)) return next_field;
    const int k = f / line_size;
    // All three screens are needed at once, since the copying below reads from one and writes to
    // the other two field by field.
    make_resident({rooms_screen, rentals_screen, sales_3_screen});
    double rooms = 0;
    // The rooms of one unit, not multiplied by the units as in the page total.
    for (int o = first_room_at; o <= bedrooms_at; ++o) rooms += line_number(k, o);
    // The rentals hold 4 items per line from index 9 on, the sales page 5 per line from index 0.
    // For the third line (k = 2) and offset 3 that gives items 21 and 14.
    auto rental = [&](int offset) -> field_item& { return form_field(rentals_screen, 4 * k + 9 + offset + 1); };
    auto sales = [&](int offset) -> field_item& { return form_field(sales_3_screen, 5 * k + offset + 1); };
    set_field_number(sales(0), line_number(k, units_at));
    set_field_number(rental(0), rooms);
    set_field_number(sales(1), rooms);
    set_field_number(rental(1), line_number(k, bedrooms_at));
    set_field_number(sales(2), line_number(k, bedrooms_at));
    const std::string baths = skip_blanks(text_of(room(line_size * k + baths_at)));
    for (field_item* target : {&rental(2), &sales(3)}) {
        // The two targets are checked separately: a baths text too long for one field shows as
        // stars there and can still appear in full in the other.
        const bool fits = baths.size() <= target->length;
        set_field_text(*target, fits ? baths.c_str() : "*****");
    }
    set_field_number(rental(3), line_number(k, per_unit_at));
    // The copying is finished, so the sales pages are brought in for the two price recalculations.
    make_resident({28, sales_2_screen, sales_3_screen});
    price_per_unit(0, hook_key::recalculate);
    price_per_room(0, hook_key::recalculate);
    restore_current_page();
    return next_field;
}
