// Writes the duplex report of the golden print duplex.prn as a report file,
// for end-to-end runs of the print program:
//   duplex_report REPORT-FILE TEMP-FOLDER
#include <cstdio>

#include "common/form.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "platform/ems.h"
#include "platform/heap.h"
#include "tests/support/duplex_report.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: duplex_report REPORT-FILE TEMP-FOLDER\n");
        return 2;
    }
    heap::set_budget(1 << 30);
    ems::uninstall();
    reset_screen_store();
    bind_screen_table(load_table);
    create_swap_files(0, argv[1], argv[2]);
    for (int s = 1; s <= screen_count; ++s) {
        if (read_screen(s - 1) != 1) {
            std::fprintf(stderr, "duplex_report: screen %d has no buffers\n", s);
            return 1;
        }
        for (int i = 1; i <= screen_item_count(s); ++i)
            fit_value(form_field(s, i), duplex_fixture::duplex_value(s, i));
    }
    unload_all_screens();
    const int failed = save_report(argv[1], 0);
    remove_swap_files();
    return failed ? 1 : 0;
}
