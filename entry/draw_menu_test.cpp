// The draw menu: KITE3 items, the hand-over slot texts and their 124-character
// limit, the missing-program boxes, the sketch input file, and the sketch
// exchange file's import with good, short and damaged files.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "addenda/addenda_test_support.h"
#include "engine/field_values.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/screen_store.h"
#include "entry/draw_menu.h"
#include "engine/entry_state.h"
#include "entry/menus.h"
#include "entry/shell.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "tests/support/store_fixture.h"
#include "tests/support/watching_keys.h"

namespace {

// Keys reach the program as 16-bit words, and a plain letter is just its character code, so
// word_of('y') compares equal to the 'y' that read_sketch_exchange looks for.
constexpr uint16_t word_of(char c) { return static_cast<uint16_t>(c); }

using test_keys::watching_keys;

// The fakes are plain function pointers and can carry no state of their own, so their counters
// live here; SetUp puts them back for each test.
int recalc_calls = 0, recalc_key = 0;
// Hands next back unchanged, as recalc_dimensions does when no recalculation is registered, and
// keeps the key so that a test can check what the import passed.
int fake_recalc(int next, int key) {
    ++recalc_calls;
    recalc_key = key;
    return next;
}
// drawing_result is what the fake import answers: 1 for a good import, 0 to make
// bring_in_dimensions put up its failure box.
int drawing_result = 1, drawing_calls = 0;
int fake_drawing() {
    ++drawing_calls;
    return drawing_result;
}

// Gives each test a filled loader block, a C: drive mapped to the fixture's directory, a scripted
// keyboard and the report SMITH.XYZ. The code under test reaches all of these through global
// state, so what SetUp attaches TearDown must take away again.
struct DrawMenu : store_test::fixture {
    // The loader block's storage. attach_loader_block is given this member itself, so it has to be
    // detached before the fixture object goes away.
    std::array<uint8_t, lb::block_size> block{};
    // Supplies the typed words and keeps the screen as it stood when a key was asked for. The
    // tests count on one picture per key: after three keys, screens[2] is what the third key
    // answered.
    watching_keys keyboard;

    void SetUp() override {
        store_test::fixture::SetUp();
        attach_loader_block(block);
        // Three different letters show which part of the code is used: the drawing files replace
        // the last one (XYP), while the sketch command takes the first two (._XY).
        set_block_text(lb::at(lb::file_type_code), lb::file_type_width, "XYZ");
        // Row 0 leads to the drawing program, C:\INKR\INKR.EXE; row 1 below is the form entry
        // program itself, from which the restart command is built.
        set_block_text(lb::program_drive(0), lb::drive_width, "C:");
        set_block_text(lb::program_dir(0), lb::dir_width, "\\INKR\\");
        set_block_text(lb::program_drive(1), lb::drive_width, "C:");
        set_block_text(lb::program_dir(1), lb::dir_width, "\\BIN\\");
        set_block_text(lb::program_name(1), lb::name_width, "rptentry.exe");
        // Each path row gets a folder of its own, so a file name in a result tells which row was
        // chosen.
        for (int row : {DATPATH, DEFPATH, PIMPATH}) {
            set_block_text(lb::path_drive(static_cast<size_t>(row)), lb::drive_width, "C:");
            set_block_text(lb::path_dir(static_cast<size_t>(row)), lb::dir_width,
                           row == DATPATH ? "\\DATA\\" : row == DEFPATH ? "\\DEFAULTS\\" : "\\PIM\\");
        }
        for (const char* d : {"DATA", "DEFAULTS", "PIM", "INKR", "WORK", "KITE"})
            std::filesystem::create_directory(path(d));
        // The drive has to be mapped before it can be made current. Drives count from A as 0, so 2
        // is C, matching the 'C' - 'A' arithmetic in run_sketch_program.
        dos::reset();
        dos::map_drive('C', dir, false);
        dos::set_drive(2);
        // With KITE3 unset, this directory decides where the exchange file is looked for:
        // C:\WORK\XCHANGE.KTI.
        dos::change_dir("\\WORK");
        keys::set_source(&keyboard);
        bind_screen_table(load_table);
        create_swap_files(0, path("SMITH.XYZ"), dir);
        blank_all_screens();
        reset_entry_state();
        entry.report_name = "SMITH.XYZ";
        ::unsetenv("KITE3");
        ::unsetenv("INKR_MARKER");
        // Registers the real recalculation, so the fakes must be assigned after this call or they
        // would be overwritten.
        use_draw_menu();
        draw_calls.recalc_dimension_list = fake_recalc;
        draw_calls.read_drawing_dimensions = fake_drawing;
        recalc_calls = recalc_key = drawing_calls = 0;
        drawing_result = 1;
        // bring_in_dimensions switches the display off and on again; starting from on gives the
        // tests a known state.
        set_field_display(true);
    }
    // The key source and the loader block refer to members of this object, so both are released
    // here, before the object is destroyed. The registered calls are emptied so that no fake stays
    // behind for another test.
    void TearDown() override {
        keys::set_source(nullptr);
        detach_loader_block();
        dos::reset();
        ::unsetenv("KITE3");
        menu_steps = menu_calls{};
        draw_calls = draw_menu_calls{};
        store_test::fixture::TearDown();
    }
    // Appends to the queue, so a test can type again halfway through for its next step.
    void type(std::initializer_list<uint16_t> words) {
        for (uint16_t w : words) keyboard.words.push_back(w);
    }
    // Reads the file as bytes, so the CR LF line ends stay visible to the comparison.
    static std::string file_text(const std::string& host) {
        const std::vector<uint8_t> b = store_test::read_bytes(host);
        return std::string(b.begin(), b.end());
    }
    static void write_text(const std::string& host, const std::string& text) {
        store_test::write_bytes(host, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // The program end the hand-over asks for: its code and message.
    template <class F>
    store_test::program_exit hand_over(F run) {
        // The successful end of a hand-over, exit_with_message, arrives here as a thrown
        // program_exit. If run returns instead, the test is marked failed, and the code -1 cannot
        // be mistaken for the 0 of a real hand-over.
        try {
            run();
        } catch (const store_test::program_exit& e) {
            return e;
        }
        ADD_FAILURE() << "the program did not end";
        return store_test::program_exit(-1, "");
    }
    // Both indexes count from 0 here, while form_field counts from 1: screen 53 is load_table[52],
    // and item 3 is the length on the second dimension line.
    field_item& dimension(int item) { return load_table[52].fields[item]; }
    // The Dimension List has to be loaded before a test writes to its items directly. The 0 ends
    // the list of screens.
    void make_dimensions_resident() {
        static const uint8_t list[] = {53, 0};
        load_screens(list);
    }
};

TEST(SketchPlaces, Kite3ItemsPlaceTheProgramAndTheExchangeFile) {
    struct row {
        const char* value;
        const char* dir;
        const char* exchange;
    };
    // The value is 4 + 90 = 94 characters long. The cut at 79 leaves 79 - 4 = 75 letters for the
    // directory, to which the closing backslash is added.
    const std::string long_value = "DIR:" + std::string(90, 'A');
    // Between them the rows show that the text is put in upper case, that the two items may come
    // in either order, that a missing closing backslash is added to the directory, and that
    // unknown or empty items leave the defaults in place.
    const row rows[] = {
        {nullptr, "\\KITE\\", "C:\\WORK\\XCHANGE.KTI"},
        {"dir:d:\\tools\\kite;ex:d:\\tools\\kite\\xchange.kti", "D:\\TOOLS\\KITE\\", "D:\\TOOLS\\KITE\\XCHANGE.KTI"},
        {"ex:e:\\x.kti;dir:k\\", "K\\", "E:\\X.KTI"},
        {"DIR:x", "X\\", "C:\\WORK\\XCHANGE.KTI"},
        {"PATH:c:\\;other", "\\KITE\\", "C:\\WORK\\XCHANGE.KTI"},
        {"DIR:;EX:", "\\KITE\\", "C:\\WORK\\XCHANGE.KTI"},
        // Cut at 79 characters: the 75 letters after "DIR:".
        {long_value.c_str(), nullptr, "C:\\WORK\\XCHANGE.KTI"},
    };
    for (const row& r : rows) {
        const sketch_places p = parse_kite3(r.value, "C:\\WORK");
        // A null dir marks the row with the overlong value, whose expected directory is computed
        // instead of written out.
        if (r.dir)
            EXPECT_EQ(p.dir, r.dir) << (r.value ? r.value : "unset");
        else
            EXPECT_EQ(p.dir, std::string(75, 'A') + "\\");
        EXPECT_EQ(p.exchange, r.exchange) << (r.value ? r.value : "unset");
    }
    // A root directory already ends in a backslash, so no second one may be put before the file
    // name.
    EXPECT_EQ(parse_kite3(nullptr, "C:\\").exchange, "C:\\XCHANGE.KTI");
}

TEST(SketchPlaces, ReportBaseIsTheNameCutAtItsFirstDot) {
    EXPECT_EQ(report_base("SMITH.XYZ"), "SMITH");
    EXPECT_EQ(report_base("SMITH"), "SMITH");
    EXPECT_EQ(report_base("A.B.C"), "A");
    // A path's own dots do not cut the name.
    EXPECT_EQ(report_base("C:\\MY.DIR\\SMITH.XYZ"), "SMITH");
}

TEST_F(DrawMenu, HandOverSlotTexts) {
    const draw_hand_over s = sketch_hand_over("\\KITE\\KITE.EXE", "C:\\WORK");
    ASSERT_TRUE(s.ok) << s.problem;
    EXPECT_EQ(s.next, "\\KITE\\KITE.EXE SMITH._XY -x C:\\WORK NUL SMITH");
    EXPECT_EQ(s.back, "C:\\BIN\\rptentry.exe SMITH.XYZ KITE");
    EXPECT_EQ(s.message, "Loading KITE II Program...");

    // No DEFAULTS.XYP exists in the DEFPATH folder yet, so the default drawing file falls back to
    // the PIMPATH folder.
    const draw_hand_over d = drawing_hand_over(drawing_program_name(), drawing_file_name(), default_drawing_file_name());
    ASSERT_TRUE(d.ok) << d.problem;
    EXPECT_EQ(d.next, "C:\\INKR\\INKR.EXE C:\\PIM\\SMITH.XYP C:\\PIM\\DEFAULTS.XYP " + drawing_marker());
    EXPECT_EQ(d.back, "C:\\BIN\\rptentry.exe SMITH.XYZ DRAW");
    EXPECT_EQ(drawing_marker().size(), 34u);
    // The default drawing file is taken from DEFPATH when it is there.
    write_text(path("DEFAULTS/DEFAULTS.XYP"), "x");
    EXPECT_EQ(default_drawing_file_name(), "C:\\DEFAULTS\\DEFAULTS.XYP");
    // The report DEFAULTS keeps its drawing in DEFPATH.
    entry.report_name = "defaults.xyz";
    // The base name keeps the case it was typed in; only the extension comes from the type code.
    EXPECT_EQ(drawing_file_name(), "C:\\DEFAULTS\\defaults.XYP");
    // The installation's marker, when it is one.
    ::setenv("INKR_MARKER", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567", 1);
    // 26 letters and 8 digits make exactly the 34 characters a marker must have.
    EXPECT_EQ(drawing_marker(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567");
    ::setenv("INKR_MARKER", "too short", 1);
    EXPECT_EQ(drawing_marker().size(), 34u);
    // The shipped marker is 34 characters long too, so the length alone would not show that the
    // short value was refused.
    EXPECT_NE(drawing_marker(), "too short");
    ::unsetenv("INKR_MARKER");
}

TEST_F(DrawMenu, HandOverCommandsMustFitTheSlot) {
    // "<program> SMITH._XY -x C:\WORK NUL SMITH" is the program and 31 characters.
    const std::string tail = " SMITH._XY -x C:\\WORK NUL SMITH";
    // 124 - 31 = 93 letters P, which makes the whole command exactly as long as the slot allows.
    const std::string fits(lb::max_command - tail.size(), 'P');
    EXPECT_TRUE(sketch_hand_over(fits, "C:\\WORK").ok);
    EXPECT_EQ(sketch_hand_over(fits, "C:\\WORK").next.size(), 124u);
    const draw_hand_over over = sketch_hand_over(fits + "P", "C:\\WORK");
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.problem, "Command over 124 characters");
    // The return command counts too.
    set_block_text(lb::program_dir(1), lb::dir_width, "\\" + std::string(62, 'D') + "\\");
    // The restart command now comes to 2 + 64 + 33 + 1 + 24 + 1 + 4 = 129 characters: drive,
    // folder, program name, blank, report name, blank and "KITE".
    set_block_text(lb::program_name(1), lb::name_width, std::string(33, 'N'));
    entry.report_name = std::string(20, 'S') + ".XYZ";
    const draw_hand_over back = sketch_hand_over("K.EXE", "C:\\W");
    // The forward command is only 63 characters long, so the refusal below can come only from the
    // return command.
    EXPECT_LT(back.next.size(), 124u);
    EXPECT_FALSE(back.ok);
    // The short names come back so that the blank in the directory is the only ground for the next
    // refusal.
    entry.report_name = "SMITH.XYZ";
    set_block_text(lb::program_dir(1), lb::dir_width, "\\BIN\\");
    set_block_text(lb::program_name(1), lb::name_width, "rptentry.exe");
    // A name with a blank would reach the loader as two arguments.
    const draw_hand_over blank = sketch_hand_over("\\KITE\\KITE.EXE", "C:\\MY WORK");
    EXPECT_FALSE(blank.ok);
    EXPECT_NE(blank.problem.find("C:\\MY WORK"), std::string::npos);
    // The drawing command with long folders passes 124 characters.
    const std::string dir64 = "\\" + std::string(40, 'Q') + "\\";
    // The folder text is 42 characters, so the command adds up to 52 + 53 + 19 + 34 and three
    // blanks, 161 in all.
    EXPECT_FALSE(drawing_hand_over("C:" + dir64 + "INKR.EXE", "C:" + dir64 + "SMITH.XYP", "C:\\PIM\\DEFAULTS.XYP").ok);
}

// run_drawing_program saves the report before it looks for the program, so the report is on disk
// although nothing can be started.
TEST_F(DrawMenu, MissingDrawingProgramSavesAndStays) {
    // A known text in the slot shows afterwards whether the hand-over wrote to it; other tests
    // below use the same device.
    set_next_command("before");
    type({word_of('x')});
    run_drawing_program();
    ASSERT_EQ(keyboard.screens.size(), 1u);
    EXPECT_NE(keyboard.screens[0].find("Error...Cannot find Draw program"), std::string::npos);
    // -1 means no saved window is left open: the box has restored what it covered.
    EXPECT_EQ(window_level(), -1);
    EXPECT_EQ(video::dump_text().find("Error..."), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(path("DATA/SMITH.XYZ")));
    EXPECT_EQ(next_command(), "before");
}

TEST_F(DrawMenu, DrawingProgramHandOver) {
    // An empty file is enough, since the hand-over only asks whether the program exists.
    write_text(path("INKR/INKR.EXE"), "");
    const store_test::program_exit e = hand_over([] { run_drawing_program(); });
    EXPECT_EQ(e.code, 0);
    EXPECT_STREQ(e.what(), "Loading Draw Program...");
    EXPECT_EQ(next_command(), "C:\\INKR\\INKR.EXE C:\\PIM\\SMITH.XYP C:\\PIM\\DEFAULTS.XYP " + drawing_marker());
    EXPECT_EQ(return_command(), "C:\\BIN\\rptentry.exe SMITH.XYZ DRAW");
    EXPECT_TRUE(std::filesystem::exists(path("DATA/SMITH.XYZ")));
}

TEST_F(DrawMenu, SaveGivenUpStopsTheHandOver) {
    write_text(path("INKR/INKR.EXE"), "");
    set_next_command("before");
    host_file::set_writer(store_test::failing_writer);
    // With no bytes left the save fails and its error box waits for a key; 'a' gives the save up.
    store_test::bytes_left = 0;
    type({word_of('a')});
    run_drawing_program();
    ASSERT_EQ(keyboard.screens.size(), 1u);
    EXPECT_NE(keyboard.screens[0].find("Error writing C:\\DATA\\SMITH.XYZ"), std::string::npos);
    EXPECT_EQ(next_command(), "before");
    EXPECT_FALSE(std::filesystem::exists(path("DATA/SMITH.XYZ")));
    // The same for the sketch program, which stays in the directory it was in.
    write_text(path("KITE/KITE.EXE"), "");
    store_test::bytes_left = 0;
    type({word_of('a')});
    run_sketch_program();
    EXPECT_EQ(next_command(), "before");
    // The directory is changed only after a successful save, so giving up leaves the user in
    // C:\WORK.
    EXPECT_EQ(dos::current_dos_dir(), "C:\\WORK\\");
}

TEST_F(DrawMenu, DrawingHandOverTooLongIsRefused) {
    write_text(path("INKR/INKR.EXE"), "");
    entry.report_name = std::string(60, 'R') + ".XYZ";
    set_next_command("before");
    type({word_of('x')});
    run_drawing_program();
    ASSERT_EQ(keyboard.screens.size(), 1u);
    EXPECT_NE(keyboard.screens[0].find("Error...Cannot start Draw program"), std::string::npos);
    EXPECT_NE(keyboard.screens[0].find("Command over 124 characters"), std::string::npos);
    EXPECT_EQ(next_command(), "before");
}

TEST_F(DrawMenu, SketchProgramHandOver) {
    std::filesystem::create_directory(path("TOOLS"));
    write_text(path("TOOLS/KITE.EXE"), "");
    ::setenv("KITE3", "dir:c:\\tools;ex:c:\\work\\x.kti", 1);
    static const uint8_t subject[] = {1, 0};
    load_screens(subject);
    // Eight values for nine lines: the second line of the input file is left empty. Item 22 stands
    // before item 6 because the file has them in that order.
    const std::array<std::pair<int, const char*>, 8> values{
        {{0, "F-17"}, {1, "12 MAIN ST"}, {2, "SPRINGFIELD"}, {3, "GREENE"}, {4, "MO"}, {5, "65801"},
         {22, "FIRST BANK"}, {6, "LOT 4"}}};
    for (const auto& [item, text] : values) set_field_text(load_table[0].fields[item], text);

    const store_test::program_exit e = hand_over([] { run_sketch_program(); });
    EXPECT_EQ(e.code, 0);
    EXPECT_STREQ(e.what(), "Loading KITE II Program...");
    // The command names C:\WORK because it is built before the sketch directory becomes current.
    EXPECT_EQ(next_command(), "C:\\TOOLS\\KITE.EXE SMITH._XY -x C:\\WORK NUL SMITH");
    EXPECT_EQ(return_command(), "C:\\BIN\\rptentry.exe SMITH.XYZ KITE");
    EXPECT_EQ(file_text(path("TOOLS/SMITH.KTI")),
              "F-17\r\n\r\n12 MAIN ST\r\nSPRINGFIELD\r\nGREENE\r\nMO\r\n65801\r\nFIRST BANK\r\nLOT 4\r\n");
    EXPECT_EQ(dos::current_dos_dir(), "C:\\TOOLS\\");
    EXPECT_TRUE(std::filesystem::exists(path("DATA/SMITH.XYZ")));
}

TEST_F(DrawMenu, SketchSaveHappensBeforeTheDirectoryChanges) {
    // A data directory that means "the current directory": the report goes
    // where it was being edited, not into the sketch directory.
    set_block_text(lb::path_dir(DATPATH), lb::dir_width, "");
    write_text(path("KITE/KITE.EXE"), "");
    hand_over([] { run_sketch_program(); });
    EXPECT_TRUE(std::filesystem::exists(path("WORK/SMITH.XYZ")));
    EXPECT_FALSE(std::filesystem::exists(path("KITE/SMITH.XYZ")));
    EXPECT_EQ(dos::current_dos_dir(), "C:\\KITE\\");
}

TEST_F(DrawMenu, MissingSketchProgramThroughTheMenu) {
    ::setenv("KITE3", ("DIR:C:\\" + std::string(60, 'L')).c_str(), 1);
    set_next_command("before");
    // The first two keys choose Kite II in the menu and the third closes the error box, hence the
    // three screens below.
    type({word_of('2'), key::enter, word_of('x')});
    drawing_menu();
    ASSERT_EQ(keyboard.screens.size(), 3u);
    const std::string& box = keyboard.screens[2];
    EXPECT_NE(box.find("Error...Cannot find KITE II program"), std::string::npos);
    // The long name is cut inside the frame.
    EXPECT_NE(box.find("C:\\LLLLL"), std::string::npos);
    EXPECT_EQ(window_level(), -1);
    EXPECT_EQ(next_command(), "before");
    EXPECT_FALSE(std::filesystem::exists(path("DATA/SMITH.XYZ")));   // nothing saved for a missing sketch program
    // Esc leaves the menu without a hand-over.
    type({key::esc});
    drawing_menu();
    EXPECT_EQ(next_command(), "before");
}

TEST_F(DrawMenu, ExchangeFileImport) {
    struct row {
        const char* name;
        std::string content;
        std::vector<std::pair<double, const char*>> lines;   // length and code of the filled lines
    };
    // At 5002 characters this line is longer than one 4096-byte read, so it also tests a line
    // carried from one chunk to the next. The final 9 lies beyond the cut at 999 and must not
    // reach the number.
    const std::string long_line = "25" + std::string(5000, ' ') + "9";
    const row rows[] = {
        {"lines 2 and 8", "x\r\n1200\r\n0\r\n0\r\nx\r\n0\r\nx\r\n400\r\n", {{1200, "F"}, {400, "G"}}},
        {"all five", "h\n100\n200\n300\nh\n400\nh\n500\n", {{100, "F"}, {200, "S"}, {300, "O"}, {400, "B"}, {500, "G"}}},
        {"three lines", "h\n10\n20", {{10, "F"}, {20, "S"}}},
        {"empty", "", {}},
        {"damaged numbers", "h\nabc\n-50\n\x01\x02\n", {}},
        // A line longer than 999 characters keeps the later lines in place.
        {"long line", "h\n" + long_line + "\n30\n", {{25, "F"}, {30, "S"}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        make_dimensions_resident();
        // Old values in all 90 items show that the import replaces the whole list and does not
        // merely write over its first lines.
        for (int i = 0; i < 90; ++i) set_field_text(dimension(i), "9");
        write_text(path("WORK/XCHANGE.KTI"), r.content);
        recalc_calls = 0;
        type({word_of('y')});
        EXPECT_EQ(read_sketch_exchange(), 1);
        size_t n = 0;
        for (const auto& [length, code] : r.lines) {
            // A dimension line takes three items, so the second area starts at item 3.
            const int at = static_cast<int>(n) * 3;
            EXPECT_DOUBLE_EQ(get_field_number(dimension(at)), length);
            // The area is entered as a length with width 1, so length times width gives the area
            // back.
            EXPECT_DOUBLE_EQ(get_field_number(dimension(at + 1)), 1.0);
            EXPECT_STREQ(dimension(at + 2).value, code);
            ++n;
        }
        for (int i = static_cast<int>(n) * 3; i < 90; ++i) EXPECT_STREQ(dimension(i).value, "") << i;
        // The totals are worked out once even for an empty file, since the old lines were cleared.
        EXPECT_EQ(recalc_calls, 1);
        EXPECT_EQ(recalc_key, -4);
        EXPECT_FALSE(std::filesystem::exists(path("WORK/XCHANGE.KTI")));
    }
}

TEST_F(DrawMenu, DecliningOrNoExchangeFile) {
    make_dimensions_resident();
    set_field_text(dimension(0), "55");
    write_text(path("WORK/XCHANGE.KTI"), "x\n1200\n");
    type({word_of('n')});
    // Declining also answers 1, so that bring_in_dimensions does not report it as a failed import.
    EXPECT_EQ(read_sketch_exchange(), 1);
    ASSERT_EQ(keyboard.screens.size(), 1u);
    EXPECT_NE(keyboard.screens[0].find("Import KITE II Dimensions? <N>"), std::string::npos);
    EXPECT_STREQ(dimension(0).value, "55");
    // The file stays, so the import can still be accepted at a later restart.
    EXPECT_TRUE(std::filesystem::exists(path("WORK/XCHANGE.KTI")));
    EXPECT_EQ(recalc_calls, 0);

    // No exchange file: the failure box after the restart.
    std::filesystem::remove(path("WORK/XCHANGE.KTI"));
    keyboard.screens.clear();
    type({word_of('x')});
    bring_in_dimensions("kite");
    // One screen only: the missing file is noticed before the import question would be asked.
    ASSERT_EQ(keyboard.screens.size(), 1u);
    EXPECT_NE(keyboard.screens[0].find("Unable to Import Dimensions"), std::string::npos);
    EXPECT_NE(keyboard.screens[0].find("Press Any Key to Continue"), std::string::npos);
    // The field display has to be on again after a failed import as well.
    EXPECT_TRUE(field_display_on());
    EXPECT_STREQ(dimension(0).value, "55");
}

TEST_F(DrawMenu, RestartWordChoosesTheImport) {
    bring_in_dimensions("draw");
    // "draw" in lower case is accepted, as the restart word is compared without regard to case.
    EXPECT_EQ(drawing_calls, 1);
    EXPECT_TRUE(keyboard.screens.empty());   // no box after an import that worked
    drawing_result = 0;
    type({word_of('x')});
    bring_in_dimensions("DRAW");
    EXPECT_EQ(drawing_calls, 2);
    ASSERT_EQ(keyboard.screens.size(), 1u);
    EXPECT_NE(keyboard.screens[0].find("Unable to Import Dimensions"), std::string::npos);
    // Without the drawing import there is nothing to bring in.
    draw_calls.read_drawing_dimensions = nullptr;
    type({word_of('x')});
    bring_in_dimensions("Draw");
    // One screen from the failed import above and one from this box.
    EXPECT_EQ(keyboard.screens.size(), 2u);
}

}  // namespace
