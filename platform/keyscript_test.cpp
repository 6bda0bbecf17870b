// What a key script shows of its keys without typing them: the next key (past
// the dumps and waits before it) for a job's stop-key check, and whether any
// is left.
#include <gtest/gtest.h>

#include <string>

#include "platform/keyscript.h"

namespace {

TEST(KeyScriptAhead, NextKeyAndTheEndOfTheKeys) {
    keys::script_source s;
    std::string error;
    ASSERT_TRUE(keys::parse_key_script("a dump dump P wait y dump wait P dump wait", "s", s.steps, error));
    struct {
        bool typed;
        char next;   // the key next_typed names, when typed
        bool gone;
    } seen[] = {{true, 'a', false}, {true, 'P', false}, {true, 'y', false}, {true, 'P', false}, {false, 0, true}};
    for (const auto& c : seen) {
        uint16_t w = 0;
        EXPECT_EQ(s.next_typed(w), c.typed);
        if (c.typed) {
            EXPECT_EQ(w & 0xFF, c.next);
        }
        EXPECT_EQ(s.gone(), c.gone);
        EXPECT_FALSE(s.key_waiting());   // a check for a waiting key still sees none
        s.read_key_word(w);
    }
    keys::script_source empty;
    uint16_t w = 0;
    EXPECT_FALSE(empty.next_typed(w));
    EXPECT_TRUE(empty.gone());
}

}  // namespace
