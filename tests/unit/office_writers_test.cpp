// Every file the programs write or append to in the office: a symbolic link
// planted under its name is never followed (the file it points to stays as it
// was, and the writer says it failed), and without one the file is written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <functional>

#include "loader/settings.h"
#include "platform/dos.h"
#include "platform/office_file.h"
#include "platform/printer_devices.h"
#include "print/export_files.h"
#include "print/pak_interpreter.h"
#include "print/pak_reader.h"
#include "print/print_startup.h"
#include "print/report_names.h"
#include "tests/unit/print_pages_fixture.h"

namespace {

namespace fs = std::filesystem;
using pages_test::read_file;
using pages_test::write_file;

std::string dos_to_host(const std::string& name) {
    dos::resolved r;
    return dos::resolve(name, r) == 0 && r.device.empty() ? r.host : std::string();
}

struct OfficeWriters : pages_test::fixture {
    fs::path outside;   // a file of the victim, outside the office
    void SetUp() override {
        pages_test::fixture::SetUp();
        fs::create_directories(root / "DATA");
        fs::create_directories(root / "PAK");
        outside = root.string() + "-victim";
        write_file(outside, "victim's own file\n");
        pstate.data_dir = "C:\\DATA\\";
        pstate.report_name = "SMITH.XYZ";
        pstate.file_type_code = "XYZ";
        phooks.host_path = dos_to_host;
    }
    void TearDown() override {
        phooks.host_path = nullptr;
        fs::remove(outside);
        pages_test::fixture::TearDown();
    }
};

// A writer: true when it reports that it wrote its file.
struct writer_case {
    const char* name;
    const char* file;   // under the office root
    bool appends;       // an existing file grows (else it is replaced)
    std::function<bool()> write;
};

std::vector<writer_case> writers(const print_test::recording_source& keys_in) {
    auto printing = [](const char* output) {
        return [output] {
            pstate.printer.slot[2] = output;
            try {
                prtopen();
                prtstr("page");
                prtclose();
                return true;
            } catch (const print_test::program_exit&) {
                return false;
            }
        };
    };
    return {
        {"print-data export", "DATA/SMITH.XYS", false, [] { return export_print_data() == 0; }},
        {"photo exchange file", "DATA/SMITH.XY!", false, [] { return write_photo_file(load_table[55].fields) == 1; }},
        {"file printer output", "OUTPUT/REPORT.PRN", true, printing("C:\\OUTPUT\\REPORT.PRN")},
        {"printer device file", "OUTPUT/PRN.TXT", true, printing("PRN")},
        {"PAK E append", "DATA/PRINT.XYQ", true,
         [&keys_in] {
             // A failed append is told in a warning box, which waits for a key.
             const size_t keys_read = keys_in.screens.size();
             docommand("EC:\\DATA\\PRINT.XYQ SMITH.XYZ");
             return keys_in.screens.size() == keys_read;
         }},
        {"custom PAK", "PAK/CUSTOM.PAK", false,
         [] {
             std::array<uint8_t, pak_rows + 1> selected{};
             std::string problem;
             return write_custom_pak("C:\\PAK\\CUSTOM.PAK", "T", selected, false, 1, 2, 2026, problem);
         }},
        {"loader's kept settings", "zunder.kept", false,
         [] {
             std::array<uint8_t, lb::block_size> b{};
             return zunder::write_kept(dos_to_host("C:\\zunder.kept"), zunder::settings{}, false, b);
         }},
        {"DOS open for writing", "DATA/SMITH.XYC", true,
         [] {
             int err = 0;
             const int h = dos::open("C:\\DATA\\SMITH.XYC", dos::open_mode::write, err);
             if (h < 0) return false;
             dos::seek(h, 0, 2, err);
             dos::write(h, "x", 1, err);
             dos::close(h, err);
             return true;
         }},
        {"DOS create", "DATA/SMITH.XYB", false,
         [] {
             int err = 0;
             const int h = dos::create("C:\\DATA\\SMITH.XYB", err);
             if (h < 0) return false;
             dos::write(h, "x", 1, err);
             dos::close(h, err);
             return true;
         }},
    };
}

TEST_F(OfficeWriters, APlantedLinkIsNotFollowedAndAPlainFileIsWritten) {
    for (const writer_case& w : writers(keys_in)) {
        SCOPED_TRACE(w.name);
        const fs::path target = root / w.file;
        fs::remove(target);
        fs::create_symlink(outside, target);
        keys({'\r', '\r', '\r'});
        EXPECT_FALSE(w.write());
        EXPECT_EQ(read_file(outside), "victim's own file\n");
        EXPECT_TRUE(fs::is_symlink(target));
        keys_in.words.clear();

        // Without the link the file is written; one that grows keeps what it had.
        fs::remove(target);
        if (w.appends) write_file(target, "before|");
        EXPECT_TRUE(w.write());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        EXPECT_FALSE(read_file(target).empty());
        if (w.appends) {
            EXPECT_EQ(read_file(target).rfind("before|", 0), 0u);
        }
        fs::remove(target);
    }
}

// Files made in the office take the user's umask (a printer's output file too,
// so that a colleague can print into it); a file written again keeps its mode
// without the set-user-id and set-group-id bits.
TEST_F(OfficeWriters, FilesMadeTakeTheUmaskAndKeepNoSetIdBits) {
    const mode_t old = ::umask(002);
    for (const writer_case& w : writers(keys_in)) {
        SCOPED_TRACE(w.name);
        const fs::path target = root / w.file;
        fs::remove(target);
        keys({'\r', '\r', '\r'});
        // A writer of files that are there already makes none.
        if (!w.write() && !fs::exists(target)) continue;
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        if (!w.appends) {
            ::chmod(target.c_str(), 06775);
            ASSERT_TRUE(w.write());
            ASSERT_EQ(::stat(target.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0775u);
        }
        keys_in.words.clear();
        fs::remove(target);
    }
    // A printer's output file is every colleague's to print into, whatever
    // the umask of who made it.
    for (const mode_t mask : {mode_t(022), mode_t(027)}) {
        ::umask(mask);
        fs::remove(root / "OUTPUT" / "PRN.TXT");
        pstate.printer.slot[2] = "PRN";
        prtopen();
        prtstr("page");
        prtclose();
        struct stat st {};
        ASSERT_EQ(::stat((root / "OUTPUT" / "PRN.TXT").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0660u | (0004u & ~mask)) << mask;
    }
    ::umask(old);
}

TEST_F(OfficeWriters, TheUserIsToldWhyAnExportIsNotWritten) {
    fs::create_symlink(outside, root / "DATA" / "SMITH.XYS");
    keys({'\r'});
    EXPECT_NE(export_print_data(), 0);
    EXPECT_NE(box_text().find("SMITH.XYS is not a plain file: not written"), std::string::npos) << box_text();
}

// The helper itself: links and other kinds refused, the old file's mode kept,
// a replacement given up leaves nothing behind.
TEST(OfficeFile, RefusesWhatIsNotAPlainFile) {
    const fs::path dir = fs::temp_directory_path() / ("office-file-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    struct {
        const char* name;
        int refusal;
    } cases[] = {{"sub", office_file::refused_kind}, {"fifo", office_file::refused_kind},
                 {"dangling", office_file::refused_link}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = (dir / c.name).string();
        errno = 0;
        EXPECT_EQ(office_file::open_append(p), -1);
        EXPECT_TRUE(office_file::is_refusal(errno)) << errno;
        office_file::replacement r;
        EXPECT_FALSE(r.begin(p));
        EXPECT_EQ(errno, c.refusal);
    }
    EXPECT_FALSE(fs::exists(dir / "nowhere"));   // the dangling link made nothing

    const fs::path plain = dir / "plain";
    pages_test::write_file(plain, "old");
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        office_file::replacement r;
        ASSERT_TRUE(r.begin(plain.string()));
        std::fputs("new", r.file);
        EXPECT_EQ(read_file(plain), "old");   // nothing changes before the commit
        ASSERT_TRUE(r.commit());
    }
    EXPECT_EQ(read_file(plain), "new");
    EXPECT_EQ(fs::status(plain).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        office_file::replacement r;
        ASSERT_TRUE(r.begin(plain.string()));
        std::fputs("lost", r.file);
    }
    EXPECT_EQ(read_file(plain), "new");
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 4u);   // sub, fifo, dangling, plain: no temporary file left
    fs::remove_all(dir);
}

}  // namespace
