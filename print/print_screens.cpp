/*
 * Draws the text screens for three print menus (main, page list and configuration) and the
 * progress line shown while printing. The screens read and write shared state in pstate, the
 * printer table in paper and the PAK rows in pak_table, and take titles and row numbers from
 * menu_layout, so reset_menu_layout has to run before a screen is drawn. Each screen first stores
 * its number in pstate.st.menu, because the prompt and header helpers pick their row or content
 * from it. Drawing is not free of side effects: the ready prompt can change the current printer,
 * and the page screen rebuilds the letter table that find_bi searches.
 */
#include "print/print_screens.h"

#include <cstring>

#include "common/console.h"
#include "common/loader_block.h"
#include "print/message_box.h"
#include "print/page_layouts.h"
#include "print/print_menus.h"
#include "print/pak_reader.h"
#include "print/print_startup.h"
#include "print/print_state.h"
#include "print/printer_config.h"
#include "print/stateline.h"

// Indexed by menu number 1 to 3, so slot 0 is not filled by reset_menu_layout.
std::array<menu_layout_row, 4> menu_layout;

namespace {

// Positions matter: show_progress overwrites the characters at 14, 19 and 21, and the line is
// drawn from column 3, so the same fields sit in screen columns 17, 22 and 24. Rewording the text
// means changing both sets of numbers.
constexpr const char* progress_start = "PRINTING COPY # OF #   ......   Hit P anytime to stop printing";
std::string progress_text = progress_start;
// Arguments of the latest ordinary show_progress call, kept so that mode 3 can repeat it.
int last_copy = 0, last_total = 0, last_page = 0;

constexpr rect_tlbr outer_box{2, 0, 23, 79};

void clear_cols(int row, int from, int to) { clear_window(11, row, from, row, to); }

// Two page states exist side by side; a spage_menu value other than 1 selects slot 0.
spage_state& current_spage() { return pstate.spage[pstate.spage_menu == 1 ? 1 : 0]; }

void show_head(int menu) {
    put_text_centred(0, menu_layout[static_cast<size_t>(menu)].title, 0);
    put_text(0, 80 - static_cast<int>(std::strlen(release_version)), release_version, 0);
}

const menu_item& item_row(char letter) {
    const int row = letter >= 'A' && letter <= 'I' ? letter - 'A' : 0;
    return pstate.menu_items[static_cast<size_t>(row)];
}

// Printer numbers start at 1. Callers must handle nullptr, which covers zero, negative markers and
// numbers past the configured count.
const pconfig_row* printer_row(int p) {
    if (p < 1 || p > max_printers || p > paper.printer_count) return nullptr;
    return &paper.pconfig[static_cast<size_t>(p)];
}

// The fallback string is static so that the returned reference stays valid after the call.
const std::string& name_of(const std::vector<std::string>& names, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : none;
}

}  // namespace

void reset_menu_layout() {
    // Menu numbers start at 1 but the title table at 0. A null title becomes an empty string,
    // since the layout is passed on as text to draw.
    auto title = [](int menu) { return print_menu_titles[static_cast<size_t>(menu - 1)] ? print_menu_titles[static_cast<size_t>(menu - 1)] : ""; };
    menu_layout[1] = {title(1), 14, 15, 'A'};
    menu_layout[2] = {title(2), 21, 22, 'A'};
    menu_layout[3] = {title(3), 0, 0, 'A'};
}

void main_menu_screen(int prompt) {
    auto& s = pstate;
    s.st.menu = 1;
    draw_box(outer_box);
    show_heap();
    draw_divider({13, 0, 1, 79});
    draw_divider({16, 0, 1, 79});
    clear_prompt_row(1);
    // Has to come before the printer list and header line below: it may change current_printer,
    // and both of those show that printer.
    if (prompt) show_ready_prompt();
    show_head(1);
    put_text(4, 3, "Print:", 4);
    auto& layout = menu_layout[1];
    for (int n = 0; n < 9; ++n) {
        const menu_item& item = s.menu_items[static_cast<size_t>(n)];
        if (!item.present) continue;
        // Letters follow the slot, not a running count, so an absent item leaves a gap. With slots
        // 0, 1 and 3 present the menu shows A, B and D, and last_letter ends as D.
        layout.last_letter = 'A' + n;
        put_char_at(4 + n, 10, static_cast<char>('A' + n), 1);
        put_text_max(4 + n, 12, item.title.c_str(), 1, 67);
    }
    if (s.current_item >= 'A' && s.current_item <= 'I') {
        put_char_at(s.current_item - 'A' + 4, 10, s.current_item, 5);
        put_text_max(s.current_item - 'A' + 4, 12, item_row(s.current_item).title.c_str(), 5, 67);
    }
    // The heading takes row 17 and printer n goes on row 17 + n, so five printers reach row 22,
    // just above the bottom edge of the box at 23.
    show_printer_list(17, 3);
    miscinfo(3);
    show_header_line();
    const int row = layout.key_row;
    put_text(row, 68, "ALT-H HELP", 2);
    put_text(row, 3, "Enter: _        A-  Select PAK   RETURN Execute   ESC Exit", 6);
    // Fills the blank after "A-" in the text above: it is character 18 of a string drawn from
    // column 3. The cursor column 10 is likewise the place of the underscore.
    put_char_at(row, 21, static_cast<char>(layout.last_letter), 6);
    set_cursor(row, 10);
}

void page_menu_screen(int prompt) {
    auto& s = pstate;
    auto& sp = current_spage();
    s.st.menu = 2;
    clear_screen(11);
    draw_box(outer_box);
    show_heap();
    draw_divider({20, 0, 1, 79});
    draw_divider({5, 0, 1, 79});
    show_head(2);
    // Item D lists the pages of the PAK in item C; other items use the PAK in A.
    put_text_centred(4, item_row(s.current_item == 'D' ? 'C' : 'A').title.c_str(), 4);
    miscinfo(3);

    const int end = pak_block_count();
    sp.num_shown = 0;
    sp.last_block = end > 0 ? end - 1 : 0;
    for (int i = 0; i < end; ++i)
        if (!pak_table[static_cast<size_t>(i)].hidden) ++sp.num_shown;
    if (sp.num_shown > 14) draw_divider({5, 40, 0, 16});
    // Rounds up to screens of 26 letters: 26 rows give 1, 27 give 2. With no rows, -1 / 26
    // truncates to 0, so the result is still 1.
    sp.maxpage = (sp.num_shown - 1) / 26 + 1;
    // A kept screen number beyond a shorter PAK goes back to the last screen.
    if (sp.page < 1) sp.page = 1;
    if (sp.page > sp.maxpage) sp.page = sp.maxpage;
    int letter = 'A', screen = 0, last_given = 0;
    sp.ablock = 0;
    // Letters run A to Z over the unhidden rows and restart on each screen, while shownpg records
    // the screen. With 30 unhidden rows, rows 26 to 29 become A to D of screen 2. Rows past the
    // end are zeroed so that letters from a longer PAK can't be found later.
    for (int i = 0; i < pak_rows + 1; ++i) {
        const auto k = static_cast<size_t>(i);
        if (i >= end) {
            sp.shown[k] = 0;
            sp.shownpg[k] = 0;
            continue;
        }
        if (pak_table[k].hidden) {
            sp.block[k] = 1;
            sp.shown[k] = 0;
            sp.shownpg[k] = 0;
            continue;
        }
        sp.shown[k] = static_cast<uint8_t>(letter);
        if (letter == 'A') {
            ++screen;
            // Row where the current screen begins; find_bi starts its search here.
            if (screen == sp.page) sp.ablock = i;
        }
        sp.shownpg[k] = static_cast<uint8_t>(screen);
        if (screen == sp.page) last_given = letter;
        letter = letter == 'Z' ? 'A' : letter + 1;
    }
    // One below 'A' makes the drawing loop that follows run zero times for an empty list.
    if (sp.num_shown == 0) sp.menuend = 'A' - 1;
    else if (sp.page != sp.maxpage) sp.menuend = 'Z';
    else sp.menuend = last_given;
    for (int l = 'A'; l <= sp.menuend; ++l) show_page_item(l);
    if (prompt) show_ready_prompt();
    show_header_line();
    show_page_counts();
    const int row = menu_layout[2].key_row;
    put_text(row, 1,
             sp.num_shown > 26 ? "Enter: _  A-  PgUp/Dn Select   RETURN Execute   ESC Exit"
                               : "Enter: _  A-  Select   RETURN Execute   ESC Exit",
             6);
    put_text(row, 68, "ALT-H HELP", 2);
    put_char_at(row, 13, static_cast<char>(sp.menuend), 6);
    set_cursor(row, 8);
}

// Depends on the letter table, num_shown and menuend set by page_menu_screen. Up to 14 items use
// one wide column, more use two.
void show_page_item(int letter) {
    const auto& sp = current_spage();
    const int i = find_bi(letter);
    int row, col, width;
    if (sp.num_shown <= 14) {
        row = letter - 'A' + 6;
        col = 14;
        width = 63;
    } else {
        // The split follows the letters on this screen, while the choice of two columns follows
        // the whole PAK. For A to Z, half is M, so A to M fill rows 6 to 18 on the left and N to Z
        // the same rows on the right. A last screen of A to D splits after B.
        const int half = 'A' + (sp.menuend - 'A') / 2;
        width = 35;
        if (letter <= half) {
            row = letter - 'A' + 6;
            col = 2;
        } else {
            row = letter - half + 5;
            col = 42;
        }
    }
    const int colour = sp.selected[static_cast<size_t>(i)] ? 5 : 1;
    put_char_at(row, col, static_cast<char>(letter), colour);
    const auto& name = pak_table[static_cast<size_t>(i)].name;
    put_text_max(row, col + 2, name ? name->c_str() : "", colour, width);
}

void show_page_counts() {
    const auto& sp = current_spage();
    // Row 19 is free here because more than 26 items means two columns, which end at row 18. A
    // single column of 14 would reach row 19.
    if (sp.num_shown <= 26) return;
    int selected = 0;
    // Counts selections across the whole PAK, not just the visible screen.
    for (int i = 0; i < pak_rows; ++i) selected += sp.selected[static_cast<size_t>(i)] ? 1 : 0;
    screen_printf(19, 19, 8, "Menu screen %d of %d", sp.page, sp.maxpage);
    screen_printf(19, 44, 8, "Selected: %3d out of %3d", selected, sp.num_shown);
}

// Turns a letter on the current screen into its pak_table row. The same letter recurs on each
// screen, so starting at ablock matters: with 30 unhidden rows on screen 2, C gives row 28, not
// row 2. A letter without a row ends in error(), which must not return, as there is no value to
// give back.
int find_bi(int letter) {
    const auto& sp = current_spage();
    for (int i = sp.ablock < 0 ? 0 : sp.ablock; i < pak_rows; ++i)
        if (sp.shown[static_cast<size_t>(i)] == letter) return i;
    error("find_bi()");
}

void config_menu_screen() {
    const auto& st = pstate.st;
    pstate.st.menu = 3;
    clear_screen(11);
    draw_box(outer_box);
    draw_divider({9, 0, 1, 79});
    show_head(3);
    show_printer_list(3, 3);
    miscinfo(10);
    show_header_line();
    put_text(11, 3, "MODIFY CONFIGUATION MENU:", 4);
    int row = 13;
    // Advances the row only for lines drawn, so options left out because a setting is locked leave
    // no gaps.
    auto line = [&](const char* text) { put_text(row++, 3, text, 1); };
    line("ESC.......Exit this menu.");
    line("P.........Change current selected printer.");
    if (st.copies_f == 'N') line("C.........Change default copies number.");
    if (!is_locked(st.stage_f)) line("S.........Toggle print stage final/draft.");
    if (!is_locked(st.queue_f)) line("Q.........Toggle print queuing on/off.");
    if (!is_locked(st.order_f)) line("O.........Switch PAK page order (NORM, INV, ALT).");
    ++row;
    put_text(row, 3, "_ Your choice?", 6);
    set_cursor(row, 3);
}

void miscinfo(int row) {
    const auto& s = pstate;
    // Columns 0 and 79 are spared because they hold the box border. Clearing first also removes
    // fields whose conditions no longer hold.
    clear_cols(row, 1, 78);
    if (s.debug_mode == 1) {
        put_text(row, 1, "T", 10);
        if (s.resume_flag) {
            put_text(row, 3, "Run-", 10);
            if (!s.stateline.empty()) put_char_at(row, 7, s.stateline[0], 10);
        }
    }
    if (mstate.expando_test == 1) put_text(row, 10, "X", 10);
    if (s.endless_copies == 'N') put_text(row, 12, "Inf copies", 8);
    if (s.auto_printer == 'F') put_text(row, 24, "Config LOCKED", 8);
    if (!is_locked(s.st.order_f)) {
        const char* text;
        switch (s.st.order_f) {
        case 'A': text = "Order ALT "; break;
        case 'I': text = "Order INV "; break;
        case 'N': text = "Order NORM"; break;
        default: error("miscinfo()");
        }
        put_text(row, 39, text, 8);
    }
    if (!is_locked(s.st.queue_f)) put_text(row, 51, s.st.queue_f == 'N' ? "Q ON" : "", 8);
    if (!is_locked(s.st.stage_f))
        put_text(row, 57, to_upper(s.st.stage_f) == 'F' ? "Stage FINAL" : "Stage DRAFT", 8);
    if (s.st.copies_f == 'N') screen_printf(row, 70, 8, "Copies %c", s.copies_setting);
}

void show_printer_list(int row, int col) {
    put_text(row, col, "CURRENT PRINTER CONFIGURATION (PRINTER / FEED / PAPER):", 4);
    for (int n = 1; n <= paper.printer_count && n <= max_printers; ++n) {
        const auto& p = paper.pconfig[static_cast<size_t>(n)];
        // The limit of 127 leaves room for the terminating zero. Feed or paper indexes outside
        // their lists print as empty names.
        char text[128] = {};
        append_bounded(text, p.name.c_str(), 127);
        append_bounded(text, " / ", 127);
        append_bounded(text, name_of(paper.feed_names, p.feed).c_str(), 127);
        append_bounded(text, " / ", 127);
        append_bounded(text, name_of(paper.paper_names, p.paper).c_str(), 127);
        const int colour = n == pstate.current_printer ? 5 : 1;
        put_char_at(row + n, col + 2, static_cast<char>('0' + n), colour);
        put_text_max(row + n, col + 4, text, colour, 71);
    }
}

void show_header_line() {
    const auto& s = pstate;
    clear_cols(1, 1, 78);
    const pconfig_row* p = printer_row(s.current_printer);
    const std::string output = p ? p->output : std::string();
    put_text(1, 5, output.c_str(), 5);
    // Starts two columns after the output name: a 4-character name fills columns 5 to 8 and the
    // override begins at 11.
    if (!s.output_override.empty())
        put_text(1, static_cast<int>(output.size()) + 7, s.output_override.c_str(), 8);
    const std::string& base = s.report_base;
    // Right-aligned, so the name ends in column 74 whatever its length.
    put_text(1, 75 - static_cast<int>(base.size()), base.c_str(), 5);
    if (s.trace_mode) put_text(0, 0, "PAK TRACE", 10);
}

void refresh_header() {
    show_header_line();
    // Only the main menu redraws its printer list here, at the same position main_menu_screen
    // uses.
    if (pstate.st.menu == 1) show_printer_list(17, 3);
}

// Besides drawing the prompt, this sets current_printer from the selected item when auto_printer
// is 'N'. With other settings the printer is left alone and the plain RETURN prompt appears.
// Nothing happens while resume_flag is set.
void show_ready_prompt() {
    auto& s = pstate;
    if (s.resume_flag) return;
    // Below every printer kind: a row may have any kind, and one outside 0
    // to 3 has no prompt.
    enum { page_list = -10, no_match = -11 };
    int p = item_row(s.current_item).printer;
    int which = 0;
    if (s.auto_printer == 'N') {
        auto kind_of = [](int row) {
            const pconfig_row* r = printer_row(row);
            return r ? r->kind : -1;
        };
        if (p == no_printer_match) {
            which = no_match;
        } else if (p == single_page_item) {
            // A single-page item has no printer of its own, so it borrows that of its parent PAK:
            // B from A, otherwise C. If the parent has none either, the current printer stays.
            p = item_row(s.current_item == 'B' ? 'A' : 'C').printer;
            if (p == no_printer_match || p == single_page_item) p = s.current_printer;
            s.current_printer = p;
            which = s.st.menu == 2 ? kind_of(p) : page_list;
        } else {
            s.current_printer = p;
            which = kind_of(p);
        }
    }
    const char* text = nullptr;
    int colour = 6;
    // Declared outside the switch because text points into it until the final put_text.
    std::string list;
    switch (which) {
    case 0: text = "Press RETURN to process selected PAK."; break;
    case 1: text = "When file media ready, press RETURN to process selected PAK."; break;
    case 2: text = "When printer ready, press RETURN to process selected PAK."; break;
    case 3: text = "When LASER printer ready, press RETURN to process selected PAK."; break;
    case no_match:
        text = "!!! No match up printer to this PAKs' first page !!!";
        colour = 10;
        break;
    case page_list:
        list = "Press RETURN for list of pages from above PAK  .";
        // Replaces the second of the two blanks before the full stop, giving "PAK A." or "PAK C.".
        list[list.size() - 2] = s.current_item == 'B' ? 'A' : 'C';
        text = list.c_str();
        break;
    default: return;
    }
    put_text(menu_layout[s.st.menu <= 3 ? s.st.menu : 1].prompt_row, 10, text, colour);
}

void clear_prompt_row(int menu) {
    const auto& m = menu_layout[static_cast<size_t>(menu >= 1 && menu <= 3 ? menu : 1)];
    clear_window(11, m.prompt_row, 1, m.key_row, 78);
}

// copy, total and page are character codes, not numbers: pass '2' for copy two. Zero leaves that
// field as it was. Mode 1 draws the whole line, mode 3 redraws it from the remembered values, and
// other modes update just the changed characters on a line already on screen.
void show_progress(int copy, int total, int page, int mode, int menu) {
    if (mode == 3) {
        copy = last_copy;
        total = last_total;
        page = last_page;
        mode = 1;
    } else {
        last_copy = copy;
        last_total = total;
        last_page = page;
    }
    // The buffer is updated in every mode, so a full redraw also shows fields that were last set
    // by earlier calls.
    if (copy) progress_text[14] = static_cast<char>(copy);
    if (total) progress_text[19] = static_cast<char>(total);
    if (page) progress_text[21] = static_cast<char>(page);
    const int row = menu_layout[static_cast<size_t>(menu >= 1 && menu <= 3 ? menu : 1)].key_row;
    if (mode == 1) {
        put_text(row, 3, progress_text.c_str(), 2);
        return;
    }
    if (copy) put_char_at(row, 17, static_cast<char>(copy), 2);
    if (total) put_char_at(row, 22, static_cast<char>(total), 2);
    if (page) put_char_at(row, 24, static_cast<char>(page), 2);
}

// Returns the live buffer, so later show_progress or reset_progress_line calls change what the
// reference shows.
const std::string& progress_line() { return progress_text; }

// Clears the remembered values along with the text; otherwise a mode 3 call would write the old
// job's characters back into the fresh line.
void reset_progress_line() {
    progress_text = progress_start;
    last_copy = last_total = last_page = 0;
}
