/*
 * Runs the section editor's block commands against small sections held in the line store and a
 * temporary documents directory, and compares the text, marks, files, bells and screen that
 * result. The fixture turns positions within a section into line numbers and builds the expected
 * bytes of a block file. Some tests call the copy, delete, file and prompt functions directly,
 * others queue keys and enter through block_command or through the whole editor. The queue, bell,
 * store and editor state are shared globals, so a loop over cases has to reset what it depends on
 * before each case, and keys must be queued before the call that reads them.
 */
#include "addenda/block_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "addenda/editor_test_support.h"
#include "addenda/line_chain.h"

namespace editor_test {
namespace {

namespace sk = section_keys;
using K = std::vector<key_code>;
using bytes_t = std::vector<uint8_t>;

// Lines are given by their position in the section, counted from 0, because the line numbers of
// the store are known only once the lines are put. Both columns belong to the block: {0, 1, 0, 3}
// on "abcdef" marks "bcd". An end column equal to the text's length, one past the last character,
// also occurs.
struct mark_spec {
    int begin_pos, begin_column, end_pos, end_column;
};

// The fixture for these tests; s is the section that they edit, and section 3 serves where a
// second one is needed.
struct Blocks : fixture {
    static constexpr int s = 1;
    // The lines must already be in the section, since each position is looked up at the moment of
    // the call. Marks made before a put_lines would hold the numbers of the earlier lines.
    static block_marks marks_at(int section, mark_spec m) {
        return {line_no(section, m.begin_pos), m.begin_column, line_no(section, m.end_pos), m.end_column};
    }
    static bytes_t file_of(const std::string& text) {
        bytes_t b{0xFF, 0x01, 0x01, 0x00};
        // Six is the whole frame: the four bytes already there and the two of the end mark.
        b.reserve(text.size() + 6);
        for (char c : text) b.push_back(static_cast<uint8_t>(c));
        b.push_back(0x00);
        b.push_back(0x1A);
        return b;
    }
    // The section editor's state over a section, as a ^K command finds it.
    void editor_at(int pos, int column, block_marks marks, int mode) {
        // Sets only the fields that a block command starts from, so block_command can be called
        // without running the editor. The callers with a block marked pass mode 2 and those
        // without one pass 0.
        section_editor.section = s;
        section_editor.current_line = line_no(s, pos);
        section_editor.column = column;
        section_editor.marks = marks;
        section_editor.block_mode = mode;
    }
};

// Each case puts its lines, runs one command and compares the whole section, flags included, so a
// lost paragraph end or a stray split shows as well as wrong text.
TEST_F(Blocks, CopyMoveAndDelete) {
    struct block_case {
        const char* name;
        section_spec before;
        mark_spec marks;
        int cursor_pos, cursor_column;
        char command;   // 'C' copy, 'V' move, 'Y' delete
        // For a move this decides the expected bells: none when the text changed, one when the
        // move was refused.
        int result;     // copy_block's result (C), or whether the text changed
        section_spec after;
        bool full = false;
    };
    const std::string r = ruler_text;
    // The first cases walk the cursor along a block at columns 1 to 3 of "abcdef". Column 1 is
    // still before the block, so the line splits into "a" and "bcdef" with the copy between.
    // Columns 2 and 3 are inside and refused. Column 4 is after it and gives "abcd", "bcd", "ef".
    // A piece split off in front loses the paragraph end, which stays with the last piece.
    const block_case cases[] = {
        {"a one-line block copied after a line", {{"abcdef", P}, {"xyz", P}}, {0, 1, 0, 3}, 1, 3, 'C', 1,
         {{"abcdef", P}, {"xyz", P}, {"bcd", P}}},
        {"copy to the block's own begin column", {{"abcdef", P}, {"xyz", P}}, {0, 1, 0, 3}, 0, 1, 'C', 1,
         {{"a", 0}, {"bcd", 0}, {"bcdef", P}, {"xyz", P}}},
        {"one column further is inside the block", {{"abcdef", P}}, {0, 1, 0, 3}, 0, 2, 'C', 0, {{"abcdef", P}}},
        {"the end column is inside the block", {{"abcdef", P}}, {0, 1, 0, 3}, 0, 3, 'C', 0, {{"abcdef", P}}},
        {"after the end column splits the line", {{"abcdef", P}}, {0, 1, 0, 3}, 0, 4, 'C', 1,
         {{"abcd", 0}, {"bcd", 0}, {"ef", P}}},
        {"a block ending at its line's paragraph end keeps it inside a line", {{"abcdef", P}, {"xyz", P}},
         {0, 3, 0, 5}, 1, 1, 'C', 1, {{"abcdef", P}, {"x", 0}, {"def", P}, {"yz", P}}},
        {"at column 0 of an empty line the copy goes before it", {{"abc", P}, {"", 0}}, {0, 0, 0, 2}, 1, 0, 'C', 1,
         {{"abc", P}, {"abc", P}, {"", 0}}},
        {"a two-line block before a line at column 0", {{"one two", 0}, {"three", P}, {"four", P}}, {0, 4, 1, 2}, 2, 0,
         'C', 1, {{"one two", 0}, {"three", P}, {"two", 0}, {"thr", 0}, {"four", P}}},
        {"a copy ending before a ruler line ends its paragraph", {{"ab", 0}, {"cd", P}, {r, line_ruler}}, {0, 0, 0, 1},
         1, 2, 'C', 1, {{"ab", 0}, {"cd", P}, {"ab", P}, {r, line_ruler}}},
        {"a copy onto a ruler line goes after it", {{"ab", P}, {r, line_ruler}}, {0, 0, 0, 1}, 1, 5, 'C', 1,
         {{"ab", P}, {r, line_ruler}, {"ab", P}}},
        {"no free line: nothing is copied", {{"one", 0}, {"two", P}, {"x", P}}, {0, 0, 1, 2}, 2, 1, 'C', 0,
         {{"one", 0}, {"two", P}, {"x", P}}, true},
        {"a one-line block deleted", {{"abcdef", P}}, {0, 1, 0, 3}, 0, 2, 'Y', 1, {{"aef", P}}},
        {"a block over the whole section leaves one empty line", {{"ab", P}, {"cd", P}}, {0, 0, 1, 1}, 0, 1, 'Y', 1,
         {{"", 0}}},
        {"the end pieces stay on their own lines", {{"one two", 0}, {"three", 0}, {"four five", P}}, {0, 4, 2, 3}, 1, 0,
         'Y', 1, {{"one ", 0}, {" five", P}}},
        {"a line left before a ruler line ends its paragraph", {{"ab", 0}, {"cd", 0}, {r, line_ruler}}, {1, 0, 1, 1},
         0, 0, 'Y', 1, {{"ab", P}, {r, line_ruler}}},
        {"a ruler marked after its first column stays whole", {{r, line_ruler}, {"ab", P}}, {0, 78, 1, 1}, 1, 0, 'Y', 1,
         {{r, line_ruler}}},
        {"a ruler end line goes whole", {{"ab", P}, {r, line_ruler}, {"cd", P}}, {0, 0, 1, 0}, 2, 0, 'Y', 1,
         {{"cd", P}}},
        {"a ruler is copied whole", {{"ab", P}, {r, line_ruler}}, {0, 0, 1, 5}, 1, 78, 'C', 1,
         {{"ab", P}, {r, line_ruler}, {"ab", P}, {r, line_ruler}}},
        {"a move to the begin column keeps the text and adds no paragraph end", {{"abcdef", P}}, {0, 2, 0, 3}, 0, 2,
         'V', 1, {{"ab", 0}, {"cd", 0}, {"ef", P}}},
        {"a line moved to the end", {{"one", P}, {"two", P}, {"three", P}}, {0, 0, 0, 2}, 2, 5, 'V', 1,
         {{"two", P}, {"three", P}, {"one", P}}},
        {"a move into the block is refused", {{"one", P}, {"two", P}}, {0, 0, 1, 2}, 1, 1, 'V', 0,
         {{"one", P}, {"two", P}}},
    };
    for (const block_case& c : cases) {
        SCOPED_TRACE(c.name);
        // googletest runs SetUp once for the whole test, so the loop calls it again for each case.
        // Without it the store filled by one case and the bells counted by another would carry
        // over.
        SetUp();
        put_lines(s, c.before);
        // Comes after put_lines, which needs free lines itself. The copy then finds none, and the
        // section must come out unsplit.
        if (c.full) fill_store();
        block_marks marks = marks_at(s, c.marks);
        int line = line_no(s, c.cursor_pos), column = c.cursor_column;
        switch (c.command) {
        case 'C':
            EXPECT_EQ(copy_block(s, line, column, marks), c.result);
            break;
        case 'Y':
            // Line and column go in by address because the cursor may stand in the text being
            // deleted and has to be moved out.
            delete_block(s, &line, &column, marks);
            // The cursor must end on a line that still belongs to the section, not on one that was
            // given back to the store.
            EXPECT_TRUE(chain_reaches(addenda_table[s].first_line, -1, line));
            // The column may equal the length but not pass it. When the whole section is deleted
            // with the cursor at column 1, one empty line is left and the column has to become 0.
            EXPECT_LE(column, static_cast<int>(std::strlen(line_at(line)->text)));
            break;
        default:
            // A move is run through the command itself, with the state set by hand, so its letter
            // is the only key needed; the ^K prefix has been read by the time block_command is
            // called.
            editor_at(c.cursor_pos, c.cursor_column, marks, 2);
            keys_in({'V'});
            block_command(s);
            EXPECT_EQ(bell.bells, c.result ? 0 : 1);
            break;
        }
        EXPECT_EQ(section_lines(s), c.after);
    }
}

TEST_F(Blocks, TheCopyIsTheMarkedBlock) {
    put_lines(s, {{"abcdef", P}, {"xyz", P}});
    block_marks marks = marks_at(s, {0, 1, 0, 3});
    // The cursor is at the end of "xyz", so "bcd" becomes a new line at position 2. The positions
    // below are looked up after the copy, and the marks now cover columns 0 to 2 of that line
    // instead of 1 to 3 of the first.
    ASSERT_EQ(copy_block(s, line_no(s, 1), 3, marks), 1);
    EXPECT_EQ(marks.begin_line, line_no(s, 2));
    EXPECT_EQ(marks.begin_column, 0);
    EXPECT_EQ(marks.end_line, line_no(s, 2));
    EXPECT_EQ(marks.end_column, 2);
}

TEST_F(Blocks, MarksOffTheSectionAreRefused) {
    put_lines(s, {{"one", P}, {"two", P}});
    put_lines(3, {{"other", P}});
    // Line numbers run through one store that all sections share, so a pair of marks can begin in
    // one section and end in another. Both commands must return 0 and leave the text alone, since
    // following the chain from the begin line never meets the end line.
    block_marks marks{line_no(s, 0), 0, line_no(3, 0), 2};
    int line = line_no(s, 0), column = 0;
    EXPECT_EQ(delete_block(s, &line, &column, marks), 0);
    EXPECT_EQ(copy_block(s, line_no(s, 1), 3, marks), 0);
    EXPECT_EQ(section_lines(s), (section_spec{{"one", P}, {"two", P}}));
    // ^Y of a marked line unsets the marks, so the block cannot outlive it.
    put_lines(s, {{"one", P}, {"two", P}, {"three", P}});
    // The block runs from "one" to "two", and ^Y then removes "one". If the marks were still set,
    // H would show the block again and Y would take text of "two" as well. F3 leaves the editor,
    // so that the call returns.
    keys_in({key::ctrl_home, sk::ctrl_k, 'B', key::down, sk::ctrl_k, 'K', key::esc, key::up, sk::ctrl_y, sk::ctrl_k,
             'H', sk::ctrl_k, 'Y', key::f3});
    open_addendum_section(text_field.text_buffer.data(), s, 1, -1);
    EXPECT_EQ(section_lines(s), (section_spec{{"two", P}, {"three", P}}));
}

TEST_F(Blocks, BlockFileBytes) {
    struct bytes_case {
        const char* name;
        section_spec lines;
        mark_spec marks;
        std::string text;
    };
    // In "one two" and "three" marked from column 4, "two" ends no paragraph and gets one blank,
    // while "three" is marked to its last character and brings its "\r\n". When the end mark stops
    // short of the last character, as in "t" of "two", no line end is written.
    const bytes_case cases[] = {
        {"inside one line", {{"abcdef", P}}, {0, 1, 0, 3}, "bcd"},
        {"through a paragraph end", {{"one two", 0}, {"three", P}}, {0, 4, 1, 4}, "two three\r\n"},
        {"a piece ending in a blank takes no other", {{"ab ", 0}, {"cd", 0}}, {0, 0, 1, 1}, "ab cd"},
        {"a block ending at a line end without a paragraph end takes no blank", {{"one two", 0}, {"three", P}},
         {0, 0, 0, 6}, "one two"},
        {"ending inside its last line", {{"one", P}, {"two", P}}, {0, 0, 1, 0}, "one\r\nt"},
        {"rulers are left out", {{"one", P}, {std::string(ruler_width, 'L'), line_ruler}, {"two", P}}, {0, 0, 2, 2},
         "one\r\ntwo\r\n"},
    };
    for (const bytes_case& c : cases) {
        SCOPED_TRACE(c.name);
        put_lines(s, c.lines);
        EXPECT_EQ(block_file_bytes(marks_at(s, c.marks)), file_of(c.text));
    }
}

TEST_F(Blocks, WrittenAndReadBack) {
    put_lines(s, {{"one two", 0}, {"three", P}, {"four", P}});
    // The block covers all three lines, to the last character of "four".
    ASSERT_EQ(write_block_to("C:\\BLK.XYD", marks_at(s, {0, 0, 2, 3})), 1);
    EXPECT_EQ(store_test::read_bytes(path("BLK.XYD")), file_of("one two three\r\nfour\r\n"));
    put_lines(3, {{"start", P}});
    block_marks marks;
    // The name is given in lower case on purpose: DOS names do not distinguish case, though the
    // file on the host is BLK.XYD.
    ASSERT_EQ(read_block_from("C:\\blk.xyd", 3, line_no(3, 0), 0, marks), 1);
    // The round trip keeps paragraphs, not line breaks: "one two" and "three" were joined by a
    // blank in the file and come back as one line. At column 0 the text goes before "start".
    EXPECT_EQ(section_lines(3), (section_spec{{"one two three", P}, {"four", P}, {"start", P}}));
    EXPECT_EQ(marks.begin_line, line_no(3, 0));
    EXPECT_EQ(marks.end_line, line_no(3, 1));
    // The end column is one past the last character of "four", because the text read ended with a
    // paragraph end.
    EXPECT_EQ(marks.end_column, 4);
}

// A block file is made as any file of the office: by the user's umask, so that
// colleagues sharing the office read it too.
TEST_F(Blocks, ABlockFileTakesTheUsersUmask) {
    put_lines(s, {{"one", P}});
    for (const mode_t mask : {mode_t(002), mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        std::filesystem::remove(path("BLK.XYD"));
        // The mask belongs to the whole process, so the old one is put back directly after the
        // write.
        const mode_t old = ::umask(mask);
        ASSERT_EQ(write_block_to("C:\\BLK.XYD", marks_at(s, {0, 0, 0, 3})), 1);
        ::umask(old);
        struct stat st {};
        ASSERT_EQ(::stat(path("BLK.XYD").c_str(), &st), 0);
        // For the three masks this gives 0664, 0644 and 0600. A new file created with private
        // rights, as mkstemp does, would keep 0600 after the rename and fail for the first two.
        // The 07777 drops the file type bits from st_mode.
        EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
    }
}

TEST_F(Blocks, ReadingBlockFiles) {
    struct read_case {
        const char* name;
        bytes_t file;   // empty: no file
        int result;
        section_spec after;   // of a section holding "AB" | "CD" with the cursor between
        bool full = false;
    };
    // Each word takes 8 characters with its blank, and k % 10 keeps the digit single. The line
    // would reach 78 characters inside the tenth word, which starts at 72, so the break falls on
    // the blank at 71. That blank is dropped and the rest goes on from 72.
    std::string words;
    for (int k = 0; k < 12; ++k) words += "word" + std::to_string(k % 10) + "ab ";   // 96 characters
    bytes_t bad_marker = file_of("text");
    bad_marker[0] = 0x00;
    bytes_t huge = file_of(std::string(block_text_limit + 10, '\r'));
    // The cursor splits "ABCD" into "AB" and "CD" only when the file is accepted and there is room
    // for its lines. A refusal must leave the line whole, so "ABCD" in the result shows that the
    // checks come before the split.
    const read_case cases[] = {
        {"a text ending in a paragraph end leaves no empty line", file_of("new\r\n"), 1,
         {{"AB", 0}, {"new", P}, {"CD", P}}},
        {"a text without one joins the rest of the line", file_of("new"), 1, {{"AB", 0}, {"new", 0}, {"CD", P}}},
        {"a long text is split as the reflow splits it", file_of(words), 1,
         {{"AB", 0}, {words.substr(0, 71), 0}, {words.substr(72), 0}, {"CD", P}}},
        {"control bytes become blanks", file_of(std::string("a\tb\x01") + "c\r\n"), 1,
         {{"AB", 0}, {"a b c", P}, {"CD", P}}},
        {"a missing file", {}, 0, {{"ABCD", P}}},
        {"a wrong first word", bad_marker, 0, {{"ABCD", P}}},
        {"no second word", bytes_t{0xFF, 0x01, 0x01}, 0, {{"ABCD", P}}},
        {"more than a section's text", huge, 0, {{"ABCD", P}}},
        {"more lines than the store", file_of(std::string(400, '\r')), 0,
         {{"ABCD", P}}},
        {"no free line", file_of("one\r\ntwo\r\n"), 0, {{"ABCD", P}}, true},
    };
    for (const read_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // An empty vector leaves the file out, which makes the missing file case.
        if (!c.file.empty()) store_test::write_bytes(path("IN.XYD"), c.file);
        put_lines(s, {{"ABCD", P}});
        if (c.full) fill_store();
        block_marks marks;
        EXPECT_EQ(read_block_from("C:\\IN.XYD", s, line_no(s, 0), 2, marks), c.result);
        EXPECT_EQ(section_lines(s), c.after);
    }
}

TEST_F(Blocks, ReadAtColumn0OfAnEmptyLineGoesBeforeIt) {
    store_test::write_bytes(path("IN.XYD"), file_of("new\r\n"));
    put_lines(s, {{"abc", P}, {"", 0}});
    block_marks marks;
    EXPECT_EQ(read_block_from("C:\\IN.XYD", s, line_no(s, 1), 0, marks), 1);
    EXPECT_EQ(section_lines(s), (section_spec{{"abc", P}, {"new", P}, {"", 0}}));
    // The position is looked up after the read, so it designates the line that came in and not the
    // empty line, which has moved down to position 2.
    EXPECT_EQ(marks.begin_line, line_no(s, 1));
}

TEST_F(Blocks, AFileOfMoreLinesThanTheStoreIsRefusedWhole) {
    std::vector<block_line> lines;
    // Each '\r' alone makes an empty line, so this text has exactly as many lines as the store and
    // is the largest count still accepted.
    EXPECT_TRUE(parse_block_file(file_of(std::string(addendum_line_count, '\r')), lines));
    EXPECT_EQ(lines.size(), static_cast<size_t>(addendum_line_count));
    EXPECT_FALSE(parse_block_file(file_of(std::string(addendum_line_count + 1, '\r')), lines));
    // A refusal empties the result, so lines from the call before or from the part already parsed
    // cannot be used by mistake.
    EXPECT_TRUE(lines.empty());
    // Lines made by splitting long text count the same.
    EXPECT_FALSE(parse_block_file(file_of(std::string(77 * (addendum_line_count + 1), 'w')), lines));
}

TEST_F(Blocks, AFailedWriteKeepsTheOldFile) {
    const bytes_t old = file_of("old text\r\n");
    store_test::write_bytes(path("BLK.XYD"), old);
    put_lines(s, {{"new text", P}});
    // The writer gives out after a few bytes, in the middle of the new file. It is installed after
    // the old file is in place, so only the block's own write meets it.
    store_test::bytes_left = 3;
    host_file::set_writer(store_test::failing_writer);
    keys_in({key::enter});   // the message waits for a key
    EXPECT_EQ(write_block_to("C:\\BLK.XYD", marks_at(s, {0, 0, 0, 7})), 0);
    // The writer is global, so the ordinary one is put back before anything else writes.
    host_file::set_writer(nullptr);
    EXPECT_EQ(store_test::read_bytes(path("BLK.XYD")), old);
    // A third entry would be the partly written new file left behind after the failure.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);   // the swap file and the block
}

TEST_F(Blocks, CompletingNames) {
    struct name_case {
        std::string pattern, name, path;
    };
    const name_case cases[] = {
        {"C:\\DOCS\\*.XYD", "FOO", "C:\\DOCS\\FOO.XYD"},
        {"C:\\DOCS\\*.XYD", "FOO.TXT", "C:\\DOCS\\FOO.XYD"},
        {"C:\\DOCS\\*.XYD", "FOO.ABD", "C:\\DOCS\\FOO.ABD"},
        {"C:\\DOCS\\*.XYD", "D:\\X\\BAR", "D:\\X\\BAR.XYD"},
        {"C:\\DOCS\\*.XYD", "SUB\\", "SUB\\*.XYD"},
        {"C:\\DOCS\\*.XYD", "", ""},
        {"C:\\DOCS\\*", "FOO", "C:\\DOCS\\FOO.??D"},
        {"", "FOO", "C:\\FOO.??D"},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.pattern + " + " + c.name);
        EXPECT_EQ(complete_block_path(c.pattern, c.name), c.path);
    }
    EXPECT_EQ(block_listing_pattern(), "C:\\*.XYD");
}

TEST_F(Blocks, TheNamePrompt) {
    std::filesystem::create_directory(path("SUB"));
    struct prompt_case {
        const char* name;
        int names_only;
        K keys;
        std::string path;
        int bells;
    };
    // A character that the field does not take beeps and is left out, and typing goes on, so "a.b"
    // gives AB and a ninth character is lost. SCRAP is refused on Enter, after which the field
    // starts afresh: the 'x' that follows gives X, not SCRAPX. A folder entered in the last group
    // keeps the prompt open, and the next name is completed inside it.
    const prompt_case cases[] = {
        {"a name gets the listing's folder and extension", 1, K{'a', 'b', 'c', key::enter}, "C:\\ABC.XYD", 0},
        {"names only: no dot", 1, K{'a', '.', 'b', key::enter}, "C:\\AB.XYD", 1},
        {"eight characters at most", 1, K{'1', '2', '3', '4', '5', '6', '7', '8', '9', key::enter}, "C:\\12345678.XYD", 1},
        {"Backspace", 1, K{'a', 'b', key::backspace, 'c', key::enter}, "C:\\AC.XYD", 0},
        {"Esc cancels", 1, K{'a', key::esc}, "", 0},
        {"SCRAP is refused", 1, K{'s', 'c', 'r', 'a', 'p', key::enter, 'x', key::enter}, "C:\\X.XYD", 1},
        {"a folder ending in a backslash moves the listing", 0, K{'s', 'u', 'b', '\\', key::enter, 'f', key::enter},
         "SUB\\F.XYD", 0},
        {"a folder's name moves the listing", 0, K{'s', 'u', 'b', key::enter, 'g', key::enter}, "C:\\SUB\\G.XYD", 0},
        {"a colon only as the second character", 0, K{'a', 'b', ':', key::enter}, "C:\\AB.XYD", 1},
        {"a backslash not twice", 0, K{'s', 'u', 'b', '\\', '\\', 'h', key::enter}, "SUB\\H.XYD", 1},
        {"an extension of three", 0, K{'a', '.', 'b', 'c', 'd', 'e', key::enter}, "C:\\A.BCD", 1},
    };
    for (const prompt_case& c : cases) {
        SCOPED_TRACE(c.name);
        // This loop does not call SetUp, so keys left by a failed case and its bells are cleared
        // here; otherwise they would spoil the next one.
        keyq.words.clear();
        bell.bells = 0;
        keys_in(c.keys);
        std::string got;
        EXPECT_EQ(prompt_block_name(got, "Read Block Name:", c.names_only), static_cast<int>(c.path.size()));
        EXPECT_EQ(got, c.path);
        EXPECT_EQ(bell.bells, c.bells);
        // No window may stay open, whether a name was chosen or the prompt was cancelled.
        EXPECT_EQ(window_level(), -1);
    }
}

TEST_F(Blocks, TheListingShowsBlockNames) {
    // Sections' documents files ("1" is section 1's) are not blocks either.
    for (const char* name :
         {"ZED.XYD", "alpha.xyd", "SCRAP.XYD", "AA-1-7.XYD", "LONGNAME99.XYD", "NOTE.TXT", "1.XYD", "2.XYD"})
        store_test::write_bytes(path(name), file_of("x"));
    keys_in({key::esc});
    // Saves the screen at the first key read, when the listing is drawn and Esc has not yet closed
    // it.
    keyq.snap_at = 0;
    std::string got;
    prompt_block_name(got, "Write Block Name:", 1);
    // Names are shown in capitals and sorted, though the file is "alpha.xyd". The blank row after
    // ZED shows that none of the other six files is listed.
    EXPECT_EQ(keyq.rows[13].substr(29, 5), "ALPHA");
    EXPECT_EQ(keyq.rows[14].substr(29, 3), "ZED");
    EXPECT_EQ(keyq.rows[15].substr(29, 5), "     ");
    EXPECT_NE(keyq.rows[10].find("Write Block Name:"), std::string::npos);
    EXPECT_EQ(keyq.rows[23].substr(34, 9), "PGUP/PGDN");
}

// Kept outside the fixture because the hook is a plain function pointer and can carry no state of
// its own. The list outlives a test, so the test clears it first.
std::vector<std::string> exec_calls;
unsigned exec_result = 0;
unsigned fake_exec(const char* path, const char* tail, int w1, int w2) {
    // A DOS command tail starts with its length byte, which does not count the carriage return
    // that closes it. Adding 2 takes in both: for " C:\BLK.XYD" the length is 11, the 0B expected
    // below, and 13 bytes are recorded.
    exec_calls.push_back(std::string(path) + "|" + std::string(tail, static_cast<size_t>(tail[0]) + 2) + "|" +
                         std::to_string(w1) + "," + std::to_string(w2));
    return exec_result;
}

TEST_F(Blocks, PrintingStartsTheDocumentPrinter) {
    block_hooks.exec = fake_exec;
    exec_calls.clear();
    exec_result = 0;
    put_lines(s, {{"text", P}});
    // Printing works on a file, so no block needs to be marked.
    editor_at(0, 0, {}, 0);
    keys_in({'P', 'b', 'l', 'k', key::enter});
    block_command(s);
    ASSERT_EQ(exec_calls.size(), 1u);
    EXPECT_EQ(exec_calls[0], "C:\\talven.com|\x0b C:\\BLK.XYD\r|0,0");
    EXPECT_EQ(bell.bells, 0);

    // A printer that cannot be started, or that ends without printing, shows
    // why in its error window until a key.
    const struct {
        unsigned result;
        const char* shown;
    } failures[] = {
        {0xFF02, "Error...Cannot Spawn TALVEN.COM"},
        {0x0002, "Error...Not a Block or Documents File"},
        {0x0003, "Error...The Printer Failed"},
        {0x0001, "Error...Nothing Was Printed"},
        {0x0100, "Error...TALVEN.COM Was Stopped"},
    };
    for (const auto& f : failures) {
        exec_result = f.result;
        keys_in({'P', 'b', 'l', 'k', key::enter, 'x'});
        // The command letter, three letters of the name and Enter are five reads, so the read
        // numbered reads + 5 is the one waiting for 'x', with the error window on the screen.
        keyq.snap_at = keyq.reads + 5;
        block_command(s);
        EXPECT_NE(keyq.rows[10].find(f.shown), std::string::npos) << f.shown << ": " << keyq.rows[10];
        EXPECT_EQ(keyq.rows[11].substr(27, 25), "Press any key to continue");
        // Shows that the error window took the 'x'; a key left over would reach the next case.
        EXPECT_TRUE(keyq.words.empty());
        EXPECT_EQ(window_level(), -1);
    }
}

TEST_F(Blocks, CommandsThroughTheEditor) {
    struct command_case {
        const char* name;
        section_spec before;
        K keys;
        section_spec after;
        int bells = 0;
    };
    // Here the marks are set by keys. End puts the cursor one past the last character, and a block
    // marked to there carries its paragraph end. B and K at the same column mark one character,
    // which is why the H case copies "a". The numbers 2, 11 and 25 are Ctrl-B, Ctrl-K and Ctrl-Y.
    const command_case cases[] = {
        {"mark and copy: column 0 of an empty line is before it", {{"abc", P}, {"", 0}},
         K{key::ctrl_home, sk::ctrl_k, 'b', key::end, sk::ctrl_k, 'k', key::down, sk::ctrl_k, 'c'},
         {{"abc", P}, {"abc", P}, {"", 0}}},
        {"the control letter works as the letter", {{"abc", P}},
         K{key::ctrl_home, sk::ctrl_k, 2, key::end, sk::ctrl_k, 11, sk::ctrl_k, 25}, {{"", 0}}},
        {"K without a begin mark beeps", {{"abc", P}}, K{sk::ctrl_k, 'k'}, {{"abc", P}}, 1},
        {"C without a shown block beeps", {{"abc", P}}, K{sk::ctrl_k, 'c'}, {{"abc", P}}, 1},
        {"H hides and shows", {{"abc", P}, {"d", P}},
         K{key::ctrl_home, sk::ctrl_k, 'b', sk::ctrl_k, 'k', sk::ctrl_k, 'h', sk::ctrl_k, 'c', sk::ctrl_k, 'h',
           key::down, sk::ctrl_k, 'c'},
         {{"abc", P}, {"a", 0}, {"d", P}}, 1},
        {"write, then read back elsewhere", {{"one", P}, {"two", P}},
         K{key::ctrl_home, sk::ctrl_k, 'b', key::end, sk::ctrl_k, 'k', sk::ctrl_k, 'w', 'b', 'l', 'k', key::enter,
           key::ctrl_end, key::end, sk::ctrl_k, 'r', 'b', 'l', 'k', key::enter},
         {{"one", P}, {"two", P}, {"one", P}}},
        {"an unknown letter beeps", {{"abc", P}}, K{sk::ctrl_k, 'z'}, {{"abc", P}}, 1},
    };
    for (const command_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        put_lines(s, c.before);
        keys_in(c.keys);
        // F3 closes each key list, as the editor would otherwise go on asking for keys.
        keys_in({key::f3});
        open_addendum_section(text_field.text_buffer.data(), s, 1, -1);
        EXPECT_EQ(section_lines(s), c.after);
        EXPECT_EQ(bell.bells, c.bells);
        EXPECT_TRUE(keyq.words.empty());
        // Leaving the editor ends the block mode, so the next section opened does not start with
        // this one's marks in force.
        EXPECT_EQ(section_editor.block_mode, 0);
    }
}

TEST_F(Blocks, TheInformationBox) {
    put_lines(s, {{"one", P}, {ruler_text, line_ruler}, {"two", P}, {"", 0}});
    editor_at(0, 0, {}, 0);
    keys_in({'?', key::enter});
    // '?' is read 0 and Enter is read 1, so the rows are saved while the box waits for Enter.
    keyq.snap_at = 1;
    block_command(s);
    // Cuts out as many characters as the expected text has, so a failure prints what stood there
    // and whatever follows on the row is not compared.
    auto at = [&](int row, const std::string& text) { return keyq.rows[static_cast<size_t>(row)].substr(15, text.size()); };
    EXPECT_EQ(at(10, "Current Section Uses 4 Buffer Lines."), "Current Section Uses 4 Buffer Lines.");
    EXPECT_EQ(at(13, "This Section will be Printed on Separate Sheet."), "This Section will be Printed on Separate Sheet.");
    // All four lines take room in the buffer, but the ruler and the empty last line are not
    // counted as print lines.
    EXPECT_EQ(at(14, "Current Section Contains 2 Print Lines."), "Current Section Contains 2 Print Lines.");
    EXPECT_EQ(screen_text(12, 2, 3), "\xC4\xC4\xC4");
}


// A block name that names a section's documents file ("1" is section 1's) or
// any existing file: W and J ask first, N leaves the file as it was.
TEST_F(Blocks, ExistingFilesAreAskedForBeforeWriteOrDelete) {
    struct name_case {
        const char* name;
        key_code command;
        key_code answer;
        bool changed;
    };
    // Only Y, in either case, lets the command go on; Enter and Esc count as N.
    const name_case cases[] = {
        {"1", 'W', 'N', false}, {"1", 'J', 'N', false}, {"BLK", 'W', 'N', false}, {"BLK", 'J', 'N', false},
        {"1", 'W', key::enter, false}, {"BLK", 'J', key::esc, false},
        {"BLK", 'W', 'Y', true}, {"BLK", 'J', 'y', true}, {"1", 'J', 'Y', true},
    };
    // A section's documents file has the same frame as a block file, so its bytes do not tell the
    // two apart.
    const bytes_t documents{0xFF, 0x01, 0x01, 0x00, 'k', 'e', 'e', 'p', 0x00, 0x1A};
    for (const name_case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + static_cast<char>(c.command) + " " + std::to_string(c.answer));
        SetUp();
        const std::string file = std::string(c.name) + ".XYD";
        store_test::write_bytes(path(file), documents);
        put_lines(s, {{"new text", P}});
        editor_at(0, 0, marks_at(s, {0, 0, 0, 7}), 2);
        keys_in({c.command});
        type(c.name);
        keys_in({key::enter});
        // The command letter, the name and Enter come first, so for "BLK" the answer is the read
        // numbered reads + 5, and the rows saved there show the question.
        keyq.snap_at = keyq.reads + 2 + static_cast<int>(std::strlen(c.name));
        keys_in({c.answer});
        block_command(s);
        EXPECT_TRUE(keyq.words.empty());
        ASSERT_FALSE(keyq.rows.empty());
        std::string screen;
        // The rows are joined so that the question is found wherever its window stands.
        for (const std::string& r : keyq.rows) screen += r;
        EXPECT_NE(screen.find("<Y/N>?"), std::string::npos);
        if (!c.changed) {
            EXPECT_EQ(store_test::read_bytes(path(file)), documents);
        } else if (c.command == 'W') {
            EXPECT_EQ(store_test::read_bytes(path(file)), file_of("new text\r\n"));
        } else {
            EXPECT_FALSE(std::filesystem::exists(path(file)));
        }
    }
}


}  // namespace
}  // namespace editor_test
