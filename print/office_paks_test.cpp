// The print packages and printer configuration shipped in office/PAK load
// without an error, and the complete report prints the six pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/memory.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "print/pak_interpreter.h"
#include "print/pak_reader.h"
#include "print/print_state.h"
#include "print/printer_config.h"
#include "print/printer_output.h"

namespace {

// Thrown in place of ending the program, so that a load error unwinds back into the test.
struct ended : std::runtime_error {
    ended() : std::runtime_error("ended") {}
};
// Drops the code and text it is given; the tests report pak_io.last_error instead.
void throwing_exit(int, const char*) { throw ended(); }
std::string pages;

struct OfficePaks : ::testing::Test {
    void SetUp() override {
        dos::reset();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its drive and folder.
        ASSERT_TRUE(dos::map_drive('C', std::string(RPT_SOURCE_DIR) + "/office", false));
        dos::set_drive(2);
        ASSERT_EQ(dos::change_dir("\\PAK"), 0);
        set_exit_routine(throwing_exit);
        keys::set_end_of_input_handler([] {});
        keys::set_source(nullptr);
        reset_print_state();
        pak_io = pak_reader_state{};
        paper = paper_tables{};
        pages.clear();
        run_hooks = pak_run_hooks{};
        // Stands in for composing a page: notes its number and answers true, as for a page that
        // has a layout.
        run_hooks.mappage = [](int page) {
            pages += std::to_string(page);
            return true;
        };
    }
    // Hooks, exit routine and drives are global; left in place, they would reach whatever test
    // runs next in the same program.
    void TearDown() override {
        run_hooks = pak_run_hooks{};
        set_exit_routine(nullptr);
        keys::set_end_of_input_handler(nullptr);
        dos::reset();
    }
};

TEST_F(OfficePaks, EveryShippedFileLoads) {
    try {
        loadpaper();
        EXPECT_EQ(paper.printer_count, 2);
        // Configurations count from 1. Loading the second must replace the first one's port, hence
        // the change from LPT3 to LPT2.
        loadpt(paper.pconfig[1].block);
        EXPECT_EQ(pstate.printer.slot[2], "LPT3");
        loadpt(paper.pconfig[2].block);
        EXPECT_EQ(pstate.printer.slot[2], "LPT2");
    } catch (const ended&) {
        FAIL() << pak_io.last_error;
    }
    for (const char* name : {"2-4-A.PAK", "2-40.PAK", "2-4-E.PAK", "2-4-F.PAK", "2-4-G.PAK", "2-4-H.PAK",
                             "2-4-I.PAK", "2-4-Q.PAK", "2-4-X.PAK"}) {
        try {
            loadpak(name);
            // Starts at 0, so the 1 expected below has to come from the file's head.
            int printer = 0;
            EXPECT_TRUE(read_pak_head(name, printer)) << name;
            EXPECT_EQ(printer, 1) << name;
        } catch (const ended&) {
            // Does not return, unlike FAIL, so the remaining packages are still tried.
            ADD_FAILURE() << name << ": " << pak_io.last_error;
        }
    }
}

TEST_F(OfficePaks, CompleteReportPrintsSixPages) {
    loadpaper();
    propak("2-4-A.PAK", -1, 0, 0, 0);
    // Checks the order too: a repeated, missing or swapped page changes the string.
    EXPECT_EQ(pages, "123456");
}

std::string sent;

TEST_F(OfficePaks, EveryJobEjectsOneSheetAPage) {
    // The page blocks end their pages; a job's end must not eject a blank sheet.
    sent.clear();
    // Sends nothing for the page image, so the form feeds counted come from the packages and the
    // job's start and end.
    run_hooks.print_page_image = [](int) {};
    run_hooks.prtstr = [](const std::string& bytes) { sent += bytes; };
    struct job {
        const char* pak;
        int pages;
    };
    const job jobs[] = {{"2-4-A.PAK", 6}, {"2-40.PAK", 6}, {"2-4-E.PAK", 1}, {"2-4-I.PAK", 1}};
    try {
        loadpaper();
        for (int printer = 1; printer <= paper.printer_count; ++printer) {
            loadpt(paper.pconfig[printer].block);
            for (const job& j : jobs) {
                sent.clear();
                start_job();
                propak(j.pak, -1, 0, 0, 0);
                // Must come before the count, since a surplus form feed at the job's end would
                // show up here: 7 instead of 6 for 2-4-A.PAK.
                end_job();
                EXPECT_EQ(std::count(sent.begin(), sent.end(), '\f'), j.pages) << j.pak << " on printer " << printer;
            }
        }
    } catch (const ended&) {
        FAIL() << pak_io.last_error;
    }
}

}  // namespace
