// The page image: word wrap over continuation rows, what a page sends to the
// printer output, undefined pages and the alignment pattern.
#include <gtest/gtest.h>

#include "common/keyboard.h"
#include "print/page_image.h"
#include "tests/unit/print_pages_fixture.h"

namespace {

struct PageImage : pages_test::fixture {
    // Field 16-1 (a long comment) laid over rows of these widths from row 10.
    std::vector<std::string> wrapped(const std::string& text, std::initializer_list<int> widths) {
        std::vector<FFIELD> list;
        int r = 10;
        for (int w : widths)
            list.push_back(FFIELD{static_cast<uint8_t>(r++), 1, static_cast<uint8_t>(w),
                                  static_cast<uint8_t>(list.empty() ? fmt_plain : fmt_continue), 16, 1});
        value(16, 1, text);
        rows = list;
        rows.push_back(FFIELD{0, 0, 0, fmt_end, 0, 0});
        static const uint8_t none[] = {0};
        fpage.need = none;
        page[7] = {rows.data(), &fpage};
        set_page_number(7);
        clear_page_image();
        map_field(rows.data(), 0);
        terminate_page_rows();
        std::vector<std::string> out;
        for (int i = 0; i < static_cast<int>(widths.size()) + 1; ++i) out.push_back(page_image_row(10 + i));
        return out;
    }
};

std::string words(int n) {
    std::string s;
    for (int i = 0; s.size() < static_cast<size_t>(n); ++i) s += (s.empty() ? "" : " ") + std::string("word") + char('a' + i % 26);
    return s.substr(0, static_cast<size_t>(n));
}

}  // namespace

TEST_F(PageImage, WrapAtTheLastBlankOrHyphenOfTheRow) {
    const std::string text = words(100);   // "worda wordb ..." : blanks every sixth place
    auto r = wrapped(text, {60, 60});
    EXPECT_EQ(r[0], text.substr(0, 59));    // the blank at place 59 ends the first row
    EXPECT_EQ(r[1], text.substr(60));
    // What does not fit the last continuation row is dropped.
    r = wrapped(words(200), {30, 30});
    EXPECT_EQ(r[0].size(), 29u);
    EXPECT_LE(r[1].size(), 30u);
    EXPECT_EQ(r[2], "");
    // A word longer than the row is cut at the width.
    r = wrapped(std::string(50, 'x'), {20, 20, 20});
    EXPECT_EQ(r[0], std::string(20, 'x'));
    EXPECT_EQ(r[1], std::string(20, 'x'));
    EXPECT_EQ(r[2], std::string(10, 'x'));
    // A hyphen stays on its row; one just past the row is not lost.
    r = wrapped("aaaa-bbbb cccc", {6, 10});
    EXPECT_EQ(r[0], "aaaa-");
    EXPECT_EQ(r[1], "bbbb cccc");
    r = wrapped("aaaaaa-bbb", {6, 10});
    EXPECT_EQ(r[0], "aaaaaa");
    EXPECT_EQ(r[1], "-bbb");
    // A text that fits its rows only when they are filled to their width is
    // not cut short by the room that word wrap leaves at a row's end.
    r = wrapped("aaaa bbbbb", {6, 4});
    EXPECT_EQ(r[0], "aaaa b");
    EXPECT_EQ(r[1], "bbbb");
    r = wrapped("aa bbb cc dd", {5, 4, 3});
    EXPECT_EQ(r[0], "aa bb");
    EXPECT_EQ(r[1], "b cc");
    EXPECT_EQ(r[2], "dd");
    // A text that fits stays on its row.
    r = wrapped("short", {20, 20});
    EXPECT_EQ(r[0], "short");
    EXPECT_EQ(r[1], "");
}

TEST_F(PageImage, PrintedRowsMarginsAndTopLines) {
    value(1, 2, "two");
    value(1, 3, "five");
    layout({FFIELD{2, 3, 10, fmt_plain, 1, 2}, FFIELD{5, 1, 10, fmt_plain, 1, 3}, FFIELD{0, 0, 0, fmt_skip, 1, 4}});
    prtopen();
    // A line printer prints every row up to the layout's last one.
    pstate.printer.block_kind = 2;
    ASSERT_TRUE(mappage(7));
    EXPECT_EQ(print_page_image(0), 5);
    EXPECT_EQ(output_file(), "\r\n  two\r\n\r\n\r\nfive\r\n");
    // Top lines, the margin add and the P command's margin come on top of the printer's margin.
    pages_test::write_file(root / "OUTPUT" / "PAGE.PRN", "");
    pstate.top_lines = 2;
    pstate.margin_add = 3;
    pstate.printer.left_margin = 1;
    print_page_image(2);
    const std::string m(6, ' ');
    EXPECT_EQ(output_file(), "\r\n\r\n" + m + "\r\n" + m + "  two\r\n" + m + "\r\n" + m + "\r\n" + m + "five\r\n");
}

// A value's control bytes never reach the printer: each becomes a blank,
// while the printer's own sequences (its newline here) go out as they are.
TEST_F(PageImage, ControlBytesOfValuesPrintAsBlanks) {
    pstate.printer.slot[8] = "C\x1b\r\n";
    struct {
        const char* value;
        const char* printed;
    } cases[] = {
        {"a\x1b[2Jb", "a [2Jb"},
        {"page\fbreak", "page break"},
        {"\x1b]0;title\x07x", " ]0;title x"},
        {"tab\there\x7f!", "tab here !"},
        {"line\nfeed\r", "line feed"},
        {"caf\xe9 \xb3", "caf\xe9 \xb3"},   // characters of the code page stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        value(1, 2, c.value);
        layout({FFIELD{1, 1, 20, fmt_plain, 1, 2}});
        pages_test::write_file(root / "OUTPUT" / "PAGE.PRN", "");
        prtopen();
        pstate.printer.block_kind = 2;
        ASSERT_TRUE(mappage(7));
        print_page_image(0);
        prtclose();
        EXPECT_EQ(output_file(), std::string(c.printed) + "\x1b\r\n");
    }
}

TEST_F(PageImage, PagePrinterStopsAtTheLastRowWithText) {
    pstate.printer.block_kind = 3;
    prtopen();
    layout({FFIELD{2, 1, 10, fmt_plain, 1, 2}, FFIELD{5, 1, 10, fmt_plain, 1, 3}, FFIELD{9, 1, 10, fmt_plain, 1, 4}});
    value(1, 2, "");
    value(1, 3, "");
    value(1, 4, "");
    ASSERT_TRUE(mappage(7));
    pstate.top_lines = 1;
    EXPECT_EQ(print_page_image(0), 1);
    EXPECT_EQ(output_file(), "");
    value(1, 2, "b");
    value(1, 3, "e");
    ASSERT_TRUE(mappage(7));
    EXPECT_EQ(print_page_image(0), 5);
    EXPECT_EQ(output_file(), "\r\n\r\nb\r\n\r\n\r\ne");
}

TEST_F(PageImage, UndefinedPagesAreRefused) {
    init_form_tables();
    for (int n : {0, 7, 21}) {
        keys({'\r'});
        EXPECT_FALSE(mappage(n));
        EXPECT_NE(box_text().find("mappage() page[" + std::to_string(n) + "] not defined"), std::string::npos);
        EXPECT_EQ(page_image_row(1), "");
    }
    prtopen();
    pstate.printer.block_kind = 2;
    EXPECT_EQ(print_page_image(0), 0);
    EXPECT_EQ(output_file(), "");
}

TEST_F(PageImage, APageWithoutLayoutPrintsEmptyAndTheRunGoesOn) {
    init_form_tables();
    pages_test::write_file(root / "R.PAK", "V 071387\nT Run\nT B\nN 1 1 0 0 0\nC \"before\"\nP 9\nC \"after\"\n*\n");
    pstate.printer.block_kind = 2;
    keys({'\r'});
    prtopen();
    propak("C:\\R.PAK", -1, 0, 0, 0);
    prtclose();
    EXPECT_NE(box_text().find("mappage() page[9] not defined"), std::string::npos);
    EXPECT_EQ(box_text().find("is not defined"), std::string::npos);
    EXPECT_EQ(output_file(), "beforeafter");
    EXPECT_EQ(pstate.stop_flag, 0);
}

TEST_F(PageImage, AFieldOutsideThePageEndsTheProgram) {
    keys({'\r'});
    EXPECT_THROW(mapstring(1, 100, "abc", 4), print_test::program_exit);
    EXPECT_NE(box_text().find("mapstring(row=1 col=100 flen=4)"), std::string::npos);
}

TEST_F(PageImage, AlignmentPatternStepsTheFirstMarkOnly) {
    prtopen();
    pstate.printer.slot[7] = "C\r";
    keys({' ', ' ', ' ', 27});
    EXPECT_EQ(position_form(5, 3, 2, '>', 20, '<', 1), 27);
    EXPECT_EQ(pstate.stop_flag, 1);
    auto line = [](int first, int gap) { return "\r" + std::string(first - 1, ' ') + ">" + std::string(gap, ' ') + "<"; };
    EXPECT_EQ(output_file(), line(5, 14) + line(7, 12) + line(9, 10) + line(5, 14) + "\r" + "\r\n");
    // A printer with alignment sequences steps with its one-column command.
    pages_test::write_file(root / "OUTPUT" / "PAGE.PRN", "");
    pstate.printer.slot[10] = "C[";
    pstate.printer.slot[11] = "C*";
    pstate.printer.slot[12] = "C]";
    pstate.printer.slot[13] = "C.";
    keys({' ', '\r'});
    EXPECT_EQ(position_form(2, 2, 3, '>', 20, '<', 0), '\r');
    EXPECT_EQ(output_file(), "[.*[....*]");
    keys({'\r'});
    EXPECT_THROW(position_form(1, 0, 1, '>', 20, '<', 0), print_test::program_exit);
}
