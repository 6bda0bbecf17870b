// DOS load-and-execute carried onto the host: a child started from an argument
// vector (never through a shell), waited for, with its exit code and the way it
// ended mapped back.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace process {

// Termination types of DOS service 4Dh.
namespace ended {
constexpr int normally = 0, by_ctrl_c = 1, by_critical_error = 2;
}

struct result {
    bool started = false;
    int exit_code = 0;    // exit code, or the signal number when killed
    int term_type = 0;    // ended::...
    int dos_error = 0;    // when not started: 2 not found, 5 access denied, 8 no memory
};

struct options {
    std::vector<std::pair<std::string, std::string>> set_env;   // added or replaced
    std::vector<std::string> unset_env;
    std::string cwd;   // host directory to start in; empty: this one
};

// Start host_path with argv (argv[0] included) and wait for it to end.
result run(const std::string& host_path, const std::vector<std::string>& argv, const options& opt);

}  // namespace process
