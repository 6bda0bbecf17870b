#include "print/print_menus.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "print/info_screen.h"
#include "print/message_box.h"
#include "print/pak_interpreter.h"
#include "print/pak_reader.h"
#include "print/page_layouts.h"
#include "print/print_screens.h"
#include "print/print_startup.h"
#include "print/print_state.h"
#include "print/printer_config.h"
#include "tests/support/text_difference.h"
#include "tests/unit/print_fixture.h"
#include "print/stateline.h"

namespace fs = std::filesystem;

namespace {

// The screens as they were checked by hand; a missing one is written and fails.
const fs::path golden_dir = fs::path(RPT_SOURCE_DIR) / "tests/golden/print";

struct ended : std::runtime_error {
    int code;
    std::string text;
    ended(int c, const char* t) : std::runtime_error(t ? t : ""), code(c), text(t ? t : "") {}
};
struct out_of_keys : std::runtime_error {
    out_of_keys() : std::runtime_error("the program asked for a key the script does not have") {}
};
void throwing_exit(int code, const char* text) { throw ended(code, text); }

// Keys typed one at a time, each when the program waits for one: a check for
// a waiting key sees none unless keys were typed ahead.
struct keyboard : keys::source {
    std::deque<uint16_t> words;
    int ahead = 0;
    std::vector<std::string> screens;   // the screen at each read
    bool key_waiting() override { return ahead > 0 && !words.empty(); }
    int wait_key(int) override { return words.empty() ? -1 : 1; }
    bool read_key_word(uint16_t& w) override {
        screens.push_back(video::dump_text());
        if (words.empty()) return false;
        w = words.front();
        words.pop_front();
        if (ahead > 0) --ahead;
        return true;
    }
};

struct bell_counter : video::renderer {
    int bells = 0;
    void present(const video::cell*, int, int, bool) override {}
    void bell() override { ++bells; }
};

// What reached the printer: opens, job starts, pages and their blocks.
std::string printed;
keyboard* active_keys = nullptr;
int stop_at_page = 0, pages_seen = 0;
std::string copies_seen;

struct PrintMenus : ::testing::Test {
    fs::path root;
    std::array<uint8_t, lb::block_size> image{};
    keyboard kb;
    bell_counter screen;
    long clock_now = 0;
    static inline long* clock_ptr = nullptr;

    void SetUp() override {
        root = fs::temp_directory_path() / ("print-menus-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "PAK");
        dos::reset();
        ASSERT_TRUE(dos::map_drive('C', root.string(), false));
        dos::set_drive(2);
        image[lb::marker] = lb::marker_value;
        attach_loader_block(image);
        set_block_text(lb::path_drive(PAKPATH), lb::drive_width, "C:");
        set_block_text(lb::path_dir(PAKPATH), lb::dir_width, "\\PAK\\");
        video::reset();
        reset_window_stack();
        bind_console_settings(nullptr, nullptr, nullptr);
        set_exit_routine(throwing_exit);
        clear_pushed_keys();
        keys::set_source(&kb);
        keys::set_end_of_input_handler([] { throw out_of_keys(); });
        video::set_renderer(&screen);
        clock_ptr = &clock_now;
        set_seconds_clock([] { return ++*clock_ptr; });
        install_critical_error_handler(false);
        unsetenv("ZUNDER_DEVELOPER");
        print_test::reset_print_tables({0, 0, 0, 1, "Print to file", "PRINT.OUT"}, {0, 1, 1, 3, "Office laser", "LPT2"});
        paper.feed_names = {"Sheet", "Tractor"};
        paper.paper_names = {"Plain paper", "Form paper"};
        auto& s = pstate;
        s.pak_dir = "C:\\PAK\\";
        s.report_name = "SMITH.XYZ";
        s.report_base = "SMITH";
        s.copies_setting = '1';
        reset_run_values();
        page_order_flag(2);
        std::strcpy(release_version, "1.63.07");
        reset_progress_line();
        init_form_tables();
        install_print_menus();
        record_printer();
        printed.clear();
        copies_seen.clear();
        active_keys = &kb;
        stop_at_page = pages_seen = 0;
    }
    void TearDown() override {
        run_hooks = pak_run_hooks{};
        output_hooks = printer_output_hooks{};
        phooks = print_hooks{};
        set_seconds_clock(nullptr);
        keys::set_source(nullptr);
        keys::set_end_of_input_handler(nullptr);
        video::set_renderer(nullptr);
        set_exit_routine(nullptr);
        clear_pushed_keys();
        detach_loader_block();
        dos::reset();
        fs::remove_all(root);
    }
    static void record_printer() {
        run_hooks.prtopen = [] { printed += "open "; };
        run_hooks.prtclose = [] { printed += "close "; };
        run_hooks.start_job = [] { printed += "start "; };
        run_hooks.end_job = [] { printed += "end "; };
        run_hooks.prtstr = [](const std::string& b) { printed += b; };
        run_hooks.mappage = [](int page) {
            printed += "P" + std::to_string(page) + " ";
            copies_seen += pstate.copy_in_progress;
            // A stop key typed while this page prints.
            if (++pages_seen == stop_at_page) {
                active_keys->words.push_front('P');
                active_keys->ahead = 1;
            }
            return true;
        };
        run_hooks.save_for_queue = [](bool) { return 0; };
    }
    void keys(std::initializer_list<uint16_t> k) { kb.words.insert(kb.words.end(), k); }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) kb.words.push_back(static_cast<uint8_t>(*c));
    }
    std::string pak(const std::string& name, const std::string& blocks, const char* title = "Complete report") {
        std::ofstream(root / "PAK" / name, std::ios::binary) << "V 071387\r\nT " << title << "\r\n" << blocks;
        return "C:\\PAK\\" + name;
    }
    static std::string block(char kind, const std::string& name, int page) {
        return std::string(1, kind) + " " + name + "\r\nN " + std::to_string(page) + " 1 0 0 0\r\nP " +
               std::to_string(page) + "\r\n*\r\n";
    }
    // Items as the start-up finds them: A its PAK, B its pages, and more.
    void items(const std::string& a_blocks, std::initializer_list<char> more = {}) {
        auto& it = pstate.menu_items;
        it[0] = {1, pak("2-4-A.PAK", a_blocks), "Complete report", 1};
        it[1] = {1, "", "Single page menu for above item A.", single_page_item};
        for (char c : more) {
            const std::string name = std::string("2-4-") + c + ".PAK";
            it[static_cast<size_t>(c - 'A')] = {1, pak(name, block('T', "Page 1", 1)), std::string("Item ") + c, 2};
        }
    }
    std::string row(const std::string& dump, int r) const {
        std::istringstream in(dump);
        std::string line;
        for (int i = 0; i <= r && std::getline(in, line); ++i) {
        }
        return line;
    }
    void expect_golden(const std::string& name, const std::string& dump) {
        const fs::path file = golden_dir / (name + ".txt");
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            fs::create_directories(golden_dir);
            std::ofstream(file, std::ios::binary) << dump;
            FAIL() << "no golden screen " << file << " (written now: check it by hand)";
        }
        std::stringstream golden;
        golden << in.rdbuf();
        const std::string difference = text_difference(golden.str(), dump);
        EXPECT_TRUE(difference.empty()) << name << " differs from " << file << ":\n" << difference;
    }
    void run_menus() { print_menus(0, nullptr); }
    // The menus run until the keys run out while they wait in the main menu.
    void run_until_keys_end() {
        EXPECT_THROW(run_menus(), out_of_keys);
        keys::set_source(&kb);
    }
};

std::string pages_of(int from, int to, char hidden_at = 0) {
    std::string out;
    for (int n = from; n <= to; ++n)
        out += PrintMenus::block(n == hidden_at ? 'H' : 'T', "Page " + std::to_string(n), n);
    return out;
}

// ---- Screens ----

TEST_F(PrintMenus, MainMenuScreen) {
    items(pages_of(1, 6), {'C', 'E'});
    pstate.menu_items[3] = {1, "", "Single page menu for above item C.", single_page_item};
    pstate.current_item = 'C';
    pstate.st.queue_f = 'N';
    main_menu_screen(1);
    expect_golden("main_menu", video::dump_text());
    // The current item and the current printer stand out in colour 5.
    EXPECT_EQ(video::at(6, 12).attr, color_attr(5));
    EXPECT_EQ(video::at(4, 12).attr, color_attr(1));
    EXPECT_EQ(video::at(19, 7).attr, color_attr(5));
    // The ready prompt follows item C's printer, a laser printer.
    EXPECT_EQ(pstate.current_printer, 2);
}

TEST_F(PrintMenus, SinglePageMenuScreen) {
    items(pages_of(1, 16, 3));
    pstate.current_item = 'B';
    propak(pstate.menu_items[0].pak_file, 0, 0, 0, 0);
    pstate.spage[0].selected[4] = 1;
    page_menu_screen(1);
    expect_golden("single_page_menu", video::dump_text());
    EXPECT_EQ(video::at(9, 4).attr, color_attr(5));   // D, the selected page 5
    EXPECT_EQ(video::at(8, 4).attr, color_attr(1));
}

TEST_F(PrintMenus, ConfigurationMenuScreen) {
    items(pages_of(1, 1));
    pstate.st.stage_f = 'd';   // locked: no S line, no stage on the status line
    pstate.auto_printer = 'F';
    config_menu_screen();
    expect_golden("configuration_menu", video::dump_text());
}

TEST_F(PrintMenus, SinglePageLettersAndColumns) {
    struct row_case {
        int listed;
        int page;
        int menuend;
        int maxpage;
        bool divider;   // column 40 of row 5
        const char* left_top;    // letter and name at row 6
        const char* right_top;   // second column, row 6 (empty: one column)
    };
    const row_case cases[] = {
        {14, 1, 'N', 1, false, "A Page 1", ""},
        {15, 1, 'O', 1, true, "A Page 1", "I Page 9"},
        {26, 1, 'Z', 1, true, "A Page 1", "N Page 14"},
        {27, 1, 'Z', 2, true, "A Page 1", "N Page 14"},
        {27, 2, 'A', 2, true, "A Page 27", ""},
        {52, 2, 'Z', 2, true, "A Page 27", "N Page 40"},
        {30, 5, 'D', 2, true, "A Page 27", ""},   // a kept screen beyond the PAK goes back to its last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        clear_pak_table();
        items(pages_of(1, c.listed));
        propak(pstate.menu_items[0].pak_file, 0, 0, 0, 0);
        pstate.current_item = 'B';
        pstate.spage[0].page = c.page;
        page_menu_screen(0);
        const auto& sp = pstate.spage[0];
        EXPECT_EQ(sp.menuend, c.menuend);
        EXPECT_EQ(sp.maxpage, c.maxpage);
        const std::string dump = video::dump_text();
        EXPECT_EQ(video::at(5, 40).ch == 194, c.divider);
        const std::string r6 = row(dump, 6);
        EXPECT_NE(r6.find(c.left_top), std::string::npos) << r6;
        if (*c.right_top) {
            EXPECT_NE(r6.find(c.right_top), std::string::npos) << r6;
        }
        EXPECT_EQ(row(dump, 22).find("PgUp/Dn") != std::string::npos, c.listed > 26);
        EXPECT_EQ(row(dump, 19).find("Menu screen") != std::string::npos, c.listed > 26);
    }
}

TEST_F(PrintMenus, HiddenBlocksGetNoLetter) {
    items(block('T', "First", 1) + block('H', "Form feed", 2) + block('T', "Second", 3));
    propak(pstate.menu_items[0].pak_file, 0, 0, 0, 0);
    pstate.current_item = 'B';
    page_menu_screen(0);
    const auto& sp = pstate.spage[0];
    EXPECT_EQ(sp.shown[0], 'A');
    EXPECT_EQ(sp.shown[1], 0);
    EXPECT_EQ(sp.block[1], 1);
    EXPECT_EQ(sp.shown[2], 'B');
    EXPECT_EQ(sp.menuend, 'B');
    EXPECT_EQ(find_bi('B'), 2);
    clear_pak_table();
    items(block('H', "Only hidden", 1));
    propak(pstate.menu_items[0].pak_file, 0, 0, 0, 0);
    page_menu_screen(0);
    EXPECT_LT(pstate.spage[0].menuend, 'A');
}

TEST_F(PrintMenus, StatusLineAndPrompts) {
    items(pages_of(1, 1));
    auto status = [&] {
        miscinfo(3);
        std::string r = row(video::dump_text(), 3);
        while (!r.empty() && r.back() == ' ') r.pop_back();
        return r;
    };
    EXPECT_EQ(status(), "                                       Order NORM        Stage FINAL  Copies 1");
    pstate.st = {'f', 'L', 'N', 'I', 'N', 1};
    pstate.endless_copies = 'N';
    pstate.auto_printer = 'F';
    EXPECT_EQ(status(), "            Inf copies  Config LOCKED  Order INV   Q ON");
    pstate.st.order_f = 'Z';
    keys({key::enter});
    EXPECT_THROW(miscinfo(3), ended);

    // The ready prompt per printer kind, and the page list of item B.
    pstate.st = state_flags{};
    pstate.auto_printer = 'N';
    pstate.current_item = 'A';
    const char* by_kind[] = {"Press RETURN to process selected PAK.",
                             "When file media ready, press RETURN to process selected PAK.",
                             "When printer ready, press RETURN to process selected PAK.",
                             "When LASER printer ready, press RETURN to process selected PAK."};
    for (int kind = 0; kind < 4; ++kind) {
        paper.pconfig[1].kind = static_cast<int16_t>(kind);
        clear_prompt_row(1);
        show_ready_prompt();
        EXPECT_EQ(row(video::dump_text(), 14).substr(10, std::strlen(by_kind[kind])), by_kind[kind]);
    }
    // Any other kind has no prompt, whatever its number.
    for (int kind : {4, 10, 11, 300}) {
        paper.pconfig[1].kind = static_cast<int16_t>(kind);
        clear_prompt_row(1);
        show_ready_prompt();
        EXPECT_EQ(row(video::dump_text(), 14).substr(1, 78), std::string(78, ' ')) << kind;
    }
    pstate.current_item = 'B';
    pstate.current_printer = 2;
    clear_prompt_row(1);
    show_ready_prompt();
    EXPECT_NE(row(video::dump_text(), 14).find("Press RETURN for list of pages from above PAK A."), std::string::npos);
    EXPECT_EQ(pstate.current_printer, 1);   // item A's printer
    pstate.menu_items[0].printer = no_printer_match;
    pstate.current_item = 'A';
    clear_prompt_row(1);
    show_ready_prompt();
    EXPECT_NE(row(video::dump_text(), 14).find("!!! No match up printer"), std::string::npos);
    // With the configuration locked every item gets the plain prompt.
    pstate.auto_printer = 'F';
    pstate.current_item = 'E';
    clear_prompt_row(1);
    show_ready_prompt();
    EXPECT_NE(row(video::dump_text(), 14).find("Press RETURN to process selected PAK."), std::string::npos);
}

TEST_F(PrintMenus, ProgressLineKeepsItsLastCharacters) {
    show_progress('1', '3', ' ', 1, 2);
    show_progress('2', 0, 'C', 2, 2);
    clear_window(11, 22, 0, 22, 79);
    show_progress(0, 0, 0, 3, 2);
    EXPECT_EQ(row(video::dump_text(), 22).substr(3, 26), "PRINTING COPY 2 OF 3 C ...");
}

// ---- Main menu ----

TEST_F(PrintMenus, UpAndDownSkipAbsentItemsAndWrap) {
    items(pages_of(1, 1), {'C', 'E'});
    pstate.menu_items[1] = menu_item{};
    keys({key::up, key::down, key::down, key::f9, 5, 0x18, key::esc, key::enter});
    run_menus();
    EXPECT_EQ(pstate.current_item, 'E');   // Up E, Down A, Down C, F9 E, Ctrl-E C, Ctrl-X E
    EXPECT_NE(video::dump_text().find("Exiting print..."), std::string::npos);
}

TEST_F(PrintMenus, ItemKeysAndPrinterKeys) {
    items(pages_of(1, 1), {'C'});
    keys({'c', 'D', 'I', key::alt_a, key::alt_a, key::alt_a, 0x2E00, key::esc, 'n', key::f3, key::enter});
    run_menus();
    EXPECT_EQ(pstate.current_item, 'C');
    EXPECT_EQ(screen.bells, 2);   // D and I are not present
    EXPECT_EQ(pstate.current_printer, 2);
    EXPECT_EQ(pstate.auto_printer, 'F');
}

TEST_F(PrintMenus, MainRunPrintsEveryCopyOnOneOpenOutput) {
    items(pages_of(1, 2));
    keys({'2', key::esc, key::enter});
    run_menus();
    EXPECT_EQ(printed, "open start P1 P2 P1 P2 end close ");
    EXPECT_EQ(copies_seen, "1122");
    EXPECT_EQ(pstate.endless_copies, 'F');
}

TEST_F(PrintMenus, EnterPrintsTheDefaultCopiesAndDigitsNeedAPak) {
    items(pages_of(1, 1));
    pstate.copies_setting = '3';
    pstate.menu_items[1].printer = 0;   // B with a title but without a PAK or pages
    keys({key::enter, 'B', '2', key::esc, key::enter});
    run_menus();
    EXPECT_EQ(printed, "open start P1 P1 P1 end close ");
    EXPECT_EQ(screen.bells, 1);
}

TEST_F(PrintMenus, QueuedRunGoesToTheQueueOnce) {
    items(pages_of(1, 2));
    pak("2-4-Q.PAK", "T Queue\r\nN 1 1 0 0 0\r\nC \"q\"\r\n*\r\n", "Queue");
    pstate.st.queue_f = 'N';
    keys({'3', key::esc, key::enter});
    run_menus();
    EXPECT_EQ(printed, "open start qend close ");
}

TEST_F(PrintMenus, EndlessCopiesCountOnUntilStopped) {
    items(pages_of(1, 1));
    stop_at_page = 12;
    keys({0x8100, 'Y', key::esc, key::enter});
    run_menus();
    EXPECT_EQ(copies_seen, "123456780123");
    EXPECT_EQ(pstate.endless_copies, 'F');
}

TEST_F(PrintMenus, StopQuestionAndExit) {
    items(pages_of(1, 1));
    keys({key::f3, 'n', key::esc, 'y'});
    run_menus();
    EXPECT_EQ(printed, "");
    EXPECT_NE(kb.screens.back().find("Do you want to stop."), std::string::npos);
    EXPECT_NE(video::dump_text().find("Exiting print..."), std::string::npos);
    EXPECT_EQ(video::cursor_row(), 12);
    EXPECT_EQ(video::cursor_col(), 49);
}

// The start-up of a queued report: the replayed item and copies print by
// themselves and the two F3 keys under them leave the menu; no key is read.
TEST_F(PrintMenus, UnattendedQueueRunLeavesByItself) {
    items(pages_of(1, 1));
    phooks.main_menu = print_menus;
    std::vector<std::string> args = {"rptprint", "ONE.XYZ", default_stateline_a};
    print_menu_loop(args);
    EXPECT_EQ(printed, "open start P1 end close ");
    EXPECT_TRUE(kb.screens.empty());
}

TEST_F(PrintMenus, DeveloperCodeIsASetting) {
    items(pages_of(1, 1));
    // No code set up: the sequence only sounds the bell.
    keys({255, 'Q', 'K', 'X', key::esc, key::enter});
    run_menus();
    EXPECT_EQ(pstate.debug_mode, 0);
    setenv("ZUNDER_DEVELOPER", "qkx\tRPT_DEV_TEST\tnoshell", 1);
    reset_menu_state();
    pstate.st.stage_f = 'f';
    keys({255, 'Q', 'K', 'X', 254, 'q', 'Z', key::esc, key::enter});
    const int bells = screen.bells;
    run_menus();
    EXPECT_EQ(pstate.debug_mode, 1);
    EXPECT_EQ(pstate.st.stage_f, 'F');
    EXPECT_EQ(screen.bells, bells + 1);   // the wrong third letter
    // The variable named by the settings turns developer mode on at the start.
    reset_print_state();
    setenv("RPT_DEV_TEST", "1", 1);
    keys({key::esc, key::enter});
    run_menus();
    EXPECT_EQ(pstate.debug_mode, 1);
    unsetenv("RPT_DEV_TEST");
    unsetenv("ZUNDER_DEVELOPER");
}

TEST_F(PrintMenus, DeveloperKeysOnlyInDeveloperMode) {
    items(pages_of(1, 1));
    keys({4, 0x1F00, 0x7900, key::esc, key::enter});
    run_menus();
    EXPECT_EQ(screen.bells, 3);
    EXPECT_EQ(debug_keys(0x7D00), 0);
    pstate.debug_mode = 1;
    std::array<uint8_t, 16> table{};
    std::memcpy(table.data(), default_color_table, 16);
    bind_console_settings(table.data(), nullptr, nullptr);
    EXPECT_EQ(debug_keys(0x7900), 1);
    EXPECT_EQ(0, std::memcmp(color_table(), colour_sets[1].data(), 16));
    EXPECT_EQ(debug_keys(0x7D00), 1);
    EXPECT_EQ(mstate.expando_test, 1);
    // Without the office's consent there is no shell.
    EXPECT_EQ(debug_keys(0x1F00), 0);
    mstate.developer.shell = true;
    setenv("COMSPEC", "/bin/true", 1);
    EXPECT_EQ(debug_keys(0x1F00), 1);
    EXPECT_NE(video::dump_text().find("DOS SHELL. Use EXIT to get back to print."), std::string::npos);
    unsetenv("COMSPEC");
    bind_console_settings(nullptr, nullptr, nullptr);
}

TEST_F(PrintMenus, InformationScreen) {
    items(pages_of(1, 1));
    pstate.report_file_size = 2048;
    keys({key::enter});
    show_print_info();
    const std::string shown = kb.screens.back();
    EXPECT_NE(shown.find("Release version: 1.63.07"), std::string::npos);
    EXPECT_NE(shown.find("Code version: 1.6U  Pageing: ACTIVE  Expando: NOT ACTIVE  Hard_replace: ACTIVE"),
              std::string::npos);
    EXPECT_NE(shown.find("Print version: 120188"), std::string::npos);
    EXPECT_NE(shown.find("report_filesize: 2048"), std::string::npos);
    EXPECT_NE(shown.find("ALT-C Configuration checking toggle (on/off)."), std::string::npos);
    EXPECT_EQ(shown.find("SPECIAL KEYS:"), std::string::npos);
    EXPECT_NE(shown.find("* Hit RETURN *"), std::string::npos);
    pstate.debug_mode = 1;
    keys({key::enter});
    show_print_info();
    EXPECT_NE(kb.screens.back().find("SPECIAL KEYS:"), std::string::npos);
}

TEST_F(PrintMenus, DataDumpPagesLongListingsAndSkips) {
    std::string commands;
    for (int i = 0; i < 20; ++i) commands += "C 13\r\n";
    items("T Long\r\nN 1 1 0 0 0\r\n" + commands + ": THERE\r\n*\r\n");
    pstate.debug_mode = 1;
    // Three screens, the PAK listed (paged after row 19), the replace listing
    // likewise, the labels, then Esc at the layout questions and at the last.
    keys({key::enter, key::enter, key::enter, 'y', key::enter, key::enter, 'y', key::enter, key::enter, 'y',
          key::enter, 27, 27, 27});
    EXPECT_EQ(debug_keys(4), 1);
    EXPECT_TRUE(kb.words.empty());
    auto shown = [&](const char* text) {
        for (const auto& screen_text : kb.screens)
            if (screen_text.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(shown("A = <Complete report     > <C:\\PAK\\2-4-A.PAK    > printer 1"));
    EXPECT_TRUE(shown("[0][20]   0.0   >:THERE"));
    // The listing waits after row 19 and goes on from the top of a clear screen.
    bool paged = false;
    for (const auto& screen_text : kb.screens)
        if (screen_text.find("[0][16]") != std::string::npos)
            paged = screen_text.find("[0][0]") == std::string::npos && screen_text.find("Long") == std::string::npos;
    EXPECT_TRUE(paged);
    // Esc at the first PAK question skips both listings; an item without a PAK
    // of its own offers none.
    kb.screens.clear();
    keys({key::enter, key::enter, key::enter, 27, 27, 27, 27, 27});
    EXPECT_EQ(debug_keys(4), 1);
    EXPECT_TRUE(kb.words.empty());
    EXPECT_FALSE(shown("[0][0]"));
    pstate.current_item = 'B';
    keys({key::enter, key::enter, key::enter, 27, 27, 27});
    EXPECT_EQ(debug_keys(4), 1);
    EXPECT_TRUE(kb.words.empty());
}

// ---- Configuration menu ----

TEST_F(PrintMenus, ConfigurationChanges) {
    items(pages_of(1, 1));
    keys({'O', 'O', 'q', 'S', 'C', '7', 'P', 'x', '2', 'X', key::esc});
    EXPECT_EQ(config_menu_keys(0), 27);
    EXPECT_EQ(pstate.st.order_f, 'A');
    EXPECT_EQ(pstate.st.queue_f, 'N');
    EXPECT_EQ(pstate.st.stage_f, 'D');
    EXPECT_EQ(pstate.copies_setting, '7');
    EXPECT_EQ(pstate.current_printer, 2);
    EXPECT_EQ(pstate.auto_printer, 'F');
    EXPECT_EQ(screen.bells, 2);   // 'x' for a printer, 'X' in the menu
    // Locked settings ring the bell and stay.
    pstate.st = {'d', 'L', 'f', 'i', 'F', 1};
    keys({'O', 'Q', 'S', 'C', key::f3, 'n', key::f3, 'y'});
    EXPECT_EQ(config_menu_keys(0), key::f3);
    EXPECT_EQ(pstate.st.order_f, 'i');
    EXPECT_EQ(pstate.st.queue_f, 'f');
    EXPECT_EQ(pstate.st.stage_f, 'd');
    EXPECT_EQ(screen.bells, 6);
}

TEST_F(PrintMenus, PageOrderChosenInTheMenuLastsAfterARun) {
    items(pages_of(1, 2));
    keys({'S', 'O', key::esc, '1', key::esc, key::enter});
    run_menus();
    EXPECT_EQ(pstate.st.order_f, 'I');
    EXPECT_EQ(printed, "open start P2 P1 end close ");
}

TEST_F(PrintMenus, ConfigurationF3LeavesThePrintMenus) {
    items(pages_of(1, 1));
    keys({'S', key::f3, key::enter});
    run_menus();
    EXPECT_TRUE(kb.words.empty());
    EXPECT_EQ(pstate.menu_items[0].pak_file, "");
}

// ---- Single page menu ----

TEST_F(PrintMenus, SinglePageRunPrintsSelectedAndHiddenBlocks) {
    items(block('T', "One", 1) + block('H', "Cover", 2) + block('T', "Three", 3) + block('T', "Four", 4));
    pstate.current_item = 'B';
    keys({key::enter, 'C', '2', key::esc, key::esc, key::enter});
    run_menus();
    EXPECT_EQ(printed, "open start P2 P4 P2 P4 end close ");
}

// A single page run that chains to another program through the loader comes
// back with its stateline and goes on after the chaining command, then with
// the pages still to print, and stays in the single page menu.
TEST_F(PrintMenus, SinglePageRunResumesAfterAChain) {
    struct chained {};
    const std::string blocks = block('T', "One", 1) + "T Two\r\nN 2 1 0 0 0\r\nP 2\r\nO OTHER.EXE\r\nC \"after\"\r\n*\r\n" +
                               block('T', "Three", 3);
    items(blocks);
    set_return_command("rptentry.exe SMITH.XYZ");
    pstate.return_command = "rptentry.exe SMITH.XYZ";
    run_hooks.end_process = [](int) { throw chained{}; };
    pstate.current_item = 'B';
    keys({key::enter, 'B', 'C', '1'});
    EXPECT_THROW(run_menus(), chained);
    EXPECT_EQ(printed, "open start P2 close ");
    EXPECT_EQ(next_command(), "OTHER.EXE");
    char restart[lb::slot_size + 1] = {};
    get_return_command(restart);
    std::vector<std::string> args;
    std::istringstream words(restart);
    for (std::string w; words >> w;) args.push_back(w);
    ASSERT_EQ(args.size(), 5u) << restart;
    EXPECT_EQ(args[0], "rptprint.exe");
    EXPECT_EQ(args[2][0], 'J');

    // The print program again, as the loader starts it.
    printed.clear();
    reset_print_state();
    reset_run_values();
    pstate.pak_dir = "C:\\PAK\\";
    pstate.report_name = "SMITH.XYZ";
    clear_pak_table();
    items(blocks);
    record_printer();
    keys({key::esc, key::esc, key::enter});
    print_menu_loop(args);
    EXPECT_EQ(printed, "open start afterP3 end close ");
    EXPECT_EQ(pstate.return_command, "rptentry.exe SMITH.XYZ");
}

TEST_F(PrintMenus, SinglePageSelectionKeys) {
    items(pages_of(1, 30, 5));
    pstate.current_item = 'B';
    keys({key::enter, 0x5D00, key::pgdn, 'A', 0x5C00, 'B', '1', key::esc, key::esc, key::enter});
    run_menus();
    // Shift-F10 selected every listed page, 'A' on screen 2 dropped page 28 again,
    // Shift-F9 cleared all; then B alone on screen 2 (page 29, block 28) printed
    // with the hidden page 5.
    EXPECT_EQ(printed, "open start P5 P29 end close ");
    EXPECT_EQ(pstate.spage[0].selected[28], 1);
    EXPECT_EQ(pstate.spage[0].selected[27], 0);
}

TEST_F(PrintMenus, SinglePageMenuRefusals) {
    // A digit with no page selected prints nothing and opens no output.
    items(pages_of(1, 3));
    pstate.current_item = 'B';
    keys({key::enter, '1', 0x3000, key::enter, key::esc, key::esc, key::enter});
    run_menus();
    EXPECT_EQ(printed, "");
    bool build_refused = false;
    for (const auto& s : kb.screens)
        build_refused = build_refused || s.find("You must have at least one page selected") != std::string::npos;
    EXPECT_TRUE(build_refused);
    // A PAK of hidden blocks only has nothing to offer.
    clear_pak_table();
    items(block('H', "Cover", 1));
    keys({key::enter, key::enter, key::esc, key::enter});
    run_menus();
    bool warned = false;
    for (const auto& s : kb.screens) warned = warned || s.find("No single pages to select from this PAK") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(PrintMenus, BuildCustomPakOntoTheListedItemReopensItsPages) {
    items(pages_of(1, 4, 2));
    pstate.current_item = 'B';
    // Select C (page 4) on the first screen, build onto item A (Ctrl-A), title "Mine".
    keys({key::enter, 'C', 0x3000, 1, 'Y'});
    type("Mine");
    keys({key::enter, 'Y'});   // overwrite the existing 2-4-A.PAK
    // The menu comes back on the new PAK: page 4 alone as A, then leave.
    keys({'A', '1', key::esc});
    run_until_keys_end();   // back in the main menu, with its items as they are
    std::ifstream in(root / "PAK" / "2-4-A.PAK", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().rfind("V 071387\r\n\r\n  THIS CUSTOM PAK MADE BY BUILD-PAK FROM PRINT.\r\n", 0), 0u);
    EXPECT_NE(text.str().find("T Page 4\r\n"), std::string::npos);
    EXPECT_NE(text.str().find("H Page 2\r\n"), std::string::npos);
    EXPECT_EQ(text.str().find("T Page 3"), std::string::npos);
    const auto& a = pstate.menu_items[0];
    EXPECT_TRUE(std::regex_match(a.title, std::regex(R"(\[CUSTOM \d{1,2}-\d{1,2}-\d\d\] Mine)"))) << a.title;
    EXPECT_EQ(a.pak_file, "C:\\PAK\\2-4-A.PAK");
    EXPECT_EQ(printed, "open start P2 P4 end close ");
}

TEST_F(PrintMenus, BuildCustomPakOntoAnAbsentItem) {
    items(pages_of(1, 3));
    pstate.current_item = 'B';
    keys({key::enter, 'B', 0x3000, 5, 'Y'});
    type("Page two");
    keys({key::enter, key::esc});
    run_until_keys_end();
    const auto& e = pstate.menu_items[4];
    EXPECT_EQ(e.present, 1);
    EXPECT_EQ(e.pak_file, "C:\\PAK\\2-4-E.PAK");
    EXPECT_EQ(e.printer, 1);
    EXPECT_TRUE(fs::exists(root / "PAK" / "2-4-E.PAK"));
    // Item C's target gives item D its single page menu.
    clear_pak_table();
    items(pages_of(1, 3));
    keys({key::enter, 'A', 0x3000, 'Y'});
    type("Pages of C");
    keys({key::enter, key::esc});
    run_until_keys_end();
    EXPECT_EQ(pstate.menu_items[2].present, 1);
    EXPECT_EQ(pstate.menu_items[3].printer, single_page_item);
    EXPECT_EQ(pstate.menu_items[3].title, "Single page menu for above item C.");
}

TEST_F(PrintMenus, DoprintRefusesModesZeroAndMinusOne) {
    for (int mode : {0, -1}) {
        keys({key::enter});
        try {
            doprint(14, 3, "X.PAK", mode);
            ADD_FAILURE() << mode;
        } catch (const ended& e) {
            EXPECT_EQ(e.code, 0);
        }
    }
}

TEST_F(PrintMenus, SmallUtilities) {
    char text[8] = "ab";
    EXPECT_EQ(append_bounded(text, "cde", 7), 0);
    EXPECT_STREQ(text, "abcde");
    EXPECT_EQ(append_bounded(text, "fgh", 7), 1);
    EXPECT_STREQ(text, "abcdefg");
    std::string s = "x";
    append_char(s, 'y');
    EXPECT_EQ(s, "xy");
}

}  // namespace
