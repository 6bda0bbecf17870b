#include "engine/dialogs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "common/console.h"
#include "common/host_file.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/report_file.h"
#include "engine/entry_state.h"
#include "engine/text_editor.h"
#include "platform/dos.h"

// Hooks into the program's other steps. With save_addenda unset there are no addenda to write, and
// that counts as success.
dialog_calls dialog_steps;

// On failure the old path is cleared, so a path built for an earlier report name cannot be used by
// mistake.
bool build_report_path() {
    char path[80];
    if (!build_row_path(path, report_path_row(entry.report_name.c_str()), entry.report_name.c_str())) {
        entry.report_path.clear();
        return false;
    }
    entry.report_path = path;
    return true;
}

// Empty when the path cannot be built or resolved, or when it names a device rather than a file;
// the save functions turn that into save_failed without calling save_report.
std::string report_host_path() {
    if (!build_report_path()) return {};
    dos::resolved r;
    if (dos::resolve(entry.report_path, r) != 0 || !r.device.empty()) return {};
    return r.host;
}

namespace {

void blank_status_row() {
    // Stops at column 21, so the read-only notice that starts at column 23 survives this call.
    for (int c = 0; c < 22; ++c) put_char_at(24, c, ' ', 11);
}

// "Error writing %s:  A=Abort/R=Retry " on row 23 and why on row 24: true
// to try again.
bool retry_prompt(const std::string& file, const std::string& why) {
    char text[160];
    std::snprintf(text, sizeof text, write_error_prompt, file.c_str());
    // The reason stays left of the field's kind (columns 73 to 79), which
    // is kept whole.
    set_text_position(24, 0);
    put_char_run(73, ' ', 11);
    put_text(24, 1, fit_width(why, 71).c_str(), 9);
    const kept_row frame = keep_row(23);
    put_prompt(23, 4, text, 9);
    const int k = wait_key_in("AR\r", 1);
    put_back(frame);
    set_text_position(24, 0);
    put_char_run(73, ' ', 11);
    return k == 'R' || k == '\r';
}

// Open to read only: nothing is written, and row 24 says so.
bool refused_read_only() {
    if (!entry.read_only) return false;
    tell_read_only();
    return true;
}

// The addenda after the report: with prompt, Abort/Retry as for the report.
bool addenda_saved(bool prompt) {
    // Without prompt the first failure ends the loop. With it, each Retry calls the hook again,
    // which supplies the file and the error for the next question.
    if (!dialog_steps.save_addenda) return true;
    for (;;) {
        std::string path;
        int error = 0;
        if (dialog_steps.save_addenda(path, error) == 0) return true;
        if (!prompt || !retry_prompt(std::string(host_file::name_of(path)),
                                     failure_reason(error, host_file::directory_of(path))))
            return false;
    }
}

}  // namespace

void tell_read_only() {
    blank_status_row();
    put_text(24, 23, read_only_not_saved, 9);
}

void tell_not_saved(int row, int col) {
    if (entry.read_only) {
        tell_read_only();
        return;
    }
    put_text(row, col, report_not_saved, 9);
    beep();
}

// Must run before save_report, so that the report being written carries the current place. The
// fields are one byte wide, so values above 255 would be cut.
void note_place() {
    report.position_menu = static_cast<uint8_t>(entry.position_menu);
    report.current_menu = static_cast<uint8_t>(entry.current_menu);
    report.current_section = static_cast<uint8_t>(entry.current_section);
    report.current_page = static_cast<uint8_t>(entry.current_page);
}

int save_report_once() {
    if (refused_read_only()) return save_not_saved;
    note_place();
    const std::string path = report_host_path();
    int r = path.empty() ? save_failed : save_report(path, 0);
    // addenda_saved stands first in the condition so that the addenda are tried even after the
    // report failed. Their failure changes only a result that was save_ok; the report's own result
    // is kept.
    if (!addenda_saved(false) && r == save_ok) r = save_failed;
    blank_status_row();
    return r;
}

int save_report_with_retry(int release, const std::string& backup) {
    if (refused_read_only()) return save_not_saved;
    int r = save_failed;
    note_place();
    for (;;) {
        const std::string path = report_host_path();
        // The values stay until the addenda are saved too: a save that fails
        // at any step leaves the user in the report with everything typed.
        r = path.empty() ? save_failed : save_report(path, 0, backup);
        // Abort at "Disk Full!" has answered already.
        if (r == save_ok || r == save_not_saved ||
            !retry_prompt(entry.report_path, failure_reason(report.save_error, report.save_folder)))
            break;
    }
    // The addenda are saved either way; asked about only when the report was.
    if (!addenda_saved(r == save_ok) && r == save_ok) r = save_failed;
    if (r == save_ok && release) release_report_values();
    // The saves' progress figures go, whatever the result.
    blank_status_row();
    return r;
}

void tell_before_first_page(const std::string& first, const std::string& second) {
    for (int row = 22; row <= 24; ++row) {
        set_text_position(row, 0);
        put_char_run(80, ' ', 11);
    }
    put_text(22, 0, fit_width(first, 80).c_str(), 9);
    put_text(23, 0, fit_width(second, 80).c_str(), 9);
    put_text(24, 0, "Hit RETURN when ready", 9);
    wait_key_in("\r", 0);
    for (int row = 22; row <= 24; ++row) {
        set_text_position(row, 0);
        put_char_run(80, ' ', 11);
    }
}

void tell_if_unwritable(const std::string& host) {
    if (host.empty()) return;
    const std::string dir = host_file::directory_of(host);
    // Creating a file in a directory takes both write and search permission on it. The result only
    // leads to a warning; nothing is blocked here.
    if (::access(dir.c_str(), W_OK | X_OK) == 0) return;
    // errno has to be read right after access fails, before another call can change it.
    const std::string why = failure_reason(errno, dir);
    tell_before_first_page("Report " + entry.report_path + " cannot be saved:", why);
}

namespace {

// Top, left, bottom, right: one row and one column beyond the frame drawn at columns 20 to 59 and
// rows 8 to 14. Each caller of open_dialog must restore this same area.
constexpr rect_tlbr dialog_area{8, 20, 15, 60};

void open_dialog() {
    save_window(dialog_area);
    draw_frame(20, 8, 59, 14, nullptr, 10);
}

// Read keys until one of the set (letters either case); the key read.
key_code dialog_key(const char* letters, bool with_f3) {
    // The set must be in capitals, because the key is raised before the search. Enter is returned
    // even though it is not in the set, and each caller decides what it means. The test k > 0
    // keeps a zero key from matching the set's terminator.
    for (;;) {
        const key_code k = get_key();
        if (k == key::enter || (with_f3 && k == key::f3)) return k;
        if (k > 0 && k < 0x80 && std::strchr(letters, to_upper(k))) return static_cast<key_code>(to_upper(k));
    }
}

}  // namespace

int confirm_grid_transfer(int) {
    open_dialog();
    put_text(11, 22, "Import Market Grid Data from MLS? Y", 10);
    set_cursor(11, 56);
    const key_code k = dialog_key("YN", false);
    restore_window(dialog_area);
    // Enter means yes, as the Y shown suggests. The cursor sits on that Y: the text starts at
    // column 22 and the Y is 34 characters on, at 56.
    return k != 'N';
}

// Only the wording and cursor column depend on what is being edited, and a grid column is tested
// before line mode. The clearing itself is left to the caller.
int confirm_zap() {
    open_dialog();
    if (entry.grid_column) {
        put_text(11, 31, "ZAP Comp <Y/N>? N", 10);
        set_cursor(11, 47);
    } else if (text_editor.line_mode) {
        put_text(11, 29, "ZAP Addendum <Y/N>? N", 10);
        set_cursor(11, 49);
    } else {
        put_text(11, 30, "ZAP Screen <Y/N>? N", 10);
        set_cursor(11, 48);
    }
    const key_code k = dialog_key("YN", false);
    restore_window(dialog_area);
    // Here Enter means no, matching the N under the cursor, so a destructive step needs an
    // explicit Y.
    return k == 'Y';
}

// Returns 1 to leave and 0 to stay. N and Enter both stay.
int exit_warning() {
    open_dialog();
    put_text(9, 36, "WARNING!", 10);
    put_text(10, 22, "You Are About To Exit Without Saving", 10);
    put_text(11, 26, "Exit Without Saving? (Y/N)", 10);
    put_text(13, 28, "or F3 to Save and Exit", 10);
    set_cursor(11, 52);
    const key_code k = dialog_key("YN", true);
    restore_window(dialog_area);
    if (k == 'Y') return 1;
    if (k != key::f3) return 0;
    // Save and exit only when the save worked; otherwise the user is told
    // and stays, with nothing lost.
    if (save_report_with_retry(0) != save_ok) return 0;
    blank_status_row();
    return 1;
}
