/*
 * Edits doubly linked chains of store records by index, with -1 as the end mark on both sides. The
 * caller's head is changed by reference when the first line changes. An invalid line to link
 * leaves the chain alone, while an invalid position falls back to the head or the tail. Walks are
 * capped at the store's size, so a looping chain cannot hold them.
 */
#include "addenda/line_chain.h"

void chain_link_before(int16_t& head, int at, int n) {
    addendum_line* nl = line_at(n);
    if (!nl) return;
    addendum_line* al = line_at(at);
    // For an empty chain chain_last gives -1, and n then becomes the head.
    if (!al) {
        chain_link_after(head, chain_last(head), n);
        return;
    }
    nl->next = static_cast<int16_t>(at);
    nl->prev = al->prev;
    if (addendum_line* p = line_at(al->prev)) p->next = static_cast<int16_t>(n);
    else head = static_cast<int16_t>(n);
    al->prev = static_cast<int16_t>(n);
}

void chain_insert_after(int16_t& head, int at, int first, int last) {
    addendum_line* fl = line_at(first);
    addendum_line* ll = line_at(last);
    if (!fl || !ll) return;
    addendum_line* al = line_at(at);
    // Read before al->next is overwritten: putting 5 after 3 in the chain 3, 7 still needs the 7.
    const int16_t after = al ? al->next : head;
    fl->prev = al ? static_cast<int16_t>(at) : int16_t{-1};
    ll->next = after;
    if (addendum_line* a = line_at(after)) a->prev = static_cast<int16_t>(last);
    if (al) al->next = static_cast<int16_t>(first);
    else head = static_cast<int16_t>(first);
}

void chain_link_after(int16_t& head, int at, int n) { chain_insert_after(head, at, n, n); }

void chain_unlink(int16_t& head, int i) {
    addendum_line* l = line_at(i);
    if (!l) return;
    // A loose line also has prev -1, so the head moves only when it really is i.
    if (addendum_line* p = line_at(l->prev)) p->next = l->next;
    else if (head == i) head = l->next;
    if (addendum_line* n = line_at(l->next)) n->prev = l->prev;
    l->prev = l->next = -1;
}

void chain_remove(int16_t& head, int i) {
    if (!line_at(i)) return;
    chain_unlink(head, i);
    free_addendum_line(i);
}

int chain_last(int16_t head) {
    int i = head;
    for (int steps = 0; steps < addendum_line_count; ++steps) {
        const addendum_line* l = line_at(i);
        if (!l) return -1;
        if (l->next == -1) return i;
        i = l->next;
    }
    return i;
}

int chain_count(int16_t head) {
    int n = 0;
    for (int i = head; n < addendum_line_count; ++n) {
        const addendum_line* l = line_at(i);
        if (!l) break;
        i = l->next;
    }
    return n;
}

bool chain_reaches(int from, int to, int line) {
    int i = from;
    for (int steps = 0; steps < addendum_line_count; ++steps) {
        const addendum_line* l = line_at(i);
        if (!l) return false;
        // Tested before `to`, so the end line itself counts as on the chain.
        if (i == line) return true;
        if (i == to) return false;
        i = l->next;
    }
    return false;
}

bool line_free_for(int section) {
    // The probe moves the rover, so the next allocation starts past this record.
    const int i = alloc_addendum_line(section);
    if (i == -1) return false;
    free_addendum_line(i);
    return true;
}
