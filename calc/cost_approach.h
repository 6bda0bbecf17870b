// The cost approach page (AH-1): line amounts, total cost new, the three kinds
// of depreciation in percent and in dollars, the depreciated value and the
// indicated value, rounded by the Options screen's step and copied into the
// reconciliation.
#pragma once

// Field-exit hook of every field of the page, and called directly with key -3
// and the (0-based) field to treat as changed. Recomputes what lies below the
// changed field; returns its first argument.
int recalc_cost_approach(int field, int key);
