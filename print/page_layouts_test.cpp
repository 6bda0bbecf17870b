// The page layouts held to what the form fixes: rows and format codes per page,
// the pinned rows, need lists, places inside the page, continuation rows and
// no two printed rows on the same place.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/form.h"
#include "print/page_layouts.h"

namespace {

// Holds the six printed page tables to expectations written out by hand. Each page's zero-based
// table of rows is copied by rows_of up to its end row, and most tests walk those copies, looking
// up the field behind a row through ffield_item. One group of tests compares against fixed data,
// the per-page counts here and the list from pinned_rows; another checks rules between rows, such
// as overlap, spacing and continuation. Pages, screens and items count from 1, so the shared
// tables are indexed with one subtracted. Only the InitFormTables test changes global state, by
// clearing and refilling the page table.
struct page_facts {
    int rows;
    int last_row;
    std::vector<int> need;
    std::map<int, int> codes;
};

// The counts in codes add up to rows, so a changed row means changing both. Page 1: 118 + 127 + 17
// + 4 + 2 = 268. The map is compared whole, so a code that a page does not use must be left out,
// not listed with 0.
const page_facts facts[printed_pages] = {
    {268, 78, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {{0, 118}, {11, 127}, {2, 17}, {17, 4}, {16, 2}}},
    {268, 78, {1, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {{0, 101}, {11, 95}, {2, 37}, {18, 24}, {1, 5}, {14, 3}, {59, 3}}},
    {274, 79, {1, 21, 22, 23, 24, 25, 26, 27}, {{0, 228}, {17, 22}, {2, 17}, {11, 7}}},
    {328, 78, {1, 28, 29, 30, 31, 32, 33, 34, 35, 36, 59},
     {{0, 262}, {17, 16}, {11, 14}, {1, 14}, {2, 13}, {60, 3}, {61, 3}, {51, 1}, {52, 1}, {53, 1}}},
    {269, 78, {1, 6, 21, 22, 23, 37, 38, 39, 40, 41, 42, 43, 44}, {{0, 225}, {17, 20}, {2, 18}, {11, 6}}},
    {319, 79, {1, 28, 29, 30, 45, 46, 47, 48, 49, 50, 51, 52, 59},
     {{0, 244}, {2, 30}, {17, 16}, {1, 14}, {11, 6}, {60, 3}, {61, 3}, {51, 1}, {52, 1}, {53, 1}}},
};

// Takes a page number from 1. The copy stops before the fmt_end row, so the size of the result is
// also the index of that end row in layout_fields.
std::vector<FFIELD> rows_of(int p) {
    std::vector<FFIELD> out;
    for (const FFIELD* r = layout_fields[p - 1]; r->format != fmt_end; ++r) out.push_back(*r);
    return out;
}

bool same(const FFIELD& a, const FFIELD& b) {
    return a.row == b.row && a.scol == b.scol && a.ecol == b.ecol && a.format == b.format && a.screen == b.screen &&
           a.item == b.item;
}

// Exact match on all six members; a row moved by a single column no longer counts as held.
bool holds(int p, const FFIELD& want) {
    for (const FFIELD& r : rows_of(p))
        if (same(r, want)) return true;
    return false;
}

std::string show(const FFIELD& r) {
    return "row " + std::to_string(r.row) + " cols " + std::to_string(r.scol) + "-" + std::to_string(r.ecol) +
           " code " + std::to_string(r.format) + " field " + std::to_string(r.screen) + "-" + std::to_string(r.item);
}

// The rows the form pins, page by page.
std::vector<std::pair<int, FFIELD>> pinned_rows() {
    std::vector<std::pair<int, FFIELD>> v;
    auto add = [&](int p, int row, int a, int b, int code, int s, int i) {
        // The casts are needed because braces refuse to narrow an int. They also wrap silently, so
        // arguments must stay within 0 to 255; the largest item used here is 154.
        v.push_back({p, FFIELD{uint8_t(row), uint8_t(a), uint8_t(b), uint8_t(code), uint8_t(s), uint8_t(i)}});
    };
    for (int p = 1; p <= printed_pages; ++p) add(p, 1, 85, 96, 0, 1, 1);
    add(1, 8, 17, 17, 11, 1, 15);
    add(1, 8, 27, 27, 11, 1, 16);
    add(1, 8, 39, 39, 11, 1, 17);
    add(1, 8, 51, 51, 11, 1, 18);
    // The field 4-13 spans columns 83-94, and the three fields after it sit inside that span. This
    // is the overlap NoTwoPrintedRowsShareAPlace lets through for a rating head and its members.
    add(1, 15, 83, 94, 11, 4, 13);
    add(1, 15, 87, 87, 11, 4, 14);
    add(1, 15, 90, 90, 11, 4, 15);
    add(1, 15, 94, 94, 11, 4, 16);
    add(1, 28, 24, 96, 0, 5, 1);
    add(1, 29, 1, 96, 2, 5, 1);
    add(1, 30, 1, 96, 2, 5, 1);
    add(1, 55, 1, 96, 0, 8, 1);
    // The last line stops at column 39. Rows 55 to 61 thus offer 6 * 96 + 39 = 615 columns to
    // field 8-1.
    for (int r = 56; r <= 61; ++r) add(1, r, 1, r == 61 ? 39 : 96, 2, 8, 1);
    add(2, 61, 1, 52, 0, 20, 3);
    for (int r = 62; r <= 78; ++r) add(2, r, 1, 52, 2, 20, 3);
    const int room_cols[6][2] = {{14, 17}, {21, 24}, {27, 30}, {33, 36}, {40, 43}, {46, 49}};
    const int room_items[6] = {3, 4, 5, 6, 7, 8};
    for (int u = 0; u < 4; ++u) {
        // Each unit moves one row down and 14 items on. For u = 1, k = 0 this pins row 15, columns
        // 14-17, item 3 + 14 = 17.
        for (int k = 0; k < 6; ++k) add(2, 14 + u, room_cols[k][0], room_cols[k][1], 18, 13, room_items[k] + 14 * u);
        // The laundry box, where its column centres a mark, with the check character.
        add(2, 14 + u, 69, 69, 11, 13, 11 + 14 * u);
    }
    // Seven columns each, so that a six-digit amount gets its comma.
    const int dep_cols[3][2] = {{60, 66}, {68, 74}, {76, 82}};
    // Amounts are on row 72 and their code 59 partners directly below in the same columns. For k =
    // 2 both take columns 76-82, with items 31 and 34.
    for (int k = 0; k < 3; ++k) {
        add(2, 72, dep_cols[k][0], dep_cols[k][1], 14, 19, 29 + k);
        add(2, 73, dep_cols[k][0], dep_cols[k][1], 59, 19, 32 + k);
    }
    // Pages 4 and 6 share the same places and differ only in the screens they draw from.
    for (int p : {4, 6}) {
        const int s = p == 4 ? 29 : 46, t = p == 4 ? 30 : 47;
        const int net[3][2] = {{41, 49}, {64, 72}, {87, 95}}, pct[3][2] = {{28, 38}, {51, 61}, {74, 84}};
        for (int k = 0; k < 3; ++k) {
            add(p, 41, net[k][0], net[k][1], 0, s, 70 + 4 * k);
            // The same item is laid out twice: the amount, and a mark starting one column further
            // right. For k = 0 that is code 0 on 41-49 and code 51 on 42-49, both for item 70.
            add(p, 41, net[k][0] + 1, net[k][1], 51 + k, s, 70 + 4 * k);
            // Items run in steps of four per column: k = 1 gives 74 for the net amount, 75 for
            // code 60 and 76 for code 61.
            add(p, 42, pct[k][0], pct[k][1], 60, s, 71 + 4 * k);
            add(p, 43, pct[k][0], pct[k][1], 61, s, 72 + 4 * k);
        }
        // Computed fields have no place on paper, so row and columns are all 0. This line and the
        // loop below it give 1 + 13 = 14 such rows for each of the two pages.
        add(p, 0, 0, 0, 1, s, 69);
        for (int i = 142; i <= 154; ++i) add(p, 0, 0, 0, 1, t, i);
    }
    return v;
}

}  // namespace

TEST(PageLayouts, RowsCodesAndNeedListsPerPage) {
    for (int p = 1; p <= printed_pages; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const page_facts& f = facts[p - 1];
        const auto rows = rows_of(p);
        EXPECT_EQ(static_cast<int>(rows.size()), f.rows);
        std::map<int, int> codes;
        int last = 0;
        for (const FFIELD& r : rows) {
            ++codes[r.format];
            last = std::max(last, int(r.row));
        }
        EXPECT_EQ(codes, f.codes);
        EXPECT_EQ(last, f.last_row);
        std::vector<int> need;
        // The need list ends at a 0 entry. It is compared as a vector, so the order of the screens
        // matters as well as their numbers.
        for (const uint8_t* n = layout_pages[p - 1]->need; *n; ++n) need.push_back(*n);
        EXPECT_EQ(need, f.need);
        const FPAGE& h = *layout_pages[p - 1];
        EXPECT_EQ(h.formpage + h.sec_letter + h.lines + h.expando_f + h.awt_index, 0);
        EXPECT_EQ(h.hdr, nullptr);
        // The end row carries nothing else.
        const FFIELD& end = layout_fields[p - 1][rows.size()];
        // rows.size() indexed the end row, since rows_of copies everything before it; on page 1
        // that is index 268.
        EXPECT_EQ(end.row + end.scol + end.ecol + end.screen + end.item, 0);
        EXPECT_TRUE(same(rows.front(), FFIELD{1, 85, 96, 0, 1, 1}));
    }
}

TEST(PageLayouts, PinnedRowsStandAsTheFormPinsThem) {
    for (const auto& [p, want] : pinned_rows()) EXPECT_TRUE(holds(p, want)) << "page " << p << ": " << show(want);
    // Rows at row 0 are exactly the pinned computed fields.
    int row0 = 0;
    for (int p = 1; p <= printed_pages; ++p)
        for (const FFIELD& r : rows_of(p))
            if (r.row == 0) {
                ++row0;
                EXPECT_EQ(r.format, fmt_skip) << show(r);
            }
    // Two pages with 14 computed rows each. Together with the pinned list this rules out any
    // further row at row 0.
    EXPECT_EQ(row0, 28);
}

TEST(PageLayouts, EveryRowNamesAFieldOfAScreenItsPageNeeds) {
    for (int p = 1; p <= printed_pages; ++p) {
        std::set<int> need;
        for (const uint8_t* n = layout_pages[p - 1]->need; *n; ++n) need.insert(*n);
        for (const FFIELD& r : rows_of(p)) {
            SCOPED_TRACE("page " + std::to_string(p) + " " + show(r));
            EXPECT_TRUE(need.count(r.screen));
            EXPECT_NE(ffield_item(r), nullptr);
            // Computed rows must still name a real field of a needed screen, but the limits on
            // columns do not apply to them.
            if (r.row == 0) continue;
            EXPECT_GE(r.scol, 1);
            EXPECT_LE(r.ecol, 96);
            EXPECT_LE(r.scol, r.ecol);
            EXPECT_LE(r.row, 79);
        }
    }
}

TEST(PageLayouts, ContinuationRowsCarryTheWholeText) {
    for (int p = 1; p <= printed_pages; ++p) {
        const auto rows = rows_of(p);
        for (size_t i = 0; i < rows.size(); ++i) {
            const FFIELD& r = rows[i];
            SCOPED_TRACE("page " + std::to_string(p) + " " + show(r));
            if (r.format == fmt_continue) {
                // An assertion that ends the test, because rows[i - 1] would otherwise be read
                // before the start of the vector.
                ASSERT_GT(i, 0u);
                const FFIELD& before = rows[i - 1];
                EXPECT_NE(before.format, fmt_skip);
                // A continuation row must follow its own field in the table and stand exactly one
                // line lower on paper. A further continuation row satisfies this through the one
                // before it, so the whole run stays in order.
                EXPECT_EQ(before.screen, r.screen);
                EXPECT_EQ(before.item, r.item);
                EXPECT_EQ(before.row + 1, r.row);
                continue;
            }
            const field_item* f = ffield_item(r);
            if (!f || r.format == fmt_skip || screen_layouts[r.screen - 1].placeholder) continue;
            int width = r.width();
            size_t k = i + 1;
            // Adds up the run of continuation rows behind the first row. For field 5-1 on page 1,
            // columns 24-96 and two full lines give 73 + 96 + 96 = 265, which must equal the
            // field's length.
            for (; k < rows.size() && rows[k].format == fmt_continue; ++k) width += rows[k].width();
            // A continued field has to fill its rows exactly, while a text on a single row only
            // has to fit. Other kinds on a single row are not measured.
            if (k > i + 1) {
                EXPECT_EQ(width, f->length) << "widths of the continued field";
            } else if (f->kind() == kind_text) {
                EXPECT_LE(f->length, width) << "a text cut without continuation rows";
            }
        }
    }
}

TEST(PageLayouts, NoTwoPrintedRowsShareAPlace) {
    for (int p = 1; p <= printed_pages; ++p) {
        const auto rows = rows_of(p);
        // Maps a row and column to the index of the first table row that claimed it.
        std::map<std::pair<int, int>, size_t> taken;
        for (size_t i = 0; i < rows.size(); ++i) {
            const FFIELD& r = rows[i];
            // Marks of the net adjustments lie over their amounts; skipped rows print nothing.
            if (r.format == fmt_skip || (r.format >= fmt_net_mark_1 && r.format <= fmt_net_mark_3)) continue;
            for (int c = r.scol; c <= r.ecol; ++c) {
                // insert leaves an existing entry alone, so on a clash at points to the earlier
                // owner. A rating head must therefore come before its members in the table for the
                // exception below to apply.
                auto [at, fresh] = taken.insert({{r.row, c}, i});
                if (fresh) continue;
                const FFIELD& other = rows[at->second];
                const field_item* head = ffield_item(other);
                // A rating head's "other" text spans the columns of its members.
                const bool member_of_rating = head && head->kind() == kind_rating && other.screen == r.screen &&
                                              r.item > other.item && r.item <= other.item + head->layout;
                EXPECT_TRUE(member_of_rating) << "page " << p << ": " << show(r) << " over " << show(other);
            }
        }
    }
}

TEST(PageLayouts, InitFormTablesSetsTheSixPagesTitlesAndPakNames) {
    // Emptying the table first means that whatever is defined afterwards was set by
    // init_form_tables.
    clear_page_table();
    init_form_tables();
    EXPECT_FALSE(page_defined(0));
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(page_defined(n));
        // The page table is indexed by page number with slot 0 left undefined, whereas the layout
        // arrays start at 0.
        EXPECT_EQ(page[n].fields, layout_fields[n - 1]);
        EXPECT_EQ(page[n].fpage, layout_pages[n - 1]);
    }
    for (int n = 7; n <= 21; ++n) EXPECT_FALSE(page_defined(n));
    EXPECT_EQ(page[0].fields, nullptr);
    EXPECT_STREQ(pak_names[0], "2-4");
    EXPECT_STREQ(pak_names[1], "2-4-A.PAK");
    EXPECT_STREQ(pak_names[10], "2-40.PAK");
    EXPECT_STREQ(pak_names[11], "2-4-Q.PAK");
    EXPECT_STREQ(pak_names[12], "2-4-X.PAK");
    EXPECT_STREQ(print_menu_titles[0], "*** MAIN PRINT-MENU [2-4 Form] ***");
    EXPECT_STREQ(print_menu_titles[1], "*** SINGLE PAGE PRINT-MENU [2-4 Form] ***");
    EXPECT_STREQ(print_menu_titles[2], "*** CONFIGURATION PRINT-MENU [2-4 Form] ***");
}

namespace {

bool is_box(const field_item& f) {
    const field_kind k = f.kind();
    return k == kind_check || k == kind_choice || k == kind_rating || k == kind_member;
}

// Leaves out the same rows as the overlap test: skipped ones and the net adjustment marks, which
// lie on top of their amounts.
bool prints(const FFIELD& r) {
    return r.format != fmt_skip && !(r.format >= fmt_net_mark_1 && r.format <= fmt_net_mark_3);
}

}  // namespace

TEST(PageLayouts, EveryBoxPrintsThePrintersCheckCharacter) {
    // A box laid out with any other code prints X whatever the printer's check character.
    for (int p = 1; p <= printed_pages; ++p)
        for (const FFIELD& r : rows_of(p)) {
            const field_item* f = ffield_item(r);
            if (!f || !is_box(*f) || r.format == fmt_skip) continue;
            EXPECT_EQ(r.format, fmt_check) << "page " << p << ": " << show(r);
        }
}

TEST(PageLayouts, NeighbouringCellsLeaveABlankBetweenThem) {
    // Two cells side by side with no blank between them read as one value ("1,450385").
    for (int p = 1; p <= printed_pages; ++p) {
        const auto rows = rows_of(p);
        for (const FFIELD& a : rows) {
            if (!prints(a) || a.row == 0) continue;
            for (const FFIELD& b : rows) {
                // Looks only for a cell starting right after another ends; overlaps belong to the
                // test above. Columns 60-66 followed by 68 pass, while a start at 67 would fail.
                // Trying all ordered pairs makes the order of rows in the table irrelevant.
                if (!prints(b) || b.row != a.row || b.scol != a.ecol + 1) continue;
                ADD_FAILURE() << "page " << p << ": " << show(a) << " touches " << show(b);
            }
        }
    }
}

TEST(PageLayouts, EveryFieldOfAPrintedScreenReachesPaper) {
    // The options screen is read by the percentage codes and has no row of its own.
    constexpr int options_screen = 59;
    std::set<int> screens;
    std::set<std::pair<int, int>> named;
    for (int p = 1; p <= printed_pages; ++p) {
        for (const uint8_t* n = layout_pages[p - 1]->need; *n; ++n) screens.insert(*n);
        // Names are gathered over all pages before anything is checked, so a field needed on one
        // page may be printed on another. Skipped rows count as naming their field too.
        for (const FFIELD& r : rows_of(p)) named.insert({r.screen, r.item});
    }
    screens.erase(options_screen);
    // Fields printed from elsewhere: the floor plan's place is read by the
    // picture keywords; the subject columns of the menu B grids are printed
    // from the menu A screens they copy.
    struct unprinted {
        int screen, first, last;
    };
    // Screen, first item and last item, both ends included. For screen 20 only items 1 and 2 are
    // excused; item 3 onward must be named by a row.
    const unprinted elsewhere[] = {{20, 1, 2},  {37, 1, 11}, {40, 1, 6}, {41, 1, 25},
                                   {42, 1, 12}, {45, 1, 9},  {46, 1, 8}, {47, 1, 27}};
    auto printed_elsewhere = [&](int s, int i) {
        for (const unprinted& u : elsewhere)
            if (u.screen == s && i >= u.first && i <= u.last) return true;
        return false;
    };
    for (int s : screens) {
        if (screen_layouts[s - 1].placeholder) continue;
        for (int i = 1; i <= screen_item_count(s); ++i)
            if (!printed_elsewhere(s, i)) {
                EXPECT_TRUE(named.count({s, i})) << "screen " << s << " item " << i << " is named by no row";
            }
    }
}

TEST(PageLayouts, UnitLinesStandOneUnitARow) {
    // Unit lines of the rent schedule and of the sales grid's unit breakdown:
    // the values of a unit on one row, each unit on a row of its own, in order.
    struct unit_lines {
        int page_no, screen, first, values, stride;
    };
    // first is the item that opens the first unit and stride the distance to the next unit's. The
    // entry {6, 47, 28, 6, 6} gives units starting at items 28, 34, 40 and 46.
    const unit_lines tables[] = {
        {3, 26, 1, 10, 10},                                      // rent schedule
        {4, 30, 1, 5, 5},   {4, 30, 28, 6, 6},  {4, 30, 66, 6, 6},  {4, 30, 104, 6, 6},   // sales grid
        {6, 30, 1, 5, 5},   {6, 47, 28, 6, 6},  {6, 47, 66, 6, 6},  {6, 47, 104, 6, 6},   // sales grid 4 to 6
    };
    for (const unit_lines& t : tables) {
        std::map<int, FFIELD> at;
        // emplace keeps the first row found for an item, so a later row of the same field does not
        // replace its starting place.
        for (const FFIELD& r : rows_of(t.page_no))
            if (r.screen == t.screen && r.format != fmt_skip) at.emplace(r.item, r);
        int last_row = 0;
        for (int unit = 0; unit < 4; ++unit) {
            const int first = t.first + unit * t.stride;
            SCOPED_TRACE("page " + std::to_string(t.page_no) + " screen " + std::to_string(t.screen) + " item " +
                         std::to_string(first));
            // Must stop the test here, since at[first] would otherwise insert an empty row and the
            // checks would run on that.
            ASSERT_TRUE(at.count(first));
            const FFIELD& head = at[first];
            EXPECT_GT(head.row, last_row) << "a unit on or above the unit before it";
            int col = 0;
            for (int v = 0; v < t.values; ++v) {
                ASSERT_TRUE(at.count(first + v));
                const FFIELD& r = at[first + v];
                EXPECT_EQ(r.row, head.row) << show(r);
                // Each value has to begin after the last column of the one before it, so this
                // catches overlaps as well as swapped columns.
                EXPECT_GT(r.scol, col) << "out of order: " << show(r);
                col = r.ecol;
            }
            last_row = head.row;
        }
    }
}
