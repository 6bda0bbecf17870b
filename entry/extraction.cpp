// Extraction from another report: the dialog, the reader that walks the other
// report file value by value, and the copying into the current report.
#include "entry/extraction.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "addenda/addenda_file.h"
#include "addenda/line_chain.h"
#include "addenda/line_store.h"
#include "addenda/section_editor.h"
#include "engine/field_values.h"
#include "engine/hook_dispatch.h"
#include "calc/gba_adjustment.h"
#include "calc/sales_adjustments.h"
#include "common/console.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/screen_store.h"
#include "calc/comparable_grids.h"
#include "engine/dialogs.h"
#include "engine/entry_state.h"
#include "entry/menus.h"
#include "engine/page_driver.h"
#include "engine/page_engine.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"
#include "platform/dos.h"
#include "platform/video.h"
#include "platform/office_file.h"

// Copies values out of another report file into the report being edited: a section's pages, one
// comparable or a whole comparable grid, or an addendum's text. The commands share the
// step-numbered dialog and the global extraction state, which holds the chosen path, the position
// in the value stream and the insertions still to be taken. For pages and grids, a reader is
// opened at a computed value index and a page is read in full before any of its values is stored.
// Addendum text goes through load_addenda and line chains instead. use_extraction hooks the
// commands into the page driver and section editor.
extraction_state extraction;

void reset_extraction() { extraction = extraction_state{}; }

// The count stops before the end entry, and a null list counts as 0, so a screen without fields
// adds nothing to the sums in values_before.
int count_field_items(const field_item* fields) {
    int n = 0;
    if (fields)
        while (!fields[n].is_end()) ++n;
    return n;
}

namespace {

// Compared with the int from fgetc, so it stays distinct from EOF. Both skip_value and
// read_report_value take either one to mean that no value is left.
constexpr int end_of_values = 0xFF;   // the report reader's end mark

// Skips one value up to and including its NUL; false at the file's end.
bool skip_value(std::FILE* f) {
    for (;;) {
        const int c = std::fgetc(f);
        if (c == EOF || c == end_of_values) return false;
        if (c == 0) return true;
    }
}

}  // namespace

// On success extraction.position equals n and the file stands at that value. Whoever reads on must
// advance the position by one per value, including those answered by take_insertion, or later
// insertions fall on the wrong items. On failure the reader is closed.
bool open_report_at_value(report_reader& r, const std::string& path, int n) {
    r.close();
    free_insertions(extraction.insertions);
    extraction.position = 0;
    r.file = office_file::fopen_read(path, office_file::largest::report);
    if (!r.file) return false;
    uint8_t header[report_header_size];
    const bool whole = std::fread(header, 1, sizeof header, r.file) == sizeof header;
    if (!whole || std::memcmp(header, report_signature, sizeof report_signature) != 0) {
        r.close();
        return false;
    }
    const int version = header[header_at::version];
    extraction.insertions = upgrade_insertions(version, report_version, report_upgrade_table);
    // A report of another version is accepted only when the upgrade table yields insertions for
    // it. The fgetc also consumes the body mark, which leaves the file at value 0 for the loop
    // below.
    if ((version != report_version && extraction.insertions.empty()) || std::fgetc(r.file) != report_body_mark) {
        free_insertions(extraction.insertions);
        r.close();
        return false;
    }
    // n counts values in the current layout, not in the file. An insertion uses up a position
    // without touching the file: if take_insertion answers for position 2 alone, n = 5 skips only
    // four stored values.
    for (; extraction.position < n; ++extraction.position) {
        if (take_insertion(extraction.insertions, extraction.position)) continue;
        if (!skip_value(r.file)) {
            free_insertions(extraction.insertions);
            r.close();
            return false;
        }
    }
    return true;
}

// Returns 1 with a terminated string, which may be empty, or 0 with an empty buffer. The buffer
// must hold at least one byte, because it is cleared before the reader is checked.
int read_report_value(report_reader& r, char* buffer, size_t size) {
    buffer[0] = 0;
    if (!r) return 0;
    size_t n = 0;
    for (;;) {
        const int c = std::fgetc(r.file);
        if (c == EOF || c == end_of_values) {
            buffer[0] = 0;
            // Closing here makes every later call on this reader return 0 at the check above, so a
            // caller cannot read past the end mark.
            r.close();
            return 0;
        }
        if (c == 0) break;
        // A value too long for the buffer is cut, but its remaining bytes are still consumed up to
        // the NUL. Otherwise the next read would start in the middle of this value.
        if (n + 1 < size) buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = 0;
    return 1;
}

namespace {

constexpr rect_tlbr dialog_window{9, 11, 15, 67};
constexpr rect_tlbr dialog_save{9, 11, 16, 68};
constexpr int prompt_row = 12, error_row = 13;
constexpr const char* titles[2] = {"Extract Comp From Report", "Extract Section From Report"};
int dialog_title = 0;

void clear_rows() {
    // Columns 12 to 66 are the inside of the frame, whose sides stand at 11 and 67.
    for (int row : {prompt_row, error_row})
        for (int c = 12; c <= 66; ++c) put_char_at(row, c, ' ', 11);
}

void show_error(int col, const char* text) {
    put_text(error_row, col, text, 10);
    beep();
    get_key();
    for (int c = col; c <= 66; ++c) put_char_at(error_row, c, ' ', 11);
}

// One answer: the text after its leading blanks, or cancelled (Esc or empty).
bool ask(const char* prompt, int col, int length, const char* preset, std::string& answer) {
    put_text(prompt_row, 13, prompt, 5);
    const text_layout_row& layout = one_row_layout(length, prompt_row, col);
    draw_text_underscores(layout, 0);
    // the status line's field kind comes back after the answer
    std::array<video::cell, 6> kind_cells;
    for (int c = 0; c < 6; ++c) kind_cells[static_cast<size_t>(c)] = video::at(24, 74 + c);
    put_text(24, 74, " TEXT ", 1);
    // The dialog borrows the shared text editor: the one-row layout is converted first, then the
    // preset fills text_field, and the answer is read back from the same buffer below.
    SCREEN_CONVERT(layout);
    INIT_TEXT(preset);
    key_code k = 0;
    for (;;) {
        edit_text(0, 1);
        k = get_key();
        if (k == key::enter || k == key::esc) break;
    }
    std::string text(text_field.text_buffer.data());
    if (text.size() > static_cast<size_t>(length)) text.resize(static_cast<size_t>(length));
    for (int c = 1; c <= 8; ++c) put_char_at(24, c, ' ', 11);
    for (int c = 0; c < 6; ++c) video::at(24, 74 + c) = kind_cells[static_cast<size_t>(c)];
    const size_t start = text.find_first_not_of(' ');
    answer = start == std::string::npos ? std::string() : text.substr(start);
    // Enter on an empty or all-blank field counts as cancelling, so callers that get true can use
    // answer[0] without a check.
    return k != key::esc && !answer.empty();
}

// The other report's DOS name from a typed name: the extension of the last
// component replaced by the report's file-type code; a name with '\' is the
// whole path, "X:NAME" is DATPATH on drive X, any other name lies in DATPATH.
std::string report_dos_name(std::string name) {
    // The dot is searched for only after the last separator, so a dot in a directory name
    // survives: DIR.1\COMP.OLD loses just .OLD before the file-type code is added.
    const size_t last = name.find_last_of("\\:");
    const size_t dot = name.find('.', last == std::string::npos ? 0 : last + 1);
    if (dot != std::string::npos) name.resize(dot);
    name += "." + file_type_code();
    if (name.find('\\') != std::string::npos) return name;
    char out[96] = {};
    if (name.size() > 1 && name[1] == ':') {
        if (!build_row_path(out, DATPATH, name.c_str() + 2) || !out[0]) return {};
        std::string path = out;
        // DATPATH may carry its own drive letter, which is overwritten by the typed one; without
        // one the typed drive is put in front. With DATPATH on C: and D:COMP typed, the directory
        // stays the same and only C becomes D.
        if (path.size() > 1 && path[1] == ':') path[0] = name[0];
        else path = name.substr(0, 2) + path;
        return path;
    }
    if (!build_row_path(out, DATPATH, name.c_str())) return {};
    return out;
}

std::string host_of(const std::string& dos_name) {
    dos::resolved r;
    // An unresolved name and a DOS device name both give an empty host path, which ask_report
    // shows as a file not found.
    if (dos_name.empty() || dos::resolve(dos_name, r) != 0 || !r.device.empty()) return {};
    return r.host;
}

// Asks again until a regular file is named or the user cancels. The two paths in extraction are
// set only on success, and the later steps read the file through extraction.path.
int ask_report() {
    for (;;) {
        std::string answer;
        if (!ask("Report Name:", 26, 40, "", answer)) return 0;
        const std::string dos_name = report_dos_name(answer);
        const std::string host = host_of(dos_name);
        std::error_code ec;
        if (!host.empty() && std::filesystem::is_regular_file(host, ec)) {
            extraction.dos_path = dos_name;
            extraction.path = host;
            return 1;
        }
        show_error(28, "Error...File not found!");
    }
}

// Returns 0 for the subject, typed as S or 0, 1 to 6 for a comparable, and -1 when cancelled.
// Since 0 is a valid choice, callers must test for a negative result.
int ask_comparable() {
    clear_rows();
    for (;;) {
        std::string answer;
        if (!ask("Comparable Number:", 32, 1, "", answer)) return -1;
        const char c = answer[0];
        if (c == 'S' || c == 's') return 0;
        if (c >= '0' && c <= '6') return c - '0';
        show_error(22, "Error...Invalid Comparable Number!");
    }
}

// A one-letter answer: its index in letters (two per answer), -1 cancelled.
int ask_letter(const char* prompt, int col, const char* preset, const char* letters) {
    clear_rows();
    for (;;) {
        std::string answer;
        if (!ask(prompt, col, 1, preset, answer)) return -1;
        // Halving the index folds both cases into one answer: in IiAaRr, A at 2 and a at 3 give 1,
        // R at 4 and r at 5 give 2. The answer is never empty here, so strchr cannot match the
        // terminating NUL.
        const char* at = std::strchr(letters, answer[0]);
        if (at) return static_cast<int>(at - letters) / 2;
        show_error(22, "Error...Invalid Response!");
    }
}

}  // namespace

// The meaning of the result depends on the step. Steps 3, 5 and 6 return -1 when cancelled because
// 0 is a real answer there, while step 2 returns 0. Step 0 or 1 has to come first, as it draws the
// frame the prompts are written into and sets the title that bad_report repeats.
int extract_dialog(int step) {
    switch (step) {
    case 0:
    case 1:
        dialog_title = step;
        draw_frame(dialog_window.left, dialog_window.top, dialog_window.right, dialog_window.bottom, titles[step], 11);
        return 1;
    case 2: return ask_report();
    case 3: return ask_comparable();
    case 4:
        put_text(prompt_row, 22, "Error...Incompatible or Bad Report!", 10);
        beep();
        get_key();
        return 0;
    case 5: {
        const int r = ask_letter("Extract Adjustments (y/n):", 40, "N", "NnYy");
        return r;
    }
    case 6: return ask_letter("Insert/Append/Replace (I/A/R):", 44, "", "IiAaRr");
    // Cancelling is folded into No. A -1 passed on would look like "not asked yet" in
    // addenda_answer.
    case 7: return ask_letter("Extract Addendum with Section (Y/N):", 50, "", "NnYy") == 1 ? 1 : 0;
    default: return 0;
    }
}

namespace {

// The report stores its values screen after screen in load_table order, so the items of all
// earlier screens add up to the index of this screen's first value. The screen number counts from
// 0 here.
int values_before(int screen) {
    int n = 0;
    for (int i = 0; i < screen; ++i) n += count_field_items(load_table[i].fields);
    return n;
}

// The window with the command's title and the bad-report message.
void bad_report() {
    save_window(dialog_save);
    extract_dialog(dialog_title);
    extract_dialog(4);
    restore_window(dialog_save);
}

// The other report's addenda file: the last character of its extension A.
std::string addenda_host_path() {
    std::string p = extraction.path;
    if (!p.empty()) p.back() = 'A';
    return p;
}

// The attached addendum section of a field, asked about once per command.
void take_attached_addendum(int page, int item) {
    // addenda_answer is -1 until the question has been put, then 0 or 1. A No therefore ends this
    // call and all later ones of the same command at once.
    if (extraction.addenda_answer == 0) return;
    char id[32];
    // Page and item count from 0 in the code but from 1 in the id: menu letter B, section O, page
    // 0 and item 3 give BO-1-4.
    std::snprintf(id, sizeof id, "%c%c-%d-%d", entry.menu_letter, static_cast<char>(entry.current_section), page + 1,
                  item + 1);
    for (int s = 0; addenda_table[static_cast<size_t>(s)].field_id; ++s) {
        if (std::strcmp(addenda_table[static_cast<size_t>(s)].field_id, id) != 0) continue;
        if (extraction.addenda_answer < 0) {
            save_window(dialog_save);
            extract_dialog(dialog_title);
            extraction.addenda_answer = extract_dialog(7);
            restore_window(dialog_save);
            if (!extraction.addenda_answer) return;
        }
        if (make_section_resident(s)) load_addenda(1, s, addenda_host_path().c_str(), 0);
        return;
    }
}

// A stored value in its place on the page shown: a wrapped text field through
// its layout row; a rating or choice whose head holds a longer text shows no
// underscores, a short head a single one.
void draw_value(field_item* fields, int i) {
    const field_item& f = fields[i];
    if (f.kind() == kind_hidden || !f.value) return;
    if (f.kind() == kind_text && f.layout != 0 && f.layout < text_layout_rows) {
        SCREEN_CONVERT(text_layout[f.layout]);
        reset_text_rows();
        INIT_TEXT(f.value);
        return;
    }
    // Members follow their head in the list, so walking back over them finds the head. For a field
    // that is no member the loop stops at once and head equals i.
    int head = i;
    while (head > 0 && fields[head].kind() == kind_member) --head;
    const int head_kind = fields[head].kind();
    const bool marks = head_kind == kind_rating || head_kind == kind_choice;
    const bool long_head = marks && fields[head].value && std::strlen(fields[head].value) >= 2;
    // The underscores go down before the value, so they remain visible only where the value is
    // shorter than the field.
    set_text_position(f.value_row, f.value_col);
    if (!long_head) put_underscores(marks && head == i ? 1 : f.length);
    put_text_max(f.value_row, f.value_col, f.value, f.colour() == 6 ? 7 : f.colour(), f.length);
}

// Reads every value of one page's screen; false when the report is bad. The
// values are taken only when the whole page could be read, so a damaged page
// leaves no half of it behind.
bool read_page_values(int screen, std::vector<std::string>& values) {
    report_reader r;
    if (!open_report_at_value(r, extraction.path, values_before(screen))) return false;
    const int n = count_field_items(load_table[screen].fields);
    values.assign(static_cast<size_t>(n), {});
    for (int i = 0; i < n; ++i, ++extraction.position) {
        // The older layout has no value for this item. It stays the empty string from assign, and
        // the loop still advances the position.
        if (take_insertion(extraction.insertions, extraction.position)) continue;
        if (!read_report_value(r, text_field.text_buffer.data(), text_buffer_size)) return false;
        values[static_cast<size_t>(i)] = text_field.text_buffer.data();
    }
    return true;
}

// Stores each value as if it had been typed: current page and field are set, the before-editing
// copies are saved, the text is set, and the exit hooks run so that dependent calculations follow.
// It overwrites entry.current_page and current_field and the display switch, which extract_section
// puts back.
void store_page(int page, int screen, const std::vector<std::string>& values, int shown_page) {
    field_item* fields = load_table[screen].fields;
    set_field_display(page == shown_page);
    for (size_t i = 0; i < values.size(); ++i) {
        // calculations run by a value may load other screens
        read_screen(screen);
        int head = static_cast<int>(i);
        while (head > 0 && fields[head].kind() == kind_member) --head;
        entry.current_page = page;
        entry.current_field = head;
        save_before_editing_copies(fields, head);
        field_item& f = fields[i];
        set_field_text(f, values[i].c_str());
        run_field_exit_hooks(-1, key::enter);
        // The hooks may have left another screen loaded, so this one is read again before its
        // field is drawn.
        read_screen(screen);
        if (page == shown_page) draw_value(fields, static_cast<int>(i));
        take_attached_addendum(page, static_cast<int>(i));
    }
}

}  // namespace

void extract_section() {
    const int section = entry.current_section, page = entry.current_page, field = entry.current_field;
    // Makes the addendum question open again for this command; take_attached_addendum then asks at
    // the first field that has a section.
    extraction.addenda_answer = -1;
    save_window(dialog_save);
    extract_dialog(1);
    const int named = extract_dialog(2);
    restore_window(dialog_save);
    if (named && entry.pages) {
        // p counts only the pages of this section, not the rows of entry.pages, because
        // current_page and the addendum ids are numbered within the section.
        int p = 0;
        for (const page_row_entry* row = entry.pages; row->section; ++row) {
            if (row->section != section) continue;
            const int screen = screen_of_fields(row->fields);
            std::vector<std::string> values;
            if (screen < 0 || !read_page_values(screen, values)) {
                // Pages stored before the bad one keep their new values; the command stops here
                // but still goes through the restoring steps below.
                bad_report();
                break;
            }
            store_page(p, screen, values, page);
            ++p;
        }
    }
    entry.current_section = section;
    entry.current_page = page;
    entry.current_field = field;
    set_field_display(true);
    if (named) run_page_hooks();
    free_insertions(extraction.insertions);
    reset_extraction();
    load_current_page();
}

namespace {

// The comparable grids: each page's screen and its twin in the other menu, the
// first item of columns 1 to 4 and the end of the grid part, and for each row
// of a comparable column the subject item it matches (-1 none).
struct grid_page {
    int screen;   // from 1
    int twin;
    int menu;     // 0 menu A, 1 menu B
    int kind;     // 0 listings, 1 rentals, 2 sales
    std::array<int, 5> bounds;
    std::vector<int> row_map;
};
// Built once and never changed afterwards, so the pointers and references to its elements held by
// extract_comp and comp_copy stay valid. Menu A's pages come before menu B's.
const std::vector<grid_page>& grid_pages() {
    static const std::vector<grid_page> pages = [] {
        std::vector<grid_page> out;
        for (int menu : {0, 1})
            for (const grid_row& g : grid_table) {
                if (g.menu != menu) continue;
                const row_map_entry m = row_map(g.kind, g.page);
                out.push_back({g.screen, g.twin, g.menu, g.kind, g.bounds, std::vector<int>(m.entries, m.entries + m.count)});
            }
        return out;
    }();
    return pages;
}

constexpr int sales_grid = 2;
constexpr int recalculate = -3;
constexpr int gba_rows[2] = {9, 12};   // the sales grid's second page in menu A and B

const grid_page* grid_page_of_screen(int screen) {
    for (const grid_page& g : grid_pages())
        if (g.screen == screen) return &g;
    return nullptr;
}

int current_screen_number() {
    if (!entry.pages) return 0;
    // The grid table numbers screens from 1, hence the added 1. A negative result from
    // screen_of_fields ends as 0 or less, just as 0 is returned when there are no pages.
    return screen_of_fields(entry.pages[entry.page_row].fields) + 1;
}

// One grid page's new values: read in full before any is stored.
struct comp_copy {
    const grid_page& page;
    bool whole;
    int comparable;    // 0 subject .. 6; unused for the whole grid
    bool adjustments;
};

// Fills out with pairs of target item and new value, but stores nothing. On false, out may hold
// part of a page and has to be dropped.
bool read_comp_page(const comp_copy& c, int target_column, std::vector<std::pair<int, std::string>>& out) {
    const grid_page& g = c.page;
    // Comparables 1 to 3 are on menu A's grid and 4 to 6 on menu B's, so a number from the other
    // half is read from the twin screen. The subject is read from menu A's grid, whichever menu is
    // shown.
    const bool other_menu = !c.whole && ((c.comparable >= 4) != (g.menu == 1) && c.comparable != 0);
    const bool twin = other_menu || (!c.whole && c.comparable == 0 && g.menu == 1);
    const int source = (twin ? g.twin : g.screen) - 1;
    int source_column = 2;   // comparable column 1 for the whole grid
    // Column 1 is the subject and columns 2 to 4 the comparables of one menu. Comparable 5 becomes
    // column 3; with menu A shown, it is read from the twin starting at bounds[2].
    if (!c.whole) source_column = c.comparable == 0 ? 1 : c.comparable <= 3 ? c.comparable + 1 : c.comparable - 2;
    report_reader r;
    if (!open_report_at_value(r, extraction.path, values_before(source) + g.bounds[static_cast<size_t>(source_column - 1)]))
        return false;
    field_item* fields = load_table[g.screen - 1].fields;
    // A single copy covers one column, from its bound up to the next. The whole-grid copy starts
    // at comparable column 1 and runs to the last field of the screen, so it also takes the items
    // after the grid part but leaves the subject column alone.
    const int first = c.whole ? g.bounds[1] : g.bounds[static_cast<size_t>(target_column - 1)];
    const int end = c.whole ? count_field_items(fields) : g.bounds[static_cast<size_t>(target_column)];
    const bool subject_into_comp = !c.whole && c.comparable == 0;
    for (int item = first; item < end; ++item) {
        std::string value;
        const int row = item - first;
        // The row map is used only to tell whether a row has a subject item. The values themselves
        // come in file order, so the mapped rows must follow the order of the subject column.
        // Unmapped rows get an empty value, which clears the target field.
        if (subject_into_comp && (row >= static_cast<int>(g.row_map.size()) || g.row_map[static_cast<size_t>(row)] < 0)) {
            // no subject counterpart: nothing is read, the position stays
        } else if (take_insertion(extraction.insertions, extraction.position++)) {
        } else if (!read_report_value(r, text_field.text_buffer.data(), text_buffer_size)) {
            return false;
        } else {
            value = text_field.text_buffer.data();
        }
        // A declined adjustment is still read, to keep file and position in step, and only then
        // emptied. The target's old adjustment is thus cleared, not kept.
        if (!c.adjustments && fields[item].kind() == kind_adjustment) value.clear();
        out.emplace_back(item, std::move(value));
    }
    return true;
}

// A value into a grid field: one too long for it loses its leading blanks.
void store_comp_value(field_item& f, std::string value) {
    // For a field of length 5, two blanks followed by 12500 become 12500. A value that fits keeps
    // its blanks, and an overlong one made up of blanks becomes empty.
    if (value.size() > f.length) value.erase(0, value.find_first_not_of(' ') == std::string::npos ? value.size() : value.find_first_not_of(' '));
    set_field_text(f, value.c_str());
}

bool gba_option_set() {
    field_place p;
    if (!resolve_field_id("BO-1-4", p)) return false;
    // Screen lists hold numbers from 1 and end with 0. The screen has to be loaded before its
    // field value can be looked at.
    const uint8_t list[] = {static_cast<uint8_t>(p.screen + 1), 0};
    load_screens(list);
    const field_item& f = load_table[p.screen].fields[p.item];
    return f.value && get_field_number(f) != 0;
}

}  // namespace

// Either call may be null; extract_comp tests each one before using it.
extraction_calls extraction_steps{auto_gba_adjustment, recalc_sales_adjustments};

// Works only from a grid page with the cursor in columns 1 to 4. Column 1, the subject's, means
// the whole grid on both menus; columns 2 to 4 receive one chosen comparable on the current menu.
void extract_comp() {
    const int shown = current_screen_number();
    const grid_page* current = grid_page_of_screen(shown);
    if (!current || entry.grid_column < 1 || entry.grid_column > 4) return;
    save_window(dialog_save);
    extract_dialog(0);
    if (!extract_dialog(2)) {
        restore_window(dialog_save);
        return;
    }
    const bool whole = entry.grid_column == 1;
    int comparable = 0;
    if (!whole && (comparable = extract_dialog(3)) < 0) {
        restore_window(dialog_save);
        reset_extraction();
        return;
    }
    int adjustments = 1;
    // Copying the subject skips this question and leaves adjustments at 1. For the others, 0 means
    // without adjustments and a negative value cancels before anything has been changed.
    if ((whole || comparable != 0) && (adjustments = extract_dialog(5)) < 0) {
        restore_window(dialog_save);
        reset_extraction();
        return;
    }
    restore_window(dialog_save);

    std::vector<const grid_page*> pages;
    for (int menu : {0, 1})
        for (const grid_page& g : grid_pages())
            if (g.kind == current->kind && g.menu == menu && (whole || menu == current->menu)) pages.push_back(&g);
    for (const grid_page* g : pages) {
        std::vector<std::pair<int, std::string>> values;
        // Each page is read completely before its first store, so a bad page is left untouched,
        // while pages copied before it stay copied.
        if (!read_comp_page({*g, whole, comparable, adjustments == 1}, entry.grid_column, values)) {
            bad_report();
            break;
        }
        const uint8_t list[] = {static_cast<uint8_t>(g->screen), 0};
        load_screens(list);
        field_item* fields = load_table[g->screen - 1].fields;
        for (auto& [item, value] : values) {
            store_comp_value(fields[item], std::move(value));
            if (g->screen == shown) draw_value(fields, item);
        }
    }
    // The adjustments and their totals follow what was copied, also when a
    // later page failed: each extracted sales column is recomputed, so the
    // report saved next holds them, whatever the GBA option.
    if (current->kind == sales_grid) {
        const bool gba = extraction_steps.auto_gba_adjustment && gba_option_set();
        const int kept = entry.grid_column;
        for (int menu : {0, 1}) {
            if (!whole && menu != current->menu) continue;
            for (int column = 2; column <= 4; ++column) {
                if (!whole && column != kept) continue;
                // The recalculating calls take no column argument, so the column is passed through
                // entry.grid_column and put back after the loops. The GBA adjustment runs first,
                // so that the sales recalculation sees its result.
                entry.grid_column = column;
                if (gba) extraction_steps.auto_gba_adjustment(gba_rows[menu], recalculate);
                if (extraction_steps.recalc_sales_adjustments)
                    extraction_steps.recalc_sales_adjustments(gba_rows[menu], recalculate);
            }
        }
        entry.grid_column = kept;
    }
    reset_extraction();
    load_current_page();
}

namespace {

constexpr rect_tlbr whole_screen{0, 0, 24, 79};

// The other report's section loaded on its own: the lines of the loaded chain
// (first, last), its default text before the first user line given back; -1
// when nothing was loaded. The section's own lines are set aside meanwhile and
// put back.
struct loaded_chain {
    int first = -1, last = -1;
};
loaded_chain load_other_section(int section, const std::string& path) {
    addenda_row& row = addenda_table[static_cast<size_t>(section)];
    const int16_t own = row.first_line;
    // Emptying the row's chain makes load_addenda build a separate one. The section's own lines
    // stay allocated but are reachable only through own until first_line is restored, so there
    // must be no return in between.
    row.first_line = -1;
    const addenda_load_result r = load_addenda(1, section, path.c_str(), 0);
    loaded_chain out;
    if (make_section_resident(section)) {
        const bool taken = r == addenda_loaded || r == addenda_short;
        // When the load failed, keep is -1 and the loop below frees everything that was loaded.
        // Otherwise it removes lines from the front until the first user line heads the chain.
        const int keep = taken ? first_user_line(section) : -1;
        while (row.first_line != -1 && row.first_line != keep) chain_remove(row.first_line, row.first_line);
        out.first = row.first_line;
        out.last = chain_last(row.first_line);
    }
    row.first_line = own;
    return out;
}

bool same_file(const std::string& a, const std::string& b) {
    std::error_code ec1, ec2;
    const auto ca = std::filesystem::weakly_canonical(a, ec1), cb = std::filesystem::weakly_canonical(b, ec2);
    // If either path cannot be resolved the answer is false, and the caller treats the files as
    // different.
    return !ec1 && !ec2 && ca == cb;
}

// Splits the line at the column when text follows; the new line, or -1.
int split_line(int section, int line, int column) {
    addendum_line* l = line_at(line);
    // Only a real cut inside the text is made. At column 0 or at the line's end there is nothing
    // to divide, and insert_other_text handles those places without a new line.
    if (!l || column <= 0 || column >= line_length(*l)) return -1;
    const int n = alloc_addendum_line(section);
    addendum_line* nl = line_at(n);
    if (!nl) return -1;
    std::snprintf(nl->text, sizeof nl->text, "%s", l->text + column);
    // The paragraph end moves to the tail, because the head now runs on into the new line.
    // Splitting HELLO WORLD at column 6 leaves "HELLO " without the mark and gives WORLD whatever
    // mark the line had.
    nl->flags = static_cast<uint8_t>(l->flags & line_paragraph_end);
    l->text[column] = 0;
    l->flags = static_cast<uint8_t>(l->flags & ~line_paragraph_end);
    chain_link_after(addenda_table[static_cast<size_t>(section)].first_line, line, n);
    return n;
}

// Undoes split_line: the tail's text and paragraph end go back to the line before the tail is
// removed from the chain.
void join_line(int section, int line, int split) {
    addendum_line* l = line_at(line);
    addendum_line* nl = line_at(split);
    if (!l || !nl) return;
    std::snprintf(l->text + std::strlen(l->text), sizeof l->text - std::strlen(l->text), "%s", nl->text);
    l->flags = static_cast<uint8_t>(l->flags | (nl->flags & line_paragraph_end));
    chain_remove(addenda_table[static_cast<size_t>(section)].first_line, split);
}

// point is the existing line that the new text goes in front of, or -1 for the end of the section.
// At column 0 it is the cursor's line, inside a line the split-off tail, and past the text the
// next line. Returns 0 with cursor and text as they were when nothing was loaded.
int insert_other_text(int section, int& line, int& column, bool append) {
    addenda_row& row = addenda_table[static_cast<size_t>(section)];
    const std::string path = addenda_host_path();
    int point = -1, split = -1;
    if (!append) {
        const addendum_line* l = line_at(line);
        if (column > 0 && l && column < line_length(*l)) {
            if ((split = split_line(section, line, column)) == -1) return 0;
            point = split;
        } else if (column == 0) {
            point = line;
        } else {
            point = l ? l->next : -1;
        }
    }
    const loaded_chain c = load_other_section(section, path);
    if (c.first == -1) {
        // nothing came: the section is as it was, a split line joined again
        if (split != -1) join_line(section, line, split);
        return 0;
    }
    const addendum_line* p = line_at(point);
    const int after = append || !p ? chain_last(row.first_line) : p->prev;
    chain_insert_after(row.first_line, after, c.first, c.last);
    // After an insertion the cursor stands at the start of the old text that follows it; in the
    // split example that is the W of WORLD. With nothing following, it goes to the end of the last
    // line.
    if (append || point == -1) {
        line = chain_last(row.first_line);
        column = len_of(line);
    } else {
        line = point;
        column = 0;
    }
    return 1;
}

}  // namespace

// Returns 1 when the section's text changed, and only then are line and column moved. how is 0 to
// insert, 1 to append and 2 to replace; a cancelled dialog leaves it at -1, so neither branch
// runs.
int extract_addendum_text(int section, int& line, int& column) {
    if (!make_section_resident(section)) return 0;
    const int kept_mode = text_editor.line_mode;
    // The dialog's prompts run through the same text editor as the section, so the line mode is
    // switched off for them and put back before any text is touched.
    text_editor.line_mode = 0;
    save_window(whole_screen);
    extract_dialog(1);
    int how = -1;
    if (extract_dialog(2)) how = extract_dialog(6);
    restore_window(whole_screen);
    text_editor.line_mode = kept_mode;
    int changed = 0;
    if (how == 0 || how == 1) {
        changed = make_section_resident(section) && insert_other_text(section, line, column, how == 1);
    } else if (how == 2 && make_section_resident(section)) {
        const std::string own = report_host_path();
        // When the named report is the one being edited, its section is reloaded with no path and
        // a last argument of 1. The defaults report is excluded and goes through the addenda path
        // like any other.
        const bool own_file = !own.empty() && same_file(own, extraction.path) && !is_defaults_report(entry.report_name);
        const addenda_load_result r = own_file ? load_addenda(1, section, nullptr, 1)
                                               : load_addenda(1, section, addenda_host_path().c_str(), 0);
        if (r == addenda_damaged) {
            save_window(dialog_save);
            extract_dialog(1);
            extract_dialog(4);
            restore_window(dialog_save);
        }
        changed = r == addenda_loaded || r == addenda_short;
        if (changed) {
            line = last_section_line(section);
            column = 0;
        }
    }
    reset_extraction();
    return changed;
}

// Has to run before these commands can be reached through the hooks. The lambda passes the
// editor's own cursor by reference, so extract_addendum_text moves it directly.
void use_extraction() {
    page_steps.extract_section = extract_section;
    page_steps.extract_comp = extract_comp;
    // Alt-X in the section editor
    section_hooks.extract_section = [](int section) {
        extract_addendum_text(section, section_editor.current_line, section_editor.column);
    };
}
