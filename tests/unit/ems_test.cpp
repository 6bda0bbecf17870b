/*
 * Checks the simulated expanded memory manager that the cache tests build on: its status codes,
 * page accounting, frame mapping and injected failures. The manager is global state, so install
 * comes before any use and uninstall ends each test that uses the fixture. Pages are allocated
 * under a handle, then mapped into one of four physical pages of the frame, and the bytes read
 * there must follow the mapping.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/ems.h"

namespace {

struct Ems : ::testing::Test {
    void SetUp() override { ems::install(8); }
    void TearDown() override { ems::uninstall(); }
    static uint8_t* frame() {
        uint8_t* f = nullptr;
        // EXPECT, because the ASSERT macros return without a value and so do not compile in a
        // function that returns a pointer.
        EXPECT_EQ(ems::frame_address(f), ems::status_ok);
        return f;
    }
};

// A plain TEST, since the fixture would install a manager first.
TEST(EmsAbsent, EveryServiceIsUndefinedWithoutAManager) {
    ems::uninstall();
    EXPECT_FALSE(ems::installed());
    EXPECT_TRUE(ems::device_name().empty());
    // The outputs start with values that a failed call must replace: the frame pointer becomes
    // null and the handle -1.
    uint8_t* f = reinterpret_cast<uint8_t*>(1);
    uint16_t free_pages = 1, total = 1;
    int16_t h = 5;
    EXPECT_EQ(ems::frame_address(f), ems::status_not_installed);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(ems::page_counts(free_pages, total), ems::status_not_installed);
    EXPECT_EQ(ems::allocate(1, h), ems::status_not_installed);
    EXPECT_EQ(h, -1);
    EXPECT_EQ(ems::map_page(1, 0, 0), ems::status_not_installed);
    EXPECT_EQ(ems::deallocate(1), ems::status_not_installed);
    // Installing zero pages counts as having no manager.
    ems::install(0);
    EXPECT_FALSE(ems::installed());
}

TEST_F(Ems, AllocationCountsPagesAndReportsEachRefusal) {
    EXPECT_EQ(ems::device_name(), "EMMXXXX0");
    uint16_t free_pages = 0, total = 0;
    ASSERT_EQ(ems::page_counts(free_pages, total), ems::status_ok);
    EXPECT_EQ(free_pages, 8);
    EXPECT_EQ(total, 8);
    int16_t a = -1, b = -1, c = -1;
    ASSERT_EQ(ems::allocate(4, a), ems::status_ok);
    EXPECT_GT(a, 0);   // handle 0 is never handed out
    EXPECT_EQ(ems::allocate(0, b), ems::status_zero_pages);
    // With 4 of 8 pages taken, 9 is more than the manager has at all, while 5 would fit the total
    // but not the 4 still free. The two refusals have different codes.
    EXPECT_EQ(ems::allocate(9, b), ems::status_exceeds_total);
    EXPECT_EQ(ems::allocate(5, b), ems::status_exceeds_free);
    EXPECT_EQ(b, -1);
    ASSERT_EQ(ems::allocate(4, b), ems::status_ok);
    EXPECT_NE(a, b);
    ems::page_counts(free_pages, total);
    EXPECT_EQ(free_pages, 0);
    EXPECT_EQ(ems::deallocate(a), ems::status_ok);
    // A handle is dead once released; a second release is refused and must not add its pages to
    // the free count again.
    EXPECT_EQ(ems::deallocate(a), ems::status_invalid_handle);
    EXPECT_EQ(ems::deallocate(0), ems::status_invalid_handle);
    EXPECT_EQ(ems::deallocate(-1), ems::status_invalid_handle);
    ems::page_counts(free_pages, total);
    EXPECT_EQ(free_pages, 4);
    ASSERT_EQ(ems::allocate(2, c), ems::status_ok);
    // b and c are open; a was released.
    EXPECT_EQ(ems::open_handles(), 2);
}

TEST_F(Ems, MapRejectsBadArguments) {
    int16_t h = -1;
    ASSERT_EQ(ems::allocate(2, h), ems::status_ok);
    // The handle owns two pages, so logical pages 0 and 1 are valid, and physical pages run from 0
    // to 3. h + 1 was never handed out.
    struct { int16_t handle; uint16_t logical; int physical; uint8_t status; } cases[] = {
        {h, 0, 0, ems::status_ok},
        {h, 1, 3, ems::status_ok},
        {h, 2, 0, ems::status_logical_range},
        {h, 0, 4, ems::status_physical_range},
        {h, 0, -1, ems::status_physical_range},
        {static_cast<int16_t>(h + 1), 0, 0, ems::status_invalid_handle},
        {0, 0, 0, ems::status_invalid_handle},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ems::map_page(c.handle, c.logical, c.physical), c.status)
            << c.handle << " " << c.logical << " " << c.physical;
}

TEST_F(Ems, FrameContentFollowsTheMappedPages) {
    int16_t a = -1, b = -1;
    ASSERT_EQ(ems::allocate(4, a), ems::status_ok);
    ASSERT_EQ(ems::allocate(2, b), ems::status_ok);
    uint8_t* f = frame();
    for (int p = 0; p < 4; ++p) ASSERT_EQ(ems::map_page(a, static_cast<uint16_t>(p), p), ems::status_ok);
    // Fills all four pages of a with a pattern cut to one byte: offset 40 gives 280, stored as 24.
    for (size_t i = 0; i < ems::frame_size; ++i) f[i] = static_cast<uint8_t>(i * 7);
    // The other handle takes physical pages 0 and 1 over; pages 2 and 3 still show a.
    ASSERT_EQ(ems::map_page(b, 0, 0), ems::status_ok);
    ASSERT_EQ(ems::map_page(b, 1, 1), ems::status_ok);
    EXPECT_EQ(f[0], 0);   // a fresh page is cleared
    // Writes only to the two pages of b that now cover the start of the frame; the contents of a
    // for those positions must survive out of sight.
    std::memset(f, 0xAB, 2 * ems::page_size);
    EXPECT_EQ(f[2 * ems::page_size + 1], static_cast<uint8_t>((2 * ems::page_size + 1) * 7));
    // Mapping a back gives its pages as they were written.
    for (int p = 0; p < 4; ++p) ASSERT_EQ(ems::map_page(a, static_cast<uint16_t>(p), p), ems::status_ok);
    bool same = true;
    for (size_t i = 0; i < ems::frame_size; ++i) same = same && f[i] == static_cast<uint8_t>(i * 7);
    EXPECT_TRUE(same);
    // And b kept its own bytes.
    ASSERT_EQ(ems::map_page(b, 1, 3), ems::status_ok);
    // Logical page 1 of b was written at physical page 1 and is now read at physical page 3: the
    // bytes belong to the logical page, not to the place in the frame.
    EXPECT_EQ(f[3 * ems::page_size + 100], 0xAB);
    // A logical page may show at a second physical page too, with the changes made so far.
    ASSERT_EQ(ems::map_page(a, 0, 2), ems::status_ok);
    // Offset 5 of logical page 0 holds 5 * 7 = 35, wherever the page is shown.
    EXPECT_EQ(f[2 * ems::page_size + 5], static_cast<uint8_t>(5 * 7));
}

// Takes all eight pages both times, so the second allocation cannot avoid the page that was
// written. The 42 must be gone, or a new owner would see old data.
TEST_F(Ems, ReleasedPagesComeBackCleared) {
    int16_t a = -1;
    ASSERT_EQ(ems::allocate(8, a), ems::status_ok);
    uint8_t* f = frame();
    ASSERT_EQ(ems::map_page(a, 7, 0), ems::status_ok);
    f[10] = 42;
    ASSERT_EQ(ems::deallocate(a), ems::status_ok);
    ASSERT_EQ(ems::allocate(8, a), ems::status_ok);
    ASSERT_EQ(ems::map_page(a, 7, 0), ems::status_ok);
    EXPECT_EQ(f[10], 0);
}

// Each failure is armed for one service and used up by its next call: the same call made again
// succeeds. A failed allocate or frame_address also leaves -1 or null in its output.
TEST_F(Ems, InjectedFailureHitsOneCallOnly) {
    int16_t h = -1;
    ems::fail_next(ems::service::allocate, ems::status_internal_error);
    EXPECT_EQ(ems::allocate(1, h), ems::status_internal_error);
    EXPECT_EQ(h, -1);
    EXPECT_EQ(ems::allocate(1, h), ems::status_ok);
    ems::fail_next(ems::service::map_page, ems::status_internal_error);
    EXPECT_EQ(ems::map_page(h, 0, 0), ems::status_internal_error);
    EXPECT_EQ(ems::map_page(h, 0, 0), ems::status_ok);
    uint8_t* f = nullptr;
    ems::fail_next(ems::service::frame_address, ems::status_internal_error);
    EXPECT_EQ(ems::frame_address(f), ems::status_internal_error);
    EXPECT_EQ(f, nullptr);
}

TEST(EmsName, AForeignDriverKeepsItsName) {
    ems::install(4, "EMMXXXX1");
    EXPECT_EQ(ems::device_name(), "EMMXXXX1");
    // Installing again replaces the manager without an uninstall in between. A name shorter than
    // eight characters is filled with blanks, here five.
    ems::install(4, "EMM");
    EXPECT_EQ(ems::device_name(), "EMM     ");
    ems::uninstall();
}

}  // namespace
