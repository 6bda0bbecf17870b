// Every row of the screen tables names the fields it makes, so that a search
// for a field identifier finds the row: each identifier of the form stands in
// the comments of the table files exactly once, none stands there that the
// form does not have, and a row of a screen's own table names its own item.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/comparable_grids.h"
#include "common/form.h"
#include "common/form/form_pages.h"
#include "common/form/page_preview.h"

namespace {

const std::filesystem::path form_dir = std::filesystem::path(RPT_SOURCE_DIR) / "common/form";

int item_count(int screen) {
    int n = 0;
    while (!load_table[screen - 1].fields[n].is_end()) ++n;
    return n;
}

// The identifiers of an item (from 1), one per menu that shows its screen. The
// sections of a grid share its screens; an item is named by the section that
// edits its column, and an item outside the columns (or in the menu-B subject
// column, which no section edits) by the first page of the screen.
std::vector<std::string> identifiers(int screen, int item) {
    const grid_row* grid = nullptr;
    for (const grid_row& g : grid_table)
        if (g.screen == screen) grid = &g;
    std::vector<std::string> out;
    for (char menu : {'A', 'B'}) {
        std::vector<const form_page*> pages;
        for (const form_page& p : form_pages())
            if (p.menu == menu && p.screen == screen) pages.push_back(&p);
        if (pages.empty()) continue;
        const form_page* named = pages.front();
        if (grid && pages.size() > 1) {
            const int column = grid_column_of(*grid, item - 1);
            for (const form_page* p : pages)
                if (column && p->section == grid->sections[column]) named = p;
        }
        out.push_back(field_identifier(*named, item));
    }
    return out;
}

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The comments of a text: // to the end of the line, /* to */.
std::string comments_of(const std::string& text) {
    static const std::regex comment(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    std::string out;
    for (std::sregex_iterator i(text.begin(), text.end(), comment), end; i != end; ++i) out += i->str() + "\n";
    return out;
}

std::vector<std::string> identifiers_in(const std::string& text) {
    static const std::regex id(R"(\b[AB][A-Z]-\d+-\d+\b)");
    std::vector<std::string> out;
    for (std::sregex_iterator i(text.begin(), text.end(), id), end; i != end; ++i) out.push_back(i->str());
    return out;
}

bool table_file(const std::filesystem::path& p) {
    const std::string name = p.filename().string();
    return name.starts_with("screen_") || name == "grid_columns.h" || name == "photo_page.h";
}

TEST(FieldComments, EveryIdentifierOfTheFormNamesItsRowOnce) {
    std::map<std::string, std::vector<std::string>> found;   // identifier -> files
    for (const auto& e : std::filesystem::directory_iterator(form_dir)) {
        if (!table_file(e.path())) continue;
        for (const std::string& id : identifiers_in(comments_of(read(e.path()))))
            found[id].push_back(e.path().filename().string());
    }
    ASSERT_FALSE(found.empty()) << "no table files under " << form_dir;
    std::map<std::string, bool> known;
    for (int s = 1; s <= screen_count; ++s)
        for (int i = 1; i <= item_count(s); ++i)
            for (const std::string& id : identifiers(s, i)) {
                known[id] = true;
                const auto f = found.find(id);
                EXPECT_TRUE(f != found.end() && f->second.size() == 1)
                    << id << " (screen " << s << " item " << i << ") is named "
                    << (f == found.end() ? 0 : f->second.size()) << " times in the table comments";
            }
    for (const auto& [id, files] : found) EXPECT_TRUE(known.count(id)) << id << " in " << files.front() << " is no field";
}

// In a screen's own table each F row is the next item: its comment names that item.
TEST(FieldComments, RowsOfAScreenTableNameTheirOwnItem) {
    static const std::regex row(R"(^\s*F\()");
    for (int s = 1; s <= screen_count; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "screen_%02d.cpp", s);
        std::istringstream in(read(form_dir / name));
        const std::string table = "screen_" + std::string(name + 7, 2) + "_fields[]";
        bool inside = false;
        int item = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.find(table) != std::string::npos) inside = true;
            if (!inside || !std::regex_search(line, row)) continue;
            ++item;
            const std::vector<std::string> named = identifiers_in(comments_of(line));
            EXPECT_EQ(named, identifiers(s, item)) << name << ": " << line;
        }
        if (item) {
            EXPECT_EQ(item, item_count(s)) << name;
        }
    }
}

}  // namespace
