// Fuzzes the report file reader: any bytes as a report file, read into the
// form's screens with room for every screen, and again with a heap so tight
// that screens go to the swap file or expanded memory.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "common/ems_cache.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "platform/ems.h"
#include "platform/heap.h"
#include "tests/support/generated_form.h"

namespace {

struct program_exit : std::runtime_error {
    using std::runtime_error::runtime_error;
};
void throwing_exit(int, const char* text) { throw program_exit(text); }

struct setting {
    test_form::table form = test_form::whole_form();
    std::string dir;
    std::string report;
    setting() {
        char pattern[] = "/tmp/rpt-report-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        dir = pattern;
        report = dir + "/FUZZ.XYZ";
        set_exit_routine(throwing_exit);
    }
    ~setting() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void load_once(setting& s, size_t budget, bool expanded) {
    reset_screen_store();
    heap::set_budget(1 << 30);
    bind_screen_table(s.form.entries.data());
    ems::install(expanded ? 4 : 0);
    ems_allocate_caches();
    create_swap_files(0, s.report, s.dir);
    heap::set_budget(budget);
    try {
        const int r = load_report(s.report);
        if (r == load_ok) {
            // Every value must be readable again and fit its field.
            std::vector<std::string> values;
            for (int i = 0; i < screen_store.count; ++i) {
                if (!screen_values(i, values)) std::abort();
                size_t k = 0;
                for (const field_item* f = s.form.entries[static_cast<size_t>(i)].fields; !f->is_end(); ++f, ++k)
                    if (values[k].size() > f->length) std::abort();
            }
        }
    } catch (const program_exit&) {
    }
    reset_screen_store();
    ems_free_caches();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static setting s;
    FILE* f = std::fopen(s.report.c_str(), "wb");
    if (!f) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    load_once(s, 1 << 30, false);
    load_once(s, 5000, false);
    load_once(s, 5000, true);
    return 0;
}
