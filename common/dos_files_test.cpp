#include "common/dos_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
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

// Runs f in a child process as another user (uid and gid 65534) under a umask
// of 022, as a colleague's program on the same office; f's answer.
int as_colleague(const std::function<int()>& f) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Not this program's takes: another program's (an open file
        // description's lock stays with the parent's descriptor).
        release_all_marks();
        ::umask(022);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        ::_exit(f() + 10);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) - 10 : -100;
}

std::string text_of(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Two users of one office, each with a umask of 022, take its files from each
// other: the lock file is open to both, holds no data and is never written.
TEST_F(DosFiles, TakesWorkBetweenUsersWhateverTheirUmask) {
    if (::geteuid() != 0) GTEST_SKIP() << "not root: no second user to take the files";
    fs::permissions(root, fs::perms::all);
    fs::permissions(root / "local", fs::perms::all);
    const mode_t old_mask = ::umask(022);
    std::ofstream(root / "local" / "SMITH.XYZ") << "report";
    const fs::path lock = root / "local" / ".SMITH.XYZ.lck";
    const char* report = "C:\\SMITH.XYZ";
    auto colleague_takes = [&] { return as_colleague([&] { return take_for_session(report); }); };

    // Made by the first user under 022, the lock file is still the second's to take.
    ASSERT_EQ(take_for_session(report), take_done);
    EXPECT_EQ(fs::status(lock).permissions() & fs::perms::all, fs::perms(0666));
    EXPECT_EQ(fs::file_size(lock), 0u);
    EXPECT_EQ(colleague_takes(), take_held);
    free_session_take(report);
    EXPECT_EQ(colleague_takes(), take_done);

    // A lock file of the colleague's that only they may write: held while
    // they hold it, else a failure that says why (never a silent open).
    fs::remove(lock);
    std::ofstream(lock).close();
    ::chmod(lock.c_str(), 0644);
    const int holding = ::open(lock.c_str(), O_RDWR);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_len = 1;
    ASSERT_EQ(::fcntl(holding, F_OFD_SETLK, &fl), 0);
    EXPECT_EQ(colleague_takes(), take_held);
    ::close(holding);
    EXPECT_EQ(colleague_takes(), take_failed);
    EXPECT_EQ(as_colleague([&] {
                  take_for_session(report);
                  return std::string(take_failure_reason()).find("another user") != std::string::npos ? 1 : 0;
              }),
              1);

    // A dangling link planted as the lock file: refused, nothing made through it.
    fs::remove(lock);
    fs::create_symlink(root / "planted", lock);
    EXPECT_EQ(take_for_session(report), take_failed);
    EXPECT_NE(std::string(take_failure_reason()).find(".SMITH.XYZ.lck"), std::string::npos);
    EXPECT_FALSE(fs::exists(root / "planted"));

    // A hard link to another file planted there: taken, never written through.
    fs::remove(lock);
    std::ofstream(root / "victim") << "victim's data";
    fs::create_hard_link(root / "victim", lock);
    EXPECT_EQ(take_for_session(report), take_done);
    free_session_take(report);
    EXPECT_EQ(text_of(root / "victim"), "victim's data");

    // A shared file of the first user's (0644) is taken by the colleague as
    // well: documents and scraps are not "in use" for ever.
    std::ofstream(root / "net" / "DOCS" / "SCRAPS.XYD") << "scraps";
    ::chmod((root / "net").c_str(), 0777);
    ::chmod((root / "net" / "DOCS").c_str(), 0777);
    EXPECT_EQ(as_colleague([] { return mark_file_taken_any_drive("S:\\DOCS\\SCRAPS.XYD"); }), 1);
    ::umask(old_mask);
}

}  // namespace
