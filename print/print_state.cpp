/*
 * Defines the shared print state and hook table.
 */
#include "print/print_state.h"

print_state pstate;
print_hooks phooks;

// Hooks in phooks stay installed.
void reset_print_state() { pstate = print_state{}; }
