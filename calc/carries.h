// Carries of what the appraiser types about the subject into the subject
// columns of the comparison grids, the reconciliation and the Subject screen,
// and the short phrases a 12-character grid cell shows for a rating row or a
// group of description fields (Suburb/Avg., FA Gas-C/Air, 50% Finished).
#pragma once
#include <string>

// Text builders: they write into out and touch no field.
// The rating phrase of a rating row (head, then three members), appended.
void condition_word(std::string& out, const char* b1, const char* b2, const char* b3, const char* b4);
void location_word(std::string& out, const char* l1, const char* l2, const char* l3, const char* b1, const char* b2,
                   const char* b3, const char* b4);
void design_appeal_text(std::string& out, const char* design, const char* b1, const char* b2, const char* b3,
                        const char* b4);
void basement_text(std::string& out, const char* percent, const char* finish);
void heating_cooling_text(std::string& out, const char* type, const char* fuel, const char* central,
                          const char* other);

// Field-exit hooks; each returns next_field. carry_basement is also called
// with field index 24 and key -3 after the basement percent was written.
int carry_subject_fields(int next_field, int key);
int carry_location(int next_field, int key);
int carry_design_appeal(int next_field, int key);
int carry_year_built(int next_field, int key);
int carry_basement(int next_field, int key);
int carry_heating_cooling(int next_field, int key);
int carry_quality(int next_field, int key);
int carry_condition(int next_field, int key);
int carry_room_layout(int next_field, int key);
int copy_sales_value(int next_field, int key);
int carry_client_name(int next_field, int key);
