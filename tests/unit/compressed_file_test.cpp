/*
 * Tests the compressed file format through its three stacked layers: cfOpen and its partners hold
 * a slot, a run-length stream below it writes or checks a five-character header, and an LZW stream
 * below that packs 12-bit codes into the file. The helpers write and read files of fixed names in
 * an in-memory file layer, so a test can take the bytes, cut or alter them and hand them back to a
 * reader. The stream tables in compressed_files are global, so the fixture resets them around each
 * test. Files with known bytes pin the format, while round trips, cuts and random damage cover the
 * rest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/memory.h"
#include "entry/cf/cf.h"
#include "entry/cf/cf_state.h"
#include "entry/cf/lzwc.h"
#include "entry/cf/rle.h"
#include "platform/dos.h"
#include "tests/support/memory_stream.h"
#include "tests/support/open_streams.h"
#include "tests/temp_folder.h"
#include "tests/unit/exit_trap.h"

namespace {

using bytes = std::vector<uint8_t>;

bytes text_bytes(std::string_view s) { return bytes(s.begin(), s.end()); }

// Points the stack at files in memory and turns a fatal exit into an exception that a test can
// catch. TearDown calls cfInit again so that streams left open by a test that stopped early do not
// reach the next one.
struct CompressedFile : ::testing::Test {
    void SetUp() override {
        memory_stream::reset();
        compressed_files.file_layer = &memory_stream::ops;
        cfInit();
        set_exit_routine(throwing_exit);
    }
    void TearDown() override {
        cfInit();
        compressed_files.file_layer = nullptr;
        set_exit_routine(nullptr);
    }
};

// The LZW codes of raw bytes (the run-length stream is not added).
bytes lzw_encode(const bytes& raw) {
    const int h = lzwcOpen("L", "wb", &memory_stream::ops);
    EXPECT_NE(h, cf_none);
    for (uint8_t b : raw) EXPECT_EQ(lzwcPutChar(b, h), b);
    // The file is fetched after the close, because the code for the last string can go out only
    // once no further byte can extend it.
    EXPECT_EQ(lzwcClose(h), 0);
    return memory_stream::files["L"];
}

struct decoded {
    bytes data;
    bool error = false;
};

// The bytes that a code stream decodes to, up to the first -1.
decoded lzw_decode(const bytes& file) {
    memory_stream::files["L"] = file;
    decoded d;
    const int h = lzwcOpen("L", "rb", &memory_stream::ops);
    EXPECT_NE(h, cf_none);
    for (int c; (c = lzwcGetChar(h)) >= 0;) d.data.push_back(static_cast<uint8_t>(c));
    d.error = lzwcError(h) != 0;
    // A -1 must be explained by the end of the file or by an error; a decoder that stops for
    // neither reason fails here.
    EXPECT_NE(lzwcEof(h) || d.error, 0);
    lzwcClose(h);
    return d;
}

// A whole compressed file written through the caller's interface.
bytes cf_encode(const bytes& content, const char* mode = "wb") {
    const int slot = cfOpen("F", mode);
    EXPECT_NE(slot, cf_none);
    // With an item size of 1 the returned item count is a byte count, and empty content must give
    // 0.
    EXPECT_EQ(cfWrite(content.data(), 1, content.size(), slot), content.size());
    EXPECT_EQ(cfClose(slot), 0);
    return memory_stream::files["F"];
}

// The content of a compressed file; opened says whether its header was taken.
struct read_back {
    bool opened = false;
    bytes data;
    bool error = false;
};
// A refused header returns with opened false, no data and no error, so callers test opened first.
// Otherwise it reads to the first -1 and checks that a further read gives -1 again.
read_back cf_decode(const bytes& file) {
    memory_stream::files["F"] = file;
    read_back r;
    const int slot = cfOpen("F", "rb");
    if (slot == cf_none) return r;
    r.opened = true;
    for (int c; (c = cfGetChar(slot)) >= 0;) r.data.push_back(static_cast<uint8_t>(c));
    EXPECT_EQ(cfGetChar(slot), -1) << "reads go on after the end";
    // Error and end are asked for while the slot is open, since a closed slot reports both as set.
    r.error = cfError(slot) != 0;
    EXPECT_EQ(cfEof(slot) || r.error, true);
    cfClose(slot);
    return r;
}

// A compressed file whose run-length stream is given byte for byte.
bytes with_header(std::string_view header, const bytes& body = {}) {
    bytes raw = text_bytes(header);
    raw.insert(raw.end(), body.begin(), body.end());
    return lzw_encode(raw);
}

// The same seed gives the same bytes on each call, which lets a test build its expected content a
// second time. It takes the generator's raw output modulo alphabet, because the standard fixes
// that output but not the results of its distributions. The alphabet must be 1 to 256; a small one
// gives repeats for the LZW layer to find.
bytes random_bytes(size_t n, uint32_t seed, int alphabet = 256) {
    std::mt19937 rng(seed);
    bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(rng() % static_cast<uint32_t>(alphabet));
    return b;
}

// A code is the index of a dictionary entry, and the hash of prefix and byte chooses that index.
// The hash is therefore part of the file format: a changed hash would make existing files
// unreadable. A prefix of -1 stands for a single byte with nothing before it.
TEST_F(CompressedFile, RootCodesAreWhereTheHashPutsThem) {
    EXPECT_EQ(lzwcHash(-1, 0x00), 1564u);
    EXPECT_EQ(lzwcHash(-1, 0x01), 3129u);
    memory_stream::files["L"] = {};
    const int h = lzwcOpen("L", "rb", &memory_stream::ops);
    ASSERT_NE(h, cf_none);
    const lzwc_stream& s = compressed_files.lzwc[static_cast<size_t>(h)];
    // Opening fills in the 256 single bytes even though the file is empty.
    EXPECT_EQ(s.used, 256);
    struct root {
        int entry, byte;
    };
    // 0xEF and 0xFF find their hash entries taken (by 0x06 and 0x16) and go to the next.
    for (auto [entry, byte] : {root{1564, 0x00}, root{3129, 0x01}, root{2759, 0x06}, root{2760, 0xEF},
                               root{3216, 0x16}, root{3217, 0xFF}, root{404, '1'}, root{2935, '0'},
                               root{1405, 'f'}, root{1915, 'T'}}) {
        SCOPED_TRACE(byte);
        const lzwc_entry& e = s.dictionary[static_cast<size_t>(entry)];
        EXPECT_EQ(e.prefix, -1);
        EXPECT_EQ(e.suffix, byte);
        EXPECT_EQ(e.first, byte);
    }
    // The link leads from the entry that 0x06 took to the one 0xEF was moved to, so a search
    // starting at the shared hash value still reaches both.
    EXPECT_EQ(s.dictionary[2759].link, 2760);
    EXPECT_EQ(s.dictionary[3216].link, 3217);
    lzwcClose(h);
}

// Fixed files of the format, each both decoded and produced by the writer.
TEST_F(CompressedFile, HandMadeFiles) {
    struct vector_case {
        const char* content;   // the run-length stream (header included)
        bytes file;
    };
    // Two codes share three bytes: the low byte of the first, then the high four bits of both,
    // then the low byte of the second. Codes 404 (0x194) and 2935 (0xB77) give 94 1b 77. An odd
    // last code such as 2425 (0x979) gives 79 90, with the unused half byte zero.
    const vector_case cases[] = {
        // Seven codes 404 2935 1405 1405 1915 861 2425: the odd last takes two bytes.
        {"10ffTAB", {0x94, 0x1b, 0x77, 0x7d, 0x55, 0x7d, 0x7b, 0x73, 0x5d, 0x79, 0x90}},
        // Code 3424 arrives before its entry is filled ("aa" then "aaa").
        {"10ffTaaaa", {0x94, 0x1b, 0x77, 0x7d, 0x55, 0x7d, 0x7b, 0x76, 0xef, 0x60, 0xd6, 0xef}},
        {"10ffF", {0x94, 0x1b, 0x77, 0x7d, 0x55, 0x7d, 0xeb, 0x10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(lzw_encode(text_bytes(c.content)), c.file);
        // In the second file the codes after the header are 1775, 3424 and 1775. The unfilled 3424
        // can only mean the previous string followed by its own first byte, so "a" gives "aa", and
        // 1 + 2 + 1 bytes make "aaaa".
        const decoded d = lzw_decode(c.file);
        EXPECT_FALSE(d.error);
        EXPECT_EQ(d.data, text_bytes(c.content));
    }
    // Read through the whole stack, the same files lose their five header characters.
    EXPECT_EQ(cf_decode(cases[0].file).data, text_bytes("AB"));
    EXPECT_EQ(cf_decode(cases[1].file).data, text_bytes("aaaa"));
    const read_back empty = cf_decode(cases[2].file);
    EXPECT_TRUE(empty.opened);
    EXPECT_TRUE(empty.data.empty());
    EXPECT_FALSE(empty.error);
}

TEST_F(CompressedFile, Headers) {
    struct header_case {
        const char* header;
        bool accepted;
    };
    // A header is two hex digits that pass here as 00, 0a and 10 but not as 11 or 20, two hex
    // digits for the escape byte, and the letter T or F. The digits may be in either case, the
    // letter must be a capital, and a header that ends early is refused.
    const header_case cases[] = {
        {"10ffT", true}, {"10FFF", true}, {"0aFfT", true}, {"00ffF", true}, {"1040T", true},
        {"11ffT", false}, {"20ffT", false}, {"10fgT", false}, {"1 ffT", false}, {"10ffX", false},
        {"10fft", false}, {"10ff", false}, {"1", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(cf_decode(with_header(c.header)).opened, c.accepted);
        // A refusal happens after the lower streams are open, so cfOpen has to close them again
        // itself.
        EXPECT_TRUE(nothing_open());
    }
    // A refused file leaves no slot taken: three opens still succeed.
    memory_stream::files["F"] = with_header("10ffT", text_bytes("x"));
    int slots[3];
    for (int& s : slots) {
        s = cfOpen("F", "rb");
        EXPECT_NE(s, cf_none);
    }
    // All three slots are in use, so a fourth open fails although the file is good.
    EXPECT_EQ(cfOpen("F", "rb"), cf_none);
    for (int s : slots) EXPECT_EQ(cfClose(s), 0);
    EXPECT_EQ(memory_stream::bad_closes, 0);
}

TEST_F(CompressedFile, RunLengthBodies) {
    struct body_case {
        const char* name;
        const char* header;
        bytes body;
        bytes content;
        bool error;
    };
    // A run is the escape byte, a count and the byte to repeat. Counts 0 and 1 both give one copy,
    // which is how a literal escape byte is stored: FF 01 FF. With the header 1040T the escape is
    // '@', so FF is ordinary data. A bad hex digit is an error, but a file that stops inside a run
    // just ends, and the unfinished run yields nothing.
    const body_case cases[] = {
        {"byte counts", "10ffT", {0xFF, 0x01, 0xFF, 0xFF, 0x04, 0x41}, {0xFF, 0x41, 0x41, 0x41, 0x41}, false},
        {"count 0 is one copy", "10ffT", {0x41, 0xFF, 0x00, 0x42, 0x43}, {0x41, 0x42, 0x43}, false},
        {"count 255", "10ffT", {0xFF, 0xFF, 0x07}, bytes(255, 0x07), false},
        {"hex counts", "10ffF", {0xFF, '0', '4', 'A', 'B'}, text_bytes("AAAAB"), false},
        {"hex upper case", "10ffF", {0xFF, 'F', 'F', 'z'}, bytes(255, 'z'), false},
        {"other escape byte", "1040T", {0xFF, '@', 0x03, 'Z', 0xFF}, {0xFF, 'Z', 'Z', 'Z', 0xFF}, false},
        {"bad hex count", "10ffF", {'a', 0xFF, 'g', '4', 'A', 'B'}, text_bytes("a"), true},
        {"ends after escape", "10ffT", {'a', 0xFF}, text_bytes("a"), false},
        {"ends inside hex count", "10ffF", {'a', 0xFF, '0'}, text_bytes("a"), false},
        {"ends before run byte", "10ffT", {'a', 0xFF, 0x05}, text_bytes("a"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const read_back r = cf_decode(with_header(c.header, c.body));
        EXPECT_TRUE(r.opened);
        EXPECT_EQ(r.data, c.content);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST_F(CompressedFile, RunLengthWriter) {
    struct writer_case {
        const char* name;
        const char* mode;
        bytes content;
        bytes body;   // the run-length stream after its header
    };
    // A run is used only where it is shorter than the plain bytes. With a raw count it takes three
    // bytes, so it pays from four copies on; with a hex count it takes four, so it pays from five.
    // The escape byte is written as a run at any length. A count stops at 255, so 300 copies
    // become 255 + 45.
    const writer_case cases[] = {
        {"escape bytes and a run of four", "wb", {0xFF, 0x41, 0x41, 0x41, 0x41}, {0xFF, 0x01, 0xFF, 0xFF, 0x04, 0x41}},
        {"three stay plain", "wb", {0x41, 0x41, 0x41}, {0x41, 0x41, 0x41}},
        {"hex: four stay plain", "w", {0xFF, 0x41, 0x41, 0x41, 0x41}, {0xFF, '0', '1', 0xFF, 0x41, 0x41, 0x41, 0x41}},
        {"hex: five are a run", "w", bytes(5, 0x41), {0xFF, '0', '5', 0x41}},
        {"hex counts in lower case", "w", bytes(171, 0x00), {0xFF, 'a', 'b', 0x00}},
        {"runs keep to 255", "wb", bytes(300, 0x07), {0xFF, 0xFF, 0x07, 0xFF, 45, 0x07}},
        {"escape runs", "wb", bytes(2, 0xFF), {0xFF, 0x02, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bytes file = cf_encode(c.content, c.mode);
        const decoded raw = lzw_decode(file);
        // The expected stream starts with the header that belongs to the mode: ff as the escape
        // byte, then T for raw counts or F for hex.
        bytes expected = text_bytes(std::string_view(c.mode) == "wb" ? "10ffT" : "10ffF");
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(raw.data, expected);
        EXPECT_EQ(cf_decode(file).data, c.content);
    }
}

TEST_F(CompressedFile, RoundTrips) {
    // The lengths lie around the shortest run worth coding and around the largest count of 255.
    // Neighbouring runs differ in their byte, so they do not merge, and 0xFF brings in the escape
    // byte.
    bytes runs;
    for (int n : {1, 2, 3, 4, 5, 6, 254, 255, 256, 600})
        for (int b : {0x00, 0xFF, 0x41}) runs.insert(runs.end(), static_cast<size_t>(n), static_cast<uint8_t>(b));
    struct trip {
        const char* name;
        bytes content;
    };
    const trip trips[] = {
        {"empty", {}},
        {"one byte", {0x5A}},
        {"runs around the limits", runs},
        {"repeating pairs", [] {
             bytes b;
             for (int i = 0; i < 5000; ++i) b.push_back(i % 2 ? 'a' : 'b');
             return b;
         }()},
        {"random", random_bytes(5000, 1)},
        {"few letters, full dictionary", random_bytes(200000, 2, 4)},
        {"any bytes, full dictionary", random_bytes(200000, 3)},
    };
    for (const auto& t : trips)
        for (const char* mode : {"wb", "w"}) {
            SCOPED_TRACE(std::string(t.name) + " " + mode);
            const read_back r = cf_decode(cf_encode(t.content, mode));
            EXPECT_TRUE(r.opened);
            EXPECT_FALSE(r.error);
            // Compared with == inside EXPECT_TRUE, so that a failure prints the two sizes and not
            // up to 200000 bytes.
            EXPECT_TRUE(r.data == t.content) << r.data.size() << " bytes back of " << t.content.size();
        }
    // The dictionary fills up and both sides go on with it.
    memory_stream::files["F"] = cf_encode(random_bytes(200000, 3));
    const int slot = cfOpen("F", "rb");
    ASSERT_NE(slot, cf_none);
    while (cfGetChar(slot) >= 0) {
    }
    // Checked before the close, which frees the dictionary. Index 0 holds because no other stream
    // is open, so this one took the first entry.
    EXPECT_EQ(compressed_files.lzwc[0].used, lzwc_dictionary_size);
    cfClose(slot);
}

TEST_F(CompressedFile, OddTailAndLoneTrailingByte) {
    // Six codes make two whole triples; a seventh byte after them is dropped.
    bytes file = lzw_encode(text_bytes("10ffTA"));
    // Six codes of 12 bits are 72 bits, which is 9 bytes.
    ASSERT_EQ(file.size(), 9u);
    // A tenth byte holds 8 of the 12 bits a code needs, so it yields nothing and raises no error.
    file.push_back(0x12);
    EXPECT_EQ(cf_decode(file).data, text_bytes("A"));
    EXPECT_FALSE(cf_decode(file).error);
}

TEST_F(CompressedFile, EveryTruncationReadsAPrefix) {
    // The long runs at the end make some cuts fall near escape sequences; the 1500 bytes before
    // them use three values, so LZW strings grow long.
    const bytes content = [] {
        bytes b = random_bytes(1500, 4, 3);
        b.insert(b.end(), 40, 0xFF);
        b.insert(b.end(), 40, 'q');
        return b;
    }();
    for (const char* mode : {"wb", "w"}) {
        const bytes file = cf_encode(content, mode);
        // The last round, with n equal to the size, reads the uncut file and must return
        // everything.
        for (size_t n = 0; n <= file.size(); ++n) {
            SCOPED_TRACE(n);
            const read_back r = cf_decode(bytes(file.begin(), file.begin() + static_cast<long>(n)));
            if (!r.opened) {
                // Five header codes are 60 bits, so they need 8 bytes.
                EXPECT_LT(n, 8u);   // only a cut inside the 5-byte header refuses the file
                continue;
            }
            // Stops the test before std::equal could run past the end of content.
            ASSERT_LE(r.data.size(), content.size());
            EXPECT_TRUE(std::equal(r.data.begin(), r.data.end(), content.begin()));
            if (n == file.size()) {
                EXPECT_EQ(r.data.size(), content.size());
            }
        }
    }
}

TEST_F(CompressedFile, CodesOfEmptyEntries) {
    // The first code may never be an empty entry: the header cannot be read.
    memory_stream::files["L"] = {};
    const int fresh = lzwcOpen("L", "rb", &memory_stream::ops);
    ASSERT_NE(fresh, cf_none);
    // A suffix of -1 marks an empty entry. A fresh dictionary has 256 filled entries, so the
    // search finds one.
    int unused = 0;
    while (compressed_files.lzwc[static_cast<size_t>(fresh)].dictionary[static_cast<size_t>(unused)].suffix != -1) ++unused;
    lzwcClose(fresh);
    // One code alone takes two bytes: its low eight bits, then its high four bits in the upper
    // half.
    const bytes lone = {static_cast<uint8_t>(unused & 0xFF), static_cast<uint8_t>((unused >> 8) << 4)};
    const decoded d = lzw_decode(lone);
    EXPECT_TRUE(d.error);
    EXPECT_TRUE(d.data.empty());
    EXPECT_FALSE(cf_decode(lone).opened);

    // After "10ffTA", a code naming an entry that is neither filled nor about
    // to be filled: the stream goes into its error state.
    const bytes good = lzw_encode(text_bytes("10ffTAB"));
    memory_stream::files["L"] = good;
    const int h = lzwcOpen("L", "rb", &memory_stream::ops);
    ASSERT_NE(h, cf_none);
    // The six reads consume the header and 'A', one code each, which brings the decoder to the
    // point where the bad code will arrive.
    for (int i = 0; i < 6; ++i) ASSERT_GE(lzwcGetChar(h), 0);
    const lzwc_stream& s = compressed_files.lzwc[static_cast<size_t>(h)];
    // This is the entry the next code may legally name before it is filled, as 3424 does in
    // HandMadeFiles. The search below skips it, since that code would decode without an error.
    const unsigned next = lzwcHash(s.previous, s.dictionary[static_cast<size_t>(s.previous)].first);
    int empty = 0;
    while (s.dictionary[static_cast<size_t>(empty)].suffix != -1 || empty == static_cast<int>(next)) ++empty;
    lzwcClose(h);
    // Codes 404 2935 1405 1405 1915 861, then the empty entry, then 'B' (2425).
    bytes bad(good.begin(), good.begin() + 9);
    bad.push_back(static_cast<uint8_t>(empty & 0xFF));
    // The middle byte of the triple is shared: the high bits of the empty entry go above, and the
    // 9 of 2425 (0x979) goes below.
    bad.push_back(static_cast<uint8_t>((empty >> 8) << 4 | 2425 >> 8));
    bad.push_back(static_cast<uint8_t>(2425 & 0xFF));
    const read_back r = cf_decode(bad);
    EXPECT_TRUE(r.opened);
    // The good code for 'B' behind the bad one is not delivered, so the error holds for the rest
    // of the stream.
    EXPECT_EQ(r.data, text_bytes("A"));
    EXPECT_TRUE(r.error);
}

// Makes no claim about the decoded bytes. It requires that decoding ends, that cf_decode's own
// checks hold and that no stream stays open. The fixed seeds make a failing round repeatable.
TEST_F(CompressedFile, DamagedFilesEndCleanly) {
    const bytes file = cf_encode(random_bytes(3000, 5, 5));
    std::mt19937 rng(6);
    for (int round = 0; round < 300; ++round) {
        bytes damaged = file;
        // Overwrites one to four bytes, depending on the round.
        for (int k = 0; k < 1 + round % 4; ++k) damaged[rng() % damaged.size()] = static_cast<uint8_t>(rng());
        // Every third round also cuts the file to a random shorter length, possibly to nothing.
        if (round % 3 == 0) damaged.resize(rng() % damaged.size());
        cf_decode(damaged);
        ASSERT_TRUE(nothing_open()) << "round " << round;
    }
    EXPECT_EQ(memory_stream::bad_closes, 0);
}

TEST_F(CompressedFile, ReadCountsCompleteItems) {
    memory_stream::files["F"] = cf_encode(random_bytes(200, 7));
    const bytes content = random_bytes(200, 7);
    const int slot = cfOpen("F", "rb");
    ASSERT_NE(slot, cf_none);
    uint8_t head[4];
    EXPECT_EQ(cfRead(head, 4, 1, slot), 1u);
    EXPECT_TRUE(std::equal(head, head + 4, content.begin()));
    bytes records(90 * 3, 0xEE);
    EXPECT_EQ(cfRead(records.data(), 90, 3, slot), 2u);   // 196 bytes left: two records and 16 bytes
    // The 16 bytes of the incomplete third record are delivered too, although the returned count
    // leaves them out.
    EXPECT_TRUE(std::equal(content.begin() + 4, content.end(), records.begin()));
    EXPECT_EQ(records[196], 0xEE);   // nothing written beyond what was read
    EXPECT_EQ(cfRead(records.data(), 90, 1, slot), 0u);
    EXPECT_NE(cfEof(slot), 0);
    // An item size of 0 returns 0 and must not lead to a division by it.
    EXPECT_EQ(cfRead(records.data(), 0, 5, slot), 0u);
    EXPECT_EQ(cfClose(slot), 0);
}

TEST_F(CompressedFile, SlotsThatAreNotOpen) {
    uint8_t b[8];
    // 0 and 2 are real slots that are not open, 3 is just past the last one, and the others lie
    // far outside.
    for (int slot : {-1, 0, 2, 3, 99, -1000}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(cfRead(b, 1, 8, slot), 0u);
        EXPECT_EQ(cfWrite(b, 1, 8, slot), 0u);
        EXPECT_EQ(cfGetChar(slot), -1);
        EXPECT_EQ(cfPutChar('a', slot), -1);
        // A slot that is not open reports both end and error, so a caller's loop that waits for
        // either one stops.
        EXPECT_NE(cfEof(slot), 0);
        EXPECT_NE(cfError(slot), 0);
        EXPECT_EQ(cfClose(slot), -1);
    }
    for (int h : {-1, 5, 20}) {
        EXPECT_EQ(rleGetChar(h), -1);
        EXPECT_EQ(lzwcGetChar(h), -1);
        EXPECT_EQ(rleClose(h), -1);
        EXPECT_EQ(lzwcClose(h), -1);
    }
    EXPECT_EQ(cfOpen("missing", "rb"), cf_none);
    // A slot open for reading takes no bytes.
    memory_stream::files["F"] = with_header("10ffT");
    const int slot = cfOpen("F", "rb");
    EXPECT_EQ(cfPutChar('a', slot), -1);
    cfClose(slot);
}

TEST_F(CompressedFile, OpenModes) {
    struct mode_case {
        const char* mode;
        bool rle, lzwc;
    };
    // The run-length layer takes r, w or a, also ra and wa, with b allowed after a single letter;
    // the LZW layer takes just r and w, with or without b.
    const mode_case cases[] = {
        {"r", true, true},   {"rb", true, true},  {"w", true, true},   {"wb", true, true},
        {"ra", true, false}, {"wa", true, false}, {"a", true, false},  {"ab", true, false},
        {"r+", false, false}, {"rbx", false, false}, {"rab", false, false}, {"x", false, false},
        {"", false, false},  {"wt", false, false}, {"rbb", false, false},
    };
    memory_stream::files["M"] = text_bytes("10ffT");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const int r = rleOpen("M", c.mode, &memory_stream::ops);
        EXPECT_EQ(r != cf_none, c.rle);
        if (r != cf_none) rleClose(r);
        // The write modes replace the file, so it is put back before the next open needs its
        // header.
        memory_stream::files["M"] = text_bytes("10ffT");
        const int l = lzwcOpen("M", c.mode, &memory_stream::ops);
        EXPECT_EQ(l != cf_none, c.lzwc);
        if (l != cf_none) lzwcClose(l);
        memory_stream::files["M"] = text_bytes("10ffT");
    }
    EXPECT_EQ(memory_stream::bad_closes, 0);
    // Through the whole stack only what the LZW layer takes opens.
    EXPECT_EQ(cfOpen("F", "ra"), cf_none);
    EXPECT_EQ(cfOpen("F", "a"), cf_none);
}

TEST_F(CompressedFile, StreamLimits) {
    memory_stream::files["M"] = with_header("10ffT");
    int lz[lzwc_stream_count];
    for (int& h : lz) {
        h = lzwcOpen("M", "rb", &memory_stream::ops);
        EXPECT_NE(h, cf_none);
    }
    EXPECT_EQ(lzwcOpen("M", "rb", &memory_stream::ops), cf_none);
    // The LZW streams are given back here because the cfOpen below needs one of them.
    for (int h : lz) lzwcClose(h);
    std::vector<int> runs;
    memory_stream::files["R"] = text_bytes("10ffT");
    // Leaves exactly one run-length stream free.
    for (int i = 0; i < rle_stream_count - 1; ++i) runs.push_back(rleOpen("R", "rb", &memory_stream::ops));
    for (int h : runs) EXPECT_NE(h, cf_none);
    // The twentieth run-length stream is the last: a compressed file can still take it.
    const int slot = cfOpen("M", "rb");
    EXPECT_NE(slot, cf_none);
    EXPECT_EQ(rleOpen("R", "rb", &memory_stream::ops), cf_none);
    for (int h : runs) rleClose(h);
    cfClose(slot);
    EXPECT_EQ(memory_stream::bad_closes, 0);
}

TEST_F(CompressedFile, FailedClosesFreeEverything) {
    memory_stream::files["F"] = with_header("10ffT", text_bytes("abc"));
    const int before = memory_stream::closes;
    const int slot = cfOpen("F", "rb");
    ASSERT_NE(slot, cf_none);
    // Makes the next close in the memory layer fail.
    memory_stream::failing_closes = 1;
    EXPECT_EQ(cfClose(slot), -1);
    // The failed close has already freed the slot, so a second close is refused and does not reach
    // the file again.
    EXPECT_EQ(cfClose(slot), -1);
    cfTerm();   // nothing left open, nothing closed twice
    EXPECT_EQ(memory_stream::closes - before, 1);
    EXPECT_EQ(memory_stream::bad_closes, 0);
    // The dictionaries are released even though the close below them failed.
    for (const auto& s : compressed_files.lzwc) EXPECT_FALSE(s.dictionary);
}

TEST_F(CompressedFile, TermClosesEverything) {
    memory_stream::files["F"] = with_header("10ffT", text_bytes("abc"));
    memory_stream::files["L"] = lzw_encode(text_bytes("abc"));
    const int before = memory_stream::closes;
    cfOpen("F", "rb");
    cfOpen("F", "rb");
    // This run-length stream belongs to no slot, so closing the slots alone would miss it; the LZW
    // stream opened next has nothing above it at all.
    rleOpen("F", "rb", &lzwc_ops);
    lzwcOpen("L", "rb", &memory_stream::ops);
    cfTerm();
    // Four files were opened at the bottom, and each is closed once although up to three layers
    // refer to it.
    EXPECT_EQ(memory_stream::closes - before, 4);
    EXPECT_EQ(memory_stream::bad_closes, 0);
    for (const auto& s : compressed_files.cf) EXPECT_EQ(s.handle, cf_none);
    for (const auto& s : compressed_files.rle) EXPECT_EQ(s.below, cf_none);
    for (const auto& s : compressed_files.lzwc) EXPECT_EQ(s.file, cf_none);
}

TEST_F(CompressedFile, TermFailures) {
    struct term_case {
        const char* name;
        bool through_slot;
        const char* message;
    };
    for (auto [name, through_slot, message] :
         {term_case{"slot", true, "Unable to close files in cf:cfTerm()"},
          term_case{"lzw stream", false, "Unable to close all files in lzwcTerm()"}}) {
        SCOPED_TRACE(name);
        // The first case leaves cfTerm by an exception, so the tables are set up afresh for the
        // second.
        cfInit();
        memory_stream::files["F"] = with_header("10ffT");
        if (through_slot)
            cfOpen("F", "rb");
        else
            lzwcOpen("F", "rb", &memory_stream::ops);
        // The message tells which layer met the failure: a stream under a slot fails while slots
        // are closed, a lone LZW stream fails in the later sweep.
        memory_stream::failing_closes = 1;
        try {
            cfTerm();
            ADD_FAILURE() << "cfTerm returned";
        } catch (const exit_called& e) {
            EXPECT_EQ(e.code, 1);
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST_F(CompressedFile, WriteFailures) {
    // Ten is enough for the header to go out at the open, so the failure comes later, during
    // cfWrite.
    memory_stream::writes_left = 10;
    const int slot = cfOpen("F", "wb");
    ASSERT_NE(slot, cf_none);
    const bytes content = random_bytes(1000, 8);
    EXPECT_LT(cfWrite(content.data(), 1, content.size(), slot), content.size());
    EXPECT_NE(cfError(slot), 0);
    EXPECT_EQ(cfClose(slot), -1);
    // A header that cannot be written refuses the open.
    memory_stream::writes_left = 2;
    EXPECT_EQ(cfOpen("F", "wb"), cf_none);
    EXPECT_EQ(memory_stream::bad_closes, 0);
}

// The real file under the layers: DOS names on a mapped drive.
TEST_F(CompressedFile, DosFiles) {
    temp_folder root("cf");
    ASSERT_FALSE(root.path.empty());
    dos::reset();
    ASSERT_TRUE(dos::map_drive('C', root.path.string(), false));
    // Without a file layer set, the stack uses the DOS file routines.
    compressed_files.file_layer = nullptr;
    const bytes content = random_bytes(70000, 9, 7);
    const int w = cfOpen("C:\\SMITH.XYP", "wb");
    ASSERT_NE(w, cf_none);
    // 10000 items of 7 bytes are the whole 70000.
    EXPECT_EQ(cfWrite(content.data(), 7, 10000, w), 10000u);
    EXPECT_EQ(cfClose(w), 0);
    ASSERT_TRUE(std::filesystem::exists(root.path / "SMITH.XYP"));
    // DOS names ignore case, so the lower-case name must find the same file.
    const int r = cfOpen("c:\\smith.xyp", "rb");
    ASSERT_NE(r, cf_none);
    // Asks for 10 bytes more than there are, so the read meets the end of the file and the checks
    // below can expect it.
    bytes back(content.size() + 10);
    EXPECT_EQ(cfRead(back.data(), 1, back.size(), r), content.size());
    back.resize(content.size());
    EXPECT_TRUE(back == content);
    EXPECT_NE(cfEof(r), 0);
    EXPECT_EQ(cfError(r), 0);
    // Closes the reading slot, which is still open here.
    cfTerm();
    EXPECT_EQ(cfOpen("C:\\NONE.XYP", "rb"), cf_none);
    // A plain file that is no compressed file is refused at once.
    std::ofstream(root.path / "PLAIN.XYP") << "hello, world";
    EXPECT_EQ(cfOpen("C:\\PLAIN.XYP", "rb"), cf_none);
    for (const auto& f : compressed_files.files) EXPECT_EQ(f.fd, -1);
    dos::reset();
}

}  // namespace
