/*
 * Turns a DOS device name into an open descriptor. open asks route_of for the target, then fills a
 * sink from a file, a device node or the pipe to a spawned process; write_all, set_raw, cut_job
 * and close work only on that sink. The sink holds all the state of a job, so it must go through
 * open first and close last. Failures come back as false with an errno value in err, and cut_job
 * has to run before close, while the descriptor is still there.
 */
#include "platform/printer_devices.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <strings.h>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "platform/dos.h"
#include "platform/office_file.h"
#include "platform/video.h"

extern char** environ;

namespace printer_devices {

namespace {

const char* const names[] = {"CON", "PRN", "LPT1", "LPT2", "LPT3", "AUX", "COM1", "COM2"};

std::string upper(std::string_view s) {
    std::string u(s);
    // The cast to unsigned char matters: toupper is undefined for negative values, which bytes
    // from 0x80 up give where char is signed.
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Splits at runs of blanks and tabs only. Quotes are ordinary characters, so lp -d "a b" gives
// four words: lp, -d, "a and b".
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

// An unnamed file for a spooler's output, in the temporary folder.
int open_said_file() {
    const char* dir = std::getenv("TMPDIR");
    const std::string folder = dir && *dir ? dir : "/tmp";
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    // A file system without unnamed files: a named one, removed at once.
    std::string name = folder + "/spooler.XXXXXX";
    // mkostemp writes the chosen name over the X's in place, so the unlink below removes the file
    // really made; the open descriptor keeps its contents alive.
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(name.c_str());
    return fd;
}

// The start of what the spooler wrote, controls as blanks, on one line.
std::string read_said(int fd) {
    char buf[240];
    // Reads from offset 0 explicitly, because the spooler's copies of this descriptor share its
    // file position and have moved it to the end of their output. A failed read gives -1, so the
    // loop is skipped and the text is empty.
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    std::string out;
    for (ssize_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(buf[i]);
        const char shown = c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
        // Drops leading blanks and folds runs into one: "id\n\n is 5\n" becomes "id is 5" once the
        // last blank is trimmed below.
        if (shown == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += shown;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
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
    // What the spooler says ("request id is ...") would land on the
    // program's screen: it goes into a file of its own, read at the close.
    const int said = open_said_file();
    if (said < 0) {
        err = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates lose the close-on-exec flag, while the original descriptors keep it. The
    // child therefore never holds the pipe's write end, which would stop it from ever seeing the
    // end of its input.
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, said, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, said, STDERR_FILENO);
    std::vector<char*> argv;
    // These pointers lead into argv_text, which must stay unchanged until the spawn has returned.
    for (const auto& w : argv_text) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
        ::close(fds[1]);
        ::close(said);
        // posix_spawnp returns its error number instead of setting errno.
        err = rc;
        return false;
    }
    s.said_fd = said;
    // A spooler that ends early must give a write error, not end this program.
    std::signal(SIGPIPE, SIG_IGN);
    s.fd = fds[1];
    s.spooler = pid;
    return true;
}

// Code page 437 text as UTF-8: bytes below 0x80 (letters and the printer's
// control bytes) stay, the others become their glyph's UTF-8.
std::string to_utf8(const char* data, size_t n) {
    std::string out;
    out.reserve(n + n / 4);
    for (size_t i = 0; i < n; ++i) {
        const auto b = static_cast<uint8_t>(data[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            continue;
        }
        // Two bytes below U+0800, else three. 0x80 is U+00C7 and gives C3 87; 0xDB is U+2588 and
        // gives E2 96 88.
        const char32_t cp = video::cp437_to_unicode(b);
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace

bool file_host_path(std::string_view dos_name, std::string& host) {
    const size_t cut = dos_name.find_last_of("\\/:");
    const std::string name(cut == std::string_view::npos ? dos_name : dos_name.substr(cut + 1));
    std::string folder(cut == std::string_view::npos ? std::string_view(".") : dos_name.substr(0, cut + 1));
    // A bare drive such as "A:" becomes "A:.", the current folder of that drive.
    if (folder.size() == 2 && folder[1] == ':') folder += '.';
    if (name.empty() || name == "." || name == "..") return false;
    dos::resolved where;
    // Only the folder goes through dos::resolve; the last name is matched by hand below, so a name
    // like LPT1.TXT is never resolved there.
    if (dos::resolve(folder, where) != 0 || where.host.empty()) return false;
    host = where.host;
    if (DIR* d = office_file::open_dir(host)) {
        // Without a match the name stays as spelled, so a file that does not exist yet still gets
        // a path.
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
    // The whole name must match: "lpt1" does, "LPT1.TXT" and "PRN:" do not.
    const std::string u = upper(name);
    for (const char* n : names)
        if (u == n) return true;
    return false;
}

route route_of(std::string_view device) {
    dos::printer_target t;
    // An entry with an empty kind or target counts as none, so "prn" then goes to
    // C:\OUTPUT\PRN.TXT.
    if (dos::printer_device_target(device, t) && !t.kind.empty() && !t.target.empty()) return {t.kind, t.target, t.utf8};
    return {"file", "C:\\OUTPUT\\" + upper(device) + ".TXT"};
}

bool open(std::string_view device, sink& s, int& err) {
    // Overwrites the old sink without closing it, so one still open must be closed before it is
    // reused.
    s = sink{};
    const route r = route_of(device);
    if (r.kind == "refused") {   // a command the settings may not start
        s.shown = upper(device);
        s.said = "command not run: " + r.target;
        err = EPERM;
        return false;
    }
    if (r.kind == "command") {
        s.shown = r.target;
        if (!open_spooler(r.target, s, err)) return false;
        s.utf8 = r.utf8;
        return true;
    }
    std::string host;
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    if (r.kind == "device") {
        host = r.target;
    } else {
        // Cleared because file_host_path can fail without setting errno, and a stale value could
        // then pass for a refusal.
        errno = 0;
        if (!file_host_path(r.target, host)) {
            err = office_file::is_refusal(errno) ? errno : ENOENT;
            return false;
        }
    }
    s.shown = host;
    // A device node is opened without O_CREAT: a missing one is an error, not a new plain file.
    s.fd = r.kind == "device" ? ::open(host.c_str(), flags, 0644) : office_file::open_append_shared(host);
    if (s.fd < 0) {
        err = errno;
        return false;
    }
    s.tty = isatty(s.fd) != 0;
    s.utf8 = r.utf8;
    struct stat st{};
    // For every other target job_start stays -1, which makes cut_job do nothing.
    if (r.kind == "file" && ::fstat(s.fd, &st) == 0 && S_ISREG(st.st_mode)) s.job_start = st.st_size;
    return true;
}

void cut_job(sink& s) {
    if (s.fd < 0 || s.job_start < 0) return;
    if (::ftruncate(s.fd, s.job_start) != 0) {
        // The file stays as it is; the error box that follows says why.
    }
}

bool write_all(sink& s, const void* data, size_t n, int& err) {
    std::string text;
    if (s.utf8) {
        // From here data and n describe the converted text, which must outlive the loop below.
        text = to_utf8(static_cast<const char*>(data), n);
        data = text.data();
        n = text.size();
    }
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = ::write(s.fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        // Treated as an error, since retrying a write that takes nothing could loop for ever.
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
    // The terminal mode has to be restored while the descriptor is still open.
    if (s.raw) set_raw(s, false);
    // Closing the pipe gives the spooler its end of input. This must precede waitpid, or both
    // sides would wait for each other.
    if (s.fd >= 0 && ::close(s.fd) != 0) {
        err = errno;
        ok = false;
    }
    s.fd = -1;
    if (s.spooler > 0) {
        int status = 0;
        while (waitpid(s.spooler, &status, 0) < 0 && errno == EINTR) {
        }
        // Death by a signal counts as failure, like a nonzero exit code.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            err = EIO;
            ok = false;
        }
        s.spooler = -1;
    }
    if (s.said_fd >= 0) {
        // Read after the wait, when the spooler has finished writing.
        s.said = read_said(s.said_fd);
        ::close(s.said_fd);
        s.said_fd = -1;
    }
    return ok;
}

bool set_raw(sink& s, bool raw) {
    if (!s.tty) return true;
    if (raw) {
        if (tcgetattr(s.fd, &s.cooked) != 0) return false;
        termios t = s.cooked;
        cfmakeraw(&t);
        // TCSADRAIN lets output already written leave under the old mode before the new one
        // applies.
        if (tcsetattr(s.fd, TCSADRAIN, &t) != 0) return false;
        s.raw = true;
        return true;
    }
    if (!s.raw) return true;
    s.raw = false;
    return tcsetattr(s.fd, TCSADRAIN, &s.cooked) == 0;
}

}  // namespace printer_devices
