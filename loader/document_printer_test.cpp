#include "loader/document_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/documents_file.h"

namespace {

using bytes_t = std::vector<uint8_t>;

// A block file is a file of one document of one string.
bytes_t block_file(const std::string& text) { return documents_image(std::vector<document>{{text}}); }

TEST(DocumentPrinter, PrintedText) {
    const std::string words = "The subject is a two unit building with separate utilities and a detached garage "
                              "behind it.";
    struct print_case {
        const char* name;
        bytes_t bytes;
        std::string printed;
    };
    // What ^K W writes for a block of 200 words: far more than one string of a
    // documents file holds.
    std::string long_text, long_printed;
    for (int k = 0; k < 200; ++k) long_text += "word" + std::to_string(k % 10) + ' ';
    long_text += "\r\n";
    // 13 words of 5 letters fill 77 columns: lines of 13 words, then 5.
    for (int k = 0; k < 200; ++k) {
        long_printed += "word" + std::to_string(k % 10);
        long_printed += k % 13 == 12 || k == 199 ? "\r\n" : " ";
    }
    long_printed += '\f';
    bytes_t long_block(long_text.begin(), long_text.end());
    long_block.insert(long_block.begin(), {0xFF, 0x01, 0x01, 0x00});
    long_block.push_back(0x00);
    long_block.push_back(0x1A);
    const print_case cases[] = {
        {"a block file's paragraphs", block_file("one two\r\nthree\r\n"), "one two\r\nthree\r\n\f"},
        {"a long line breaks between words", block_file(words),
         "The subject is a two unit building with separate utilities and a detached\r\ngarage behind it.\r\n\f"},
        {"a word wider than the line is cut at the width", block_file(std::string(80, 'x')),
         std::string(78, 'x') + "\r\n" + "xx\r\n\f"},
        {"control bytes print as blanks", block_file("a\tb\x1b" "c"), "a b c\r\n\f"},
        {"documents with their numbers, empty ones left out",
         documents_image(std::vector<document>{{"SPRINGFIELD", "SANGAMON", "IL", "62701"}, {"", ""}, {"MAPLE"}}),
         "  1: SPRINGFIELD\r\n     SANGAMON\r\n     IL\r\n     62701\r\n\r\n  3: MAPLE\r\n\r\n\f"},
        {"an empty documents file", documents_image(std::vector<document>{}), "\f"},
        {"a block longer than a documents file's string", long_block, long_printed},
    };
    for (const print_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        ASSERT_TRUE(document_printer::print_text(c.bytes, out));
        EXPECT_EQ(out, c.printed);
    }
}

TEST(DocumentPrinter, RefusesWhatIsNotABlockOrDocumentsFile) {
    const bytes_t cases[] = {
        {},
        {0xFF, 0x01},
        {0x00, 0x02, 0x01, 0x00, 'a', 0x00, 0x1A},        // another version
        {0xFF, 0x01, 0x02, 0x00, 'a', 0x00, 0x1A},        // a document missing
        {0xFF, 0x01, 0x01, 0x00, 'a', 0x00},              // no end mark
        {0xFF, 0x01, 0x01, 0x00, 'a', 0x00, 0x1A, 'x'},   // bytes after the last
    };
    for (const bytes_t& b : cases) {
        std::string out = "left";
        EXPECT_FALSE(document_printer::print_text(b, out));
        EXPECT_EQ(out, "");
    }
}

}  // namespace
