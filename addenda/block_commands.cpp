#include "addenda/block_commands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "addenda/addenda_file.h"
#include "addenda/line_chain.h"
#include "addenda/section_editor.h"
#include "common/bytes.h"
#include "common/console.h"
#include "common/host_file.h"
#include "common/launch.h"
#include "common/loader_block.h"
#include "platform/dos.h"

namespace {

// The program launch goes through this table, so it can be replaced at run time without touching
// print_file_on_talven.
const block_command_hooks default_hooks = {exec_program};

// Gives a reference, not a copy: linking or removing a first line changes the table's own entry,
// and delete_block reads the new head through it after its removals.
int16_t& head_of(int section) { return addenda_table[static_cast<size_t>(section)].first_line; }

// Marks that still designate a block of the section: both lines on it, the end
// at or after the begin, the columns within the texts. Lines may have been
// edited while the marks were hidden.
bool marks_sound(int section, block_marks& m) {
    if (!m.set()) return false;
    // The first walk starts at the section's head, the second at the begin line, so an end line
    // standing before the begin fails as well as one from another section.
    if (!chain_reaches(head_of(section), -1, m.begin_line) || !chain_reaches(m.begin_line, -1, m.end_line)) return false;
    // The marks are the caller's own and are corrected in place. The begin column is held within
    // its text, but the end column may stay past the end of its line, which means "to the end";
    // piece_of cuts it there.
    m.begin_column = std::clamp(m.begin_column, 0, std::max(len_of(m.begin_line), 0));
    m.end_column = std::clamp(m.end_column, 0, addendum_text_max);
    return true;
}

// The piece of one line of the block: [from, to) of its text.
// A ruler line is in a block whole or not at all: as its begin line only from
// column 0 (a mark on a ruler stands at column 0 or 78).
bool ruler_left_out(const block_marks& m, int line) {
    // Only the begin line can be left out; a ruler in the middle or at the end of a block goes in
    // whole, whatever the end column.
    return is_ruler_line(line) && line == m.begin_line && m.begin_column > 0;
}

// The end column is part of the block, hence the + 1 below: begin 2 and end 4 on "ABCDEF" give [2,
// 5), the text "CDE". Lines between the two marks give their whole text.
void piece_of(const block_marks& m, int line, int& from, int& to) {
    const int n = len_of(line);
    if (is_ruler_line(line)) {
        from = 0;
        to = ruler_left_out(m, line) ? 0 : n;
        return;
    }
    from = line == m.begin_line ? std::min(m.begin_column, n) : 0;
    to = line == m.end_line ? std::min(m.end_column + 1, n) : n;
    // An end before the start gives an empty piece; without this the length to - from would turn
    // into a huge unsigned number in block_pieces.
    to = std::max(to, from);
}


// Copies texts and flags out of the store, so the result stays good while lines are split and
// linked in. The step count ends the walk even if the chain were to loop.
std::vector<block_line> block_pieces(const block_marks& m) {
    std::vector<block_line> out;
    int i = m.begin_line;
    for (int steps = 0; steps < addendum_line_count; ++steps) {
        const addendum_line* l = line_at(i);
        if (!l) break;
        int from = 0, to = 0;
        piece_of(m, i, from, to);
        // An empty line still gives an empty piece, so blank lines in a block are kept; only a
        // ruler that is left out gives none.
        if (!ruler_left_out(m, i)) out.push_back({std::string(l->text + from, static_cast<size_t>(to - from)), l->flags});
        if (i == m.end_line) break;
        i = l->next;
    }
    return out;
}

void store_piece(addendum_line& l, const std::string& text, uint8_t flags) {
    // Longer text is cut here, which keeps room for the terminating zero.
    const size_t n = std::min(text.size(), static_cast<size_t>(addendum_text_max));
    std::memcpy(l.text, text.data(), n);
    l.text[n] = 0;
    l.flags = flags;
}

// New lines put in at the cursor: before the cursor line at column 0, after it
// at or past the end of its text, else between its two halves. Undone whole
// when a line runs out.
struct insertion {
    int section;
    int cursor_line;
    int anchor = -1;   // new lines go after it; -1 at the section's head
    int split = -1;    // the cursor line's second half
    // The cursor line's flags before the split took its paragraph end away; undo puts them back.
    uint8_t cursor_flags = 0;
    // In chain order. The front and back become the begin and end of the new block's marks.
    std::vector<int> added;
    bool before = false;   // the new lines go before the cursor line

    // Finds the anchor for the new lines and splits the cursor line if k falls inside its text.
    // When it returns false nothing has been changed, so put has nothing to undo.
    bool open(int line, int k) {
        addendum_line* c = line_at(line);
        if (!c) return false;
        cursor_line = line;
        cursor_flags = c->flags;
        const int n = line_length(*c);
        k = std::clamp(k, 0, n);
        // A ruler line is never split: past its first column is after it.
        if ((c->flags & line_ruler) && k > 0) k = n;
        if (k == 0) {
            // At column 0, an empty line too, the new lines go before the line.
            before = true;
            // For the section's first line this is -1, which stands for the head.
            anchor = c->prev;
        } else if (k >= n) {
            anchor = line;
        } else {
            // The line is taken before the text is cut, so a full store leaves the cursor line
            // whole.
            split = alloc_addendum_line(section);
            if (split == -1) return false;
            addendum_line* r = line_at(split);
            // The + 1 takes the terminating zero along: "ABCDE" split at 2 copies 4 bytes, "CDE"
            // and its zero, and leaves "AB".
            std::memcpy(r->text, c->text + k, static_cast<size_t>(n - k + 1));
            r->flags = c->flags;
            c->text[k] = 0;
            // The second half took the flags one step earlier, so it carries the paragraph end
            // while the first half now runs on.
            c->flags = static_cast<uint8_t>(c->flags & ~line_paragraph_end);
            chain_link_after(head_of(section), line, split);
            anchor = line;
        }
        return true;
    }
    int add() {
        const int n = alloc_addendum_line(section);
        if (n == -1) return -1;
        chain_link_after(head_of(section), anchor, n);
        // Moving the anchor on makes the next line follow this one; otherwise the pieces would end
        // up in reverse order.
        anchor = n;
        added.push_back(n);
        return n;
    }
    // The new lines go first, then the second half is joined back to the first and unlinked, which
    // restores the text, the flags and the chain as they were before open.
    void undo() {
        for (int i : added) chain_remove(head_of(section), i);
        added.clear();
        if (split != -1) {
            addendum_line* c = line_at(cursor_line);
            const size_t n = strnlen(c->text, addendum_text_max);
            std::snprintf(c->text + n, addendum_text_size - n, "%s", line_at(split)->text);
            c->flags = cursor_flags;
            chain_remove(head_of(section), split);
            split = -1;
        }
    }
    // The pieces as new lines at column k of a line; false (and nothing
    // changed) when the lines run out. With ends_inside (the last piece ends
    // inside its line) the last new line runs on into the text it is put
    // before, without a paragraph end.
    bool put(int line, int k, const std::vector<block_line>& pieces, bool ends_inside = false) {
        if (!open(line, k)) return false;
        for (const block_line& p : pieces) {
            const int n = add();
            if (n == -1) {
                undo();
                return false;
            }
            store_piece(*line_at(n), p.text, p.flags);
        }
        // Only a line put before the cursor line or between its halves has text to run on into.
        // One put after the end of the cursor line keeps its paragraph end.
        if (ends_inside && (before || split != -1) && !added.empty()) {
            addendum_line* last = line_at(added.back());
            if (!(last->flags & line_ruler)) last->flags = static_cast<uint8_t>(last->flags & ~line_paragraph_end);
        }
        finish();
        return true;
    }
    // A text line directly before a ruler line ends its paragraph.
    void finish() {
        if (added.empty()) return;
        // These are the only two lines that got a new follower ahead of or within the insertion's
        // edges: the one before the first new line, perhaps the first half of a split, and the
        // last new line. There may be no line before, hence the null test.
        for (int i : {static_cast<int>(line_at(added.front())->prev), added.back()}) {
            addendum_line* l = line_at(i);
            if (l && !(l->flags & line_ruler) && is_ruler_line(l->next)) l->flags |= line_paragraph_end;
        }
    }
};

}  // namespace

block_command_hooks block_hooks = default_hooks;
void reset_block_hooks() { block_hooks = default_hooks; }

// On one line only the columns can be out of order. On two lines each column is swapped together
// with its line. An end line that cannot be reached from the begin counts as standing before it.
void order_block_marks(block_marks& m) {
    if (!m.set()) return;
    if (m.begin_line == m.end_line) {
        if (m.end_column < m.begin_column) std::swap(m.begin_column, m.end_column);
        return;
    }
    if (!chain_reaches(m.begin_line, -1, m.end_line)) {
        std::swap(m.begin_line, m.end_line);
        std::swap(m.begin_column, m.end_column);
    }
}

int line_in_range(int line, int begin, int end) { return chain_reaches(begin, end, line) ? 1 : 0; }

// Returns 1 with the marks moved onto the copy, or 0 with the section's lines unchanged. With
// old_place it also reports where the original block stands after the insertion, which the move
// needs in order to delete it.
int copy_block(int section, int cursor_line, int k, block_marks& marks, block_marks* old_place) {
    // The section is made resident first, because checking the marks already reads its lines.
    if (!make_section_resident(section) || !marks_sound(section, marks)) return 0;
    const int B = marks.begin_line, E = marks.end_line;
    const int b = marks.begin_column, e = marks.end_column;
    // The cursor may stand at the begin column or after the block, not inside it.
    if (line_in_range(cursor_line, B, E)) {
        const bool after_begin = cursor_line != B || k > b;
        const bool before_end = cursor_line != E || (k <= e && k < len_of(E));
        // With columns 2 to 5 marked on a line of 10, the cursor may stand at 0 to 2 or from 6 on;
        // 3 to 5 are refused. On a line between the begin and end lines both tests hold, so every
        // column is refused.
        if (after_begin && before_end) return 0;
    }
    // Taken before the insertion, which may split one of the block's own lines.
    const std::vector<block_line> pieces = block_pieces(marks);
    if (pieces.empty()) return 0;
    insertion in{section, cursor_line, -1, -1, 0, {}};
    // Measured before put, since a split shortens the cursor line.
    const int cursor_len = len_of(cursor_line);
    // True when text follows the block on its last line: with a length of 10, an end column of 8
    // is inside and 9 is not.
    const bool ends_inside = !is_ruler_line(E) && e < len_of(E) - 1;
    if (!in.put(cursor_line, k, pieces, ends_inside)) return 0;
    if (old_place) {
        *old_place = marks;
        // A split at the begin column hands the block's start to the second half.
        const int kk = std::clamp(k, 0, cursor_len);
        // A block at columns 4 to 7 with the cursor at 2 on the same line: the split moves it to
        // columns 2 to 5 of the second half. A cursor behind the block leaves the old marks right
        // as they are.
        if (in.split != -1 && cursor_line == B && kk <= b) {
            old_place->begin_line = in.split;
            old_place->begin_column = b - kk;
            if (E == B) {
                old_place->end_line = in.split;
                old_place->end_column = e - kk;
            }
        }
    }
    marks.begin_line = in.added.front();
    marks.begin_column = 0;
    marks.end_line = in.added.back();
    // The copy of a one-line block starts at column 0: its end moves with it.
    marks.end_column = B == E ? e - b : e;
    return 1;
}

// Cuts the block out, moves the cursor off lines that go, and clears the marks. Returns by how
// many lines the section got shorter; 0 can also mean that only text within a line was removed, so
// it is no sign of refusal.
int delete_block(int section, int* cursor_line, int* cursor_column, block_marks& marks) {
    if (!make_section_resident(section) || !marks_sound(section, marks)) return 0;
    int16_t& head = head_of(section);
    const int before = chain_count(head);
    const int B = marks.begin_line, E = marks.end_line;
    addendum_line* bl = line_at(B);
    addendum_line* el = line_at(E);
    const int e_len = line_length(*el);
    // A ruler begin line marked after column 0 stays whole; a ruler end line goes whole.
    if (B == E && ruler_left_out(marks, B)) {
        marks.clear();
        return 0;
    }
    // With b at the ruler's length, cutting the begin line there removes nothing, and b > 0 keeps
    // the line in the chain.
    const int b = ruler_left_out(marks, B) ? line_length(*bl) : marks.begin_column;
    const int e = marks.end_column;
    // An end column on or past the last character takes the rest of the line; an empty end line is
    // always reached in full.
    const bool reaches_end = e >= e_len - 1 || (el->flags & line_ruler);
    // Both neighbours are read now, before any removal relinks the chain.
    const int before_block = bl->prev;
    const int after_block = el->next;

    // The cursor must land on a line that stays: the begin line if something is left before the
    // block, the end line if something is left after it, else the line before the block, else the
    // one after. If that is -1, the empty-section step below sets the cursor.
    if (line_in_range(*cursor_line, B, E)) {
        if (b > 0) {
            *cursor_line = B;
            *cursor_column = b;
        } else if (!reaches_end) {
            *cursor_line = E;
            *cursor_column = 0;
        } else if (before_block != -1) {
            *cursor_line = before_block;
            *cursor_column = len_of(before_block);
        } else {
            *cursor_line = after_block;
            *cursor_column = 0;
        }
    }
    if (B == E) {
        // The tail is copied out because it is written back into the same buffer. With "ABCDEF", b
        // 1 and e 3, the line is cut to "A" and "EF" is added, giving "AEF".
        const std::string rest = reaches_end ? std::string() : std::string(el->text + e + 1);
        bl->text[std::min(b, line_length(*bl))] = 0;
        std::snprintf(bl->text + strnlen(bl->text, addendum_text_max),
                      addendum_text_size - strnlen(bl->text, addendum_text_max), "%s", rest.c_str());
        // The line itself goes only when the block covered all of it.
        if (b == 0 && reaches_end) chain_remove(head, B);
    } else {
        bl->text[std::min(b, line_length(*bl))] = 0;
        // Moves the tail with its terminating zero to the front, and the ranges overlap: "ABCDEF"
        // with e 2 moves 4 bytes and leaves "DEF".
        if (reaches_end) el->text[0] = 0;
        else std::memmove(el->text, el->text + e + 1, static_cast<size_t>(e_len - e));
        int i = bl->next;
        for (int steps = 0; i != E && i != -1 && steps < addendum_line_count; ++steps) {
            // The next index is read before the removal, after which the line's link no longer
            // counts.
            const int n = line_at(i)->next;
            chain_remove(head, i);
            i = n;
        }
        // What is left of the begin and end lines stays as two separate lines; they are not
        // joined.
        if (b == 0) chain_remove(head, B);
        if (reaches_end) chain_remove(head, E);
    }
    // The line left before the gap ends its paragraph at a ruler line.
    for (int i : {before_block, B}) {
        addendum_line* l = line_at(i);
        // The begin line may just have been removed, so the walk from the head confirms that the
        // index is still on this section's chain before its flags are touched.
        if (l && chain_reaches(head, -1, i) && !(l->flags & line_ruler) && is_ruler_line(l->next))
            l->flags |= line_paragraph_end;
    }
    // A section emptied by the delete gets one fresh line, so that the cursor has a line to stand
    // on.
    if (head == -1) {
        const int n = alloc_addendum_line(section);
        if (n != -1) append_section_line(section, n);
        *cursor_line = head;
        *cursor_column = 0;
    }
    marks.clear();
    return before - chain_count(head);
}

// ---- block files

std::vector<uint8_t> block_file_bytes(const block_marks& marks) {
    // Layout: the marker word, the word 1, the text, then the bytes 00 and 1A. Words go out low
    // byte first. parse_block_file checks the marker and starts reading text after these four
    // header bytes.
    std::vector<uint8_t> out;
    auto word = [&](int16_t v) {
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    };
    word(block_file_marker);
    word(1);
    int i = marks.begin_line;
    for (int steps = 0; steps < addendum_line_count; ++steps) {
        const addendum_line* l = line_at(i);
        if (!l) break;
        if (l->flags & line_ruler) {
            // A ruler is no text: block files hold none.
            if (i == marks.end_line) break;
            i = l->next;
            continue;
        }
        int from = 0, to = 0;
        piece_of(marks, i, from, to);
        out.insert(out.end(), l->text + from, l->text + to);
        // When text follows the block on its last line, the paragraph end belongs to that text and
        // is not written.
        const bool ends_inside = i == marks.end_line && marks.end_column < line_length(*l) - 1;
        if (!ends_inside) {
            if (l->flags & line_paragraph_end) {
                out.push_back('\r');
                // Lines "one" and "two" with no paragraph end between them come out as "one two";
                // a line already ending in a blank gets no second one.
                out.push_back('\n');
            } else if (to > from && l->text[to - 1] != ' ' && i != marks.end_line) {
                // A blank joins this line's words to the next line's; the
                // block's last line has none after it.
                out.push_back(' ');
            }
        }
        if (i == marks.end_line) break;
        i = l->next;
    }
    out.push_back(0x00);
    out.push_back(0x1A);
    return out;
}

namespace {

bool has_wildcard(const char* path) { return std::strpbrk(path, "*?") != nullptr; }

void block_file_message(const char* what, const char* path) {
    char text[160];
    std::snprintf(text, sizeof text, "%s %.120s", what, path);
    show_status_message(text);
}

}  // namespace

int write_block_to(const char* dos_path, const block_marks& marks) {
    dos::resolved r;
    if (has_wildcard(dos_path) || dos::resolve(dos_path, r) != 0 || !r.device.empty() || r.host.empty()) {
        block_file_message("Cannot Write Block File", dos_path);
        return 0;
    }
    const std::vector<uint8_t> bytes = block_file_bytes(marks);
    std::string temp;
    host_file::unique_fd fd = host_file::create_beside(r.host, temp);
    bool ok = static_cast<bool>(fd) && host_file::write_all(fd.fd, bytes.data(), bytes.size()) &&
              ::fchmod(fd.fd, host_file::replacement_mode(r.host)) == 0 && ::fsync(fd.fd) == 0;
    ok = fd.close() && ok;
    if (ok) ok = ::rename(temp.c_str(), r.host.c_str()) == 0;
    if (!ok) {
        if (!temp.empty()) ::unlink(temp.c_str());
        block_file_message("Cannot Write Block File", dos_path);
        return 0;
    }
    return 1;
}

// Returns true only with at least one line. The marker must match, and the size limit covers the
// four header bytes and the text.
bool parse_block_file(std::span<const uint8_t> bytes, std::vector<block_line>& lines) {
    lines.clear();
    // The size test has to come before the marker is read, as a shorter file has no full header.
    if (bytes.size() < 4 || bytes.size() > block_text_limit + 4 || bytes::get_i16(bytes, 0) != block_file_marker)
        return false;

    // The text into lines: '\r' ends a line with a paragraph end, '\n' is
    // passed over, a line that reaches 78 characters gives what passes the
    // width to the next line as the reflow would.
    // No more lines than the store holds: a file of more is refused whole.
    auto room = [&lines]() {
        if (lines.size() < static_cast<size_t>(addendum_line_count)) return true;
        lines.clear();
        return false;
    };
    // Tells whether the last line still takes characters. After a paragraph end a new line is
    // begun only when another character comes, so a closing return leaves no empty line behind.
    bool open_line = false;
    for (size_t p = 4; p < bytes.size(); ++p) {
        const uint8_t c = bytes[p];
        if (c == 0x00 || c == 0x1A) break;   // the file's end mark
        if (c == '\n') continue;
        if (!open_line) {
            if (!room()) return false;
            lines.push_back({std::string(), 0});
            open_line = true;
        }
        block_line& l = lines.back();
        if (c == '\r') {
            // A return with no line open has just begun an empty one above, so blank paragraphs
            // are kept.
            l.flags |= line_paragraph_end;
            open_line = false;
            continue;
        }
        l.text += c < 0x20 ? ' ' : static_cast<char>(c);
        if (l.text.size() >= static_cast<size_t>(ruler_width)) {
            bool hard = false;
            const int m = reflow_take(0, l.text.c_str(), static_cast<int>(l.text.size()), hard);
            std::string rest = l.text.substr(static_cast<size_t>(m));
            l.text.resize(static_cast<size_t>(m));
            // The blank at a soft break goes; block_file_bytes puts one back between such lines
            // when it writes.
            if (!hard && !l.text.empty() && l.text.back() == ' ') l.text.pop_back();
            if (!room()) return false;
            // The line carried over stays open, so the characters that follow are added to it.
            lines.push_back({rest, 0});
        }
    }
    // A last new line left empty goes.
    if (!lines.empty() && lines.back().text.empty() && !(lines.back().flags & line_paragraph_end) && open_line)
        lines.pop_back();
    return !lines.empty();
}

// Returns 1 with the marks on the new lines. Each refusal gives 0 and leaves the marks alone: a
// pattern, a file that does not open, is too long or does not parse, or no lines free.
int read_block_from(const char* dos_path, int section, int cursor_line, int cursor_column, block_marks& marks) {
    if (has_wildcard(dos_path) || !make_section_resident(section) || !line_at(cursor_line)) return 0;
    int error = 0;
    const int h = dos::open(dos_path, dos::open_mode::read, error);
    if (h < 0) return 0;
    std::vector<uint8_t> bytes;
    bool too_long = false;
    for (;;) {
        uint8_t chunk[80];
        const long n = dos::read(h, chunk, sizeof chunk, error);
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
        // Tested while reading, so an oversized file is given up early and not loaded whole.
        if (bytes.size() > block_text_limit + 4) {
            too_long = true;
            break;
        }
    }
    dos::close(h, error);
    if (too_long) return 0;
    std::vector<block_line> lines;
    if (!parse_block_file(bytes, lines)) return 0;

    insertion in{section, cursor_line, -1, -1, 0, {}};
    if (!in.put(cursor_line, cursor_column, lines)) return 0;
    marks.begin_line = in.added.front();
    marks.begin_column = 0;
    marks.end_line = in.added.back();
    // One past the last character, so the cursor can be put behind the text read in.
    marks.end_column = len_of(in.added.back());
    return 1;
}

// ---- names

namespace {

constexpr size_t pattern_limit = 79;   // a DOS path the prompt may move to

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(to_upper(static_cast<unsigned char>(c)));
    return s;
}
// Gives the index where the file part begins, or 0 without a separator: 7 for "C:\DOC\NOTE.XYD".
// The text before it is the directory, ending in its separator.
size_t last_separator(const std::string& s) {
    const size_t p = s.find_last_of("\\:");
    return p == std::string::npos ? 0 : p + 1;
}
std::string report_extension() {
    std::string code = addenda_files.places.file_type_code;
    if (code.empty()) code = file_type_code();
    if (code.empty()) code = "???";
    code = upper(code.substr(0, 3));
    code.back() = 'D';
    return code;
}
std::string extension_of_file_part(const std::string& file) {
    // Counts from the first dot, so "A.B.C" has the extension "B.C".
    const size_t dot = file.find('.');
    return dot == std::string::npos ? std::string() : file.substr(dot + 1);
}

}  // namespace

std::string block_listing_pattern() {
    char dir[96] = {};
    build_row_path(dir, DOCPATH, "");
    return std::string(dir) + "*." + report_extension();
}

// Turns the typed name into a full path. With the pattern "C:\DOC\*.XYD", "NOTE" and "NOTE.TXT"
// both become "C:\DOC\NOTE.XYD", while "NOTE.ABD" keeps its extension because that ends in D. An
// empty name gives an empty path.
std::string complete_block_path(const std::string& pattern, const std::string& name) {
    if (name.empty()) return {};
    std::string full;
    // A name with a backslash brings its own directory; any other is put in the pattern's
    // directory, or in the DOCPATH one when there is no pattern.
    if (name.find('\\') != std::string::npos) {
        full = name;
    } else {
        std::string dir;
        if (pattern.empty()) {
            char d[96] = {};
            build_row_path(d, DOCPATH, "");
            dir = d;
        } else {
            dir = pattern.substr(0, last_separator(pattern));
        }
        full = dir + name;
    }
    const std::string pattern_file = pattern.substr(last_separator(pattern));
    std::string pattern_ext = extension_of_file_part(pattern_file);
    if (pattern_ext.empty()) pattern_ext = "??D";
    const size_t file_at = last_separator(full);
    const std::string file = full.substr(file_at);
    // A path ending in a separator gets the pattern's file part, so "C:\OLD\" becomes
    // "C:\OLD\*.XYD" and can be listed.
    if (file.empty()) return full + (pattern_file.empty() ? "*." + pattern_ext : pattern_file);
    // These name directories and get no extension.
    if (file == "." || file == "..") return full;
    const size_t dot = file.find('.');
    if (dot == std::string::npos) return full + "." + pattern_ext;
    const std::string ext = file.substr(dot + 1);
    if (!ext.empty() && (ext.back() == 'D' || ext.back() == 'd')) return full;
    return full.substr(0, file_at + dot) + "." + pattern_ext;
}

namespace {

bool letters_and_digits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// A file name whose name part is the field identifier of an addendum section
// ("1" is section 1's): that section's documents file, never a block.
bool is_section_documents_name(const std::string& base) {
    for (const addenda_row& row : addenda_table)
        if (row.field_id && upper(base) == upper(row.field_id)) return true;
    return false;
}

// The names the listing shows: letters and digits only, not SCRAP nor a
// section's documents file, sorted without regard to case, 300 at most.
std::vector<std::string> list_names(const std::string& pattern, bool with_extension) {
    std::vector<std::string> names;
    dos::find_state state;
    dos::find_entry found;
    // The limit counts the names kept, not the entries seen, and it applies in the order of the
    // search, before the sort.
    for (int r = dos::find_first(pattern, 0, state, found); r == 0 && names.size() < 300;
         r = dos::find_next(state, found)) {
        if (found.attributes & dos::attr::directory) continue;
        const size_t dot = found.name.find('.');
        const std::string base = found.name.substr(0, dot);
        if (!letters_and_digits(base) || upper(base) == "SCRAP" || is_section_documents_name(base)) continue;
        names.push_back(with_extension ? found.name : base);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
    return names;
}

// Which typed characters the input takes (names only: letters and digits).
bool takes_char(const std::string& input, char c, int names_only) {
    // Twenty is also the width of the underscored field that draw_prompt shows.
    if (input.size() >= 20) return false;
    const std::string part = input.substr(last_separator(input));
    const size_t dot = part.find('.');
    const int dots = static_cast<int>(std::count(part.begin(), part.end(), '.'));
    const bool in_name = dot == std::string::npos;
    // The limits apply to the part after the last separator: eight characters before the dot,
    // three after it.
    const bool room = in_name ? part.size() < 8 : part.size() - dot - 1 < 3;
    // Capitals only, because the caller has already raised the typed character.
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letter) return room && dots < 2;
    if (names_only) return false;
    switch (c) {
    case '*': case '-':
        return room && dots < 2;
    case '.':
        // A second dot is let through, so that ".." can be typed.
        return dots < 2;
    case ':':
        return input.size() == 1;
    case '\\':
        return input.empty() || input.back() != '\\';
    default:
        return false;
    }
}

void draw_prompt(const std::string& pattern, const char* prompt, const std::string& input,
                 const std::vector<std::string>& names, size_t first) {
    // The title is the pattern's tail when it is wider than the frame.
    const std::string title = pattern.size() > 24 ? pattern.substr(pattern.size() - 24) : pattern;
    draw_frame(26, 8, 51, 23, title.c_str(), 11);
    const int plen = static_cast<int>(std::strlen(prompt));
    put_text(10, 26 + (26 - plen) / 2, prompt, 11);
    put_text(23, 34, "PGUP/PGDN", 3);
    set_text_position(11, 29);
    put_underscores(20);
    put_text(11, 29, input.c_str(), 11);
    for (size_t k = 0; k < 10; ++k) {
        set_text_position(13 + static_cast<int>(k), 29);
        // Each row is blanked first; a shorter name, or none after paging, would otherwise leave
        // parts of the old one.
        put_char_run(20, ' ', 11);
        if (first + k < names.size()) put_text_max(13 + static_cast<int>(k), 29, names[first + k].c_str(), 11, 20);
    }
    set_cursor(11, 29 + static_cast<int>(input.size()));
}

}  // namespace

// Returns the length of the chosen path, or 0 with an empty path after Esc. Enter on a pattern or
// a directory does not end the prompt: it moves the listing there and clears the input.
int prompt_block_name(std::string& path, const char* prompt, int names_only) {
    path.clear();
    save_window({0, 0, 24, 79});
    const std::string listing_ext = report_extension();
    std::string pattern = block_listing_pattern();
    std::string input;
    size_t first = 0;
    auto listing = [&]() {
        const std::string ext = extension_of_file_part(pattern.substr(last_separator(pattern)));
        // Names are shown bare while the pattern has the usual extension, and with their extension
        // after a move to another one such as "*.TXT".
        return list_names(pattern, upper(ext) != listing_ext);
    };
    std::vector<std::string> names = listing();
    for (;;) {
        draw_prompt(pattern, prompt, input, names, first);
        const key_code k = get_key();
        if (k == key::esc) {
            path.clear();
            break;
        }
        if (k == key::backspace) {
            if (!input.empty()) input.pop_back();
            continue;
        }
        if (k == key::pgup) {
            first = first >= 10 ? first - 10 : 0;
            continue;
        }
        if (k == key::pgdn) {
            if (first + 10 < names.size()) first += 10;
            continue;
        }
        if (k == key::enter) {
            // A bare drive such as "B:" becomes "B:\"; the backslash makes complete_block_path
            // take it as a path of its own and the test below take it as a directory.
            if (input.size() == 2 && input[1] == ':') input += '\\';
            const std::string done = complete_block_path(pattern, input);
            // Built without an extension, since the path in done has had one added and would not
            // match a directory's name.
            const std::string dir_name = input.find('\\') != std::string::npos
                                             ? input
                                             : pattern.substr(0, last_separator(pattern)) + input;
            const bool directory = !input.empty() && input.back() != '\\' && dos::exists_dir(dir_name);
            if (done.find('*') != std::string::npos || (!input.empty() && input.back() == '\\') || directory) {
                const std::string moved = directory ? dir_name + "\\*." + listing_ext : done;
                if (moved.size() > pattern_limit) {
                    beep();
                } else {
                    pattern = moved;
                    names = listing();
                    first = 0;
                }
                input.clear();
                continue;
            }
            if (upper(input) == "SCRAP") {
                beep();
                input.clear();
                continue;
            }
            // Only an empty input gives an empty path, so Enter on nothing beeps and asks again.
            if (done.empty()) {
                beep();
                continue;
            }
            path = done;
            break;
        }
        // Keys with codes from 0x100 up are no characters; they are turned to 0 here and end in
        // the beep below.
        const char c = static_cast<char>(to_upper(k < 0x100 ? k : 0));
        if (k < 0x100 && takes_char(input, c, names_only)) input += c;
        else beep();
    }
    restore_window({0, 0, 24, 79});
    return static_cast<int>(path.size());
}

// ---- the commands

namespace {

// The name part of a DOS path, and whether it names a section's documents file.
std::string file_part(const std::string& path) { return path.substr(last_separator(path)); }
bool names_documents_file(const std::string& path) {
    const std::string file = file_part(path);
    return is_section_documents_name(file.substr(0, file.find('.')));
}

// Asked before an existing file is overwritten or deleted: 1 for Y, 0 for N,
// Enter or Esc; other keys beep.
int confirm_existing_file(const char* verb, const std::string& path) {
    save_window({9, 19, 14, 60});
    draw_frame(19, 9, 59, 13, nullptr, 10);
    const std::string file = file_part(path);
    char line[48];
    if (names_documents_file(path)) {
        std::snprintf(line, sizeof line, "%.12s Is a Documents File", file.c_str());
        put_text(10, 22, line, 10);
    }
    std::snprintf(line, sizeof line, "%s %.12s <Y/N>? N", verb, file.c_str());
    put_text(11, 22, line, 10);
    // The line ends in the default answer, and the - 1 puts the cursor on that N.
    set_cursor(11, 22 + static_cast<int>(std::strlen(line)) - 1);
    int answer = 0;
    for (;;) {
        const key_code k = get_key();
        if (k == 'Y' || k == 'y') {
            answer = 1;
            break;
        }
        if (k == 'N' || k == 'n' || k == key::enter || k == key::esc) break;
        beep();
    }
    restore_window({9, 19, 14, 60});
    return answer;
}

}  // namespace

// The caller must have checked the marks, as they are used here without another test. The question
// comes only when the file already exists.
void write_block_file(const block_marks& marks) {
    std::string path;
    if (prompt_block_name(path, "Write Block Name:", 1) == 0) return;
    if (dos::exists(path) && !confirm_existing_file("Overwrite", path)) return;
    write_block_to(path.c_str(), marks);
}

int read_block_file(int section, int cursor_line, block_marks& marks, int cursor_column) {
    std::string path;
    if (prompt_block_name(path, "Read Block Name:", 0) == 0) return 0;
    return read_block_from(path.c_str(), section, cursor_line, cursor_column, marks);
}

void delete_block_file() {
    std::string path;
    if (prompt_block_name(path, "Delete Block Name:", 1) == 0) return;
    // The existence test stands first, so a missing file raises no question.
    if (!dos::exists(path) || !confirm_existing_file("Delete", path)) return;
    int error = 0;
    dos::remove(path, error);
}

bool print_file_on_talven(const char* dos_path) {
    char program[96] = {};
    build_path(program, block_ptr(lb::program_drive(2)), block_ptr(lb::program_dir(2)), "talven.com");
    const size_t n = std::strlen(dos_path);
    unsigned result = 0xFF00;
    if (n + 1 < 126) {
        // The DOS command tail: its length, a blank, the path and a carriage return.
        char tail[128];
        tail[0] = static_cast<char>(n + 1);
        std::snprintf(tail + 1, sizeof tail - 1, " %s\r", dos_path);
        result = block_hooks.exec(program, tail, 0, 0);
    }
    if (result == 0) return true;
    // The document printer's exit codes: 2 the file, 3 the printer.
    const unsigned code = result & 0xFF;
    const char* why = (result >> 8) == 0xFF ? "Error...Cannot Spawn TALVEN.COM"
                      : (result >> 8) != 0  ? "Error...TALVEN.COM Was Stopped"
                      : code == 2           ? "Error...Not a Block or Documents File"
                      : code == 3           ? "Error...The Printer Failed"
                                            : "Error...Nothing Was Printed";
    draw_frame(19, 8, 59, 13, nullptr, 9);
    put_text(10, 39 - static_cast<int>(std::strlen(why)) / 2, why, 9);
    put_text(11, 27, "Press any key to continue", 9);
    get_key();
    return false;
}

void print_block_file() {
    std::string path;
    if (prompt_block_name(path, "Print Block Name:", 0) == 0) return;
    save_window({0, 0, 24, 79});
    print_file_on_talven(path.c_str());
    restore_window({0, 0, 24, 79});
}

namespace {

void information_box(int section) {
    save_window({9, 13, 15, 67});
    draw_frame(13, 9, 67, 15, nullptr, 6);
    screen_printf(10, 15, 7, "Current Section Uses %d Buffer Lines.", chain_count(head_of(section)));
    screen_printf(13, 15, 7, "This Section will be Printed on %s.", "Separate Sheet");
    screen_printf(14, 15, 7, "Current Section Contains %d Print Lines.", count_print_lines(section));
    get_key();
    restore_window({9, 13, 15, 67});
}

// On a ruler line every column after the first marks the whole ruler.
int mark_column() {
    const section_editor_state& e = section_editor;
    // As a begin mark this column is past 0, so ruler_left_out keeps the ruler out of the block.
    return is_ruler_line(e.current_line) && e.column > 0 ? ruler_width : e.column;
}

// The cursor goes to the end mark of what a command left marked.
void cursor_to_end_mark() {
    section_editor_state& e = section_editor;
    e.current_line = e.marks.end_line;
    // The end mark may lie past the text, so the cursor is held to the line's length and to the
    // ruler's width.
    e.column = std::clamp(e.marks.end_column, 0, std::min(len_of(e.current_line), ruler_width));
}

// A copy or move that was refused: with no line free, row 24 says so.
void refused(int section, bool shown) {
    if (!shown || line_free_for(section)) beep();
    else show_no_lines_message();
}

}  // namespace

// block_mode is 0 with the block hidden, 1 with only a begin set and 2 with the block shown.
// Commands that use the block ask for 2 and beep otherwise.
void block_command(int section) {
    section_editor_state& e = section_editor;
    put_text(12, 2, "^K ", 9);
    set_cursor(12, 4);
    const key_code k = get_key();
    // Control letters count as plain ones, so ^K ^B is ^K B: code 2 gives 'B'. Keys from 0x100 up
    // give 0 and end in the default case.
    int letter = k >= 1 && k <= 26 ? 'A' + k - 1 : k < 0x100 ? to_upper(k) : 0;
    if (letter >= 32 && letter < 127) put_char_at(12, 4, static_cast<char>(letter), 9);
    const int lines_before = chain_count(head_of(section));
    const bool shown = e.block_mode == 2;

    switch (letter) {
    case 'B':
        e.marks.begin_line = e.current_line;
        e.marks.begin_column = mark_column();
        if (e.block_mode == 0) {
            e.block_mode = 1;
            // With the block hidden, a new begin drops the old end. In the other modes the end
            // stays and the pair is put in order again.
            e.marks.end_line = -1;
        }
        order_block_marks(e.marks);
        break;
    case 'K':
        if (e.block_mode == 0) {
            beep();
            break;
        }
        e.marks.end_line = e.current_line;
        e.marks.end_column = mark_column();
        e.block_mode = 2;
        order_block_marks(e.marks);
        break;
    case 'H':
        // Hides whatever is marked, or shows a hidden block again if both its marks are still set.
        e.block_mode = e.block_mode == 0 && e.marks.set() ? 2 : 0;
        break;
    case 'C':
        if (!shown || !copy_block(section, e.current_line, e.column, e.marks)) {
            refused(section, shown);
            break;
        }
        cursor_to_end_mark();
        // The marks now lie on the copy but are hidden; ^K H can bring them back.
        e.block_mode = 0;
        break;
    case 'V': {
        block_marks old;
        // The copy comes first, so a refused move has lost nothing. The call also fills old with
        // the original's place after the insertion.
        if (!shown || !copy_block(section, e.current_line, e.column, e.marks, &old)) {
            refused(section, shown);
            break;
        }
        const block_marks moved = e.marks;
        int line = moved.end_line, column = 0;
        delete_block(section, &line, &column, old);
        e.marks = moved;
        cursor_to_end_mark();
        e.block_mode = 0;
        break;
    }
    case 'Y':
        if (!shown) {
            beep();
            break;
        }
        // Here the editor's own cursor is handed over, so that it is moved off the lines that go.
        delete_block(section, &e.current_line, &e.column, e.marks);
        e.marks.begin_line = -1;
        e.block_mode = 0;
        break;
    case 'W':
        if (!shown) {
            beep();
            break;
        }
        // Lines may have been edited since they were marked, and write_block_file does not check
        // them itself.
        if (marks_sound(section, e.marks)) write_block_file(e.marks);
        e.block_mode = 0;
        break;
    case 'R':
        if (read_block_file(section, e.current_line, e.marks, e.column)) cursor_to_end_mark();
        e.block_mode = 0;
        break;
    case 'J':
        delete_block_file();
        break;
    case 'P':
        print_block_file();
        break;
    case '?':
        information_box(section);
        break;
    default:
        beep();
        break;
    }
    // The window follows the change in the section's length, the cursor kept on it.
    const int moved = chain_count(head_of(section)) - lines_before;
    // The cursor's row shifts by the lines gained or lost: three more lines move it down three
    // rows, but not past the section's window.
    e.row = std::clamp(e.row + moved, section_top_row, section_bottom_row);
    set_text_position(12, 2);
    // Covers the three columns where the ^K prompt and its letter stood.
    put_char_run(3, static_cast<char>(196), 3);
    show_ruler_in_force(e.current_line);
    draw_section_lines();
    set_cursor(e.row, 1 + e.column);
}
