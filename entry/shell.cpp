#include "entry/shell.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "addenda/addenda_file.h"
#include "addenda/field_documents.h"
#include "addenda/line_store.h"
#include "addenda/section_editor.h"
#include "calc/hook_tables.h"
#include "common/console.h"
#include "common/custom_labels.h"
#include "common/dos_files.h"
#include "common/ems_cache.h"
#include "common/host_file.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "entry/calculator.h"
#include "calc/comparable_grids.h"
#include "engine/dialogs.h"
#include "entry/draw_menu.h"
#include "entry/drawing_import.h"
#include "entry/extraction.h"
#include "entry/menus.h"
#include "entry/options_dialogs.h"
#include "engine/page_driver.h"
#include "engine/page_engine.h"
#include "platform/dos.h"
#include "platform/ems.h"
#include "platform/heap.h"
#include "platform/keys.h"
#include "platform/session.h"
#include "platform/video.h"
#include "platform/office_file.h"

// The whole state goes back to its defaults first; menu 0 is made current afterwards, since the
// assignment would wipe out what that sets.
void reset_entry_state() {
    entry = entry_program_state{};
    make_menu_current(0);
}

namespace {

// The addenda's save within the report's saves, with what went wrong.
int save_addenda_for_report(std::string& path, int& error) {
    // The save comes first because the path and the error are read from what it leaves in
    // addenda_files.
    const int r = save_addenda();
    path = addenda_files.save_path;
    error = addenda_files.save_error;
    return r;
}

// A damaged, cut or unreadable addenda file, and what becomes of it.
void tell_addenda_notice() {
    if (addenda_files.load_notice.empty()) return;
    const std::string& kept = addenda_files.kept_copy;
    tell_before_first_page(addenda_files.load_notice,
                           !addenda_files.unreadable_path.empty()
                               ? "in " + host_file::directory_of(addenda_files.unreadable_path) +
                                     "; addenda typed now are not saved."
                           : kept.empty() ? "The file is moved aside, untouched, when the report is saved."
                                          : "The untouched file is kept beside it as " +
                                                std::string(host_file::name_of(kept)));
}

bool file_exists(const std::string& host) {
    struct stat st {};
    return !host.empty() && ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A report opened empty beside a backup that holds values: the digest of its
// values as opened. While they are unchanged, a save keeps that backup.
bool empty_beside_backup = false;
uint64_t opened_digest = 0;

// The backup a leaving save keeps, as the settings ask; none when there is no
// previous file, or when it would replace a backup holding values with a
// report that was opened empty and not typed in.
std::string leaving_backup(const std::string& host) {
    if (!keep_backup() || !file_exists(host)) return {};
    if (empty_beside_backup && report_values_digest() == opened_digest) return {};
    return backup_name(host);
}

// The save of F3 on a page, with the backup the settings ask for; once it has
// succeeded the program leaves without saving again. 0 when written.
int save_for_leaving() {
    const int r = save_report_with_retry(0, leaving_backup(report_host_path()));
    if (r == save_ok) entry.leaving_saved = true;
    return r;
}

// A DOS directory of a path_table row as a host folder; empty when unmapped.
std::string row_host_dir(int row) {
    char dos_dir[80];
    if (!build_row_path(dos_dir, row, "")) return {};
    dos::resolved r;
    if (dos::resolve(dos_dir, r) != 0 || r.host.empty()) return {};
    return r.host;
}

// Gives the folder named by TEMP. A value with a drive letter, such as C:\TEMP, is resolved as a
// DOS path; one such as /tmp is taken as it stands. Unset, empty or unresolvable gives an empty
// string.
std::string temp_host_dir() {
    const char* t = std::getenv("TEMP");
    if (!t || !*t) return {};
    if (std::strlen(t) >= 2 && t[1] == ':') {
        dos::resolved r;
        return dos::resolve(t, r) == 0 ? r.host : std::string();
    }
    return t;
}

void make_resident(const uint8_t* screens) { load_screens(screens); }

// The row is checked against the page table because this can be asked while no page is open; -1
// then means no screen.
int current_page_screen() {
    if (!entry.pages || entry.page_row < 0 || entry.page_row >= count_pages()) return -1;
    return screen_of_fields(entry.pages[entry.page_row].fields);
}

int emergency_report_save(char* path, size_t size) {
    const std::string host = report_host_path();
    // The path is filled in before the early returns, so the caller has the name in every case.
    std::snprintf(path, size, "%s", entry.report_path.c_str());
    // Open to read only there is nothing of this station's to keep.
    if (entry.read_only) return save_ok;
    return host.empty() ? save_failed : save_report(host, 1);
}

void routine(int code, const char* text) { exit_program(code, text); }

// Input that ends (a closed terminal, the end of a key script) saves what is
// being edited and leaves, as F3 would, without waiting for anything.
void input_ended() {
    if (editing_report() && entry.save_on_exit && !entry.read_only) {
        // Cleared before the saves, so that if the input is reported as ended once more during
        // them, the save is not started a second time.
        set_editing_report(false);
        const std::string host = report_host_path();
        if (!host.empty()) save_report(host, 1);
        save_addenda();
    }
    // Code 0 matters here: with another code exit_program would wait for a Return that can no
    // longer come.
    exit_program(0, "Keyboard input ended.");
}

// Connects the modules to each other and to this program. It runs before the report's path is
// known, so nothing here may work with the path directly; the hooks fetch it when they are called.
void bind_program() {
    set_exit_routine(routine);
    keys::set_end_of_input_handler(input_ended);
    set_idle_hook([] { idle_hook(); });
    bind_screen_table(load_table);
    screen_store.current_screen = current_page_screen;
    screen_store.addenda_swap_size = addenda_swap_size;
    screen_store.create_addenda_file = create_addenda_swap_file;
    bind_section_cache();
    memory_hooks hooks;
    hooks.ems_allocate_caches = ems_allocate_caches;
    hooks.ems_free_caches = ems_free_caches;
    hooks.init_addendum_store = alloc_line_buffer;
    // The report's path and the temporary folder are worked out at the time of the call, because
    // binding happens before build_report_path.
    hooks.create_swap_files = [](int space_check) {
        create_swap_files(space_check, report_host_path(), temp_host_dir());
    };
    set_memory_hooks(hooks);
    emergency_save save;
    save.save_report = emergency_report_save;
    save.save_addenda = [] { save_addenda(); };
    set_emergency_save(save);
    dialog_steps.save_addenda = save_addenda_for_report;
    use_calculator();
    use_page_engine();
    use_hook_tables();
    use_section_editor();
    use_draw_menu();
    use_drawing_import();
    use_options_dialogs();
    use_comparable_grids();
    use_extraction();
    // F6, Shift-F6 and Alt-F6 in text fields: documents and scraps.
    install_documents_keys();
    documents_context.documents_file_name = [](char* buf, size_t size) { return documents_file_name(buf, size); };
    page_steps.leaving_save = save_for_leaving;
    page_steps.clear_documents_status = [] {
        clear_documents_status();
        release_documents_files();
    };
}

// Compares without regard to case, and a missing argument (null) matches nothing.
bool is_word(const char* arg, const char* word) { return arg && strcasecmp(arg, word) == 0; }

// The keys that end main_loop and so lead to leave_program.
bool is_leaving(int k) { return k == key::f3 || k == key::alt_m || k == key::alt_p; }

// Forgets the remembered place but leaves resume_pending alone, so callers set that flag
// themselves.
void clear_resume_state() {
    entry.resume_section = no_place;
    entry.resume_page = 0;
    entry.resume_field = no_place;
    entry.arrival_field = no_place;
}

int pages_in_section(int menu, int section) {
    int n = 0;
    for (const page_row_entry& r : menu_pages(menu))
        if (r.section == section) ++n;
    return n;
}

// True only for a regular file of length 0; a missing file is not empty in this sense.
bool file_empty(const std::string& host) {
    struct stat st {};
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

// Set when an existing report was loaded without a place to resume; start_up then returns 0
// instead of a section.
bool started_in_menu = false;

// A report file without values (empty, or a header alone) next to a backup
// that holds values: the user is told where the backup is, and it is kept.
void tell_if_empty_beside_backup(const std::string& host) {
    empty_beside_backup = false;
    struct stat st {};
    if (host.empty() || ::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > static_cast<off_t>(report_header_size + 1))
        return;
    if (!file_holds_values(backup_name(host))) return;
    empty_beside_backup = true;
    opened_digest = report_values_digest();
    tell_before_first_page("Report " + entry.report_path + " is empty.",
                           "Its backup " + backup_name(entry.report_path) + " holds values and is kept.");
}

// The report is taken for the whole session, so that no other station writes
// over it. Held elsewhere, the user is told before the first page and may read
// it only (R) or go back to the file selector (F3 or Esc). Where no take can be
// made at all (a lock file that cannot be made or taken), the user is told why
// and has the same choice: a report open without its take could be saved over
// another station's changes.
void take_report() {
    entry.read_only = false;
    const int take = take_for_session(entry.report_path.c_str());
    // A folder that cannot be written: the report cannot be saved either, as
    // opening it says.
    if (take == take_done || take == take_unwritable) return;
    constexpr rect_tlbr area{8, 9, 15, 71};
    save_window(area);
    draw_frame(9, 8, 70, 14, nullptr, 10);
    char text[160];
    if (take == take_held) {
        std::snprintf(text, sizeof text, "Report %.40s is in use at another station", entry.report_name.c_str());
    } else {
        std::snprintf(text, sizeof text, "Report %.40s cannot be taken for changes", entry.report_name.c_str());
        char why[160];
        std::snprintf(why, sizeof why, "%.60s", take_failure_reason());
        put_text(11, 40 - static_cast<int>(std::strlen(why)) / 2, why, 10);
    }
    put_text(10, 40 - static_cast<int>(std::strlen(text)) / 2, text, 10);
    put_text(12, 19, "R = Open to Read Only   F3 = File Selector", 10);
    beep();
    for (;;) {
        const key_code k = get_key();
        if (k == 'R' || k == 'r') break;
        if (k == key::f3 || k == key::esc) {
            restore_window(area);
            entry.save_on_exit = false;
            leave_program(key::f3);
        }
    }
    restore_window(area);
    entry.read_only = true;
}

}  // namespace

int open_report(const std::string& host_path) {
    report.documents.fill(0);
    const int r = load_report(host_path);
    if (r != load_ok) {
        if (report.header_read && loaded_signature_ok() && loaded_version() != report_version) {
            char text[80];
            std::snprintf(text, sizeof text, "First Run Maint to Convert Old %s File.", file_type_code().c_str());
            exit_with_message(1, text);
        }
        // A report file that is there but cannot be read is kept as it is:
        // opening it blank would let the next save write over it.
        if (r == load_damaged && !file_empty(host_path)) {
            char text[200];
            const std::vector<std::string> refused = office_file::take_refusals();
            const std::string why = refused.empty() ? "" : " (" + refused.front().substr(refused.front().find(": ") + 2) + ")";
            std::snprintf(text, sizeof text, "Report %s cannot be read%s; the file is kept as it is.",
                          entry.report_path.c_str(), why.c_str());
            exit_with_message(1, text);
        }
        blank_all_screens();
        return 0;
    }
    if (!loaded_checksum_matches()) return 1;
    const int menu = report.loaded_header[header_at::menu];
    if (menu < menu_count) {
        make_menu_current(menu);
        entry.position_menu = menu;
        const int section = report.loaded_header[header_at::section];
        if (menu_table[menu].sections[0] && section && std::strchr(menu_table[menu].sections, section) &&
            !std::strchr(menu_table[menu].further_1, section) && !std::strchr(menu_table[menu].further_2, section)) {
            const int page = report.loaded_header[header_at::page];
            entry.resume_section = section;
            // A page beyond the section's pages opens its first page.
            entry.resume_page = page < pages_in_section(menu, section) ? page : 0;
            entry.arrival_field = 0;
            entry.resume_pending = true;
        }
    }
    return 1;
}

int start_up(int argc, char** argv) {
    session::begin();
    ignore_break();
    set_editing_report(false);
    reset_entry_state();
    bind_program();
    check_loader_block(lb::logon_value);
    entry.autosave_countdown = autosave_pages();
    heap::set_budget(static_cast<size_t>(loader_heap_budget(static_cast<long>(heap::default_budget))));
    if (const long pages = loader_ems_pages(); pages > 0) ems::install(static_cast<size_t>(pages));
    // Without a report nothing is set up, so no file is touched.
    if (argc < 2 || !argv[1][0]) exit_program(0, "Loading Previous Program...");
    entry.report_name = std::string(argv[1]).substr(0, 79);
    if (!build_report_path()) exit_program(1, "The report's name is too long for its directory.");
    const char* mode = argc > 2 ? argv[2] : nullptr;
    const bool create = is_word(mode, "create");

    addenda_files.places = addenda_places{entry.report_name, file_type_code(), row_host_dir(ADDPATH),
                                          row_host_dir(DEFPATH)};
    init_work_buffers(1);
    load_custom_labels(make_resident, row_host_dir(MASPATH).c_str());
    take_report();
    put_text(12, 22, "Loading Report - Please Wait...(   )", 9);
    entry.current_field = no_place;
    const std::string host = report_host_path();
    const int existing = open_report(host);
    tell_if_empty_beside_backup(host);
    tell_if_unwritable(host);

    int start;
    started_in_menu = false;
    if (existing && !create) {
        start = key::enter;
        if (!entry.resume_pending) started_in_menu = true;
    } else {
        make_menu_current(0);
        entry.position_menu = 0;
        start = menu_table[0].pages[0].section;
    }
    load_addenda(0, -1, nullptr, create ? 1 : 0);
    tell_addenda_notice();
    if (create && !entry.read_only) {
        const std::string name = addenda_file_name("DEFAULTS", file_type_code());
        if (file_exists(addenda_files.places.defaults_dir + "/" + name) ||
            file_exists(addenda_files.places.addenda_dir + "/" + name))
            save_addenda();
    }
    if (is_section_letter(start)) {
        clear_resume_state();
        entry.resume_pending = false;
    } else if (!started_in_menu) {
        start = entry.resume_section;
        entry.resume_pending = true;
    }
    reset_buf_pool();
    // The sketch program ran in its own directory: back in the office's, the
    // directory the exchange file was named in and the later programs start in.
    if (is_word(mode, "KITE")) go_home();
    if ((is_word(mode, "DRAW") || is_word(mode, "KITE")) && menu_steps.bring_in_dimensions)
        menu_steps.bring_in_dimensions(mode);
    return started_in_menu ? 0 : start;
}

// Runs the pages and the main menu and returns the key that leaves the program. start is the
// section to open, and 0 begins in the menu.
int main_loop(int start) {
    int key_now = 0;
    bool in_menu = start == 0;
    // start is tested too, because after a change of menu it takes the key the menu ended with,
    // which may be F3 or Alt-P.
    while (!is_leaving(start) && !is_leaving(key_now)) {
        entry.position_menu = entry.current_menu;
        set_editing_report(true);
        // A report without a place to resume opens in the main menu of its
        // menu, where the first section letter opens the page.
        key_now = in_menu ? key::f1 : page_loop(start, 0, 0);
        // Cleared once page_loop has used it, so that the next section does not open at an old
        // page number.
        entry.resume_page = 0;
        bool restart = false;
        if (key_now == key::f1 || key_now == key::shift_f1) {
            // Remembers the section that was left, which is where F4 in the menu returns to.
            if (!in_menu) start = entry.current_section;
            // Copied now because pages opened from the menu overwrite the current field and page.
            int kept_field = entry.current_field, kept_page = entry.current_page;
            for (;;) {
                key_now = main_menu_loop(key_now);
                if (in_menu && is_section_letter(key_now)) {
                    in_menu = false;
                    start = key_now;
                    kept_page = 0;
                    kept_field = 0;
                }
                // Other keys do not end the menu; they are handed back to main_menu_loop.
                if (!is_section_letter(key_now) && key_now != key::alt_p && key_now != key::f3 &&
                    key_now != key::f4)
                    continue;
                // The remembered section and field belong to the menu that was left, so they are
                // dropped and the outer loop begins again with the chosen key.
                if (entry.current_menu != entry.position_menu) {
                    clear_resume_state();
                    entry.resume_pending = false;
                    start = key_now;
                    restart = true;
                    in_menu = false;
                    break;
                }
                if (is_section_letter(key_now)) {
                    entry.current_field = no_place;
                    entry.resume_field = 0;
                    entry.resume_page = 0;
                    // The chosen page runs inside the menu's loop, so leaving it normally comes
                    // back to the menu. Only F3, F4, Alt-P and Alt-M go further out.
                    key_now = page_loop(key_now, 0, 1);
                    // Alt-M leaves a grid page for the listing import, however the page was reached.
                    if (key_now != key::f3 && key_now != key::f4 && key_now != key::alt_p && key_now != key::alt_m)
                        continue;
                }
                // Puts back the place from before the menu, so that returning with F4 finds the
                // same page and field.
                entry.arrival_field = no_place;
                entry.resume_field = kept_field;
                entry.resume_page = kept_page;
                break;
            }
        }
        if (restart) continue;
        if (key_now == key::f4) {
            entry.resume_pending = true;
            if (in_menu) {
                // Nothing was remembered before the first page: start from the menu again.
                entry.resume_pending = false;
            }
        }
    }
    return is_leaving(start) ? start : key_now;
}

// Replaces the extension by the file type code with its last letter changed to K, so a code ABC
// gives .ABK and an empty code gives .K.
std::string backup_name(const std::string& host_path) {
    const size_t slash = host_path.find_last_of('/');
    const size_t dot = host_path.find_last_of('.');
    // A dot before the last slash belongs to a folder name: for /a.b/house nothing is cut off.
    const size_t cut = (dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? host_path.size() : dot;
    std::string code = file_type_code();
    if (code.empty()) code = "K";
    code.back() = 'K';
    return host_path.substr(0, cut) + "." + code;
}

// Builds the command to run next and, for the print and listing programs, the command that brings
// the user back to this report. For the file selector the way back stays empty, and leave_program
// then sets no return command.
hand_over hand_over_for(int key_in) {
    hand_over h;
    const std::string self = program_drive_text(1) + program_dir_text(1) + program_name_text(1) + " " + entry.report_name;
    switch (key_in) {
        case key::alt_p:
            h.next = program_drive_text(2) + program_dir_text(2) + program_name_text(2) + " " + entry.report_name;
            h.back = self;
            h.message = "Loading Print Program...";
            break;
        case key::alt_m:
            h.next = program_drive_text(1) + program_dir_text(1) + "LSTGET.EXE " + entry.report_name;
            h.back = self;
            h.message = "Loading MLS Program...";
            break;
        default:
            h.next = hand_back_selector() ? "orvan.exe" : "selko.exe";
            h.message = "Loading File Selector...";
            break;
    }
    return h;
}

void leave_program(int key_in) {
    set_editing_report(false);
    if (entry.read_only && entry.save_on_exit && key_in == key::f3) {
        // The user asked to save: say that nothing was.
        char text[160];
        std::snprintf(text, sizeof text, "Report %.40s was open to read only: nothing was saved.",
                      entry.report_name.c_str());
        put_text(22, 0, text, 9);
        put_text(24, 0, "Hit RETURN when ready", 9);
        while (get_key() != key::enter) {
        }
        set_text_position(24, 0);
        put_char_run(21, ' ', 11);
    }
    if (entry.save_on_exit && !entry.read_only && !entry.leaving_saved) {
        if (save_report_with_retry(1, leaving_backup(report_host_path())) != save_ok) {
            // Nothing is lost: the user is told and stays in the report.
            set_editing_report(true);
            for (int row = 23; row <= 24; ++row) {
                set_text_position(row, 0);
                put_char_run(80, ' ', 11);
            }
            put_text(23, 0, "Report NOT saved", 9);
            put_text(24, 0, "Hit RETURN when ready", 9);
            beep();
            wait_key_in("\r", 0);
            return;
        }
    }
    const hand_over h = hand_over_for(key_in);
    // A command the slot cannot hold is not handed over cut short.
    if (h.next.size() > lb::max_command || h.back.size() > lb::max_command) {
        char text[100];
        std::snprintf(text, sizeof text, "The command for the next program is longer than %d characters.",
                      static_cast<int>(lb::max_command));
        exit_with_message(1, text);
    }
    set_next_command(h.next.c_str());
    if (!h.back.empty()) set_return_command(h.back.c_str());
    exit_program(0, h.message.c_str());
}

void delete_swap_files() { remove_swap_files(); }

void exit_program(int code, const char* text) {
    show_exit_message(code, text);
    video::refresh();
    session::dump_screen();
    delete_swap_files();
    free_line_buffer();
    free_work_buffers();
    set_cursor_shape(6, 7);
    session::end();
    std::exit(code);
}

// Writes the field's id and the type code, with its last letter changed to D, into the caller's
// buffer, cut to size if necessary. With an empty code the name ends in the dot.
char* documents_file_name(char* buf, size_t size) {
    std::string code = file_type_code();
    if (!code.empty()) code.back() = 'D';
    std::snprintf(buf, size, "%s.%s", entry.field_id.c_str(), code.c_str());
    return buf;
}

int idle_hook() { return 0; }
