// The form entry shell: navigation tables and field identifiers, the page
// driver against a scripted page engine, the main loop's remembered place,
// the boxed list, the main menu's keys, opening a report and the hand-over
// texts.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "addenda/addenda_test_support.h"
#include "common/form/form_pages.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/report_file.h"
#include "engine/dialogs.h"
#include "entry/menus.h"
#include "engine/page_driver.h"
#include "entry/shell.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "tests/support/store_fixture.h"

namespace {

// One visit of the scripted page engine.
struct visit {
    std::string page;   // "AQ-1"
    // The values stand as the page driver left them when it entered the page; fake_edit_page
    // copies them before it clears the places in entry. An expected -1 means no field was asked
    // for.
    int arrival, resume_field, grid_column, menu_mark;
    bool operator==(const visit&) const = default;
};
// GoogleTest prints both visits through this operator when a comparison fails; without it the
// report would show raw bytes.
std::ostream& operator<<(std::ostream& os, const visit& v) {
    return os << v.page << " arrival " << v.arrival << " resume " << v.resume_field << " grid " << v.grid_column
              << " mark " << v.menu_mark;
}

// One answer of the fake page engine, taken when a page is entered. With field left at -1,
// entry.current_field is not touched.
struct scripted_page {
    int key;
    int field = -1;   // the field being edited when the page is left
};
// Taken from the front, one element per page entered. When it runs out the fake leaves the page
// with F3, so a script may be one shorter than the pages visited: {{key::pgup}} from AA-1 gives
// two visits.
std::deque<scripted_page> page_script;
std::vector<visit> visits;

// Nothing goes to the screen; what remains of drawing is the field count of the page being
// entered, worked out from its own field list.
void fake_draw_page(const label_item*, field_item* fields, text_layout_row*) {
    entry.field_count = field_count(fields);
}
// Stands in for the editing of a page: notes where and how the page was opened, then answers with
// the next scripted key. The note has to come before the places are cleared, or every visit would
// show no place.
int fake_edit_page(field_item*, text_layout_row*, int menu_mark) {
    char name[32];
    // Pages count from 0 in entry and from 1 in the name: menu letter 'A', section 'Q' and page 0
    // give "AQ-1".
    std::snprintf(name, sizeof name, "%c%c-%d", entry.menu_letter, entry.current_section, entry.current_page + 1);
    visits.push_back({name, entry.arrival_field, entry.resume_field, entry.grid_column, menu_mark});
    // The page engine takes the field it opens at.
    entry.arrival_field = no_place;
    entry.resume_field = no_place;
    if (page_script.empty()) return key::f3;
    const scripted_page s = page_script.front();
    page_script.pop_front();
    if (s.field >= 0) entry.current_field = s.field;
    return s.key;
}

// Two sources of keys drive these tests: page_script answers for pages, because the fake engine
// reads no keyboard, while keyboard feeds the menus, lists and questions. A test that runs
// main_loop has to fill both in step.
struct shell_fixture : store_test::fixture {
    std::array<uint8_t, lb::block_size> block{};
    keys::queue_source keyboard;
    void SetUp() override {
        store_test::fixture::SetUp();
        block.fill(0);
        // The block must be attached before the set_block_text calls, which name just a place in
        // it and not the block itself.
        attach_loader_block(block);
        set_block_text(lb::at(lb::file_type_code), lb::file_type_width, "XYZ");
        // Program 1 is the entry program, the one named in the way back, and program 2 the print
        // program; the hand-over tests expect their texts built from these parts.
        set_block_text(lb::program_drive(1), lb::drive_width, "C:");
        set_block_text(lb::program_dir(1), lb::dir_width, "\\BIN\\");
        set_block_text(lb::program_name(1), lb::name_width, "rptentry.exe");
        set_block_text(lb::program_drive(2), lb::drive_width, "D:");
        set_block_text(lb::program_dir(2), lb::dir_width, "\\PRINT\\");
        set_block_text(lb::program_name(2), lb::name_width, "rptprint.exe");
        keys::set_source(&keyboard);
        bind_screen_table(load_table);
        create_swap_files(0, path("R.XYZ"), dir);
        blank_all_screens();
        reset_entry_state();
        // The page driver reaches the page engine through these pointers, so page_loop and
        // main_loop run here without real drawing or editing.
        page_engine = page_engine_calls{fake_draw_page, fake_edit_page, nullptr};
        // Script and visits are globals and outlive a test; what an earlier one left would
        // otherwise be played or counted here.
        page_script.clear();
        visits.clear();
    }
    // The key source and the loader block are members of this fixture, so both are unhooked before
    // the object goes away and leaves pointers to nothing.
    void TearDown() override {
        keys::set_source(nullptr);
        detach_loader_block();
        store_test::fixture::TearDown();
    }
    // Appends to what is still waiting, whereas script() replaces the whole page script.
    void type(std::initializer_list<uint16_t> words) {
        for (uint16_t w : words) keyboard.words.push_back(w);
    }
    void script(std::initializer_list<scripted_page> pages) { page_script = pages; }
    std::vector<std::string> pages_seen() const {
        std::vector<std::string> out;
        for (const visit& v : visits) out.push_back(v.page);
        return out;
    }
};

// BIOS words of keys typed on the keyboard.
constexpr uint16_t word(char c) { return static_cast<uint16_t>(c); }

using NavigationTables = shell_fixture;

TEST_F(NavigationTables, PageTablesFollowTheFormsPageList) {
    // The form's page list holds menu A's 55 pages and then menu B's 36, so one running index, at,
    // walks it across both tables.
    EXPECT_EQ(menu_pages(0).size(), 55u);
    EXPECT_EQ(menu_pages(1).size(), 36u);
    std::array<bool, screen_count> reached{};
    size_t at = 0;
    for (int menu = 0; menu < 2; ++menu)
        for (const page_row_entry& r : menu_pages(menu)) {
            const form_page& p = form_pages()[at++];
            EXPECT_EQ(p.menu, menu_letters[menu]);
            EXPECT_EQ(p.section, r.section);
            // The page list counts screens from 1, the field tables from 0.
            EXPECT_EQ(screen_of_fields(r.fields), p.screen - 1) << p.menu << p.section << "-" << p.page;
            EXPECT_NE(std::strchr(menu_table[menu].sections, r.section), nullptr);
            reached[static_cast<size_t>(p.screen - 1)] = true;
        }
    // A screen may be reached by several pages, as the Dimension List is by AF-2 and BJ-1, but
    // none may be left without a page.
    for (int s = 0; s < screen_count; ++s) EXPECT_TRUE(reached[static_cast<size_t>(s)]) << "screen " << s + 1;
    // The element after a menu's last page has section 0 and ends the table: 55 pages fill 0 to
    // 54, so 55 is the end mark.
    EXPECT_EQ(menu_table[0].pages[55].section, 0);
    EXPECT_EQ(menu_table[1].pages[36].section, 0);
}

TEST_F(NavigationTables, FieldIdentifiersResolveToValues) {
    struct row {
        const char* id;
        bool ok;
        int screen, item, value;
    };
    // An identifier counts page and item from 1, the place found counts from 0: "AA-1-23" is item
    // 22 of screen 0. value_number takes the screen from 1 but the item from 0, hence (22, 2) for
    // screen 21, item 2. A refused identifier shows -1 in all three numbers.
    const row rows[] = {
        {"AA-1-1", true, 0, 0, 0},
        {"AA-1-23", true, 0, 22, 22},
        {"BP-1-1", true, 59, 0, 1914},
        {"AI-2-3", true, 21, 2, value_number(22, 2)},
        {"AL-2-3", true, 21, 2, value_number(22, 2)},
        {"AN-1-1", false, -1, -1, -1},   // no section N
        {"AA-3-1", false, -1, -1, -1},   // section A has two pages
        {"AA-1-0", false, -1, -1, -1},
        {"CA-1-1", false, -1, -1, -1},
        {"AA-1-999", false, -1, -1, -1},
        {"AA-1-2x", false, -1, -1, -1},
    };
    for (const row& r : rows) {
        field_place p;
        EXPECT_EQ(resolve_field_id(r.id, p), r.ok) << r.id;
        EXPECT_EQ(p.screen, r.screen) << r.id;
        EXPECT_EQ(p.item, r.item) << r.id;
        EXPECT_EQ(p.value, r.value) << r.id;
    }
    // The Dimension List has two names.
    field_place a, b;
    ASSERT_TRUE(resolve_field_id("AF-2-4", a));
    ASSERT_TRUE(resolve_field_id("BJ-1-4", b));
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(make_field_id(0, 'A', 0, 22), "AA-1-23");
}

using PageDriver = shell_fixture;

TEST_F(PageDriver, FollowsTheKeysPagesAreLeftWith) {
    struct row {
        const char* name;
        int menu, section, resume_page;
        std::vector<scripted_page> script;
        std::vector<std::string> pages;
        int result, menu_after;
    };
    // The last page of each row is left by the F3 of the empty script unless the script's key
    // already ended the loop. In the 'C' row the letter opens AC-1, Enter goes on to AC-2, and
    // there the script is empty, so the result is F3.
    const row rows[] = {
        {"PgUp on the first page of menu A stays", 0, 'A', 0, {{key::pgup}}, {"AA-1", "AA-1"}, key::f3, 0},
        {"PgUp on the first page of menu B goes to AV-3", 1, 'A', 0, {{key::pgup}}, {"BA-1", "AV-3"}, key::f3, 0},
        {"PgDn on AV-3 runs past the menu", 0, 'V', 2, {{key::pgdn}}, {"AV-3"}, key::shift_f1, 0},
        {"a section letter jumps", 0, 'A', 0, {{'C'}, {key::enter}}, {"AA-1", "AC-1", "AC-2"}, key::f3, 0},
        {"backward across sections", 0, 'B', 0, {{leave_backward}}, {"AB-1", "AA-2"}, key::f3, 0},
        {"F4 on the last page of menu B", 1, 'P', 0, {{key::f4}}, {"BP-1"}, key::shift_f1, 0},
        {"F1 ends the loop", 0, 'E', 1, {{key::f1}}, {"AE-2"}, key::f1, 0},
        {"a resume page beyond the section opens its first page", 0, 'D', 7, {}, {"AD-1"}, key::f3, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        reset_entry_state();
        make_menu_current(r.menu);
        entry.position_menu = r.menu;
        // Counted from 0: 2 in section V opens AV-3, and 7 in section D lies past its end and
        // falls back to AD-1. The pending mark is set just for pages other than the first.
        entry.resume_page = r.resume_page;
        entry.resume_pending = r.resume_page != 0;
        page_script.assign(r.script.begin(), r.script.end());
        visits.clear();
        EXPECT_EQ(page_loop(r.section, 0, 0), r.result);
        EXPECT_EQ(pages_seen(), r.pages);
        EXPECT_EQ(entry.current_menu, r.menu_after);
    }
}

TEST_F(PageDriver, CrossingBackIntoMenuAMovesTheRememberedMenu) {
    make_menu_current(1);
    entry.position_menu = 1;
    // A leftover section of menu B, there to show that crossing into menu A forgets it: PgUp on
    // BA-1 opens AV-3, where the empty script ends the loop.
    entry.resume_section = 'F';
    script({{key::pgup}});
    page_loop('A', 0, 0);
    EXPECT_EQ(entry.position_menu, 0);
    EXPECT_EQ(entry.resume_section, no_place);
}

TEST_F(PageDriver, GridPagesOpenAtTheirColumnGoingForward) {
    script({{key::enter}, {key::enter}, {key::enter}});
    page_loop('P', 0, 0);
    // Stops the test here if the loop ended early, since visits[3] would then be read past the
    // end.
    ASSERT_GE(visits.size(), 4u);
    EXPECT_EQ(visits[3], (visit{"AQ-1", 9, -1, 2, 0}));
    // Leaving S-3 forward opens T-1, no grid page, at its first field.
    reset_entry_state();
    visits.clear();
    script({{key::enter}});
    // Page 2 counted from 0 is S-3, so a single Enter is enough to cross into section T.
    entry.resume_page = 2;
    entry.resume_pending = true;
    page_loop('S', 0, 0);
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[1], (visit{"AT-1", -1, -1, 0, 0}));
}

TEST_F(PageDriver, LeavingBackwardOpensThePageBeforeAtItsEnd) {
    // From a page that is no grid page onto a grid page: its own field count.
    script({{leave_backward}});
    page_loop('T', 0, 0);
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[1].page, "AS-3");
    // The arrival is the item count of AS-3 itself, screen 30 counted from 0, and not the count of
    // the page just left.
    EXPECT_EQ(visits[1].arrival, screen_item_count(30));
}

TEST_F(PageDriver, ArrivingWithPgDnShowsThePageAndOpensItsPrompt) {
    script({{key::pgdn}});
    page_loop('A', 0, 0);
    EXPECT_EQ(screen_text(0).substr(0, 8), "AA-2-1  ");
    // The F10 is still waiting because the fake page engine takes no keys; the real one would find
    // it as its first key.
    EXPECT_EQ(peek_pushed_key(), key::f10);
}

TEST_F(PageDriver, AltZEmptiesThePageAndZeroesComputedFields) {
    // The Dimension List (screen 53) has computed fields.
    make_menu_current(1);
    entry.position_menu = 1;
    // Alt-Z does not leave the page: BJ-1 is opened a second time, and the empty script then ends
    // the loop.
    script({{key_alt_z}});
    page_loop('J', 0, 0);
    ASSERT_EQ(pages_seen(), (std::vector<std::string>{"BJ-1", "BJ-1"}));
    // The values are read straight from the table, which needs the screen to be in memory.
    ASSERT_TRUE(load_table[52].resident);
    int computed = 0;
    for (const field_item* f = load_table[52].fields; !f->is_end(); ++f) {
        if (f->kind() == kind_computed) {
            ++computed;
            // Looks for a '0' anywhere in the text, so the test does not depend on the field's
            // width or decimals.
            EXPECT_NE(std::string(f->value).find('0'), std::string::npos);
        } else {
            EXPECT_STREQ(f->value, "");
        }
    }
    // Without this the loop above would also pass on a screen with no computed field at all.
    EXPECT_GT(computed, 0);
}

using MainLoop = shell_fixture;

TEST_F(MainLoop, F1ThenF4ReturnsToThePageAndField) {
    // PgDn goes from AC-1 to AC-2, F1 leaves that page while field 3 is edited, and the typed F4
    // in the main menu must bring back both page and field. The last F3 ends the main loop.
    script({{key::pgdn}, {key::f1, 3}, {key::f3}});
    type({key::f4});
    EXPECT_EQ(main_loop('C'), key::f3);
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[2].page, "AC-2");
    EXPECT_EQ(visits[2].resume_field, 3);
}

TEST_F(MainLoop, ASectionFromTheOtherMenuRunsUnmarked) {
    script({{key::f1}, {key::f3}});
    // PgDn turns to menu B before 'J' is pressed, so the section chosen is not in the menu of the
    // remembered place AA-1.
    type({key::pgdn, word('J')});
    main_loop('A');
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[1], (visit{"BJ-1", -1, -1, 0, 0}));
}

TEST_F(MainLoop, ASectionOfTheSameMenuRunsMarked) {
    // F4 on the marked page goes straight back to the remembered AA-1, now unmarked; no second
    // menu key is typed, so another stop at the menu would run out of input.
    script({{key::f1}, {key::f4}, {key::f3}});
    type({word('e')});
    main_loop('A');
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[1].page, "AE-1");
    EXPECT_EQ(visits[1].menu_mark, 1);
    EXPECT_EQ(visits[2].page, "AA-1");
    EXPECT_EQ(visits[2].menu_mark, 0);
}

using MainMenu = shell_fixture;

TEST_F(MainMenu, Keys) {
    struct row {
        const char* name;
        int menu, position;
        std::vector<uint16_t> keys;
        int result, menu_after;
    };
    const row rows[] = {
        {"PgUp in menu A does nothing", 0, 0, {key::pgup, key::f3}, key::f3, 0},
        {"PgDn in menu B does nothing", 1, 1, {key::pgdn, key::f3}, key::f3, 1},
        {"a lower-case section letter", 0, 0, {word('f')}, 'F', 0},
        {"no section N", 0, 0, {word('N'), word('c')}, 'C', 0},
        {"F4 only in the remembered menu", 1, 0, {key::f4, key::pgup, key::f4}, key::f4, 0},
        {"Alt-P", 0, 0, {key::alt_p}, key::alt_p, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        reset_entry_state();
        make_menu_current(r.menu);
        entry.position_menu = r.position;
        keyboard.words.assign(r.keys.begin(), r.keys.end());
        EXPECT_EQ(main_menu_loop(0), r.result);
        EXPECT_EQ(entry.current_menu, r.menu_after);
        // An empty queue shows that the ignored keys were read too and that the loop ended on the
        // last key.
        EXPECT_TRUE(keyboard.words.empty());
    }
}

TEST_F(MainMenu, ChooserEscThenNStays) {
    // Starts false so that the check after F3 proves choose_form set it. Both ways out return F3;
    // save_on_exit alone tells leaving with a save from leaving without one after Esc and 'y'.
    entry.save_on_exit = false;
    type({key::esc, word('n'), key::f3});
    EXPECT_EQ(choose_form(), key::f3);
    EXPECT_TRUE(entry.save_on_exit);
    type({key::esc, word('y')});
    EXPECT_EQ(choose_form(), key::f3);
    EXPECT_FALSE(entry.save_on_exit);
    type({word('b')});
    EXPECT_EQ(choose_form(), 0);
    EXPECT_EQ(entry.current_menu, 1);
}

TEST_F(MainMenu, MenuScreensHoldTheirLabels) {
    EXPECT_EQ(menu_screen_labels(0).size(), 59u);
    EXPECT_EQ(menu_screen_labels(1).size(), 50u);
    EXPECT_EQ(menu_screen_labels(chooser_screen).size(), 7u);
    draw_menu_screen(0);
    EXPECT_EQ(screen_text(4).substr(15, 8), " Page 1 ");   // the title stands on the box
    EXPECT_EQ(video::cursor_row(), 1);
    EXPECT_EQ(video::cursor_col(), 51);
}

using PopupMenu = shell_fixture;

// Builds the null-ended list popup_menu takes. The first character of a text is its hot key: 'A'
// to 'P' for items 0 to 15, 'V' for all later ones.
struct popup_items {
    std::vector<std::string> texts;
    std::vector<const char*> ptrs;
    explicit popup_items(int n) {
        for (int i = 0; i < n; ++i) texts.push_back(std::string(1, static_cast<char>(i < 16 ? 'A' + i : 'V')) + "item " + std::to_string(i));
        // The pointers are taken after the last text is in place: a growing vector moves its
        // strings, and short ones carry their characters with them. For the same reason a copy of
        // this struct would still point into the original's texts.
        for (const std::string& t : texts) ptrs.push_back(t.c_str());
        ptrs.push_back(nullptr);
    }
};

// The item text shown on the first line of a list at top 2, left 18.
std::string first_shown() {
    // The hot key letter is not among the eight columns read, so item 4, stored as "Eitem 4",
    // reads "item 4".
    std::string r = screen_text(5).substr(20, 8);
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

TEST_F(PopupMenu, EndHomeAndHotKeys) {
    popup_items items(22);   // 18 visible lines at top 2, bottom 23
    type({key::end, key::enter});
    EXPECT_EQ(popup_menu(18, 2, 63, 23, "T", items.ptrs.data(), 0), 21);
    type({key::home, key::enter});
    EXPECT_EQ(popup_menu(18, 2, 63, 23, "T", items.ptrs.data(), 10), 0);
    // Either case finds the hot key, and of items 16 to 21, which share 'V', the first is taken.
    type({word('v'), key::enter});
    EXPECT_EQ(popup_menu(18, 2, 63, 23, "T", items.ptrs.data(), 0), 16);
    type({key::down, key::down, key::enter});
    EXPECT_EQ(popup_menu(18, 2, 63, 23, "T", items.ptrs.data(), 21), 21);   // stays on the last
    // A page is the 18 visible lines, so PgDn from item 0 lands on item 18.
    type({key::pgdn, key::enter});
    EXPECT_EQ(popup_menu(18, 2, 63, 23, "T", items.ptrs.data(), 0), 18);
    type({key::f3});
    EXPECT_EQ(popup_menu(18, 2, 63, 23, "T", items.ptrs.data(), 0), -1);
    EXPECT_EQ(window_level(), -1);
}

TEST_F(PopupMenu, WindowAfterEndAndHome) {
    popup_items items(22);
    std::string shown_after_end, shown_after_home;
    // The list runs on keys that end after the step; the window is read
    // where the end of input left it.
    keys::queue_source first;
    first.words = {key::end};
    keys::set_source(&first);
    EXPECT_THROW(popup_menu(18, 2, 63, 23, "T", items.ptrs.data(), 0), store_test::program_exit);
    shown_after_end = first_shown();
    // The exception left the list's window open; it has to be dropped before the next list is
    // opened.
    reset_window_stack();
    first.words = {key::end, key::home};
    keys::set_source(&first);
    EXPECT_THROW(popup_menu(18, 2, 63, 23, "T", items.ptrs.data(), 0), store_test::program_exit);
    shown_after_home = first_shown();
    reset_window_stack();
    // 22 items on 18 lines: with the last one at the bottom, the first shown is 22 - 18 = 4.
    EXPECT_EQ(shown_after_end, "item 4");
    EXPECT_EQ(shown_after_home, "item 0");
    // Fewer items than lines start at item 0 even from another start item.
    popup_items few(5);
    first.words = {};
    keys::set_source(&first);
    EXPECT_THROW(popup_menu(18, 2, 63, 23, "T", few.ptrs.data(), 3), store_test::program_exit);
    EXPECT_EQ(first_shown(), "item 0");
    reset_window_stack();
}

using ExitWarning = shell_fixture;

TEST_F(ExitWarning, AnswersAndTheSaveBehindF3) {
    struct row {
        std::vector<uint16_t> keys;
        int result;
    };
    // 'x' is no answer and the question waits on for 'y'; Enter alone counts as No.
    const row rows[] = {
        {{word('x'), word('y')}, 1}, {{word('N')}, 0}, {{key::enter}, 0}, {{word('Y')}, 1},
    };
    for (const row& r : rows) {
        keyboard.words.assign(r.keys.begin(), r.keys.end());
        EXPECT_EQ(exit_warning(), r.result);
        EXPECT_EQ(window_level(), -1);
    }
    // F3 saves first; a report that cannot be written is offered again, and
    // after Abort the user stays.
    entry.report_name = "R.XYZ";
    // Seven characters in columns 73 to 79 of the status row, where the save must leave them
    // unharmed.
    put_text(24, 73, " TEXT  ", 1);
    // 1 + 78 + 1 characters fill the 80 columns of the row the prompt will cover.
    put_text(23, 0, ("\xc0" + std::string(78, '\xc4') + "\xd9").c_str(), 3);   // a page frame's bottom row
    const std::string frame = screen_text(23);
    type({key::f3, word('a')});
    EXPECT_EQ(exit_warning(), 0);
    EXPECT_EQ(screen_text(23), frame) << "the prompt goes and the frame's bottom row is put back";
    // No progress figure is left on the status row, and the field's kind is kept whole.
    EXPECT_EQ(screen_text(24).find("Saving"), std::string::npos);
    EXPECT_EQ(screen_text(24).find('('), std::string::npos);
    EXPECT_EQ(screen_text(24, 73, 7), " TEXT  ");
    // With C: on the test's folder and DATPATH naming its root, the same F3 can write the report,
    // so exit_warning returns 1 without another question. Drives count from 0, which makes 2 drive
    // C:.
    dos::reset();
    dos::map_drive('C', dir, false);
    dos::set_drive(2);
    set_block_text(lb::path_drive(DATPATH), lb::drive_width, "C:");
    set_block_text(lb::path_dir(DATPATH), lb::dir_width, "\\");
    type({key::f3});
    EXPECT_EQ(exit_warning(), 1);
    EXPECT_EQ(store_test::read_bytes(path("R.XYZ")).size(), report_size());
    dos::reset();
}

struct AddendumList : shell_fixture {
    void SetUp() override {
        shell_fixture::SetUp();
        reset_line_store();
        bind_section_cache();
        alloc_line_buffer();
        // A failed ASSERT in SetUp keeps the test body from running without its swap file.
        ASSERT_TRUE(create_addenda_swap_file(dir, "R"));
    }
    void TearDown() override {
        reset_line_store();
        shell_fixture::TearDown();
    }
};

TEST_F(AddendumList, MarksSectionsWithTextOfTheirOwn) {
    put_lines(1, {{"DEFAULT TEXT", line_default_text}});
    // Section 2 opens with an empty line that lacks the default-text flag, and that alone earns it
    // the mark: the flag decides, not whether there is anything to read.
    put_lines(2, {{"", 0}, {"DEFAULT TEXT", line_default_text}});
    put_lines(3, {{"My own text", 0}});
    put_lines(20, {{"Far section", 0}});   // the other group
    mark_addendum_sections();
    EXPECT_EQ(addendum_list_texts[0][1], ' ');
    EXPECT_EQ(addendum_list_texts[1][1], ' ');
    // The list is indexed by the section number itself, and character 1 of a text is the mark.
    EXPECT_EQ(addendum_list_texts[2][1], '*');
    EXPECT_EQ(addendum_list_texts[3][1], '*');
    EXPECT_EQ(addendum_list_texts[20][1], '*');
    EXPECT_EQ(addendum_list_texts[21][1], ' ');
    // The list shows the texts from their mark, and Esc leaves it.
    type({key::esc});
    addendum_sections_menu();
    EXPECT_EQ(window_level(), -1);
}

using Shell = shell_fixture;

TEST_F(Shell, HandOverTexts) {
    entry.report_name = "SMITH.XYZ";
    const hand_over p = hand_over_for(key::alt_p);
    EXPECT_EQ(p.next, "D:\\PRINT\\rptprint.exe SMITH.XYZ");
    EXPECT_EQ(p.back, "C:\\BIN\\rptentry.exe SMITH.XYZ");
    EXPECT_EQ(p.message, "Loading Print Program...");
    const hand_over m = hand_over_for(key::alt_m);
    // The MLS program is looked for in the entry program's own folder, C:\BIN\, under a fixed
    // name, while the print program's place comes whole from the loader block.
    EXPECT_EQ(m.next, "C:\\BIN\\LSTGET.EXE SMITH.XYZ");
    EXPECT_EQ(m.back, p.back);
    EXPECT_EQ(m.message, "Loading MLS Program...");
    EXPECT_EQ(hand_over_for(key::f3).next, "selko.exe");
    EXPECT_TRUE(hand_over_for(key::f3).back.empty());
    // The hand_back byte chooses which program F3 goes to.
    set_block_u8(lb::at(lb::hand_back), 1);
    EXPECT_EQ(hand_over_for(key::f3).next, "orvan.exe");
    EXPECT_EQ(hand_over_for(key::f3).message, "Loading File Selector...");
}

TEST_F(Shell, ACommandTheSlotCannotHoldIsNotHandedOver) {
    entry.report_name = std::string(30, 'R') + ".XYZ";
    entry.save_on_exit = false;
    set_block_text(lb::program_dir(2), lb::dir_width, "\\" + std::string(61, 'D') + "\\");
    set_block_text(lb::program_name(2), lb::name_width, std::string(33, 'P'));
    // A known text in the slot, so that the checks at the end can tell an untouched slot from one
    // overwritten or cut short.
    set_next_command("BEFORE");
    try {
        // That makes 133, nine more than the 124 the slot can take.
        leave_program(key::alt_p);   // 2 + 63 + 33 + 1 + 34 characters
    } catch (const store_test::program_exit& e) {
        EXPECT_EQ(e.code, 1);
        EXPECT_NE(std::string(e.what()).find("longer than 124"), std::string::npos);
    }
    EXPECT_EQ(next_command(), "BEFORE");
    EXPECT_EQ(return_command(), "");
}

TEST_F(Shell, BackupAndDocumentsNames) {
    EXPECT_EQ(backup_name("/home/a.b/DATA/SMITH.XYZ"), "/home/a.b/DATA/SMITH.XYK");
    // The dot in the folder a.b is no extension: a name without one gets the backup type added,
    // and in SMITH.OLD.XYZ just the last part is replaced. The backup type is the file type code
    // with its last letter turned to 'K'.
    EXPECT_EQ(backup_name("/home/a.b/DATA/SMITH"), "/home/a.b/DATA/SMITH.XYK");
    EXPECT_EQ(backup_name("/d/SMITH.OLD.XYZ"), "/d/SMITH.OLD.XYK");
    entry.field_id = "AA-1-23";
    // Room for a DOS name of 8 + 1 + 3 characters and the closing zero.
    char buf[13];
    EXPECT_STREQ(documents_file_name(buf, sizeof buf), "AA-1-23.XYD");
}

TEST_F(Shell, OpenReport) {
    std::vector<uint8_t> header(report_header_size, 0);
    // Writes a report whose header names menu B, section F, and a page.
    auto write_report = [&](int version, int page) {
        reset_report_state();
        blank_all_screens();
        report.position_menu = report.current_menu = 1;
        report.current_section = 'F';
        report.current_page = static_cast<uint8_t>(page);
        // ASSERT returns from the lambda and not from the test, which is why the lambda must
        // return nothing.
        ASSERT_EQ(save_report(path("R.XYZ"), 0), save_ok);
        // The report is saved normally and its version byte then changed in the file, leaving the
        // rest as a valid report.
        if (version != report_version) {
            std::vector<uint8_t> b = store_test::read_bytes(path("R.XYZ"));
            b[header_at::version] = static_cast<uint8_t>(version);
            store_test::write_bytes(path("R.XYZ"), b);
        }
        // Clears the entry state, so that the menu, section and page checked afterwards can have
        // come from open_report alone.
        reset_entry_state();
    };
    EXPECT_EQ(open_report(path("NONE.XYZ")), 0);
    EXPECT_FALSE(entry.resume_pending);

    write_report(report_version, 1);
    EXPECT_EQ(open_report(path("R.XYZ")), 1);
    EXPECT_EQ(entry.current_menu, 1);
    EXPECT_EQ(entry.resume_section, 'F');
    EXPECT_EQ(entry.resume_page, 1);
    EXPECT_TRUE(entry.resume_pending);

    // Page 9 lies beyond section F, so the report still opens but at the section's first page.
    write_report(report_version, 9);
    EXPECT_EQ(open_report(path("R.XYZ")), 1);
    EXPECT_EQ(entry.resume_page, 0);

    write_report(2, 1);
    try {
        open_report(path("R.XYZ"));
        ADD_FAILURE() << "an old version opened";
    } catch (const store_test::program_exit& e) {
        EXPECT_EQ(e.code, 1);
        EXPECT_STREQ(e.what(), "First Run Maint to Convert Old XYZ File.");
    }

    // A damaged file is kept, not opened blank.
    store_test::write_bytes(path("BAD.XYZ"), {'2', '-', '4', ':', 0, 0, 5});
    // Seven bytes are no complete report. The program must stop, and the size check shows that
    // nothing was written over the file.
    EXPECT_THROW(open_report(path("BAD.XYZ")), store_test::program_exit);
    EXPECT_EQ(store_test::read_bytes(path("BAD.XYZ")).size(), 7u);
    // An empty file holds nothing to lose: a new report.
    store_test::write_bytes(path("EMPTY.XYZ"), {});
    EXPECT_EQ(open_report(path("EMPTY.XYZ")), 0);
}

}  // namespace
