// The help viewer: a help file is a sequence of ready-made full screens of
// 4008 bytes each (8 bytes the viewer does not use, then 25 rows of 80 cells
// of character and colour index), shown with the installation's colours.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr size_t help_page_size = 4008;
constexpr size_t help_page_header = 8;

// Show the help file from start_page (page 0 when there is no such page); Up
// and PgUp page back, Down and PgDn forward, any other key leaves. The screen
// and cursor are as before the call. A missing file or a page that cannot be
// read beeps and returns.
void show_help(const char* file, int start_page);

// The help source compiler of the build. A source is UTF-8 text:
//   @page N colour C   starts page N (numbered on from the pages before) whose
//                      cells default to colour index C (0..15)
//   @# ...             a comment line, anywhere
//   any other line     the next screen row of the page (at most 25 rows of at
//                      most 80 characters); missing rows and the rest of a row
//                      are blanks in the page's colour
// Within a row, {C} switches the colour index of the following characters,
// {} goes back to the page's colour and {{ is a '{'. Characters are those of
// code page 437 (box drawing, blocks, accented letters).
// Appends the compiled pages to out; pages counts the pages so far. On a fault,
// false with a message naming the file and line.
bool compile_help_source(std::string_view text, std::string_view file_name, std::vector<uint8_t>& out, int& pages,
                         std::string& error);
