// Age-life depreciation: from the effective age, propose the remaining
// economic life (total economic life less the age) and, when the Options
// screen asks for the method, the physical depreciation percent of the cost
// approach: age / (age + remaining life) x 100. Ranges such as 10-15 give
// ranges of remaining lives; the percent uses their midpoints.
#pragma once
#include <string>

// One number: itself; two: their mean; none or three: 0.
double range_midpoint(const char* text);
// The remaining life proposed for an effective-age text ("" without one or two numbers).
std::string remaining_life_text(const char* age);
// The percent in the cost approach's physical depreciation format.
std::string age_life_percent(double age, double remaining);

// Field-exit hook of the effective age and the remaining life; called with
// key -3 when the method is turned on.
int age_life_depreciation(int next_field, int key);
