// Test support for the printed pages: a loader block with zero texts, drive C
// on a scratch folder, value buffers for chosen fields of the form, a
// fixture layout as page 7, and the printer output to a file of drive C.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/form.h"
#include "common/loader_block.h"
#include "platform/dos.h"
#include "print/page_image.h"
#include "print/page_layouts.h"
#include "print/pak_interpreter.h"
#include "print/printer_config.h"
#include "print/printer_output.h"
#include "tests/unit/print_fixture.h"

namespace pages_test {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
inline void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

struct fixture : print_test::fixture {
    fs::path root;
    std::array<uint8_t, lb::block_size> block{};
    std::map<std::pair<int, int>, std::vector<char>> buffers;
    std::vector<FFIELD> rows;   // the fixture page 7, ended by the end row
    FPAGE fpage{nullptr, 0, 0, 0, 0, 0, nullptr};

    void SetUp() override {
        print_test::fixture::SetUp();
        root = fs::temp_directory_path() / ("print-pages-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "OUTPUT");
        dos::reset();
        ASSERT_TRUE(dos::map_drive('C', root.string(), false));
        dos::set_drive(2);
        block[lb::marker] = lb::marker_value;
        attach_loader_block(block);
        loader_block.settings = block.data() + lb::settings;
        ::unsetenv("ZUNDER_PRINTERS");
        pout = printer_output_state{};
        run_hooks = pak_run_hooks{};
        output_hooks = printer_output_hooks{};
        install_print_output_hooks();
        clear_page_table();
        zero("", "");
        pstate.printer.check_char = 'v';
        pstate.printer.slot[8] = "C\r\n";
        pstate.printer.slot[2] = "C:\\OUTPUT\\PAGE.PRN";
    }
    void TearDown() override {
        if (pout.output_open) prtclose();
        for (auto& [key, buf] : buffers) load_table[key.first - 1].fields[key.second - 1].value = nullptr;
        buffers.clear();
        clear_page_table();
        run_hooks = pak_run_hooks{};
        output_hooks = printer_output_hooks{};
        loader_block.settings = nullptr;
        detach_loader_block();
        dos::reset();
        ::unsetenv("ZUNDER_PRINTERS");
        fs::remove_all(root);
        print_test::fixture::TearDown();
    }
    // Zero texts of every display style: the screen text and the print text.
    void zero(const char* screen_text, const char* print_text) {
        for (size_t style = 0; style < lb::zero_rows; ++style) {
            set_block_text(lb::screen_zero(style), lb::zero_width, screen_text);
            set_block_text(lb::print_zero(style), lb::zero_width, print_text);
        }
    }
    field_item& field(int screen, int item) { return load_table[screen - 1].fields[item - 1]; }
    // Gives the field a value buffer holding text (cut to the field's length).
    void value(int screen, int item, const std::string& text) {
        field_item& f = field(screen, item);
        auto& buf = buffers[{screen, item}];
        buf.assign(f.length + 1u, 0);
        text.copy(buf.data(), std::min<size_t>(text.size(), f.length));
        f.value = buf.data();
    }
    // Page 7 made of these rows.
    void layout(std::initializer_list<FFIELD> list) {
        rows.assign(list);
        rows.push_back(FFIELD{0, 0, 0, fmt_end, 0, 0});
        static const uint8_t no_screens[] = {0};
        fpage.need = no_screens;
        page[7] = {rows.data(), &fpage};
        set_page_number(7);
    }
    std::string output_file() { return read_file(root / "OUTPUT" / "PAGE.PRN"); }
};

}  // namespace pages_test
