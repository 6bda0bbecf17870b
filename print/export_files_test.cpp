/*
 * Checks both export writers line by line against fields whose text names their own screen and
 * item, so a shifted or swapped entry shows at once which field it came from. The fixture fills
 * every field, records the screen lists and unloads through the print hooks, and points the data
 * directory at a scratch directory. Tests then overwrite single fields, write a file, read it back
 * in binary and compare lines, counted from 1 in the case tables and from 0 in the vectors.
 */
#include "print/export_files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/field_number.h"
#include "print/print_state.h"
#include "tests/unit/print_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every field of every screen resident, holding "S<screen>I<item>".
struct ExportFiles : print_test::fixture {
    // Owns the text that the form fields point to. Both levels get their full size before a field
    // of that screen is set, so no string moves while a field points into it.
    std::vector<std::vector<std::string>> values;
    fs::path dir;
    // Static, so that the hook lambdas can reach them without a capture. They outlive each test,
    // which is why SetUp clears them.
    static inline std::vector<std::vector<uint8_t>> loads;
    static inline int unloads = 0;

    void SetUp() override {
        fixture::SetUp();
        values.assign(screen_count, {});
        for (int s = 1; s <= screen_count; ++s) {
            const int n = screen_item_count(s);
            auto& v = values[static_cast<size_t>(s - 1)];
            v.resize(static_cast<size_t>(n));
            for (int i = 1; i <= n; ++i) set(s, i, "S" + std::to_string(s) + "I" + std::to_string(i));
        }
        loads.clear();
        unloads = 0;
        phooks.load_screens = [](const uint8_t* list) {
            loads.emplace_back();
            // The list is copied up to its zero, because the photo writer builds it in a local
            // array that is gone once the call returns.
            for (const uint8_t* p = list; *p; ++p) loads.back().push_back(*p);
        };
        phooks.unload_all_screens = [] { ++unloads; };
        dir = fs::temp_directory_path() / ("export_test_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        pstate.data_dir = dir.string() + "/";
        // The directory is named but not created here; the last test depends on its being absent
        // at first.
        pstate.defaults_dir = dir.string() + "/defaults/";
        pstate.file_type_code = "XYZ";
        pstate.report_name = "SMITH.XYZ";
    }
    void TearDown() override {
        // The form fields outlive this fixture, so their pointers are taken away before the
        // strings behind them are destroyed.
        for (int s = 1; s <= screen_count; ++s)
            for (int i = 1; i <= screen_item_count(s); ++i) form_field(s, i).value = nullptr;
        phooks = print_hooks{};
        fs::remove_all(dir);
        fixture::TearDown();
    }
    void set(int screen, int item, const std::string& text) {
        auto& v = values[static_cast<size_t>(screen - 1)][static_cast<size_t>(item - 1)];
        v = text;
        // May move the text to a new buffer, so the field gets its pointer only afterwards.
        v.reserve(1000);
        form_field(screen, item).value = v.data();
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The lines of a CRLF file; every line must end in CR LF.
    static std::vector<std::string> lines_of(const std::string& data) {
        // No empty entry follows the last CR LF, so the size of the result is the number of ended
        // lines and an empty file gives none.
        std::vector<std::string> out;
        size_t pos = 0;
        while (pos < data.size()) {
            const size_t end = data.find("\r\n", pos);
            EXPECT_NE(end, std::string::npos) << "line without CR LF";
            if (end == std::string::npos) break;
            out.push_back(data.substr(pos, end - pos));
            pos = end + 2;
        }
        return out;
    }
    // Opening with "w" empties the file, so a test can call this again after changing a field. The
    // stream is closed here because the writer leaves it open when it returns 1.
    std::vector<std::string> print_data() {
        const fs::path p = dir / "SMITH.XYS";
        std::FILE* f = std::fopen(p.c_str(), "w");
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(write_print_data(f), 1);
        std::fclose(f);
        return lines_of(read(p));
    }
};

TEST_F(ExportFiles, PrintDataLinesAtTheirNumbers) {
    pstate.document_numbers = {1, 2, 345, 4, 65535};
    const auto lines = print_data();
    ASSERT_EQ(lines.size(), 195u);
    struct {
        int line;
        const char* text;
    } cases[] = {
        {1, "S55I12"},  {3, "S54I22"},   {5, "S1I1"},     {8, "S1I5"},    {10, "S1I7"},    {11, ""},
        {12, "S35I7"},  {14, "S35I8"},   {15, "345"},     {16, "S1I23"},  {17, ""},        {20, "S54I6"},
        {21, "S28I10"}, {23, "S28I15"},  {24, "S29I13"},  {28, "S29I33"}, {29, "S28I34"},  {32, "S29I53"},
        {33, "S45I10"}, {44, "S46I53"},  {45, "4"},       {46, "65535"},  {47, "S36I1"},   {49, "S36I3"},
        {51, "S54I1"},  {52, "S54I7"},   {66, "S54I21"},  {67, "S54I23"}, {70, "S54I26"},  {71, ""},
        {79, ""},       {80, "S55I1"},   {90, "S55I11"},  {91, "S55I15"}, {93, "S55I17"},  {94, "S6I12"},
        {96, "S6I17"},  {97, ""},        {98, "S6I25"},   {103, "S6I39"}, {108, "S6I53"},  {109, "S37I12"},
        {123, "S37I53"}, {124, "S54I2"}, {125, "S54I3"},  {126, "S35I7"}, {127, "S1I3, S1I5   S1I6"},
        {128, "S1I3, S1I5"}, {129, "S55I14, S55I15, S55I16"}, {130, "S55I14, S55I15, S55I16   S55I17"},
        {131, "S55I3"}, {132, "S55I4, S55I5"}, {133, "S55I6"}, {136, "S21I7"}, {141, "S21I24"},
        {142, "S40I7"}, {147, "S40I24"}, {148, "S36I2"}, {149, "S36I4"}, {150, "S29I69"}, {162, "S29I81"},
        {163, "S46I70"}, {174, "S46I81"}, {175, "S1I4"}, {176, "S60I1"}, {195, "S60I20"},
    };
    for (const auto& c : cases) EXPECT_EQ(lines[static_cast<size_t>(c.line - 1)], c.text) << "line " << c.line;
    // The screens were made resident and everything unloaded afterwards.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (std::vector<uint8_t>{1, 6, 20, 21, 28, 29, 35, 36, 37, 40, 45, 46, 54, 55, 60}));
    EXPECT_EQ(unloads, 1);
}

// A value holding control bytes stays on its own line, the bytes as blanks.
TEST_F(ExportFiles, ControlBytesOfAValueBecomeBlanks) {
    struct row {
        const char* value;
        const char* line;
    } rows[] = {
        {"12 MAIN\r\nST", "12 MAIN  ST"},
        {"A\nB", "A B"},
        {"\x1b[2JX\x0c", " [2JX "},
        {"TAB\tDEL\x7f", "TAB DEL "},
    };
    for (const row& r : rows) {
        set(1, 1, r.value);
        const auto lines = print_data();
        ASSERT_EQ(lines.size(), 195u) << r.line;
        EXPECT_EQ(lines[4], r.line);
        EXPECT_EQ(lines[5], "S1I2");   // the next value on the next line
    }
}

TEST_F(ExportFiles, EmptyReportStillHasEveryLine) {
    for (int s = 1; s <= screen_count; ++s)
        for (int i = 1; i <= screen_item_count(s); ++i) set(s, i, "");
    const auto lines = print_data();
    EXPECT_EQ(lines.size(), 195u);
    // A number line is written even for zero, unlike an empty field, which gives an empty line.
    EXPECT_EQ(lines[14], "0");   // the client number
    EXPECT_EQ(lines[126], "");   // composed lines of nothing
}

// Without a state the two lines differ. In the first the comma is followed by blanks and the zip,
// so it stays, with one blank from ", " and three from the gap; in the second nothing follows the
// comma and it is trimmed off.
TEST_F(ExportFiles, ComposedAddressLines) {
    struct {
        const char *city, *state, *zip, *line127, *line128;
    } cases[] = {
        {"Dayton", "OH", "45402", "Dayton, OH   45402", "Dayton, OH"},
        {"Dayton", "", "45402", "Dayton,    45402", "Dayton"},
        {"", "OH", "45402", "OH   45402", "OH"},
        {"", "", "", "", ""},
        {"  Dayton\t", " OH \r", "\n45402 ", "Dayton, OH   45402", "Dayton, OH"},
    };
    for (const auto& c : cases) {
        set(1, 3, c.city);
        set(1, 5, c.state);
        set(1, 6, c.zip);
        const auto lines = print_data();
        EXPECT_EQ(lines[126], c.line127) << c.city << "|" << c.state;
        EXPECT_EQ(lines[127], c.line128) << c.city << "|" << c.state;
    }
}

TEST_F(ExportFiles, TidyAddressLine) {
    struct {
        const char *in, *out;
    } cases[] = {
        {"A, , C", "A, C"},          {", , A", "A"},          {"A, ,", "A"},
        {"A,,,B", "A,B"},            {"A , , ,  B", "A ,  B"}, {"A, B", "A, B"},
        {"  ,A  ", "A"},             {", ,   ", ""},          {"A,B", "A,B"},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        tidy_address_line(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
    EXPECT_EQ(copy_trimmed("\t\n a b \r\n\t"), "a b");
    EXPECT_EQ(copy_trimmed("\r x"), "\r x");   // a leading carriage return stays
}

TEST_F(ExportFiles, ClientNameFallsBackToTheLender) {
    set(55, 3, "   ");
    set(1, 23, " First Bank ");
    // Three blanks in the client's name trim to nothing, so item 23 of screen 1 is used, itself
    // trimmed.
    EXPECT_EQ(print_data()[130], "First Bank");
    set(55, 3, "Client Co");
    EXPECT_EQ(print_data()[130], "Client Co");
}

TEST_F(ExportFiles, InvoiceTotalOnlyWithTwoDetailAmounts) {
    for (int item : {8, 10, 12, 14, 16}) set(54, item, "");
    set(54, 17, "TOTAL");
    set(54, 8, "100");
    EXPECT_EQ(print_data()[133], "");
    set(54, 12, "0");
    // A stored "0" is text but not an amount, so the count is still one.
    EXPECT_EQ(print_data()[133], "");
    set(54, 16, "5");
    // The word comes back unchanged, which shows that the line copies item 17 and does not add 100
    // and 5.
    EXPECT_EQ(print_data()[133], "TOTAL");
}

TEST_F(ExportFiles, TotalLessTaxInTheTotalsFormat) {
    // Index 53 and 16 count from 0: screen 54, item 17.
    field_item& total = load_table[53].fields[16];
    const field_item kept = total;
    total.type = make_type(kind_number);
    total.length = 9;
    total.format = make_format(6, 2);
    set(54, 17, "1200.50");
    set(54, 19, "200.25");
    const auto line = print_data()[134];
    // The table is shared with the other tests, so the entry is put back before the comparison.
    // 1200.50 less 200.25 is 1000.25, seven characters, set to the right in the field's length of
    // nine.
    total = kept;
    EXPECT_EQ(line, "  1000.25");
}

TEST_F(ExportFiles, WriteFailureIsReportedOnce) {
    // On Linux every write to this device fails as on a full disk. The screens must be unloaded
    // even then, and the test must not close the stream a second time.
    std::FILE* f = std::fopen("/dev/full", "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(write_print_data(f), 0);   // closed by the writer
    EXPECT_EQ(unloads, 1);
}

TEST_F(ExportFiles, PhotoFileDescribesTheLastPage) {
    // Both pages go to the same file name, so only the text of page 57 may be left, and its items
    // 2 to 7 have no line of their own.
    for (int page : {56, 57}) {
        set(page, 1, "Page " + std::to_string(page));
        EXPECT_EQ(write_photo_file(load_table[page - 1].fields), 1);
    }
    const auto lines = lines_of(read(dir / "SMITH.XY!"));
    ASSERT_EQ(lines.size(), 135u);
    struct {
        int line;
        const char* text;
    } cases[] = {
        {1, "S55I12"}, {3, "S1I1"},  {4, "S55I14"}, {5, "Page 57"}, {6, "S57I8"}, {41, "S57I43"},
        {42, "S54I26"}, {43, "S1I2"}, {47, "S1I6"}, {48, "S1I3, S1I5   S1I6"}, {49, "S1I3, S1I5"},
        {50, "S55I3"}, {51, "S55I4, S55I5"}, {52, "S55I6"}, {53, "S35I7"}, {54, ""}, {55, "S35I8"},
        {56, ""}, {90, ""}, {91, "S55I15"}, {93, "S55I17"}, {94, ""}, {128, ""},
        {129, "S55I14, S55I15, S55I16"}, {130, "S55I14, S55I15, S55I16     S55I17"}, {131, ""}, {135, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(lines[static_cast<size_t>(c.line - 1)], c.text) << "line " << c.line;
    EXPECT_EQ(loads.back(), (std::vector<uint8_t>{57, 1, 35, 54, 55}));

    // DEFAULTS lives in the defaults directory; a missing one cannot be created.
    pstate.report_name = "defaults.xyz";
    // The same call fails and then succeeds with nothing changed but the directory, so the 0 comes
    // from the place the name leads to and not from the fields.
    EXPECT_EQ(write_photo_file(load_table[55].fields), 0);
    fs::create_directories(dir / "defaults");
    EXPECT_EQ(write_photo_file(load_table[55].fields), 1);
    EXPECT_TRUE(fs::exists(dir / "defaults" / "defaults.XY!"));
}

}  // namespace
