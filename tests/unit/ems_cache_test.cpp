/*
 * Checks how the expanded memory caches for screens and addendum sections are laid out, shared and
 * given up. A test installs a simulated memory manager with a chosen number of pages, calls
 * ems_allocate_caches, and then looks at the handles, the slots and the bytes in the page frame. A
 * handle of -1 means that the screen or section stays on disk. Screens and sections show through
 * the same 64 KB frame, so several tests move values out and back to prove that remapping keeps
 * them apart.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "tests/support/generated_form.h"
#include "tests/support/store_fixture.h"

namespace {

// Addendum sections as the line store would describe them: four sections in
// two groups.
struct sections_model {
    std::array<int, 4> group{1, 1, 2, 2};
    std::array<int16_t, 4> handle{};
    uint8_t* frame = nullptr;
    // Section numbers in the order in which the clear hook was called.
    std::vector<int> cleared;
};
// Global because the hooks capture nothing and can reach the model only this way.
sections_model model;
const section_cache_hooks model_hooks = {
    4,
    [](int s) { return model.group[static_cast<size_t>(s)]; },
    [](int s) { return model.handle[static_cast<size_t>(s)]; },
    [](int s, int16_t h) { model.handle[static_cast<size_t>(s)] = h; },
    [](uint8_t* f) { model.frame = f; },
    [](int s) {
        // The clear goes through model.frame, so the frame hook has to run before the first clear.
        model.cleared.push_back(s);
        std::memset(model.frame, 0, line_record_size * line_records);
    },
};

struct Cache : store_test::fixture {
    test_form::table form = test_form::whole_form();
    void SetUp() override {
        store_test::fixture::SetUp();
        // A new model and a newly bound form keep handles and cleared sections of an earlier test
        // out of this one.
        model = sections_model{};
        bind_screen_table(form.entries.data());
    }
    bool all_screens_have(int16_t h) {
        for (int i = 0; i < screen_store.count; ++i)
            if (form.entries[static_cast<size_t>(i)].handle != h) return false;
        return true;
    }
};

// Spoils one character of the eight at a time. An X becomes Y, since writing X over X would leave
// the name valid.
TEST_F(Cache, AForeignDeviceNameMeansNoExpandedMemory) {
    for (size_t pos = 0; pos < 8; ++pos) {
        std::string name(ems::device_name_ok);
        name[pos] = name[pos] == 'X' ? 'Y' : 'X';
        ems::install(16, name);
        EXPECT_EQ(ems_present(), 0) << name;
        ems_allocate_caches();
        EXPECT_TRUE(all_screens_have(-1));
        EXPECT_EQ(ems::open_handles(), 0);
    }
    ems::install(16);
    EXPECT_EQ(ems_present(), 1);
}

TEST_F(Cache, ScreenSlotsFollowOneAnotherAndTheLastEndsAtTheFrameEnd) {
    ems::install(4);
    ems_allocate_caches();
    ASSERT_TRUE(screen_cached(0));
    uint8_t* frame = ems_frame();
    ASSERT_NE(frame, nullptr);
    const int16_t h = form.entries[0].handle;
    EXPECT_TRUE(all_screens_have(h));
    size_t offset = 0;
    for (int i = 0; i < screen_store.count; ++i) {
        const screen_entry& e = form.entries[static_cast<size_t>(i)];
        EXPECT_EQ(e.cache_slot, frame + offset) << i;
        // Each slot takes the sum of its screen's field sizes plus slot_extra, and the next one
        // starts right behind it.
        offset += sum_field_sizes(e.fields, 0) + slot_extra;
        if (i + 1 < screen_store.count) {
            EXPECT_EQ(ems_slot_end(i), frame + offset);
        }
    }
    EXPECT_EQ(offset, 37768u);
    // The last slot gets the rest of the frame: the computed sizes end at 37768, but the slot runs
    // on to 65536, 27768 bytes further. The comparison uses the last byte, hence the -1 and
    // 0xFFFF.
    EXPECT_EQ(ems_slot_end(screen_store.count - 1) - 1, frame + 0xFFFF);
    ems_free_caches();
    EXPECT_TRUE(all_screens_have(-1));
    EXPECT_EQ(ems::open_handles(), 0);
}

// The screens are served first and take all four pages, so no section gets a handle and none is
// cleared.
TEST_F(Cache, FourFreePagesGoToTheScreensAndTheSectionsStayOnDisk) {
    set_section_cache(&model_hooks);
    ems::install(4);
    ems_allocate_caches();
    EXPECT_TRUE(screen_cached(0));
    for (int16_t h : model.handle) EXPECT_EQ(h, -1);
    EXPECT_TRUE(model.cleared.empty());
}

// Eight pages are just enough: four for the screens and two for each of the two section groups.
// Sections of one group share a handle.
TEST_F(Cache, SectionGroupsGetTwoPagesEachAndTheirRecordsCleared) {
    set_section_cache(&model_hooks);
    ems::install(8);
    ems_allocate_caches();
    EXPECT_TRUE(screen_cached(0));
    EXPECT_NE(model.handle[0], -1);
    EXPECT_EQ(model.handle[0], model.handle[1]);
    EXPECT_EQ(model.handle[2], model.handle[3]);
    EXPECT_NE(model.handle[0], model.handle[2]);
    EXPECT_EQ(model.frame, ems_frame());
    EXPECT_EQ(model.cleared, (std::vector<int>{0, 1, 2, 3}));
    // Screens and sections share the frame: each keeps its bytes across mappings.
    ASSERT_EQ(read_screen(0), 1);
    fit_value(form.lists[0][0], "kept in expanded memory");
    ASSERT_EQ(unload_screen(0), 1);
    // The argument is a section number, not a group number. Sections 2 and 3 are both in group 2,
    // so the bytes written here through section 2 must show again when section 3 is mapped below.
    ASSERT_EQ(ems_map_section_group(2), 1);
    std::memset(model.frame, 'L', 200);
    ASSERT_EQ(read_screen(0), 1);
    EXPECT_STREQ(form.lists[0][0].value, "kept in expanded memory");
    ASSERT_EQ(ems_map_section_group(3), 1);
    EXPECT_EQ(model.frame[199], 'L');
    ems_free_caches();
    EXPECT_EQ(ems::open_handles(), 0);
    for (int16_t h : model.handle) EXPECT_EQ(h, -1);
}

// The injected failure is used up by the screens, which ask first; the sections then succeed with
// the same service. When mapping or the frame address fails, the screens' pages are already
// allocated and have to be released again, which the count of 2 handles, one per section group,
// proves.
TEST_F(Cache, AnyFailureAtStartLeavesThatKindOnDisk) {
    struct { ems::service s; bool screens; bool sections; } cases[] = {
        {ems::service::page_counts, false, true},    // the screens' page count query fails
        {ems::service::allocate, false, true},
        {ems::service::map_page, false, true},       // mapping for the layout
        {ems::service::frame_address, false, true},
    };
    set_section_cache(&model_hooks);
    for (const auto& c : cases) {
        ems::install(8);
        model = sections_model{};
        ems::fail_next(c.s, ems::status_internal_error);
        ems_allocate_caches();
        EXPECT_EQ(screen_cached(0), c.screens) << static_cast<int>(c.s);
        EXPECT_TRUE(all_screens_have(-1));
        EXPECT_EQ(model.handle[0] != -1, c.sections);
        // Only the sections' handles are left.
        EXPECT_EQ(ems::open_handles(), c.sections ? 2 : 0);
    }
}

// The whole form needs 37768 bytes as built. One field of 40000 takes the sum past the 65536 bytes
// of the frame, so the group gets no handle although four pages are free.
TEST_F(Cache, AGroupTooLargeForTheFrameStaysOnDisk) {
    form.lists[5][0].length = 40000;
    ems::install(4);
    ems_allocate_caches();
    EXPECT_FALSE(screen_cached(0));
    EXPECT_EQ(ems::open_handles(), 0);
}

TEST_F(Cache, ScreenGroupsBeyondTheFirstGetTheirOwnHandles) {
    for (size_t i = 30; i < 60; ++i) form.entries[i].group = 2;
    ems::install(8);
    ems_allocate_caches();
    ASSERT_TRUE(screen_cached(0));
    ASSERT_TRUE(screen_cached(30));
    EXPECT_NE(form.entries[0].handle, form.entries[30].handle);
    // Each group's slots start at the frame's start.
    EXPECT_EQ(form.entries[30].cache_slot, ems_frame());
    // Screen 29 is now the last of its group, so its slot runs to the end of the frame.
    EXPECT_EQ(ems_slot_end(29) - 1, ems_frame() + 0xFFFF);
    // Values of both groups survive moving through the shared frame.
    ASSERT_EQ(read_screen(0), 1);
    ASSERT_EQ(read_screen(30), 1);
    fit_value(form.lists[0][0], "group one");
    fit_value(form.lists[30][0], "group two");
    // Group two was mapped last, by read_screen(30). Unloading screen 0 must therefore map group
    // one again before it writes, or the value would land in group two's pages.
    ASSERT_EQ(unload_screen(0), 1);
    ASSERT_EQ(unload_screen(30), 1);
    ASSERT_EQ(read_screen(0), 1);
    ASSERT_EQ(read_screen(30), 1);
    EXPECT_STREQ(form.lists[0][0].value, "group one");
    EXPECT_STREQ(form.lists[30][0].value, "group two");
}

}  // namespace
