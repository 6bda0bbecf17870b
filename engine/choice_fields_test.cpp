/*
 * Drives edit_choice_field with single keys and checks the index it returns, the stored marks, the
 * screen cells and the bells. Each field of the fixture's list writes into the values row of the
 * same index, so the checks read the buffers directly. The first key is passed as an argument,
 * while later keys wait in the queue that the code under test reads from. That queue and the
 * fixture's values persist between calls within a test, so leftover keys or marks carry over
 * unless they are reset.
 */
#include "engine/choice_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/entry_state.h"
#include "tests/unit/text_field_fixture.h"

namespace {

// A page of marked fields: a check box, a Yes/No choice group (one member), a
// four-box rating row (three members) with a 30-character "other" text, and a
// pick list of four positions.
struct Choices : text_tests::TextField {
    // Thirty characters and a terminator, the most that the 30-cell rating text can store.
    std::array<std::array<char, 31>, 12> values{};
    std::vector<field_item> list;

    void SetUp() override {
        TextField::SetUp();
        // The entry state is global, so it is replaced here to keep one test's state out of the
        // next.
        entry = entry_program_state{};
        auto f = [&](int i, field_kind kind, int row, int col, int length, int layout) {
            return field_item{static_cast<uint8_t>(row), 2, "", make_type(kind), static_cast<uint8_t>(row),
                              static_cast<uint8_t>(col), static_cast<uint16_t>(length), make_format(6), static_cast<uint8_t>(layout),
                              values[static_cast<size_t>(i)].data()};
        };
        // Each head's layout equals the number of members after it, which makes the group's n one
        // more: the rating head has layout 3 and is driven with n 4.
        list = {
            f(0, kind_check, 3, 20, 1, 0),
            f(1, kind_choice, 4, 20, 1, 1), f(2, kind_member, 4, 30, 1, 0),
            f(3, kind_rating, 5, 20, 30, 3), f(4, kind_member, 5, 30, 1, 0), f(5, kind_member, 5, 40, 1, 0),
            f(6, kind_member, 5, 50, 1, 0),
            f(7, kind_pick, 6, 20, 1, 3), f(8, kind_member, 6, 30, 1, 0), f(9, kind_member, 6, 40, 1, 0),
            f(10, kind_member, 6, 50, 1, 0),
        };
        field_item end{};
        end.type = end_of_list;
        list.push_back(end);
    }
    // Only the first character of each value is looked at, with "." for an empty one, so a text
    // such as "Average" in a head would show as "A".
    std::string marks(int from, int n) {
        std::string s;
        for (int i = from; i < from + n; ++i) s += values[static_cast<size_t>(i)][0] ? values[static_cast<size_t>(i)][0] : '.';
        return s;
    }
    int key(int field, int k, int n) { return edit_choice_field(list.data(), nullptr, field, k, n); }
};

TEST_F(Choices, MarksByKind) {
    struct case_row {
        const char* name;
        int field, n;
        std::vector<int> keys;   // the first goes in, the rest wait to be read
        int returns;
        const char* marks;       // positions after the keys
        int bells;
    };
    const std::vector<case_row> cases = {
        {"check box takes a key as typed", 0, 0, {'x'}, 1, "x", 0},
        {"check box ignores a cursor key", 0, 0, {key::left}, 0, ".", 0},
        {"check box beeps at F10", 0, 0, {key::f10}, 0, ".", 1},
        {"yes/no: 1 marks the head", 1, 2, {'1'}, 3, "X.", 0},
        {"yes/no: 2 marks the member alone", 1, 2, {'2'}, 3, ".X", 0},
        {"rating: ! then # mark two positions", 3, 4, {'!'}, 3, "X...", 0},
        {"shifted key past the positions beeps", 1, 2, {'#'}, 1, "..", 1},
        {"apostrophe, digit, mark", 3, 4, {'\'', '3', 'v'}, 7, "..v.", 0},
        {"apostrophe, digit, no mark beeps", 3, 4, {'\'', '2', key::f10}, 3, "....", 1},
        {"choice group: 'P clears and beeps", 1, 2, {'\'', 'P'}, 1, "..", 1},
        {"pick list: shifted key clears and beeps", 7, 4, {'!'}, 7, "....", 1},
        {"pick list: a position key", 7, 4, {'4'}, 11, "...X", 0},
        {"enter changes nothing", 1, 2, {key::enter}, 1, "..", 0},
    };
    for (const case_row& c : cases) {
        // Every case starts from empty values, an empty queue and no bells, so the order of the
        // cases does not matter.
        for (auto& v : values) v.fill(0);
        keyq.words.clear();
        for (size_t i = 1; i < c.keys.size(); ++i) keyq.words.push_back(static_cast<key_code>(c.keys[i]));
        bell.bells = 0;
        EXPECT_EQ(key(c.field, c.keys[0], c.n), c.returns) << c.name;
        // A single field is passed with n 0 but still has one value to check.
        EXPECT_EQ(marks(c.field, c.n ? c.n : 1), c.marks) << c.name;
        EXPECT_EQ(bell.bells, c.bells) << c.name;
        // An empty queue shows that the code read exactly the keys listed: the apostrophe cases
        // must take both the digit and the mark.
        EXPECT_TRUE(keyq.words.empty()) << c.name;
    }
}

// On the rating row ! and # leave marks at 1 and 3, then 2 clears both, marks position 2 and
// returns 3 + 4 = 7, the field after the group.
TEST_F(Choices, ShiftedKeysAddMarksAKeyOfTheRowReplacesThem) {
    key(3, '!', 4);
    key(3, '#', 4);
    EXPECT_EQ(marks(3, 4), "X.X.");
    EXPECT_EQ(screen_text(5, 20, 1) + screen_text(5, 30, 1) + screen_text(5, 40, 1) + screen_text(5, 50, 1), "X_X_");
    EXPECT_EQ(key(3, '2', 4), 7);
    EXPECT_EQ(marks(3, 4), ".X..");
    key(1, '1', 2);
    key(1, '2', 2);
    EXPECT_EQ(marks(1, 2), ".X");
}

// 0 empties the group and puts its numbers in the boxes in colour 6; a space then turns them back
// into underscores.
TEST_F(Choices, ZeroShowsThePositionNumbers) {
    key(3, '!', 4);
    EXPECT_EQ(key(3, '0', 4), 3);
    EXPECT_EQ(marks(3, 4), "....");
    EXPECT_EQ(screen_text(5, 20, 1) + screen_text(5, 30, 1) + screen_text(5, 40, 1) + screen_text(5, 50, 1), "1234");
    EXPECT_EQ(colours(5, 20, 1) + colours(5, 50, 1), "66");
    key(3, ' ', 4);
    EXPECT_EQ(screen_text(5, 20, 1) + screen_text(5, 50, 1), "__");
}

// The mark from # has to vanish once text begins. "A" is pushed back ahead of the queued letters,
// so the editor reads "A", "verage" and Enter, and the members end up empty.
TEST_F(Choices, RatingOtherText) {
    // Typing a word on a rating row makes it the row's "other" text.
    key(3, '#', 4);
    type("verage");
    keys_in({key::enter});
    EXPECT_EQ(key(3, 'A', 4), 3);
    EXPECT_EQ(std::string(values[3].data()), "Average");
    EXPECT_EQ(screen_text(5, 20, 7), "Average");
    EXPECT_EQ(marks(4, 3), "...");
    EXPECT_EQ(get_key(), key::enter) << "the key that ended the text is the engine's";
    // Deleting it all brings the four empty boxes back.
    keyq.words = {key::end};
    // Eight backspaces for seven letters: the extra one falls on an already empty text and must do
    // no harm.
    for (int i = 0; i < 8; ++i) keyq.words.push_back(key::backspace);
    keyq.words.push_back(key::enter);
    // The right arrow opens the editor without being pushed back, so End is the first key the
    // editor sees.
    key(3, key::right, 4);
    EXPECT_EQ(std::string(values[3].data()), "");
    EXPECT_EQ(screen_text(5, 20, 1) + screen_text(5, 30, 1) + screen_text(5, 40, 1) + screen_text(5, 50, 1), "____");
    // Columns 21 to 28 lie between the first two boxes, where the old text and the editor's
    // underscores must be gone.
    EXPECT_EQ(screen_text(5, 21, 8), "        ");
}

// A rating head whose "other" text is wider than its row of boxes (here 30
// cells from column 20, the last box at column 40): emptying the text, or
// clearing the group, blanks every cell the text was edited in.
TEST_F(Choices, AClearedWideRatingHeadLeavesNoUnderscores) {
    struct clear_case { const char* name; std::vector<key_code> keys; key_code key; };
    const clear_case cases[] = {
        {"the text deleted", {key::end, key::backspace, key::backspace, key::backspace, key::backspace, key::backspace,
                               key::backspace, key::backspace, key::backspace, key::enter}, key::right},
        {"the group cleared", {}, ' '},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called again by hand because the previous pass shortened the list and left values
        // behind.
        SetUp();
        // Removing the member at column 50 leaves the last box at column 40. Later fields move
        // down one index, so only field 3 is used from here on.
        list.erase(list.begin() + 6);   // three boxes: the text runs past the last one
        key(3, '#', 3);
        type("verage");
        keys_in({key::enter});
        key(3, 'A', 3);
        // Takes the Enter that ended the first text out of the queue.
        get_key();
        keyq.words.assign(c.keys.begin(), c.keys.end());
        key(3, c.key, 3);
        EXPECT_EQ(std::string(values[3].data()), "");
        // Columns 41 to 49 are the nine cells past the last box that the 30-cell text from column
        // 20 still covers.
        EXPECT_EQ(screen_text(5, 41, 9), std::string(9, ' ')) << video::dump_text();
    }
}

// "P" is read as the key after the apostrophe, matches no position and is pushed back, so the
// editor gets the whole word. On a choice group the same two keys clear and beep.
TEST_F(Choices, ApostropheThenALetterStartsTheOtherText) {
    type("Poor");
    keys_in({key::enter});
    EXPECT_EQ(key(3, '\'', 4), 3);
    EXPECT_EQ(std::string(values[3].data()), "Poor") << "the apostrophe is dropped";
}

// Rows are picked by number from a field's layout, so moving one would change which keys a field
// accepts.
TEST(ChoiceSets, RowsAsCompiledIn) {
    EXPECT_STREQ(choice_sets[0], "YNyn");
    EXPECT_STREQ(choice_sets[3], "1234");
    EXPECT_STREQ(choice_sets[11], "1234NUP");
    EXPECT_STREQ(choice_sets[12], " 0123456789A");
}

}  // namespace
