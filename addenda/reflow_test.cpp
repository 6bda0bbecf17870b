#include "addenda/reflow.h"

#include <gtest/gtest.h>

#include <string>

#include "addenda/addenda_test_support.h"
#include "addenda/line_chain.h"
#include "engine/text_editor.h"

namespace {

constexpr uint8_t P = line_paragraph_end;
const std::string x70(70, 'x');
const std::string ruler_text(ruler_width, static_cast<char>(ruler_blank));

struct Reflow : store_test_base {
    static constexpr int s = 1;
    // The line index at a position of the section, -1 past its end.
    static int line_no(int section, int pos) {
        int i = addenda_table[static_cast<size_t>(section)].first_line;
        for (int k = 0; k < pos && i != -1; ++k) i = line_at(i)->next;
        return i;
    }
    static int position_of(int section, int line) {
        int i = addenda_table[static_cast<size_t>(section)].first_line;
        for (int k = 0; i != -1; ++k, i = line_at(i)->next)
            if (i == line) return k;
        return -1;
    }
    // Take every free record into section 2, so that nothing is left.
    static void fill_store() {
        for (;;) {
            const int i = alloc_addendum_line(2);
            if (i == -1) break;
            append_section_line(2, i);
        }
    }
};

TEST_F(Reflow, Paragraphs) {
    struct reflow_case {
        const char* name;
        section_spec before;
        int start, count;
        section_spec after;
        int result;   // position of the returned line
        bool full = false;
    };
    const std::string a78(78, 'a');
    std::string words;   // 79 characters of nine-letter words and blanks
    for (int k = 0; k < 8; ++k) words += "abcdefghi ";
    words.pop_back();
    std::string first77, rest;
    first77 = words.substr(0, 69);   // seven words and the six blanks between them
    rest = words.substr(70);
    const reflow_case cases[] = {
        {"short lines join; the last keeps the paragraph end",
         {{"The quick brown", 0}, {"fox jumps", 0}, {"over.", P}}, 0, -1, {{"The quick brown fox jumps over.", P}}, 0},
        {"a hyphen at a line end joins without a blank", {{"well-", 0}, {"known fact", P}}, 0, -1, {{"well-known fact", P}}, 0},
        {"a hyphen goes up while the line stays within 77",
         {{x70, 0}, {"abcde-fghij", P}}, 0, -1, {{x70 + " abcde-", 0}, {"fghij", P}}, 0},
        {"a hyphen that would make 77 stays down",
         {{x70 + "x", 0}, {"abcde-fghij", P}}, 0, -1, {{x70 + "x", 0}, {"abcde-fghij", P}}, 0},
        {"78 characters without a break are cut at 77; the rest joins without a blank",
         {{a78, 0}, {"bc def", P}}, 0, -1, {{std::string(77, 'a'), 0}, {"abc def", P}}, 0},
        {"a long line splits at a word", {{words, P}}, 0, -1, {{first77, 0}, {rest, P}}, 0},
        {"an empty line inside a paragraph goes and hands on its paragraph end",
         {{"one", 0}, {"", P}, {"two", P}}, 0, -1, {{"one", P}, {"two", P}}, 0},
        {"an empty line after a paragraph end stays", {{"one", P}, {"", P}, {"two", P}}, 0, -1,
         {{"one", P}, {"", P}, {"two", P}}, 0},
        {"a removed starting line gives the line after it", {{"one", P}, {"", 0}, {"two", P}}, 1, -1,
         {{"one", P}, {"two", P}}, 1},
        {"a paragraph end is never crossed", {{"one", P}, {"two", P}}, 0, -1, {{"one", P}, {"two", P}}, 0},
        {"a ruler line is never crossed", {{"one", 0}, {ruler_text, line_ruler}, {"two", P}}, 0, -1,
         {{"one", 0}, {ruler_text, line_ruler}, {"two", P}}, 0},
        {"a ruler line comes back unchanged", {{ruler_text, line_ruler}, {"two", P}}, 0, -1,
         {{ruler_text, line_ruler}, {"two", P}}, 0},
        {"one line pulls up from the next only", {{"a", 0}, {"b", 0}, {"c", P}}, 0, 1, {{"a b", 0}, {"c", P}}, 0},
        {"no free line: a line of 79 is cut to 78 and takes nothing",
         {{a78 + "b", 0}, {"cd", P}}, 0, -1, {{a78, 0}, {"cd", P}}, 0, true},
        {"no free line: empty lines still go", {{"one", 0}, {"", 0}, {"two", P}}, 0, -1, {{"one two", P}}, 0, true},
    };
    for (const reflow_case& c : cases) {
        SCOPED_TRACE(c.name);
        start_store();
        put_lines(s, c.before);
        if (c.full) fill_store();
        block_marks marks;
        const int r = reflow_paragraph(s, line_no(s, c.start), c.count, marks);
        EXPECT_EQ(section_lines(s), c.after);
        EXPECT_EQ(position_of(s, r), c.result);
        for (const line_spec& l : section_lines(s)) {
            if (!(l.flags & line_ruler)) {
                EXPECT_LE(l.text.size(), c.full ? 78u : 77u);
            }
        }
    }
}

TEST_F(Reflow, SplitAtTheFirstLineBecomesTheSectionsFirstAndClearsTheMarks) {
    std::string long_line;
    for (int k = 0; k < 10; ++k) long_line += "word" + std::to_string(k) + " ";
    long_line += "and more words top";   // 78 characters
    put_lines(s, {{long_line, P}, {"next", P}});
    const int old_first = line_no(s, 0);
    block_marks marks{old_first, 3, line_no(s, 1), 2};
    const int r = reflow_paragraph(s, old_first, 1, marks);
    EXPECT_EQ(r, addenda_table[s].first_line);
    EXPECT_NE(r, old_first);
    EXPECT_FALSE(marks.set());
    const section_spec got = section_lines(s);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].flags, 0);
    EXPECT_EQ(got[1].flags, P);
    EXPECT_EQ(got[0].text + " " + got[1].text, long_line);
}

TEST_F(Reflow, TabToTheNextStop) {
    struct tab_case {
        const char* name;
        std::string stops;   // "col:kind" pairs on the default ruler
        std::string text;
        int column;
        std::string after;
        int new_column;
        int align;
        int decimal;
    };
    const tab_case cases[] = {
        {"a left stop fills blanks", "10:L", "ab", 2, "ab        ", 10, 0, 0},
        {"blanks go in at the cursor", "6:L", "abcd", 1, "a     bcd", 6, 0, 0},
        {"a right stop switches right-aligned typing on", "5:R", "", 0, "     ", 5, 1, 0},
        {"a decimal stop", "5:D", "", 0, "     ", 5, 1, 1},
        {"no stop to the right does nothing", "3:L", "abcdef", 4, "abcdef", 4, 0, 0},
        {"the last column has no stop after it", "77:L", "x", 77, "x", 77, 0, 0},
    };
    for (const tab_case& c : cases) {
        SCOPED_TRACE(c.name);
        start_store();
        reset_text_editor();
        set_default_ruler();
        const int at = std::stoi(c.stops);
        rulers.buffer[static_cast<size_t>(at)] = c.stops.back();
        put_lines(s, {{"above", 0}, {c.text, P}});
        int column = c.column;
        bool moved = false;
        block_marks marks;
        tab_to_ruler_stop(s, line_no(s, 1), column, marks, moved);
        EXPECT_EQ(section_lines(s)[1].text, c.after);
        EXPECT_EQ(column, c.new_column);
        EXPECT_EQ(moved, c.new_column != c.column);
        EXPECT_EQ(text_editor.align_count, c.align);
        EXPECT_EQ(text_editor.decimal_flag, c.decimal);
        // The line above ends its paragraph once Tab found a stop.
        EXPECT_EQ(section_lines(s)[0].flags, c.new_column != c.column ? P : 0);
    }
}

TEST_F(Reflow, TabOnAFullLineWithNoFreeLineLosesNothing) {
    set_default_ruler();
    rulers.buffer[20] = 'L';
    const std::string full(77, 'q');
    put_lines(s, {{full, P}});
    fill_store();
    int column = 5;
    bool moved = false;
    block_marks marks;
    tab_to_ruler_stop(s, line_no(s, 0), column, marks, moved);
    EXPECT_EQ(section_lines(s), (section_spec{{full, P}}));
}

TEST_F(Reflow, RulerLines) {
    put_lines(s, {{"first", 0}, {"second", P}});
    const int second = line_no(s, 1);
    const int r = insert_ruler_line(s, second);
    ASSERT_NE(r, second);
    EXPECT_EQ(section_lines(s), (section_spec{{"first", P}, {ruler_text, line_ruler}, {"second", P}}));

    // The ruler in force is the nearest ruler line at or above the line.
    line_at(r)->text[4] = 'L';
    show_ruler_in_force(second);
    EXPECT_EQ(rulers.buffer[4], 'L');
    EXPECT_EQ(screen_text(13).substr(1, 78), std::string(rulers.buffer.data()));
    show_ruler_in_force(line_no(s, 0));
    EXPECT_EQ(std::string(rulers.buffer.data()), ruler_text);

    // While a ruler line is edited, the typed text is the ruler, cut to 78.
    rulers.edited_line = r;
    std::string typed(90, 'R');
    std::snprintf(text_field.text_buffer.data(), text_buffer_size, "%s", typed.c_str());
    show_ruler_in_force(r);
    EXPECT_EQ(std::string(rulers.buffer.data()), std::string(78, 'R'));
    rulers.edited_line = -1;

    // No free line: nothing is inserted.
    fill_store();
    EXPECT_EQ(insert_ruler_line(s, second), second);
}

}  // namespace
