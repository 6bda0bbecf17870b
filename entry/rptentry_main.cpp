// rptentry: the form entry program, started by the loader zunder with the
// report name and an optional mode word.
#include "entry/shell.h"

int main(int argc, char** argv) {
    const int start = start_up(argc, argv);
    leave_program(main_loop(start));
}
