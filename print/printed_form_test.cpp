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
#include "tests/support/duplex_report.h"
#include "tests/unit/print_pages_fixture.h"

namespace {

namespace fs = std::filesystem;
const fs::path golden_dir = fs::path(RPT_SOURCE_DIR) / "tests/golden/print";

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
    fill(duplex_fixture::duplex_value);
    const std::string printed = print();
    compare(printed, "duplex.prn");
    // Six pages, each ended by its form feed.
    size_t feeds = 0;
    for (char c : printed) feeds += c == '\f';
    EXPECT_EQ(feeds, 6u);
}
