/*
 * Turns a report's drawing into rows of the Dimension List. The path is looked up first and the
 * user is asked next; the file is then decoded into a drawing_dimensions held in memory, and only
 * after that are screen fields written. The same layer table serves twice: its letters build each
 * line's code, and its letters and styles give the print-control flags. Filling, clearing the
 * leftover lines and recalculating come in that order, so the totals are worked out from the new
 * list alone.
 */
#include "entry/drawing_import.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "engine/field_values.h"
#include "calc/dimension_list.h"
#include "common/bytes.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "common/screen_store.h"
#include "entry/cf/cf.h"
#include "entry/draw_menu.h"
#include "engine/entry_state.h"
#include "engine/page_driver.h"
#include "platform/dos.h"

namespace {

using namespace drawing;
using layer_table = std::array<uint8_t, layer_rows * layer_size>;
using record_bytes = std::array<uint8_t, record_size>;

constexpr uint8_t dimension_screen = 53;
// Print-control items (from 0) of the categories, and the one item that takes 'L'.
constexpr int first_flag = 90, second_flag = 91, other_flag = 92, basement_flag = 93, garage_flag = 94,
              gla_flag = 100;

// Both indexes count from 0, so screen 53 sits at load_table[52]. Line n owns items 3n to 3n+2
// (length, width, code); 30 lines take items 0 to 89, and the flags start right after at 90.
field_item& dimension_item(int index) { return load_table[dimension_screen - 1].fields[index]; }

std::string existing(int row, const std::string& name) {
    char path[80];
    if (!build_row_path(path, row, name.c_str()) || !dos::exists(path)) return {};
    return path;
}

// Letters that can stand in a field's text; a byte outside them names no category.
bool is_category_letter(uint8_t c) { return c > ' ' && c < 0x7F; }

// Any style outside 1 to 3, such as 0 or 7, prints as 'D'.
char style_letter(int style) {
    switch (style) {
        case 1: return 'I';
        case 2: return 'S';
        case 3: return 'L';
        default: return 'D';
    }
}

// Letters without an item of their own, 'O' and 'Q' alike, share other_flag, so several layers can
// write the same item.
int flag_item(uint8_t letter) {
    switch (letter) {
        case 'F': return first_flag;
        case 'S': return second_flag;
        case 'B': return basement_flag;
        case 'G': return garage_flag;
        case 'L': return gla_flag;
        default: return other_flag;
    }
}

// Returns false for any key but D or P in either case, which the caller treats as declining.
// print_controls is set on every answer.
bool ask_import(bool& print_controls) {
    const rect_tlbr area{9, 6, 15, 73};
    save_window(area);
    draw_frame(6, 9, 72, 14, nullptr, 9);
    put_text(10, 34, "PLUME DRAW", 9);
    put_text(12, 8, "Import: D=Dimensions Only    P=Print Controls+Dimensions    <N>", 9);
    set_cursor(12, 69);
    beep();
    const key_code key = get_key();
    restore_window(area);
    print_controls = key == 'P' || key == 'p';
    return print_controls || key == 'D' || key == 'd';
}

// Reads one item of n bytes: 1 complete, 0 the stream ended cleanly before
// it, -1 a partial item or a damaged stream.
int read_item(uint8_t* to, size_t n, int slot) {
    // An element size of 1 makes the result a byte count, so a partial item can be told from none
    // at all. With no bytes read, cfError separates a clean end from damage.
    const size_t got = cfRead(to, 1, n, slot);
    if (got == n) return 1;
    return got == 0 && cfError(slot) == 0 ? 0 : -1;
}

}  // namespace

std::string drawing_path() {
    // The file type code with 'P' in place of its last letter.
    const std::string type = file_type_code();
    char code[8] = "P";
    // Type "XYZ" gives "XYP". An empty type leaves the plain "P" set above.
    if (!type.empty()) std::snprintf(code, sizeof code, "%.*sP", static_cast<int>(std::min<size_t>(type.size() - 1, 3)), type.c_str());
    std::string name = report_base(entry.report_name);
    name += '.';
    name += code;
    // A defaults report with no drawing in DEFPATH still falls through to PIMPATH.
    if (report_path_row(entry.report_name.c_str()) == DEFPATH) {
        std::string p = existing(DEFPATH, name);
        if (!p.empty()) return p;
    }
    return existing(PIMPATH, name);
}

std::string drawing_code(const layer_table& layers, const record_bytes& record) {
    const std::span<const uint8_t> rec(record);
    const bool triangle = bytes::get_i16(rec, record_triangle) == 1;
    std::string code;
    // Starts at 1 because row 0 has no count in the record: layer j's count is entry j-1.
    for (int j = 1; j < layer_rows && code.size() < code_length; ++j) {
        // Counts are signed: -150 on an 'S' layer comes out as "S-1.50".
        const auto count = static_cast<int32_t>(bytes::get_u32(rec, static_cast<size_t>(record_counts + 4 * (j - 1))));
        const uint8_t letter = layers[static_cast<size_t>(j * layer_size + layer_letter)];
        if (count == 0 || !is_category_letter(letter)) continue;
        code += static_cast<char>(letter);
        if (triangle) code += "/T";
        if (count != 100) {
            char number[19];
            number_style.no_pad = true;
            number_style.sign_given = number_style.thousands = false;
            format_field_number(count / 100.0, number, 18, 0x20, 0);
            code += number;
        }
    }
    // The loop tests the length only before adding a layer, so the last one can overshoot:
    // "F-21474836.48" has 13 characters, and a following "S21474836.47" is cut to its "S".
    if (code.size() > code_length) code.resize(code_length);
    return code;
}

int read_drawing_file(const char* name, drawing_dimensions& out) {
    out.lines.clear();
    const int slot = cfOpen(name, "rb");
    if (slot == cf_none) return 0;
    std::array<uint8_t, head_size> head{};
    std::array<uint8_t, gap_size> gap{};
    // Evaluated left to right, which keeps the reads in file order. Here even a clean end is a
    // failure, unlike between records.
    if (read_item(head.data(), head.size(), slot) != 1 || read_item(out.layers.data(), out.layers.size(), slot) != 1 ||
        read_item(gap.data(), gap.size(), slot) != 1) {
        cfClose(slot);
        return 0;
    }
    // Other kinds of record use up the 100 as well. Once 30 lines are found reading stops, so
    // damage further on goes unnoticed.
    for (int r = 0; r < records_read && static_cast<int>(out.lines.size()) < lines; ++r) {
        record_bytes record{};
        const int got = read_item(record.data(), record.size(), slot);
        if (got == 0) break;   // the drawing has no more objects
        if (got < 0) {
            cfClose(slot);
            out.lines.clear();
            return 0;
        }
        const std::span<const uint8_t> rec(record);
        const int16_t kind = bytes::get_i16(rec, record_kind);
        if (kind != 3 && kind != -2) continue;
        out.lines.push_back({static_cast<int32_t>(bytes::get_u32(rec, record_length)) / 100.0,
                             static_cast<int32_t>(bytes::get_u32(rec, record_width)) / 100.0,
                             drawing_code(out.layers, record)});
    }
    cfClose(slot);
    return 1;
}

int read_drawing_dimensions() {
    const std::string path = drawing_path();
    if (path.empty()) {
        load_current_page();
        return 0;
    }
    bool print_controls = false;
    // Declining returns 1, so the caller does not take it for a failed import.
    if (!ask_import(print_controls)) return 1;

    // The whole drawing is read before the list is touched, so that a short
    // or damaged drawing leaves the list as it was.
    drawing_dimensions found;
    cfInit();
    if (!read_drawing_file(path.c_str(), found)) return 0;

    static const uint8_t dimensions[] = {dimension_screen, 0};
    load_screens(dimensions);
    int line = 0;
    for (const drawing_line& d : found.lines) {
        set_field_number(dimension_item(3 * line), d.length);
        set_field_number(dimension_item(3 * line + 1), d.width);
        set_field_text(dimension_item(3 * line + 2), d.code.c_str());
        ++line;
    }
    if (print_controls) {
        const std::span<const uint8_t> table(found.layers);
        // Row 0 counts here, unlike in drawing_code. Later rows overwrite earlier ones: 'F' with
        // style 1 and then 'F' with style 2 leaves "S".
        for (int row = 0; row < layer_rows; ++row) {
            const uint8_t letter = table[static_cast<size_t>(row * layer_size + layer_letter)];
            if (!is_category_letter(letter)) continue;
            const char flag = style_letter(bytes::get_i16(table, static_cast<size_t>(row * layer_size + layer_style)));
            const int item = flag_item(letter);
            // 'L' (the breakdown by floor) belongs to the gross living area alone.
            if (flag == 'L' && item != gla_flag) continue;
            const char text[2] = {flag, 0};
            set_field_text(dimension_item(item), text);
        }
    }
    if (work.pre_edit_copy) std::snprintf(work.pre_edit_copy, pre_edit_copy_size, "a");
    // Carries on from the last imported line: after 12 lines it empties items 36 to 89 and leaves
    // the flags from 90 on alone.
    for (; line < lines; ++line)
        for (int i = 0; i < 3; ++i) set_field_text(dimension_item(3 * line + i), "");
    recalc_dimension_list(0, -4);
    cfTerm();
    load_current_page();
    return 1;
}

// Only stores the function; no drawing is read until the draw menu calls it.
void use_drawing_import() { draw_calls.read_drawing_dimensions = read_drawing_dimensions; }
