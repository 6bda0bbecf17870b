/*
 * Keeps screens and sections in expanded memory, with one handle for each group of them.
 * ems_allocate_caches() gets the pages, and for screens ems_layout_screen_group() then gives each
 * one a slot in the page frame; if a step fails, that kind of cache is freed and done without.
 * Screen handles and slots live in screen_store, section handles behind the hooks, so
 * set_section_cache() must come before allocation for sections to take part. The groups share the
 * same frame, so a group has to be mapped again before its slots are used after another was
 * mapped.
 */
#include "common/ems_cache.h"

#include <algorithm>

#include "common/screen_store.h"
#include "platform/ems.h"

namespace {

// The hooks are only pointed to, not owned, and must outlive their use here.
struct cache_state {
    uint8_t* frame = nullptr;
    const section_cache_hooks* sections = nullptr;
};
cache_state cache;

// Does no range check; callers pass an index below screen_store.count.
screen_entry& entry(int screen) { return screen_store.table[screen]; }

// Group numbers that count start at 1: a result of 0 means that no screen asks for a cache.
int highest_screen_group() {
    int g = 0;
    for (int i = 0; i < screen_store.count; ++i)
        if (entry(i).group > g) g = entry(i).group;
    return g;
}

int highest_section_group() {
    int g = 0;
    if (!cache.sections) return 0;
    for (int s = 0; s < cache.sections->sections; ++s)
        if (cache.sections->group_of(s) > g) g = cache.sections->group_of(s);
    return g;
}

}  // namespace

void set_section_cache(const section_cache_hooks* hooks) { cache.sections = hooks; }

int ems_present() { return ems::device_name() == ems::device_name_ok ? 1 : 0; }

int ems_has_free_pages(int n) {
    uint16_t unallocated = 0, total = 0;
    // A failed query counts as no free pages.
    if (ems::page_counts(unallocated, total) != ems::status_ok) return 0;
    return unallocated >= n ? 1 : 0;
}

int ems_alloc_pages(int n, int16_t& handle) {
    // The range is tested before the cast, since 0x10000 would otherwise turn into a request for 0
    // pages. On failure the handle is -1, the mark for "no handle" throughout.
    if (n < 0 || n > 0xFFFF || ems::allocate(static_cast<uint16_t>(n), handle) != ems::status_ok) {
        handle = -1;
        return 0;
    }
    return 1;
}

int ems_map_page(int16_t handle, int logical, int physical) {
    if (logical < 0 || logical > 0xFFFF) return 0;
    return ems::map_page(handle, static_cast<uint16_t>(logical), physical) == ems::status_ok ? 1 : 0;
}

int ems_frame_address(uint8_t*& address) { return ems::frame_address(address) == ems::status_ok ? 1 : 0; }

int ems_free_handle(int16_t handle) { return ems::deallocate(handle) == ems::status_ok ? 1 : 0; }

// Maps logical page p to physical page p, so the group starts at the beginning of the frame and
// replaces what was mapped there. After a failure part of the pages may already be switched.
int ems_map_screen_group(int screen) {
    if (screen < 0 || screen >= screen_store.count) return 0;
    const int16_t h = entry(screen).handle;
    if (h == -1) return 0;
    for (int p = 0; p < screen_group_pages; ++p)
        if (!ems_map_page(h, p, p)) return 0;
    return 1;
}

int ems_map_section_group(int section) {
    if (!cache.sections || section < 0 || section >= cache.sections->sections) return 0;
    const int16_t h = cache.sections->handle_of(section);
    if (h == -1) return 0;
    for (int p = 0; p < section_group_pages; ++p)
        if (!ems_map_page(h, p, p)) return 0;
    return 1;
}

// Places the group's slots one after another in table order. Returns 1 for a group without
// screens. On 0 some slots may already be set, and the caller has to clear them.
int ems_layout_screen_group(int group) {
    int first = -1;
    for (int i = 0; i < screen_store.count && first < 0; ++i)
        if (entry(i).group == group) first = i;
    if (first < 0) return 1;
    uint8_t* frame = nullptr;
    // Mapping the first screen is enough, as the whole group shares its handle.
    if (!ems_map_screen_group(first) || !ems_frame_address(frame)) return 0;
    cache.frame = frame;
    size_t offset = 0;
    for (int i = first; i < screen_store.count; ++i) {
        if (entry(i).group != group) continue;
        const size_t size = sum_field_sizes(entry(i).fields, 0) + slot_extra;
        // A group whose slots do not fit in the frame stays on disk.
        if (offset + size > ems::frame_size) return 0;
        // With sizes 5000 and 7000 the slots start at 0 and 5000. Each group begins again at 0, so
        // slots of different groups have overlapping addresses.
        entry(i).cache_slot = frame + offset;
        offset += size;
    }
    return 1;
}

// Forgets old handles without freeing them, so call ems_free_caches() before allocating a second
// time. The reset precedes the test for expanded memory, so without it every screen simply reads
// as not cached.
void ems_allocate_caches() {
    for (int i = 0; i < screen_store.count; ++i) {
        entry(i).handle = -1;
        entry(i).cache_slot = nullptr;
    }
    if (cache.sections)
        for (int s = 0; s < cache.sections->sections; ++s) cache.sections->set_handle(s, -1);
    cache.frame = nullptr;
    if (!ems_present()) return;

    const int g = highest_screen_group();
    // Asks for room for each number up to the highest, even unused ones: with groups 1 and 3 the
    // test is for three groups.
    if (g > 0 && ems_has_free_pages(screen_group_pages * g)) {
        bool all = true;
        for (int k = 1; k <= g; ++k) {
            int16_t h = -1;
            // A failure leaves h at -1 and the loop goes on; the groups that did get pages are
            // freed together afterwards.
            if (!ems_alloc_pages(screen_group_pages, h)) all = false;
            for (int i = 0; i < screen_store.count; ++i)
                if (entry(i).group == k) entry(i).handle = h;
            // A group without screens keeps no handle.
            if (h != -1 && !std::any_of(screen_store.table, screen_store.table + screen_store.count,
                                        [k](const screen_entry& e) { return e.group == k; }))
                ems_free_handle(h);
        }
        if (all) {
            for (int k = 1; k <= g; ++k)
                if (!ems_layout_screen_group(k)) {
                    // One group that cannot be laid out gives up the cache of all screen groups,
                    // including those already laid out.
                    ems_free_screen_groups();
                    break;
                }
        } else {
            ems_free_screen_groups();
        }
    }

    // Sections come second and get only the pages the screens left; the free count is asked again
    // here.
    const int sg = highest_section_group();
    if (sg > 0 && ems_has_free_pages(section_group_pages * sg)) {
        const section_cache_hooks& sc = *cache.sections;
        bool all = true;
        for (int k = 1; k <= sg; ++k) {
            int16_t h = -1;
            if (!ems_alloc_pages(section_group_pages, h)) all = false;
            bool used = false;
            for (int s = 0; s < sc.sections; ++s)
                if (sc.group_of(s) == k) {
                    sc.set_handle(s, h);
                    used = true;
                }
            if (h != -1 && !used) ems_free_handle(h);
        }
        if (!all) {
            ems_free_section_groups();
            return;
        }
        uint8_t* frame = nullptr;
        if (!ems_frame_address(frame)) {
            ems_free_section_groups();
            return;
        }
        cache.frame = frame;
        sc.use_frame(frame);
        for (int s = 0; s < sc.sections; ++s) {
            // Each section's pages are put in the frame before its clear_section() runs.
            // Afterwards the frame holds the last section's group, not a screen group.
            if (!ems_map_section_group(s)) {
                ems_free_section_groups();
                return;
            }
            sc.clear_section(s);
        }
    }
}

void ems_free_screen_groups() {
    for (int i = 0; i < screen_store.count; ++i) {
        const int16_t h = entry(i).handle;
        if (h == -1) continue;
        ems_free_handle(h);
        // Wiping the handle from the whole group makes the outer loop skip its other members, so a
        // shared handle is freed just once.
        for (int j = 0; j < screen_store.count; ++j)
            if (entry(j).group == entry(i).group) {
                entry(j).handle = -1;
                entry(j).cache_slot = nullptr;
            }
    }
}

void ems_free_section_groups() {
    if (!cache.sections) return;
    const section_cache_hooks& sc = *cache.sections;
    for (int s = 0; s < sc.sections; ++s) {
        const int16_t h = sc.handle_of(s);
        if (h == -1) continue;
        ems_free_handle(h);
        // As with screens, the group's other sections lose the handle too, so it is not freed
        // again.
        for (int t = 0; t < sc.sections; ++t)
            if (sc.group_of(t) == sc.group_of(s)) sc.set_handle(t, -1);
    }
}

void ems_free_caches() {
    ems_free_screen_groups();
    ems_free_section_groups();
    cache.frame = nullptr;
}

// Takes any index. Both parts are needed, because a screen gets its handle before its slot is laid
// out.
bool screen_cached(int screen) {
    return screen >= 0 && screen < screen_store.count && entry(screen).handle != -1 && entry(screen).cache_slot;
}

// Gives the address just past the slot: with slots at 0 and 5000, the first ends at frame + 5000.
// Only the next table entry is looked at, so the screens of a group must stand next to each other
// in the table.
uint8_t* ems_slot_end(int screen) {
    if (!screen_cached(screen)) return nullptr;
    const int next = screen + 1;
    if (next < screen_store.count && entry(next).group == entry(screen).group && entry(next).cache_slot)
        return entry(next).cache_slot;
    // The group's last slot takes the frame up to its last byte.
    return cache.frame + ems::frame_size;
}

// Null until a layout or the section setup has stored the frame, and again after
// ems_free_caches().
uint8_t* ems_frame() { return cache.frame; }
