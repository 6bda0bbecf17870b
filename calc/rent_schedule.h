// The rent schedule page (AO-1): per unit line the actual and estimated rents,
// the column totals, the estimated vacancy and the total gross monthly
// estimated rent, which goes on to the sales grid and the income approach.
#pragma once
#include "common/form.h"

// A field read as a count: its number when the whole text is a clean number,
// 1 for any other mark, 0 when it is empty.
double field_count_value(const field_item& f);

// Field-exit hook of AO-1 items 1 to 51; returns its first argument.
int recalc_rent_schedule(int next_field, int key);
