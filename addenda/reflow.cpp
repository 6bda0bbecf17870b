#include "addenda/reflow.h"

#include <algorithm>
#include <cstring>

#include "addenda/line_chain.h"
#include "common/console.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"

ruler_state rulers;

namespace {

// No reflow visits a line twice per character it moves; this bounds every
// walk even over a damaged chain.
constexpr int pass_limit = 4 * addendum_line_count;

bool breaks_at(char c) { return c == ' ' || c == '-'; }

}  // namespace

int reflow_take(int len, const char* g, int g_len, bool& hard_cut) {
    hard_cut = false;
    // f, g. How much of G fits, stepped back to a break.
    int m = std::min(g_len, std::max(reflow_width - len, 0));
    auto is_break = [&](int at) {
        const char c = g[at];
        return c == 0 || c == ' ' || (c == '-' && len + at < reflow_width);
    };
    while (m > 0 && !is_break(m)) --m;
    if (!is_break(m)) {
        // h. No break within reach.
        if (len == 0 && g_len >= reflow_width) {
            hard_cut = true;
            return reflow_width;
        }
        return 0;
    }
    // i. The blank or hyphen at the break goes along.
    if (g[m] == ' ' || (g[m] == '-' && len < reflow_width)) ++m;
    return m;
}

int reflow_paragraph(int section, int line, int count, block_marks& marks) {
    if (section < 0 || section >= addendum_section_count || !make_section_resident(section)) return line;
    int16_t& head = addenda_table[static_cast<size_t>(section)].first_line;
    addendum_line* start = line_at(line);
    if (!start || (start->flags & line_ruler)) return line;
    int result = line;
    int L = line;
    int n = count;
    bool hard_cut = false;
    for (int pass = 0; pass < pass_limit && L != -1 && n != 0; ++pass) {
        if (n > 0) --n;
        addendum_line* l = line_at(L);
        if (!l || (l->flags & line_ruler)) break;
        int len = static_cast<int>(strnlen(l->text, addendum_text_max));
        int G = l->next;
        bool split = false;
        const bool cut_before = hard_cut;
        hard_cut = false;

        // b. A line too long for the width gives its first part to a new line before it.
        if (len > reflow_width) {
            const int N = alloc_addendum_line(section);
            if (N != -1) {
                addendum_line* nl = line_at(N);
                nl->flags = static_cast<uint8_t>(l->flags & ~line_paragraph_end);
                chain_link_before(head, L, N);
                if (marks.carries(L)) marks.clear();
                if (result == L) result = N;
                G = L;
                L = N;
                l = nl;
                len = 0;
                split = true;
            } else {
                l->text[ruler_width] = 0;
                len = ruler_width;
            }
        }
        // c. Paragraph ends and ruler lines end the reflow.
        addendum_line* g = line_at(G);
        if (!g || (l->flags & line_paragraph_end) || (g->flags & line_ruler)) break;
        // d. An empty line inside the paragraph goes.
        if (len == 0 && !split) {
            if (marks.carries(L)) marks.clear();
            if (result == L) result = G;
            chain_remove(head, L);
            L = G;
            continue;
        }
        // A line at the width (only when no line was free to split it) takes nothing.
        bool appended = false;
        int m = 0;
        if (len < reflow_width) {
            // e. A blank between the joined words, except after a hyphen or a hard cut.
            if (len > 0 && !cut_before && !breaks_at(l->text[len - 1])) {
                l->text[len++] = ' ';
                l->text[len] = 0;
                appended = true;
            }
            const int g_len = static_cast<int>(strnlen(g->text, addendum_text_max));
            m = reflow_take(len, g->text, g_len, hard_cut);
            m = std::min(m, addendum_text_max - len);
            // j. Move G's first m characters up.
            std::memcpy(l->text + len, g->text, static_cast<size_t>(m));
            len += m;
            l->text[len] = 0;
            std::memmove(g->text, g->text + m, static_cast<size_t>(g_len - m + 1));
        }
        // k. One trailing blank goes.
        if ((m > 0 || appended) && len > 0 && l->text[len - 1] == ' ') l->text[--len] = 0;
        // l. A line emptied goes, handing on its paragraph end.
        if (g->text[0] == 0 && !split) {
            if (marks.carries(G)) marks.clear();
            if (g->flags & line_paragraph_end) l->flags |= line_paragraph_end;
            chain_remove(head, G);
            continue;
        }
        // m. On to the next line; after a split one more pass may join its rest.
        L = G;
        if (split) {
            const addendum_line* nl = line_at(L);
            const addendum_line* after = nl ? line_at(nl->next) : nullptr;
            if (nl && after && !(nl->flags & line_paragraph_end) &&
                strnlen(nl->text, addendum_text_max) + strnlen(after->text, addendum_text_max) < reflow_width &&
                n >= 0)
                ++n;
        }
    }
    return result;
}

int tab_to_ruler_stop(int section, int line, int& column, block_marks& marks, bool& moved) {
    moved = false;
    const int start = std::clamp(column, 0, ruler_width);
    int stop = start + 1;
    while (stop < ruler_width && static_cast<uint8_t>(rulers.buffer[static_cast<size_t>(stop)]) == ruler_blank) ++stop;
    const char kind = stop < ruler_width ? rulers.buffer[static_cast<size_t>(stop)] : 0;
    if (kind != 'L' && kind != 'R' && kind != 'D') return line;
    if (kind == 'R' || kind == 'D') {
        text_editor.align_count = 1;
        text_editor.decimal_flag = kind == 'D';
    }
    int col = start;
    // Each blank moves the column one on, but a split may send it back to the
    // end of the first part; the bound keeps that from going on for ever.
    for (int steps = 0; col < stop && steps < 2 * ruler_width; ++steps) {
        addendum_line* l = line_at(line);
        if (!l) break;
        const int len = static_cast<int>(strnlen(l->text, addendum_text_max));
        if (len >= reflow_width && !line_free_for(section)) {
            // With no line to split into, a blank would push text off the line.
            beep();
            break;
        }
        col = std::min(col, len);
        std::memmove(l->text + col + 1, l->text + col, static_cast<size_t>(len - col + 1));
        l->text[col] = ' ';
        ++col;
        if (len >= reflow_width) line = reflow_paragraph(section, line, 1, marks);
    }
    addendum_line* l = line_at(line);
    if (l) {
        addendum_line* above = line_at(l->prev);
        if (above && !(above->flags & line_ruler)) above->flags |= line_paragraph_end;
    }
    moved = stop != start;
    column = stop;
    return line;
}

int insert_ruler_line(int section, int line) {
    if (!make_section_resident(section)) return line;
    const int r = alloc_addendum_line(section);
    if (r == -1) return line;
    set_default_ruler();
    addendum_line* rl = line_at(r);
    std::memcpy(rl->text, rulers.buffer.data(), ruler_width + 1);
    rl->flags = line_ruler;
    chain_link_before(addenda_table[static_cast<size_t>(section)].first_line, line, r);
    addendum_line* above = line_at(rl->prev);
    if (above && !(above->flags & line_ruler)) above->flags |= line_paragraph_end;
    return r;
}

void set_default_ruler() {
    std::fill(rulers.buffer.begin(), rulers.buffer.begin() + ruler_width, static_cast<char>(ruler_blank));
    rulers.buffer[ruler_width] = 0;
}

void show_ruler_in_force(int line) {
    if (rulers.edited_line != -1) {
        // The ruler being typed, at most its 78 columns, the rest without stops.
        const char* typed = text_field.text_buffer.data();
        const size_t n = strnlen(typed, ruler_width);
        set_default_ruler();
        std::memcpy(rulers.buffer.data(), typed, n);
    } else {
        set_default_ruler();
        int i = line;
        for (int steps = 0; i != -1 && steps < addendum_line_count; ++steps) {
            const addendum_line* l = line_at(i);
            if (!l) break;
            if (l->flags & line_ruler) {
                const size_t n = strnlen(l->text, ruler_width);
                std::memcpy(rulers.buffer.data(), l->text, n);
                break;
            }
            i = l->prev;
        }
    }
    show_ruler();
}

void show_ruler() { put_text_max(13, 1, rulers.buffer.data(), 1, ruler_width); }
