// Shared set-up of the section editor and block command tests: a fresh line
// store, a headless screen whose colour table maps index n to attribute
// 0x10 + n, keys from a queue (running out of them fails the test), a bell
// counter, and drive C mapped onto the test's folder as the documents folder.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "addenda/addenda_file.h"
#include "addenda/addenda_test_support.h"
#include "addenda/block_commands.h"
#include "addenda/section_editor.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"
#include "platform/dos.h"
#include "platform/keys.h"

namespace editor_test {

inline void keys_ran_out() { throw std::runtime_error("the keys ran out"); }

struct bell_counter : video::renderer {
    int bells = 0;
    void present(const video::cell*, int, int, bool) override {}
    void bell() override { ++bells; }
};

constexpr uint8_t P = line_paragraph_end;
inline const std::string ruler_text(ruler_width, static_cast<char>(ruler_blank));

// A key queue that can keep a copy of the screen (characters, and colour
// indexes as hex digits) as it is when a given key is about to be read.
struct snapshot_queue : keys::queue_source {
    int snap_at = -1;
    int reads = 0;
    std::vector<std::string> rows, colours;
    bool read_key_word(uint16_t& word) override {
        if (reads++ == snap_at) {
            rows.clear();
            colours.clear();
            for (int r = 0; r < video::rows; ++r) {
                std::string t, c;
                for (int col = 0; col < video::cols; ++col) {
                    t += static_cast<char>(video::at(r, col).ch);
                    c += "0123456789abcdef"[(video::at(r, col).attr - 0x10) & 15];
                }
                rows.push_back(t);
                colours.push_back(c);
            }
        }
        return keys::queue_source::read_key_word(word);
    }
};

struct fixture : store_test_base {
    snapshot_queue keyq;
    bell_counter bell;
    std::array<uint8_t, 16> colours{};
    std::array<uint8_t, 4096> settings{};

    void SetUp() override {
        store_test_base::SetUp();
        for (int i = 0; i < 16; ++i) colours[static_cast<size_t>(i)] = static_cast<uint8_t>(0x10 + i);
        video::set_renderer(&bell);
        bind_console_settings(colours.data(), nullptr, nullptr);
        keyq = snapshot_queue{};
        bell.bells = 0;
        keys::set_source(&keyq);
        keys::set_end_of_input_handler(keys_ran_out);
        reset_text_field();
        reset_text_editor();
        reset_editor_hooks();
        reset_section_editor();
        reset_section_hooks();
        reset_block_hooks();
        settings.fill(0);
        settings[insert_mode_offset] = 1;
        bind_editor_settings(settings.data());
        dos::reset();
        dos::map_drive('C', dir, false);
        dos::set_drive(2);
        addenda_files.places.file_type_code = "XYZ";
    }
    void TearDown() override {
        bind_editor_settings(nullptr);
        keys::set_source(nullptr);
        keys::set_end_of_input_handler(nullptr);
        video::set_renderer(nullptr);
        bind_console_settings(nullptr, nullptr, nullptr);
        reset_addenda_files();
        dos::reset();
        store_test_base::TearDown();
    }

    void keys_in(std::initializer_list<key_code> list) {
        for (key_code k : list) keyq.words.push_back(k);
    }
    void keys_in(const std::vector<key_code>& list) {
        for (key_code k : list) keyq.words.push_back(k);
    }
    void type(const std::string& s) {
        for (char c : s) keyq.words.push_back(static_cast<uint8_t>(c));
    }
    // The line index at a position of a section.
    static int line_no(int section, int pos) {
        int i = addenda_table[static_cast<size_t>(section)].first_line;
        for (int k = 0; k < pos && i != -1; ++k) i = line_at(i)->next;
        return i;
    }
    // Take every free record into section 2, so that nothing is left.
    static void fill_store() {
        for (;;) {
            const int i = alloc_addendum_line(2);
            if (i == -1) break;
            append_section_line(2, i);
        }
    }
    // The colour index of a cell.
    static int colour_at(int row, int col) { return video::at(row, col).attr - 0x10; }
};

}  // namespace editor_test
