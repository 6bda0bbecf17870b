// Saving the report from the form entry program, and the exit warning.
#pragma once
#include <string>

// The report file's host path for report_path (rebuilt first); empty when the
// name does not resolve.
std::string report_host_path();
// Rebuild report_path from report_name: DEFPATH for DEFAULTS, else DATPATH.
// False when the path does not fit.
bool build_report_path();

// What a save says when the report is open to read only, and saying it on
// row 24 (again, after a menu screen is drawn over it).
constexpr char read_only_not_saved[] = "Read only: Report NOT saved";
void tell_read_only();
// After a save that failed (save_report_once gave non-zero): "Report NOT
// saved" at a place (row 24 of a page by default), and a beep; open to read
// only, the read-only text instead.
constexpr char report_not_saved[] = "Report NOT saved";
void tell_not_saved(int row = 24, int col = 23);

// Saving the addenda with the report; the addendum writer fills it in at
// start-up (a null entry saves no addenda).
struct dialog_calls {
    // 0 when written; else the file's host path and the system's error number.
    int (*save_addenda)(std::string& path, int& error) = nullptr;
};
extern dialog_calls dialog_steps;

// The place in the form that a save writes into the report header.
void note_place();
// One save of report and addenda without the Abort/Retry prompt (F2, the exit
// warning's F3): 0 when the report was written. Open to read only, neither is
// written: the save says so and gives save_not_saved (so does the one below).
int save_report_once();
// The save with the Abort/Retry prompt on row 23 (final save and autosave).
// backup: keep the previous file under this host path when the save succeeds.
// 0 when written, non-zero after Abort. The addenda are saved either way.
// With release the values are freed, only once report and addenda are saved.
int save_report_with_retry(int release, const std::string& backup = {});
// A report whose folder cannot be written is told so when it is opened:
// the reason and the folder, then Enter.
void tell_if_unwritable(const std::string& host);
// Two lines on rows 22 and 23 before the first page, then Enter.
void tell_before_first_page(const std::string& first, const std::string& second);

// "Exit Without Saving? (Y/N)": 1 leave (Y, or F3 after a save that
// succeeded), 0 stay.
int exit_warning();
// "Import Market Grid Data from MLS? Y": 1 yes (Enter too), 0 no.
int confirm_grid_transfer(int key);
// "ZAP Comp <Y/N>? N" on a grid page, "ZAP Addendum <Y/N>? N" in the section
// editor's line mode, else "ZAP Screen <Y/N>? N": 1 yes.
int confirm_zap();
