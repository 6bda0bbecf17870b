// The draw menu and the hand-over to the drawing and sketch programs, the
// sketch input file, and the sketch exchange file's import into the
// Dimension List.
#include "entry/draw_menu.h"

#include <strings.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/field_values.h"
#include "calc/dimension_list.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "engine/dialogs.h"
#include "engine/entry_state.h"
#include "entry/menus.h"
#include "engine/page_driver.h"
#include "platform/dos.h"

draw_menu_calls draw_calls;

namespace {

constexpr const char* default_sketch_dir = "\\KITE\\";
constexpr const char* exchange_name = "XCHANGE.KTI";
constexpr size_t kite3_max = 79;

// Screens by their 1-based numbers: the first subject page and the Dimension List.
constexpr uint8_t subject_screen = 1;
constexpr uint8_t dimension_screen = 53;
constexpr int dimension_items = 90;   // 30 lines of length, width and code

// The marker argument shipped with the installation.
constexpr char shipped_marker[] = "RPTENTRY/HANDOVER/PLUME-DRAW/00001";
static_assert(sizeof shipped_marker - 1 == 34);

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The current DOS directory without its closing '\' (except at a root).
std::string current_dir_text() {
    std::string d = dos::current_dos_dir();
    if (d.size() > 3 && d.back() == '\\') d.pop_back();
    return d;
}

std::string with_backslash(std::string d) {
    if (d.empty() || d.back() != '\\') d += '\\';
    return d;
}

const char* value_of(uint8_t screen, int item) {
    const char* v = form_field(screen, item + 1).value;
    return v ? v : "";
}

// A framed box with no title: the lines at their places, a beep, a key.
struct box_line {
    int row, col;
    std::string text;
};
void error_box(rect_tlbr area, int left, int top, int right, int bottom, std::initializer_list<box_line> lines) {
    save_window(area);
    draw_frame(left, top, right, bottom, nullptr, 9);
    for (const box_line& l : lines) put_text_max(l.row, l.col, l.text.c_str(), 9, right - l.col);
    beep();
    get_key();
    restore_window(area);
}

// A hand-over the loader can run as written: each command within the slot,
// and each named part a single argument.
void check_hand_over(draw_hand_over& h, std::initializer_list<std::string_view> parts) {
    h.ok = false;
    for (std::string_view p : parts)
        if (p.empty() || p.find(' ') != std::string_view::npos) {
            h.problem = "Blank or empty name: " + std::string(p);
            return;
        }
    if (h.next.size() > lb::max_command || h.back.size() > lb::max_command) {
        h.problem = "Command over " + std::to_string(lb::max_command) + " characters";
        return;
    }
    h.ok = true;
}

std::string restart_command(const char* word) {
    return program_drive_text(1) + program_dir_text(1) + program_name_text(1) + " " + entry.report_name + " " + word;
}

// Slots written only when both fit; the shell's checks keep this true.
bool write_slots(const draw_hand_over& h) {
    return set_next_command(h.next.c_str()) && set_return_command(h.back.c_str());
}

void blank_prompt_row() {
    for (int c = 0; c < 22; ++c) put_char_at(24, c, ' ', 11);
}

// The report and the addenda saved before a hand-over; false after Abort.
bool save_for_hand_over(int release) {
    const bool saved = save_report_with_retry(release) == save_ok;
    blank_prompt_row();
    return saved;
}

std::string code_with_last(char last) {
    std::string code = file_type_code();
    if (code.empty()) code = " ";
    code.back() = last;
    return code;
}

// Writes a whole text into a DOS file; false when it cannot be written.
bool write_dos_file(const std::string& path, const std::string& text) {
    int err = 0;
    const int h = dos::create(path, err);
    if (h < 0) return false;
    const long n = dos::write(h, text.data(), text.size(), err);
    bool ok = n == static_cast<long>(text.size());
    ok = dos::close(h, err) && ok;
    return ok;
}

// The first lines of a DOS text file; false when it cannot be read.
bool read_exchange_file(const std::string& path, exchange_lines& out) {
    int err = 0;
    const int h = dos::open(path, dos::open_mode::read, err);
    if (h < 0) return false;
    std::array<char, 4096> chunk{};
    while (!out.full()) {
        const long n = dos::read(h, chunk.data(), chunk.size(), err);
        if (n < 0) {
            dos::close(h, err);
            return false;
        }
        if (n == 0) break;
        out.feed(std::string_view(chunk.data(), static_cast<size_t>(n)));
    }
    out.finish();
    dos::close(h, err);
    return true;
}

int recalc_dimensions(int next, int key) {
    return draw_calls.recalc_dimension_list ? draw_calls.recalc_dimension_list(next, key) : next;
}

}  // namespace

void exchange_lines::feed(std::string_view chunk) {
    for (const char c : chunk) {
        if (full()) return;
        in_line = true;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
            in_line = false;
        } else if (line.size() < line_max) {
            line += c;
        }
    }
}

void exchange_lines::finish() {
    if (!in_line || full()) return;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    line.clear();
    in_line = false;
}

std::vector<sketch_area> exchange_areas(const std::vector<std::string>& lines) {
    // Lines 2, 3, 4, 6 and 8: first floor, second floor, other living area, basement, garage.
    constexpr std::array<std::pair<size_t, char>, 5> places{{{2, 'F'}, {3, 'S'}, {4, 'O'}, {6, 'B'}, {8, 'G'}}};
    std::vector<sketch_area> out;
    for (const auto& [line, code] : places) {
        if (line > lines.size()) break;
        const std::string& text = lines[line - 1];
        const double value = parse_field_number(text.c_str(), static_cast<int>(text.size()));
        if (value > 0) out.push_back({value, code});
    }
    return out;
}

sketch_places parse_kite3(const char* value, std::string_view current_dir) {
    sketch_places p;
    p.dir = default_sketch_dir;
    std::string cwd(current_dir);
    if (cwd.empty() || cwd.back() != '\\') cwd += '\\';
    p.exchange = cwd + exchange_name;
    if (!value) return p;
    const std::string v = upper(std::string_view(value).substr(0, std::min(std::strlen(value), kite3_max)));
    size_t at = 0;
    while (at <= v.size()) {
        size_t end = v.find(';', at);
        if (end == std::string::npos) end = v.size();
        const std::string_view item(v.data() + at, end - at);
        if (item.starts_with("DIR:") && item.size() > 4) p.dir = with_backslash(std::string(item.substr(4)));
        if (item.starts_with("EX:") && item.size() > 3) p.exchange = std::string(item.substr(3));
        at = end + 1;
    }
    return p;
}

sketch_places find_sketch_places() { return parse_kite3(std::getenv("KITE3"), current_dir_text()); }

std::string report_base(std::string_view name) {
    const size_t slash = name.find_last_of("\\/:");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    return std::string(name.substr(0, name.find('.')));
}

std::string drawing_marker() {
    const char* m = std::getenv("INKR_MARKER");
    if (m && std::strlen(m) == 34 && !std::strchr(m, ' ')) return m;
    return shipped_marker;
}

std::string drawing_program_name() { return program_drive_text(0) + program_dir_text(0) + "INKR.EXE"; }

std::string drawing_file_name() {
    const std::string name = report_base(entry.report_name) + "." + code_with_last('P');
    const int row = report_path_row(entry.report_name.c_str()) == DEFPATH ? DEFPATH : PIMPATH;
    char path[80];
    return build_row_path(path, row, name.c_str()) ? std::string(path) : std::string();
}

std::string default_drawing_file_name() {
    const std::string name = "DEFAULTS." + code_with_last('P');
    char path[80];
    if (build_row_path(path, DEFPATH, name.c_str()) && dos::exists(path)) return path;
    return build_row_path(path, PIMPATH, name.c_str()) ? std::string(path) : std::string();
}

draw_hand_over drawing_hand_over(const std::string& program, const std::string& drawing_file,
                                 const std::string& default_file) {
    draw_hand_over h;
    const std::string marker = drawing_marker();
    h.next = program + " " + drawing_file + " " + default_file + " " + marker;
    h.back = restart_command("DRAW");
    h.message = "Loading Draw Program...";
    check_hand_over(h, {program, drawing_file, default_file, entry.report_name});
    return h;
}

draw_hand_over sketch_hand_over(const std::string& program, const std::string& current_dir) {
    draw_hand_over h;
    const std::string base = report_base(entry.report_name);
    const std::string code = file_type_code();
    const std::string two = code.substr(0, std::min<size_t>(2, code.size()));
    h.next = program + " " + base + "._" + two + " -x " + current_dir + " NUL " + base;
    h.back = restart_command("KITE");
    h.message = "Loading KITE II Program...";
    check_hand_over(h, {program, base, current_dir, entry.report_name});
    return h;
}

std::string sketch_input_text() {
    // Items of the first subject page from 0: file number, empty line,
    // address, city, county, state, zip, lender/client, legal description.
    constexpr std::array<int, 9> items{0, -1, 1, 2, 3, 4, 5, 22, 6};
    std::string out;
    for (int item : items) {
        if (item >= 0) out += value_of(subject_screen, item);
        out += "\r\n";
    }
    return out;
}

void drawing_menu() {
    static const char* const items[] = {"11. Plume Draw", "22. Kite II", nullptr};
    switch (popup_menu(31, 9, 48, 15, "DRAW MENU", items, 0)) {
        case 0:
            run_drawing_program();
            break;
        case 1:
            run_sketch_program();
            break;
        default:
            break;
    }
}

void run_drawing_program() {
    // A save that was given up ends the hand-over: the drawing program
    // would work on a report that is not on disk.
    if (!save_for_hand_over(0)) return;
    const std::string program = drawing_program_name();
    if (!dos::exists(program)) {
        error_box({10, 22, 15, 59}, 22, 10, 58, 14, {{12, 24, "Error...Cannot find Draw program"}});
        return;
    }
    const draw_hand_over h = drawing_hand_over(program, drawing_file_name(), default_drawing_file_name());
    if (!h.ok || !write_slots(h)) {
        error_box({10, 22, 15, 59}, 22, 10, 58, 14,
                  {{12, 24, "Error...Cannot start Draw program"}, {13, 24, h.problem}});
        return;
    }
    exit_with_message(0, h.message.c_str());
}

void run_sketch_program() {
    static const uint8_t subject[] = {subject_screen, 0};
    load_screens(subject);
    const sketch_places places = find_sketch_places();
    const std::string program = places.dir + "KITE.EXE";
    const rect_tlbr area{10, 20, 16, 60};
    if (!dos::exists(program)) {
        error_box(area, 20, 10, 59, 15, {{12, 22, "Error...Cannot find KITE II program"}, {13, 22, program}});
        load_current_page();
        return;
    }
    const std::string cwd = current_dir_text();
    const draw_hand_over h = sketch_hand_over(program, cwd);
    if (!h.ok) {
        error_box(area, 20, 10, 59, 15, {{12, 22, "Error...Cannot start KITE II program"}, {13, 22, h.problem}});
        load_current_page();
        return;
    }
    // The sketch program goes on without its input file when it cannot be written.
    write_dos_file(places.dir + report_base(entry.report_name) + ".KTI", sketch_input_text());
    // Saved before the sketch directory becomes current, so the report's
    // path still means what it meant while it was edited.
    if (!save_for_hand_over(1)) {
        load_current_page();
        return;
    }
    if (!write_slots(h)) {
        load_current_page();
        return;
    }
    std::string dir = places.dir;
    if (dir.size() > 1) dir.pop_back();
    if (dir.size() >= 2 && dir[1] == ':' && std::isalpha(static_cast<unsigned char>(dir[0])))
        dos::set_drive(std::toupper(static_cast<unsigned char>(dir[0])) - 'A');
    dos::change_dir(dir);
    exit_with_message(0, h.message.c_str());
}

void bring_in_dimensions(const char* word) {
    set_field_display(false);
    int r = 1;
    if (word && strcasecmp(word, "DRAW") == 0)
        r = draw_calls.read_drawing_dimensions ? draw_calls.read_drawing_dimensions() : 0;
    else if (word && strcasecmp(word, "KITE") == 0)
        r = read_sketch_exchange();
    if (r == 0)
        error_box({9, 23, 15, 57}, 23, 9, 56, 14,
                  {{11, 26, "Unable to Import Dimensions"}, {12, 26, "Press Any Key to Continue"}});
    set_field_display(true);
}

int read_sketch_exchange() {
    static const uint8_t dimensions[] = {dimension_screen, 0};
    load_screens(dimensions);
    const std::string file = find_sketch_places().exchange;
    if (!dos::exists(file)) {
        load_current_page();
        return 0;
    }
    const rect_tlbr area{9, 23, 15, 57};
    save_window(area);
    draw_frame(23, 9, 56, 14, nullptr, 9);
    put_text(10, 36, "KITE II", 9);
    put_text(12, 25, "Import KITE II Dimensions? <N>", 9);
    set_cursor(12, 53);
    beep();
    const key_code k = get_key();
    restore_window(area);
    if (k != 'Y' && k != 'y') return 1;

    // A file that cannot be read is kept: it is the sketch program's only result.
    exchange_lines read;
    if (!read_exchange_file(file, read)) return 0;
    int item = 0;
    for (const sketch_area& a : exchange_areas(read.lines)) {
        const char code[2] = {a.code, 0};
        set_field_number(form_field(dimension_screen, item + 1), a.length);
        set_field_number(form_field(dimension_screen, item + 2), 1.0);
        set_field_text(form_field(dimension_screen, item + 3), code);
        item += 3;
    }
    for (int i = item; i < dimension_items; ++i) set_field_text(form_field(dimension_screen, i + 1), "");
    // The list was replaced, so its totals are worked out again even when no
    // line was filled.
    recalc_dimensions(0, -4);
    int err = 0;
    dos::remove(file, err);
    return 1;
}

void use_draw_menu() {
    menu_steps.drawing_menu = drawing_menu;
    menu_steps.bring_in_dimensions = bring_in_dimensions;
    draw_calls.recalc_dimension_list = recalc_dimension_list;
}
