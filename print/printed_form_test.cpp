// The whole form printed: a report through "2-4-A.PAK" with its six page
// commands into a file, compared byte for byte with a golden print. Rebuild the
// golden prints after a deliberate change of the layouts with
// RPT_UPDATE_GOLDEN=1 build/printed_form_test, and look them over against the form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "common/form/form_pages.h"
#include "common/screen_store.h"
#include "platform/ems.h"
#include "platform/heap.h"
#include "print/pak_reader.h"
#include "tests/unit/print_pages_fixture.h"

namespace {

namespace fs = std::filesystem;
const fs::path golden_dir = fs::path(__FILE__).parent_path() / "../tests/golden/print";

const char* const six_pages_pak =
    "V 071387\n"
    "T Complete Report\n"
    "T Page 1\nN 1 1 0 0 0\nP 1\nC 12\n*\n"
    "T Page 2\nN 2 1 0 0 0\nP 2\nC 12\n*\n"
    "T Page 3\nN 3 1 0 0 0\nP 3\nC 12\n*\n"
    "T Page 4\nN 4 1 0 0 0\nP 4\nC 12\n*\n"
    "T Page 5\nN 5 1 0 0 0\nP 5\nC 12\n*\n"
    "T Page 6\nN 6 1 0 0 0\nP 6\nC 12\n*\n";

// The identifier of item (from 1) of a screen: the first page that shows it.
std::string field_id_of(int screen, int item) {
    for (const form_page& p : form_pages())
        if (p.screen == screen) return std::string{p.menu, p.section} + "-" + std::to_string(p.page) + "-" + std::to_string(item);
    return "S" + std::to_string(screen) + "-" + std::to_string(item);
}

struct PrintedForm : pages_test::fixture {
    void SetUp() override {
        pages_test::fixture::SetUp();
        fs::create_directories(root / "PAK");
        fs::create_directories(root / "TEMP");
        set_block_text(lb::path_drive(PAKPATH), lb::drive_width, "C:");
        set_block_text(lb::path_dir(PAKPATH), lb::dir_width, "\\PAK\\");
        pages_test::write_file(root / "PAK" / "2-4-A.PAK", six_pages_pak);
        heap::set_budget(1 << 30);
        ems::uninstall();
        reset_screen_store();
        bind_screen_table(load_table);
        create_swap_files(0, (root / "DUPLEX.XYZ").string(), (root / "TEMP").string());
        zero("", "");
        pstate.auto_printer = 'F';
        pstate.printer.block_kind = 2;
        pstate.printer.check_char = 'X';
        pstate.printer.slot[8] = "C\r\n";
        clear_page_table();
        init_form_tables();
    }
    void TearDown() override {
        reset_screen_store();
        clear_pak_table();
        pages_test::fixture::TearDown();
    }
    void fill(std::string (*value_of)(int screen, int item)) {
        for (int s = 1; s <= screen_count; ++s) {
            ASSERT_EQ(read_screen(s - 1), 1);
            for (int i = 1; i <= screen_item_count(s); ++i) fit_value(field(s, i), value_of(s, i));
        }
        unload_all_screens();
    }
    std::string print() {
        prtopen();
        propak("C:\\PAK\\2-4-A.PAK", -1, 0, 0, 0);
        prtclose();
        return output_file();
    }
    void compare(const std::string& printed, const char* golden) {
        const fs::path file = golden_dir / golden;
        if (std::getenv("RPT_UPDATE_GOLDEN")) pages_test::write_file(file, printed);
        ASSERT_TRUE(fs::exists(file)) << "no golden print " << file;
        const std::string want = pages_test::read_file(file);
        if (printed == want) return;
        // Name the first page and row that differ.
        size_t at = 0;
        while (at < printed.size() && at < want.size() && printed[at] == want[at]) ++at;
        int page_no = 1, row = 1;
        for (size_t k = 0; k < at; ++k) {
            if (want[k] == '\f') ++page_no, row = 0;
            if (want[k] == '\n') ++row;
        }
        ADD_FAILURE() << golden << " differs on page " << page_no << " row " << row;
    }
};

// A duplex at a made-up address, with checked boxes, numbers of every size,
// zero values and the sales grid's adjustments.
struct value_row {
    int screen, item;
    const char* text;
};
const value_row duplex[] = {
    {1, 1, "24-0117"}, {1, 2, "1418 Quarry Lane"}, {1, 3, "Millbrook Falls"}, {1, 4, "Alder"},
    {1, 5, "OR"}, {1, 6, "97999"}, {1, 7, "Lot 14, Block 3, Quarry Heights Addition"},
    {1, 8, "081-220-014"}, {1, 9, "2024"}, {1, 10, "3,412"}, {1, 11, "    412000"}, {1, 12, "04/12/24"},
    {1, 13, "0"}, {1, 14, "105.02"}, {1, 15, "X"}, {1, 19, "Pg 41 C-7"}, {1, 20, "Dana and Lee Okafor"},
    {1, 21, "Harriet Vossberg"}, {1, 22, "Tenants"}, {1, 23, "Cascadia Home Lending, 200 Pine St., Alder OR"},
    {1, 24, "M. Quill, Certified Residential Appraiser"},
    {2, 3, "Conventional"}, {2, 4, "  6.75"}, {2, 5, "30"}, {2, 6, "None noted"}, {2, 8, "MLS 55102, county records"},
    {3, 1, "X"}, {3, 4, "X"}, {3, 23, "Duplex"}, {3, 24, "2"}, {3, 25, "2"}, {3, 26, "45"}, {3, 27, "1100"},
    {3, 28, "1450"}, {3, 37, " 60"}, {3, 38, " 25"}, {3, 42, " 15"},
    {4, 13, "Good"}, {4, 14, "X"},
    {5, 1, "North by Birch Rd, south by the rail line, east by Quarry Creek and west by Hwy 9; a settled "
           "neighborhood of older one- to four-family homes close to schools, shopping and the commuter rail."},
    {8, 1, "Market rents for two-bedroom units range from $1,100 to $1,450 a month; vacancy is low."},
    {9, 1, "50 x 120"}, {9, 2, "6,000 Sq.Ft."}, {9, 5, "R-2 two-family"}, {9, 14, "X"}, {9, 16, "X"},
    {9, 18, "X"}, {9, 20, "X"}, {9, 24, "X"}, {9, 38, "X"},
    {12, 1, "2"}, {12, 2, "2"}, {12, 3, "Det."}, {12, 4, "1"}, {12, 5, "Traditional"}, {12, 8, "1962"},
    {12, 9, "20"}, {12, 10, "Concrete"}, {12, 11, "Wood siding"}, {12, 12, "Comp. shingle"}, {12, 27, "1200"},
    {13, 1, "1"}, {13, 3, "1"}, {13, 4, "1"}, {13, 5, "1"}, {13, 6, "2"}, {13, 7, "1"}, {13, 8, "a"}, {13, 11, "X"},
    {13, 10, "940"}, {13, 15, "2"}, {13, 17, "1"}, {13, 18, "1"}, {13, 19, "1"}, {13, 20, "2"}, {13, 21, "1"},
    {13, 22, "A"}, {13, 25, "X"}, {13, 24, "940"},
    {19, 1, "1880"}, {19, 2, "  135.00"}, {19, 3, "      253800"}, {19, 23, "      281300"}, {19, 26, "X"},
    {19, 29, "35"}, {19, 30, "0"}, {19, 31, "0"}, {19, 32, "98455"}, {19, 33, "0"}, {19, 34, "0"},
    {19, 36, "      182845"}, {19, 38, "      120000"}, {19, 39, "      308000"},
    {20, 3, "Cost figures from a local builder's survey; depreciation by the age-life method."},
    {28, 1, "1418 Quarry Lane"}, {28, 3, "412000"}, {28, 10, "1502 Quarry Lane"}, {28, 15, "398500"},
    {29, 70, " -1500"}, {29, 71, "  4"}, {29, 72, "  -1"}, {29, 73, " 397000"}, {29, 74, "   2000"},
    {29, 75, "  3"}, {29, 76, "  1"}, {29, 77, " 420000"}, {29, 78, "      0"}, {29, 81, " 405000"},
    {31, 1, "All three sales are duplexes within half a mile; sale 2 is given the most weight."},
    {33, 1, "      2550"}, {33, 2, "    158.00"}, {33, 3, "     402900"},
    {35, 1, "The sales comparison approach is given the most weight, supported by the income approach."},
    {35, 5, "04/12/24"}, {35, 7, "04/12/24"}, {35, 8, "405,000"},
    {36, 1, "M. Quill"}, {36, 5, "04/15/24"}, {36, 6, "CR-004417"}, {36, 7, "OR"},
    {59, 6, "y"},
};

std::string duplex_value(int screen, int item) {
    for (const value_row& v : duplex)
        if (v.screen == screen && v.item == item) return v.text;
    return "";
}

}  // namespace

TEST_F(PrintedForm, EveryFieldPrintsItsOwnIdentifier) {
    fill([](int s, int i) { return field_id_of(s, i); });
    compare(print(), "field_ids.prn");
}

TEST_F(PrintedForm, DuplexReport) {
    // The office's zero texts: plain numbers print nothing for zero, money and counts a 0.
    set_block_text(lb::screen_zero(1), lb::zero_width, "0");
    set_block_text(lb::print_zero(1), lb::zero_width, "0");
    set_block_text(lb::screen_zero(2), lb::zero_width, "0");
    set_block_text(lb::print_zero(2), lb::zero_width, "0");
    fill(duplex_value);
    const std::string printed = print();
    compare(printed, "duplex.prn");
    // Six pages, each ended by its form feed.
    size_t feeds = 0;
    for (char c : printed) feeds += c == '\f';
    EXPECT_EQ(feeds, 6u);
}
