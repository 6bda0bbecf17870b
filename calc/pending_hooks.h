// Every handler that the hook tables name, declared in one place for the
// tables and for the code that calls handlers directly.
#pragma once
#include "calc/hook_tables.h"

// Grid navigation.
int move_in_grid(int next_field, int key);
int select_grid_column(int next_field, int key);
// Carries into the grids and the subject screens.
#include "calc/carries.h"
// Site area.
#include "calc/site_area.h"
// Age-life depreciation.
#include "calc/age_life.h"
// Dimension list.
#include "calc/dimension_list.h"
// Invoice.
#include "calc/invoice.h"
// Field-flow and range rules.
#include "calc/field_flow.h"
// The Options screen.
#include "calc/options_rules.h"
// Page-hook and field-entry handlers.
#include "calc/page_hooks.h"
// Cost approach, sales adjustments, GBA adjustment and price ratios.
int recalc_cost_approach(int next_field, int key);
int recalc_sales_adjustments(int next_field, int key);
int gba_difference_adjustment(int next_field, int key);
int auto_gba_adjustment(int next_field, int key);
int recalc_all_gba_adjustments(int next_field, int key);
int price_per_gba(int next_field, int key);
int gross_rent_multiplier(int next_field, int key);
int price_per_unit(int next_field, int key);
int price_per_room(int next_field, int key);
// Room list, rent schedule, income approach.
int recalc_room_list(int next_field, int key);
int copy_unit_line(int next_field, int key);
int recalc_rent_schedule(int next_field, int key);
int recalc_income_approach(int next_field, int key);
