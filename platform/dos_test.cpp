/*
 * Runs the DOS file layer against real host folders: drive letters are mapped onto a temporary
 * tree, DOS paths go in, and the host paths, error codes and file contents that result are
 * compared. The drive map, current drive and current directories sit behind the free functions
 * rather than in an object, so the fixture resets them before and after its tests. Name matching
 * and printer lookup need no drives and run without the fixture.
 */
#include "platform/dos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a fresh tree with drive C in mixed case and an empty drive D. The mixed case
// matters because tests ask in other spellings and expect the host's own back. root must follow
// tmp, which initializes it.
struct Dos : ::testing::Test {
    temp_folder tmp{"dos-test"};
    fs::path root = tmp.path;
    void SetUp() override {
        // With an empty root the paths below would be relative and the tree would land in the
        // working directory.
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "c" / "Rpt" / "Data");
        fs::create_directories(root / "d");
        std::ofstream(root / "c" / "Rpt" / "Data" / "Smith.xyz") << "x";
        dos::reset();
        // The last argument is the flag that drive_shared reports: false for C, true for D.
        ASSERT_TRUE(dos::map_drive('C', (root / "c").string(), false));
        ASSERT_TRUE(dos::map_drive('d', (root / "d").string(), true));
        // Drives count from 0 for A, so 2 is C and 3 is D.
        dos::set_drive(2);
    }
    void TearDown() override {
        dos::reset();
    }
    std::string host(const char* rel) { return (root / rel).string(); }
};

TEST_F(Dos, ResolvesDosNames) {
    // Rows without a leading backslash start from here: DATA\SMITH.XYZ and C:DATA lie below it,
    // and a bare C: is the directory itself.
    ASSERT_EQ(dos::change_dir("C:\\RPT"), 0);
    struct row {
        const char* dos_path;
        int error;
        const char* host_rel;   // under root; nullptr for a device
        const char* dos_full;
    };
    // Existing components come back in host spelling, while a missing last one keeps the spelling
    // asked for, as in c/Rpt/Data/NEW.XYZ. Surplus .. steps stop at the root, so three of them
    // from \RPT do no harm. A device name wins over directory and extension: C:\RPT\lpt1.txt is
    // LPT1.
    const row rows[] = {
        {"C:\\RPT\\DATA\\SMITH.XYZ", 0, "c/Rpt/Data/Smith.xyz", "C:\\RPT\\DATA\\SMITH.XYZ"},
        {"c:/rpt/data/smith.XYZ", 0, "c/Rpt/Data/Smith.xyz", "C:\\RPT\\DATA\\SMITH.XYZ"},
        {"DATA\\SMITH.XYZ", 0, "c/Rpt/Data/Smith.xyz", "C:\\RPT\\DATA\\SMITH.XYZ"},
        {"data\\NEW.XYZ", 0, "c/Rpt/Data/NEW.XYZ", "C:\\RPT\\DATA\\NEW.XYZ"},
        {"C:", 0, "c/Rpt", "C:\\RPT"},
        {"C:DATA", 0, "c/Rpt/Data", "C:\\RPT\\DATA"},
        {"..\\..\\..\\RPT\\.\\DATA", 0, "c/Rpt/Data", "C:\\RPT\\DATA"},
        {"\\", 0, "c", "C:\\"},
        {"D:FILE.TXT", 0, "d/FILE.TXT", "D:\\FILE.TXT"},
        {"PRN", 0, nullptr, "PRN"},
        {"C:\\RPT\\lpt1.txt", 0, nullptr, "LPT1"},
        {"E:\\X", dos::err::invalid_drive, "", ""},
        {"C:\\A*B", dos::err::path_not_found, "", ""},
        {"C:\\A;B.TXT", dos::err::path_not_found, "", ""},
        {"C:\\RPT\\X:Y", dos::err::path_not_found, "", ""},
        {"", dos::err::file_not_found, "", ""},
    };
    for (const row& r : rows) {
        dos::resolved out;
        int e = dos::resolve(r.dos_path, out);
        EXPECT_EQ(e, r.error) << r.dos_path;
        if (e) continue;
        if (!r.host_rel) {
            // For a device the last column holds its bare name, not a path.
            EXPECT_EQ(out.device, r.dos_full) << r.dos_path;
            EXPECT_TRUE(out.host.empty());
        } else {
            EXPECT_EQ(out.host, host(r.host_rel)) << r.dos_path;
            EXPECT_EQ(out.dos, r.dos_full) << r.dos_path;
        }
    }
}

TEST_F(Dos, CurrentDirectoryPerDrive) {
    EXPECT_EQ(dos::get_cwd(2), "\\");
    EXPECT_EQ(dos::change_dir("c:\\rpt\\data"), 0);
    EXPECT_EQ(dos::get_cwd(2), "\\RPT\\DATA");
    EXPECT_EQ(dos::current_dos_dir(), "C:\\RPT\\DATA\\");
    // A failed change must leave the directory alone, which the later get_cwd(2) confirms.
    // SMITH.XYZ exists but is a file, so it fails in the same way as a missing folder.
    EXPECT_EQ(dos::change_dir("..\\NOPE"), dos::err::path_not_found);
    EXPECT_EQ(dos::change_dir("SMITH.XYZ"), dos::err::path_not_found);
    EXPECT_TRUE(dos::set_drive(3));
    EXPECT_EQ(dos::get_drive(), 3);
    EXPECT_EQ(dos::get_cwd(2), "\\RPT\\DATA");
    EXPECT_FALSE(dos::set_drive(4));
    EXPECT_EQ(dos::get_drive(), 3);

    // The state travels through the environment text to a child.
    std::string text = dos::export_state();
    // Without this reset the old state would still be in place and an import that did nothing
    // would pass.
    dos::reset();
    ASSERT_TRUE(dos::import_state(text));
    EXPECT_EQ(dos::get_drive(), 3);
    EXPECT_EQ(dos::get_cwd(2), "\\RPT\\DATA");
    EXPECT_TRUE(dos::drive_shared(3));
    EXPECT_FALSE(dos::drive_shared(2));
    EXPECT_FALSE(dos::import_state("drive C x \\ /tmp\n"));
    EXPECT_FALSE(dos::import_state("garbage"));
}

TEST(DosNames, WildcardsMatchTheDosWay) {
    struct row {
        const char* pattern;
        const char* name;
        bool match;
    };
    const row rows[] = {
        {"*.*", "SMITH.XYZ", true},
        {"*.*", "README", true},
        {"*", "README", true},
        {"*", "SMITH.XYZ", false},
        {"*.XYZ", "smith.xyz", true},
        {"*.XYZ", "SMITH.XYA", false},
        {"AA-1-*.XYD", "AA-1-23.XYD", true},
        {"AA-1-*.XYD", "AB-1-23.XYD", false},
        {"?????.PAK", "2-4-A.PAK", true},
        {"?????.PAK", "2-40.PAK", true},
        {"?????.PAK", "2-4-AB.PAK", false},
        {"S*H.XYZ", "SMITH.XYZ", true},   // after '*' the rest of the part is ignored
        {"SMITH.X?Z", "SMITH.XZ", false},
        {"SMITH.X?", "SMITH.X", true},
        {"*.*", "LongFileName.xyz", false},   // not a DOS name
        {"*.*", ".hidden", false},
        {"*.*", "a.b.c", false},
    };
    for (const row& r : rows) EXPECT_EQ(dos::wildcard_match(r.pattern, r.name), r.match) << r.pattern << " " << r.name;
    EXPECT_TRUE(dos::is_dos_name("A$(B)'.XYZ"));
    EXPECT_FALSE(dos::is_dos_name("A;B.XYZ"));
    EXPECT_FALSE(dos::is_dos_name("A|B"));
    // The part before the dot may have eight characters; this one has nine.
    EXPECT_FALSE(dos::is_dos_name("NINECHARS.XYZ"));
}

TEST_F(Dos, FindFirstAndNext) {
    std::ofstream(host("c/Rpt/Data/jones.XYZ")) << "yy";
    std::ofstream(host("c/Rpt/Data/JONES.XYA")) << "";
    std::ofstream(host("c/Rpt/Data/a long name.xyz")) << "";
    std::ofstream(host("c/Rpt/Data/.JONES.XYZ.lck")) << "";
    fs::create_directories(root / "c" / "Rpt" / "Data" / "SUB.XYZ");
    dos::find_state s;
    dos::find_entry e;
    // 0x27 lacks the directory bit 0x10, so SUB.XYZ stays out until 0x37 asks for it. Results are
    // expected in upper case and name order, although Smith.xyz was created first.
    ASSERT_EQ(dos::find_first("C:\\RPT\\DATA\\*.XYZ", 0x27, s, e), 0);
    EXPECT_EQ(e.name, "JONES.XYZ");
    EXPECT_EQ(e.size, 2);
    ASSERT_EQ(dos::find_next(s, e), 0);
    EXPECT_EQ(e.name, "SMITH.XYZ");
    EXPECT_EQ(dos::find_next(s, e), dos::err::no_more_files);
    EXPECT_TRUE(e.name.empty());

    ASSERT_EQ(dos::find_first("c:\\rpt\\data\\*.XYZ", 0x37, s, e), 0);
    EXPECT_EQ(s.entries.size(), 3u);   // the folder is listed when asked for
    // A missing folder is path_not_found, but an existing folder without a match reports
    // no_more_files from the first call.
    EXPECT_EQ(dos::find_first("C:\\NONE\\*.*", 0x27, s, e), dos::err::path_not_found);
    EXPECT_EQ(dos::find_first("C:\\RPT\\DATA\\*.QQQ", 0x27, s, e), dos::err::no_more_files);
}

TEST_F(Dos, HandlesAndFiles) {
    int err = 0;
    int h = dos::create("C:\\RPT\\DATA\\NEW.TXT", err);
    ASSERT_GE(h, 0);
    EXPECT_EQ(dos::write(h, "hello world", 11, err), 11);
    // Origin 2 counts from the end, so offset 0 returns the length. Truncating to 5 then limits
    // the read below to "hello", and the zeroed buffer supplies its terminator.
    EXPECT_EQ(dos::seek(h, 0, 2, err), 11);
    EXPECT_TRUE(dos::truncate(h, 5, err));
    EXPECT_EQ(dos::seek(h, 0, 0, err), 0);
    char buf[16] = {};
    EXPECT_EQ(dos::read(h, buf, sizeof buf, err), 5);
    EXPECT_STREQ(buf, "hello");
    EXPECT_TRUE(dos::close(h, err));
    EXPECT_FALSE(dos::close(h, err));
    EXPECT_EQ(err, dos::err::invalid_handle);

    EXPECT_EQ(dos::open("C:\\RPT\\DATA\\MISSING.TXT", dos::open_mode::read, err), -1);
    EXPECT_EQ(err, dos::err::file_not_found);
    EXPECT_EQ(dos::open("C:\\NODIR\\MISSING.TXT", dos::open_mode::read, err), -1);
    EXPECT_EQ(err, dos::err::path_not_found);
    EXPECT_EQ(dos::open("C:\\RPT\\DATA", dos::open_mode::read, err), -1);
    EXPECT_EQ(err, dos::err::access_denied);
    EXPECT_EQ(dos::create("C:\\RPT\\PRN.TXT", err), -1);   // a device never becomes a file
    EXPECT_EQ(err, dos::err::access_denied);
    EXPECT_FALSE(fs::exists(root / "c" / "Rpt" / "PRN.TXT"));
    // The name differs from the existing NEW.TXT just in case, and that still counts as a clash.
    EXPECT_EQ(dos::create_new("C:\\RPT\\DATA\\new.txt", err), -1);
    EXPECT_EQ(err, dos::err::file_exists);

    EXPECT_EQ(dos::get_attributes("C:\\RPT\\DATA", err), dos::attr::directory);
    EXPECT_EQ(dos::get_attributes("C:\\RPT\\DATA\\NEW.TXT", err), dos::attr::archive);
    EXPECT_TRUE(dos::set_read_only("C:\\RPT\\DATA\\NEW.TXT", true, err));
    EXPECT_EQ(dos::get_attributes("C:\\RPT\\DATA\\NEW.TXT", err), dos::attr::archive | dos::attr::read_only);
    EXPECT_TRUE(dos::set_read_only("C:\\RPT\\DATA\\NEW.TXT", false, err));

    // Renaming onto an existing file is refused rather than replacing it, so SMITH.XYZ survives.
    EXPECT_FALSE(dos::rename("C:\\RPT\\DATA\\NEW.TXT", "C:\\RPT\\DATA\\SMITH.XYZ", err));
    EXPECT_EQ(err, dos::err::access_denied);
    EXPECT_TRUE(dos::rename("C:\\RPT\\DATA\\NEW.TXT", "C:\\RPT\\DATA\\OLD.TXT", err));
    EXPECT_TRUE(dos::exists("c:\\rpt\\data\\old.txt"));
    EXPECT_FALSE(dos::exists("C:\\RPT\\DATA\\NEW.TXT"));
    EXPECT_TRUE(dos::remove("C:\\RPT\\DATA\\OLD.TXT", err));
    EXPECT_FALSE(dos::remove("C:\\RPT\\DATA\\OLD.TXT", err));
    EXPECT_EQ(err, dos::err::file_not_found);
}

TEST_F(Dos, TemporaryFilesAndLocks) {
    int err = 0;
    std::string a, b;
    // Both spellings mean the root of D, so the two calls compete for names in one folder and must
    // still get different ones.
    int h1 = dos::create_temp("D:", a, err);
    int h2 = dos::create_temp("D:\\", b, err);
    ASSERT_GE(h1, 0);
    ASSERT_GE(h2, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.substr(0, 3), "D:\\");
    EXPECT_TRUE(dos::exists(a));

    // Two open descriptions of one file: a lock on one holds against the other.
    int other = dos::open(a, dos::open_mode::read_write, err);
    ASSERT_GE(other, 0);
    // The numbers are offset and length: (0, 1) is the first byte and (1, 1) the second, so other
    // can lock byte 1 while h1 holds byte 0.
    EXPECT_TRUE(dos::lock_region(h1, 0, 1, true, err));
    EXPECT_FALSE(dos::lock_region(other, 0, 1, true, err));
    EXPECT_EQ(err, dos::err::lock_violation);
    EXPECT_TRUE(dos::lock_region(other, 1, 1, true, err));
    EXPECT_TRUE(dos::unlock_region(h1, 0, 1, err));
    EXPECT_TRUE(dos::lock_region(other, 0, 1, true, err));
    for (int h : {h1, h2, other}) dos::close(h, err);
}

TEST_F(Dos, FreeSpace) {
    dos::disk_space ds;
    int err = 0;
    ASSERT_TRUE(dos::get_disk_space(2, ds, err));
    EXPECT_GT(ds.cluster_bytes, 0u);
    EXPECT_EQ(ds.free_bytes, ds.free_clusters * ds.cluster_bytes);
    EXPECT_FALSE(dos::get_disk_space(7, ds, err));
    EXPECT_EQ(err, dos::err::invalid_drive);
    // Sizes beyond a signed 32-bit number are capped. 4ull << 30 is 2^32, whose low 32 bits are
    // zero, so plain truncation would report a large disk as full.
    EXPECT_EQ(dos::saturate32(5ull << 30), 0x7FFFFFFFu);
    EXPECT_EQ(dos::saturate32(4ull << 30), 0x7FFFFFFFu);
    EXPECT_EQ(dos::saturate32(1234), 1234u);
}

TEST(DosPrinters, DeviceMapFromTheLoader) {
    ::setenv("ZUNDER_PRINTERS", "PRN\tfile\tC:\\OUTPUT\\PRN.TXT\tutf8\nLPT2\tcommand\tlp -o raw\nbad line\n", 1);
    dos::printer_target t;
    ASSERT_TRUE(dos::printer_device_target("prn", t));
    EXPECT_EQ(t.kind, "file");
    EXPECT_EQ(t.target, "C:\\OUTPUT\\PRN.TXT");
    EXPECT_TRUE(t.utf8);
    ASSERT_TRUE(dos::printer_device_target("LPT2", t));
    EXPECT_EQ(t.kind, "command");
    EXPECT_EQ(t.target, "lp -o raw");
    // t is reused, so this also checks that the utf8 mark of PRN does not carry over.
    EXPECT_FALSE(t.utf8);
    EXPECT_FALSE(dos::printer_device_target("LPT1", t));
    EXPECT_FALSE(dos::printer_device_target("bad line", t));
    ::unsetenv("ZUNDER_PRINTERS");
    // The lookup has to notice that the variable is gone, so a map kept from the first read would
    // fail here.
    EXPECT_FALSE(dos::printer_device_target("PRN", t));
}

}  // namespace
