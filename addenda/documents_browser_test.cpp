#include "addenda/documents_browser.h"

#include <gtest/gtest.h>

#include "addenda/block_commands.h"
#include "addenda/documents_test_support.h"

namespace {

using namespace documents_tests;

browse_field one_row_field(const char* id, int length, int value_row) { return {id, value_row, {{length, 0}}}; }

TEST(BrowserLayout, WindowsFollowWhatTheFileHolds) {
    struct row {
        const char* what;
        browse_field field;
        int scraps;
        int top, left, bottom, right, rows_per_entry, per_page;
    };
    const std::vector<row> rows = {
        {"scraps below the field", one_row_field("AA-1-23", 30, 5), 1, 6, 9, 23, 70, 3, 5},
        {"the city table above the field", {"AA-1-3", 20, {{20, 0}, {17, 0}, {7, 0}, {14, 0}}}, 0, 0, 6, 18, 73, 1, 14},
        {"a short one-row field is at least 40 wide", one_row_field("AA-1-23", 30, 3), 0, 4, 20, 23, 59, 1, 17},
        {"a long one-row field in rows of half its length", one_row_field("AB-1-1", 70, 3), 0, 4, 15, 21, 63, 3, 5},
        {"a multi-row field above, shortened to whole entries", {"AC-1-1", 15, {{200, 60}}}, 0, 3, 3, 13, 76, 4, 2},
        {"a group of two fields", {"AV-3-1", 2, {{40, 0}, {40, 0}}}, 0, 3, 13, 23, 66, 3, 6},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const browser_layout lay = layout_browser(r.field, r.scraps);
        EXPECT_EQ(lay.top, r.top);
        EXPECT_EQ(lay.left, r.left);
        EXPECT_EQ(lay.bottom, r.bottom);
        EXPECT_EQ(lay.right, r.right);
        EXPECT_EQ(lay.rows_per_entry, r.rows_per_entry);
        EXPECT_EQ(lay.per_page, r.per_page);
    }
}

TEST(BrowserOrder, AlphabetizingSortsByFirstCharacterThenText) {
    const std::vector<document> docs = {
        {"Banana"}, {"apple"}, {}, {"", "cherry"}, {"avocado"}, {"", ""}, {"Apricot"},
    };
    EXPECT_EQ(alphabetical_order(docs, 20),
              (std::vector<document>{{"apple"}, {"Apricot"}, {"avocado"}, {"Banana"}, {"", "cherry"}}));
}

struct Browser : DocumentsFixture {
    const char* path = "C:\\DOCS\\AA-1-23.XYD";
    const std::string name = "AA-1-23.XYD";
    browse_field field = one_row_field("AA-1-23", 30, 3);
    browser_layout lay = layout_browser(field, 0);

    void hold() {
        documents_keys.documents_held = 1;
        documents_keys.documents_path = path;
    }
    int browse(std::initializer_list<key_code> keys) {
        keys_in(keys);
        return browse_documents(path, 0, field);
    }
    // Entry k's row on the screen the browser showed while awaiting key `at`.
    std::string entry(size_t at, int k) const {
        return noted.screens.at(at).at(static_cast<size_t>(lay.top + lay.margin + k)).substr(
            static_cast<size_t>(lay.left + 1), 12);
    }
    int inner_row() const { return lay.top + (lay.bottom - lay.top + 1 - 5) / 2 + 2; }
    std::vector<document> numbered(int n) const {
        std::vector<document> docs;
        for (int i = 1; i <= n; ++i) docs.push_back({"doc " + std::to_string(i)});
        return docs;
    }
};

TEST_F(Browser, PicksADocumentByNumber) {
    put_file(name, documents_image(std::vector<document>{{"first"}, {"second"}}));
    EXPECT_EQ(browse({'2', key::enter}), 2);
    const std::vector<std::string>& s = noted.screens.at(0);
    EXPECT_NE(s.at(static_cast<size_t>(lay.top + 1)).find("VIEW DOCUMENTS (AA-1-23), 2 Available"), std::string::npos);
    EXPECT_EQ(entry(0, 0), "  1: first  ");
    EXPECT_EQ(entry(0, 1), "  2: second ");
    EXPECT_EQ(s.at(static_cast<size_t>(lay.bottom)).substr(static_cast<size_t>(lay.left + 2), 22), "Enter Document Number:");
    EXPECT_EQ(noted.screens.at(1).at(static_cast<size_t>(lay.bottom)).substr(static_cast<size_t>(lay.left + 25), 1), "2");
    noted.screens.clear();
    EXPECT_EQ(browse({'1', key::esc}), 0);
    EXPECT_EQ(browse({key::enter}), 0);
}

TEST_F(Browser, AnEmptyFileSaysSo) {
    EXPECT_EQ(browse({'x'}), 0);
    const std::vector<std::string>& s = noted.screens.at(0);
    EXPECT_EQ(s.at(static_cast<size_t>(lay.top + lay.margin)).substr(static_cast<size_t>(lay.left + 2), 23),
              "No documents available.");
    EXPECT_EQ(s.at(static_cast<size_t>(lay.top + lay.margin + 3)).substr(static_cast<size_t>(lay.left + 2), 21),
              "Press any key to exit");
}

TEST_F(Browser, Paging) {
    put_file(name, documents_image(numbered(20)));   // 17 a page: the second page ends early
    EXPECT_EQ(browse({key::up, key::home, key::down, key::down, key::up, key::end, key::esc}), 0);
    EXPECT_EQ(bell.bells, 3);   // Up and Home on the first page, Down on a page that ended early
    EXPECT_EQ(entry(3, 0), " 18: doc 18 ");
    EXPECT_EQ(entry(4, 0), " 18: doc 18 ");
    EXPECT_EQ(entry(5, 0), "  1: doc 1  ");
    EXPECT_EQ(entry(6, 0), " 18: doc 18 ");
    EXPECT_EQ(entry(6, 3), "            ");
}

TEST_F(Browser, ViewShowsThePageOfTheNumber) {
    put_file(name, documents_image(numbered(40)));
    EXPECT_EQ(browse({'3', '5', 'v', key::enter}), 0);   // V clears the list
    EXPECT_EQ(entry(3, 0), " 35: doc 35 ");
}

// The browser leaves its window for the caller to restore, so the last screen
// it showed can be looked at afterwards.
TEST_F(Browser, FindAndFindAgain) {
    put_file(name, documents_image(std::vector<document>{{"alpha"}, {"x", "Beta two"}, {"gamma"}, {"beta"}}));
    const int row = lay.top + lay.margin;
    // F, "beta", Enter: document 2 (a later string, any case) is highlighted.
    keys_in({'F'});
    type("beta");
    keys_in({key::enter, key::esc});
    EXPECT_EQ(browse_documents(path, 0, field), 0);
    EXPECT_EQ(colours(row, lay.left + 1, 4), "1111");
    EXPECT_EQ(colours(row + 1, lay.left + 1, 4), "2222");
    EXPECT_EQ(noted.screens.at(2).at(static_cast<size_t>(inner_row())).substr(12, 16), "Doc Find String:");
    // N finds the next one, after the last found.
    keys_in({'F'});
    type("BETA");
    keys_in({key::enter, 'N', key::esc});
    browse_documents(path, 0, field);
    EXPECT_EQ(colours(row + 1, lay.left + 1, 4), "1111");
    EXPECT_EQ(colours(row + 3, lay.left + 1, 4), "2222");
    // An empty search string finds nothing.
    keys_in({'F', key::enter, key::esc});
    browse_documents(path, 0, field);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(colours(row + k, lay.left + 1, 4), "1111");
}

TEST_F(Browser, DeleteEmptiesListedDocumentsOnlyWhenHeld) {
    put_file(name, documents_image(numbered(3)));
    const bytes_t before = file(name);
    browse({'2', key::del, key::esc});
    EXPECT_EQ(file(name), before);
    EXPECT_EQ(bell.bells, 1);
    hold();
    browse({'2', ',', '9', key::del, key::esc});
    EXPECT_EQ(documents(name), (std::vector<document>{{"doc 1"}, {"", "", "", ""}, {"doc 3"}}));
}

TEST_F(Browser, RenumberDropsEmptyDocuments) {
    put_file(name, documents_image(std::vector<document>{{"a"}, {"", ""}, {"c"}}));
    browse({'R', key::esc});
    EXPECT_EQ(bell.bells, 1);   // not held
    hold();
    browse({'R', key::enter, 'r', 'x', 'y', key::esc});   // Enter answers no; x beeps
    EXPECT_EQ(documents(name), (std::vector<document>{{"a"}, {"c"}}));
    EXPECT_FALSE(fs::exists(host("AA-1-23.XY$")));
    // A file of empty documents only is gone afterwards.
    put_file(name, documents_image(std::vector<document>{{""}, {}}));
    EXPECT_EQ(renumber_documents(path), 0);
    EXPECT_FALSE(fs::exists(host(name)));
}

TEST_F(Browser, AlphabetizeRewritesInOrder) {
    put_file(name, documents_image(std::vector<document>{{"beta"}, {""}, {"Alpha"}}));
    hold();
    browse({'a', 'Y', key::esc});
    EXPECT_EQ(documents(name), (std::vector<document>{{"Alpha"}, {"beta"}}));
}

TEST_F(Browser, RewritingADamagedFileLeavesItAlone) {
    const bytes_t bad = {0xFE, 0x01, 0x01, 0x00, 'a', 0, 0x1A};
    put_file(name, bad);
    keys_in({key::enter, key::enter});
    EXPECT_EQ(alphabetize_documents(path), 2);
    EXPECT_EQ(noted.screens.back().at(12).substr(23, 35), "Alphabetizing, Error.........(   2)");
    EXPECT_EQ(renumber_documents(path), 2);
    EXPECT_EQ(file(name), bad);
    EXPECT_EQ(window_level(), -1);
    put_file(name, {0xFF, 0x01});
    keys_in({key::enter});
    EXPECT_EQ(alphabetize_documents(path), 3);
}

TEST_F(Browser, ScrapsShowInRowsOf48) {
    put_file("SCRAP.XYD", documents_image(std::vector<document>{{std::string(48, 'a') + std::string(60, 'b')}}));
    keys_in({key::esc});
    EXPECT_EQ(browse_documents("C:\\DOCS\\SCRAP.XYD", 1, field), 0);
    const browser_layout s = layout_browser(field, 1);
    const std::vector<std::string>& scr = noted.screens.at(0);
    EXPECT_NE(scr.at(static_cast<size_t>(s.top + 1)).find("VIEW SCRAPS, 1 Available"), std::string::npos);
    const int row = s.top + s.margin;
    EXPECT_EQ(scr.at(static_cast<size_t>(row)).substr(static_cast<size_t>(s.left + 6), 48), std::string(48, 'a'));
    // Cut to 96 characters.
    EXPECT_EQ(scr.at(static_cast<size_t>(row + 1)).substr(static_cast<size_t>(s.left + 6), 49), std::string(48, 'b') + " ");
}

std::string printer_call;
unsigned printer_result = 0;
unsigned fake_printer(const char* path, const char* tail, int, int) {
    printer_call = std::string(path) + "|" + std::string(tail + 1, static_cast<size_t>(tail[0]) + 1);
    return printer_result;
}

TEST_F(Browser, PrintingStartsTheDocumentPrinterOnTheFile) {
    put_file(name, documents_image(numbered(1)));
    block_hooks.exec = fake_printer;
    printer_call.clear();
    printer_result = 0;
    browse({key::alt_p, key::esc});
    reset_block_hooks();
    EXPECT_EQ(printer_call, "C:\\talven.com| C:\\DOCS\\" + name + "\r");
    for (const auto& scr : noted.screens) EXPECT_EQ(scr.at(10).find("Cannot Spawn"), std::string::npos);
    EXPECT_EQ(window_level(), -1);
}

TEST_F(Browser, PrintingWithoutThePrinterShowsTheError) {
    put_file(name, documents_image(numbered(1)));
    block_hooks.exec = fake_printer;
    printer_result = 0xFF02;
    browse({key::alt_p, 'x', key::esc});
    reset_block_hooks();
    bool shown = false;
    for (const auto& scr : noted.screens) shown |= scr.at(10).find("Error...Cannot Spawn TALVEN.COM") != std::string::npos;
    EXPECT_TRUE(shown);
    EXPECT_EQ(window_level(), -1);
}

TEST_F(Browser, TheCityTableAndFieldGroups) {
    // The browser over one file of a field; the text of screen row `top + r`
    // from window column `c` on, as it stood while the first key was awaited.
    auto first_screen = [&](const std::string& file, const std::vector<document>& docs, const browse_field& f) {
        put_file(file, documents_image(docs));
        noted.screens.clear();
        keys_in({key::esc});
        browse_documents(("C:\\DOCS\\" + file).c_str(), 0, f);
        const browser_layout l = layout_browser(f, 0);
        const std::vector<std::string> rows = noted.screens.at(0);
        return [l, rows](int r, int c, size_t n) {
            return rows.at(static_cast<size_t>(l.top + r)).substr(static_cast<size_t>(l.left + c), n);
        };
    };
    auto city = first_screen("AA-1-3.XYD", {{"Springfield", "Sangamon County", "IL", "62701"}},
                             {"AA-1-3", 20, {{20, 0}, {17, 0}, {7, 0}, {14, 0}}});
    EXPECT_EQ(city(2, 6, 50), "City                 County            State   Zip");
    EXPECT_EQ(city(3, 6, 50), "----                 ------            -----   ---");
    EXPECT_EQ(city(4, 1, 66), "  1: Springfield          Sangamon County   IL      62701         ");
    // A group of two fields: each string on its member's row, a gap after.
    auto group = first_screen("AV-3-1.XYD", {{"Jane Doe", "Certified"}, {"John Roe", "Licensed"}},
                              {"AV-3-1", 2, {{40, 0}, {40, 0}}});
    EXPECT_EQ(group(2, 1, 13), "  1: Jane Doe");
    EXPECT_EQ(group(3, 1, 14), "     Certified");
    EXPECT_EQ(group(5, 1, 13), "  2: John Roe");
}

}  // namespace
