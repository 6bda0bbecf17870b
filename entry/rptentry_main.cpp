// rptentry: the form entry program, started by the loader zunder with the
// report name and an optional mode word.
#include "entry/shell.h"

int main(int argc, char** argv) {
    // A leaving save that failed goes back to the main menu (start 0).
    for (int start = start_up(argc, argv);; start = 0) leave_program(main_loop(start));
}
