/*
 * Exercises the PAK loader, head reader and writer, and the printer configuration reader, by
 * feeding them small text files and checking the tables or the fatal message that results. The
 * base fixture maps drive C: onto a scratch folder and resets the shared reader and print state;
 * the configuration fixture adds its own loader on top. Fatal ends become exceptions, so a test
 * can go on after one and compare the recorded message. Those messages contain line numbers, so
 * adding or removing a line in the shared text pieces shifts the expected values of many cases.
 * The writer is checked by a round trip: load, write, load again, compare.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "common/memory.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "print/pak_reader.h"
#include "print/print_state.h"
#include "print/printer_config.h"

namespace fs = std::filesystem;

namespace {

struct ended : std::runtime_error {
    ended() : std::runtime_error("ended") {}
};
// The reader's fatal functions are [[noreturn]], so this routine must not return to them. Throwing
// unwinds out of the loader and back to the test.
void throwing_exit(int, const char*) { throw ended(); }

// A drive C: over a scratch folder, PAK files written into it, and the
// program's fatal ends turned into exceptions with the reader's message kept.
struct Pak : ::testing::Test {
    // Named by process id so that test processes running side by side do not delete each other's
    // files.
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("pak-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        dos::reset();
        ASSERT_TRUE(dos::map_drive('C', root.string(), false));
        dos::set_drive(2);
        set_exit_routine(throwing_exit);
        keys::set_end_of_input_handler([] {});
        keys::set_source(nullptr);
        reset_print_state();
        clear_pak_table();
        // The reset sets both list sizes to 0, so they must be filled in afterwards. Modifier
        // digits must stay below these sizes: with four kinds, 0 to 3 pass and 4 is refused.
        pak_io = pak_reader_state{};
        pak_io.kind_count = 4;
        pak_io.feed_count = 2;
    }
    void TearDown() override {
        set_exit_routine(nullptr);
        keys::set_end_of_input_handler(nullptr);
        dos::reset();
        fs::remove_all(root);
    }
    // Binary mode keeps CR, LF and the 1A byte exactly as the test wrote them. The temporary
    // stream is closed at the end of the statement, so the text is on disk before the DOS name is
    // returned.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(root / name, std::ios::binary) << text;
        return "C:\\" + name;
    }
    // Loads a PAK and returns the reader's fatal message, or "" when it loaded.
    std::string load(const std::string& text) {
        const std::string name = write("T.PAK", text);
        // Cleared first, or a message left by an earlier load in the same test would be taken for
        // this one's.
        pak_io.last_error.clear();
        try {
            loadpak(name);
        } catch (const ended&) {
            // "ended" stands for a fatal end that left no reader message, as an unknown page order
            // does.
            return pak_io.last_error.empty() ? "ended" : pak_io.last_error;
        }
        return "";
    }
};

// The command text must bring its own line ends. A block adds three lines plus its commands, so
// right after the two lines of head its T line is 3, its N line is 4 and its first command is 5.
std::string block(const std::string& name, const std::string& numbers, const std::string& commands) {
    return "T " + name + "\nN " + numbers + "\n" + commands + "*\n";
}
const std::string head = "V 071387\nT Complete report\n";

TEST_F(Pak, LoadsBlocksCommandsAndTokens) {
    ASSERT_EQ(load(head + "; a comment\n  indented comment\n" +
                   block("Page 1", "1 2 0 0 1", "C 27 'E' \"ab\" 0 1BH\nP 1\nX 0\nX 3\n: LOOP\nI \"a\" \"b\"\"c\"\n") +
                   "H Hidden\nN 0 1 0 0 0\nB text after b\n*\n"),
              "");
    ASSERT_EQ(pak_block_count(), 2);
    const auto& b = pak_table[0];
    EXPECT_EQ(*b.name, "Page 1");
    EXPECT_EQ(b.rep, 2);
    EXPECT_EQ(b.final_ptype, 1);
    // The numbers 27 and 1BH each give the byte 1B, while the 0 adds nothing. The literal is split
    // after \x1B because a hex escape would otherwise swallow the following E, a and b as further
    // digits.
    EXPECT_EQ(b.commands[0], std::string("C\x1B" "Eab\x1B"));
    EXPECT_EQ(b.commands[1], std::string("P\x01"));
    // Unlike in a C line, a zero in an X line is kept, stored as FF; other values such as 3 are
    // stored as they are.
    EXPECT_EQ(b.commands[2], std::string("X\xFF"));
    EXPECT_EQ(b.commands[3], std::string("X\x03"));
    EXPECT_EQ(b.commands[4], ":LOOP");
    EXPECT_EQ(b.commands[5], std::string("Ia\x7F" "b\"c"));
    EXPECT_TRUE(b.commands[6].empty());
    EXPECT_TRUE(pak_table[1].hidden);
    EXPECT_EQ(pak_table[1].commands[0], "Btext after b");
}

TEST_F(Pak, NumberTokenForms) {
    // Hex needs the H suffix or the 0X prefix; without either, 1A stops at the letter and gives 1.
    // Values wrap to 16 signed bits: 65535 becomes -1, and 70000 - 65536 = 4464.
    struct { const char* text; int value; } cases[] = {
        {"27", 27}, {"1BH", 27}, {"0X1B", 27}, {"1A", 1}, {"1bh", 27}, {"65535", -1}, {"70000", 4464},
    };
    for (const auto& c : cases) {
        const char* p = c.text;
        int16_t n = 0;
        std::string tok;
        EXPECT_EQ(pak_next_token(p, "X", n, tok), token_number) << c.text;
        EXPECT_EQ(n, c.value) << c.text;
    }
}

TEST_F(Pak, LineEndsAndEndOfFileByte) {
    // The 1A byte ends the file, so the text after it is not read as a line of unknown type.
    EXPECT_EQ(load("V 071387\r\nT Title\r\n" + block("P", "1 1 0 0 0", "P 1\r\n") + "\x1A" "garbage"), "");
    EXPECT_EQ(pak_block_count(), 1);
    // 119 characters and CR LF are within the limit once the CR is gone.
    EXPECT_EQ(load(head + block("P", "1 1 0 0 0", "E " + std::string(117, 'x') + "\r\n")), "");
    // "E " and 118 characters make 120, and the line end makes 121, one more than pak_line_max.
    EXPECT_EQ(load(head + block("P", "1 1 0 0 0", "E " + std::string(118, 'x') + "\n")),
              "Line to long. {L5 [C:\\T.PAK]}");
}

TEST_F(Pak, FatalErrorsNameTheLine) {
    const std::string cmds33 = [] {
        std::string s;
        for (int i = 0; i < 34; ++i) s += "P 1\n";
        return s;
    }();
    // The number shown is the line counter when the error is noticed: 0 for an empty file, and the
    // last line read when the file ends too early.
    struct { std::string text; std::string message; } cases[] = {
        {"T x\n", "Need version line. {L1 [C:\\T.PAK]}"},
        {"", "Wrong line type. {L0 [C:\\T.PAK]}"},
        {"V 071387\n", "Premature end of file. {L1 [C:\\T.PAK]}"},
        {"V 071387\nN 1\n", "Wrong line type. {L2 [C:\\T.PAK]}"},
        {"V 071387 X\nT t\n", "Wrong file version. {L1 [C:\\T.PAK]}"},
        {head + "#comment\n", "Modifier on invalid line type. {L3 [C:\\T.PAK]}"},
        {head + block("P", "1 1 0 0 0 0", ""), "Wrong number of number tokens. {L4 [C:\\T.PAK]}"},
        {head + block("P", "1 0 0 0 0", ""), "PAK copies out of range. {L4 [C:\\T.PAK]}"},
        {head + block("P", "1 256 0 0 0", ""), "PAK copies out of range. {L4 [C:\\T.PAK]}"},
        {head + block("P", "1 1 0 0 0", cmds33 + "P 1\n"), "Too many commands in PAK block. {L39 [C:\\T.PAK]}"},
        {head + block("P", "1 1 0 0 0", "A 1 2 3\n"), "PAK Type A line # of agrs wrong. {L5 [C:\\T.PAK]}"},
        {head + block("P", "1 1 0 0 0", "I \"a\" 3\n"), "Token type conflict with line type. {L5 [C:\\T.PAK]}"},
        {head + block("P", "1 1 0 0 0", "C 'a\n"), "Syntax bad. {L5 [C:\\T.PAK]}"},
        {head + block("P", "1 1 0 0 0", "C '\n"), "Premature end of line. {L5 [C:\\T.PAK]}"},
        {head + block("P", "1 1 0 0 0", "C \"ab\n"), "Premature end of line. {L5 [C:\\T.PAK]}"},
        {head + block("P", "1 1 0 0 0", "C 12Q\n"), "Syntax bad. {L5 [C:\\T.PAK]}"},
        {head + block("P", "1 1 0 0 0", "P4 4\n"), "Line type modifier out of range. {L5 [C:\\T.PAK]}"},
        {head + block("P", "1 1 0 0 0", "N 1\n"), "Wrong line type. {L5 [C:\\T.PAK]}"},
        {head + "T P\nN 1 1 0 0 0\nP 1\n", "Premature end of file. {L5 [C:\\T.PAK]}"},
        {head + "N 1 2 3 4 5 6 7 8 9 10 11\n", "Too many number tokens. {L3 [C:\\T.PAK]}"},
    };
    // The loads follow one another without a new SetUp, so this also relies on loadpak restarting
    // the line counter after a failed load.
    for (const auto& c : cases) EXPECT_EQ(load(c.text), c.message) << c.text;
    EXPECT_EQ(load(head + block("P", "1 1 0 0 0", cmds33)), "");
    std::string many = head;
    for (int i = 0; i < 105; ++i) many += block("B" + std::to_string(i), "1 1 0 0 0", "");
    EXPECT_EQ(load(many), "");
    EXPECT_EQ(pak_block_count(), 105);
    EXPECT_EQ(load(many + block("X", "1 1 0 0 0", "")), "Too many PAK blocks. {L318 [C:\\T.PAK]}");
}

TEST_F(Pak, LowerCaseVersionLetterAndMissingFile) {
    EXPECT_EQ(load("v 071387\nT t\n"), "");
    try {
        loadpak("C:\\NONE.PAK");
        // Reached only if loadpak returns normally; a file that cannot be opened must end the
        // program.
        FAIL();
    } catch (const ended&) {
    }
}

TEST_F(Pak, ModifierMasks) {
    // Raised to 8 so that digit 7, the highest bit of the 8-bit mask, is accepted.
    pak_io.kind_count = 8;
    ASSERT_EQ(load(head + block("P", "1 1 0 0 0", "P3 4\nP23/1 4\nP7 4\nC/1 12\n")), "");
    // Each digit sets the bit of that number: 3 gives 8, and 23 gives 4 + 8 = 12. Digits after the
    // slash go to the feed mask, so /1 gives 2. A part left out stays 0, which means always.
    EXPECT_EQ(pak_table[0].kind_mask[0], 8);
    EXPECT_EQ(pak_table[0].kind_mask[1], 12);
    EXPECT_EQ(pak_table[0].feed_mask[1], 2);
    EXPECT_EQ(pak_table[0].kind_mask[2], 128);
    EXPECT_EQ(pak_table[0].kind_mask[3], 0);
    EXPECT_EQ(pak_table[0].feed_mask[3], 2);
    EXPECT_EQ(pak_table[0].commands[1], std::string("P\x04"));
    pak_io.kind_count = 3;
    EXPECT_EQ(load(head + block("P", "1 1 0 0 0", "P3 4\n")), "Line type modifier out of range. {L5 [C:\\T.PAK]}");
}

TEST_F(Pak, PageOrders) {
    const std::string three = head + block("B2", "2 1 0 0 0", "P 2\n") + block("B0", "0 1 0 0 0", "P 9\n") +
                              block("B1", "1 1 0 0 0", "P 1\n");
    struct { char order; std::string text; std::vector<std::string> names; } cases[] = {
        {'N', three, {"B2", "B0", "B1"}},
        {'I', three, {"B1", "B0", "B2"}},
        {'A', three, {"B1", "B2"}},
        {'A', head + block("X1", "1 1 0 0 0", "") + block("X0", "0 1 0 0 0", "") + block("X3", "3 1 0 0 0", ""),
         {"X1"}},
        {'I', head + block("ONE", "1 1 0 0 0", ""), {"ONE"}},
        {'a', three, {"B1", "B2"}},
    };
    for (const auto& c : cases) {
        // Must be set before the load, because loadpak applies the order itself.
        pstate.st.order_f = static_cast<uint8_t>(c.order);
        ASSERT_EQ(load(c.text), "");
        std::vector<std::string> got;
        for (int i = 0; i < pak_block_count(); ++i) got.push_back(*pak_table[static_cast<size_t>(i)].name);
        EXPECT_EQ(got, c.names) << c.order;
    }
    pstate.st.order_f = 'Q';
    EXPECT_EQ(load(three), "ended");
}

TEST_F(Pak, CustomPakReloadsToTheSameTable) {
    pak_io.kind_count = 4;
    // The line is 110 characters long before its line end, close to the limit of 120. The writer
    // has to express the same bytes in a line that the reader still accepts.
    const std::string longc = "C " + std::string("\"") + std::string(60, 'a') + "\" 27 \"" + std::string(40, 'b') + "\"\n";
    ASSERT_EQ(load(head + block("Page 1", "1 1 2 0 1", longc + "X 0 65\nP 3\nA 1 2 3 4 5 6 7\nI \"x\"\"y\" \"z\"\nC23/1 12\nE some text\n: L1\n") +
                   "H Hidden\nN 0 1 0 0 0\nB b\n*\n" + block("Page 2", "2 1 0 0 1", "P 2\n")),
              "");
    // A copy, because loading the custom PAK overwrites pak_table.
    auto before = pak_table;
    std::array<uint8_t, pak_rows + 1> selected{};
    // Row 1 is left unselected on purpose: it is hidden and must be written anyway, which is why
    // three blocks come back.
    selected[0] = 1;
    selected[2] = 1;
    std::string problem;
    ASSERT_TRUE(write_custom_pak("C:\\CUSTOM.PAK", "Mine", selected, false, 12, 26, 2026, problem)) << problem;
    // Order N keeps the rows as written, so they can be compared with the earlier table index by
    // index.
    pstate.st.order_f = 'N';
    const std::string name = "C:\\CUSTOM.PAK";
    loadpak(name);
    ASSERT_EQ(pak_block_count(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& a = before[static_cast<size_t>(i)];
        const auto& b = pak_table[static_cast<size_t>(i)];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.hidden, b.hidden);
        EXPECT_EQ(a.rep, b.rep);
        EXPECT_EQ(a.pagetype, b.pagetype);
        EXPECT_EQ(a.commands, b.commands) << i;
        EXPECT_EQ(a.kind_mask, b.kind_mask) << i;
        EXPECT_EQ(a.feed_mask, b.feed_mask) << i;
    }
    int printer = 0;
    auto title = read_pak_head(name, printer);
    ASSERT_TRUE(title);
    EXPECT_EQ(*title, "[CUSTOM 12-26-26] Mine");
}

TEST(CustomPakTitle, TheYearHasTwoDigits) {
    // The year is padded to two digits (2005 gives 05, 2100 gives 00), while month and day are not
    // padded.
    struct { int year; const char* title; } cases[] = {
        {2026, "[CUSTOM 3-7-26] T"}, {2005, "[CUSTOM 3-7-05] T"}, {1999, "[CUSTOM 3-7-99] T"}, {2100, "[CUSTOM 3-7-00] T"},
    };
    for (const auto& c : cases) EXPECT_EQ(custom_pak_title(3, 7, c.year, "T"), c.title) << c.year;
}

TEST_F(Pak, HeadOfAPakWithoutBlocks) {
    const std::string name = write("E.PAK", head);
    int printer = 0;
    auto title = read_pak_head(name, printer);
    ASSERT_TRUE(title);
    EXPECT_EQ(*title, "Complete report");
    EXPECT_EQ(printer, no_printer_match);
    EXPECT_FALSE(read_pak_head("C:\\MISSING.PAK", printer));
}

// The printer configuration file.
const std::string pcd_tables =
    "V 071387\n"
    "N 2 0 1 2\nN 1 1 0 3\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n*\n";
const std::string pcd_flags = "T F\nT 1\nT N\nT N\nT N\n*\n";
std::string printer_block(const std::string& name, const std::string& out, const std::string& n = "N 88 5 2 0") {
    std::string s = "T " + name + "\nT " + out + "\n";
    for (int i = 0; i < 11; ++i) s += "C " + std::to_string(i + 1) + "\n";
    return s + n + "\n*\n";
}
// Four lists, each closed by '*': printer kinds, a list with the single entry x, feeds and papers.
const std::string pcd_lists = "T Dot\nT Laser\nT Kind3\nT Kind4\n*\nT x\n*\nT Tray 1\nT Tray 2\n*\nT Letter\nT Legal\n*\n";

struct Paper : Pak {
    // The file name is fixed because loadpaper() takes no argument. It is found on the current
    // drive, which SetUp has set to C:.
    std::string load_pcd(const std::string& text) {
        write("TROV.PCD", text);
        pak_io.last_error.clear();
        try {
            loadpaper();
        } catch (const ended&) {
            return pak_io.last_error.empty() ? "ended" : pak_io.last_error;
        }
        return "";
    }
};

TEST_F(Paper, TableFlagsBlocksAndLists) {
    ASSERT_EQ(load_pcd(pcd_tables + "T L F\nT 3\nT Q\nT l i\nT S\n*\n" + printer_block("File", "LPT1:") +
                       printer_block("Laser", "OUT.PRN") + "*\n" + pcd_lists),
              "");
    EXPECT_EQ(paper.printer_count, 2);
    // The rows of the first table decide the numbering, not the order of the blocks. Row 1 begins
    // with 2 and so takes the file's second block, Laser; row 2 takes the first, File.
    EXPECT_EQ(paper.pconfig[1].name, "Laser");
    EXPECT_EQ(paper.pconfig[2].name, "File");
    EXPECT_EQ(paper.pconfig[2].output, "LPT1");
    // A leading L, in either case, makes the setting be stored in lower case: "L F" gives f and "l
    // i" gives i.
    EXPECT_EQ(pstate.st.stage_f, 'f');
    EXPECT_EQ(pstate.copies_setting, '3');
    EXPECT_EQ(pstate.st.copies_f, 'N');
    EXPECT_EQ(pstate.st.queue_f, 'N');
    EXPECT_EQ(pstate.st.order_f, 'i');
    EXPECT_EQ(pstate.st.spawn_f, 'N');
    EXPECT_EQ(paper.feed_names.size(), 2u);
    EXPECT_EQ(pak_io.kind_count, 4);
    // The argument is the block's place in the file, not its row in pconfig, so 2 loads Laser
    // although Laser is row 1.
    loadpt(2);
    EXPECT_EQ(pstate.printer.slot[1], "Laser");
    EXPECT_EQ(pstate.printer.slot[2], "OUT.PRN");
    EXPECT_EQ(pstate.printer.slot[3], std::string("C\x01"));
    EXPECT_EQ(pstate.printer.check_char, 88);
    EXPECT_EQ(pstate.printer.block_kind, 2);
}

TEST_F(Paper, Errors) {
    const std::string blocks = printer_block("File", "LPT1:") + printer_block("Laser", "OUT.PRN") + "*\n";
    std::string sixth_t = printer_block("File", "LPT1:");
    sixth_t.replace(sixth_t.find("C 6"), 3, "T 6");
    std::string fifteen_feeds = "T a\n*\nT x\n*\n";
    for (int i = 0; i < 15; ++i) fifteen_feeds += "T f\n";
    fifteen_feeds += "*\nT Letter\n*\n";
    struct { std::string text; std::string message; } cases[] = {
        {pcd_tables + "T F\nT 0\nT N\nT N\nT N\n*\n" + blocks + pcd_lists, "Number value out of range. {L9 [trov.pcd]}"},
        {pcd_tables + "T X\nT 1\nT N\nT N\nT N\n*\n" + blocks + pcd_lists, "Syntax bad. {L8 [trov.pcd]}"},
        {pcd_tables + pcd_flags + sixth_t + printer_block("Laser", "X") + "*\n" + pcd_lists, ""},
        {pcd_tables + pcd_flags + printer_block("File", "LPT1:", "N 1 2 3") + blocks + pcd_lists, ""},
        {"V 071387\nN 1 0 0\n", "Wrong number of number tokens. {L2 [trov.pcd]}"},
        {pcd_tables + pcd_flags + blocks + fifteen_feeds, "Expected end of data block. {L63 [trov.pcd]}"},
        {pcd_tables + pcd_flags + printer_block("File", "LPT1:") + "*\n" + pcd_lists,
         "Number value out of range. {L2 [trov.pcd]}"},
        // Comment lines count: the message names the row's own line.
        {"V 071387\n; printers\n;\nN 1 0 0 1\n; the laser\nN 1 0 5 3\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n*\n" +
             pcd_flags + blocks + pcd_lists,
         "Number value out of range. {L6 [trov.pcd]}"},
        {"V 071387\n;\n;\nN 1 0 0 1\nN 1 7 0 3\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n*\n" + pcd_flags + blocks +
             pcd_lists,
         "Number value out of range. {L5 [trov.pcd]}"},
        // Any kind is taken; only the ready prompt depends on it.
        {"V 071387\n; x\nN 1 0 0 4\nN 2 1 1 11\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n*\n" + pcd_flags + blocks +
             pcd_lists,
         ""},
        {pcd_tables + pcd_flags + [] {
             std::string s;
             for (int i = 0; i < 11; ++i) s += printer_block("P" + std::to_string(i), "X");
             return s;
         }() + "*\n" + pcd_lists,
         "To many printers defined. {L165 [trov.pcd]}"},
    };
    for (const auto& c : cases) EXPECT_EQ(load_pcd(c.text), c.message) << c.text;
    // Errors in a printer block surface when that block is read.
    ASSERT_EQ(load_pcd(pcd_tables + pcd_flags + printer_block("Laser", "X") + sixth_t + "*\n" + pcd_lists), "");
    // loadpt is called directly here, without the clearing that load_pcd does.
    pak_io.last_error.clear();
    EXPECT_THROW(loadpt(2), ended);
    EXPECT_EQ(pak_io.last_error, "Wrong line type. {L36 [trov.pcd]}");
    ASSERT_EQ(load_pcd(pcd_tables + pcd_flags + printer_block("Laser", "X") +
                       printer_block("File", "LPT1:", "N 1 2 3") + "*\n" + pcd_lists),
              "");
    pak_io.last_error.clear();
    EXPECT_THROW(loadpt(2), ended);
    EXPECT_EQ(pak_io.last_error, "Wrong number of number tokens. {L42 [trov.pcd]}");
}

TEST_F(Paper, PrinterFollowsThePaperABlockNeeds) {
    ASSERT_EQ(load_pcd(pcd_tables + pcd_flags + printer_block("File", "LPT1:") +
                       printer_block("Laser", "OUT.PRN") + "*\n" + pcd_lists),
              "");
    pak_table[0].name = "P";
    // Paper 1 is the third number of table row 1 and paper 0 that of row 2, so the draft needs
    // printer 1 and the final needs printer 2.
    pak_table[0].draft_ptype = 1;
    pak_table[0].final_ptype = 0;
    pstate.current_printer = 2;
    pstate.auto_printer = 'N';
    pstate.st.stage_f = 'D';
    config_ok(0);
    EXPECT_EQ(pstate.current_printer, 1);
    EXPECT_EQ(pstate.printer.slot[1], "Laser");
    // No row has paper 7, so the current printer stays as it is.
    pak_table[0].draft_ptype = 7;
    config_ok(0);
    EXPECT_EQ(pstate.current_printer, 1);
    // In the final stage final_ptype decides, so the unmatched draft paper no longer matters and
    // printer 2 is chosen.
    pstate.st.stage_f = 'F';
    config_ok(0);
    EXPECT_EQ(pstate.current_printer, 2);
}

}  // namespace
