// The site's area from its typed dimensions: an expression such as 60 X 120,
// or three or four sides joined by X measured by the method the appraiser
// picks; the result goes into the site area in square feet or acres, and a
// short site text with the view into the subject's Site/View cell of the
// sales grid (or the dimensions themselves, as the Options screen says).
#pragma once
#include <string>

// Area methods: 0 the whole text as an expression, 1 a triangle of three
// sides, 2 opposite side averaging, 3 first and last sides at a right angle,
// 4 first and last sides at a typed angle, 5 a typed diagonal between first
// and last sides, 6 irregular.
constexpr int site_method_count = 7;

// The site area text for the dimensions by a method ("" when no area results);
// extra is the angle (method 4) or diagonal (method 5) as typed.
std::string site_area_text(const char* dimensions, int method, const char* extra);
// The same in acres (true) or square feet (false) whatever the Options screen says.
std::string site_area_text_in(const char* dimensions, int method, const char* extra, bool acres);
// The Site/View cell's text from a site area text and the view.
std::string site_view_text(const char* area, const char* view);

int calculate_site_area(int next_field, int key);    // dimensions left: area into the site area
int carry_site_view(int next_field, int key);        // site area or view left: the grid's Site/View
int carry_site_dimensions(int next_field, int key);  // dimensions left: the grid's Site/View
