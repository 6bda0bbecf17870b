#include "loader/selector.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

#include "common/console.h"
#include "common/dos_files.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "platform/session.h"
#include "platform/video.h"
#include "platform/office_file.h"

namespace selector {
namespace {

// The list fills rows 4 to 18, inside a frame drawn from row 2 to row 19. name_max is 8 + 1 + 3,
// the longest DOS name with its dot and extension.
constexpr int list_top = 4, list_rows = 15, name_max = 12;

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

struct screen_state {
    std::vector<std::string> reports;
    // first is the index of the report on the top row; run moves it so that chosen stays on
    // screen.
    int chosen = 0, first = 0;
    std::string typed, message;
    bool queue = false;   // the office's print queue holds reports to print
};

void draw(const screen_state& s) {
    clear_screen(1);
    put_text_centred(1, "2-4 REPORT FILE SELECTOR", 0);
    draw_frame(20, list_top - 2, 59, list_top + list_rows, "Reports", 3);
    if (s.reports.empty()) put_text(list_top, 22, "(no reports yet)", 1);
    for (int i = 0; i < list_rows && s.first + i < static_cast<int>(s.reports.size()); ++i) {
        const std::string& r = s.reports[static_cast<size_t>(s.first + i)];
        // The highlight goes away while a name is being typed, because Enter then takes the typed
        // text and not the chosen row.
        int colour = (s.first + i == s.chosen && s.typed.empty()) ? 5 : 7;
        screen_printf(list_top + i, 22, colour, " %-12s ", r.c_str());
    }
    put_text(21, 20, "Report name: ", 4);
    // run never lets typed grow past name_max; a longer text would make this unsigned subtraction
    // wrap.
    put_text(21, 33, (s.typed + std::string(static_cast<size_t>(name_max) - s.typed.size(), '_')).c_str(), 6);
    set_cursor(21, 33 + static_cast<int>(s.typed.size()));
    if (!s.message.empty()) put_text(22, 20, s.message.substr(0, 59).c_str(), 9);
    put_text(24, 1, "Type a name or choose one  Enter=Open  F3/Esc=Exit", 4);
    if (s.queue) put_text(24, 53, "F9=Print queue", 4);
}

// The selector ends the loader: nothing more to run.
[[noreturn]] void leave() {
    set_next_command("");
    video::refresh();
    // std::exit does not go back through main, so the session has to be ended here.
    session::end();
    std::exit(0);
}

}  // namespace

// A name without a dot gains the extension, and one with a dot must already carry it: with code
// "xyz", "jones" and "jones.xyz" both give "JONES.XYZ", while "jones.abc" and "jones." give empty
// text.
std::string report_file_name(const std::string& typed, const std::string& code) {
    std::string name = upper(typed);
    size_t dot = name.find('.');
    if (dot == std::string::npos) name += "." + upper(code);
    else if (name.substr(dot + 1) != upper(code)) return {};
    // DOS takes a device name for the device even with an extension, so "con" must be refused
    // although "CON.XYZ" has the form of a file name.
    if (!dos::is_dos_name(name) || !dos::device_name(name).empty()) return {};
    return name;
}

std::vector<std::string> list_reports() {
    std::vector<std::string> out;
    std::string code = file_type_code();
    char path[80], name[13];
    if (build_row_path(path, DEFPATH, ("DEFAULTS." + code).c_str()) && dos::exists(path))
        out.push_back("DEFAULTS." + upper(code));
    if (build_row_path(path, DATPATH, ("*." + code).c_str()) && find_first_file(path, name)) {
        do {
            // hand_over looks a name up in the row report_path_row gives, so a file whose name
            // belongs to another row is left out: choosing it would open a different path.
            if (report_path_row(name) == DATPATH) out.emplace_back(name);
        } while (find_next_file(name));
    }
    return out;
}

std::string hand_over(const std::string& report) {
    char path[80];
    // The full path serves only to test whether the report exists; the command carries the bare
    // file name.
    if (!build_row_path(path, report_path_row(report.c_str()), report.c_str())) return "The report path is too long";
    std::string cmd = program_drive_text(1) + program_dir_text(1) + program_name_text(1) + " " + report;
    if (!dos::exists(path)) cmd += " create";
    if (!set_next_command(cmd.c_str())) return "The command for " + report + " is too long";
    return {};
}

std::string queue_file_name(const std::string& code) {
    // back() on an empty string is undefined, so an empty code has to leave first.
    if (code.empty()) return {};
    std::string q = upper(code);
    q.back() = 'Q';
    return "PRINT." + q;
}

bool queue_holds_names(std::string_view bytes) {
    // A line is a report still to print when it is not marked done (bit 7 of
    // its first byte), holds a name and ends with a line end, as the print
    // program reads it.
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        // Text after the last line end is never counted, so a half-written last line does not make
        // the queue look full.
        if (end == std::string_view::npos) return false;
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && !(static_cast<unsigned char>(line[0]) & 0x80)) return true;
    }
    return false;
}

bool queue_waiting() {
    char path[80];
    const std::string name = queue_file_name(file_type_code());
    dos::resolved where;
    if (name.empty() || !build_row_path(path, DATPATH, name.c_str()) || dos::resolve(path, where) != 0) return false;
    // The first megabyte is plenty to find a name in.
    std::string bytes;
    office_file::read_start(where.host, bytes, 1 << 20, office_file::largest::table);
    return queue_holds_names(bytes);
}

std::string hand_over_queue(const std::string& self) {
    const std::string cmd = program_drive_text(2) + program_dir_text(2) + program_name_text(2) + " " +
                            queue_file_name(file_type_code());
    if (!set_next_command(cmd.c_str())) return "The command for the print queue is too long";
    // The print program comes back here when the queue is done.
    if (!set_return_command(self.c_str())) return "The command for the print queue is too long";
    return {};
}

int run(const std::string& typed_at_start, const std::string& self) {
    screen_state s;
    s.reports = list_reports();
    s.queue = queue_waiting();
    std::string code = file_type_code();
    std::string pending = typed_at_start;
    // At the end of the input the selector ends as on F3.
    keys::set_end_of_input_handler([] { leave(); });
    while (true) {
        if (!pending.empty()) {
            std::string name = report_file_name(pending, code);
            pending.clear();
            if (name.empty()) {
                s.message = not_a_report_name;
            } else {
                std::string wrong = hand_over(name);
                if (wrong.empty()) {
                    put_text(23, 20, ("Loading " + name + "...").c_str(), 9);
                    video::refresh();
                    return 0;
                }
                s.message = wrong;
            }
        }
        draw(s);
        key_code k = get_key();
        switch (k) {
        case key::f3:
        case key::esc: leave();
        case key::f9:
            if (s.queue) {
                std::string wrong = hand_over_queue(self);
                if (wrong.empty()) {
                    put_text(23, 20, "Printing the queue...", 9);
                    video::refresh();
                    return 0;
                }
                s.message = wrong;
            }
            break;
        case key::enter:
            if (!s.typed.empty()) pending = s.typed;
            else if (!s.reports.empty()) pending = s.reports[static_cast<size_t>(s.chosen)];
            s.typed.clear();
            break;
        case key::backspace:
            if (!s.typed.empty()) s.typed.pop_back();
            break;
        case key::up:
            if (s.chosen > 0) --s.chosen;
            break;
        case key::down:
            if (s.chosen + 1 < static_cast<int>(s.reports.size())) ++s.chosen;
            break;
        default:
            if (k >= 0x21 && k < 0x7F && static_cast<int>(s.typed.size()) < name_max) {
                s.typed += static_cast<char>(k);
                s.message.clear();
            }
            break;
        }
        if (s.chosen < s.first) s.first = s.chosen;
        if (s.chosen >= s.first + list_rows) s.first = s.chosen - list_rows + 1;
    }
}

}  // namespace selector
