// The gross building area adjustment of the sales grid, computed from the
// square-foot difference to the subject (automatically by the Options
// screen's factor, or by a rate typed as x<rate>), its preview on the status
// line, and the four price ratios of the grid's first page.
#pragma once
#include "calc/hook_tables.h"

// The adjustment for a square-foot difference at a rate, rounded half away
// from zero to the step (0 stands for 100).
double gba_amount(double difference, double rate, double step);

// Exit hook of a comparable's GBA adjustment field; key -3 shows the preview
// of the field about to be entered (the first argument) instead.
int gba_difference_adjustment(int next_field, int key);
// Exit hook of a comparable's GBA; key -3: the first argument is a page-2
// grid row and the current grid column is adjusted.
int auto_gba_adjustment(int next_field, int key);
// Exit hook of the subject's GBA, every comparable of both menus adjusted.
int recalc_all_gba_adjustments(int next_field, int key);
// The ratios of the grid's first page for the column of the field just left,
// or with key -3 for menu A's subject column.
int price_per_gba(int next_field, int key);
int gross_rent_multiplier(int next_field, int key);
int price_per_unit(int next_field, int key);
int price_per_room(int next_field, int key);
