/*
 * Stores, reads and redraws the values of form fields, as text or as numbers, and carries a value
 * forward into another field. Numbers are formatted to text and go through set_field_text, which
 * cuts to the field's length and is the one place here that writes a field's buffer.
 * carry_forward_value decides whether a destination may be replaced, asks through
 * confirm_carry_forward when the mode says so, stores the text and redraws the field only if it is
 * on screen. Drawing of fields obeys one shared switch; storing does not.
 */
#include "engine/field_values.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "engine/choice_fields.h"
#include "engine/entry_state.h"

namespace {

// Off, it silences display_text and redisplay_field, while values are still stored; the
// confirmation window ignores it.
bool display_switch = true;

const char* skip_leading(const char* s) {
    while (*s == ' ' || *s == '\t' || *s == '\n') ++s;
    return s;
}

// Equal over at most n characters, case ignored.
bool same_text(const char* a, const char* b, int n) { return n <= 0 || strncasecmp(a, b, static_cast<size_t>(n)) == 0; }

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(to_upper(static_cast<unsigned char>(c)));
    return s;
}

// A window text: every '*' next to another '*' dropped ("*** Subject ***" ->
// " Subject "), cut so that the window stays on the screen.
std::string cleaned(const char* text, size_t limit) {
    const std::string in = text ? std::string(text).substr(0, 80) : std::string();
    std::string out;
    for (size_t i = 0; i < in.size(); ++i) {
        // Neighbours are looked up in the uncut input, not in the result, so both stars of a pair
        // go. A single star, as in "a * b", stays.
        const bool starred = in[i] == '*' && ((i > 0 && in[i - 1] == '*') || (i + 1 < in.size() && in[i + 1] == '*'));
        if (!starred) out += in[i];
    }
    return out.substr(0, limit);
}

// The field identifier names the page on screen.
bool on_page_shown(const char* id) {
    // Four characters are needed because the page digit is the fourth. Pages count from 0 in the
    // state but from "1" in the identifier, so page 0 matches "1"; the third character is not
    // compared.
    if (!id || std::strlen(id) < 4) return false;
    return id[0] == entry.menu_letter && id[1] == entry.current_section && id[3] == '1' + entry.current_page;
}

}  // namespace

// Fields are matched by address, so f must be the element of the page's own list; a copy with
// equal contents is not found.
bool on_shown_screen(const field_item& f) {
    if (!entry.pages) return false;
    // Walking from the top instead of indexing page_row directly means that a row beyond the
    // table's end gives false rather than a read past it.
    for (int row = 0; entry.pages[row].section; ++row) {
        if (row != entry.page_row) continue;
        const page_row_entry& page = entry.pages[row];
        if (page.section != entry.current_section || !page.fields) return false;
        for (const field_item* p = page.fields; !p->is_end(); ++p)
            if (p == &f) return true;
        return false;
    }
    return false;
}

namespace {

}  // namespace

// Halves round away from zero on both sides, as the sign is set aside first: 7.5 in steps of 5 is
// 1.5 steps, giving 10, and -7.5 gives -10. The step must not be zero.
double round_to_step(double value, double step) {
    const bool negative = value < 0;
    double whole = 0;
    const double fraction = std::modf(std::fabs(value) / step, &whole);
    if (fraction >= 0.5) whole += 1;
    const double r = whole * step;
    return negative ? -r : r;
}

void set_field_display(bool on) { display_switch = on; }
bool field_display_on() { return display_switch; }

void display_text(int row, int column, const char* text, int colour) {
    if (display_switch) put_text(row, column, text, colour);
}

void redisplay_field(const field_item& f) {
    if (!display_switch) return;
    switch (static_cast<int>(f.kind())) {
        // A group head must be passed as it lies in its list, because draw_mark_field reads the
        // members that follow it in memory.
        case kind_check: case kind_choice: case kind_rating: case kind_member: case kind_pick: case 12:
            // Boxes only: the labels between a group's boxes stay on the page.
            draw_mark_field(&f, 0);
            return;
        default: break;
    }
    // The underscores go down over the full length first, so a shorter value leaves no characters
    // of the old one behind.
    set_text_position(f.value_row, f.value_col);
    put_char_run(f.length, '_', f.colour());
    if (f.value) put_text_max(f.value_row, f.value_col, f.value, f.colour() == 6 ? 7 : f.colour(), f.length);
}

// The buffer needs length + 1 bytes. A null text empties the field, and a field without a buffer
// is left alone.
void set_field_text(field_item& f, const char* text) {
    if (!f.value) return;
    const size_t n = std::min<size_t>(std::strlen(text ? text : ""), f.length);
    std::memcpy(f.value, text ? text : "", n);
    f.value[n] = 0;
}

void set_field_number(field_item& f, double value) {
    // The style flags are shared state that earlier number work may have left set, so they are
    // reset before each format.
    number_style.sign_given = false;
    number_style.thousands = false;
    number_style.no_pad = false;
    char text[1001];
    format_field_number(value, text, std::min<int>(f.length, 1000), f.format, f.type);
    set_field_text(f, text);
}

double get_field_number(const field_item& f) { return f.value ? parse_field_number(f.value, f.length) : 0.0; }

void trim_right(char* text) {
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t' || text[n - 1] == '\n')) text[--n] = 0;
}

// Collects runs of digits and points; anything else only separates them, so "12x34.5" gives 12 and
// 34.5, "1,200" gives 1 and 200, and a minus sign is lost. Unused entries start as zero, and
// reading stops once out is full.
int split_numbers(std::span<double> out, const char* text) {
    std::fill(out.begin(), out.end(), 0.0);
    const std::string copy = std::string(text ? text : "").substr(0, 79);
    size_t count = 0;
    size_t start = std::string::npos;
    // The loop runs one step past the text, where c is 0, to close a number that ends the string.
    for (size_t i = 0; i <= copy.size() && count < out.size(); ++i) {
        const char c = i < copy.size() ? copy[i] : 0;
        const bool in_run = (c >= '0' && c <= '9') || c == '.';
        if (in_run) {
            if (start == std::string::npos) start = i;
            continue;
        }
        if (start == std::string::npos) continue;
        const std::string run = copy.substr(start, i - start);
        start = std::string::npos;
        // The slot is filled before the run is known to be valid; count moves on only for a valid
        // one, so the next run overwrites a rejected one.
        out[count] = parse_field_number(run.c_str(), static_cast<int>(run.size()));
        if (number_style.all_valid) ++count;
    }
    return static_cast<int>(count);
}

// Gives 1 when the destination was changed and 0 when it was left. An empty destination, or one
// that still holds the previous value, is replaced without asking; other contents are treated as
// the user's own and fall under the carry-forward mode.
int carry_forward_value(field_item& destination, const char* value, const char* previous, const char* destination_id,
                        const char* title, const char* prompt) {
    if (!destination.value) return 0;
    value = value ? value : "";
    previous = previous ? previous : "";
    const int width = destination.length;
    // Leading blanks and case are ignored, so a value differing only in those is not carried.
    if (same_text(skip_leading(destination.value), skip_leading(value), width)) return 0;
    std::string new_value = value, old_value = previous;
    if (upper_case_option()) {
        new_value = upper(new_value);
        old_value = upper(old_value);
    }
    if (*destination.value && !same_text(destination.value, old_value.c_str(), width)) {
        // Mode 2 replaces, mode 1 asks, and any other mode keeps what is there.
        switch (carry_forward_mode()) {
            case 2: break;
            case 1:
                if (!confirm_carry_forward(new_value.c_str(), destination.value, width, destination_id, title, prompt))
                    return 0;
                break;
            default: return 0;
        }
    }
    set_field_text(destination, new_value.c_str());
    // A grid's pages all show the one screen: the field is drawn on whichever is up.
    if (on_page_shown(destination_id) || on_shown_screen(destination)) redisplay_field(destination);
    return 1;
}

// Shows the held and the new text in a window and waits for Y or N. Texts that already match over
// the width give 0 without a window, the same answer as N.
int confirm_carry_forward(const char* new_value, const char* destination_text, int width, const char* destination_id,
                          const char* title, const char* prompt) {
    new_value = new_value ? new_value : "";
    destination_text = destination_text ? destination_text : "";
    if (same_text(new_value, destination_text, width)) return 0;
    // Every text is cut to 75 characters, so the window with its frame and
    // shadow stays inside the 80 columns.
    constexpr size_t limit = 75;
    width = std::min(width, static_cast<int>(limit));
    // A negative width is raised to 0, since the cast to size_t would otherwise turn it into a
    // huge length.
    const std::string fresh = std::string(new_value).substr(0, static_cast<size_t>(std::max(width, 0)));
    const std::string held = std::string(destination_text).substr(0, static_cast<size_t>(std::max(width, 0)));
    const std::string head = cleaned(title, limit), line = cleaned(prompt, limit);
    const std::string id = std::string(destination_id ? destination_id : "").substr(0, limit);
    static const char contains[] = "Carry forward destination field contains:";
    static const char replace[] = "Do you wish to replace with:";
    const size_t longest = std::max({sizeof contains - 1, sizeof replace - 1, fresh.size(), held.size(), head.size(),
                                     line.size()});
    // The longer fixed line has 41 characters, so w is at least 45 and l at most 17. At the
    // 75-character limit w is 79 and l is 0, which puts the area's right edge on column 79.
    const int w = 4 + static_cast<int>(longest);
    const int t = (25 - 14) / 2, l = (80 - w) / 2;
    // One row and one column larger than the frame drawn below, so that the shadow is saved and
    // restored as well.
    const rect_tlbr area{t, l, t + 14, l + w};
    save_window(area);
    draw_frame(l, t, l + w - 1, t + 13, "", 9);
    auto centred = [&](int row, const std::string& text, int colour) {
        put_text(row, l + (w - static_cast<int>(text.size())) / 2, text.c_str(), colour);
    };
    centred(t + 2, contains, 9);
    centred(t + 3, held, 1);
    centred(t + 4, replace, 9);
    centred(t + 5, fresh, 1);
    centred(t + 7, head, 9);
    centred(t + 8, line, 9);
    centred(t + 9, id, 9);
    // The prompt is 8 characters long and its underscore is the last, which is why the cursor goes
    // 7 columns further.
    const int answer_col = l + (w - 8 + 1) / 2;
    put_text(t + 11, answer_col, "(Y/N)? _", 9);
    set_cursor(t + 11, answer_col + 7);
    // Done after the window is up, so a key typed before the question appeared cannot answer it.
    drop_typed_ahead();
    beep();
    int k = 0;
    // There is no default answer: Enter and every key other than Y or N only beep.
    for (;;) {
        k = get_key();
        if (k == 'Y' || k == 'y' || k == 'N' || k == 'n') break;
        beep();
    }
    restore_window(area);
    return k == 'Y' || k == 'y';
}
