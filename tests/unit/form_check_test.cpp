// Holds the compiled-in form to everything the rest of the system relies on:
// the counts, the value numbering, the buffer sizes, the groups, the places of
// fields and labels on their pages, and every field other code names.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/form.h"
#include "common/form/field_cells.h"
#include "common/form/form_pages.h"

namespace {

// Indexed by screen - 1, ten or more screens to a line. The counts add up to 1934, the sum
// ItemsPerScreenAndValueNumbers compares with value_count, so adding a field to a screen means
// changing its entry here together with that total.
constexpr int expected_items[screen_count] = {
    24, 8,  47, 63, 2,  53, 1,  1,  38, 13, 1,   41, 60, 45, 41, 1,  1,  1,  39, 3,
    30, 115, 48, 1,  1,  60, 1,  45, 81, 154, 2,  1,  4,  7,  8,  9,  53, 1,  1,  30,
    115, 48, 1,  1,  45, 81, 154, 1, 1,  1,  1,  1,  123, 35, 17, 43, 43, 43, 25, 20,
};

// Screens and items are both counted from 1, as in the tables of references below. No bounds are
// checked: callers must hold n between 1 and screen_item_count(screen).
const field_item& item(int screen, int n) { return load_table[screen - 1].fields[n - 1]; }
bool placeholder(int screen) { return screen_layouts[screen - 1].placeholder; }
// The totals over the whole form hold only once no screen is a placeholder, so the tests of those
// totals ask this first and skip themselves; the tests of single screens go on working with the
// screens that are ready.
bool any_placeholder() {
    for (int s = 1; s <= screen_count; ++s)
        if (placeholder(s)) return true;
    return false;
}
// More than message text: EverythingInsideTheFrameAndNothingOverlaps stores this string as the
// owner of a cell and later compares it for equality. It must stay unique per field, and it must
// not contain the word "label", which is how that test recognises a label's cells.
std::string where(int screen, int n) { return "screen " + std::to_string(screen) + " item " + std::to_string(n); }
// A null prompt becomes an empty string, since building a std::string from a null pointer is
// undefined.
std::string prompt_of(const field_item& f) { return f.prompt ? f.prompt : ""; }

// ---------------------------------------------------------------------------
// The whole form

TEST(FormCheck, ItemsPerScreenAndValueNumbers) {
    // Value numbers run from 0 through the screens in order, so the number of a field is the item
    // count of all earlier screens plus its offset, here counted from 0. Screens 1 to 35 hold 1041
    // items, which makes value_number(36, 1) 1042; screens 1 to 59 hold 1914, which makes the
    // first item of screen 60 number 1914 and the last one 1933.
    int total = 0;
    for (int s = 1; s <= screen_count; ++s) {
        EXPECT_EQ(screen_item_count(s), expected_items[s - 1]) << "screen " << s;
        total += screen_item_count(s);
    }
    EXPECT_EQ(total, value_count);
    EXPECT_EQ(value_number(60, 0), 1914);
    EXPECT_EQ(value_number(36, 1), 1042);
    EXPECT_EQ(value_number(56, 0), 1760);
    // One entry past the last screen ends the table, marked by null fields. The loop below runs
    // over that entry too, so it must carry the same needed list and group as the others.
    EXPECT_EQ(load_table[screen_count].fields, nullptr);
    for (const screen_entry& e : load_table) {
        // Compares the pointers, not the contents: the entries must all refer to the one shared
        // list.
        EXPECT_EQ(e.needed, needed_list);
        EXPECT_EQ(e.group, 1);
    }
    EXPECT_EQ(needed_list[0], 0);
}

// The counts per kind add up to the same 1934 items as expected_items. Giving a field another kind
// therefore moves one from one entry of the map to another, and both numbers change here.
TEST(FormCheck, KindTotalsAndValueBuffers) {
    if (any_placeholder()) GTEST_SKIP() << "stand-in screens are still in the form";
    std::map<int, int> kinds;
    long buffers = 0;
    int style2 = 0;
    for (int s = 1; s <= screen_count; ++s)
        for (int n = 1; n <= screen_item_count(s); ++n) {
            const field_item& f = item(s, n);
            ++kinds[f.kind()];
            // The 1 added per field makes 1934 of the total's bytes ending NULs, and the remaining
            // 35243 are the lengths themselves.
            buffers += f.length + 1;
            if (f.style() == 2) ++style2;
        }
    const std::map<int, int> expected = {{0, 802}, {1, 76},  {2, 40},  {3, 27},  {4, 140}, {5, 423},
                                         {6, 65},  {7, 113}, {8, 6},   {9, 126}, {13, 71}, {15, 45}};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(buffers, 37177)
        << "the value buffers' total: each field's length + 1 (its ending NUL), summed over every field"
           " of the 60 screens (the lengths stand in common/form/screen_NN.cpp). It is the room the"
           " program keeps for the values and the size of a report file's values when every field is"
           " full (129 header bytes + this total), so a field made wider or narrower changes it by the"
           " difference: when the new width is meant, put the new total here (the"
           " report store's tests use a stand-in form of their own, tests/support/generated_form.h,"
           " whose total does not follow the form's).";
    EXPECT_EQ(style2, 15);
}

// The key is the head's kind with its layout byte, which on a head is the number of members that
// follow. The counts tie in with the kind totals above: 25 + 13 + 2 = 40 heads of kind 2, 5 + 22 =
// 27 of kind 3 and 3 + 3 = 6 of kind 8, and their members, 57 + 71 + 12, make the 140 of kind 4.
TEST(FormCheck, GroupSizesOverTheForm) {
    if (any_placeholder()) GTEST_SKIP() << "stand-in screens are still in the form";
    std::map<std::pair<int, int>, int> heads;  // (kind, members) -> count
    for (int s = 1; s <= screen_count; ++s)
        for (int n = 1; n <= screen_item_count(s); ++n) {
            const field_item& f = item(s, n);
            if (f.kind() == kind_choice || f.kind() == kind_rating || f.kind() == kind_pick) ++heads[{f.kind(), f.layout}];
        }
    const std::map<std::pair<int, int>, int> expected = {{{2, 1}, 25}, {{2, 2}, 13}, {{2, 3}, 2},
                                                         {{3, 1}, 5},  {{3, 3}, 22}, {{8, 1}, 3}, {{8, 3}, 3}};
    EXPECT_EQ(heads, expected);
}

// ---------------------------------------------------------------------------
// Each screen on its own; stand-in screens are reported as skipped.

struct ScreenCheck : ::testing::TestWithParam<int> {
    // Set from the test parameter before anything else runs. A skip raised in SetUp keeps the test
    // body from running at all, so the bodies below may take it that the screen is laid out.
    int s = 0;
    void SetUp() override {
        s = GetParam();
        if (placeholder(s)) GTEST_SKIP() << "screen " << s << " still holds stand-in rows";
    }
    // Every page that shows this screen.
    std::vector<const form_page*> pages() const {
        // The addresses are kept after the loop, so form_pages() has to hand out a lasting table
        // and not a temporary copy. A screen that no page shows gives an empty list, and the
        // placement test then checks nothing but its frame.
        std::vector<const form_page*> v;
        for (const form_page& p : form_pages())
            if (p.screen == s) v.push_back(&p);
        return v;
    }
};

// Checks each record by itself and then against its neighbours, because a group is nothing but a
// head followed directly by its members in the list. The meaning of the layout byte depends on the
// kind: a member count on a group head, a row of text_layout on a text, and 0 on the rest.
TEST_P(ScreenCheck, FieldRecords) {
    const int count = screen_item_count(s);
    for (int n = 1; n <= count; ++n) {
        const field_item& f = item(s, n);
        const std::string at = where(s, n);
        const int k = f.kind();
        EXPECT_TRUE(k <= 9 || k == 13 || k == 15) << at << ": kind " << k;
        EXPECT_TRUE(f.decimals() == 0 || f.decimals() == 2 || f.decimals() == 3) << at << ": decimals " << f.decimals();
        EXPECT_GE(f.length, 1) << at;
        EXPECT_LT(f.length, 1000) << at << ": longer than the text buffer";
        EXPECT_EQ(f.value, nullptr) << at;
        // Item 19 of screen 54 is exempt from the colour rule for entry fields. It is a number
        // field, so neither branch looks at its colour.
        if (k == kind_computed || k == kind_display) {
            EXPECT_EQ(f.colour(), 8) << at << ": filled fields use colour 8";
        } else if (!(s == 54 && n == 19)) {
            EXPECT_EQ(f.colour(), 6) << at << ": entry fields use colour 6";
        }
        // This case comes first because style 1 is accepted on adjustments and nowhere else; the
        // branches after it allow style 2 on screen 19 and style 0 for the rest.
        if (k == kind_adjustment) {
            EXPECT_EQ(f.style(), 1) << at;
            EXPECT_EQ(f.length, 6) << at;
            EXPECT_EQ(f.decimals(), 0) << at;
        } else if (f.style() == 2) {
            EXPECT_EQ(s, 19) << at << ": style 2 is for cost-approach money fields";
        } else {
            EXPECT_EQ(f.style(), 0) << at;
        }
        // The members must fill exactly the places after the head. Item 15 of screen 1 has a count
        // of 3, so items 16, 17 and 18 are members and item 19 must not be one.
        if (k == kind_choice || k == kind_rating || k == kind_pick) {
            EXPECT_GE(f.layout, 1) << at;
            EXPECT_LE(f.layout, 9) << at;
            // Fatal, because the loop after it reads the records n + 1 to n + layout, which must
            // lie inside the list.
            ASSERT_LE(n + f.layout, count) << at << ": group runs past the list";
            for (int m = 1; m <= f.layout; ++m) EXPECT_EQ(item(s, n + m).kind(), kind_member) << where(s, n + m) << ": member";
            // A group that ends with the list has no next item to look at, so the test for surplus
            // members is left out there.
            if (n + f.layout < count) {
                EXPECT_NE(item(s, n + f.layout + 1).kind(), kind_member) << at << ": more members than its count";
            }
            // The text starts in the head's own column and its last character stands at value_col
            // + length - 1. Item 13 of screen 4 has length 12 and three members, so its column
            // plus 11 must be at or beyond the column of item 16.
            if (k == kind_rating) {
                EXPECT_GE(f.value_col + f.length - 1, item(s, n + f.layout).value_col)
                    << at << ": the other text must reach the group's last box";
            }
        } else if (k == kind_member) {
            // Item 1 has nothing before it and so cannot be a member. Whether a later member
            // really belongs to a head is left to the second loop.
            EXPECT_GT(n, 1) << at;
        } else if (k == kind_text) {
            // Layout 0 means a text with no row in text_layout. Any other value is an index whose
            // row repeats the field's length and place, and the two must be changed together.
            // Fields that share a row must agree in all three: item 1 of screens 24 and 43 both
            // use row 20 with length 672.
            if (f.layout > 0) {
                // Fatal, as the next line indexes the table with this value.
                ASSERT_LT(f.layout, text_layout_rows) << at;
                const text_layout_row& t = text_layout[f.layout];
                EXPECT_EQ(t.length, f.length) << at << ": layout row " << int(f.layout) << " holds " << t.length;
                EXPECT_EQ(f.value_row, t.row) << at;
                EXPECT_EQ(f.value_col, t.column) << at;
            }
        } else {
            EXPECT_EQ(f.layout, 0) << at << ": layout byte on kind " << k;
        }
    }
    // members follow their heads
    for (int n = 1; n <= count; ++n) {
        // Walks back from the member to the nearest record that is not one. For item 18 of screen
        // 1 that is item 15, a distance of 3, which its count of 3 just allows. If a list began
        // with members, the walk would stop at item 1 and the check for a head kind would report
        // it.
        if (item(s, n).kind() != kind_member) continue;
        int h = n;
        while (h > 1 && item(s, h).kind() == kind_member) --h;
        const field_item& head = item(s, h);
        EXPECT_TRUE(head.kind() == kind_choice || head.kind() == kind_rating || head.kind() == kind_pick)
            << where(s, n) << ": member without a head";
        EXPECT_LE(n - h, head.layout) << where(s, n) << ": beyond its head's count";
    }
}

// Cells of one page: every label, prompt and value, and the decoration lines.
struct page_map {
    // Keyed by row and column, with the text that first claimed the cell. A later claim never
    // replaces it, so the order of the take calls decides which of two overlapping items is named
    // as the intruder.
    std::map<std::pair<int, int>, std::string> owner;
    std::vector<std::string> faults;
    // Claims a run of cells and records one fault for each cell that already has an owner outside
    // may_share, which is empty by default. If a holds columns 10 to 12 of a row and b then takes
    // 12 to 15 there, the one fault is at column 12, which stays with a. A width of 0 claims
    // nothing.
    void take(int row, int col, int width, const std::string& who, const std::set<std::string>& may_share = {}) {
        for (int c = col; c < col + width; ++c) {
            auto [it, fresh] = owner.emplace(std::make_pair(row, c), who);
            if (!fresh && !may_share.count(it->second))
                faults.push_back(who + " overlaps " + it->second + " at row " + std::to_string(row) + " column " +
                                 std::to_string(c));
        }
    }
};

// Labels claim their cells first, then for each field its prompt and its value, and the group
// texts are compared with the finished map at the end. Faults are collected on the way and
// reported together, so one run shows all the overlaps of a page.
TEST_P(ScreenCheck, EverythingInsideTheFrameAndNothingOverlaps) {
    const screen_layout& lay = screen_layouts[s - 1];
    const page_frame& fr = lay.frame;
    EXPECT_GE(fr.top, 1);
    EXPECT_LE(fr.bottom, 23);
    EXPECT_LT(fr.top, fr.bottom);
    EXPECT_LT(fr.left, fr.right);
    EXPECT_LE(fr.right, 79);
    const bool grid = is_grid_screen(s);
    // The frame's own lines are excluded on all sides. With the right side at 79, a label of 9
    // characters at column 70 ends at 78 and fits, while one of 10 ends on the line and fails.
    auto inside = [&](int row, int col, int width) {
        return row > fr.top && row < fr.bottom && col > fr.left && col + width - 1 < fr.right && row >= 1 && row <= 22;
    };
    for (const form_page* p : pages()) {
        // Cells and lines start afresh for each page, since a screen shown by several pages may
        // have other boxes and dividers on each.
        page_map map;
        std::set<std::pair<int, int>> lines;
        // Marks the four sides of the box and not its interior, so fields may stand inside it. The
        // corners are inserted twice, which a set ignores.
        for (const page_box& b : p->boxes) {
            for (int c = b.left; c <= b.right; ++c) lines.insert({b.top, c}), lines.insert({b.bottom, c});
            for (int r = b.top; r <= b.bottom; ++r) lines.insert({r, b.left}), lines.insert({r, b.right});
        }
        // Kind 1 runs along a row and covers one cell more than its length; any other kind runs
        // down a column and covers exactly its length. A length of 10 starting at 5 takes columns
        // 5 to 15 in the first case and rows 5 to 14 in the second.
        for (const page_divider& d : p->dividers)
            for (int i = 0; i < (d.kind == 1 ? d.length + 1 : d.length); ++i)
                lines.insert(d.kind == 1 ? std::make_pair(int(d.row), d.col + i) : std::make_pair(d.row + i, int(d.col)));
        auto off_lines = [&](int row, int col, int width, const std::string& who) {
            for (int c = col; c < col + width; ++c)
                EXPECT_FALSE(lines.count({row, c})) << who << " lies on a decoration line at row " << row << " column " << c;
        };
        int li = 0;
        // The list has no count: it ends at the record for which is_end() is true, and a list
        // without one would be read past its end. The number in the message counts labels from 0.
        for (const label_item* l = lay.labels; !l->is_end(); ++l, ++li) {
            const std::string who = "screen " + std::to_string(s) + " label " + std::to_string(li) + " \"" + l->text + "\"";
            const int w = static_cast<int>(std::strlen(l->text));
            EXPECT_TRUE(inside(l->row, l->col, w)) << who << " outside the frame";
            off_lines(l->row, l->col, w, who);
            map.take(l->row, l->col, w, who);
        }
        for (int n = 1; n <= screen_item_count(s); ++n) {
            const field_item& f = item(s, n);
            const std::string who = where(s, n);
            const std::string pr = prompt_of(f);
            // Prompts of grid screens are left out because they do not stand at places of their
            // own inside the frame. The GBA help line, for one, is shared by seven fields of
            // screen 29 and stands on row 23, so it would fail as outside and as overlapping
            // itself.
            if (!pr.empty() && !grid) {
                const int w = static_cast<int>(pr.size());
                EXPECT_TRUE(inside(f.prompt_row, f.prompt_col, w)) << who << " prompt outside the frame";
                off_lines(f.prompt_row, f.prompt_col, w, who + " prompt");
                map.take(f.prompt_row, f.prompt_col, w, who + " prompt");
            }
            // A hidden field takes no cells for its value. The step stands after the prompt check,
            // so a prompt on a hidden field must still find room.
            if (f.kind() == kind_hidden) continue;
            for (const cell_run& r : value_runs(f, grid)) {
                EXPECT_TRUE(inside(r.row, r.col, r.width)) << who << " value outside the frame at row " << r.row;
                off_lines(r.row, r.col, r.width, who);
                map.take(r.row, r.col, r.width, who);
            }
        }
        // A group head holding a text shows it across the group's row up to its
        // last box: that run may cover the group's captions, but no other field.
        for (int n = 1; n <= screen_item_count(s); ++n) {
            // Needs the complete map, so it cannot be joined with the loop above: the text may run
            // across members that come later in the list. A head of length 1 has no run beyond its
            // own cell and is passed over.
            const field_item& f = item(s, n);
            if (!(f.kind() == kind_choice || f.kind() == kind_rating || f.kind() == kind_pick) || f.length < 2) continue;
            EXPECT_TRUE(inside(f.value_row, f.value_col, f.length)) << where(s, n) << ": group text outside the frame";
            for (int c = f.value_col; c < f.value_col + f.length; ++c) {
                // Empty cells and label cells may be covered. Prompts may not, not even the
                // group's own, because their owner text ends in " prompt" and equals none of the
                // names accepted below.
                auto it = map.owner.find({f.value_row, c});
                if (it == map.owner.end() || it->second.find("label") != std::string::npos) continue;
                // For item 13 of screen 4, with three members, the accepted owners are items 13 to
                // 16. A cell of item 17, the next head, fails.
                bool own = it->second == where(s, n);
                for (int m = 1; m <= f.layout; ++m) own = own || it->second == where(s, n + m);
                EXPECT_TRUE(own) << where(s, n) << ": group text runs over " << it->second << " at column " << c;
            }
        }
        for (const std::string& fault : map.faults) ADD_FAILURE() << fault;
        if (grid) break;  // the sections of a grid show the same cells
    }
}

// ---------------------------------------------------------------------------
// Fields that other parts of the system name. A stand-in screen's references
// are counted and reported as skipped until the screen is laid out.

constexpr int ANY = -1;
// These and ANY are negative so that they cannot equal a real kind, as kinds start at 0. For the
// same reason 0 cannot stand for "any" in the decimals and layout columns, where it is a value to
// be checked.
constexpr int ENTERABLE = -2;  // a kind the page engine enters
constexpr int BOX = -3;        // a one-character position: check box or group
constexpr int NUMBERLIKE = -4; // a number, or a text a calculation reads as one

// One requirement on one field. Items are known by position, so inserting a field in a screen
// shifts all later items of it, and their rows here have to follow.
struct field_ref {
    int screen, item;
    int kind;             // a kind, or ANY, ENTERABLE, BOX, NUMBERLIKE
    int length;           // ANY, or the exact length; below ANY: at least -length - 10
    int decimals;         // ANY or exact
    int layout;           // ANY or exact
    const char* prompt;   // null: any; else the prompt must contain it
};
// Packs a minimum into the same column as an exact length. at_least(10) is -20, and check() turns
// it back with 20 - 10 = 10. The offset keeps the result below ANY even for a minimum of 0, so the
// three cases of the column stay apart.
constexpr int at_least(int n) { return -n - 10; }

// A non-negative want must equal the kind. Group heads count as enterable while their members do
// not, and BOX accepts both heads and members along with check boxes. BOX looks at the kind alone;
// a length of 1 has to be asked for separately.
bool kind_matches(int want, int k) {
    switch (want) {
        case ANY: return true;
        case ENTERABLE: return k != kind_member && k != kind_computed && k != kind_display && k != kind_hidden;
        case BOX: return k == kind_check || k == kind_choice || k == kind_rating || k == kind_member || k == kind_pick;
        case NUMBERLIKE: return k == kind_number || k == kind_text || k == kind_right;
        default: return k == want;
    }
}

// Shared by the reference tests: they ask live() before touching a screen, directly or through
// check(), and call finish() as their last step, because the skip it raises is what reports the
// screens that were passed over.
struct reference_check {
    std::set<int> skipped;
    // Runs the check unless the screen is still a stand-in.
    bool live(int screen) {
        // Asking has a side effect: the screen is noted for finish(). The set keeps one entry
        // however many references point to the same screen.
        if (placeholder(screen)) skipped.insert(screen);
        return !placeholder(screen);
    }
    // The fatal check on the item number returns from this function only, so a reference past the
    // end of a list is reported without reading it and the caller goes on with the next one.
    void check(const field_ref& r) {
        if (!live(r.screen)) return;
        ASSERT_LE(r.item, screen_item_count(r.screen)) << where(r.screen, r.item);
        const field_item& f = item(r.screen, r.item);
        const std::string at = where(r.screen, r.item);
        EXPECT_TRUE(kind_matches(r.kind, f.kind())) << at << ": kind " << f.kind() << ", wanted " << r.kind;
        if (r.length >= 0) { EXPECT_EQ(f.length, r.length) << at << ": length"; }
        if (r.length < ANY) { EXPECT_GE(f.length, -r.length - 10) << at << ": length"; }
        if (r.decimals != ANY) { EXPECT_EQ(f.decimals(), r.decimals) << at << ": decimals"; }
        if (r.layout != ANY) { EXPECT_EQ(f.layout, r.layout) << at << ": layout byte"; }
        if (r.prompt) { EXPECT_NE(prompt_of(f).find(r.prompt), std::string::npos) << at << ": prompt \"" << prompt_of(f) << "\""; }
    }
    // With nothing skipped it does nothing. Otherwise it marks the test as skipped, which does not
    // hide earlier failures: GoogleTest reports a test that has failed as failed, even when it is
    // also skipped.
    void finish() {
        if (skipped.empty()) return;
        std::ostringstream o;
        for (int s : skipped) o << ' ' << s;
        GTEST_SKIP() << "references on stand-in screens not checked:" << o.str();
    }
};

// Together with FieldRecords the rows for long texts also pin text_layout: item 2 of screen 5 must
// have length 480 and layout 11, and so row 11 of that table must hold 480. A prompt need only
// contain the text given, with the same capitals and spaces.
const field_ref named_fields[] = {
    // subject
    {1, 1, ANY, ANY, ANY, ANY, "File No.:"},
    {1, 2, kind_text, 60, ANY, ANY, "Property address:"},
    {1, 3, kind_text, 23, ANY, ANY, "City:"},
    {1, 4, ENTERABLE, ANY, ANY, ANY, "County:"},
    {1, 5, ENTERABLE, ANY, ANY, ANY, "St.:"},
    {1, 6, ENTERABLE, ANY, ANY, ANY, "Zip:"},
    {1, 7, kind_text, ANY, ANY, 0, "Legal descr.:"},
    {1, 11, kind_number, 11, ANY, ANY, "Sale Price $"},
    {1, 12, kind_text, 10, ANY, ANY, "Date of sale:"},
    // every field that holds a date takes mm/dd/yyyy
    {2, 1, ENTERABLE, at_least(10), ANY, ANY, "Date of prior sale:"},
    {10, 1, ENTERABLE, at_least(10), ANY, ANY, "FEMA Map Date:"},
    {35, 3, ENTERABLE, at_least(10), ANY, ANY, "Revised:"},
    {35, 5, ENTERABLE, at_least(10), ANY, ANY, "Date of inspection:"},
    {35, 7, ENTERABLE, at_least(10), ANY, ANY, "AS OF"},
    {36, 5, ENTERABLE, at_least(10), ANY, ANY, "Date signed:"},
    {54, 1, ENTERABLE, at_least(10), ANY, ANY, "Invoice date:"},
    {54, 3, ENTERABLE, at_least(10), ANY, ANY, "Order date:"},
    {55, 1, ENTERABLE, at_least(10), ANY, ANY, "Date:"},
    // a rate of three decimals; a zoning classification such as "R-2 two-family"
    {2, 4, kind_number, 6, 3, ANY, "Interest rate %"},
    {9, 5, kind_text, at_least(16), ANY, ANY, "Zoning classification:"},
    {1, 15, kind_choice, ANY, ANY, 3, nullptr},
    {1, 23, kind_text, 62, ANY, ANY, "Lender/client:"},
    // neighborhood
    {3, 1, kind_choice, ANY, ANY, 2, nullptr},
    {3, 43, ANY, ANY, ANY, 2, nullptr},
    {3, 46, ENTERABLE, ANY, ANY, ANY, nullptr},
    {3, 47, ENTERABLE, ANY, ANY, ANY, nullptr},
    {4, 13, kind_rating, 12, ANY, 3, nullptr},
    {4, 57, kind_rating, ANY, ANY, 3, nullptr},
    {5, 1, kind_text, 265, ANY, 3, nullptr},
    {5, 2, kind_text, 480, ANY, 11, nullptr},
    // comparable listings
    {6, 1, ENTERABLE, 25, ANY, ANY, nullptr},
    {6, 2, ENTERABLE, 20, ANY, ANY, nullptr},
    {6, 4, ENTERABLE, at_least(11), ANY, ANY, nullptr},
    {7, 1, kind_text, 264, ANY, 2, nullptr},
    {8, 1, kind_text, 615, ANY, 14, nullptr},
    // site
    {9, 1, kind_text, 54, ANY, ANY, "Dimensions:"},
    {9, 2, kind_text, 38, ANY, ANY, "Site area:"},
    {9, 10, kind_choice, ANY, ANY, 1, nullptr},
    {9, 12, ENTERABLE, ANY, ANY, ANY, nullptr},
    {10, 5, kind_text, ANY, ANY, ANY, "View"},
    {11, 1, kind_text, 312, ANY, 5, nullptr},
    // improvements
    {12, 5, kind_text, 14, ANY, ANY, "Design"},
    {12, 8, kind_text, 14, ANY, ANY, "Year Built"},
    {12, 9, kind_text, 14, ANY, ANY, "Effective age (yrs.)"},
    {12, 25, NUMBERLIKE, 4, ANY, ANY, "Basement"},
    {12, 26, kind_text, 14, ANY, ANY, nullptr},
    {13, 59, kind_right, 6, ANY, ANY, nullptr},
    {13, 60, NUMBERLIKE, 6, ANY, ANY, nullptr},
    {14, 11, ENTERABLE, 7, ANY, ANY, nullptr},
    {14, 12, ENTERABLE, 7, ANY, ANY, nullptr},
    {14, 15, ENTERABLE, 7, ANY, ANY, nullptr},
    {14, 16, ENTERABLE, 7, ANY, ANY, nullptr},
    {14, 28, BOX, ANY, ANY, ANY, nullptr},
    {14, 36, ENTERABLE, ANY, ANY, ANY, nullptr},
    {14, 37, ENTERABLE, ANY, ANY, ANY, "No. cars:"},
    {14, 42, ENTERABLE, ANY, ANY, ANY, nullptr},
    {15, 41, ENTERABLE, 11, ANY, ANY, nullptr},
    {16, 1, kind_text, 823, ANY, 21, nullptr},
    {17, 1, kind_text, 636, ANY, 15, nullptr},
    {18, 1, kind_text, 636, ANY, 16, nullptr},
    // cost approach
    {19, 24, kind_choice, ANY, ANY, 1, nullptr},
    {19, 26, kind_choice, ANY, ANY, 2, nullptr},
    {19, 36, kind_number, ANY, 0, ANY, "Depreciated Value of Improvements:"},
    {19, 37, kind_number, ANY, 0, ANY, "Site Imp. \"as is\""},
    {19, 38, kind_number, ANY, 0, ANY, "ESTIMATED SITE VALUE:"},
    {19, 39, kind_number, ANY, 0, ANY, "INDICATED VALUE BY COST APPROACH"},
    {20, 1, BOX, ANY, ANY, ANY, nullptr},
    {20, 2, BOX, ANY, ANY, ANY, nullptr},
    {20, 3, kind_text, 936, ANY, 22, nullptr},
    // rental grid and comments
    {21, 1, ENTERABLE, 24, ANY, ANY, nullptr},
    {21, 2, ENTERABLE, 24, ANY, ANY, nullptr},
    {22, 12, ENTERABLE, 3, ANY, ANY, nullptr},
    {22, 16, ENTERABLE, 3, ANY, ANY, nullptr},
    {22, 20, ENTERABLE, 3, ANY, ANY, nullptr},
    {22, 24, ENTERABLE, 3, ANY, ANY, nullptr},
    {24, 1, kind_text, 672, ANY, 20, nullptr},
    {25, 1, kind_text, 576, ANY, 12, nullptr},
    // rent schedule
    {26, 41, NUMBERLIKE, 3, ANY, ANY, nullptr},
    {26, 42, NUMBERLIKE, 3, ANY, ANY, nullptr},
    {26, 43, kind_number, 9, 0, ANY, nullptr},
    {26, 44, kind_number, 8, 0, ANY, nullptr},
    {26, 45, kind_text, ANY, ANY, ANY, "Other monthly income (itemize):"},
    {26, 46, kind_number, 9, 0, ANY, nullptr},
    {26, 47, kind_number, 4, 0, ANY, "Actual last yr.:"},
    {26, 48, kind_number, 4, 0, ANY, "Prev. yr.:"},
    {26, 49, kind_number, 4, 0, ANY, "Estimated:"},
    {26, 50, kind_number, 10, 0, ANY, nullptr},
    {26, 51, kind_number, 9, 0, ANY, "Total gross monthly estimated rent:"},
    {26, 58, BOX, ANY, ANY, ANY, nullptr},
    {26, 59, ENTERABLE, ANY, ANY, ANY, nullptr},
    {26, 60, kind_text, 96, ANY, 23, nullptr},
    {27, 1, kind_text, 594, ANY, 13, nullptr},
    // sales grid
    {28, 1, ENTERABLE, 26, ANY, ANY, nullptr},
    {28, 2, ENTERABLE, 21, ANY, ANY, nullptr},
    {28, 3, kind_number, 11, ANY, ANY, "*** Sales price ***"},
    {28, 4, ANY, ANY, 2, ANY, nullptr},
    {28, 6, ANY, ANY, 2, ANY, nullptr},
    {29, 1, ENTERABLE, 12, ANY, ANY, "*** Date of sale/time ***"},
    {29, 2, ENTERABLE, 12, ANY, ANY, "*** Location ***"},
    {29, 3, ENTERABLE, 12, ANY, ANY, "*** Site/View ***"},
    {29, 4, ENTERABLE, 12, ANY, ANY, "*** Design and appeal ***"},
    {29, 5, ENTERABLE, 12, ANY, ANY, "*** Quality of construction ***"},
    {29, 6, ENTERABLE, 12, ANY, ANY, "*** Year built ***"},
    {29, 7, ENTERABLE, 12, ANY, ANY, "*** Condition ***"},
    {29, 8, kind_number, ANY, ANY, ANY, "[GBA Adj. $"},
    {29, 69, kind_computed, 12, 0, ANY, nullptr},
    {30, 4, ENTERABLE, 3, ANY, ANY, nullptr},
    {30, 9, ENTERABLE, 3, ANY, ANY, nullptr},
    {30, 14, ENTERABLE, 3, ANY, ANY, nullptr},
    {30, 19, ENTERABLE, 3, ANY, ANY, nullptr},
    {30, 21, ENTERABLE, 12, ANY, ANY, "*** Basement description ***"},
    {30, 22, ENTERABLE, 12, ANY, ANY, "*** Functional utility ***"},
    {30, 23, ENTERABLE, 12, ANY, ANY, "*** Heating/cooling ***"},
    {30, 142, kind_computed, 12, 0, ANY, nullptr},
    // comments, income, reconciliation
    {31, 1, kind_text, 424, ANY, 10, nullptr},
    {31, 2, kind_number, 12, ANY, ANY, "INDICATED VALUE BY SALES COMPARISON APPROACH"},
    {32, 1, kind_text, 192, ANY, 1, nullptr},
    {33, 1, kind_number, 10, 0, ANY, "Total gross monthly market rent"},
    {33, 2, kind_number, 10, 2, ANY, "x (GRM)"},
    {33, 3, kind_number, 11, 0, ANY, "= $"},
    {33, 4, kind_text, 329, ANY, 6, nullptr},
    {34, 1, kind_number, 10, ANY, ANY, nullptr},
    {34, 2, kind_number, 10, ANY, ANY, "INDICATED VALUE BY INCOME APPROACH:"},
    {34, 3, kind_number, 10, ANY, ANY, "INDICATED VALUE BY COST APPROACH:"},
    {34, 7, kind_text, 264, ANY, 4, nullptr},
    {35, 1, kind_text, 373, ANY, 7, nullptr},
    {36, 2, kind_text, 80, ANY, 26, nullptr},
    {36, 4, kind_text, 80, ANY, 27, nullptr},
    // menu B comments
    {38, 1, kind_text, 648, ANY, 17, nullptr},
    {39, 1, kind_text, 384, ANY, 9, nullptr},
    {43, 1, kind_text, 672, ANY, 20, nullptr},
    {44, 1, kind_text, 384, ANY, 9, nullptr},
    {48, 1, kind_text, 663, ANY, 25, nullptr},
    {49, 1, kind_text, 672, ANY, 24, nullptr},
    {50, 1, kind_text, 672, ANY, 24, nullptr},
    {51, 1, kind_text, 672, ANY, 24, nullptr},
    {52, 1, kind_text, 672, ANY, 24, nullptr},
    // dimension list
    {53, 91, ANY, 1, ANY, ANY, "F-First:"},
    {53, 92, ANY, 1, ANY, ANY, "S-Second:"},
    {53, 93, ANY, 1, ANY, ANY, "O-Other:"},
    {53, 94, ANY, 1, ANY, ANY, "B-Basement:"},
    {53, 95, ANY, 1, ANY, ANY, "G-Garage:"},
    {53, 101, ANY, 1, ANY, ANY, "GLA:"},
    // invoice
    {54, 17, kind_number, 10, 2, ANY, "Invoice Total:"},
    {54, 18, kind_text, 5, 3, ANY, "Tax@"},
    {54, 19, kind_number, 10, 2, ANY, nullptr},
    {54, 20, kind_number, 10, 2, ANY, "Less Amount Paid:"},
    {54, 21, kind_computed, 10, 2, ANY, nullptr},
    // letter, photo pages
    {55, 3, ENTERABLE, 62, ANY, ANY, "Client Name:"},
    {56, 2, kind_pick, ANY, ANY, 3, "Page Layout:"},
    {56, 6, kind_pick, ANY, ANY, 1, "Photo Size:"},
    {57, 2, kind_pick, ANY, ANY, 3, "Page Layout:"},
    {57, 6, kind_pick, ANY, ANY, 1, "Photo Size:"},
    {58, 2, kind_pick, ANY, ANY, 3, "Page Layout:"},
    {58, 6, kind_pick, ANY, ANY, 1, "Photo Size:"},
    // options
    {59, 1, kind_check, 1, ANY, ANY, "Calculate Site Area as ACRES (y/n):"},
    {59, 2, kind_number, 6, 0, ANY, "Cost Approach Rounding:"},
    {59, 3, kind_check, 1, ANY, ANY, "Age/Life Depreciation Method (y/n):"},
    {59, 4, kind_number, 6, 2, ANY, "GBA Adjustment Factor:"},
    {59, 5, kind_number, 6, 0, ANY, "Auto Adjustment Rounding:"},
    {59, 6, kind_check, 1, ANY, ANY, "Print Adjustment Percentages (y/n):"},
    {59, 7, kind_check, 1, ANY, ANY, "Calculate Functional % after Physical (y/n):"},
    {59, 8, kind_number, 6, 0, ANY, "Income Approach Rounding:"},
    {59, 9, kind_check, 1, ANY, ANY, "Carry Forward Site Dimensions (y/n):"},
};

// The order of the rows does not matter. A failed row does not stop the ones after it.
TEST(FormReferences, NamedFields) {
    reference_check rc;
    for (const field_ref& r : named_fields) rc.check(r);
    rc.finish();
}

// Runs of items that share one requirement.
TEST(FormReferences, ItemRuns) {
    reference_check rc;
    // The requirement is passed by value and its screen and item are filled in here, so the two
    // zeros that start each call below have no effect. The last item is included when the steps
    // land on it: 13 to 57 by 4 gives twelve items, 57 among them.
    auto run = [&](int s, int first, int last, int step, field_ref r) {
        for (int n = first; n <= last; n += step) {
            r.screen = s;
            r.item = n;
            rc.check(r);
        }
    };
    run(1, 16, 18, 1, {0, 0, kind_member, ANY, ANY, ANY, nullptr});
    run(3, 37, 42, 1, {0, 0, kind_number, ANY, ANY, ANY, nullptr});
    run(4, 1, 12, 1, {0, 0, NUMBERLIKE, ANY, ANY, ANY, nullptr});
    // The step of 4 is a rating head with its three members. Twelve heads here and ten on screen
    // 15 make up the 22 groups of that shape which GroupSizesOverTheForm expects.
    run(4, 13, 57, 4, {0, 0, kind_rating, ANY, ANY, 3, nullptr});
    run(9, 14, 22, 2, {0, 0, kind_check, ANY, ANY, ANY, nullptr});
    run(9, 15, 23, 2, {0, 0, kind_text, ANY, ANY, ANY, nullptr});
    run(14, 29, 35, 1, {0, 0, BOX, ANY, ANY, ANY, nullptr});
    run(15, 1, 37, 4, {0, 0, kind_rating, ANY, ANY, 3, nullptr});
    // The first twelve items of this screen are four lines of three. Each of these three calls
    // checks one column of them: whole numbers at 1, 4, 7 and 10, two decimals at 2, 5, 8 and 11,
    // whole numbers of length 12 at 3, 6, 9 and 12.
    run(19, 1, 10, 3, {0, 0, kind_number, at_least(10), 0, ANY, nullptr});
    run(19, 2, 11, 3, {0, 0, kind_number, ANY, 2, ANY, nullptr});
    run(19, 3, 12, 3, {0, 0, kind_number, 12, 0, ANY, nullptr});
    run(19, 29, 34, 1, {0, 0, kind_number, 6, 0, ANY, nullptr});
    // The offsets are the distance between comparables on this screen, 20 items. For the first
    // comparable, items 9 to 28, the adjustments are the even items from 10 to 28, and the last
    // pair, 27 and 28, is the GBA size with its adjustment.
    for (int b : {0, 20, 40}) {
        run(29, 10 + b, 28 + b, 2, {0, 0, kind_adjustment, 6, 0, ANY, nullptr});
        run(29, 27 + b, 27 + b, 1, {0, 0, kind_number, 8, ANY, ANY, "[GBA Adj. $"});
        run(29, 28 + b, 28 + b, 1, {0, 0, kind_adjustment, 6, 0, ANY, "[GBA Adj. $"});
    }
    // Each comparable has four computed results with lengths 7, 4, 4 and 7. On screen 29 they are
    // items 70 to 73, 74 to 77 and 78 to 81, which ends the screen; on screen 30 they run in the
    // same way from 143 to 154. Items 69 and 142 before them are checked in named_fields.
    for (int c = 0; c < 3; ++c) {
        run(29, 70 + 4 * c, 70 + 4 * c, 1, {0, 0, kind_computed, 7, 0, ANY, nullptr});
        run(29, 71 + 4 * c, 72 + 4 * c, 1, {0, 0, kind_computed, 4, 0, ANY, nullptr});
        run(29, 73 + 4 * c, 73 + 4 * c, 1, {0, 0, kind_computed, 7, 0, ANY, nullptr});
        run(30, 143 + 4 * c, 143 + 4 * c, 1, {0, 0, kind_computed, 7, 0, ANY, nullptr});
        run(30, 144 + 4 * c, 145 + 4 * c, 1, {0, 0, kind_computed, 4, 0, ANY, nullptr});
        run(30, 146 + 4 * c, 146 + 4 * c, 1, {0, 0, kind_computed, 7, 0, ANY, nullptr});
    }
    // The comparables of this screen are 38 items apart. In the first one the adjustments stand
    // six items apart from 33 to 51 and then two apart from 53 to 65, its last item, which makes
    // eleven.
    for (int b : {0, 38, 76}) {
        run(30, 33 + b, 51 + b, 6, {0, 0, kind_adjustment, 6, 0, ANY, nullptr});
        run(30, 53 + b, 65 + b, 2, {0, 0, kind_adjustment, 6, 0, ANY, nullptr});
    }
    for (int line = 0; line < 30; ++line) {
        run(53, 3 * line + 1, 3 * line + 2, 1, {0, 0, kind_text, 7, 2, ANY, nullptr});
        run(53, 3 * line + 3, 3 * line + 3, 1, {0, 0, kind_text, 14, ANY, ANY, nullptr});
    }
    run(53, 96, 100, 1, {0, 0, kind_display, 1, ANY, ANY, nullptr});
    run(53, 102, 111, 1, {0, 0, kind_computed, 9, 0, ANY, nullptr});
    run(53, 112, 121, 1, {0, 0, kind_display, 9, ANY, ANY, nullptr});
    run(53, 122, 123, 1, {0, 0, kind_computed, 9, 0, ANY, nullptr});
    // Five invoice lines, each a text followed by its amount: items 7 and 8 for the first, 15 and
    // 16 for the last.
    run(54, 7, 15, 2, {0, 0, kind_text, 45, ANY, ANY, nullptr});
    run(54, 8, 16, 2, {0, 0, kind_number, 10, 2, ANY, nullptr});
    run(54, 27, 35, 1, {0, 0, kind_hidden, 80, ANY, ANY, nullptr});
    run(59, 10, 25, 1, {0, 0, kind_hidden, 1, ANY, ANY, nullptr});
    run(60, 1, 20, 1, {0, 0, kind_hidden, 50, ANY, ANY, nullptr});
    // the unit lines of the room list and the rent schedule
    const int room_lengths[14] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 1, 5, 7, 7};
    const int rent_lengths[10] = {3, 10, 10, 3, 7, 7, 8, 7, 7, 7};
    for (int line = 0; line < 4; ++line) {
        for (int j = 0; j < 14; ++j) run(13, 14 * line + j + 1, 14 * line + j + 1, 1, {0, 0, ENTERABLE, room_lengths[j], ANY, ANY, nullptr});
        for (int j = 0; j < 10; ++j) run(26, 10 * line + j + 1, 10 * line + j + 1, 1, {0, 0, j < 3 ? ENTERABLE : int(kind_number), rent_lengths[j], 0, ANY, nullptr});
    }
    rc.finish();
}

// Only the fields the calculations fill are computed; only these are hidden;
// display fields are the menu-B subject copies and the unused dimension items.
TEST(FormReferences, ComputedHiddenAndDisplayFieldsAreExactlyTheNamedOnes) {
    // Works in both directions: a listed item must have the kind, and an item with the kind must
    // be listed. The sets add up to 65 computed, 45 hidden and 113 display fields, the same
    // numbers that stand among the totals of KindTotalsAndValueBuffers, so a change here is a
    // change there too.
    reference_check rc;
    // Looking up a screen that was not filled in creates an empty set, and so any field of these
    // three kinds on such a screen fails.
    std::map<int, std::set<int>> computed, hidden, display;
    auto add = [](std::set<int>& s, int a, int b) { for (int n = a; n <= b; ++n) s.insert(n); };
    for (int s : {29, 46}) add(computed[s], 69, 81);
    for (int s : {30, 47}) add(computed[s], 142, 154);
    add(computed[53], 102, 111);
    add(computed[53], 122, 123);
    add(computed[54], 21, 21);
    add(hidden[54], 27, 35);
    add(hidden[59], 10, 25);
    add(hidden[60], 1, 20);
    add(display[53], 96, 100);
    add(display[53], 112, 121);
    // Screen and number of subject items, from item 1 on. The numbers equal bounds[1] of the
    // matching row in grids, so 37 has 11 in both places; the two tables must be kept in step.
    const std::pair<int, int> copies[] = {{37, 11}, {40, 6}, {41, 25}, {42, 12}, {45, 9}, {46, 8}, {47, 27}};
    for (auto [s, n] : copies) add(display[s], 1, n);
    for (int s = 1; s <= screen_count; ++s) {
        if (!rc.live(s)) continue;
        for (int n = 1; n <= screen_item_count(s); ++n) {
            const int k = item(s, n).kind();
            EXPECT_EQ(k == kind_computed, computed[s].count(n) == 1) << where(s, n) << ": computed";
            EXPECT_EQ(k == kind_hidden, hidden[s].count(n) == 1) << where(s, n) << ": hidden";
            EXPECT_EQ(k == kind_display, display[s].count(n) == 1) << where(s, n) << ": display";
        }
    }
    rc.finish();
}

// Looks at the kind alone; lengths and layout rows are held by named_fields. The pairs are read
// without a bounds check, so each must lie inside its screen's list.
TEST(FormReferences, AddendumFieldsAreTexts) {
    reference_check rc;
    const std::pair<int, int> fields[] = {{1, 7},  {5, 1},  {5, 2},  {7, 1},  {8, 1},  {11, 1}, {16, 1},
                                          {17, 1}, {18, 1}, {20, 3}, {24, 1}, {27, 1}, {31, 1}, {32, 1},
                                          {33, 4}, {34, 7}, {35, 1}, {38, 1}, {43, 1}, {48, 1}};
    for (auto [s, n] : fields)
        if (rc.live(s)) { EXPECT_EQ(item(s, n).kind(), kind_text) << where(s, n); }
    rc.finish();
}

// The unit lines of the room list: one screen row each, and one value column
// per offset, so the cursor can move by row and column.
TEST(FormReferences, RoomListUnitLinesFormATable) {
    if (placeholder(13)) GTEST_SKIP();
    for (int j = 1; j <= 14; ++j)
        for (int line = 1; line < 4; ++line) {
            const field_item& a = item(13, j);
            const field_item& b = item(13, 14 * line + j);
            EXPECT_EQ(a.value_col, b.value_col) << where(13, 14 * line + j) << ": column of offset " << j;
            EXPECT_EQ(item(13, 14 * line + 1).value_row, b.value_row) << where(13, 14 * line + j) << ": row of its line";
            EXPECT_NE(a.value_row, b.value_row) << where(13, 14 * line + j);
        }
}

// The options stand each alone on its screen row, the rows being fixed.
TEST(FormReferences, OptionsRows) {
    if (placeholder(59)) GTEST_SKIP();
    // Indexed by option - 1. The rows do not rise with the item numbers: option 7 stands on row
    // 10, between option 3 on row 9 and option 4 on row 13.
    const int rows[9] = {5, 8, 9, 13, 14, 15, 10, 19, 16};
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(item(59, n).value_row, rows[n - 1]) << where(59, n);
        // Runs over all 25 items of the screen, so a field that is later made visible is held to
        // the rule as well. Hidden items show nothing and may share a row.
        for (int m = 1; m <= 25; ++m)
            if (m != n && item(59, m).kind() != kind_hidden) {
                EXPECT_NE(item(59, m).value_row, rows[n - 1]) << where(59, m) << " shares the row of option " << n;
            }
    }
}

// This test does not ask whether the screen is a placeholder, so it runs in any state of the form.
// The twenty lines take rows 3 to 22. A value of 50 characters, the length ItemRuns wants, reaches
// from column 28 to 77, and columns 2 to 27 are left for a prompt, which is empty in the
// compiled-in form.
TEST(FormReferences, CustomScreenPlaces) {
    for (int n = 1; n <= 20; ++n) {
        const field_item& f = item(60, n);
        EXPECT_EQ(f.prompt_row, n + 2) << where(60, n);
        EXPECT_EQ(f.prompt_col, 2) << where(60, n);
        EXPECT_EQ(f.value_row, n + 2) << where(60, n);
        EXPECT_EQ(f.value_col, 28) << where(60, n);
        EXPECT_EQ(prompt_of(f), "") << where(60, n);
    }
}

// ---------------------------------------------------------------------------
// Comparable grids: bounds, equal comparable columns, the twins of menu B.

struct grid_def {
    // Column c holds the items bounds[c] + 1 to bounds[c + 1], the subject being column 0. For
    // screen 6 the subject is items 1 to 11 and the comparables are 12 to 25, 26 to 39 and 40 to
    // 53. A screen may go on after the last bound: screen 29 has 81 items, and 69 to 81 are its
    // computed results.
    int screen, twin;
    int bounds[5];
};
const grid_def grids[] = {
    {6, 37, {0, 11, 25, 39, 53}},   {21, 40, {0, 6, 14, 22, 30}},     {22, 41, {0, 25, 55, 85, 115}},
    {23, 42, {0, 12, 24, 36, 48}},  {28, 45, {0, 9, 21, 33, 45}},     {29, 46, {0, 8, 28, 48, 68}},
    {30, 47, {0, 27, 65, 103, 141}},
};

// Columns two and three are compared with the first comparable, and each menu-B screen with its
// menu-A twin. An edit to one comparable therefore has to be made in six places, three on each
// screen.
TEST(FormReferences, GridColumnsMatchItemForItem) {
    reference_check rc;
    for (const grid_def& g : grids) {
        if (!rc.live(g.screen) || !rc.live(g.twin)) continue;
        // The number of items per comparable, which must be the same for all three. On screen 6 it
        // is 25 - 11 = 14.
        const int stride = g.bounds[2] - g.bounds[1];
        EXPECT_EQ(g.bounds[3] - g.bounds[2], stride);
        EXPECT_EQ(g.bounds[4] - g.bounds[3], stride);
        EXPECT_EQ(screen_item_count(g.screen), screen_item_count(g.twin));
        for (int s : {g.screen, g.twin})
            for (int c = 2; c <= 3; ++c)
                for (int j = 1; j <= stride; ++j) {
                    // With j = 1 and c = 3 on screen 6 this pairs item 12 with item 40, the first
                    // items of comparables 1 and 3.
                    const field_item& a = item(s, g.bounds[1] + j);
                    const field_item& b = item(s, g.bounds[c] + j);
                    EXPECT_EQ(a.kind(), b.kind()) << where(s, g.bounds[c] + j) << ": kind differs from comparable 1";
                    EXPECT_EQ(a.length, b.length) << where(s, g.bounds[c] + j) << ": length differs from comparable 1";
                    EXPECT_EQ(a.format, b.format) << where(s, g.bounds[c] + j);
                }
        for (int n = 1; n <= screen_item_count(g.screen); ++n) {
            const field_item& a = item(g.screen, n);
            const field_item& b = item(g.twin, n);
            EXPECT_EQ(a.length, b.length) << where(g.twin, n) << ": length differs from its menu-A twin";
            // The subject column is compared by length alone. In menu B its items are display
            // copies, with another kind and another colour than the fields they repeat, so type
            // and format can agree only after that column.
            if (n > g.bounds[1]) {
                EXPECT_EQ(a.type, b.type) << where(g.twin, n) << ": kind differs from its menu-A twin";
                EXPECT_EQ(a.format, b.format) << where(g.twin, n);
            }
        }
    }
    rc.finish();
}

// The days-on-market row of the listing grids: the subject's last item and the
// three comparables' stand on one row, in field order, alone there.
TEST(FormReferences, ListingGridLastRowForGoToComparable) {
    reference_check rc;
    for (int s : {6, 37}) {
        if (!rc.live(s)) continue;
        // The last item of each column, the same numbers as bounds[1] to bounds[4] of screen 6 in
        // grids.
        const int row_items[4] = {11, 25, 39, 53};
        const int row = item(s, 11).value_row;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(item(s, row_items[i]).value_row, row) << where(s, row_items[i]);
            // Strictly rising columns, so that going along the row from left to right meets the
            // subject first and then comparables 1, 2 and 3.
            if (i > 0) { EXPECT_GT(item(s, row_items[i]).value_col, item(s, row_items[i - 1]).value_col) << where(s, row_items[i]); }
        }
        for (int n = 1; n <= 53; ++n) {
            const field_item& f = item(s, n);
            if (n == 11 || n == 25 || n == 39 || n == 53) continue;
            // Fields that cannot be entered, such as the subject copies on screen 37, may stand on
            // this row; an enterable one would be a further stop on it.
            if (kind_matches(ENTERABLE, f.kind())) { EXPECT_NE(f.value_row, row) << where(s, n) << " is enterable on the days-on-market row"; }
        }
    }
    rc.finish();
}

// The GBA help line: shared by the GBA fields, on row 23 from column 11, and
// not on the first fields of the next columns.
TEST(FormReferences, GbaHelpLine) {
    reference_check rc;
    for (int s : {29, 46}) {
        if (!rc.live(s)) continue;
        // Item 8 ends the subject column, and the pairs are the last two items of each comparable,
        // 20 apart. All seven carry the same prompt at the same place.
        for (int n : {8, 27, 28, 47, 48, 67, 68}) {
            const field_item& f = item(s, n);
            EXPECT_NE(prompt_of(f).find("[GBA Adj. $"), std::string::npos) << where(s, n);
            EXPECT_EQ(f.prompt_row, 23) << where(s, n);
            EXPECT_EQ(f.prompt_col, 11) << where(s, n);
        }
        // These come directly after the pairs: 29 and 49 open the next comparables and 69 is the
        // first item after the grid columns. They catch a help line that was carried on one row
        // too far in the table.
        for (int n : {29, 49, 69}) EXPECT_EQ(prompt_of(item(s, n)).find("[GBA Adj. $"), std::string::npos) << where(s, n);
    }
    rc.finish();
}

// The end of Range is exclusive, hence the 1 added to reach the last screen. Each screen becomes a
// test of its own with the number in its name, without leading zeros, so that one screen can be
// picked by a filter and a fatal failure on it leaves the others running.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenCheck, ::testing::Range(1, screen_count + 1),
                         [](const ::testing::TestParamInfo<int>& i) { return "screen_" + std::to_string(i.param); });

}  // namespace
