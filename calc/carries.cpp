/*
 * Carries what was just typed about the subject into the comparison grids, the reconciliation and
 * the Subject screen. A field-exit hook usually compares the field or group just left with its
 * copy from before the edit, makes source and target screens resident, builds the new text and the
 * text an earlier carry would have left, hands both to carry, and loads the current page again.
 * The two texts must come from the same builder, or an earlier carry is not recognized in the
 * target cell. The hooks share the engine's entry state, its edit copies and the set of resident
 * screens, so the change test comes first and an early return leaves the page as it was.
 */
#include "calc/carries.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/field_values.h"
#include "calc/form_fields.h"
#include "engine/hook_dispatch.h"
#include "calc/gba_adjustment.h"
#include "calc/hook_tables.h"
#include "common/field_number.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "engine/page_driver.h"

namespace {

// Screens (from 1) the carries read and write.
constexpr int subject = 1, neighborhood_1 = 3, neighborhood_2 = 4, listings = 6, improvements_1 = 12,
              improvements_4 = 14, improvements_5 = 15, rental_1 = 21, sales_1 = 28, sales_2 = 29, sales_3 = 30,
              sales_comments = 31, sales_b2 = 46, sales_b3 = 47, reconciliation = 34, cover_letter = 55;

constexpr const char* listings_title = "*** Comparable Listings ***";
constexpr const char* rental_title = "*** Comparable Rental Data ***";
constexpr const char* sales_title = "*** Sales Comparison Analysis ***";
constexpr const char* subject_title = "*** Subject ***";

// Null reads as an empty text, so callers may dereference the result at once. The result points
// into the argument and is valid only as long as that text is.
const char* skip_blanks(const char* s) {
    if (!s) return "";
    while (*s == ' ' || *s == '\t') ++s;
    return s;
}

std::string trimmed(const char* s) {
    std::string t = skip_blanks(s);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n')) t.pop_back();
    return t;
}

// Run on finished phrases, so that an empty last part leaves no separator behind: "100% " becomes
// "100%".
void trim_end(std::string& s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.pop_back();
}

// Only a capital X in the first position counts; a null box is unmarked.
bool marked(const char* box) { return box && box[0] == 'X'; }

// Makes the given screens resident with one list (numbers from 1).
void resident(std::initializer_list<int> screens) {
    // The last byte stays 0 to end the list, so at most seven screens fit; the longest list used
    // here has six.
    std::array<uint8_t, 8> list{};
    size_t n = 0;
    for (int s : screens)
        if (n + 1 < list.size()) list[n++] = static_cast<uint8_t>(s);
    load_screens(list.data());
}

const char* text_of(int screen, int item) { return field_text(form_field(screen, item)); }

// A group of a head and its members, items from 1.
struct group {
    // The head is an item number from 1, while entry.current_field counts from 0; hence the head -
    // 1 in the hooks' tests.
    int screen;
    int head;
    int size;  // head and members
};

// The group's texts as they are now, or as they were before the edit.
std::array<std::string, 4> group_now(const group& g) {
    // A group of three leaves the fourth text empty here and in group_before, so comparing the
    // whole arrays stays valid.
    std::array<std::string, 4> t{};
    for (int k = 0; k < g.size && k < 4; ++k) t[static_cast<size_t>(k)] = text_of(g.screen, g.head + k);
    return t;
}
// Copy k belongs to item head + k. The copies describe the group the cursor has just left, so this
// holds only for that group.
std::array<std::string, 4> group_before(const group& g) {
    std::array<std::string, 4> t{};
    for (int k = 0; k < g.size && k < 4; ++k) t[static_cast<size_t>(k)] = before_editing_copy(k);
    return t;
}
// A field whose screen is not resident counts as unchanged: the group or field
// just left is always on the page on screen.
bool group_changed(const group& g) {
    return form_field(g.screen, g.head).value && group_now(g) != group_before(g);
}

// The cursor has not left the group (several boxes marked with shifted keys).
bool still_in_group(int next_field) { return next_field == entry.current_field; }

// Does not check which field was left: edit_copy is simply compared with this item, so the caller
// must be running for the exit of that very field.
bool single_changed(int screen, int item) {
    const char* v = form_field(screen, item).value;
    return v && edit_copy() != v;
}

// previous is what an earlier carry would have put in the cell. In keep mode a cell that still
// shows it is replaced, while other text typed there stays.
void carry(int screen, int item, const std::string& value, const std::string& previous, const char* id,
           const char* title) {
    field_item& f = form_field(screen, item);
    carry_forward_value(f, value.c_str(), previous.c_str(), id, title, f.prompt);
}

// A rating row's phrase from its four texts, with nothing before it.
std::string rating_phrase(const std::array<std::string, 4>& r) {
    std::string out;
    condition_word(out, r[0].c_str(), r[1].c_str(), r[2].c_str(), r[3].c_str());
    return out;
}

// The location group is three plain boxes (items 1 to 3). The two rating rows have four items, and
// their head may hold free text instead of a mark.
constexpr group location_group{neighborhood_1, 1, 3};
constexpr group market_appeal{neighborhood_2, 57, 4};
constexpr group marketability{improvements_5, 37, 4};

std::string location_phrase(const std::array<std::string, 4>& loc, const std::array<std::string, 4>& r) {
    std::string out;
    location_word(out, loc[0].c_str(), loc[1].c_str(), loc[2].c_str(), r[0].c_str(), r[1].c_str(), r[2].c_str(),
                  r[3].c_str());
    return out;
}

std::string design_phrase(const std::string& design, const std::array<std::string, 4>& r) {
    std::string out;
    design_appeal_text(out, design.c_str(), r[0].c_str(), r[1].c_str(), r[2].c_str(), r[3].c_str());
    return out;
}

// The sale price as the grid's sales price field writes it, in the notation
// (K or not) of the text it is read from.
std::string price_text(const char* text, int width, int length) {
    std::string out(static_cast<size_t>(length) + 1, '\0');
    // The style flags are cleared so that the notation comes from this text alone: parsing "250K"
    // sets it and the formatting below writes "250K" again, not 250000.
    number_style = number_style_flags{};
    const double v = parse_field_number(text, width);
    format_field_number(v, out.data(), length, 0, 0);
    out.resize(std::strlen(out.c_str()));
    return out;
}

void carry_sale_price() {
    field_item& price = form_field(subject, 11);
    field_item& grid_price = form_field(sales_1, 3);
    const std::string value = price_text(field_text(price), price.length, grid_price.length);
    // The old price goes through the same formatting as the new one, since the grid cell holds the
    // formatted text and not what was typed on the Subject screen.
    const std::string previous =
        text_empty(grid_price.value) ? "" : price_text(edit_copy().c_str(), price.length, grid_price.length);
    // The ratios depend on the grid's price, so they are recalculated only when the carry really
    // wrote it.
    if (carry_forward_value(grid_price, value.c_str(), previous.c_str(), "AP-1-3", sales_title, grid_price.prompt)) {
        price_per_gba(0, hook_key::recalculate);
        gross_rent_multiplier(0, hook_key::recalculate);
        price_per_unit(0, hook_key::recalculate);
        price_per_room(0, hook_key::recalculate);
        resident({sales_1, sales_2, sales_3});
    }
    // The subject's sales price boxes of both menus' later sales pages.
    resident({sales_1, sales_2, sales_3, sales_b2, sales_b3});
    // Read from the grid and not from the Subject screen: if the grid keeps its own 300000 while
    // 260000 is typed on Subject, the boxes on the later pages must show 300000.
    const double number = get_field_number(form_field(sales_1, 3));
    for (const auto& [screen, item] : {std::pair{sales_2, 69}, {sales_3, 142}, {sales_b2, 69}, {sales_b3, 142}})
        set_field_number(form_field(screen, item), number);
}

// One rating row of AF-5 into its grid cell.
int carry_rating_row(int next_field, int head, int screen, int item, const char* id) {
    // Shared by the quality, condition and room layout hooks. It does nothing unless the cursor
    // was on the row's head, has left the row and the row's texts differ from their copies.
    const group row{improvements_5, head, 4};
    if (entry.current_field != head - 1 || still_in_group(next_field) || !group_changed(row)) return next_field;
    resident({improvements_5, screen});
    carry(screen, item, rating_phrase(group_now(row)), rating_phrase(group_before(row)), id, sales_title);
    // Making the target screen resident may have displaced the page being edited, so it is loaded
    // again before control returns to the engine.
    load_current_page();
    return next_field;
}

// A direct call comes after another calculation wrote the percent, so copy 0
// belongs to a field of that calculation: a cell that reads as a basement
// phrase of some percent and the current finish is taken as an earlier carry.
bool carried_basement(const char* cell, const char* finish) {
    // With finish "Finished", a cell "Finished" matches at once. "50% Finished" yields the number
    // "50", is rebuilt as "50% Finished" and matches. "Walkout" has no percent sign, so the whole
    // text is tested as a number and fails; "50% Unfin." passes that test but differs once
    // rebuilt.
    std::string alone;
    basement_text(alone, "", finish);
    const std::string text = trimmed(cell);
    if (text == alone) return true;
    const size_t mark = text.find('%');  // "75.0%" alone or "75.0% Finished"
    const std::string number = text.substr(0, std::min(mark, text.size()));
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos) return false;
    std::string phrase;
    basement_text(phrase, number.c_str(), finish);
    return phrase == text;
}

}  // namespace

// Appends to out, with a slash only if something is already there. A head longer than one
// character is free text and wins over the boxes; if it is all blanks, nothing is added and the
// boxes are not consulted.
void condition_word(std::string& out, const char* b1, const char* b2, const char* b3, const char* b4) {
    if (b1 && std::strlen(b1) > 1) {
        const char* t = skip_blanks(b1);
        if (!*t) return;
        if (!out.empty()) out += '/';
        out += t;
        return;
    }
    const std::array<const char*, 4> boxes{b1, b2, b3, b4};
    int count = 0, which = 0;
    for (int k = 0; k < 4; ++k)
        if (marked(boxes[static_cast<size_t>(k)])) ++count, which = k;
    // No mark, or several, gives no rating, and out stays as it came, without a dangling slash.
    if (count != 1) return;
    if (!out.empty()) out += '/';
    static constexpr std::array<const char*, 4> words{"Good", "Avg.", "Fair", "Poor"};
    // The full word is used only when the rating stands alone; after a location or design the
    // short form saves room: "Suburb/Avg." is 11 characters and fits the 12-character cell.
    out += which == 1 && out.empty() ? "Average" : words[static_cast<size_t>(which)];
}

void location_word(std::string& out, const char* l1, const char* l2, const char* l3, const char* b1, const char* b2,
                   const char* b3, const char* b4) {
    static constexpr std::array<const char*, 3> words{"Urban", "Suburb", "Rural"};
    const std::array<const char*, 3> boxes{l1, l2, l3};
    int count = 0, which = 0;
    for (int k = 0; k < 3; ++k)
        if (marked(boxes[static_cast<size_t>(k)])) ++count, which = k;
    // Replaces whatever out held. Without exactly one location mark it becomes empty, so the
    // rating then stands alone: Urban and Suburb both marked with an average rating give
    // "Average".
    out = count == 1 ? words[static_cast<size_t>(which)] : "";
    condition_word(out, b1, b2, b3, b4);
}

void design_appeal_text(std::string& out, const char* design, const char* b1, const char* b2, const char* b3,
                        const char* b4) {
    // Starts out afresh, so a blank design leaves the rating alone and unabbreviated.
    out = trimmed(design);
    condition_word(out, b1, b2, b3, b4);
}

// Either part may be empty: "50" and "Finished" give "50% Finished", " 100 " and nothing give
// "100%", and no percent gives the finish without a percent sign.
void basement_text(std::string& out, const char* percent, const char* finish) {
    out = trimmed(percent);
    if (!out.empty()) out += "% ";
    out += skip_blanks(finish);
    trim_end(out);
}

void heating_cooling_text(std::string& out, const char* type, const char* fuel, const char* central,
                          const char* other) {
    out = trimmed(type);
    if (!out.empty()) out += ' ';
    out += skip_blanks(fuel);
    // Drops the blank left by an empty fuel, so that "HW" with "Window" reads "HW-Window" and not
    // "HW -Window".
    trim_end(out);

    std::string cooling;
    const char* c = skip_blanks(central);
    if (*c) {
        // Any text in the central field means central air unless one of its words is NONE or NO in
        // any case. Whole words are compared, so "2 zones,no" means none, while "---" has no word
        // at all and still gives C/Air.
        bool none = false;
        std::string word;
        // Words end at blanks, digits and printable punctuation.
        for (const char* p = c;; ++p) {
            // The character functions need a non-negative value, hence the unsigned type. The
            // closing zero also ends a word, so the last word is tested before the loop stops.
            const auto ch = static_cast<unsigned char>(*p);
            if (ch == 0 || ch == ' ' || std::isdigit(ch) || std::ispunct(ch)) {
                std::string upper = word;
                for (char& u : upper) u = static_cast<char>(std::toupper(static_cast<unsigned char>(u)));
                if (upper == "NONE" || upper == "NO") none = true;
                word.clear();
                if (ch == 0) break;
            } else {
                word += static_cast<char>(ch);
            }
        }
        if (!none) cooling = "C/Air";
    }
    // The other cooling field counts only when central is blank or says none; with "Yes" and
    // "Fans" the result is C/Air.
    if (cooling.empty()) cooling = skip_blanks(other);
    if (!cooling.empty()) out += "-" + cooling;
    trim_end(out);
}

int carry_subject_fields(int next_field, int key) {
    (void)key;
    const int f = entry.current_field;
    // A negative index means no current field and must be refused before it is used as an item
    // number.
    if (f < 0 || !single_changed(subject, f + 1)) return next_field;
    resident({subject, listings, rental_1, sales_1, sales_2, sales_3});
    const std::string value = skip_blanks(text_of(subject, f + 1));
    const std::string previous = skip_blanks(edit_copy().c_str());
    // These targets sit one item lower than their source: index 1 is item 2 on Subject and goes to
    // item 1 of the three grids.
    if (f == 1 || f == 2) {
        const int item = f;  // address into item 1, city into item 2
        carry(listings, item, value, previous, item == 1 ? "AC-1-1" : "AC-1-2", listings_title);
        carry(rental_1, item, value, previous, item == 1 ? "AI-1-1" : "AI-1-2", rental_title);
        carry(sales_1, item, value, previous, item == 1 ? "AP-1-1" : "AP-1-2", sales_title);
    } else if (f == 10) {
        // The price takes its own path because it is rewritten in the grid's number format and
        // other figures depend on it.
        carry_sale_price();
    } else if (f == 11) {
        carry(sales_2, 1, value, previous, "AP-2-1", sales_title);
    }
    load_current_page();
    return next_field;
}

// Serves two pages, as the phrase joins the location boxes of one with the market appeal row of
// the other; the current page tells which half was edited.
int carry_location(int next_field, int key) {
    (void)key;
    const bool on_location = entry.current_page == 0;
    const group left = on_location ? location_group : market_appeal;
    if (entry.current_field != left.head - 1 || !group_changed(left) || still_in_group(next_field)) return next_field;
    resident({neighborhood_1, neighborhood_2, sales_2});
    {
        const auto loc = group_now(location_group);
        const auto appeal = group_now(market_appeal);
        const std::string now = location_phrase(loc, appeal);
        // Only the edited half is taken from the copies. Going from Suburb to Urban with an
        // average rating gives before "Suburb/Avg." and now "Urban/Avg.", so the earlier carry is
        // found and replaced.
        const std::string before =
            on_location ? location_phrase(group_before(left), appeal) : location_phrase(loc, group_before(left));
        carry(sales_2, 2, now, before, "AP-2-2", sales_title);
    }
    load_current_page();
    return next_field;
}

// Like carry_location, it joins two pages: the design field (index 4, item 5) on the first and the
// marketability row on the other.
int carry_design_appeal(int next_field, int key) {
    (void)key;
    if (still_in_group(next_field)) return next_field;
    const bool on_design = entry.current_page == 0;
    if (entry.current_field != (on_design ? 4 : marketability.head - 1)) return next_field;
    if (!(on_design ? single_changed(improvements_1, 5) : group_changed(marketability))) return next_field;
    resident({improvements_1, improvements_5, sales_2});
    const std::string design = text_of(improvements_1, 5);
    {
        const auto row = group_now(marketability);
        // edit_copy holds the old design only when the design field was left; after the rating row
        // was left, the copies hold the old row.
        const std::string before =
            on_design ? design_phrase(edit_copy(), row) : design_phrase(design, group_before(marketability));
        carry(sales_2, 4, design_phrase(design, row), before, "AP-2-4", sales_title);
    }
    load_current_page();
    return next_field;
}

int carry_year_built(int next_field, int key) {
    (void)key;
    // The field index is not checked, so this must run only on the exit of the year field.
    if (!single_changed(improvements_1, 8)) return next_field;
    resident({improvements_1, sales_2});
    carry(sales_2, 6, skip_blanks(text_of(improvements_1, 8)), skip_blanks(edit_copy().c_str()), "AP-2-6",
              sales_title);
    load_current_page();
    return next_field;
}

int carry_basement(int next_field, int key) {
    // In a direct call next_field names the field that was written, not the one to go to, and the
    // change test is skipped because the edit copy belongs to another field.
    const bool direct = key == hook_key::recalculate;
    const int changed = direct ? next_field : entry.current_field;
    if (changed != 24 && changed != 25) return next_field;
    if (!direct && !single_changed(improvements_1, changed + 1)) return next_field;
    resident({improvements_1, sales_3});
    {
        const std::string copy0 = edit_copy();
        const char* percent = text_of(improvements_1, 25);
        const char* finish = text_of(improvements_1, 26);
        std::string now, before;
        basement_text(now, percent, finish);
        const char* cell = text_of(sales_3, 21);
        // In a direct call a recognized carry is passed as its own previous text and so gets
        // replaced; an empty previous protects typed text. After an edit, the old phrase is
        // rebuilt with copy 0 in place of the changed part: percent 50 to 75 gives "50% Finished"
        // before and "75% Finished" now.
        if (direct)
            before = carried_basement(cell, finish) ? cell : "";
        else if (!text_empty(cell))
            basement_text(before, changed == 24 ? copy0.c_str() : percent, changed == 25 ? copy0.c_str() : finish);
        carry(sales_3, 21, now, before, "AP-3-21", sales_title);
    }
    load_current_page();
    return next_field;
}

int carry_heating_cooling(int next_field, int key) {
    (void)key;
    const int f = entry.current_field;
    // Type, fuel, central and other cooling make the phrase; the condition
    // and adequacy fields between them do not.
    if (f != 10 && f != 11 && f != 14 && f != 15) return next_field;
    if (!single_changed(improvements_4, f + 1)) return next_field;
    resident({improvements_4, sales_3});
    {
        std::array<std::string, 4> now{text_of(improvements_4, 11), text_of(improvements_4, 12),
                                       text_of(improvements_4, 15), text_of(improvements_4, 16)};
        std::array<std::string, 4> before = now;
        // Maps the field index to its place in the array: 10 and 11 go to 0 and 1, 14 and 15 to 2
        // and 3.
        before[static_cast<size_t>(f < 12 ? f - 10 : f - 12)] = edit_copy();
        std::string a, b;
        heating_cooling_text(a, now[0].c_str(), now[1].c_str(), now[2].c_str(), now[3].c_str());
        heating_cooling_text(b, before[0].c_str(), before[1].c_str(), before[2].c_str(), before[3].c_str());
        carry(sales_3, 23, a, b, "AP-3-23", sales_title);
    }
    load_current_page();
    return next_field;
}

int carry_quality(int next_field, int key) {
    (void)key;
    // The rating rows follow each other four items apart, so the heads are 1, 5 and 9 for the
    // three hooks.
    return carry_rating_row(next_field, 1, sales_2, 5, "AP-2-5");
}

int carry_condition(int next_field, int key) {
    (void)key;
    return carry_rating_row(next_field, 5, sales_2, 7, "AP-2-7");
}

int carry_room_layout(int next_field, int key) {
    (void)key;
    return carry_rating_row(next_field, 9, sales_3, 22, "AP-3-22");
}

int copy_sales_value(int next_field, int key) {
    (void)key;
    if (!single_changed(sales_comments, 2)) return next_field;
    resident({sales_comments, reconciliation});
    // Written directly, not through carry, so a changed sales value replaces the figure in the
    // reconciliation whatever the carry mode is.
    set_field_number(form_field(reconciliation, 1), get_field_number(form_field(sales_comments, 2)));
    load_current_page();
    return next_field;
}

int carry_client_name(int next_field, int key) {
    (void)key;
    if (!single_changed(cover_letter, 3)) return next_field;
    resident({cover_letter, subject});
    // Both texts are passed as typed, without skipping leading blanks, so they stay comparable
    // with what an earlier carry wrote.
    carry(subject, 23, text_of(cover_letter, 3), edit_copy(), "AA-1-23", subject_title);
    load_current_page();
    return next_field;
}
