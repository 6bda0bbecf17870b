/*
 * Reads the printer configuration file and moves the output to a printer with the paper a report
 * needs. loadpaper goes through the whole file once and fills the paper tables and the flags in
 * pstate; loadpt opens it again for the one printer block in use. config_ok compares the current
 * printer's paper with the wanted one and switches through select_printer_for_type, which needs
 * the tables from an earlier loadpaper. Both loaders share the reader state in pak_io.
 */
#include "print/printer_config.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>

#include "common/loader_block.h"
#include "print/message_box.h"
#include "print/pak_reader.h"
#include "platform/office_file.h"

const char* const paper_file_name = "trov.pcd";
paper_tables paper;
printer_output_hooks output_hooks;

namespace {

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Callers use the returned stream without a null test, so error() must not come back. errno is
// looked at right after the failed open, as it tells a refused file from a missing one.
std::FILE* open_paper_file(const std::string& path) {
    std::FILE* f = open_pak_file(path);
    if (!f && office_file::is_refusal(errno)) error("loadpaper() Paper file [%s]: %s", path.c_str(), office_file::reason(errno));
    if (!f) error("loadpaper() Paper file [%s] not found", path.c_str());
    return f;
}

// Reads the next typed line; the end of the file is "Premature end of file".
pak_line need_line(std::FILE* f, const std::string& name, bool with_letter = false) {
    pak_line l;
    if (!read_pak_line(f, l, name, with_letter)) errmsg(1, name);
    return l;
}

void need_end_of_section(std::FILE* f, const std::string& name) {
    if (need_line(f, name).type != '*') errmsg(9, name);
}

// Appends to the list, so it has to be empty on entry. The size is tested before the push: max
// entries pass, one more is error 9.
void read_name_list(std::FILE* f, const std::string& name, std::vector<std::string>& list, int max) {
    for (;;) {
        const pak_line l = need_line(f, name);
        if (l.type == '*') return;
        if (l.type != 'T') errmsg(2, name);
        if (static_cast<int>(list.size()) == max) errmsg(9, name);
        list.push_back(l.data);
    }
}

// A flag line's value: its first character, or for a locked line (first word
// beginning with L) the first character after that word.
char flag_value(const std::string& text, const std::string& name, bool& locked) {
    // No flag has L as a value, so a leading L can only mean a lock: "Locked 3" yields '3' with
    // locked set. An empty line yields '\0', which loadpaper refuses for every flag.
    locked = !text.empty() && upper(text[0]) == 'L';
    if (locked) return char_after_token(text, name);
    return text.empty() ? '\0' : text[0];
}

// Takes off one colon at most: "LPT1:" becomes "LPT1".
std::string drop_trailing_colon(std::string s) {
    if (!s.empty() && s.back() == ':') s.pop_back();
    return s;
}

// Suspends the modifier range check for one scope. The destructor puts back the earlier value, not
// simply true, so an outer setting survives nested use.
struct range_check_off {
    bool saved = pak_io.check_modifier_range;
    range_check_off() { pak_io.check_modifier_range = false; }
    ~range_check_off() { pak_io.check_modifier_range = saved; }
};

}  // namespace

std::string paper_file_path() {
    char out[80];
    if (loader_block.settings && build_row_path(out, PAKPATH, paper_file_name)) return out;
    return paper_file_name;
}

char char_after_token(const std::string& text, const std::string& name) {
    size_t i = 0;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= text.size()) errmsg(6, name);
    return text[i];
}

// loadpaper depends on this reset to run more than once: it counts printer_count up from its
// present value, and read_name_list appends.
void clear_paper_tables() {
    paper.pconfig = {};
    paper.printer_count = 0;
    paper.kind_names.clear();
    paper.second_names.clear();
    paper.feed_names.clear();
    paper.paper_names.clear();
    pak_io.kind_count = 0;
    pak_io.feed_count = 0;
}
void free_paper_tables() { clear_paper_tables(); }

void clear_printer_block() { pstate.printer = printer_block_state{}; }
void free_printer_block() { clear_printer_block(); }

void loadpaper() {
    free_paper_tables();
    const std::string name = paper_file_path();
    pak_io.line_counter = 0;
    range_check_off no_range_check;
    std::FILE* f = open_paper_file(name);
    check_file_version(f, name);

    // The file's line of each row, for a message about it once the lists are read.
    std::array<int, max_printers + 1> row_line{};
    for (int row = 1; row <= max_printers; ++row) {
        const pak_line l = need_line(f, name);
        row_line[static_cast<size_t>(row)] = pak_io.line_counter;
        if (l.type != 'N') errmsg(2, name);
        if (l.count != 4) errmsg(17, name);
        auto& r = paper.pconfig[static_cast<size_t>(row)];
        r.block = pak_io.numbers[0];
        r.feed = pak_io.numbers[1];
        r.paper = pak_io.numbers[2];
        r.kind = pak_io.numbers[3];
    }
    need_end_of_section(f, name);
    // Counting stops at the first row with block 0, so rows after a gap stay out of use: blocks 2,
    // 1, 0, 3, 0 give a count of 2. A negative block is counted here and refused by the row check
    // below.
    while (paper.printer_count < max_printers &&
           paper.pconfig[static_cast<size_t>(paper.printer_count + 1)].block != 0)
        ++paper.printer_count;

    // Five flags in a fixed order. A locked one is stored in lower case, so code that reads it
    // must fold the case first, as config_ok does with stage_f; the copies flag keeps its lock in
    // copies_f instead.
    for (int flag = 0; flag < 5; ++flag) {
        const pak_line l = need_line(f, name);
        if (l.type != 'T') errmsg(2, name);
        bool locked = false;
        const char raw = flag_value(l.data, name, locked);
        const char v = upper(raw);
        switch (flag) {
        case 0:
            if (v != 'D' && v != 'F') errmsg(4, name);
            pstate.st.stage_f = static_cast<uint8_t>(locked ? lower(v) : v);
            break;
        case 1:
            if (raw < '1' || raw > '9') errmsg(15, name);
            pstate.copies_setting = raw;
            pstate.st.copies_f = locked ? 'L' : 'N';
            break;
        case 2: {
            if (v != 'N' && v != 'Q') errmsg(4, name);
            // The stored letter is not the one in the file: Q is kept as 'N' and N as 'F', so
            // "Locked Q" ends as 'n'. spawn_f below treats S the same way.
            const char q = v == 'Q' ? 'N' : 'F';
            pstate.st.queue_f = static_cast<uint8_t>(locked ? lower(q) : q);
            break;
        }
        case 3:
            if (v != 'A' && v != 'I' && v != 'N') errmsg(4, name);
            pstate.st.order_f = static_cast<uint8_t>(locked ? lower(v) : v);
            break;
        case 4: {
            if (v != 'N' && v != 'S') errmsg(4, name);
            const char s = v == 'S' ? 'N' : 'F';
            pstate.st.spawn_f = static_cast<uint8_t>(locked ? lower(s) : s);
            break;
        }
        }
    }
    need_end_of_section(f, name);

    // Only each block's name and output are kept here; the lines up to its '*' are passed over,
    // and loadpt reads them when the block is needed.
    std::vector<std::pair<std::string, std::string>> blocks;
    for (;;) {
        pak_line l = need_line(f, name);
        if (l.type == '*') break;
        if (l.type != 'T') errmsg(2, name);
        std::string block_name = l.data;
        l = need_line(f, name);
        if (l.type != 'T') errmsg(2, name);
        if (static_cast<int>(blocks.size()) == printer_blocks_max) errmsg(21, name);
        blocks.emplace_back(block_name, drop_trailing_colon(l.data));
        do {
            l = need_line(f, name);
        } while (l.type != '*');
    }

    read_name_list(f, name, paper.kind_names, kind_names_max);
    // Read only to check this list and get past it to the feed names; the entries are dropped at
    // once.
    read_name_list(f, name, paper.second_names, kind_names_max);
    paper.second_names.clear();
    read_name_list(f, name, paper.feed_names, feed_names_max);
    read_name_list(f, name, paper.paper_names, paper_names_max);

    // Every row in use must name a printer block of the file and entries of the
    // lists; a kind outside 0 to 3 only goes without a ready prompt.
    for (int row = 1; row <= paper.printer_count; ++row) {
        auto& r = paper.pconfig[static_cast<size_t>(row)];
        // Blocks count from 1, feeds and papers from 0. This test must precede the lookups below,
        // which index blocks with r.block - 1.
        if (r.block < 1 || r.block > static_cast<int>(blocks.size()) || r.feed < 0 ||
            r.feed >= static_cast<int>(paper.feed_names.size()) || r.paper < 0 ||
            r.paper >= static_cast<int>(paper.paper_names.size())) {
            pak_io.line_counter = row_line[static_cast<size_t>(row)];
            errmsg(15, name);
        }
        r.name = blocks[static_cast<size_t>(r.block - 1)].first;
        r.output = blocks[static_cast<size_t>(r.block - 1)].second;
    }
    pak_io.kind_count = static_cast<int>(paper.kind_names.size());
    pak_io.feed_count = static_cast<int>(paper.feed_names.size());
    closefile(f, name);
}

void check_printer_command(int type, const std::string& name) {
    if (type == pak_eof_type) errmsg(1, name);
    if (type != 'B' && type != 'C' && type != 'S' && type != 'W' && type != 'Z') errmsg(2, name);
}

int read_printer_block(std::FILE* f, const std::string& name) {
    pak_line l;
    if (!read_pak_line(f, l, name, false)) return 1;
    if (l.type != 'T') errmsg(2, name);
    auto& pb = pstate.printer;
    pb.slot[1] = l.data;
    l = need_line(f, name);
    if (l.type != 'T') errmsg(2, name);
    pb.slot[2] = drop_trailing_colon(l.data);
    // The eleven lines fill slots 3 to 13; start_job later sends slot 3 and end_job slot 4. The
    // end of the file is left to check_printer_command, which tests for pak_eof_type.
    for (int i = 0; i < printer_command_lines; ++i) {
        read_pak_line(f, l, name, true);
        check_printer_command(l.type, name);
        pb.slot[static_cast<size_t>(3 + i)] = l.data;
    }
    l = need_line(f, name);
    if (l.type != 'N') errmsg(2, name);
    if (l.count != 4) errmsg(17, name);
    pb.check_char = pak_io.numbers[0];
    pb.left_margin = pak_io.numbers[1];
    pb.block_kind = pak_io.numbers[2];
    pb.fourth = pak_io.numbers[3];
    need_end_of_section(f, name);
    return 0;
}

void loadpt(int block) {
    free_printer_block();
    const std::string name = paper_file_path();
    range_check_off no_range_check;
    std::FILE* f = open_paper_file(name);
    pak_io.line_counter = 0;
    check_file_version(f, name);
    if (block < 1 || block > printer_blocks_max) error("loadpt() Bad config table value? location=%d", block);
    // The printer table and the flags stand before the first block, hence block + 1: for block 3,
    // those two sections and blocks 1 and 2 are skipped.
    if (skip_blocks(block + 1, f, name)) errmsg(1, name);
    if (read_printer_block(f, name)) errmsg(1, name);
    closefile(f, name);
}

int printer_row_for_paper(int paper_index) {
    for (int row = 1; row <= paper.printer_count; ++row)
        if (paper.pconfig[static_cast<size_t>(row)].paper == paper_index) return row;
    return no_printer_match;
}

// Without a matching row the current printer stays. An open output must be ended and closed before
// loadpt replaces pstate.printer, because end_job sends a command from the old block. Opening and
// start_job come after it, as they take the output name and start command from the new one.
void select_printer_for_type(int paper_index) {
    const int row = printer_row_for_paper(paper_index);
    if (row == no_printer_match) return;
    const bool was_open = output_hooks.is_open && output_hooks.is_open();
    if (was_open) {
        if (output_hooks.end_job) output_hooks.end_job();
        if (output_hooks.close) output_hooks.close();
    }
    pstate.current_printer = row;
    loadpt(paper.pconfig[static_cast<size_t>(row)].block);
    if (was_open) {
        if (output_hooks.open) output_hooks.open();
        if (output_hooks.start_job) output_hooks.start_job();
    }
}

void config_ok(int row) {
    if (pstate.auto_printer == 'F' || row < 0 || row > pak_rows) return;
    const auto& b = pak_table[static_cast<size_t>(row)];
    int wanted;
    switch (upper(static_cast<char>(pstate.st.stage_f))) {
    case 'D': wanted = b.draft_ptype; break;
    case 'F': wanted = b.final_ptype; break;
    default: error("config_ok()");
    }
    const int current = pstate.current_printer;
    // A current printer with the wanted paper is kept even if an earlier row has that paper too;
    // select_printer_for_type would move to the first such row. The range test comes first to
    // protect the array index.
    if (current >= 1 && current <= max_printers && paper.pconfig[static_cast<size_t>(current)].paper == wanted)
        return;
    select_printer_for_type(wanted);
    if (output_hooks.refresh_header) output_hooks.refresh_header();
}

void install_paper_hooks() {
    phooks.load_paper = loadpaper;
    // A printer number outside the table is ignored and leaves pstate.printer as it was.
    phooks.load_printer_block = [](int printer) {
        if (printer >= 1 && printer <= max_printers) loadpt(paper.pconfig[static_cast<size_t>(printer)].block);
    };
    phooks.read_pak_head = [](const std::string& path, std::string& title, int& printer) {
        auto t = read_pak_head(path, printer);
        if (!t) return false;
        title = *t;
        return true;
    };
}
