#include "calc/page_hooks.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/field_values.h"
#include "calc/form_fields.h"
#include "engine/hook_dispatch.h"
#include "calc/field_flow.h"
#include "calc/gba_adjustment.h"
#include "calc/hook_tables.h"
#include "calc/sales_adjustments.h"
#include "common/field_number.h"
#include "common/screen_store.h"
#include "calc/comparable_grids.h"
#include "engine/entry_state.h"
#include "engine/page_driver.h"

namespace {

constexpr int land_use_item = 37;  // inside the land-use group: no beep
constexpr int gba_factor_item = 4;  // on the Options screen
constexpr const char gba_mark[] = "[GBA Adj. $";
constexpr size_t gba_places = 6;

}  // namespace

void show_land_use_on_show() { check_land_use_total(land_use_item, hook_key::none); }

void highlight_rating_rows() {
    if (!entry.pages) return;
    const field_item* list = entry.pages[entry.page_row].fields;
    // A page without a field list is passed over; otherwise the list runs up to its end item. Only
    // choice and rating fields have a row to highlight.
    for (int i = 0; list && !list[i].is_end(); ++i) {
        const int kind = list[i].kind();
        if (kind == kind_choice || kind == kind_rating) highlight_rating_row(i, hook_key::backward);
    }
}

void recalc_grid_on_show() {
    const sales_grid_page* page = shown_sales_page();
    if (!page) return;
    const int kept = entry.grid_column;
    for (int column = 2; column <= 4; ++column) {
        // The column tells the recalculation which comparable to work on, so the cursor's own
        // column is saved before the loop and restored after it.
        entry.grid_column = column;
        recalc_sales_adjustments(page->row, hook_key::recalculate);
    }
    entry.grid_column = kept;
}

void copy_twin_subject_column() {
    const int row = current_grid_row();
    if (row < 0) return;
    // Menu B's subject column is the display-only copy of menu A's.
    const grid_row& g = grid_table[static_cast<size_t>(row)];
    const int n = g.bounds[1];
    if (g.menu != 1 || n == 0) return;
    const uint8_t list[] = {static_cast<uint8_t>(g.twin), static_cast<uint8_t>(g.screen), 0};
    load_screens(list);
    auto copy = [&](int i) {
        field_item& f = form_field(g.screen, i);
        set_field_text(f, field_text(form_field(g.twin, i)));
        redisplay_field(f);
    };
    for (int i = 1; i <= n; ++i) copy(i);
    // The sales pages after the first show the subject's sales price in a box
    // of their own, just after the grid part.
    if (g.kind == grid_sales && g.page > 0) copy(g.bounds[4] + 1);
    load_current_page();
}

// The exit hook leaves the ratio alone only on the way into field 1; opening
// the page goes to no field (0), so the ratio is always shown.
void show_land_value_ratio_on_show() { show_land_value_ratio(0, hook_key::none); }

int show_gba_factor_label(int field, int) {
    // Screens are numbered from 1 and the table from 0.
    const field_item* list = load_table[sales_grid_pages[1].screen - 1].fields;
    if (field < 0 || field >= screen_item_count(sales_grid_pages[1].screen)) return field;
    const char* prompt = list[field].prompt;
    const char* at = prompt ? std::strstr(prompt, gba_mark) : nullptr;
    // The text is changed only if the prompt is the gba_help_text buffer itself, compared by
    // address, and has six places left after the mark. The - 1 leaves out the closing null that
    // sizeof counts.
    if (at && prompt == gba_help_text && std::strlen(at) >= sizeof gba_mark - 1 + gba_places) {
        const uint8_t options[] = {options_screen, 0};
        load_screens(options);
        const field_item& factor = form_field(options_screen, gba_factor_item);
        const double value = get_field_number(factor);
        // Always six places, so the rest of the help line stays as it is.
        char text[gba_places + 1] = "  0.00";
        if (value != 0) {
            // The style flags are shared, so they are reset to keep earlier settings out of this
            // number.
            number_style = number_style_flags{};
            format_field_number(value, text, static_cast<int>(gba_places), factor.format, factor.type);
        }
        const size_t n = std::strlen(text);
        char* place = gba_help_text + (at - prompt) + (sizeof gba_mark - 1);
        // All six places are blanked first and the number is set at their right end, so no digit
        // of a longer factor stays behind: a text of four characters starts after two blanks.
        std::memset(place, ' ', gba_places);
        std::memcpy(place + (gba_places - n), text, n);
    }
    load_current_page();
    return field;
}

int preview_gba_difference(int field, int) {
    // The key received is replaced by recalculate and the result is dropped, so the cursor enters
    // the field it was heading for.
    gba_difference_adjustment(field, hook_key::recalculate);
    return field;
}
