// The drawing import over drawing files written with the compressed-file
// layers: dimension lines and their codes, print controls, the question, and
// missing, short, truncated and damaged drawings that must leave the list alone.
#include "entry/drawing_import.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "common/screen_store.h"
#include "entry/cf/cf.h"
#include "entry/draw_menu.h"
#include "entry/menus.h"
#include "engine/entry_state.h"
#include "entry/shell.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "tests/support/store_fixture.h"

namespace {

using bytes_t = std::vector<uint8_t>;

// One object of a drawing: kind, length and width in hundredths, counts on
// layers 1 to 10 in hundredths, the triangle mark.
struct object {
    int16_t kind = 3;
    int32_t length = 0, width = 0;
    std::array<int32_t, 10> counts{};
    int16_t triangle = 0;
};

struct layer {
    char letter;
    int16_t style;
};

// The decoded content of a drawing file.
bytes_t drawing_content(const std::array<layer, drawing::layer_rows>& layers, const std::vector<object>& objects) {
    using namespace drawing;
    bytes_t b(static_cast<size_t>(head_size + layer_rows * layer_size + gap_size + record_size * objects.size()), 0x5A);
    std::span<uint8_t> s(b);
    for (int r = 0; r < layer_rows; ++r) {
        const size_t at = static_cast<size_t>(head_size + r * layer_size);
        bytes::put_u8(s, at + layer_letter, static_cast<uint8_t>(layers[static_cast<size_t>(r)].letter));
        bytes::put_u16(s, at + layer_style, static_cast<uint16_t>(layers[static_cast<size_t>(r)].style));
    }
    size_t at = static_cast<size_t>(head_size + layer_rows * layer_size + gap_size);
    for (const object& o : objects) {
        bytes::put_u16(s, at + record_kind, static_cast<uint16_t>(o.kind));
        bytes::put_u32(s, at + record_length, static_cast<uint32_t>(o.length));
        bytes::put_u32(s, at + record_width, static_cast<uint32_t>(o.width));
        for (size_t j = 0; j < 10; ++j) bytes::put_u32(s, at + record_counts + 4 * j, static_cast<uint32_t>(o.counts[j]));
        bytes::put_u16(s, at + record_triangle, static_cast<uint16_t>(o.triangle));
        at += record_size;
    }
    return b;
}

// Layers 1 to 10 carry F, S, O, B, G, L; row 0 and the rest name none.
const std::array<layer, drawing::layer_rows> plain_layers{{
    {0, 0}, {'F', 1}, {'S', 2}, {'O', 0}, {'B', 2}, {'G', 1}, {'L', 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
}};

object rectangle(int32_t length, int32_t width, std::initializer_list<std::pair<int, int32_t>> on, int16_t kind = 3) {
    object o;
    o.kind = kind;
    o.length = length;
    o.width = width;
    for (auto [j, n] : on) o.counts[static_cast<size_t>(j - 1)] = n;
    return o;
}

struct DrawingImport : store_test::fixture {
    std::array<uint8_t, lb::block_size> block{};
    keys::queue_source keyboard;

    void SetUp() override {
        store_test::fixture::SetUp();
        attach_loader_block(block);
        set_block_text(lb::at(lb::file_type_code), lb::file_type_width, "XYZ");
        for (int row : {DATPATH, DEFPATH, PIMPATH}) {
            set_block_text(lb::path_drive(static_cast<size_t>(row)), lb::drive_width, "C:");
            set_block_text(lb::path_dir(static_cast<size_t>(row)), lb::dir_width,
                           row == DATPATH ? "\\DATA\\" : row == DEFPATH ? "\\DEFAULTS\\" : "\\PIM\\");
        }
        for (const char* d : {"DATA", "DEFAULTS", "PIM"}) std::filesystem::create_directory(path(d));
        dos::reset();
        dos::map_drive('C', dir, false);
        dos::set_drive(2);
        keys::set_source(&keyboard);
        init_work_buffers(0);
        bind_screen_table(load_table);
        create_swap_files(0, path("SMITH.XYZ"), dir);
        blank_all_screens();
        reset_entry_state();
        entry.report_name = "SMITH.XYZ";
    }
    void TearDown() override {
        cfInit();
        keys::set_source(nullptr);
        free_work_buffers();
        detach_loader_block();
        dos::reset();
        store_test::fixture::TearDown();
    }

    // Writes a drawing through the layers' write side; its compressed bytes.
    bytes_t write_drawing(const std::string& dos_name, const bytes_t& content) {
        cfInit();
        const int slot = cfOpen(dos_name.c_str(), "wb");
        EXPECT_NE(slot, cf_none);
        EXPECT_EQ(cfWrite(content.data(), 1, content.size(), slot), content.size());
        EXPECT_EQ(cfClose(slot), 0);
        std::string host = dos_name.substr(3);
        for (char& c : host)
            if (c == '\\') c = '/';
        return store_test::read_bytes(path(host));
    }
    bytes_t write_drawing(const bytes_t& content) { return write_drawing("C:\\PIM\\SMITH.XYP", content); }

    int import(key_code answer) {
        keyboard.words.push_back(answer);
        return read_drawing_dimensions();
    }

    static field_item& item(int n) { return load_table[52].fields[n - 1]; }   // items from 1
    static std::string value(int n) {
        static const uint8_t list[] = {53, 0};
        load_screens(list);
        const char* v = item(n).value;
        std::string s = v ? v : "";
        const size_t first = s.find_first_not_of(' ');
        return first == std::string::npos ? "" : s.substr(first);
    }
    static void put(int n, const char* text) {
        static const uint8_t list[] = {53, 0};
        load_screens(list);
        std::snprintf(item(n).value, static_cast<size_t>(item(n).length) + 1, "%s", text);
    }
    static std::vector<std::string> screen_values() {
        std::vector<std::string> v;
        for (int n = 1; n <= 123; ++n) v.push_back(value(n));
        return v;
    }
    // Old lines everywhere and old print flags, to see what the import replaces.
    static void fill_old_list() {
        for (int line = 1; line <= 30; ++line) {
            put(3 * line - 2, "1.00");
            put(3 * line - 1, "2.00");
            put(3 * line, "OLD");
        }
        for (int n : {91, 92, 93, 94, 95, 101}) put(n, "S");
    }
};

TEST(DrawingCode, LettersTrianglesAndCounts) {
    std::array<uint8_t, drawing::layer_rows * drawing::layer_size> layers{};
    const char letters[] = {0, 'F', 'S', 'O', 'B', 'G', 'L', 0x1B, 'A', 'C', 'D'};
    for (int r = 0; r < drawing::layer_rows; ++r) layers[static_cast<size_t>(r * drawing::layer_size)] = static_cast<uint8_t>(letters[r]);
    struct row {
        object o;
        const char* code;
    } rows[] = {
        {rectangle(0, 0, {{1, 100}, {3, 50}}), "FO0.50"},
        {[] { object o = rectangle(0, 0, {{5, 200}}); o.triangle = 1; return o; }(), "G/T2.00"},
        {[] { object o = rectangle(0, 0, {{1, 100}}); o.triangle = 2; return o; }(), "F"},
        {rectangle(0, 0, {{2, -150}}), "S-1.50"},
        {rectangle(0, 0, {{7, 100}}), ""},                         // a control byte names no category
        {rectangle(0, 0, {}), ""},
        // Every layer with the longest counts: cut at the field's 14 characters.
        {rectangle(0, 0, {{1, -2147483647 - 1}, {2, 2147483647}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {8, 1}, {9, 1}, {10, 1}}),
         "F-21474836.48S"},
    };
    for (const row& r : rows) {
        bytes_t content = drawing_content(plain_layers, {r.o});
        std::array<uint8_t, drawing::record_size> record{};
        std::memcpy(record.data(), content.data() + content.size() - drawing::record_size, drawing::record_size);
        EXPECT_EQ(drawing_code(layers, record), r.code);
    }
}

TEST_F(DrawingImport, TwelveObjectsFillTwelveLinesAndEmptyTheRest) {
    std::vector<object> objects;
    objects.push_back(rectangle(3000, 4000, {{1, 100}, {3, 50}}));
    objects.push_back(rectangle(1234, 567, {{5, 200}}, -2));
    objects.back().triangle = 1;
    objects.push_back(rectangle(999, 999, {{1, 100}}, 5));   // no dimension: read and passed over
    for (int i = 0; i < 10; ++i) objects.push_back(rectangle(100 * (i + 1), 250, {{2, 100}}));
    write_drawing(drawing_content(plain_layers, objects));
    fill_old_list();
    EXPECT_EQ(import('d'), 1);
    EXPECT_EQ(value(1), "30.00");
    EXPECT_EQ(value(2), "40.00");
    EXPECT_EQ(value(3), "FO0.50");
    EXPECT_EQ(value(4), "12.34");
    EXPECT_EQ(value(5), "5.67");
    EXPECT_EQ(value(6), "G/T2.00");
    EXPECT_EQ(value(7), "1.00");
    EXPECT_EQ(value(8), "2.50");
    EXPECT_EQ(value(9), "S");
    EXPECT_EQ(value(34), "10.00");
    for (int line = 13; line <= 30; ++line)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(value(3 * line - 2 + i), "") << "line " << line;
    // The whole list is worked out again: totals of F, S, O, G and the gross living area.
    EXPECT_EQ(value(103), "1200");
    EXPECT_EQ(value(105), "140");
    EXPECT_EQ(value(107), "600");
    EXPECT_EQ(value(111), "70");
    EXPECT_EQ(value(123), "1940");
    // Dimensions only: the print flags stay.
    for (int n : {91, 92, 93, 94, 95, 101}) EXPECT_EQ(value(n), "S");
    EXPECT_STREQ(work.pre_edit_copy, "a");
    EXPECT_EQ(cfOpen("C:\\PIM\\SMITH.XYP", "rb"), 0) << "every slot was closed";
}

TEST_F(DrawingImport, ThirtyLinesAtMost) {
    // 35 objects, and the drawing damaged after the 31st record: the import
    // stops at 30 lines and never reads that far.
    std::vector<object> objects;
    for (int i = 0; i < 35; ++i) objects.push_back(rectangle(100 * (i + 1), 100, {{1, 100}}));
    bytes_t content = drawing_content(plain_layers, objects);
    content.resize(content.size() - 4 * drawing::record_size - 45);
    write_drawing(content);
    EXPECT_EQ(import('D'), 1);
    EXPECT_EQ(value(88), "30.00");
    EXPECT_EQ(value(90), "F");
}

TEST_F(DrawingImport, PrintControls) {
    // Later rows win; 'L' goes to the gross living area only; any other
    // letter is O-Other; rows without a letter are passed over.
    const std::array<layer, drawing::layer_rows> layers{{
        {'F', 1}, {'F', 2}, {'S', 3}, {'O', 1}, {'B', 7}, {'G', 1}, {'L', 3}, {'Q', 2}, {0, 1}, {'B', 2}, {0x07, 3},
    }};
    write_drawing(drawing_content(layers, {rectangle(100, 100, {{1, 100}})}));
    fill_old_list();
    EXPECT_EQ(import('p'), 1);
    EXPECT_EQ(value(91), "S");    // F: I, then S
    EXPECT_EQ(value(92), "S");    // S with style 3: 'L' is not written there, the old flag stays
    EXPECT_EQ(value(93), "S");    // O: I, then Q's S
    EXPECT_EQ(value(94), "S");    // B: D, then S
    EXPECT_EQ(value(95), "I");
    EXPECT_EQ(value(101), "L");
    EXPECT_EQ(value(3), "F");
}

TEST_F(DrawingImport, AnswersOtherThanDOrPChangeNothing) {
    write_drawing(drawing_content(plain_layers, {rectangle(100, 100, {{1, 100}})}));
    fill_old_list();
    const std::vector<std::string> before = screen_values();
    for (key_code k : {key_code('N'), key_code('n'), key::esc, key::enter, key_code('x'), key::f3}) {
        EXPECT_EQ(import(k), 1) << k;
        EXPECT_EQ(screen_values(), before) << k;
    }
    // The question, restored afterwards.
    keyboard.words.clear();
    keys::set_end_of_input_handler([] { throw std::runtime_error("no key"); });
    EXPECT_THROW(read_drawing_dimensions(), std::runtime_error);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&video::at(10, 34).ch), 1), "P");
    keys::set_end_of_input_handler(nullptr);
    reset_window_stack();
}

TEST_F(DrawingImport, MissingAndUnreadableDrawings) {
    fill_old_list();
    const std::vector<std::string> before = screen_values();
    EXPECT_EQ(read_drawing_dimensions(), 0) << "no drawing: no question either";
    EXPECT_TRUE(keyboard.words.empty());

    const bytes_t good = drawing_content(plain_layers, {rectangle(100, 100, {{1, 100}}), rectangle(200, 100, {{2, 100}})});
    struct row {
        const char* what;
        bytes_t content;
        bool compressed;
    } rows[] = {
        {"not a compressed file", bytes_t{'h', 'e', 'l', 'l', 'o'}, false},
        {"short head", bytes_t(good.begin(), good.begin() + 3), true},
        {"short layer table", bytes_t(good.begin(), good.begin() + 200), true},
        {"short block after the layers", bytes_t(good.begin(), good.begin() + 538), true},
        {"a record cut short", bytes_t(good.begin(), good.end() - 10), true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.compressed) write_drawing(r.content);
        else store_test::write_bytes(path("PIM/SMITH.XYP"), r.content);
        EXPECT_EQ(import('D'), 0);
        EXPECT_EQ(screen_values(), before);
    }
}

// Every cut of the compressed bytes and every damaged byte either imports a
// prefix of the drawing's lines or changes nothing; nothing hangs or crashes.
TEST_F(DrawingImport, TruncatedAndDamagedDrawings) {
    std::vector<object> objects;
    for (int i = 0; i < 6; ++i) objects.push_back(rectangle(1000 + 111 * i, 500, {{1 + i % 5, 100 + 25 * i}}));
    const bytes_t file = write_drawing(drawing_content(plain_layers, objects));
    fill_old_list();
    const std::vector<std::string> before = screen_values();
    ASSERT_EQ(import('D'), 1);
    const std::vector<std::string> full = screen_values();

    auto check = [&](const bytes_t& bytes, const std::string& what) {
        for (int n = 1; n <= 123; ++n) put(n, before[static_cast<size_t>(n - 1)].c_str());
        store_test::write_bytes(path("PIM/SMITH.XYP"), bytes);
        const int r = import('D');
        const std::vector<std::string> now = screen_values();
        if (r == 0) {
            EXPECT_EQ(now, before) << what;
            return;
        }
        ASSERT_EQ(r, 1) << what;
        // A prefix of the lines, the rest empty.
        int lines = 0;
        while (lines < 30 && !now[static_cast<size_t>(3 * lines)].empty()) ++lines;
        for (int n = 0; n < 3 * lines; ++n)
            if (now[static_cast<size_t>(n)] != full[static_cast<size_t>(n)] && what.rfind("cut", 0) == 0)
                ADD_FAILURE() << what << ": item " << n + 1;
        for (int n = 3 * lines; n < 90; ++n) EXPECT_EQ(now[static_cast<size_t>(n)], "") << what;
    };
    for (size_t cut = 0; cut < file.size(); ++cut) check(bytes_t(file.begin(), file.begin() + static_cast<long>(cut)), "cut at " + std::to_string(cut));
    for (size_t at = 0; at < file.size(); at += 3) {
        bytes_t damaged = file;
        damaged[at] ^= 0xA5;
        check(damaged, "damaged at " + std::to_string(at));
    }
}

TEST_F(DrawingImport, DefaultsLooksInTheDefaultsFolderFirst) {
    entry.report_name = "defaults.xyz";
    write_drawing("C:\\PIM\\DEFAULTS.XYP", drawing_content(plain_layers, {rectangle(700, 100, {{1, 100}})}));
    EXPECT_EQ(drawing_path(), "C:\\PIM\\defaults.XYP");
    EXPECT_EQ(import('D'), 1);
    EXPECT_EQ(value(1), "7.00");
    write_drawing("C:\\DEFAULTS\\DEFAULTS.XYP", drawing_content(plain_layers, {rectangle(800, 100, {{1, 100}})}));
    EXPECT_EQ(import('D'), 1);
    EXPECT_EQ(value(1), "8.00");
    // Any other report only in the drawing folder, by its last name component.
    entry.report_name = "C:\\DATA\\MY.DIR\\SMITH.XYZ";
    EXPECT_EQ(drawing_path(), "");
    write_drawing(drawing_content(plain_layers, {}));
    EXPECT_EQ(drawing_path(), "C:\\PIM\\SMITH.XYP");
}

// The return from the drawing program: the draw menu's "DRAW" reads the
// drawing, and a failed import shows the failure box.
TEST_F(DrawingImport, TheDrawReturnReadsTheDrawing) {
    use_draw_menu();
    use_drawing_import();
    write_drawing(drawing_content(plain_layers, {rectangle(1500, 1000, {{1, 100}})}));
    keyboard.words.push_back('D');
    menu_steps.bring_in_dimensions("DRAW");
    EXPECT_EQ(value(1), "15.00");
    EXPECT_EQ(value(123), "150");
    EXPECT_TRUE(keyboard.words.empty());

    // A drawing cut inside a record: the box, and the list as it was.
    const std::vector<std::string> before = screen_values();
    bytes_t content = drawing_content(plain_layers, {rectangle(1500, 1000, {{1, 100}}), rectangle(100, 100, {{2, 100}})});
    content.resize(content.size() - 7);
    write_drawing(content);
    keyboard.words.push_back('D');
    keyboard.words.push_back(key::enter);
    menu_steps.bring_in_dimensions("draw");
    EXPECT_TRUE(keyboard.words.empty()) << "the failure box took a key";
    EXPECT_EQ(screen_values(), before);
    menu_steps = menu_calls{};
    draw_calls = draw_menu_calls{};
}

}  // namespace
