/*
 * Builds two text files of fixed layout from the report's form fields. Each has a static table of
 * entries, filled once through chained calls, and write_lines turns every entry into one line, so
 * the position in the table is the line number. The values are read in place from resident
 * screens, which is why both writers load a zero-ended screen list before they write a line. The
 * print-data writer works on a stream its caller opened and unloads all screens afterwards through
 * the hook; the photo file is opened and committed here.
 */
#include "print/export_files.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "common/field_number.h"
#include "common/report_file.h"
#include "platform/office_file.h"
#include "print/message_box.h"
#include "print/print_state.h"
#include "print/report_names.h"

namespace {

enum line_kind : uint8_t {
    value_line,      // a field's stored text
    empty_line,
    document_line,   // a document number of the report header
    composed_line,   // one of the composed lines below
};
// Screen 0 in a value line stands for the photo page.
constexpr int photo_page = 0;

enum composed_id : uint8_t {
    value_date,           // screen 35 item 7, trimmed
    city_state_zip,
    city_state,
    firm_address,
    firm_address_phone,
    client_name,
    client_address,
    client_city,
    invoice_total,        // when two or more detail amounts are not zero
    total_less_tax,
    photo_firm_address_phone,
};

// For document and composed lines the screen field is only an index or id and item is 0;
// write_lines must look at kind before it reads either.
struct line_spec {
    line_kind kind;
    uint8_t screen;   // value line; document index; composed id
    uint8_t item;
};

// Each call appends at the end and returns the table, so a chain reads in file order. Adding or
// dropping an entry moves every later line to another number; a value no longer wanted has to
// leave an empty() in its place.
struct line_table {
    std::vector<line_spec> lines;
    line_table& v(int screen, int item) {
        lines.push_back({value_line, static_cast<uint8_t>(screen), static_cast<uint8_t>(item)});
        return *this;
    }
    line_table& items(int screen, int first, int last) {
        for (int i = first; i <= last; ++i) v(screen, i);
        return *this;
    }
    line_table& empty(int n = 1) {
        for (int i = 0; i < n; ++i) lines.push_back({empty_line, 0, 0});
        return *this;
    }
    line_table& doc(document_number d) {
        lines.push_back({document_line, static_cast<uint8_t>(d), 0});
        return *this;
    }
    line_table& composed(composed_id c) {
        lines.push_back({composed_line, static_cast<uint8_t>(c), 0});
        return *this;
    }
};

// Sales comparables: address lines, price and date of sale of three columns.
void sales_comparables(line_table& t, int grid, int adjustments) {
    // The grid's columns lie 12 items apart, the dates 20 apart on the other screen. The second
    // column (c = 1) has base 22 and gives grid items 22, 23 and 27, then adjustments item 33.
    const int date_items[] = {13, 33, 53};
    for (int c = 0; c < 3; ++c) {
        const int base = 10 + 12 * c;
        t.v(grid, base).v(grid, base + 1).v(grid, base + 5).v(adjustments, date_items[c]);
    }
}

// Comparable listings: address lines, price, a reserved line and days on market.
void listings(line_table& t, int screen) {
    // Base 26 gives items 26, 27 and 31, an empty line, then item 39: five lines a column, 15 a
    // screen.
    for (int base : {12, 26, 40}) t.v(screen, base).v(screen, base + 1).v(screen, base + 5).empty().v(screen, base + 13);
}

const std::vector<line_spec>& print_data_table() {
    static const std::vector<line_spec> table = [] {
        line_table t;
        t.v(55, 12).v(55, 13).v(54, 22).v(55, 14);
        t.items(1, 1, 3).v(1, 5).v(1, 6).v(1, 7);
        t.empty().v(35, 7).empty().v(35, 8).doc(doc_client).v(1, 23).empty();
        t.items(54, 4, 6);
        sales_comparables(t, 28, 29);
        sales_comparables(t, 45, 46);
        t.doc(doc_appr).doc(doc_rappr).v(36, 1).empty().v(36, 3).empty();
        t.v(54, 1).items(54, 7, 21).items(54, 23, 26).empty(9);
        t.items(55, 1, 11).items(55, 15, 17);
        listings(t, 6);
        listings(t, 37);
        t.v(54, 2).v(54, 3);
        for (composed_id c : {value_date, city_state_zip, city_state, firm_address, firm_address_phone, client_name,
                              client_address, client_city, invoice_total, total_less_tax})
            t.composed(c);
        for (int screen : {21, 40})
            for (int item : {7, 8, 15, 16, 23, 24}) t.v(screen, item);
        t.v(36, 2).v(36, 4).items(29, 69, 81).items(46, 70, 81).v(1, 4).items(60, 1, 20);
        return t.lines;
    }();
    return table;
}

const std::vector<line_spec>& photo_table() {
    static const std::vector<line_spec> table = [] {
        line_table t;
        t.v(55, 12).v(55, 13).v(1, 1).v(55, 14).v(photo_page, 1).items(photo_page, 8, 43).v(54, 26);
        t.items(1, 2, 6);
        for (composed_id c : {city_state_zip, city_state, client_name, client_address, client_city}) t.composed(c);
        t.v(35, 7).empty().v(35, 8).empty(35).items(55, 15, 17).empty(35);
        t.composed(firm_address).composed(photo_firm_address_phone).empty(5);
        return t.lines;
    }();
    return table;
}

std::string trimmed(int screen, int item) { return copy_trimmed(field_text(screen, item)); }

// Each %s takes the next part, or nothing once the parts run out. Empty parts leave stray commas
// for the tidying at the end: without a city ", OH   45402" becomes "OH   45402".
std::string joined(const char* format, std::initializer_list<std::string> parts) {
    const auto* p = parts.begin();
    std::string out;
    for (const char* c = format; *c; ++c) {
        if (c[0] == '%' && c[1] == 's') {
            if (p != parts.end()) out += *p++;
            ++c;
        } else {
            out += *c;
        }
    }
    tidy_address_line(out);
    return out;
}

// Null for numbers outside the form. This also covers photo screen 0, when no page matched, so
// callers need no range check of their own.
const field_item* field_of(int screen, int item) {
    if (screen < 1 || screen > screen_count || item < 1 || item > screen_item_count(screen)) return nullptr;
    return &form_field(screen, item);
}

double field_number(int screen, int item) {
    const field_item* f = field_of(screen, item);
    return f && f->value ? parse_field_number(f->value, f->length) : 0.0;
}

std::string composed(composed_id id) {
    switch (id) {
    case value_date: return joined("%s", {trimmed(35, 7)});
    case city_state_zip: return joined("%s, %s   %s", {trimmed(1, 3), trimmed(1, 5), trimmed(1, 6)});
    case city_state: return joined("%s, %s", {trimmed(1, 3), trimmed(1, 5)});
    case firm_address: return joined("%s, %s, %s", {trimmed(55, 14), trimmed(55, 15), trimmed(55, 16)});
    case firm_address_phone:
        return joined("%s, %s, %s   %s", {trimmed(55, 14), trimmed(55, 15), trimmed(55, 16), trimmed(55, 17)});
    case photo_firm_address_phone:
        return joined("%s, %s, %s     %s", {trimmed(55, 14), trimmed(55, 15), trimmed(55, 16), trimmed(55, 17)});
    case client_name: {
        const std::string name = trimmed(55, 3);
        return joined("%s", {name.empty() ? trimmed(1, 23) : name});
    }
    case client_address: return joined("%s, %s", {trimmed(55, 4), trimmed(55, 5)});
    case client_city: return joined("%s", {trimmed(55, 6)});
    // The total is copied as stored, not added up here. Amounts of 100 and 0 count as one and
    // leave the line empty; 100 and 5 count as two and bring it in.
    case invoice_total: {
        int amounts = 0;
        for (int item : {8, 10, 12, 14, 16})
            if (field_number(54, item) != 0.0) ++amounts;
        return amounts >= 2 ? field_text(54, 17) : "";
    }
    // Item 17 less item 19, laid out with the total field's own length, format and type. The
    // buffer has one byte more than that length for the terminating zero.
    case total_less_tax: {
        const field_item* total = field_of(54, 17);
        if (!total) return "";
        std::vector<char> out(static_cast<size_t>(total->length) + 1);
        format_field_number(field_number(54, 17) - field_number(54, 19), out.data(), total->length, total->format,
                            total->type);
        return out.data();
    }
    }
    return "";
}

// An entry without text still gets its CR LF, which keeps the lines after it at their numbers.
void write_lines(std::FILE* f, const std::vector<line_spec>& table, int photo_screen) {
    for (const line_spec& l : table) {
        std::string text;
        switch (l.kind) {
        case value_line: text = field_text(l.screen == photo_page ? photo_screen : l.screen, l.item); break;
        case empty_line: break;
        case document_line: text = std::to_string(pstate.document_numbers[l.screen]); break;
        case composed_line: text = composed(static_cast<composed_id>(l.screen)); break;
        }
        // One value a line: a value's control bytes (a CR or LF that would
        // end its line, an ESC, a form feed) go out as blanks.
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
        std::fputs(text.c_str(), f);
        std::fputs("\r\n", f);
    }
}

void load(const uint8_t* list) {
    if (phooks.load_screens) phooks.load_screens(list);
}

// Finds the page by the address of its field list, not by its contents; 0 when no screen has that
// list.
int screen_of(const field_item* fields) {
    for (int s = 0; s < screen_count; ++s)
        if (load_table[s].fields == fields) return s + 1;
    return 0;
}

}  // namespace

// The pointer leads into the field's own storage, so it has to be used before the value is changed
// or unloaded.
const char* field_text(int screen, int item) {
    const field_item* f = field_of(screen, item);
    return f && f->value ? f->value : "";
}

std::string copy_trimmed(const char* text) {
    if (!text) return "";
    std::string_view s = text;
    const size_t first = s.find_first_not_of("\t\n ");
    if (first == std::string_view::npos) return "";
    const size_t last = s.find_last_not_of("\t\n\r ");
    return std::string(s.substr(first, last - first + 1));
}

// "A , , ,  B" becomes "A ,  B": the first two commas see another comma past the blank and are
// dropped with that blank, the third sees B and stays with the blanks behind it.
void tidy_address_line(std::string& line) {
    static constexpr const char* blanks_commas = " \t,";
    const size_t first = line.find_first_not_of(blanks_commas);
    if (first == std::string::npos) {
        line.clear();
        return;
    }
    line = line.substr(first, line.find_last_not_of(blanks_commas) - first + 1);
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ',') {
            // Look past blanks for a further comma; keep only the last one of the run.
            size_t j = i + 1;
            while (j < line.size() && (line[j] == ' ' || line[j] == '\t')) ++j;
            if (j < line.size() && line[j] == ',') {
                // The loop's ++i then lands on the further comma, which is judged in the same way.
                i = j - 1;
                continue;
            }
        }
        out += line[i];
    }
    line = out;
}

// After a 1 the stream is still open and the caller closes it; after a 0 it is already closed and
// must not be used again.
int write_print_data(std::FILE* f) {
    static constexpr uint8_t screens[] = {1, 6, 20, 21, 28, 29, 35, 36, 37, 40, 45, 46, 54, 55, 60, 0};
    load(screens);
    write_lines(f, print_data_table(), 0);
    // Text still in the buffer can fail only when it is written out, so the flush has to come
    // before ferror is asked.
    std::fflush(f);
    if (phooks.unload_all_screens) phooks.unload_all_screens();
    if (std::ferror(f)) {
        std::clearerr(f);
        std::fclose(f);
        return 0;
    }
    return 1;
}

void write_photo_lines(std::FILE* f, const field_item* photo_fields) {
    const int photo_screen = screen_of(photo_fields);
    const uint8_t screens[] = {static_cast<uint8_t>(photo_screen), 1, 35, 54, 55, 0};
    // With no matching page the list would start with its own end mark. Stepping over that 0 still
    // loads the other four screens, and the page's lines come out empty.
    load(photo_screen ? screens : screens + 1);
    write_lines(f, photo_table(), photo_screen);
}

// The name depends on the report alone, not on the page, so a later page's file takes the place of
// an earlier one.
int write_photo_file(const field_item* photo_fields) {
    const std::string dos_name = sibling_path(pstate.report_name, '!');
    office_file::replacement out;
    if (!out.begin(host_path(dos_name))) {
        if (office_file::is_refusal(errno)) warning(not_plain_file, dos_name.c_str());
        return 0;
    }
    write_photo_lines(out.file, photo_fields);
    // A write error (a full disk) must not hand a cut file on as good.
    return out.commit() ? 1 : 0;
}
