/*
 * Adds up one comparable's adjustments and writes its totals when an adjustment or sales price is
 * left, or when a caller asks for a column directly. The exit hook finds the grid page on screen
 * and the column of the field left; recalculate_column then reads the price from page 1, goes
 * through the entries of pages 2 and 3 and stores four totals on both. Screens have to be resident
 * before their fields are read, so the helpers load them as they go and the hook brings back the
 * current page's screens at the end. Values are stored whichever page is shown, while colours and
 * the bell concern the visible one.
 */
#include "calc/sales_adjustments.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/field_values.h"
#include "calc/form_fields.h"
#include "engine/hook_dispatch.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/screen_store.h"
#include "calc/comparable_grids.h"
#include "engine/entry_state.h"
#include "engine/menu_tables.h"
#include "engine/page_driver.h"

const std::array<sales_grid_page, 6> sales_grid_pages = [] {
    std::array<sales_grid_page, 6> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        const int row = first_sales_row + static_cast<int>(i);
        const grid_row& g = grid_table[static_cast<size_t>(row)];
        out[i] = {row, g.menu, g.page, g.screen, g.bounds};
    }
    return out;
}();

const sales_grid_page* sales_page_of_row(int row) {
    for (const sales_grid_page& p : sales_grid_pages)
        if (p.row == row) return &p;
    return nullptr;
}

// Null for an unknown pair, but recalculate_column uses the result unchecked, so both menus must
// have pages 0, 1 and 2 in the table.
const sales_grid_page* sales_page(int menu, int page) {
    for (const sales_grid_page& p : sales_grid_pages)
        if (p.menu == menu && p.page == page) return &p;
    return nullptr;
}

// screen_of_fields counts from 0 and screen numbers from 1, so index 27 is screen 28. A negative
// index gives 0, which matches no grid page.
int shown_screen() {
    if (!entry.pages) return 0;
    const int index = screen_of_fields(entry.pages[entry.page_row].fields);
    return index < 0 ? 0 : index + 1;
}

const sales_grid_page* shown_sales_page() {
    const int screen = shown_screen();
    for (const sales_grid_page& p : sales_grid_pages)
        if (p.screen == screen) return &p;
    return nullptr;
}

int sales_column_of(const sales_grid_page& p, int item) {
    // A column runs from its first item up to, but not including, the first item of the next.
    // Items count from 0 here and from 1 in form_field, hence the + 1 in the calls below.
    for (int c = 1; c <= 4; ++c)
        if (item >= p.bounds[c - 1] && item < p.bounds[c]) return c;
    return 0;
}

void make_resident(std::initializer_list<int> screens) {
    std::vector<uint8_t> list;
    // The list is made of bytes and ended by a zero, so a screen number of 0 would cut it short.
    for (int s : screens) list.push_back(static_cast<uint8_t>(s));
    list.push_back(0);
    load_screens(list.data());
}

void restore_current_page() {
    if (entry.pages) load_current_page();
}

void set_adjustment_amount(field_item& f, double amount) {
    char text[1001];
    number_style.sign_given = plus_sign_option() != 0;
    format_field_number(amount, text, std::min<int>(f.length, 1000), f.format, f.type);
    set_field_text(f, text);
}

// The value comes from the whole text, but a percent sign counts only if nothing other than
// digits, signs and number punctuation stands before it. At a price of 900, "10% view" is 90
// dollars, whereas "5 %" is 5 dollars because the blank ends the part searched.
void parse_adjustment(const char* text, double price, double& amount, double& percent, bool& is_percent) {
    text = text ? text : "";
    const double value = parse_field_number(text, static_cast<int>(std::strlen(text)));
    std::string copy = std::string(text).substr(0, 39);
    const size_t start = copy.find_first_not_of(" \t\n");
    copy = start == std::string::npos ? std::string() : copy.substr(start);
    copy = copy.substr(0, copy.find_first_not_of("1234567890+-/Kk.,%"));
    is_percent = copy.find('%') != std::string::npos;
    if (is_percent) {
        percent = value;
        amount = value / 100 * price;
    } else {
        amount = value;
        percent = price == 0 ? 0 : value / price * 100;
    }
}

namespace {

constexpr int colour_total = 8, colour_over = 9;

// A value drawn over an underscore run of its field's width in one colour.
void draw_in(int row, int col, const field_item& f, int colour) {
    if (!field_display_on()) return;
    set_text_position(row, col);
    // The run covers the full width first, so nothing of a longer earlier value stays behind a
    // shorter one.
    put_char_run(f.length, '_', colour);
    put_text_max(row, col, f.value ? f.value : "", colour, f.length);
}

// Page 3's subject price box drawn on page 1, one row below its page-3 place.
void draw_price_box_on_page_1() {
    make_resident({30});
    const field_item& box = form_field(30, sales_item::price_box_3 + 1);
    draw_in(box.value_row + 1, box.value_col, box, colour_total);
}

// Every adjustment of column c summed; totals written on pages 2 and 3 and
// drawn on the page shown. bell_field is the field just left (-1 none).
void recalculate_column(const sales_grid_page& grid, int c, int bell_field) {
    const sales_grid_page& p1 = *sales_page(grid.menu, 0);
    const sales_grid_page* shown = shown_sales_page();
    const bool on_this_grid = shown && shown->menu == grid.menu;
    make_resident({p1.screen});
    const double price = get_field_number(form_field(p1.screen, sales_item::price(c) + 1));
    // The limit for one entry in dollars: 10 percent of a price of 100000 is 10000. With a price
    // of 0 it is 0, and every entry other than zero is over it.
    const double single = price * single_limit() / 100;
    double net = 0, gross = 0;
    for (int page = 1; page <= 2; ++page) {
        const sales_grid_page& p = *sales_page(grid.menu, page);
        make_resident({p.screen});
        const bool shown_page = on_this_grid && shown->page == page;
        for (int i = p.bounds[c - 1]; i < p.bounds[c]; ++i) {
            field_item& f = form_field(p.screen, i + 1);
            if (f.kind() != kind_adjustment) continue;
            double amount = 0, percent = 0;
            bool is_percent = false;
            parse_adjustment(f.value, price, amount, percent, is_percent);
            char text[1001];
            number_style.sign_given = plus_sign_option() != 0;
            format_field_number(amount, text, std::min<int>(f.length, 1000), f.format, f.type);
            // The amount is read back from its formatted text so that the totals add up what the
            // field can show: 5% of 905 is 45.25 but counts as 45 in a field without decimals.
            amount = parse_field_number(text, f.length);
            // Only a percentage is replaced by its amount; "+2K" keeps its text. From then on the
            // entry is a dollar amount and no longer follows the price.
            if (is_percent) {
                char aligned[1001];
                std::snprintf(aligned, sizeof aligned, "%*s", static_cast<int>(f.length), text);
                set_field_text(f, aligned);
            }
            net += amount;
            gross += std::fabs(amount);
            // The sums come before this test because entries on the page not shown count as well.
            if (!shown_page || !field_display_on()) continue;
            if (std::fabs(amount) > single) {
                draw_in(f.value_row, f.value_col, f, colour_over);
                if (i == bell_field) beep();
            } else {
                // A field back under the limit loses its mark.
                redisplay_field(f);
            }
        }
    }
    // Both comparisons are strict, so a total equal to its limit keeps the normal colour. Net is
    // compared without its sign, as a large reduction counts like a large increase.
    const bool gross_over = gross > price * gross_limit() / 100;
    const bool net_over = std::fabs(net) > price * net_limit() / 100;
    const double values[4] = {net, price == 0 ? 0 : gross / price * 100, price == 0 ? 0 : net / price * 100,
                              price + net};
    const int colours[4] = {colour_total, gross_over ? colour_over : colour_total,
                            net_over ? colour_over : colour_total, colour_total};
    for (int page = 1; page <= 2; ++page) {
        const sales_grid_page& p = *sales_page(grid.menu, page);
        make_resident({p.screen});
        // Four totals per column, in the order of values: on page 2 column 3 starts at 69 + 4 =
        // 73, which is form_field item 74.
        const int first = (page == 1 ? sales_item::totals_2 : sales_item::totals_3) + 4 * (c - 2);
        for (int k = 0; k < 4; ++k) {
            field_item& f = form_field(p.screen, first + k + 1);
            set_field_number(f, values[k]);
            // on_this_grid also guarantees that shown is not null for the two lines below.
            if (!on_this_grid) continue;
            // Page 1 shows page 2's totals two rows lower.
            if (shown->page == page) draw_in(f.value_row, f.value_col, f, colours[k]);
            if (shown->page == 0 && page == 1) draw_in(f.value_row + 2, f.value_col, f, colours[k]);
        }
    }
}

// "Superior" or "Inferior" left for its empty adjustment: the adjustment
// starts with the sign, the editor behind it.
void prefill_sign(const sales_grid_page& p, int field, int next_field) {
    // Works only when the cursor moves straight into the following item, and not past the end of
    // the grid part.
    if (next_field != field + 1 || next_field >= p.bounds[4]) return;
    field_item& left = form_field(p.screen, field + 1);
    field_item& adjustment = form_field(p.screen, next_field + 1);
    // An adjustment that already holds text is left alone. The words must match in full apart from
    // case, so "Superior." sets no sign.
    if (adjustment.kind() != kind_adjustment || !adjustment.value || *adjustment.value || !left.value) return;
    const char* sign = strcasecmp(left.value, "Superior") == 0 ? "-"
                       : strcasecmp(left.value, "Inferior") == 0 ? "+"
                                                                 : nullptr;
    if (!sign) return;
    set_field_text(adjustment, sign);
    push_key(6);
}

}  // namespace

// Both ways of calling return next_field unchanged, so the hook never redirects the cursor.
int recalc_sales_adjustments(int next_field, int key) {
    if (key == hook_key::recalculate) {
        const sales_grid_page* grid = sales_page_of_row(next_field);
        // Column 1 is the subject, which has no adjustments to add up; a row outside the grid has
        // no page.
        if (!grid || entry.grid_column < 2 || entry.grid_column > 4) return next_field;
        const sales_grid_page* shown = shown_sales_page();
        if (shown && shown->menu == grid->menu && shown->page == 0 && field_display_on()) draw_price_box_on_page_1();
        recalculate_column(*grid, entry.grid_column, -1);
        restore_current_page();
        return next_field;
    }
    const sales_grid_page* p = shown_sales_page();
    if (!p) return next_field;
    const int field = entry.current_field;
    const int column = sales_column_of(*p, field);
    if (p->page == 0) {
        if (column >= 2 && field == sales_item::price(column)) {
            recalculate_column(*p, column, field);
        } else if (column == 1 && field == sales_item::subject_price) {
            const double price = get_field_number(form_field(p->screen, field + 1));
            make_resident({p->screen, 29, 30});
            set_field_number(form_field(29, sales_item::price_box_2 + 1), price);
            set_field_number(form_field(30, sales_item::price_box_3 + 1), price);
            draw_price_box_on_page_1();
        } else {
            // No screens have been loaded on this path, so there are none to bring back.
            return next_field;
        }
    } else if (column >= 2 && form_field(p->screen, field + 1).kind() == kind_adjustment) {
        recalculate_column(*p, column, field);
    } else {
        prefill_sign(*p, field, next_field);
    }
    restore_current_page();
    return next_field;
}
