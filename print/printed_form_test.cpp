// The whole form printed: a report through "2-4-A.PAK" with its six page
// commands into a file, compared byte for byte with a golden print. Rebuild the
// golden prints after a deliberate change of the layouts with
// RPT_UPDATE_GOLDEN=1 build/printed_form_test, and look them over against the form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>

#include "common/form/form_pages.h"
#include "common/screen_store.h"
#include "platform/ems.h"
#include "platform/heap.h"
#include "print/pak_reader.h"
#include "tests/support/duplex_report.h"
#include "tests/support/text_difference.h"
#include "tests/unit/print_pages_fixture.h"

namespace {

namespace fs = std::filesystem;
const fs::path golden_dir = fs::path(RPT_SOURCE_DIR) / "tests/golden/print";

const char* const six_pages_pak =
    "V 071387\n"
    "T Complete Report\n"
    "T Page 1\nN 1 1 0 0 0\nP 1\nC 12\n*\n"
    "T Page 2\nN 2 1 0 0 0\nP 2\nC 12\n*\n"
    "T Page 3\nN 3 1 0 0 0\nP 3\nC 12\n*\n"
    "T Page 4\nN 4 1 0 0 0\nP 4\nC 12\n*\n"
    "T Page 5\nN 5 1 0 0 0\nP 5\nC 12\n*\n"
    "T Page 6\nN 6 1 0 0 0\nP 6\nC 12\n*\n";

// The identifier of item (from 1) of a screen: the first page that shows it.
std::string field_id_of(int screen, int item) {
    for (const form_page& p : form_pages())
        if (p.screen == screen) return std::string{p.menu, p.section} + "-" + std::to_string(p.page) + "-" + std::to_string(item);
    return "S" + std::to_string(screen) + "-" + std::to_string(item);
}

struct PrintedForm : pages_test::fixture {
    void SetUp() override {
        pages_test::fixture::SetUp();
        fs::create_directories(root / "PAK");
        fs::create_directories(root / "TEMP");
        set_block_text(lb::path_drive(PAKPATH), lb::drive_width, "C:");
        set_block_text(lb::path_dir(PAKPATH), lb::dir_width, "\\PAK\\");
        pages_test::write_file(root / "PAK" / "2-4-A.PAK", six_pages_pak);
        heap::set_budget(1 << 30);
        ems::uninstall();
        reset_screen_store();
        bind_screen_table(load_table);
        create_swap_files(0, (root / "DUPLEX.XYZ").string(), (root / "TEMP").string());
        zero("", "");
        pstate.auto_printer = 'F';
        pstate.printer.block_kind = 2;
        pstate.printer.check_char = 'X';
        pstate.printer.slot[8] = "C\r\n";
        clear_page_table();
        init_form_tables();
    }
    void TearDown() override {
        reset_screen_store();
        clear_pak_table();
        pages_test::fixture::TearDown();
    }
    void fill(const std::function<std::string(int screen, int item)>& value_of) {
        for (int s = 1; s <= screen_count; ++s) {
            ASSERT_EQ(read_screen(s - 1), 1);
            for (int i = 1; i <= screen_item_count(s); ++i) fit_value(field(s, i), value_of(s, i));
        }
        unload_all_screens();
    }
    std::string print() {
        prtopen();
        propak("C:\\PAK\\2-4-A.PAK", -1, 0, 0, 0);
        prtclose();
        return output_file();
    }
    void compare(const std::string& printed, const char* golden) {
        const fs::path file = golden_dir / golden;
        if (std::getenv("RPT_UPDATE_GOLDEN")) pages_test::write_file(file, printed);
        ASSERT_TRUE(fs::exists(file)) << "no golden print " << file;
        const std::string want = pages_test::read_file(file);
        if (printed == want) return;
        // Name the first page and row that differ.
        size_t at = 0;
        while (at < printed.size() && at < want.size() && printed[at] == want[at]) ++at;
        int page_no = 1, row = 1;
        for (size_t k = 0; k < at; ++k) {
            if (want[k] == '\f') ++page_no, row = 0;
            if (want[k] == '\n') ++row;
        }
        ADD_FAILURE() << golden << " differs on page " << page_no << " row " << row << ":\n"
                      << text_difference(want, printed);
    }
};

}  // namespace

TEST_F(PrintedForm, EveryFieldPrintsItsOwnIdentifier) {
    fill([](int s, int i) { return field_id_of(s, i); });
    compare(print(), "field_ids.prn");
}

TEST_F(PrintedForm, DuplexReport) {
    // The office's zero texts: plain numbers print nothing for zero, money and counts a 0.
    set_block_text(lb::screen_zero(1), lb::zero_width, "0");
    set_block_text(lb::print_zero(1), lb::zero_width, "0");
    set_block_text(lb::screen_zero(2), lb::zero_width, "0");
    set_block_text(lb::print_zero(2), lb::zero_width, "0");
    fill(duplex_fixture::duplex_value);
    const std::string printed = print();
    compare(printed, "duplex.prn");
    // Six pages, each ended by its form feed.
    size_t feeds = 0;
    for (char c : printed) feeds += c == '\f';
    EXPECT_EQ(feeds, 6u);
}

namespace {

// A field printed over continuation rows: its first row's index in the page's list.
struct long_field {
    int page_no, index, screen, item;
};

std::vector<long_field> long_fields() {
    std::vector<long_field> out;
    for (int p = 1; p <= printed_pages; ++p) {
        const FFIELD* rows = layout_fields[p - 1];
        for (int i = 0; rows[i].format != fmt_end; ++i)
            if (rows[i].format != fmt_continue && rows[i].format != fmt_skip && rows[i + 1].format == fmt_continue)
                out.push_back({p, i, rows[i].screen, rows[i].item});
    }
    return out;
}

// What the page image holds on a field's row and its continuation rows.
std::string printed_text(const long_field& lf) {
    const FFIELD* rows = layout_fields[lf.page_no - 1];
    std::string out;
    for (int i = lf.index; i == lf.index || rows[i].format == fmt_continue; ++i)
        for (int c = rows[i].scol; c <= rows[i].ecol; ++c) {
            const char ch = page_image_at(rows[i].row, c);
            out += ch == '\n' ? ' ' : ch;
        }
    return out;
}

std::string without_blanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

// Text of exactly n characters: words of the given length between single
// blanks, their letters running through the alphabet so that a lost or moved
// character shows.
std::string words_of(size_t n, size_t word, char hyphen = 0) {
    std::string s;
    for (size_t k = 0; s.size() < n; ++k) {
        if (k && k % (word + 1) == word) {
            s += ' ';
        } else if (hyphen && k % (word + 1) == word / 2) {
            s += hyphen;
        } else {
            s += static_cast<char>('a' + k % 26);
        }
    }
    if (s.back() == ' ') s.back() = 'z';
    return s;
}

}  // namespace

TEST_F(PrintedForm, EveryCharacterOfALongFieldIsPrinted) {
    const std::vector<long_field> fields = long_fields();
    ASSERT_FALSE(fields.empty());
    // Word lengths that leave the most room unused at the row ends: one more
    // than half a row, a whole row less one, a row and a bit, short words, and
    // hyphenated words.
    struct shape {
        const char* name;
        size_t word;
        char hyphen;
    };
    const shape shapes[] = {
        {"one letter", 1, 0},          {"half a row and one", 49, 0}, {"half a short row", 37, 0},
        {"a row less one", 95, 0},     {"longer than a row", 130, 0}, {"hyphenated", 20, '-'},
        {"two letters", 2, 0},         {"a short row", 72, 0},
    };
    std::set<std::pair<int, int>> filled;
    for (const long_field& lf : fields) filled.insert({lf.screen, lf.item});
    for (const shape& sh : shapes) {
        fill([&](int s, int i) {
            if (!filled.count({s, i})) return std::string();
            return words_of(form_field(s, i).length, sh.word, sh.hyphen);
        });
        for (const long_field& lf : fields) {
            ASSERT_TRUE(mappage(lf.page_no));
            const std::string want = words_of(form_field(lf.screen, lf.item).length, sh.word, sh.hyphen);
            EXPECT_EQ(without_blanks(printed_text(lf)), without_blanks(want))
                << sh.name << ": page " << lf.page_no << " screen " << lf.screen << " item " << lf.item;
        }
    }
}

TEST_F(PrintedForm, FullLongComments) {
    const std::string prose =
        "The subject was inspected from the street and through every unit; the roof, the heating plant and the "
        "wiring were renewed two years ago, and the owner reports no deferred maintenance of any kind. ";
    std::set<std::pair<int, int>> filled;
    for (const long_field& lf : long_fields()) filled.insert({lf.screen, lf.item});
    fill([&](int s, int i) {
        if (!filled.count({s, i})) return std::string();
        const size_t n = form_field(s, i).length;
        std::string t;
        while (t.size() < n) t += prose;
        t.resize(n);
        return t;
    });
    compare(print(), "long_comments.prn");
}

namespace {

// The subject column of a comparable grid in menu A, and the menu B screen that
// shows it again on pages 5 and 6.
struct twin {
    int a_screen, b_screen, items;
};
constexpr twin subject_twins[] = {{6, 37, 11},  {21, 40, 6}, {22, 41, 25}, {23, 42, 12},
                                  {28, 45, 9},  {29, 46, 8}, {30, 47, 27}};

std::string subject_value(int s, int i, const char* b_text) {
    for (const twin& t : subject_twins) {
        if (s == t.b_screen && i <= t.items) return b_text;
        if (s != t.a_screen || i > t.items) continue;
        switch (s * 100 + i) {
            case 601: return "12 Elm Street";
            case 603: return "250000";
            case 606: return "4";
            case 2101: return "12 Elm Street";
            case 2201: return "4";
            case 2301: return "Water";
            case 2803: return "310000";
            case 2901: return "03/2026";
            case 3001: return "2";
        }
    }
    return "";
}

std::string image_text(int row, int scol, int ecol) {
    std::string s;
    for (int c = scol; c <= ecol; ++c) {
        const char ch = page_image_at(row, c);
        s += ch == '\n' ? ' ' : ch;
    }
    return s;
}

}  // namespace

TEST_F(PrintedForm, PagesFiveAndSixPrintTheCurrentSubject) {
    struct place {
        int page_no, row, scol, ecol;
        const char* text;
    };
    const place rows[] = {
        {5, 2, 3, 27, "12 Elm Street            "},   // listings: address
        {5, 7, 3, 12, "   250,000"},                  // listings: listing price
        {5, 10, 2, 3, " 4"},                          // listings: total units
        {5, 24, 3, 26, "12 Elm Street           "},   // rental data: address
        {5, 35, 2, 3, " 4"},                          // rental data: number of units
        {5, 49, 1, 14, "Water         "},             // rental data: utilities
        {6, 7, 3, 13, "    310,000"},                 // sales: sales price
        {6, 16, 3, 14, "03/2026     "},               // sales: date of sale
        {6, 25, 3, 3, "2"},                           // sales: unit 1, number of units
    };
    // Menu B's copies as they were when its grid pages were last shown, and
    // as they are when those pages were never opened.
    for (const char* copies : {"OLD", ""}) {
        fill([&](int s, int i) { return subject_value(s, i, copies); });
        for (const place& p : rows) {
            ASSERT_TRUE(mappage(p.page_no));
            EXPECT_EQ(image_text(p.row, p.scol, p.ecol), p.text)
                << "copies \"" << copies << "\": page " << p.page_no << " row " << p.row;
        }
    }
}

TEST_F(PrintedForm, IdentifiersPrintAsTypedAndAmountsWithCommas) {
    struct place {
        int screen, item;
        const char* value;
        int page_no, row, scol, ecol;
        const char* printed;
    };
    const place cases[] = {
        {1, 14, "0012.00", 1, 5, 44, 53, "   0012.00"},                       // census tract
        {1, 19, "123456", 1, 5, 55, 69, "         123456"},                   // map reference
        {1, 9, "2026", 1, 4, 90, 93, "2026"},                                 // tax year
        {10, 2, "1234567890", 1, 72, 12, 35, "              1234567890"},    // FEMA map number
        {10, 1, "12281990", 1, 72, 1, 10, "  12281990"},                      // FEMA map date
        {1, 11, "250000", 1, 5, 11, 21, "    250,000"},                       // sale price
        {3, 27, "1250", 1, 14, 88, 93, " 1,250"},                             // typical rents
        {19, 32, "261874", 2, 73, 60, 66, "261,874"},                         // physical depreciation
        {19, 33, "18082", 2, 73, 68, 74, " 18,082"},                          // functional depreciation
        {35, 3, "6/93", 4, 74, 70, 79, "      6/93"},                         // certification form revised
        {36, 6, "CR-004417", 4, 75, 78, 92, "      CR-004417"},               // state certification #
    };
    fill([&](int s, int i) {
        if (s == 19 && i == 26) return std::string("X");   // "Print:" the amounts
        for (const place& c : cases)
            if (c.screen == s && c.item == i) return std::string(c.value);
        return std::string();
    });
    for (const place& c : cases) {
        ASSERT_TRUE(mappage(c.page_no));
        EXPECT_EQ(image_text(c.row, c.scol, c.ecol), c.printed) << "screen " << c.screen << " item " << c.item;
    }
}

TEST_F(PrintedForm, EveryBoxPrintsThePrintersCheckCharacter) {
    // Every box of the form checked, a printer whose check character is '*'.
    auto box = [](int s, int i) {
        const field_kind k = form_field(s, i).kind();
        return k == kind_check || k == kind_member;
    };
    fill([&](int s, int i) { return box(s, i) ? std::string("X") : std::string(); });
    pstate.printer.check_char = '*';
    for (int p = 1; p <= printed_pages; ++p) {
        ASSERT_TRUE(mappage(p));
        for (const FFIELD* r = layout_fields[p - 1]; r->format != fmt_end; ++r) {
            if (r->format == fmt_skip || !box(r->screen, r->item)) continue;
            EXPECT_EQ(image_text(r->row, r->scol, r->scol), "*")
                << "page " << p << " row " << int(r->row) << " column " << int(r->scol) << ": field " << int(r->screen)
                << "-" << int(r->item);
        }
    }
}
