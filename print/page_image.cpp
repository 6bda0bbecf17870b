/*
 * Composes one printed page as a grid of characters and sends it to the printer output. mappage
 * clears the grid, loads the screens the page needs, lets map_field dress and wrap the text of the
 * fields and mapstring copy it in, then marks where the rows end. print_page_image reads those
 * marks and so has to come after mappage, with which it shares the grid and the current page
 * number. The alignment functions leave the grid alone and send a test pattern straight to the
 * printer until Enter or Esc is pressed.
 */
#include "print/page_image.h"

#include <array>
#include <cstring>

#include "common/keyboard.h"
#include "print/message_box.h"
#include "print/pak_interpreter.h"
#include "print/print_format.h"
#include "print/print_startup.h"
#include "print/print_state.h"
#include "print/printer_output.h"

namespace {

// The extra byte holds the newline of a row whose text reaches column 103: terminate_page_rows
// then writes at 104.
std::array<std::array<char, image_cols + 1>, image_rows> image{};
int current_page = 0;

bool inside(int row, int col) { return row >= 0 && row < image_rows && col >= 0 && col < image_cols; }

// Holds only after terminate_page_rows, which puts the newline in column 1 of a blank row.
bool row_empty(int row) { return image[static_cast<size_t>(row)][1] == '\n'; }

// The last row of a layout, the end row not counted.
int last_layout_row(const FFIELD* list) {
    int n = 0;
    for (int i = 0; list[i].format != fmt_end; ++i)
        if (list[i].row > n) n = list[i].row;
    return n;
}

bool has_data(const std::string& command) { return command.size() > 1; }

// Where the text is cut for a row of this width when more follows: after the
// last hyphen or before the last blank within the row, else at the width.
size_t wrap_cut(const std::string& text, size_t width, bool& skip_blank) {
    skip_blank = false;
    if (text[width] == ' ') {
        skip_blank = true;
        return width;
    }
    // The search runs from width - 1 down to 1 and leaves out 0, so a blank at the very start
    // cannot give an empty cut. With width 6, "aaaa-bbbb cccc" is cut at 5, just after the hyphen.
    for (size_t j = width; j-- > 1;) {
        if (text[j] == ' ') {
            skip_blank = true;
            return j;
        }
        if (text[j] == '-') return j + 1;
    }
    return width;
}

}  // namespace

void set_page_number(int n) { current_page = n; }
int current_page_number() { return current_page; }

void clear_page_image() {
    for (auto& r : image) {
        std::memset(r.data(), ' ', image_cols);
        r[image_cols] = 0;
    }
}

void terminate_page_rows() {
    for (int r = 1; r < image_rows; ++r) {
        auto& row = image[static_cast<size_t>(r)];
        int last = 0;
        for (int c = 1; c <= image_cols - 1; ++c)
            if (row[static_cast<size_t>(c)] != ' ' && row[static_cast<size_t>(c)] != '\n') last = c;
        row[static_cast<size_t>(last + 1)] = '\n';
    }
}

char page_image_at(int row, int col) { return inside(row, col) ? image[static_cast<size_t>(row)][static_cast<size_t>(col)] : 0; }

void page_image_put(int row, int col, char ch) {
    if (inside(row, col)) image[static_cast<size_t>(row)][static_cast<size_t>(col)] = ch;
}

std::string page_image_row(int row) {
    if (row < 1 || row >= image_rows) return {};
    const char* r = image[static_cast<size_t>(row)].data();
    const char* end = static_cast<const char*>(std::memchr(r + 1, '\n', image_cols));
    return end ? std::string(r + 1, end) : std::string(r + 1, image_cols - 1);
}

void mapstring(int row, int col, const char* text, int flen) {
    if (row < 0 || row > image_rows - 1 || col < 0 || col > image_last_col || col + flen - 1 > image_last_col)
        error("mapstring(row=%d col=%d flen=%d)", row, col, flen);
    auto& r = image[static_cast<size_t>(row)];
    // A value's control bytes would be commands to the printer or the terminal.
    for (int i = 0; i < flen && text[i]; ++i) {
        // Taken as unsigned, because a code page character such as 0xE9 can be negative as a plain
        // char and would then pass for a control byte.
        const auto c = static_cast<unsigned char>(text[i]);
        r[static_cast<size_t>(col + i)] = c < 0x20 || c == 0x7F ? ' ' : text[i];
    }
}

void map_field(const FFIELD* list, int index) {
    const FFIELD& row = list[index];
    const field_item* f = ffield_item(row);
    if (!f) return;
    std::string work = f->value ? f->value : "";
    const int page_no = current_page;
    auto apply = [&](int code) -> bool {
        const char* r = format_print_value(work.c_str(), code, page_no, index);
        if (!r) return false;
        // The result may lie inside the working text itself.
        std::string next(r, strnlen(r, format_result_max));
        work.swap(next);
        return true;
    };
    const int kind = f->kind();
    if (kind == kind_number || kind == kind_computed || kind == kind_adjustment || kind == kind_right) {
        if (!apply(fmt_zero)) work.clear();
        // Identifiers and dates keep their place at the right without commas.
        if (!apply(prints_as_typed(row) ? fmt_right : fmt_commas_right)) work.clear();
    }
    // A null result here leaves the field unprinted, whereas in the number dressing above it
    // empties the text.
    if (row.format != fmt_plain && !apply(row.format)) return;
    int at = index;
    for (;;) {
        const FFIELD& cur = list[at];
        const size_t width = static_cast<size_t>(cur.width());
        const bool more = list[at + 1].format == fmt_continue;
        // Without a further continuation row, mapstring drops whatever exceeds the width.
        if (work.size() <= width || !more) {
            mapstring(cur.row, cur.scol, work.c_str(), cur.width());
            return;
        }
        // Word wrap leaves room unused at the row's end; when what is left
        // would then not fit the rows that follow, the row is filled to its
        // width instead, so that every character of a text that fits its rows
        // is printed.
        size_t room_after = 0;
        for (int k = at + 1; list[k].format == fmt_continue; ++k) room_after += static_cast<size_t>(list[k].width());
        bool skip = false;
        size_t cut = wrap_cut(work, width, skip);
        // Take "aaaa bbbbb" over widths 6 and 4: the cut at the blank, 4, leaves 5 characters for
        // 4 places although all 10 would fit, so the cut moves to 6 and the rows become "aaaa b"
        // and "bbbb".
        if (work.size() <= width + room_after && work.size() - cut - (skip ? 1 : 0) > room_after) {
            cut = width;
            skip = work[width] == ' ';
        }
        mapstring(cur.row, cur.scol, work.substr(0, cut).c_str(), cur.width());
        work.erase(0, cut + (skip ? 1 : 0));
        ++at;
    }
}

bool mappage(int n) {
    set_page_number(n);
    clear_page_image();
    const bool defined = page_defined(n);
    if (!defined) {
        warning("mappage() page[%d] not defined", n);
    } else {
        const page_entry& p = page[static_cast<size_t>(n)];
        // Has to come before map_field, which skips a row when ffield_item finds no fields for its
        // screen.
        load_page_screens(p.fpage->need);
        for (int i = 0; p.fields[i].format != fmt_end; ++i)
            if (p.fields[i].format != fmt_skip && p.fields[i].format != fmt_continue) map_field(p.fields, i);
    }
    // Also done for an undefined page, so that its image reads as blank rows.
    terminate_page_rows();
    return defined;
}

void send_newline() { docommand(pstate.printer.slot[8]); }

int print_page_image(int extra_margin) {
    const int margin = pstate.printer.left_margin + pstate.margin_add + extra_margin;
    const bool page_printer = pstate.printer.block_kind == 3;
    int last = 0;
    if (page_printer) {
        // A page printer gets rows up to the last one with text and no newline after it; other
        // printers get the layout's full height, so blank rows at the foot still advance the
        // paper.
        for (int r = image_rows - 1; r >= 1 && !last; --r)
            if (!row_empty(r)) last = r;
        if (!last) return 1;
    } else if (page_defined(current_page)) {
        last = last_layout_row(page[static_cast<size_t>(current_page)].fields);
    }
    for (int i = 0; i < pstate.top_lines; ++i) send_newline();
    const std::string blanks(static_cast<size_t>(margin > 0 ? margin : 0), ' ');
    for (int r = 1; r <= last; ++r) {
        if (check_stop_key()) return r;
        prtstr(blanks);
        prtstr(page_image_row(r));
        if (!(page_printer && r == last)) send_newline();
    }
    return last;
}

int align_with_sequences(int col1, int count, int step) {
    const auto& s = pstate.printer.slot;
    // The modulo needs a count above 0, which position_form checks. With col1 2, step 3 and count
    // 2, slot 13 is sent once, then 4 times, then once again as Space is pressed.
    for (int i = 0;; i = (i + 1) % count) {
        docommand(s[10]);
        for (int k = 0; k < col1 + step * i - 1; ++k) docommand(s[13]);
        docommand(s[11]);
        const char keys[] = {'\r', ' ', 27, 0};
        const int key = wait_key_in(keys, 0);
        if (key == ' ') continue;
        docommand(s[12]);
        return key;
    }
}

int position_form(int col1, int count, int step, int mark1, int col2, int mark2, int newlines) {
    // A count of 0 would turn without ever waiting for a key.
    if (col1 <= 0 || col2 > image_last_col || count <= 0)
        error("position_form() Bad values in align command of current PAK");
    const auto& s = pstate.printer.slot;
    int key;
    if (has_data(s[10]) || has_data(s[11]) || has_data(s[12]) || has_data(s[13])) {
        key = align_with_sequences(col1, count, step);
    } else {
        for (int i = 0;; i = (i + 1) % count) {
            docommand(s[7]);
            const int at = col1 + step * i;
            prtstr(std::string(static_cast<size_t>(at - 1 > 0 ? at - 1 : 0), ' ') + static_cast<char>(mark1));
            // The second mark stays at col2 while the first one moves: with col1 5, step 2 and
            // col2 20 the blanks between them number 14, 12 and 10. Once the first mark reaches
            // col2, the second is left out.
            const int gap = col2 - step * i - col1;
            if (gap > 0) prtstr(std::string(static_cast<size_t>(gap - 1), ' ') + static_cast<char>(mark2));
            const char keys[] = {'\r', ' ', 27, 0};
            key = wait_key_in(keys, 0);
            if (key == ' ') continue;
            docommand(s[7]);
            break;
        }
    }
    for (int i = 0; i < newlines; ++i) send_newline();
    if (key == 27) pstate.stop_flag = 1;
    return key;
}
