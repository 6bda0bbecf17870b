// Shared set-up of the calculation tests: the form's real screens in the screen
// store (swap file in a scratch folder), a loader block for the settings, the
// work buffers for before-editing copy 0, a headless screen with a key queue
// and a bell counter, and the position in the form of the field being left.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/field_values.h"
#include "calc/form_fields.h"
#include "engine/hook_dispatch.h"
#include "common/field_number.h"
#include "common/loader_block.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "entry/menus.h"
#include "entry/shell.h"
#include "engine/page_driver.h"
#include "platform/ems.h"
#include "platform/heap.h"
#include "tests/unit/text_field_fixture.h"

namespace calc_test {

// A key queue that keeps the screen as it stood at each key read, so that a
// test can look at a dialog that is gone once it has been answered.
struct screens_at_keys : keys::queue_source {
    std::vector<std::string> screens;
    bool read_key_word(uint16_t& word) override {
        std::string s;
        for (int r = 0; r < video::rows; ++r) {
            for (int c = 0; c < video::cols; ++c) s += static_cast<char>(video::at(r, c).ch);
            s += '\n';
        }
        screens.push_back(s);
        return queue_source::read_key_word(word);
    }
};

struct Calc : text_tests::TextField {
    std::array<uint8_t, lb::block_size> block{};
    std::string dir;
    screens_at_keys keys_seen;

    void SetUp() override {
        TextField::SetUp();
        char pattern[] = "/tmp/rpt-calc-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        attach_loader_block(block);
        loader_block.settings = block.data() + lb::settings;
        bind_zero_texts(nullptr);
        heap::set_budget(1 << 30);
        ems::uninstall();
        reset_screen_store();
        reset_report_state();
        bind_screen_table(load_table);
        create_swap_files(0, dir + "/SMITH.XYZ", dir);
        init_work_buffers(0);
        reset_entry_state();
        entry.report_name = "SMITH.XYZ";
        set_field_display(true);
        keys::set_source(&keys_seen);
    }
    void TearDown() override {
        free_work_buffers();
        reset_screen_store();
        heap::set_budget(heap::default_budget);
        detach_loader_block();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        TextField::TearDown();
    }

    void answer(const std::string& s) {
        for (char c : s) keys_seen.words.push_back(static_cast<uint8_t>(c));
    }
    void answer_key(key_code k) { keys_seen.words.push_back(k); }
    // Text of screen row r from column c as it stood at key read n.
    std::string seen(size_t n, int r, int c, size_t len) {
        EXPECT_LT(n, keys_seen.screens.size());
        if (n >= keys_seen.screens.size()) return "";
        return keys_seen.screens[n].substr(static_cast<size_t>(r) * (video::cols + 1) + static_cast<size_t>(c), len);
    }

    // Settings of the loader block.
    void carry_mode(int mode) { block[lb::at(lb::carry_forward)] = static_cast<uint8_t>(mode); }
    void set_economic_life(int years) { block[lb::at(lb::economic_life)] = static_cast<uint8_t>(years); }

    // A field by screen and item (from 1), its screen made resident.
    static field_item& fld(int screen, int item) {
        EXPECT_EQ(read_screen(screen - 1), 1);
        return form_field(screen, item);
    }
    static std::string val(int screen, int item) { return field_text(fld(screen, item)); }
    static void put(int screen, int item, const char* text) { set_field_text(fld(screen, item), text); }

    // Stands on page `page` (from 1) of a section, on item `item` (from 1; 0 none).
    static void stand_on(char menu, char section, int page, int item) {
        make_menu_current(menu - 'A');
        int row = 0;
        while (entry.pages[row].section && entry.pages[row].section != section) ++row;
        ASSERT_EQ(entry.pages[row].section, section);
        entry.page_row = row + page - 1;
        entry.current_section = section;
        entry.current_page = page - 1;
        entry.current_field = item - 1;
        entry.field_count = field_count(entry.pages[entry.page_row].fields);
        load_current_page();
    }
    // The engine's edit of a field on the page stood on: copy 0 keeps the old
    // text, the field takes the new one, and the exit hooks run.
    static int leave(int screen, int item, const char* text, int next_item, int key = key::enter) {
        entry.current_field = item - 1;
        set_edit_copy(val(screen, item).c_str());
        put(screen, item, text);
        return run_field_exit_hooks(next_item - 1, key);
    }
};

}  // namespace calc_test
