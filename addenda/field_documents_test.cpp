#include "addenda/field_documents.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "addenda/documents_test_support.h"
#include "common/report_file.h"
#include "engine/entry_state.h"
#include "engine/page_engine.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"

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
        EXPECT_EQ(screen_text(24, 50, 22), std::string(22, ' '));
    }
}

TEST_F(FieldDocuments, TheEchoShowsWhileTheSequenceRuns) {
    // Status and echo, watched while the next key is awaited.
    edit("abcd", 2, {key::f6, '4', key::esc, key::enter});
    ASSERT_GE(noted.seen.size(), 3u);
    EXPECT_EQ(noted.seen[1].substr(50, 22), "No documents available");
    EXPECT_EQ(screen_text(3, 5, 6), "abcd__");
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
    EXPECT_EQ(screen_text(24, 50, 22), "<Scrap saved as 2>    ");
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
    EXPECT_EQ(screen_text(3, 8, 1), "_");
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

// The page's documents key over a page's field list: a group filled from the
// listed documents (the header keeping the number of three fields), the
// Enters pushed to carry the cursor through it, an insertion at the caret,
// and a group saved as a document.
struct PageDocumentsKey : FieldDocuments {
    std::array<std::array<char, 31>, 4> values{};
    std::array<field_item, 5> list{};
    void SetUp() override {
        FieldDocuments::SetUp();
        for (size_t i = 0; i < 4; ++i) {
            values[i].fill(0);
            list[i] = field_item{0, 0, "", 0, static_cast<uint8_t>(3 + i), 5, 30, 0, 0, values[i].data()};
        }
        list[4] = field_item{0, 0, "", end_of_list, 0, 0, 0, 0, 0, nullptr};
        report.documents.fill(0);
    }
    void TearDown() override {
        report.documents.fill(0);
        entry.field_id.clear();
        FieldDocuments::TearDown();
    }
    // The sequence's outcome as the editor leaves it, then the key.
    int press(const char* field_id, const char* numbers, int chosen, int mode, int caret) {
        entry.field_id = field_id;
        entry.current_field = 0;
        bind_edit_field(field_id, values[0].data(), 30, one_row_layout(30, 3, 5));
        lay_out(one_row_layout(30, 3, 5), values[0].data());
        std::snprintf(documents_keys.number_list.data(), documents_keys.number_list.size(), "%s", numbers);
        documents_keys.list_length = static_cast<int>(std::strlen(numbers));
        documents_keys.chosen = chosen;
        documents_keys.mode = mode;
        text_field.caret.index = caret;
        return field_documents(list.data(), nullptr, 0);
    }
    int pushed_enters() {
        int n = 0;
        while (pushed_key_top() >= 0)
            if (get_key() == key::enter) ++n;
        return n;
    }
    std::string file_name(const char* field_id) const { return std::string(field_id) + ".XYD"; }
};

TEST_F(PageDocumentsKey, FillingKeepsTheHeaderNumbers) {
    struct header_case {
        const char* field_id;
        int number;   // the header number set, -1 none
    };
    const header_case cases[] = {
        {"AA-1-23", doc_client}, {"AV-3-1", doc_appr}, {"AV-3-3", doc_rappr}, {"AA-1-22", -1},
    };
    for (const header_case& c : cases) {
        SCOPED_TRACE(c.field_id);
        report.documents.fill(0);
        put_file(file_name(c.field_id), documents_image(std::vector<document>{{"FIRST"}, {"SECOND BANK"}}));
        EXPECT_EQ(press(c.field_id, "2", 2, 0, 0), 0);
        EXPECT_STREQ(values[0].data(), "SECOND BANK");
        for (int k = 0; k < static_cast<int>(document_numbers); ++k)
            EXPECT_EQ(report.documents[static_cast<size_t>(k)], k == c.number ? 2 : 0) << k;
        EXPECT_EQ(pushed_enters(), 1);
    }
}

TEST_F(PageDocumentsKey, FillingAndSaving) {
    put_file("AA-1-3.XYD", documents_image(std::vector<document>{{"SPRINGFIELD", "SANGAMON", "IL", "62701"}}));
    put_file("AA-1-22.XYD", documents_image(std::vector<document>{{"one"}, {"two"}, {"three"}, {"four"}, {"five"}}));
    // A group of four from one document: four Enters.
    press("AA-1-3", "1", 1, 0, 0);
    EXPECT_STREQ(values[0].data(), "SPRINGFIELD");
    EXPECT_STREQ(values[3].data(), "62701");
    EXPECT_EQ(pushed_enters(), 4);
    // Two documents at caret 0 of a one-field group: a blank between, one Enter.
    values[0].fill(0);
    press("AA-1-22", "2,5", 2, 0, 0);
    EXPECT_STREQ(values[0].data(), "two five");
    EXPECT_EQ(pushed_enters(), 1);
    // In the middle of the text: inserted at the caret, no Enter, editing
    // resumes after it.
    std::snprintf(values[0].data(), values[0].size(), "%s", "ab cd");
    press("AA-1-22", "4", 4, 0, 3);
    EXPECT_STREQ(values[0].data(), "ab fourcd");
    EXPECT_EQ(pushed_enters(), 0);
    EXPECT_EQ(page_state.entry_caret, 7);
    // The browser left without a choice: nothing.
    press("AA-1-22", "", -2, 0, 0);
    EXPECT_STREQ(values[0].data(), "ab fourcd");
    // Saving the group of four as a new document, the file made when missing.
    std::filesystem::remove(host("AA-1-3.XYD"));
    for (size_t i = 0; i < 4; ++i) std::snprintf(values[i].data(), values[i].size(), "v%zu", i);
    documents_keys.documents_held = 1;
    press("AA-1-3", "", 0, mode_save, 0);
    EXPECT_EQ(documents("AA-1-3.XYD"), (std::vector<document>{{"v0", "v1", "v2", "v3"}}));
    EXPECT_NE(screen_text(24).find("<Doc saved as 1>"), std::string::npos);
    // Held by another program: a beep, nothing written, the user told.
    documents_keys.documents_held = 0;
    press("AA-1-3", "", 0, mode_save, 0);
    EXPECT_EQ(documents("AA-1-3.XYD").size(), 1u);
    EXPECT_NE(screen_text(24).find("Documents in use"), std::string::npos);
}

}  // namespace
