// The drawing import: when the form entry program comes back from the drawing
// program with the word "DRAW", the dimension objects of the report's drawing
// fill the Dimension List (screen 53), and on request the print-control letter
// of each area category.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The decoded drawing file: a 4-byte head, 11 layer rows of 37 bytes, 128
// bytes not read, then records of 90 bytes (little-endian).
namespace drawing {
constexpr int head_size = 4;
constexpr int layer_rows = 11;
constexpr int layer_size = 37;
constexpr int gap_size = 128;
constexpr int record_size = 90;
constexpr int records_read = 100;   // no more records are looked at
constexpr int lines = 30;           // dimension lines of the list
constexpr int code_length = 14;

// Layer row: byte 0 the category letter, bytes 27-28 the print style.
constexpr int layer_letter = 0, layer_style = 27;
// Record: kind (3 and -2 are dimension objects), length and width in
// hundredths, the counts on layers 1 to 10 in hundredths, the triangle mark.
constexpr int record_kind = 0, record_length = 26, record_width = 30, record_counts = 38, record_triangle = 82;
}  // namespace drawing

// The report's drawing file: its base name, '.', the file type code with its
// last letter 'P'; in DEFPATH and then PIMPATH for DEFAULTS, else in PIMPATH.
// "" when there is none.
std::string drawing_path();

// The code of a dimension object: for each layer it is on, the layer's letter,
// "/T" for a triangle and the count unless it is exactly one; at most 14
// characters.
std::string drawing_code(const std::array<uint8_t, drawing::layer_rows * drawing::layer_size>& layers,
                         const std::array<uint8_t, drawing::record_size>& record);

// What a drawing file holds for the import: its layer table and the
// dimension objects of its first 100 records, 30 at most.
struct drawing_line {
    double length, width;
    std::string code;
};
struct drawing_dimensions {
    std::array<uint8_t, drawing::layer_rows * drawing::layer_size> layers{};
    std::vector<drawing_line> lines;
};
// Reads a drawing file (a DOS name) through the compressed-file layers and
// closes it again: 1 read, 0 when it cannot be opened, is short or damaged
// (a partial record). A file that ends at a record boundary has ended.
int read_drawing_file(const char* name, drawing_dimensions& out);

// 1 when the dimensions were imported or the user declined; 0 when the
// drawing file is missing, cannot be opened, is short or damaged (the caller
// shows its failure box). A damaged file changes nothing.
int read_drawing_dimensions();

// Plugs the import into the draw menu's "DRAW" return.
void use_drawing_import();
