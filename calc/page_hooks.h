// Hooks run when a page is drawn, which bring what the page shows up to date
// with what other pages changed (the grids' copied subject columns and
// adjusted totals, the land-use total, the land-to-value ratio, the
// highlighted rating rows), and the two entry hooks of the sales grid's gross
// building area fields.
#pragma once

// Page hooks: they work from the page on screen.
void show_land_use_on_show();
void highlight_rating_rows();
void recalc_grid_on_show();
void copy_twin_subject_column();
// The cost approach page opens with its land-to-value ratio on display.
void show_land_value_ratio_on_show();

// Field-entry hooks; each returns its field.
// The help line of the GBA fields shows the Options screen's adjustment factor.
int show_gba_factor_label(int field, int key);
// The square-foot difference to the subject, shown before the adjustment is typed.
int preview_gba_difference(int field, int key);
