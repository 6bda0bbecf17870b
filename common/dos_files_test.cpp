#include "common/dos_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos.h"

#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct DosFiles : ::testing::Test {
    temp_folder tmp{"dosfiles-test"};
    fs::path root = tmp.path;
    void SetUp() override {
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "local");
        fs::create_directories(root / "net" / "DOCS");
        std::ofstream(root / "local" / "A.XYD") << "local";
        std::ofstream(root / "net" / "DOCS" / "AA-1-2.XYD") << "shared";
        dos::reset();
        dos::map_drive('C', (root / "local").string(), false);
        dos::map_drive('S', (root / "net").string(), true);
        dos::set_drive(2);
    }
    void TearDown() override {
        release_all_marks();
        dos::reset();
    }
    size_t entries(const char* rel) {
        size_t n = 0;
        for (auto& e : fs::directory_iterator(root / rel)) (void)e, ++n;
        return n;
    }
};

// A second process, started with the same drives, that runs the probe's hold mode.
struct holder {
    FILE* to = nullptr;
    FILE* from = nullptr;
    pid_t pid = -1;
    explicit holder(const char* dos_file) {
        int in[2], out[2];
        EXPECT_EQ(::pipe(in), 0);
        EXPECT_EQ(::pipe(out), 0);
        std::string drives = dos::export_state();
        pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::setenv("ZUNDER_DRIVES", drives.c_str(), 1);
            ::execl(RPT_BINARY_DIR "/probe", "probe", "hold", dos_file, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        to = ::fdopen(in[1], "w");
        from = ::fdopen(out[0], "r");
    }
    std::string line() {
        char buf[64] = {};
        if (!std::fgets(buf, sizeof buf, from)) return "";
        std::string s(buf);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    void say(const char* s) {
        std::fprintf(to, "%s\n", s);
        std::fflush(to);
    }
    int finish() {
        std::fclose(to);
        std::fclose(from);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(DosFiles, DriveTests) {
    size_t before = entries("local");
    EXPECT_EQ(is_remote_drive('C'), 0);
    EXPECT_EQ(is_shared_drive('c'), 0);
    EXPECT_EQ(entries("local"), before);   // no temporary file on a local drive
    EXPECT_EQ(is_remote_drive('s'), 1);
    EXPECT_EQ(drive_can_lock('S'), 1);
    EXPECT_EQ(is_shared_drive('s'), 1);
    EXPECT_EQ(entries("net"), 1u);   // the lock test cleaned up after itself
    EXPECT_EQ(is_shared_drive('Q'), 0);   // unknown: counts as remote, cannot lock
    EXPECT_GT(free_bytes_on_drive('c'), 0);
    EXPECT_EQ(free_bytes_on_drive('5'), -1);
    EXPECT_EQ(free_bytes_on_drive('Q'), -1);
}

TEST_F(DosFiles, TakeAndFree) {
    const char* shared = "S:\\DOCS\\AA-1-2.XYD";
    EXPECT_EQ(mark_file_taken(shared), 1);
    EXPECT_EQ(mark_file_taken(shared), 0);   // already taken
    EXPECT_EQ(mark_file_free(shared), 1);
    EXPECT_EQ(mark_file_taken(shared), 1);
    EXPECT_EQ(mark_file_free(shared), 1);
    EXPECT_EQ(mark_file_free(shared), 1);    // a free file is simply cleared again
    EXPECT_EQ(mark_file_taken("S:\\DOCS\\NONE.XYD"), 0);
    EXPECT_EQ(mark_file_taken("C:\\A.XYD"), 1);   // local: the file exists
    EXPECT_EQ(mark_file_taken("C:\\A.XYD"), 1);
    EXPECT_EQ(mark_file_taken("C:\\B.XYD"), 0);
    // The lock file never shows in a DOS listing.
    char name[13];
    ASSERT_EQ(find_first_file("S:\\DOCS\\*.*", name), 1);
    EXPECT_STREQ(name, "AA-1-2.XYD");
    EXPECT_EQ(find_next_file(name), 0);
    EXPECT_STREQ(name, "");
}

TEST_F(DosFiles, TwoProcessesContendForASharedFile) {
    const char* shared = "S:\\DOCS\\AA-1-2.XYD";
    {
        // Another station has the file open: busy, not taken, after the tries.
        holder other(shared);
        ASSERT_EQ(other.line(), "held");
        auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(mark_file_taken(shared), 0);
        EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(300));
        // It closes the file and takes it; now we are refused, and so is our free.
        other.say("take");
        EXPECT_EQ(other.line(), "taken");
        EXPECT_EQ(mark_file_taken(shared), 0);
        EXPECT_EQ(mark_file_free(shared), 0);
        other.say("end");
        EXPECT_EQ(other.finish(), 0);
    }
    // Its process is gone, and with it the mark.
    EXPECT_EQ(mark_file_taken(shared), 1);
    {
        // And the other way round: our mark keeps the other station out.
        holder other(shared);
        ASSERT_EQ(other.line(), "held");
        other.say("take");
        EXPECT_EQ(other.line(), "refused");
        other.say("end");
        EXPECT_EQ(other.finish(), 0);
    }
}

TEST_F(DosFiles, HandleOperations) {
    int ok = 0;
    int h = file_create(ok, "C:\\NEW.DAT");
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(file_write(ok, h, "abcdef", 6), 6u);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(file_write(ok, h, "", 0), 0u);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(file_seek(ok, h, 0, 2), 6);   // a zero count left the length alone
    file_truncate(ok, h, 4);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(file_seek(ok, h, 0, 2), 4);
    EXPECT_EQ(file_seek(ok, h, 1, 0), 1);
    char buf[8] = {};
    EXPECT_EQ(file_read_far(ok, h, buf, 8), 3u);
    EXPECT_STREQ(buf, "bcd");
    file_close(ok, h);
    EXPECT_EQ(ok, 1);
    file_close(ok, h);
    EXPECT_EQ(ok, 0);
    h = file_open_rw(ok, "C:\\MISSING.DAT");
    EXPECT_EQ(ok, 0);
    file_read(ok, -1, buf, 1);
    EXPECT_EQ(ok, 0);

    // A new file on a shared drive starts out taken.
    h = file_create(ok, "S:\\DOCS\\SCRAP.XYD");
    ASSERT_EQ(ok, 1);
    file_close(ok, h);
    EXPECT_EQ(mark_file_taken("S:\\DOCS\\SCRAP.XYD"), 0);
    EXPECT_EQ(mark_file_free("S:\\DOCS\\SCRAP.XYD"), 1);
    EXPECT_EQ(mark_file_taken("S:\\DOCS\\SCRAP.XYD"), 1);
}

TEST_F(DosFiles, ASessionTakeHoldsBetweenProcessesOnEveryDrive) {
    for (const char* file : {"C:\\A.XYD", "S:\\DOCS\\AA-1-2.XYD"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(take_for_session(file), take_done);
        EXPECT_EQ(take_for_session(file), take_done);   // ours already
        {
            // Another station may open the file to read it, but not take it.
            holder other(file);
            ASSERT_EQ(other.line(), "held");
            other.say("session");
            EXPECT_EQ(other.line(), "held");
            other.say("end");
            EXPECT_EQ(other.finish(), 0);
        }
        free_session_take(file);
        {
            holder other(file);
            ASSERT_EQ(other.line(), "held");
            other.say("session");
            EXPECT_EQ(other.line(), "done");
            EXPECT_EQ(take_for_session(file), take_held);
            // Killed outright: the take goes with it.
            ::kill(other.pid, SIGKILL);
            other.finish();
        }
        EXPECT_EQ(take_for_session(file), take_done);
        free_session_take(file);
    }
    // A report not yet written can be taken too; a device never.
    EXPECT_EQ(take_for_session("C:\\NEW.XYZ"), take_done);
    EXPECT_EQ(take_for_session("PRN"), take_failed);
}

}  // namespace
