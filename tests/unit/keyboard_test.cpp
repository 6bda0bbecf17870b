/*
 * Checks how keys reach a program through the push-back stack, the key source and the waits built
 * on both. The fixture puts a scripted queue of key words behind the keyboard and an exit routine
 * that throws, so that a fatal end can be caught and examined. Sources that report no key drive
 * the timed wait and the idle hook. The last test does without the fixture, because there the
 * process itself has to end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/keyboard.h"
#include "common/memory.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "tests/unit/exit_trap.h"

namespace {


struct Keyboard : ::testing::Test {
    keys::queue_source q;
    void SetUp() override {
        clear_pushed_keys();
        keys::set_source(&q);
        set_exit_routine(throwing_exit);
    }
    // The source, exit routine, clock and idle hook outlive a test while q dies with the fixture,
    // so they are detached here.
    void TearDown() override {
        keys::set_source(nullptr);
        set_exit_routine(nullptr);
        set_seconds_clock(nullptr);
        set_idle_hook(nullptr);
        clear_pushed_keys();
    }
};

TEST_F(Keyboard, PushBackStack) {
    EXPECT_EQ(peek_pushed_key(), 0);
    push_key('A');
    push_key('B');
    push_key('C');
    EXPECT_EQ(peek_pushed_key(), 'C');
    EXPECT_EQ(get_key(), 'C');
    EXPECT_EQ(get_key(), 'B');
    EXPECT_EQ(get_key(), 'A');
    // The result is the index of the new top, 2 for three keys on an empty stack. The string is
    // stacked so that it reads back in written order, unlike the three single pushes above.
    EXPECT_EQ(push_key_string("ABC"), 2);
    EXPECT_EQ(get_key(), 'A');
    EXPECT_EQ(get_key(), 'B');
    EXPECT_EQ(get_key(), 'C');
    // The stack holds 51 keys, at indexes 0 to 50. A push returns 0 while there is room and 1 when
    // full, leaving the stack as it was.
    for (int i = 0; i < 51; ++i) EXPECT_EQ(push_key(static_cast<key_code>(0x100 + i)), 0);
    EXPECT_EQ(push_key('y'), 1);   // the 52nd
    EXPECT_EQ(pushed_key_top(), 50);
    EXPECT_EQ(peek_pushed_key(), 0x100 + 50);
    clear_pushed_keys();
    EXPECT_EQ(pushed_key_top(), -1);
}

TEST_F(Keyboard, PushedKeysComeBeforeTheKeyboard) {
    // The character is in the low byte of a key word: 0x1E61 gives 0x61, 'a'.
    q.words = {0x1E61};
    push_key(key::f3);
    EXPECT_EQ(get_key(), key::f3);
    EXPECT_EQ(get_key(), 'a');
}

TEST_F(Keyboard, KeyStringThatDoesNotFitIsNotPushed) {
    // 49 keys put the top at index 48. A string that does not fit returns that unchanged top; two
    // more keys raise it to 50.
    for (int i = 0; i < 49; ++i) push_key('x');
    EXPECT_EQ(push_key_string("ABC"), 48);   // only two places left: nothing pushed
    EXPECT_EQ(push_key_string("AB"), 50);
    EXPECT_EQ(get_key(), 'A');
}

TEST_F(Keyboard, WaitKeyInMapsUpperCasesAndBeeps) {
    const char ar[] = {'A', 'R', '\r', 0};
    // F1 arrives as 0x3B00, without a character, and matches as 0x3B + 0x80 = 0xBB. Where char is
    // signed these entries are negative, yet the result must be the positive value.
    const char fkeys[] = {static_cast<char>(0xBB), static_cast<char>(0x80), 0};
    const struct {
        const char* what;
        const char* set;
        int upper;
        std::vector<uint16_t> words;
        int result, beeps;
    } cases[] = {
        {"a upper-cased", ar, 1, {0x1E61}, 'A', 0},
        {"A", ar, 1, {0x1E41}, 'A', 0},
        {"r", ar, 1, {0x1372}, 'R', 0},
        {"Enter", ar, 1, {0x1C0D}, 13, 0},
        {"other keys beep", ar, 1, {0x2D78, 0x3B00, 0x1E61}, 'A', 2},
        {"without upper, a is refused", ar, 0, {0x1E61, 0x1E41}, 'A', 1},
        {"key 0 refused without a beep", ar, 1, {0x0000, 0x1372}, 'R', 0},
        {"F1 becomes 0xBB", fkeys, 0, {0x3B00}, 0xBB, 0},
        {"e acute becomes 0x80", fkeys, 0, {0x0082}, 0x80, 0},
    };
    for (const auto& c : cases) {
        q.words.assign(c.words.begin(), c.words.end());
        // The bell count runs on from case to case, so only the difference belongs to this one.
        const int bells = video::bell_count();
        EXPECT_EQ(wait_key_in(c.set, c.upper), c.result) << c.what;
        EXPECT_EQ(video::bell_count() - bells, c.beeps) << c.what;
        EXPECT_TRUE(q.words.empty()) << c.what;
    }
}

long fake_now = 0;
long fake_clock() { return fake_now; }

// A keyboard on which nothing is typed; each poll moves the fake clock on by
// a quarter second.
struct idle_keyboard : keys::source {
    int polls = 0;
    bool key_waiting() override { return false; }
    int wait_key(int) override {
        ++polls;
        // Four polls make one second: a wait of 2 from 100 ends at 102, after 8 polls.
        if (polls % 4 == 0) ++fake_now;
        return 0;
    }
    bool read_key_word(uint16_t&) override { return false; }
};

TEST_F(Keyboard, WaitSecondsEndsOnTheClockOrAKey) {
    set_seconds_clock(fake_clock);
    idle_keyboard idle;
    keys::set_source(&idle);
    fake_now = 100;
    wait_seconds(2);
    EXPECT_EQ(fake_now, 102);
    EXPECT_EQ(idle.polls, 8);

    keys::set_source(&q);
    q.words = {0x1E61, 0x1F73};
    push_key(key::f3);
    push_key(key::f3);
    const long before = fake_now;
    wait_seconds(2);
    EXPECT_EQ(fake_now, before);      // a key was waiting: at once
    EXPECT_TRUE(q.words.empty());     // the keyboard's keys are discarded
    EXPECT_EQ(pushed_key_top(), 1);   // keys pushed back by the program stay
}

int idle_calls = 0;
void count_idle() { ++idle_calls; }

struct slow_keyboard : keys::source {
    int empty_polls_left = 25;
    bool key_waiting() override { return empty_polls_left == 0; }
    // Reports no key while counting down the empty polls, then a key from there on.
    int wait_key(int) override { return empty_polls_left > 0 ? (--empty_polls_left, 0) : 1; }
    bool read_key_word(uint16_t& w) override {
        w = 0x1E61;
        return true;
    }
};

TEST_F(Keyboard, IdleHookAtFirstEmptyPollAndEveryTenFurther) {
    slow_keyboard slow;
    keys::set_source(&slow);
    set_idle_hook(count_idle);
    idle_calls = 0;
    EXPECT_EQ(get_key(), 'a');
    EXPECT_EQ(idle_calls, 3);   // polls 0, 10 and 20 of 25 empty ones
}

TEST_F(Keyboard, EndOfInputEndsThroughTheExitRoutine) {
    q.words = {0x1E61};
    EXPECT_EQ(get_key(), 'a');
    try {
        get_key();
        FAIL() << "no exit";
    } catch (const exit_called& e) {
        EXPECT_EQ(e.code, 1);
    }
    EXPECT_TRUE(keys::input_ended());
    // Waits after the end (an exit routine's "Hit RETURN") get Enter at once.
    EXPECT_EQ(get_key(), key::enter);
    const char yn[] = {'Y', 'N', 0};
    // Enter is not in the set, so after the end of input the wait gives up with 0 instead of
    // asking again.
    EXPECT_EQ(wait_key_in(yn, 1), 0);
}

}  // namespace

namespace {

void ignore_end() {}

// A prompt that refuses Enter for ever, reading after the input has ended.
void refuse_for_ever() {
    keys::queue_source q;
    keys::set_source(&q);
    // With a handler that returns, the end of input does not itself end the process, and the loop
    // below keeps asking.
    keys::set_end_of_input_handler(ignore_end);
    const char yn[] = {'Y', 'N', 0};
    for (;;) {
        if (get_key() == 'Y') break;
        wait_key_in(yn, 1);
    }
}

TEST(KeyboardDeathTest, WaitsAfterTheEndOfInputCannotLastForEver) {
    // The loop runs in a child process, so the source and handler it installs do not reach other
    // tests. The empty pattern accepts any error output.
    EXPECT_EXIT(refuse_for_ever(), ::testing::ExitedWithCode(1), "");
}

}  // namespace
