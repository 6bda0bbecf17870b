#include "addenda/documents_browser.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "addenda/block_commands.h"
#include "addenda/field_documents.h"
#include "common/console.h"
#include "common/help.h"
#include "common/keyboard.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"
#include "platform/video.h"

namespace {

constexpr key_code ctrl_e = 5, ctrl_x = 24, ctrl_g = 7;
constexpr int text_col = 6;   // entry texts start here, from the window's left
constexpr int search_max = 40;

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(to_upper(static_cast<unsigned char>(c)));
    return s;
}

// Document text goes to the cells as it is: every byte shows as its glyph.
void put_cells(int row, int col, std::string_view text, int colour) {
    for (size_t i = 0; i < text.size() && col + static_cast<int>(i) < video::cols; ++i)
        video::poke(row, col + static_cast<int>(i), static_cast<uint8_t>(text[i]), color_attr(colour));
}

// A text in rows of `width`, broken after a blank where one lies in the row.
std::vector<std::string> text_rows(std::string_view text, int width, bool wrap, int rows) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size() && static_cast<int>(out.size()) < rows) {
        size_t n = std::min(text.size() - at, static_cast<size_t>(std::max(width, 1)));
        if (wrap && at + n < text.size()) {
            const size_t blank = text.substr(at, n).find_last_of(' ');
            if (blank != std::string_view::npos && blank > 0) n = blank + 1;
        }
        out.emplace_back(text.substr(at, n));
        at += n;
    }
    return out;
}

bool is_multi_row(const browse_member& m) { return m.row_width > 0 && m.length > m.row_width; }

struct browser_state {
    std::string path;
    int scraps = 0;
    browse_field field;
    browser_layout lay;
    int page = 0;
    int count = 0;
    int last_found = 0;
    std::string search;
    std::vector<document> shown;   // the page's documents
    bool ended_early = false;
};

int held_flag(const browser_state& b) {
    const documents_sequence_state& sq = documents_keys;
    if (b.scraps) return sq.scraps_held && sq.scraps_path == b.path;
    return sq.documents_held && sq.documents_path == b.path;
}

// A small window centred in the browser's rows, from column l to column r.
rect_tlbr inner_window(const browser_layout& lay, int l, int r) {
    const int height = lay.bottom - lay.top + 1;
    const int top = std::clamp(lay.top + (height - 5) / 2, 0, 19);
    return {top, l, top + 4, r};
}

void open_window(rect_tlbr w, int colour) {
    save_window({w.top, w.left, std::min(w.bottom + 1, 24), std::min(w.right + 1, 79)});
    draw_frame(w.left, w.top, w.right, w.bottom, "", colour);
}
void close_window(rect_tlbr w) { restore_window({w.top, w.left, std::min(w.bottom + 1, 24), std::min(w.right + 1, 79)}); }

// Reads the page's documents; a page whose first document is missing goes
// back one page. False when not even document 1 exists.
bool read_page(browser_state& b) {
    for (;;) {
        b.shown.clear();
        b.ended_early = false;
        for (int k = 0; k < b.lay.per_page; ++k) {
            std::optional<document> d = read_doc(b.path.c_str(), b.page * b.lay.per_page + k + 1);
            if (!d) {
                b.ended_early = true;
                break;
            }
            b.shown.push_back(std::move(*d));
        }
        if (!b.shown.empty()) return true;
        if (b.page == 0) return false;
        --b.page;
    }
}

void draw_entry(const browser_state& b, int k, const document& d) {
    const browser_layout& lay = b.lay;
    const int row = lay.top + lay.margin + k * lay.rows_per_entry;
    const int number = b.page * lay.per_page + k + 1;
    char num[16];
    std::snprintf(num, sizeof num, "%3d:", number);
    put_text(row, lay.left + 1, num, number == b.last_found ? 2 : 1);
    const int col = lay.left + text_col;
    if (lay.table) {
        char line[72];
        auto s = [&](size_t i) { return i < d.size() ? d[i].c_str() : ""; };
        std::snprintf(line, sizeof line, "%-20.20s %-17.17s %-7.7s %-14.14s", s(0), s(1), s(2), s(3));
        put_cells(row, col, line, 7);
        return;
    }
    int r = row;
    for (size_t i = 0; i < lay.parts.size(); ++i) {
        const browser_layout::part& p = lay.parts[i];
        if (i < d.size()) {
            const std::string_view text = std::string_view(d[i]).substr(0, static_cast<size_t>(p.length));
            int rr = r;
            for (const std::string& line : text_rows(text, p.width, p.wrap, p.rows)) put_cells(rr++, col, line, 7);
        }
        r += p.rows;
    }
}

void draw_number_list(const browser_state& b) {
    const browser_layout& lay = b.lay;
    put_text(lay.bottom, lay.left + 2, "Enter Document Number:", 5);
    const int room = std::max(lay.right - lay.left - 25, 0);
    const char* list = documents_keys.number_list.data();
    const int n = std::min(static_cast<int>(std::strlen(list)), room);
    put_text_max(lay.bottom, lay.left + 25, list, 7, n);
    for (int c = lay.left + 25 + n; c < lay.right; ++c) video::poke(lay.bottom, c, 196, color_attr(3));
    set_cursor(lay.bottom, lay.left + 25 + n);
}

void draw_browser(browser_state& b) {
    const browser_layout& lay = b.lay;
    b.count = document_count(b.path.c_str());
    char title[64];
    if (b.scraps) std::snprintf(title, sizeof title, "VIEW SCRAPS, %d Available", b.count);
    else std::snprintf(title, sizeof title, "VIEW DOCUMENTS (%s), %d Available", b.field.field_id.c_str(), b.count);
    draw_frame(lay.left, lay.top, lay.right, lay.bottom, "", 11);
    const int len = static_cast<int>(std::strlen(title));
    put_text(lay.top + 1, lay.left + (lay.right - lay.left - len + 1) / 2, title, 11);
    if (lay.table) {
        const int c = lay.left + text_col;
        put_text(lay.top + 2, c, "City", 7);
        put_text(lay.top + 2, c + 21, "County", 7);
        put_text(lay.top + 2, c + 39, "State", 7);
        put_text(lay.top + 2, c + 47, "Zip", 7);
        put_text(lay.top + 3, c, "----", 7);
        put_text(lay.top + 3, c + 21, "------", 7);
        put_text(lay.top + 3, c + 39, "-----", 7);
        put_text(lay.top + 3, c + 47, "---", 7);
    }
    for (size_t k = 0; k < b.shown.size(); ++k) draw_entry(b, static_cast<int>(k), b.shown[k]);
    draw_number_list(b);
}

void clear_number_list() {
    documents_keys.number_list[0] = 0;
    documents_keys.list_length = 0;
    documents_keys.chosen = 0;
}

int confirm(const browser_state& b, const char* question) {
    const rect_tlbr w = inner_window(b.lay, 19, 59);
    open_window(w, 10);
    put_text(w.top + 2, 25, question, 10);
    set_cursor(w.top + 2, 25 + static_cast<int>(std::strlen(question)) - 1);
    int yes = 0;
    for (;;) {
        const key_code k = get_key();
        if (k == 'Y' || k == 'y') yes = 1;
        else if (k != 'N' && k != 'n' && k != key::enter) {
            beep();
            continue;
        }
        break;
    }
    close_window(w);
    return yes;
}

// The search string through the text-field editor; empty after Esc.
std::string ask_search(const rect_tlbr& w) {
    put_text(w.top + 2, 12, "Doc Find String:", 5);
    const text_layout_row& row = one_row_layout(search_max, w.top + 2, 29);
    draw_text_underscores(row, 0);
    SCREEN_CONVERT(row);
    INIT_TEXT(nullptr);
    edit_text(0, 1);
    const key_code k = get_key();
    if (k == key::esc) return {};
    return upper(std::string(text_field.text_buffer.data(), strnlen(text_field.text_buffer.data(), search_max)));
}

void search_on(browser_state& b, const rect_tlbr& w) {
    if (b.search.empty()) return;
    open_window(w, 11);
    put_text(w.top + 2, 31, "Searching...(   )", 9);
    for (int n = b.last_found + 1; n <= b.count; ++n) {
        char num[16];
        std::snprintf(num, sizeof num, "%3d", n);
        put_text(w.top + 2, 44, num, 9);
        const std::optional<document> d = read_doc(b.path.c_str(), n);
        if (!d) break;
        const bool found = std::any_of(d->begin(), d->end(), [&](const std::string& s) {
            return upper(s).find(b.search) != std::string::npos;
        });
        if (found) {
            b.last_found = n;
            b.page = (n - 1) / b.lay.per_page;
            clear_number_list();
            break;
        }
    }
    close_window(w);
}

void find(browser_state& b) {
    const rect_tlbr w = inner_window(b.lay, 10, 70);
    open_window(w, 11);
    b.search = ask_search(w);
    close_window(w);
    search_on(b, w);
}

// Every listed document that exists becomes an empty document.
void empty_listed(browser_state& b) {
    const std::vector<std::string> empty(4);
    const char* list = documents_keys.number_list.data();
    for (int at = 0; list[at];) {
        const int n = next_listed_number(list, at);
        if (n >= 1 && n <= b.count) write_doc(b.path.c_str(), empty, n);
    }
}

// The document printer on the file, as the block command P starts it.
void print_file(const browser_state& b) {
    save_window({0, 0, 24, 79});
    print_file_on_talven(b.path.c_str());
    restore_window({0, 0, 24, 79});
}

// The progress window of renumbering and alphabetizing.
struct progress_window {
    progress_window(const char* text) {
        save_window({10, 19, 15, 60});
        draw_frame(19, 10, 59, 14, "", 9);
        put_text(12, 23, text, 9);
    }
    ~progress_window() { restore_window({10, 19, 15, 60}); }
    void show(int col, int n) {
        char num[16];
        std::snprintf(num, sizeof num, "%4d", n);
        put_text(12, col, num, 9);
    }
    int error(const char* format, int code) {
        char text[48];
        std::snprintf(text, sizeof text, format, code);
        put_text(12, 23, text, 9);
        beep();
        get_key();
        return code;
    }
};

std::string copy_name(const char* path) {
    std::string copy(path);
    if (!copy.empty()) copy.back() = '$';
    return copy;
}

int compare_length_of_field() {
    const int n = text_editor.field.length;
    return n > 0 ? n : static_cast<int>(document_string_max);
}

}  // namespace

browse_field current_browse_field() {
    browse_field f;
    const edit_field_binding& e = text_editor.field;
    f.field_id = e.field_id;
    f.value_row = e.layout.row;
    const int group = document_group_size(e.field_id);
    const field_item* item = documents_context.current_item ? documents_context.current_item() : nullptr;
    for (int i = 0; i < group; ++i) {
        browse_member m;
        if (item) {
            const field_item& it = item[i];
            if (it.is_end()) break;
            m.length = it.length;
            if (it.kind() == kind_text && it.layout != 0 && it.layout < text_layout_rows)
                m.row_width = text_layout[it.layout].continuation_width;
            if (i == 0) f.value_row = it.value_row;
        } else {
            m.length = e.length;
            if (e.layout.length > e.layout.first_line_width) m.row_width = e.layout.continuation_width;
        }
        f.members.push_back(m);
    }
    return f;
}

browser_layout layout_browser(const browse_field& field, int scraps) {
    browser_layout lay;
    using part = browser_layout::part;
    int width = 40;
    const browse_member first = field.members.empty() ? browse_member{} : field.members.front();
    if (scraps) {
        width = 62;
        lay.parts = {part{3, 48, 96, true}};
    } else if (field.field_id == "AA-1-3") {
        width = 68;
        lay.table = true;
        lay.margin = 4;
        lay.parts = {part{1, 0, 0, false}};
    } else if (document_group_size(field.field_id.c_str()) > 1 && !field.members.empty()) {
        int widest = 0;
        for (const browse_member& m : field.members) {
            part p;
            if (is_multi_row(m)) {
                p.width = std::min(m.row_width, 65);
                p.rows = std::max(m.length / std::max(m.row_width, 1), 1);
                p.wrap = true;
            } else if (m.length >= 71) {
                p.width = m.length / 2;
                p.rows = 2;
            } else {
                p.width = m.length;
            }
            p.length = m.length;
            widest = std::max(widest, p.width + 5);
            lay.parts.push_back(p);
        }
        lay.parts.back().rows += 1;
        width = widest + 9;
    } else if (is_multi_row(first)) {
        const int rw = std::max(first.row_width, 1);
        width = rw + 14;
        int text_width = rw;
        if (width > 79) {
            width = 79;
            text_width = 65;
        }
        lay.parts = {part{first.length / rw + 1, text_width, first.length, true}};
    } else if (first.length >= 66) {
        const int half = first.length / 2;
        width = half + 14;
        lay.parts = {part{first.length / half + 1, half, first.length, false}};
    } else {
        width = std::max(first.length, 1) + 9;
        lay.parts = {part{1, std::max(first.length, 1), std::max(first.length, 1), false}};
    }
    lay.rows_per_entry = 0;
    for (const part& p : lay.parts) lay.rows_per_entry += p.rows;
    lay.rows_per_entry = std::max(lay.rows_per_entry, 1);

    width = std::clamp(width, 40, 80);
    lay.left = (80 - width) / 2;
    lay.right = lay.left + width - 1;
    const bool below = field.value_row < 13;
    if (below) {
        lay.top = field.value_row + 1;
        lay.bottom = 23;
    } else {
        lay.top = 0;
        lay.bottom = field.value_row - 2;
    }
    const int height = lay.bottom - lay.top + 1;
    lay.per_page = std::max((height - lay.margin - 1) / lay.rows_per_entry, 1);
    const int used = lay.margin + lay.per_page * lay.rows_per_entry + 1;
    if (below) lay.bottom = std::min(lay.top + used - 1, 23);
    else lay.top = std::max(lay.bottom - used + 1, 0);
    return lay;
}

int browse_documents(const char* path, int scraps) { return browse_documents(path, scraps, current_browse_field()); }

int browse_documents(const char* path, int scraps, const browse_field& field) {
    browser_state b;
    b.path = path ? path : "";
    b.scraps = scraps;
    b.field = field;
    b.lay = layout_browser(field, scraps);
    clear_number_list();
    documents_keys.echo_count = 0;

    bool reread = true;
    for (;;) {
        if (reread) {
            b.count = document_count(b.path.c_str());
            if (!read_page(b)) {
                draw_browser(b);
                const int row = b.lay.top + b.lay.margin;
                put_text(row, b.lay.left + 2, "No documents available.", 9);
                put_text(row + 3, b.lay.left + 2, "Press any key to exit", 9);
                get_key();
                return 0;
            }
            reread = false;
        }
        draw_browser(b);
        const key_code k = get_key();
        const int last_page = b.count > 0 ? (b.count - 1) / b.lay.per_page : 0;
        switch (k) {
        case key::enter: {
            const int chosen = documents_keys.chosen;
            documents_keys.echo_count = 0;
            return chosen > 0 ? chosen : 0;
        }
        case key::esc:
            documents_keys.echo_count = 0;
            return 0;
        case key::up: case key::pgup: case ctrl_e: case key::f5:
            if (b.page == 0) beep();
            else --b.page, reread = true;
            break;
        case key::down: case key::pgdn: case ctrl_x: case key::f9:
            if (b.ended_early || b.page >= last_page) beep();
            else ++b.page, reread = true;
            break;
        case key::home:
            if (b.page == 0) beep();
            else b.page = 0, reread = true;
            break;
        case key::end:
            b.page = last_page;
            reread = true;
            break;
        case 'V': case 'v':
            if (documents_keys.chosen > 0) b.page = (documents_keys.chosen - 1) / b.lay.per_page;
            clear_number_list();
            reread = true;
            break;
        case key::del: case ctrl_g:
            if (!held_flag(b)) {
                beep();
                break;
            }
            empty_listed(b);
            clear_number_list();
            reread = true;
            break;
        case 'R': case 'r':
        case 'A': case 'a': {
            if (!held_flag(b)) {
                beep();
                break;
            }
            const bool renumber = k == 'R' || k == 'r';
            if (confirm(b, renumber ? "Renumber Documents <Y/N>? N" : "Alphabetize Documents <Y/N>? N")) {
                if (renumber) renumber_documents(b.path.c_str());
                else alphabetize_documents(b.path.c_str(), b.field.members.empty() ? compare_length_of_field()
                                                                                    : b.field.members.front().length);
                clear_number_list();
                b.last_found = 0;
            }
            reread = true;
            break;
        }
        case 'F': case 'f':
            find(b);
            reread = true;
            break;
        case 'N': case 'n':
            search_on(b, inner_window(b.lay, 10, 70));
            reread = true;
            break;
        case key::alt_p:
            print_file(b);
            break;
        case key::alt_h:
            show_help("FORM.HLP", 3);
            break;
        default:
            if ((k >= '0' && k <= '9') || k == ',' || k == key::backspace) number_list_key(k);
            else beep();
            break;
        }
    }
}

int renumber_documents(const char* path) {
    progress_window w("Renumbering, Please wait...(    )");
    std::vector<document> docs, kept;
    const int error = read_all_documents(path, docs);
    if (error) return w.error("Renumbering, Error...........(%4d)", error);
    for (size_t n = 0; n < docs.size(); ++n) {
        w.show(51, static_cast<int>(n + 1));
        if (!is_empty_document(docs[n])) kept.push_back(std::move(docs[n]));
    }
    if (!replace_documents(path, copy_name(path).c_str(), kept))
        return w.error("Renumbering, Error...........(%4d)", 5);
    return 0;
}

std::vector<document> alphabetical_order(const std::vector<document>& docs, int compare_length) {
    struct entry {
        int index;
        unsigned char key;
        std::string text;   // the text from the key on, as far as it is compared
    };
    std::vector<entry> table;
    for (size_t i = 0; i < docs.size(); ++i) {
        entry e{static_cast<int>(i), document_end, {}};
        for (const std::string& s : docs[i])
            if (!s.empty()) {
                e.key = static_cast<unsigned char>(to_upper(static_cast<unsigned char>(s[0])));
                e.text = s.substr(0, static_cast<size_t>(compare_length) + 1);
                break;
            }
        table.push_back(std::move(e));
    }
    // The exchange sort by key, then by text within one key.
    const size_t n = table.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (table[j].key < table[i].key) std::swap(table[i], table[j]);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n && table[j].key == table[i].key; ++j)
            if (strcasecmp(table[i].text.c_str(), table[j].text.c_str()) > 0) std::swap(table[i], table[j]);
    std::vector<document> out;
    for (const entry& e : table)
        if (!is_empty_document(docs[static_cast<size_t>(e.index)])) out.push_back(docs[static_cast<size_t>(e.index)]);
    return out;
}

int alphabetize_documents(const char* path) { return alphabetize_documents(path, compare_length_of_field()); }

int alphabetize_documents(const char* path, int compare_length) {
    progress_window w("Alphabetizing, Please wait...(    )");
    std::vector<document> docs;
    const int error = read_all_documents(path, docs);
    if (error) return w.error("Alphabetizing, Error.........(%4d)", error);
    const int count = static_cast<int>(docs.size());
    w.show(53, count / 3);
    std::vector<document> sorted = alphabetical_order(docs, compare_length);
    w.show(53, 2 * count / 3);
    if (!replace_documents(path, copy_name(path).c_str(), sorted))
        return w.error("Alphabetizing, Error.........(%4d)", 5);
    w.show(53, count);
    return 0;
}
