/*
 * These tests drive the addendum line store through the shared fixture, which starts a store over
 * a swap file or over expanded memory and offers helpers to fill and read back sections. A test
 * usually puts lines into a section, touches a section of the other group to force a switch, then
 * reads the first one back to see that the chain survived. The fixture state is global: section
 * table, line buffer, swap file, heap budget and screen, so the order of reset, memory set-up,
 * buffer and swap file matters wherever a test rebuilds the store. Failure tests break the writer
 * or the file itself and expect the resident group to stay whole.
 */
#include "addenda/line_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "addenda/addenda_test_support.h"
#include "common/bytes.h"
#include "common/console.h"
#include "common/host_file.h"
#include "common/screen_store.h"

namespace {

using store_test::read_bytes;
using store_test::write_bytes;

// Overwrites two bytes in place, low byte first: 400 is stored as 0x90, 0x01. The file is opened
// without truncation, so the rest of the image stays as it was. A failed assertion returns only
// from this helper, not from the calling test.
void write_i16_at(const std::string& path, off_t at, int16_t v) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8)};
    ASSERT_EQ(::pwrite(fd, b, 2, at), 2);
    ::close(fd);
}

using LineStore = store_test_base;

TEST_F(LineStore, TableRowsAndGroups) {
    ASSERT_EQ(addenda_table[addendum_section_count].field_id, nullptr);
    EXPECT_STREQ(addenda_table[0].field_id, "1");
    EXPECT_STREQ(addenda_table[7].field_id, "AF-6-1");
    EXPECT_STREQ(addenda_table[21].field_id, "2");
    // The search begins after the given row, so starting at 14 skips the one match and gives -1. A
    // null identifier must give -1 too, although the closing row's identifier is null.
    EXPECT_EQ(field_section("AT-2-1", -1), 14);
    EXPECT_EQ(field_section("AT-2-1", 14), -1);
    EXPECT_EQ(field_section("AA-1-8", -1), -1);
    EXPECT_EQ(field_section(nullptr, -1), -1);
    for (int s = 0; s < addendum_section_count; ++s) {
        const addenda_row& r = addenda_table[static_cast<size_t>(s)];
        EXPECT_EQ(r.group, s <= 10 ? 1 : 2) << s;
        // Group 1 lies at offset 0 and group 2 at 32768: row 11 gives (2 - 1) * 32768.
        EXPECT_EQ(r.swap_slot, (r.group - 1u) * 32768u) << s;
        EXPECT_EQ(r.first_line, -1);
        EXPECT_EQ(r.ems_handle, -1);
    }
}

TEST_F(LineStore, SwapFileHoldsAnEmptyImagePerGroup) {
    const std::vector<uint8_t> file = read_bytes(swap());
    ASSERT_EQ(file.size(), 65536u);
    for (size_t slot = 0; slot < 2; ++slot)
        for (size_t k = 0; k < 380; ++k) {
            // Record 379 of the second slot begins at 32768 + 32594 = 65362. The 380 records take
            // 32680 bytes, so the last 88 bytes of a slot belong to no record.
            const size_t off = slot * 32768 + k * 86;
            ASSERT_EQ(bytes::get_i16(file, off), -1);
            ASSERT_EQ(bytes::get_i16(file, off + 2), -1);
            ASSERT_EQ(file[off + 4], 0);
        }
}

TEST_F(LineStore, SwapFileNamesThatLeaveTheFolderAreRefused) {
    for (const char* name : {"", ".XYZ", "../SMITH", "a/b", "a\\b"})
        EXPECT_FALSE(create_addenda_swap_file(dir, name)) << name;
    // A refused name must leave the known swap file alone, so the store still points at the
    // fixture's file.
    EXPECT_EQ(line_store.swap_path, swap());
}

TEST_F(LineStore, ScreenStoreMakesTheSwapFileOnlyWithoutExpandedMemory) {
    reset_line_store();
    init_addendum_store();
    create_swap_files(1, path("SMITH.XYZ"), dir);
    EXPECT_EQ(line_store.swap_path, swap_file_path(".A$$"));
    EXPECT_EQ(read_bytes(line_store.swap_path).size(), addenda_swap_size);
    // Sections 2 and 13 are in different groups, so filling both and reading 2 again sends group 1
    // out to the new file and back.
    put_lines(2, {{"one"}});
    put_lines(13, {{"two"}});
    EXPECT_EQ(section_lines(2), section_spec{{"one"}});
    remove_swap_files();
    EXPECT_FALSE(std::filesystem::exists(line_store.swap_path));

    // Second half, with expanded memory: the pages are given out before the store's start-up step,
    // because that step decides from them whether to take a line buffer and ask for a swap file.
    reset_line_store();
    ems::install(8);
    ems_allocate_caches();
    init_addendum_store();
    EXPECT_EQ(screen_store.addenda_swap_size, 0u);
    EXPECT_EQ(screen_store.create_addenda_file, nullptr);
    EXPECT_EQ(heap::used(), 0u);
}

TEST_F(LineStore, ResidentSectionsGetOneEmptyLineEach) {
    ASSERT_TRUE(make_section_resident(3));
    for (int s = 0; s < addendum_section_count; ++s) {
        const addenda_row& r = addenda_table[static_cast<size_t>(s)];
        EXPECT_EQ(r.active, s <= 10) << s;
        // The first time group 1 comes in, section s gets record s as its single empty line. Rows
        // of group 2 stay at -1 until that group is first brought in.
        EXPECT_EQ(r.first_line, s <= 10 ? s : -1) << s;
    }
    EXPECT_EQ(line_store.rover, 10);
    EXPECT_EQ(count_free_lines(3), 380 - 11);
    // Line 0 is section 0's only (empty) line: never handed out again.
    for (int n = 0; n < 369; ++n) EXPECT_NE(alloc_addendum_line(5), 0);
}

TEST_F(LineStore, AllocationExaminesEveryRecord) {
    ASSERT_TRUE(make_section_resident(0));
    std::vector<int> taken;
    for (int i; (i = alloc_addendum_line(0)) != -1;) {
        // Taking a record does not link it. This test links nothing, so a prev other than -1 is
        // what keeps the record from looking free to the next search.
        line_at(i)->prev = 0;   // in use
        taken.push_back(i);
    }
    // 380 records less the 11 that hold the empty lines of sections 0 to 10.
    ASSERT_EQ(taken.size(), 369u);
    EXPECT_EQ(line_store.rover, 379);
    // Full: -1, and nothing changes.
    EXPECT_EQ(alloc_addendum_line(0), -1);
    EXPECT_EQ(line_store.rover, 379);
    EXPECT_EQ(line_store.free_count, 0);
    // The one free record lies just before the rover: found after 379 misses.
    free_addendum_line(378);
    EXPECT_EQ(alloc_addendum_line(0), 378);
    EXPECT_EQ(line_store.rover, 378);
    line_at(378)->prev = 0;
    EXPECT_EQ(count_free_lines(0), 0);
}

// Taking a line does not switch groups; a caller has to make the section resident first. Index 22
// is the closing row and is refused like -1.
TEST_F(LineStore, AllocationNeedsTheSectionResident) {
    ASSERT_TRUE(make_section_resident(0));
    EXPECT_EQ(alloc_addendum_line(15), -1);   // group 2 is not in the buffer
    EXPECT_EQ(alloc_addendum_line(-1), -1);
    EXPECT_EQ(alloc_addendum_line(22), -1);
}

// Expected results are places in the chain rather than record indices, because the records a
// section gets depend on where the rover stands.
struct query_case {
    const char* name;
    section_spec lines;
    int user, def, print;   // positions in the section, -1 none; print count
};

TEST_F(LineStore, SectionQueries) {
    constexpr uint8_t d = line_default_text | line_alt_m, pe = line_paragraph_end;
    const std::string ruler(78, static_cast<char>(ruler_blank));
    // Print counts run to the last line with text and leave out rulers: "abc" and three empty
    // lines give 1, but an empty line between two texts counts, giving 3. Default text is found
    // only behind rulers and empty lines, so user text in front of it gives -1. A dot line counts
    // as a user line, and a default line that follows an empty one is itself reported as the first
    // user line.
    const query_case cases[] = {
        {"one empty line", {{""}}, -1, -1, 0},
        {"default paragraph and empties", {{"Def a", d}, {"Def b", d | pe}, {""}, {""}}, -1, 0, 2},
        {"text after the default paragraph", {{"Def", d | pe}, {""}, {"user"}}, 2, 0, 3},
        {"ruler before the default paragraph", {{ruler, line_ruler}, {"Def", d | pe}, {""}}, -1, 1, 1},
        {"dot line before text", {{".FONT(4)"}, {"text"}}, 0, -1, 2},
        {"dot lines only", {{".SAVE_FONT"}, {".RESTORE_FONT"}}, 0, -1, 2},
        {"three empty lines at the end", {{"abc"}, {""}, {""}, {""}}, 0, -1, 1},
        {"rulers never counted", {{ruler, line_ruler}, {"x"}, {ruler, line_ruler}}, 1, -1, 1},
        {"empty lines before default text", {{""}, {"Def", d | pe}}, 1, 1, 2},
        {"user text in an open default paragraph", {{"Def", d}, {"mine"}}, 1, 0, 2},
        {"default paragraph at the end", {{"x", d}, {"y", d}}, -1, 0, 2},
        {"user text first", {{"mine"}, {"Def", d | pe}}, 0, -1, 2},
    };
    for (const query_case& c : cases) {
        put_lines(4, c.lines);
        std::vector<int> at;
        for (int i = addenda_table[4].first_line; i != -1; i = line_at(i)->next) at.push_back(i);
        // Turns a record index into its place in the chain and passes -1 through. A line outside
        // the chain gives the chain's length, which matches no expected value.
        auto pos = [&](int line) { return line == -1 ? -1 : int(std::find(at.begin(), at.end(), line) - at.begin()); };
        EXPECT_EQ(pos(first_user_line(4)), c.user) << c.name;
        EXPECT_EQ(pos(default_text_start(4)), c.def) << c.name;
        EXPECT_EQ(count_print_lines(4), c.print) << c.name;
        EXPECT_EQ(last_section_line(4), at.back()) << c.name;
    }
}

TEST_F(LineStore, QueriesOfASectionWithoutLines) {
    ASSERT_TRUE(make_section_resident(2));
    clear_section(2);
    EXPECT_EQ(last_section_line(2), -1);
    EXPECT_EQ(first_user_line(2), -1);
    EXPECT_EQ(default_text_start(2), -1);
    EXPECT_EQ(count_print_lines(2), 0);
}

TEST_F(LineStore, LinksThatLoopOrLeaveTheStoreEndAWalk) {
    put_lines(6, {{"a"}, {"b"}, {"c"}});
    const int first = addenda_table[6].first_line;
    const int last = last_section_line(6);
    // The last line now leads back to the first. A walk has to stop at the third line instead of
    // circling, so the count stays 3.
    line_at(last)->next = static_cast<int16_t>(first);   // a loop
    EXPECT_EQ(last_section_line(6), last);
    EXPECT_EQ(count_print_lines(6), 3);
    line_at(last)->next = 999;   // outside the store
    EXPECT_EQ(last_section_line(6), last);
}

// Both roads: the swap file with a heap that just holds the line buffer, and
// expanded memory, which takes nothing from the heap.
struct LineStoreRoads : store_test_base, ::testing::WithParamInterface<bool> {
    // The road is chosen and the heap limited before the store starts, since the start is what
    // takes the line buffer. The budget of 32768 bytes leaves no room for anything beside it.
    void SetUp() override {
        store_test::fixture::SetUp();
        with_ems = GetParam();
        heap::set_budget(addendum_image_size);
        start_store();
    }
};
INSTANTIATE_TEST_SUITE_P(Roads, LineStoreRoads, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ExpandedMemory" : "SwapFile"; });

section_spec numbered_lines(int s, int n) {
    section_spec v;
    for (int k = 0; k < n; ++k)
        v.push_back({"S" + std::to_string(s) + " line " + std::to_string(k), static_cast<uint8_t>(k % 3 == 2)});
    return v;
}

TEST_P(LineStoreRoads, SectionsOverSeveralGroupsSurviveSwitching) {
    EXPECT_EQ(heap::used(), GetParam() ? 0 : addendum_image_size);
    const int sections[] = {1, 5, 10, 12, 16, 21};
    // Six sections of 110 lines make 660, more than the 380 records of one buffer, so both groups
    // are needed.
    for (int s : sections) put_lines(s, numbered_lines(s, 110));
    // On the swap road each group starts from a reset buffer, so line 0 is the
    // first line of a section in each group.
    EXPECT_EQ(addenda_table[0].first_line, 0);
    if (!GetParam()) {
        EXPECT_EQ(addenda_table[11].first_line, 0);
    }

    put_text(12, 0, "row twelve stays", 1);
    const std::string row12 = screen_text(12);
    for (int round = 0; round < 3; ++round)
        for (int s : sections) {
            // The order crosses groups between 10 and 12, and again from 21 back to 1 in the next
            // round.
            EXPECT_EQ(section_lines(s), numbered_lines(s, 110)) << "section " << s << " round " << round;
            // Each group holds three sections of 110 lines and eight with one empty line: 338 in
            // use, 42 free. That is 369 less 109 further lines for each of the three.
            EXPECT_EQ(count_free_lines(s), 380 - 11 - 3 * 109) << s;
        }
    EXPECT_EQ(screen_text(12), row12);
    EXPECT_EQ(section_lines(0), section_spec{{""}});
    EXPECT_EQ(section_lines(11), section_spec{{""}});
}

TEST_F(LineStore, ExpandedMemorySurvivesOtherPagesInTheFrame) {
    reset_line_store();
    with_ems = true;
    start_store();
    put_lines(2, numbered_lines(2, 50));
    put_lines(14, numbered_lines(14, 50));
    // The screen store maps its own pages over the frame between accesses.
    int16_t other = -1;
    ASSERT_EQ(ems::allocate(4, other), ems::status_ok);
    // Fills the page frame with foreign pages, so the store must map its own again before reading.
    // It is repeated below because reading section 2 has brought the store's pages back.
    for (int p = 0; p < 4; ++p) ASSERT_EQ(ems::map_page(other, static_cast<uint16_t>(p), p), ems::status_ok);
    EXPECT_EQ(section_lines(2), numbered_lines(2, 50));
    for (int p = 0; p < 4; ++p) ASSERT_EQ(ems::map_page(other, static_cast<uint16_t>(p), p), ems::status_ok);
    EXPECT_EQ(section_lines(14), numbered_lines(14, 50));
    EXPECT_TRUE(line_store.swap_path.empty());
}

TEST_F(LineStore, TooFewPagesLeaveTheSectionsOnDisk) {
    reset_line_store();
    ems::install(3);   // the two groups need four
    bind_section_cache();
    ems_allocate_caches();
    EXPECT_FALSE(sections_in_ems());
    // Pages are given for both groups or for neither; no handle may stay open after the shortfall.
    EXPECT_EQ(ems::open_handles(), 0);
    alloc_line_buffer();
    make_swap_file();
    put_lines(3, {{"on disk"}});
    put_lines(15, {{"also"}});
    EXPECT_EQ(section_lines(3), section_spec{{"on disk"}});
}

TEST_F(LineStore, LineBufferBeyondTheHeapIsFatal) {
    reset_line_store();
    // One byte short of the buffer, the smallest shortfall that must end the program.
    heap::set_budget(addendum_image_size - 1);
    try {
        alloc_line_buffer();
        FAIL() << "no fatal exit";
    } catch (const store_test::program_exit& e) {
        EXPECT_EQ(e.code, 8);
        EXPECT_STREQ(e.what(), "\a\r\nMemory allocation error.\r\n_fmalloc()=0, size=32768\n");
    }
}

TEST_F(LineStore, FailedSwapOutKeepsTheGroup) {
    put_lines(3, {{"kept"}, {"whole"}});
    // Every write now fails as on a full disk. Bringing in group 2 first needs group 1 written
    // out, so the switch must stop before the buffer is touched.
    host_file::set_writer([](int, const void*, size_t, off_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_FALSE(make_section_resident(14));
    EXPECT_EQ(addenda_table[3].active, 1);
    EXPECT_EQ(addenda_table[14].active, 0);
    EXPECT_EQ(section_lines(3), (section_spec{{"kept"}, {"whole"}}));
    EXPECT_NE(screen_text(24).find("cannot be written"), std::string::npos);
    // The queries of a section that cannot be made resident find nothing.
    EXPECT_EQ(first_user_line(14), -1);
    EXPECT_EQ(last_section_line(14), -1);
    host_file::set_writer(nullptr);
    // Once the disk takes writes again the switch goes through.
    EXPECT_TRUE(make_section_resident(14));
    EXPECT_EQ(section_lines(3), (section_spec{{"kept"}, {"whole"}}));
}

TEST_F(LineStore, UnreadableOrDamagedImageKeepsTheGroup) {
    put_lines(13, {{"group two"}, {"text"}, {"here"}});
    // Filling section 2 last leaves group 1 in the buffer and writes group 2 to the file, where it
    // can be damaged.
    put_lines(2, {{"group one"}});
    const off_t slot2 = 32768;
    const int first = addenda_table[13].first_line;

    struct damage {
        const char* name;
        void (*apply)(const std::string& path, off_t slot, int first);
        const char* message;
    };
    // Offset 2 of a record is its next link; for record 2 that is 32768 + 172 + 2 = 32942. The
    // value 400 lies past record 379, and a link to the record itself makes a loop. Cutting the
    // file to 40000 bytes leaves 7232 of the second slot.
    const damage cases[] = {
        {"link outside the store",
         [](const std::string& p, off_t slot, int f) { write_i16_at(p, slot + f * 86 + 2, 400); }, "is damaged"},
        {"chain that loops",
         [](const std::string& p, off_t slot, int f) { write_i16_at(p, slot + f * 86 + 2, static_cast<int16_t>(f)); },
         "is damaged"},
        {"short file", [](const std::string& p, off_t, int) { ASSERT_EQ(::truncate(p.c_str(), 40000), 0); },
         "cannot be read"},
    };
    const std::vector<uint8_t> good = read_bytes(swap());
    for (const damage& c : cases) {
        {
            // Each case starts from the good image, so damage does not add up. The inner block
            // closes the stream, which flushes it before the store reads the file.
            std::ofstream f(swap(), std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
        }
        c.apply(swap(), slot2, first);
        // Clears the previous case's message, so the text found on row 24 comes from this one.
        video::reset();
        EXPECT_FALSE(make_section_resident(13)) << c.name;
        EXPECT_EQ(addenda_table[2].active, 1) << c.name;
        EXPECT_EQ(section_lines(2), section_spec{{"group one"}}) << c.name;
        EXPECT_NE(screen_text(24).find(c.message), std::string::npos) << c.name;
    }
    // Repaired, the group comes back whole.
    {
        std::ofstream f(swap(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    }
    EXPECT_EQ(section_lines(13), (section_spec{{"group two"}, {"text"}, {"here"}}));
}

TEST_F(LineStore, FreeLineBufferLeavesNoLines) {
    put_lines(1, {{"x"}});
    const size_t used = heap::used();
    free_line_buffer();
    EXPECT_EQ(heap::used(), used - addendum_image_size);
    // Sections of both groups lose their first line, as no record is left for an index to refer
    // to.
    for (int s = 0; s < addendum_section_count; ++s) EXPECT_EQ(addenda_table[static_cast<size_t>(s)].first_line, -1);
    EXPECT_EQ(line_at(0), nullptr);
    EXPECT_EQ(alloc_addendum_line(1), -1);
}

}  // namespace
