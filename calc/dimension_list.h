// The dimension list: up to 30 measured rectangles of the building, each with
// a code naming the floor categories it counts for (F first floor, S second,
// O other living area, B basement, G garage, with counts and /T for a
// triangle). It keeps each category's area and the gross living area (first +
// second + other), shows the area of the line under the cursor, carries the
// results into the improvements, cost approach, room list, listings and sales
// grid, and copies the lines into the cost approach comments or addendum.
#pragma once
#include <array>
#include <string>

// Categories in the order of their code letters, then the gross living area.
enum dimension_category { dim_first, dim_second, dim_other, dim_basement, dim_garage, dim_gla, dim_category_count };

struct dimension_code {
    std::array<double, dim_category_count> counts{};
    double factor = 1.0;      // 0.5 for a triangle
    std::string triangle;     // "" or "/" and the T as typed
};

dimension_code parse_dimension_code(const char* code);
// The code written back in its normal form (FS, F1.5, G/T).
std::string normal_dimension_code(const dimension_code& c);
// The amounts of one line (all 0 when its length or width is not a number or
// their product is 0), each rounded to a whole number.
std::array<double, dim_category_count> dimension_line_amounts(const char* length, const char* width,
                                                               const char* code);

int recalc_dimension_list(int next_field, int key);    // lines left; -3 quietly, -4 with carries
int preview_dimension_line(int field, int key);        // a line entered: its areas
int check_dimension_flag(int next_field, int key);     // print flags left
void recalc_dimensions_on_show();
void carry_forward_dimensions();  // cost approach comments page shown

// Report groups in their order: GLA, First, Second, Other, Basement, Garage.
constexpr int dimension_group_count = 6;
// Appends the group's comment lines to text (null: only counts them) and
// returns remaining less the lines it wrote; below 0 once the limit is passed.
int format_dimension_group(int group, char flag, int total_item, int remaining, std::string* text);
// Puts the groups' lines as a font block into the Cost Approach Comments
// addendum section after line `after`.
void write_dimension_addendum(int section, int after);
