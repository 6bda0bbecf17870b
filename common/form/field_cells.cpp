/*
 * Turns a field record into the screen cells its value occupies. value_runs decides by the field's
 * kind and, for a wrapped text, takes the rows from layout_runs and widens the continuation rows
 * for their mark.
 */
#include "common/form/field_cells.h"

#include <algorithm>

std::vector<cell_run> layout_runs(const text_layout_row& t) {
    std::vector<cell_run> runs;
    int row = t.row;
    // A first line of 60 with split 40 gives a run of 40 and, one row down in the continuation
    // column, a run of 20.
    if (t.split < t.first_line_width) {
        runs.push_back({row, t.column, t.split});
        runs.push_back({row + 1, t.continuation_column, t.first_line_width - t.split});
        row += 2;
    } else {
        runs.push_back({row, t.column, t.first_line_width});
        row += 1;
    }
    int remaining = t.length - t.first_line_width;
    // Without the width test a continuation width of 0 would loop forever, as remaining would not
    // shrink.
    while (remaining > 0 && t.continuation_width > 0) {
        const int w = std::min<int>(t.continuation_width, remaining);
        runs.push_back({row++, t.continuation_column, w});
        remaining -= w;
    }
    return runs;
}

std::vector<cell_run> value_runs(const field_item& f, bool grid_page) {
    switch (f.kind()) {
        case kind_hidden:
            return {};
        case kind_check: case kind_choice: case kind_rating: case kind_member: case kind_pick:
            return {{f.value_row, f.value_col, 1}};
        case kind_text:
            // Row 0 is scratch, so layout 0 or a number past the table gives one plain run.
            if (f.layout > 0 && f.layout < text_layout_rows) {
                std::vector<cell_run> runs = layout_runs(text_layout[f.layout]);
                if (!grid_page)
                    for (size_t i = 1; i < runs.size(); ++i) {
                        --runs[i].col;  // the '+' or '-' before the row
                        ++runs[i].width;
                    }
                return runs;
            }
            [[fallthrough]];
        default:
            return {{f.value_row, f.value_col, f.length}};
    }
}
