#include "addenda/field_documents.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "addenda/documents_browser.h"
#include "addenda/documents_file.h"
#include "common/console.h"
#include "common/loader_block.h"
#include "entry/text_editor.h"
#include "entry/text_layout.h"
#include "platform/dos.h"

documents_sequence_state documents_keys;
documents_context_hooks documents_context;

namespace {

documents_sequence_state& sq = documents_keys;
text_field_state& tf = text_field;

// The longest text the scraps fill a field's text to.
constexpr int text_full = 997;
constexpr int status_row = 24, status_col = 50, status_width = 22;

struct document_group {
    const char* field_id;
    int fields;
};
constexpr std::array<document_group, 5> document_groups = {{
    {"AA-1-3", 4}, {"AV-3-1", 2}, {"AV-3-3", 2}, {"BL-1-2", 6}, {"BL-1-3", 4},
}};

constexpr key_code ctrl_s = 19, ctrl_d = 4, ctrl_f = 6, ctrl_a = 1, ctrl_e = 5, ctrl_x = 24;
constexpr std::array<key_code, 16> scrap_cursor_keys = {
    key::f5, key::f9, key::f7, key::f8, ctrl_s, key::up, key::down, key::left,
    key::right, key::ctrl_right, key::ctrl_left, ctrl_d, ctrl_f, ctrl_a, ctrl_e, ctrl_x,
};

char* own_documents_file_name(char* buf, size_t size) {
    const std::string name = document_file_name(text_editor.field.field_id, file_type_code());
    std::snprintf(buf, size, "%s", name.c_str());
    return buf;
}
const field_item* no_item() { return nullptr; }

int text_length() { return static_cast<int>(strnlen(tf.text_buffer.data(), tf.text_buffer.size() - 1)); }
bool at_end_mark() { return tf.caret.pair >= tf.pair_count; }
bool is_f6(key_code k) { return k == key::f6 || k == key::shift_f6; }
bool is_digit_key(key_code k) { return k >= '0' && k <= '9'; }
bool scraps_mode() { return (sq.mode & mode_scraps) != 0; }

// The first number of a text: its leading digits (at most five).
int leading_number(const char* s) {
    int v = 0;
    for (int i = 0; i < 5 && s[i] >= '0' && s[i] <= '9'; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

// An echo always goes into the text in front of the caret, whatever the
// insert mode, so that erasing it gives back the text as it was.
void echo_char(char c) {
    const int index = tf.caret.index;
    if (text_length() >= text_limit || !insert_char(c, tf.text_buffer.data(), index)) return;
    ++sq.echo_count;
    tf.display_complete = 0;
    if (at_end_mark()) {
        ++tf.caret.index;
        return;
    }
    int complete = 1;
    if (show_text_char(&complete, 0)) ++tf.caret.index;
    redisplay_text(0);
}

// One cell back, the way the editor's Backspace steps.
void caret_back() {
    if (tf.caret.index <= 0) return;
    if (at_end_mark()) {
        if (tf.caret.index > tf.shown_end) {
            --tf.caret.index;
            return;
        }
        prev_text_cell();
        tf.caret.index = std::max(tf.shown_end - 1, 0);
        return;
    }
    if (prev_text_cell()) --tf.caret.index;
}

void redisplay() {
    tf.display_complete = 0;
    redisplay_text(1);
    place_text_cursor();
}

void end_sequence() {
    sq.state = 0;
    clear_documents_status();
}

int mark_at(int index) {
    for (const scrap_mark& m : sq.marks)
        if (m.column >= 0 && m.column == index) return 1;
    return 0;
}

void show_status_text(const char* text) {
    char padded[status_width + 1];
    std::snprintf(padded, sizeof padded, "%-22.22s", text);
    put_text(status_row, status_col, padded, 6);
}

// The status of one file: available (held or taken now), none yet, or in use.
int show_file_status(const std::string& path, const char* available, const char* none, const char* in_use,
                     std::string& held_path) {
    held_path = path;
    if (!path.empty() && take_documents_file(path.c_str()) == 1) {
        show_status_text(available);
        return 1;
    }
    const bool exists = !path.empty() && dos::exists(path);
    show_status_text(exists ? in_use : none);
    return exists ? 0 : 1;
}

// The browser from the text-field editor: its result becomes the chosen number.
int browse_from_editor(int scraps) {
    const std::string path = scraps ? current_scraps_path() : current_documents_path();
    const int choice = browse_documents(path.c_str(), scraps);
    sq.chosen = choice == 0 ? -2 : choice;
    return choice;
}

int sequence_active() { return sq.state != 0; }
void set_scraps_flag(int on) { sq.mode = on ? mode_scraps : 0; }
int chosen_number() { return sq.chosen; }

}  // namespace

void reset_documents_keys() {
    sq = documents_sequence_state{};
}

void reset_documents_context() { documents_context = {own_documents_file_name, no_item}; }

const char* current_documents_field_id() { return text_editor.field.field_id; }

std::string current_documents_path() {
    char name[32] = "";
    auto f = documents_context.documents_file_name ? documents_context.documents_file_name : own_documents_file_name;
    f(name, sizeof name);
    return name[0] ? docpath_file(name) : std::string();
}

std::string current_scraps_path() { return docpath_file(scraps_file_name(file_type_code())); }

// ---- number list

int next_listed_number(const char* list, int& at) {
    while (list[at] == ',') ++at;
    if (!list[at]) return 0;
    const int n = leading_number(list + at);
    while (list[at] && list[at] != ',') ++at;
    return n;
}

int number_list_key(key_code key) {
    char* list = sq.number_list.data();
    if ((is_digit_key(key) || key == ',') && sq.list_length < number_list_max) {
        list[sq.list_length++] = static_cast<char>(key);
        list[sq.list_length] = 0;
        ++sq.echo_count;
        const char* comma = std::strrchr(list, ',');
        if (leading_number(comma ? comma + 1 : list) > document_max_count) {
            list[--sq.list_length] = 0;
            --sq.echo_count;
            return 0;
        }
        sq.chosen = leading_number(list);
        return 1;
    }
    if (key == key::backspace && sq.list_length > 0) {
        list[--sq.list_length] = 0;
        --sq.echo_count;
        sq.chosen = leading_number(list);
    }
    return 0;
}

// ---- the machine

int documents_key_step(key_code* key) {
    const key_code k = *key;
    // A digit or comma taken into the list is echoed into the text here.
    auto listed = [&](int refused) {
        if (!number_list_key(k)) return refused;
        --sq.echo_count;
        echo_char(static_cast<char>(k));
        return static_cast<int>(documents_consumed);
    };
    auto echo_tilde = [&] {
        *key = '~';
        echo_char('~');
        return static_cast<int>(documents_consumed);
    };
    switch (sq.state) {
    case 0:
        sq.list_length = 0;
        sq.number_list[0] = 0;
        sq.chosen = 0;
        sq.echo_count = 0;
        if (k == key::alt_f6) {
            sq.mode = mode_scraps;
            set_scrap_mark(0);
            sq.state = 5;
            show_scraps_status();
            return documents_consumed;
        }
        if (!is_f6(k)) return documents_handle_key;
        if (scraps_mode()) show_scraps_status();
        else show_documents_status();
        sq.state = 1;
        return echo_tilde();
    case 1:
        if (is_f6(k)) {
            sq.state = 2;
            return echo_tilde();
        }
        if (is_digit_key(k)) {
            sq.state = 3;
            return listed(documents_consumed);
        }
        end_sequence();
        return k == key::enter ? documents_insert : documents_abort;
    case 2:
    case 3:
    case 4:
        if (sq.state == 2) {
            sq.mode |= mode_save;
            if (is_f6(k)) {
                sq.chosen = -1;
                if (scraps_mode()) {
                    erase_key_echo();
                    redisplay();
                    sq.state = 5;
                    return documents_consumed;
                }
                end_sequence();
                return documents_save;
            }
        }
        if (scraps_mode() && is_scrap_cursor_key(k)) {
            erase_key_echo();
            redisplay();
            sq.state = 5;
            return documents_handle_key;
        }
        if (k == key::enter) {
            const int save = sq.state == 2;
            end_sequence();
            return save ? documents_save : documents_insert;
        }
        if (is_digit_key(k) || (k == ',' && sq.state != 2)) return listed(documents_consumed);
        if (k == key::backspace && sq.list_length > 0) {
            number_list_key(k);
            return documents_handle_key;
        }
        end_sequence();
        return documents_abort;
    case 5:
        if (is_scrap_cursor_key(k)) return documents_handle_key;
        if (k == key::alt_f6) {
            sq.state = 6;
            next_scrap_mark();
            return documents_consumed;
        }
        sq.state = 0;
        clear_scrap_marks();
        clear_documents_status();
        return documents_handle_key;
    case 6:
    default:
        if (k == key::enter) {
            sq.mode |= mode_save;
            sq.state = 0;
            if (sq.chosen == 0) sq.chosen = -1;
            erase_key_echo();
            redisplay();
            clear_documents_status();
            return documents_save;
        }
        if (is_digit_key(k) || k == ',') return listed(documents_consumed);
        if (k == key::backspace && sq.list_length > 0) {
            number_list_key(k);
            return documents_handle_key;
        }
        sq.state = 0;
        erase_key_echo();
        redisplay();
        clear_scrap_marks();
        clear_documents_status();
        return documents_handle_key;
    }
}

// ---- status

int show_documents_status() {
    sq.documents_held = show_file_status(current_documents_path(), "Documents available", "No documents available",
                                         "Documents in use", sq.documents_path);
    return sq.documents_held;
}

int show_scraps_status() {
    sq.scraps_held = show_file_status(current_scraps_path(), "Scraps available", "No scraps available",
                                      "Scraps in use", sq.scraps_path);
    return sq.scraps_held;
}

void clear_documents_status() {
    char blanks[status_width + 1];
    std::memset(blanks, ' ', status_width);
    blanks[status_width] = 0;
    put_text(status_row, status_col, blanks, 11);
}

void release_documents_files() {
    if (sq.documents_held && !sq.documents_path.empty()) release_documents_file(sq.documents_path.c_str());
    if (sq.scraps_held && !sq.scraps_path.empty()) release_documents_file(sq.scraps_path.c_str());
    sq.documents_held = sq.scraps_held = 0;
}

int document_group_size(const char* field_id) {
    for (const document_group& g : document_groups)
        if (field_id && std::strcmp(g.field_id, field_id) == 0) return g.fields;
    return 1;
}

int document_group_size() { return document_group_size(current_documents_field_id()); }

// ---- echo and scraps

void erase_key_echo() {
    while (sq.echo_count > 0 && tf.caret.index > 0) {
        backspace_char(tf.text_buffer.data(), tf.caret.index);
        caret_back();
        --sq.echo_count;
    }
    sq.echo_count = 0;
}

int insert_or_save_scraps() {
    if (sq.mode & mode_save) {
        const scrap_mark a = sq.marks[0], b = sq.marks[1];
        if (!sq.scraps_held || a.column < 0 || b.column < 0) {
            beep();
            sq.state = 0;
        } else {
            const int from = std::min(a.column, b.column);
            const int to = std::min(std::max(a.column, b.column), std::max(text_length() - 1, 0));
            const std::string scrap(tf.text_buffer.data() + from, static_cast<size_t>(std::max(to - from + 1, 0)));
            const std::string path = current_scraps_path();
            const int written = write_doc(path.c_str(), std::span<const std::string>(&scrap, 1), sq.chosen);
            char text[32];
            if (written >= 0) {
                std::snprintf(text, sizeof text, "<Scrap saved as %d>", written + 1);
            } else {
                beep();
                std::snprintf(text, sizeof text, "<Scrap not saved>");
            }
            show_status_text(text);
        }
        clear_scrap_marks();
        return 0;
    }
    if (sq.chosen == -2) return 0;
    const std::string path = current_scraps_path();
    int index = tf.caret.index;
    int inserted = 0;
    const char* list = sq.number_list.data();
    for (int at = 0; list[at];) {
        const int n = next_listed_number(list, at);
        if (n == 0) continue;
        const std::optional<document> scrap = read_doc(path.c_str(), n);
        if (!scrap || scrap->empty()) continue;
        if (index != 0 && text_length() < text_full && insert_char(' ', tf.text_buffer.data(), index)) {
            ++index;
            ++inserted;
        }
        for (char c : scrap->front()) {
            if (text_length() >= text_full || !insert_char(c, tf.text_buffer.data(), index)) break;
            ++index;
            ++inserted;
        }
    }
    return inserted;
}

// ---- scrap marks

int is_scrap_cursor_key(key_code key) {
    return std::find(scrap_cursor_keys.begin(), scrap_cursor_keys.end(), key) != scrap_cursor_keys.end() ? 1 : 0;
}

void set_scrap_mark(int which) {
    scrap_mark& m = sq.marks[static_cast<size_t>(which & 1)];
    const int index = std::clamp(tf.caret.index, 0, text_length());
    m.column = index;
    m.ch = tf.text_buffer[static_cast<size_t>(index)];
    m.row = tf.caret.row;
    m.col = tf.caret.col;
    put_char_at(m.row, m.col, m.ch ? m.ch : '_', 5);
    tf.is_scrap_mark = mark_at;
    place_text_cursor();
}

void unshow_scrap_mark(int which) {
    scrap_mark& m = sq.marks[static_cast<size_t>(which & 1)];
    if (m.column < 0) return;
    if (m.ch) put_char_at(m.row, m.col, m.ch, 7);
    else put_char_at(m.row, m.col, '_', 6);
    m.column = -1;
}

void next_scrap_mark() {
    if (sq.marks[0].column < 0) set_scrap_mark(0);
    else if (sq.marks[1].column >= 0) clear_scrap_marks();
    else set_scrap_mark(1);
}

void clear_scrap_marks() {
    if (sq.marks[0].column >= 0) {
        unshow_scrap_mark(0);
        unshow_scrap_mark(1);
    }
    sq.marks[1].column = -1;
    if (tf.is_scrap_mark == mark_at) tf.is_scrap_mark = nullptr;
    place_text_cursor();
}

void install_documents_keys() {
    if (!documents_context.documents_file_name) reset_documents_context();
    editor_hooks.documents_key_step = documents_key_step;
    editor_hooks.documents_sequence_active = sequence_active;
    editor_hooks.set_scraps_flag = set_scraps_flag;
    editor_hooks.chosen_number = chosen_number;
    editor_hooks.erase_key_echo = erase_key_echo;
    editor_hooks.insert_or_save_scraps = insert_or_save_scraps;
    editor_hooks.browse_documents = browse_from_editor;
}
