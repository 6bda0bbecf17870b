#include "platform/printer_devices.h"

#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <strings.h>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "platform/dos.h"
#include "platform/office_file.h"

extern char** environ;

namespace printer_devices {

namespace {

const char* const names[] = {"CON", "PRN", "LPT1", "LPT2", "LPT3", "AUX", "COM1", "COM2"};

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!w.empty()) out.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) out.push_back(w);
    return out;
}

bool open_spooler(const std::string& command, sink& s, int& err) {
    const std::vector<std::string> argv_text = words(command);
    if (argv_text.empty()) {
        err = ENOENT;
        return false;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        err = errno;
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    std::vector<char*> argv;
    for (const auto& w : argv_text) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
        ::close(fds[1]);
        err = rc;
        return false;
    }
    // A spooler that ends early must give a write error, not end this program.
    std::signal(SIGPIPE, SIG_IGN);
    s.fd = fds[1];
    s.spooler = pid;
    return true;
}

}  // namespace

bool file_host_path(std::string_view dos_name, std::string& host) {
    const size_t cut = dos_name.find_last_of("\\/:");
    const std::string name(cut == std::string_view::npos ? dos_name : dos_name.substr(cut + 1));
    std::string folder(cut == std::string_view::npos ? std::string_view(".") : dos_name.substr(0, cut + 1));
    if (folder.size() == 2 && folder[1] == ':') folder += '.';
    if (name.empty() || name == "." || name == "..") return false;
    dos::resolved where;
    if (dos::resolve(folder, where) != 0 || where.host.empty()) return false;
    host = where.host;
    if (DIR* d = opendir(host.c_str())) {
        std::string found = name;
        while (dirent* e = readdir(d))
            if (strcasecmp(e->d_name, name.c_str()) == 0) {
                found = e->d_name;
                break;
            }
        closedir(d);
        host += "/" + found;
        return true;
    }
    return false;
}

bool is_device_name(std::string_view name) {
    const std::string u = upper(name);
    for (const char* n : names)
        if (u == n) return true;
    return false;
}

route route_of(std::string_view device) {
    dos::printer_target t;
    if (dos::printer_device_target(device, t) && !t.kind.empty() && !t.target.empty()) return {t.kind, t.target};
    return {"file", "C:\\OUTPUT\\" + upper(device) + ".TXT"};
}

bool open(std::string_view device, sink& s, int& err) {
    s = sink{};
    const route r = route_of(device);
    if (r.kind == "command") {
        s.shown = r.target;
        return open_spooler(r.target, s, err);
    }
    std::string host;
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    if (r.kind == "device") {
        host = r.target;
    } else {
        if (!file_host_path(r.target, host)) {
            err = ENOENT;
            return false;
        }
    }
    s.shown = host;
    s.fd = r.kind == "device" ? ::open(host.c_str(), flags, 0644) : office_file::open_append(host, 0644);
    if (s.fd < 0) {
        err = errno;
        return false;
    }
    s.tty = isatty(s.fd) != 0;
    return true;
}

bool write_all(sink& s, const void* data, size_t n, int& err) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = ::write(s.fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        if (w == 0) {
            err = EIO;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool close(sink& s, int& err) {
    bool ok = true;
    if (s.raw) set_raw(s, false);
    if (s.fd >= 0 && ::close(s.fd) != 0) {
        err = errno;
        ok = false;
    }
    s.fd = -1;
    if (s.spooler > 0) {
        int status = 0;
        while (waitpid(s.spooler, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            err = EIO;
            ok = false;
        }
        s.spooler = -1;
    }
    return ok;
}

bool set_raw(sink& s, bool raw) {
    if (!s.tty) return true;
    if (raw) {
        if (tcgetattr(s.fd, &s.cooked) != 0) return false;
        termios t = s.cooked;
        cfmakeraw(&t);
        if (tcsetattr(s.fd, TCSADRAIN, &t) != 0) return false;
        s.raw = true;
        return true;
    }
    if (!s.raw) return true;
    s.raw = false;
    return tcsetattr(s.fd, TCSADRAIN, &s.cooked) == 0;
}

}  // namespace printer_devices
