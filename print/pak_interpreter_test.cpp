#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/host_file.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "print/pak_interpreter.h"
#include "tests/support/screen_text.h"
#include "print/pak_reader.h"
#include "print/print_state.h"
#include "print/printer_config.h"
#include "tests/unit/print_fixture.h"

namespace fs = std::filesystem;

namespace {

// Carries the exit code and message out of propak, because the code behind a fatal error counts on
// not being reached. A null message becomes an empty string.
struct ended : std::runtime_error {
    int code;
    std::string text;
    ended(int c, const char* t) : std::runtime_error("ended"), code(c), text(t ? t : "") {}
};
void throwing_exit(int code, const char* text) { throw ended(code, text); }

// What the interpreter sent: printed pages as "[P n]" and bytes as they came.
std::string output;
int opened = 0, closed = 0, jobs_started = 0, jobs_ended = 0, queue_saves = 0;
std::string queue_calls;   // Q: saved for the queue, U: saved back as it was
struct process_end {};

struct Interpreter : ::testing::Test {
    fs::path root;
    std::array<uint8_t, lb::block_size> image{};
    void SetUp() override {
        root = fs::temp_directory_path() / ("pak-run-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "PAK");
        dos::reset();
        ASSERT_TRUE(dos::map_drive('C', root.string(), false));
        dos::set_drive(2);
        set_text(lb::path_drive(PAKPATH), lb::drive_width, "C:");
        set_text(lb::path_dir(PAKPATH), lb::dir_width, "\\PAK\\");
        image[lb::marker] = lb::marker_value;
        attach_loader_block(image);
        loader_block.settings = image.data() + lb::settings;
        set_exit_routine(throwing_exit);
        keys::set_end_of_input_handler([] {});
        keys::set_source(nullptr);
        clear_pushed_keys();
        print_test::reset_print_tables({1, 0, 0, 2, "Dot", "LPT1"}, {2, 1, 1, 3, "Laser", "LPT2"});
        pstate.current_printer = 1;
        pstate.auto_printer = 'F';
        pstate.report_name = "SMITH.XYZ";
        output.clear();
        opened = closed = jobs_started = jobs_ended = queue_saves = 0;
        queue_calls.clear();
        run_hooks = pak_run_hooks{};
        run_hooks.mappage = [](int page) { output += "[P" + std::to_string(page) + "]"; return page >= 1 && page <= 6; };
        run_hooks.prtstr = [](const std::string& b) { output += b; };
        run_hooks.prtopen = [] { ++opened; };
        run_hooks.prtclose = [] { ++closed; };
        run_hooks.start_job = [] { ++jobs_started; };
        run_hooks.end_job = [] { ++jobs_ended; };
        run_hooks.save_for_queue = [](bool queued) {
            ++queue_saves;
            queue_calls += queued ? 'Q' : 'U';
            return 0;
        };
        run_hooks.end_process = [](int) { throw process_end{}; };
    }
    void TearDown() override {
        run_hooks = pak_run_hooks{};
        loader_block.settings = nullptr;
        detach_loader_block();
        set_exit_routine(nullptr);
        keys::set_end_of_input_handler(nullptr);
        dos::reset();
        fs::remove_all(root);
    }
    void set_text(size_t off, size_t width, const char* text) {
        std::memset(image.data() + off, 0, width);
        std::memcpy(image.data() + off, text, std::strlen(text));
    }
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(root / name, std::ios::binary) << text;
        return "C:\\" + name;
    }
    // Runs a PAK of the given blocks and returns what reached the printer.
    std::string run(const std::string& blocks) {
        const std::string name = write("R.PAK", "V 071387\nT Run\n" + blocks);
        propak(name, -1, 0, 0, 0);
        return output;
    }
};

// numbers must hold the five values loadpak asks for, the second being the repeat count. commands
// must end in a newline, or the closing star would join the last command.
std::string block(const std::string& numbers, const std::string& commands, const std::string& name = "B") {
    return "T " + name + "\nN " + numbers + "\n" + commands + "*\n";
}

TEST_F(Interpreter, CopiesPagesAndJumps) {
    EXPECT_EQ(run(block("1 3 0 0 0", "C \"x\"\n")), "xxx");
    output.clear();
    // A jump into another block runs it from the label once, then the blocks after it.
    EXPECT_EQ(run(block("1 1 0 0 0", "C \"a\"\nG THERE\nC \"never\"\n") +
                  block("2 2 0 0 0", "C \"b\"\n: THERE\nC \"c\"\n") + block("3 1 0 0 0", "P 4\n")),
              "ac[P4]");
    output.clear();
    EXPECT_THROW(run(block("1 1 0 0 0", "G NOWHERE\n")), ended);
}

TEST_F(Interpreter, PrinterKindMasks) {
    // Digits before the slash select printer kinds and those after it feeds; a command without
    // digits runs on both printers. Printer 1 is of kind 2, so C3 and C/1 are skipped; printer 2
    // runs everything but C2.
    const std::string b = block("1 1 0 0 0", "C3 \"k3\"\nC2 \"k2\"\nC \"all\"\nC/1 \"feed1\"\n");
    EXPECT_EQ(run(b), "k2all");
    output.clear();
    pstate.current_printer = 2;
    EXPECT_EQ(run(b), "k3allfeed1");
}

TEST_F(Interpreter, FileTestsAndComparisons) {
    write("HERE.TXT", "x");
    // out is "s" when the test falls through and "j" when it jumps. The J rows show that letter
    // case counts, that Y or N picks the result that jumps, and that "ab" equals "abc", the first
    // text being the beginning of the second.
    struct { std::string line; std::string out; } cases[] = {
        {"I \"Y\" \"C:\\HERE.TXT\" \"L\"", "j"},    // Y jumps when the file exists
        {"I \"Y\" \"C:\\NONE.TXT\" \"L\"", "s"},
        {"I \"N\" \"C:\\NONE.TXT\" \"L\"", "j"},    // N jumps when it does not
        {"I \"N\" \"C:\\HERE.TXT\" \"L\"", "s"},
        {"I \"?\" \"C:\\HERE.TXT\" \"L\"", "j"},
        {"J \"N\" \"abc\" \"==\" \"ABC\" \"L\"", "j"},
        {"J \"Y\" \"abc\" \"==\" \"ABC\" \"L\"", "s"},
        {"J \"Y\" \"ab\" \"==\" \"abc\" \"L\"", "j"},
        {"J \"Y\" \"ab\" \"!=\" \"abc\" \"L\"", "s"},
    };
    for (const auto& c : cases) {
        output.clear();
        EXPECT_EQ(run(block("1 1 0 0 0", c.line + "\nC \"s\"\nG END\n: L\nC \"j\"\n: END\n")), c.out) << c.line;
    }
    EXPECT_THROW(run(block("1 1 0 0 0", "I \"Y\" \"x\"\n")), ended);
    EXPECT_THROW(run(block("1 1 0 0 0", "J \"Y\" \"a\" \"<>\" \"b\" \"L\"\n: L\n")), ended);
}

TEST_F(Interpreter, CopiesLoop) {
    for (int copies : {1, 3}) {
        output.clear();
        pstate.copies_count = copies;
        // L jumps back copies_count - 1 times: with 3 copies the body prints ppp, then the bar
        // follows once.
        EXPECT_EQ(run(block("1 1 0 0 0", ": TOP\nC \"p\"\nL TOP\nC \"|\"\n")), std::string(copies, 'p') + "|");
    }
}

TEST_F(Interpreter, TheBlockNameStaysInsideTheFrame) {
    // The print screens' frame has its right border in column 79.
    const struct {
        std::string name, shown;
    } cases[] = {
        {"Short", "Short" + std::string(71, ' ')},
        {std::string(90, 'N'), std::string(76, 'N')},
    };
    for (const auto& c : cases) {
        put_text(21, 79, "|", 3);
        write("R.PAK", "V 071387\nT Run\n" + block("1 1 0 0 0", "C \"x\"\n", c.name));
        propak("C:\\R.PAK", -1, 1, 21, 3);
        EXPECT_EQ(screen_text(21, 3, 76), c.shown) << c.name;
        EXPECT_EQ(screen_text(21, 79, 1), "|") << c.name;
        output.clear();
    }
}

TEST_F(Interpreter, ExitCommand) {
    try {
        // byte_data keeps a leading zero of an X line as 255, since it drops zero bytes elsewhere;
        // the code that arrives here must be 0 again.
        run(block("1 1 0 0 0", "X 0\n"));
        FAIL();
    } catch (const ended& e) {
        EXPECT_EQ(e.code, 0);
    }
    try {
        run(block("1 1 0 0 0", "X 3 \"Done\"\n"));
        FAIL();
    } catch (const ended& e) {
        EXPECT_EQ(e.code, 3);
        EXPECT_EQ(e.text, "Done");
    }
}

TEST_F(Interpreter, OutputSwitchAndUndefinedPage) {
    run(block("1 1 0 0 0", "D OUT.PRN\nC \"x\"\nD\n"));
    EXPECT_EQ(pstate.output_override, "");
    EXPECT_EQ(jobs_ended, 1);      // only when leaving the printer's own output
    EXPECT_EQ(jobs_started, 1);    // back on the printer's own output
    EXPECT_EQ(opened, 2);
    output.clear();
    // A page without a layout prints empty and the run goes on.
    EXPECT_EQ(run(block("1 1 0 0 0", "P 9\nC \"after\"\n")), "[P9]after");
    EXPECT_EQ(pstate.stop_flag, 0);
}

TEST_F(Interpreter, QueueHandOffRunsTheQueuePakOnce) {
    // The stream is a temporary, so the file is closed at the end of this statement, before propak
    // opens it. It lies in the directory set for PAKPATH, not beside R.PAK.
    std::ofstream(root / "PAK" / "2-4-Q.PAK") << "V 071387\nT Queue\n" + block("1 1 0 0 0", "C \"queued\"\n");
    pstate.st.queue_f = 'N';
    EXPECT_EQ(run(block("1 1 0 0 0", "C \"printed\"\n")), "queued");
    EXPECT_EQ(queue_saves, 1);
    EXPECT_EQ(pstate.stateline[0], 'Q');
    EXPECT_EQ(in_queue_handoff, 0);
    EXPECT_EQ(*pak_table[0].name, "B");   // the requested PAK is loaded again
}

// Writes that stop after some bytes, as on a disk that fills.
size_t bytes_left = 0;
ssize_t filling_writer(int fd, const void* data, size_t n, off_t offset) {
    if (bytes_left == 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t k = std::min(n, bytes_left);
    bytes_left -= k;
    return offset < 0 ? ::write(fd, data, k) : ::pwrite(fd, data, k, offset);
}

TEST_F(Interpreter, AQueueLineThatCannotBeAddedIsToldAndTheReportIsNotQueued) {
    std::ofstream(root / "PAK" / "2-4-Q.PAK")
        << "V 071387\nT Queue\n" + block("1 1 0 0 0", "E C:\\PRINT.XYQ SMITH.XYZ\nC \"added\"\n");
    const std::string before = "JONES.XYZ\r\n";
    struct {
        const char* name;
        bool folder;          // a folder in the queue file's place
        size_t bytes;         // bytes the disk takes (all: SIZE_MAX)
        const char* output;   // what followed the line
        const char* calls;
        std::string queue;    // the queue file afterwards
    } cases[] = {
        {"added", false, SIZE_MAX, "added", "Q", before + "SMITH.XYZ\r\n"},
        {"a folder in the way", true, SIZE_MAX, "", "QU", ""},
        {"a full disk", false, 0, "", "QU", before},
        {"a short write", false, 4, "", "QU", before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "PRINT.XYQ");
        if (c.folder) fs::create_directory(root / "PRINT.XYQ");
        else write("PRINT.XYQ", before);
        output.clear();
        queue_calls.clear();
        pstate.stop_flag = 0;
        pstate.st.queue_f = 'N';
        bytes_left = c.bytes;
        host_file::set_writer(filling_writer);
        run(block("1 1 0 0 0", "C \"printed\"\n"));
        host_file::set_writer(nullptr);
        EXPECT_EQ(output, c.output);
        EXPECT_EQ(queue_calls, c.calls);
        if (!c.folder) {
            std::ifstream in(root / "PRINT.XYQ", std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.queue);
        }
    }
}

TEST_F(Interpreter, ProgramsRunDirectlyOrChain) {
    const std::string fail = write("FAIL.SH", "#!/bin/sh\nexit 1\n");
    fs::permissions(root / "FAIL.SH", fs::perms::owner_all);
    pstate.st.spawn_f = 'N';
    // Both commands run a script that exits with 1. W ignores that and w is printed; Z takes it as
    // a failure and sets stop_flag, so z is not reached.
    EXPECT_EQ(run(block("1 1 0 0 0", "W C:\\FAIL.SH\nC \"w\"\nZ C:\\FAIL.SH\nC \"z\"\n")), "w");
    EXPECT_EQ(pstate.stop_flag, 1);
    pstate.stop_flag = 0;
    output.clear();
    EXPECT_EQ(run(block("1 1 0 0 0", "W C:\\MISSING.EXE\nC \"w\"\n")), "");
    pstate.stop_flag = 0;
    // Chaining leaves the program's command in slot 1 and the restart in slot 2.
    set_text(lb::slot2, lb::slot_size, "rptentry.exe SMITH");
    pstate.st.spawn_f = 'F';
    // &FILE& becomes the report name without its extension, hence SMITH in slot 1. The restart
    // text in slot 2 keeps the entry command that stood there behind the print program's own
    // command.
    EXPECT_THROW(run(block("1 1 0 0 0", "C \"a\"\nR OTHER.EXE &FILE& x\n")), process_end);
    EXPECT_EQ(block_text(lb::slot1, lb::slot_size), "OTHER.EXE SMITH x");
    const std::string restart = block_text(lb::slot2, lb::slot_size);
    EXPECT_EQ(restart.rfind("rptprint.exe SMITH.XYZ J", 0), 0u) << restart;
    EXPECT_NE(restart.find(" rptentry.exe SMITH"), std::string::npos) << restart;
    EXPECT_EQ(pstate.delete_print_data, 0);
}

// A keyword that cannot be replaced has its warning and the run goes on: an
// unknown one leaves the command nothing to do, an overflow leaves the source
// as it stands; only a shell command is never run unreplaced.
TEST_F(Interpreter, FailedReplacementGoesOn) {
    ::setenv("TEMP", std::string(130, 't').c_str(), 1);
    struct {
        std::string line;
        std::string log;   // what LOG.TXT holds afterwards ("-": no file)
        std::string out;
        int stop;
    } cases[] = {
        {"E C:\\LOG.TXT &NOSUCH&", "-", "ab", 0},
        {"{ &BOGUS&", "-", "ab", 0},
        {"E C:\\LOG.TXT x&TEMP&", "x&TEMP&\r\n", "ab", 0},
        {"R OTHER.EXE &NOSUCH&", "-", "ab", 0},
        {"S echo &TEMP& > C:\\LOG.TXT", "-", "a", 1},
    };
    for (const auto& c : cases) {
        output.clear();
        pstate.stop_flag = 0;
        fs::remove(root / "LOG.TXT");
        EXPECT_EQ(run(block("1 1 0 0 0", "C \"a\"\n" + c.line + "\nC \"b\"\n")), c.out) << c.line;
        EXPECT_EQ(pstate.stop_flag, c.stop) << c.line;
        std::ifstream in(root / "LOG.TXT", std::ios::binary);
        const std::string log = in ? std::string((std::istreambuf_iterator<char>(in)), {}) : "-";
        EXPECT_EQ(log, c.log) << c.line;
    }
    ::unsetenv("TEMP");
}

TEST_F(Interpreter, ShellCommandsSeeValuesQuoted) {
    // The value holds characters a shell acts on: a semicolon, a command substitution, spaces and
    // quotes. printf must get them as one literal argument, while the > written in the PAK line
    // itself still redirects.
    pstate.output_override = "a;touch PWNED $(touch PWNED2) 'q'";
    ::setenv("COMSPEC", "/bin/sh", 1);
    run(block("1 1 0 0 0", "S printf %s &OUTDEV& > OUT.TXT\n"));
    ::unsetenv("COMSPEC");
    std::ifstream in(root / "OUT.TXT", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, pstate.output_override);
    EXPECT_FALSE(fs::exists(root / "PWNED"));
    EXPECT_FALSE(fs::exists(root / "PWNED2"));
    EXPECT_EQ(opened, 1);   // the printer output is opened again afterwards
    EXPECT_EQ(closed, 1);
}

TEST_F(Interpreter, AppendAndDeleteFiles) {
    run(block("1 1 0 0 0", "E C:\\LOG.TXT line one\nE C:\\LOG.TXT &FILE& two\n"));
    std::ifstream in(root / "LOG.TXT", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "line one\r\nSMITH two\r\n");
    run(block("1 1 0 0 0", "K C:\\LOG.TXT\n"));
    EXPECT_FALSE(fs::exists(root / "LOG.TXT"));
}

// A terminal hung up (or a program asked to end) leaves nobody to press the
// stop key: the job stops as on the stop key, without a question.
TEST_F(Interpreter, InputGoneEndsTheRun) {
    struct gone_source : keys::queue_source {
        int polls = 0;
        bool gone() override { return ++polls > 2; }
    } g;
    keys::set_source(&g);
    pstate.printer.slot[9] = "C\x0C";
    EXPECT_EQ(run(block("1 1 0 0 0", "C \"a\"\nC \"b\"\nC \"c\"\nC \"d\"\n")), "ab\x0C");
    EXPECT_EQ(pstate.stop_flag, 1);
    keys::set_source(nullptr);
}

TEST_F(Interpreter, StopKeyEndsTheRun) {
    keys::queue_source q;
    q.words = {'x', 'p', 'Y'};
    keys::set_source(&q);
    // Slot 9 holds a whole command text, letter first, so the form feed comes from running it as a
    // C command. The stop comes before the block's first command, so neither a nor b prints.
    pstate.printer.slot[9] = "C\x0C";
    EXPECT_EQ(run(block("1 1 0 0 0", "C \"a\"\nC \"b\"\n")), "\x0C");
    EXPECT_EQ(pstate.stop_flag, 1);
    // q is local, so it must be taken away as the source before it goes out of scope.
    keys::set_source(nullptr);
}

// A wait that Esc ends (the printer file, a report at another station) sees
// Esc behind keys typed before it; those keys stay, in the order typed, after
// any the program pushed back.
TEST_F(Interpreter, EscEndsAWaitBehindOtherKeys) {
    struct row {
        const char* name;
        std::vector<uint16_t> typed;
        key_code pushed;   // pushed back by the program before the wait; 0: none
        int ends;
        std::vector<key_code> after;
    };
    const row rows[] = {
        {"Esc alone", {keys::word_esc}, 0, 1, {}},
        {"Esc after a key", {keys::word_enter, keys::word_esc}, 0, 1, {key::enter}},
        {"Esc after two keys", {'a', 'b', keys::word_esc}, 0, 1, {'a', 'b'}},
        {"no Esc", {'a', keys::word_enter}, 0, 0, {'a', key::enter}},
        {"a pushed key first", {'x', keys::word_esc}, 'z', 1, {'z', 'x'}},
        {"a function key", {key::f3, keys::word_esc}, 0, 1, {key::f3}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        clear_pushed_keys();
        keys::queue_source q;
        q.words.assign(r.typed.begin(), r.typed.end());
        keys::set_source(&q);
        if (r.pushed) push_key(r.pushed);
        // Polled as a wait polls, with nothing more typed meanwhile.
        int ended = 0;
        for (int poll = 0; poll < 3 && !ended; ++poll) ended = check_esc_key();
        EXPECT_EQ(ended, r.ends);
        std::vector<key_code> left;
        while (pushed_key_top() >= 0 || keys::key_waiting()) left.push_back(get_key());
        EXPECT_EQ(left, r.after);
        keys::set_source(nullptr);
    }
    clear_pushed_keys();
}

}  // namespace
