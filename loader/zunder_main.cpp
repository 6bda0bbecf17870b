// zunder: the suite loader. Reads the office's settings, creates the private
// loader block, starts the file selector and then runs whatever command the
// programs leave in command slot 1.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/loader_block.h"
#include "loader/run.h"
#include "platform/keys.h"
#include "platform/session.h"
#include "platform/terminal.h"

namespace {

const char usage[] =
    "usage: zunder [--office DIR] [REPORT]\n"
    "Starts the 2-4 report programs on an office folder (default: the copy made by ./start).\n"
    "REPORT opens that report at once, creating it when it does not exist.\n";

std::string default_office() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base = data && *data ? data : std::string(std::getenv("HOME") ? std::getenv("HOME") : ".") + "/.local/share";
    return base + "/rpt24/office";
}


}  // namespace

int main(int argc, char** argv) {
    std::string office, report;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("zunder %s (%s)\n", release_version, compile_version());
            return 0;
        }
        if (a == "--office" && i + 1 < argc) office = argv[++i];
        else if (a.rfind("--office=", 0) == 0) office = a.substr(9);
        else if (!a.empty() && a[0] != '-' && report.empty()) report = a;
        else {
            std::fprintf(stderr, "zunder: unexpected argument \"%s\"\n%s", a.c_str(), usage);
            return 2;
        }
    }
    if (office.empty()) office = default_office();
    char real[4096];
    if (!::realpath(office.c_str(), real)) {
        std::fprintf(stderr, "zunder: office folder %s not found\n", office.c_str());
        return 1;
    }
    zunder::loader_run run;
    run.office = real;
    std::string cfg_path = run.office + "/zunder.cfg";
    std::vector<std::string> problems = zunder::read_settings(cfg_path, run.cfg);
    if (!problems.empty()) {
        for (const std::string& p : problems) std::fprintf(stderr, "zunder: %s\n", p.c_str());
        std::fprintf(stderr, "zunder: nothing started\n");
        return 1;
    }
    // What a user's programs change is the user's own, not the shared office's.
    run.kept_path = zunder::kept_settings_path();
    for (const std::string& p : zunder::read_kept(run.kept_path, run.cfg))
        std::fprintf(stderr, "zunder: %s (kept settings left out)\n", p.c_str());
    if (report.find(' ') != std::string::npos) {
        std::fprintf(stderr, "zunder: a report name has no blanks\n");
        return 2;
    }

    // A break on the terminal is for the program running, not for the loader.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
    // The loader holds the terminal only to show a problem between programs.
    session::begin();
    // A terminal without colours gets the monochrome colour table, as an MDA card would.
    run.mono = session::on_terminal() && terminal::mode() == terminal::colour_mode::mono;
    // The programs follow one another on the one alternate screen.
    session::hold_screen();
    session::suspend();
    keys::set_end_of_input_handler([] {});
    // Asked to end (or the terminal gone): end after the running program, and
    // take the run folder away.
    struct sigaction stop {};
    stop.sa_handler = [](int) { zunder::stop_requested = 1; };
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGHUP, &stop, nullptr);
    // A file size limit too small for a file ends a write with an error
    // (reported) instead of the signal (for the programs too).
    signal(SIGXFSZ, SIG_IGN);

    zunder::run_folder rf;
    std::string wrong = zunder::create_run_folder(rf);
    if (wrong.empty()) wrong = zunder::prepare_run(run);
    // Work files that killed programs of an earlier run left behind.
    if (wrong.empty()) zunder::remove_dead_work_files(run);
    if (!wrong.empty()) {
        session::end();
        std::fprintf(stderr, "zunder: %s\n", wrong.c_str());
        zunder::remove_run_folder(rf);
        return 1;
    }
    ::setenv("ZUNDER_BLOCK", rf.block_path.c_str(), 1);
    std::string first = zunder::selector_command();
    if (!report.empty()) first += " " + report;
    int code = zunder::run_commands(run, first);
    session::end();
    zunder::remove_run_folder(rf);
    return code;
}
