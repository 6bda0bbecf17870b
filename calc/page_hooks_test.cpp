/*
 * Drives the page hooks and the field-entry hooks through the dispatchers run_page_hooks and
 * run_field_entry_hooks, so the hook tables are exercised along with the handlers. A case fills
 * fields, stands on a page, runs the hooks and then reads back stored values, screen text or
 * colour attributes. The position in entry and the help line buffer are shared state, which the
 * hooks read or write, so the order of standing, changing state and running matters.
 */
#include "calc/page_hooks.h"

#include <cstring>
#include <string>
#include <vector>

#include "calc/calc_test_fixture.h"
#include "calc/field_flow.h"
#include "calc/hook_tables.h"
#include "common/form/grid_columns.h"

namespace {

constexpr int ab1 = 3, ab2 = 4, ac1 = 6, ah1 = 19, ba1 = 37, ap1 = 28, ap2 = 29, ap3 = 30, bf1 = 45, bf2 = 46,
              bf3 = 47, bo1 = 59;

// Gives the help text from its first '[' to the end. Without a bracket the result is empty, so the
// comparison fails cleanly where substr(npos) would throw.
std::string gba_bracket() {
    const std::string help = gba_help_text;
    const size_t at = help.find('[');
    return at == std::string::npos ? "" : help.substr(at);
}

struct PageHooks : calc_test::Calc {
    void SetUp() override {
        Calc::SetUp();
        for (auto limit : {lb::gross_limit, lb::net_limit, lb::single_limit}) block[lb::at(limit)] = 100;
        // The entry hook writes into this global buffer, so it is reset before each test and again
        // afterwards; otherwise one test's factor would still show in the next.
        std::strcpy(gba_help_text, GBA_HELP_TEXT);
    }
    void TearDown() override {
        std::strcpy(gba_help_text, GBA_HELP_TEXT);
        Calc::TearDown();
    }
    static void show(char menu, char section, int page) {
        stand_on(menu, section, page, 0);
        run_page_hooks();
    }
};

TEST_F(PageHooks, MenuBGridsShowMenuAsSubjectColumn) {
    put(ap2, 2, "Suburb/Avg.");
    put(ap2, 8, "2400");
    put(ac1, 1, "12 Main St");
    put(ac1, 11, "45");
    // A value already in the target shows that the copy overwrites and does not merely fill
    // blanks.
    put(bf2, 2, "stale");
    show('B', 'F', 2);
    EXPECT_EQ(val(bf2, 2), "Suburb/Avg.");
    EXPECT_EQ(val(bf2, 8), "2400");
    const field_item& f = fld(bf2, 2);
    EXPECT_EQ(screen_text(f.value_row, f.value_col, 11), "Suburb/Avg.");  // drawn on the page

    // the subject's sales price boxes below the grid follow menu A's too
    struct {
        int twin, screen, item;
        char section;
        int page;
    } prices[] = {{ap2, bf2, 69, 'F', 2}, {ap3, bf3, 142, 'G', 3}};
    for (const auto& p : prices) {
        // The text is padded to 12 characters, and the copy must keep that padding both in the
        // field and on the screen.
        put(p.twin, p.item, "      250000");
        show('B', p.section, p.page);
        EXPECT_EQ(val(p.screen, p.item), "      250000") << "screen " << p.screen;
        const field_item& box = fld(p.screen, p.item);
        EXPECT_EQ(screen_text(box.value_row, box.value_col, 12), "      250000");
    }

    show('B', 'A', 1);
    EXPECT_EQ(val(ba1, 1), "12 Main St");
    EXPECT_EQ(val(ba1, 11), "45");
    EXPECT_EQ(val(ba1, 12), "");  // comparable columns are the menu's own
}

TEST_F(PageHooks, SalesPagesRecomputeEveryComparable) {
    for (int price : {15, 27, 39}) put(ap1, price, "100000");
    put(ap2, 16, "+5000");   // comparable 1: location
    put(ap2, 36, "-2000");   // comparable 2
    put(ap2, 56, "+1000");   // comparable 3
    show('A', 'Q', 1);
    EXPECT_EQ(entry.grid_column, 0);  // the column shown is kept
    EXPECT_DOUBLE_EQ(get_field_number(fld(ap2, 70)), 5000);
    EXPECT_DOUBLE_EQ(get_field_number(fld(ap2, 74)), -2000);
    EXPECT_DOUBLE_EQ(get_field_number(fld(ap2, 78)), 1000);
    // 100000 + 1000, although column 0 is the one on display.
    EXPECT_DOUBLE_EQ(get_field_number(fld(ap2, 81)), 101000);  // comparable 3's adjusted price

    // Menu B: the subject column is copied first, then comparables 4 to 6 follow.
    put(bf1, 15, "200000");
    // A percentage is taken of the comparable's price: 5% of 200000 gives the 10000 expected
    // below.
    put(bf2, 16, "5%");
    stand_on('B', 'F', 1, 0);
    // Set between standing on the page and running the hooks, which show() does in one go. With
    // column 0 a hook that reset the column would pass unnoticed.
    entry.grid_column = 3;
    run_page_hooks();
    EXPECT_EQ(entry.grid_column, 3);
    EXPECT_DOUBLE_EQ(get_field_number(fld(bf2, 70)), 10000);
}

TEST_F(PageHooks, GbaHelpLineShowsTheFactor) {
    struct {
        char menu, section;
        const char* factor;
        int item;
        const char* expected;
    } cases[] = {
        {'A', 'Q', "", 27, "[GBA Adj. $  0.00/SF] ***"},
        {'A', 'Q', "0", 28, "[GBA Adj. $  0.00/SF] ***"},
        {'A', 'P', "25", 8, "[GBA Adj. $ 25.00/SF] ***"},
        {'B', 'G', "5", 47, "[GBA Adj. $  5.00/SF] ***"},  // a short text still fills six places
        {'B', 'H', "12.5", 68, "[GBA Adj. $ 12.50/SF] ***"},
    };
    for (const auto& c : cases) {
        put(bo1, 4, c.factor);
        stand_on(c.menu, c.section, 2, 0);
        // The hooks take field indexes from 0 while items count from 1, so item 27 is entered as
        // index 26. The same index must come back, leaving the cursor's target unchanged.
        EXPECT_EQ(run_field_entry_hooks(c.item - 1, key::enter), c.item - 1);
        EXPECT_EQ(gba_bracket(), c.expected) << c.section << c.item;
    }
    // The field after a comparable's adjustment has its own prompt: the line keeps the last factor.
    put(bo1, 4, "99");
    stand_on('A', 'Q', 2, 0);
    // Index 28 is item 29, just past adjustment item 28, so the 12.50 of the last case stays and
    // 99 must not appear.
    run_field_entry_hooks(28, key::enter);
    EXPECT_EQ(gba_bracket(), "[GBA Adj. $ 12.50/SF] ***");
}

TEST_F(PageHooks, GbaAdjustmentFieldPreviewsTheDifference) {
    put(ap1, 27, "100000");
    put(ap2, 8, "900");   // the subject
    put(ap2, 47, "800");  // comparable 2
    stand_on('A', 'R', 2, 0);
    // Index 47 is item 48, the adjustment beside the area in item 47. The difference is subject
    // minus comparable: 900 - 800 = +100.
    EXPECT_EQ(run_field_entry_hooks(47, key::enter), 47);
    EXPECT_NE(screen_text(24, 43, 28).find("+100 Sq. Ft. Difference"), std::string::npos);
    // The preview goes to the screen only; the field stays empty for typing.
    EXPECT_EQ(val(ap2, 48), "");
}

TEST_F(PageHooks, LandUseTotalOnShow) {
    if (field_hook_fn{check_land_use_total} == field_hook_fn{no_hook}) GTEST_SKIP() << "land-use rule not built";
    put(ab1, 37, "60");
    put(ab1, 38, "40");
    put(ab1, 39, "20");
    show('A', 'B', 1);
    EXPECT_NE(screen_text(24, 30, 20).find("Land Use = 120%"), std::string::npos);
    // 60 + 40 + 20 is over 100, yet showing the page reports the total without ringing the bell.
    EXPECT_EQ(bell.bells, 0);
}

TEST_F(PageHooks, CostPageOpensWithItsLandToValueRatio) {
    struct {
        const char *site, *indicated, *shown;
    } cases[] = {
        {"30000", "120000", " Land to Value Ratio: 25.00% "},
        {"45000", "90000", " Land to Value Ratio: 50.00% "},
        {"30000", "", " Land to Value Ratio:  0.00% "},  // no indicated value yet
    };
    for (const auto& c : cases) {
        put(ah1, 38, c.site);
        put(ah1, 39, c.indicated);
        // Blanks the row so that text left by the preceding case cannot satisfy the check.
        for (int col = 0; col < video::cols; ++col) video::poke(23, col, ' ', 7);
        show('A', 'H', 1);
        // 30000 / 120000 gives 25.00%; an empty indicated value must give 0.00% instead of a
        // division by zero.
        EXPECT_EQ(screen_text(23, 26, 29), c.shown) << c.site << " of " << c.indicated;
        EXPECT_EQ(video::at(23, 26).attr, 0x10 + 9);
    }
}

TEST_F(PageHooks, RatingRowsMarkedFairOrPoorHighlighted) {
    stand_on('A', 'B', 2, 0);
    const field_item* list = entry.pages[entry.page_row].fields;
    std::vector<int> heads;
    // Collects the zero-based index of each rating row's first field, recognised by its non-empty
    // prompt.
    for (int i = 0; !list[i].is_end(); ++i)
        if (list[i].kind() == kind_rating && list[i].layout == 3 && list[i].prompt && *list[i].prompt) heads.push_back(i);
    // Stops the test here, since heads[2] is read below.
    ASSERT_GE(heads.size(), 3u);
    // put counts items from 1, so heads[0] + 1 is the row's first box and + 4 its fourth.
    put(ab2, heads[0] + 4, "X");  // Poor
    put(ab2, heads[1] + 1, "X");  // Good
    put(ab2, heads[2] + 2, "X");  // Average
    show('A', 'B', 2);
    // Reads the colour of the prompt's first character, as the highlight is on the row's prompt.
    auto attr = [&](int i) { return video::at(list[i].prompt_row, list[i].prompt_col).attr; };
    EXPECT_EQ(attr(heads[0]), 0x10 + 9);
    EXPECT_NE(attr(heads[1]), 0x10 + 9);
    EXPECT_NE(attr(heads[2]), 0x10 + 9);
}

}  // namespace
