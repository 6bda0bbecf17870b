// Work files of live programs are never taken for a dead program's: a copy
// beside a file, a private folder and a file made locked are locked from the
// moment they carry their names, and a clean-up running at the same time
// leaves them.
#include "common/host_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/office_file.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Whether another open of the file could take its lock (it cannot while a
// live descriptor holds it: the locks belong to the open, not the process).
bool free_to_take(const fs::path& p) {
    const int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = host_file::hold_lock(fd);
    ::close(fd);
    return free;
}

}  // namespace

TEST(HostFile, WorkFilesAreLockedFromTheStartAndFreedWithTheirDescriptor) {
    temp_folder t("host-file");
    ASSERT_FALSE(t.path.empty());
    const std::string report = (t.path / "SMITH.XYZ").string();

    std::string copy;
    host_file::unique_fd beside = host_file::create_beside(report, copy);
    ASSERT_TRUE(beside);
    EXPECT_FALSE(free_to_take(copy));

    host_file::unique_fd made = host_file::create_locked((t.path / "block").string(), O_RDWR);
    ASSERT_TRUE(made);
    EXPECT_FALSE(free_to_take(t.path / "block"));
    // Made exclusively: a second one of the same name is refused.
    EXPECT_FALSE(host_file::create_locked((t.path / "block").string(), O_RDWR));
    EXPECT_EQ(errno, EEXIST);

    const std::string dir = host_file::make_private_dir(t.path.string());
    ASSERT_FALSE(dir.empty());

    // While they are open, a clean-up leaves all of them.
    host_file::remove_dead_work_files(t.path.string());
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(dir));

    // A copy whose program is gone (its descriptor closed) is removed; no
    // passing name is left behind by any of them.
    beside.close();
    host_file::remove_dead_work_files(t.path.string());
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(dir));
    for (const auto& e : fs::directory_iterator(t.path))
        EXPECT_EQ(e.path().string().find(".new"), std::string::npos) << e.path();
    host_file::remove_private_dir(dir);
}

// A clean-up scanning the folder again and again while private folders are
// made: none of the live ones is removed under its maker.
TEST(HostFile, ACleanUpAtTheSameTimeNeverRemovesALiveFolder) {
    temp_folder t("host-file-race");
    ASSERT_FALSE(t.path.empty());
    const pid_t cleaner = ::fork();
    ASSERT_GE(cleaner, 0);
    if (cleaner == 0) {
        for (;;) host_file::remove_dead_folders(t.path.string(), "rpt-", "owner");
    }
    int lost = 0;
    for (int i = 0; i < 2000 && lost == 0; ++i) {
        const std::string dir = host_file::make_private_dir(t.path.string());
        ASSERT_FALSE(dir.empty());
        for (int k = 0; k < 20; ++k) ::sched_yield();
        if (!fs::exists(fs::path(dir) / "owner")) ++lost;
        host_file::remove_private_dir(dir);
    }
    ::kill(cleaner, SIGKILL);
    ::waitpid(cleaner, nullptr, 0);
    EXPECT_EQ(lost, 0);
}

// A file of the office being replaced (written beside it under the same kind
// of name) is not a dead program's copy while it is written.
TEST(HostFile, AReplacementBeingWrittenIsLeftByTheCleanUp) {
    temp_folder t("host-file-replace");
    ASSERT_FALSE(t.path.empty());
    const std::string file = (t.path / "SMITH.XYS").string();
    office_file::replacement r;
    ASSERT_TRUE(r.begin(file));
    ASSERT_GE(std::fputs("values", r.file), 0);
    host_file::remove_dead_work_files(t.path.string());
    ASSERT_TRUE(fs::exists(r.temp));
    EXPECT_TRUE(r.commit());
    EXPECT_TRUE(fs::exists(file));
}
