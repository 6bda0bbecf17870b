/*
 * Turns the print state in pstate into one fixed-layout line of text and back again.
 * build_stateline writes the fields in order and has ck_stateline test the result;
 * get_stateline_data tests the text, parses it straight into pstate, then checks ranges and falls
 * back to a default line when a value is out of range. Everything after the second '~' sits at a
 * fixed distance from it, so the writer, the parser and the functions that edit a line in place
 * must agree on the offsets. Parsing only stores the page bitmap; a bitmap_to_pages call in
 * another mode marks the blocks.
 */
#include "print/stateline.h"

#include <cstdlib>
#include <cstring>

#include "common/console.h"
#include "common/keyboard.h"
#include "print/message_box.h"
#include "print/print_menus.h"
#include "print/print_state.h"

const char* const default_stateline_a =
    "F~A1~0101NF1F01TN0000FFFF~1~130~F000100~FF~01@@@@@@@@@@@@@@@@@@@@@@@@@@~4";
const char* const default_stateline_c =
    "F~C1~0101NF1F01TN0000FFFF~1~130~F000100~FF~01@@@@@@@@@@@@@@@@@@@@@@@@@@~4";

namespace {

constexpr int bitmap_length = 26;
// Counts the second '~' itself, so offsets run from 0 to 68, the version digit. With that '~' at
// index 4 the text is 4 + 69 = 73 characters long, and 74 when a '^' moves it to index 5.
constexpr int tail_length = 69;   // from the second '~' to the end

char on_off(int on, char yes, char no) { return on ? yes : no; }

// The problem text of a stateline that cannot be used; empty when it can.
std::string bad_text(const char* head, const char* text) { return std::string(head) + " <" + text + ">"; }

// The fixed part after the second '~', read at p + offset; the first fault
// found is kept in problem.
struct reader {
    const char* s;
    int p;
    // A reference, so the const methods can still record a fault in the caller's string.
    std::string& problem;
    // A bad pair counts as 0 and parsing goes on; the caller learns of it only through problem.
    int hex(int offset) const {
        const int v = hex_byte(s + p + offset);
        if (v < 0 && problem.empty()) problem = bad_text("get_stateline_data() bad", s + p + offset);
        return v < 0 ? 0 : v;
    }
    char at(int offset) const { return s[p + offset]; }
    void tilde(int offset) const {
        if (s[p + offset] != '~' && problem.empty()) problem = bad_text("get_stateline_data() bad", s + p + offset);
    }
};

bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }
// 255, written as FF, is the value reset_run_values gives an override that is not set.
bool slot_or_none(int v, int hi) { return v == 255 || between(v, 0, hi); }

// Fields that index tables or pick menu states; a bad one is not used.
bool values_in_range() {
    const auto& s = pstate;
    // The order of the tests matters: spage_menu must be known to be 0 or 1 before it indexes
    // spage. strchr would also match a zero byte, but the exact length test in parse_stateline
    // means none can reach these flags.
    return between(s.current_item, 'A', 'I') && between(s.copies_key, '1', '9') &&
           between(s.copies_setting, '1', '9') && between(s.copy_in_progress, '0', '9') &&
           between(s.spage_key, '0', '9') && between(s.current_printer, 1, max_printers) &&
           between(s.current_block, 0, pak_rows - 1) && between(s.current_command, 0, pak_command_slots - 1) &&
           slot_or_none(s.override_block, pak_rows - 1) && slot_or_none(s.override_command, pak_command_slots - 1) &&
           between(s.spage_block, 0, pak_rows - 1) && between(s.saved_block, 0, pak_rows - 1) &&
           between(s.spage_menu, 0, 1) && between(s.spage[static_cast<size_t>(s.spage_menu)].page, 1, 9) &&
           std::strchr("AINain", s.st.order_f) && std::strchr("DFdf", s.st.stage_f);
}

// Reads pstate.stateline into the print state; the problem text when its
// layout is bad (the state is then partly read).
std::string parse_stateline() {
    const char* s = pstate.stateline.c_str();
    // The second '~' is at index 4 in "F~A1~" and at index 5 in "F~A^1~". The exact length test
    // that follows keeps every later offset inside the text.
    const int p = nth_occurrence(s, '~', 2);
    // Between the first and second '~': item letter, an optional '^', copies key.
    if (s[1] != '~' || p < 4 || p > 5 || (p == 5 && s[3] != '^') || static_cast<int>(std::strlen(s)) != p + tail_length)
        return bad_text("get_stateline_data() bad", s);
    std::string problem;
    const reader r{s, p, problem};
    pstate.current_item = s[2];
    // Counted back from the second '~', so the key is found with or without a '^'.
    pstate.copies_key = s[p - 1];
    pstate.copies_count = pstate.copies_key - '0';
    pstate.carried_value = r.hex(1);
    pstate.prtline = r.hex(3);
    pstate.st.order_f = static_cast<uint8_t>(r.at(5));
    pstate.endless_copies = r.at(6) == 'N' ? 'N' : 'F';
    pstate.copies_setting = r.at(7);
    pstate.st.stage_f = static_cast<uint8_t>(r.at(8));
    pstate.current_printer = r.hex(9);
    pstate.align_pending = r.at(11) == 'T';
    pstate.auto_printer = r.at(12) == 'N' ? 'N' : 'F';
    pstate.current_block = r.hex(13);
    pstate.current_command = r.hex(15);
    pstate.override_block = r.hex(17);
    pstate.override_command = r.hex(19);
    r.tilde(21);
    pstate.copy_in_progress = r.at(22);
    r.tilde(23);
    pstate.spage_key = r.at(24);
    pstate.spage_block = r.hex(25);
    r.tilde(27);
    pstate.saved_loop_flag = r.at(28) == 'T';
    pstate.saved_loop_count = r.hex(29);
    pstate.saved_copies_left = r.hex(31);
    pstate.saved_block = r.hex(33);
    r.tilde(35);
    pstate.debug_mode = r.at(36) == 'T';
    pstate.trace_mode = r.at(37) == 'T';
    r.tilde(38);
    pstate.spage_menu = r.at(39) - '0';
    const int page = r.at(40) - '0';
    // The menu digit has not been range-checked yet, so it must not be used as an index before
    // this test.
    if (between(pstate.spage_menu, 0, 1)) pstate.spage[static_cast<size_t>(pstate.spage_menu)].page = page;
    else pstate.spage[0].page = page;   // refused below
    // Mode 1 only copies the 26 characters into pstate.page_bitmap; no block is selected here.
    bitmap_to_pages(s + p + 41, 1);
    r.tilde(67);
    return problem;
}

// What is wrong with the stateline's length, characters, '~' count or
// version; empty when nothing.
std::string check_problem(const std::string& text) {
    const char* s = text.c_str();
    if (text.size() > static_cast<size_t>(stateline_max)) return "ck_stateline() oversized";
    // The cast makes bytes above 127 fail the upper limit even where char is signed.
    for (const char* c = s; *c; ++c)
        if (static_cast<uint8_t>(*c) < 33 || static_cast<uint8_t>(*c) > 126) return bad_text("ck_stateline() bad char/s", c);
    if (to_upper(static_cast<uint8_t>(s[0])) == 'K') {
        // A keys-only stateline needs its two '~' round the keys.
        if (nth_occurrence(s, '~', 2) < 0) return bad_text("ck_stateline # of ~", s);
        return {};
    }
    const int eighth = nth_occurrence(s, '~', 8);
    if (eighth < 0) return bad_text("ck_stateline # of ~", s);
    // Compares all that follows the eighth '~', so extra characters after the version are refused
    // too.
    if (std::strcmp(s + eighth + 1, "4") != 0) return bad_text("ck_stateline() bad ver", s);
    return {};
}

}  // namespace

std::string to_hex(int value) {
    if (value < 0 || value > 255) error("to_hex()");
    static constexpr char digits[] = "0123456789ABCDEF";
    // The high four bits pick the first digit and the low four the second: 48 gives "30".
    return std::string{digits[value >> 4], digits[value & 15]};
}

int hex_byte(const char* text) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (!text || !text[0]) return -1;
    // Reading text[1] is allowed because text[0] is not the terminator; a lone digit such as "3"
    // meets the terminator here and gives -1.
    const int hi = digit(text[0]), lo = digit(text[1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// A flag's letter case carries its lock: lower case is locked, and unlock_state_flags frees a flag
// by raising it to upper case.
int is_locked(int letter) { return letter >= 'a' && letter <= 'z' ? 1 : 0; }

void ck_stateline() {
    if (pstate.trace_mode) warning("--SL %s", pstate.stateline.c_str());
    const std::string problem = check_problem(pstate.stateline);
    // The text goes through "%s" because a stateline may itself contain '%', which must not be
    // read as a format.
    if (!problem.empty()) error("%s", problem.c_str());
}

// Runs the real parser on the live pstate and then puts the whole state back, so a trial leaves no
// trace. Values that are merely out of range are not reported, since get_stateline_data replaces
// those with a default. A short keys-only K text passes check_problem but is refused by the parser
// for its length.
std::string stateline_problem(const std::string& text) {
    std::string problem = check_problem(text);
    if (!problem.empty()) return problem;
    const print_state before = pstate;
    pstate.stateline = text;
    problem = parse_stateline();
    pstate = before;
    return problem;
}

void build_stateline(char letter) {
    auto& s = pstate;
    // The menu decides which fields are forced before writing. Only menu 2 also writes the '^', so
    // the text shows which menu it was built from.
    if (s.st.menu == 1) {
        s.spage_key = '1';
        s.spage_block = 0x30;
    } else if (s.st.menu == 2) {
        s.copy_in_progress = '1';
    } else {
        error("build_stateline() st.menu bad");
    }
    std::string t;
    t += letter;
    t += '~';
    t += s.current_item;
    if (s.st.menu == 2) t += '^';
    t += s.copies_key;
    t += '~';
    // to_hex raises the error box for a value outside 0..255, so each of these fields keeps its
    // two characters.
    t += to_hex(s.carried_value) + to_hex(s.prtline);
    t += static_cast<char>(s.st.order_f);
    t += on_off(s.endless_copies == 'N', 'N', 'F');
    t += s.copies_setting;
    t += static_cast<char>(s.st.stage_f);
    t += to_hex(s.current_printer);
    t += on_off(s.align_pending, 'T', 'F');
    t += on_off(s.auto_printer == 'N', 'N', 'F');
    t += to_hex(s.current_block) + to_hex(s.current_command) + to_hex(s.override_block) +
         to_hex(s.override_command);
    t += '~';
    t += s.copy_in_progress;
    t += '~';
    t += s.spage_key;
    t += to_hex(s.spage_block);
    t += '~';
    t += on_off(s.saved_loop_flag, 'T', 'F');
    t += to_hex(s.saved_loop_count) + to_hex(s.saved_copies_left) + to_hex(s.saved_block);
    t += '~';
    t += on_off(s.debug_mode, 'T', 'F');
    t += on_off(s.trace_mode, 'T', 'F');
    t += '~';
    // Menu and page must each fill exactly one character, or the bitmap and version would shift.
    // Any menu but 1 is written as 0, and a page such as 10 is written as '1'.
    const int menu = s.spage_menu == 1 ? 1 : 0;
    const int page = s.spage[static_cast<size_t>(menu)].page;
    t += static_cast<char>('0' + menu);
    t += static_cast<char>(between(page, 0, 9) ? '0' + page : '1');
    pages_to_bitmap(t);
    t += "~4";
    if (t.size() > static_cast<size_t>(stateline_max)) error("ck_stateline() oversized");
    s.stateline = t;
    // Character fields such as copies_key were added unchecked; an unprintable one is caught here.
    ck_stateline();
}

void get_stateline_data() {
    ck_stateline();
    // Taken before parsing, because the parser overwrites pstate field by field. It serves both
    // the fallback and the return of the debug and trace flags.
    const print_state before = pstate;
    const std::string problem = parse_stateline();
    if (!problem.empty()) error("%s", problem.c_str());
    if (!values_in_range()) {
        // Outside input must not pick a table row that is not there.
        warning("get_stateline_data() value out of range <%s>", before.stateline.c_str());
        pstate = before;
        pstate.stateline = default_stateline_a;
        parse_stateline();
    }
    // Debug and trace are the developer's: a stateline carries them only where
    // the office set developer mode up.
    const developer_settings developer = developer_settings_from_env();
    // Either setting, the code or the variable, is enough to let the line's own flags stand.
    if (developer.code.empty() && developer.variable.empty()) {
        pstate.debug_mode = before.debug_mode;
        pstate.trace_mode = before.trace_mode;
    }
    // The variable only has to exist; its value is not looked at. It comes last, so it overrides
    // both the stateline's flags and the restored ones.
    if (std::getenv("PRINT_QKX")) {
        pstate.trace_mode = 1;
        pstate.debug_mode = 1;
        unlock_state_flags();
    }
}

void unlock_state_flags() {
    auto& st = pstate.st;
    st.stage_f = static_cast<uint16_t>(to_upper(st.stage_f));
    st.queue_f = static_cast<uint16_t>(to_upper(st.queue_f));
    st.order_f = static_cast<uint16_t>(to_upper(st.order_f));
    st.spawn_f = static_cast<uint16_t>(to_upper(st.spawn_f));
    st.copies_f = 'N';
}

// Edits the text in place, leaving its length and the state in pstate alone. Offset 6 is the
// endless flag and the character before the second '~' is the copies key: in a line starting
// "Q~A5~0101NN", index 10 becomes 'F' and index 3 becomes '1'.
bool one_copy_for_endless(std::string& stateline) {
    const int p = nth_occurrence(stateline.c_str(), '~', 2);
    // Below 4 covers both a missing '~' and a text too short to hold a copies key.
    if (p < 4 || static_cast<size_t>(p) + 6 >= stateline.size() || stateline[static_cast<size_t>(p) + 6] != 'N')
        return false;
    stateline[static_cast<size_t>(p) + 6] = 'F';
    stateline[static_cast<size_t>(p) - 1] = '1';
    return true;
}

void clear_developer_flags(std::string& stateline) {
    const int p = nth_occurrence(stateline.c_str(), '~', 2);
    if (p < 4) return;
    // Offsets 36 and 37 are the debug and trace flags, indexes 40 and 41 when there is no '^'. The
    // size test lets a shorter text, such as a keys-only one, pass unchanged.
    for (size_t at = static_cast<size_t>(p) + 36; at <= static_cast<size_t>(p) + 37 && at < stateline.size(); ++at)
        stateline[at] = 'F';
}

void replay_stateline_keys() {
    ck_stateline();
    const char* s = pstate.stateline.c_str();
    const int first = nth_occurrence(s, '~', 1), second = nth_occurrence(s, '~', 2);
    if (first < 0 || second < 0) return;
    // For "K~A^3~" this is "A^3", without either '~'.
    const std::string keys(s + first + 1, s + second);
    push_key_string(keys.c_str());
}

void pages_to_bitmap(std::string& out) {
    const auto& sp = pstate.spage[pstate.spage_menu == 1 ? 1 : 0];
    char bits[bitmap_length];
    // '@' is 64, whose low five bits are zero, so it stands for no page. With up to five page bits
    // added the character stays between '@' and '_': always printable and never a '~' that would
    // upset the count.
    std::memset(bits, '@', sizeof bits);
    for (int i = 0; i < pak_rows; ++i) {
        const auto k = static_cast<size_t>(i);
        const int letter = sp.shown[k], page = sp.shownpg[k];
        // One character per block letter, one bit per screen page: C selected on pages 1 and 3
        // makes the third character 64 + 1 + 4 = 69, 'E'.
        if (sp.selected[k] && between(letter, 'A', 'Z') && between(page, 1, 5))
            bits[letter - 'A'] = static_cast<char>(bits[letter - 'A'] | (1 << (page - 1)));
    }
    out.append(bits, sizeof bits);
}

int bitmap_to_pages(const char* text, int mode) {
    if (mode == 1) {
        std::memcpy(pstate.page_bitmap.data(), text, bitmap_length);
        pstate.page_bitmap[bitmap_length] = 0;
        return bitmap_length - 1;
    }
    // spage_menu and the shown letters and pages must be set before this call, as they decide
    // which bits are looked up.
    auto& sp = pstate.spage[pstate.spage_menu == 1 ? 1 : 0];
    for (int i = 0; i < pak_rows; ++i) {
        const auto k = static_cast<size_t>(i);
        const int letter = sp.shown[k], page = sp.shownpg[k];
        if (!between(letter, 'A', 'Z') || !between(page, 1, 5)) continue;
        const int c = static_cast<uint8_t>(pstate.page_bitmap[static_cast<size_t>(letter - 'A')]);
        const int bits = c >= '@' ? c - '@' : 0;
        // Selections are only added; a clear bit leaves a block as it was.
        if (bits & (1 << (page - 1))) {
            sp.selected[k] = 1;
            sp.block[k] = 1;
        }
    }
    return -1;
}

// saved_order holds the user's order while order_from_printer says that a printer's order has
// replaced it.
void page_order_flag(int mode) {
    auto& s = pstate;
    switch (mode) {
    case 2:
        s.saved_order = static_cast<char>(s.st.order_f);
        s.order_from_printer = 0;
        break;
    case 1:
        // Only an order the printer's block imposed is undone; the user's own
        // choice in the configuration menu stays.
        if (s.order_from_printer) s.st.order_f = static_cast<uint8_t>(s.saved_order);
        s.order_from_printer = 0;
        break;
    case 0: {
        // A resumed run keeps the order it came with, and only block kind 3 can impose one.
        if (s.resume_flag || s.printer.block_kind != 3) break;
        const std::string& line = s.printer.slot[11];
        const int c = line.size() > 1 ? to_upper(static_cast<uint8_t>(line[1])) : 0;
        if (c == 'A' || c == 'I' || c == 'N') {
            // Saved only the first time. If the user has N and two printers in turn impose A and
            // I, saved_order stays N and mode 1 brings N back.
            if (!s.order_from_printer) s.saved_order = static_cast<char>(s.st.order_f);
            s.order_from_printer = 1;
            s.st.order_f = static_cast<uint16_t>(c);
            if (phooks.draw_status_line) phooks.draw_status_line();
        }
        break;
    }
    default: break;
    }
}

void reset_run_values() {
    auto& s = pstate;
    s.spage_menu = 0;
    s.auto_printer = 'N';
    s.endless_copies = 'F';
    s.resume_flag = 0;
    s.output_override.clear();
    s.override_block = 255;
    s.override_command = 255;
    s.current_printer = 1;
    s.current_item = 'A';
    // Clearing each menu drops its old selections; page is then set to 1 because values_in_range
    // accepts only 1 to 9.
    for (auto& sp : s.spage) {
        sp = spage_state{};
        sp.page = 1;
    }
}
