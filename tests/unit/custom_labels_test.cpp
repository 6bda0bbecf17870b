/*
 * Checks how load_custom_labels turns the lines of a label file into the fields of the custom
 * screen. The tests write a file into a fresh scratch directory, load it, and read prompt, kind,
 * length and decimals back from the field table. That table is global and loading changes it in
 * place, so the fixture copies its entries before a test and puts them back afterwards; otherwise
 * labels from one test would show in the next.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/custom_labels.h"
#include "common/form.h"

namespace {

namespace fs = std::filesystem;

// A scratch directory and a saved copy of the custom screen's fields.
struct CustomLabels : ::testing::Test {
    fs::path dir;
    std::vector<field_item> saved;
    // Screen numbers start at 1 and table indexes at 0. This points into the shared table itself,
    // not at a copy.
    field_item* fields = load_table[custom_screen - 1].fields;

    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the template must be a writable array.
        char tmpl[] = "/tmp/custom_labels_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        // Index 20 is the end entry behind the twenty fields; it is saved and restored with them.
        for (int i = 0; i <= 20; ++i) saved.push_back(fields[i]);
    }
    void TearDown() override {
        for (int i = 0; i <= 20; ++i) fields[i] = saved[static_cast<size_t>(i)];
        fs::remove_all(dir);
    }
    void write(const char* name, const std::string& text) {
        std::FILE* f = std::fopen((dir / name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    void load() { load_custom_labels(nullptr, dir.c_str()); }
    // Takes n from 1, like the field numbers. A null prompt reads as "", because a std::string
    // cannot be built from a null pointer.
    std::string prompt(int n) const { return fields[n - 1].prompt ? fields[n - 1].prompt : ""; }
};

TEST_F(CustomLabels, GoodFile) {
    // Line ends are mixed on purpose, CRLF and plain LF. A line without a width gives 50, and the
    // type word is also accepted in lower case, as in hot_box.
    write("2-4.FRM",
          "\"Zoning\",12,NUMBER,2\r\n"
          "not a label line\r\n"
          "\"Flood zone\"\r\n"
          "\"Census tract\",8\n"
          "\"Corner lot\",1,hot_box\n"
          "\"Map reference\",60,RIGHTTEXT,3\n"
          "\"A label of exactly thirty chars\",20,OTHER,7\n");
    load();
    EXPECT_EQ(prompt(1), "Zoning");
    EXPECT_EQ(fields[0].kind(), kind_number);
    EXPECT_EQ(fields[0].length, 12);
    EXPECT_EQ(fields[0].decimals(), 2);
    EXPECT_EQ(fields[1].kind(), kind_hidden);  // the second line uses up field 2
    EXPECT_EQ(prompt(3), "Flood zone");
    EXPECT_EQ(fields[2].kind(), kind_text);
    EXPECT_EQ(fields[2].length, 50);
    EXPECT_EQ(fields[3].kind(), kind_text);
    EXPECT_EQ(fields[3].length, 8);
    EXPECT_EQ(fields[4].kind(), kind_check);
    EXPECT_EQ(fields[4].length, 1);
    EXPECT_EQ(fields[5].kind(), kind_right);
    EXPECT_EQ(fields[5].length, 50);  // a larger width is ignored
    EXPECT_EQ(fields[5].decimals(), 3);
    EXPECT_EQ(prompt(7), "A label of exactly thirty");  // cut at 25
    EXPECT_EQ(fields[6].kind(), kind_text);
    // OTHER is no known type word, so the field stays text and the 7 behind it is not taken as
    // decimals.
    EXPECT_EQ(fields[6].decimals(), 0);
    for (int n = 8; n <= 20; ++n) EXPECT_EQ(fields[n - 1].kind(), kind_hidden) << "field " << n;
}

TEST_F(CustomLabels, CustomFrmWhenNoFormFile) {
    write("custom.frm", "\"Zoning\",12,NUMBER,2\n");
    load();
    EXPECT_EQ(prompt(1), "Zoning");
    EXPECT_EQ(fields[0].length, 12);
}

// The first line has 207 characters, 7 for the quoted label and 200 more. The 129 beyond the first
// 78 must be skipped up to the line end; read as further lines they would use up field 2 and push
// "Second" down.
TEST_F(CustomLabels, LongLineDoesNotShiftLaterLabels) {
    write("2-4.FRM", "\"First\"" + std::string(200, 'x') + "\n\"Second\",10\n");
    load();
    EXPECT_EQ(prompt(1), "First");  // the closing quote lies within the 78 characters read
    EXPECT_EQ(prompt(2), "Second");
    EXPECT_EQ(fields[1].length, 10);
    EXPECT_EQ(fields[2].kind(), kind_hidden);
}

// A width of 0, below 0 or without digits leaves the length at 50, yet the rest of the line still
// counts: the third line keeps its 2 decimals.
TEST_F(CustomLabels, BadWidthRefusedForItsLineOnly) {
    write("2-4.FRM", "\"Zero\",0,NUMBER\n\"Negative\",-5\n\"Words\",abc,NUMBER,2\n\"Good\",9\n");
    load();
    EXPECT_EQ(fields[0].length, 50);
    EXPECT_EQ(fields[0].kind(), kind_number);
    EXPECT_EQ(fields[1].length, 50);
    EXPECT_EQ(fields[2].length, 50);
    EXPECT_EQ(fields[2].decimals(), 2);
    EXPECT_EQ(fields[3].length, 9);
}

TEST_F(CustomLabels, MissingFileChangesNothingButMakesTheScreenResident) {
    // Static, so that the lambda can reach them without a capture. The count is set to 0 because
    // statics keep their value if the test runs again in the same process.
    static int resident_calls;
    static uint8_t asked;
    resident_calls = 0;
    load_custom_labels([](const uint8_t* list) { ++resident_calls; asked = list[0]; }, dir.c_str());
    EXPECT_EQ(resident_calls, 1);
    EXPECT_EQ(asked, custom_screen);
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(fields[n - 1].kind(), kind_hidden);
        EXPECT_EQ(fields[n - 1].length, 50);
    }
}

// Entry 20 must still be the end marker after 25 lines: a 21st label stored there would leave the
// field list without its end.
TEST_F(CustomLabels, LinesAfterTheTwentiethAreNotRead) {
    std::string text;
    for (int n = 1; n <= 25; ++n) text += "\"L" + std::to_string(n) + "\"\n";
    write("2-4.FRM", text);
    load();
    EXPECT_EQ(prompt(20), "L20");
    EXPECT_TRUE(load_table[custom_screen - 1].fields[20].is_end());
}

}  // namespace
