// The print program rptprint, started by the loader with a report or a print
// queue file.
#include "print/print_startup.h"

int main(int argc, char** argv) { return print_main(argc, argv); }
