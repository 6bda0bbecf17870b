// Four waits of a user on a full report (every field filled to its length),
// each through the real loader and programs on a headless screen with key
// scripts, and each set against a like-for-like baseline timed in the same run:
//   opening the report to its first page drawn, against the same chain with a
//     stand-in program that draws nothing in the form entry program's place;
//   one page change (each one's screen dump differs from the one before),
//     against a key that stays on the page;
//   the save on leaving, against write + fsync + rename of the same bytes;
//   the print of the complete report, against writing the same bytes.
// A figure that needs a difference of two chains takes it run by run (the two
// chains run one after the other), so both see the same machine. Every figure
// is the median of several runs with the lowest and highest. The key script
// and its position file (rewritten after every key) are kept on a memory file
// system when there is one, so that they stay off the timed path's disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/form.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "platform/heap.h"
#include "platform/keyscript.h"
#include "platform/process.h"

namespace fs = std::filesystem;

namespace {

using clock_type = std::chrono::steady_clock;
constexpr int runs = 15;
constexpr int page_changes = 20;

struct bench_office {
    fs::path root;    // office, programs, swap folder
    fs::path quick;   // key script, position file, stand-in log: a memory file system if there is one
    fs::path office() const { return root / "office"; }
    fs::path report() const { return office() / "DATA" / "SMITH.XYZ"; }
    fs::path printed() const { return office() / "OUTPUT" / "REPORT.PRN"; }
    std::string report_bytes;   // the full report as made, put back before every chain
};

std::vector<fs::path> scratch;   // taken away at the end, also when giving up

void remove_scratch() {
    std::error_code ec;
    for (const auto& p : scratch) fs::remove_all(p, ec);
}

[[noreturn]] void give_up(const std::string& text) {
    std::fprintf(stderr, "road_bench: %s\n", text.c_str());
    remove_scratch();
    std::exit(1);
}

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

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One chain: zunder with the report named, the programs of `bin`, the keys of
// each program run in turn. With `dump` set the screens are dumped there (a
// checking run, never a timed one). Every key of the script must be used.
double run_chain(const bench_office& b, const char* bin, const std::vector<std::string>& keys,
                 const fs::path& dump = {}) {
    const fs::path script = b.quick / "bench.keys", pos = b.quick / "bench.pos";
    {
        std::ofstream out(script);
        for (const auto& k : keys) out << k << "\n";
    }
    fs::remove(pos);
    fs::remove(b.quick / "stand-in.log");
    // Every chain opens the report as made: a saved one reopens where it was left.
    for (const auto& e : fs::directory_iterator(b.office() / "DATA"))
        if (e.path().filename() != ".keep" && e.path() != b.report()) fs::remove(e.path());
    std::ofstream(b.report(), std::ios::binary | std::ios::trunc) << b.report_bytes;
    process::options opt;
    opt.set_env = {{"ZUNDER_BIN", (b.root / bin).string()},
                   {"RPT_KEYSCRIPT", script.string()},
                   {"RPT_KEYSCRIPT_POSITION", pos.string()},
                   {"PROBE_LOG", (b.quick / "stand-in.log").string()},
                   {"PROBE_PLAN", (b.root / "stand-in.plan").string()}};
    if (!dump.empty()) opt.set_env.emplace_back("RPT_SCREENDUMP", dump.string());
    else opt.unset_env = {"RPT_SCREENDUMP"};
    const std::string zunder = std::string(RPT_BINARY_DIR) + "/zunder";
    const std::vector<std::string> argv = {zunder, "--office", b.office().string(), "SMITH"};
    const auto t = clock_type::now();
    const process::result r = process::run(zunder, argv, opt);
    const double secs = std::chrono::duration<double>(clock_type::now() - t).count();
    if (!r.started || r.exit_code != 0) give_up("zunder ended with code " + std::to_string(r.exit_code));
    keys::script_source s;
    std::string error;
    if (!keys::load_key_script(script.c_str(), s, error)) give_up(error);
    size_t used = 0;
    std::sscanf(read_all(pos).c_str(), "%zu", &used);
    if (used != s.steps.size())
        give_up("a chain used " + std::to_string(used) + " of its " + std::to_string(s.steps.size()) + " keys");
    return secs;
}

struct spread {
    double median = 0, low = 0, high = 0;
};

spread spread_of(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t.front(), t.back()};
}

// The screens of a dump file, in order.
std::vector<std::string> screens_of(const fs::path& dump) {
    std::vector<std::string> out;
    std::istringstream in(read_all(dump));
    for (std::string line; std::getline(in, line);) {
        if (line == "=== screen") out.emplace_back();
        else if (!out.empty()) out.back() += line + "\n";
    }
    return out;
}

std::string first_line(const std::string& screen) { return screen.substr(0, screen.find('\n')); }

// A checking run, untimed: the chain ends back in the file selector with every
// key used (so no program ended for want of keys). The screens dumped.
std::vector<std::string> check_chain(const bench_office& b, const char* bin, std::vector<std::string> keys,
                                     const std::string& what) {
    const fs::path dump = b.quick / "check.dump";
    fs::remove(dump);
    keys.back() = "dump " + keys.back();
    run_chain(b, bin, keys, dump);
    std::vector<std::string> s = screens_of(dump);
    if (s.empty() || s.back().find("REPORT FILE SELECTOR") == std::string::npos)
        give_up(what + ": the chain did not end in the file selector");
    return s;
}

// Each page change shows another page; each baseline key stays on the page.
void check_page_keys(const bench_office& b, const std::string& change, const std::string& stay_down,
                     const std::string& stay_up, const std::string& leave) {
    std::string changes = "A dump", stays = "A dump";
    for (int i = 0; i < page_changes; ++i) {
        changes += " " + change + " dump";
        stays += " " + (i % 2 ? stay_up : stay_down) + " dump";
    }
    std::vector<std::string> s = check_chain(b, "bin", {changes + " " + leave, "F3"}, "page changes");
    if (s.size() < page_changes + 1) give_up("page changes: too few screens dumped");
    for (int i = 1; i <= page_changes; ++i)
        if (s[i] == s[i - 1] || first_line(s[i]) == first_line(s[i - 1]))
            give_up("page change " + std::to_string(i) + " left the page as it was:\n" + s[i - 1] + s[i]);
    std::printf("page changes: %.6s to %.6s, %d screens each differing from the one before\n",
                first_line(s[0]).c_str(), first_line(s[page_changes]).c_str(), page_changes + 1);
    s = check_chain(b, "bin", {stays + " " + leave, "F3"}, "baseline keys");
    for (int i = 1; i <= page_changes; ++i)
        if (first_line(s[i]) != first_line(s[0])) give_up("a baseline key changed the page");
}

ino_t inode_of(const fs::path& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Writing bytes as the programs do: a new file beside the old one, written,
// optionally flushed to the disk, renamed over it.
double write_bytes(const std::string& bytes, const fs::path& target, bool durable) {
    const fs::path temp = target.string() + ".new";
    const auto t = clock_type::now();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) give_up("cannot write " + temp.string());
    for (size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n <= 0) give_up("cannot write " + temp.string());
        at += static_cast<size_t>(n);
    }
    if (durable && ::fsync(fd) != 0) give_up("cannot flush " + temp.string());
    ::close(fd);
    if (::rename(temp.c_str(), target.c_str()) != 0) give_up("cannot rename " + temp.string());
    return std::chrono::duration<double>(clock_type::now() - t).count();
}

void line(const char* what, const spread& s, const char* base_what, const spread& base) {
    std::printf("%-30s %8.2f ms (%.2f-%.2f)\n", what, s.median * 1000, s.low * 1000, s.high * 1000);
    std::printf("  %-28s %8.2f ms (%.2f-%.2f)   ", base_what, base.median * 1000, base.low * 1000, base.high * 1000);
    if (base.median > 0) std::printf("ratio %.1f\n", s.median / base.median);
    else std::printf("ratio none: the baseline is within the runs' noise\n");
}

}  // namespace

int main() {
    set_exit_routine(quiet_exit);
    bench_office b;
    const std::string tag = "road-bench-" + std::to_string(::getpid());
    b.root = fs::temp_directory_path() / tag;
    std::error_code ec;
    const bool memory_fs = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0;
    b.quick = memory_fs ? fs::path("/dev/shm") / tag : b.root / "quick";
    scratch = {b.root, b.quick};
    fs::remove_all(b.root);
    fs::create_directories(b.root / "swap");
    fs::create_directories(b.quick);
    fs::copy(std::string(RPT_SOURCE_DIR) + "/office", b.office(), fs::copy_options::recursive);
    // The real programs, and the same with a stand-in that draws nothing and
    // ends at once in the form entry program's place (the selector comes next).
    for (const char* bin : {"bin", "stand-in"}) {
        fs::create_directories(b.root / bin);
        for (const char* p : {"selector", "rptentry", "rptprint"}) {
            const bool stand_in = std::string(bin) == "stand-in" && std::string(p) == "rptentry";
            fs::create_symlink(std::string(RPT_BINARY_DIR) + "/" + (stand_in ? "probe" : p), b.root / bin / p);
        }
    }
    std::ofstream(b.root / "stand-in.plan") << "0\t-\t-\n";   // ends, leaving the selector next
    write_full_report(b.report(), b.root / "swap");
    b.report_bytes = read_all(b.report());
    std::printf("full report: %zu bytes; headless screen (terminal drawing is render_bench's)\n", b.report_bytes.size());
    std::printf("key script and position file: %s (%s)\n", b.quick.c_str(),
                memory_fs ? "memory file system, off the disk" : "no memory file system: on the disk");

    // The chains. The report opens in menu A's main menu, where A reaches page AA-1; Esc Y
    // leaves without saving, F3 y saves and leaves; in the fields Down and Up
    // move between fields; Alt-P in menu A starts the print program, where
    // Enter prints the complete report and F3 y goes back.
    const std::vector<std::string> open_keys = {"A Esc Y", "F3"}, stand_in_keys = {"F3"},
        in_fields = {"A Down Esc Y", "F3"}, save_keys = {"A F3 y", "F3"},
        menu_keys = {"Alt-P", "F3 y", "Esc Y", "F3"}, print_keys = {"Alt-P", "Enter F3 y", "Esc Y", "F3"};
    std::string pgdn = "A PgDn*" + std::to_string(page_changes) + " Down Esc Y", stay = "A";
    for (int i = 0; i < page_changes / 2; ++i) stay += " Down Up";
    stay += " Down Esc Y";

    // Checking runs, untimed: the keys do what the figures say.
    check_page_keys(b, "PgDn", "Down", "Up", "Down Esc Y");
    for (const auto* keys : {&open_keys, &in_fields, &menu_keys}) check_chain(b, "bin", *keys, "leaving");
    check_chain(b, "stand-in", stand_in_keys, "the stand-in");
    fs::remove(b.printed());
    const ino_t before_save = inode_of(b.report());
    check_chain(b, "bin", open_keys, "leaving");
    if (inode_of(b.report()) != before_save) give_up("leaving without saving wrote the report");
    check_chain(b, "bin", save_keys, "saving");
    if (inode_of(b.report()) == before_save) give_up("the save on leaving did not write the report");
    fs::remove(b.printed());
    check_chain(b, "bin", menu_keys, "the print menu");
    if (fs::exists(b.printed())) give_up("the print menu printed without being asked");
    check_chain(b, "bin", print_keys, "printing");
    if (!fs::exists(b.printed())) give_up("the print made no output");
    const std::string printed_bytes = read_all(b.printed());
    std::printf("printed output: %zu bytes\n", printed_bytes.size());

    std::vector<double> open, open_base, page, page_base, save, save_base, print, print_base;
    for (int i = 0; i < runs; ++i) {
        open.push_back(run_chain(b, "bin", open_keys));
        open_base.push_back(run_chain(b, "stand-in", stand_in_keys));
        const double fields = run_chain(b, "bin", in_fields);
        page.push_back((run_chain(b, "bin", {pgdn, "F3"}) - fields) / page_changes);
        page_base.push_back((run_chain(b, "bin", {stay, "F3"}) - fields) / page_changes);
        save.push_back(run_chain(b, "bin", save_keys) - run_chain(b, "bin", open_keys));
        save_base.push_back(write_bytes(b.report_bytes, b.root / "SAVED.XYZ", true));
        fs::remove(b.printed());
        const double menu_only = run_chain(b, "bin", menu_keys);
        print.push_back(run_chain(b, "bin", print_keys) - menu_only);
        fs::remove(b.printed());
        print_base.push_back(write_bytes(printed_bytes, b.root / "PRINTED.PRN", false));
    }
    std::printf("%d runs each: median (lowest-highest)\n", runs);
    line("open to first page drawn", spread_of(open), "chain with a stand-in", spread_of(open_base));
    line("one page change", spread_of(page), "a key staying on the page", spread_of(page_base));
    line("save on leaving", spread_of(save), "write+fsync+rename", spread_of(save_base));
    line("complete print", spread_of(print), "writing the same bytes", spread_of(print_base));
    remove_scratch();
    return 0;
}
