// The income approach page (AU-1): gross monthly market rent times the gross
// rent multiplier, rounded by the Options screen's step, and its value copied
// into the reconciliation.
#pragma once

// Field-exit hook of AU-1 items 1 to 3; called directly with field 0 and key -3
// when the rent or the rounding changed elsewhere. Returns its first argument.
int recalc_income_approach(int field, int key);
