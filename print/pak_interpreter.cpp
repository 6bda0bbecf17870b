#include "print/pak_interpreter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/console.h"
#include "common/host_file.h"
#include "common/keyboard.h"
#include "common/launch.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "platform/office_file.h"
#include "platform/process.h"
#include "platform/session.h"
#include "platform/video.h"
#include "print/export_files.h"
#include "print/keywords.h"
#include "print/message_box.h"
#include "print/pak_reader.h"
#include "print/print_state.h"
#include "print/printer_config.h"
#include "print/stateline.h"

// Each hook is tested before use, so an unset one is skipped. Where a result is needed there is a
// fallback: prompt row 22, a save that counts as done, and std::exit for ending the process.
pak_run_hooks run_hooks;
// Set while the queue script runs, so that the nested propak call executes it instead of starting
// another handoff without end.
int in_queue_handoff = 0;

namespace {

constexpr char string_separator = 0x7F;

char upper(int c) { return static_cast<char>(std::toupper(c & 0xFF)); }

std::vector<std::string> split_strings(const std::string& data) {
    std::vector<std::string> out(1);
    for (char c : data) {
        if (c == string_separator) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Indexes without a range check; positions that may be out of range go through slot_empty first.
std::string& slot(int block, int command) {
    return pak_table[static_cast<size_t>(block)].commands[static_cast<size_t>(command)];
}

// A position outside the table counts as empty, so callers can ask about block or command -1
// without a check of their own.
bool slot_empty(int block, int command) {
    return block < 0 || block > pak_rows || command < 0 || command >= pak_command_slots ||
           slot(block, command).empty();
}

// The abort flag: byte 0 of the data of the print program's block in the settings.
int misc_abort_flag() {
    // Finds the zero that ends the text at the start of the block and reads the byte three places
    // after it: with the zero at offset 5, the flag is at offset 8. Without a zero inside
    // misc_text_max the flag counts as not set.
    const size_t start = lb::at(lb::misc_data);
    for (size_t i = 0; i < lb::misc_text_max; ++i)
        if (block_u8(start + i) == 0) return block_u8(start + i + 3);
    return 0;
}

void show_block_name(int show, int row, int col) {
    if (!show) return;
    const auto& b = pak_table[static_cast<size_t>(pstate.current_block)];
    // Inside the screen's frame: its right border is column 79.
    for (int c = col; c < 79; ++c) put_char_at(row, c, ' ', 1);
    put_text_max(row, col, b.name ? b.name->c_str() : "", 1, 79 - col);
}

void call(void (*f)()) {
    if (f) f();
}

// Remembers drive and directory when it is constructed. Nothing is put back on destruction, so
// restore has to be called on each path that ran a program. If the directory could not be read,
// restore does nothing.
struct saved_dir {
    int drive = dos::get_drive();
    std::string dir = dos::get_cwd(dos::get_drive());
    bool ok = !dir.empty();
    saved_dir() {
        if (!ok) warning("docommand() getcwd()");
    }
    void restore() {
        if (!ok) return;
        if (!dos::set_drive(drive) || dos::change_dir(dir) != 0) warning("docommand() chdir()");
    }
};

// Every keyword-bearing letter; W and Z that run directly are replaced word by word.
bool replaced_letter(char c) { return std::strchr("BDEIJKORSWZ{", c) != nullptr; }

// Gives up this process for another program: the command goes into the loader's next slot, and a
// restart line for rptprint into its return slot. The restart line carries the state line, whose
// letter J makes propak resume behind the current command.
void chain(const std::string& data) {
    call(run_hooks.prtclose);
    build_stateline('J');
    char ret[lb::slot_size + 1] = {};
    get_return_command(ret);
    // The return command in force is about to be overwritten by the restart line, so it travels on
    // as the last part of that line.
    pstate.return_command = ret;
    const std::string restart = "rptprint.exe " +
                                (pstate.queue_name.empty() ? pstate.report_name : pstate.queue_name) + " " +
                                pstate.stateline + " " + pstate.return_command;
    // Both commands must fit their slots before anything is handed over.
    if (data.size() > lb::max_command || restart.size() > lb::max_command) {
        // Nothing has been handed over yet, so it is enough to reopen the output that was closed
        // at the top and return with the stop flag set. A command of exactly max_command
        // characters still fits.
        pstate.stop_flag = 1;
        warning("docommand() command too long for the loader [%.60s]", data.size() > lb::max_command
                                                                           ? data.c_str()
                                                                           : restart.c_str());
        call(run_hooks.prtopen);
        return;
    }
    set_next_command(data.c_str());
    set_return_command(restart.c_str());
    call(run_hooks.free_print_tables);
    // Has to be cleared before the hook for the work files is called, so that the hook already
    // sees it as 0.
    pstate.delete_print_data = 0;
    call(run_hooks.delete_work_files);
    free_work_buffers();
    session::end();
    // A hook set here takes the place of std::exit. If it returns, control goes back through
    // docommand to the caller.
    if (run_hooks.end_process) run_hooks.end_process(0);
    else std::exit(0);
}

// The host program for a program name of a command: one of the suite's, else a
// DOS path to an executable file.
std::string host_program(const std::string& name) {
    // The suite's own names win over a file of the same name. An empty result means not found, and
    // a name that resolves to a device is refused in the same way.
    std::string host = known_program(name);
    if (!host.empty()) return host;
    dos::resolved r;
    if (dos::resolve(name, r) == 0 && !r.host.empty() && r.device.empty()) return r.host;
    return {};
}

void run_direct(char type, const std::string& raw_data) {
    // Split first, then replace each word: a value never becomes two arguments,
    // and no shell reads the line.
    std::vector<std::string> words = split_blanks(raw_data);
    if (words.empty()) return;
    for (auto& w : words) {
        char buf[replace_size];
        const auto r = replace(w.c_str(), buf, replace_size);
        // A word whose keyword could not be replaced leaves the command with
        // nothing to run; its warning has been shown.
        if (r == replace_emptied) return;
        if (r == replace_changed) w = buf;
    }
    const std::string program = words[0];
    saved_dir here;
    unsigned result;
    const std::string host = host_program(program);
    if (host.empty()) {
        result = 0xFF00u | 2u;
    } else {
        call(run_hooks.prtclose);
        session::suspend();
        const process::result r = process::run(host, words, child_options(true));
        session::resume();
        result = r.started ? (static_cast<unsigned>(r.term_type & 0xFF) << 8) | (static_cast<unsigned>(r.exit_code) & 0xFF)
                           : 0xFF00u | (static_cast<unsigned>(r.dos_error) & 0xFF);
    }
    if (pstate.trace_mode) warning("PAK TRACE spawn() = 0x%04X up=exit low=spawn", result);
    const unsigned high = result >> 8, low = result & 0xFF;
    if (high == 0xFF) {
        pstate.stop_flag = 1;
        if (low == 2) warning("spawn() File not found: %s", program.c_str());
        else if (low == 8) warning("spawn() Insufficient memory: %s", program.c_str());
        else warning("spawn() error 0x%X: %s", low, program.c_str());
    } else if (type == 'Z') {
        if (high != 0) {
            pstate.stop_flag = 1;
            warning("spawn() CTRL-C or hard error 0x%X: %s", high, program.c_str());
        } else if (low != 0) {
            pstate.stop_flag = 1;
        }
    }
    call(run_hooks.prtopen);
    here.restore();
}

void run_interpreter(const std::string& command) {
    saved_dir here;
    call(run_hooks.prtclose);
    const char* comspec = std::getenv("COMSPEC");
    const std::string shell = comspec && *comspec ? comspec : "/bin/sh";
    const bool posix = shell.size() >= 2 && shell.compare(shell.size() - 2, 2, "sh") == 0;
    session::suspend();
    const process::result r = process::run(shell, {shell, posix ? "-c" : "/c", command}, child_options(true));
    session::resume();
    if (!r.started) {
        errno = r.dos_error == 2 ? ENOENT : EACCES;
        command_warning("system()");
    } else if (r.term_type != process::ended::normally) {
        warning("system() ended by signal %d [b %d c %d]", r.exit_code, pstate.current_block, pstate.current_command);
    } else if (r.exit_code != 0) {
        warning("system() exit status %d [b %d c %d]", r.exit_code, pstate.current_block, pstate.current_command);
    }
    call(run_hooks.prtopen);
    here.restore();
}

// Starts a form on printers of block kind 2 and does nothing on others. The operator is asked
// first when byte 6 of the data is A or an alignment is still pending; otherwise the start goes
// out at once.
void align(const std::string& data) {
    if (pstate.printer.block_kind != 2) return;
    unsigned char d[8] = {};
    // Data shorter than eight bytes is filled up with zeros, which means no question and no extra
    // newlines.
    for (size_t i = 0; i < 8 && i < data.size(); ++i) d[i] = static_cast<unsigned char>(data[i]);
    const int margin = pstate.printer.left_margin;
    auto start_and_newlines = [&] {
        docommand(pstate.printer.slot[7]);
        // Byte 7 is a binary count, not a digit: a value of 3 sends the newline command three
        // times.
        for (int i = 0; i < d[7]; ++i) docommand(pstate.printer.slot[8]);
    };
    if (upper(d[6]) == 'A' || pstate.align_pending) {
        const int row = run_hooks.prompt_row ? run_hooks.prompt_row() : 22;
        for (;;) {
            for (int c = 1; c <= 78; ++c) put_char_at(row, c, ' ', 11);
            put_text(row, 3, "_ Press RETURN to print or SPACE to align paper.", 6);
            const char keys[] = {'\r', ' ', 27, 0};
            const int k = wait_key_in(keys, 0);
            if (k == 27) {
                pstate.stop_flag = 1;
                for (int c = 1; c <= 78; ++c) put_char_at(row, c, ' ', 11);
                // Leaves align_pending as it was, since the paper has not been confirmed.
                return;
            }
            if (k == ' ') {
                // SPACE positions the form and asks again, so the operator can repeat it until
                // RETURN starts the print.
                if (run_hooks.position_form) run_hooks.position_form(d, d[0] + margin, d[4] + margin);
                continue;
            }
            start_and_newlines();
            break;
        }
        for (int c = 1; c <= 78; ++c) put_char_at(row, c, ' ', 11);
    } else {
        start_and_newlines();
    }
    call(run_hooks.reset_progress);
    pstate.align_pending = 0;
}

// Set when an E command could not add its whole line.
bool append_failed = false;

// E: one line added to the end of a file. A line that cannot be added whole
// is told, with the system's reason and the folder, and leaves no part of
// itself behind; in the queue hand-off it ends the run, so that nothing says
// the report was queued.
void append_line(const std::string& data) {
    const size_t blank = data.find(' ');
    const std::string file = data.substr(0, blank);
    const std::string line = (blank == std::string::npos ? "" : data.substr(blank + 1)) + "\r\n";
    dos::resolved r;
    const bool host = dos::resolve(file, r) == 0 && r.device.empty() && !r.host.empty();
    errno = 0;
    const int fd = host ? office_file::open_append(r.host) : -1;
    bool ok = fd >= 0;
    if (ok) {
        struct stat before {};
        const bool measured = ::fstat(fd, &before) == 0;
        ok = host_file::write_all(fd, line.data(), line.size());
        int error = errno;
        struct stat after {};
        if (!ok && measured && ::fstat(fd, &after) == 0 && after.st_size > before.st_size &&
            after.st_size <= before.st_size + static_cast<off_t>(line.size()))
            ::ftruncate(fd, before.st_size);
        if (::close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        errno = error;
    }
    if (ok) return;
    append_failed = true;
    if (office_file::is_refusal(errno))
        warning(not_plain_file, file.c_str());
    else
        warning("Cannot add to %s: %s", file.c_str(),
                failure_reason(errno, host ? host_file::directory_of(r.host) : std::string()).c_str());
    if (in_queue_handoff) pstate.stop_flag = 1;
}

void switch_output(const std::string& data) {
    // The job is ended only when leaving the normal output, and started again below only when
    // coming back to it. Switching from one override straight to another does neither.
    if (pstate.output_override.empty()) call(run_hooks.end_job);
    call(run_hooks.prtclose);
    if (data.empty()) {
        pstate.output_override.clear();
    } else {
        char buf[replace_size];
        const auto r = replace(data.c_str(), buf, replace_size);
        pstate.output_override = r == replace_changed ? buf : data;
        if (pstate.output_override.size() > 126) pstate.output_override.resize(126);
    }
    // Records which command made the switch.
    pstate.override_block = pstate.current_block;
    pstate.override_command = pstate.current_command;
    call(run_hooks.prtopen);
    if (pstate.output_override.empty()) call(run_hooks.start_job);
    call(run_hooks.redraw_header);
}

// False when the report is not to be queued.
bool finish_queue_save() {
    for (;;) {
        const int failed = run_hooks.save_for_queue ? run_hooks.save_for_queue(true) : 0;
        if (failed == queue_save_skipped) return false;
        if (!failed) return true;
        screen_printf(23, 4, 9, "Error writing %s:  A=Abort/R=Retry \b", pstate.report_path.c_str());
        const char keys[] = {'A', 'R', '\r', 0};
        const int k = wait_key_in(keys, 1);
        for (int c = 2; c < 78; ++c) put_char_at(23, c, ' ', 11);
        if (k == 'A') return true;
    }
}

void queue_handoff(const std::string& file, int show, int row, int col) {
    pstate.saved_loop_flag = 0;
    pstate.saved_loop_count = 0;
    pstate.saved_copies_left = 1;
    pstate.saved_block = 0;
    build_stateline('Q');
    char qpak[80];
    build_row_path(qpak, PAKPATH, queue_pak_name);
    int printer = 0;
    if (!read_pak_head(qpak, printer)) {
        warning("Q PAK not found ......... will continue");
    } else {
        in_queue_handoff = 1;
        append_failed = false;
        if (finish_queue_save()) {
            propak(qpak, -1, show, row, col);
            // Not in the queue: the header goes back to what it held.
            if (append_failed && run_hooks.save_for_queue) run_hooks.save_for_queue(false);
        }
        in_queue_handoff = 0;
    }
    loadpak(file);
}

}  // namespace

int read_key() { return get_key(); }

// Drives count from 0, so A gives 0 and C gives 2, in either case.
void select_drive(char letter) { dos::set_drive(upper(letter) - 'A'); }

// Reads errno as it stands, so a caller must set it, or leave it untouched, between the failure
// and this call.
void command_warning(const char* text) {
    warning("%s %s [b %d c %d]", text, std::strerror(errno), pstate.current_block, pstate.current_command);
}

// Returns 1 when the command is not meant for the current printer. A mask of 0 means no
// restriction; a kind mask of 0x05 admits kinds 0 and 2 only. A printer or position out of range
// skips nothing.
int command_skipped() {
    const int row = pstate.current_printer;
    if (row < 1 || row > max_printers || pstate.current_block < 0 || pstate.current_block > pak_rows ||
        pstate.current_command < 0 || pstate.current_command >= pak_command_slots)
        return 0;
    const auto& b = pak_table[static_cast<size_t>(pstate.current_block)];
    const uint8_t kinds = b.kind_mask[static_cast<size_t>(pstate.current_command)];
    const uint8_t feeds = b.feed_mask[static_cast<size_t>(pstate.current_command)];
    const auto& p = paper.pconfig[static_cast<size_t>(row)];
    // Checks the bit number before shifting, so a kind or feed outside 0 to 7 matches no mask and
    // a restricted command is skipped.
    auto holds = [](uint8_t mask, int bit) { return bit >= 0 && bit < 8 && (mask & (1u << bit)); };
    if (kinds && !holds(kinds, p.kind)) return 1;
    if (feeds && !holds(feeds, p.feed)) return 1;
    return 0;
}

// Moves the current position to the first matching label, searching from the first block whatever
// block is running. Case and leading blanks do not count. Each block is read only up to its first
// empty slot, so a label behind a gap is not found.
void find_label(const std::string& name) {
    std::string want = std::string(skip_blanks(name.c_str()));
    for (char& c : want) c = upper(c);
    for (int b = 0; b < pak_rows; ++b)
        for (int c = 0; c < pak_command_slots && !slot_empty(b, c); ++c) {
            const std::string& cmd = slot(b, c);
            if (cmd[0] != ':') continue;
            std::string label = skip_blanks(cmd.c_str() + 1);
            for (char& ch : label) ch = upper(ch);
            if (label == want) {
                pstate.current_block = b;
                pstate.current_command = c;
                return;
            }
        }
    pak_errmsg(3, pak_io.file_name);
}

namespace {
// The stop key is looked for before every command: the screen is brought up
// to date there too, at most every few hundredths of a second, so that what a
// running job puts on it is seen as it is put.
void refresh_now_and_then() {
    using clock = std::chrono::steady_clock;
    static clock::time_point last{};
    const clock::time_point now = clock::now();
    if (now - last < std::chrono::milliseconds(40)) return;
    last = now;
    video::refresh();
}

// The job stops as on the stop key answered with yes.
int stop_printing() {
    pstate.stop_flag = 1;
    pstate.resume_flag = 0;
    docommand(pstate.printer.slot[9]);
    return 1;
}
}  // namespace

int check_stop_key() {
    refresh_now_and_then();
    if (pstate.stop_flag) return 1;
    // A hang-up or a request to end leaves nobody to press the stop key.
    if (keys::input_gone()) return stop_printing();
    auto stop_key = [] {
        put_text(24, 35, "STOP PRINTING KEY HIT", 10);
        beep();
        return ask_stop() ? stop_printing() : 0;
    };
    // A key script types the stop key while the job runs; its other keys are
    // for what follows the job.
    if (uint16_t word = 0; keys::next_typed(word)) {
        if ((word & 0xFF) != 'P' && (word & 0xFF) != 'p') return 0;
        keys::read_key_word();
        return stop_key();
    }
    while (key_waiting()) {
        const key_code k = get_key();
        if (k == 'P' || k == 'p') return stop_key();
    }
    return 0;
}

int check_esc_key() {
    if (uint16_t word = 0; keys::next_typed(word)) {
        if ((word & 0xFF) != key::esc) return 0;
        keys::read_key_word();
        return 1;
    }
    // Every key typed so far is looked at, so that Esc counts behind a key
    // typed before it; those others stay, in the order typed, for later.
    while (key_waiting()) {
        const key_code k = key_of_word(read_key_word());
        if (k == key::esc) return 1;
        keep_typed_key(k);
    }
    return 0;
}

// Set while a print package's row runs; other rows come from the printer
// configuration.
bool running_pak_row = false;

// A row that starts a program runs only from a file that nobody but the user
// (root, the office folder's owner) can change; else the user is told why.
bool command_may_run() {
    const std::string file = running_pak_row ? pak_io.file_name : paper_file_path();
    dos::resolved r, office;
    std::string why;
    if (dos::resolve(file, r) != 0 || r.host.empty() || dos::resolve("C:\\", office) != 0) why = file + ": not found";
    else why = office_file::command_file_refusal(r.host, office.host);
    if (why.empty()) return true;
    warning("Command of %.60s not run: %.180s", file.c_str(), why.c_str());
    return false;
}

void docommand(const std::string& command) {
    if (command.empty()) return;
    const char type = command[0];
    const std::string data = command.substr(1);
    switch (type) {
    case 'A': align(data); break;
    case 'B':
        if (run_hooks.pbcopy) run_hooks.pbcopy(data);
        break;
    case 'C':
        if (run_hooks.prtstr) run_hooks.prtstr(data);
        break;
    case 'D': switch_output(data); break;
    case 'E': append_line(data); break;
    case 'K': {
        int err = 0;
        dos::remove(data, err);
        break;
    }
    case 'O':
    case 'R': chain(data); break;
    case 'W':
    case 'Z':
        if (upper(pstate.st.spawn_f) != 'N') chain(data);
        else if (command_may_run()) run_direct(type, data);
        break;
    case 'S':
        if (command_may_run()) run_interpreter(data);
        break;
    case 'X': {
        const int code = data.empty() ? 0 : (static_cast<unsigned char>(data[0]) == 255 ? 0 : static_cast<unsigned char>(data[0]));
        const std::string message = data.size() > 1 ? data.substr(1) : "";
        // The exit routine releases the work buffers itself.
        if (run_hooks.exit_print) run_hooks.exit_print(code, message.c_str());
        exit_with_message(code, message.c_str());
    }
    case '{': info("%s", data.c_str()); break;
    default: warning("docommand() unknown [%s]", command.c_str()); break;
    }
}

void propak(const std::string& file, int mode, int show, int row, int col) {
    if (mode == 0 || mode == -1) loadpak(file);
    if (mode == 0) return;
    if (upper(pstate.st.queue_f) == 'N' && !in_queue_handoff) {
        queue_handoff(file, show, row, col);
        return;
    }
    int loop_flag = 0, loop_counter = 0, copies_left = 0, last_block = 0;
    enum class step { next_block, copy_loop, next_command, after_command } at = step::next_block;

    if (pstate.resume_flag) {
        get_stateline_data();
        pstate.resume_flag = 0;
        loop_flag = pstate.saved_loop_flag;
        loop_counter = pstate.saved_loop_count;
        copies_left = pstate.saved_copies_left;
        last_block = pstate.saved_block;
        if (!slot_empty(pstate.current_block, pstate.current_command) &&
            slot(pstate.current_block, pstate.current_command)[0] == 'R' && misc_abort_flag() != 0)
            pstate.stop_flag = 1;
        const char letter = pstate.stateline.empty() ? 0 : pstate.stateline[0];
        switch (letter) {
        case 'C':
        case 'F':
        case 'Q': break;
        case 'J': at = step::after_command; break;
        default: warning("Bad function in stateline[0] ascii(%d)", static_cast<unsigned char>(letter)); return;
        }
    }
    if (at == step::next_block) {
        loop_flag = 0;
        loop_counter = 0;
        pstate.current_block = (mode == -1 || mode == -2) ? -1 : mode - 2;
    }

    for (;;) {
        switch (at) {
        case step::next_block: {
            ++pstate.current_block;
            if (pstate.current_block > pak_rows - 1 || !pak_table[static_cast<size_t>(pstate.current_block)].name)
                return;
            copies_left = pak_table[static_cast<size_t>(pstate.current_block)].rep;
            config_ok(pstate.current_block);
            show_block_name(show, row, col);
            at = step::copy_loop;
            break;
        }
        case step::copy_loop:
            if (copies_left <= 0) {
                if (mode == -1 || mode == -2) at = step::next_block;
                else return;
                break;
            }
            --copies_left;
            pstate.current_command = -1;
            at = step::next_command;
            break;
        case step::next_command: {
            ++pstate.current_command;
            if (slot_empty(pstate.current_block, pstate.current_command)) {
                at = step::copy_loop;
                break;
            }
            last_block = pstate.current_block;
            if (check_stop_key()) return;
            if (command_skipped()) break;
            std::string& text = slot(pstate.current_block, pstate.current_command);
            if (pstate.trace_mode) warning("PAK TRACE %d %d >%s", pstate.current_block, pstate.current_command, text.c_str());
            const char type = text[0];
            const std::string stored = text;
            const bool direct_run = (type == 'W' || type == 'Z') && upper(pstate.st.spawn_f) == 'N';
            if (replaced_letter(type) && !direct_run) {
                char buf[replace_size];
                const auto r = replace(text.c_str() + 1, buf, replace_size, type == 'S');
                if (r == replace_refused) {
                    // A shell command whose values no quoting can hold is not
                    // run, and neither is the rest of the job.
                    pstate.stop_flag = 1;
                    return;
                }
                if (r == replace_emptied) {
                    // Its warning has been shown; an empty command text has
                    // nothing to do, and the run goes on.
                    at = step::after_command;
                    break;
                }
                if (r == replace_changed) {
                    text = std::string(1, type) + buf;
                    if (pstate.trace_mode) warning("--REPLACED >%s", text.c_str());
                }
            }
            const std::string data = text.substr(1);
            switch (type) {
            case ':': break;
            case 'O':
            case 'R':
            case 'W':
            case 'Z':
                if ((type == 'O' || type == 'R') || upper(pstate.st.spawn_f) != 'N') {
                    pstate.saved_loop_flag = loop_flag;
                    pstate.saved_loop_count = loop_counter;
                    pstate.saved_copies_left = copies_left;
                    pstate.saved_block = last_block;
                }
                running_pak_row = true;
                docommand(text);
                running_pak_row = false;
                break;
            case 'A':
            case 'B':
            case 'C':
            case 'D':
            case 'E':
            case 'K':
            case 'S':
            case 'X':
            case '{':
                running_pak_row = true;
                docommand(text);
                running_pak_row = false;
                break;
            case 'G':
                find_label(data);
                --pstate.current_command;
                break;
            case 'I': {
                const auto s = split_strings(data);
                if (s.size() < 3) pak_errmsg(1, pak_io.file_name);
                int err = 0;
                const bool exists = dos::get_attributes(s[1], err) >= 0 && err == 0;
                const bool stay = (exists && !s[0].empty() && s[0][0] == 'N') ||
                                  (!exists && !s[0].empty() && s[0][0] == 'Y');
                if (!stay) {
                    find_label(s[2]);
                    --pstate.current_command;
                }
                break;
            }
            case 'J': {
                std::string d = data;
                if (!d.empty() && d[0] == 'N')
                    for (char& c : d) c = upper(c);
                const auto s = split_strings(d);
                if (s.size() < 5) pak_errmsg(4, pak_io.file_name);
                const std::string& a = s[1];
                const std::string& b = s[3];
                const size_t n = a.empty() ? b.size() : a.size();
                const bool equal = a.compare(0, n, b, 0, n) == 0;
                bool jump;
                if (s[2] == "==") jump = equal;
                else if (s[2] == "!=") jump = !equal;
                else pak_errmsg(4, pak_io.file_name);
                if (jump) {
                    find_label(s[4]);
                    --pstate.current_command;
                }
                break;
            }
            case 'L':
                if (loop_counter == 0) loop_counter = pstate.copies_count;
                --loop_counter;
                if (loop_counter <= 0) loop_flag = 1;
                if (loop_flag) {
                    loop_flag = 0;
                } else {
                    find_label(data);
                    --pstate.current_command;
                }
                break;
            case 'P': {
                const int page = data.empty() ? 0 : static_cast<unsigned char>(data[0]);
                const int margin = data.size() > 1 ? static_cast<unsigned char>(data[1]) : 0;
                // A page without a layout has had its warning and prints as an
                // empty page; the run goes on.
                if (run_hooks.mappage) run_hooks.mappage(page);
                if (run_hooks.print_page_image) run_hooks.print_page_image(margin);
                break;
            }
            default: pak_errmsg(2, pak_io.file_name);
            }
            // The stored text comes back once its command has run.
            at = step::after_command;
            text = stored;
            break;
        }
        case step::after_command:
            if (pstate.current_block != last_block) {
                copies_left = 0;
                config_ok(pstate.current_block);
                show_block_name(show, row, col);
            }
            at = step::next_command;
            break;
        }
    }
}
