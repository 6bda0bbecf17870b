#include "calc/field_flow.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/field_values.h"
#include "calc/form_fields.h"
#include "engine/hook_dispatch.h"
#include "calc/rent_schedule.h"
#include "calc/sales_adjustments.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"

namespace {

constexpr int ctrl_a = 0x01, ctrl_e = 0x05, ctrl_f = 0x06, ctrl_x = 0x18;
constexpr int message_row = 24, hint_colour = 9, clear_colour = 11;

// Items (from 1) of the page shown; null outside its field list.
field_item* page_item(int item) {
    const int screen = shown_screen();
    if (!screen || item < 1) return nullptr;
    field_item* list = load_table[screen - 1].fields;
    if (item > field_count(list)) return nullptr;
    return &list[item - 1];
}
const char* text(int item) {
    const field_item* f = page_item(item);
    return f ? field_text(*f) : "";
}
bool blank(int item) { return *skip_blanks(text(item)) == 0; }
bool marked(int item) { return !blank(item); }
double number(int item) {
    const field_item* f = page_item(item);
    return f ? get_field_number(*f) : 0;
}
void write(int item, const char* value) {
    if (field_item* f = page_item(item)) {
        set_field_text(*f, value);
        redisplay_field(*f);
    }
}
// The field being left, from 1 (0 when none).
int left() { return entry.current_field + 1; }
int index_of(int item) { return item - 1; }
bool forward(int next_field, int key) { return is_forward_move(next_field, key); }

void clear_message(int col, int width) {
    char blanks[81];
    std::memset(blanks, ' ', static_cast<size_t>(width));
    blanks[width] = 0;
    display_text(message_row, col, blanks, clear_colour);
}

// A group of boxes left with other than exactly one mark goes back to its first box.
void keep_one_mark(int head, int members) {
    int marks = 0;
    for (int i = 0; i < members; ++i) marks += marked(head + i);
    if (marks == 1) return;
    write(head, "X");
    for (int i = 1; i < members; ++i) write(head + i, "");
}

}  // namespace

// AH-1: four cost lines (square feet, price, amount), extras, energy items,
// porches, the total, the Enter: and Print: groups and the depreciation rows.
int flow_cost_approach(int next_field, int key) {
    const int item = left();
    int result = next_field;
    if (forward(next_field, key)) {
        switch (item) {
        case 2: case 5: case 8: case 11: result = next_field + 1; break;
        case 4: case 7: case 10:
            if (blank(item) && blank(item + 1)) result = next_field + 2;
            break;
        case 13: case 15: case 17: case 19:
            if (blank(item) && blank(item + 1)) result = next_field + 1;
            break;
        case 21:
            if (blank(21) && blank(22)) result = index_of(24);
            break;
        case 22: case 23: result = index_of(24); break;
        case 26: result = marked(24) ? index_of(32) : index_of(29); break;
        case 31:
            if (marked(25)) result = index_of(37);
            break;
        case 34: result = index_of(37); break;
        case 38: result = -1; break;
        default: break;
        }
    }
    if (item == 24) keep_one_mark(24, 2);
    if (item == 26) keep_one_mark(26, 3);
    return result;
}

int cost_not_applicable(int next_field, int key) {
    constexpr const char* not_applicable = "         N/A";
    if (next_field == index_of(2)) {
        display_text(message_row, 32, "N=Not Applicable", hint_colour);
        return next_field;
    }
    if (left() != 2) return next_field;
    int result = next_field;
    if (forward(next_field, key)) {
        const char* price = skip_blanks(text(2));
        const bool typed_n = (price[0] == 'N' || price[0] == 'n') && *skip_blanks(price + 1) == 0;
        const bool marked_na = std::strcmp(text(3), not_applicable) == 0;
        if (typed_n || (marked_na && number(2) == 0)) {
            write(3, not_applicable);
            write(2, "");
            result = index_of(38);
        } else if (marked_na) {
            write(3, "");   // a typed price makes the approach applicable again
        }
    }
    clear_message(32, 16);
    return result;
}

// The field tested is the argument when called for a page being drawn (key
// -1), else the field being left; the cursor staying on it changes nothing.
int highlight_rating_row(int field, int key) {
    if (key != hook_key::backward && field == entry.current_field) return field;
    const int tested = key == hook_key::backward ? field : entry.current_field;
    const field_item* head = page_item(tested + 1);
    if (!head || (head->kind() != kind_choice && head->kind() != kind_rating) || head->layout != 3)
        return field;
    if ((marked(tested + 3) || marked(tested + 4)) && head->prompt)
        display_text(head->prompt_row, head->prompt_col, head->prompt, hint_colour);
    return field;
}

int check_land_use_total(int next_field, int key) {
    constexpr int first = 37, last = 42;
    double total = 0;
    for (int item = first; item <= last; ++item) total += number(item);
    // Percentages with decimals do not add up exactly in binary.
    total = std::round(total * 1e6) / 1e6;
    char shown[40];
    std::snprintf(shown, sizeof shown, " Land Use = %*.*lf%% ", 0, 0, total);
    clear_message(30, 20);
    display_text(message_row, 30, shown, hint_colour);
    const bool leaves_group = next_field < index_of(first) || next_field > index_of(last);
    if (total > 100 && leaves_group) {
        beep();
        return entry.current_field;
    }
    if (total == 100 && forward(next_field, key)) return index_of(43);
    return next_field;
}

int flow_land_use_change(int next_field, int key) {
    if (left() == 43 && forward(next_field, key) && marked(43) && blank(44) && blank(45)) return -1;
    return next_field;
}

namespace {

// The value of a range text: false for an empty text or one that is neither
// a number nor the field's own text for zero.
bool range_value(int item, double& value) {
    const field_item* f = page_item(item);
    if (!f) return false;
    const char* t = skip_blanks(field_text(*f));
    if (!*t) return false;
    value = parse_field_number(t, f->length);
    if (number_style.all_valid) return true;
    char zero[256];
    format_field_number(0, zero, f->length < 255 ? f->length : 255, f->format, f->type);
    value = 0;
    return std::strcmp(skip_blanks(zero), t) == 0;
}

}  // namespace

int check_predominant_range(int next_field, int /*key*/) {
    const int group = (left() - 1) / 3;
    if (group < 0 || group > 3) return next_field;
    const int low_item = group * 3 + 1;
    double low = 0, high = 0, predominant = 0;
    const bool all = range_value(low_item, low) && range_value(low_item + 1, high) &&
                     range_value(low_item + 2, predominant);
    if (all && (predominant < low || predominant > high)) {
        if (next_field >= index_of(low_item) && next_field <= index_of(low_item + 2)) return next_field;
        beep();
        if (group % 2 == 0)
            display_text(message_row, 24, "Predominant Value Out of Range", hint_colour);
        else
            display_text(message_row, 25, "Predominant Age Out of Range", hint_colour);
        return entry.current_field;
    }
    clear_message(24, 30);
    return next_field;
}

int flow_site_page(int next_field, int key) {
    if (!forward(next_field, key)) return next_field;
    const int item = left();
    if (item == 10 && blank(11) && blank(12)) return next_field + 1;
    if ((item == 14 || item == 16 || item == 18 || item == 20 || item == 22) && marked(item) && blank(item + 1))
        return next_field + 1;
    return next_field;
}

int flow_attic(int next_field, int key) {
    if (left() != 28 || !forward(next_field, key) || !marked(28)) return next_field;
    for (int item = 29; item <= 35; ++item)
        if (marked(item)) return next_field;
    return index_of(36);
}

int flow_car_storage(int next_field, int key) {
    if (left() != 37 || !forward(next_field, key) || !blank(37)) return next_field;
    for (int item = 38; item <= 41; ++item) write(item, "");
    return index_of(42);
}

int flow_utilities_included(int next_field, int key) {
    if (left() == 58 && forward(next_field, key) && blank(58) && blank(59)) return next_field + 1;
    return next_field;
}

int flow_grid_price_page(int next_field, int key) {
    const sales_grid_page* grid = shown_sales_page();
    if (!grid || grid->page != 0 || !forward(next_field, key)) return next_field;
    const int at = entry.current_field;
    const int column = entry.grid_column;
    if (column == 1) return at >= 1 && at <= 6 ? 8 : next_field;
    if (column < 2 || column > 4) return next_field;
    const int b = grid->bounds[static_cast<size_t>(column - 1)];
    if (at == b + 5 || at == b + 6) return b + 7;
    if (at >= b + 7 && at <= b + 10) return b + 11;
    return next_field;
}

namespace {

constexpr int room_lines_end = 56, room_totals = 57, room_line_fields = 14;

// The room table's field (from 1, among its lines) nearest the current one
// in a direction: along its column (rows) or along its row (columns),
// wrapping to the far end when there is none.
int nearest_in_table(int from, bool along_column, bool later) {
    const field_item* here = page_item(from);
    if (!here) return from;
    auto line_of = [&](const field_item& f) { return along_column ? f.value_col : f.value_row; };
    auto place_of = [&](const field_item& f) { return along_column ? f.value_row : f.value_col; };
    auto before = [&](int a, int b) { return later ? a < b : a > b; };   // a comes first in the move
    const int own = place_of(*here);
    int best = 0, best_place = 0, wrap = 0, wrap_place = 0;
    for (int item = 1; item <= room_lines_end; ++item) {
        const field_item* f = page_item(item);
        if (!f || item == from || line_of(*f) != line_of(*here)) continue;
        const int place = place_of(*f);
        if (before(own, place) && (!best || before(place, best_place))) {
            best = item;
            best_place = place;
        }
        // The far end: the first of the line for a later move, the last for an earlier one.
        if (!wrap || before(place, wrap_place)) {
            wrap = item;
            wrap_place = place;
        }
    }
    if (best) return best;
    return wrap ? wrap : from;
}

}  // namespace

int move_in_room_table(int next_field, int key) {
    const int item = left();
    if (item < 1 || item > room_lines_end) return next_field;
    switch (key) {
    case key::up: case key::f5: case ctrl_e: case hook_key::backward:
        if (item == 1) return -2;
        return index_of(nearest_in_table(item, true, false));
    case key::down: case key::f9: case ctrl_x:
        return index_of(nearest_in_table(item, true, true));
    case key::right: case key::f8: case ctrl_f: case key::ctrl_right:
        return index_of(nearest_in_table(item, false, true));
    case key::left: case key::f7: case ctrl_a: case key::ctrl_left:
        return index_of(nearest_in_table(item, false, false));
    case key::f10:
        return index_of(room_totals);
    case key::enter:
        if ((item - 1) % room_line_fields == 0 && number(item) == 0) return index_of(room_totals);
        return next_field;
    default:
        return next_field;
    }
}

int flow_rent_units(int next_field, int key) {
    const int item = left();
    if (key != key::enter || item < 1 || item > 31 || (item - 1) % 10 != 0) return next_field;
    const field_item* f = page_item(item);
    if (f && field_count_value(*f) == 0) return index_of(45);
    return next_field;
}

int flow_listing_fields(int next_field, int key) {
    if (!forward(next_field, key)) return next_field;
    if (left() == 3) return next_field + 1;   // past the approximate GBA
    if (left() == 5) return next_field + 4;   // past the unit breakdown
    return next_field;
}

// As an exit hook the argument is the field to go to; 1 is the cursor about
// to enter the first price, where the not-applicable hint stands instead.
int show_land_value_ratio(int field, int /*key*/) {
    if (field == 1) return field;
    const double indicated = number(39);
    const double ratio = indicated == 0 ? 0 : number(38) / indicated * 100;
    char shown[48];
    std::snprintf(shown, sizeof shown, " Land to Value Ratio: %5.2lf%% ", ratio);
    display_text(23, 26, shown, hint_colour);
    return field;
}
