/*
 * Feeds key codes to edit_text through a fake key queue and checks what comes back: the text, the
 * caret index, the key the editor pushed back, the beeps and the cells on the screen. A typical
 * test lays a field out, queues keys ending in one that leaves the field, calls edit_text and then
 * reads text_field, the screen and pushed(). The queue, the pushed keys, the settings bytes,
 * text_editor and editor_hooks are shared state, so table loops either call SetUp() again or reset
 * what they count. Fakes put into editor_hooks keep their records in static members that have to
 * be reset by hand. The parameterised suites at the end type random or row-filling text into many
 * fields, once slower than the display and once ahead of it.
 */
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/form.h"
#include "text_field_fixture.h"

namespace text_tests {
namespace {

namespace kc {
// A control key has the value of its letter's place in the alphabet, so Ctrl-T is 20. The extended
// keys below carry their code in the high byte with a zero low byte, which keeps them apart from
// characters.
constexpr key_code ctrl_a = 1, ctrl_f = 6, ctrl_j = 10, ctrl_k = 11, ctrl_t = 20, ctrl_v = 22, ctrl_y = 25;
constexpr key_code alt_e = 0x1200, alt_r = 0x1300, alt_t = 0x1400, alt_o = 0x1800, alt_z = 0x2C00,
                   alt_x = 0x2D00, alt_c = 0x2E00, alt_q = 0x1000, alt_1 = 0x7800, alt_equals = 0x8300,
                   shift_f10 = 0x5D00;
}  // namespace kc

// Holds 40 characters as two lines of 20, each line split over a pair of rows with ten cells from
// column 10: rows 2 and 3, then rows 4 and 5. Words wrap by the line and not by the row, and the
// blank between two words counts towards the 20. The expected texts of the wrapping, deleting,
// row-moving and overflow tests depend on these numbers.
constexpr text_layout_row two_pairs{40, 2, 10, 20, 10, 0, 10, 0, 10};

// pushed() removes the key it returns, so a second call gives the next one or 0. It looks at the
// stack's top first because get_key() on an empty stack goes on to take a key from the queue,
// which would spoil a later check of what is left there.
struct Editor : TextField {
    // Lays a one-row field of `length` at (3,5) out with `value`.
    void one_row(int length, const char* value) { lay_out(one_row_layout(length, 3, 5), value); }
    // The key the editor pushed back, 0 for none.
    static key_code pushed() { return pushed_key_top() >= 0 ? get_key() : 0; }
};

// Runs each row of the table in a field at row 3, column 5. Rows whose last key is not Enter, Esc
// or Tab, such as "Up at index 0 leaves", show that the key under test ends the edit by itself.
TEST_F(Editor, KeyTable) {
    struct key_case {
        const char* name;
        const char* value;
        // The caret index handed to edit_text; `caret` below is the index expected when it
        // returns.
        int start;
        // Written to the insert-mode settings byte: 1 inserts, 0 overtypes.
        int insert;
        std::vector<key_code> keys;
        const char* text;
        int caret;
        // The key expected back from the editor, which is the one that ended the edit.
        key_code pushed;
        int length = 20;   // of the one-row field
    };
    using K = std::vector<key_code>;
    // Two rows worth tracing: Ctrl-T at index 6 of "hello big world" removes "big" and the blank
    // after it, giving "hello world", while on the first of two blanks it removes just the blanks.
    // In the row "Right moves on", the bare 4 moves the caret like Right does, so it ends at 2. In
    // the last row the sixth letter is refused with the caret at 5, and two Lefts bring it to 3.
    const key_case cases[] = {
        {"typing into an empty field", "", 0, 1, K{'a', 'b', 'c', key::enter}, "abc", 3, key::enter},
        {"insert in the middle", "abcd", 1, 1, K{'X', key::enter}, "aXbcd", 2, key::enter},
        {"overtype in the middle", "abcd", 1, 0, K{'X', key::enter}, "aXcd", 2, key::enter},
        {"overtype at the end adds", "ab", 2, 0, K{'c', key::enter}, "abc", 3, key::enter},
        {"Left at index 0 leaves", "abc", 0, 1, K{key::left}, "abc", 0, key::left},
        {"Left moves back", "abc", 2, 1, K{key::left, key::enter}, "abc", 1, key::enter},
        {"Right at the end leaves", "abc", 3, 1, K{key::right}, "abc", 3, key::right},
        {"Right moves on", "abc", 0, 1, K{key::right, 4, key::tab}, "abc", 2, key::tab},
        {"Up at index 0 leaves", "abc", 0, 1, K{key::up}, "abc", 0, key::up},
        {"Down on the last character leaves", "abc", 2, 1, K{key::down}, "abc", 2, key::down},
        {"Home", "hello world", 5, 1, K{key::home, key::esc}, "hello world", 0, key::esc},
        {"End", "hello world", 5, 1, K{key::end, key::esc}, "hello world", 11, key::esc},
        {"word right stops at the blank", "hello world", 0, 1, K{key::ctrl_right, key::esc}, "hello world", 5, key::esc},
        {"word right from a blank", "hello world", 5, 1, K{kc::ctrl_f, key::esc}, "hello world", 6, key::esc},
        {"word left to the word's start", "hello world", 11, 1, K{key::ctrl_left, key::esc}, "hello world", 6, key::esc},
        {"word left over a blank", "hello world", 6, 1, K{kc::ctrl_a, key::esc}, "hello world", 0, key::esc},
        {"Del", "abc", 1, 1, K{key::del, key::enter}, "ac", 1, key::enter},
        {"Backspace", "abc", 2, 1, K{key::backspace, key::enter}, "ac", 1, key::enter},
        {"Backspace at index 0", "abc", 0, 1, K{key::backspace, key::enter}, "abc", 0, key::enter},
        {"Ctrl-T deletes the word and its blanks", "hello big world", 6, 1, K{kc::ctrl_t, key::enter}, "hello world", 6, key::enter},
        {"Ctrl-T on a blank deletes the blanks", "hello  world", 5, 1, K{kc::ctrl_t, key::enter}, "helloworld", 5, key::enter},
        {"Ctrl-Y empties", "abc", 2, 1, K{kc::ctrl_y, key::enter}, "", 0, key::enter},
        {"a blank typed first, then Enter, empties", "abc", 0, 0, K{' ', key::enter}, "", 0, key::enter},
        {"a blank inserted first, then Enter, empties", "abc", 0, 1, K{' ', key::enter}, "", 0, key::enter},
        {"one Right then Enter keeps a right-aligned value", "   12", 0, 1, K{key::right, key::enter}, "   12", 1, key::enter},
        {"an all-blank text with the caret at 1 empties", "   ", 0, 1, K{key::right, key::enter}, "", 0, key::enter},
        {"PgUp leaves", "abc", 1, 1, K{key::pgup}, "abc", 1, key::pgup},
        {"typing past a full field is refused", "", 0, 1, K{'a', 'b', 'c', 'd', 'e', 'f', key::enter}, "abcde", 5, key::enter, 5},
        {"inserting into a full field is refused", "abcde", 2, 1, K{'X', key::enter}, "abcde", 2, key::enter, 5},
        {"a blank inserted first into a full field, then Enter, empties", "abcde", 0, 1, K{' ', key::enter}, "", 0, key::enter, 5},
        {"overtyping in a full field", "abcde", 2, 0, K{'X', key::enter}, "abXde", 3, key::enter, 5},
        {"Left after typing past the end", "", 0, 1, K{'a', 'b', 'c', 'd', 'e', 'f', key::left, key::left, key::enter}, "abcde", 3, key::enter, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test body, so the fixture is set up afresh here; otherwise a caret,
        // a setting or a leftover key from one row would reach the next.
        SetUp();
        settings[insert_mode_offset] = static_cast<uint8_t>(c.insert);
        const int length = c.length;
        one_row(length, c.value);
        for (key_code k : c.keys) keyq.words.push_back(k);
        const std::string out = edit_text(c.start, 0);
        EXPECT_EQ(out, c.text);
        EXPECT_EQ(text_field.caret.index, c.caret);
        EXPECT_EQ(pushed(), c.pushed);
        // An empty queue shows that the edit ended on the last key and not on an earlier one.
        EXPECT_TRUE(keyq.words.empty());
        // What the screen shows of the field is the start of the text.
        const std::string shown = shown_text(3, 3);
        EXPECT_EQ(shown, std::string(c.text).substr(0, shown.size()));
        // Without this size check the prefix comparison above would also pass for an empty row. A
        // text of 3 in a field of 20 shows 3 characters, and a text of 5 in a field of 5 shows 5.
        EXPECT_EQ(shown.size(), std::min<size_t>(std::strlen(c.text), static_cast<size_t>(length)));
    }
}

// Checks that a leaving key goes back in front of the keys still queued, so that the caller reads
// it next.
TEST_F(Editor, LeavingKeysArePushedBackInOrder) {
    const key_code leaving[] = {key::esc,     key::tab,  key::shift_tab, key::f1,     key::f2,    key::f3,
                                key::f4,      key::f10,  key::shift_f1,  kc::shift_f10, kc::alt_e, kc::alt_r,
                                kc::alt_x,    kc::alt_z, kc::alt_o,      key::ctrl_f1, kc::alt_1, kc::alt_c,
                                key::alt_m,   kc::alt_equals};
    for (key_code k : leaving) {
        SCOPED_TRACE(k);
        one_row(10, "abc");
        // The 'x' waits behind the leaving key: the first get_key() has to return the key pushed
        // back, the second the 'x'. Reading both also leaves nothing over for the next pass.
        keys_in({k, 'x'});
        edit_text(1, 0);
        EXPECT_EQ(get_key(), k);
        EXPECT_EQ(get_key(), 'x');
    }
}

// A key that beeps does not end the edit, so each case queues Esc behind it and expects Esc, not
// the tested key, to be pushed back. Alt-C, Alt-M and Alt-= leave a field in the test above but
// beep here, because the second argument of edit_text marks a prompt.
TEST_F(Editor, KeysThatBeep) {
    struct beep_case { key_code key; int prompt; int bells; };
    // Each row is the key, the prompt argument and the number of beeps. Ctrl-K and Ctrl-Home ring
    // twice, the others once.
    const beep_case cases[] = {
        {key::f6, 1, 1},        {kc::alt_c, 1, 1}, {key::alt_m, 1, 1}, {kc::alt_equals, 1, 1},
        {key::f6, 0, 1},        {kc::ctrl_k, 0, 2}, {key::ctrl_home, 0, 2}, {kc::ctrl_j, 0, 1},
        {kc::alt_q, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        one_row(10, "abc");
        // This loop does not call SetUp() again, so the count of the previous case has to be
        // cleared.
        bell.bells = 0;
        keys_in({c.key, key::esc});
        EXPECT_EQ(std::string(edit_text(0, c.prompt)), "abc");
        EXPECT_EQ(bell.bells, c.bells);
        EXPECT_EQ(pushed(), key::esc);
    }
}

TEST_F(Editor, InsTogglesTheSettingsByteAndTheStatusLine) {
    one_row(10, "ab");
    // Starts in insert mode on "ab". Ins switches to overtype and 'X' replaces the 'a'; Ctrl-V
    // switches back and 'Y' goes in before the 'b', giving "XYb" with the byte at 1 again.
    keys_in({key::ins, 'X', kc::ctrl_v, 'Y', key::enter});
    EXPECT_EQ(std::string(edit_text(0, 0)), "XYb");
    EXPECT_EQ(settings[insert_mode_offset], 1);
    EXPECT_EQ(pushed(), key::enter);
    // The byte is 1 from the first edit, so a single Ins leaves it at 0 and the status line on row
    // 24 has to say so.
    keys_in({key::ins, key::enter});
    edit_text(0, 0);
    EXPECT_EQ(settings[insert_mode_offset], 0);
    EXPECT_EQ(screen_text(24, 1, 8), "OVERTYPE");
    EXPECT_EQ(colours(24, 1, 8), "11111111");
}

// With the settings pointer in a loader block and no settings bound directly, Ins has to change
// the byte inside that block. The byte starts at 1, so one Ins gives overtype and 'X' replaces the
// 'a'.
TEST_F(Editor, InsertModeLivesInTheLoaderBlock) {
    std::array<uint8_t, lb::block_size> block{};
    block[lb::at(lb::insert_mode)] = 1;
    attach_loader_block(block);
    loader_block.settings = block.data() + lb::settings;
    bind_editor_settings(nullptr);
    one_row(10, "ab");
    keys_in({key::ins, 'X', key::enter});
    EXPECT_EQ(std::string(edit_text(0, 0)), "Xb");
    EXPECT_EQ(block[lb::at(lb::insert_mode)], 0);
    // The block is a local array while loader_block outlives the test, so the pointer is cleared
    // and the block detached before the array goes out of scope.
    loader_block.settings = nullptr;
    detach_loader_block();
}

// The mode is written when the edit starts, even if Enter is the only key. Both labels are checked
// over nine cells, so that the shorter " INSERT  " and the longer "OVERTYPE " each cover what the
// other left behind.
TEST_F(Editor, ModeTextAtTheStart) {
    one_row(10, "");
    keys_in({key::enter});
    edit_text(0, 0);
    EXPECT_EQ(screen_text(24, 1, 9), " INSERT  ");
    settings[insert_mode_offset] = 0;
    keys_in({key::enter});
    edit_text(0, 0);
    EXPECT_EQ(screen_text(24, 1, 9), "OVERTYPE ");
}

// The date takes eight characters, with month and day padded by a blank to two places and the year
// cut to two digits: 4 July 1992 becomes " 7/ 4/92". Inserted at index 1 it puts the caret at 1 +
// 8 = 9, just before the 'b'.
TEST_F(Editor, DateInsert) {
    editor_hooks.today = [](int* y, int* m, int* d) { *y = 1992, *m = 7, *d = 4; };
    one_row(20, "ab");
    keys_in({kc::alt_t, key::enter});
    EXPECT_EQ(std::string(edit_text(1, 0)), "a 7/ 4/92b");
    EXPECT_EQ(text_field.caret.index, 9);
    EXPECT_EQ(screen_text(3, 5, 10), "a 7/ 4/92b");
}

// The upper-case option leaves typed text as typed, in fields, prompts and
// dialog answers alike.
TEST_F(Editor, UpperCaseOption) {
    settings[upper_case_offset] = 1;
    one_row(10, "");
    type("ab1");
    keys_in({key::enter});
    EXPECT_EQ(std::string(edit_text(0, 0)), "ab1");
    one_row(10, "");
    type("ab");
    keys_in({key::enter});
    EXPECT_EQ(std::string(edit_text(0, 1)), "ab");   // prompts and dialog answers keep their case
}

// Calls the buffer functions directly, without keys or screen. The limits they keep are a text of
// at most 998 characters and a zero in the last byte of the buffer.
TEST_F(Editor, BufferOperations) {
    std::array<char, text_buffer_size> buf{};
    // Clears the buffer before writing, so the text ends after n characters whatever the previous
    // case left there.
    auto fill = [&](int n) {
        buf.fill(0);
        std::memset(buf.data(), 'a', static_cast<size_t>(n));
    };
    struct insert_case { int length, index, result, new_length; };
    // Index 997 is the highest one accepted, whatever the length of the text: with 10 characters
    // it appends and returns 1, while 998 returns 0 and changes nothing. With 997 characters the
    // same index fills the last free place and the text reaches 998.
    const insert_case cases[] = {
        {10, 997, 1, 11},   // an index past the text goes at the end
        {10, 998, 0, 10},
        {10, 999, 0, 10},
        {998, 5, 1, 998},   // a full text drops its last character
        {997, 997, 1, 998},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        fill(c.length);
        EXPECT_EQ(insert_char('x', buf.data(), c.index), c.result);
        EXPECT_EQ(std::strlen(buf.data()), static_cast<size_t>(c.new_length));
        EXPECT_EQ(buf[999], 0);
    }
    // Inserting at 5 moves the rest up by one. Index 997 still holds an 'a', the one that stood at
    // 996, and the old last character is gone.
    fill(998);
    insert_char('x', buf.data(), 5);
    EXPECT_EQ(buf[5], 'x');
    EXPECT_EQ(buf[997], 'a');

    std::strcpy(buf.data(), "abc");
    // Index 3 is the terminator of "abc", so there is nothing to delete; a backspace at index 0
    // below has nothing before it either. Both have to leave the text alone.
    delete_char(buf.data(), 3);
    EXPECT_STREQ(buf.data(), "abc");
    backspace_char(buf.data(), 0);
    EXPECT_STREQ(buf.data(), "abc");
    EXPECT_EQ(overwrite_char('Z', buf.data(), 1), 1);
    EXPECT_STREQ(buf.data(), "aZc");
    std::strcpy(buf.data(), "one two  three");
    // delete_word takes "two" and no blanks: the one before it and the two after it remain, three
    // in a row from index 3. delete_leading_spaces then removes that run, so that "one" and
    // "three" meet.
    delete_word(buf.data(), 4);
    EXPECT_STREQ(buf.data(), "one   three");
    delete_leading_spaces(buf.data(), 3);
    EXPECT_STREQ(buf.data(), "onethree");

    // The date into a text that must be cut first: the caret past the cut end
    // puts the date at the new end.
    editor_hooks.today = [](int* y, int* m, int* d) { *y = 2026, *m = 12, *d = 25; };
    // Eight characters do not fit behind 995 within the limit of 998, so the text is cut to 990
    // and the date fills 990 to 997. The result, 998, is the index just after the date.
    fill(995);
    EXPECT_EQ(insert_date(buf.data(), 995), 998);
    EXPECT_EQ(std::strlen(buf.data()), 998u);
    EXPECT_STREQ(buf.data() + 990, "12/25/26");
    // A second date at the very end needs the same room, so the text is cut again and its length
    // stays at 998.
    EXPECT_EQ(insert_date(buf.data(), 998), 998);
    EXPECT_EQ(std::strlen(buf.data()), 998u);
}

TEST_F(Editor, TypingWrapsWordsInAMultiRowField) {
    struct wrap_case { int insert; const char* text; const char* row3; const char* row4; };
    // Inserting 'X' makes 21 characters, one more than the first line holds, so "pqr" moves down
    // to row 4. Overtyping keeps the text at 20, which just fits, and row 4 stays empty. In the
    // expected rows a blank is a stored blank and an underscore is an unused cell.
    const wrap_case cases[] = {
        {1, "abcdefghij Xklmno pqr", "Xklmno __", "pqr_"},
        {0, "abcdefghij Xlmno pqr", "Xlmno pqr", "____"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        settings[insert_mode_offset] = static_cast<uint8_t>(c.insert);
        lay_out(two_pairs, "abcdefghij klmno pqr");
        keys_in({'X', key::enter});
        EXPECT_EQ(std::string(edit_text(11, 0)), c.text);
        EXPECT_EQ(screen_text(3, 10, 9), c.row3);
        EXPECT_EQ(screen_text(4, 10, 4), c.row4);
        EXPECT_EQ(shown_text(2, 5), c.text);
    }
}

// A shrinking text has to give its old cells back to the field's filler, on the rows it no longer
// reaches as well.
TEST_F(Editor, DeletingClearsTheTail) {
    lay_out(two_pairs, "abcdefghijkl mno");
    // Twelve letters and the blank after them make 13 deletions at index 0, which leaves "mno".
    std::vector<key_code> dels(13, key::del);
    for (key_code k : dels) keyq.words.push_back(k);
    keys_in({key::enter});
    EXPECT_EQ(std::string(edit_text(0, 0)), "mno");
    EXPECT_EQ(screen_text(2, 10, 13), "mno_______   ");
    // In this string 7 is a cell with text, 6 an unused cell of the field and b a cell outside it:
    // 3 + 7 cells belong to the row, the last three do not.
    EXPECT_EQ(colours(2, 10, 13), "7776666666bbb");
    EXPECT_EQ(screen_text(3, 10, 11), "__________ ");
}

// A comment whose word wrap leaves cells empty holds no more than its rows
// show: the keys that would push a word past the last cell are refused.
TEST_F(Editor, ACommentHoldsWhatItsRowsShow) {
    const std::string typed =
        "A 5 foot utility easement runs along the rear (east) lot line for overhead power and telephone lines; it is "
        "typical and has no adverse effect on value. No encroachments were observed and none are shown on the plat "
        "map. There are no special assessments or local improvement district liens according to the county.";
    const text_layout_row& layout = text_layout[5];
    // Makes sure the sample is long enough to matter: wrapped rows lose cells at their ends, so a
    // text near the layout's length has to run out of room. If the layout grew, this would stop
    // the test before it could pass for nothing.
    ASSERT_GT(typed.size(), static_cast<size_t>(layout.length) - 20);
    lay_out(layout, "");
    type(typed);
    keys_in({key::enter});
    bell.bells = 0;
    const std::string held = edit_text(0, 0);
    // The last row of the field is the second row of the last pair, or its first row when the pair
    // has no second one. The same layout is used again further down, so the reference stays good
    // for the later check.
    const row_segment& last = text_field.row_segments[static_cast<size_t>(text_field.pair_count - 1)];
    EXPECT_EQ(shown_text(layout.row, last.second_width ? last.second_row : last.first_row), held) << video::dump_text();
    EXPECT_LT(held.size(), typed.size());
    EXPECT_EQ(held, typed.substr(0, held.size()));
    // One beep for each refused key. As the text held is also a prefix of what was typed, the
    // refusals have to be exactly the keys at the end.
    EXPECT_EQ(bell.bells, static_cast<int>(typed.size() - held.size()));

    // Laid out again, every character shows; insertions near the start stop
    // once they would push the end out, and cut nothing of it.
    video::reset();
    lay_out(layout, held.c_str());
    type(std::string(12, 'X'));
    keys_in({key::enter});
    bell.bells = 0;
    const std::string grown = edit_text(2, 0);
    EXPECT_GT(bell.bells, 0);
    // The caret starts at 2, after "A ". Of the 12 keys, those that did not beep were accepted, so
    // 12 less the beeps is the number of X's expected, followed by the untouched rest.
    EXPECT_EQ(grown, "A " + std::string(static_cast<size_t>(12 - bell.bells), 'X') + held.substr(2));
    EXPECT_EQ(shown_text(layout.row, last.second_width ? last.second_row : last.first_row), grown) << video::dump_text();
}

// A stored text longer than the rows show (typed before, or carried in) keeps
// its hidden end: nothing is cut on loading, growing it is refused and
// deleting brings the end into view.
TEST_F(Editor, AStoredTextLongerThanTheRowsKeepsItsEnd) {
    // The last word has no room left in two_pairs: both lines end early.
    const char* stored = "aaaaaaaaaaaaaaa bbbbbbbbbbbbbbb ccccccc";
    lay_out(two_pairs, stored);
    // The stored text has 39 characters. The b's do not fit in the 4 places left on the first
    // line, so that line ends after 16; the second takes 15 b's, a blank and 4 c's. That shows 36
    // and hides 3.
    EXPECT_EQ(text_overflow(stored), 3);
    EXPECT_EQ(shown_text(2, 5), "aaaaaaaaaaaaaaa bbbbbbbbbbbbbbb cccc");
    keys_in({'X', key::enter});
    bell.bells = 0;
    EXPECT_EQ(std::string(edit_text(3, 0)), stored);
    EXPECT_EQ(bell.bells, 1);

    lay_out(two_pairs, stored);
    // Removing the b's and their blank leaves 23 characters. The c's move up to the start of the
    // second line, where they now fit whole, so the overflow drops to 0.
    keys_in({kc::ctrl_t, key::enter});
    EXPECT_EQ(std::string(edit_text(16, 0)), "aaaaaaaaaaaaaaa ccccccc");
    EXPECT_EQ(text_overflow(text().c_str()), 0);
    EXPECT_EQ(shown_text(2, 5), "aaaaaaaaaaaaaaa ccccccc");
}

// Keys that arrive in one burst cut the redisplay short; when the burst ends
// in a refused key the row still comes to show the text it holds, and the
// refused key's beep sounds once it does.
TEST_F(Editor, ABurstEndingInARefusedKeyLeavesTheRowEqualToTheText) {
    struct burst_case { const char* name; std::vector<key_code> keys; const char* text; };
    // 'M' and 'N' go in at index 1 of "12 Main Street" and the third key adds no text, so each
    // case ends with the same 16 characters.
    const burst_case cases[] = {
        {"a character outside the typed range", {'M', 'N', 0x82}, "1MN2 Main Street"},
        {"Ctrl-_", {'M', 'N', 0x1F}, "1MN2 Main Street"},
        {"Ins", {'M', 'N', key::ins}, "1MN2 Main Street"},
    };
    // Copies the row at the moment of the beep, which lets the test tell whether the display had
    // caught up by then.
    struct bell_screen : bell_counter {
        std::string row_at_bell;
        void bell() override {
            bell_counter::bell();
            row_at_bell = screen_text(3, 5, 20);
        }
    };
    // Static, so that the handler below can write to it without capturing anything.
    static std::string row_at_end;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        bell_screen b;
        video::set_renderer(&b);
        keyq.after = 0;   // every queued key is waiting: the burst of a paste
        one_row(20, "12 Main Street");
        for (key_code k : c.keys) keyq.words.push_back(k);
        row_at_end.clear();
        // No key in these cases leaves the field, so edit_text would keep asking for more. The
        // handler records the row at the moment the queue runs dry and throws to get out of the
        // edit.
        keys::set_end_of_input_handler([] {
            row_at_end = screen_text(3, 5, 20);
            throw std::runtime_error("the keys ran out");
        });
        EXPECT_THROW(edit_text(1, 0), std::runtime_error);
        EXPECT_EQ(text(), c.text);
        // The text has 16 characters in a field of 20, hence four unused cells.
        EXPECT_EQ(row_at_end, std::string(c.text) + "____");
        // A case that rings no bell has no row to compare, so the check applies only where a beep
        // was heard.
        if (b.bells > 0) {
            EXPECT_EQ(b.row_at_bell, row_at_end);
        }
        // The renderer in use points at the local `b`, so the fixture's own is put back before `b`
        // is destroyed at the end of this pass.
        video::set_renderer(&bell);
    }
}

TEST_F(Editor, MovingByRow) {
    // Rows: "abcdefghij " / "klmnopqr " / "stuvw".
    struct row_case { std::vector<key_code> keys; int caret; };
    // The rows start at indexes 0, 11 and 20, and the caret starts at 2. Down keeps the column, so
    // it goes to 11 + 2 = 13 and then to 20 + 2 = 22; two Ups bring it back to 2.
    const row_case cases[] = {
        {{key::down, key::esc}, 13},
        {{key::down, key::down, key::esc}, 22},
        {{key::down, key::down, key::up, key::up, key::esc}, 2},
    };
    for (const auto& c : cases) {
        SetUp();
        lay_out(two_pairs, "abcdefghij klmnopqr stuvw");
        // The expected indexes hold only if "stuvw" wrapped to row 4, so the case stops here if it
        // did not.
        ASSERT_EQ(screen_text(4, 10, 5), "stuvw");
        for (key_code k : c.keys) keyq.words.push_back(k);
        edit_text(2, 0);
        EXPECT_EQ(text_field.caret.index, c.caret);
        EXPECT_EQ(text_field.caret.col, 12);
    }
}

// Line mode edits a single row of 78 cells at row 14. The table covers the ruler line, where few
// keys are accepted, typing at aligned stops, and keys that end the edit here though they work
// inside an ordinary field.
TEST_F(Editor, LineMode) {
    struct line_case {
        const char* name;
        const char* value;
        int start, ruler, align, decimal;
        std::vector<key_code> keys;
        std::string text;
        int caret;
        key_code pushed;
        int align_after;
    };
    using K = std::vector<key_code>;
    const std::string ruler = "L.....";
    // Expected after 'r', Del and Backspace from index 1: 'R' is written at 1, Del writes 249 at 2
    // without moving, and Backspace steps back to 1 and writes 249 over the 'R'.
    std::string ruler_after = ruler;
    ruler_after[1] = static_cast<char>(249);
    ruler_after[2] = static_cast<char>(249);
    // Expected after 'r', 'q' and 'd' from index 1: the 'q' is refused and takes no cell, so 'D'
    // lands at 2 and the caret ends at 3.
    std::string ruler_typed = ruler;
    ruler_typed[1] = 'R';
    ruler_typed[2] = 'D';
    // Aligned typing eats the blanks before the caret: "x" and nine blanks plus "123" stays 10
    // long, with the caret still at 10. At a decimal stop "12" does the same, then ".5" goes to
    // the right and makes it 12. With just three blanks, "123" uses them up and the '4' is added
    // normally. In the last column -1 is expected throughout except for Ctrl-K, where the 0 set
    // before the call is still there.
    const line_case cases[] = {
        {"ruler line: only L, D and R, in capitals", ruler.c_str(), 1, 1, 0, 0, K{'r', 'q', 'd', key::esc}, ruler_typed, 3, key::esc, -1},
        {"ruler line: Del and Backspace write 249", ruler.c_str(), 1, 1, 0, 0, K{'r', key::del, key::backspace, key::esc}, ruler_after, 1, key::esc, -1},
        {"typing at an R stop runs right-aligned", "x         ", 10, 0, 1, 0, K{'1', '2', '3', key::esc}, "x      123", 10, key::esc, -1},
        {"a '.' at a D stop goes right of it", "x         ", 10, 0, 1, 1, K{'1', '2', '.', '5', key::esc}, "x       12.5", 12, key::esc, -1},
        {"Backspace while aligned moves the text back", "x         ", 10, 0, 1, 0, K{'1', '2', key::backspace, key::esc}, "x        1", 10, key::esc, -1},
        {"an aligned run reaching the line's start ends there", "   ", 3, 0, 1, 0, K{'1', '2', '3', '4', key::esc}, "1234", 4, key::esc, -1},
        {"Right ends the alignment and does nothing else", "x         ", 10, 0, 1, 0, K{'1', key::right, '2', key::esc}, "x        12", 11, key::esc, -1},
        {"End ends the alignment", "x         ", 10, 0, 1, 0, K{'1', key::end, '2', key::esc}, "x        12", 11, key::esc, -1},
        {"Del leaves in line mode", "abc", 1, 0, 0, 0, K{key::del}, "ac", 1, key::del, -1},
        {"Up leaves in line mode", "abc", 1, 0, 0, 0, K{key::up}, "abc", 1, key::up, -1},
        {"Ctrl-K leaves in line mode", "abc", 1, 0, 0, 0, K{kc::ctrl_k}, "abc", 1, kc::ctrl_k, 0},
        {"Ctrl-Y leaves in line mode", "abc", 1, 0, 0, 0, K{kc::ctrl_y}, "abc", 1, kc::ctrl_y, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        lay_out(one_row_layout(78, 14, 1), c.value);
        text_editor.line_mode = 1;
        text_editor.ruler_line = c.ruler;
        text_editor.align_count = c.align;
        text_editor.decimal_flag = c.decimal;
        for (key_code k : c.keys) keyq.words.push_back(k);
        const std::string out = edit_text(c.start, 0);
        EXPECT_EQ(out, c.text);
        EXPECT_EQ(text_field.caret.index, c.caret);
        EXPECT_EQ(pushed(), c.pushed);
        EXPECT_EQ(text_editor.align_count, c.align_after);
        EXPECT_EQ(screen_text(14, 1, static_cast<int>(c.text.size())), c.text);
    }
}

// The 'j' fills the tenth cell and ends the edit by itself. The caller learns this from wrap_flag
// and not from a key: nothing is pushed back, and the 'k' is still unread in the queue.
TEST_F(Editor, LineModeWrapsWithNoKeyPushedBack) {
    lay_out(one_row_layout(10, 14, 1), "abcdefghi");
    text_editor.line_mode = 1;
    keys_in({'j', 'k'});
    EXPECT_EQ(std::string(edit_text(9, 0)), "abcdefghij");
    EXPECT_EQ(text_editor.wrap_flag, 1);
    EXPECT_EQ(pushed_key_top(), -1);
    EXPECT_EQ(get_key(), 'k');
    EXPECT_EQ(screen_text(12, 5, 10), "Column:  9");
}

// Spies for the addendum and help hooks.
struct spy {
    static inline std::vector<int> sections;
    static inline std::vector<std::string> texts;
    static inline std::vector<int> pages;
    static inline int grid = 0;
    static void reset() {
        sections.clear();
        texts.clear();
        pages.clear();
        grid = 0;
    }
    // Answers as a walk over the sections of a field: a negative `after` gives the first, 0, then
    // 0 gives 3, and 3 gives -1, the end. An id other than "AA-1-1" has none.
    static int field_section(const char* id, int after) {
        if (std::strcmp(id, "AA-1-1") != 0) return -1;
        return after < 0 ? 0 : after == 0 ? 3 : -1;
    }
    // Gives -1 for any section, so the editor finds no user line in the one it looks at.
    static int empty_section(int) { return -1; }
    // Copies the text at the moment of the call, as the buffer behind the pointer can change
    // afterwards. It also checks on each call that the section is opened from the field and not
    // from a menu.
    static void open(char* text, int section, int from_menu, int start_line) {
        EXPECT_EQ(from_menu, 0);
        EXPECT_EQ(start_line, -1);
        sections.push_back(section);
        texts.emplace_back(text);
    }
    static void help(const char* file, int page) {
        EXPECT_STREQ(file, "FORM.HLP");
        pages.push_back(page);
    }
    static int in_grid() { return grid; }
};

// Installs the spies after the base fixture is set up and binds a field of 5 under the id that
// spy::field_section knows. A test that lays out a row of another length would no longer match the
// bound field.
struct Hooked : Editor {
    void SetUp() override {
        Editor::SetUp();
        spy::reset();
        editor_hooks.field_section = spy::field_section;
        editor_hooks.first_user_line = spy::empty_section;
        editor_hooks.open_addendum_section = spy::open;
        editor_hooks.show_help = spy::help;
        editor_hooks.in_grid_column = spy::in_grid;
        bind_edit_field("AA-1-1", nullptr, 5, one_row_layout(5, 3, 5));
    }
};

TEST_F(Hooked, TypingPastAFullFieldOpensItsEmptySection) {
    // With this setting on, the sixth key in a field of 5 is not refused: the text grows to
    // "abcdef" and section 0 is opened once with the whole of it.
    settings[type_past_end_offset] = 1;
    one_row(5, "");
    type("abcdef");
    keys_in({key::enter});
    EXPECT_EQ(std::string(edit_text(0, 0)), "abcdef");
    ASSERT_EQ(spy::sections.size(), 1u);
    EXPECT_EQ(spy::sections[0], 0);
    EXPECT_EQ(spy::texts[0], "abcdef");

    // With the setting clear the character is refused.
    spy::reset();
    settings[type_past_end_offset] = 0;
    one_row(5, "");
    type("abcdef");
    keys_in({key::enter});
    bell.bells = 0;
    EXPECT_EQ(std::string(edit_text(0, 0)), "abcde");
    EXPECT_EQ(bell.bells, 1);
    EXPECT_TRUE(spy::sections.empty());
    EXPECT_EQ(screen_text(3, 5, 6), "abcde ");
}

// Alt-A follows field_section until it returns -1, so sections 0 and 3 are opened in that order.
TEST_F(Hooked, AltAOpensEverySectionOfTheField) {
    one_row(5, "ab");
    keys_in({key::alt_a, key::enter});
    edit_text(0, 0);
    EXPECT_EQ(spy::sections, (std::vector<int>{0, 3}));
    spy::reset();
    keys_in({key::alt_a, key::enter});
    edit_text(0, 1);   // not from a prompt
    EXPECT_TRUE(spy::sections.empty());
}

TEST_F(Hooked, AltHShowsTheHelpPageOfThePlace) {
    one_row(5, "ab");
    const int settings_of_call[][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 0}};   // grid column, line mode
    for (int call = 0; call < 4; ++call) {
        spy::grid = settings_of_call[call][0];
        text_editor.line_mode = settings_of_call[call][1];
        keys_in({key::alt_h, key::esc});
        edit_text(0, call == 3 ? 1 : 0);   // the last from a prompt: no help
        // Takes the Esc off the stack as well as checking it. Left there, it would be the first
        // key the next call reads, and Alt-H would not be reached.
        EXPECT_EQ(pushed(), key::esc);
    }
    // Page 0 is the plain field, 2 the grid column and 4 line mode. The fourth call adds no page.
    EXPECT_EQ(spy::pages, (std::vector<int>{0, 2, 4}));
}

// A documents key machine that echoes F6 as '~' and opens the list on Enter.
struct fake_machine {
    static inline int state = 0;
    static inline int scraps_flag = -1;
    static inline int browsed = -1;
    // The first key of a sequence is swapped for '~' and answered with 0, which lets the editor
    // type it. The second ends the sequence: Enter gives 1, completed, any other key 4, aborted.
    static int step(key_code* key) {
        if (state == 0) {
            state = 1;
            *key = '~';
            return 0;
        }
        state = 0;
        return *key == key::enter ? 1 : 4;
    }
    static int active() { return state != 0; }
    static void set_scraps(int on) { scraps_flag = on; }
    static int browse(int scraps) {
        browsed = scraps;
        return 0;
    }
};

// F6 types '~' after "ab" and starts the sequence; Enter completes it, so browse_documents is
// called and F6 is what comes back. The flag passed along tells the two keys apart: 0 for F6, 1
// for Shift-F6.
TEST_F(Editor, DocumentsKeysGoThroughTheSequenceMachine) {
    fake_machine::state = 0;
    editor_hooks.documents_key_step = fake_machine::step;
    editor_hooks.documents_sequence_active = fake_machine::active;
    editor_hooks.set_scraps_flag = fake_machine::set_scraps;
    editor_hooks.browse_documents = fake_machine::browse;
    // Room for the field's 20 characters and the terminator.
    std::array<char, 21> value{};
    bind_edit_field("AA-1-1", value.data(), 20, one_row_layout(20, 3, 5));
    one_row(20, "ab");
    keys_in({key::f6, key::enter});
    EXPECT_EQ(std::string(edit_text(2, 0)), "ab~");
    EXPECT_EQ(fake_machine::scraps_flag, 0);
    EXPECT_EQ(fake_machine::browsed, 0);
    EXPECT_EQ(text_editor.browse_choice, -2);
    // The edited text has to be in the bound value too, not just in the editor's buffer.
    EXPECT_STREQ(value.data(), "ab~");
    EXPECT_EQ(pushed(), key::f6);

    // An aborted sequence goes on editing.
    one_row(20, "ab");
    // The 'x' is swallowed by the aborted sequence and does not show in the text. The '~' typed at
    // its start stays, and Enter, no longer part of a sequence, leaves the field as usual.
    keys_in({key::shift_f6, 'x', key::enter});
    EXPECT_EQ(std::string(edit_text(2, 0)), "ab~");
    EXPECT_EQ(fake_machine::scraps_flag, 1);
    EXPECT_EQ(pushed(), key::enter);
}

// Scraps: Shift-F6, a number, Enter inserts the scraps at the caret; the
// editor lays the text out again and puts the caret after them.
struct fake_scraps {
    static inline int state = 0;
    static int step(key_code* key) {
        if (state == 0) {
            state = 1;
            *key = '~';
            return 0;
        }
        state = 0;
        return *key == key::enter ? 1 : 4;
    }
    static int active() { return state != 0; }
    static int chosen() { return 3; }
    // Removes the echoed '~' before the caret. The buffer is changed first, while the caret index
    // still points behind the echo; then the cell and the index step back together, so that screen
    // and text agree.
    static void erase() {
        backspace_char(text_field.text_buffer.data(), text_field.caret.index);
        prev_text_cell();
        --text_field.caret.index;
    }
    // Both letters go in at the same index, so the one inserted last stands first: 'Y', then 'X'
    // gives "XY". The 2 returned is the number of characters added.
    static int insert() {
        insert_char('Y', text_field.text_buffer.data(), text_field.caret.index);
        insert_char('X', text_field.text_buffer.data(), text_field.caret.index);
        return 2;
    }
    // Marks only index 0, so that a single cell differs in colour.
    static int mark(int index) { return index == 0; }
};

TEST_F(Editor, ScrapsAreInsertedAtTheCaret) {
    fake_scraps::state = 0;
    editor_hooks.documents_key_step = fake_scraps::step;
    editor_hooks.documents_sequence_active = fake_scraps::active;
    editor_hooks.chosen_number = fake_scraps::chosen;
    editor_hooks.erase_key_echo = fake_scraps::erase;
    editor_hooks.insert_or_save_scraps = fake_scraps::insert;
    text_field.is_scrap_mark = fake_scraps::mark;
    std::array<char, 21> value{};
    bind_edit_field("AA-1-1", value.data(), 20, one_row_layout(20, 3, 5));
    one_row(20, "abcd");
    // Shift-F6 echoes '~' at index 2 and the first Enter completes the sequence: the echo is
    // erased, "XY" goes in at 2 and the caret moves to 2 + 2 = 4. The second Enter is an ordinary
    // one and leaves the field.
    keys_in({key::shift_f6, key::enter, key::enter});
    EXPECT_EQ(std::string(edit_text(2, 0)), "abXYcd");
    EXPECT_EQ(text_field.caret.index, 4);
    EXPECT_EQ(pushed(), key::enter);
    EXPECT_EQ(screen_text(3, 5, 7), "abXYcd_");
    EXPECT_EQ(colours(3, 5, 7), "5777776");   // the character at a scrap mark
}

// Random typing into every text field of a fixture page (a field list with one
// field per layout row, the 936-character field among them, and one-row text,
// number and right-text fields), entered the way the page engine enters them:
// the buffer stays in bounds, the caret inside the text and on the cell of its
// character, and the screen shows the start of the text.
std::vector<field_item> fixture_page() {
    std::vector<field_item> page;
    // Starts at 1 because a layout number of 0 stands for a one-row field, as in the items added
    // below.
    for (int n = 1; n < text_layout_rows; ++n) {
        const text_layout_row& l = text_layout[static_cast<size_t>(n)];
        page.push_back(field_item{0, 0, nullptr, make_type(kind_text), l.row, l.column, static_cast<uint16_t>(l.length),
                                  make_format(6), static_cast<uint8_t>(n), nullptr});
    }
    const struct { field_kind kind; int row, col, length; } one_row_fields[] = {
        {kind_text, 3, 10, 1}, {kind_text, 3, 10, 25}, {kind_text, 4, 5, 60}, {kind_number, 3, 30, 12},
        {kind_right, 3, 50, 20}, {kind_adjustment, 5, 40, 8},
    };
    for (const auto& f : one_row_fields)
        page.push_back(field_item{0, 0, nullptr, make_type(f.kind), static_cast<uint8_t>(f.row), static_cast<uint8_t>(f.col),
                                  static_cast<uint16_t>(f.length), make_format(6), 0, nullptr});
    return page;
}

// Typing runs either slower than the display (every redisplay completes) or
// ahead of it (a key is always waiting: redisplays stop early and the caret's
// row is shown provisionally until a caret key finishes the display).
struct RandomTyping : Editor, ::testing::WithParamInterface<int> {
    // A fixed seed, so a failing run can be repeated with the same keys.
    std::mt19937 rng{20260101};

    void SetUp() override {
        Editor::SetUp();
        keyq.after = GetParam();
        editor_hooks.today = [](int* y, int* m, int* d) { *y = 1992, *m = 7, *d = 4; };
    }

    // Rounds of random keys into one field, entered again after every key that
    // leaves it; the last round ends with a word longer than the field.
    void type_randomly(const field_item& field, int rounds, int keys_per_round) {
        const key_code editing[] = {key::left,   key::right, key::up,     key::down,      key::home,
                                    key::end,    key::del,   key::backspace, key::ctrl_left, key::ctrl_right,
                                    kc::ctrl_t,  key::ins,   kc::alt_t,   kc::ctrl_y,     key::enter,
                                    key::tab,    key::pgdn};
        std::string value;
        for (int round = 0; round < rounds; ++round) {
            keyq.words.clear();
            for (int i = 0; i < keys_per_round; ++i) {
                // Three keys in four are characters: 20 in 100 of them blanks, 5 hyphens, the rest
                // printable. 33 + r % 94 stays within 33 to 126: r = 93 gives 126 and r = 94 wraps
                // to 33.
                if (rng() % 4 != 0) {
                    const int r = static_cast<int>(rng() % 100);
                    keyq.words.push_back(static_cast<key_code>(r < 20 ? ' ' : r < 25 ? '-' : 33 + r % 94));
                } else {
                    keyq.words.push_back(editing[rng() % std::size(editing)]);
                }
            }
            if (round == rounds - 1)
                for (int i = 0; i < field.length + 30; ++i) keyq.words.push_back('w');
            // Esc ends the round, as it is not among the editing keys above. Each call takes keys
            // up to one that leaves, so the loop below finishes once this Esc has been read.
            keyq.words.push_back(key::esc);
            int caret = 0;
            while (!keyq.words.empty()) {
                video::reset();
                const text_layout_row& layout = field.layout == 0
                                                    ? one_row_layout(field.length, field.value_row, field.value_col)
                                                    : text_layout[field.layout];
                lay_out(layout, value.c_str());
                edit_text(caret, 0);
                // Takes the leaving key off the stack, or the next edit would read it again and
                // leave at once.
                const key_code k = pushed();
                const std::string t = text();
                ASSERT_LE(t.size(), static_cast<size_t>(text_limit));
                ASSERT_EQ(text_field.text_buffer[text_buffer_size - 1], 0);
                ASSERT_LE(text_field.caret.index, static_cast<int>(t.size()));
                if (k != key::pgdn) {
                    const row_segment& last = text_field.row_segments[static_cast<size_t>(text_field.pair_count - 1)];
                    const std::string shown = shown_text(layout.row, last.second_width ? last.second_row : last.first_row);
                    ASSERT_EQ(shown, t.substr(0, shown.size())) << "after key " << k << "\n" << video::dump_text();
                    ASSERT_LE(shown.size(), static_cast<size_t>(field.length)) << "after key " << k << "\n" << video::dump_text();
                    // A text of at most half the field's length is expected to show in full,
                    // however its words wrap. Longer ones are held only to the prefix check above.
                    if (t.size() * 2 <= field.length) {
                        ASSERT_EQ(shown, t);
                    }
                    // The caret's cell shows the character at the caret's index.
                    const text_caret& c = text_field.caret;
                    // At the end of the text there is no character under the caret, and a caret
                    // past the last pair has no cell, so neither is compared.
                    if (c.pair < text_field.pair_count && c.index < static_cast<int>(t.size())) {
                        ASSERT_EQ(static_cast<char>(video::at(c.row, c.col).ch), t[static_cast<size_t>(c.index)])
                            << "caret " << c.index << " at " << c.row << "," << c.col << " after key " << k << "\n"
                            << video::dump_text();
                    }
                }
                // The page engine keeps what fits and re-enters on Right.
                value = t.substr(0, field.length);
                caret = k == key::right ? text_field.caret.index : 0;
            }
            ASSERT_LE(value.size(), field.length);
        }
    }
};

TEST_P(RandomTyping, StaysInsideEveryFieldOfTheFixturePage) {
    const std::vector<field_item> page = fixture_page();
    for (size_t f = 0; f < page.size(); ++f) {
        SCOPED_TRACE(testing::Message() << "field " << f << " layout " << int(page[f].layout));
        type_randomly(page[f], 4, 300);
        // An ASSERT inside type_randomly returns from that function only; without this check the
        // loop would go on with the remaining fields after a failure.
        if (HasFatalFailure()) return;
    }
}

// The same over every typed field (text, number, adjustment, right text) of
// every screen of the form whose rows are its own.
TEST_P(RandomTyping, StaysInsideEveryTypedFieldOfTheForm) {
    // Counts the fields typed into, so that the test cannot pass by skipping every one of them.
    int typed = 0;
    for (int s = 0; s < screen_count; ++s) {
        const screen_layout& screen = screen_layouts[s];
        // A placeholder screen, or one without a field list, has no items to walk.
        if (screen.placeholder || !screen.fields) continue;
        for (const field_item* f = screen.fields; !f->is_end(); ++f) {
            const field_kind kind = f->kind();
            if (kind != kind_text && kind != kind_number && kind != kind_adjustment && kind != kind_right) continue;
            if (f->length == 0) continue;
            SCOPED_TRACE(testing::Message() << "screen " << s + 1 << " item " << f - screen.fields + 1);
            type_randomly(*f, 2, 60);
            if (HasFatalFailure()) return;
            ++typed;
        }
    }
    EXPECT_GT(typed, 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RandomTyping, ::testing::Values(1 << 30, 0));

TEST_F(Editor, TypingPastAFullFieldBeepsForEveryKey) {
    one_row(5, "");
    // Of 1000 keys the field takes 5 and refuses 995, each with its own beep. The sixth cell on
    // the screen, outside the field, has to stay blank.
    keyq.words.assign(1000, 'x');
    keys_in({key::enter});
    bell.bells = 0;
    EXPECT_EQ(std::string(edit_text(0, 0)), "xxxxx");
    EXPECT_EQ(bell.bells, 995);
    EXPECT_EQ(text_field.caret.index, 5);
    EXPECT_EQ(screen_text(3, 5, 6), "xxxxx ");
}

}  // namespace
}  // namespace text_tests

namespace text_tests {
namespace {

// Words of `n` characters in all, the last one ending in the n-th.
std::string words_of(int n, char letter) {
    std::string s;
    while (static_cast<int>(s.size()) < n) {
        const int left = n - static_cast<int>(s.size());
        // Stopping at left - 2 leaves room for the blank and at least one more letter, so the text
        // does not end in a blank. For n = 10: a word of 3 and a blank make 4, then the remaining
        // 6 form the last word. Zero or less gives an empty string.
        const int word = left <= 8 ? left : std::min(left - 2, 3 + static_cast<int>(s.size()) % 5);
        s.append(static_cast<size_t>(word), letter);
        if (static_cast<int>(s.size()) < n) s += ' ';
    }
    return s;
}

// A text that fills every row of the laid-out field exactly and puts a blank
// right after each row's last cell: a first row ends on its last cell with
// that blank, a second row keeps the blank in the cell past its limit. Then
// more words, past the field's length.
std::string tight_text() {
    // Reads the row widths from text_field, so the layout has to be converted before this is
    // called.
    std::string s;
    char letter = 'a';
    for (int p = 0; p < text_field.pair_count; ++p) {
        const row_segment& r = text_field.row_segments[static_cast<size_t>(p)];
        // One letter less than the width leaves the row's last cell for the blank. A first width
        // of 1 or 0 has no room for a word and is passed over.
        if (r.first_width > 1) s += words_of(r.first_width - 1, letter++) + ' ';
        if (r.second_width > 0) s += words_of(r.second_width, letter++) + ' ';
        // A pair uses at most two letters, so one starting at 'y' reaches no further than 'z'
        // before the count goes back to 'a'.
        if (letter > 'y') letter = 'a';
    }
    return s + words_of(60, 'z');
}

struct PastTheEnd : Editor, ::testing::WithParamInterface<int> {
    void SetUp() override {
        Editor::SetUp();
        keyq.after = GetParam();
    }
};

// Every layout of the form's table and the one-row fields, typed into past
// their end with a text that takes every cell a row can give, and natural
// words: the page never shows a character the field does not store, neither
// while typing nor when the stored value is laid out again.
TEST_P(PastTheEnd, AFieldShowsOnlyWhatItStores) {
    const std::string natural =
        "alfa bravo charlie delta echo foxtrot golf hotel india juliet kilo lima mike november oscar papa quebec romeo ";
    for (const field_item& field : fixture_page()) {
        const text_layout_row& layout =
            field.layout == 0 ? one_row_layout(field.length, field.value_row, field.value_col) : text_layout[field.layout];
        // Sets up the row segments of this layout, which both the last-row lookup below and
        // tight_text() read.
        SCREEN_CONVERT(layout);
        const row_segment& last = text_field.row_segments[static_cast<size_t>(text_field.pair_count - 1)];
        const int last_row = last.second_width ? last.second_row : last.first_row;
        std::string many;
        while (many.size() < static_cast<size_t>(field.length) + 40) many += natural;
        for (const std::string& typed : {tight_text(), many}) {
            SCOPED_TRACE(testing::Message() << "layout " << int(field.layout) << " length " << field.length << " text "
                                            << (typed == many ? "natural" : "tight"));
            video::reset();
            lay_out(layout, "");
            keyq.words.clear();
            // Keeps the typed text within text_limit, the most the tests allow the editor to hold.
            for (char c : typed.substr(0, std::min<size_t>(typed.size(), text_limit))) keyq.words.push_back(static_cast<uint8_t>(c));
            keyq.words.push_back(key::enter);
            edit_text(0, 0);
            // Called to throw the Enter away, so that the next text does not start with a key
            // already waiting.
            pushed();
            const std::string stored = text().substr(0, field.length);
            const std::string shown = shown_text(layout.row, last_row);
            // The field holds exactly what its page shows: the keys past it were refused.
            EXPECT_EQ(shown, text()) << video::dump_text();

            video::reset();
            lay_out(layout, stored.c_str());
            const std::string again = shown_text(layout.row, last_row);
            // The size is checked first: a row showing more characters than were stored would be
            // caught here, and the comparison after it covers what those characters are.
            EXPECT_LE(again.size(), stored.size()) << video::dump_text();
            EXPECT_EQ(again, stored.substr(0, again.size())) << video::dump_text();
        }
        // Looks at any failure, as the checks above are EXPECTs and do not count as fatal.
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, PastTheEnd, ::testing::Values(1 << 30, 0));

}  // namespace
}  // namespace text_tests
