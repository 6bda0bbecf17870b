// The subject's room list (four unit lines and the building totals) and what
// it carries into the comparable listings, the rental and sales grids and the
// cost approach.
#pragma once
#include <array>
#include <string>

#include "calc/hook_tables.h"

// One unit line for the bath count: its units and its Baths text.
struct bath_line {
    double units;
    const char* baths;
};
// The building's Baths text (right-aligned in width), counting partial baths.
std::string bath_total_text(const std::array<bath_line, 4>& lines, int width);

// The exit hooks of every field of the room list page.
int recalc_room_list(int next_field, int key);
int copy_unit_line(int next_field, int key);
