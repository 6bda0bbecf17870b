// The road of one print request on a full report (every field filled to its
// length), through the real loader and programs on a headless screen with key
// scripts: opening the report to its first page, one page change, the save on
// leaving and the print of the complete report. Each figure is the median of
// several runs, set against a baseline on the same machine in the same run:
// reading and writing the same bytes with no program logic.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/form.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "platform/heap.h"
#include "platform/process.h"

namespace fs = std::filesystem;

namespace {

using clock_type = std::chrono::steady_clock;
constexpr int runs = 5;

struct bench_office {
    fs::path root;
    fs::path office() const { return root / "office"; }
};

void quiet_exit(int code, const char* text) {
    std::fprintf(stderr, "%s\n", text);
    std::exit(code);
}

// A report with every value filled to its field's length.
void write_full_report(const fs::path& file, const fs::path& swap_dir) {
    heap::set_budget(1 << 30);
    bind_screen_table(load_table);
    create_swap_files(0, file.string(), swap_dir.string());
    for (int s = 0; s < screen_count; ++s) {
        read_screen(s);
        for (field_item* f = load_table[s].fields; !f->is_end(); ++f) {
            std::string v(f->length, 'A' + static_cast<char>(s % 26));
            if (f->kind() == kind_number || f->kind() == kind_computed || f->kind() == kind_adjustment)
                v = std::string(std::min<size_t>(f->length, 4), '7');
            fit_value(*f, v);
        }
    }
    save_report(file.string(), 0);
    remove_swap_files();
}

double run_keys(const bench_office& b, const std::vector<std::string>& keys, const std::string& report) {
    const fs::path script = b.root / "bench.keys", pos = b.root / "bench.pos";
    {
        std::ofstream out(script);
        for (const auto& k : keys) out << k << "\n";
    }
    fs::remove(pos);
    process::options opt;
    opt.set_env = {{"ZUNDER_BIN", (b.root / "bin").string()},
                   {"RPT_KEYSCRIPT", script.string()},
                   {"RPT_KEYSCRIPT_POSITION", pos.string()}};
    opt.unset_env = {"RPT_SCREENDUMP"};
    const std::string zunder = std::string(RPT_BINARY_DIR) + "/zunder";
    std::vector<std::string> argv = {zunder, "--office", b.office().string()};
    if (!report.empty()) argv.push_back(report);
    const auto t = clock_type::now();
    const process::result r = process::run(zunder, argv, opt);
    const double secs = std::chrono::duration<double>(clock_type::now() - t).count();
    if (!r.started || r.exit_code != 0) {
        std::fprintf(stderr, "zunder failed (%d)\n", r.exit_code);
        std::exit(1);
    }
    return secs;
}

double median_of(const bench_office& b, const std::vector<std::string>& keys, const std::string& report,
                 void (*before)(const bench_office&) = nullptr) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        if (before) before(b);
        t.push_back(run_keys(b, keys, report));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Reading a file and writing its bytes again, n times, with no logic.
double plain_bytes(const fs::path& file, const fs::path& out, int n) {
    std::vector<char> bytes;
    const auto t = clock_type::now();
    for (int i = 0; i < n; ++i) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        std::ofstream o(out, std::ios::binary | std::ios::trunc);
        o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return std::chrono::duration<double>(clock_type::now() - t).count();
}

void clear_output(const bench_office& b) { fs::remove(b.office() / "OUTPUT" / "REPORT.PRN"); }

void line(const char* what, double secs, double base) {
    std::printf("%-34s %9.2f ms   baseline %8.3f ms   ratio %8.1f\n", what, secs * 1000, base * 1000,
                base > 0 ? secs / base : 0.0);
}

}  // namespace

int main() {
    set_exit_routine(quiet_exit);
    bench_office b;
    b.root = fs::temp_directory_path() / ("road-bench-" + std::to_string(::getpid()));
    fs::remove_all(b.root);
    fs::create_directories(b.root / "bin");
    fs::copy(std::string(RPT_SOURCE_DIR) + "/office", b.office(), fs::copy_options::recursive);
    for (const char* p : {"selector", "rptentry", "rptprint"})
        fs::create_symlink(std::string(RPT_BINARY_DIR) + "/" + p, b.root / "bin" / p);
    const fs::path report = b.office() / "DATA" / "SMITH.XYZ";
    fs::create_directories(b.root / "swap");
    write_full_report(report, b.root / "swap");
    std::printf("full report: %ju bytes\n", static_cast<uintmax_t>(fs::file_size(report)));

    // The loader and the selector alone, to take out of the program figures.
    const double loader_only = median_of(b, {"F3"}, "");
    const double open_no_save = median_of(b, {"Esc Y", "F3"}, "SMITH");
    const double open_save = median_of(b, {"F3 y", "F3"}, "SMITH");
    const double pages = median_of(b, {"PgDn*10 Esc Y", "F3"}, "SMITH");
    // Each Enter in the print menu prints the complete report once more.
    const double print_once = median_of(b, {"F1 Alt-P", "Enter F3 y", "Esc Y", "F3"}, "SMITH", clear_output);
    const double print_six = median_of(b, {"F1 Alt-P", "Enter*6 F3 y", "Esc Y", "F3"}, "SMITH", clear_output);
    const fs::path printed = b.office() / "OUTPUT" / "REPORT.PRN";
    const auto printed_bytes = fs::exists(printed) ? fs::file_size(printed) / 6 : 0;
    if (printed_bytes) {
        // One print's bytes, for the baseline.
        std::vector<char> all(fs::file_size(printed));
        std::ifstream(printed, std::ios::binary).read(all.data(), static_cast<std::streamsize>(all.size()));
        std::ofstream(b.root / "one.prn", std::ios::binary).write(all.data(), static_cast<std::streamsize>(printed_bytes));
    }

    const double read_write_report = plain_bytes(report, b.root / "copy", 50) / 50;
    // A page change sends at most a screen of cells: 2000 cells read and written.
    std::ofstream(b.root / "screen", std::ios::binary) << std::string(4000, ' ');
    const double one_screen = plain_bytes(b.root / "screen", b.root / "copy", 50) / 50;
    const double print_base = printed_bytes ? plain_bytes(b.root / "one.prn", b.root / "copy", 50) / 50 : 0;

    std::printf("printed output: %ju bytes\n", static_cast<uintmax_t>(printed_bytes));
    line("rptentry start to first page", open_no_save - loader_only, read_write_report);
    line("one page change", (pages - open_no_save) / 10, one_screen);
    line("save on leaving", open_save - open_no_save, read_write_report);
    line("print of the complete report", (print_six - print_once) / 5, print_base);
    fs::remove_all(b.root);
    return 0;
}
