// What the cost, rent and income calculations share: a field of any screen by
// its screen and item, whether a page is the one on screen, a result written
// into a field in its own format, and the rounding step an option asks for.
#pragma once
#include <cstdint>

#include "common/form.h"

// Item (from 1) of screen (from 1); the screen must be resident.
field_item& form_field(int screen, int item);
// The text of the field just left on the current page ("" when there is none).
const char* current_field_text();
// The page (from 0) of the section in the menu is the one on screen.
bool page_on_screen(char menu, char section, int page);
// The value formatted by the field into its buffer, redrawn when asked.
void write_number(field_item& f, double value, bool redraw);
// The step of a rounding option: its number without sign, or the default when 0.
double rounding_step(const field_item& option, double fallback);
// An option answered y or Y.
bool option_yes(const field_item& option);
// The field holds nothing but blanks.
bool field_blank(const field_item& f);
