// Load and save of a full report (every field filled to its length) against a
// plain read and write of the same bytes, with every screen resident and with
// a heap so tight that screens go through the swap file.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ems_cache.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "platform/ems.h"
#include "platform/heap.h"
#include "tests/support/generated_form.h"

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point t) {
    return std::chrono::duration<double>(clock_type::now() - t).count();
}

// Installed by main() as the exit routine, so that a fatal error in the report code ends the run
// with its text on stderr.
void quiet_exit(int code, const char* text) {
    std::fprintf(stderr, "%s\n", text);
    std::exit(code);
}

std::vector<uint8_t> read_all(const std::string& path) {
    std::vector<uint8_t> b;
    const int fd = ::open(path.c_str(), O_RDONLY);
    // A file that cannot be opened gives an empty vector, as does one whose first read fails; in
    // the timed rounds the comparison with the expected bytes catches both.
    if (fd < 0) return b;
    uint8_t chunk[4096];
    for (ssize_t k; (k = ::read(fd, chunk, sizeof chunk)) > 0;) b.insert(b.end(), chunk, chunk + k);
    ::close(fd);
    return b;
}

// The plain road: the same bytes written through a file beside the report,
// flushed and renamed into place, as the save does.
void write_plain(const std::string& path, const std::vector<uint8_t>& b) {
    const std::string temp = path + ".plain";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A short write counts as a failure too, since timing fewer bytes would spoil the baseline.
    if (fd < 0 || ::write(fd, b.data(), b.size()) != static_cast<ssize_t>(b.size()) || ::fsync(fd) != 0) std::abort();
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) std::abort();
}

// Sets the screen store up afresh for one road. The budget is wide open during the set-up, and a
// caller that wants a tight heap lowers it afterwards. The expanded memory is installed before the
// caches are allocated, with 0 for a road that does without it.
void start(test_form::table& form, const std::string& report, const std::string& dir, bool expanded) {
    reset_screen_store();
    heap::set_budget(1 << 30);
    bind_screen_table(form.entries.data());
    ems::install(expanded ? 4 : 0);
    ems_allocate_caches();
    create_swap_files(1, report, dir);
}

}  // namespace

int main() {
    set_exit_routine(quiet_exit);
    char pattern[] = "/tmp/rpt-report-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const std::string dir = pattern;
    const std::string report = dir + "/BENCH.XYZ";
    test_form::table form = test_form::whole_form();

    start(form, report, dir, false);
    int n = 0;
    for (int s = 0; s < screen_store.count; ++s) {
        read_screen(s);
        // n runs on across all screens: it counts the values and also shifts the letters, so field
        // 27 starts with 'B' and neighbouring fields differ.
        for (field_item* f = form.entries[static_cast<size_t>(s)].fields; !f->is_end(); ++f, ++n) {
            std::string v;
            for (int j = 0; j < f->length; ++j) v.push_back(static_cast<char>('A' + (n + j) % 26));
            fit_value(*f, v);
        }
    }
    if (save_report(report, 0) != save_ok) return 1;
    // These bytes are the reference: the baselines write and read them, and each road must
    // reproduce them.
    const std::vector<uint8_t> bytes = read_all(report);
    std::printf("report file: %zu bytes, %d values\n", bytes.size(), n);

    constexpr int rounds = 200;
    auto t = clock_type::now();
    // Writes the report's own bytes over it, so the file is still a valid report when the roads
    // load it.
    for (int i = 0; i < rounds; ++i) write_plain(report, bytes);
    const double plain_write = seconds_since(t) / rounds;
    t = clock_type::now();
    for (int i = 0; i < rounds; ++i)
        if (read_all(report).size() != bytes.size()) return 1;
    const double plain_read = seconds_since(t) / rounds;

    struct road { const char* name; size_t budget; bool expanded; };
    const road roads[] = {
        {"all resident", 1 << 30, false},
        {"tight heap, swap file", 6000, false},
        {"tight heap, expanded memory", 6000, true},
    };
    std::printf("plain write %.1f us, plain read %.1f us\n", plain_write * 1e6, plain_read * 1e6);
    std::printf("%-30s %12s %12s %12s %12s\n", "road", "save us", "save ratio", "load us", "load ratio");
    for (const road& r : roads) {
        start(form, report, dir, r.expanded);
        // Has to follow start(), which sets the budget back to 1 << 30.
        heap::set_budget(r.budget);
        t = clock_type::now();
        // Loading comes first because start() has just reset the store; the saves below write what
        // the last load brought in.
        for (int i = 0; i < rounds; ++i)
            if (load_report(report) != load_ok) return 1;
        const double load = seconds_since(t) / rounds;
        t = clock_type::now();
        for (int i = 0; i < rounds; ++i)
            if (save_report(report, 0) != save_ok) return 1;
        const double save = seconds_since(t) / rounds;
        // After all its loads and saves the road must leave the file byte for byte as it was,
        // otherwise its times are not printed and the run fails.
        if (read_all(report) != bytes) return 1;
        // Times are seconds per round, shown in microseconds: 0.0005 prints as 500.0. A ratio of
        // 2.00 means twice the plain time.
        std::printf("%-30s %12.1f %12.2f %12.1f %12.2f\n", r.name, save * 1e6, save / plain_write, load * 1e6,
                    load / plain_read);
    }
    // Let go of the store before its directory, which also holds the swap files, is removed.
    reset_screen_store();
    std::filesystem::remove_all(dir);
    return 0;
}
