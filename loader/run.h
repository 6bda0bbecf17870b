// The loader's run: the private block file, the DOS drives of the office, and
// the loop that starts the file selector and then whatever command slot 1 holds.
#pragma once
#include <string>

#include "loader/settings.h"

namespace zunder {

// The private run folder (0700) with the block file (0600) mapped shared.
struct run_folder {
    std::string dir;
    std::string block_path;
    int lock_fd = -1;   // the block file, locked while this loader runs
};
// Create the folder under XDG_RUNTIME_DIR (else the temporary folder) and the
// block file, map it as this program's loader block. Empty text or the problem.
// Run folders that killed loaders left there are removed first.
std::string create_run_folder(run_folder& rf);
void remove_run_folder(run_folder& rf);

// The state of one loader run; one object, so tests can set it up afresh.
struct loader_run {
    std::string office;      // host folder of the office
    std::string kept_path;   // the kept settings file
    settings cfg;
    bool mono = false;
    int programs_started = 0;
};
// Remove the work files that killed programs left in the office's folders
// (every path row and the swap-file folder) and the per-user folder.
void remove_dead_work_files(const loader_run& run);

// Map the office's drives, make the MASPATH directory current and fill the block.
std::string prepare_run(loader_run& run);

// The file selector's command, as the hand-back byte chooses.
std::string selector_command();

// Set from a signal handler: the loader ends once the running program has.
extern volatile int stop_requested;

// Run first_command, then every command the programs leave in slot 1, until a
// program leaves it empty. Returns the loader's exit code: 0, or 1 when the
// file selector itself could not run.
int run_commands(loader_run& run, std::string first_command);

}  // namespace zunder
