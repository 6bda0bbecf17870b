// Set-up of the tests of the form's calculations over the real screen tables:
// the form's screens bound to the screen store and blank, the office's zero
// texts, the navigation state on a page of menu A, and the steps the page
// engine takes around a field the user edits (the before-editing copy, the new
// text, the current field).
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>

#include "calc/approach_fields.h"
#include "calc/field_values.h"
#include "calc/hook_dispatch.h"
#include "common/field_number.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "entry/entry_state.h"
#include "entry/menus.h"
#include "entry/page_engine.h"
#include "tests/support/store_fixture.h"

namespace approach_test {

// Display styles 0 and 3 show a zero as an empty field, 1 and 2 as "0", as the
// shipped office sets them.
inline std::array<uint8_t, 64> office_zero_texts() {
    std::array<uint8_t, 64> rows{};
    rows[16] = '0';
    rows[32] = '0';
    return rows;
}

struct fixture : store_test::fixture {
    std::array<uint8_t, lb::block_size> block{};
    std::array<uint8_t, 64> zero_texts = office_zero_texts();

    void SetUp() override {
        store_test::fixture::SetUp();
        attach_loader_block(block);
        bind_zero_texts(zero_texts.data());
        init_work_buffers(0);
        bind_screen_table(load_table);
        create_swap_files(0, path("R.XYZ"), dir);
        blank_all_screens();
        reset_entry_state();
        make_menu_current(0);
        set_field_display(true);
    }
    void TearDown() override {
        free_work_buffers();
        bind_zero_texts(nullptr);
        detach_loader_block();
        store_test::fixture::TearDown();
    }
    // Every screen a test reads made resident.
    static void resident(std::initializer_list<uint8_t> screens) {
        uint8_t list[16] = {};
        size_t n = 0;
        for (uint8_t s : screens) list[n++] = s;
        load_screens(list);
    }
    // The page (from 0) of a section of menu A is the one on screen.
    static void show_page(char section, int page = 0) {
        const auto pages = menu_pages(0);
        for (size_t r = 0; r < pages.size(); ++r)
            if (pages[r].section == section) {
                entry.page_row = static_cast<int>(r) + page;
                break;
            }
        entry.current_section = section;
        entry.current_page = page;
        entry.current_field = no_place;
    }
    static void put(int screen, int item, const char* text) { set_field_text(form_field(screen, item), text); }
    static std::string text(int screen, int item) {
        const char* v = form_field(screen, item).value;
        return v ? v : "";
    }
    // The user edits an item of the page on screen: what it held is kept as
    // the before-editing copy, then the new text stands and the item is the
    // current field (a hook then reads it as the field just left).
    static void edit(int screen, int item, const char* typed) {
        entry.current_field = no_place;
        save_before_editing_copies(&form_field(screen, 1), item - 1);
        put(screen, item, typed);
        entry.current_field = item - 1;
    }
    // The text of a field as a number field of that width shows it, right-aligned.
    static std::string right(const char* t, int width) {
        std::string s(t);
        return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
    }
    // One row of the screen as text (columns from 0).
    static std::string screen_row(int row) {
        const std::string all = video::dump_text();
        size_t at = 0;
        for (int r = 0; r < row; ++r) at = all.find('\n', at) + 1;
        return all.substr(at, all.find('\n', at) - at);
    }
};

}  // namespace approach_test
