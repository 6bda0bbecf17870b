// Shared pieces of the line store and addenda file tests: sections written and
// read as lists of (text, flags), a scratch directory, and an exit routine that
// throws so a fatal exit can be checked.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "addenda/line_store.h"
#include "common/memory.h"
#include "platform/heap.h"
#include "platform/video.h"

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

struct exit_called : std::runtime_error {
    int code;
    exit_called(int c, const char* t) : std::runtime_error(t), code(c) {}
};
inline void throwing_exit(int code, const char* text) { throw exit_called(code, text); }

struct scratch_dir {
    std::string path;
    scratch_dir() {
        char name[] = "/tmp/addenda_test_XXXXXX";
        path = mkdtemp(name);
    }
    ~scratch_dir() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

// A fresh store on the swap-file road with its swap file in a scratch folder.
struct store_test : ::testing::Test {
    scratch_dir dir;
    void SetUp() override {
        video::reset();
        set_exit_routine(throwing_exit);
        heap::set_budget(heap::default_budget);
        reset_line_store();
        alloc_line_buffer();
        ASSERT_TRUE(create_addenda_swap_file(dir.path, "SMITH.XYZ"));
    }
    void TearDown() override {
        delete_addenda_swap_file();
        reset_line_store();
        set_exit_routine(nullptr);
    }
};
