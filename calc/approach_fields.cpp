/*
 * Small helpers over the form's fields and the shared entry state, used to read the field just
 * left, test for a page and write results.
 */
#include "calc/approach_fields.h"

#include <cmath>

#include "engine/field_values.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"

const char* current_field_text() {
    // A missing page list, a negative index or one past the page's last field gives an empty text
    // instead of a read out of bounds.
    if (!entry.pages || entry.current_field < 0) return "";
    const field_item* fields = entry.pages[entry.page_row].fields;
    if (!fields || entry.current_field >= field_count(fields)) return "";
    return field_text(fields[entry.current_field]);
}

bool page_on_screen(char menu, char section, int page) {
    return entry.menu_letter == menu && entry.current_section == section && entry.current_page == page;
}

void write_number(field_item& f, double value, bool redraw) {
    set_field_number(f, value);
    if (redraw) redisplay_field(f);
}

double rounding_step(const field_item& option, double fallback) {
    // A step typed with a sign rounds the same as without it.
    const double step = std::fabs(get_field_number(option));
    // A typed -500 gives a step of 500, and 0 gives the fallback, so callers with a nonzero
    // fallback never get a zero step.
    return step == 0 ? fallback : step;
}

bool field_blank(const field_item& f) {
    // A null value counts as blank; a tab does not.
    for (const char* p = f.value; p && *p; ++p)
        if (*p != ' ') return false;
    return true;
}
