// Hooks run when a page is drawn, which bring what the page shows up to date
// with what other pages changed (the grids' copied subject columns and
// adjusted totals, the land-use total, the land-to-value ratio, the
// highlighted rating rows), and the two entry hooks of the sales grid's gross
// building area fields.
#pragma once

// Page hooks (page, section): both arguments are ignored; they work from the
// page on screen.
void show_land_use_on_show(int page, int section);
void highlight_rating_rows(int page, int section);
void recalc_grid_on_show(int page, int section);
void copy_twin_subject_column(int page, int section);
// The cost approach page opens with its land-to-value ratio on display.
void show_land_value_ratio_on_show(int page, int section);

// Field-entry hooks; each returns its field.
// The help line of the GBA fields shows the Options screen's adjustment factor.
int show_gba_factor_label(int field, int key);
// The square-foot difference to the subject, shown before the adjustment is typed.
int preview_gba_difference(int field, int key);
