#include "addenda/section_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "common/documents_file.h"
#include "addenda/editor_test_support.h"
#include "addenda/field_documents.h"

namespace editor_test {
namespace {

namespace sk = section_keys;
using K = std::vector<key_code>;
const std::string x70(70, 'x');

struct SectionEditor : fixture {
    static constexpr int s = 1;   // "A.Legal Description", attached to AA-1-7
    void open_from_menu() { open_addendum_section(text_field.text_buffer.data(), s, 1, -1); }
};

std::string ruler_with(int column, char kind) {
    std::string r = ruler_text;
    r[static_cast<size_t>(column)] = kind;
    return r;
}

TEST_F(SectionEditor, Keys) {
    struct key_case {
        const char* name;
        section_spec before;
        K keys;
        section_spec after;
        int bells = 0;
    };
    const key_case cases[] = {
        {"typing opens on the end of the last line", {{"one", P}, {"two", P}}, K{'!'}, {{"one", P}, {"two!", P}}},
        {"the 78th character moves the last word down and pulls the next line up",
         {{x70 + " abcdef", 0}, {"tail", P}}, K{key::ctrl_home, key::end, 'g', 'Z'},
         {{x70, 0}, {"abcdefgZ tail", P}}},
        {"the 78th character typed inside the line wraps with the cursor kept",
         {{x70 + " abcdef", P}}, K{key::ctrl_home, 'Q', 'R'}, {{"QR" + x70, 0}, {"abcdef", P}}},
        {"the cursor follows its character into the moved word", {{x70 + " abcdef", P}},
         K{key::ctrl_home, key::end, key::left, key::left, key::left, key::left, 'Z', '!'},
         {{x70, 0}, {"abZ!cdef", P}}},
        {"Del at the end of a paragraph joins the next one", {{"one", P}, {"two", P}},
         K{key::ctrl_home, key::end, key::del}, {{"one two", P}}},
        {"Del inside a line pulls words up", {{"one", 0}, {"two", P}}, K{key::ctrl_home, key::del}, {{"ne two", P}}},
        {"Enter splits the line with a hard return", {{"hello world", P}},
         K{key::ctrl_home, key::right, key::right, key::right, key::right, key::right, key::enter, '>'},
         {{"hello", P}, {"> world", P}}},
        {"Enter at column 0 of a ruler line puts an empty line before it", {{"text", P}, {ruler_text, line_ruler}},
         K{key::home, key::enter}, {{"text", P}, {"", P}, {ruler_text, line_ruler}}},
        {"^Y on the last line empties it", {{"one", P}, {"two", P | line_alt_m}}, K{sk::ctrl_y}, {{"one", P}, {"", 0}}},
        {"^Y removes any other line", {{"one", P}, {"two", P}}, K{key::ctrl_home, sk::ctrl_y, '>'}, {{">two", P}}},
        {"Down reflows the paragraph first", {{"a", 0}, {"b", 0}, {"c", P}}, K{key::ctrl_home, key::down, '!'},
         {{"a b c!", P}}},
        {"Up to the previous line keeps the column", {{"abcdef", P}, {"xy", P}}, K{key::home, key::right, key::up, '!'},
         {{"a!bcdef", P}, {"xy", P}}},
        {"Right at the end of a line goes to the next", {{"ab", P}, {"cd", P}},
         K{key::ctrl_home, key::end, key::right, '!'}, {{"ab", P}, {"!cd", P}}},
        {"Left at column 0 goes to the end of the previous line", {{"ab", P}, {"cd", P}},
         K{key::home, key::left, '!'}, {{"ab!", P}, {"cd", P}}},
        {"Backspace at column 0 does nothing", {{"ab", P}, {"cd", P}}, K{key::home, key::backspace}, {{"ab", P}, {"cd", P}}},
        {"Alt-M marks the whole paragraph", {{"a", 0}, {"b", P}, {"c", P}}, K{key::ctrl_home, key::alt_m},
         {{"a", line_alt_m}, {"b", P | line_alt_m}, {"c", P}}},
        {"Alt-C twice leaves no mark", {{"a", 0}, {"b", P}}, K{sk::alt_c, sk::alt_c}, {{"a", 0}, {"b", P}}},
        {"Alt-I puts a default ruler before the line", {{"one", P}}, K{sk::alt_i},
         {{ruler_text, line_ruler}, {"one", P}}},
        {"typing on a ruler line sets stops in capitals", {{ruler_text, line_ruler}, {"one", P}},
         K{key::ctrl_home, key::right, key::right, 'r'}, {{ruler_with(2, 'R'), line_ruler}, {"one", P}}},
        {"a stop typed past a ruler's last column is dropped", {{ruler_text, line_ruler}}, K{'l', 'd'},
         {{ruler_with(77, 'L'), line_ruler}}},
        {"Tab goes to the stop of the ruler in force", {{ruler_with(10, 'L'), line_ruler}, {"ab", P}},
         K{key::tab, 'c'}, {{ruler_with(10, 'L'), line_ruler}, {"ab        c", P}}},
        {"Tab on a ruler line beeps", {{ruler_with(10, 'L'), line_ruler}}, K{key::tab}, {{ruler_with(10, 'L'), line_ruler}}, 1},
        {"printable keys beep while a block is marked", {{"ab", P}}, K{sk::ctrl_k, 'B', 'x', key::esc},
         {{"ab", P}}, 1},
        {"Enter beeps while a block is marked", {{"ab", P}}, K{sk::ctrl_k, 'B', key::enter, key::esc}, {{"ab", P}}, 1},
        {"an unknown key beeps", {{"ab", P}}, K{key::f10}, {{"ab", P}}, 1},
    };
    for (const key_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        put_lines(s, c.before);
        keys_in(c.keys);
        keys_in({key::f3});
        open_from_menu();
        EXPECT_EQ(section_lines(s), c.after);
        EXPECT_EQ(bell.bells, c.bells);
        EXPECT_TRUE(keyq.words.empty());
        EXPECT_EQ(window_level(), -1);
    }
}

TEST_F(SectionEditor, WindowAndMarginMarks) {
    put_lines(s, {{"one", P}, {"two", P | line_alt_c | line_alt_m}, {"three", line_alt_c}, {ruler_text, line_ruler},
                  {"four", 0}});
    keyq.snap_at = 0;
    keys_in({key::esc});
    open_from_menu();
    const std::vector<std::string>& rows = keyq.rows;
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[12].substr(34, 10), " ADDENDUM ");
    EXPECT_EQ(rows[12].substr(54, 20), "Remaining Lines: " + std::to_string(count_free_lines(s)));
    EXPECT_EQ(rows[13].substr(1, 78), ruler_text);
    EXPECT_EQ(rows[14].substr(0, 5), "\xB3one ");
    EXPECT_EQ(rows[14][79], '<');
    EXPECT_EQ(rows[15][79], '*');
    EXPECT_EQ(rows[16][79], '+');
    EXPECT_EQ(static_cast<uint8_t>(rows[17][79]), ruler_blank);
    EXPECT_EQ(static_cast<uint8_t>(rows[18][79]), 179);
    EXPECT_EQ(static_cast<uint8_t>(rows[19][79]), 179);   // below the section's end
    EXPECT_EQ(rows[24].substr(26, 27), " <F3>,<ESC> RETURN TO FORM ");
    EXPECT_EQ(keyq.colours[14][79], '1');
    EXPECT_EQ(keyq.colours[15][79], '2');   // the Alt-M mark
    EXPECT_EQ(keyq.colours[18][79], '3');
    EXPECT_EQ(keyq.colours[14].substr(1, 3), "777");
    EXPECT_EQ(keyq.colours[19].substr(1, 78), std::string(78, 'b'));   // an empty row below the end
    // Leaving restores what the window covered.
    EXPECT_EQ(screen_text(14, 1, 3), "   ");
}

TEST_F(SectionEditor, BlockHighlight) {
    put_lines(s, {{"abcdef", P}, {"ghijkl", P}});
    // Mark from column 2 of the first line through column 3 of the second.
    keys_in({key::ctrl_home, key::right, key::right, section_keys::ctrl_k, 'B', key::down, key::right,
             section_keys::ctrl_k, 'K', key::f3});
    keyq.snap_at = 9;
    open_from_menu();
    EXPECT_EQ(keyq.colours[14].substr(1, 6), "779999");
    EXPECT_EQ(keyq.colours[15].substr(1, 6), "999977");
    EXPECT_EQ(section_editor.block_mode, 2);
}

TEST_F(SectionEditor, PagingKeepsTheCurrentLineOnTheWindow) {
    section_spec lines;
    for (int k = 0; k < 25; ++k) lines.push_back({"line " + std::to_string(k), P});
    put_lines(s, lines);
    struct case_keys {
        const char* name;
        K keys;
        std::string line;   // the current line's text afterwards
        int row;
    };
    const case_keys cases[] = {
        {"opening shows the last ten lines", K{}, "line 24", 23},
        {"Ctrl-Home", K{key::ctrl_home}, "line 0", 14},
        {"PgUp from the end", K{key::pgup}, "line 14", 14},
        {"PgUp near the top goes to the first line", K{key::ctrl_home, key::down, key::down, key::pgup}, "line 0", 14},
        {"PgDn", K{key::ctrl_home, key::pgdn}, "line 10", 14},
        {"Up on the top row scrolls", K{key::ctrl_home, key::pgdn, key::up}, "line 9", 14},
        {"Down on the bottom row scrolls", K{key::up, key::down, key::down}, "line 24", 23},
        {"Ctrl-PgUp goes to the paragraph start, then the one before", K{key::home, key::ctrl_pgup}, "line 23", 14},
        {"Ctrl-PgDn goes to the next paragraph", K{key::ctrl_home, key::ctrl_pgdn}, "line 1", 14},
    };
    for (const case_keys& c : cases) {
        SCOPED_TRACE(c.name);
        reset_section_editor();
        keyq.words.clear();
        keys_in(c.keys);
        keys_in({key::f3});
        open_from_menu();
        EXPECT_EQ(std::string(line_at(section_editor.current_line)->text), c.line);
        EXPECT_EQ(section_editor.row, c.row);
    }
}

TEST_F(SectionEditor, NoFreeLineStopsQuietly) {
    put_lines(s, {{"hello world", P}});
    fill_store();
    keys_in({key::ctrl_home, key::right, key::enter, sk::alt_i, key::f3});
    open_from_menu();
    EXPECT_EQ(section_lines(s), (section_spec{{"hello world", P}}));
}

// A full section: typing that would need a new line (a line of 78 characters
// growing) is refused with a beep and a message on row 24; every word typed
// before stays, and so does the line that was full.
TEST_F(SectionEditor, AFullSectionRefusesTypingThatNeedsALine) {
    const std::string full = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicr";
    ASSERT_EQ(full.size(), 78u);
    struct typing_case {
        const char* name;
        K keys;
        section_spec after;
        int bells;
    };
    const typing_case cases[] = {
        {"in the middle of a full line", K{key::ctrl_home, key::right, key::right, 'Q', 'R'},
         {{full, P}, {"end", P}}, 2},
        {"at the end of a full line", K{key::ctrl_home, key::end, 'Z'}, {{full, P}, {"end", P}}, 1},
        {"a short line still takes keys", K{key::ctrl_home, key::down, key::end, 's'}, {{full, P}, {"ends", P}}, 0},
    };
    for (const typing_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        put_lines(s, {{full, P}, {"end", P}});
        fill_store();
        keys_in(c.keys);
        keyq.snap_at = static_cast<int>(c.keys.size());
        keys_in({key::f3});
        open_from_menu();
        EXPECT_EQ(section_lines(s), c.after);
        EXPECT_EQ(bell.bells, c.bells);
        if (c.bells) {
            ASSERT_FALSE(keyq.rows.empty());
            EXPECT_NE(keyq.rows[24].find("No Lines Remaining"), std::string::npos) << keyq.rows[24];
        }
    }
}

// The date (Alt-T) that would take a line past the width of a full section
// is taken back; what was typed on the line before it stays.
TEST_F(SectionEditor, AFullSectionRefusesADatePastTheWidth) {
    put_lines(s, {{x70, P}});
    fill_store();
    keys_in({key::ctrl_home, key::end, 'a', 'b', sk::alt_t, 'c', key::f3});
    open_from_menu();
    EXPECT_EQ(section_lines(s), (section_spec{{x70 + "abc", P}}));
    EXPECT_EQ(bell.bells, 1);
}

TEST_F(SectionEditor, ZapLoadsTheDefaultText) {
    put_lines(s, {{"mine", P}});
    section_hooks.confirm_zap = [] { return 1; };
    keys_in({sk::alt_z, key::f3});
    open_from_menu();
    // No DEFAULTS file: the section is left one empty line.
    EXPECT_EQ(section_lines(s), (section_spec{{"", 0}}));
}

int saves = 0, extractions = 0;

TEST_F(SectionEditor, SaveAndExtractGoToTheirOwners) {
    saves = extractions = 0;
    section_hooks.save_report = [] {
        put_text(24, 1, "Saving...(  1)", 5);
        ++saves;
        return 0;
    };
    section_hooks.extract_section = [](int section) {
        extractions += section == 1;
        put_lines(1, {{"from another report", P}});
    };
    put_lines(s, {{"mine", P}});
    keys_in({key::f2, section_keys::alt_x, '!', key::f3});
    keyq.snap_at = 2;
    open_from_menu();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(extractions, 1);
    EXPECT_EQ(keyq.rows[24].substr(26, 27), " <F3>,<ESC> RETURN TO FORM ");
    EXPECT_EQ(keyq.rows[24].substr(10, 5), "\xC4\xC4\xC4\xC4\xC4");
    // After the extraction the cursor stands at the end of the new text.
    EXPECT_EQ(section_lines(s), (section_spec{{"from another report!", P}}));
}

TEST_F(SectionEditor, ZapAsksFirst) {
    put_lines(s, {{"mine", P}});
    keys_in({sk::alt_z, 'n', key::f3});
    open_from_menu();
    EXPECT_EQ(section_lines(s), (section_spec{{"mine", P}}));
}

struct FromField : SectionEditor {
    char value[200] = {};
    // The field AA-1-7 of `length` with its value laid out on row 3.
    void field(const char* text, int length) {
        std::snprintf(value, sizeof value, "%s", text);
        const text_layout_row layout = one_row_layout(length, 3, 5);
        bind_edit_field("AA-1-7", value, length, layout);
        SCREEN_CONVERT(layout);
        INIT_TEXT(value);
    }
    void open_from_field() { open_addendum_section(text_field.text_buffer.data(), s, 0, -1); }
};

TEST_F(FromField, TheTextGoesAndComesBack) {
    struct field_case {
        const char* name;
        section_spec section;
        const char* value;
        int length;
        K keys;
        const char* value_after;
        section_spec section_after;
    };
    const std::string y50 = "The subject is a " + std::string(50, 'y'), y55 = "The subject is a " + std::string(55, 'y');
    const std::string hyphen_text = y50 + " and-so-on with more words", blank_text = y55 + " abcdefghij klm";
    const field_case cases[] = {
        {"moved in and imported back on Y", {{"", 0}}, "hello world", 40, K{'!', key::f3, 'Y'}, "hello world!",
         {{"", 0}}},
        {"moved in and kept on N: the field shows the marker", {{"", 0}}, "hello world", 40, K{key::f3, 'n'},
         "See Attached Addendum.", {{"hello world", 0}}},
        {"too long for the field: the marker without asking", {{"", 0}}, "hello world", 12, K{key::f3},
         "See Attached", {{"hello world", 0}}},
        {"a marker over an emptied section is removed", {{"", 0}}, "See Attached Addendum.", 40,
         K{key::ctrl_home, sk::ctrl_y, key::f3}, "", {{"", 0}}},
        {"a section with text of its own takes nothing and gives nothing", {{"mine", P}}, "field text", 40,
         K{key::f3}, "field text", {{"mine", P}}},
        {"a long text breaks before a blank within 20 characters", {{"", 0}}, blank_text.c_str(), 150,
         K{key::f3, 'n'}, "See Attached Addendum.", {{y55, 0}, {"abcdefghij klm", 0}}},
        {"or after a hyphen", {{"", 0}}, hyphen_text.c_str(), 150, K{key::f3, 'n'}, "See Attached Addendum.",
         {{y50 + " and-so-", 0}, {"on with more words", 0}}},
    };
    for (const field_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        put_lines(s, c.section);
        field(c.value, c.length);
        keys_in(c.keys);
        open_from_field();
        EXPECT_STREQ(value, c.value_after);
        EXPECT_STREQ(text_field.text_buffer.data(), c.value_after);
        EXPECT_EQ(section_lines(s), c.section_after);
        EXPECT_TRUE(keyq.words.empty());
        EXPECT_EQ(text_editor.line_mode, 0);
    }
}

TEST_F(FromField, TypingPastAFullFieldTakesTheCharacterAlong) {
    put_lines(s, {{"", 0}});
    field("abcde", 5);
    // The text editor puts the key typed past the end into the text first.
    std::snprintf(text_field.text_buffer.data(), text_buffer_size, "abcdef");
    keys_in({key::f3});
    open_from_field();
    EXPECT_EQ(section_lines(s), (section_spec{{"abcdef", 0}}));
    EXPECT_STREQ(value, "See A");
}

TEST_F(FromField, ImportWithoutAskingUnderTheOption) {
    std::array<uint8_t, 4096> block{};
    put_lines(s, {{"", 0}});
    field("short", 40);
    // The option byte lives in the loader settings.
    struct restore {
        ~restore() { detach_loader_block(); }
    } r;
    attach_loader_block(block);
    set_block_u8(lb::at(lb::import_addendum), 1);
    keys_in({key::f3});
    open_from_field();
    EXPECT_STREQ(value, "short");
}

TEST_F(SectionEditor, DocumentsAreInsertedAtTheCursor) {
    put_lines(s, {{"before after", P}});
    section_hooks.documents_file = [](int scraps, const char* id, char* path, int size) {
        std::snprintf(path, static_cast<size_t>(size), "%s:%s", scraps ? "scraps" : "docs", id);
        return 1;
    };
    static std::string list;
    list.clear();
    section_hooks.clear_number_list = [] { list.clear(); };
    section_hooks.number_list = [] { return list.c_str(); };
    section_hooks.number_list_key = [](key_code k) {
        list += static_cast<char>(k);
        return 1;
    };
    section_hooks.read_first_string = [](const char* path, int n, char* out, int size) {
        if (std::string(path) != "docs:AA-1-7" || n > 2) return 0;
        std::snprintf(out, static_cast<size_t>(size), "%s", n == 1 ? "first doc" : "second");
        return 1;
    };
    keys_in({key::ctrl_home});
    for (int k = 0; k < 7; ++k) keys_in({key::right});
    keys_in({key::f6, '1', ',', '3', ',', '2', key::enter, key::f3});
    open_from_menu();
    EXPECT_EQ(section_lines(s), (section_spec{{"before first doc second after", P}}));
}

TEST_F(SectionEditor, DocumentsFromTheSectionsOwnDocumentsFile) {
    reset_documents_keys();
    const std::vector<std::string> first{"stored text"}, second{"more"};
    ASSERT_EQ(write_doc("C:\\AA-1-7.XYD", first, 1), 0);
    ASSERT_EQ(write_doc("C:\\AA-1-7.XYD", second, 2), 1);
    put_lines(s, {{"", 0}});
    keys_in({key::f6, '2', ',', '9', key::backspace, key::backspace, ',', '1', key::enter, key::f3});
    open_from_menu();
    EXPECT_EQ(section_lines(s), (section_spec{{"more stored text", 0}}));
    EXPECT_EQ(bell.bells, 0);
}

// Opened from the list of sections, the browser is the section's own: its
// documents file and widths, not those of the page field visited last, and
// renumbering works there.
TEST_F(SectionEditor, TheBrowserUsesTheSectionsOwnFileAndWidths) {
    reset_documents_keys();
    char last_field[24] = "SPRINGFIELD";
    bind_edit_field("AA-1-3", last_field, 23, one_row_layout(23, 4, 8));
    const std::string long_text = "A long stored paragraph that is much wider than the city field";
    ASSERT_EQ(write_doc("C:\\AA-1-7.XYD", std::vector<std::string>{""}, 1), 0);
    ASSERT_EQ(write_doc("C:\\AA-1-7.XYD", std::vector<std::string>{long_text}, 2), 1);
    put_lines(s, {{"", 0}});
    keys_in({key::f6, key::enter});
    keyq.snap_at = keyq.reads + 2;
    keys_in({'R', 'Y', key::esc, key::f3});
    open_from_menu();
    ASSERT_FALSE(keyq.rows.empty());
    std::string screen;
    for (const std::string& r : keyq.rows) screen += r + "\n";
    EXPECT_NE(screen.find("VIEW DOCUMENTS (AA-1-7), 2 Available"), std::string::npos) << screen;
    EXPECT_NE(screen.find(long_text), std::string::npos) << screen;
    EXPECT_EQ(bell.bells, 0);
    EXPECT_EQ(document_count("C:\\AA-1-7.XYD"), 1);
    EXPECT_EQ(read_doc("C:\\AA-1-7.XYD", 1), (std::optional<document>{{long_text}}));
    EXPECT_EQ(holds_documents_file("C:\\AA-1-7.XYD"), 0);
}

// After documents are inserted the cursor stands right after them: what is
// typed next follows the inserted text.
TEST_F(SectionEditor, TheCursorStandsAfterInsertedDocuments) {
    struct cursor_case {
        const char* name;
        int column;
        const char* numbers;
        section_spec after;
    };
    const cursor_case cases[] = {
        {"inside a line", 7, "1", {{"before first docX after", P}}},
        {"at the line's end", 12, "1", {{"before afterfirst docX", P}}},
        {"a document that wraps the paragraph", 7, "1,2",
         {{"before first doc", 0}, {std::string(60, 'w') + "X after", P}}},
    };
    for (const cursor_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        reset_documents_keys();
        ASSERT_EQ(write_doc("C:\\AA-1-7.XYD", std::vector<std::string>{"first doc"}, 1), 0);
        ASSERT_EQ(write_doc("C:\\AA-1-7.XYD", std::vector<std::string>{std::string(60, 'w')}, 2), 1);
        put_lines(s, {{"before after", P}});
        keys_in({key::ctrl_home});
        for (int k = 0; k < c.column; ++k) keys_in({key::right});
        keys_in({key::f6});
        for (const char* n = c.numbers; *n; ++n) keys_in({static_cast<key_code>(*n)});
        keys_in({key::enter, 'X', key::f3});
        open_from_menu();
        EXPECT_EQ(section_lines(s), c.after);
    }
}

TEST_F(SectionEditor, DocumentsWithoutAFile) {
    put_lines(s, {{"text", P}});
    keys_in({key::f6, key::f3});
    keyq.snap_at = 1;
    open_from_menu();
    EXPECT_EQ(keyq.rows[24].substr(10, 22), "No Documents Available");
    EXPECT_EQ(section_lines(s), (section_spec{{"text", P}}));
}

}  // namespace
}  // namespace editor_test

namespace editor_test {
namespace {

// Every chain of the group sound: links both ways, texts within a record,
// every section with a line, no record on two chains.
void expect_sound_store() {
    std::vector<int> owner(addendum_line_count, -1);
    for (int sec = 0; sec <= 10; ++sec) {
        int i = addenda_table[static_cast<size_t>(sec)].first_line;
        ASSERT_NE(i, -1) << "section " << sec << " has no line";
        int prev = -1;
        for (int steps = 0; i != -1; ++steps) {
            ASSERT_LT(steps, addendum_line_count) << "section " << sec << " loops";
            const addendum_line* l = line_at(i);
            ASSERT_NE(l, nullptr);
            ASSERT_EQ(l->prev, prev) << "section " << sec << " line " << i;
            ASSERT_EQ(owner[static_cast<size_t>(i)], -1) << "line " << i << " on two chains";
            owner[static_cast<size_t>(i)] = sec;
            ASSERT_LE(strnlen(l->text, addendum_text_size), static_cast<size_t>(addendum_text_max));
            if (l->flags & line_ruler) {
                EXPECT_EQ(std::strlen(l->text), static_cast<size_t>(ruler_width));
            }
            prev = i;
            i = l->next;
        }
    }
}

TEST_F(SectionEditor, RandomKeysKeepTheSectionSound) {
    namespace sk = section_keys;
    const key_code pool[] = {'a', 'b', ' ', '-', 'x', 'y', 'z', ' ', key::enter, key::backspace, key::del,
                             sk::ctrl_t, sk::ctrl_y, key::left, key::right, key::up, key::down, key::home, key::end,
                             key::pgup, key::pgdn, key::ctrl_home, key::ctrl_end, key::ctrl_pgup, key::ctrl_pgdn,
                             key::tab, sk::alt_i, key::alt_m, sk::alt_c, sk::ctrl_b, sk::ctrl_a, sk::ctrl_f,
                             'r', 'l', 'd', sk::alt_t};
    const char block_letters[] = {'B', 'K', 'H', 'C', 'V', 'Y', '?', 'B', 'K', 'C', 'V'};
    std::mt19937 random(20261226);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        section_spec start;
        for (int k = 0; k < 3 + round; ++k) start.push_back({"some words of text " + std::to_string(k), static_cast<uint8_t>(k % 3 ? 0 : P)});
        put_lines(s, start);
        if (round % 4 == 3) fill_store();
        keyq.words.clear();
        for (int k = 0; k < 600; ++k) {
            if (random() % 12 == 0) {
                keys_in({sk::ctrl_k, static_cast<key_code>(block_letters[random() % sizeof block_letters])});
                keys_in({key::enter});   // closes the information box when it is open
            } else {
                keys_in({pool[random() % std::size(pool)]});
            }
        }
        keys_in({key::esc, key::esc, key::f3});
        // Keys after the editor has ended are left over; the store is what counts.
        try {
            open_from_menu();
        } catch (const std::runtime_error&) {
            ADD_FAILURE() << "the keys ran out inside the editor";
        }
        EXPECT_LT(keyq.words.size(), 3u) << "the editor ended early";
        reset_window_stack();
        expect_sound_store();
        clear_section(2);
        if (addenda_table[2].first_line == -1) {
            const int n = alloc_addendum_line(2);
            ASSERT_NE(n, -1);
            append_section_line(2, n);
        }
    }
}

}  // namespace
}  // namespace editor_test
