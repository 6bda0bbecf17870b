/*
 * Checks program launch from end to end by starting a real probe program, and the name table and
 * blank splitting without one. The fixture gives each test a fresh folder as drive C and the build
 * folder as drive B, where the probe is found. The probe writes its arguments to a log and can
 * write into the shared loader block, so the tests compare what the child received and what came
 * back.
 */
#include "common/launch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/loader_block.h"
#include "platform/dos.h"

#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct Launch : ::testing::Test {
    temp_folder tmp{"launch-test"};
    // Initialised from tmp, so it must stay declared after it: members are built in the order of
    // declaration.
    fs::path root = tmp.path;
    std::array<uint8_t, lb::block_size> image{};
    void SetUp() override {
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "c");
        dos::reset();
        dos::map_drive('C', (root / "c").string(), false);
        dos::map_drive('B', RPT_BINARY_DIR, false);
        // Drive numbers start at 0 for A, so 2 makes C current.
        dos::set_drive(2);
        ::setenv("PROBE_LOG", (root / "log").c_str(), 1);
        ::unsetenv("PROBE_PLAN");
        ::unsetenv("ZUNDER_BIN");
    }
    void TearDown() override {
        // Unmaps the block and drops the directory observer before the drives are reset.
        detach_loader_block();
        ::unsetenv("ZUNDER_BLOCK");
        ::unsetenv("PROBE_LOG");
        dos::reset();
    }
    std::string read_log() {
        std::ifstream in(root / "log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A block file the child can map, and the parent maps too.
    void make_block() {
        image[lb::marker] = lb::marker_value;
        image[lb::logon] = lb::logon_value;
        std::string path = (root / "block").string();
        // Mode 0600 is needed, since map_loader_block turns away a file that group or others can
        // reach.
        int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, image.data(), image.size()), static_cast<ssize_t>(image.size()));
        ::close(fd);
        ASSERT_EQ(map_loader_block(path.c_str()), "");
        ::setenv("ZUNDER_BLOCK", path.c_str(), 1);
    }
};

// Builds a DOS command tail. The length byte leaves out the carriage return: " exit 3" gives 7,
// the seven characters, then the return. It holds one byte, so the text must stay within 255
// characters.
std::string tail_of(const std::string& text) {
    std::string t(1, static_cast<char>(text.size()));
    return t + text + "\r";
}

TEST_F(Launch, ResultWords) {
    struct row {
        const char* path;
        std::string tail;
        unsigned expect;
    };
    const row rows[] = {
        {"B:\\probe", tail_of(" exit 0"), 0x0000},
        {"B:\\probe", tail_of(" exit 3"), 0x0003},
        {"b:\\PROBE", tail_of(" exit 255"), 0x00FF},
        {"B:\\nothere.exe", tail_of(" exit 0"), 0xFF02},
        {"Q:\\probe", tail_of(""), 0xFF02},
        {"C:\\", tail_of(""), 0xFF05},
        {"B:\\probe", tail_of(" signal 2"), 0x0102},
        {"B:\\probe", tail_of(" signal 15"), 0x020F},
    };
    for (const row& r : rows) EXPECT_EQ(exec_program(r.path, r.tail.c_str(), -1, 0), r.expect) << r.path << r.tail;
}

TEST_F(Launch, ChildGetsTheBlockOrNot) {
    make_block();
    // With the block: the child passes its check, and what it writes into the
    // block reaches the parent. Shell characters in the tail reach it as they are.
    ::setenv("PROBE_PLAN", (root / "plan").c_str(), 1);
    std::ofstream(root / "plan") << "0\t-\tback $(x) ;|\"q\"\n";
    const char* args = " A;B $(id) |cat \"q\" 'r'";
    EXPECT_EQ(exec_program("B:\\probe", tail_of(args).c_str(), 0x1234, 0), 0u);
    // Read from the parent's own mapping, so a match shows that the child's write went through the
    // shared file.
    EXPECT_EQ(return_command(), "back $(x) ;|\"q\"");
    // The log puts a bar between words, so the argument |cat appears as ||cat. Quotes stay in
    // their words because the tail is split on blanks alone.
    EXPECT_EQ(read_log(), "probe|A;B|$(id)||cat|\"q\"|'r'|slot2=|cwd=C:\\\n");

    // Without it (-1, or an offset word that is not 0) the child ends with code 1.
    EXPECT_EQ(exec_program("B:\\probe", tail_of(" x").c_str(), -1, 0), 0x0001u);
    EXPECT_EQ(exec_program("B:\\probe", tail_of(" x").c_str(), 0x1234, 5), 0x0001u);
}

TEST_F(Launch, KnownProgramsAndSplitting) {
    ::setenv("ZUNDER_BIN", "/opt/rpt/bin", 1);
    EXPECT_EQ(known_program("C:\\RPT\\rptentry.exe"), "/opt/rpt/bin/rptentry");
    EXPECT_EQ(known_program("RPTPRINT.EXE"), "/opt/rpt/bin/rptprint");
    EXPECT_EQ(known_program("rptprint"), "/opt/rpt/bin/rptprint");
    EXPECT_EQ(known_program("orvan.exe"), "/opt/rpt/bin/selector");
    EXPECT_EQ(known_program("SELKO.EXE"), "/opt/rpt/bin/selector");
    EXPECT_EQ(known_program("C:\\RPT\\TALVEN.COM"), "/opt/rpt/bin/talven");
    EXPECT_EQ(known_program("\\KITE\\KITE.EXE"), "/opt/rpt/bin/kite");
    EXPECT_EQ(known_program("sh"), "");
    EXPECT_EQ(known_program("/bin/sh"), "");
    // The whole last component is compared, so a known name with something added to it does not
    // match.
    EXPECT_EQ(known_program("rptentry.exe.sh"), "");
    EXPECT_EQ(split_blanks("  a  b;c  $(d) "), (std::vector<std::string>{"a", "b;c", "$(d)"}));
    EXPECT_TRUE(split_blanks("   ").empty());
}

}  // namespace
