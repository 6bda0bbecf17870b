/*
 * Checks that the print state survives a trip through the stateline, a short text that
 * build_stateline() writes into pstate.stateline and get_stateline_data() reads back into the
 * fields of pstate. The tests share that one global state, so a loop whose cases could colour each
 * other calls reset_print_state() in between. A fatal error arrives as a program_exit exception
 * and its text through box_text(), with an Enter queued beforehand for the box. Further tests
 * cover the replay of a stateline's keys, the page bitmap, the developer switches and the page
 * order flag.
 */
#include "print/stateline.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/unit/print_fixture.h"

namespace {

using print_test::program_exit;

struct Stateline : print_test::fixture {
    void SetUp() override {
        fixture::SetUp();
        // A value inherited from the shell would switch on tracing and unlock the settings in
        // every test, see DeveloperVariableUnlocksAndTraces.
        unsetenv("PRINT_QKX");
    }
    void set(const std::string& text) {
        pstate.stateline = text;
    }
    // Parse and report the error box's text ("" when none) and exit code.
    std::string parse_error(const std::string& text) {
        set(text);
        // Queued before the parse, because the box comes up inside get_stateline_data() and the
        // test gets no turn until that has thrown.
        keys({key::enter});
        try {
            get_stateline_data();
        } catch (const program_exit& e) {
            // A bad stateline ends the program with code 0, so only the box text tells one fault
            // from another.
            EXPECT_EQ(e.code, 0);
            return box_text();
        }
        return "";
    }
};

TEST_F(Stateline, DefaultStatelinesParseAsGiven) {
    for (const char* text : {default_stateline_a, default_stateline_c}) {
        EXPECT_EQ(std::strlen(text), 73u);
        set(text);
        get_stateline_data();
        // The text starts with a command letter and '~', which puts the item at index 2 and the
        // copies key at index 3.
        EXPECT_EQ(pstate.current_item, text[2]);
        EXPECT_EQ(pstate.copies_key, '1');
        EXPECT_EQ(pstate.copies_count, 1);
        EXPECT_EQ(pstate.st.order_f, 'N');
        EXPECT_EQ(pstate.st.stage_f, 'F');
        EXPECT_EQ(pstate.current_printer, 1);
        EXPECT_EQ(pstate.align_pending, 1);
        EXPECT_EQ(pstate.auto_printer, 'N');
        EXPECT_EQ(pstate.current_block, 0);
        EXPECT_EQ(pstate.current_command, 0);
        // 255 stands for no override; it is the "FFFF" that follows the current block and command
        // in the text.
        EXPECT_EQ(pstate.override_block, 255);
        EXPECT_EQ(pstate.override_command, 255);
        EXPECT_EQ(pstate.endless_copies, 'F');
        EXPECT_EQ(pstate.spage_block, 0x30);
        EXPECT_EQ(pstate.saved_copies_left, 1);
        EXPECT_EQ(pstate.spage[0].page, 1);
        // One character for each letter A to Z; '@' is 0x40 with no page bit set, so no page is
        // selected.
        EXPECT_EQ(std::string(pstate.page_bitmap.data()), std::string(26, '@'));
    }
}

// Fills the state, builds the text, wipes the state and parses the text, so a field can only pass
// if the text carried it. The rows mix both menus, locked (lower-case) and open flags, and values
// at the edge of their range such as block 104 and printer 5.
TEST_F(Stateline, BuildThenParseKeepsEveryField) {
    struct state_case {
        int menu;
        char item, copies, order, stage;
        int printer, prtline, block, command, override_block, spage_menu, page;
        // Menu 2 puts a '^' between the item and the copies key, which makes its text 74
        // characters long instead of 73.
        size_t length;
    } cases[] = {
        {1, 'A', '1', 'N', 'F', 1, 0, 0, 0, 255, 0, 1, 73},
        {1, 'I', '9', 'a', 'd', 5, 255, 104, 35, 3, 1, 2, 73},
        {2, 'C', '3', 'I', 'D', 2, 0x7F, 17, 4, 255, 1, 5, 74},
        {2, 'B', '2', 'n', 'f', 4, 1, 0, 1, 104, 0, 3, 74},
    };
    for (const auto& c : cases) {
        reset_print_state();
        // A reference, not a copy: after the reset and the parse further down, s shows the values
        // read back from the text.
        auto& s = pstate;
        s.st.menu = static_cast<uint16_t>(c.menu);
        s.current_item = c.item;
        s.copies_key = c.copies;
        s.st.order_f = static_cast<uint16_t>(c.order);
        s.st.stage_f = static_cast<uint16_t>(c.stage);
        s.current_printer = c.printer;
        s.prtline = c.prtline;
        s.current_block = c.block;
        s.current_command = c.command;
        s.override_block = c.override_block;
        // The override block and command go together: both are 255 when there is no override,
        // otherwise the command gets 7 as a value to recognise.
        s.override_command = c.override_block == 255 ? 255 : 7;
        s.spage_menu = c.spage_menu;
        s.spage[static_cast<size_t>(c.spage_menu)].page = c.page;
        s.endless_copies = 'N';
        s.align_pending = 1;
        s.saved_loop_flag = 1;
        s.saved_loop_count = 200;
        s.saved_copies_left = 3;
        s.saved_block = 9;
        s.debug_mode = 1;
        s.copy_in_progress = '7';
        s.spage_key = '4';
        s.spage_block = 12;
        build_stateline('J');
        const std::string built = s.stateline;
        EXPECT_EQ(built.size(), c.length) << built;
        EXPECT_EQ(built[0], 'J');
        EXPECT_EQ(built[3] == '^', c.menu == 2) << built;

        // A true copy, taken after the build and before the reset, so the flags and overrides can
        // still be compared once pstate has been wiped.
        const print_state expected = s;
        reset_print_state();
        set(built);
        // The debug flag comes back where the office has developer settings.
        setenv("ZUNDER_DEVELOPER", "ABC\t\tnoshell", 1);
        get_stateline_data();
        // Unset again in each round, so the setting does not reach the next case or a later test.
        unsetenv("ZUNDER_DEVELOPER");
        EXPECT_EQ(s.current_item, c.item);
        EXPECT_EQ(s.copies_key, c.copies);
        EXPECT_EQ(s.st.order_f, expected.st.order_f);
        EXPECT_EQ(s.st.stage_f, expected.st.stage_f);
        EXPECT_EQ(s.current_printer, c.printer);
        EXPECT_EQ(s.prtline, c.prtline);
        EXPECT_EQ(s.current_block, c.block);
        EXPECT_EQ(s.current_command, c.command);
        EXPECT_EQ(s.override_block, expected.override_block);
        EXPECT_EQ(s.override_command, expected.override_command);
        EXPECT_EQ(s.spage_menu, c.spage_menu);
        EXPECT_EQ(s.spage[static_cast<size_t>(c.spage_menu)].page, c.page);
        EXPECT_EQ(s.endless_copies, 'N');
        EXPECT_EQ(s.saved_loop_flag, 1);
        EXPECT_EQ(s.saved_loop_count, 200);
        EXPECT_EQ(s.saved_copies_left, 3);
        EXPECT_EQ(s.saved_block, 9);
        EXPECT_EQ(s.debug_mode, 1);
        // Only debug_mode was set above, so this shows that the two flags are kept apart in the
        // text.
        EXPECT_EQ(s.trace_mode, 0);
        // Menu 1 forces the single page position, menu 2 the copy position.
        EXPECT_EQ(s.spage_key, c.menu == 1 ? '1' : '4');
        EXPECT_EQ(s.spage_block, c.menu == 1 ? 0x30 : 12);
        EXPECT_EQ(s.copy_in_progress, c.menu == 2 ? '1' : '7');
    }
}

// Feeds each built text straight back to the parser; a letter it refused would end in a
// program_exit that nothing here catches, and the test would fail.
TEST_F(Stateline, EveryCommandLetterIsKept) {
    for (char letter : {'C', 'F', 'J', 'K', 'Q'}) {
        reset_print_state();
        build_stateline(letter);
        EXPECT_EQ(pstate.stateline[0], letter);
        set(pstate.stateline);
        get_stateline_data();   // passes the checks
    }
}

TEST_F(Stateline, BuildInAnUnknownMenuEnds) {
    // Only menus 1 and 2 have a layout, so any other number has to end the build instead of giving
    // a text that cannot be read back.
    pstate.st.menu = 3;
    keys({key::enter});
    EXPECT_THROW(build_stateline('J'), program_exit);
    EXPECT_NE(box_text().find("build_stateline() st.menu bad."), std::string::npos);
}

// Each text breaks the format in one place, and the expected message shows which check stops it.
// Messages from ck_stateline() concern the text as a whole, those from get_stateline_data() a
// field that cannot be read. Where a single character is at fault the quoted part starts there:
// the blank at index 10 gives "< 1F01TN0000".
TEST_F(Stateline, MalformedStatelinesEndWithTheirMessage) {
    const std::string good = default_stateline_a;
    std::string blank = good;
    blank[10] = ' ';
    std::string ver3 = good;
    // The last character of the text is its version, and '4' is the one accepted.
    ver3.back() = '3';
    std::string no_tilde_27 = good;
    no_tilde_27[4 + 27] = 'X';
    std::string bad_hex = good;
    // Index 13 is the first hex digit of the printer number, so "01" becomes "G1".
    bad_hex[4 + 9] = 'G';
    // The tildes and the closing version digit satisfy ck_stateline(); the fault only shows when
    // the empty fields are read.
    std::string short_one = "F~A1~~~~~~~4";
    struct {
        std::string text, message;
    } cases[] = {
        {blank, "ck_stateline() bad char/s < 1F01TN0000"},
        {good + "@@", "ck_stateline() oversized."},
        {ver3, "ck_stateline() bad ver <F~A1~"},
        {"F~A1~0101NF1F01TN", "ck_stateline # of ~ <F~A1~0101NF1F01TN>."},
        {no_tilde_27, "ck_stateline # of ~"},
        {bad_hex, "get_stateline_data() bad <G1TN0000FFFF~1"},
        {short_one, "get_stateline_data() bad <F~A1~~~~~~~4>."},
        {"F~A~" + good.substr(5), "get_stateline_data() bad <F~A~0101"},
    };
    for (const auto& c : cases) {
        const std::string shown = parse_error(c.text);
        EXPECT_NE(shown.find(c.message), std::string::npos) << c.text << "\n" << shown;
        // Asked beforehand, the same fault is told without ending anything.
        // (The box ends its text with a full stop.)
        const std::string told = stateline_problem(c.text);
        const std::string head = c.message.back() == '.' ? c.message.substr(0, c.message.size() - 1) : c.message;
        // rfind() with position 0 matches at the very start only, so this asks whether the told
        // text begins with the message. The box is searched with find() instead.
        EXPECT_EQ(told.rfind(head, 0), 0u) << c.text << "\n" << told;
    }
    for (const char* sound : {default_stateline_a, default_stateline_c})
        EXPECT_EQ(stateline_problem(sound), "") << sound;
    // A keys-only stateline has no print state to read.
    EXPECT_EQ(stateline_problem("K~A1~").rfind("get_stateline_data() bad", 0), 0u);
}

// These texts are well formed, but one value lies outside its range. The parser then warns and
// returns instead of ending the program, and it drops the whole text for the default, not just the
// bad value. The limits can be seen against the round trip above: override block 104 and printer 5
// pass there, 105 and 6 fail here.
TEST_F(Stateline, OutOfRangeIndexesFallBackToTheDefaultWithAWarning) {
    // Starts from the item C text on purpose: the fallback is the item A default, so finding 'A'
    // afterwards proves that the text was replaced.
    const std::string good = default_stateline_c;
    struct {
        int offset;
        const char* value;
    } cases[] = {
        {4 + 25, "69"},   // spage_block 105
        {4 + 9, "06"},    // printer 6
        {4 + 9, "00"},    // printer 0
        {4 + 13, "FF"},   // current block 255
        {4 + 17, "69"},   // override block 105
        {4 + 39, "2"},    // third single page menu
        {4 + 40, "0"},    // screen page 0
        {2, "J"},         // item J
        {3, "0"},         // copies 0
    };
    for (const auto& c : cases) {
        std::string text = good;
        // The new value is as long as the old one, so length and tildes stay right and only the
        // range check can object.
        text.replace(static_cast<size_t>(c.offset), std::strlen(c.value), c.value);
        reset_print_state();
        set(text);
        keys({key::enter});
        get_stateline_data();
        EXPECT_NE(box_text().find("WARNING: get_stateline_data() value out of range"), std::string::npos)
            << text;
        EXPECT_EQ(pstate.stateline, default_stateline_a);
        EXPECT_EQ(pstate.current_item, 'A');
        EXPECT_EQ(pstate.current_printer, 1);
        EXPECT_EQ(pstate.spage_block, 0x30);
        EXPECT_EQ(pstate.override_block, 255);
    }
}

TEST_F(Stateline, KeysOnlyStatelineReplaysItsKeys) {
    set("K~B^2~");
    replay_stateline_keys();
    EXPECT_EQ(get_key(), 'B');
    EXPECT_EQ(get_key(), '^');
    EXPECT_EQ(get_key(), '2');
    // -1 means that no pushed key is left.
    EXPECT_EQ(pushed_key_top(), -1);

    set("k~B2");
    keys({key::enter});
    EXPECT_THROW(replay_stateline_keys(), program_exit);
    // A refused stateline must not leave some of its keys behind for the next prompt.
    EXPECT_EQ(pushed_key_top(), -1);
}

// Pushed keys form a stack, so F3, pushed first, comes out last. The replay has to put its keys on
// in reverse for 'C' to be read before '1'. A full stateline is replayed here, not just one that
// holds keys only.
TEST_F(Stateline, ReplayedKeysLieOverKeysPushedBefore) {
    push_key(key::f3);
    set(default_stateline_c);
    replay_stateline_keys();
    EXPECT_EQ(get_key(), 'C');
    EXPECT_EQ(get_key(), '1');
    EXPECT_EQ(get_key(), key::f3);
}

TEST_F(Stateline, PageBitmapFromSelectedBlocks) {
    auto& sp = pstate.spage[1];
    // Has to name the same menu as sp, since pages_to_bitmap() is not told which one to read.
    pstate.spage_menu = 1;
    struct {
        int row, letter, page, selected;
    } rows[] = {{0, 'A', 1, 1}, {30, 'A', 2, 1}, {1, 'B', 1, 0}, {2, 'C', 3, 1}, {3, 0, 1, 1}};
    for (const auto& r : rows) {
        const auto k = static_cast<size_t>(r.row);
        sp.shown[k] = static_cast<uint8_t>(r.letter);
        sp.shownpg[k] = static_cast<uint8_t>(r.page);
        sp.selected[k] = static_cast<uint8_t>(r.selected);
    }
    std::string bits;
    pages_to_bitmap(bits);
    ASSERT_EQ(bits.size(), 26u);
    EXPECT_EQ(bits[0], 'C');       // 0x40 | 1 | 2
    EXPECT_EQ(bits[1], '@');       // not selected
    EXPECT_EQ(bits[2], 'D');       // page 3
    EXPECT_EQ(bits.substr(3), std::string(23, '@'));

    // Back from the kept bitmap onto a fresh menu with the same letters.
    sp.selected = {};
    sp.block = {};
    // The bitmap is handed over in this call only. The next one gets a null pointer and can work
    // only from what was kept; the marks are checked after both.
    EXPECT_EQ(bitmap_to_pages(bits.c_str(), 1), 25);
    bitmap_to_pages(nullptr, 0);
    EXPECT_EQ(sp.selected[0], 1);
    EXPECT_EQ(sp.block[30], 1);
    EXPECT_EQ(sp.selected[1], 0);
    EXPECT_EQ(sp.selected[2], 1);
    // Row 3 was selected before, but without a letter it has no place in the bitmap, so its mark
    // does not come back.
    EXPECT_EQ(sp.selected[3], 0);
}

TEST_F(Stateline, DeveloperVariableUnlocksAndTraces) {
    // Lower-case letters are locked settings, see is_locked() in HexHelpers. The parse with the
    // variable set has to turn them into open, upper-case ones.
    pstate.st = {'f', 'L', 'n', 'a', 'f', 1};
    const std::string text = std::string(default_stateline_a).replace(4 + 5, 1, "i").replace(4 + 8, 1, "d");
    set(text);
    get_stateline_data();
    // Without the variable the lock in the text is kept as it stands.
    EXPECT_EQ(pstate.st.order_f, 'i');
    EXPECT_EQ(pstate.trace_mode, 0);

    setenv("PRINT_QKX", "1", 1);
    set(text);
    keys({key::enter});   // the trace shows the stateline first
    get_stateline_data();
    unsetenv("PRINT_QKX");
    // The text itself has both flags off, so they can only come from the variable.
    EXPECT_EQ(pstate.trace_mode, 1);
    EXPECT_EQ(pstate.debug_mode, 1);
    EXPECT_EQ(pstate.st.order_f, 'I');
    EXPECT_EQ(pstate.st.stage_f, 'D');
    EXPECT_EQ(pstate.st.queue_f, 'N');
    EXPECT_EQ(pstate.st.spawn_f, 'F');
    EXPECT_EQ(pstate.st.copies_f, 'N');
}

// Debug and trace follow a stateline only where the office has developer
// settings; one kept in a report's header is cleared of them.
TEST_F(Stateline, DebugAndTraceComeOnlyWithDeveloperSettings) {
    // Indexes 40 and 41 hold the debug and trace flags.
    const std::string flagged = std::string(default_stateline_a).replace(4 + 36, 2, "TT");
    struct {
        const char* developer;   // ZUNDER_DEVELOPER
        int on;
    } cases[] = {
        {nullptr, 0},
        {"ABC\t\tnoshell", 1},
        {"\tRPT_DEV\tnoshell", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.developer ? c.developer : "-");
        if (c.developer) setenv("ZUNDER_DEVELOPER", c.developer, 1);
        reset_print_state();
        set(flagged);
        get_stateline_data();
        EXPECT_EQ(pstate.debug_mode, c.on);
        EXPECT_EQ(pstate.trace_mode, c.on);
        std::string kept = flagged;
        clear_developer_flags(kept);
        EXPECT_EQ(kept, default_stateline_a);
        reset_print_state();
        set(kept);
        // ZUNDER_DEVELOPER is still set here in the last two cases, so the zeros below come from
        // the cleared text and not from a missing setting.
        get_stateline_data();
        unsetenv("ZUNDER_DEVELOPER");
        EXPECT_EQ(pstate.debug_mode, 0);
        EXPECT_EQ(pstate.trace_mode, 0);
    }
}

TEST_F(Stateline, HexHelpers) {
    EXPECT_EQ(to_hex(0), "00");
    EXPECT_EQ(to_hex(171), "AB");
    EXPECT_EQ(to_hex(255), "FF");
    EXPECT_EQ(hex_byte("aB"), 171);
    // Exactly two hex digits of either case are needed; anything else gives -1, which no byte
    // value can be mistaken for.
    EXPECT_EQ(hex_byte("1"), -1);
    EXPECT_EQ(hex_byte("G0"), -1);
    keys({key::enter});
    // 256 would need a third digit and shift the fields after it, so it ends the program.
    EXPECT_THROW(to_hex(256), program_exit);
    EXPECT_NE(box_text().find("to_hex()."), std::string::npos);
    EXPECT_EQ(is_locked('a'), 1);
    EXPECT_EQ(is_locked('A'), 0);
}

TEST_F(Stateline, PageOrderFromAPagePrinterIsUndoneButTheUsersChoiceStays) {
    pstate.st.order_f = 'N';
    page_order_flag(2);
    // The user picks inverse order; a printer that is not a page printer.
    pstate.st.order_f = 'I';
    pstate.printer.block_kind = 2;
    page_order_flag(0);
    page_order_flag(1);
    // With a printer of another kind the two calls change nothing; above all the second must not
    // bring back the 'N' from the start.
    EXPECT_EQ(pstate.st.order_f, 'I');

    // A page printer whose eleventh slot names order A.
    pstate.printer.block_kind = 3;
    pstate.printer.slot[11] = "Sa";
    // 0 lays the printer's order over the user's, and 1 afterwards gives the user's 'I' back.
    page_order_flag(0);
    EXPECT_EQ(pstate.st.order_f, 'A');
    page_order_flag(1);
    EXPECT_EQ(pstate.st.order_f, 'I');

    // Not while a resumed job runs.
    pstate.resume_flag = 1;
    page_order_flag(0);
    // The printer still names order A, so without the resume flag this would be 'A'.
    EXPECT_EQ(pstate.st.order_f, 'I');
}

}  // namespace
