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

namespace {

// Back-date a file or folder: made this long ago.
void made_ago(const fs::path& p, int seconds) {
    struct timespec t[2];
    ::clock_gettime(CLOCK_REALTIME, &t[0]);
    t[0].tv_sec -= seconds;
    t[1] = t[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), t, AT_SYMLINK_NOFOLLOW), 0) << p;
}

void touch(const fs::path& p, const std::string& text = {}) {
    FILE* f = std::fopen(p.c_str(), "wb");
    ASSERT_TRUE(f) << p;
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

}  // namespace

// What a program killed in the moment of making a file or a folder leaves
// (a passing name, a folder without its lock file) goes once it is past that
// moment; what is still in it, or locked, or anything else, stays.
TEST(HostFile, WhatAKillWhileMakingLeavesGoes) {
    temp_folder t("host-file-moment");
    ASSERT_FALSE(t.path.empty());
    struct left_case {
        const char* what;
        fs::path (*make)(const fs::path& dir);   // what is left; made a minute ago unless young
        bool young;
        bool removed;
    } cases[] = {
        {"the passing name of a copy",
         [](const fs::path& d) { auto p = d / "SMITH.XYZ.12-3~.12-4.new"; touch(p); return p; }, false, true},
        {"a young passing name nobody holds (its maker holds it before it counts)",
         [](const fs::path& d) { auto p = d / "SMITH.XYZ.12-5~.12-6.new"; touch(p); return p; }, true, true},
        {"a passing name that holds bytes is not one a maker left",
         [](const fs::path& d) { auto p = d / "SMITH.XYZ.12-8~.12-9.new"; touch(p, "data"); return p; }, false, false},
        {"a file of the user's ending in .new",
         [](const fs::path& d) { auto p = d / "NOTES.new"; touch(p); return p; }, false, false},
        {"an empty private folder",
         [](const fs::path& d) { auto p = d / "rpt-AbC123"; fs::create_directory(p); return p; }, false, true},
        {"an empty private folder still in its moment",
         [](const fs::path& d) { auto p = d / "rpt-DeF456"; fs::create_directory(p); return p; }, true, false},
        {"a private folder holding its lock file's passing name",
         [](const fs::path& d) {
             auto p = d / "rpt-GhI789";
             fs::create_directory(p);
             touch(p / "owner.12-7.new");
             made_ago(p / "owner.12-7.new", 120);
             return p;
         },
         false, true},
        {"a folder of that name holding something else",
         [](const fs::path& d) {
             auto p = d / "rpt-JkL012";
             fs::create_directory(p);
             touch(p / "letter.txt", "kept");
             return p;
         },
         false, false},
    };
    for (const left_case& c : cases) {
        const fs::path p = c.make(t.path);
        if (!c.young) made_ago(p, 120);
        host_file::remove_dead_work_files(t.path.string());
        EXPECT_EQ(!fs::exists(p), c.removed) << c.what;
        std::error_code ec;
        fs::remove_all(p, ec);
    }
    // A passing name that is locked belongs to a live program, however old.
    const fs::path held = t.path / "SMITH.XYZ.12-8~.12-9.new";
    touch(held);
    made_ago(held, 120);
    const int fd = ::open(held.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(host_file::hold_lock(fd));
    host_file::remove_dead_work_files(t.path.string());
    EXPECT_TRUE(fs::exists(held));
    ::close(fd);
}

// A claimed file goes with its claim when its program is gone and nobody has
// written the file since; a released claim leaves the file.
TEST(HostFile, AClaimedFileGoesWithItsDeadClaimOnly) {
    temp_folder t("host-file-claim");
    ASSERT_FALSE(t.path.empty());
    const fs::path file = t.path / "SMITH.XYS";
    struct claim_case {
        const char* what;
        void (*after)(const fs::path& file, host_file::work_claim& c);
        bool file_left;
    } cases[] = {
        {"killed: the claim dies with its program",
         [](const fs::path&, host_file::work_claim& c) { c.fd.close(); }, false},
        {"killed after another program wrote the file",
         [](const fs::path& f, host_file::work_claim& c) {
             c.fd.close();
             fs::remove(f);
             touch(f, "written by someone else");
         },
         true},
        {"released: the file is left for the next program",
         [](const fs::path&, host_file::work_claim& c) { host_file::release_work_claim(c); }, true},
    };
    for (const claim_case& c : cases) {
        touch(file, "print data");
        host_file::work_claim claim;
        ASSERT_TRUE(host_file::claim_work_file(file.string(), claim)) << c.what;
        ASSERT_TRUE(fs::exists(claim.path)) << c.what;
        // While the program runs, both stay.
        host_file::remove_dead_work_files(t.path.string());
        EXPECT_TRUE(fs::exists(file)) << c.what;
        EXPECT_TRUE(fs::exists(claim.path)) << c.what;
        c.after(file, claim);
        const std::string claim_path = claim.path;
        host_file::remove_dead_work_files(t.path.string());
        EXPECT_EQ(fs::exists(file), c.file_left) << c.what;
        if (!claim_path.empty()) {
            EXPECT_FALSE(fs::exists(claim_path)) << c.what;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(t.path), fs::directory_iterator()), c.file_left ? 1 : 0)
            << c.what;
        fs::remove(file);
    }
}
