// The opener of office files: links are followed only when the user or root
// owns them, and only regular files within their size bound are opened, none
// of them waited on.
#include "platform/office_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/temp_folder.h"

namespace {

constexpr uid_t stranger = 65534;   // a uid that is neither the user nor root

// Each test gets a temporary folder of its own, and the helpers take names relative to it, so
// tests can reuse names without meeting each other's files.
struct OfficeOpener : ::testing::Test {
    temp_folder tmp{"office-open"};
    std::string at(const std::string& name) const { return (tmp.path / name).string(); }
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // the file closed before the next line opens it. The folder part of the name must exist
    // already, and old content is replaced.
    void write(const std::string& name, const std::string& text) { std::ofstream(at(name)) << text; }
    // A link made by somebody else: only root can give it away.
    bool foreign_link(const std::string& target, const std::string& name) {
        if (::symlink(target.c_str(), at(name).c_str()) != 0) return false;
        // lchown changes the owner of the link itself; chown would follow it and give away the
        // target, leaving the link the user's own.
        return ::lchown(at(name).c_str(), stranger, stranger) == 0;
    }
};

TEST_F(OfficeOpener, FollowsOnlyLinksOfTheUserOrRootAndOpensOnlyRegularFiles) {
    ::mkdir(at("private").c_str(), 0700);
    write("private/REPORT.XYZ", "private values");
    write("plain.XYZ", "plain");
    ::mkdir(at("DATA").c_str(), 0755);
    write("DATA/SMITH.XYZ", "in data");
    ASSERT_EQ(::symlink(at("plain.XYZ").c_str(), at("own-link.XYZ").c_str()), 0);
    // A relative target is resolved from the folder that holds the link, so this leads to DATA
    // beside it.
    ASSERT_EQ(::symlink("DATA", at("own-folder").c_str()), 0);
    // The user owns this link, so the link rule lets it pass and the refusal has to come from the
    // kind of file it leads to.
    ASSERT_EQ(::symlink("/dev/zero", at("zero.FRM").c_str()), 0);
    // Nobody holds the other end of this FIFO: a plain blocking open would wait for a peer, so an
    // opener that waits shows up as a hanging test.
    ASSERT_EQ(::mkfifo(at("fifo.cfg").c_str(), 0644), 0);
    {
        const int fd = ::open(at("huge.cfg").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        // Extending by ftruncate gives the size without writing data. The cast comes before the
        // shift because 4 << 30 does not fit a 32-bit int.
        ASSERT_EQ(::ftruncate(fd, off_t(4) << 30), 0);
        ::close(fd);
    }
    // The order matters: the links are tried only as root, and the flag is true only when both
    // were made and given away, since the rows marked needs_foreign use both.
    const bool foreign = ::geteuid() == 0 && foreign_link(at("private/REPORT.XYZ"), "theirs.XYZ") &&
                         foreign_link(at("private"), "OUTPUT");

    struct row {
        const char* name;
        const char* file;
        int flags;
        int error;   // 0: opens
        bool needs_foreign;
    };
    // The same link can pass or fail by its flags: own-link.XYZ opens with O_RDONLY, but with
    // O_CREAT it gives ELOOP although the user owns it.
    const row rows[] = {
        {"a plain file", "plain.XYZ", O_RDONLY, 0, false},
        {"the user's own link", "own-link.XYZ", O_RDONLY, 0, false},
        {"the user's own link in a folder's place", "own-folder/SMITH.XYZ", O_RDONLY, 0, false},
        {"the user's own link as a name that is created", "own-link.XYZ", O_WRONLY | O_CREAT, office_file::refused_link, false},
        {"a link to /dev/zero", "zero.FRM", O_RDONLY, office_file::refused_kind, false},
        {"a FIFO read", "fifo.cfg", O_RDONLY, office_file::refused_kind, false},
        {"a FIFO written", "fifo.cfg", O_WRONLY, office_file::refused_kind, false},
        {"a folder", "DATA", O_RDONLY, office_file::refused_kind, false},
        {"a 4 GB sparse file", "huge.cfg", O_RDONLY, office_file::refused_size, false},
        {"another user's link", "theirs.XYZ", O_RDONLY, office_file::refused_link, true},
        {"another user's link in a folder's place", "OUTPUT/REPORT.XYZ", O_RDONLY, office_file::refused_link, true},
        {"another user's link in a folder's place, written", "OUTPUT/NEW.PRN", O_WRONLY | O_CREAT, office_file::refused_link, true},
    };
    for (const row& r : rows) {
        if (r.needs_foreign && !foreign) continue;
        errno = 0;
        // The bound is 1 << 20 = 1048576 bytes, which the short text files stay under and the 4 GB
        // file exceeds.
        const int fd = office_file::open(at(r.file), r.flags, 0644, office_file::largest::settings);
        if (r.error == 0) {
            EXPECT_GE(fd, 0) << r.name << ": " << std::strerror(errno);
        } else {
            EXPECT_LT(fd, 0) << r.name;
            EXPECT_EQ(errno, r.error) << r.name << ": " << std::strerror(errno);
            EXPECT_TRUE(office_file::is_refusal(errno)) << r.name;
        }
        // Outside both branches, so a descriptor that was opened against expectation is closed
        // too.
        if (fd >= 0) ::close(fd);
    }
    // A new name: never over a file that is there.
    write("old.XYZ", "old");
    ASSERT_EQ(office_file::rename_new(at("old.XYZ"), at("new.XYZ")), 0);
    EXPECT_NE(::access(at("old.XYZ").c_str(), F_OK), 0);
    // Both names exist here, so the move must fail and leave new.XYZ in place; the block below
    // uses it again as a source.
    EXPECT_EQ(office_file::rename_new(at("new.XYZ"), at("plain.XYZ")), -1);
    EXPECT_EQ(errno, EEXIST);
    if (foreign) {
        // Nothing was made through the link in the folder's place.
        EXPECT_EQ(office_file::rename_new(at("new.XYZ"), at("OUTPUT/MOVED.XYZ")), -1);
        EXPECT_EQ(errno, office_file::refused_link);
        // Looked up through the real folder, not the link, to see whether a refused call still
        // left something at the link's target. NEW.PRN is the name the last table row tried to
        // create.
        EXPECT_NE(::access(at("private/MOVED.XYZ").c_str(), F_OK), 0);
        EXPECT_NE(::access(at("private/NEW.PRN").c_str(), F_OK), 0);
        std::string path;
        EXPECT_LT(office_file::create_beside(at("OUTPUT/REPORT.PRN"), path, O_WRONLY), 0);
        EXPECT_EQ(errno, office_file::refused_link);
        // After a failed begin() no commit() follows; the destructor calls abandon() at the end of
        // the block.
        office_file::replacement r;
        EXPECT_FALSE(r.begin(at("OUTPUT/REPORT.XYZ")));
    } else {
        std::printf("not root: the rows with another user's links were left out\n");
    }
}

TEST_F(OfficeOpener, RefusalsAreKeptForTheUserUnlessAMessageToldThemAlready) {
    // The kept refusals are shared by the whole process, so what earlier tests left is emptied
    // first; otherwise the count below could be too high.
    office_file::take_refusals();
    ASSERT_EQ(::mkfifo(at("A.XYA").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(at("B.XYA").c_str(), 0600), 0);
    EXPECT_EQ(office_file::open(at("A.XYA"), O_RDONLY), -1);
    EXPECT_EQ(office_file::open(at("B.XYA"), O_RDONLY), -1);
    office_file::forget_refusal(at("A.XYA"));
    const std::vector<std::string> left = office_file::take_refusals();
    // An assertion that ends the test, because the next line indexes the first element.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].find("B.XYA: "), std::string::npos) << left[0];
    // Each file is kept once a run: a forgotten one does not come back.
    EXPECT_EQ(office_file::open(at("A.XYA"), O_RDONLY), -1);
    EXPECT_TRUE(office_file::take_refusals().empty());
}

TEST_F(OfficeOpener, ReadsAWholeFileWithinItsBoundAndTheStartOfAnyFile) {
    write("zunder.cfg", "marker = 1\n");
    std::string text;
    ASSERT_TRUE(office_file::read_whole(at("zunder.cfg"), text, office_file::largest::settings));
    EXPECT_EQ(text, "marker = 1\n");
    // The text is 11 bytes long, so a bound of 4 refuses the whole file rather than returning a
    // shortened one.
    EXPECT_FALSE(office_file::read_whole(at("zunder.cfg"), text, 4));
    EXPECT_EQ(errno, office_file::refused_size);
    // Two separate limits: the file's 11 bytes are checked against the size bound, while 6 only
    // says how many bytes are returned.
    ASSERT_TRUE(office_file::read_start(at("zunder.cfg"), text, 6, office_file::largest::settings));
    EXPECT_EQ(text, "marker");
    EXPECT_FALSE(office_file::read_whole(at("missing.cfg"), text, 100));
    // A missing file keeps its ordinary errno, which is none of the refusals, so callers can tell
    // the two apart.
    EXPECT_EQ(errno, ENOENT);
}

// Rows that start commands run only from files nobody else can change: the
// file and each folder above it up to the office folder.
TEST_F(OfficeOpener, CommandFilesAreThoseNobodyElseCanChange) {
    if (::geteuid() != 0) GTEST_SKIP() << "not root: the files cannot be given to another user or group";
    const gid_t shared_group = 65534;   // a group with other users in it
    struct row {
        const char* name;
        mode_t office, pak_folder, file;
        bool shared_file, stranger_file;
        // Only the beginning of the expected message, which names the culprit relative to the
        // office folder; the advice on mending follows it.
        const char* refusal;   // "" when the commands run
    };
    // Each refused row differs from an accepted state by what its name says: in 0646 the last
    // digit 6 contains the write bit 2 for others, which 0644 lacks. The 0664 shared file is
    // refused under a 0755 folder but accepted under 0700, where no other user can reach it.
    const row rows[] = {
        {"the user's own files", 0755, 0755, 0644, false, false, ""},
        {"group-writable with the user's own group", 0775, 0775, 0664, false, false, ""},
        {"group-writable with a shared group", 0755, 0755, 0664, true, false, "PAK/2-4-A.PAK can be changed by its group"},
        {"writable by every user", 0755, 0755, 0646, false, false, "PAK/2-4-A.PAK can be changed by every user"},
        {"a folder above open to every user", 0755, 0777, 0644, false, false, "PAK can be changed by every user"},
        {"the office folder open to every user", 0777, 0755, 0644, false, false, "the office folder can be changed by every user"},
        {"another user's file", 0755, 0755, 0644, false, true, "PAK/2-4-A.PAK belongs to another user"},
        {"a shared file inside a folder only the user enters", 0755, 0700, 0664, true, false, ""},
        {"a folder open to every user but sticky", 0755, 01777, 0644, false, false, ""},
        {"a sticky folder does not keep a shared file", 0755, 01777, 0664, true, false, "PAK/2-4-A.PAK can be changed by its group"},
    };
    const std::string office = at("office"), pak = office + "/PAK", file = pak + "/2-4-A.PAK";
    ::mkdir(office.c_str(), 0755);
    ::mkdir(pak.c_str(), 0755);
    write("office/PAK/2-4-A.PAK", "S echo\n");
    // All rows work on the same two folders and one file, so each sets every mode and the file's
    // owner and group anew; nothing carries over from the row before.
    for (const row& r : rows) {
        ::chmod(office.c_str(), r.office);
        ::chmod(pak.c_str(), r.pak_folder);
        // Group 0 stands for the user's own group in the rows without a shared group, so the
        // group-writable row expects it to have no other members.
        ASSERT_EQ(::chown(file.c_str(), r.stranger_file ? stranger : 0, r.shared_file ? shared_group : 0), 0);
        ::chmod(file.c_str(), r.file);
        const std::string why = office_file::command_file_refusal(file, office);
        if (*r.refusal == 0) {
            EXPECT_EQ(why, "") << r.name;
        } else {
            // rfind with position 0 can match only at the start, so this is a prefix test: "PAK
            // can be changed" does not match a message about PAK/2-4-A.PAK.
            EXPECT_EQ(why.rfind(r.refusal, 0), 0u) << r.name << ": " << why;
            // And how to mend it.
            EXPECT_TRUE(why.find("mend: chmod") != std::string::npos || why.find("make it yours") != std::string::npos)
                << why;
        }
    }
}

}  // namespace
