// The Options page (BO-1): the field-exit hooks check the y/n answers, rerun
// the calculations that depend on an option that was changed, and lead the
// cursor through the options in their screen order.
#pragma once

int apply_site_acres_option(int next_field, int key);       // item 1: site area in acres
int apply_cost_options(int next_field, int key);            // items 2, 3, 7: cost rounding, age-life, functional
int apply_adjustment_options(int next_field, int key);      // items 4-6: GBA factor, rounding, print %
int apply_income_rounding_option(int next_field, int key);  // item 8: income rounding
int apply_carry_site_option(int next_field, int key);       // item 9: carry the site dimensions
int flow_options_page(int next_field, int key);             // the cursor in screen order
