// Where a field stands on its page: the runs of screen cells its value takes,
// as the page is drawn (wrapped texts by their layout row, with the mark drawn
// before each continuation row on a page without a grid column).
#pragma once
#include <vector>

#include "common/form.h"

struct cell_run {
    int row, col, width;
};

// The value's runs; a hidden field has none. grid_page: no continuation marks.
std::vector<cell_run> value_runs(const field_item& f, bool grid_page);
// The rows of a wrapped text field's layout, as the text is laid out.
std::vector<cell_run> layout_runs(const text_layout_row& t);
