/*
 * Checks the way from typed bytes to the key codes the programs compare, and the key scripts that
 * stand in for a keyboard. The decoder turns terminal bytes into BIOS key words, with the scan
 * code in the high byte and the character in the low byte, and get_key reduces such a word to a
 * character where there is one. The script parser makes steps from text, and script_source plays
 * them as a key source with dumps and waits between the keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/keyboard.h"
#include "platform/key_decoder.h"
#include "platform/keyscript.h"

namespace {

using keys::terminal_flavour;

// "|" in a byte string marks where the Esc delay passes.
std::vector<uint16_t> decode(const std::string& bytes, terminal_flavour flavour = terminal_flavour::xterm) {
    keys::key_decoder d;
    d.flavour = flavour;
    for (char c : bytes) {
        if (c == '|') d.delay_passed();
        else d.feed(static_cast<uint8_t>(c));
    }
    // A lone Esc at the end is held back because it may begin a sequence; only the passing of the
    // delay turns it into the Esc key. Without this call the "Esc alone" case would yield nothing.
    d.delay_passed();
    return {d.out.begin(), d.out.end()};
}

// The flavour matters because terminals share sequences: ESC [ 23 ~ is F11 on xterm but Shift-F1
// on the Linux console.
struct decode_case {
    const char* what;
    std::string bytes;
    std::vector<uint16_t> words;
    terminal_flavour flavour = terminal_flavour::xterm;
};

TEST(KeyDecoder, TerminalSequencesToBiosWords) {
    // Some byte strings are split, as in "\x1b" "1", because a hex escape takes in any hex digits
    // that follow it. Keys without a character have a low byte of 0, such as 0x7800 for Alt-1. Esc
    // and q within the delay give Alt-Q, 0x1000; with the delay between them they are two keys,
    // the second being 0x1071. The smiley has code 1 in code page 437, which would read as Ctrl-A,
    // so it must give no key. After a broken or unknown sequence the next plain byte still has to
    // arrive.
    const std::vector<decode_case> cases = {
        {"F1 (SS3)", "\x1bOP", {key::f1}},
        {"F2 (SS3)", "\x1bOQ", {key::f2}},
        {"F3", "\x1bOR", {key::f3}},
        {"F4", "\x1bOS", {key::f4}},
        {"F5", "\x1b[15~", {key::f5}},
        {"F6", "\x1b[17~", {key::f6}},
        {"F7", "\x1b[18~", {key::f7}},
        {"F8", "\x1b[19~", {key::f8}},
        {"F9", "\x1b[20~", {key::f9}},
        {"F10", "\x1b[21~", {key::f10}},
        {"F1 (old xterm)", "\x1b[11~", {key::f1}},
        {"Shift-F1", "\x1b[1;2P", {key::shift_f1}},
        {"Shift-F6", "\x1b[17;2~", {key::shift_f6}},
        {"Alt-F6", "\x1b[17;3~", {key::alt_f6}},
        {"Ctrl-F1", "\x1b[1;5P", {key::ctrl_f1}},
        {"Shift-F10", "\x1b[21;2~", {0x5D00}},
        {"Alt-F6 as Esc prefix", "\x1b\x1b[17~", {key::alt_f6}},
        {"F11 on xterm", "\x1b[23~", {0x8500}},
        {"Up", "\x1b[A", {key::up}},
        {"Down (application mode)", "\x1bOB", {key::down}},
        {"Home, End", "\x1b[H\x1b[F", {key::home, key::end}},
        {"Home, End (vt220)", "\x1b[1~\x1b[4~", {key::home, key::end}},
        {"Ins, Del, PgUp, PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {key::ins, key::del, key::pgup, key::pgdn}},
        {"Ctrl-PgUp", "\x1b[5;5~", {key::ctrl_pgup}},
        {"Ctrl-PgDn", "\x1b[6;5~", {key::ctrl_pgdn}},
        {"Ctrl-Left, Ctrl-Right", "\x1b[1;5D\x1b[1;5C", {key::ctrl_left, key::ctrl_right}},
        {"Ctrl-Home, Ctrl-End", "\x1b[1;5H\x1b[1;5F", {key::ctrl_home, key::ctrl_end}},
        {"Shift-Up is Up", "\x1b[1;2A", {key::up}},
        {"Shift-Tab", "\x1b[Z", {key::shift_tab}},
        {"Alt-P", "\x1bp", {key::alt_p}},
        {"Alt-Shift-P", "\x1bP", {key::alt_p}},
        {"Alt-M, Alt-A, Alt-D, Alt-H", "\x1bm\x1b" "a\x1b" "d\x1bh", {key::alt_m, key::alt_a, key::alt_d, key::alt_h}},
        {"Alt-1, Alt-9, Alt-0", "\x1b" "1\x1b" "9\x1b" "0", {0x7800, 0x8000, 0x8100}},
        {"Esc then a letter within the delay", "\x1bq", {0x1000}},
        {"Esc then a letter after the delay", "\x1b|q", {27 | 0x0100, 0x1071}},
        {"Esc alone", "\x1b", {keys::word_esc}},
        {"Esc Esc", "\x1b\x1b", {keys::word_esc, keys::word_esc}},
        {"Esc [ typed by hand is Alt-[", "\x1b[", {0x1A00}},
        {"Enter, Tab, Backspace (DEL), Backspace (^H)", "\r\t\x7f\x08", {keys::word_enter, keys::word_tab, keys::word_backspace, keys::word_backspace}},
        {"Ctrl-C, Ctrl-S, Ctrl-Q, Ctrl-Z", "\x03\x13\x11\x1a", {0x2E03, 0x1F13, 0x1011, 0x2C1A}},
        {"letters and digits", "aZ5 ", {0x1E61, 0x2C5A, 0x0635, 0x3920}},
        {"UTF-8 e acute", "\xc3\xa9", {0x82}},
        {"UTF-8 box corner", "\xe2\x94\x8c", {218}},
        {"no-break space becomes a blank", "\xc2\xa0", {0x3920}},
        {"smiley glyph is no control key", "\xe2\x98\xba", {}},
        {"character outside code page 437 dropped", "\xe2\x82\xac", {}},
        {"broken UTF-8 dropped, next byte kept", "\xc3x", {0x2D78}},
        {"unknown sequence dropped", "\x1b[99~x", {0x2D78}},
        {"mouse-like sequence dropped", "\x1b[<0;1;2Mx", {0x2D78}},
        {"Linux console F1, F5", "\x1b[[A\x1b[[E", {key::f1, key::f5}, terminal_flavour::linux_console},
        {"Linux console F6", "\x1b[17~", {key::f6}, terminal_flavour::linux_console},
        {"Linux console Shift-F1, Shift-F2", "\x1b[23~\x1b[24~", {key::shift_f1, 0x5500}, terminal_flavour::linux_console},
        {"Linux console Shift-F6", "\x1b[29~", {key::shift_f6}, terminal_flavour::linux_console},
        {"Linux console Shift-F10", "\x1b[34~", {0x5D00}, terminal_flavour::linux_console},
        {"Linux console Home, End", "\x1b[1~\x1b[4~", {key::home, key::end}, terminal_flavour::linux_console},
        {"Linux console Alt-P", "\x1bp", {key::alt_p}, terminal_flavour::linux_console},
        {"split across reads: the decoder keeps state", "\x1b[1" "7;2~", {key::shift_f6}},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.bytes, c.flavour), c.words) << c.what;
}

TEST(KeyDecoder, GetKeyReturnsCharacterOrWholeWord) {
    // The key codes the programs compare: character code, else the word.
    keys::queue_source q;
    // One key of each sort: a letter, a function key whose low byte is 0 and so comes back as the
    // whole word, Enter, and an accented character above 127 that must come back as 0x82 and not
    // as a negative number.
    for (uint16_t w : decode("a\x1b[17~\r\xc3\xa9")) q.words.push_back(w);
    keys::set_source(&q);
    // Keys left pushed by another test must not mix with those of the queue.
    clear_pushed_keys();
    EXPECT_EQ(get_key(), 'a');
    EXPECT_EQ(get_key(), key::f6);
    EXPECT_EQ(get_key(), key::enter);
    EXPECT_EQ(get_key(), 0x82);
    // q ends with this test, so the source must not stay set.
    keys::set_source(nullptr);
}

TEST(KeyScript, NamesTextsAndRepeats) {
    std::vector<keys::script_step> steps;
    std::string error;
    // Key names are taken without regard to case, a quoted text gives one key per character with
    // \" for a quote, Down*3 becomes three steps, and a single character such as x stands for
    // itself.
    ASSERT_TRUE(keys::parse_key_script(
        "# comment\n"
        "F6 Shift-F6 alt-p Ctrl-PgUp Alt-1 Shift-Tab   # trailing comment\n"
        "\"Ab \\\"\xc3\xa9\" Down*3 0x3B00 dump Enter Ctrl-C x\n",
        "s.keys", steps, error))
        << error;
    std::vector<uint16_t> words;
    int dumps = 0;
    for (const auto& s : steps) {
        // A dump step carries no key, so it is counted apart and leaves no gap in the words.
        if (s.kind == keys::script_step::dump) ++dumps;
        else words.push_back(s.word);
    }
    const std::vector<uint16_t> want = {key::f6, key::shift_f6, key::alt_p, key::ctrl_pgup, 0x7800, key::shift_tab,
                                        0x1E41, 0x3062, 0x3920, 0x2822, 0x82, key::down, key::down, key::down,
                                        0x3B00, keys::word_enter, 0x2E03, 0x2D78};
    EXPECT_EQ(words, want);
    EXPECT_EQ(dumps, 1);
}

TEST(KeyScript, FaultsNameTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"F6\nEnter F13\n", "s.keys:2: unknown key name \"F13\""},
        {"Enter\n\nHyper-X\n", "s.keys:3: unknown key name \"Hyper-X\""},
        {"\"open\n", "s.keys:1: the quoted text has no closing quote"},
        {"Down*0\n", "s.keys:1: bad repeat count in \"Down*0\""},
        {"0xZZ\n", "s.keys:1: bad key word \"0xZZ\""},
        {"\"\xe2\x82\xac\"\n", "s.keys:1: a character in the text cannot be typed"},
    };
    for (const auto& c : cases) {
        std::vector<keys::script_step> steps;
        std::string error;
        EXPECT_FALSE(keys::parse_key_script(c.text, "s.keys", steps, error)) << c.text;
        EXPECT_EQ(error, c.message);
    }
}

// The dump routine gets no arguments, so its count is kept outside it; a test sets it to 0 before
// playing a script.
int dumps_seen = 0;
void count_dump() { ++dumps_seen; }

TEST(KeyScript, PlaysKeysOnlyWhenReadAndDumpsBeforeTheNextKey) {
    keys::script_source s;
    std::string error;
    ASSERT_TRUE(keys::parse_key_script("a dump b dump", "s", s.steps, error));
    s.on_dump = count_dump;
    dumps_seen = 0;
    // A poll finds no key even though the script has some left, so a program that checks for typed
    // keys is not interrupted. Only a wait with time to pass reports one: wait_key gives 0 for no
    // key yet, 1 for a key ready and -1 once the script is over.
    EXPECT_FALSE(s.key_waiting());
    EXPECT_EQ(s.wait_key(0), 0);
    EXPECT_EQ(s.wait_key(55), 1);
    uint16_t w = 0;
    ASSERT_TRUE(s.read_key_word(w));
    EXPECT_EQ(w & 0xFF, 'a');
    // The dump after a has not run yet. It runs when the program asks for the next key, which is
    // when it has finished with a, so the dump shows the result of that key.
    EXPECT_EQ(dumps_seen, 0);
    ASSERT_TRUE(s.read_key_word(w));
    EXPECT_EQ(w & 0xFF, 'b');
    EXPECT_EQ(dumps_seen, 1);
    EXPECT_FALSE(s.read_key_word(w));   // the last dump runs, then the script ends
    EXPECT_EQ(dumps_seen, 2);
    EXPECT_EQ(s.wait_key(55), -1);
}

// A question that drops the keys typed ahead drops the script's keys up to the
// next wait (or dump): those come only once the program waits for a key.
TEST(KeyScript, DroppingTypedAheadKeysStopsAtAWaitOrADump) {
    const struct {
        const char* text;
        int dropped;
        const char* after;   // the keys read after the drop
    } cases[] = {
        {"a y wait n", 2, "n"},
        {"wait y", 0, "y"},
        {"a b dump c", 2, "c"},
        {"a wait b wait c", 1, "bc"},
        {"x y", 2, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        keys::script_source s;
        std::string error;
        ASSERT_TRUE(keys::parse_key_script(c.text, "s", s.steps, error)) << error;
        // For "a b dump c" the first drop removes a and b and stops at the dump. The second finds
        // the dump still in place and removes nothing.
        EXPECT_EQ(s.drop_typed_ahead(), c.dropped);
        EXPECT_EQ(s.drop_typed_ahead(), 0) << "a wait stays until the program reads a key";
        std::string rest;
        // Reading passes over waits, and over a dump when no dump routine is set as here, so "a
        // wait b wait c" gives "bc" after the drop. The loop ends when the script has no more
        // keys.
        for (uint16_t w = 0; s.read_key_word(w);) rest += static_cast<char>(w & 0xFF);
        EXPECT_EQ(rest, c.after);
    }
}

}  // namespace
