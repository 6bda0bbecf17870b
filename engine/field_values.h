// What every calculation of the form does with a field: read its number,
// write a number or a text back in the field's own format, redraw it while its
// page is shown, round to a step, and carry a value into another screen
// without overwriting what the appraiser typed there.
#pragma once
#include <span>

#include "common/form.h"

// Half away from zero to a step (never 0: callers put their default in its place).
double round_to_step(double value, double step);

// The field display switch: on at start; while off nothing is drawn.
void set_field_display(bool on);
bool field_display_on();
void display_text(int row, int column, const char* text, int colour);
// Draws a field's value again as the page shows it; a marked field (a check
// box, a group's head or member) draws only its boxes. f lies in its screen's
// field list, where a head's members follow it.
void redisplay_field(const field_item& f);
// The field is one of the screen of the page on screen (every page of a grid
// shows its whole screen).
bool on_shown_screen(const field_item& f);

void set_field_text(field_item& f, const char* text);
void set_field_number(field_item& f, double value);
double get_field_number(const field_item& f);
void trim_right(char* text);
// Runs of digits and '.' read as numbers into out; the count of valid ones.
int split_numbers(std::span<double> out, const char* text);

// 1 when the destination was written. destination_id is its field identifier,
// title and prompt are shown only in the confirmation window.
int carry_forward_value(field_item& destination, const char* value, const char* previous, const char* destination_id,
                        const char* title, const char* prompt);
// The carry-forward window: 1 for Y or y.
int confirm_carry_forward(const char* new_value, const char* destination_text, int width, const char* destination_id,
                          const char* title, const char* prompt);
