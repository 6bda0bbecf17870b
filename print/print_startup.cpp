#include "print/print_startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "common/bytes.h"
#include "common/console.h"
#include "common/custom_labels.h"
#include "common/host_file.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "platform/dos.h"
#include "platform/heap.h"
#include "platform/office_file.h"
#include "platform/keys.h"
#include "platform/session.h"
#include "platform/video.h"
#include "print/export_files.h"
#include "print/message_box.h"
#include "print/pak_reader.h"
#include "print/print_menus.h"
#include "print/print_state.h"
#include "print/printer_config.h"
#include "print/printer_output.h"
#include "print/report_names.h"
#include "print/stateline.h"

namespace {

// When set, it is called with the exit code just before std::exit. A function that throws from
// here keeps the process alive, which is how the tests get past the end.
void (*process_exit)(int) = nullptr;

constexpr const char* loading_line = "Loading Report - Please Wait...(   )";
// Leading part of the PAK names looked for: it gives 2-4-A.PAK, 2-40.PAK and, for client 12,
// 2-412.PAK.
constexpr const char* form_code = "2-4";

// getenv gives a null pointer for an unset variable, and a std::string must not be built from
// null, so that case becomes an empty text.
std::string temp_setting() {
    const char* t = std::getenv("TEMP");
    return t ? t : "";
}

// The screen swap file for the current report name.
void make_swap_file(int space_check) {
    // The report path is read from pstate at the time of the call, so report_path must already
    // name the report the swap file is for.
    create_swap_files(space_check, host_path(pstate.report_path), temp_setting());
}

// The settings of the loader block the print program works with.
void take_loader_settings() {
    char path[path_buffer_size];
    // The file name handed over is empty, so the result is the directory alone. Other code appends
    // names to it directly, as in pak_dir + name, so the loader's text has to end in a backslash.
    auto dir = [&](int row) {
        build_row_path(path, row, "");
        return std::string(path);
    };
    pstate.file_type_code = file_type_code();
    pstate.data_dir = dir(DATPATH);
    pstate.defaults_dir = dir(DEFPATH);
    pstate.pak_dir = dir(PAKPATH);
    pstate.addenda_dir = dir(ADDPATH);
}

// Gives an empty text for a name that does not resolve and for one that leads to a device. Callers
// take an empty path as having no file.
std::string dos_to_host(const std::string& name) {
    dos::resolved r;
    if (dos::resolve(name, r) != 0 || !r.device.empty()) return {};
    return r.host;
}

bool file_opens(const std::string& dos_name) {
    const std::string path = host_path(dos_name);
    if (path.empty()) return false;
    std::FILE* f = office_file::fopen_read(path, office_file::largest::any);
    if (!f) return false;
    std::fclose(f);
    return true;
}

// Until the PAK reader is bound a PAK counts as there when its file opens.
bool pak_head(const std::string& path, std::string& title, int& printer) {
    // Both results are set before the hook is asked, because take_item passes in an uninitialised
    // printer and the fallback only tests whether the file opens.
    title.clear();
    printer = no_printer_match;
    if (phooks.read_pak_head) return phooks.read_pak_head(path, title, printer);
    return file_opens(path);
}

// Fills the row only once the PAK was found. A failed try leaves the row as it was, so
// find_menu_items can chain several names for one row with ||.
bool take_item(int row, const std::string& name) {
    menu_item& item = pstate.menu_items[static_cast<size_t>(row)];
    const std::string path = pstate.pak_dir + name;
    std::string title;
    int printer;
    if (!pak_head(path, title, printer)) return false;
    item.present = 1;
    item.pak_file = path;
    item.title = title;
    item.printer = printer;
    return true;
}

// Makes a row present without a PAK. Its pak_file stays empty, and the printer value
// single_page_item tells it apart from a row filled by take_item.
void single_page_menu_item(int row, const char* title) {
    menu_item& item = pstate.menu_items[static_cast<size_t>(row)];
    item.present = 1;
    item.title = title;
    item.printer = single_page_item;
}

std::string item_pak_name(char letter) { return std::string(form_code) + "-" + letter + ".PAK"; }

void find_menu_items() {
    for (auto& item : pstate.menu_items) item = menu_item{};
    // A: its own PAK, else the old single name; one of them must be there.
    if (!take_item(0, item_pak_name('A')) && !take_item(0, std::string(form_code) + "0.PAK"))
        error("%s. {L%d [%s]}", "No find ?0.PAK or ?-A.PAK", 0, (pstate.pak_dir + form_code + "0.PAK").c_str());
    if (!take_item(1, item_pak_name('B'))) single_page_menu_item(1, "Single page menu for above item A.");
    // C: its own PAK, the client's PAK (the form code and the client's number,
    // which is empty while no client is chosen), else X.
    const uint16_t client = pstate.document_numbers[doc_client];
    const std::string client_pak = std::string(form_code) + (client ? std::to_string(client) : "") + ".PAK";
    const bool c_own =
        take_item(2, item_pak_name('C')) || take_item(2, client_pak) || take_item(2, item_pak_name('X'));
    if (!take_item(3, item_pak_name('D')) && c_own) single_page_menu_item(3, "Single page menu for above item C.");
    for (char letter = 'E'; letter <= 'I'; ++letter) take_item(letter - 'A', item_pak_name(letter));
}

// The print program's data block behind the loader settings.
void check_misc_data() {
    // The area holds a marker text, a zero byte, a two-byte size, that many data bytes and a
    // closing text. The marker :TROV:TEST has 10 characters, so its size stands at start + 11 and
    // its data begin at start + 13.
    const size_t start = lb::at(lb::misc_data);
    const size_t end = block_bytes().size();
    // Reads are held to 30 characters and to the end of the block. An offset at or past the end
    // gives an empty text, which then fails the comparison.
    auto text_at = [&](size_t off) { return off < end ? block_text(off, std::min<size_t>(30, end - off)) : std::string(); };
    const std::string marker = text_at(start);
    if (marker.compare(0, 6, ":TROV:") != 0 || marker.size() >= lb::misc_text_max)
        error("p_init() Incorrect zunder.com");
    const size_t size_at = start + marker.size() + 1;
    // A size field cut off by the end of the block counts as 0. data_at then lies past the end
    // too, so the check for :END: stops the start-up.
    const uint16_t size = size_at + 2 <= end ? bytes::get_u16(block_bytes(), size_at) : 0;
    const size_t data_at = size_at + 2;
    const std::string tail = text_at(data_at + size);
    if (tail.compare(0, 5, ":END:") != 0 || tail.size() >= lb::misc_text_max)
        error("p_init() Incorrect zunder.com. No find :END:");
    if (size < lb::misc_min_size) error("p_init() zunder.com misc data size to small");
    pstate.misc_data_bytes = data_at;
}

// The printer configuration and PAK reader; parts a caller bound already
// (tests) stay as they are.
void bind_print_parts() {
    // Copied before the install calls, which may fill the same slots. keep() then puts back what
    // the caller had bound and leaves the new binding where the caller had none.
    const print_hooks given = phooks;
    install_paper_hooks();
    install_print_output_hooks();
    install_print_menus();
    // p_init calls this slot again after free_print_tables has called it, so the three functions
    // must bear being run on tables that are already free.
    phooks.free_tables = [] {
        free_printer_block();
        clear_pak_table();
        free_paper_tables();
    };
    auto keep = [](auto& slot, auto bound) {
        if (bound) slot = bound;
    };
    keep(phooks.load_paper, given.load_paper);
    keep(phooks.load_printer_block, given.load_printer_block);
    keep(phooks.read_pak_head, given.read_pak_head);
    keep(phooks.free_tables, given.free_tables);
    keep(phooks.init_form_tables, given.init_form_tables);
    keep(phooks.main_menu, given.main_menu);
}

std::string default_stateline() {
    // Depends on the items found by p_init, so run_queue asks for it only after prepare_report.
    return pstate.menu_items[2].present ? default_stateline_c : default_stateline_a;
}

void show_loading_line() {
    show_heap();
    put_text(12, 22, loading_line, 9);
}

// A report to print: loaded, its tables set up, its data exported.
// Queued reports whose endless copies were printed once.
std::string printed_once;

// The load must come first: p_init picks the client's PAK by the document numbers that the load
// stores. False covers both a report that was not read and an export that was not written.
bool prepare_report() {
    if (!open_print_report(pstate.report_path)) return false;
    p_init();
    return export_print_data() == 0;
}

}  // namespace

void set_process_exit(void (*f)(int code)) { process_exit = f; }

bool valid_report_name(const std::string& name) {
    // The second test refuses device names, which DOS recognises even with an extension, as in
    // PRN.XYZ.
    return dos::is_dos_name(name) && dos::device_name(name).empty();
}

std::string report_path_of(const std::string& name) { return report_directory(name) + name; }

bool read_queue_line(std::FILE* f, queue_line& out) {
    out = queue_line{};
    // The offset is kept so that mark_queue_line can return to the first byte of this line later.
    out.offset = std::ftell(f);
    if (out.offset < 0) return false;
    // Never more than a name, its CR and one more character is held: the rest
    // of a longer line is passed over.
    constexpr size_t held = static_cast<size_t>(queue_name_max) + 2;
    // Set once a character beyond the 100 held was dropped. The last held character is then not
    // the one before the line feed, so a CR there is not taken for part of the line end.
    bool cut = false;
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
        if (out.name.size() < held) out.name += static_cast<char>(c);
        else cut = true;
    }
    if (c == EOF) return false;
    if (!cut && !out.name.empty() && out.name.back() == '\r') out.name.pop_back();
    out.done = !out.name.empty() && (static_cast<uint8_t>(out.name[0]) & 0x80);
    // With 98 characters and CR LF, 99 are held and the CR is removed, which leaves 98 and passes.
    // With 99 and CR LF, 99 remain and the line is too long.
    out.too_long = cut || out.name.size() > static_cast<size_t>(queue_name_max);
    return true;
}

bool mark_queue_line(std::FILE* f, const queue_line& line, bool done) {
    if (std::fseek(f, line.offset, SEEK_SET) != 0) return false;
    // A mark goes only on a first byte that can begin a name, and clearing one
    // never makes a line end or other control character out of it.
    const uint8_t first = line.name.empty() ? 0 : static_cast<uint8_t>(line.name[0]);
    // Only bit 7 changes, so the letter can be restored: T is 0x54, marked 0xD4, and clearing
    // gives 0x54 again.
    const int marked = done ? (first | 0x80) : (first & 0x7F);
    // A first byte of 0x8A would turn into 0x0A, a line feed, and split the line. Its low seven
    // bits are 10, not above 32, so nothing is written.
    if ((first & 0x7F) > 32) {
        std::fputc(marked, f);
        // A C stream opened for update needs a seek between writing and reading. This one also
        // returns to the start of the line for the read below.
        if (std::fseek(f, line.offset, SEEK_SET) != 0) return false;
    }
    queue_line again;
    return read_queue_line(f, again);
}

void drop_done_queue_lines(std::FILE* q) {
    std::fflush(q);
    const int fd = fileno(q);
    // Written back only while the file is as it was read: a line another
    // station adds in between is read again with the rest.
    for (int tries = 0; tries < 5; ++tries) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_size < 0 || st.st_size > (off_t{1} << 24)) return;
        std::string all(static_cast<size_t>(st.st_size), '\0');
        if (::pread(fd, all.data(), all.size(), 0) != static_cast<ssize_t>(all.size())) return;
        std::string kept;
        for (size_t i = 0; i < all.size();) {
            const size_t end = all.find('\n', i);
            if (end == std::string::npos) {
                kept.append(all, i, std::string::npos);   // no line end yet: not a line
                break;
            }
            const std::string_view line(all.data() + i, end - i);
            const bool empty = line.empty() || line == "\r";
            const bool done = !line.empty() && (static_cast<uint8_t>(line[0]) & 0x80);
            if (!empty && !done) kept.append(all, i, end - i + 1);
            i = end + 1;
        }
        if (kept.size() == all.size()) return;
        struct stat now {};
        if (::fstat(fd, &now) != 0) return;
        if (now.st_size != st.st_size) continue;
        if (::pwrite(fd, kept.data(), kept.size(), 0) != static_cast<ssize_t>(kept.size())) return;
        if (::ftruncate(fd, static_cast<off_t>(kept.size())) != 0) return;
        return;
    }
}

namespace {

// The report file as it was when it was read: device, inode, size and time.
struct file_seen {
    bool known = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
};
// One record for the whole program: opening the next report replaces what was noted for the last.
file_seen report_seen;

file_seen look_at(const std::string& host) {
    struct stat st {};
    file_seen f;
    if (host.empty() || ::stat(host.c_str(), &st) != 0) return f;
    f = {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return f;
}

}  // namespace

void note_report_file() { report_seen = look_at(host_path(pstate.report_path)); }

bool report_file_changed() {
    const file_seen now = look_at(host_path(pstate.report_path));
    // Device and inode catch a file that was replaced by another one. The nanoseconds catch a
    // second write of equal size within the same second, where the file system keeps such times.
    return !report_seen.known || !now.known || now.dev != report_seen.dev || now.ino != report_seen.ino ||
           now.size != report_seen.size || now.mtime.tv_sec != report_seen.mtime.tv_sec ||
           now.mtime.tv_nsec != report_seen.mtime.tv_nsec;
}

int open_print_report(const std::string& path) {
    // Cleared first, so a report that fails to load or to match its checksum does not inherit the
    // last report's client.
    pstate.document_numbers = {};
    // Looked at before it is read: a write in between then counts as a change.
    report_seen = look_at(host_path(path));
    if (load_report(host_path(path)) == load_ok) {
        // A wrong checksum does not refuse the report. It only leaves the document numbers at
        // zero, so no client PAK is looked for.
        if (loaded_checksum_matches()) pstate.document_numbers = report.documents;
        return 1;
    }
    // The conversion message is for older reports alone. A file of the present version that failed
    // to load, or one without the right signature, returns without it.
    if (loaded_version() == report_version || !loaded_signature_ok()) return 0;
    char line[160];
    std::snprintf(line, sizeof line, "First Run Maint to Convert Old %s File (%s).", pstate.file_type_code.c_str(),
                  pstate.report_name.c_str());
    put_text(23, 0, line, 10);
    beep();
    get_key();
    clear_window(11, 23, 0, 23, 79);
    return 0;
}

namespace {
// The print-data file is this run's work file until the run deletes it or
// leaves it for a chained program: claimed, so that a killed run's file goes
// in the next clean-up.
host_file::work_claim print_data_claim;
}  // namespace

int export_print_data() {
    const std::string dos_name = sibling_path(pstate.report_name, 'S');
    const std::string path = host_path(dos_name);
    office_file::replacement out;
    // The print data cannot be written: the user is told why, not left at an
    // empty screen.
    auto failed = [&] {
        warning("Cannot write %.60s: %.80s", dos_name.c_str(), office_file::reason(errno ? errno : EIO));
        return 1;
    };
    if (path.empty() || !out.begin(path)) {
        if (!path.empty() && office_file::is_refusal(errno)) {
            warning(not_plain_file, dos_name.c_str());
            return 1;
        }
        return failed();
    }
    if (!write_print_data(out.file)) {
        out.file = nullptr;   // closed by the writer
        return failed();
    }
    if (!out.commit()) return failed();
    host_file::claim_work_file(path, print_data_claim);
    return 0;
}

void p_init() {
    // A queued report whose export failed never reached free_print_tables, so its tables are
    // released here before new ones are set up.
    if (phooks.free_tables) phooks.free_tables();
    if (phooks.init_form_tables) phooks.init_form_tables();
    const std::string path = report_path_of(pstate.report_name);
    if (path.empty() || path.size() >= path_buffer_size) error("p_init() file_spec size out");
    pstate.report_file_size = file_size(host_path(path));
    pstate.addenda_file_size = file_size(host_path(pstate.addenda_dir + sibling_name(pstate.report_name, 'A')));
    const uint8_t offsets = print_offsets();
    // One byte holds two settings of four bits each: 0x23 gives 2 top lines and a margin of 3.
    pstate.top_lines = offsets >> 4;
    pstate.margin_add = offsets & 0x0F;
    pstate.report_base = base_name(pstate.report_name);
    reset_run_values();
    if (phooks.load_paper) phooks.load_paper();
    page_order_flag(2);
    pstate.current_printer = 1;
    // find_menu_items below ends the program when item A has no PAK, so this starting item is
    // present once p_init returns.
    pstate.current_item = 'A';
    find_menu_items();
    check_misc_data();
    pstate.p_init_done = true;
}

void free_print_tables() {
    if (phooks.free_tables) phooks.free_tables();
    // Only rows with a PAK are emptied, and their present flag stays set. The next p_init blanks
    // the rows completely.
    for (auto& item : pstate.menu_items)
        if (!item.pak_file.empty()) {
            item.pak_file.clear();
            item.title.clear();
        }
}

void delete_work_files() {
    remove_swap_files();
    if (pstate.report_name.empty()) return;
    pstate.report_name = sibling_name(pstate.report_name, 'S');
    if (pstate.delete_print_data) {
        const std::string path = host_path(report_directory(pstate.report_name) + pstate.report_name);
        if (!path.empty()) ::unlink(path.c_str());
    }
    host_file::release_work_claim(print_data_claim);
}

void show_heap() {
    if (!pstate.debug_mode) return;
    // The sizes are unsigned, so subtracting when more is used than budgeted would wrap to a huge
    // number. Such a case shows as 0.
    const size_t left = heap::budget() > heap::used() ? heap::budget() - heap::used() : 0;
    screen_printf(23, 68, 3, "Heap %5u", static_cast<unsigned>(left > 65535 ? 65535 : left));
}

void load_page_screens(const uint8_t* screens) {
    // The old screens go first, so that the two sets are not held at the same time.
    unload_all_screens();
    load_screens(screens);
    show_heap();
}

// Keys already waiting at the keyboard are thrown away first, so that typing ahead does not answer
// the prompt.
void wait_return() {
    put_text(24, 65, "* Hit RETURN *", 10);
    while (keys::key_waiting()) keys::read_key_word();
    while (get_key() != key::enter) beep();
    clear_window(11, 24, 0, 24, 79);
}

void exit_print(int code, const char* message) {
    if (message && *message) {
        put_text(23, 0, message, 9);
        // A code other than 0 holds the message until RETURN, before the command slot is written.
        // With code 0 or an empty message nothing waits.
        if (code != 0) {
            put_text(24, 0, "Hit RETURN when ready", 9);
            while (get_key() != key::enter) {
            }
        }
    }
    // Without a checked block there is no loader to hand anything to.
    if (pstate.block_checked) {
        set_logon_byte(lb::logon_value);
        if (!set_next_command(pstate.return_command.c_str()))
            put_text(22, 0, "Return command does not fit the loader's command slot", 10);
    }
    delete_work_files();
    free_work_buffers();
    video::refresh();
    session::dump_screen();
    session::end();
    // A bound function that returns falls through to std::exit, so the routine still never returns
    // to its caller.
    if (process_exit) process_exit(code);
    std::exit(code);
}

namespace {
// The print state kept in the loaded report's header.
std::string kept_stateline() { return bytes::get_text(report.loaded_header, header_at::stateline, stateline_width); }
}  // namespace

void take_over_stateline(std::vector<std::string>& args) {
    auto& s = pstate;
    // With no argument 2 the stateline is empty, resume_flag is 0 and no keys are pushed.
    s.stateline.clear();
    s.resume_flag = 0;
    if (args.size() < 3) return;
    const std::string& arg2 = args[2];
    auto resume_with = [&](const std::string& text, bool push_f3) {
        s.resume_flag = 1;
        s.stateline = text;
        // Nobody watches a queue run to stop endless copies.
        if (!s.queue_name.empty() && one_copy_for_endless(s.stateline))
            printed_once += (printed_once.empty() ? "" : " ") + s.report_name;
        // Pushed keys come back last in, first out. The two F3 go in before the stateline's keys
        // and are therefore read after them: A, 1, F3, F3.
        if (push_f3) {
            push_key(key::f3);
            push_key(key::f3);
        }
        replay_stateline_keys();
        get_stateline_data();
    };
    // An empty argument gives a zero byte here and ends in the default case with its warning.
    switch (to_upper(static_cast<uint8_t>(arg2[0]))) {
    case 'C': resume_with(arg2, true); break;
    case 'F': {
        std::string kept = kept_stateline();
        // Whoever wrote the report does not switch on the developer's modes.
        clear_developer_flags(kept);
        // The stateline kept in the report goes before the argument. A bare F with nothing kept
        // resumes nothing.
        if (!kept.empty() || arg2.size() > 1) {
            s.st.queue_f = is_locked(s.st.queue_f) ? 'f' : 'F';
            resume_with(kept.empty() ? arg2 : kept, true);
        }
        break;
    }
    case 'J': {
        // The return command follows the stateline; without it there is
        // nothing to return to.
        if (args.size() < 4) {
            warning("Bad argv[2] <%s>", arg2.c_str());
            break;
        }
        resume_with(arg2, !s.queue_name.empty());
        std::string back = args[3];
        for (size_t i = 4; i < args.size(); ++i) back += " " + args[i];
        // The stateline has been taken over by now, so a command that is too long only leaves the
        // earlier return command in force.
        if (back.size() > lb::max_command) {
            warning("Return command too long <%s>", back.c_str());
            break;
        }
        s.return_command = back;
        set_return_command(back.c_str());
        break;
    }
    // Replays the keys only: resume_flag stays 0, so the printer block is not loaded here either.
    case 'K':
        s.stateline = arg2;
        replay_stateline_keys();
        break;
    default: warning("Bad argv[2] <%s>", arg2.c_str()); break;
    }
    if (s.resume_flag && phooks.load_printer_block) phooks.load_printer_block(s.current_printer);
    if (!s.stateline.empty()) s.stateline[0] = static_cast<char>(to_upper(static_cast<uint8_t>(s.stateline[0])));
    if (s.trace_mode) {
        char line[200];
        for (size_t i = 0; i < args.size(); ++i) {
            std::snprintf(line, sizeof line, "argv[%zu] <%.150s>\n", i, args[i].c_str());
            for (const char* c = line; *c; ++c) video::teletype(static_cast<uint8_t>(*c));
        }
        wait_return();
    }
}

void print_menu_loop(std::vector<std::string>& args) {
    clear_screen(11);
    install_critical_error_handler(true);
    take_over_stateline(args);
    // The print menus and their print runs.
    if (phooks.main_menu) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // The closing null follows the C rule for argv and is not counted in args.size(). The
        // pointers lead into args, which must not change during the call.
        argv.push_back(nullptr);
        phooks.main_menu(static_cast<int>(args.size()), argv.data());
    }
    install_critical_error_handler(false);
    free_print_tables();
}

void run_single_report(std::vector<std::string>& args) {
    if (prepare_report()) print_menu_loop(args);
}

void run_queue(std::vector<std::string>& args) {
    auto& s = pstate;
    s.queue_name = s.report_name;
    // The done marks are written into the file itself: never through a link.
    std::FILE* q = office_file::fopen_update(host_path(s.report_path));
    if (!q) {
        warning("Cannot open print queue file <%s>", s.report_path.c_str());
        return;
    }
    delete_work_files();
    printed_once.clear();
    std::string unread;
    bool stateline_given = args.size() > 2;
    queue_line line;
    while (read_queue_line(q, line)) {
        if (line.done || line.name.empty()) continue;
        s.report_name = line.name;
        s.report_path = report_path_of(s.report_name);
        const bool usable = !line.too_long && valid_report_name(s.report_name);
        if (usable) {
            show_loading_line();
            make_swap_file(0);
            if (prepare_report()) {
                if (!stateline_given) {
                    args.resize(3);
                    args[2] = default_stateline();
                }
                stateline_given = false;
                // A kept print state that cannot be read would end the run
                // here, and every later run at the same line: the report is
                // passed over and marked done.
                const bool fresh = to_upper(static_cast<uint8_t>(args[2][0])) == 'F';
                const std::string problem = fresh && !kept_stateline().empty() ? stateline_problem(kept_stateline()) : "";
                if (problem.empty()) {
                    print_menu_loop(args);
                    // With the terminal gone the job was stopped, and so would
                    // every job after it be: they all stay in the queue.
                    if (keys::input_gone()) {
                        unload_all_screens();
                        delete_work_files();
                        break;
                    }
                } else {
                    warning("Queued report %.98s not printed: %.150s", line.name.c_str(), problem.c_str());
                    free_print_tables();
                }
            } else {
                unread += (unread.empty() ? "" : " ") + line.name;
            }
        } else {
            unread += (unread.empty() ? "" : " ") + line.name.substr(0, 20);
        }
        unload_all_screens();
        delete_work_files();
        if (!mark_queue_line(q, line, true)) break;
    }
    drop_done_queue_lines(q);
    std::fclose(q);
    if (!unread.empty()) warning("Queued reports not printed: %.200s", unread.c_str());
    if (!printed_once.empty())
        warning("Endless copies are not printed from the queue; printed once: %.200s", printed_once.c_str());
}

int print_main(int argc, char** argv) {
    session::begin();
    print_program(std::vector<std::string>(argv, argv + argc));
}

void print_program(std::vector<std::string> args) {
    // Set before the block is checked, because a failed check already leaves through it.
    // block_checked is still false then, and exit_print does not touch the loader.
    set_exit_routine(exit_print);
    set_editing_report(false);
    check_loader_block(lb::logon_value);
    pstate.block_checked = true;
    pstate.return_command = return_command();
    ignore_break();
    take_loader_settings();
    phooks.host_path = dos_to_host;
    phooks.load_screens = load_screens;
    phooks.unload_all_screens = unload_all_screens;
    bind_print_parts();
    bind_screen_table(load_table);

    pstate.report_name = args.size() > 1 ? args[1] : "";
    const bool usable = !pstate.report_name.empty() && valid_report_name(pstate.report_name);
    if (usable) {
        pstate.report_path = report_path_of(pstate.report_name);
        memory_hooks hooks;
        // Bound only for a usable name, since make_swap_file builds on report_path.
        hooks.create_swap_files = make_swap_file;
        set_memory_hooks(hooks);
    }
    init_work_buffers(0);

    clear_screen(11);
    put_text(22, 56, "Version:  ", 0);
    put_text(22, 66, release_version, 0);
    put_text(10, 27, " SETTING UP PRINT DATA... ", 0);
    show_heap();
    put_text(12, 22, loading_line, 9);
    set_cursor(10, 52);

    if (!pstate.report_name.empty() && !usable) {
        warning("Bad report name <%s>", pstate.report_name.c_str());
        // With the name emptied, delete_work_files at the end does not look for an export file
        // belonging to it.
        pstate.report_name.clear();
    }
    if (usable) {
        load_custom_labels(load_screens);
        pstate.queue_name.clear();
        const char last = static_cast<char>(to_upper(static_cast<uint8_t>(pstate.report_path.back())));
        if (last == 'Q') run_queue(args);
        else run_single_report(args);
    }
    exit_with_message(0, "Loading Previous Program...");
}
