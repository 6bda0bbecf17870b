/*
 * Drives load_addenda, save_addenda and parse_addenda against real files in a temporary folder
 * tree and compares the line store, the bytes on disk and the addenda_files state with what the
 * format promises. Tests build a file image with addenda_bytes, write it as the report's own file,
 * as the DEFAULTS file or as another report's file, load it, and read the sections back with
 * section_lines. Saves are checked by parsing the written file again, or byte by byte where the
 * layout itself is the subject. The later tests damage, cut or block the own file and check that
 * its old bytes survive under some name. State in addenda_files and in the host_file hooks is
 * global, so a test that sets a hook has to clear it again.
 */
#include "addenda/addenda_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "addenda/addenda_test_support.h"
#include "common/host_file.h"
#include "platform/office_file.h"

namespace {

using store_test::read_bytes;
using store_test::write_bytes;

// Expected lines name this pair because store_runs ORs both bits onto each line of a default
// paragraph except rulers.
constexpr uint8_t def = line_default_text | line_alt_m;   // what default text carries
constexpr uint8_t pe = line_paragraph_end;
// Already the full 78 positions, so copy_record's resize leaves it unchanged and it can be
// compared as it is.
const std::string ruler(78, static_cast<char>(ruler_blank));

// An addenda file from runs of (text, flags); the links of a run are numbered
// from 0. An empty run is the empty record.
std::vector<uint8_t> addenda_bytes(uint8_t version, const std::vector<section_spec>& runs) {
    // Braces make a vector of one byte holding the version; parentheses would make a vector of
    // that many zero bytes.
    std::vector<uint8_t> b{version};
    for (const section_spec& run : runs) {
        // One line of empty text with both links -1 comes out as 07 FF FF FF FF 00 00 00, the
        // record parse_addenda takes for a section without text.
        const section_spec lines = run.empty() ? section_spec{{""}} : run;
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::string& t = lines[k].text;
            // Three lines get the links (-1, 1), (0, 2), (1, -1). The parser stops a run at next =
            // -1, so only the last line may carry it; otherwise the following lines would be read
            // as the next section.
            const int16_t prev = k == 0 ? -1 : static_cast<int16_t>(k - 1);
            const int16_t next = k + 1 == lines.size() ? -1 : static_cast<int16_t>(k + 1);
            // L counts the text and the 7 bytes after L itself, so a record takes L + 1 bytes in
            // the file.
            b.push_back(static_cast<uint8_t>(t.size() + 7));
            for (int16_t v : {prev, next}) {
                b.push_back(static_cast<uint8_t>(v));
                // Low byte first. The link goes through uint16_t so that -1 becomes 0xFFFF and
                // gives FF for both bytes.
                b.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
            }
            b.insert(b.end(), t.begin(), t.end());
            b.push_back(0);
            b.push_back(lines[k].flags);
            b.push_back(0);
        }
    }
    return b;
}

std::vector<section_spec> empty_runs(size_t n = 22) { return std::vector<section_spec>(n); }

// Each test works as report SMITH with code XYZ, whose own file is add/SMITH.XYA and whose default
// text comes from def/DEFAULTS.XYA. Neither file exists at the start, so a test that writes
// nothing begins with a report without addenda.
struct AddendaFile : store_test_base {
    void SetUp() override {
        store_test_base::SetUp();
        // The state is one global object: a damaged_path or unreadable_path from an earlier test
        // would change what a save does here.
        reset_addenda_files();
        std::filesystem::create_directory(path("add"));
        std::filesystem::create_directory(path("def"));
        addenda_files.places = {"SMITH", "XYZ", path("add"), path("def")};
    }
    void TearDown() override {
        reset_addenda_files();
        store_test_base::TearDown();
    }
    std::string own() const { return path("add/SMITH.XYA"); }
    std::string defaults() const { return path("def/DEFAULTS.XYA"); }
    void write_defaults(const std::vector<section_spec>& runs) { write_bytes(defaults(), addenda_bytes(2, runs)); }
    // A fresh store (as after a restart), then the report's own file.
    addenda_load_result reload(int whole = 0) {
        // Only the store starts afresh; addenda_files keeps its places, damaged_path and
        // kept_copy. The load itself clears load_notice and unreadable_path.
        start_store();
        return load_addenda(0, -1, nullptr, whole);
    }
};

TEST_F(AddendaFile, Names) {
    EXPECT_EQ(addenda_file_name("SMITH", "XYZ"), "SMITH.XYA");
    // The last character of the code becomes A whatever its length, so XY gives XA, and the name's
    // own extension is dropped first.
    EXPECT_EQ(addenda_file_name("SMITH.XYZ", "XY"), "SMITH.XA");
    EXPECT_EQ(addenda_file_name("../SMITH", "XYZ"), "");
    EXPECT_EQ(addenda_file_name(".XYZ", "XYZ"), "");
    EXPECT_TRUE(is_defaults_report("defaults"));
    EXPECT_TRUE(is_defaults_report("DEFAULTSX"));
    // Eight characters are compared, so a longer name such as DEFAULTSX matches while the seven of
    // DEFAULT do not.
    EXPECT_FALSE(is_defaults_report("DEFAULT"));
}

TEST_F(AddendaFile, GoldenBytes) {
    // With no file to read, this load still matters: when the outermost call ends, it gives
    // sections without lines one empty line.
    load_addenda(0, -1, nullptr, 0);
    put_lines(1, {{"Lot 7", line_comment_first | line_alt_c}, {"Block 3", pe}});
    put_lines(2, {{""}, {""}});   // nothing but empty lines: the empty record
    ASSERT_EQ(save_addenda(), 0);
    // put_section writes prev and next as they stand in the store, not renumbered from 0, so the
    // expected links must be fetched from there. The zero high bytes below hold as long as both
    // indexes are under 256.
    const int a = addenda_table[1].first_line, b = line_at(a)->next;
    std::vector<uint8_t> want{0x02};
    const std::vector<uint8_t> empty{0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00};
    want.insert(want.end(), empty.begin(), empty.end());
    // 12 is the 5 characters of the text plus 7. The flags are 0x20 alone because put_section
    // clears line_comment_first on a section's first line before writing it.
    const std::vector<uint8_t> lot{12, 0xFF, 0xFF, uint8_t(b), 0, 'L', 'o', 't', ' ', '7', 0, 0x20, 0};
    // 14 is 7 characters plus 7; prev points back to the first line and next = -1 ends the run.
    const std::vector<uint8_t> block{14, uint8_t(a), 0, 0xFF, 0xFF, 'B', 'l', 'o', 'c', 'k', ' ', '3', 0, 0x01, 0};
    want.insert(want.end(), lot.begin(), lot.end());
    want.insert(want.end(), block.begin(), block.end());
    // Starts at 2, not 3: the two empty lines put into section 2 are no user text and collapse
    // into the empty record.
    for (int s = 2; s < 22; ++s) want.insert(want.end(), empty.begin(), empty.end());
    EXPECT_EQ(read_bytes(own()), want);
    // The first line's comment bit is cleared in the store as well.
    EXPECT_EQ(line_at(a)->flags, line_alt_c);
    EXPECT_EQ(screen_text(24).substr(0, 15), " Saving...( 21)");
}

// Lines of every length a record holds, rulers among them, in all 22 sections.
section_spec varied_section(int s) {
    // Thirty lines in each of 22 sections make 660, which the store can hold, so the round trip
    // loses nothing for want of room.
    section_spec v;
    const uint8_t flags[] = {0, pe, line_alt_m, line_alt_c, line_alt_c | pe};
    for (int k = 0; k < 30; ++k) {
        if (k == 5 && s % 2 == 0) {
            // 1 + 20 + 1 + 56 characters make exactly 78, so loading neither pads nor cuts the
            // ruler and the comparison stays exact.
            v.push_back({"L" + ruler.substr(1, 20) + "R" + ruler.substr(22), line_ruler});
            continue;
        }
        const int len = (s * 30 + k) % (addendum_text_max + 1);
        std::string t;
        for (int c = 0; c < len; ++c) t += static_cast<char>('A' + (s + k + c) % 26);
        // The first length is 0 in sections 0, 8 and 16, where 30 * s is a multiple of 80; those
        // sections begin with this word instead.
        if (k == 0 && t.empty()) t = "first";
        v.push_back({t, flags[(s + k) % 5]});
    }
    return v;
}

TEST_F(AddendaFile, RoundTripOfAllSections) {
    load_addenda(0, -1, nullptr, 0);
    for (int s = 0; s < 22; ++s) put_lines(s, varied_section(s));
    ASSERT_EQ(save_addenda(), 0);
    const std::vector<uint8_t> first = read_bytes(own());
    ASSERT_EQ(reload(), addenda_loaded);
    for (int s = 0; s < 22; ++s) EXPECT_EQ(section_lines(s), varied_section(s)) << "section " << s;
    // Saved again, the same runs (the links are wherever the lines now lie).
    ASSERT_EQ(save_addenda(), 0);
    // The two files are compared as parsed records, by text and flags only, since a byte
    // comparison would also compare links that depend on where the lines lie.
    addenda_image a, b;
    ASSERT_EQ(parse_addenda(first, a), addenda_loaded);
    ASSERT_EQ(parse_addenda(read_bytes(own()), b), addenda_loaded);
    for (int s = 0; s < 22; ++s) {
        ASSERT_EQ(a.runs[static_cast<size_t>(s)].size(), 30u);
        ASSERT_EQ(b.runs[static_cast<size_t>(s)].size(), 30u);
        for (size_t k = 0; k < 30; ++k) {
            EXPECT_EQ(a.runs[static_cast<size_t>(s)][k].text, b.runs[static_cast<size_t>(s)][k].text);
            EXPECT_EQ(a.runs[static_cast<size_t>(s)][k].flags, b.runs[static_cast<size_t>(s)][k].flags);
        }
    }
}

TEST_F(AddendaFile, VersionOneGainsTheFirstAndLastSections) {
    // Only 20 runs are written, for positions 1 to 20. The parser marks 0 and 21 as having no run,
    // and store_runs then asks for default text for just those two.
    std::vector<section_spec> runs;
    for (int s = 1; s <= 20; ++s) runs.push_back({{"Section " + std::to_string(s)}});
    write_bytes(own(), addenda_bytes(1, runs));
    std::vector<section_spec> d = empty_runs();
    d[0] = {{"Begin"}};
    // Must not appear: section 1 has text of its own in the file, so its default is not fetched.
    d[1] = {{"not taken"}};
    d[21] = {{"End"}};
    write_defaults(d);
    ASSERT_EQ(load_addenda(0, -1, nullptr, 0), addenda_loaded);
    // After a last line that is default text, two empty lines are appended. Each append sets the
    // paragraph end on the line before it, which is why the first empty line carries pe and the
    // second does not.
    EXPECT_EQ(section_lines(0), (section_spec{{"Begin", def | pe}, {"", pe}, {""}}));
    for (int s = 1; s <= 20; ++s) EXPECT_EQ(section_lines(s), section_spec{{"Section " + std::to_string(s)}}) << s;
    EXPECT_EQ(section_lines(21), (section_spec{{"End", def | pe}, {"", pe}, {""}}));
    // Saved again, it is a version 2 file whose default text is not stored.
    ASSERT_EQ(save_addenda(), 0);
    std::vector<section_spec> want = runs;
    // Shifts the 20 runs back to positions 1 to 20. The new ends are empty because sections
    // holding only default text are saved as the empty record, which parses to a run without
    // lines.
    want.insert(want.begin(), section_spec{});
    want.push_back({});
    const std::vector<uint8_t> saved = read_bytes(own());
    addenda_image image;
    ASSERT_EQ(parse_addenda(saved, image), addenda_loaded);
    EXPECT_EQ(saved[0], 2);
    for (int s = 0; s < 22; ++s) {
        section_spec got;
        for (const addenda_record& r : image.runs[static_cast<size_t>(s)]) got.push_back({r.text, r.flags});
        EXPECT_EQ(got, want[static_cast<size_t>(s)]) << s;
    }
}

// One row pairs a DEFAULTS section with the lines it must become. With whole = 0 reading stops
// after the first paragraph; otherwise later lines follow without the default flags.
struct defaults_case {
    const char* name;
    section_spec defaults;   // section 4 of the DEFAULTS file
    int whole;
    section_spec want;       // section 4 of a report without an addenda file
};

TEST_F(AddendaFile, DefaultTextOfANewReport) {
    // In the first row P1b ends the paragraph, the marker drops to 0 and P2 is skipped; two empty
    // lines follow the default text. In the second row P2 is kept unmarked, gets pe because its
    // next is -1, and nothing is appended since the last line is neither empty nor default text.
    // In the row with an empty line after Def, that line is already there, so only one more is
    // added.
    const defaults_case cases[] = {
        {"first paragraph only", {{"P1a"}, {"P1b", pe}, {"P2", pe}}, 0, {{"P1a", def}, {"P1b", def | pe}, {"", pe}, {""}}},
        {"whole section when created", {{"P1a"}, {"P1b", pe}, {"P2"}}, 1, {{"P1a", def}, {"P1b", def | pe}, {"P2", pe}}},
        {"a ruler does not end the paragraph",
         {{"P1a"}, {ruler, line_ruler | pe}, {"P1b", pe}, {"P2"}},
         0,
         {{"P1a", def}, {ruler, line_ruler | pe}, {"P1b", def | pe}, {"", pe}, {""}}},
        {"dot lines are not default text", {{".FONT(4)"}, {"Text", pe}}, 0, {{"Text", def | pe}, {"", pe}, {""}}},
        {"the run's end ends the paragraph", {{"One"}, {"Two"}}, 0, {{"One", def}, {"Two", def | pe}, {"", pe}, {""}}},
        {"created, empty line after default text", {{"Def", pe}, {""}}, 1, {{"Def", def | pe}, {"", pe}, {""}}},
        {"created, one paragraph", {{"Def"}}, 1, {{"Def", def | pe}, {"", pe}, {""}}},
        {"nothing for the section", {}, 0, {{""}}},
    };
    for (const defaults_case& c : cases) {
        std::vector<section_spec> d = empty_runs();
        d[4] = c.defaults;
        write_defaults(d);
        // The result speaks of the report's own file, which does not exist; the nested load of the
        // DEFAULTS file does not change it.
        ASSERT_EQ(reload(c.whole), addenda_missing) << c.name;
        EXPECT_EQ(section_lines(4), c.want) << c.name;
        EXPECT_EQ(section_lines(5), section_spec{{""}}) << c.name;
    }
}

TEST_F(AddendaFile, DefaultsFileInTheAddendaFolderWhenNotInDefaults) {
    std::vector<section_spec> d = empty_runs();
    d[9] = {{"Found", pe}};
    write_bytes(path("add/DEFAULTS.XYA"), addenda_bytes(2, d));
    // read_from_places tries defaults_dir first and goes on to addenda_dir only because the file
    // is missing from the first.
    load_addenda(0, -1, nullptr, 0);
    EXPECT_EQ(section_lines(9), (section_spec{{"Found", def | pe}, {"", pe}, {""}}));
}

TEST_F(AddendaFile, SectionsOfOnlyDefaultTextLeaveNoFile) {
    std::vector<section_spec> d = empty_runs();
    d[3] = {{"Boilerplate", pe}};
    d[16] = {{"Conditions"}, {"of appraisal", pe}};
    write_defaults(d);
    // The own file exists but holds 22 empty records, so default text arrives through the
    // without_text check for each section and not through the path for a missing file.
    write_bytes(own(), addenda_bytes(2, empty_runs()));
    ASSERT_EQ(load_addenda(0, -1, nullptr, 0), addenda_loaded);
    EXPECT_EQ(section_lines(3), (section_spec{{"Boilerplate", def | pe}, {"", pe}, {""}}));
    ASSERT_EQ(save_addenda(), 0);
    // put_section found only default text and left wrote_lines false, so the save removed the
    // file. Storing the text would tie the report to the present wording of the DEFAULTS file.
    EXPECT_FALSE(std::filesystem::exists(own()));
    // The next load builds the default text again.
    ASSERT_EQ(reload(), addenda_missing);
    EXPECT_EQ(section_lines(16), (section_spec{{"Conditions", def}, {"of appraisal", def | pe}, {"", pe}, {""}}));
}

TEST_F(AddendaFile, LinesBeforeAnUntouchedDefaultParagraph) {
    std::vector<section_spec> d = empty_runs();
    d[5] = {{"Def", pe}};
    d[6] = {{"Def", pe}};
    write_defaults(d);
    load_addenda(0, -1, nullptr, 0);
    // A dot line or a ruler is not user text, so these sections are written only up to the default
    // paragraph, with the next link of the last written line forced to -1.
    put_lines(5, {{".FONT(4)"}, {"Def", def | pe}, {"", pe}, {""}});
    put_lines(6, {{ruler, line_ruler}, {"Def", def | pe}, {"", pe}, {""}});
    ASSERT_EQ(save_addenda(), 0);
    addenda_image image;
    ASSERT_EQ(parse_addenda(read_bytes(own()), image), addenda_loaded);
    ASSERT_EQ(image.runs[5].size(), 1u);
    EXPECT_EQ(image.runs[5][0].text, ".FONT(4)");
    EXPECT_EQ(image.runs[5][0].next, -1);
    ASSERT_EQ(image.runs[6].size(), 1u);
    EXPECT_EQ(image.runs[6][0].next, -1);
    // Loaded back, the default paragraph follows them again.
    reload();
    // The dot line is still there because a default load for a single section with whole = 0 does
    // not clear the section first; it appends to what the run has just stored.
    EXPECT_EQ(section_lines(5), (section_spec{{".FONT(4)"}, {"Def", def | pe}, {"", pe}, {""}}));
    EXPECT_EQ(section_lines(6), (section_spec{{ruler, line_ruler}, {"Def", def | pe}, {"", pe}, {""}}));
}

TEST_F(AddendaFile, TheDefaultsReportTakesNoDefaultTextFromItself) {
    addenda_files.places.report_name = "DEFAULTS";
    std::vector<section_spec> d = empty_runs();
    d[2] = {{"Own text", pe}};
    write_defaults(d);
    ASSERT_EQ(load_addenda(0, -1, nullptr, 0), addenda_loaded);
    // No default flags: the file is read here as the report's own (mode 0). Marked as default
    // text, the line would be left out by the next save.
    EXPECT_EQ(section_lines(2), (section_spec{{"Own text", pe}}));
    EXPECT_EQ(section_lines(3), section_spec{{""}});
    put_lines(3, {{"More"}});
    ASSERT_EQ(save_addenda(), 0);   // into the defaults folder
    EXPECT_FALSE(std::filesystem::exists(path("add/DEFAULTS.XYA")));
    addenda_image image;
    ASSERT_EQ(parse_addenda(read_bytes(defaults()), image), addenda_loaded);
    EXPECT_EQ(image.runs[3].size(), 1u);
}

TEST_F(AddendaFile, OneSectionOfAnotherReport) {
    std::vector<section_spec> other = empty_runs();
    other[6] = {{"not this"}};
    other[7] = {{"Repairs:"}, {"new roof", pe}};
    other[8] = {{"nor this"}};
    write_bytes(path("OTHER.XYA"), addenda_bytes(2, other));
    load_addenda(0, -1, nullptr, 0);
    put_lines(6, {{"mine"}});
    put_lines(7, {{"replaced"}});
    // A path makes this another report's text, so the lines come in without default marks and only
    // section 7 is cleared and filled.
    ASSERT_EQ(load_addenda(1, 7, path("OTHER.XYA").c_str(), 0), addenda_loaded);
    EXPECT_EQ(section_lines(7), (section_spec{{"Repairs:"}, {"new roof", pe}}));
    EXPECT_EQ(section_lines(6), section_spec{{"mine"}});
    EXPECT_EQ(section_lines(8), section_spec{{""}});
    // A report without addenda, or with a damaged file, leaves the section alone.
    EXPECT_EQ(load_addenda(1, 6, path("NONE.XYA").c_str(), 0), addenda_missing);
    EXPECT_EQ(section_lines(6), section_spec{{"mine"}});
    // The record length 3 is below 7, so the file counts as damaged, and for a file that is not
    // the report's own store_runs is not called at all.
    write_bytes(path("BAD.XYA"), {2, 3, 0, 0});
    EXPECT_EQ(load_addenda(1, 6, path("BAD.XYA").c_str(), 0), addenda_damaged);
    EXPECT_EQ(section_lines(6), section_spec{{"mine"}});
}

TEST_F(AddendaFile, NoFreeLineDropsTheRestOfTheRun) {
    std::vector<section_spec> runs = empty_runs();
    for (int k = 0; k < 375; ++k) runs[2].push_back({"line " + std::to_string(k)});
    for (int k = 0; k < 20; ++k) runs[3].push_back({"three " + std::to_string(k)});
    runs[12] = {{"group two"}, {"loads", pe}};
    write_bytes(own(), addenda_bytes(2, runs));
    // Running out of lines is not a fault of the file, so the result stays addenda_loaded;
    // store_runs reports the loss separately and it shows in load_notice.
    ASSERT_EQ(load_addenda(0, -1, nullptr, 0), addenda_loaded);
    const section_spec two = section_lines(2);
    ASSERT_EQ(two.size(), 370u);   // 380 less the lines of the ten other sections
    EXPECT_EQ(two.back().text, "line 369");
    EXPECT_EQ(section_lines(3), section_spec{{"three 0"}});
    EXPECT_EQ(section_lines(4), section_spec{{""}});
    // This section draws on other lines than section 2, so it is complete although the first 380
    // are used up.
    EXPECT_EQ(section_lines(12), (section_spec{{"group two"}, {"loads", pe}}));
}

struct damage_case {
    const char* name;
    std::vector<uint8_t> bytes;
    addenda_load_result result;
};

TEST_F(AddendaFile, DamagedFilesTouchNothing) {
    std::vector<uint8_t> good = addenda_bytes(2, empty_runs());
    // Numbered from 0, 381 lines carry links up to 380, while a store of 380 lines ends at 379.
    std::vector<uint8_t> long_run = addenda_bytes(2, {section_spec(381, line_spec{"x"})});
    std::vector<uint8_t> no_nul = addenda_bytes(2, {{{"abc"}}});
    // Offset 9 is the version byte, then L and the two links (5 bytes), then three characters of
    // text: the place of the NUL.
    no_nul[1 + 5 + 3] = 'd';
    std::vector<uint8_t> bad_link = addenda_bytes(2, {{{"abc"}, {"def"}}});
    // Bytes 4 and 5 are the next link of the first record, after the version, L and prev; 0x01F4
    // is 500.
    bad_link[4] = 0xF4;   // next = 500
    bad_link[5] = 0x01;
    // The first two rows are also shorter than their records claim, yet count as damaged and not
    // as cut short, because the length range is checked before the end of the file. The largest
    // valid L is 79 + 7 = 86.
    const damage_case cases[] = {
        {"length below the fixed part", {2, 3, 0xFF, 0xFF, 0xFF}, addenda_damaged},
        {"length above the line width", {2, 87, 0xFF, 0xFF, 0xFF, 0xFF}, addenda_damaged},
        {"text without its NUL", no_nul, addenda_damaged},
        {"link outside the store", bad_link, addenda_damaged},
        {"run longer than the store", long_run, addenda_damaged},
    };
    load_addenda(0, -1, nullptr, 0);
    put_lines(4, {{"kept as it was"}});
    for (const damage_case& c : cases) {
        write_bytes(path("x.XYA"), c.bytes);
        EXPECT_EQ(load_addenda(1, 4, path("x.XYA").c_str(), 0), c.result) << c.name;
        EXPECT_EQ(section_lines(4), section_spec{{"kept as it was"}}) << c.name;
        addenda_image image;
        EXPECT_EQ(parse_addenda(c.bytes, image), c.result) << c.name;
    }
}

TEST_F(AddendaFile, DamagedOwnFileIsKeptWhenReplaced) {
    // L = 200 is out of range in the very first record, so no section has a run.
    const std::vector<uint8_t> bad{2, 200, 1, 2, 3};
    write_bytes(own(), bad);
    ASSERT_EQ(load_addenda(0, -1, nullptr, 0), addenda_damaged);
    for (int s = 0; s < 22; ++s) EXPECT_EQ(section_lines(s), section_spec{{""}}) << s;
    put_lines(1, {{"new text"}});
    ASSERT_EQ(save_addenda(), 0);
    // The copy was made by the load, not by the save. Where it is a second link, it keeps the old
    // bytes because the save renames a new file over the path instead of writing into the old one.
    EXPECT_EQ(read_bytes(own() + ".bad"), bad);
    addenda_image image;
    EXPECT_EQ(parse_addenda(read_bytes(own()), image), addenda_loaded);
}

TEST_F(AddendaFile, DamagedOwnFileGivesTheSectionsBeforeTheDamageAndKeepsEveryCopy) {
    std::vector<section_spec> runs = empty_runs();
    for (int k = 0; k < 22; ++k) runs[static_cast<size_t>(k)] = {{"text of " + std::to_string(k)}};
    const std::vector<uint8_t> good = addenda_bytes(2, runs);
    // The first record of a section (from 0): one line of text each.
    const auto record_of = [&](int section) {
        // Each record takes its text plus 8 bytes: section 2 starts at 1 + 17 + 17 = 35.
        size_t at = 1;
        for (int k = 0; k < section; ++k) at += runs[static_cast<size_t>(k)][0].text.size() + 8;
        return at;
    };
    struct damage {
        const char* what;
        int section;   // from 0
        // Here at is the offset of the record's L. The next link lies at at + 3 and at + 4, and at
        // + L - 2 is the NUL, since L is the text length plus 7.
        void (*spoil)(std::vector<uint8_t>& b, size_t at);
    } cases[] = {
        {"bad length in section 1", 0, [](std::vector<uint8_t>& b, size_t at) { b[at] = 3; }},
        {"bad length in section 2", 1, [](std::vector<uint8_t>& b, size_t at) { b[at] = 200; }},
        {"bad length in section 20", 19, [](std::vector<uint8_t>& b, size_t at) { b[at] = 2; }},
        {"bad link", 5, [](std::vector<uint8_t>& b, size_t at) { b[at + 3] = 0xF4, b[at + 4] = 0x01; }},
        {"no NUL", 9, [](std::vector<uint8_t>& b, size_t at) { b[at + b[at] - 2] = 'x'; }},
    };
    for (const damage& c : cases) {
        std::vector<uint8_t> bad = good;
        c.spoil(bad, record_of(c.section));
        write_bytes(own(), bad);
        // The file is loaded twice unchanged. The second time .bad is taken, so keep_copy moves on
        // to .bad2.
        for (const char* copy : {".bad", ".bad2"}) {
            EXPECT_EQ(reload(), addenda_damaged) << c.what;
            for (int k = 0; k < 22; ++k)
                EXPECT_EQ(section_lines(k), k < c.section ? runs[static_cast<size_t>(k)] : section_spec{{""}})
                    << c.what << ", section " << k;
            EXPECT_NE(addenda_files.load_notice.find("SMITH.XYA is damaged"), std::string::npos) << c.what;
            // Each damaged load keeps its own copy; none replaces another.
            EXPECT_EQ(addenda_files.kept_copy, own() + copy) << c.what;
            EXPECT_EQ(read_bytes(own() + copy), bad) << c.what;
            EXPECT_EQ(read_bytes(own()), bad) << c.what;
        }
        // The save writes what was read (nothing at all: no file).
        ASSERT_EQ(save_addenda(), 0) << c.what;
        // With the damage in section 0 nothing was read, so the save has no text to write and
        // removes the file; in the other cases the sections before the damage make a sound new
        // file.
        const addenda_load_result sound = c.section == 0 ? addenda_missing : addenda_loaded;
        addenda_image image;
        EXPECT_EQ(parse_addenda(read_bytes(own()), image), sound) << c.what;
        EXPECT_EQ(read_bytes(own() + ".bad"), bad) << c.what;
        EXPECT_EQ(reload(), sound) << c.what;
        EXPECT_EQ(addenda_files.load_notice, "") << c.what;
        // Clears both names so that the next case finds its copies under .bad and .bad2 again.
        std::filesystem::remove(own() + ".bad");
        std::filesystem::remove(own() + ".bad2");
    }
}

TEST_F(AddendaFile, ASectionLongerThanTheStoreIsToldAndTheFileKept) {
    std::vector<section_spec> runs = empty_runs();
    runs[3] = section_spec(375, line_spec{"line"});
    const std::vector<uint8_t> full = addenda_bytes(2, runs);
    write_bytes(own(), full);
    reload();
    EXPECT_LT(section_lines(3).size(), 375u);
    EXPECT_NE(addenda_files.load_notice.find("more lines than fit"), std::string::npos);
    // The file is sound, but the store holds only part of section 3, and the save below writes
    // that shorter text over it. This copy is then the one place with all 375 lines.
    EXPECT_EQ(read_bytes(addenda_files.kept_copy), full);
    ASSERT_EQ(save_addenda(), 0);
    EXPECT_EQ(read_bytes(own() + ".bad"), full);
}

TEST_F(AddendaFile, FileCutShortIsToldAndKeptWithTheSectionsBeforeTheCut) {
    std::vector<section_spec> runs = empty_runs();
    runs[1] = {{"legal"}, {"description", pe}};
    runs[2] = {{"cut"}, {"off"}};
    runs[21] = {{"last words", pe}};
    const std::vector<uint8_t> good = addenda_bytes(2, runs);
    std::vector<section_spec> d = empty_runs();
    d[3] = {{"Default", pe}};
    write_defaults(d);
    // 1 for the version, 8 for the empty section 0, 5 + 8 for the first line of section 1 and 11 +
    // 8 for its second: 41.
    const size_t section_two = 1 + 8 + 13 + 19;   // where the run of section 2 starts
    // Every cut from the version byte to the last byte.
    for (size_t size = 1; size < good.size(); ++size) {
        const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        write_bytes(own(), cut);
        ASSERT_EQ(reload(), addenda_short) << size;
        addenda_image image;
        parse_addenda(cut, image);
        const int at = image.cut_section;
        ASSERT_GE(at, 0) << size;
        // The notice counts sections from 1, cut_section from 0. A file of the version byte alone
        // ends in section 0 and is told as section 1.
        EXPECT_NE(addenda_files.load_notice.find("SMITH.XYA is cut short in section " + std::to_string(at + 1) + ";"),
                  std::string::npos)
            << size << ": " << addenda_files.load_notice;
        EXPECT_EQ(addenda_files.kept_copy, own() + ".bad") << size;
        EXPECT_EQ(read_bytes(own() + ".bad"), cut) << size;
        EXPECT_EQ(read_bytes(own()), cut) << size;
        // The sections before the cut are there; one not reached has its default text.
        if (size >= section_two) {
            EXPECT_EQ(section_lines(1), runs[1]) << size;
        }
        // The first record of section 2 takes 3 + 8 = 11 bytes. Once it is whole it is shown, even
        // though its run never reaches next = -1.
        if (size >= section_two + 11) {
            EXPECT_EQ(section_lines(2).front(), line_spec{"cut"}) << size;
        }
        // Sections after the cut parse to an empty run, and an own section without text is filled
        // from the DEFAULTS file.
        if (at < 3) {
            EXPECT_EQ(section_lines(3), (section_spec{{"Default", def | pe}, {"", pe}, {""}})) << size;
        }
        // Without this the next, longer cut would be kept as .bad2 and the name checks above would
        // fail.
        std::filesystem::remove(own() + ".bad");
    }
    // The sections of a cut file that another report extracts from.
    write_bytes(path("x.XYA"), std::vector<uint8_t>(good.begin(), good.begin() + section_two + 4));
    // Unlike a damaged file, a short one from another report still gives the sections it holds;
    // here the cut lies in section 2, behind the one asked for.
    EXPECT_EQ(load_addenda(1, 1, path("x.XYA").c_str(), 0), addenda_short);
    EXPECT_EQ(section_lines(1), runs[1]);
}

// A reader that fails with one errno on the file of one inode.
ino_t failing_inode = 0;
int failing_errno = 0;
// Files are told apart by inode because the descriptor is new at each open. Reads of other files,
// such as DEFAULTS, go through to pread.
ssize_t failing_reader(int fd, void* data, size_t n, off_t offset) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_ino == failing_inode) {
        errno = failing_errno;
        return -1;
    }
    return ::pread(fd, data, n, offset);
}

TEST_F(AddendaFile, FileThatCannotBeReadIsToldAndNeverWrittenOverOrRemoved) {
    std::vector<section_spec> runs = empty_runs();
    runs[4] = {{"written by someone", pe}};
    const std::vector<uint8_t> theirs = addenda_bytes(2, runs);
    std::vector<section_spec> d = empty_runs();
    d[3] = {{"Default", pe}};
    write_defaults(d);
    // Each row makes the own file fail either at the open or at the read; both must end in
    // addenda_unreadable with the errno of that step.
    struct unreadable {
        const char* what;
        int error;
        bool on_open;   // the open fails (a link to itself), else every read
    } cases[] = {
        {"an I/O error on the read", EIO, false},
        {"a full disk on the read", ENOSPC, false},
        {"a refused open", ELOOP, true},
        {"a file too large", office_file::refused_size, false},
    };
    for (const unreadable& c : cases) {
        std::filesystem::remove(own());
        if (c.on_open) {
            // Opening a link that points to itself fails with ELOOP, which is neither of the two
            // errors read_whole takes for a missing file.
            std::filesystem::create_symlink(own(), own());
        } else {
            write_bytes(own(), theirs);
            struct stat st {};
            ASSERT_EQ(::stat(own().c_str(), &st), 0);
            failing_inode = st.st_ino;
            failing_errno = c.error;
            host_file::set_reader(failing_reader);
        }
        office_file::take_refusals();
        ASSERT_EQ(reload(), addenda_unreadable) << c.what;
        EXPECT_EQ(addenda_files.load_notice,
                  "Addenda file SMITH.XYA cannot be read: " + std::string(office_file::reason(c.error)))
            << c.what;
        // The notice is one row of 80 columns, with room for the longest name.
        EXPECT_LT(addenda_files.load_notice.size() + std::strlen("ABCDEFGH.XYA") - std::strlen("SMITH.XYA"), 80u)
            << c.what;
        EXPECT_EQ(addenda_files.unreadable_path, own()) << c.what;
        // The notice tells the refusal: it is not told again on the next key.
        EXPECT_TRUE(office_file::take_refusals().empty()) << c.what;
        // The unread text is not shown, but the sections still get default text, as for a report
        // without a file.
        EXPECT_EQ(section_lines(4), section_spec{{""}}) << c.what;
        EXPECT_EQ(section_lines(3), (section_spec{{"Default", def | pe}, {"", pe}, {""}})) << c.what;
        // Nothing typed: the save leaves the file and succeeds.
        EXPECT_EQ(save_addenda(), 0) << c.what;
        // Text typed: the save fails with the reason, and the file stays.
        put_lines(4, {{"typed now"}});
        // The save finds path equal to unreadable_path and writes nothing; it fails only because a
        // section holds user text, and passes on the errno remembered from the load.
        EXPECT_EQ(save_addenda(), 1) << c.what;
        EXPECT_EQ(addenda_files.save_error, c.error) << c.what;
        EXPECT_EQ(addenda_files.save_path, own()) << c.what;
        host_file::set_reader(nullptr);
        if (c.on_open) {
            EXPECT_TRUE(std::filesystem::is_symlink(own())) << c.what;
        } else {
            EXPECT_EQ(read_bytes(own()), theirs) << c.what;
        }
        // One entry means that neither a .bad copy nor a temporary file was left beside the own
        // file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("add")), std::filesystem::directory_iterator()),
                  1)
            << c.what;
    }
    // Once it reads again, the next run loads it and saves over it as always.
    std::filesystem::remove(own());
    write_bytes(own(), theirs);
    // A load of the own file clears unreadable_path before reading the result, which is what lets
    // the save below write again.
    ASSERT_EQ(reload(), addenda_loaded);
    EXPECT_EQ(addenda_files.load_notice, "");
    EXPECT_EQ(section_lines(4), runs[4]);
    put_lines(4, {{"typed now"}});
    EXPECT_EQ(save_addenda(), 0);
    ASSERT_EQ(reload(), addenda_loaded);
    EXPECT_EQ(section_lines(4), section_spec{{"typed now"}});
}

TEST_F(AddendaFile, OtherVersionBytesReadAsVersionTwo) {
    for (uint8_t v : {0, 3, 9}) {
        std::vector<section_spec> runs = empty_runs();
        runs[0] = {{"first"}};
        runs[21] = {{"last"}};
        write_bytes(own(), addenda_bytes(v, runs));
        // The version is printed as an int because a uint8_t would go to the stream as a
        // character.
        ASSERT_EQ(reload(), addenda_loaded) << int(v);
        EXPECT_EQ(section_lines(0), section_spec{{"first"}}) << int(v);
        EXPECT_EQ(section_lines(21), section_spec{{"last"}}) << int(v);
    }
}

TEST_F(AddendaFile, RulersAreAlwaysSeventyEightWide) {
    std::vector<section_spec> runs = empty_runs();
    // One ruler is too short and one has the full 79 characters a line can hold; the first is
    // padded with blanks, the second loses its last character.
    runs[1] = {{"LRD", line_ruler}, {std::string(79, 'L'), line_ruler}};
    write_bytes(own(), addenda_bytes(2, runs));
    load_addenda(0, -1, nullptr, 0);
    const section_spec got = section_lines(1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "LRD" + ruler.substr(3));
    EXPECT_EQ(got[1].text, std::string(78, 'L'));
}

TEST_F(AddendaFile, FailedSaveLeavesTheOldFile) {
    load_addenda(0, -1, nullptr, 0);
    put_lines(1, {{"saved once"}});
    ASSERT_EQ(save_addenda(), 0);
    const std::vector<uint8_t> before = read_bytes(own());
    put_lines(1, {{"never saved"}});
    // The write fails before the rename, so the old file is not touched, and write_replacing
    // unlinks its temporary file, which the count of one entry confirms.
    host_file::set_writer([](int, const void*, size_t, off_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_EQ(save_addenda(), 1);
    host_file::set_writer(nullptr);
    EXPECT_EQ(read_bytes(own()), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("add")), std::filesystem::directory_iterator()), 1);
    // A folder that is not there cannot take the file either.
    addenda_files.places.addenda_dir = path("gone");
    // Here no new file can even be created beside the path, so the save fails one step earlier
    // than with the full disk.
    EXPECT_EQ(save_addenda(), 1);
}

}  // namespace
