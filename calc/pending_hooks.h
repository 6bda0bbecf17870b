// Handlers of the hook tables whose rules are not written yet. Each runs as
// no_hook (no_page_hook) until its rule's code replaces the line here with a
// declaration of the real function.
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
// Page-hook and field-entry handlers. The land value ratio shown when the
// cost page is drawn is the page-hook form of show_land_value_ratio.
void show_land_use_on_show(int page, int section);
void highlight_rating_rows(int page, int section);
void recalc_grid_on_show(int page, int section);
void copy_twin_subject_column(int page, int section);
inline constexpr page_hook_fn show_land_value_ratio_on_show = no_page_hook;
int show_gba_factor_label(int field, int key);
int preview_gba_difference(int field, int key);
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
