/*
 * Exercises the store that keeps the field values of each screen in heap buffers, in a swap file
 * or in expanded memory. Most tests bind a small form, create the swap files, set values, and
 * check the buffers as well as the raw swap records. Small heap budgets force screens out, and
 * missing files or lack of room lead to the ends of the program, which arrive as a thrown
 * program_exit. With Store each test calls bind itself; SwapPlace binds the table in SetUp and
 * leaves the swap files to the test, so that directory, disk space and writer can be prepared
 * first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "common/field_number.h"
#include "tests/support/generated_form.h"
#include "tests/support/store_fixture.h"

namespace {

using store_test::program_exit;
using store_test::read_bytes;
using test_form::make_field;

field_item field(field_kind k, uint16_t len, int dec = 0) { return make_field(k, len, dec); }

// Four small screens: what the store does is easy to see byte by byte.
struct small_form {
    // A resident value takes its length plus a NUL, so the four screens need 18, 13, 10 and 21
    // bytes, 62 in all. The heap budgets in the tests build on these sums.
    field_item s1[4] = {field(kind_text, 5), field(kind_number, 4), field(kind_computed, 6, 2), test_form::end_item()};
    field_item s2[3] = {field(kind_text, 10), field(kind_check, 1), test_form::end_item()};
    field_item s3[3] = {field(kind_adjustment, 5), field(kind_text, 3), test_form::end_item()};
    field_item s4[2] = {field(kind_text, 20), test_form::end_item()};
    // The entries point into the arrays of the same object, so a small_form must not be copied.
    // The fifth entry keeps its null fields and follows the last screen.
    screen_entry table[5] = {};
    small_form() {
        // Static, because the entries still hold this pointer after the constructor has returned.
        static const uint8_t none[1] = {0};
        field_item* lists[4] = {s1, s2, s3, s4};
        for (int i = 0; i < 4; ++i) {
            table[i].fields = lists[i];
            table[i].group = 1;
            table[i].needed = none;
        }
        table[4].needed = none;
    }
};

struct Store : store_test::fixture {
    small_form form;
    void bind(bool expanded) {
        // The table comes first and the swap files last: whether a .S$$ file is made depends on
        // the caches allocated before.
        bind_screen_table(form.table);
        if (expanded) ems::install(4);
        ems_allocate_caches();
        create_swap_files(0, path("SMITH.XYZ"), dir);
    }
    void set_values(int screen, std::vector<std::string> v) {
        // The buffers exist only while the screen is resident. v must hold a text for each field
        // up to the end item.
        ASSERT_EQ(read_screen(screen), 1);
        size_t k = 0;
        for (field_item* f = form.table[screen].fields; !f->is_end(); ++f, ++k) fit_value(*f, v[k]);
    }
    std::vector<std::string> values(int screen) {
        std::vector<std::string> out;
        EXPECT_TRUE(screen_values(screen, out));
        return out;
    }
    int resident_count() const {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += form.table[i].resident;
        return n;
    }
};

TEST(Fitting, ValuesAreCutToTheirField) {
    // A number that is too long first loses its leading white space; if it still does not fit,
    // asterisks fill the field, as a cut number would be a wrong one. So "   1234" becomes 1234 in
    // four places and *** in three. Text and check fields just lose their end.
    struct { field_kind kind; uint16_t len; const char* text; const char* fitted; } cases[] = {
        {kind_number, 4, "   1234", "1234"},
        {kind_number, 3, "   1234", "***"},
        {kind_computed, 4, "\t\n 1234", "1234"},
        {kind_adjustment, 2, " -12", "**"},
        {kind_adjustment, 3, " -12", "-12"},
        {kind_text, 4, "   1234", "   1"},
        {kind_text, 4, "abc", "abc"},
        {kind_number, 4, "  12", "  12"},   // fits: blanks are kept
        {kind_check, 1, "XY", "X"},
    };
    for (const auto& c : cases) {
        field_item f = field(c.kind, c.len);
        // fit_value writes through f.value, so the field needs a buffer; the longest result here
        // is four characters and a NUL.
        char buf[16];
        f.value = buf;
        fit_value(f, c.text);
        EXPECT_STREQ(buf, c.fitted) << c.text << " into " << c.len;
    }
}

TEST_F(Store, ValuesSurviveWritingOutAndReadingBackOnBothRoads) {
    for (bool expanded : {false, true}) {
        // The second round binds the same form with expanded memory, so what the first left in the
        // store is cleared.
        reset_screen_store();
        bind(expanded);
        EXPECT_EQ(screen_cached(0), expanded);
        set_values(0, {"Smith", "1234", "  1.50"});
        set_values(1, {"0123456789", "X"});
        set_values(2, {"-1200", ""});
        set_values(3, {"twenty characters..."});
        for (int i = 0; i < 4; ++i) ASSERT_EQ(unload_screen(i), 1);
        EXPECT_EQ(resident_count(), 0);
        EXPECT_EQ(heap::used(), 0u);
        // Values are read where they lie, then made resident again.
        EXPECT_EQ(values(1), (std::vector<std::string>{"0123456789", "X"}));
        for (int i = 0; i < 4; ++i) ASSERT_EQ(read_screen(i), 1);
        EXPECT_STREQ(form.s1[0].value, "Smith");
        EXPECT_STREQ(form.s1[2].value, "  1.50");
        EXPECT_STREQ(form.s3[0].value, "-1200");
        EXPECT_STREQ(form.s3[1].value, "");
        EXPECT_STREQ(form.s4[0].value, "twenty characters...");
    }
}

TEST_F(Store, SwapFileRecordsHaveTheirFixedPlaces) {
    bind(false);
    const std::string swap = swap_file_path(".S$$");
    EXPECT_EQ(host_file::name_of(swap), "SMITH.S$$");
    // Room per field is length + 3.
    EXPECT_EQ(form.table[0].swap_slot, 0u);
    // The slots are running sums: the screens take 24, 17, 14 and 23 bytes, 78 together.
    EXPECT_EQ(form.table[1].swap_slot, 8u + 7 + 9);
    EXPECT_EQ(form.table[2].swap_slot, 24u + 13 + 4);
    EXPECT_EQ(form.table[3].swap_slot, 41u + 8 + 6);
    EXPECT_EQ(read_bytes(swap), std::vector<uint8_t>(55 + 23, 0));
    set_values(2, {"+5", "ab"});
    ASSERT_EQ(unload_screen(2), 1);
    const auto b = read_bytes(swap);
    // A value is a count, low byte first, then the text with its NUL, which the count includes:
    // "+5" has count 3. The second value follows at once, so just the start of a screen has a
    // fixed place; 10 of the 14 bytes are used.
    const std::vector<uint8_t> record = {3, 0, '+', '5', 0, 3, 0, 'a', 'b', 0};
    EXPECT_TRUE(std::equal(record.begin(), record.end(), b.begin() + 41));
    EXPECT_EQ(b.size(), 78u);
}

TEST_F(Store, DamagedSwapRecordsAreReadWithinBounds) {
    bind(false);
    const std::string swap = swap_file_path(".S$$");
    // In the third record a count of 4 covers abcd without a NUL, and the next count is read right
    // behind it. In the last one 7 is more than the 6 bytes a field of length 5 can hold, and the
    // text ends at its NUL.
    struct { std::vector<uint8_t> record; std::vector<std::string> values; } cases[] = {
        {{}, {"", ""}},                                     // zero-filled: both empty
        {{2, 0, 'x', 0, 0xFF, 0xFF}, {"x", ""}},            // count runs past the record
        {{4, 0, 'a', 'b', 'c', 'd', 3, 0, 'q', 'r', 0}, {"abcd", "qr"}},  // no NUL inside the count
        {{7, 0, 'a', 'b', 0, 'z', 'z', 'z', 'z'}, {"ab", ""}},
    };
    for (const auto& c : cases) {
        auto b = read_bytes(swap);
        // Bytes 41 to 54 are the slot of the third screen; clearing them removes what the case
        // before left there.
        std::fill(b.begin() + 41, b.begin() + 55, 0);
        std::copy(c.record.begin(), c.record.end(), b.begin() + 41);
        store_test::write_bytes(swap, b);
        EXPECT_EQ(values(2), c.values);
        ASSERT_EQ(read_screen(2), 1);
        EXPECT_LE(std::strlen(form.s3[0].value), 5u);
        // Once the screen is out again, the next round gets its values from the file and not from
        // the buffers.
        ASSERT_EQ(unload_screen(2), 1);
    }
}

TEST_F(Store, TheRoverTakesTheNextUnprotectedScreen) {
    bind(false);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(read_screen(i), 1);
    // A report being edited is saved before the program ends.
    static bool saved;
    // The handler captures nothing and reaches saved because it is static. A static outlives the
    // test body, so it is set on each run.
    saved = false;
    set_emergency_save({[](char*, size_t) {
                            saved = true;
                            return 0;
                        },
                        nullptr});
    set_editing_report(true);
    const uint8_t protect[] = {2, 0};
    // Protect lists count screens from 1, the rover from 0, so the 2 means table[1]. The search
    // starts there, passes over it and takes table[2], leaving the rover at 3; after table[3] it
    // goes round to 0.
    screen_store.rover = 1;
    make_room(protect, 0);
    EXPECT_EQ(form.table[2].resident, 0);
    EXPECT_EQ(screen_store.rover, 3);
    make_room(protect, 0);
    EXPECT_EQ(form.table[3].resident, 0);
    EXPECT_EQ(screen_store.rover, 0);
    // Only the kept and the protected screen are left: nothing can be written out.
    try {
        make_room(protect, 0);
        FAIL() << "make_room returned with nothing to write out";
    } catch (const program_exit& e) {
        EXPECT_EQ(e.code, 1);
        EXPECT_STREQ(e.what(), "Unable to Unload Screen");
    }
    EXPECT_TRUE(saved);
    // Both settings are global and would otherwise reach into later tests.
    set_editing_report(false);
    set_emergency_save({});
    EXPECT_EQ(form.table[0].resident, 1);
    EXPECT_EQ(form.table[1].resident, 1);
}

TEST_F(Store, LoadingAListKeepsEveryListedScreenResident) {
    bind(false);
    // Room for the buffers of about two screens at a time.
    const size_t s3 = 6 + 4, s4 = 21;
    // The budget is 10 + 21 + 8 = 39 bytes. Screen 2 with 13 and screen 3 with 10 fit together,
    // but the 21 of screen 4 would make 44, so the unlisted screen 2 has to go.
    heap::set_budget(s3 + s4 + 8);
    ASSERT_EQ(read_screen(1), 1);   // 11 + 2 bytes
    const uint8_t list[] = {3, 4, 0};
    load_screens(list);
    EXPECT_EQ(form.table[2].resident, 1);
    EXPECT_EQ(form.table[3].resident, 1);
    EXPECT_EQ(form.table[1].resident, 0);
    EXPECT_EQ(window_level(), -1);   // row 12 was put back
    // A list that cannot fit even with everything else written out ends the program.
    const uint8_t too_much[] = {1, 2, 3, 4, 0};
    // All four need 62 bytes, and a listed screen may not be written out to make room for another.
    EXPECT_THROW(load_screens(too_much), program_exit);
}

TEST_F(Store, AllocOrUnloadNeverWritesOutTheCurrentScreen) {
    bind(false);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(read_screen(i), 1);
    // The four screens use 62 bytes, so the budget is 66, and a request for 10 succeeds only if a
    // screen is written out.
    heap::set_budget(heap::used() + 4);
    // This hook counts from 0, unlike the lists: 3 is the fourth screen.
    screen_store.current_screen = [] { return 3; };
    void* p = alloc_or_unload(10);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(form.table[3].resident, 1);
    EXPECT_EQ(resident_count(), 3);
    heap::release(p);
    // 1000 bytes exceed the whole budget, so writing out cannot help; the current screen stays
    // even then.
    EXPECT_THROW(alloc_or_unload(1000), program_exit);
    EXPECT_EQ(form.table[3].resident, 1);
}

TEST_F(Store, BlankScreensGetTheZeroFormOfComputedFields) {
    bind(false);
    static const uint8_t zero_texts[64] = {'0', 0};
    bind_zero_texts(zero_texts);
    blank_screen(0);
    EXPECT_EQ(form.table[0].resident, 1);
    EXPECT_STREQ(form.s1[0].value, "");
    // The zero is set to the field's width of 6 with its 2 decimals. The same text is expected
    // further down with no zero texts bound.
    EXPECT_STREQ(form.s1[2].value, "  0.00");
    bind_zero_texts(nullptr);
    // Without heap room the blank screen goes straight to its swap record.
    ASSERT_EQ(unload_screen(0), 1);
    // Other values go into the record first, so the blank ones read back below can only come from
    // blank_screen.
    set_values(0, {"x", "1", "2"});
    ASSERT_EQ(unload_screen(0), 1);
    heap::set_budget(0);
    blank_screen(0);
    EXPECT_EQ(form.table[0].resident, 0);
    EXPECT_EQ(values(0), (std::vector<std::string>{"", "", "  0.00"}));
}

TEST_F(Store, AMissingSwapFileKeepsScreensResidentAndEndsAReadingRequest) {
    bind(false);
    set_values(0, {"keep", "1", "2"});
    const std::string swap = swap_file_path(".S$$");
    ASSERT_EQ(std::remove(swap.c_str()), 0);
    // The buffers now hold the only copy of the values, so unload_screen must return 0 and keep
    // them.
    EXPECT_EQ(unload_screen(0), 0);
    EXPECT_EQ(form.table[0].resident, 1);
    EXPECT_STREQ(form.s1[0].value, "keep");
    try {
        // Screen 2 is not resident, so its values would have to come from the removed file.
        read_screen(1);
        FAIL();
    } catch (const program_exit& e) {
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(std::string(e.what()), "Unable to read_screen: " + swap);
    }
    heap::set_budget(0);
    EXPECT_THROW(blank_screen(2), program_exit);
}

struct SwapPlace : store_test::fixture {
    small_form form;
    void SetUp() override {
        store_test::fixture::SetUp();
        bind_screen_table(form.table);
        ems_allocate_caches();
    }
};

TEST_F(SwapPlace, TheSwapFilesLieInAPrivateDirectoryOfTheirOwn) {
    const std::string temp = path("temp");
    ASSERT_EQ(::mkdir(temp.c_str(), 0700), 0);
    const std::string open_dir = path("open");
    ASSERT_EQ(::mkdir(open_dir.c_str(), 0700), 0);
    // The mode given to mkdir is narrowed by the umask, so the wide rights need a chmod of their
    // own.
    ASSERT_EQ(::chmod(open_dir.c_str(), 0777), 0);
    struct { std::string temp; std::string parent; } cases[] = {
        {"  " + temp + " \t\r\n", temp},   // trimmed
        {"", ""},                          // unset: the per-user folder
        {"   ", ""},
        {open_dir, ""},                    // anybody may rename in it: not used
    };
    for (const auto& c : cases) {
        create_swap_files(0, path("JONES.XYZ"), c.temp);
        const std::string d = screen_store.swap_dir;
        ASSERT_FALSE(d.empty());
        if (!c.parent.empty()) {
            EXPECT_EQ(host_file::directory_of(d), c.parent);
        }
        EXPECT_NE(host_file::directory_of(d), open_dir);
        struct stat st {};
        ASSERT_EQ(::stat(d.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        ASSERT_EQ(::stat(swap_file_path(".S$$").c_str(), &st), 0);
        // The swap records hold the values as plain text, so directory and file are open to their
        // owner alone.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(static_cast<uint32_t>(st.st_size), screen_store.swap_size);
        remove_swap_files();
        EXPECT_FALSE(std::filesystem::exists(d));
    }
    // Two runs on the same report name get two directories.
    create_swap_files(0, path("JONES.XYZ"), temp);
    const std::string first = screen_store.swap_dir;
    // With the name cleared, the store forgets the first directory, which stays on disk like that
    // of another run. The test therefore removes it itself.
    screen_store.swap_dir.clear();
    create_swap_files(0, path("JONES.XYZ"), temp);
    EXPECT_NE(first, screen_store.swap_dir);
    EXPECT_TRUE(std::filesystem::exists(first + "/JONES.S$$"));
    std::filesystem::remove_all(first);
}

bool make_addenda_file(const std::string& dir, const std::string& base) {
    // The hook receives the swap directory and the report's base name, and must use the name that
    // swap_file_path(".A$$") returns.
    store_test::write_bytes(dir + "/" + base + ".A$$", std::vector<uint8_t>(65536, 0));
    return true;
}

TEST_F(SwapPlace, TheAddendumSwapFileSharesTheDirectory) {
    screen_store.addenda_swap_size = 65536;
    screen_store.create_addenda_file = make_addenda_file;
    create_swap_files(1, path("SMITH.XYZ"), dir);
    EXPECT_EQ(read_bytes(swap_file_path(".A$$")).size(), 65536u);
    // With the screens in expanded memory only the addendum file is made.
    remove_swap_files();
    ems::install(4);
    ems_allocate_caches();
    create_swap_files(1, path("SMITH.XYZ"), dir);
    EXPECT_FALSE(std::filesystem::exists(swap_file_path(".S$$")));
    EXPECT_TRUE(std::filesystem::exists(swap_file_path(".A$$")));
}

// Disk room of the report's drive as a test sets it.
host_file::space fake_space{0, 512};
bool fake_space_source(const std::string&, host_file::space& out) {
    out = fake_space;
    return true;
}

TEST_F(SwapPlace, TheSpaceCheckCountsClustersOnTheReportsDrive) {
    host_file::set_space_source(fake_space_source);
    screen_store.addenda_swap_size = 65536;
    screen_store.create_addenda_file = make_addenda_file;
    const uint32_t swap = 78;   // one 512-byte cluster; the addendum file 128
    // Existing report of 3 clusters and addenda of 1 are subtracted.
    store_test::write_bytes(path("SMITH.XYZ"), std::vector<uint8_t>(1100, 1));
    store_test::write_bytes(path("SMITH.XYA"), std::vector<uint8_t>(10, 1));
    // The addendum file takes 65536 / 512 = 128 clusters and the 78-byte swap file rounds up to 1,
    // 129 in all. The old files take 3 clusters for 1100 bytes and 1 for 10 bytes, so 125 free
    // clusters are just enough and 124 end the start.
    struct { int flag; uint64_t clusters; bool ends; } cases[] = {
        {1, 129 - 4, false},
        {1, 129 - 5, true},
        {0, 0, false},   // the print program reserves nothing for the report
    };
    for (const auto& c : cases) {
        fake_space.clusters = c.clusters;
        if (c.ends) {
            try {
                create_swap_files(c.flag, path("SMITH.XYZ"), dir);
                FAIL();
            } catch (const program_exit& e) {
                EXPECT_EQ(e.code, 255);
                EXPECT_STREQ(e.what(), "Insufficient Disk Space for Data and Temporary Files.");
            }
            // No directory may be remembered after this failure; remove_swap_files below then runs
            // with an empty name.
            EXPECT_TRUE(screen_store.swap_dir.empty());
        } else {
            EXPECT_NO_THROW(create_swap_files(c.flag, path("SMITH.XYZ"), dir));
            EXPECT_EQ(screen_store.swap_size, swap);
        }
        remove_swap_files();
    }
}


TEST_F(SwapPlace, ASwapFileThatCannotBeFilledEndsTheStart) {
    host_file::set_writer(store_test::failing_writer);
    // The swap file needs 78 bytes, so the writer gives out while it is being filled.
    store_test::bytes_left = 10;
    try {
        create_swap_files(0, path("SMITH.XYZ"), dir);
        FAIL();
    } catch (const program_exit& e) {
        EXPECT_EQ(e.code, 255);
        EXPECT_STREQ(e.what(), "Unable to Create Report Swap File.");
    }
    // Nothing is left behind.
    EXPECT_TRUE(screen_store.swap_dir.empty());
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
    // The private directory made for the swap file has to go as well, not just the file in it.
    EXPECT_EQ(entries, 0);
    store_test::bytes_left = -1;
}

}  // namespace
