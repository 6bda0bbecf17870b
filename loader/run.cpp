#include "loader/run.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/console.h"
#include "common/host_file.h"
#include "common/keyboard.h"
#include "common/launch.h"
#include "common/loader_block.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "platform/session.h"
#include "platform/video.h"

namespace zunder {
namespace {

bool private_dir(const char* dir) {
    struct stat st;
    return dir && *dir && ::stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

const char* dos_error_text(int e) {
    switch (e) {
    case 2: return "program not found";
    case 5: return "access denied";
    case 8: return "not enough memory";
    default: return "cannot be started";
    }
}

// A problem of the run: on the terminal until a key, and on standard error
// when that is not the terminal. A headless run (a key script) leaves the
// script's keys to the programs and only dumps the screen.
void show_problem(const std::string& text, const char* going_back) {
    if (!::isatty(STDERR_FILENO)) std::fprintf(stderr, "zunder: %s\n", text.c_str());
    session::resume();
    clear_screen(0);
    put_text(11, 2, text.substr(0, 76).c_str(), 9);
    put_text(13, 2, going_back, 9);
    video::refresh();
    session::dump_screen();
    if (session::on_terminal()) get_key();
    session::suspend();
}

// The current drive and directory the program left in the block.
void take_carried_dir() {
    std::string t = block_text(lb::at(lb::carried_dir), lb::carried_dir_width);
    if (t.size() < 3 || t[1] != ':' || t[2] != '\\') return;
    int d = (t[0] & ~0x20) - 'A';
    if (!dos::drive_mapped(d)) return;
    dos::set_drive(d);
    dos::change_dir(t);
}

std::string host_folder(const std::string& office, const std::string& host) {
    if (!host.empty() && host[0] == '/') return host;
    if (host == ".") return office;
    return office + "/" + host;
}

}  // namespace

std::string create_run_folder(run_folder& rf) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string base = private_dir(runtime) ? runtime : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    host_file::remove_dead_folders(base, "zunder.", "block");
    std::string tmpl = base + "/zunder.XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back(0);
    if (!::mkdtemp(buf.data())) return "cannot create a run folder in " + base + ": " + std::strerror(errno);
    rf.dir = buf.data();
    rf.block_path = rf.dir + "/block";
    host_file::unique_fd made = host_file::create_locked(rf.block_path, O_RDWR, 0600);
    if (!made) return "cannot create the block file: " + std::string(std::strerror(errno));
    const int fd = made.fd;
    made.fd = -1;
    rf.lock_fd = fd;
    // A file size limit makes the sizing fail (not a signal).
    if (::ftruncate(fd, static_cast<off_t>(lb::block_size)) != 0)
        return "cannot create the block file " + rf.block_path + ": " + std::strerror(errno);
    return map_loader_block(rf.block_path.c_str());
}

void remove_dead_work_files(const loader_run& run) {
    std::vector<std::string> dirs;
    for (size_t r = 0; r < lb::path_rows; ++r) {
        char path[80];
        dos::resolved where;
        if (build_row_path(path, static_cast<int>(r), "") && dos::resolve(path, where) == 0 && where.device.empty())
            dirs.push_back(where.host);
    }
    dos::resolved temp;
    if (dos::resolve(run.cfg.temp, temp) == 0 && temp.device.empty()) dirs.push_back(temp.host);
    // The kept settings are written beside themselves too.
    if (!run.kept_path.empty()) dirs.push_back(host_file::directory_of(run.kept_path));
    for (const std::string& d : dirs) host_file::remove_dead_work_files(d);
    for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR"})
        if (const char* v = std::getenv(var); v && *v == '/') host_file::remove_dead_folders(v, "rpt-", "owner");
    host_file::remove_dead_folders("/tmp", "rpt-", "owner");
}

void remove_run_folder(run_folder& rf) {
    detach_loader_block();
    if (rf.lock_fd >= 0) ::close(rf.lock_fd);
    if (!rf.block_path.empty()) ::unlink(rf.block_path.c_str());
    if (!rf.dir.empty()) ::rmdir(rf.dir.c_str());
    rf = run_folder{};
}

std::string prepare_run(loader_run& run) {
    const settings& c = run.cfg;
    auto at_line = [&](int line) { return c.file + ":" + std::to_string(line) + ": "; };
    dos::reset();
    for (const drive_setting& d : c.drives) {
        std::string host = host_folder(run.office, d.host);
        struct stat st;
        if (::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return at_line(d.line) + "drive " + d.letter + ": the folder " + host + " does not exist";
        dos::map_drive(d.letter, host, d.shared);
    }
    std::span<uint8_t> b = block_bytes();
    if (b.size() < lb::block_size) return "no block";
    std::fill(b.begin(), b.end(), 0);
    fill_block(c, run.mono, b);
    // Every directory of the path table, and the swap-file folder, must be there.
    for (size_t r = 0; r < lb::path_rows; ++r) {
        char path[80];
        if (!build_row_path(path, static_cast<int>(r), "") || !dos::exists_dir(path))
            return at_line(c.path_lines[r]) + "path " + path_row_names[r] + ": the directory " + path +
                   " does not exist";
    }
    if (!dos::exists_dir(c.temp))
        return at_line(c.temp_line) + "temp: the directory " + c.temp + " does not exist";
    // Start in the home directory.
    char home[80];
    build_row_path(home, MASPATH, "");
    dos::set_drive((home[0] & ~0x20) - 'A');
    dos::change_dir(home);
    set_block_text(lb::at(lb::carried_dir), lb::carried_dir_width,
                   dos::current_dos_dir().substr(0, 2) + dos::get_cwd(dos::get_drive()));
    return {};
}

volatile int stop_requested = 0;

std::string selector_command() { return hand_back_selector() ? "orvan.exe" : "selko.exe"; }

namespace {

constexpr const char* back_to_selector = "Press a key to go back to the file selector.";

// After a program that could not be started (an outside program that is not
// installed): the return command that the handing form program left, taken
// once, so that program comes back on its report. The file selector leaves
// none (slot 2 then holds an older chain's), so after it, or without a
// return command, the file selector runs again.
std::string after_missing_program(const std::string& problem, bool handed_by_selector) {
    const std::string back = handed_by_selector ? std::string() : return_command();
    const std::vector<std::string> words = split_blanks(back);
    if (words.empty() || known_program(words[0]).empty()) {
        show_problem(problem, back_to_selector);
        return selector_command();
    }
    show_problem(problem, "Press a key to go back.");
    set_return_command("");
    return back;
}

}  // namespace

int run_commands(loader_run& run, std::string command) {
    const std::string selector_host = known_program("orvan.exe");
    bool selector_left_it = true;   // the command was left by the file selector (the first stands for its)
    while (!stop_requested) {
        std::vector<std::string> argv = split_blanks(command);
        if (argv.empty()) return 0;
        std::string host = known_program(argv[0]);
        bool is_selector = host == selector_host;
        if (host.empty()) {
            command = after_missing_program("Unknown program: " + argv[0], selector_left_it);
            selector_left_it = true;
            continue;
        }
        // Whatever the program does, it does not start itself again by default.
        set_next_command(is_selector ? "" : selector_command().c_str());
        process::options opt = child_options(true);
        opt.set_env.emplace_back("ZUNDER_BIN", program_bin_dir());
        opt.set_env.emplace_back("TEMP", run.cfg.temp);
        opt.set_env.emplace_back("ZUNDER_PRINTERS", printer_map_text(run.cfg));
        opt.set_env.emplace_back("ZUNDER_EMS_PAGES", std::to_string(run.cfg.ems_pages));
        opt.set_env.emplace_back("ZUNDER_HEAP", std::to_string(run.cfg.heap_budget));
        // Developer mode of the print program only where the office set it up.
        const std::string developer = developer_text(run.cfg);
        if (developer.empty()) opt.unset_env.emplace_back("ZUNDER_DEVELOPER");
        else opt.set_env.emplace_back("ZUNDER_DEVELOPER", developer);
        process::result r = process::run(host, argv, opt);
        if (r.started) ++run.programs_started;
        take_carried_dir();
        if (!run.kept_path.empty() && !write_kept(run.kept_path, run.cfg, run.mono, block_bytes()))
            std::fprintf(stderr, "zunder: cannot write %s\n", run.kept_path.c_str());

        // A program killed outright leaves its work files: they go now.
        if (r.started && r.term_type != process::ended::normally) remove_dead_work_files(run);
        std::string problem;
        if (!r.started) problem = argv[0] + ": " + dos_error_text(r.dos_error);
        else if (r.term_type != process::ended::normally)
            problem = argv[0] + " was stopped (signal " + std::to_string(r.exit_code) + ")";
        else if (r.exit_code != 0)
            problem = argv[0] + " ended with exit code " + std::to_string(r.exit_code);
        if (problem.empty()) {
            command = next_command();
            selector_left_it = is_selector;
            continue;
        }
        if (is_selector) {
            std::fprintf(stderr, "zunder: %s\n", problem.c_str());
            return 1;
        }
        if (!r.started) {
            command = after_missing_program(problem, selector_left_it);
            selector_left_it = true;
            continue;
        }
        show_problem(problem, back_to_selector);
        command = selector_command();
    }
    return 0;
}

}  // namespace zunder
