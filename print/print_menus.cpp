#include "print/print_menus.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include <unistd.h>

#include "common/bytes.h"
#include "common/console.h"
#include "common/dos_files.h"
#include "common/help.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "platform/dos.h"
#include "platform/heap.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "print/info_screen.h"
#include "print/message_box.h"
#include "print/pak_interpreter.h"
#include "print/pak_reader.h"
#include "print/page_layouts.h"
#include "print/print_screens.h"
#include "print/print_startup.h"
#include "print/print_state.h"
#include "print/printer_config.h"
#include "print/report_names.h"
#include "print/stateline.h"

menu_state mstate;

namespace {

// These codes lie above 255, so they cannot be mistaken for characters, and read_menu_key neither
// upper-cases nor echoes them.
constexpr key_code alt_t = 0x1400, alt_c = 0x2E00, alt_b = 0x3000, alt_0 = 0x8100, alt_7 = 0x7E00;
constexpr key_code shift_f9 = 0x5C00, shift_f10 = 0x5D00;
constexpr int esc_result = 27;
constexpr const char* help_file = "FORM.HLP";
constexpr int help_page = 8;

// The letter is not checked: 'A' gives index 0, and a letter before 'A' would wrap to a huge
// index. is_item_present tests the range before it comes here.
menu_item& item_of(char letter) { return pstate.menu_items[static_cast<size_t>(letter - 'A')]; }

bool is_item_present(int letter) { return letter >= 'A' && letter <= 'I' && item_of(static_cast<char>(letter)).present; }

void load_current_printer() {
    // Printers are numbered from 1 and index pconfig directly. A number out of range, or a printer
    // whose block is not above 0, leaves the loaded table as it was.
    const int p = pstate.current_printer;
    if (p >= 1 && p <= max_printers && paper.pconfig[static_cast<size_t>(p)].block > 0)
        loadpt(paper.pconfig[static_cast<size_t>(p)].block);
}

// A hook may be unset, so a run also works when nothing is installed for one of its steps.
void call(void (*f)()) {
    if (f) f();
}
void open_output() {
    call(run_hooks.prtopen);
    call(run_hooks.start_job);
}
void close_output() {
    // The reverse of opening: the job ends while the printer is still open, and end_output_job
    // runs after the printer is closed.
    call(run_hooks.end_job);
    call(run_hooks.prtclose);
    call(run_hooks.end_output_job);
}
void clear_override() {
    pstate.output_override.clear();
    pstate.override_block = 255;
    pstate.override_command = 255;
    // Endless copies last for one run, so that the next digit typed means a plain number of copies
    // again.
    pstate.endless_copies = 'F';
}

// A menu key: upper-cased, '^' as Enter, a printable key echoed where the
// cursor stood.
key_code read_menu_key() {
    int row, col;
    read_cursor_pos(row, col);
    key_code k = get_key();
    if (k < 256) k = static_cast<key_code>(to_upper(k));
    if (k == '^') k = key::enter;
    if (k < 256 && is_printable(k)) put_char_at(row, col, static_cast<char>(k), 7);
    return k;
}

// Character 254 or 255 was read: the three letters of the office's developer
// code must follow. Returns true when they did.
bool developer_sequence() {
    const std::string& code = mstate.developer.code;
    // Without a three-letter code the sequence is refused at once, and the keys that follow are
    // left to the menu.
    if (code.size() != 3) {
        beep();
        return false;
    }
    for (char c : code) {
        const key_code k = get_key();
        if (k >= 256 || to_upper(k) != to_upper(static_cast<uint8_t>(c))) {
            beep();
            return false;
        }
    }
    // A toggle: the same sequence typed again leaves debug mode.
    pstate.debug_mode = !pstate.debug_mode;
    unlock_state_flags();
    return true;
}

void step_item(int dir) {
    const int last = menu_layout[1].last_letter;
    int i = pstate.current_item;
    for (int n = 0; n < 9; ++n) {
        // Both directions wrap: with 'D' as the last letter, a step down from 'D' gives 'A' and a
        // step up from 'A' gives 'D'.
        if (dir < 0) i = i <= 'A' ? last : i - 1;
        else i = i >= last ? 'A' : i + 1;
        if (is_item_present(i)) break;
    }
    if (is_item_present(i)) pstate.current_item = static_cast<char>(i);
}

void exiting_print() {
    clear_screen(11);
    put_text(12, 33, "Exiting print...", 8);
    set_cursor(12, 49);
    free_print_tables();
}

// The key k is a digit character from '1' to '9', and the loop below counts in characters too, so
// the copy number can be shown as it is.
void main_print_run(char k) {
    auto& s = pstate;
    menu_item& item = item_of(s.current_item);
    s.copies_key = k;
    s.copies_count = k - '0';
    s.align_pending = 1;
    clear_prompt_row(1);
    show_progress('1', k, ' ', 1, 1);
    load_current_printer();
    page_order_flag(0);
    // A copy of the name, so that a change to the menu item during the run would not switch files
    // between copies.
    const std::string pak = item.pak_file;
    propak(pak, 0, 0, 0, 0);
    config_ok(0);
    open_output();
    for (char j = '1'; j <= k && !check_stop_key(); ++j) {
        show_progress(j, 0, 0, 2, 1);
        // Makes the loop endless: at '9' the counter drops to '0', the increment makes it '1', and
        // it never gets past k.
        if (s.endless_copies == 'N' && j == '9') j = '0';
        // A resumed run takes its copy number from the state; otherwise the number is saved there
        // so that a later resume can find it.
        if (s.resume_flag) {
            j = s.copy_in_progress;
            show_progress(j, 0, 0, 2, 1);
        } else {
            s.copy_in_progress = j;
        }
        if (doprint(14, 3, pak, -2) == esc_result) break;
    }
    // Reached after a stop as well, because the loop is left by break and not by return. Output
    // that was opened is therefore closed.
    close_output();
    page_order_flag(1);
    clear_override();
}

// The pages of item A and those of item C keep separate selections; spage_menu tells which of the
// two is in use.
spage_state& spage_in_use() { return pstate.spage[pstate.spage_menu == 1 ? 1 : 0]; }

const menu_item& item_above() { return item_of(pstate.spage_menu == 1 ? 'C' : 'A'); }

// One single page run; returns when it is done or stopped.
void single_page_run(char k) {
    auto& s = pstate;
    auto& sp = spage_in_use();
    s.copies_key = k;
    s.copies_count = k - '0';
    const int count = pak_block_count();
    // Stays -1 when no page is selected. Only a resumed run may continue like that, because its
    // selection is restored inside the loop.
    int first = -1;
    for (int i = 0; i < count && first < 0; ++i)
        if (sp.selected[static_cast<size_t>(i)]) first = i;
    // Without a selected page there is nothing to print: the printer is not
    // opened, so no start or end of job reaches it.
    if (first < 0 && !s.resume_flag) {
        beep();
        return;
    }
    const std::string pak = item_above().pak_file;
    // Gets the first selected block, or the block count when a resumed run has no selection yet.
    config_ok(first < 0 ? count : first);
    open_output();
    clear_prompt_row(2);
    show_progress('1', k, ' ', 1, 2);
    bool any_selected = first >= 0;
    for (char c = '1'; c <= k && !check_stop_key(); ++c) {
        show_progress(c, 0, 0, 2, 2);
        if (s.endless_copies == 'N' && c == '9') c = '0';
        for (int i = 0; i < pak_rows && i < count; ++i) {
            // Resuming moves both loops at once to the saved copy and block. A saved block beyond
            // the PAK falls back to the first one, and the page selection is read back from the
            // saved bitmap.
            if (s.resume_flag) {
                c = s.spage_key;
                i = s.spage_block < count ? s.spage_block : 0;
                show_progress(c, 0, 'A' + i, 2, 2);
                bitmap_to_pages(s.page_bitmap.data(), 0);
                any_selected = true;
            } else {
                // Saved before each block is printed, so the state names the block at which a stop
                // happened.
                s.spage_key = c;
                s.spage_block = i;
            }
            s.align_pending = 1;
            const auto ki = static_cast<size_t>(i);
            // Printing goes by block, while the search for the first page went by selected. That
            // is why the menu sets the two arrays together.
            if (sp.block[ki] && any_selected) {
                show_progress(0, 0, pak_table[ki].hidden ? '*' : sp.shown[ki], 2, 2);
                // Blocks are counted from 1 in doprint, which refuses mode 0.
                if (doprint(21, 3, pak, i + 1) == esc_result) {
                    // The return skips the close after the loops, so the output has to be closed
                    // here.
                    close_output();
                    s.endless_copies = 'F';
                    return;
                }
            }
        }
    }
    close_output();
    clear_override();
}

bool any_page_selected(const spage_state& sp) {
    for (int i = 0; i < pak_rows; ++i)
        if (sp.selected[static_cast<size_t>(i)]) return true;
    return false;
}

void clear_spage(spage_state& sp) {
    for (int i = 0; i < pak_rows; ++i) {
        const auto k = static_cast<size_t>(i);
        sp.selected[k] = sp.block[k] = sp.shown[k] = 0;
    }
}

}  // namespace

void reset_menu_state() {
    // The fresh state must come first, as it would wipe out developer settings read before it.
    mstate = menu_state{};
    mstate.developer = developer_settings_from_env();
}

// Reads up to three parts separated by tabs: the code, the name of a variable and the word
// "shell". Parts left out keep their defaults, and a code that is not three letters is ignored
// without affecting the other two.
developer_settings developer_settings_from_env() {
    developer_settings d;
    const char* v = std::getenv("ZUNDER_DEVELOPER");
    if (!v) return d;
    const std::string text = v;
    const size_t t1 = text.find('\t');
    const size_t t2 = t1 == std::string::npos ? std::string::npos : text.find('\t', t1 + 1);
    std::string code = text.substr(0, t1);
    if (code.size() == 3 && is_letter(static_cast<uint8_t>(code[0])) && is_letter(static_cast<uint8_t>(code[1])) &&
        is_letter(static_cast<uint8_t>(code[2])))
        d.code = code;
    // The variable name runs to the second tab, or to the end of the text when there is none.
    if (t1 != std::string::npos) d.variable = text.substr(t1 + 1, t2 == std::string::npos ? std::string::npos : t2 - t1 - 1);
    if (t2 != std::string::npos) d.shell = text.substr(t2 + 1) == "shell";
    return d;
}

// The argument end is the last index written, where the closing zero goes, so the buffer needs end
// + 1 bytes. Appending "cde" to "ab" with end 4 gives "abcd" and returns 1 for a cut text; a
// complete append returns 0.
int append_bounded(char* text, const char* source, int end) {
    int n = static_cast<int>(std::strlen(text));
    for (const char* c = source; *c; ++c) {
        if (n >= end) {
            text[n] = 0;
            return 1;
        }
        text[n++] = *c;
    }
    text[n] = 0;
    return 0;
}

void append_char(std::string& text, char c) { text += c; }

void exit_with_code(int code, const char* message) { exit_with_message(code, message); }

long largest_memory_block() {
    // The program's free conventional memory: what is left of the heap budget.
    return static_cast<long>(heap::budget() > heap::used() ? heap::budget() - heap::used() : 0);
}

int doprint(int row, int col, const std::string& pak_file, int mode) {
    auto& s = pstate;
    // A positive mode is the number of a single block, and the main menu passes -2. The values 0
    // and -1 are not valid here.
    if (mode == 0 || mode == -1) error("doprint() arg4");
    s.current_block = 0;
    s.current_command = 0;
    const bool queue = to_upper(s.st.queue_f) == 'N';
    auto clear_row = [&] { clear_window(11, row, col, row, 78); };
    if (queue) {
        clear_row();
        put_text(row, col, "Queuing being processed", 8);
        set_cursor(row, col);
        wait_seconds(1);
    }
    clear_row();
    put_text(row, col, "Executing ", 1);
    put_text(row, col + 10, pak_file.c_str(), 1);
    set_cursor(row, col);
    propak(pak_file, mode, 1, row, col);
    int result = 0;
    // The flag is cleared as it is turned into a result, so that one stop does not end the next
    // run as well.
    if (s.stop_flag) {
        s.stop_flag = 0;
        result = esc_result;
    }
    clear_row();
    // With the queue on, the result is always esc_result. That ends the caller's copy loop after
    // one pass, whatever number of copies was asked for.
    return queue ? esc_result : result;
}

int dopmenu2() {
    auto& s = pstate;
    put_text_centred(11, "....Loading....", 8);
    // Item B picks pages from the PAK of item A, and item D from that of item C.
    if (s.current_item == 'B') s.spage_menu = 0;
    else if (s.current_item == 'D') s.spage_menu = 1;
    else error("dopmenu2()");
    auto& sp = spage_in_use();
    load_current_printer();
    page_order_flag(0);
    propak(item_above().pak_file, 0, 0, 0, 0);
    if (s.resume_flag) bitmap_to_pages(s.page_bitmap.data(), 0);
    for (;;) {
        // Menu start.
        s.stop_flag = 0;
        page_menu_screen(1);
        if (s.resume_flag) {
            bitmap_to_pages(s.page_bitmap.data(), 0);
            page_menu_screen(1);
        }
        // No page letter can be chosen when the last one lies before 'A'.
        if (sp.menuend < 'A') {
            warning("No single pages to select from this PAK");
            return esc_result;
        }
        bool run = false;
        // Keys are handled here without rebuilding the menu until a run has been made; the outer
        // loop then starts the menu again.
        while (!run) {
            put_char_at(22, 8, '_', 6);
            set_cursor(22, 8);
            key_code k = read_menu_key();
            // The setting is a digit character, so Enter continues as if that digit had been
            // typed.
            if (k == key::enter) k = static_cast<key_code>(s.copies_setting);
            if (k == alt_0) {
                // Nine copies are asked for because single_page_run wraps its counter at '9' when
                // this flag is set.
                s.endless_copies = 'N';
                page_menu_screen(0);
                k = '9';
            }
            if (k == key::esc) {
                page_order_flag(1);
                return esc_result;
            }
            if (k == key::f3) {
                if (ask_stop()) {
                    page_order_flag(1);
                    return key::f3;
                }
                continue;
            }
            if (k == key::alt_h) {
                show_help(help_file, help_page);
                page_menu_screen(0);
            } else if (k == alt_b) {
                if (any_page_selected(sp)) {
                    build_a_pak();
                    page_menu_screen(1);
                } else {
                    info("You must have at least one page selected for BUILD A PAK");
                }
            } else if (k == key::pgdn && sp.maxpage > 1) {
                // Pages are numbered from 1 and wrap: after the last page comes page 1, and before
                // page 1 the last.
                sp.page = sp.page >= sp.maxpage ? 1 : sp.page + 1;
                page_menu_screen(0);
            } else if (k == key::pgup && sp.maxpage > 1) {
                sp.page = sp.page <= 1 ? sp.maxpage : sp.page - 1;
                page_menu_screen(0);
            } else if (k >= 'A' && k <= sp.menuend) {
                const auto i = static_cast<size_t>(find_bi(k));
                const uint8_t now = sp.selected[i] ? 0 : 1;
                // Both arrays must change together: one decides whether a run starts and where,
                // the other which blocks it prints.
                sp.selected[i] = now;
                sp.block[i] = now;
                show_page_item(k);
                show_page_counts();
            } else if (k == shift_f9) {
                clear_spage(sp);
                page_menu_screen(1);
            } else if (k == shift_f10) {
                for (int i = 0; i < pak_rows; ++i) {
                    const auto ki = static_cast<size_t>(i);
                    // Only rows that have a letter are taken, so the unused slots of the table
                    // stay unselected.
                    if (sp.shown[ki]) sp.selected[ki] = sp.block[ki] = 1;
                }
                page_menu_screen(1);
            } else if (k >= '1' && k <= '9') {
                single_page_run(static_cast<char>(k));
                run = true;
            } else {
                beep();
            }
        }
    }
}

// A key other than 0 is handled first, as if it had been typed; after that the keys come from the
// keyboard. Returns key::f3 after a confirmed stop and esc_result on Esc.
int config_menu_keys(int key) {
    auto& s = pstate;
    auto& st = s.st;
    for (;;) {
        config_menu_screen();
        key_code k = key ? static_cast<key_code>(key) : read_menu_key();
        // A key passed in did not go through read_menu_key and still needs upper-casing.
        if (key && k < 256) k = static_cast<key_code>(to_upper(k));
        key = 0;
        auto clear_area = [] { clear_window(11, 11, 1, 22, 78); };
        switch (k) {
        case key::esc: return esc_result;
        case 'C':
            if (st.copies_f == 'L') {
                beep();
                break;
            }
            clear_area();
            put_text(11, 3, "CHANGE COPIES NUMBER", 4);
            put_text(13, 3, "_ Enter new copies number 1 to 9", 1);
            set_cursor(13, 3);
            {
                const int d = wait_key_in("\x1b" "123456789", 0);
                // Esc is accepted by the wait but is no digit, so it leaves the setting unchanged.
                if (d >= '1' && d <= '9') s.copies_setting = static_cast<char>(d);
            }
            break;
        case 'O':
            if (is_locked(st.order_f)) {
                beep();
                break;
            }
            // Steps through N, I, A and back to N; a value outside these three also becomes N.
            st.order_f = st.order_f == 'N' ? 'I' : st.order_f == 'I' ? 'A' : 'N';
            break;
        case 'P':
            clear_area();
            put_text(11, 3, "CHANGE CURRENT PRINTER SELECTED", 4);
            for (;;) {
                put_text(13, 3, "_ Enter number of printer to select.", 1);
                set_cursor(13, 3);
                const key_code p = read_menu_key();
                if (p == key::esc) break;
                // With three printers the keys '1' to '3' pass. The second limit keeps the number
                // within max_printers.
                if (p >= '1' && p < '1' + paper.printer_count && p <= '0' + max_printers) {
                    s.current_printer = p - '0';
                    load_current_printer();
                    // A printer chosen by hand switches the automatic choice off.
                    s.auto_printer = 'F';
                    break;
                }
                beep();
            }
            break;
        case 'Q':
            if (is_locked(st.queue_f)) {
                beep();
                break;
            }
            st.queue_f = st.queue_f == 'N' ? 'F' : 'N';
            break;
        case 'S':
            if (is_locked(st.stage_f)) {
                beep();
                break;
            }
            st.stage_f = st.stage_f == 'F' ? 'D' : 'F';
            break;
        case key::f3:
            if (ask_stop()) return key::f3;
            break;
        default: beep(); break;
        }
    }
}

void build_a_pak() {
    auto& s = pstate;
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    // The new PAK goes to item C unless another number is chosen at the prompt.
    int target = 3;
    std::string file;
    for (;;) {
        const char* name = pak_names[static_cast<size_t>(target)];
        // Without a name in the table one is made from the item's letter: target 3 gives
        // 2-4-C.PAK.
        file = s.pak_dir + (name ? name : std::string("2-4-") + static_cast<char>('A' + target - 1) + ".PAK");
        clear_prompt_row(2);
        put_text(21, 3, "BUILD CUSTOM PAK: ", 2);
        put_text(21, 21, file.c_str(), 8);
        put_text(22, 3, "  (Y/N) Build custom PAK from selected pages?", 6);
        const int k = wait_key_in("YN\x1b\x01\x02\x03\x04\x05\x06\x07\x08\x09", 1);
        // The control characters 1 to 9 pick another target, and the loop shows the prompt again
        // with that file's name. N and Esc give up.
        if (k >= 1 && k <= 9) {
            target = k;
            continue;
        }
        if (k != 'Y') return;
        break;
    }
    clear_window(11, 22, 1, 22, 78);
    put_text(22, 3, "Enter PAK title: ", 6);
    put_text(22, 20, std::string(40, '_').c_str(), 7);
    set_cursor(22, 20);
    char title[41] = {};
    input_line(title, 40, 0, 2, 1, nullptr);
    // A title that begins with the Esc character means the entry was abandoned. Nothing has been
    // written yet.
    if (title[0] == 27) return;
    int err = 0;
    // Attributes that can be read mean the file exists, so the user is asked before it is
    // replaced.
    if (dos::get_attributes(file, err) >= 0 && err == 0) {
        clear_window(11, 22, 1, 22, 78);
        put_text(22, 3, "  (Y/N) Overwrite existing PAK file?", 6);
        beep();
        if (wait_key_in("YN\x1b", 1) != 'Y') return;
    }
    auto& sp = spage_in_use();
    std::string problem;
    const bool reverse = to_upper(s.st.order_f) == 'I';
    // The month in tm counts from 0 and the year from 1900, hence the corrections.
    if (!write_custom_pak(file, title, sp.selected, reverse, today.tm_mon + 1, today.tm_mday, today.tm_year + 1900,
                          problem)) {
        // A search anchored at position 0 is a prefix test. Failing to open the file goes to
        // error, other problems to a warning, and the menu items stay unchanged.
        if (problem.rfind("cannot write", 0) == 0) error("build_a_pak() file open error");
        warning("build_a_pak() %s", problem.c_str());
        return;
    }
    menu_item& item = s.menu_items[static_cast<size_t>(target - 1)];
    item.title = custom_pak_title(today.tm_mon + 1, today.tm_mday, today.tm_year + 1900, title);
    item.pak_file = file;
    item.present = 1;
    // The new item takes the printer of the PAK its pages came from.
    item.printer = item_of(s.spage_menu == 1 ? 'C' : 'A').printer;
    // A PAK in item C gets its single page menu in D if that item is still free. The printer value
    // single_page_item is what print_menus tests before it opens that menu.
    if (target == 3 && !item_of('D').present) {
        menu_item& d = item_of('D');
        d.title = "Single page menu for above item C.";
        d.printer = single_page_item;
        d.present = 1;
    }
    // Selections are kept by block number and would point at the wrong pages of the new PAK, so
    // they are cleared.
    if (target == 1 || target == 3) {
        auto& cleared = s.spage[target == 1 ? 0 : 1];
        clear_spage(cleared);
        cleared.page = 1;
    }
    // The open menu shows the PAK just replaced. Esc is the key that leaves dopmenu2 and Enter the
    // one that opens it from the main menu, where the PAK is read again.
    if ((target == 1 && s.spage_menu == 0) || (target == 3 && s.spage_menu == 1)) {
        push_key(key::enter);
        push_key(key::esc);
    }
}

void print_menus(int, char**) {
    auto& s = pstate;
    reset_menu_layout();
    const std::string& variable = mstate.developer.variable;
    // The variable only has to exist; its value is not looked at.
    if (!variable.empty() && std::getenv(variable.c_str())) {
        s.debug_mode = 1;
        unlock_state_flags();
    }
    for (;;) {
        main_menu_screen(1);
        s.stop_flag = 0;
        key_code k = read_menu_key();
        // In debug mode debug_keys sees the key first, and a key it accepts does not reach the
        // tests below.
        if (s.debug_mode && debug_keys(k)) {
            clear_screen(11);
            continue;
        }
        if (k == 255 || k == 254) {
            developer_sequence();
            clear_screen(11);
            continue;
        }
        if (k == key::alt_h) {
            show_help(help_file, help_page);
            continue;
        }
        if (k == alt_t) {
            show_print_info();
            continue;
        }
        if (k == alt_7 && s.debug_mode) {
            s.trace_mode = !s.trace_mode;
            clear_screen(11);
            continue;
        }
        if (k >= 'A' && k <= menu_layout[1].last_letter) {
            if (is_item_present(k)) s.current_item = static_cast<char>(k);
            else beep();
            continue;
        }
        if (k == key::up || k == key::f5 || k == 5) {
            step_item(-1);
            continue;
        }
        if (k == key::down || k == key::f9 || k == 0x18) {
            step_item(1);
            continue;
        }
        if (k == key::alt_a) {
            // Goes round the printers from 1 to printer_count.
            s.current_printer = s.current_printer >= paper.printer_count ? 1 : s.current_printer + 1;
            clear_screen(11);
            continue;
        }
        if (k == alt_c) {
            s.auto_printer = s.auto_printer == 'N' ? 'F' : 'N';
            clear_screen(11);
            continue;
        }
        if (k == 'S') {
            if (config_menu_keys(0) == key::f3) {
                free_print_tables();
                return;
            }
            clear_screen(11);
            continue;
        }
        if (k == key::f3 || k == key::esc) {
            if (ask_stop()) {
                exiting_print();
                return;
            }
            continue;
        }
        if (k == key::enter) {
            // Enter opens the single page menu only for an item marked as one. D also needs a file
            // in item C, since its pages come from there.
            const bool b_pages = s.current_item == 'B' && item_of('B').printer == single_page_item;
            const bool d_pages = s.current_item == 'D' && item_of('D').printer == single_page_item &&
                                 !item_of('C').pak_file.empty();
            if (b_pages || d_pages) {
                // The single page menu asked its own stop question already.
                if (dopmenu2() == key::f3) {
                    exiting_print();
                    return;
                }
                clear_screen(11);
                continue;
            }
            // Enter on any other item goes on as the digit set for copies and reaches the print
            // test below.
            k = static_cast<key_code>(s.copies_setting);
        }
        if (k == alt_0) {
            s.endless_copies = 'N';
            main_menu_screen(0);
            k = '9';
        }
        // An item without a file cannot be printed and ends in the beep.
        if (k >= '1' && k <= '9' && !item_of(s.current_item).pak_file.empty()) {
            main_print_run(static_cast<char>(k));
            continue;
        }
        beep();
    }
}

namespace {

constexpr int queue_wait_tries = 100;   // about ten seconds
constexpr useconds_t queue_wait_pause_us = 100000;

// The report taken as the form entry program takes it, waiting a while (Esc
// skips) when a station has it open for editing.
int take_report_for_queue() {
    int r = take_for_session(pstate.report_path.c_str());
    if (r != take_held) return r;
    screen_printf(23, 2, 9, "Report %.40s is in use at another station: waiting... (Esc skips)",
                  pstate.report_name.c_str());
    video::refresh();
    for (int i = 0; i < queue_wait_tries && r == take_held; ++i) {
        if (keys::input_gone() || check_esc_key()) break;
        ::usleep(queue_wait_pause_us);
        r = take_for_session(pstate.report_path.c_str());
    }
    for (int c = 2; c < 78; ++c) put_char_at(23, c, ' ', 11);
    return r;
}

// A run handed to the queue: the report again, its stateline in the header,
// written only while no station edits it.
int save_for_queue(bool queued) {
    const int take = take_report_for_queue();
    if (take == take_held) {
        warning("Report %s is in use at another station; it is not queued", pstate.report_name.c_str());
        return queue_save_skipped;
    }
    if (take == take_failed || take == take_unwritable) {
        warning("Report %.40s cannot be taken (%.100s); it is not queued", pstate.report_name.c_str(),
                take_failure_reason());
        return queue_save_skipped;
    }
    // Saved at another station while this program waited or printed: what it
    // read is no longer the report, and writing it would undo that save.
    if (report_file_changed()) {
        if (take == take_done) free_session_take(pstate.report_path.c_str());
        warning("Report %s was changed at another station; it is not queued", pstate.report_name.c_str());
        return queue_save_skipped;
    }
    report.stateline = queued ? pstate.stateline
                              : bytes::get_text(report.loaded_header, header_at::stateline, stateline_width);
    keep_loaded_place();
    const int r = save_report(host_path(pstate.report_path), 0);
    note_report_file();
    if (take == take_done) free_session_take(pstate.report_path.c_str());
    return r;
}

}  // namespace

void install_print_menus() {
    phooks.main_menu = print_menus;
    phooks.draw_status_line = [] { miscinfo(pstate.st.menu == 3 ? 10 : 3); };
    output_hooks.refresh_header = refresh_header;
    run_hooks.redraw_header = show_header_line;
    run_hooks.reset_progress = [] { show_progress(0, 0, 0, 3, pstate.st.menu == 2 ? 2 : 1); };
    run_hooks.prompt_row = [] { return menu_layout[pstate.st.menu == 2 ? 2 : 1].key_row; };
    // This hook and the three after it are filled only when empty, so one installed earlier stays
    // in force. The hooks above are replaced in any case.
    if (!run_hooks.exit_print) run_hooks.exit_print = exit_print;
    if (!run_hooks.free_print_tables) run_hooks.free_print_tables = free_print_tables;
    if (!run_hooks.delete_work_files) run_hooks.delete_work_files = delete_work_files;
    if (!run_hooks.save_for_queue) run_hooks.save_for_queue = save_for_queue;
    reset_menu_layout();
    reset_menu_state();
}
