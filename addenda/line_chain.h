// Linking line records of the addendum store into chains: a section's lines
// (head = its first-line index) or a chain being built before it is linked in.
#pragma once
#include <cstdint>
#include <cstring>

#include "addenda/line_store.h"

inline int line_length(const addendum_line& l) { return static_cast<int>(strnlen(l.text, addendum_text_max)); }
// The text length of a line index (0 for none), and whether it is a ruler line.
inline int len_of(int i) {
    const addendum_line* l = line_at(i);
    return l ? line_length(*l) : 0;
}
inline bool is_ruler_line(int i) {
    const addendum_line* l = line_at(i);
    return l && (l->flags & line_ruler);
}

// Link n before `at` (n becomes the head when `at` was); at -1 appends n.
void chain_link_before(int16_t& head, int at, int n);
// Link n after `at`; at -1 makes n the head.
void chain_link_after(int16_t& head, int at, int n);
// Link a whole chain first..last after `at` (-1: at the head).
void chain_insert_after(int16_t& head, int at, int first, int last);
// Unlink i and give it back to the store.
void chain_remove(int16_t& head, int i);
// Unlink i (its record keeps its text and flags, its links become -1).
void chain_unlink(int16_t& head, int i);
// The last line of a chain, -1 for none.
int chain_last(int16_t head);
// Lines of a chain from head (bounded by the store's size).
int chain_count(int16_t head);
// True when `line` lies on the chain from `from` through `to`.
bool chain_reaches(int from, int to, int line);
// A record can be had for the section (one is taken and given back).
bool line_free_for(int section);
