// The printer output: devices through the device map, other names as files
// that grow, the queue setting, the file copy and write failures.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "print/pak_reader.h"
#include "print/printer_output.h"
#include "tests/unit/print_pages_fixture.h"

namespace {

namespace fs = std::filesystem;
using pages_test::read_file;
using pages_test::write_file;

// The device map is read from the ZUNDER_PRINTERS variable, so a test changes the devices by
// setting it before prtopen. Each map line holds tab-separated fields: device, kind (file, command
// or device), target, and optionally utf8. C:\OUTPUT names land in root/OUTPUT, where out() reads
// them.
struct Output : pages_test::fixture {
    void map(const std::string& lines) { ::setenv("ZUNDER_PRINTERS", lines.c_str(), 1); }
    std::string out(const char* name) { return read_file(root / "OUTPUT" / name); }
};

}  // namespace

// The output name comes from printer.slot[2] until output_override is set. A device name must
// match as a whole: LPT1.TXT starts like a device but is a plain file name. Case does not matter,
// so lpt1 finds the LPT1 line of the map.
TEST_F(Output, DeviceNamesGoThroughTheMapOtherNamesAreFilesThatGrow) {
    EXPECT_TRUE(is_device_output_name("lpt1"));
    EXPECT_TRUE(is_device_output_name("COM2"));
    EXPECT_FALSE(is_device_output_name("LPT1.TXT"));
    EXPECT_FALSE(is_device_output_name("C:\\OUT.PRN"));
    map("LPT1\tfile\tC:\\OUTPUT\\LPT1.TXT\n");
    pstate.printer.slot[2] = "lpt1";
    prtopen();
    EXPECT_EQ(pout.output_kind, 'H');
    // The length is given because the text holds a NUL. Three bytes here and one from prtchr must
    // make four in the file, so prtstr has to write by length and not stop at the first NUL.
    prtstr(std::string("a\0b", 3));
    prtchr('c');
    prtclose();
    EXPECT_EQ(out("LPT1.TXT"), std::string("a\0bc", 4));
    // An unmapped device goes to its file in the output folder.
    pstate.printer.slot[2] = "COM1";
    prtopen();
    prtstr("x");
    prtclose();
    EXPECT_EQ(out("COM1.TXT"), "x");
    // A file name: opened for appending, run after run.
    pstate.printer.slot[2] = "C:\\OUTPUT\\LPT1.PRN";
    // The second pass opens a file that already holds "one"; "onetwo" shows that opening keeps the
    // contents and writes at the end.
    for (const char* text : {"one", "two"}) {
        prtopen();
        EXPECT_EQ(pout.output_kind, 'S');
        prtstr(text);
        prtclose();
    }
    EXPECT_EQ(out("LPT1.PRN"), "onetwo");
    // A D command's output name comes first.
    pstate.output_override = "C:\\OUTPUT\\D.PRN";
    // slot[2] still names LPT1.PRN here, so text arriving in D.PRN shows that the override wins.
    prtopen();
    prtstr("d");
    prtclose();
    EXPECT_EQ(out("D.PRN"), "d");
}

TEST_F(Output, AUtf8DeviceGetsTextAndARawOneTheBytes) {
    // Box corner, e acute, a block, and printer controls (NUL, ESC, CR LF, FF).
    const std::string bytes("\xC9\x82t\xDB\x00\x1B\r\n\f", 9);
    // Nine bytes become fourteen: the box corner and the block take three bytes each in UTF-8, the
    // e acute two, and the letter t and the five controls stay one byte each (3 + 2 + 3 + 6).
    // Controls must pass unchanged or the printer would lose its escape sequences and page feeds.
    const std::string text("\u2554\u00e9t\u2588" "\x00\x1B\r\n\f", 14);
    const std::string spooled = (root / "spooled").string();
    // Conversion is chosen per map line. LPT1 alone has the fourth field utf8; LPT2 and LPT3 leave
    // it out and get the bytes as they were sent.
    map("LPT1\tfile\tC:\\OUTPUT\\TEXT.PRN\tutf8\nLPT2\tcommand\tdd of=" + spooled +
        " status=none\nLPT3\tfile\tC:\\OUTPUT\\RAW.PRN\n");
    for (const char* name : {"LPT1", "LPT2", "LPT3"}) {
        pstate.printer.slot[2] = name;
        prtopen();
        prtstr(bytes);
        prtclose();
    }
    EXPECT_EQ(out("TEXT.PRN"), text);
    EXPECT_EQ(read_file(spooled), bytes);
    EXPECT_EQ(out("RAW.PRN"), bytes);
}

TEST_F(Output, SpoolerCommandGetsTheBytesThroughAPipe) {
    const std::string spooled = (root / "spooled").string();
    map("LPT2\tcommand\tdd of=" + spooled + " status=none\nLPT3\tcommand\tfalse\n");
    pstate.printer.slot[2] = "LPT2";
    prtopen();
    prtstr("page one\f");
    prtclose();
    // Read straight after prtclose, so the close has to wait for the command to finish; otherwise
    // the file could still be missing or short.
    EXPECT_EQ(read_file(spooled), "page one\f");
    // A spooler that fails: the close reports it.
    pstate.printer.slot[2] = "LPT3";
    prtopen();
    keys({'\r', '\r'});
    // The command false exits without reading its input. 1 << 17 is 131072 bytes, more than a
    // default Linux pipe of 65536 holds, so the failure may show in the write or in the close.
    // Both calls are therefore inside the one check.
    EXPECT_THROW({ prtstr(std::string(1 << 17, 'x')); prtclose(); }, print_test::program_exit);
    EXPECT_NE(box_text().find("error"), std::string::npos);
}

TEST_F(Output, WhatTheSpoolerSaysIsKeptOffTheScreenAndShownWhenItFails) {
    // The spooler's words would land on this process's terminal: fd 1 and 2
    // go to a file while it runs.
    const std::string terminal = (root / "terminal").string();
    const int saved_out = ::dup(1), saved_err = ::dup(2);
    const int t = ::open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Checked before descriptors 1 and 2 are replaced, because a failed ASSERT leaves the test at
    // once and would skip putting them back.
    ASSERT_GE(t, 0);
    ::dup2(t, 1);
    ::dup2(t, 2);
    // This first dd has no status=none, so it reports its transfer on standard error even when it
    // succeeds. That gives the successful case something to keep off the screen; the second dd
    // cannot open its target and fails.
    map("LPT2\tcommand\tdd of=" + (root / "spooled").string() + "\nLPT3\tcommand\tdd of=/nonexistent/lp\n");
    pstate.printer.slot[2] = "LPT2";
    prtopen();
    prtstr("page\f");
    prtclose();
    pstate.printer.slot[2] = "LPT3";
    prtopen();
    keys({'\r'});
    // A flag stands in for EXPECT_THROW because a failed check would print to descriptor 1, which
    // is the captured file at this point. The checks wait until the real descriptors are back.
    bool ended = false;
    try {
        prtstr("page\f");
        prtclose();
    } catch (const print_test::program_exit&) {
        ended = true;
    }
    ::dup2(saved_out, 1);
    ::dup2(saved_err, 2);
    ::close(saved_out);
    ::close(saved_err);
    ::close(t);
    EXPECT_TRUE(ended);
    EXPECT_EQ(read_file(terminal), "");
    EXPECT_EQ(read_file(root / "spooled"), "page\f");
    const std::string screen = keys_in.last_screen();
    // The text starts at column 6 of the row, and rfind with position 0 compares just the
    // beginning. The rest of dd's message may differ between systems.
    EXPECT_EQ(print_test::recording_source::row(screen, 12).substr(6).rfind("dd of=/nonexistent/lp: dd: failed to open", 0), 0u)
        << box_text();
    // The run ended by an exception in the middle of a job, so the shared state is cleared for the
    // tests that follow.
    pout = printer_output_state{};
}

TEST_F(Output, WriteFailureAsksTheCriticalErrorScreen) {
    // Opening /dev/full works, but each write to it fails with "no space left", which gives a
    // write error that a retry cannot cure.
    map("PRN\tdevice\t/dev/full\n");
    pstate.printer.slot[2] = "PRN";
    prtopen();
    install_critical_error_handler(true);
    // R tries the write again and meets the same error, F gives up, and Enter answers the error
    // box that ends the run.
    keys({'R', 'F', '\r'});
    EXPECT_THROW(prtstr("lost?"), print_test::program_exit);
    int panels = 0;
    for (const auto& s : keys_in.screens)
        if (s.find("(R)etry (F)ail (Q)uit?") != std::string::npos) ++panels;
    EXPECT_EQ(panels, 2);   // asked again after the retry
    EXPECT_NE(box_text().find("prtstr() write error"), std::string::npos);
    install_critical_error_handler(false);
    pout = printer_output_state{};
}

TEST_F(Output, FailuresNameTheFileAndTheReasonOnTheBoxsNextRow) {
    // Three ways to fail: a folder that does not exist, a name that is itself a folder, and a
    // mapped device that is missing. The first two go through the file opening, the third through
    // the device opening, hence fopen and open in the messages.
    struct {
        std::string output, map, message, detail;
    } cases[] = {
        {"C:\\NOFOLDER\\REPORT.PRN", "", "ERROR: prtopen() fopen error.", "C:\\NOFOLDER\\REPORT.PRN: No such file or directory"},
        {"C:\\OUTPUT", "", "ERROR: prtopen() fopen error.", (root / "OUTPUT").string() + ": not a plain file"},
        {"LPT3", "LPT3\tdevice\t/nonexistent/lp0\n", "ERROR: prtopen() open error.", "/nonexistent/lp0: No such file or directory"},
    };
    for (const auto& c : cases) {
        map(c.map);
        pstate.printer.slot[2] = c.output;
        keys({'\r'});
        EXPECT_THROW(prtopen(), print_test::program_exit) << c.output;
        const std::string screen = keys_in.last_screen();
        EXPECT_EQ(print_test::recording_source::row(screen, 11).substr(6).rfind(c.message, 0), 0u) << box_text();
        EXPECT_EQ(print_test::recording_source::row(screen, 12).substr(6).rfind(c.detail, 0), 0u) << box_text();
        pout = printer_output_state{};
    }
}

TEST_F(Output, AJobCutShortByAFullFileIsTakenOutAgain) {
    // A file named by the printer, and a device that the map sends to a file.
    map("LPT1\tfile\tC:\\OUTPUT\\PAGE.PRN\n");
    // The same file is reached by two routes, as a stream and as a mapped device. The messages
    // differ (fputs or not), but the clean-up must be the same.
    struct {
        const char* output;
        const char* message;
    } cases[] = {{"C:\\OUTPUT\\PAGE.PRN", "ERROR: prtstr() fputs write error."}, {"LPT1", "ERROR: prtstr() write error."}};
    for (const auto& c : cases) {
        pstate.printer.slot[2] = c.output;
        write_file(root / "OUTPUT" / "PAGE.PRN", "earlier job\f");
        // The file may grow by 100 bytes only, as on a nearly full disk.
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // By default SIGXFSZ kills a process that writes past its file size limit. Ignored, the
        // write fails with "File too large" and the error path can run.
        auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        // The limit is on the total size of the file, not on its growth. "earlier job" and its
        // form feed are 12 bytes, so the file may reach 112. The 9 bytes of "page one" bring it to
        // 21 and the 400 after that cannot fit.
        small.rlim_cur = 12 + 100;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        prtopen();
        prtstr("page one\f");
        keys({'\r'});
        EXPECT_THROW(prtstr(std::string(400, 'x')), print_test::program_exit);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, old_handler);
        // The text of the earlier, successful prtstr must be gone as well as the part of the
        // failed one. The file goes back to its length before this job, which keeps the other
        // job's 12 bytes.
        EXPECT_EQ(out("PAGE.PRN"), "earlier job\f") << c.output;
        const std::string screen = keys_in.last_screen();
        EXPECT_EQ(print_test::recording_source::row(screen, 11).substr(6).rfind(c.message, 0), 0u) << box_text();
        EXPECT_EQ(print_test::recording_source::row(screen, 12).substr(6).rfind(
                      (root / "OUTPUT" / "PAGE.PRN").string() + ": File too large", 0),
                  0u)
            << box_text();
        // The next job starts on a whole file.
        pout = printer_output_state{};
        prtopen();
        prtstr("next job\f");
        prtclose();
        EXPECT_EQ(out("PAGE.PRN"), "earlier job\fnext job\f") << c.output;
    }
}

TEST_F(Output, QueueSettingTouchesNothingAndClosedOutputTakesNoWrites) {
    // With queue_f at N the whole sequence of open, start, write, end and close runs without
    // opening an output or creating the file, so callers need no check of their own.
    pstate.st.queue_f = 'N';
    pstate.printer.slot[3] = "Cstart";
    pstate.printer.slot[4] = "Cend";
    prtopen();
    start_job();
    prtstr("x");
    end_job();
    prtclose();
    EXPECT_EQ(pout.output_open, 0);
    EXPECT_FALSE(fs::exists(root / "OUTPUT" / "PAGE.PRN"));
    pstate.st.queue_f = 'F';
    // queue_f now permits output, but prtopen has not been called, so prtstr drops the text
    // quietly instead of opening the file itself.
    prtstr("never");
    EXPECT_FALSE(fs::exists(root / "OUTPUT" / "PAGE.PRN"));
    prtopen();
    start_job();
    prtstr("|");
    end_job();
    prtclose();
    // The leading C of the two slot strings is not sent: "Cstart" and "Cend" print as "start" and
    // "end".
    EXPECT_EQ(output_file(), "start|end");
    // A resumed start does not send the start of the job again, except for a queued job.
    pstate.resume_flag = 1;
    pstate.stateline = "J~";
    prtopen();
    start_job();
    pstate.stateline = "Q~";
    start_job();
    prtclose();
    // Just one "start" was added by the two calls. With resume_flag set, the state line beginning
    // with J suppresses it and the one beginning with Q lets it through.
    EXPECT_EQ(output_file(), "start|endstart");
}

TEST_F(Output, FileCopyWithTextOptions) {
    fs::create_directories(root / "DIR");
    // The literal is split after \x1a because e and f are hex digits and would otherwise be read
    // as part of the escape.
    write_file(root / "DIR" / "REPORT.TXT", "ab\ncd\r\n\x1a" "ef");
    // /T stops the copy at the byte 0x1A. /L puts a CR before each LF, even one that already has
    // it, so CR LF becomes CR CR LF. /R puts an LF before each CR, giving LF CR LF. /Z leaves the
    // bytes alone. Options may be in either case, and the forward slashes of a path are not taken
    // for options.
    struct { const char* request; std::string want; } cases[] = {
        {"C:\\DIR\\REPORT.TXT", "ab\ncd\r\n\x1a" "ef"},
        {"C:\\DIR\\REPORT.TXT/T", "ab\ncd\r\n"},
        {"C:\\DIR\\REPORT.TXT/T/L", "ab\r\ncd\r\r\n"},
        {"c:/dir/report.txt/r/t", "ab\ncd\n\r\n"},
        {"C:/DIR/REPORT.TXT/Z", "ab\ncd\r\n\x1a" "ef"},
    };
    prtopen();
    for (const auto& c : cases) {
        // The output stays open through the cases. Emptying the file works because writes append,
        // so the next copy starts at the new end. The result is read before prtclose, so pbcopy
        // must have delivered its bytes when it returns.
        write_file(root / "OUTPUT" / "PAGE.PRN", "");
        EXPECT_EQ(pbcopy(c.request), 0) << c.request;
        EXPECT_EQ(output_file(), c.want) << c.request;
    }
    // Long enough to need several blocks of 4096 bytes, and without a 0x1A, so /T must copy all
    // 10000 bytes.
    write_file(root / "DIR" / "BIG.BIN", std::string(10000, 'z'));
    write_file(root / "OUTPUT" / "PAGE.PRN", "");
    EXPECT_EQ(pbcopy("C:\\DIR\\BIG.BIN/T"), 0);
    EXPECT_EQ(output_file().size(), 10000u);
    keys({'\r'});
    // A missing input shows a box and returns 1 but does not end the run; the option is cut from
    // the name in the message.
    EXPECT_EQ(pbcopy("C:\\DIR\\NONE.TXT/T"), 1);
    EXPECT_NE(box_text().find("bcopy(C:\\DIR\\NONE.TXT) Input file not found"), std::string::npos);
}

// The output file itself, under any of its names, is never copied into itself.
TEST_F(Output, FileCopyOfTheOutputItselfIsRefused) {
    write_file(root / "OUTPUT" / "PAGE.PRN", "job so far");
    // A hard link is the same file under a second name with no resemblance in the path, so
    // comparing names would miss it. COPY.PRN is a different file in the same folder and must
    // still be copied.
    fs::create_hard_link(root / "OUTPUT" / "PAGE.PRN", root / "OUTPUT" / "OTHER.PRN");
    write_file(root / "OUTPUT" / "COPY.PRN", "x");
    prtopen();
    struct { const char* request; int result; std::string after; } cases[] = {
        {"C:\\OUTPUT\\PAGE.PRN", 1, "job so far"},
        {"c:/output/page.prn/T", 1, "job so far"},
        {"C:\\OUTPUT\\OTHER.PRN", 1, "job so far"},
        {"C:\\OUTPUT\\COPY.PRN", 0, "job so farx"},
    };
    for (const auto& c : cases) {
        keys({'\r'});
        EXPECT_EQ(pbcopy(c.request), c.result) << c.request;
        EXPECT_EQ(output_file(), c.after) << c.request;
        if (c.result) {
            EXPECT_NE(box_text().find("Input file is the printer output; not copied"), std::string::npos);
        }
    }
    prtclose();
}

TEST_F(Output, ResumedRunWritesToItsDCommandOutputAgain) {
    clear_pak_table();
    pak_table[2].name = "Page";
    pak_table[2].commands[1] = "DC:\\OUTPUT\\&FILE&.PRN";
    pstate.report_name = "SMITH.XYZ";
    // Block 2 and command 1 point at the D command stored above. With resume_flag set, prtopen has
    // to work out the name from it again, since the override itself was not kept. &FILE& becomes
    // the report name without its extension, so SMITH.XYZ gives SMITH.PRN.
    pstate.override_block = 2;
    pstate.override_command = 1;
    pstate.resume_flag = 1;
    prtopen();
    prtstr("again");
    prtclose();
    EXPECT_EQ(pstate.output_override, "C:\\OUTPUT\\SMITH.PRN");
    EXPECT_EQ(out("SMITH.PRN"), "again");
    clear_pak_table();
}

TEST_F(Output, RawModeForACopyToATerminalDevice) {
    // A pseudo-terminal stands in for the printer: the output opens the name from ptsname, and the
    // master side reads what the terminal passes on after its own processing. O_NOCTTY keeps it
    // from becoming the controlling terminal of the test.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    map(std::string("LPT1\tdevice\t") + ptsname(master) + "\n");
    write_file(root / "LOGO.BIN", "a\nb");
    pstate.printer.slot[2] = "LPT1";
    auto sent = [&](const char* request) {
        prtopen();
        EXPECT_EQ(pbcopy(request), 0);
        prtclose();
        char buf[64];
        // Bytes already sent can still be read after the other side has closed. A failed read
        // gives an empty string, which the comparisons then reject.
        const ssize_t n = ::read(master, buf, sizeof buf);
        return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
    };
    // The terminal turns a line feed into CR LF; in raw mode it sends the bytes as they are.
    EXPECT_EQ(sent("C:\\LOGO.BIN"), "a\r\nb");
    // /Z switches the device to raw for this copy. The plain copy after it must get CR LF again,
    // so pbcopy has to put the terminal's mode back.
    EXPECT_EQ(sent("C:\\LOGO.BIN/Z"), "a\nb");
    EXPECT_EQ(sent("C:\\LOGO.BIN"), "a\r\nb");   // cooked again afterwards
    ::close(master);
}

namespace {

// Whether another description of the file meets a lock on it (another job's view).
bool taken_by_a_job(const fs::path& file) {
    // These locks belong to the open file description, not to the process. Opening the file anew
    // therefore makes this function a stranger to the printer output's own descriptor, and the
    // lock shows up even within one process.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Zeroing matters: the F_OFD commands demand l_pid 0, and a start and length of 0 cover the
    // whole file.
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    // Asks without taking the lock. The kernel sets l_type to F_UNLCK when nothing stands in the
    // way, otherwise it describes the conflicting lock. A file that cannot be opened or asked
    // about counts as not taken.
    const bool got = ::fcntl(fd, F_OFD_GETLK, &fl) == 0;
    ::close(fd);
    return got && fl.l_type != F_UNLCK;
}

}  // namespace

TEST_F(Output, AFileOutputIsTakenForTheWholeJob) {
    map("LPT1\tfile\tC:\\OUTPUT\\LPT1.TXT\nLPT2\tcommand\tdd of=" + (root / "spooled").string() + " status=none\n");
    struct row {
        const char* output;
        const char* file;   // the file it goes to; null: no file, nothing taken
    };
    for (const row& r : {row{"C:\\OUTPUT\\REPORT.PRN", "REPORT.PRN"}, row{"LPT1", "LPT1.TXT"}, row{"LPT2", nullptr}}) {
        SCOPED_TRACE(r.output);
        pstate.printer.slot[2] = r.output;
        prtopen();
        prtstr("page");
        if (r.file) {
            EXPECT_TRUE(taken_by_a_job(root / "OUTPUT" / r.file));
        }
        // Closed and opened again within the job (a D, S or W command): still taken.
        prtclose();
        if (r.file) {
            EXPECT_TRUE(taken_by_a_job(root / "OUTPUT" / r.file));
        }
        // An opening and closing without any text must neither release the file nor change it; the
        // release comes with end_output_job, and the file still holds the single "page".
        prtopen();
        prtclose();
        end_output_job();
        if (r.file) {
            EXPECT_FALSE(taken_by_a_job(root / "OUTPUT" / r.file));
            EXPECT_EQ(out(r.file), "page");
        }
    }
}

TEST_F(Output, AJobWaitsForAnotherJobsFileAndEscStopsTheRun) {
    pstate.printer.slot[2] = "C:\\OUTPUT\\REPORT.PRN";
    write_file(root / "OUTPUT" / "REPORT.PRN", "other job ");
    // This descriptor plays the other job. Its lock conflicts with the one prtopen wants although
    // both are in the same process.
    const int other = ::open((root / "OUTPUT" / "REPORT.PRN").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &fl), 0);
    // 27 is Esc. prtopen then returns normally, with the output closed and stop_flag set, so
    // callers must look at the flag and not expect an exception.
    keys({27});
    prtopen();
    EXPECT_EQ(pout.output_open, 0);
    EXPECT_EQ(pstate.stop_flag, 1);
    // The calls after a stopped opening must do nothing, or this job's text would land in the
    // middle of the other job's.
    prtstr("lost");
    prtclose();
    end_output_job();
    ::close(other);
    EXPECT_EQ(out("REPORT.PRN"), "other job ");
    // The other job done, the file is this job's.
    pstate.stop_flag = 0;
    prtopen();
    prtstr("mine");
    prtclose();
    end_output_job();
    EXPECT_EQ(out("REPORT.PRN"), "other job mine");
}

// A key typed while the job waits for another job's file is not used up by
// the wait: it is there for the menu once the file is this job's.
TEST_F(Output, AKeyTypedWhileWaitingStaysForWhatFollows) {
    pstate.printer.slot[2] = "C:\\OUTPUT\\REPORT.PRN";
    const std::string file = (root / "OUTPUT" / "REPORT.PRN").string();
    write_file(file, "other job ");
    // The child reports through this pipe once it holds the lock. Without it the parent could open
    // the file first and the test would not wait at all.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // The other job: holds the file for a moment, then ends.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        const bool held = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
        const char c = held ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) _exit(1);
        ::usleep(300000);
        // Ending the process closes its descriptor and so releases the lock, about 0.3 seconds
        // after the report. _exit skips the test framework's and the fixture's clean-up, which
        // belongs to the parent.
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(c, 'y');
    // Any key but Esc must leave the wait going. The key is queued before prtopen, so the wait is
    // sure to meet it, and get_key must still return it afterwards.
    keys({'9'});
    prtopen();
    EXPECT_EQ(pout.output_open, 1);
    EXPECT_EQ(pstate.stop_flag, 0);
    EXPECT_EQ(get_key(), '9');
    prtstr("mine");
    prtclose();
    end_output_job();
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(out("REPORT.PRN"), "other job mine");
}
