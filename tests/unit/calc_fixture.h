// Helpers of the sales grid and room list tests over the shared calculation
// set-up: show a page, write and read field texts by screen and item, and
// leave a field through the field-exit table as the page engine does.
#pragma once
#include <array>
#include <cstring>
#include <string>

#include "calc/calc_test_fixture.h"
#include "engine/field_values.h"
#include "engine/hook_dispatch.h"
#include "calc/sales_adjustments.h"
#include "common/console.h"
#include "common/form/form_pages.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "entry/menus.h"
#include "engine/page_driver.h"
#include "engine/page_engine.h"
#include "platform/video.h"

namespace calc_test {

// The sales grid and room list tests: every screen blanked as a new report
// has it (computed fields hold their zero text), the form's own hook tables.
struct fixture : Calc {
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
    // Texts of items (from 1) of screens (from 1).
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
    // (default: the item after it) with a key, through the field-exit table.
    int leave(int screen, int item, const char* text, int key = key::enter, int next = -99) {
        entry.current_field = item - 1;
        field_item* list = load_table[screen - 1].fields;
        save_before_editing_copies(list, item - 1);
        set_field_text(list[item - 1], text);
        return run_field_exit_hooks(next == -99 ? item : next, key);
    }
    // The attribute a colour index gives, and the text on the screen.
    static uint8_t attr_of(int colour) {
        const video::cell keep = video::at(0, 79);
        put_char_at(0, 79, 'x', colour);
        const uint8_t a = video::at(0, 79).attr;
        video::poke(0, 79, keep.ch, keep.attr);
        return a;
    }
    static std::string screen_text(int row, int col, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(video::at(row, col + i).ch);
        return s;
    }
};

}  // namespace calc_test
