// The option dialogs reached by Alt-O from the pages an option affects: each
// shows one value of the Options screen (BO-1), lets the user change it,
// stores it and reruns the calculation that depends on it.
#pragma once
#include "calc/hook_tables.h"

// Alt-O on a page: the dialog (or the menu of dialogs) of the current section.
void options_popup();

void option_site_acres();
void option_cost_rounding();
void option_age_life();
void option_functional_after_physical();
void option_gba_factor();
void option_auto_adjust_rounding();
void option_print_adjust_percent();
void option_carry_site_dimensions();
void option_income_rounding();

// The calculations the dialogs rerun (the form's own rules unless a test puts
// fakes here).
struct option_calls {
    field_hook_fn calculate_site_area;
    field_hook_fn carry_site_view;
    field_hook_fn carry_site_dimensions;
    field_hook_fn recalc_cost_approach;
    field_hook_fn age_life_depreciation;
    field_hook_fn auto_gba_adjustment;
    field_hook_fn recalc_income_approach;
};
extern option_calls option_steps;
void reset_option_steps();
// Registers options_popup with the page engine.
void use_options_dialogs();
