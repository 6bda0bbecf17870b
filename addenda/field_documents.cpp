#include "addenda/field_documents.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "addenda/documents_browser.h"
#include "common/documents_file.h"
#include "engine/hook_dispatch.h"
#include "common/console.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/report_file.h"
#include "engine/entry_state.h"
#include "engine/page_engine.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"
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

// The status of one file: available (held or taken now), none yet, in use,
// read-only, or there but failing to open or read (told why, until a key).
struct status_texts {
    const char *available, *none, *in_use, *read_only, *unreadable;
};
int show_file_status(const std::string& path, const status_texts& texts, std::string& held_path) {
    held_path = path;
    if (!path.empty() && take_documents_file(path.c_str()) == 1) {
        show_status_text(texts.available);
        return 1;
    }
    const bool exists = !path.empty() && dos::exists(path);
    const int error = exists ? documents_file_error(path.c_str()) : 0;
    const bool read_only = error == EACCES || error == EROFS || error == EPERM;
    show_status_text(read_only ? texts.read_only : error ? texts.unreadable : exists ? texts.in_use : texts.none);
    if (error && !read_only) show_documents_failure(path.c_str(), error);
    return exists ? 0 : 1;
}

// The browser from the text-field editor: its result becomes the chosen number.
int browse_from_editor(int scraps) {
    const std::string path = scraps ? current_scraps_path() : current_documents_path();
    const int choice = browse_documents(path.c_str(), scraps);
    sq.chosen = choice == 0 ? -2 : choice;
    return choice;
}

// What a save wrote, from write_doc's result: "<Doc saved as 3>", or a beep
// and "<Doc not saved>" when nothing was written.
void show_saved(int written, const char* what) {
    char text[32];
    if (written >= 0) {
        std::snprintf(text, sizeof text, "<%s saved as %d>", what, written + 1);
    } else {
        beep();
        std::snprintf(text, sizeof text, "<%s not saved>", what);
    }
    show_status_text(text);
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
    sq.documents_held = show_file_status(current_documents_path(),
                                         {"Documents available", "No documents available", "Documents in use",
                                          "Documents read-only", "Documents unreadable"},
                                         sq.documents_path);
    return sq.documents_held;
}

int show_scraps_status() {
    sq.scraps_held = show_file_status(current_scraps_path(),
                                      {"Scraps available", "No scraps available", "Scraps in use", "Scraps read-only",
                                       "Scraps unreadable"},
                                      sq.scraps_path);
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
            // The user is told why nothing was saved.
            if (!sq.scraps_held) show_status_text("Scraps in use");
            sq.state = 0;
        } else {
            const int from = std::min(a.column, b.column);
            const int to = std::min(std::max(a.column, b.column), std::max(text_length() - 1, 0));
            const std::string scrap(tf.text_buffer.data() + from, static_cast<size_t>(std::max(to - from + 1, 0)));
            const std::string path = current_scraps_path();
            show_saved(write_doc(path.c_str(), std::span<const std::string>(&scrap, 1), sq.chosen), "Scrap");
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

// ---- the page's documents key

namespace {

// Fields whose chosen document number the report header keeps.
struct header_document_field {
    const char* field_id;
    document_number number;
};
constexpr std::array<header_document_field, 3> header_document_fields = {{
    {"AA-1-23", doc_client}, {"AV-3-1", doc_appr}, {"AV-3-3", doc_rappr},
}};

int list_length(const field_item* list) {
    int n = 0;
    while (list && !list[n].is_end()) ++n;
    return n;
}

// The layout a field is shown by: a multi-row text its own row of the
// table, any other field one row from its item.
void lay_out(const field_item& f, text_layout_row* layouts) {
    if (f.kind() == 0 && f.layout != 0 && layouts && f.layout < text_layout_rows) SCREEN_CONVERT(layouts[f.layout]);
    else SCREEN_CONVERT(one_row_layout(f.length, f.value_row, f.value_col));
}

void set_value(field_item& f, const std::string& text) {
    if (!f.value) return;
    const size_t n = std::min(text.size(), static_cast<size_t>(f.length));
    std::memcpy(f.value, text.data(), n);
    f.value[n] = 0;
}

void save_field_group(field_item* list, int field) {
    if (!sq.documents_held) {
        beep();
        show_status_text("Documents in use");
        return;
    }
    const int items = list_length(list);
    const int n = std::min(document_group_size(entry.field_id.c_str()), items - field);
    std::vector<std::string> strings;
    for (int k = 0; k < n; ++k) {
        const field_item& f = list[field + k];
        strings.emplace_back(f.value ? f.value : "");
    }
    const std::string path = current_documents_path();
    show_saved(path.empty() ? -2 : write_doc(path.c_str(), strings, sq.chosen), "Doc");
}

void fill_field_group(field_item* list, text_layout_row* layouts, int field) {
    for (const header_document_field& h : header_document_fields)
        if (entry.field_id == h.field_id && sq.chosen > 0)
            report.documents[static_cast<size_t>(h.number)] = static_cast<uint16_t>(sq.chosen);
    const std::string path = current_documents_path();
    const int items = list_length(list);
    int caret = tf.caret.index;
    int saved_caret = caret;
    page_state.entry_caret = caret;
    int count = 0;
    bool read_before = false, full = false;
    const char* numbers = sq.number_list.data();
    for (int at = 0; !path.empty() && numbers[at];) {
        const int n = next_listed_number(numbers, at);
        if (n == 0) continue;
        const std::optional<document> doc = read_doc(path.c_str(), n);
        if (!doc || doc->empty()) continue;
        const bool one = doc->size() == 1;
        for (size_t i = 0; i < doc->size() && field + static_cast<int>(i) < items; ++i) {
            field_item& f = list[field + static_cast<int>(i)];
            const std::string& s = (*doc)[i];
            lay_out(f, layouts);
            if (read_before && one) caret = saved_caret;
            if (caret != 0 && one) {
                // Inserted at the caret into the text being edited.
                char* buf = tf.text_buffer.data();
                if (read_before && !full) {
                    if (text_length() < text_full && insert_char(' ', buf, caret)) ++caret;
                    else full = true;
                }
                for (char c : s) {
                    if (full || text_length() >= text_full || !insert_char(c, buf, caret)) {
                        full = true;
                        break;
                    }
                    ++caret;
                }
                set_value(f, std::string(buf, strnlen(buf, tf.text_buffer.size() - 1)));
                if (i == 0) saved_caret = caret;
            } else {
                page_state.entry_caret = 0;
                if (!read_before) {
                    set_value(f, s);
                } else if (f.value && static_cast<int>(std::strlen(f.value)) < f.length && !s.empty()) {
                    set_value(f, std::string(f.value) + ' ' + s);
                }
            }
        }
        count = static_cast<int>(doc->size());
        read_before = true;
    }
    count = std::min(count, items - field);
    for (int k = 0; k < count; ++k) {
        field_item& f = list[field + k];
        if (f.kind() == kind_hidden) continue;
        lay_out(f, layouts);
        reset_text_rows();
        INIT_TEXT(f.value);
    }
    if (count == 1 && page_state.entry_caret != 0) {
        // Editing resumes right after the inserted text.
        page_state.entry_caret = saved_caret;
    } else if (page_state.entry_caret == 0 && count > 0) {
        // An empty before-editing copy: the hooks see the field changed.
        const_cast<char*>(before_editing_copy(0))[0] = 0;
        run_field_exit_hooks(entry.current_field + 1, 0);
        ++entry.current_field;
        run_field_entry_hooks(entry.current_field, 0);
    }
    save_before_editing_copies(list, field);
    entry.current_field = field;
    if (page_state.entry_caret == 0 || count > 1)
        for (int k = 0; k < count; ++k)
            if (!is_skipped_kind(list[field + k].kind())) push_key(key::enter);
    tf.caret.index = 0;
}

}  // namespace

int field_documents(field_item* list, text_layout_row* layouts, int field) {
    if (!list || field < 0 || field >= list_length(list) || sq.chosen == -2) return field;
    if (sq.mode & mode_save) save_field_group(list, field);
    else fill_field_group(list, layouts, field);
    return field;
}

void install_documents_keys() {
    page_steps.field_documents = field_documents;
    if (!documents_context.documents_file_name) reset_documents_context();
    editor_hooks.documents_key_step = documents_key_step;
    editor_hooks.documents_sequence_active = sequence_active;
    editor_hooks.set_scraps_flag = set_scraps_flag;
    editor_hooks.chosen_number = chosen_number;
    editor_hooks.erase_key_echo = erase_key_echo;
    editor_hooks.insert_or_save_scraps = insert_or_save_scraps;
    editor_hooks.browse_documents = browse_from_editor;
}
