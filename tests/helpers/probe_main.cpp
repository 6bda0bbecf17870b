// A small program for the launch and loader tests, and the stand-in for
// programs not built yet. Modes by argument:
//   probe exit N      ends with exit code N
//   probe signal N    kills itself with signal N
//   probe hold FILE   opens FILE on its DOS drive, prints "held" and waits for
//                     a line on standard input: "take" takes its mark,
//                     "session" takes it for a session (answers done, held
//                     or failed)
// Otherwise it checks the loader block, appends its arguments and the return
// command to PROBE_LOG, and, when PROBE_PLAN names a plan file, takes the
// plan's line for this run (run n = n-th line of the log): "exit<TAB>slot 1<TAB>slot 2",
// where "-" leaves a slot as it is and "=2" in slot 1 puts the return command there.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/dos_files.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "platform/session.h"
#include "platform/video.h"

namespace {

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (true) {
        size_t t = line.find('\t', i);
        out.push_back(line.substr(i, t == std::string::npos ? std::string::npos : t - i));
        if (t == std::string::npos) break;
        i = t + 1;
    }
    return out;
}

int hold(const char* file) {
    dos::init_from_environment();
    int ok = 0;
    int h = file_open_rw(ok, file);
    if (!ok) return 2;
    std::cout << "held" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    file_close(ok, h);
    if (line == "take") {
        std::cout << (mark_file_taken(file) ? "taken" : "refused") << std::endl;
        std::getline(std::cin, line);
    }
    // "session": take the file for a session, answer done, held or failed,
    // and keep it until the next line.
    while (line == "session") {
        const int r = take_for_session(file);
        std::cout << (r == take_done ? "done" : r == take_held ? "held" : "failed") << std::endl;
        if (!std::getline(std::cin, line)) break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "exit") == 0) return std::atoi(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "signal") == 0) {
        std::signal(std::atoi(argv[2]), SIG_DFL);
        std::raise(std::atoi(argv[2]));
        return 99;
    }
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0) return hold(argv[2]);

    session::begin();
    check_loader_block(lb::logon_value);
    std::string base = argv[0];
    base = base.substr(base.find_last_of("\\/:") + 1);
    std::string entry = base;
    for (int i = 1; i < argc; ++i) entry += std::string("|") + argv[i];
    entry += "|slot2=" + return_command() + "|cwd=" + dos::current_dos_dir();
    int run = 0;
    if (const char* log = std::getenv("PROBE_LOG")) {
        {
            std::ofstream(log, std::ios::app) << entry << "\n";
        }
        std::ifstream in(log);
        std::string l;
        while (std::getline(in, l)) ++run;
    }
    int code = 0;
    if (const char* plan = std::getenv("PROBE_PLAN")) {
        std::ifstream in(plan);
        std::string l;
        for (int i = 0; i < run && std::getline(in, l); ++i) {
        }
        if (!in.fail()) {
            std::vector<std::string> f = split_tabs(l);
            code = std::atoi(f[0].c_str());
            // "=2": hand back to the return command, as a chained program does.
            if (f.size() > 1 && f[1] == "=2") set_next_command(return_command().c_str());
            else if (f.size() > 1 && f[1] != "-") set_next_command(f[1].c_str());
            if (f.size() > 2 && f[2] != "-") set_return_command(f[2].c_str());
            if (f.size() > 3 && f[3] != "-") dos::change_dir(f[3]);
        }
    } else {
        put_text(10, 2, ("Stand-in for " + base + ":").c_str(), 9);
        put_text(11, 2, entry.substr(0, 76).c_str(), 9);
        put_text(13, 2, "Press a key to go on.", 9);
        session::dump_screen();
        video::refresh();
        keys::set_end_of_input_handler([] {});
        get_key();
    }
    session::end();
    return code;
}
