/*
 * Draws one form page into the shared screen memory and hands the screen back as text.
 * preview_page resets the console state, paints title, frame, boxes, dividers and labels, then
 * walks the field rows of the page's screen up to the end row, and draw_field picks the drawing by
 * kind. An item number is simply a position in that walk, so it follows the order of the field
 * table. preview_text runs preview_page twice, and the reset at its start keeps one picture out of
 * the other.
 */
#include "common/form/page_preview.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/console.h"
#include "common/form.h"
#include "common/form/field_cells.h"
#include "platform/video.h"

std::string page_name(const form_page& p) {
    char t[16];
    std::snprintf(t, sizeof t, "%c%c-%d", p.menu, p.section, p.page);
    return t;
}

std::string field_identifier(const form_page& p, int item) {
    return page_name(p) + "-" + std::to_string(item);
}

namespace {

void put_cut(int row, int col, const std::string& text, int width, int colour) {
    put_text_max(row, col, text.c_str(), colour, width);
}

void draw_field(const field_item& f, bool grid, const std::string& value) {
    const int colour = f.colour();
    switch (f.kind()) {
        case kind_hidden:
            return;
        case kind_check: case kind_choice: case kind_rating: case kind_member: case kind_pick: {
            const std::string& v = value;
            if (v.empty()) {
                put_char_at(f.value_row, f.value_col, '_', 6);
            } else if (v.size() > 1 && (f.kind() == kind_choice || f.kind() == kind_rating)) {
                put_text(f.value_row, f.value_col, v.c_str(), 7);
                // f must refer to the row inside the field table, not to a copy, because layout
                // counts the member rows that follow the head: layout 3 makes the fourth row of
                // the group the last one.
                const field_item* last = &f + f.layout;
                for (int c = f.value_col + static_cast<int>(v.size()); c <= last->value_col; ++c)
                    put_char_at(f.value_row, c, '_', 6);
            } else {
                put_text(f.value_row, f.value_col, v.c_str(), 7);
            }
            return;
        }
        case kind_computed: case kind_display:
            set_text_position(f.value_row, f.value_col);
            put_char_run(f.length, '_', colour);
            put_text(f.value_row, f.value_col, value.c_str(), colour);
            return;
        default: {
            // typed kinds: the layout's empty cells, then the text over them
            text_layout_row one{static_cast<int16_t>(f.length), f.value_row, f.value_col,
                                static_cast<int16_t>(f.length), static_cast<int16_t>(f.length), 0, 0, 0, 0};
            const text_layout_row& t = (f.kind() == kind_text && f.layout > 0) ? text_layout[f.layout] : one;
            const std::vector<cell_run> runs = layout_runs(t);
            for (size_t i = 0; i < runs.size(); ++i) {
                if (i > 0 && !grid) put_char_at(runs[i].row, runs[i].col - 1, (i % 2) ? '+' : '-', 6);
                set_text_position(runs[i].row, runs[i].col);
                put_underscores(runs[i].width);
            }
            size_t at = 0;
            for (const cell_run& r : runs) {
                if (at >= value.size()) break;
                put_cut(r.row, r.col, value.substr(at), r.width, 7);
                at += static_cast<size_t>(r.width);
            }
            return;
        }
    }
}

}  // namespace

std::string preview_page(const form_page& p, bool filled) {
    video::reset();
    reset_window_stack();
    bind_console_settings(nullptr, nullptr, nullptr);
    clear_screen(11);
    // Screens count from 1, so a page with screen 0 would index before the table.
    const screen_layout& s = screen_layouts[p.screen - 1];
    const bool grid = p.grid_column != 0;
    put_text(0, 0, (page_name(p) + "-1").c_str(), 4);
    draw_box(rect_tlbr{s.frame.top, s.frame.left, s.frame.bottom, s.frame.right});
    for (const page_box& b : p.boxes) draw_box(rect_tlbr{b.top, b.left, b.bottom, b.right});
    for (const page_divider& d : p.dividers) draw_divider(divider_spec{d.row, d.col, d.kind, d.length});
    for (const label_item* l = s.labels; l && !l->is_end(); ++l) put_text(l->row, l->col, l->text, l->colour);
    int item = 1;
    int hidden_members = 0;  // members of a head whose text stands across the group
    for (const field_item* f = s.fields; !f->is_end(); ++f, ++item) {
        if (!grid && f->prompt && *f->prompt) put_text(f->prompt_row, f->prompt_col, f->prompt, 4);
        // The cut keeps the identifier inside the field: AA-1-5 has length 2 and shows only AA.
        const std::string value = filled ? field_identifier(p, item).substr(0, f->length) : std::string();
        if (f->kind() == kind_member && hidden_members > 0) {
            // Skipped members still advance f and item in the loop header, so later identifiers
            // stay right.
            --hidden_members;
            continue;
        }
        // A one-character value hides nothing, so in a group whose head has length 1 the members
        // draw their own marks. A row that heads no group sets the count back to 0.
        hidden_members = (f->kind() == kind_choice || f->kind() == kind_rating) && value.size() > 1 ? f->layout : 0;
        draw_field(*f, grid, value);
    }
    return video::dump_text();
}

std::string preview_text(const form_page& p) {
    const std::string name = page_name(p);
    // The two calls may run in either order; the result is the same, since each one resets the
    // screen and returns its own string.
    return name + " (screen " + std::to_string(p.screen) + "), empty\n" + preview_page(p, false) + "\n" + name +
           ", each field holding its own identifier\n" + preview_page(p, true);
}
