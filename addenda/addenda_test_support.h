// Shared pieces of the line store and addenda file tests: sections written and
// read as lists of (text, flags), and a fresh store on either road: the swap
// file, or expanded memory.
#pragma once
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "addenda/line_store.h"
#include "tests/support/screen_text.h"
#include "tests/support/store_fixture.h"

struct line_spec {
    std::string text;
    uint8_t flags = 0;
    bool operator==(const line_spec&) const = default;
};
using section_spec = std::vector<line_spec>;

inline std::ostream& operator<<(std::ostream& os, const line_spec& l) {
    return os << '{' << '"' << l.text << "\", 0x" << std::hex << int(l.flags) << std::dec << '}';
}

// Replace a section's lines.
inline void put_lines(int section, const section_spec& lines) {
    ASSERT_TRUE(make_section_resident(section));
    clear_section(section);
    for (const line_spec& spec : lines) {
        const int i = alloc_addendum_line(section);
        ASSERT_NE(i, -1) << "store full at section " << section;
        addendum_line* l = line_at(i);
        std::strncpy(l->text, spec.text.c_str(), addendum_text_size - 1);
        l->flags = spec.flags;
        append_section_line(section, i);
    }
}

inline section_spec section_lines(int section) {
    section_spec out;
    if (!make_section_resident(section)) return out;
    int i = addenda_table[static_cast<size_t>(section)].first_line;
    for (int steps = 0; i != -1 && steps < addendum_line_count; ++steps) {
        const addendum_line* l = line_at(i);
        if (!l) break;
        out.push_back({l->text, l->flags});
        i = l->next;
    }
    return out;
}


// A fresh store. Without expanded memory the swap file is made in the test's
// folder; with it, the groups get their pages from the cache.
struct store_test_base : store_test::fixture {
    bool with_ems = false;
    void start_store() {
        reset_line_store();
        bind_section_cache();
        if (with_ems) {
            ems::install(16);
            ems_allocate_caches();
            ASSERT_TRUE(sections_in_ems());
        }
        alloc_line_buffer();
        if (!with_ems) make_swap_file();
    }
    void make_swap_file() {
        std::filesystem::remove(swap());
        ASSERT_TRUE(create_addenda_swap_file(dir, "SMITH.XYZ"));
    }
    std::string swap() const { return path("SMITH.A$$"); }
    void SetUp() override {
        store_test::fixture::SetUp();
        heap::set_budget(heap::default_budget);
        start_store();
    }
    void TearDown() override {
        reset_line_store();
        store_test::fixture::TearDown();
    }
};
