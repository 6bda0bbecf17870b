// The draw menu (Alt-D): hand-over to the drawing program and to the sketch
// program through the loader block, the sketch program's input file, and the
// import of the sketch program's exchange file when the form entry program
// comes back with the word "KITE" (the drawing file, for "DRAW", is read by
// the drawing import).
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Where the sketch program and its exchange file are: the KITE3 environment
// value (upper case, at most 79 characters, items "DIR:" and "EX:" separated
// by ';'), else "\KITE\" and the current directory's XCHANGE.KTI.
struct sketch_places {
    std::string dir;        // ends in '\'
    std::string exchange;   // full DOS name of the exchange file
};
// value: the KITE3 text (null: unset); current_dir: the current DOS directory.
sketch_places parse_kite3(const char* value, std::string_view current_dir);
sketch_places find_sketch_places();

// The base name of a report: its last path component cut at its first '.'.
std::string report_base(std::string_view report_name);

// The two commands of a hand-over; ok is false with the reason in problem
// when the loader could not run them as written (over 124 characters, or a
// part with a blank that would split into two arguments).
struct draw_hand_over {
    std::string next, back, message, problem;
    bool ok = false;
};
// The drawing program: row 0's folder and INKR.EXE, the drawing file, the
// default drawing file, the marker argument; back with " DRAW".
draw_hand_over drawing_hand_over(const std::string& program, const std::string& drawing_file,
                                 const std::string& default_file);
// The sketch program: "<dir>KITE.EXE <base>._<c1><c2> -x <cwd> NUL <base>"; back with " KITE".
draw_hand_over sketch_hand_over(const std::string& program, const std::string& current_dir);

// The marker argument the drawing program expects: 34 characters without
// blanks, the installation's INKR_MARKER value when it is one, else the
// shipped default.
std::string drawing_marker();

// DOS names of the drawing program, the report's drawing file and the default drawing file.
std::string drawing_program_name();
std::string drawing_file_name();
std::string default_drawing_file_name();

// The nine lines of the sketch input file (each ended by CR LF) from the
// first subject page's values; the screen must be resident.
std::string sketch_input_text();

// The sketch exchange file's lines as they are read, chunk by chunk: at most
// its first eight lines, each cut to 999 characters (the rest of a longer line
// is dropped, so the lines after it keep their numbers); CR before LF dropped.
struct exchange_lines {
    static constexpr size_t wanted = 8;
    static constexpr size_t line_max = 999;
    std::vector<std::string> lines;
    std::string line;
    bool in_line = false;
    bool full() const { return lines.size() >= wanted; }
    void feed(std::string_view chunk);
    void finish();   // a last line without its LF
};
// The areas of lines 2, 3, 4, 6 and 8 that are above 0, with their Dimension
// List codes F, S, O, B and G, in that order.
struct sketch_area {
    double length;
    char code;
};
std::vector<sketch_area> exchange_areas(const std::vector<std::string>& lines);

void drawing_menu();
// Neither returns when the program is there and the hand-over is written.
void run_drawing_program();
void run_sketch_program();
// The restart word "DRAW" or "KITE" (any case).
void bring_in_dimensions(const char* word);
// 1 when the exchange file was read or the user declined, 0 when there is
// none or it cannot be read.
int read_sketch_exchange();

// The calls this code makes into other parts: the drawing import and the
// dimension list's recalculation (tests put fakes here).
struct draw_menu_calls {
    int (*read_drawing_dimensions)() = nullptr;   // null: no drawing can be imported
    int (*recalc_dimension_list)(int next_field, int key) = nullptr;
};
extern draw_menu_calls draw_calls;
// Registers the draw menu and the import in the main menu's steps.
void use_draw_menu();
