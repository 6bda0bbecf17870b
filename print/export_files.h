// The two export files for the programs that print packages start: the
// print-data file (last letter S, 195 lines) and the photo exchange file
// (last letter !, 135 lines). One value per line at a fixed line number,
// each line ended by CR LF.
#pragma once
#include <cstdio>
#include <string>

#include "common/form.h"

constexpr int print_data_lines = 195;
constexpr int photo_file_lines = 135;

// Writes the 195 lines; 1 when the stream reports no error, else clears the
// error, closes the file and returns 0.
int write_print_data(std::FILE* f);
// Creates the photo exchange file of the report for the photo page with this
// field list; 1 when it was written and closed without error, else 0.
int write_photo_file(const field_item* photo_fields);
// The warning when a file of the office is not written because something else
// (a link, a device) lies under its name; %s is the DOS name.
constexpr const char* not_plain_file = "%s is not a plain file: not written";
void write_photo_lines(std::FILE* f, const field_item* photo_fields);

// The text without leading tab, line feed, blank and trailing tab, line feed,
// carriage return, blank.
std::string copy_trimmed(const char* text);
// Drops leading and trailing blanks and commas, and folds a run of commas
// (with blanks between) into its last comma.
void tidy_address_line(std::string& line);

// The stored text of item (from 1) of screen (from 1) while it is resident;
// empty for an item the screen does not have.
const char* field_text(int screen, int item);
