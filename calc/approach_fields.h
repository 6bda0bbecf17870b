// What the cost, rent and income calculations share besides the form's field
// helpers: the text of the field just left, whether a page is the one on
// screen, a result written into a field in its own format, and the rounding
// step an option asks for.
#pragma once
#include "calc/form_fields.h"
#include "common/form.h"

// The text of the field just left on the current page ("" when there is none).
const char* current_field_text();
// The page (from 0) of the section in the menu is the one on screen.
bool page_on_screen(char menu, char section, int page);
// The value formatted by the field into its buffer, redrawn when asked.
void write_number(field_item& f, double value, bool redraw);
// The step of a rounding option: its number without sign, or the default when 0.
double rounding_step(const field_item& option, double fallback);
// The field holds nothing but blanks.
bool field_blank(const field_item& f);
