/*
 * Runs the print start-up against a temporary directory mapped as drive C: and a loader block held
 * in memory. The process exit is replaced by a thrown program_exit, so that run can catch the end
 * of a program that does not return. The menus are replaced by a hook that records the state a
 * report arrives with, and the cases then compare those records with the next command slot, the
 * screen text and the files on disk. Cases that call p_init, take_over_stateline or report_path_of
 * directly start with run({}), which takes the settings from the block. The records and the set of
 * PAK names are static and shared by all cases, so SetUp has to reset them.
 */
#include "print/print_startup.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/loader_block.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "platform/dos.h"
#include "print/stateline.h"
#include "tests/unit/print_fixture.h"

namespace {

namespace fs = std::filesystem;
using print_test::program_exit;

// SetUp stores this as the return command and SELKO.EXE as the next command. The two differ, so a
// look at the next command slot tells whether the exit has handed over.
constexpr const char* return_cmd = "C:\\RPT\\rptentry.exe SMITH.XYZ";

// A copy of what the menus would have seen for one report. It is taken during the run because
// pstate moves on with the next queued report and the work files are deleted at the end.
struct visit {
    std::string report, arg2, stateline;
    int resume;
    // Holds the character code of the queue flag, 'N' or 'F', not a number or a truth value.
    uint16_t queue_f;
    std::vector<key_code> keys;   // pushed keys waiting when the menus start
    bool export_file;
    char endless_copies;
    int debug_mode, trace_mode;
};

// Gives each case a fresh directory tree, loader block and set of hooks. The block stays attached
// while a case runs, so a case changes the program's settings by writing into it.
struct PrintStartup : print_test::fixture {
    fs::path root;
    std::vector<uint8_t> block = std::vector<uint8_t>(lb::block_size);
    // Static, like the two members below, because the hooks are plain function pointers: their
    // lambdas can capture nothing and so cannot reach the fixture object.
    static inline std::vector<visit> visits;
    static inline std::set<std::string> paks;   // PAK names the fake reader opens
    static inline fs::path data;

    void SetUp() override {
        fixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // directories; remove_all clears what an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("print_startup_" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* d : {"DATA", "DEFAULTS", "PAK", "ADD"}) fs::create_directories(root / d);
        data = root / "DATA";
        dos::reset();
        dos::map_drive('C', root.string(), false);
        // Drives count from 0 for A, so 2 makes C, the drive mapped just above, the current one.
        dos::set_drive(2);
        block[lb::marker] = lb::marker_value;
        block[lb::logon] = lb::logon_value;
        attach_loader_block(block);
        const struct {
            int row;
            const char* dir;
        } rows[] = {{MASPATH, "\\"}, {DATPATH, "\\DATA\\"}, {DEFPATH, "\\DEFAULTS\\"}, {PAKPATH, "\\PAK\\"},
                    {ADDPATH, "\\ADD\\"}};
        // Drive and directory are separate fields of the block. The DATPATH row gives "C:" and
        // "\DATA\", from which the program forms C:\DATA\; the closing backslash belongs to the
        // directory because file names are appended directly.
        for (const auto& r : rows) {
            set_block_text(lb::path_drive(static_cast<size_t>(r.row)), lb::drive_width, "C:");
            set_block_text(lb::path_dir(static_cast<size_t>(r.row)), lb::dir_width, r.dir);
        }
        set_block_text(lb::at(lb::file_type_code), lb::file_type_width, "XYZ");
        // 212 is the smallest size p_init accepts; MiscDataChecks shows 211 being refused.
        set_misc_data(":TROV:TEST", 212, ":END:");
        set_return_command(return_cmd);
        set_next_command("SELKO.EXE");
        visits.clear();
        paks = {"2-4-A.PAK"};
        // Cleared before install_hooks, which sets only some of the members, so that no hook from
        // an earlier case remains.
        phooks = print_hooks{};
        install_hooks();
        // exit_print must not return to its caller, so the replacement has to leave by throwing;
        // the code travels in the exception.
        set_process_exit([](int code) { throw program_exit(code, "exit"); });
        reset_report_state();
    }
    // Hooks the start-up sets again are bound after it binds its own.
    static void install_hooks() {
        // Stands in for the menus: records one visit and returns at once, as if the user had left.
        // It also empties the pushed keys, so those of one queued report cannot turn up in the
        // visit of the next.
        phooks.main_menu = [](int argc, char** argv) {
            visit v;
            v.report = pstate.report_name;
            v.arg2 = argc > 2 ? argv[2] : "";
            v.stateline = pstate.stateline;
            v.resume = pstate.resume_flag;
            v.queue_f = pstate.st.queue_f;
            while (pushed_key_top() >= 0) v.keys.push_back(get_key());
            // Looked up now because the export file exists only while the report is being worked
            // on. SMITH.XYZ is cut at its first dot and gives SMITH.XYS.
            v.export_file = fs::exists(data / (v.report.substr(0, v.report.find('.')) + ".XYS"));
            v.endless_copies = pstate.endless_copies;
            v.debug_mode = pstate.debug_mode;
            v.trace_mode = pstate.trace_mode;
            visits.push_back(v);
        };
        phooks.load_paper = [] {};
        phooks.load_printer_block = [](int) {};
        phooks.free_tables = [] {};
        // Answers from the set of names instead of the disk. The menu item cases thus choose which
        // PAKs exist without writing any, and each PAK found reports printer 1.
        phooks.read_pak_head = [](const std::string& path, std::string& title, int& printer) {
            // Only the part behind the last backslash is compared; the directory is checked
            // separately in MenuItemsFromThePaksFound.
            const std::string name = path.substr(path.rfind('\\') + 1);
            if (!paks.count(name)) return false;
            title = "T " + name;
            printer = 1;
            return true;
        };
    }
    void TearDown() override {
        set_process_exit(nullptr);
        // The block is a member of the fixture, so it is detached before the fixture object goes
        // away.
        detach_loader_block();
        reset_screen_store();
        reset_report_state();
        free_work_buffers();
        set_memory_hooks({});
        dos::reset();
        phooks = print_hooks{};
        fs::remove_all(root);
        fixture::TearDown();
    }
    // Lays out the marker with its closing zero, a size word, that many bytes, then the end mark.
    // With ":TROV:TEST" (10 characters) and 212, the size word is at offset 11, the data at 13 and
    // ":END:" at 225.
    void set_misc_data(const std::string& marker, uint16_t size, const std::string& end) {
        const size_t at = lb::at(lb::misc_data);
        // Clears up to the end of the block; otherwise an end mark from an earlier, shorter layout
        // could still be found.
        std::fill(block.begin() + static_cast<long>(at), block.end(), 0);
        std::memcpy(&block[at], marker.c_str(), marker.size() + 1);
        bytes::put_u16(block, at + marker.size() + 1, size);
        const size_t tail = at + marker.size() + 3 + size;
        // An end mark that would run past the block is left out. The strict comparison keeps one
        // byte for the closing zero, which is copied too.
        if (tail + end.size() < block.size()) std::memcpy(&block[tail], end.c_str(), end.size() + 1);
    }
    // A report file with an empty value area (a blank report).
    static void write_report(const fs::path& p, int version = 5, uint16_t client = 0,
                             const std::string& kept_stateline = "") {
        // One byte more than the header, for the mark that opens the body.
        std::vector<uint8_t> h(report_header_size + 1);
        std::memcpy(h.data(), "2-4:", 5);
        h[header_at::version] = static_cast<uint8_t>(version);
        // The document numbers are words, so the client's place is its index times two.
        bytes::put_u16(h, header_at::documents + 2 * doc_client, client);
        bytes::put_text(h, header_at::stateline, stateline_width, kept_stateline);
        h[report_header_size] = report_body_mark;
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(h.data()), static_cast<long>(h.size()));
    }
    // Binary, so that CR LF pairs and bytes with bit 7 set can be compared exactly as they are on
    // disk.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Puts a program name in front, as in argv, which makes the caller's first text args[1]. The
    // value returned is the exit that was thrown; a normal return of print_program counts as a
    // failure.
    program_exit run(std::vector<std::string> args) {
        args.insert(args.begin(), "rptprint");
        try {
            print_program(args);
        } catch (const program_exit& e) {
            return e;
        }
        ADD_FAILURE() << "the program did not end";
        return program_exit(-1, "");
    }
    // The end every ordinary run has.
    void expect_handed_back(const program_exit& e) {
        EXPECT_EQ(e.code, 0);
        // Slot one now holds the return command, so the calling program is started next.
        EXPECT_EQ(next_command(), return_cmd);
        EXPECT_EQ(block[lb::logon], lb::logon_value);
        EXPECT_EQ(recording_row(23).substr(0, 27), "Loading Previous Program...");
    }
    // Reads the screen as it stands after the run. Text that was on show while a key was awaited
    // has to come from keys_in.screens instead, since later output may have covered it.
    std::string recording_row(int r) const {
        return print_test::recording_source::row(screen_chars(), r);
    }
};

TEST_F(PrintStartup, WithoutAReportTheReturnCommandGoesIntoSlotOne) {
    block[lb::logon] = lb::logon_value;
    const auto e = run({});
    expect_handed_back(e);
    EXPECT_EQ(recording_row(10).substr(27, 26), " SETTING UP PRINT DATA... ");
    EXPECT_EQ(recording_row(22).substr(56, 10), "Version:  ");
    EXPECT_TRUE(visits.empty());
}

// The marker is cleared after the block was attached, so the check fails at start-up. This end
// differs from the ordinary one: code 1, and the next command stays as it was.
TEST_F(PrintStartup, WithoutTheLoaderBlockTheProgramEndsWithCodeOne) {
    block[lb::marker] = 0;
    keys({key::enter});
    EXPECT_EQ(run({"SMITH.XYZ"}).code, 1);
    EXPECT_EQ(next_command(), "SELKO.EXE");   // nothing handed over
}

TEST_F(PrintStartup, SingleReportIsLoadedExportedAndHandedToTheMenus) {
    write_report(data / "SMITH.XYZ", 5, 77);
    const auto e = run({"SMITH.XYZ"});
    expect_handed_back(e);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].report, "SMITH.XYZ");
    EXPECT_TRUE(visits[0].export_file);
    // The client number went from the header on disk into pstate, and it is still there after the
    // exit.
    EXPECT_EQ(pstate.document_numbers[doc_client], 77);
    // The work files are gone afterwards.
    EXPECT_FALSE(fs::exists(data / "SMITH.XYS"));
    EXPECT_FALSE(screen_store.swap_file);
}

// Two ways of failing to open: no such file, and a file of an older version, which brings up the
// conversion message. Both still end with code 0 and the return command handed over.
TEST_F(PrintStartup, AReportThatCannotBeReadIsNotPrinted) {
    const auto e = run({"NOSUCH.XYZ"});
    expect_handed_back(e);
    EXPECT_TRUE(visits.empty());

    write_report(data / "OLD.XYZ", 2);
    keys({'x'});
    const auto old = run({"OLD.XYZ"});
    expect_handed_back(old);
    EXPECT_TRUE(visits.empty());
    // Taken from the screen recorded at the key wait, because the exit writes "Loading Previous
    // Program..." on the same row 23 afterwards.
    const std::string shown = print_test::recording_source::row(keys_in.screens.back(), 23);
    EXPECT_EQ(shown.substr(0, 45), "First Run Maint to Convert Old XYZ File (OLD.");
}

TEST_F(PrintStartup, ABadReportNameIsRefused) {
    // A path upwards, a forward slash, a DOS device name, and a base name of 11 characters where
    // DOS allows 8.
    for (const char* name : {"..\\X.XYZ", "A/B.XYZ", "PRN.XYZ", "TOOLONGNAME.XYZ"}) {
        visits.clear();
        keys({key::enter});
        const auto e = run({name});
        expect_handed_back(e);
        EXPECT_TRUE(visits.empty());
        EXPECT_NE(box_text().find("WARNING: Bad report name <"), std::string::npos) << name;
    }
}

// The name before the extension decides, in upper or lower case: "defaults.xyz" and "DEFAULTS" go
// to the defaults directory, while DEFAULT.XYZ, without the S, is an ordinary report. The name
// itself is appended unchanged.
TEST_F(PrintStartup, ReportDirectoryByName) {
    run({});   // takes the settings
    struct {
        const char* name;
        const char* dir;
    } cases[] = {{"defaults.xyz", "C:\\DEFAULTS\\"}, {"DEFAULTS", "C:\\DEFAULTS\\"}, {"DEFAULT.XYZ", "C:\\DATA\\"},
                 {"SMITH.XYZ", "C:\\DATA\\"}};
    for (const auto& c : cases) EXPECT_EQ(report_path_of(c.name), std::string(c.dir) + c.name);
}

TEST_F(PrintStartup, QueueRunVisitsUnmarkedReportsAndTheyLeaveTheQueue) {
    for (const char* r : {"ONE.XYZ", "TWO.XYZ", "FOUR.XYZ", "FIVE.XYZ"}) write_report(data / r);
    // \xD4 is 'T' with bit 7 set (0x54 | 0x80), so TWO.XYZ counts as done already. MISSING.XYZ has
    // no file, the 120 L's are too long for a name, and FIVE.XYZ has no line end. That leaves ONE
    // and FOUR to be visited.
    const std::string queue = std::string("ONE.XYZ\r\n") + "\xD4WO.XYZ\n" + "MISSING.XYZ\n" + "\n" +
                              std::string(120, 'L') + "\n" + "FOUR.XYZ\r\n" + "FIVE.XYZ";
    std::ofstream(data / "PRINT.XYQ", std::ios::binary) << queue;
    // A local type with a static function, which the captureless hook below can call.
    struct marks_seen {
        static void check() {
            // The reports run before this one are marked done on disk.
            const std::string now = read(data / "PRINT.XYQ");
            // The hook has already recorded the current report, so two visits mean that FOUR is in
            // the menus and ONE is finished. Its mark must be in the file by then, not just in a
            // buffer, since the file is read here through a second stream.
            if (visits.size() == 2) {
                EXPECT_EQ(static_cast<uint8_t>(now[0]), 'O' | 0x80);
            }
        }
    };
    phooks.main_menu = nullptr;
    install_hooks();
    // Keeps the recording hook so that the new one can run it first; static because a captureless
    // lambda can use it only that way.
    static auto* outer = phooks.main_menu;
    phooks.main_menu = [](int argc, char** argv) {
        outer(argc, argv);
        marks_seen::check();
    };
    // print_program binds its own hooks; the menus are bound after that.
    keys({key::enter});   // the warning about the unread lines
    const auto e = run({"PRINT.XYQ"});
    expect_handed_back(e);
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].report, "ONE.XYZ");
    EXPECT_EQ(visits[1].report, "FOUR.XYZ");
    for (const auto& v : visits) {
        // The reports have no stateline in their headers, so the queue run supplies the default
        // one for item A as argument 2.
        EXPECT_EQ(v.arg2, default_stateline_a);
        EXPECT_EQ(v.resume, 1);
        EXPECT_EQ(v.queue_f, 'F');
        // The start of the job is pushed as if typed: item A, one copy, then F3 twice.
        EXPECT_EQ(v.keys, (std::vector<key_code>{'A', '1', key::f3, key::f3}));
    }
    // The reports dealt with leave the queue, printed or not (the warning names
    // those not printed); the line without a line end is untouched.
    EXPECT_EQ(read(data / "PRINT.XYQ"), "FIVE.XYZ");
    const std::string warned = box_text();
    EXPECT_NE(warned.find("Queued reports not printed: MISSING.XYZ LLLL"), std::string::npos) << warned;
    EXPECT_EQ(pstate.queue_name, "PRINT.XYQ");
}

// The version is the last character of a stateline, and '5' there makes ck_stateline refuse it.
// The refusal costs only this one report: TWO is still visited, and the line of BAD.XYZ leaves the
// queue like those of the printed ones.
TEST_F(PrintStartup, AQueuedReportWithABadKeptStatelineIsPassedOver) {
    std::string bad = default_stateline_a;
    bad.back() = '5';
    write_report(data / "ONE.XYZ");
    write_report(data / "BAD.XYZ", 5, 0, bad);
    write_report(data / "TWO.XYZ");
    const std::string queue = "ONE.XYZ\r\nBAD.XYZ\r\nTWO.XYZ\r\n";
    std::ofstream(data / "PRINT.XYQ", std::ios::binary) << queue;
    install_hooks();
    keys({key::enter});   // the warning about BAD.XYZ
    const auto e = run({"PRINT.XYQ"});
    expect_handed_back(e);
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].report, "ONE.XYZ");
    EXPECT_EQ(visits[1].report, "TWO.XYZ");
    const std::string warned = box_text();
    EXPECT_NE(warned.find("Queued report BAD.XYZ not printed: ck_stateline() bad ver"), std::string::npos) << warned;
    EXPECT_EQ(read(data / "PRINT.XYQ"), "");
}

// A report's header asks for endless copies of nine, with debug and trace:
// the unattended queue run prints one copy of it, says so, and takes neither
// flag from the header.
// The terminal gone during a queued job: the job was stopped, and the queue
// run ends there, with that report and the ones after it still queued.
TEST_F(PrintStartup, AQueueRunEndsWithItsTerminal) {
    for (const char* r : {"ONE.XYZ", "TWO.XYZ"}) write_report(data / r);
    std::ofstream(data / "PRINT.XYQ", std::ios::binary) << "ONE.XYZ\r\nTWO.XYZ\r\n";
    // The terminal counts as gone from the start, yet ONE still reaches the menus: the queue run
    // looks for this after a job, before it marks the line.
    static struct hung_up : keys::queue_source {
        bool gone() override { return true; }
    } terminal;
    keys::set_source(&terminal);
    expect_handed_back(run({"PRINT.XYQ"}));
    keys::set_source(nullptr);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].report, "ONE.XYZ");
    // ONE is not marked either, because its job was cut short; a later queue run starts again with
    // it.
    EXPECT_EQ(read(data / "PRINT.XYQ"), "ONE.XYZ\r\nTWO.XYZ\r\n");
}

// Only the lines marked done and empty lines are taken out; what is not
// marked (a line added while the queue ran) stays, in its order.
TEST_F(PrintStartup, DoneLinesLeaveTheQueueFile) {
    // \xC1 and \xC2 are 'A' and 'B' with bit 7 set. In the second row both marked lines and the
    // two empty ones ("\r\n" and "\n") go, while NEW and LAST keep their order and their own kinds
    // of line end.
    struct {
        std::string before, after;
    } cases[] = {
        {"\xC1.XYZ\r\n\xC2.XYZ\n", ""},
        {"\xC1.XYZ\r\nNEW.XYZ\r\n\xC2.XYZ\n\r\n\nLAST.XYZ\n", "NEW.XYZ\r\nLAST.XYZ\n"},
        {"\xC1.XYZ\nHALF.X", "HALF.X"},
        {"A.XYZ\nB.XYZ\n", "A.XYZ\nB.XYZ\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::ofstream(data / "Q.XYQ", std::ios::binary) << c.before;
        std::FILE* f = std::fopen((data / "Q.XYQ").c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        queue_line l;
        // Leaves the stream at the end of the file, as after a queue run, so drop_done_queue_lines
        // has to go back to the start by itself.
        while (read_queue_line(f, l)) {
        }
        drop_done_queue_lines(f);
        // Closed before the comparison, so that everything written has reached the file.
        std::fclose(f);
        EXPECT_EQ(read(data / "Q.XYQ"), c.after) << c.before;
    }
}

TEST_F(PrintStartup, AQueuedReportNeverPrintsEndlessCopies) {
    std::string endless = default_stateline_a;
    // The fields of a stateline have fixed places, so each replacement keeps the length. Index 3
    // is the copies digit, as in "J~C1~".
    endless.replace(3, 1, "9").replace(4 + 6, 1, "N").replace(4 + 36, 2, "TT");
    write_report(data / "ONE.XYZ", 5, 0, endless);
    write_report(data / "TWO.XYZ", 5, 0, std::string(default_stateline_a).replace(3, 1, "3"));
    std::ofstream(data / "PRINT.XYQ", std::ios::binary) << "ONE.XYZ\r\nTWO.XYZ\r\n";
    keys({key::enter});   // the warning at the end of the queue
    // The variable holds for the whole process, so it is removed right after the run, before an
    // ASSERT could leave the case early.
    setenv("ZUNDER_DEVELOPER", "ABC\t\tnoshell", 1);   // even where the office has developer mode
    expect_handed_back(run({"PRINT.XYQ"}));
    unsetenv("ZUNDER_DEVELOPER");
    ASSERT_EQ(visits.size(), 2u);
    // The nine of the header has become a one before the keys were pushed.
    EXPECT_EQ(visits[0].keys, (std::vector<key_code>{'A', '1', key::f3, key::f3}));
    EXPECT_EQ(visits[0].endless_copies, 'F');
    EXPECT_EQ(visits[0].debug_mode, 0);
    EXPECT_EQ(visits[0].trace_mode, 0);
    // A number of copies is kept.
    EXPECT_EQ(visits[1].keys, (std::vector<key_code>{'A', '3', key::f3, key::f3}));
    const std::string warned = box_text();
    EXPECT_NE(warned.find("Endless copies are not printed from the queue; printed once: ONE.XYZ"), std::string::npos)
        << warned;
}

TEST_F(PrintStartup, QueueFileWithALowerCaseQAndNoFile) {
    write_report(data / "ONE.XYZ");
    std::ofstream(data / "LOW.XYq", std::ios::binary) << "ONE.XYZ\n";
    // The file is run as a queue although the last letter of its extension is a lower-case q.
    expect_handed_back(run({"LOW.XYq"}));
    EXPECT_EQ(visits.size(), 1u);

    keys({key::enter});
    expect_handed_back(run({"NONE.XYQ"}));
    EXPECT_NE(box_text().find("Cannot open print queue file"), std::string::npos);

    // A queue file that is a link is not opened: its marks would go into the
    // file it points to.
    const fs::path outside = root / "outside";
    std::ofstream(outside, std::ios::binary) << "ONE.XYZ\n";
    fs::create_symlink(outside, data / "LINK.XYQ");
    keys({key::enter});
    expect_handed_back(run({"LINK.XYQ"}));
    EXPECT_NE(box_text().find("Cannot open print queue file"), std::string::npos);
    EXPECT_EQ(read(outside), "ONE.XYZ\n");
    // Still the one visit from LOW.XYq: the list is not cleared between the runs, so this shows
    // that neither refused queue file reached the menus.
    EXPECT_EQ(visits.size(), 1u);
}

// Reads and marks share one stream, so each call has to leave it at the start of the next line.
// The offsets show this: "A.X\r\n" takes 5 bytes and "B.X\n" 4, which puts the lines at 0, 5 and
// 9.
TEST_F(PrintStartup, QueueLineReader) {
    const fs::path p = root / "q";
    std::ofstream(p, std::ios::binary) << "A.X\r\nB.X\n\xC3.X\nlast";
    std::FILE* f = std::fopen(p.c_str(), "r+b");
    // Reused for all reads, so read_queue_line has to set every field anew; a done flag left over
    // would spoil the next line.
    queue_line l;
    ASSERT_TRUE(read_queue_line(f, l));
    EXPECT_EQ(l.name, "A.X");
    EXPECT_EQ(l.offset, 0);
    EXPECT_FALSE(l.done);
    ASSERT_TRUE(read_queue_line(f, l));
    EXPECT_EQ(l.name, "B.X");
    EXPECT_EQ(l.offset, 5);
    ASSERT_TRUE(mark_queue_line(f, l, true));
    ASSERT_TRUE(read_queue_line(f, l));   // the mark moved on past B's line
    EXPECT_TRUE(l.done);
    EXPECT_EQ(l.offset, 9);
    EXPECT_FALSE(read_queue_line(f, l));   // no line end: not a line
    std::fclose(f);
    EXPECT_EQ(read(p), "A.X\r\n\xC2.X\n\xC3.X\nlast");

    // Marks never make or unmake a line end or blank.
    std::ofstream(p, std::ios::binary) << "\x8A\xB5\n \n";
    f = std::fopen(p.c_str(), "r+b");
    // \x8A is a line feed with bit 7 set. Clearing the bit would split the line, and setting it on
    // a blank would change what the line is, so mark_queue_line leaves both bytes alone, still
    // reports success and moves on.
    ASSERT_TRUE(read_queue_line(f, l));
    EXPECT_TRUE(l.done);
    ASSERT_TRUE(mark_queue_line(f, l, false));
    ASSERT_TRUE(read_queue_line(f, l));
    EXPECT_EQ(l.name, " ");
    ASSERT_TRUE(mark_queue_line(f, l, true));
    EXPECT_FALSE(read_queue_line(f, l));
    std::fclose(f);
    EXPECT_EQ(read(p), "\x8A\xB5\n \n");

    // A line is never held whole: past a name's length the rest is passed
    // over, and the line is too long; the next line is read as usual.
    struct {
        // 98 characters is the longest name and 99 the first too long, whichever line end follows.
        // The last row is a line of 20 MiB.
        size_t length;
        const char* end;
        bool too_long;
    } cases[] = {{98, "\r\n", false}, {98, "\n", false}, {99, "\r\n", true}, {100, "\n", true},
                 {20u << 20, "\r\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::ofstream(p, std::ios::binary | std::ios::trunc) << std::string(c.length, 'N') << c.end << "NEXT.XYZ\n";
        f = std::fopen(p.c_str(), "r+b");
        ASSERT_TRUE(read_queue_line(f, l));
        EXPECT_EQ(l.too_long, c.too_long);
        // At most the 98 characters and two more, the length of a CR LF, may be kept of a line.
        EXPECT_LE(l.name.size(), static_cast<size_t>(queue_name_max) + 2);
        if (!c.too_long) {
            EXPECT_EQ(l.name, std::string(c.length, 'N'));
        }
        // For a line that is too long the name holds just its start, so its length does not tell
        // where the next line begins; mark_queue_line has to find the line end in the file.
        ASSERT_TRUE(mark_queue_line(f, l, true));
        ASSERT_TRUE(read_queue_line(f, l));
        EXPECT_EQ(l.name, "NEXT.XYZ");
        std::fclose(f);
        EXPECT_EQ(static_cast<uint8_t>(read(p)[0]), 'N' | 0x80);
    }
}

// C and F starts resume with the item, the copies and two F3 keys pushed; F alone takes the
// stateline from the report header and does nothing when that is empty. J pushes no F3 and needs
// further words, which become the return command. K pushes its text key by key, so "K~B^2~" gives
// B, ^ and 2.
TEST_F(PrintStartup, StartLettersOfTheStateline) {
    run({});   // settings
    const std::string j = std::string(default_stateline_c).replace(0, 1, "J");
    struct start {
        std::vector<std::string> args;
        const char* kept;   // the report header's stateline
        int resume;
        std::vector<key_code> keys;
        const char* warning;
        const char* return_command;
    } cases[] = {
        {{"R.XYZ", default_stateline_c}, "", 1, {'C', '1', key::f3, key::f3}, nullptr, return_cmd},
        {{"R.XYZ", "c" + std::string(default_stateline_a).substr(1)}, "", 1, {'A', '1', key::f3, key::f3}, nullptr, return_cmd},
        {{"R.XYZ", "F"}, default_stateline_c, 1, {'C', '1', key::f3, key::f3}, nullptr, return_cmd},
        {{"R.XYZ", "F"}, "", 0, {}, nullptr, return_cmd},
        {{"R.XYZ", default_stateline_a}, "", 1, {'A', '1', key::f3, key::f3}, nullptr, return_cmd},
        {{"R.XYZ", j, "C:\\RPT\\rptentry.exe", "R.XYZ", "DRAW"}, "", 1, {'C', '1'}, nullptr,
         "C:\\RPT\\rptentry.exe R.XYZ DRAW"},
        {{"R.XYZ", j}, "", 0, {}, "WARNING: Bad argv[2] <J~C1~", return_cmd},
        {{"R.XYZ", "K~B^2~"}, "", 0, {'B', '^', '2'}, nullptr, return_cmd},
        {{"R.XYZ", "Z~A1~"}, "", 0, {}, "WARNING: Bad argv[2] <Z~A1~>.", return_cmd},
    };
    for (auto& c : cases) {
        // Comes first, because the header text and the state set below would otherwise be reset
        // again.
        reset_report_state();
        bytes::put_text(report.loaded_header, header_at::stateline, stateline_width, c.kept);
        // The return command is kept twice, in pstate and in the loader block, and a J start
        // replaces both. Each row therefore begins with both restored.
        pstate.return_command = return_cmd;
        set_return_command(return_cmd);
        // Starts as 'N' so that the change to 'F' made by an F start can be seen.
        pstate.st.queue_f = 'N';
        clear_pushed_keys();
        keys_in.screens.clear();
        keys_in.words.clear();
        if (c.warning) keys({key::enter});
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "rptprint");
        take_over_stateline(args);
        EXPECT_EQ(pstate.resume_flag, c.resume) << c.args[1];
        std::vector<key_code> pushed;
        while (pushed_key_top() >= 0) pushed.push_back(get_key());
        EXPECT_EQ(pushed, c.keys) << c.args[1];
        if (c.warning) {
            EXPECT_NE(box_text().find(c.warning), std::string::npos) << box_text();
        } else {
            EXPECT_TRUE(keys_in.screens.empty()) << box_text();
        }
        EXPECT_EQ(pstate.return_command, c.return_command);
        EXPECT_EQ(return_command(), c.return_command);
        if (c.resume && c.args[1][0] != 'J') {
            EXPECT_EQ(pstate.st.queue_f, c.args[1][0] == 'F' ? 'F' : 'N');
        }
        // A stateline given with a small first letter, as in the "c" row, is kept with a capital
        // one.
        if (c.resume) {
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(pstate.stateline[0])));
        }
    }
}

// Item A is 2-40.PAK or 2-4-A.PAK. Item C may be a PAK with the client's number (2-412.PAK for
// client 12), which goes before the general 2-4-X.PAK. Items B and D become single page menus for
// A and C when they have no PAK of their own, but D only if C exists.
TEST_F(PrintStartup, MenuItemsFromThePaksFound) {
    run({});   // settings
    struct {
        std::set<std::string> found;
        uint16_t client;
        const char* a;   // expected PAK names (empty: none), titles of fixed items
        const char* b;
        const char* c;
        const char* d;
        bool e_present;
    } cases[] = {
        {{"2-4-A.PAK"}, 0, "2-4-A.PAK", "Single page menu for above item A.", "", "", false},
        {{"2-40.PAK"}, 0, "2-40.PAK", "Single page menu for above item A.", "", "", false},
        {{"2-4-A.PAK", "2-4-B.PAK", "2-4-C.PAK", "2-4-E.PAK"}, 0, "2-4-A.PAK", "2-4-B.PAK", "2-4-C.PAK",
         "Single page menu for above item C.", true},
        {{"2-4-A.PAK", "2-412.PAK", "2-4-X.PAK"}, 12, "2-4-A.PAK", "Single page menu for above item A.", "2-412.PAK",
         "Single page menu for above item C.", false},
        {{"2-4-A.PAK", "2-4-X.PAK"}, 12, "2-4-A.PAK", "Single page menu for above item A.", "2-4-X.PAK",
         "Single page menu for above item C.", false},
        // No client chosen: the client's number is empty in the name.
        {{"2-4-A.PAK", "2-4.PAK", "2-4-X.PAK"}, 0, "2-4-A.PAK", "Single page menu for above item A.", "2-4.PAK",
         "Single page menu for above item C.", false},
        {{"2-40.PAK", "2-412.PAK"}, 0, "2-40.PAK", "Single page menu for above item A.", "", "", false},
        {{"2-4-A.PAK", "2-4-D.PAK"}, 0, "2-4-A.PAK", "Single page menu for above item A.", "", "2-4-D.PAK", false},
    };
    for (const auto& c : cases) {
        paks = c.found;
        pstate.document_numbers = {};
        pstate.document_numbers[doc_client] = c.client;
        pstate.report_name = "R.XYZ";
        p_init();
        const auto& m = pstate.menu_items;
        auto name = [](const menu_item& i) {
            return i.pak_file.empty() ? std::string() : i.pak_file.substr(i.pak_file.rfind('\\') + 1);
        };
        // An item without a PAK is known by its title, one with a PAK by its file name, so a
        // single expected text serves both.
        auto shown = [&](const menu_item& i) { return i.pak_file.empty() ? i.title : name(i); };
        EXPECT_EQ(name(m[0]), c.a);
        EXPECT_EQ(m[0].pak_file, "C:\\PAK\\" + name(m[0]));
        EXPECT_EQ(shown(m[1]), c.b);
        EXPECT_EQ(m[1].present, 1);
        // A PAK has the printer from its head, here 1 from the fake reader; a single page menu has
        // the mark single_page_item in the same field.
        EXPECT_EQ(m[1].printer, m[1].pak_file.empty() ? single_page_item : 1);
        EXPECT_EQ(shown(m[2]), c.c);
        // Tests the first character of the expected text: an empty text means the item must be
        // absent.
        EXPECT_EQ(m[2].present, *c.c ? 1 : 0);
        EXPECT_EQ(shown(m[3]), c.d);
        EXPECT_EQ(m[3].present, *c.d ? 1 : 0);
        EXPECT_EQ(m[4].present, c.e_present ? 1 : 0);
        EXPECT_EQ(m[9].present, 0);
    }
}

// Item A is the one PAK a report cannot do without. p_init ends the program through the error box,
// yet with code 0 and the return command handed over.
TEST_F(PrintStartup, WithoutItemAThePrintProgramEnds) {
    run({});
    paks = {};
    pstate.report_name = "R.XYZ";
    keys({key::enter});
    try {
        p_init();
        FAIL();
    } catch (const program_exit& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(box_text(), "ERROR: No find ?0.PAK or ?-A.PAK. {L0 [C:\\PAK\\2-40.PAK]}.");
    EXPECT_EQ(next_command(), return_cmd);
}

TEST_F(PrintStartup, MiscDataChecks) {
    run({});
    struct {
        // The marker may have up to 28 characters: the 6 of ":TROV:" and 22 more pass, 23 more are
        // refused. Behind the data only the start is compared, so ":END:MORE" is accepted.
        std::string marker;
        uint16_t size;
        std::string end;
        const char* message;
    } cases[] = {
        {":TROV:X", 212, ":END:", nullptr},
        {":TROV:X", 2000, ":END:MORE", nullptr},
        {":TROV:X", 211, ":END:", "ERROR: p_init() zunder.com misc data size to small."},
        {":TROV:" + std::string(22, 'x'), 212, ":END:", nullptr},   // 28 characters
        {":TROV:" + std::string(23, 'x'), 212, ":END:", "ERROR: p_init() Incorrect zunder.com."},
        {":TRUV:X", 212, ":END:", "ERROR: p_init() Incorrect zunder.com."},
        {":TROV:X", 212, ":ENDX", "ERROR: p_init() Incorrect zunder.com. No find :END:."},
        {":TROV:X", 4000, ":END:", "ERROR: p_init() Incorrect zunder.com. No find :END:."},
    };
    for (const auto& c : cases) {
        set_misc_data(c.marker, c.size, c.end);
        pstate.report_name = "R.XYZ";
        // Clears what the previous row left, so that box_text shows the box of this row.
        keys_in.words.clear();
        keys_in.screens.clear();
        if (c.message) keys({key::enter});
        bool ended = false;
        try {
            p_init();
        } catch (const program_exit& e) {
            ended = true;
            EXPECT_EQ(e.code, 0);
        }
        EXPECT_EQ(ended, c.message != nullptr) << c.marker << " " << c.size;
        if (c.message) {
            EXPECT_EQ(box_text(), c.message);
        } else {
            // Behind the marker come its closing zero and the two-byte size, hence the 3: for
            // ":TROV:X" the data start 10 bytes into the area.
            EXPECT_EQ(pstate.misc_data_bytes, lb::at(lb::misc_data) + c.marker.size() + 3);
        }
    }
}

TEST_F(PrintStartup, PrintOffsetsAndFileSizes) {
    run({});
    write_report(data / "R.XYZ");
    std::ofstream(root / "ADD" / "R.XYA") << "12345";
    // One byte holds both offsets, the top lines in the upper four bits and the margin in the
    // lower four: 0x23 gives 2 and 3, 0xF1 gives 15 and 1.
    for (auto [byte, top, margin] : {std::tuple{0x23, 2, 3}, {0x00, 0, 0}, {0xF1, 15, 1}}) {
        block[lb::at(lb::print_offsets)] = static_cast<uint8_t>(byte);
        pstate.report_name = "R.XYZ";
        p_init();
        EXPECT_EQ(pstate.top_lines, top);
        EXPECT_EQ(pstate.margin_add, margin);
    }
    // The 128 bytes of the header and the body mark. The addenda file is found by the report's
    // base name with the extension XYA.
    EXPECT_EQ(pstate.report_file_size, 129);
    EXPECT_EQ(pstate.addenda_file_size, 5);
    EXPECT_EQ(pstate.report_base, "R");
}

TEST_F(PrintStartup, ExitWithCodeWaitsForEnterBeforeTheSlotIsWritten) {
    // Notes the next command at each key read, which shows what the slot held while the program
    // was still waiting.
    struct slot_source : print_test::recording_source {
        std::vector<std::string> slots;
        bool read_key_word(uint16_t& w) override {
            slots.push_back(next_command());
            return recording_source::read_key_word(w);
        }
    } src;
    keys::set_source(&src);
    src.words = {'x', key::enter};
    run({});   // settings and the block
    // The run above ended by writing the return command into the slot, so a different value has to
    // go back in before the exit under test.
    set_next_command("SELKO.EXE");
    src.slots.clear();
    src.words = {'x', key::enter};
    try {
        exit_print(8, "Memory allocation error.");
    } catch (const program_exit& e) {
        EXPECT_EQ(e.code, 8);
    }
    // Two reads, because 'x' does not end the wait and Enter does; at both the slot was still
    // untouched.
    EXPECT_EQ(src.slots, (std::vector<std::string>{"SELKO.EXE", "SELKO.EXE"}));
    EXPECT_EQ(next_command(), return_cmd);
    EXPECT_EQ(print_test::recording_source::row(src.screens.back(), 24).substr(0, 21), "Hit RETURN when ready");
    // src is local to this case, so the fixture's key source is put back before src goes out of
    // scope.
    keys::set_source(&keys_in);
}

// A command of 125 characters is too long for the slot. It is left out whole, not cut short, and a
// message on row 22 says so.
TEST_F(PrintStartup, AReturnCommandThatDoesNotFitIsNotWritten) {
    run({});
    pstate.return_command = std::string(125, 'r');
    set_next_command("SELKO.EXE");
    try {
        exit_print(0, "");
    } catch (const program_exit&) {
    }
    EXPECT_EQ(next_command(), "SELKO.EXE");
    EXPECT_EQ(recording_row(22).substr(0, 22), "Return command does no");
}

}  // namespace
