#include "addenda/field_documents.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "addenda/documents_test_support.h"
#include "entry/text_editor.h"

namespace {

using namespace documents_tests;

constexpr key_code ctrl_d = 4;

struct FieldDocuments : DocumentsFixture {
    std::array<char, 61> value{};
    void SetUp() override {
        DocumentsFixture::SetUp();
        install_documents_keys();
    }
    // Edits a one-row field of 40 at (3,5) holding `text` from `caret` with the keys.
    std::string edit(const char* text, int caret, const std::vector<key_code>& keys) {
        std::snprintf(value.data(), value.size(), "%s", text);
        bind_edit_field("AA-1-23", value.data(), 40, one_row_layout(40, 3, 5));
        lay_out(one_row_layout(40, 3, 5), text);
        for (key_code k : keys) noted.words.push_back(k);
        return edit_text(caret, 0);
    }
    static key_code pushed() { return pushed_key_top() >= 0 ? get_key() : 0; }
};

// Key sequences in a field: what the editor returns and pushes back, and what
// the sequence leaves for the page engine's documents key.
TEST_F(FieldDocuments, KeySequences) {
    struct row {
        const char* what;
        int overtype;
        std::vector<key_code> keys;
        std::string text;     // the text the editor returns
        key_code pushed;
        const char* list;
        int chosen;
        int save;
    };
    const key_code f6 = key::f6, en = key::enter;
    const std::vector<row> rows = {
        {"F6 then another key aborts and removes the echo", 0, {f6, 'x', en}, "abcd", en, "", 0, 0},
        {"the same in overtype mode keeps the text", 1, {f6, 'x', en}, "abcd", en, "", 0, 0},
        {"F6 n Enter fills from the list", 0, {f6, '3', ',', '1', '2', en}, "abcd", f6, "3,12", 3, 0},
        {"a third digit past 512 is refused", 0, {f6, '6', '0', '0', en}, "abcd", f6, "60", 60, 0},
        {"Backspace takes the last character back", 0, {f6, '1', key::backspace, '2', en}, "abcd", f6, "2", 2, 0},
        {"F6 F6 Enter saves as new", 0, {f6, f6, en}, "abcd", f6, "", 0, 1},
        {"F6 F6 F6 saves as new", 0, {f6, f6, f6}, "abcd", f6, "", -1, 1},
        {"F6 F6 n Enter saves as n", 0, {f6, f6, '7', en}, "abcd", f6, "7", 7, 1},
        {"a comma right after F6 F6 aborts", 0, {f6, f6, ',', en}, "abcd", en, "", 0, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_documents_keys();
        clear_pushed_keys();
        settings[insert_mode_offset] = r.overtype ? 0 : 1;
        EXPECT_EQ(edit("abcd", 2, r.keys), r.text);
        EXPECT_EQ(pushed(), r.pushed);
        EXPECT_EQ(documents_keys.state, 0);
        EXPECT_STREQ(documents_keys.number_list.data(), r.list);
        EXPECT_EQ(documents_keys.chosen, r.chosen);
        EXPECT_EQ((documents_keys.mode & mode_save) != 0, r.save != 0);
        EXPECT_EQ(screen_row(24, 50, 22), std::string(22, ' '));
    }
}

TEST_F(FieldDocuments, TheEchoShowsWhileTheSequenceRuns) {
    // Status and echo, watched while the next key is awaited.
    edit("abcd", 2, {key::f6, '4', key::esc, key::enter});
    ASSERT_GE(noted.seen.size(), 3u);
    EXPECT_EQ(noted.seen[1].substr(50, 22), "No documents available");
    EXPECT_EQ(screen_row(3, 5, 6), "abcd__");
    put_file("AA-1-23.XYD", documents_image(std::vector<document>{{"x"}}));
    noted.seen.clear();
    clear_pushed_keys();
    edit("abcd", 2, {key::f6, key::esc, key::enter});
    EXPECT_EQ(noted.seen[1].substr(50, 22), "Documents available   ");
    EXPECT_EQ(documents_keys.documents_held, 1);
}

TEST_F(FieldDocuments, MarkedTextIsSavedAsAScrap) {
    put_file("SCRAP.XYD", documents_image(std::vector<document>{{"old"}}));
    // Alt-F6 at b, two cells on, Alt-F6, Enter: "bcd" becomes scrap 2.
    EXPECT_EQ(edit("abcde", 1, {key::alt_f6, ctrl_d, key::right, key::alt_f6, key::enter, key::enter}), "abcde");
    EXPECT_EQ(pushed(), key::enter);
    EXPECT_EQ(documents("SCRAP.XYD"), (std::vector<document>{{"old"}, {"bcd"}}));
    EXPECT_EQ(screen_row(24, 50, 22), "<Scrap saved as 2>    ");
    EXPECT_EQ(documents_keys.marks[0].column, -1);
    // Marked again and saved as scrap 1 over the old one.
    clear_pushed_keys();
    edit("xyz", 0, {key::alt_f6, key::right, key::alt_f6, '1', key::enter, key::enter});
    EXPECT_EQ(documents("SCRAP.XYD"), (std::vector<document>{{"xy"}, {"bcd"}}));
    EXPECT_EQ(std::string(text_field.text_buffer.data()), "xyz");
}

TEST_F(FieldDocuments, ScrapMarksShowAndClear) {
    std::snprintf(value.data(), value.size(), "abc");
    bind_edit_field("AA-1-23", value.data(), 40, one_row_layout(40, 3, 5));
    lay_out(one_row_layout(40, 3, 5), "abc");
    next_scrap_mark();
    EXPECT_EQ(documents_keys.marks[0].column, 0);
    EXPECT_EQ(colours(3, 5, 1), "5");
    text_field.caret.index = 3;   // the end of the text: no character there
    text_field.caret.col = 8;
    next_scrap_mark();
    EXPECT_EQ(documents_keys.marks[1].column, 3);
    EXPECT_EQ(cells(3, 8, 1), "_");
    EXPECT_EQ(colours(3, 8, 1), "5");
    // A third mark clears both.
    next_scrap_mark();
    EXPECT_EQ(documents_keys.marks[0].column, -1);
    EXPECT_EQ(documents_keys.marks[1].column, -1);
    EXPECT_EQ(colours(3, 5, 1), "7");
    EXPECT_EQ(colours(3, 8, 1), "6");
}

TEST_F(FieldDocuments, SavingWithOneMarkSavesNothing) {
    // Shift-F6 Shift-F6 Shift-F6 starts marking without a mark; Alt-F6 sets only the first.
    edit("abc", 1, {key::shift_f6, key::shift_f6, key::shift_f6, key::alt_f6, key::enter, key::enter});
    EXPECT_FALSE(fs::exists(host("SCRAP.XYD")));
    EXPECT_GE(bell.bells, 1);
}

TEST_F(FieldDocuments, ScrapsAreInsertedWithABlankBeforeEach) {
    put_file("SCRAP.XYD", documents_image(std::vector<document>{{"one"}, {"two"}, {}}));
    // Two scraps at column 5; a missing and an empty one are passed over.
    EXPECT_EQ(edit("hello", 5, {key::shift_f6, '2', ',', ',', '9', ',', '3', ',', '1', key::enter, key::enter}),
              "hello two one");
    EXPECT_EQ(text_field.caret.index, 13);
    // At column 0 the first gets no blank.
    clear_pushed_keys();
    EXPECT_EQ(edit("", 0, {key::shift_f6, '1', key::enter, key::enter}), "one");
}

TEST_F(FieldDocuments, InsertingStopsWhenTheTextIsFull) {
    put_file("SCRAP.XYD", documents_image(std::vector<document>{{std::string(600, 'x')}}));
    std::string text(500, 'a');
    text_layout_row big{990, 2, 0, 80, 80, 0, 0, 0, 80};
    std::array<char, 1000> big_value{};
    bind_edit_field("AA-1-23", big_value.data(), 990, big);
    lay_out(big, text.c_str());
    keys_in({key::shift_f6, '1', ',', '1', key::enter, key::enter});
    const std::string out = edit_text(500, 0);
    EXPECT_EQ(out.size(), 997u);
}

TEST_F(FieldDocuments, GroupsAndLists) {
    EXPECT_EQ(document_group_size("AA-1-3"), 4);
    EXPECT_EQ(document_group_size("BL-1-2"), 6);
    EXPECT_EQ(document_group_size("AA-1-23"), 1);
    const char* list = ",,3,,12,";
    int at = 0;
    EXPECT_EQ(next_listed_number(list, at), 3);
    EXPECT_EQ(next_listed_number(list, at), 12);
    EXPECT_EQ(next_listed_number(list, at), 0);
}

// Another station holds the scraps file: the status says so and saving beeps.
TEST_F(FieldDocuments, AScrapsFileInUseIsNotWritten) {
    fs::create_directories(root / "net" / "DOCS");
    dos::map_drive('S', (root / "net").string(), true);
    set_block_text(lb::path_drive(DOCPATH), lb::drive_width, "S:");
    ASSERT_EQ(write_doc("S:\\DOCS\\SCRAP.XYD", std::vector<std::string>{"theirs"}, 0), 0);
    release_all_documents_files();
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const char c = static_cast<char>(take_documents_file("S:\\DOCS\\SCRAP.XYD"));
        (void)!::write(ready[1], &c, 1);
        char d;
        (void)!::read(done[0], &d, 1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 1);
    const bytes_t before = [&] {
        std::ifstream f(root / "net" / "DOCS" / "SCRAP.XYD", std::ios::binary);
        return bytes_t(std::istreambuf_iterator<char>(f), {});
    }();
    edit("abc", 0, {key::alt_f6, key::right, key::alt_f6, key::enter, key::enter});
    EXPECT_EQ(noted.seen.at(1).substr(50, 22), "Scraps in use         ");
    EXPECT_EQ(documents_keys.scraps_held, 0);
    EXPECT_GE(bell.bells, 1);
    const bytes_t after = [&] {
        std::ifstream f(root / "net" / "DOCS" / "SCRAP.XYD", std::ios::binary);
        return bytes_t(std::istreambuf_iterator<char>(f), {});
    }();
    EXPECT_EQ(after, before);
    (void)!::write(done[1], "x", 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Once it is gone the file is ours, and leaving the field frees it again.
    clear_pushed_keys();
    edit("abc", 0, {key::alt_f6, key::right, key::alt_f6, key::enter, key::enter});
    EXPECT_EQ(documents_keys.scraps_held, 1);
    EXPECT_EQ(holds_documents_file("S:\\DOCS\\SCRAP.XYD"), 1);
    release_documents_files();
    EXPECT_EQ(documents_keys.scraps_held, 0);
    EXPECT_EQ(holds_documents_file("S:\\DOCS\\SCRAP.XYD"), 0);
}

}  // namespace
