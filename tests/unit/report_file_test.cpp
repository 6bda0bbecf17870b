#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "common/bytes.h"
#include "platform/keys.h"
#include "tests/support/generated_form.h"
#include "tests/support/screen_text.h"
#include "tests/support/store_fixture.h"

namespace {

using store_test::program_exit;
using store_test::read_bytes;
using store_test::write_bytes;

// Each byte counts as a signed char, and its remainder by 8 is added: 97, 98 and 99 give 1 + 2 + 3
// = 6, and a NUL adds nothing. 0xE9 is -23, whose remainder in C++ is -7 and not 1, so the sum
// wraps to 249.
TEST(Checksum, RemaindersCarryTheSignOfTheByte) {
    uint8_t acc = 0;
    for (uint8_t b : {uint8_t{'a'}, uint8_t{'b'}, uint8_t{'c'}, uint8_t{0}}) acc = checksum_add(acc, b);
    EXPECT_EQ(acc, 6);
    EXPECT_EQ(checksum_add(0, 0xE9), static_cast<uint8_t>(-7));
    EXPECT_EQ(checksum_add(10, 0x80), 10);   // -128 is a multiple of 8
    EXPECT_EQ(checksum_final(255), 0);
    EXPECT_EQ(checksum_final(254), 254);
}

// Offsets in the table rows count in an older numbering, those of the returned nodes in the
// current one. The addenda row at 20 comes out as 21, because the value inserted at 0 has moved
// the later ones by one.
TEST(Upgrade, InsertionListsInTheCurrentNumbering) {
    using nodes = std::vector<std::pair<int, int>>;
    const upgrade_row addenda_table[] = {{1, 0, 1}, {1, 20, 1}, {0, -1, -1}};
    // Versions 2, 6 and 0 give an empty list just as the current version does, so an empty list
    // does not tell a caller that a version can be read.
    struct { std::span<const upgrade_row> table; int version, current; nodes expected; } cases[] = {
        {report_upgrade_table, 3, 5, {{1042, 1}, {1044, 1}, {1760, 154}, {1914, 20}}},
        {report_upgrade_table, 4, 5, {{1914, 20}}},
        {report_upgrade_table, 5, 5, {}},
        {report_upgrade_table, 2, 5, {}},
        {report_upgrade_table, 6, 5, {}},
        {report_upgrade_table, 0, 5, {}},
        {addenda_table, 1, 2, {{0, 1}, {21, 1}}},
        {addenda_table, 2, 2, {}},
    };
    for (const auto& c : cases) {
        nodes got;
        for (const insertion_node& n : upgrade_insertions(c.version, c.current, c.table))
            got.emplace_back(n.offset, n.count);
        EXPECT_EQ(got, c.expected) << "version " << c.version;
    }
}

// Of two nodes with the same offset the one added later comes first, so the order here is 5, then
// 10 with count 3, then 10 with count 1. The two nodes at 10 run on from each other and cover 10
// to 13. take_insertion uses the nodes up, which is why the list is empty afterwards.
TEST(Upgrade, ANodeGoesBeforeTheFirstWithAnEqualOrGreaterOffset) {
    insertion_list list;
    ASSERT_EQ(add_insertion(list, {10, 1}), 1);
    ASSERT_EQ(add_insertion(list, {5, 2}), 1);
    ASSERT_EQ(add_insertion(list, {10, 3}), 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].offset, 5);
    EXPECT_EQ(list[1].count, 3);
    EXPECT_EQ(list[2].count, 1);
    // Values 5 and 6 are inserted ones, 7 is not, 10 to 13 are.
    std::string taken;
    for (int n = 4; n < 15; ++n) taken += take_insertion(list, n) ? 'i' : '.';
    EXPECT_EQ(taken, ".ii...iiii.");
    EXPECT_TRUE(list.empty());
    free_insertions(list);
}

// The value a test puts into value number n of a field: as long as the field,
// with bytes from the whole range but NUL and 0xFF.
std::string full_value(int n, const field_item& f) {
    // The remainder lies between 0 and 253, so adding 1 gives 1 to 254; value 1 starts with the
    // bytes 8 and 21. Neighbouring values differ in their first byte, so a value that slips into
    // the next field is noticed.
    std::string v;
    for (int j = 0; j < f.length; ++j) v.push_back(static_cast<char>(1 + (n * 7 + j * 13) % 254));
    return v;
}

// Helpers reach the fields through the table pointer and not through form, so a derived fixture
// can point it at another table and call start again.
struct Report : store_test::fixture {
    test_form::table form = test_form::whole_form();
    screen_entry* table = form.entries.data();
    std::string report_path;
    void SetUp() override {
        store_test::fixture::SetUp();
        report_path = path("SMITH.XYZ");
        start(false);
    }
    // A program start: table, expanded memory, swap files.
    void start(bool expanded) {
        reset_screen_store();
        bind_screen_table(table);
        if (expanded) ems::install(4);
        // The caches come before the swap files, because no .S$$ file is made for screens that
        // have found room in expanded memory.
        ems_allocate_caches();
        create_swap_files(1, report_path, dir);
    }
    // Screens count from 0 here, but from 1 in the lists for load_screens, which end with a 0.
    field_item& item(int screen, int k) { return table[screen].fields[k]; }
    int items(int screen) { return field_count(table[screen].fields); }
    int resident_screens() {
        int n = 0;
        for (int s = 0; s < screen_store.count; ++s) n += table[s].resident;
        return n;
    }
    // Walk every screen forward and back; each value is as full_value made it.
    void walk_checking_full_values(size_t budget) {
        // Going back makes the store fetch again what it wrote out on the way forward. A failed
        // ASSERT leaves just this function, and the calling test goes on.
        std::vector<int> order, first_value(60, 0);
        for (int s = 0; s < 60; ++s) order.push_back(s);
        for (int s = 59; s >= 0; --s) order.push_back(s);
        // A running sum of field counts gives the number each_value used for the first field of a
        // screen: after 24 values on the first screen, the second starts at 24.
        for (int s = 1; s < 60; ++s) first_value[static_cast<size_t>(s)] = first_value[static_cast<size_t>(s - 1)] + items(s - 1);
        for (int s : order) {
            const uint8_t one[] = {static_cast<uint8_t>(s + 1), 0};
            load_screens(one);
            ASSERT_EQ(table[s].resident, 1);
            for (int k = 0; k < items(s); ++k)
                ASSERT_EQ(std::string(item(s, k).value), full_value(first_value[static_cast<size_t>(s)] + k, item(s, k)))
                    << "screen " << s + 1 << " item " << k;
            EXPECT_LE(heap::used(), budget);
        }
    }
    // Call f(value number, field) for every field, with its screen resident.
    template <typename F>
    void each_value(F f) {
        // The number runs on across the screens. The field handed to f should not be kept, since
        // loading a later screen may write this one out and free its buffers.
        int n = 0;
        for (int s = 0; s < screen_store.count; ++s) {
            const uint8_t one[] = {static_cast<uint8_t>(s + 1), 0};
            load_screens(one);
            for (int k = 0; k < items(s); ++k) f(n++, item(s, k));
        }
    }
    // Change a value the way an editor does: its screen made resident first.
    void edit(int screen, int k, const char* text) {
        const uint8_t one[] = {static_cast<uint8_t>(screen + 1), 0};
        load_screens(one);
        fit_value(item(screen, k), text);
    }
    void fill_full() {
        each_value([](int n, field_item& f) { fit_value(f, full_value(n, f)); });
    }
    // The body of a version 5 file from a list of values.
    static std::vector<uint8_t> file_of(const std::vector<std::string>& values, uint8_t version = 5) {
        // The mark 0x1A lands at 128 and the values start at 129. The checksum is stored last,
        // when all values have been summed; leaving out the NULs changes nothing, as they add 0.
        std::vector<uint8_t> b(128, 0);
        std::memcpy(b.data(), "2-4:", 5);
        b[6] = version;
        b.push_back(0x1A);
        uint8_t acc = 0;
        for (const std::string& v : values) {
            for (char c : v) acc = checksum_add(acc, static_cast<uint8_t>(c));
            b.insert(b.end(), v.begin(), v.end());
            b.push_back(0);
        }
        b[127] = checksum_final(acc);
        return b;
    }
    std::vector<std::string> all_values() {
        std::vector<std::string> out, v;
        for (int s = 0; s < screen_store.count; ++s) {
            // The same vector serves all screens, so screen_values has to replace its contents and
            // not append to them.
            EXPECT_TRUE(screen_values(s, v));
            out.insert(out.end(), v.begin(), v.end());
        }
        return out;
    }
};

TEST_F(Report, AHeaderHoldsItsFieldsAtTheirOffsets) {
    // Document numbers are stored low byte first from offset 8, so 0x0102 appears as 2, 1. Menu,
    // section and page follow at 18, 19 and 20.
    report.documents = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A};
    report.position_menu = 1;
    report.current_menu = 1;
    report.current_section = 'C';
    report.current_page = 2;
    report.stateline = "P~1~~~~~~~5";
    // What is carried over: the loaded text up to its NUL, and the value.
    const char carried[] = "CARRIED\0junk....";
    // The 17 bytes fill offsets 108 to 124, the NUL at the end of the literal included. Just the
    // seven letters are expected again, so nothing behind the first NUL is carried over.
    std::memcpy(report.loaded_header.data() + 108, carried, 17);
    report.loaded_header[125] = 0x34;
    report.loaded_header[126] = 0x12;
    // This is the place of the checksum; the old one must not come through, so expected keeps 0
    // there.
    report.loaded_header[127] = 0x99;
    build_report_header();
    std::array<uint8_t, 128> expected{};
    const uint8_t head[] = {'2', '-', '4', ':', 0, 0, 5, 0, 2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 1, 'C', 2};
    std::memcpy(expected.data(), head, sizeof head);
    std::memcpy(expected.data() + 33, "P~1~~~~~~~5", 11);
    std::memcpy(expected.data() + 108, "CARRIED", 7);
    expected[125] = 0x34;
    expected[126] = 0x12;
    EXPECT_EQ(report.header, expected);
    // The saved menu is not the one in use: no section or page; an over-long stateline stays out.
    report.current_menu = 0;
    // The stateline has bytes 33 to 107, so 75 characters leave no room for a NUL. It is dropped
    // whole, not cut, and the saved menu at 18 stays 1.
    report.stateline = std::string(75, 'x');
    build_report_header();
    expected[19] = expected[20] = 0;
    std::memset(expected.data() + 33, 0, 75);
    EXPECT_EQ(report.header, expected);
}

TEST_F(Report, AFullReportRoundTripsByteForByte) {
    fill_full();
    report.documents[doc_client] = 77;
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    const auto first = read_bytes(report_path);
    EXPECT_EQ(first.size(), 129u + 37168u);
    EXPECT_EQ(first.size(), report_size());
    uint8_t acc = 0;
    for (size_t i = 129; i < first.size(); ++i) acc = checksum_add(acc, first[i]);
    EXPECT_EQ(first[127], checksum_final(acc));

    // A new program run reads it and writes the same bytes.
    start(false);
    // start does not call this; without it the 77 checked below could be the one set before the
    // save.
    reset_report_state();
    ASSERT_EQ(load_report(report_path), load_ok);
    EXPECT_TRUE(loaded_checksum_matches());
    EXPECT_EQ(report.documents[doc_client], 77);
    each_value([](int n, field_item& f) { ASSERT_EQ(std::string(f.value), full_value(n, f)) << n; });
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    EXPECT_EQ(read_bytes(report_path), first);
}

// A saved report keeps the mode its file had, never a set-user-id or
// set-group-id bit, and a new one takes the user's umask.
TEST_F(Report, ASaveKeepsTheModeWithoutSetIdBits) {
    fill_full();
    const mode_t old = ::umask(027);
    std::filesystem::remove(report_path);
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    struct stat st {};
    ASSERT_EQ(::stat(report_path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ::chmod(report_path.c_str(), 07777);
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    ASSERT_EQ(::stat(report_path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 01777u);
    ::umask(old);
}

TEST_F(Report, ATightHeapWalksEveryScreenThroughTheSwapFileOrExpandedMemory) {
    fill_full();
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    const auto saved = read_bytes(report_path);
    for (bool expanded : {false, true}) {
        start(expanded);
        // The values of a full report take over 37000 bytes, so loading has to write screens out
        // as it goes and saving has to collect them again.
        heap::set_budget(6000);
        ASSERT_EQ(load_report(report_path), load_ok);
        EXPECT_EQ(screen_cached(0), expanded);
        if (!expanded) {
            // Each of the 1934 values takes two bytes more here than in the report, for its count:
            // 37168 + 2 * 1934 = 41036.
            EXPECT_EQ(read_bytes(swap_file_path(".S$$")).size(), 41036u);
        }
        // If all 60 screens fitted, the walk would prove nothing about writing out and reading
        // back.
        EXPECT_LT(resident_screens(), 60);
        walk_checking_full_values(6000);
        ASSERT_EQ(save_report(report_path, 0), save_ok);
        EXPECT_EQ(read_bytes(report_path), saved);
    }
}

TEST_F(Report, OlderVersionsGainTheirEmptyValuesAndSaveAsVersionFive) {
    // Value numbers (current numbering) that versions 3 and 4 lack.
    auto lacking = [](int version, int n) {
        // These conditions match the insertions expected for the two versions in the upgrade test.
        // Version 4 lacks 20 of the 1934 values, leaving 1914; version 3 lacks 1 + 1 + 174,
        // leaving 1758.
        if (version == 4) return n >= 1914;
        return n == 1042 || n == 1044 || n >= 1760;
    };
    for (int version : {3, 4}) {
        std::vector<std::string> current, old_values;
        int n = 0;
        for (int s = 0; s < 60; ++s)
            for (int k = 0; k < items(s); ++k, ++n) {
                // Loading fits each value to its field, so the expected text is fitted beforehand:
                // "v1042" in a text field of length 3 would be "v10".
                const std::string v = fitted_value(item(s, k), "v" + std::to_string(n));
                current.push_back(lacking(version, n) ? "" : v);
                if (!lacking(version, n)) old_values.push_back(v);
            }
        ASSERT_EQ(old_values.size(), version == 3 ? 1758u : 1914u);
        write_bytes(report_path, file_of(old_values, static_cast<uint8_t>(version)));
        start(false);
        ASSERT_EQ(load_report(report_path), load_ok) << version;
        EXPECT_EQ(loaded_version(), version);
        EXPECT_EQ(all_values(), current);
        ASSERT_EQ(save_report(report_path, 0), save_ok);
        const auto saved = read_bytes(report_path);
        EXPECT_EQ(saved[6], 5);
        auto expected = file_of(current);
        // The comparison starts at the checksum, as the header before it can hold more than
        // file_of writes. Inserted empty values leave the sum unchanged.
        EXPECT_TRUE(std::equal(expected.begin() + 127, expected.end(), saved.begin() + 127, saved.end()));
    }
}

TEST_F(Report, LoadFailuresTellAMissingFileFromADamagedOne) {
    std::vector<std::string> values;
    for (int s = 0; s < 60; ++s)
        for (int k = 0; k < items(s); ++k) values.push_back(fitted_value(item(s, k), "x"));
    // Each value is an x and its NUL, so value n starts at 129 + 2 * n, which the offsets below
    // rely on.
    const auto good = file_of(values);
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
    auto with = [&](size_t at, uint8_t b) { auto v = good; v[at] = b; return v; };
    // Screen 1 has 24 values in bytes 129 to 176, so 181 is the x of the third value of screen 2.
    const size_t screen2 = 129 + 24 * 2 + 4;   // inside the second screen
    // A file that ends right after the mark is a blank report, but one with a single whole value
    // is damaged. The cut at 140 leaves five values and an x without its NUL.
    struct { const char* what; std::vector<uint8_t> bytes; int result; bool blank; } cases[] = {
        {"whole", good, load_ok, false},
        {"header and mark only", cut(129), load_ok, true},
        {"ends inside screen 1", cut(140), load_damaged, false},
        {"ends after one value", cut(131), load_damaged, false},
        {"0xFF inside screen 1", with(131, 0xFF), load_damaged, false},
        {"empty", {}, load_damaged, false},
        {"short header", cut(100), load_damaged, false},
        {"no mark", cut(128), load_damaged, false},
        {"wrong mark", with(128, 0x1B), load_damaged, false},
        {"wrong signature", with(2, '5'), load_damaged, false},
        {"version 2", with(6, 2), load_damaged, false},
        {"version 6", with(6, 6), load_damaged, false},
        {"ends inside screen 2", cut(screen2), load_damaged, false},
        {"0xFF inside screen 2", with(screen2, 0xFF), load_damaged, false},
    };
    for (const auto& c : cases) {
        write_bytes(report_path, c.bytes);
        // A fresh store for each case keeps values of the case before from passing as loaded ones.
        start(false);
        EXPECT_EQ(load_report(report_path), c.result) << c.what;
        if (c.result == load_ok) {
            const auto got = all_values();
            EXPECT_EQ(got[0], c.blank ? "" : "x") << c.what;
        }
    }
    // The version of a file of the right form stays visible for the caller's message.
    write_bytes(report_path, with(6, 2));
    EXPECT_EQ(load_report(report_path), load_damaged);
    EXPECT_TRUE(loaded_signature_ok());
    EXPECT_EQ(loaded_version(), 2);
    std::filesystem::remove(report_path);
    EXPECT_EQ(load_report(report_path), load_missing);
    EXPECT_FALSE(loaded_signature_ok());
    EXPECT_EQ(load_report(path("NODIR/SMITH.XYZ")), load_missing);
    EXPECT_EQ(load_report(dir), load_damaged);   // a directory is not a missing file
    // Values that have nowhere to go end the program.
    write_bytes(report_path, good);
    // The screens go out while the swap file still exists; unload_screen refuses without it. Then
    // heap and file are both taken away.
    unload_all_screens();
    heap::set_budget(0);
    std::filesystem::remove(swap_file_path(".S$$"));
    try {
        load_report(report_path);
        FAIL();
    } catch (const program_exit& e) {
        EXPECT_EQ(e.code, 1);
        EXPECT_STREQ(e.what(), "Cannot Write Screen File\n");
    }
}

TEST_F(Report, OverLongValuesAreFittedAndStillCountInTheChecksum) {
    std::vector<std::string> values;
    for (int s = 0; s < 60; ++s)
        for (int k = 0; k < items(s); ++k) values.push_back("");
    values[0] = std::string(3000, 'L');        // a text field of screen 1
    // Even without the blanks, 14 digits are too many for 8 places, so the field is filled with
    // asterisks, while the text above is cut.
    values[1] = "      12345678901234";       // a number field of length 8
    write_bytes(report_path, file_of(values));
    ASSERT_EQ(load_report(report_path), load_ok);
    // The sum is taken over the bytes of the file, before fitting: all 3000 letters count although
    // fewer are kept.
    EXPECT_TRUE(loaded_checksum_matches());
    EXPECT_EQ(std::string(item(0, 0).value), std::string(item(0, 0).length, 'L'));
    EXPECT_EQ(std::string(item(0, 1).value), "********");
    // A checksum that does not match: values load, document numbers do not.
    auto bytes = file_of(values);
    // Before :: the compiler looks up namespaces and types, so the vector named bytes does not
    // hide the namespace. The checksum covers the values alone, so a change in the header needs no
    // new sum.
    bytes::put_u16(bytes, 12, 55);
    bytes[127] ^= 1;
    write_bytes(report_path, bytes);
    ASSERT_EQ(load_report(report_path), load_ok);
    EXPECT_FALSE(loaded_checksum_matches());
    EXPECT_EQ(report.documents[doc_client], 0);
    bytes[127] ^= 1;
    write_bytes(report_path, bytes);
    ASSERT_EQ(load_report(report_path), load_ok);
    EXPECT_EQ(report.documents[doc_client], 55);
}


TEST_F(Report, AnInterruptedSaveLeavesThePreviousReportAsItWas) {
    fill_full();
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    const auto before = read_bytes(report_path);
    edit(0, 0, "changed");
    host_file::set_writer(store_test::failing_writer);
    // The new file's bytes, and the checksum byte written last.
    const long size = report_size();
    // 127, 128 and 129 are the offsets of the checksum, the mark and the first value. At size the
    // whole file is out, and just the closing checksum write fails.
    for (long n : {0L, 1L, 127L, 128L, 129L, 4096L, 20000L, size - 1, size}) {
        store_test::bytes_left = n;
        // The 1 asks for the buffers to be released after the save. A failed save must not do so,
        // or the edit would be lost.
        EXPECT_EQ(save_report(report_path, 1), save_failed) << n;
        EXPECT_EQ(read_bytes(report_path), before) << n;
        // The values are still there for another try.
        EXPECT_STREQ(item(0, 0).value, "changed");
    }
    host_file::set_writer(nullptr);
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 2);   // the report and the swap directory
}

TEST_F(Report, TheBackupHoldsThePreviousReportAndNoPassingNameIsLeft) {
    const std::string backup = dir + "/backup.XYK";
    edit(0, 0, "first");
    ASSERT_EQ(save_report(report_path, 0, backup), save_ok);
    EXPECT_FALSE(std::filesystem::exists(backup));   // nothing before the first save
    const auto first = read_bytes(report_path);
    edit(0, 0, "second");
    ASSERT_EQ(save_report(report_path, 0, backup), save_ok);
    EXPECT_EQ(read_bytes(backup), first);
    const auto second = read_bytes(report_path);
    // The backup already another name of the report (a save that failed after
    // its backup step): the step still ends with the two names only.
    std::filesystem::remove(backup);
    std::filesystem::create_hard_link(report_path, backup);
    edit(0, 0, "third");
    ASSERT_EQ(save_report(report_path, 0, backup), save_ok);
    EXPECT_EQ(read_bytes(backup), second);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"SMITH.XYZ", "backup.XYK"}));
}

TEST_F(Report, The0xFFByteNeverReachesTheFile) {
    // Put into a value, it becomes a blank.
    edit(0, 0, "a\xFF" "b");
    EXPECT_STREQ(item(0, 0).value, "a b");
    // Found in a value buffer all the same, it is saved as a blank.
    std::strcpy(item(0, 1).value, "\xFF" "c");
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    const auto saved = read_bytes(report_path);
    EXPECT_EQ(std::find(saved.begin() + 129, saved.end(), 0xFF), saved.end());
    start(false);
    ASSERT_EQ(load_report(report_path), load_ok);
    // The sum has to count the blank as written, which adds 32 % 8 = 0, and not the 0xFF, which
    // would add -1.
    EXPECT_TRUE(loaded_checksum_matches());
    const auto got = all_values();
    EXPECT_EQ(got[0], "a b");
    EXPECT_EQ(got[1], " c");
}

// Free space that is short until the test gives more.
uint64_t free_bytes = 0;
bool fake_space(const std::string&, host_file::space& out) {
    // With clusters of one byte, the count of free clusters equals the count of free bytes.
    out = {free_bytes, 1};
    return true;
}

TEST_F(Report, DiskFullAsksAndAbortIsNotASave) {
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    const auto before = read_bytes(report_path);
    edit(0, 0, "new text");
    host_file::set_space_source(fake_space);
    free_bytes = 100;
    put_text(24, 73, " TEXT  ", 1);
    put_text(23, 0, ("\xc0" + std::string(78, '\xc4') + "\xd9").c_str(), 3);   // a page frame's bottom row
    const std::string frame = screen_text(23, 0, 80);
    push_key('a');
    EXPECT_EQ(save_report(report_path, 0), save_not_saved);
    EXPECT_EQ(screen_text(23, 0, 80), frame) << "the frame's bottom row is put back";
    EXPECT_EQ(read_bytes(report_path), before);
    EXPECT_EQ(video::dump_text().find("Disk Full!"), std::string::npos);   // the row is cleared again
    EXPECT_EQ(screen_text(24, 73, 7), " TEXT  ") << "the field's kind is kept whole";
    // R and Enter measure again; once there is room it saves.
    static uint64_t* room;
    room = &free_bytes;
    free_bytes = 100;
    keys::set_end_of_input_handler([] { throw program_exit(1, "input ended"); });
    push_key('r');
    push_key('\r');
    set_idle_hook(nullptr);
    // The third measure finds room: the space source grows it after two prompts.
    host_file::set_space_source([](const std::string&, host_file::space& out) {
        static int calls = 0;
        if (++calls >= 3) *room = 1u << 20;
        out = {*room, 1};
        return true;
    });
    EXPECT_EQ(save_report(report_path, 0), save_ok);
    EXPECT_EQ(pushed_key_top(), -1);
    keys::set_end_of_input_handler(nullptr);
    EXPECT_NE(read_bytes(report_path), before);
}

TEST_F(Report, ABackupKeepsThePreviousFileAndReleaseFreesTheBuffers) {
    edit(0, 0, "first");
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    const auto first = read_bytes(report_path);
    edit(0, 0, "second");
    // Passing 1 also gives up the value buffers once the save has succeeded, hence the empty heap
    // below.
    ASSERT_EQ(save_report(report_path, 1, path("SMITH.XYK")), save_ok);
    EXPECT_EQ(read_bytes(path("SMITH.XYK")), first);
    EXPECT_NE(read_bytes(report_path), first);
    EXPECT_EQ(heap::used(), 0u);
    EXPECT_EQ(resident_screens(), 0);
}

// The form's own screen table takes the same roads.
struct FormReport : Report {
    void SetUp() override {
        Report::SetUp();
        // Report::SetUp has already bound the other table, so start has to run again for this one
        // to take effect.
        table = load_table;
        start(false);
    }
};

TEST_F(FormReport, TheFormsTableRoundTripsThroughATightHeap) {
    size_t fields = 0, largest = 0;
    for (int s = 0; s < screen_store.count; ++s) {
        fields += sum_field_sizes(table[s].fields, 0);
        largest = std::max(largest, sum_field_sizes(table[s].fields, 0));
    }
    // sum_field_sizes counts length + 1 for each field, as the report does; the swap file adds the
    // two count bytes.
    EXPECT_EQ(screen_store.swap_size, fields + 2 * value_count);
    EXPECT_EQ(read_bytes(swap_file_path(".S$$")).size(), screen_store.swap_size);
    fill_full();
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    const auto saved = read_bytes(report_path);
    EXPECT_EQ(saved.size(), report_header_size + 1 + fields);
    // Room for the first screen (kept) and the largest one.
    const size_t budget = sum_field_sizes(table[0].fields, 0) + largest;
    start(false);
    // make_room does not write out the first screen, so with much less than this the largest
    // screen could not be loaded beside it and the program would end.
    heap::set_budget(budget);
    ASSERT_EQ(load_report(report_path), load_ok);
    EXPECT_LT(resident_screens(), 60);
    walk_checking_full_values(budget);
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    EXPECT_EQ(read_bytes(report_path), saved);
}

// A report saved before fields were widened (the zoning classification, the
// dates) and the rent schedule's line rents narrowed loads every value whole:
// values lie in the file one after another, each to its NUL, so a width takes
// nothing from its neighbours; a number written for a wider field keeps its
// number and its right alignment.
TEST_F(FormReport, AReportOfEarlierWidthsLoadsEveryValueWhole) {
    const std::string fixture = std::string(RPT_SOURCE_DIR) + "/tests/fixtures/earlier_widths/OLDW.XYZ";
    const auto bytes = read_bytes(fixture);
    ASSERT_GT(bytes.size(), report_header_size + 1);
    std::vector<std::string> in_file(1);
    for (size_t k = report_header_size + 1; k < bytes.size(); ++k) {
        if (bytes[k] == 0) in_file.emplace_back();
        else in_file.back() += static_cast<char>(bytes[k]);
    }
    in_file.pop_back();
    ASSERT_EQ(in_file.size(), static_cast<size_t>(value_count));
    ASSERT_EQ(load_report(fixture), load_ok);
    EXPECT_TRUE(loaded_checksum_matches());
    const std::vector<std::string> loaded = all_values();
    ASSERT_EQ(loaded.size(), in_file.size());
    int narrowed = 0;
    for (size_t n = 0; n < loaded.size(); ++n) {
        const std::string& was = in_file[n];
        if (loaded[n] == was) continue;
        // only a right-aligned number longer than its field now, less blanks
        ASSERT_GT(was.size(), loaded[n].size()) << "value " << n;
        EXPECT_EQ(was.substr(was.size() - loaded[n].size()), loaded[n]) << "value " << n;
        EXPECT_EQ(was.find_first_not_of(' '), was.size() - loaded[n].size() + loaded[n].find_first_not_of(' '))
            << "value " << n;
        ++narrowed;
    }
    EXPECT_GT(narrowed, 0) << "the fixture holds line rents of the earlier width";
    // the values of the widened fields, as the earlier build cut them
    const struct {
        int value;
        const char* text;
    } kept[] = {{11, "08/15/202"}, {203, "R-2 two-fa"}, {27, "  6.88"}, {679, "01/14/20"}, {684, "     500"},
                {687, "   1100"}, {720, "      500"}};
    for (const auto& k : kept) EXPECT_EQ(loaded[static_cast<size_t>(k.value)], k.text) << "value " << k.value;
    // saved again, the file differs only by those blanks
    ASSERT_EQ(save_report(report_path, 0), save_ok);
    EXPECT_EQ(read_bytes(report_path).size(), bytes.size() - static_cast<size_t>(narrowed));
}

}  // namespace
