// The set-up of the calculation tests: the form's real screens in the screen
// store (swap file in a scratch folder), a loader block for the settings, the
// work buffers for before-editing copy 0, a headless screen with a key queue
// and a bell counter, and the position in the form of the field being left.
// Calc is that set-up; BlankReport starts from a new report's blank screens,
// OfficeZeros shows zeros as the shipped office does.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/form_fields.h"
#include "calc/sales_adjustments.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/form/form_pages.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "engine/field_values.h"
#include "engine/hook_dispatch.h"
#include "engine/page_driver.h"
#include "engine/page_engine.h"
#include "entry/menus.h"
#include "entry/shell.h"
#include "platform/ems.h"
#include "platform/heap.h"
#include "platform/video.h"
#include "tests/support/screen_text.h"
#include "tests/support/watching_keys.h"
#include "tests/unit/text_field_fixture.h"

namespace calc_test {

struct Calc : text_tests::TextField {
    std::array<uint8_t, lb::block_size> block{};
    std::string dir;
    test_keys::watching_keys keys_seen;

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

    // Keys that answer a question: pressed once it is shown.
    void answer(const std::string& s) {
        keys_seen.words.push_back(keys::word_wait);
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

// The sales grid, its GBA adjustment and the room list tests: every screen
// blanked as a new report has it (computed fields hold their zero text), the
// form's own hook tables.
struct BlankReport : Calc {
    void SetUp() override {
        Calc::SetUp();
        blank_all_screens();
        clear_pushed_keys();
        bind_hook_tables({}, {}, {});
    }
    void setting(size_t offset, int value) { block[lb::at(offset)] = static_cast<uint8_t>(value); }

    // Show page n of a section: its page row, section and grid column.
    void show(char menu, char section, int page) {
        make_menu_current(menu == 'A' ? 0 : 1);
        const auto pages = menu_pages(entry.current_menu);
        int n = 0;
        for (size_t r = 0; r < pages.size(); ++r) {
            if (pages[r].section != section || ++n != page) continue;
            entry.page_row = static_cast<int>(r);
            entry.current_section = section;
            entry.current_page = page - 1;
            entry.field_count = 200;
            load_current_page();
            // The column the page decoration makes current, as on entering the page.
            const size_t at = (entry.current_menu == 0 ? 0 : menu_a_pages) + r;
            entry.grid_column = at < form_pages().size() ? form_pages()[at].grid_column : 0;
            return;
        }
        FAIL() << "no page " << menu << section << "-" << page;
    }
    // Texts of items (from 1) of screens (from 1), the screen made resident
    // beside the page shown and the page's own screens resident again after.
    void set(int screen, int item, const char* text) {
        make_resident({screen});
        set_field_text(form_field(screen, item), text);
        restore_current_page();
    }
    std::string get(int screen, int item) {
        make_resident({screen});
        const char* v = form_field(screen, item).value;
        std::string out = v ? v : "";
        restore_current_page();
        return out;
    }
    // Type a text into an item of the page shown and leave it towards next
    // (default: the item after it; counted from 0, as the hooks see it) with a
    // key, through the field-exit table. Unlike Calc::leave, every
    // before-editing copy of the page is saved first.
    int leave(int screen, int item, const char* text, int key = key::enter, int next = -99) {
        entry.current_field = item - 1;
        field_item* list = load_table[screen - 1].fields;
        save_before_editing_copies(list, item - 1);
        set_field_text(list[item - 1], text);
        return run_field_exit_hooks(next == -99 ? item : next, key);
    }
    // The attribute a colour index gives.
    static uint8_t attr_of(int colour) {
        const video::cell keep = video::at(0, 79);
        put_char_at(0, 79, 'x', colour);
        const uint8_t a = video::at(0, 79).attr;
        video::poke(0, 79, keep.ch, keep.attr);
        return a;
    }
};

// Results as the appraiser sees them: the shipped office's zero texts
// (display styles 1 and 2 show a zero as "0", styles 0 and 3 as an empty field).
struct OfficeZeros : Calc {
    void SetUp() override {
        Calc::SetUp();
        std::memcpy(block.data() + lb::screen_zero(1), "0", 1);
        std::memcpy(block.data() + lb::screen_zero(2), "0", 1);
        bind_zero_texts(block.data() + lb::at(lb::zero_texts));
    }
    void TearDown() override {
        bind_zero_texts(nullptr);
        Calc::TearDown();
    }
};

}  // namespace calc_test
