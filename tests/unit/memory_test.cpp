/*
 * Drives the fatal exits of the heap and buffer-pool allocators, the exit message, and the set-up
 * and release of the work buffers. Hooks standing in for the report save and the set-up steps
 * append their names to one shared list, so a test can compare which ones ran and in what order. A
 * fatal exit arrives here as a thrown exception, which the fixture catches and hands back for its
 * code and text to be checked. The fixture installs its hooks and key source before each test and
 * clears the allocator, editing flag, key source and exit routine afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "tests/support/screen_text.h"
#include "tests/unit/exit_trap.h"

namespace {


std::vector<std::string> calls;
int report_save_failures = 0;   // saves that fail before one succeeds

int save_report_hook(char* path, size_t size) {
    // The path is filled in even when the save is about to fail, because the write-error prompt
    // shows it.
    std::snprintf(path, size, "C:\\RPT\\DATA\\SMITH.XYZ");
    calls.push_back("save_report");
    if (report_save_failures > 0) {
        --report_save_failures;
        return 1;
    }
    return 0;
}
void save_addenda_hook() { calls.push_back("save_addenda"); }
void* failing_allocator(size_t) { return nullptr; }
// The report save itself runs out of memory.
int save_that_allocates(char*, size_t) {
    // Logged before the allocation, which leaves by a throw under the failing allocator, so
    // nothing after it would run.
    calls.push_back("save_report");
    (void)checked_malloc(16);
    return 0;
}

struct Memory : ::testing::Test {
    keys::queue_source keyboard;
    void SetUp() override {
        calls.clear();
        report_save_failures = 0;
        video::reset();
        clear_pushed_keys();
        set_exit_routine(throwing_exit);
        // The hooks are emptied before init_work_buffers below, so the fixture's own set-up adds
        // nothing to calls.
        set_memory_hooks({});
        set_emergency_save({save_report_hook, save_addenda_hook});
        set_editing_report(false);
        set_allocator(nullptr);
        keys::set_source(&keyboard);
        init_work_buffers(1);
    }
    // A test may end with the failing allocator and the editing flag still set, so both are reset
    // here. The key source is detached because keyboard dies with the fixture.
    void TearDown() override {
        set_allocator(nullptr);
        set_editing_report(false);
        free_work_buffers();
        keys::set_source(nullptr);
        set_exit_routine(nullptr);
    }
    // Runs action and returns the exit it raised. Without one, the test is marked failed and code
    // -1 comes back, so the caller's later checks still run.
    static exit_called fatal(auto action) {
        try {
            action();
        } catch (const exit_called& e) {
            return e;
        }
        ADD_FAILURE() << "no fatal exit";
        return exit_called(-1, "");
    }
};

// The exit message stands alone on the status row: nothing older beside
// "Hit RETURN when ready"; an exit with code 0 waits for nothing.
TEST_F(Memory, TheExitMessageClearsTheStatusRow) {
    // The old text starts at column 23, beyond the 21 characters of the prompt, so merely writing
    // the prompt over the row would leave it standing.
    put_text(24, 23, "Read only: Report NOT saved", 9);
    keyboard.words = {keys::word_enter};
    show_exit_message(1, "MUST RUN WITH ZUNDER");
    EXPECT_EQ(screen_text(23, 0, 20), "MUST RUN WITH ZUNDER");
    EXPECT_EQ(screen_text(24, 0, 80), "Hit RETURN when ready" + std::string(59, ' '));
    EXPECT_TRUE(keyboard.words.empty());
    video::reset();
    keyboard.words = {keys::word_enter};
    show_exit_message(0, "Loading File Selector...");
    EXPECT_EQ(keyboard.words.size(), 1u);
    EXPECT_EQ(screen_text(24, 0, 21), std::string(21, ' '));
}

TEST_F(Memory, PoolTakesAndGivesBackLastInFirstOut) {
    char* a = get_buf(100);
    char* b = get_buf(200);
    EXPECT_EQ(a, buf_pool.base);
    EXPECT_EQ(b, a + 100);
    EXPECT_EQ(buf_pool_free(), buf_pool_size - 300);
    const char* outside = "elsewhere";
    // b + 200 is exactly the top of the pool, the nearest address that must not count as a block
    // in use.
    const char* ignored[] = {b + 200, b + 1000, outside, nullptr};
    for (const char* p : ignored) {
        release_buf(p);   // above the top, or not in the pool: nothing changes
        EXPECT_EQ(buf_pool_free(), buf_pool_size - 300);
    }
    release_buf(b);
    EXPECT_EQ(buf_pool_free(), buf_pool_size - 100);
    get_buf(50);
    // Releasing a drops the top to a's start, which also gives back the 50-byte block taken after
    // it: free space goes straight to the full size.
    release_buf(a);
    EXPECT_EQ(buf_pool_free(), buf_pool_size);
    std::memset(get_buf(10), 'x', 10);
    EXPECT_EQ(get_buf(1)[0], 0);
    reset_buf_pool();
    EXPECT_EQ(buf_pool.top, buf_pool.base);
}

TEST_F(Memory, FullPoolIsFatalAndSavesWhileEditing) {
    EXPECT_NE(get_buf(buf_pool_size), nullptr);
    EXPECT_NE(get_buf(0), nullptr);   // fits, and writes nothing past the block
    const auto e = fatal([] { get_buf(1); });
    EXPECT_EQ(e.code, 8);
    EXPECT_STREQ(e.what(), "\a\r\nBuffer allocation error.\r\nget_buf()=0, size=1\n");
    EXPECT_TRUE(calls.empty());   // no report being edited

    reset_buf_pool();
    set_editing_report(true);
    report_save_failures = 1;   // saved once, no prompt, even when it fails
    get_buf(4000);
    // After 4000 bytes 96 are left, so 97 is the smallest request that fails; the message gives
    // the space left, then the size asked for.
    const auto e2 = fatal([] { get_buf(97); });
    EXPECT_STREQ(e2.what(), "\a\r\nBuffer allocation error.\r\nget_buf()=96, size=97\n");
    EXPECT_EQ(calls, (std::vector<std::string>{"save_report", "save_addenda"}));
}

TEST_F(Memory, HeapFailureWhileEditing) {
    // The low byte of a key word is the character: 0x72 is r, 0x0D Enter, 0x78 x, 0x61 a. In the
    // last case the save fails once, x is passed over and a gives up, yet the addenda are still
    // saved.
    const struct {
        const char* what;
        bool editing;
        int save_failures;
        std::vector<uint16_t> keys;
        std::vector<std::string> calls;
    } cases[] = {
        {"not editing: nothing saved", false, 0, {}, {}},
        {"editing: report, then addenda", true, 0, {}, {"save_report", "save_addenda"}},
        {"write error, Retry, then saved", true, 1, {0x1372}, {"save_report", "save_report", "save_addenda"}},
        {"write error, Enter retries", true, 1, {0x1C0D}, {"save_report", "save_report", "save_addenda"}},
        {"write error, other keys beep, Abort", true, 5, {0x2D78, 0x1E61}, {"save_report", "save_addenda"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        set_editing_report(c.editing);
        // Set anew for each case, since the Abort case leaves four of its five failures unused.
        report_save_failures = c.save_failures;
        keyboard.words.assign(c.keys.begin(), c.keys.end());
        set_allocator(failing_allocator);
        const auto e = fatal([] { (void)checked_malloc(1234); });
        set_allocator(nullptr);
        EXPECT_EQ(e.code, 8);
        EXPECT_STREQ(e.what(), "\a\r\nMemory allocation error.\r\nmalloc()=0, size=1234\n");
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(keyboard.words.empty());
        set_editing_report(false);
    }
}

TEST_F(Memory, WriteErrorPromptAndItsClearing) {
    set_editing_report(true);
    report_save_failures = 1;
    // Captures row 23 at the moment a key is asked for, the only time the prompt can be seen: the
    // row is blank again by the time the exit is caught.
    struct prompt_probe : keys::source {
        std::string row23;
        uint8_t attr = 0;
        bool key_waiting() override { return true; }
        bool read_key_word(uint16_t& w) override {
            row23 = screen_text(23);
            attr = video::at(23, 5).attr;
            w = 0x1E61;   // a
            return true;
        }
    } probe;
    keys::set_source(&probe);
    set_allocator(failing_allocator);
    fatal([] { (void)checked_malloc(8); });
    set_allocator(nullptr);
    EXPECT_EQ(probe.row23.substr(4, 54), "Error writing C:\\RPT\\DATA\\SMITH.XYZ:  A=Abort/R=Retry ");
    EXPECT_EQ(probe.attr, color_attr(9));
    for (int c = 2; c < 78; ++c) {
        EXPECT_EQ(video::at(23, c).ch, ' ');
        EXPECT_EQ(video::at(23, c).attr, color_attr(11));
    }
}

TEST_F(Memory, FailureDuringTheEmergencySaveEndsAtOnce) {
    set_editing_report(true);
    set_emergency_save({save_that_allocates, save_addenda_hook});
    set_allocator(failing_allocator);
    const auto e = fatal([] { (void)checked_malloc(64); });
    EXPECT_EQ(e.code, 8);
    // The size is 16, from the allocation inside the save hook, not the 64 that started it. The
    // second failure neither starts another save nor goes on to the addenda.
    EXPECT_STREQ(e.what(), "\a\r\nMemory allocation error.\r\nmalloc()=0, size=16\n");
    EXPECT_EQ(calls, (std::vector<std::string>{"save_report"}));
}

void hook_ems() { calls.push_back("ems_allocate_caches"); }
void hook_ems_free() { calls.push_back("ems_free_caches"); }
void hook_addenda() { calls.push_back("init_addendum_store"); }
void hook_swap(int flag) { calls.push_back("create_swap_files " + std::to_string(flag)); }
void hook_temp() { calls.push_back("free_swap_temp_texts"); }

TEST_F(Memory, SetUpAndReleaseTouchOnlyWhatWasSetUp) {
    // The fixture has already set the buffers up, so they are released first, while the hooks are
    // still empty, to reach the state before any set-up.
    free_work_buffers();
    set_memory_hooks({hook_ems, hook_ems_free, hook_addenda, hook_swap, hook_temp});
    free_work_buffers();   // an exit before the set-up releases nothing
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(work.value_buffer, nullptr);
    EXPECT_EQ(buf_pool.base, nullptr);

    init_work_buffers(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"ems_allocate_caches", "init_addendum_store", "create_swap_files 0"}));
    ASSERT_NE(work.value_buffer, nullptr);
    EXPECT_EQ(work.pre_edit_copy[0], 0);
    for (char* copy : work.member_copies) EXPECT_EQ(copy[0], 0);
    EXPECT_EQ(buf_pool.base, work.pool_block);

    calls.clear();
    free_work_buffers();
    // The second release must find nothing to do: each release hook appears once in calls.
    free_work_buffers();
    EXPECT_EQ(calls, (std::vector<std::string>{"ems_free_caches", "free_swap_temp_texts"}));
    EXPECT_EQ(work.pool_block, nullptr);
    EXPECT_EQ(work.member_copies[8], nullptr);
    set_memory_hooks({});
}

TEST(FreeAndClear, NullsThePointer) {
    char* p = static_cast<char*>(checked_malloc(10));
    free_and_clear(p);
    EXPECT_EQ(p, nullptr);
    // p is already null here, so this checks that a repeated release is accepted.
    free_and_clear(p);
    int* q = static_cast<int*>(checked_malloc(sizeof(int)));
    EXPECT_EQ(free_and_zero(q), 0);
    EXPECT_EQ(q, nullptr);
}

}  // namespace
