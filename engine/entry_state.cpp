/*
 * Defines the one shared state object of the form entry program.
 */
#include "engine/entry_state.h"

entry_program_state entry;
