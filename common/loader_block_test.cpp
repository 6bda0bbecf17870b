/*
 * Exercises the loader block, a fixed-size memory image holding two command slots, settings and
 * check bytes, through the functions that read and write it. Tests of the block plant raw bytes in
 * image and attach it, or write it to a file that check_loader_block finds through ZUNDER_BLOCK,
 * then compare what the accessors return. The attached block, the emulated drives, the exit
 * routine and release_version are global, so the fixture sets them up before each test. Fatal ends
 * are seen as exceptions, because the exit routine installed here throws.
 */
#include "common/loader_block.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "common/console.h"
#include "common/memory.h"
#include "platform/dos.h"

#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Carries the exit code beside the message so a test can check both. The base class copies the
// text, so it outlives a caller's local buffer while the stack unwinds.
struct exit_called : std::runtime_error {
    int code;
    exit_called(int c, const char* t) : std::runtime_error(t), code(c) {}
};
// Throwing leaves exit_with_message before its std::exit. A routine that merely returned would let
// that call end the whole test process.
void throwing_exit(int code, const char* text) { throw exit_called(code, text); }

// tmp must stay declared before root, which is initialised from it. The image lives as long as the
// fixture, so a block attached to it has to be detached by then.
struct Block : ::testing::Test {
    std::array<uint8_t, lb::block_size> image{};
    temp_folder tmp{"lb-test"};
    fs::path root = tmp.path;
    void SetUp() override {
        // With an empty root the paths below would be relative to the working directory, so a
        // failed temporary folder stops the test here.
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "c" / "RPT" / "DATA");
        dos::reset();
        dos::map_drive('C', (root / "c").string(), false);
        // Drives count from 0, so 2 is C:, the one just mapped.
        dos::set_drive(2);
        image.fill(0);
        // With both check bytes right the image passes check_loader_block(lb::logon_value); a test
        // that wants a refusal spoils one of them.
        image[lb::marker] = lb::marker_value;
        image[lb::logon] = lb::logon_value;
        set_exit_routine(throwing_exit);
        std::strcpy(release_version, "1.63.??");
        ::unsetenv("ZUNDER_BLOCK");
        ::unsetenv("ZUNDER_DRIVES");
    }
    // Detaching comes first so that no global still refers to image when the fixture is destroyed.
    // The null exit routine puts default_exit_routine back.
    void TearDown() override {
        detach_loader_block();
        set_exit_routine(nullptr);
        dos::reset();
    }
    // Writes the full width: the text, then zeros, so put(1073, "XYZ", 4) stores X, Y, Z, 0. Text
    // as long as the width or longer is cut there and leaves no NUL. The caller keeps off + width
    // within the block.
    void put(size_t off, const char* text, size_t width) {
        std::string_view t(text);
        for (size_t i = 0; i < width; ++i) image[off + i] = i < t.size() ? static_cast<uint8_t>(t[i]) : 0;
    }
    // Write the image to a block file and return its path.
    std::string block_file(mode_t mode = 0600, size_t size = lb::block_size) {
        std::string path = (root / "block").string();
        ::unlink(path.c_str());
        // O_EXCL fails on an existing name, hence the unlink before it when a test calls this
        // repeatedly. The umask may clear bits of mode here, so fchmod sets them exactly
        // afterwards.
        int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_EXCL, mode);
        EXPECT_GE(fd, 0);
        // A size below the block size makes a short file; it must not exceed the image.
        EXPECT_EQ(::write(fd, image.data(), size), static_cast<ssize_t>(size));
        ::fchmod(fd, mode);
        ::close(fd);
        return path;
    }
};

// Offsets are literal numbers here, so a field that moves in the layout shows up as a mismatch
// instead of moving along with the test.
TEST_F(Block, SentinelsAtAbsoluteOffsetsReadThroughNamedAccessors) {
    struct byte_row {
        size_t offset;
        uint8_t value;
        int (*read)();
    };
    // Each row holds a different value, so an accessor that reads a neighbour's byte fails. The
    // int() casts give the lambdas the exact return type the function pointer needs.
    const byte_row bytes_at[] = {
        {1072, 0x81, [] { return int(hand_back_selector()); }},
        {1677, 0x82, [] { return int(keep_backup()); }},
        {1679, 0xF6, [] { return economic_life(); }},   // signed: -10
        {1680, 25, [] { return gross_limit(); }},
        {1681, 15, [] { return net_limit(); }},
        {1682, 10, [] { return single_limit(); }},
        {1683, 0x83, [] { return int(carry_forward_mode()); }},
        {1684, 0x84, [] { return int(print_offsets()); }},
        {1749, 0x85, [] { return int(insert_mode_setting()); }},
        {1750, 0x86, [] { return int(autosave_pages()); }},
        {1751, 6, [] { return cursor_start_line(); }},
        {1753, 0x87, [] { return int(upper_case_option()); }},
        {1754, 0x88, [] { return int(plus_sign_option()); }},
        {1764, 0x89, [] { return int(overflow_to_addendum()); }},
        {1765, 0x8A, [] { return int(import_addendum_option()); }},
        {1766, 7, [] { return cursor_end_line(); }},
    };
    for (const byte_row& r : bytes_at) image[r.offset] = r.value;
    put(1073, "XYZ", 4);
    put(255, "C:", 3);
    put(258, "\\RPT\\", 64);
    put(925, "D:", 3);
    put(928, "\\ARC\\", 64);
    put(1077, "E:", 3);
    put(1080, "\\INKR\\", 64);
    put(1144, "ENTRY.EXE", 34);
    // A program row is 3 bytes of drive, 64 of directory and 34 of name, 101 in all. Row 3 starts
    // at 1077 + 3 * 101 = 1380 and its name lies 67 bytes further, at 1447.
    put(1380 + 67, "ROW3.EXE", 34);
    put(1497, "BBrick", 15);
    // Abbreviation rows are 15 bytes, a key character and then the text. Row 11 starts at 1662 and
    // ends at 1676, right before the byte at 1677.
    put(1497 + 11 * 15, "ZZone", 15);
    put(1685, "ZERO0", 8);
    put(1693, "PZERO0", 8);
    // Each zero-text row is 16 bytes, 8 for the screen and 8 for print, so the print text of row 3
    // is at 1685 + 48 + 8 = 1741.
    put(1685 + 3 * 16 + 8, "PZERO3", 8);
    image[1481] = 0x1E;
    image[1496] = 0x71;
    attach_loader_block(image);

    for (const byte_row& r : bytes_at) {
        // The byte 0xF6 is 246 unsigned; read as signed it is 246 - 256 = -10.
        int expect = (r.offset == 1679) ? -10 : r.value;
        EXPECT_EQ(r.read(), expect) << "offset " << r.offset;
    }
    EXPECT_EQ(file_type_code(), "XYZ");
    EXPECT_EQ(path_drive_text(MASPATH), "C:");
    EXPECT_EQ(path_dir_text(MASPATH), "\\RPT\\");
    EXPECT_EQ(path_drive_text(ARCPATH), "D:");
    EXPECT_EQ(path_dir_text(ARCPATH), "\\ARC\\");
    EXPECT_EQ(program_drive_text(0), "E:");
    EXPECT_EQ(program_dir_text(0), "\\INKR\\");
    EXPECT_EQ(program_name_text(0), "ENTRY.EXE");
    EXPECT_EQ(program_name_text(3), "ROW3.EXE");
    EXPECT_EQ(abbreviation_key(0), 'B');
    EXPECT_EQ(abbreviation_text(0), "Brick");
    EXPECT_EQ(abbreviation_text(11), "Zone");
    EXPECT_EQ(screen_zero_text(0), "ZERO0");
    EXPECT_EQ(print_zero_text(0), "PZERO0");
    EXPECT_EQ(print_zero_text(3), "PZERO3");

    // ZUNDER_BLOCK is unset here, so the check passes on the image already attached.
    check_loader_block(lb::logon_value);
    EXPECT_EQ(settings_ptr(), image.data() + 254);
    EXPECT_EQ(color_table(), image.data() + 1481);
    EXPECT_EQ(color_attr(15), 0x71);

    // Fixed-width fields without a NUL are read only up to their width.
    std::memset(image.data() + 1073, 'Q', 4);
    std::memset(image.data() + 1144, 'N', 34);
    // The field ends at 1076 and 1077 holds the drive text "E:", so reading past the width would
    // give "QQQQE:".
    EXPECT_EQ(file_type_code(), "QQQQ");
    EXPECT_EQ(program_name_text(0), std::string(34, 'N'));
}

// Each refused row spoils one condition. A wrong logon has its own message, while the other
// refusals share one. The good row stays last because the write test after the loop needs its
// mapping and file.
TEST_F(Block, CheckFindsAndTestsTheBlock) {
    struct row {
        const char* what;
        int marker, logon;
        mode_t mode;
        size_t size;
        bool set_env;
        const char* message;   // nullptr: passes
    };
    const row rows[] = {
        {"no variable", lb::marker_value, lb::logon_value, 0600, lb::block_size, false, "MUST RUN WITH ZUNDER"},
        {"short file", lb::marker_value, lb::logon_value, 0600, 2000, true, "MUST RUN WITH ZUNDER"},
        {"open to others", lb::marker_value, lb::logon_value, 0644, lb::block_size, true, "MUST RUN WITH ZUNDER"},
        {"wrong marker", 0x11, lb::logon_value, 0600, lb::block_size, true, "MUST RUN WITH ZUNDER"},
        {"wrong logon", lb::marker_value, 0x12, 0600, lb::block_size, true, "Improper Logon"},
        {"good", lb::marker_value, lb::logon_value, 0600, lb::block_size, true, nullptr},
    };
    for (const row& r : rows) {
        // An attached block satisfies the check by itself, so one left from an earlier row would
        // hide the file under test.
        detach_loader_block();
        image[lb::marker] = static_cast<uint8_t>(r.marker);
        image[lb::logon] = static_cast<uint8_t>(r.logon);
        std::string path = block_file(r.mode, r.size);
        if (r.set_env) ::setenv("ZUNDER_BLOCK", path.c_str(), 1);
        else ::unsetenv("ZUNDER_BLOCK");
        if (r.message) {
            try {
                check_loader_block(lb::logon_value);
                ADD_FAILURE() << r.what << ": passed";
            } catch (const exit_called& e) {
                EXPECT_EQ(e.code, 1) << r.what;
                EXPECT_STREQ(e.what(), r.message) << r.what;
            }
        } else {
            EXPECT_NO_THROW(check_loader_block(lb::logon_value)) << r.what;
            EXPECT_TRUE(loader_block.mapped);
        }
    }
    // The block is shared: a write through the mapping reaches the file.
    ASSERT_EQ(set_next_command("rptprint.exe SMITH.XYZ"), 1);
    std::ifstream f(root / "block", std::ios::binary);
    std::string head(24, '\0');
    f.read(head.data(), 24);
    // The command has 22 characters; the explicit length of 23 makes the comparison include its
    // NUL.
    EXPECT_EQ(head.substr(0, 23), std::string("rptprint.exe SMITH.XYZ\0", 23));
}

TEST_F(Block, SlotsNeverSpillOver) {
    attach_loader_block(image);
    // Known text in the second slot reveals any spill from the first, and later shows that a
    // refused return command changes nothing.
    std::memset(image.data() + lb::slot2, 'R', 10);
    image[lb::slot2 + 10] = 0;

    // The longest accepted command is 124 characters, filling bytes 0 to 123 with the NUL at 124.
    // One character more is refused with 0 and the slot keeps its old bytes; nothing is truncated.
    std::string c124(124, 'a');
    ASSERT_EQ(set_next_command(c124.c_str()), 1);
    EXPECT_EQ(image[123], 'a');
    EXPECT_EQ(image[124], 0);
    EXPECT_EQ(image[125], 0);
    EXPECT_EQ(image[lb::slot2], 'R');
    EXPECT_EQ(next_command(), c124);

    std::memset(image.data(), 'x', lb::slot_size);
    std::string c125(125, 'b');
    EXPECT_EQ(set_next_command(c125.c_str()), 0);
    EXPECT_EQ(image[0], 'x');
    EXPECT_EQ(image[125], 'x');
    EXPECT_EQ(set_return_command(c125.c_str()), 0);
    EXPECT_EQ(return_command(), "RRRRRRRRRR");
    EXPECT_EQ(image[lb::marker], lb::marker_value);
    EXPECT_EQ(image[lb::logon], lb::logon_value);

    ASSERT_EQ(set_return_command("C:\\RPT\\rptentry.exe SMITH.XYZ"), 1);
    // Room for the worst case below: 125 characters from a slot without a NUL, plus the
    // terminator.
    char buf[126];
    get_return_command(buf);
    EXPECT_STREQ(buf, "C:\\RPT\\rptentry.exe SMITH.XYZ");
    std::memset(image.data() + lb::slot2, 'z', lb::slot_size);   // no NUL at all
    get_return_command(buf);
    EXPECT_EQ(std::string(buf), std::string(125, 'z'));

    set_logon_byte(0x33);
    EXPECT_EQ(image[lb::logon], 0x33);
    // With the marker gone the logon byte is not written, so 0x33 stays.
    image[lb::marker] = 0;
    set_logon_byte(0x44);
    EXPECT_EQ(image[lb::logon], 0x33);

    // Without a block the setters return 0 and get_return_command leaves the caller's buffer as it
    // was.
    detach_loader_block();
    EXPECT_EQ(set_next_command("x"), 0);
    std::strcpy(buf, "kept");
    get_return_command(buf);
    EXPECT_STREQ(buf, "kept");
}

TEST_F(Block, BuildPath) {
    fs::create_directories(root / "c" / "RPT" / "WORK");
    fs::create_directories(root / "d");
    dos::map_drive('D', (root / "d").string(), false);
    put(lb::path_drive(MASPATH), "C:", 3);
    put(lb::path_dir(MASPATH), "\\RPT\\", 64);
    put(lb::path_drive(DATPATH), "0:", 3);
    put(lb::path_dir(DATPATH), "0:", 64);
    put(lb::path_dir(DEFPATH), "\\RPT\\DEF", 64);
    attach_loader_block(image);
    check_loader_block(lb::logon_value);
    // The current directory differs from the MASPATH directory, so the results show which of the
    // two was used.
    ASSERT_EQ(dos::change_dir("C:\\RPT\\WORK"), 0);

    struct row {
        const char* drive;
        const char* dir;
        const char* name;
        int ok;
        const char* expect;
    };
    // The directory is 63 characters. With "C:" and the 14-character name the path is 2 + 63 + 14
    // = 79, which just fits 80 bytes with its NUL; the 15-character name is refused and leaves an
    // empty string.
    std::string long_dir = "\\" + std::string(62, 'L');
    // "0:" stands for the MASPATH drive and directory, and empty texts for the current ones. No
    // backslash is added after a given directory, so "\RPT\DEF" runs straight into the name.
    const row rows[] = {
        {"0:", "0:", "SMITH.XYZ", 1, "C:\\RPT\\SMITH.XYZ"},
        {"", "", "SMITH.XYZ", 1, "C:\\RPT\\WORK\\SMITH.XYZ"},
        {"D:", "", "X.PAK", 1, "D:\\X.PAK"},
        {"C:", "\\RPT\\DEF", "SMITH.XYZ", 1, "C:\\RPT\\DEFSMITH.XYZ"},
        {"", "\\A\\", "", 1, "C:\\A\\"},
        {"C:", long_dir.c_str(), "ABCDEFGHIJ.XYZ", 1, nullptr},
        {"C:", long_dir.c_str(), "ABCDEFGHIJK.XYZ", 0, ""},
    };
    for (const row& r : rows) {
        std::array<uint8_t, 3> d{};
        std::array<uint8_t, 64> p{};
        std::memcpy(d.data(), r.drive, std::strlen(r.drive));
        std::memcpy(p.data(), r.dir, std::min<size_t>(std::strlen(r.dir), 64));
        char out[80];
        // The filler makes a missing terminator visible, and shows that a refused call does write
        // the empty string.
        std::memset(out, '#', sizeof out);
        EXPECT_EQ(build_path(out, d.data(), p.data(), r.name), r.ok) << r.dir << r.name;
        if (r.expect) EXPECT_STREQ(out, r.expect) << r.dir << r.name;
        else EXPECT_EQ(std::strlen(out), 79u);
    }
    // Looking up the directory of D: must not leave D: as the current drive.
    EXPECT_EQ(dos::get_drive(), 2);

    // A 64-byte dir without a NUL is taken up to its width.
    std::array<uint8_t, 3> d{'C', ':', 0};
    std::array<uint8_t, 64> p;
    p.fill('P');
    char out[80];
    EXPECT_EQ(build_path(out, d.data(), p.data(), "N"), 1);
    EXPECT_EQ(std::string(out), "C:" + std::string(64, 'P') + "N");

    char o2[80];
    EXPECT_EQ(build_row_path(o2, DATPATH, "A.XYZ"), 1);
    EXPECT_STREQ(o2, "C:\\RPT\\A.XYZ");
    // The beginning of the name decides: "defaultsX" matches in lower case and with more letters
    // after it, while "DEFAULT" lacks the S and goes to DATPATH.
    EXPECT_EQ(report_path_row("defaultsX.XYZ"), DEFPATH);
    EXPECT_EQ(report_path_row("DEFAULT.XYZ"), DATPATH);
    EXPECT_EQ(report_path_row("SMITH"), DATPATH);

    // At the root the current directory gives one backslash.
    ASSERT_EQ(dos::change_dir("C:\\"), 0);
    // Null drive and directory pointers count as empty texts.
    EXPECT_EQ(build_path(out, nullptr, nullptr, "F"), 1);
    EXPECT_STREQ(out, "C:\\F");
    // The current drive and directory are carried in the block for the loader.
    EXPECT_EQ(block_text(lb::at(lb::carried_dir), 80), "C:\\");
    ASSERT_EQ(dos::change_dir("RPT"), 0);
    // The carried directory has no closing backslash except at the root.
    EXPECT_EQ(block_text(lb::at(lb::carried_dir), 80), "C:\\RPT");
}

// The map file is named after the file type code. The version is the eighth line after the 0x1A
// byte, and the first of those lines must begin with 1. Trailing blanks and the CR are dropped,
// leading blanks stay, and the text is cut to 15 characters. A file that fails these tests leaves
// release_version unchanged.
TEST_F(Block, ReleaseVersionFromTheMapFile) {
    put(lb::at(lb::file_type_code), "XYZ", 4);
    attach_loader_block(image);
    ASSERT_EQ(dos::change_dir("C:\\RPT"), 0);
    struct row {
        const char* what;
        std::string content;
        const char* expect;
    };
    const std::string head = "map header\x1a";
    const row rows[] = {
        {"missing", "", "1.63.??"},
        {"good", head + "1 form\nl2\nl3\nl4\nl5\nl6\nl7\n2.01.07  \r\n", "2.01.07"},
        {"crlf", head + "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n 3.5\t\r\n", " 3.5"},
        {"no 0x1A", "1\n2\n3\n4\n5\n6\n7\n9.9\n", "1.63.??"},
        {"not 1", head + "2\n2\n3\n4\n5\n6\n7\n9.9\n", "1.63.??"},
        {"blank 8th", head + "1\n2\n3\n4\n5\n6\n7\n \t \n9\n", "1.63.??"},
        {"short", head + "1\n2\n3\n", "1.63.??"},
        {"long", head + "1\n2\n3\n4\n5\n6\n7\n12345678901234567890\n", "123456789012345"},
        {"last line", head + "1\n2\n3\n4\n5\n6\n7\nv8", "v8"},
    };
    for (const row& r : rows) {
        std::strcpy(release_version, "1.63.??");
        fs::remove(root / "c" / "RPT" / "xyz_map.fmi");
        // The temporary stream is closed at the end of this statement, so the content is on file
        // before it is read.
        if (!r.content.empty()) std::ofstream(root / "c" / "RPT" / "xyz_map.fmi", std::ios::binary) << r.content;
        read_release_version();
        EXPECT_STREQ(release_version, r.expect) << r.what;
    }
    EXPECT_STREQ(compile_version(), "070792");
}

TEST_F(Block, BreakKeysHaveNoEffect) {
    ignore_break();
    // The default action of SIGINT ends the process, so getting past both raises is the proof.
    ASSERT_EQ(std::raise(SIGINT), 0);
    ASSERT_EQ(std::raise(SIGINT), 0);   // the handler installed itself again
    SUCCEED();
}

TEST_F(Block, SettingsBesideTheBlock) {
    struct row {
        const char* value;
        long ems, heap;
    };
    // The same text goes to both settings, which have different ranges: 64 is accepted as pages
    // but is too small for the heap, and 99999 the reverse. A refused or unset value gives 0
    // pages, or the heap default passed in, here 5000.
    const row rows[] = {{nullptr, 0, 5000}, {"64", 64, 5000}, {"x", 0, 5000}, {"99999", 0, 99999}, {"40960", 0, 40960}, {"20000", 0, 5000}};
    for (const row& r : rows) {
        if (r.value) {
            ::setenv("ZUNDER_EMS_PAGES", r.value, 1);
            ::setenv("ZUNDER_HEAP", r.value, 1);
        } else {
            ::unsetenv("ZUNDER_EMS_PAGES");
            ::unsetenv("ZUNDER_HEAP");
        }
        EXPECT_EQ(loader_ems_pages(), r.ems) << (r.value ? r.value : "unset");
        EXPECT_EQ(loader_heap_budget(5000), r.heap) << (r.value ? r.value : "unset");
    }
    ::unsetenv("ZUNDER_EMS_PAGES");
    ::unsetenv("ZUNDER_HEAP");
}

}  // namespace
