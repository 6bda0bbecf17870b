// The main menu's key loop, the form chooser, the boxed list, the list of
// addendum sections and the technical information screen.
#include "entry/menus.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "addenda/line_store.h"
#include "common/console.h"
#include "common/help.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "engine/dialogs.h"
#include "platform/heap.h"

namespace {

// Both key loops use this test: choose_form returns such a key to its caller, and main_menu_loop
// ends once its result holds one.
bool is_leaving_key(int k) { return k == key::f3 || k == key::f4 || k == key::alt_p || k == key::alt_d; }

// The code lies above 0x7F, so the letter test in main_menu_loop lets it through to the switch.
constexpr key_code alt_t = 0x1400;

}  // namespace

// Returns 0 once menu A or B is current, or a leaving key for the caller to handle. It does not
// draw the chosen menu; main_menu_loop does that after the call.
int choose_form() {
    draw_menu_screen(chooser_screen);
    for (;;) {
        const key_code k = get_key();
        if (is_leaving_key(k)) return k;
        if (k == 'A' || k == 'a' || k == 'B' || k == 'b') {
            // The letter becomes the menu index: 'b' is raised to 'B', and 'B' - 'A' gives menu 1.
            make_menu_current(to_upper(k) - 'A');
            return 0;
        }
        if (k == key::esc) {
            // A confirmed Esc is reported as F3 with save_on_exit cleared, so callers need no
            // separate Esc case. A refusal sets the flag to true again and the chooser keeps
            // waiting.
            if (exit_warning()) {
                entry.save_on_exit = false;
                return key::f3;
            }
            entry.save_on_exit = true;
        } else if (k == key::f2) {
            const int r = save_report_once();
            // The chooser is redrawn before the message is put up, since drawing it afterwards
            // could paint over the message.
            draw_menu_screen(chooser_screen);
            if (r != save_ok) tell_not_saved(23, 32);
        }
    }
}

// Returns an upper-case section letter or a leaving key. The cases only set result, and the test
// at the top of the loop decides whether it ends the menu; Alt-D alone returns directly.
int main_menu_loop(int key_in) {
    if (key_in == key::shift_f1) {
        const int k = choose_form();
        // The chooser's key goes back into the key queue instead of being returned, so it passes
        // through the switch below and gets the same conditions and flag changes as a key typed at
        // the menu.
        if (k) push_key(static_cast<key_code>(k));
    }
    draw_menu_screen(entry.current_menu);
    entry.page_row = 0;
    int result = 0;
    for (;;) {
        if (is_leaving_key(result) || is_section_letter(result)) return result;
        const key_code k = get_key();
        // The range check keeps extended key codes away from is_letter. A letter that names no
        // section stays in result without effect, and the loop reads the next key.
        if (k > 0 && k < 0x80 && is_letter(k)) {
            result = to_upper(k);
            continue;
        }
        switch (k) {
            case key::f3:
                result = k;
                break;
            case key::f4:
                // F4 leaves only from the menu recorded in position_menu; on another menu it is
                // ignored.
                if (entry.current_menu == entry.position_menu) result = k;
                break;
            case key::alt_p:
                // Set explicitly, because an earlier confirmed Esc may have left the flag false.
                entry.save_on_exit = true;
                result = k;
                break;
            case key::alt_d:
                // The hook is optional; without it Alt-D still returns to the caller.
                if (menu_steps.drawing_menu) menu_steps.drawing_menu();
                return key::alt_d;
            case key::alt_a:
                addendum_sections_menu();
                draw_menu_screen(entry.current_menu);
                break;
            case key::alt_h:
                show_help("FORM.HLP", 6);
                break;
            case alt_t:
                // The notice goes up before the unloading starts. The technical screen comes after
                // it, so its heap figures are read with the screens already unloaded, and it ends
                // by clearing the display, which is why the menu is drawn again.
                put_text(12, 18, "*** UNLOADING SCREENS FOR TECHNICAL DATA ***", 9);
                unload_all_screens();
                show_technical_info();
                draw_menu_screen(entry.current_menu);
                break;
            case key::f1:
            case key::shift_f1: {
                const int r = choose_form();
                if (r) push_key(static_cast<key_code>(r));
                draw_menu_screen(entry.current_menu);
                break;
            }
            case key::f2: {
                const int r = save_report_once();
                draw_menu_screen(entry.current_menu);
                // Row 24 holds the menu's own keys.
                if (r != save_ok) tell_not_saved(23, 32);
                break;
            }
            case key::pgup:
                // Paging stops at the first and last menu instead of wrapping round.
                if (entry.current_menu > 0) {
                    make_menu_current(entry.current_menu - 1);
                    draw_menu_screen(entry.current_menu);
                }
                break;
            case key::pgdn:
                if (entry.current_menu + 1 < menu_count) {
                    make_menu_current(entry.current_menu + 1);
                    draw_menu_screen(entry.current_menu);
                }
                break;
            case key::esc:
                if (exit_warning()) {
                    entry.save_on_exit = false;
                    result = key::f3;
                } else {
                    entry.save_on_exit = true;
                }
                break;
            default:
                break;
        }
    }
}

// Each item starts with its hot key, which is not shown; a null pointer ends the list. Returns -1
// for Esc, F3, an empty list or a box with no room for lines. The window beneath is restored on
// each way out.
int popup_menu(int left, int top, int right, int bottom, const char* title, const char* const* items, int start) {
    // The frame's corners are inclusive while the saved area ends one past them, hence the added
    // ones. Note the order: top before left.
    const rect_tlbr area{top, left, bottom + 1, right + 1};
    save_window(area);
    draw_frame(left, top, right, bottom, title, 11);
    // The box from row 2 to row 23 gives 23 - 2 - 3 = 18 lines, on rows 5 to 22, just inside the
    // bottom border.
    const int lines = bottom - top - 3;
    const int width = right - left - 3;
    int last = -1;
    while (items[last + 1]) ++last;
    if (last < 0 || lines <= 0) {
        restore_window(area);
        return -1;
    }
    // A start outside the list is pulled to the nearest item, so callers can pass back an earlier
    // choice unchecked.
    int sel = start < 0 ? 0 : (start > last ? last : start);
    // With 22 sections last is 21, above the 18 lines, so reopening at item 10 puts that item on
    // the top line.
    int first = last > lines ? sel : 0;
    auto show_item = [&](int line, int item, int colour) {
        char row[82];
        const char* text = (item >= 0 && item <= last && items[item][0]) ? items[item] + 1 : "";
        // Padding to the full width wipes what the line showed before; item -1 therefore draws a
        // blank line.
        std::snprintf(row, sizeof row, "%-*.*s", width, width, text);
        put_text(top + 3 + line, left + 2, row, colour);
    };
    bool redraw = true;
    int chosen = -1;
    for (;;) {
        if (redraw) {
            for (int i = 0; i < lines; ++i) show_item(i, first + i <= last ? first + i : -1, 4);
            redraw = false;
        }
        show_item(sel - first, sel, 5);
        const key_code k = get_key();
        // The highlight is taken off before the key is acted on, so a move without scrolling needs
        // no full redraw.
        show_item(sel - first, sel, 4);
        const int old_first = first;
        if (k == key::up || k == key::f5 || k == 5) {
            if (sel > 0) --sel;
            if (sel < first) first = sel;
        } else if (k == key::down || k == key::f9 || k == 0x18) {
            if (sel < last) ++sel;
            if (sel >= first + lines) ++first;
        } else if (k == key::pgup) {
            if (first > 0) {
                first = first - lines < 0 ? 0 : first - lines;
                sel = first;
            }
        } else if (k == key::pgdn) {
            // With 18 lines and last at 21, the first PgDn moves to item 18 and leaves blank lines
            // after item 21. A second one does nothing, as 36 is past the end.
            if (first + lines <= last) {
                first += lines;
                sel = first;
            }
        } else if (k == key::home) {
            sel = 0;
            first = 0;
        } else if (k == key::end) {
            sel = last;
            // End fills the box from the bottom: 21 - 18 + 1 makes item 4 the top line.
            if (last >= first + lines) first = last - lines + 1;
        } else if (k == key::enter) {
            chosen = sel;
            break;
        } else if (k == key::esc || k == key::f3) {
            break;
        } else if (k >= '!' && k <= 'z') {
            const int want = to_upper(k);
            // The search starts at the top and takes the first match, so of several items with the
            // same hot key the later ones are reached with the movement keys.
            for (int i = 0; i <= last; ++i) {
                if (to_upper(static_cast<unsigned char>(items[i][0])) != want) continue;
                sel = i;
                if (sel < first || sel >= first + lines) first = sel;
                break;
            }
        }
        if (first != old_first) redraw = true;
    }
    restore_window(area);
    return chosen;
}

// Character 0 is the hot key, character 1 the mark, the rest is shown.
char addendum_list_texts[addendum_list_rows][48] = {
    "1  1. <Beginning Addenda>",
    "A  A.Legal Description",
    "B  B.Neighborhood Boundaries",
    "B  B.Factors Affecting Marketability",
    "C  C.Listing Comparables Comments",
    "D  D.Neighborhood Reconciliation",
    "E  E.Site Comments",
    "F  F.Repairs, Features, Modernization, etc.",
    "G  G.Depreciation",
    "G  G.Environmental Conditions",
    "H  H.Cost Approach Comments",
    "M  M.Rental Data Comments",
    "O  O.Rent Schedule Comments",
    "T  T.Sales Comparison Comments",
    "T  T.Analysis of Subject and Comparables",
    "U  U.Income Approach Comments",
    "V  V.Comments and Conditions of Appraisal",
    "V  V.Final Reconciliation",
    "A  A.Listing Comparables 456 Comments",
    "E  E.Rental Data 456 Comments",
    "I  I.Sale Comparison 456 Comments",
    "2  2. <Ending Addenda>",
};

namespace {

// The mark is '*' when the section has a user line, or when its default text starts somewhere
// other than the table's first line. A section that can't be made resident gets a blank. Only
// character 1 changes, so hot key and title stay intact.
void mark_section(int row) {
    char mark = ' ';
    if (make_section_resident(row)) {
        const int first = addenda_table[static_cast<size_t>(row)].first_line;
        const int start = default_text_start(row);
        if (first_user_line(row) >= 0 || (start >= 0 && start != first)) mark = '*';
    }
    addendum_list_texts[row][1] = mark;
}

}  // namespace

void mark_addendum_sections() {
    for (int row = 0; row < addendum_list_rows; ++row) mark_section(row);
}

// All marks are worked out once on entry; after a section has been opened only its own row is
// refreshed. The items point into the shared texts, so a new mark appears the next time the list
// opens.
void addendum_sections_menu() {
    mark_addendum_sections();
    const char* items[addendum_list_rows + 1];
    for (int i = 0; i < addendum_list_rows; ++i) items[i] = addendum_list_texts[i];
    items[addendum_list_rows] = nullptr;
    int sel = 0;
    for (;;) {
        sel = popup_menu(18, 2, 63, 23, "ADDENDUM WRITER SECTIONS", items, sel);
        if (sel < 0) return;
        // The section is opened without a field of the form.
        entry.field_id.clear();
        entry.page_row = 0;
        entry.current_section = 0;
        entry.current_page = 0;
        entry.current_field = 0;
        char buffer[1000];
        buffer[0] = 0;
        if (menu_steps.open_addendum_section) menu_steps.open_addendum_section(buffer, sel, 1, -1);
        mark_section(sel);
    }
}

// Reads name and number pairs until the wanted entry. Returns 0 if the file can't be read or lacks
// that entry.
uint32_t free_dos_memory() {
    std::ifstream in("/proc/meminfo");
    std::string name;
    unsigned long long kb = 0;
    while (in >> name >> kb) {
        if (name == "MemAvailable:") {
            // The product is formed in 64 bits and then capped: 8388608 kB is 8 GiB, which would
            // not fit the result and is returned as 0xFFFFFFFF.
            const unsigned long long bytes = kb * 1024;
            return bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(bytes);
        }
        // Skips the unit after the number; otherwise it would be read as the next name and the
        // following number would fail to parse, ending the loop.
        in.ignore(256, '\n');
    }
    return 0;
}

namespace {

std::string swap_location(bool in_ems, const std::string& path) {
    if (in_ems) return "EMS";
    // Keeps the path up to and including its last slash, so "/tmp/x" gives "/tmp/". With no slash,
    // npos + 1 wraps to 0 and the result is "(none)".
    const std::string dir = path.empty() ? std::string() : path.substr(0, path.find_last_of('/') + 1);
    return dir.empty() ? "(none)" : dir;
}

}  // namespace

void show_technical_info() {
    clear_screen(11);
    set_cursor(0, 0);
    // Zeroed first, so a failed getrlimit shows 0; an unlimited stack is shown as 0 too.
    struct rlimit stack{};
    ::getrlimit(RLIMIT_STACK, &stack);
    // Both figures are unsigned, so the comparison prevents a huge wrapped result when usage
    // exceeds the budget.
    const size_t heap_free = heap::budget() > heap::used() ? heap::budget() - heap::used() : 0;
    char text[1200];
    std::snprintf(text, sizeof text,
                  "Form: %s\nCompile version: %s\nRelease version: %s\n\nHeap: \n_memavl()=%zu \nstackavail()=%llu "
                  "\nsbrk(0)=%zu\n\nFree system memory: %lu   \nds=%s \ncs=%s\n\nScreen Swap Location: %s\n\nAW Swap "
                  "Location: %s",
                  "SMALL RESIDENTIAL INCOME PROPERTY APPRAISAL REPORT", compile_version(), release_version, heap_free,
                  static_cast<unsigned long long>(stack.rlim_cur == RLIM_INFINITY ? 0 : stack.rlim_cur),
                  heap::used(), static_cast<unsigned long>(free_dos_memory()), "-", "-",
                  swap_location(load_table[0].handle != -1, swap_file_path(".S$$")).c_str(),
                  swap_location(sections_in_ems(), line_store.swap_path).c_str());
    int row = 0;
    // Cuts the text in place at each newline and puts one piece on each row. Empty pieces still
    // take a row, and output stops at row 25.
    for (char* line = text; row < 25;) {
        char* nl = std::strchr(line, '\n');
        if (nl) *nl = 0;
        put_text(row++, 0, line, 11);
        if (!nl) break;
        line = nl + 1;
    }
    get_key();
    clear_screen(11);
}
