// Extraction from another report: the reader over real report files (written
// from the form's screen tables), the dialog's answers, and a whole section
// copied from another report into the one being edited.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "addenda/addenda_file.h"
#include "addenda/addenda_test_support.h"
#include "addenda/line_store.h"
#include "addenda/section_editor.h"
#include "engine/field_values.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "entry/extraction.h"
#include "entry/menus.h"
#include "entry/shell.h"
#include "engine/page_engine.h"
#include "engine/text_layout.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "tests/support/store_fixture.h"
#include "tests/support/watching_keys.h"

namespace {

using bytes_t = std::vector<uint8_t>;
using test_keys::watching_keys;

// BIOS key words carry the scan code in the high byte and the character in the low byte, so Enter
// is 0x1C with 0x0D and Esc is 0x01 with 0x1B.
constexpr uint16_t enter = 0x1C0D, esc = 0x011B;

// A value that tells screen and item apart and fits its field.
std::string marked_value(int screen, int item, const field_item& f) {
    std::string v = std::to_string(screen) + "." + std::to_string(item);
    // The tail is kept because the item number at the end tells neighbouring fields apart. Screen
    // 28, item 103 in a field of length 3 turns "28.103" into "103".
    if (v.size() > f.length) v = v.substr(v.size() - f.length);
    return v;
}

// Counts by walking load_table up to the entry whose fields pointer is null. Values are numbered
// from 0 across the screens in table order, so the last one is this total minus 1.
int total_values() {
    int n = 0;
    for (int i = 0; load_table[i].fields; ++i) n += count_field_items(load_table[i].fields);
    return n;
}

// Gives each test a blank report SMITH.XYZ in a temporary DATA directory, with scripted keys in
// place of a user. The loader block and the key source live in the fixture and the program's
// globals are pointed at them, so TearDown has to detach both.
struct Extraction : store_test::fixture {
    std::array<uint8_t, lb::block_size> block{};
    watching_keys keyboard;

    void SetUp() override {
        store_test::fixture::SetUp();
        attach_loader_block(block);
        set_block_text(lb::at(lb::file_type_code), lb::file_type_width, "XYZ");
        set_block_text(lb::path_drive(DATPATH), lb::drive_width, "C:");
        set_block_text(lb::path_dir(DATPATH), lb::dir_width, "\\DATA\\");
        std::filesystem::create_directory(path("DATA"));
        dos::reset();
        // Drive C: is mapped onto the temporary directory, so the DATPATH set above, C: with
        // \DATA\, names the same place as path("DATA"). A test can then type a DOS name and
        // compare it with a host path.
        dos::map_drive('C', dir, false);
        dos::set_drive(2);
        keys::set_source(&keyboard);
        init_work_buffers(0);
        bind_screen_table(load_table);
        create_swap_files(0, path("DATA/SMITH.XYZ"), dir);
        blank_all_screens();
        reset_entry_state();
        reset_extraction();
        make_menu_current(0);
        entry.report_name = "SMITH.XYZ";
    }
    void TearDown() override {
        // The key source is a member of this fixture, so the global pointer to it is dropped
        // before the fixture is destroyed. The loader block is detached below for the same reason.
        keys::set_source(nullptr);
        free_work_buffers();
        detach_loader_block();
        dos::reset();
        store_test::fixture::TearDown();
    }

    // Queues the text as key words with a zero scan code, followed by the closing key. Nothing is
    // read until the code under test asks, so answers are queued before the call, in the order of
    // the prompts. An empty text queues just the closing key, which accepts a prompt as it stands.
    void type(const std::string& text, uint16_t last = enter) {
        for (char c : text) keyboard.words.push_back(static_cast<uint8_t>(c));
        keyboard.words.push_back(last);
    }

    // Every value of the form marked by screen and item, saved as a report
    // file; the store is blank again afterwards.
    void write_marked_report(const std::string& name) {
        for (int s = 0; load_table[s].fields; ++s) {
            std::vector<std::string> values;
            for (int i = 0; !load_table[s].fields[i].is_end(); ++i)
                values.push_back(marked_value(s, i, load_table[s].fields[i]));
            place_screen_values(s, values, "test");
        }
        ASSERT_EQ(save_report(path("DATA/" + name), 0), save_ok);
        blank_all_screens();
    }
    bytes_t file(const std::string& name) { return store_test::read_bytes(path("DATA/" + name)); }
    void put_file(const std::string& name, const bytes_t& b) { store_test::write_bytes(path("DATA/" + name), b); }

    // What value n (current numbering) of the marked report reads as.
    static std::string expected(int n) {
        // Turns a running value number into screen and item by taking off the count of each screen
        // passed. If the first screen had 10 items, n = 12 would become item 2 of the second. A
        // number past the last value gives an empty string.
        for (int s = 0; load_table[s].fields; ++s) {
            const int c = count_field_items(load_table[s].fields);
            if (n < c) return marked_value(s, n, load_table[s].fields[n]);
            n -= c;
        }
        return {};
    }
    std::string read_at(const std::string& name, int n) {
        report_reader r;
        if (!open_report_at_value(r, path("DATA/" + name), n)) return "<none>";
        // This has to be asked before reading. A value the file's version lacks takes up no bytes
        // there, so a read would return the value after it.
        if (take_insertion(extraction.insertions, extraction.position)) return "";
        char buf[text_buffer_size];
        return read_report_value(r, buf, sizeof buf) ? buf : "<end>";
    }
};

TEST_F(Extraction, ReadsAnyValueOfAReportWithoutLoadingIt) {
    write_marked_report("OLD.XYZ");
    const int last = total_values() - 1;
    for (int n : {0, 1, 500, 1042, 1760, last}) EXPECT_EQ(read_at("OLD.XYZ", n), expected(n)) << n;
    EXPECT_EQ(read_at("OLD.XYZ", last + 1), "<end>");
}

TEST_F(Extraction, AnOlderVersionLinesUpWithItsMissingValuesEmpty) {
    write_marked_report("OLD.XYZ");
    const bytes_t v5 = file("OLD.XYZ");
    // the version-3 file lacks the values the upgrade list inserts
    insertion_list missing = upgrade_insertions(3, report_version, report_upgrade_table);
    // The older file is built from the current one: the header and the mark byte are copied as
    // they are, then the version byte alone is changed.
    bytes_t v3(v5.begin(), v5.begin() + report_header_size + 1);
    v3[header_at::version] = 3;
    size_t at = report_header_size + 1;
    // n counts values in the current numbering, while at and end bracket one value's bytes up to
    // its zero. Values on the missing list are passed over and the others are copied with their
    // terminator, so each one dropped moves the later ones a place forward in the file.
    for (int n = 0; at < v5.size(); ++n) {
        size_t end = at;
        while (v5[end] != 0) ++end;
        if (!take_insertion(missing, n)) v3.insert(v3.end(), v5.begin() + static_cast<long>(at), v5.begin() + static_cast<long>(end) + 1);
        at = end + 1;
    }
    put_file("V3.XYZ", v3);
    // The numbers sit right beside the missing ones. With 1042 and 1044 dropped, 1043 and 1045
    // read correctly only if the reader allows for each gap as it skips; an error of one would
    // return a neighbour's mark.
    for (int n : {0, 1041, 1043, 1045, 1759}) EXPECT_EQ(read_at("V3.XYZ", n), expected(n)) << n;
    for (int n : {1042, 1044, 1760, 1913, 1914, 1933}) EXPECT_EQ(read_at("V3.XYZ", n), "") << n;
}

TEST_F(Extraction, DamagedReportsAreRefused) {
    write_marked_report("OLD.XYZ");
    const bytes_t good = file("OLD.XYZ");
    struct bad {
        const char* what;
        bytes_t bytes;
    };
    // Each copy gets a single wrong byte, so no other damage can be the cause of its refusal. The
    // mark is the byte straight after the header.
    bytes_t signature = good, version = good, mark = good;
    signature[0] = 'X';
    version[header_at::version] = 6;
    mark[report_header_size] = 'x';
    const std::vector<bad> cases = {
        {"cut header", bytes_t(good.begin(), good.begin() + 60)},
        {"signature", signature},
        {"version 6", version},
        {"no 0x1A", mark},
        {"cut body", bytes_t(good.begin(), good.begin() + 400)},
    };
    for (const bad& c : cases) {
        put_file("BAD.XYZ", c.bytes);
        // The refusal has to come from the open, not from a later read. The body cut to 400 bytes
        // shows this: every value takes at least its terminating zero, so 400 bytes can't hold the
        // 1000 values to be skipped.
        EXPECT_EQ(read_at("BAD.XYZ", 1000), "<none>") << c.what;
    }
    EXPECT_EQ(read_at("NONE.XYZ", 0), "<none>");
}

TEST_F(Extraction, OverLongValuesAreCutAnd0xFFEndsTheFile) {
    // Builds a report by hand with one value of 5000 characters, then a second value "a" that is
    // broken off by 0xFF. The bytes after 0xFF form a well-ended value "b", which must not be
    // reached.
    bytes_t b(report_header_size, 0);
    std::copy(report_signature, report_signature + 5, b.begin());
    b[header_at::version] = report_version;
    b.push_back(report_body_mark);
    b.insert(b.end(), 5000, 'x');
    b.push_back(0);
    b.push_back('a');
    b.push_back(0xFF);
    b.push_back('b');
    b.push_back(0);
    put_file("ODD.XYZ", b);
    report_reader r;
    ASSERT_TRUE(open_report_at_value(r, path("DATA/ODD.XYZ"), 0));
    char buf[text_buffer_size];
    ASSERT_EQ(read_report_value(r, buf, sizeof buf), 1);
    // One place in the buffer goes to the terminator. The dropped rest has to be consumed up to
    // its zero, otherwise the next read would return more of the x characters instead of reaching
    // the 0xFF.
    EXPECT_EQ(std::string(buf), std::string(text_buffer_size - 1, 'x'));
    // The "a" before the 0xFF is not handed out as a value. The read reports the end and closes
    // the file, which the next check sees through the reader's bool conversion.
    EXPECT_EQ(read_report_value(r, buf, sizeof buf), 0);
    EXPECT_FALSE(r);
    // Getting to value 2 means skipping value 1, which runs into the 0xFF, so the file ends first
    // and the open is refused.
    EXPECT_FALSE(open_report_at_value(r, path("DATA/ODD.XYZ"), 2));
}

TEST_F(Extraction, DialogAnswers) {
    // One row is one run of a dialog step. Each typed entry is followed by Enter, except Esc,
    // which stands alone. For step 3, 0 means the subject, a positive result is the comparable's
    // number and -1 means cancelled.
    struct answer_case {
        int step;
        std::vector<std::string> typed;   // "\x1b" for Esc
        int result;
        const char* error;                // shown before the last answer, or null
    };
    const std::vector<answer_case> cases = {
        {3, {"s"}, 0, nullptr},
        {3, {"4"}, 4, nullptr},
        {3, {"x", "7", "2"}, 2, "Error...Invalid Comparable Number!"},
        {3, {""}, -1, nullptr},
        {3, {"\x1b"}, -1, nullptr},
        {5, {""}, 0, nullptr},   // the default N stands
        {6, {"q", "r"}, 2, "Error...Invalid Response!"},
        {6, {"a"}, 1, nullptr},
        {7, {"y"}, 1, nullptr},
        {7, {"\x1b"}, 0, nullptr},
    };
    // The script is built afresh for each row. For {"x", "7", "2"} it becomes x, Enter, space, 7,
    // Enter, space, 2, Enter, where each space answers the error the wrong entry before it brings
    // up.
    for (const answer_case& c : cases) {
        keyboard.words.clear();
        keyboard.screens.clear();
        for (const std::string& t : c.typed) {
            if (t == "\x1b") {
                keyboard.words.push_back(esc);
                continue;
            }
            // step 5 starts with "N": clear it first
            if (c.step == 5 && !t.empty()) keyboard.words.push_back(0x5300);
            type(t);
            // Compares addresses, not texts, so only the last element counts as the last even if
            // an earlier answer has the same characters.
            if (&t != &c.typed.back()) keyboard.words.push_back(' ');   // the key after an error
        }
        extract_dialog(0);
        EXPECT_EQ(extract_dialog(c.step), c.result) << "step " << c.step << " " << c.typed.back();
        if (c.error) {
            bool shown = false;
            for (const std::string& s : keyboard.screens) shown |= s.find(c.error) != std::string::npos;
            EXPECT_TRUE(shown) << c.error;
        }
    }
}

// The rows cleared for each prompt and after an error keep the window's
// colour: no cell of the window's rows 12 and 13 is left in colour 9.
TEST_F(Extraction, ClearedRowsKeepTheWindowsColour) {
    // Takes a picture of the two rows before handing over each key, because that is when the user
    // would be looking at them. Each picture holds 110 attributes: 55 columns for each of the two
    // rows.
    struct attr_keys : keys::queue_source {
        std::vector<std::string> rows;   // rows 12 and 13, columns 12 to 66, at each key read
        bool read_key_word(uint16_t& word) override {
            std::string r;
            for (int row : {12, 13})
                for (int c = 12; c <= 66; ++c) r += static_cast<char>(video::at(row, c).attr);
            rows.push_back(r);
            return queue_source::read_key_word(word);
        }
    } seen;
    // If both colour numbers gave the same attribute, finding none of colour 9 would say nothing
    // about the clearing, so the test needs them to differ.
    ASSERT_NE(color_attr(9), color_attr(11));
    keys::set_source(&seen);
    seen.words = {'x', enter, ' ', '2', enter};   // a wrong number, the key after its error, a right one
    extract_dialog(0);
    EXPECT_EQ(extract_dialog(3), 2);
    // Makes sure the loop below has pictures to check: one from the first prompt, one from the
    // error and one from the prompt after it.
    ASSERT_GE(seen.rows.size(), 3u);
    for (size_t i = 0; i < seen.rows.size(); ++i)
        EXPECT_EQ(seen.rows[i].find(static_cast<char>(color_attr(9))), std::string::npos) << "at key read " << i;
}

TEST_F(Extraction, ReportNamesResolveInDatpathOrAsGiven) {
    write_marked_report("OLD.XYZ");
    std::filesystem::create_directory(path("ELSE"));
    std::filesystem::copy_file(path("DATA/OLD.XYZ"), path("ELSE/OTHER.XYZ"));
    // The extension typed is replaced by the file type code, and lower case is accepted. A name
    // without a directory, with or without a drive, is found in DATA, while one with a directory
    // is taken as given.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"OLD", path("DATA/OLD.XYZ")},
        {"old.txt", path("DATA/OLD.XYZ")},
        {"C:OLD", path("DATA/OLD.XYZ")},
        {"C:\\ELSE\\OTHER", path("ELSE/OTHER.XYZ")},
    };
    for (const auto& [typed, host] : names) {
        keyboard.words.clear();
        type(typed);
        EXPECT_EQ(extract_dialog(2), 1) << typed;
        // Both sides are made canonical so that a different spelling of the same path doesn't
        // count as a difference.
        EXPECT_EQ(std::filesystem::canonical(extraction.path), std::filesystem::canonical(host)) << typed;
    }
    keyboard.words.clear();
    keyboard.screens.clear();
    type("NOSUCH");
    // The space answers the error and Esc then leaves the prompt that comes back, which gives the
    // result 0.
    keyboard.words.push_back(' ');
    keyboard.words.push_back(esc);
    EXPECT_EQ(extract_dialog(2), 0);
    bool shown = false;
    for (const std::string& s : keyboard.screens) shown |= s.find("Error...File not found!") != std::string::npos;
    EXPECT_TRUE(shown);
}

// A section of menu A with two or more pages and no grid.
struct section_pages {
    char letter = 0;
    std::vector<int> screens;
};
// Takes the first letter with at least two page rows in menu A. N is not among the letters tried.
// If none fits, the letter stays 0, which SetUp checks before a test relies on the screens.
section_pages two_page_section() {
    for (char letter : std::string("ABCDEFGHIJKLMOPQRSTUV")) {
        section_pages s{letter, {}};
        for (const page_row_entry& row : menu_pages(0))
            if (row.section == letter) s.screens.push_back(screen_of_fields(row.fields));
        if (s.screens.size() >= 2) return s;
    }
    return {};
}

// Starts the cursor on field 2 of the section's first page, so a test can tell a cursor that was
// put back from one that was merely reset to 0.
struct SectionExtraction : Extraction {
    section_pages section;
    void SetUp() override {
        Extraction::SetUp();
        section = two_page_section();
        ASSERT_NE(section.letter, 0);
        entry.current_section = section.letter;
        entry.current_page = 0;
        entry.current_field = 2;
    }
    // Text items of a screen: what the copy must give back as it stands.
    std::vector<int> text_items(int screen) {
        std::vector<int> out;
        for (int i = 0; !load_table[screen].fields[i].is_end(); ++i)
            if (load_table[screen].fields[i].kind() == kind_text) out.push_back(i);
        return out;
    }
    // The screen counts from 0 here, as in load_table. The function of the same name in
    // CompExtraction counts from 1.
    std::string value(int screen, int item) {
        std::vector<std::string> v;
        if (!screen_values(screen, v)) return "<unreadable>";
        return v[static_cast<size_t>(item)];
    }
};

TEST_F(SectionExtraction, CopiesEveryPageOfTheSection) {
    write_marked_report("OLD.XYZ");
    type("OLD");
    keyboard.words.push_back(esc);   // the attached addendum question, if any
    extract_section();
    for (int screen : section.screens)
        for (int i : text_items(screen))
            EXPECT_EQ(value(screen, i), marked_value(screen, i, load_table[screen].fields[i]))
                << "screen " << screen << " item " << i;
    EXPECT_EQ(entry.current_section, section.letter);
    EXPECT_EQ(entry.current_page, 0);
    EXPECT_EQ(entry.current_field, 2);
}

TEST_F(SectionExtraction, AReportEndingOnTheSecondPageKeepsTheFirstAndSaysSo) {
    write_marked_report("OLD.XYZ");
    bytes_t b = file("OLD.XYZ");
    // cut the file inside the second page's screen
    int before = 0;
    // Counts the values on the screens ahead of the second page's, which is the running number of
    // that page's first value.
    for (int s = 0; s < section.screens[1]; ++s) before += count_field_items(load_table[s].fields);
    size_t at = report_header_size + 1;
    // Walks over before + 1 values, zeros included, so the cut falls just after the second page's
    // first value. The file ends cleanly between two values, but the page is incomplete.
    for (int n = 0; n < before + 1; ++n)
        while (b[at++] != 0) {
        }
    b.resize(at);
    put_file("CUT.XYZ", b);
    type("CUT");
    keyboard.words.push_back(esc);
    // The Esc above is for the addendum question. The spaces are there for the error message to
    // take.
    keyboard.words.push_back(' ');
    keyboard.words.push_back(' ');
    extract_section();
    const int first = section.screens[0], second = section.screens[1];
    for (int i : text_items(first)) EXPECT_EQ(value(first, i), marked_value(first, i, load_table[first].fields[i]));
    // The file still holds this page's first value, yet nothing of the page may arrive: a page is
    // stored whole or not at all.
    for (int i : text_items(second)) EXPECT_EQ(value(second, i), "") << "item " << i;
    bool shown = false;
    for (const std::string& s : keyboard.screens) shown |= s.find("Error...Incompatible or Bad Report!") != std::string::npos;
    EXPECT_TRUE(shown);
    EXPECT_EQ(entry.current_page, 0);
    EXPECT_EQ(entry.current_field, 2);
}

TEST_F(SectionExtraction, CancellingOrAMissingReportChangesNothing) {
    // An empty name cancels at once. An unknown one brings up the error, which the space answers,
    // and Esc then leaves the prompt. Keys left over from the first round are cleared at the start
    // of the next.
    for (const char* typed : {"", "NOSUCH"}) {
        keyboard.words.clear();
        type(typed);
        keyboard.words.push_back(' ');
        keyboard.words.push_back(esc);
        const std::string screen_before = screen_chars();
        extract_section();
        for (int screen : section.screens)
            for (int i : text_items(screen)) EXPECT_EQ(value(screen, i), "") << typed;
        // The dialog must also put back what its window covered, so the characters on the screen
        // are compared as well as the stored values.
        EXPECT_EQ(screen_chars(), screen_before) << typed;
    }
}

// The sales grid: menu A's pages are screens 28 to 30, menu B's 45 to 47.
struct grid_shape {
    // The screen counts from 1. bounds holds the first item of the subject column and of the three
    // comparables, then the end. On screen 28 the subject has items 0 to 8 and the comparables 9
    // to 20, 21 to 32 and 33 to 44.
    int screen;
    std::array<int, 5> bounds;
};
constexpr std::array<grid_shape, 3> sales_a{{{28, {0, 9, 21, 33, 45}}, {29, {0, 8, 28, 48, 68}}, {30, {0, 27, 65, 103, 141}}}};
// Menu B's pages have the same column bounds as menu A's, so an index into sales_a serves for
// both.
constexpr std::array<int, 3> sales_b{45, 46, 47};

// The hook is a plain function pointer and can't reach the fixture, so the calls are recorded in
// globals, which SetUp clears for each test.
int gba_calls = 0;
std::vector<std::array<int, 3>> gba_seen;   // grid row, key, grid column
int count_gba(int row, int key) {
    // The grid column is noted at the time of the call, because the extraction moves it for each
    // column it copied and puts it back afterwards.
    gba_seen.push_back({row, key, entry.grid_column});
    return ++gba_calls;
}

struct CompExtraction : Extraction {
    void SetUp() override {
        Extraction::SetUp();
        extraction_steps.auto_gba_adjustment = count_gba;
        gba_calls = 0;
        gba_seen.clear();
        // screen_of_fields counts from 0, so 27 is the grid page called 28 in sales_a. The check
        // below confirms that the row found in the menu also fits the pages now current.
        for (size_t i = 0; i < menu_pages(0).size(); ++i)
            if (screen_of_fields(menu_pages(0)[i].fields) == 27) entry.page_row = static_cast<int>(i);
        ASSERT_EQ(screen_of_fields(entry.pages[entry.page_row].fields), 27);
        write_marked_report("OLD.XYZ");
    }
    std::string value(int screen, int item) {
        std::vector<std::string> v;
        if (!screen_values(screen - 1, v)) return "<unreadable>";
        return v[static_cast<size_t>(item)];
    }
    // What the marked report holds at a screen (from 1) and item, as the target field takes it.
    std::string marked(int screen, int item, int target_screen, int target_item) {
        // A copied value can land in a field of another shape, as when a subject item goes into a
        // comparable's column, so the expected text is put through the target field's own fitting.
        return fitted_value(load_table[target_screen - 1].fields[target_item],
                            marked_value(screen - 1, item, load_table[screen - 1].fields[item]));
    }
    bool adjustment(int screen, int item) { return load_table[screen - 1].fields[item].kind() == kind_adjustment; }
};

TEST_F(CompExtraction, ComparableFiveOnAMenuAPageReadsMenuBsSecondColumn) {
    // Column 1 of the grid is the subject, so comparable n of a menu stands in column n + 1.
    entry.grid_column = 2;   // comparable 1
    type("OLD");
    type("5");
    type("y");
    extract_comp();
    for (size_t p = 0; p < sales_a.size(); ++p) {
        const grid_shape& g = sales_a[p];
        // Each menu shows three comparables, so number 5 is the second on menu B and starts at
        // bounds[2]. On screen 28, row 0 is target item 9 and is filled from item 21 of screen 45.
        for (int k = 0; g.bounds[1] + k < g.bounds[2]; ++k)
            EXPECT_EQ(value(g.screen, g.bounds[1] + k), marked(sales_b[p], g.bounds[2] + k, g.screen, g.bounds[1] + k))
                << "screen " << g.screen << " row " << k;
        EXPECT_EQ(value(g.screen, g.bounds[2]), "") << "comparable 2 stays";
        EXPECT_EQ(value(sales_b[p], g.bounds[1]), "") << "menu B stays";
    }
}

TEST_F(CompExtraction, TheSubjectIntoAComparableLeavesRowsWithoutASubjectRowEmpty) {
    entry.grid_column = 4;   // comparable 3
    type("OLD");
    type("S");   // no adjustments question follows
    extract_comp();
    const grid_shape& g = sales_a[1];
    // Gives for each of the 20 comparable rows on screen 29 the subject item that fills it, or -1
    // for none. Row 10 takes subject item 3, and because comparable 3 starts at item 48, the value
    // is expected in item 58.
    const std::vector<int> row_map = {-1, -1, -1, -1, 0, -1, 1, -1, 2, -1, 3, -1, 4, -1, 5, -1, 6, -1, 7, -1};
    for (size_t k = 0; k < row_map.size(); ++k) {
        const int item = g.bounds[3] + static_cast<int>(k);
        EXPECT_EQ(value(g.screen, item), row_map[k] < 0 ? "" : marked(g.screen, row_map[k], g.screen, item)) << "row " << k;
    }
    EXPECT_TRUE(keyboard.words.empty());
}

TEST_F(CompExtraction, TheSubjectColumnTakesEveryComparableAndNoMeansNoAdjustments) {
    // From the subject column the dialog doesn't ask for a comparable's number, so the name is
    // followed directly by the adjustments answer.
    entry.grid_column = 1;
    type("OLD");
    type("n");
    extract_comp();
    int adjustments = 0;
    for (size_t p = 0; p < sales_a.size(); ++p)
        for (int screen : {sales_a[p].screen, sales_b[p]})
            for (int item = sales_a[p].bounds[1]; item < sales_a[p].bounds[4]; ++item) {
                const bool adj = adjustment(screen, item);
                adjustments += adj;
                EXPECT_EQ(value(screen, item), adj ? "" : marked(screen, item, screen, item)) << screen << " " << item;
            }
    // Guards the loop above: without any adjustment field in these columns, the answer "n" would
    // not have been tested.
    EXPECT_GT(adjustments, 0);
    EXPECT_EQ(value(28, 0), "") << "the subject column stays";
    EXPECT_EQ(gba_calls, 0) << "the GBA option is 0";
}

TEST_F(CompExtraction, TheGbaOptionRerunsTheAdjustmentOfTheColumnsCopied) {
    // A list of screens counted from 1 and ended by 0, so 59 is the entry load_table[58] used
    // below.
    static const uint8_t options[] = {59, 0};
    load_screens(options);
    set_field_text(load_table[58].fields[3], "25");
    entry.grid_column = 3;
    type("OLD");
    type("2");
    type("y");
    extract_comp();
    // One copied column gives one call, made with the grid column of the comparable that was
    // filled. The current column must be the same afterwards.
    EXPECT_EQ(gba_seen, (std::vector<std::array<int, 3>>{{9, -3, 3}}));
    EXPECT_EQ(entry.grid_column, 3);
    gba_seen.clear();
    entry.grid_column = 1;
    type("OLD");
    type("y");
    extract_comp();
    // Copying from the subject column reruns the step for six comparables: columns 2 to 4 with
    // grid row 9, then the same columns with row 12.
    EXPECT_EQ(gba_seen, (std::vector<std::array<int, 3>>{
                            {9, -3, 2}, {9, -3, 3}, {9, -3, 4}, {12, -3, 2}, {12, -3, 3}, {12, -3, 4}}));
}

TEST_F(CompExtraction, ABadReportSaysSoAndChangesNothing) {
    bytes_t b = file("OLD.XYZ");
    b[0] = 'X';
    put_file("BAD.XYZ", b);
    entry.grid_column = 2;
    type("BAD");
    // The queue holds an answer to each of the three questions and then a key for the error
    // message.
    type("1");
    type("y");
    keyboard.words.push_back(' ');
    extract_comp();
    bool shown = false;
    for (const std::string& s : keyboard.screens) shown |= s.find("Error...Incompatible or Bad Report!") != std::string::npos;
    EXPECT_TRUE(shown);
    for (const grid_shape& g : sales_a) EXPECT_EQ(value(g.screen, g.bounds[1]), "");
}

// Adds addenda to the fixture: report OLD has two lines in section 3 on disk, while SMITH, the
// report being edited, has two paragraphs of its own in the same section.
struct AddendumExtraction : Extraction {
    static constexpr int section = 3;
    static constexpr uint8_t P = line_paragraph_end;
    void SetUp() override {
        Extraction::SetUp();
        reset_line_store();
        alloc_line_buffer();
        ASSERT_TRUE(create_addenda_swap_file(dir, "SMITH.XYZ"));
        addenda_files.places.file_type_code = "XYZ";
        addenda_files.places.addenda_dir = path("DATA");
        addenda_files.places.defaults_dir = path("DATA");
        write_marked_report("OLD.XYZ");
        // The report name decides whose addenda save_addenda writes. It is switched to OLD for the
        // save and back to SMITH before the section is refilled, so the other report's lines exist
        // only on disk.
        addenda_files.places.report_name = "OLD";
        put_lines(section, {{"other one", 0}, {"other two", P}});
        ASSERT_EQ(save_addenda(), 0);
        addenda_files.places.report_name = "SMITH";
        put_lines(section, {{"abcdef", P}, {"second", P}});
    }
    void TearDown() override {
        reset_addenda_files();
        free_line_buffer();
        reset_line_store();
        Extraction::TearDown();
    }
    // Follows the section's chain from its first line and gives the store number of the line at
    // pos, or -1 past the end. Editing relinks the lines, so tests look numbers up again after a
    // change.
    int line_no(int pos) {
        int i = addenda_table[section].first_line;
        for (int k = 0; k < pos && i != -1; ++k) i = line_at(i)->next;
        return i;
    }
};

TEST_F(AddendumExtraction, InsertAppendAndReplace) {
    struct c {
        const char* how;
        int line_pos, column;
        section_spec lines;
        int cursor_pos, cursor_column;
    };
    const std::vector<c> cases = {
        {"i", 0, 3, {{"abc", 0}, {"other one", 0}, {"other two", P}, {"def", P}, {"second", P}}, 3, 0},
        {"i", 1, 0, {{"abcdef", P}, {"other one", 0}, {"other two", P}, {"second", P}}, 3, 0},
        {"i", 1, 6, {{"abcdef", P}, {"second", P}, {"other one", 0}, {"other two", P}}, 3, 9},
        {"a", 0, 2, {{"abcdef", P}, {"second", P}, {"other one", 0}, {"other two", P}}, 3, 9},
        {"r", 0, 2, {{"other one", 0}, {"other two", P}}, 1, 0},
    };
    for (const c& k : cases) {
        put_lines(section, {{"abcdef", P}, {"second", P}});
        keyboard.words.clear();
        type("OLD");
        type(k.how);
        int line = line_no(k.line_pos), column = k.column;
        EXPECT_EQ(extract_addendum_text(section, line, column), 1) << k.how;
        EXPECT_EQ(section_lines(section), k.lines) << k.how << " " << k.line_pos << ":" << k.column;
        // The expected line is looked up after the extraction, in the section as it now stands.
        EXPECT_EQ(line, line_no(k.cursor_pos)) << k.how;
        EXPECT_EQ(column, k.cursor_column) << k.how;
    }
}

TEST_F(AddendumExtraction, AReportWithoutAddendaChangesNothing) {
    // Only the form file is copied under the new name, so BARE exists as a report but has no
    // addenda of its own.
    std::filesystem::copy_file(path("DATA/OLD.XYZ"), path("DATA/BARE.XYZ"));
    const section_spec before = section_lines(section);
    for (const char* how : {"i", "a", "r"}) {
        keyboard.words.clear();
        type("BARE");
        type(how);
        int line = line_no(0), column = 3;
        EXPECT_EQ(extract_addendum_text(section, line, column), 0) << how;
        EXPECT_EQ(section_lines(section), before) << how;
        EXPECT_EQ(column, 3);
    }
    keyboard.words.clear();
    type("OLD");
    // Here the report has addenda, but Esc at the insert, append or replace question must also
    // leave the text alone.
    keyboard.words.push_back(esc);
    int line = line_no(0), column = 0;
    EXPECT_EQ(extract_addendum_text(section, line, column), 0);
    EXPECT_EQ(section_lines(section), before);
}

TEST_F(AddendumExtraction, ReplaceNamingTheReportItselfRefillsTheDefaultText) {
    addenda_files.places.report_name = "DEFAULTS";
    put_lines(section, {{"default one", 0}, {"default two", P}});
    ASSERT_EQ(save_addenda(), 0);
    addenda_files.places.report_name = "SMITH";
    put_lines(section, {{"mine", P}});
    // The dialog accepts only a report that exists on disk, so the edited report needs a file
    // under its own name. Its addenda are not saved, and the text must come from DEFAULTS.
    write_marked_report("SMITH.XYZ");
    type("SMITH");
    type("r");
    int line = line_no(0), column = 2;
    EXPECT_EQ(extract_addendum_text(section, line, column), 1);
    std::vector<std::string> texts;
    for (const line_spec& l : section_lines(section)) texts.push_back(l.text);
    // the default text, with what the default loader puts after it
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "default one");
    EXPECT_EQ(texts[1], "default two");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "mine"), 0);
}

TEST_F(AddendumExtraction, ASectionTakesItsAttachedAddendaWhenAskedOnce) {
    // section B's third page has two fields with addendum sections (2 and 3)
    constexpr int attached = 2;
    addenda_files.places.report_name = "OLD";
    put_lines(attached, {{"attached", P}});
    put_lines(section, {{"also attached", P}});
    ASSERT_EQ(save_addenda(), 0);
    addenda_files.places.report_name = "SMITH";
    for (const char* answer : {"n", "y"}) {
        put_lines(attached, {{"own", P}});
        put_lines(section, {{"own too", P}});
        entry.current_section = 'B';
        entry.current_page = 0;
        keyboard.words.clear();
        type("OLD");
        // One answer is queued for two attached sections. It has to settle both, and it must not
        // carry over to the next command, which is asked again in the second round.
        type(answer);
        extract_section();
        EXPECT_TRUE(keyboard.words.empty()) << "asked once";
        const bool yes = answer[0] == 'y';
        EXPECT_EQ(section_lines(attached), (section_spec{{yes ? "attached" : "own", P}})) << answer;
        EXPECT_EQ(section_lines(section), (section_spec{{yes ? "also attached" : "own too", P}})) << answer;
    }
}

TEST_F(AddendumExtraction, AltXInTheSectionEditorMovesItsCursor) {
    use_extraction();
    section_editor.section = section;
    section_editor.current_line = line_no(0);
    section_editor.column = 1;
    type("OLD");
    type("a");
    // The hook gets no cursor arguments, so it must take the line and column from section_editor
    // and write the new ones back. After the append the last line is "other two", position 3, with
    // the cursor at its end, column 9.
    section_hooks.extract_section(section);
    EXPECT_EQ(section_editor.current_line, line_no(3));
    EXPECT_EQ(section_editor.column, 9);
    EXPECT_EQ(page_steps.extract_comp, &extract_comp);
    EXPECT_EQ(page_steps.extract_section, &extract_section);
    // The hooks, the editor and the page engine are globals, so they are reset here to keep the
    // plugged-in extraction out of later tests.
    reset_section_hooks();
    reset_section_editor();
    reset_page_engine();
}

}  // namespace
