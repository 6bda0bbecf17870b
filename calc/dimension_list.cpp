/*
 * Turns a list of up to 30 lines, each a length, a width and a code such as "F2B", into areas by
 * category, totals, and values on other pages. When a line field is left, recalc_dimension_list
 * reads the texts again, sums the rounded areas, stores the totals and then carries the changed
 * categories to the cost, improvement, room, listing and sales screens. A second path,
 * carry_forward_dimensions, counts the report lines the flags ask for, asks the user, and writes
 * them into the cost comments or the addendum. Both paths work on shared state: the form fields,
 * the current field in entry, and number_style, which a parse fills and a format reads. Code that
 * needs fields of another screen calls load_screens first and load_current_page when done.
 */
#include "calc/dimension_list.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "addenda/line_store.h"
#include "engine/field_values.h"
#include "calc/form_fields.h"
#include "engine/hook_dispatch.h"
#include "calc/carries.h"
#include "calc/cost_approach.h"
#include "calc/gba_adjustment.h"
#include "calc/hook_tables.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "engine/page_driver.h"
#include "engine/page_engine.h"
#include "engine/text_layout.h"

namespace {

constexpr int dimension_screen = 53;
constexpr int listings_screen = 6, improvements_1 = 12, room_list = 13, cost_screen = 19, cost_comments = 20,
              sales_2_a = 29;
constexpr int line_count = 30;
constexpr int last_line_item = 90;       // items 1 to 90 are the lines
constexpr int gla_flag_item = 101;
// The position of a letter is the index of its category in the counts, so the order must match the
// dim_ constants. Living area has no letter because it is summed from the first three.
constexpr const char* category_letters = "FSOBG";
// Line-area and total fields by category (items from 1).
constexpr std::array<int, dim_category_count> line_area_item{102, 104, 106, 108, 110, 122};
constexpr std::array<int, dim_category_count> total_item{103, 105, 107, 109, 111, 123};
// Sales grid page 2 rows of the grid table in menus A and B.
constexpr int sales_2_grid_row_a = 9, sales_2_grid_row_b = 12;
// Exactly 15 lines still fit; a sixteenth takes the remaining count to -1, which is the sign for
// "too many".
constexpr int report_line_limit = 15;

field_item& dim(int item) { return form_field(dimension_screen, item); }
field_item& line_field(int line, int part) { return dim(line * 3 + part + 1); }   // part 0 length, 1 width, 2 code

using amounts = std::array<double, dim_category_count>;

// The test for zero is needed because strchr also finds the terminating zero of the letters and
// would accept it as a category.
bool is_category(char c) { return c && std::strchr(category_letters, c); }

// A text that reads as a number: its value, and whether it is one.
bool number_of(const char* text, int width, double& value) {
    value = parse_field_number(text ? text : "", width);
    // The verdict sits in the shared number_style, so it has to be read before another number is
    // parsed or the style is reset.
    return number_style.all_valid;
}

// A value rounded to a whole number as a field with no decimals shows it.
double whole(double v) {
    char text[32] = "";
    // Clears the style left by an earlier parse, so that the way some field was typed does not
    // shape this text.
    number_style = number_style_flags{};
    format_field_number(v, text, 20, 0, 0);
    return parse_field_number(text, 20);
}

// A count with as few decimals as represent it, a leading zero dropped.
std::string count_text(double n) {
    char text[40] = "";
    // Stops at the first precision that gives the number back: 2 becomes "2", while 0.5 fails as
    // "0", passes as "0.5" and ends as ".5". A number that needs more than two decimals keeps two.
    for (int d = 0; d <= 2; ++d) {
        std::snprintf(text, sizeof text, "%.*f", d, n);
        if (std::fabs(std::strtod(text, nullptr) - n) < 1e-9) break;
    }
    std::string s = text;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

// The line of a field index; -1 off the lines.
int line_of(int field) { return field >= 0 && field < last_line_item ? field / 3 : -1; }

// Clears the whole width of the field with underscores before the text goes over it, so a short
// text leaves no old characters behind. Does nothing while field display is off.
void mark_not_number(field_item& f) {
    if (!field_display_on()) return;
    set_text_position(f.value_row, f.value_col);
    put_char_run(f.length, '_', 9);
    put_text_max(f.value_row, f.value_col, field_text(f), 9, f.length);
}

// Marks in colour 9 the length or width of a line that is not a number; true when one was.
bool mark_line(int line) {
    bool marked = false;
    // Goes through both parts without stopping at the first bad one, so that a line with two bad
    // entries shows both in colour. The code field is not a number and is left out.
    for (int part = 0; part < 2; ++part) {
        field_item& f = line_field(line, part);
        double v = 0;
        if (!number_of(field_text(f), f.length, v)) {
            mark_not_number(f);
            marked = true;
        }
    }
    return marked;
}

amounts line_amounts(int line) {
    return dimension_line_amounts(field_text(line_field(line, 0)), field_text(line_field(line, 1)),
                                  field_text(line_field(line, 2)));
}

// Fills the area fields of the line under the cursor. Callers pass zero amounts when the cursor
// leaves the lines, so no areas of a former line stay on view.
void write_line_areas(const amounts& a) {
    for (int c = 0; c < dim_category_count; ++c) {
        set_field_number(dim(line_area_item[c]), a[c]);
        redisplay_field(dim(line_area_item[c]));
    }
}

// A total starting with '*' holds no readable number. Recalculation then makes a full pass instead
// of relying on the edited line alone.
bool any_total_overflowed() {
    for (int item : total_item)
        if (field_text(dim(item))[0] == '*') return true;
    return false;
}

// Categories a line counts for (only when its length and width make an area).
std::array<bool, dim_category_count> counted_categories(const char* length, const char* width, const char* code) {
    std::array<bool, dim_category_count> out{};
    double l = 0, w = 0;
    // A size that is not a number, or a zero area, counts for no category, so such a line causes
    // no carry.
    if (!number_of(length, 7, l) || !number_of(width, 7, w) || l * w == 0) return out;
    const dimension_code c = parse_dimension_code(code);
    for (int k = 0; k < dim_gla; ++k)
        if (c.counts[k] != 0) {
            out[k] = true;
            // First, second and other floor areas are part of the living area, so they mark it
            // too. "B2F" marks basement, first floor and living area; "G" marks only the garage.
            if (k <= dim_other) out[dim_gla] = true;
        }
    return out;
}

std::string printed(const char* format, double v) {
    char text[64] = "";
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// Carries one cost approach line ("GLA %6.0lf" and the like) and lets the cost approach follow.
void carry_cost_line(int item, const char* format, double new_total, double old_total) {
    static constexpr uint8_t screens[] = {cost_screen, dimension_screen, 0};
    load_screens(screens);
    field_item& f = form_field(cost_screen, item);
    const std::string now = printed(format, new_total);
    // The text the old total would have produced is passed along as the earlier value. An empty
    // target field has no earlier value, so the old text is left empty as well. The cost approach
    // is worked out again only when carry_forward_value returns true.
    const std::string before = text_empty(f.value) ? "" : printed(format, old_total);
    if (carry_forward_value(f, now.c_str(), before.c_str(), ("AH-1-" + std::to_string(item)).c_str(),
                            "*** Cost Approach ***", f.prompt))
        recalc_cost_approach(item - 1, hook_key::recalculate);
    load_current_page();
}

std::string basement_percent(double basement, double first) {
    // Without a first floor there is no percentage, and the division must not run. Below 100
    // percent one decimal is shown, otherwise none: 600 of 800 gives "75.0", 800 of 800 gives
    // "100".
    if (first == 0) return "";
    char text[64] = "";
    std::snprintf(text, sizeof text, "%0.*lf", basement < first ? 1 : 0, basement / first * 100);
    return text;
}

void carry_basement_percent(double new_b, double new_f, double old_b, double old_f) {
    static constexpr uint8_t screens[] = {improvements_1, dimension_screen, 0};
    load_screens(screens);
    field_item& f = form_field(improvements_1, 25);
    const std::string now = basement_percent(new_b, new_f);
    const std::string before = text_empty(f.value) ? "" : basement_percent(old_b, old_f);
    if (carry_forward_value(f, now.c_str(), before.c_str(), "AF-1-25", "*** Description of Improvements ***",
                            f.prompt))
        carry_basement(24, hook_key::recalculate);
    load_current_page();
}

// Writes the living area straight into the room, listing and sales fields, with no comparison to
// the old value as the cost lines have. The fields come first because the price and adjustment
// hooks run after them in the same set of loaded screens.
void carry_living_area(double gla) {
    static constexpr uint8_t screens[] = {room_list, listings_screen, sales_2_a, dimension_screen, 0};
    load_screens(screens);
    field_item& room_gba = form_field(room_list, 60);
    set_field_number(room_gba, gla);
    set_field_text(form_field(listings_screen, 4), printed("%0.0lf Sq.Ft.", gla).c_str());
    set_field_number(form_field(sales_2_a, 8), gla);
    price_per_gba(0, hook_key::recalculate);
    for (const int grid_row : {sales_2_grid_row_a, sales_2_grid_row_b})
        for (int column = 2; column <= 4; ++column) {
            // The column reaches the adjustment hook through the shared entry state, not as an
            // argument. It goes back to 0 after the loops so that later code does not see a column
            // of this grid.
            entry.grid_column = column;
            auto_gba_adjustment(grid_row, hook_key::recalculate);
        }
    entry.grid_column = 0;
    load_current_page();
}

// Report groups: their category, flag item and label.
struct report_group {
    int category;
    int flag_item;
    const char* label;
};
// The order matters: this is the order of the report, and the floor list in group_lines takes
// entries 1 to 3 as the floors. The labels are padded to nine characters, the width of the blank
// prefix used on later lines of a group.
constexpr std::array<report_group, dimension_group_count> report_groups{{
    {dim_gla, gla_flag_item, "GLA      "},
    {dim_first, 91, "First    "},
    {dim_second, 92, "Second   "},
    {dim_other, 93, "Other    "},
    {dim_basement, 94, "Basement "},
    {dim_garage, 95, "Garage   "},
}};
constexpr const char* gla_title = "Gross Living Area";

// The lines of one group: in the comments (52 characters, two trailing blanks)
// or in the addendum (indented, nothing trailing). Stops once `limit` lines
// are passed (limit < 0: no limit); returns the lines made.
std::vector<std::string> group_lines(int g, char flag, int total_field, bool addendum, int limit) {
    std::vector<std::string> out;
    const report_group& grp = report_groups[static_cast<size_t>(g)];
    const field_item& total = dim(total_field);
    const std::string total_text = field_text(total);
    // A group with a zero total gives no lines, whatever its flag says.
    if (get_field_number(total) == 0) return out;
    flag = static_cast<char>(to_upper(static_cast<unsigned char>(flag)));
    // For living area the two letters trade places: a typed 'D' lists the floor totals and a typed
    // 'L' lists the dimension lines. The other groups use the letters as they stand.
    if (grp.category == dim_gla) flag = flag == 'D' ? 'L' : flag == 'L' ? 'D' : flag;
    const char* tail = addendum ? "" : "  ";
    // True only once one line more than the limit exists. The extra line is deliberate: the caller
    // counts it down to -1 and so learns that the text does not fit.
    auto full = [&] { return limit >= 0 && static_cast<int>(out.size()) > limit; };
    auto total_line = [&] {
        out.push_back(addendum ? "                                      Total Sq. Ft. = " + total_text
                               : ".                        Total Sq. Ft. = " + total_text + tail);
    };
    char text[256];
    switch (flag) {
        case 'D': {
            int made = 0;
            for (int line = 0; line < line_count; ++line) {
                const char* length = field_text(line_field(line, 0));
                const char* width = field_text(line_field(line, 1));
                const dimension_code code = parse_dimension_code(field_text(line_field(line, 2)));
                const double count = code.counts[static_cast<size_t>(grp.category)];
                // A line is skipped here if it does not count for this group; for living area the
                // count is the sum of the three floor counts.
                if (text_empty(length) || count == 0) continue;
                double l = 0, w = 0;
                const bool length_ok = number_of(length, 7, l);   // both are read
                const bool valid = number_of(width, 7, w) && length_ok;
                if (!valid || l * w * code.factor == 0) continue;
                char count_field[16], area[16];
                // Fixed widths keep the columns straight, since the comments are one running text
                // without line breaks. With seven-character sizes and a nine-character area the
                // parts add up to the 52 characters of a comment line.
                std::snprintf(count_field, sizeof count_field, "%7s", count_text(count).c_str());
                number_style = number_style_flags{};
                format_field_number(l * w * code.factor * count, area, 9, 0, 0);
                // The triangle text is "/T" or "/t", so its second character is the mark; other
                // lines get a blank to hold the column.
                const char mark = code.triangle.size() > 1 ? code.triangle[1] : ' ';
                // Only the first line made carries the label, even if lines of the list before it
                // were skipped. Later ones get a prefix of the same nine characters.
                const std::string prefix = made == 0 ? grp.label : addendum ? "         " : ".        ";
                std::snprintf(text, sizeof text, addendum ? "             %s%s x %s x %s %c = %s" : "%s%s x %s x %s %c = %s  ",
                              prefix.c_str(), length, width, count_field, mark, area);
                out.push_back(text);
                ++made;
                if (full()) return out;
            }
            // A single line already shows the total, so a total line follows only when there are
            // several.
            if (made > 1) total_line();
            break;
        }
        case 'S': {
            // The other labels are padded from 9 to 17 characters, the length of the living area
            // title, so that the equals signs line up.
            const std::string label = grp.category == dim_gla ? gla_title : std::string(grp.label) + "        ";
            std::snprintf(text, sizeof text, addendum ? "             %s                      = %s" : "%s                      = %s  ",
                          label.c_str(), total_text.c_str());
            out.push_back(text);
            break;
        }
        case 'L': {
            out.push_back(addendum ? std::string("             ") + gla_title
                                   : std::string(gla_title) + std::string(35, ' '));
            int floors = 0;
            for (int k = 1; k <= 3; ++k) {
                const report_group& floor = report_groups[static_cast<size_t>(k)];
                const field_item& floor_total = dim(total_item[static_cast<size_t>(floor.category)]);
                // Floors without area are left out and not counted, so a house with one floor gets
                // no separate total line.
                if (get_field_number(floor_total) == 0) continue;
                std::snprintf(text, sizeof text,
                              addendum ? "                %s                           = %s" : ".  %s                           = %s  ",
                              floor.label, field_text(floor_total));
                out.push_back(text);
                ++floors;
                if (full()) return out;
            }
            if (floors > 1) total_line();
            break;
        }
        default: break;
    }
    return out;
}

char flag_of(int g) {
    // An empty flag yields a zero character. Like 'I', it matches no case in group_lines, and the
    // group is not printed.
    return field_text(dim(report_groups[static_cast<size_t>(g)].flag_item))[0];
}
int group_total_item(int g) { return total_item[static_cast<size_t>(report_groups[static_cast<size_t>(g)].category)]; }

// Removes an earlier copy (the lines from a ".SAVE_FONT" to a ".RESTORE_FONT"
// that the copy wrote, each flagged paragraph end and Alt-C). Returns the line
// before the first removed one, or -2 when nothing was removed; -1 when the
// copy began the section.
int remove_earlier_copy(int section) {
    constexpr uint8_t copy_flags = line_paragraph_end | line_alt_c;
    // -2 stands for "nothing removed", because -1 is already a valid answer: the block had no line
    // before it.
    int before = -2;
    int at = addenda_table[static_cast<size_t>(section)].first_line;
    while (at >= 0) {
        addendum_line* l = line_at(at);
        if (!l) break;
        // Both flags and the exact text must match, so a ".SAVE_FONT" line without those flags is
        // not taken for the start of a copy.
        if ((l->flags & copy_flags) != copy_flags || std::strcmp(l->text, ".SAVE_FONT") != 0) {
            at = l->next;
            continue;
        }
        // Find the block's end; a block without its ".RESTORE_FONT" is left alone.
        int end = at;
        bool closed = false;
        while (end >= 0) {
            addendum_line* e = line_at(end);
            // A line without the Alt-C flag cannot belong to a copy, so the search for the end
            // gives up there and text typed by the user is not swept into the removal.
            if (!e || (e->flags & line_alt_c) == 0) break;
            if (std::strcmp(e->text, ".RESTORE_FONT") == 0 && (e->flags & copy_flags) == copy_flags) {
                closed = true;
                break;
            }
            end = e->next;
        }
        if (!closed) {
            at = l->next;
            continue;
        }
        // Both neighbours are noted before the lines are freed, as the links cannot be relied on
        // afterwards. For the same reason the loop below reads the next index before it frees a
        // line.
        const int prev = l->prev;
        const int after = line_at(end)->next;
        for (int k = at; k != after;) {
            const int next = line_at(k)->next;
            free_addendum_line(k);
            k = next;
        }
        // Closes the gap in both directions; a block at the start of the section moves the
        // section's first line instead.
        if (prev >= 0) line_at(prev)->next = static_cast<int16_t>(after);
        else addenda_table[static_cast<size_t>(section)].first_line = static_cast<int16_t>(after);
        if (after >= 0) line_at(after)->prev = static_cast<int16_t>(prev);
        // Only the first block sets the answer, so the new copy goes where the earliest old one
        // stood. The scan then goes on behind the gap and removes further copies as well.
        if (before == -2) before = prev;
        at = after;
    }
    return before;
}

// Links a new line after `after` (-1: as the section's first line); its index or -1.
int insert_line_after(int section, int after, const char* text, uint8_t flags) {
    const int k = alloc_addendum_line(section);
    // With no line to be had, the chain is left as it was, since linking starts only after the
    // allocation succeeded.
    if (k < 0) return -1;
    addendum_line* l = line_at(k);
    // Text longer than the line buffer is cut to fit and still ends in a zero.
    std::snprintf(l->text, sizeof l->text, "%s", text);
    l->flags = flags;
    if (after < 0) {
        const int first = addenda_table[static_cast<size_t>(section)].first_line;
        l->prev = -1;
        l->next = static_cast<int16_t>(first);
        if (first >= 0) line_at(first)->prev = static_cast<int16_t>(k);
        addenda_table[static_cast<size_t>(section)].first_line = static_cast<int16_t>(k);
    } else {
        addendum_line* a = line_at(after);
        l->prev = static_cast<int16_t>(after);
        l->next = a->next;
        // The follower must be linked back through the old next of `a`, so this comes before that
        // next is overwritten.
        if (a->next >= 0) line_at(a->next)->prev = static_cast<int16_t>(k);
        a->next = static_cast<int16_t>(k);
    }
    return k;
}

void copy_into_addendum() {
    const int section = field_section("AH-2-3", -1);
    if (section < 0 || !make_section_resident(section)) return;
    int after = remove_earlier_copy(section);
    // Removal comes before writing, so that the new block can take the old place and the freed
    // lines are available to it.
    if (after == -2) {
        after = last_section_line(section);
    } else if (after == -1) {
        // The copy began the section: an empty first line stands before the new one.
        after = insert_line_after(section, -1, "", 0);
        if (after < 0) return;
    }
    // Ends the paragraph before the block, so that the preceding text and ".SAVE_FONT" do not
    // belong to the same paragraph. An empty section has no such line, hence the test.
    if (after >= 0) line_at(after)->flags |= line_paragraph_end;
    write_dimension_addendum(section, after);
}

void copy_into_comments() {
    std::string text;
    // The budget runs through all groups in turn. The caller has already counted the lines and
    // comes here only when they fit.
    int remaining = report_line_limit;
    for (int g = 0; g < dimension_group_count; ++g)
        remaining = format_dimension_group(g, flag_of(g), group_total_item(g), remaining, &text);
    field_item& comments = form_field(cost_comments, 3);
    // Replaces the whole comments field; earlier text in it is not kept.
    set_field_text(comments, text.c_str());
    if (comments.layout && field_display_on()) {
        const text_layout_row& layout = text_layout[comments.layout];
        draw_text_underscores(layout, 0);
        SCREEN_CONVERT(layout);
        INIT_TEXT(comments.value);
    }
}

}  // namespace

// A count rounded to two decimals, as a field of width 14 shows it.
double two_decimals(double n) {
    char text[32] = "";
    // Starts from a clean style, so that the result depends on the number alone.
    number_style = number_style_flags{};
    format_field_number(n, text, 14, 0x20, 0);
    return parse_field_number(text, 14);
}

// Reads a code from left to right, adding up counts: "FF" and "F2" both give two first floors, and
// "F2B" gives first 2, basement 1, living area 2. Only capital letters are categories, so typed
// codes are raised to capitals before they come here. Null is read as an empty code.
dimension_code parse_dimension_code(const char* code) {
    dimension_code out;
    const std::string s = code ? code : "";
    // Takes the longest run of number characters and moves the caller's index past it. The run may
    // be empty, which callers treat as a count of 1 or as no count.
    auto run_at = [&](size_t& i) {
        const size_t start = i;
        while (i < s.size() && std::strchr("+-.0123456789", s[i])) ++i;
        return s.substr(start, i - start);
    };
    // The category of the letter before, while its count is still the 1 of an
    // empty run: the drawing import writes a triangle's count after its "/T"
    // (G/T2.00), and that count belongs to the letter.
    int pending = -1;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i++];
        if (c == '/') {
            // A triangle mark; the character after the '/' is passed over (not past the end).
            if (i < s.size()) {
                // Only the first triangle mark has an effect: a second "/T" does not halve the
                // area again. A different character after the slash is just skipped.
                if (out.triangle.empty() && (s[i] == 'T' || s[i] == 't')) {
                    out.triangle = std::string("/") + s[i];
                    out.factor = 0.5;
                }
                ++i;
            }
            // The letter has already been given 1, so only the difference is added: "G/T2.00"
            // makes 1 + 2 - 1 = 2 garages at factor 0.5.
            const std::string run = run_at(i);
            if (!run.empty() && pending >= 0)
                out.counts[static_cast<size_t>(pending)] +=
                    two_decimals(parse_field_number(run.c_str(), static_cast<int>(run.size()))) - 1;
            pending = -1;
            continue;
        }
        // The run is read even after a character that is no category, so its digits are dropped
        // with it: "X3F" is one first floor.
        const std::string run = run_at(i);
        pending = -1;
        if (!is_category(c)) continue;
        const int k = static_cast<int>(std::strchr(category_letters, c) - category_letters);
        out.counts[static_cast<size_t>(k)] +=
            run.empty() ? 1 : two_decimals(parse_field_number(run.c_str(), static_cast<int>(run.size())));
        if (run.empty()) pending = k;
    }
    // Worked out last, when the three floor counts are final.
    out.counts[dim_gla] = out.counts[dim_first] + out.counts[dim_second] + out.counts[dim_other];
    return out;
}

// Rebuilds a code in the fixed letter order with the triangle last: "BF" becomes "FB" and
// "G/T2.00" becomes "G2/T". A count of 1 is left unwritten and a count of 0 drops the letter.
// Parsing the result gives the same counts and factor, to two decimals.
std::string normal_dimension_code(const dimension_code& c) {
    std::string s;
    for (int k = 0; k < dim_gla; ++k) {
        const double n = c.counts[static_cast<size_t>(k)];
        if (n == 0) continue;
        s += category_letters[k];
        if (n != 1) s += count_text(n);
    }
    return s + c.triangle;
}

amounts dimension_line_amounts(const char* length, const char* width, const char* code) {
    amounts out{};
    double l = 0, w = 0;
    const bool length_ok = number_of(length, 7, l);   // both are read
    const bool valid = number_of(width, 7, w) && length_ok;
    if (!valid || l * w == 0) return out;
    const dimension_code c = parse_dimension_code(code);
    // Rounding is done per category and before summing, so the totals agree with the whole numbers
    // shown: 12.3 by 10.2 with "FS" gives 125 and 125, hence a living area of 250, not 251 from
    // 250.92.
    for (int k = 0; k < dim_gla; ++k) out[static_cast<size_t>(k)] = whole(c.counts[static_cast<size_t>(k)] * c.factor * l * w);
    out[dim_gla] = out[dim_first] + out[dim_second] + out[dim_other];
    return out;
}

// Hook for leaving a field of the list, also called for full recalculations. It returns the field
// to go to, or -1 to end the list. Old totals are read first, then the code is normalised, the
// lines are summed, the totals are stored, and last come the carries, which need both old and new
// totals.
int recalc_dimension_list(int next_field, int key) {
    static constexpr uint8_t own_screen[] = {dimension_screen, 0};
    load_screens(own_screen);
    // A quiet pass still rewrites the totals but shows no message and carries nothing to other
    // pages.
    const bool quiet = key == hook_key::recalculate;
    const bool requested = quiet || key == hook_key::all_dimensions;
    const int field = entry.current_field;
    // A requested recalculation may come from another page: no line is "the one left".
    const int line = requested ? -1 : line_of(field);
    const int part = line >= 0 ? field % 3 : -1;

    // Enter in the length field of an empty line ends the list.
    if (part == 0 && text_empty(line_field(line, 0).value) && text_empty(line_field(line, 1).value) &&
        text_empty(line_field(line, 2).value) && is_forward_move(next_field, key))
        return -1;
    field_item* left = line >= 0 ? &dim(field + 1) : nullptr;
    // Puts a length or width left with Enter into the format of its field. The format call uses
    // the number_style that number_of has just set, so nothing that parses or resets the style may
    // come between them.
    if (left && key == key::enter && part < 2) {
        double v = 0;
        if (number_of(field_text(*left), left->length, v)) {
            char text[16] = "";
            format_field_number(v, text, left->length, left->format, left->type);   // keeps the typed style
            set_field_text(*left, text);
            redisplay_field(*left);
        }
    }
    // Compared after the reformatting above, so an entry that differs from the old text only until
    // it is formatted does not count as a change.
    const bool changed = left && std::strcmp(field_text(*left), before_editing_copy(0)) != 0;
    // With no change the sums still hold; only bad numbers on the line are coloured again.
    if (!changed && !requested) {
        if (line >= 0) mark_line(line);
    } else {
        if ((changed || key == hook_key::all_dimensions) && !quiet)
            display_text(24, 23, "Check Dimension Lines in Cost Approach Comments", 9);
        amounts old_totals{};
        // Must be read before the new totals go into the same fields, because the carries build
        // the earlier text from these values.
        for (int c = 0; c < dim_category_count; ++c) old_totals[c] = get_field_number(dim(total_item[c]));
        // Every recalculation sums all lines, so the totals never depend on
        // what before-editing copy 0 held (a field filled by a document has an
        // empty copy). The categories to carry are those of the edited line
        // before and after the edit, or all that count on a full pass.
        const bool full = requested || line < 0 || any_total_overflowed();
        std::array<bool, dim_category_count> marked{};
        if (!full) {
            std::string old_text[3];
            for (int p = 0; p < 3; ++p)
                old_text[p] = p == part ? before_editing_copy(0) : field_text(line_field(line, p));
            // The categories before the edit count too: changing a code from "F" to "B" takes area
            // from the first floor, and that smaller total has to be carried as well.
            marked = counted_categories(old_text[0].c_str(), old_text[1].c_str(), old_text[2].c_str());
        }
        if (line >= 0 && part == 2 && !requested) {
            field_item& code = line_field(line, 2);
            std::string upper = field_text(code);
            for (char& ch : upper) ch = static_cast<char>(to_upper(static_cast<unsigned char>(ch)));
            // Done before the summing loop, so that the stored code is the one the areas are
            // worked out from.
            set_field_text(code, normal_dimension_code(parse_dimension_code(upper.c_str())).c_str());
            redisplay_field(code);
        }
        amounts totals{};
        bool beeped = false;
        for (int k = 0; k < line_count; ++k) {
            const bool processed = full || k == line;
            // mark_line stands first so that it runs for every processed line and colours bad
            // entries. The beep is for the length or width just left, not for an older error
            // elsewhere on the line.
            if (processed && mark_line(k) && k == line && part < 2 && !requested && !beeped) {
                double v = 0;
                if (!number_of(field_text(*left), left->length, v)) {
                    beep();
                    beeped = true;
                }
            }
            const amounts a = line_amounts(k);
            for (int c = 0; c < dim_category_count; ++c) totals[c] += a[c];
            if (processed) {
                const auto counted = counted_categories(field_text(line_field(k, 0)), field_text(line_field(k, 1)),
                                                        field_text(line_field(k, 2)));
                // Adds the categories after the edit to those marked before it.
                for (int c = 0; c < dim_category_count; ++c) marked[c] = marked[c] || counted[c];
            }
        }
        for (int c = 0; c < dim_category_count; ++c) {
            set_field_number(dim(total_item[c]), totals[c]);
            redisplay_field(dim(total_item[c]));
            // A category whose lines all went away still carries its new total.
            if (full && totals[c] != old_totals[c]) marked[c] = true;
        }
        if (next_field < 0 || next_field >= last_line_item) write_line_areas(amounts{});
        if (!quiet) {
            // The basement percent is of the first floor: either total changes it.
            if (marked[dim_basement] || marked[dim_first])
                carry_basement_percent(totals[dim_basement], totals[dim_first], old_totals[dim_basement],
                                       old_totals[dim_first]);
            if (marked[dim_basement]) carry_cost_line(4, "Bsmt%6.0lf", totals[dim_basement], old_totals[dim_basement]);
            if (marked[dim_garage]) carry_cost_line(7, "Garg%6.0lf", totals[dim_garage], old_totals[dim_garage]);
            if (marked[dim_gla]) {
                // Three kinds of target take the living area: the screens written directly here,
                // the grid adjustments, and the cost line that follows.
                carry_living_area(totals[dim_gla]);
                carry_cost_line(1, "GLA %6.0lf", totals[dim_gla], old_totals[dim_gla]);
            }
        }
        load_current_page();
        return next_field;
    }
    if (next_field < 0 || next_field >= last_line_item) write_line_areas(amounts{});
    load_current_page();
    return next_field;
}

// Shows the areas of the line the cursor has come to. It changes no totals and carries nothing,
// and fields off the lines pass through untouched.
int preview_dimension_line(int field, int key) {
    (void)key;
    const int line = line_of(field);
    if (line < 0) return field;
    redisplay_field(dim(field + 1));
    write_line_areas(line_amounts(line));
    return field;
}

int check_dimension_flag(int next_field, int key) {
    (void)key;
    const int field = entry.current_field;
    // Field indexes count from 0 and items from 1, so this lets through items 91 to 101, the last
    // being the living area flag.
    if (field < last_line_item || field >= gla_flag_item) return next_field;
    field_item& f = dim(field + 1);
    if (!f.value) return next_field;
    for (char* p = f.value; *p; ++p) *p = static_cast<char>(to_upper(static_cast<unsigned char>(*p)));
    const char c = f.value[0];
    // Accepts an empty flag or exactly one letter: 'D', 'I' or 'S', and 'L' for living area alone.
    // Anything else is erased, and returning the same field keeps the cursor there.
    const bool accepted = c == 0 || ((c == 'D' || c == 'I' || c == 'S' || (c == 'L' && field + 1 == gla_flag_item)) &&
                                     f.value[1] == 0);
    if (!accepted) set_field_text(f, "");
    redisplay_field(f);
    if (accepted) return next_field;
    beep();
    return field;
}

void recalc_dimensions_on_show() {
    const int kept = entry.current_field;
    // recalc_dimension_list reads the current field from shared state, so it is set to one on this
    // screen for the call and put back afterwards. The next field of 0 lies on the lines, so the
    // line areas are not reset.
    entry.current_field = 0;
    recalc_dimension_list(0, hook_key::recalculate);
    entry.current_field = kept;
}

// Appends the lines of one group and returns what is left of the budget. With a null text it only
// counts. With 2 remaining and four lines due, group_lines stops at three, two are appended and
// the result is -1; a negative budget passes straight through later groups.
int format_dimension_group(int group, char flag, int total_field, int remaining, std::string* text) {
    if (remaining < 0 || group < 0 || group >= dimension_group_count) return remaining;
    for (const std::string& line : group_lines(group, flag, total_field, false, remaining)) {
        if (--remaining < 0) return remaining;
        if (text) *text += line;
    }
    return remaining;
}

void write_dimension_addendum(int section, int after) {
    std::vector<std::string> lines;
    for (int g = 0; g < dimension_group_count; ++g)
        for (std::string& l : group_lines(g, flag_of(g), group_total_item(g), true, -1)) lines.push_back(std::move(l));
    // The whole block or nothing: a block cut short would leave the rest of the
    // section in the small font.
    if (count_free_lines(section) < static_cast<int>(lines.size()) + 3) return;
    // remove_earlier_copy finds a block by these same flags and by the first and last texts, so a
    // change here must be made there too.
    constexpr uint8_t flags = line_paragraph_end | line_alt_c;
    const int save = insert_line_after(section, after, ".SAVE_FONT", flags);
    if (save < 0) return;
    const int font = insert_line_after(section, save, ".FONT(4)", flags);
    if (font < 0) return;
    // The closing line goes in before the contents, which are then inserted between it and the
    // font line. If an insertion fails midway, the font is still restored and the block can still
    // be found and removed.
    if (insert_line_after(section, font, ".RESTORE_FONT", flags) < 0) return;
    int at = font;
    for (const std::string& l : lines) {
        at = insert_line_after(section, at, l.c_str(), flags);
        if (at < 0) return;
    }
}

void carry_forward_dimensions() {
    if (page_state.page_active) return;
    static constexpr uint8_t screens[] = {cost_comments, dimension_screen, 0};
    load_screens(screens);
    int remaining = report_line_limit;
    // A trial run with null text, using the same flags and limits as the real copy, so the count
    // decides what may be offered.
    for (int g = 0; g < dimension_group_count && remaining >= 0; ++g)
        remaining = format_dimension_group(g, flag_of(g), group_total_item(g), remaining, nullptr);
    if (remaining == report_line_limit) {
        put_text(23, 22, "No Dimension Lines to Carry Forward", 9);
        load_current_page();
        return;
    }
    const bool over = remaining < 0;
    const rect_tlbr area{8, 20, over ? 17 : 15, 60};
    save_window(area);
    draw_frame(20, 8, 59, over ? 16 : 14, "", 9);
    const char* question = over ? "Carry Forward Dimensions (N/A)? N" : "Carry Forward Dimensions (Y/N/A)? N";
    put_text(11, 22, question, 9);
    if (over) put_text(13, 22, "Too Many Dimensions for Comments.", 9);
    // Places the cursor on the last character of the question, the default N.
    set_cursor(11, 22 + static_cast<int>(std::strlen(question)) - 1);
    // Drops waiting keys before the beep, so that a key typed earlier cannot answer the question.
    drop_typed_ahead();
    beep();
    const key_code k = get_key();
    restore_window(area);
    // Y works only when the lines fit the comments; A works either way, as the addendum has no
    // 15-line limit. Any other key leaves both texts unchanged.
    if ((k == 'Y' || k == 'y') && !over) copy_into_comments();
    else if (k == 'A' || k == 'a') copy_into_addendum();
    load_current_page();
}
