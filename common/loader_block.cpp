/*
 * Gives the program bounds-checked access to the block shared with the loader, and builds DOS
 * paths from the tables in it. check_loader_block is the normal way in: it maps the block if none
 * is attached, verifies it, binds the console to its settings and starts recording directory
 * changes in it. The accessors, command slots and path builders then work on the one global
 * loader_block. detach_loader_block undoes the bindings and runs before another block is taken, so
 * one block at a time is in use.
 */
#include "common/loader_block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/bytes.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/memory.h"
#include "platform/dos.h"

// Listed in the order of the path_row enum, so a row number picks its own name.
const char* const path_row_names[lb::path_rows] = {
    "MASPATH", "DATPATH", "DEFPATH", "DOCPATH", "PIMPATH", "ADDPATH",
    "TEXTPATH", "PAKPATH", "COMPATH", "COPYPATH", "ARCPATH",
};

loader_block_state loader_block;

const char build_stamp[13] = ":TROV:070792";
char release_version[16] = "1.63.??";

namespace {

// The bounds test behind the block accessors: the whole field must fit, not just its first byte.
// It fails for any offset when there is no block.
bool has(size_t off, size_t width) { return loader_block.block && off + width <= loader_block.length; }

// The current drive and directory go into the block whenever they change, so
// the loader starts the next program where this one left off.
void write_carried_dir() {
    if (!has(lb::at(lb::carried_dir), lb::carried_dir_width)) return;
    int d = dos::get_drive();
    std::string text = std::string(1, static_cast<char>('A' + d)) + ":" + dos::get_cwd(d);
    // A path of 80 characters or more is not written, because set_block_text would cut it to the
    // name of another directory; the block then keeps the last one that fitted.
    if (text.size() < lb::carried_dir_width) set_block_text(lb::at(lb::carried_dir), lb::carried_dir_width, text);
}

void break_handler(int) {
    struct sigaction sa {};
    sa.sa_handler = break_handler;
    // System calls that can be restarted resume after Ctrl-C instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
}

int write_slot(size_t off, const char* text) {
    if (!has(off, lb::slot_size) || !text) return 0;
    size_t n = strnlen(text, lb::slot_size);
    // The longest text, 124 characters, puts its two NULs at bytes 124 and 125, the last of the
    // slot.
    if (n > lb::max_command) return 0;
    std::memcpy(loader_block.block + off, text, n);
    loader_block.block[off + n] = 0;
    loader_block.block[off + n + 1] = 0;
    return 1;
}

// The text length of a fixed-width field; a field without a NUL counts as full, so the search
// never leaves it.
size_t field_length(const uint8_t* p, size_t width) {
    const void* nul = std::memchr(p, 0, width);
    return nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - p) : width;
}

}  // namespace

std::string map_loader_block(const char* path) {
    // The old block goes first, so after any failure below there is no block at all.
    detach_loader_block();
    if (!path || !*path) return "no block named";
    int fd = ::open(path, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::string("cannot open ") + path + ": " + std::strerror(errno);
    struct stat st;
    std::string wrong;
    // The checks use the open descriptor, not the path, so they describe the very file that gets
    // mapped.
    if (::fstat(fd, &st) != 0) wrong = "cannot read its status";
    else if (!S_ISREG(st.st_mode)) wrong = "not a regular file";
    else if (st.st_uid != ::getuid()) wrong = "owned by another user";
    else if (st.st_mode & 077) wrong = "open to other users";
    else if (st.st_size < static_cast<off_t>(lb::block_size)) wrong = "too short";
    if (!wrong.empty()) {
        ::close(fd);
        return wrong;
    }
    // Shared, so that writes reach the file and other processes that map it; the mapping stays
    // valid after the descriptor is closed.
    void* p = ::mmap(nullptr, lb::block_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (p == MAP_FAILED) return std::string("cannot map it: ") + std::strerror(errno);
    loader_block.block = static_cast<uint8_t*>(p);
    loader_block.length = lb::block_size;
    loader_block.mapped = true;
    return {};
}

// The bytes are borrowed and must outlive their use here. mapped stays false, so detaching does
// not unmap them.
void attach_loader_block(std::span<uint8_t> bytes) {
    detach_loader_block();
    loader_block.block = bytes.data();
    loader_block.length = bytes.size();
}

void detach_loader_block() {
    if (loader_block.mapped && loader_block.block) ::munmap(loader_block.block, lb::block_size);
    // A set settings pointer means the console and the zero texts were given pointers into this
    // block, which must not outlast it.
    if (loader_block.settings) {
        bind_console_settings(nullptr, nullptr, nullptr);
        bind_zero_texts(nullptr);
    }
    loader_block = loader_block_state{};
    dos::set_cwd_observer(nullptr);
}

std::span<uint8_t> block_bytes() {
    if (!loader_block.block) return {};
    return {loader_block.block, loader_block.length};
}

uint8_t block_u8(size_t off) { return has(off, 1) ? loader_block.block[off] : 0; }
// The same byte read as signed: 0xFF gives -1.
int8_t block_s8(size_t off) { return static_cast<int8_t>(block_u8(off)); }
void set_block_u8(size_t off, uint8_t v) {
    if (has(off, 1)) loader_block.block[off] = v;
}
std::string block_text(size_t off, size_t width) {
    if (!has(off, width)) return {};
    return bytes::get_text(block_bytes(), off, width);
}
void set_block_text(size_t off, size_t width, std::string_view text) {
    if (has(off, width) && width > 0) bytes::put_text(block_bytes(), off, width, text);
}
uint8_t* block_ptr(size_t off) { return has(off, 1) ? loader_block.block + off : nullptr; }

void check_loader_block(uint8_t logon) {
    // A block attached beforehand is used as it is; the environment is consulted only without one.
    if (!loader_block.block) {
        std::string wrong = map_loader_block(std::getenv("ZUNDER_BLOCK"));
        if (!wrong.empty()) exit_with_message(1, "MUST RUN WITH ZUNDER");
    }
    // An attached block can have any length, so the size is tested here as well as when mapping.
    if (loader_block.length < lb::block_size || block_u8(lb::marker) != lb::marker_value)
        exit_with_message(1, "MUST RUN WITH ZUNDER");
    if (block_u8(lb::logon) != logon) exit_with_message(1, "Improper Logon");
    loader_block.settings = loader_block.block + lb::settings;
    bind_console_settings(block_ptr(lb::at(lb::color_table)),
                          reinterpret_cast<const int8_t*>(block_ptr(lb::at(lb::cursor_start))),
                          reinterpret_cast<const int8_t*>(block_ptr(lb::at(lb::cursor_end))));
    // Zero values show and print as the office's zero texts say.
    bind_zero_texts(block_ptr(lb::at(lb::zero_texts)));
    if (!dos::init_from_environment() && !dos::drive_mapped(dos::get_drive())) {
        // Without the loader's drive map the host folder stands for C:\.
        char cwd[4096];
        if (::getcwd(cwd, sizeof cwd)) {
            dos::map_drive('C', cwd, false);
            dos::set_drive(2);
        }
    }
    // Set once the starting drive and directory are settled, so that the observer reports changes
    // made from here on.
    dos::set_cwd_observer(write_carried_dir);
    // Comes last because it finds its file through the settings pointer and the DOS drives
    // prepared above.
    read_release_version();
}

int set_next_command(const char* text) { return write_slot(lb::slot1, text); }
int set_return_command(const char* text) { return write_slot(lb::slot2, text); }

void get_return_command(char* buf) {
    if (!has(lb::slot2, lb::slot_size) || !buf) return;
    // At most 125 characters are taken, which leaves room for the NUL in a buffer of 126 bytes.
    size_t n = field_length(loader_block.block + lb::slot2, lb::slot_size - 1);
    std::memcpy(buf, loader_block.block + lb::slot2, n);
    buf[n] = 0;
}

std::string next_command() { return block_text(lb::slot1, lb::slot_size); }
std::string return_command() { return block_text(lb::slot2, lb::slot_size); }

void set_logon_byte(uint8_t value) {
    if (block_u8(lb::marker) == lb::marker_value) set_block_u8(lb::logon, value);
}

// Calling the handler directly installs it the first time.
void ignore_break() { break_handler(SIGINT); }

int get_drive() { return dos::get_drive(); }
void set_drive(int drive) { dos::set_drive(drive); }

// Drive and directory are resolved separately, each through MASPATH on "0:". With drive "0:", an
// empty dir, MASPATH drive "C:" and \RPT current on C, the name A.FMI gives C:\RPT\A.FMI. A dir
// taken from a field is joined as stored, so it must bring its own final backslash.
int build_path(char* out, const uint8_t* drive, const uint8_t* dir, const char* name) {
    out[0] = 0;
    const uint8_t* mas_drive = block_ptr(lb::path_drive(MASPATH));
    const uint8_t* mas_dir = block_ptr(lb::path_dir(MASPATH));
    auto field = [](const uint8_t* p, size_t width) {
        return p ? std::string(reinterpret_cast<const char*>(p), field_length(p, width)) : std::string();
    };
    std::string d = field(drive, lb::drive_width);
    if (d == "0:") d = field(mas_drive, lb::drive_width);
    if (d == "0:") d.clear();   // a MASPATH row that points at itself
    if (d.empty()) d = std::string(1, static_cast<char>('A' + dos::get_drive())) + ":";
    std::string p = field(dir, lb::dir_width);
    if (p == "0:") p = field(mas_dir, lb::dir_width);
    if (p == "0:") p.clear();
    if (p.empty()) {
        int c = d[0] >= 'a' && d[0] <= 'z' ? d[0] - 32 : d[0];
        // A drive that does not start with a letter takes the directory of the current drive.
        int n = (c >= 'A' && c <= 'Z') ? c - 'A' : dos::get_drive();
        p = dos::get_cwd(n);
        if (p.empty() || p.back() != '\\') p += '\\';
    }
    std::string full = d + p + (name ? name : "");
    // 79 characters and the NUL fill the 80 bytes that out must have.
    if (full.size() >= 80) return 0;
    std::memcpy(out, full.c_str(), full.size() + 1);
    return 1;
}

int build_row_path(char* out, int row, const char* name) {
    if (row < 0 || row >= static_cast<int>(lb::path_rows)) {
        out[0] = 0;
        return 0;
    }
    return build_path(out, block_ptr(lb::path_drive(static_cast<size_t>(row))),
                      block_ptr(lb::path_dir(static_cast<size_t>(row))), name);
}

int report_path_row(const char* report_name) {
    static const char defaults[] = "DEFAULTS";
    for (int i = 0; i < 8; ++i) {
        int c = static_cast<unsigned char>(report_name[i]);
        if (c >= 'a' && c <= 'z') c -= 32;
        // A name shorter than eight characters differs at its NUL, so nothing after it is read.
        if (c != defaults[i]) return DATPATH;
    }
    return DEFPATH;
}

namespace {
long env_number(const char* name, long fallback, long lo, long hi) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    // The whole value must be a number in range; otherwise the fallback is used, not the nearest
    // limit. 4096 EMS pages therefore give 0, not 2048.
    return (*end == 0 && n >= lo && n <= hi) ? n : fallback;
}
}  // namespace

long loader_ems_pages() { return env_number("ZUNDER_EMS_PAGES", 0, 0, 2048); }
long loader_heap_budget(long fallback) {
    return env_number("ZUNDER_HEAP", fallback, heap_budget_minimum, heap_budget_maximum);
}

std::string home_file(const char* name) {
    char path[80];
    if (!loader_block.settings || !build_row_path(path, MASPATH, name)) return name;
    return path;
}

void go_home() {
    char home[80];
    if (!loader_block.settings || !build_row_path(home, MASPATH, "") || home[1] != ':') return;
    // Clearing bit 0x20 turns a small letter into its capital: 'c' (0x63) becomes 'C' (0x43),
    // drive 2.
    const int drive = (home[0] & ~0x20) - 'A';
    if (!dos::drive_mapped(drive)) return;
    dos::set_drive(drive);
    dos::change_dir(home);
}

// The version is the eighth line after the first 0x1A byte, counting the line that must start with
// '1'. Each early return leaves release_version as it was.
void read_release_version() {
    std::string code = block_text(lb::at(lb::file_type_code), lb::file_type_width);
    std::string name = home_file((code + "_MAP.FMI").c_str());
    int error = 0;
    int h = dos::open(name, dos::open_mode::read, error);
    if (h < 0) return;
    std::vector<char> data;
    char buf[4096];
    long n;
    // The size test stops the reading at about 1 MB, however large the file is.
    while ((n = dos::read(h, buf, sizeof buf, error)) > 0 && data.size() < (1u << 20))
        data.insert(data.end(), buf, buf + n);
    dos::close(h, error);
    size_t i = 0;
    while (i < data.size() && data[i] != 0x1A) ++i;
    if (i < data.size()) ++i;
    if (i >= data.size() || data[i] != '1') return;
    // Seven line ends are passed, which leaves i at the start of the eighth line.
    for (int line = 1; line < 8; ++line) {
        while (i < data.size() && data[i] != '\n') ++i;
        if (i >= data.size()) return;
        ++i;
    }
    size_t end = i;
    while (end < data.size() && data[end] != '\n') ++end;
    while (end > i && data[end - 1] != 0 && std::strchr(" \t\r\n", data[end - 1])) --end;
    if (end == i) return;
    // 15 characters and the NUL fill release_version.
    size_t len = end - i > 15 ? 15 : end - i;
    std::memcpy(release_version, data.data() + i, len);
    release_version[len] = 0;
}
