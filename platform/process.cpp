/*
 * Runs one host program to its end and reports the outcome in DOS terms. The path is checked
 * first, then an environment and argument list are built, the child is spawned with clean signal
 * settings, and the caller blocks until it has been reaped. Failures before or during the start
 * come back as a DOS error code; otherwise the wait status is split into an exit code and a way of
 * ending.
 */
#include "platform/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace process {
namespace {

// Takes errno after stat as well as the error number posix_spawn returns. A code without a case of
// its own becomes 5, access denied.
int errno_to_dos(int e) {
    switch (e) {
    case ENOENT:
    case ENOTDIR: return 2;
    case ENOMEM:
    case E2BIG: return 8;
    default: return 5;
    }
}

// Inherited entries named in either list are dropped before set_env is appended, so a replaced
// variable appears once and a name in both lists ends up set.
std::vector<std::string> child_environment(const options& opt) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        std::string_view entry(*e);
        std::string_view name = entry.substr(0, entry.find('='));
        bool drop = false;
        for (const auto& u : opt.unset_env) drop = drop || name == u;
        for (const auto& s : opt.set_env) drop = drop || name == s.first;
        if (!drop) env.emplace_back(entry);
    }
    for (const auto& s : opt.set_env) env.push_back(s.first + "=" + s.second);
    return env;
}

}  // namespace

result run(const std::string& host_path, const std::vector<std::string>& argv, const options& opt) {
    result r;
    struct stat st;
    if (::stat(host_path.c_str(), &st) != 0) {
        r.dos_error = errno_to_dos(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode) || ::access(host_path.c_str(), X_OK) != 0) {
        r.dos_error = 5;
        return r;
    }
    std::vector<std::string> env = child_environment(opt);
    // These arrays only point into env and argcopy, so neither may change before the spawn; both
    // need the closing null.
    std::vector<char*> envp, args;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argcopy = argv.empty() ? std::vector<std::string>{host_path} : argv;
    for (auto& a : argcopy) args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawnattr_t at;
    posix_spawn_file_actions_init(&fa);
    posix_spawnattr_init(&at);
    if (!opt.cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, opt.cwd.c_str());
    // Ignored signals and the signal mask survive an exec, so without this the child would inherit
    // this process's choices.
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&at, &defaults);
    posix_spawnattr_setsigmask(&at, &none);
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, host_path.c_str(), &fa, &at, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&at);
    if (rc != 0) {
        r.dos_error = errno_to_dos(rc);
        return r;
    }
    int status = 0;
    // A signal handled here can interrupt the wait while the child still runs, so EINTR waits
    // again.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            r.dos_error = 5;
            return r;
        }
    }
    r.started = true;
    if (WIFEXITED(status)) {
        r.exit_code = WEXITSTATUS(status);
        r.term_type = ended::normally;
    } else if (WIFSIGNALED(status)) {
        // A child killed by SIGINT gives code 2 and by_ctrl_c; one killed by SIGKILL gives 9 and
        // by_critical_error.
        r.exit_code = WTERMSIG(status);
        r.term_type = WTERMSIG(status) == SIGINT ? ended::by_ctrl_c : ended::by_critical_error;
    }
    return r;
}

}  // namespace process
