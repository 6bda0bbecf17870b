// Field-exit hooks that lead the cursor past fields a case does not need,
// check values that must agree (land-use percentages, predominant price and
// age within their ranges), mark poor ratings, show the land-to-value ratio and
// move through the room table as through a grid. Each acts on the page shown.
#pragma once

int flow_cost_approach(int next_field, int key);       // AH-1: skips and the Enter:/Print: marks
int cost_not_applicable(int next_field, int key);      // AH-1: N in the first price
int highlight_rating_row(int field, int key);          // AB-2, AF-5: Fair or Poor in colour 9
int check_land_use_total(int next_field, int key);     // AB-1: the land-use percentages
int flow_land_use_change(int next_field, int key);     // AB-1: "Not likely" ends the page
int check_predominant_range(int next_field, int key);  // AB-2: predominant within low and high
int flow_site_page(int next_field, int key);           // AE-1: unneeded "other" texts
int flow_attic(int next_field, int key);               // AF-4: attic "None"
int flow_car_storage(int next_field, int key);         // AF-4: no cars, no garage
int flow_utilities_included(int next_field, int key);  // AO-1: the last utility box
int flow_grid_price_page(int next_field, int key);     // sales grid page 1: computed boxes
int move_in_room_table(int next_field, int key);       // AF-3: arrows along rows and columns
int flow_rent_units(int next_field, int key);          // AO-1: an empty unit ends the units
int flow_listing_fields(int next_field, int key);      // AC-1: carried subject fields
int show_land_value_ratio(int field, int key);         // AH-1: site value over indicated value
