/*
 * Runs another program the way DOS load-and-execute did and folds its outcome into one result
 * word. exec_program first looks the name up among the known programs, then falls back to
 * resolving it as a DOS path; it splits the command tail into arguments, suspends the session,
 * runs the child and resumes. child_options carries the DOS drives over in the environment and
 * decides whether the loader block goes along.
 */
#include "common/launch.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/dos.h"
#include "platform/session.h"

namespace {

struct known_entry {
    const char* dos_name;    // compared without case, with or without extension
    const char* host_name;
};
// The suite's programs: the two form programs, the file selectors (one
// stand-in answers to both) and the outside programs the form hands over to.
const known_entry known_programs[] = {
    {"rptentry.exe", "rptentry"}, {"rptprint.exe", "rptprint"}, {"orvan.exe", "selector"},
    {"selko.exe", "selector"},    {"LSTGET.EXE", "lstget"},     {"INKR.EXE", "inkr"},
    {"KITE.EXE", "kite"},         {"talven.com", "talven"},
};

bool iequal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if ((x >= 'a' && x <= 'z' ? x - 32 : x) != (y >= 'a' && y <= 'z' ? y - 32 : y)) return false;
    }
    return true;
}

}  // namespace

std::string program_bin_dir() {
    const char* env = std::getenv("ZUNDER_BIN");
    if (env && *env) return env;
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink adds no NUL, so the text is built from the returned length.
    if (n <= 0) return ".";
    std::string self(buf, static_cast<size_t>(n));
    size_t slash = self.rfind('/');
    return slash == std::string::npos ? "." : self.substr(0, slash);
}

std::string known_program(std::string_view dos_name) {
    size_t cut = dos_name.find_last_of("\\/:");
    // The drive and folders are dropped without a check, so a known name is found whatever path
    // stands before it.
    std::string_view last = cut == std::string_view::npos ? dos_name : dos_name.substr(cut + 1);
    for (const known_entry& k : known_programs) {
        std::string_view full = k.dos_name;
        std::string_view base = full.substr(0, full.find('.'));
        if (iequal(last, full) || iequal(last, base)) return program_bin_dir() + "/" + k.host_name;
    }
    return {};
}

std::vector<std::string> split_blanks(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ') ++j;
        if (j > i) words.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

process::options child_options(bool pass_block) {
    process::options opt;
    opt.set_env.emplace_back("ZUNDER_DRIVES", dos::export_state());
    if (!pass_block) opt.unset_env.push_back("ZUNDER_BLOCK");
    dos::resolved here;
    // The child starts in the host folder behind the current DOS directory; when that does not
    // resolve, cwd is left unset.
    if (dos::resolve(dos::current_dos_dir() + ".", here) == 0) opt.cwd = here.host;
    return opt;
}

unsigned exec_program(const char* path, const char* tail, int w1, int w2) {
    std::string host = known_program(path);
    if (host.empty()) {
        dos::resolved r;
        // A path that does not resolve and a device name both answer as DOS error 2, file not
        // found, before the session is touched.
        if (dos::resolve(path, r) != 0 || !r.device.empty()) return 0xFF02;
        host = r.host;
    }
    std::vector<std::string> argv{path};
    if (tail && tail[0]) {
        // The length byte is read unsigned, so 200 does not turn negative. The text ends at that
        // length, a NUL or a carriage return, whichever comes first.
        size_t n = static_cast<unsigned char>(tail[0]);
        std::string_view text(tail + 1, strnlen(tail + 1, n));
        text = text.substr(0, text.find('\r'));
        for (auto& w : split_blanks(text)) argv.push_back(w);
    }
    session::suspend();
    // Both words count: 0x1234 with 0 passes the block, 0x1234 with 5 does not.
    process::result r = process::run(host, argv, child_options(w1 != -1 && w2 == 0));
    // Resumed before the result is looked at, so a child that failed to start also gives the
    // session back.
    session::resume();
    if (!r.started) return 0xFF00u | static_cast<unsigned>(r.dos_error & 0xFF);
    // Termination type 2 with code 15 gives 0x020F.
    return static_cast<unsigned>((r.term_type & 0xFF) << 8 | (r.exit_code & 0xFF));
}
