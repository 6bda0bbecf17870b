#include "engine/hook_dispatch.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "calc/hook_tables.h"
#include "common/memory.h"
#include "engine/entry_state.h"
#include "entry/menus.h"

namespace {

// What the fixture handlers saw, in call order.
std::vector<std::string> calls;
int pool_free_at_call = 0;

void note(const char* name, int a, int key) {
    calls.push_back(std::string(name) + "(" + std::to_string(a) + "," + std::to_string(key) + ")");
    pool_free_at_call = static_cast<int>(buf_pool_free());
    get_buf(100);   // a handler that takes scratch space and does not give it back
}
int plus_one(int next, int key) { note("plus_one", next, key); return next + 1; }
int jump_to_7(int next, int key) { note("jump_to_7", next, key); return 7; }
int minus_3(int next, int key) { note("minus_3", next, key); return -3; }
int past_limit(int next, int key) { note("past_limit", next, key); return entry.field_count + 1; }
int at_limit(int next, int key) { note("at_limit", next, key); return entry.field_count; }
int backward(int next, int key) { note("backward", next, key); return -2; }
// Moves the position to section B, as the grid navigation does between columns.
int to_section_b(int next, int key) {
    note("to_section_b", next, key);
    entry.current_section = 'B';
    return next;
}
void page_a() { note("page_a", entry.current_page, entry.current_section); }
void page_b() { note("page_b", entry.current_page, entry.current_section); }

struct Dispatch : ::testing::Test {
    void SetUp() override {
        calls.clear();
        entry = entry_program_state{};
        entry.menu_letter = 'A';
        entry.current_section = 'A';
        entry.current_page = 1;
        entry.current_field = 4;
        entry.field_count = 10;
        init_work_buffers(0);
    }
    void TearDown() override { free_work_buffers(); }
};

TEST_F(Dispatch, MatchingRowsRunInTableOrderEachGivenThePreviousResult) {
    const hook_row rows[] = {
        {'A', 'A', 1, 0, 9, plus_one},
        {'A', 'A', 0, 0, 9, jump_to_7},   // another page
        {'A', 'B', 1, 0, 9, jump_to_7},   // another section
        {'B', 'A', 1, 0, 9, jump_to_7},   // another menu
        {'A', 'A', 1, 5, 9, jump_to_7},   // fields after the current one
        {'A', 'A', 1, 4, 4, jump_to_7},
        {'A', 'A', 1, 0, 4, plus_one},
    };
    EXPECT_EQ(dispatch_field_exit(rows, 5, 13), 8);
    EXPECT_EQ(calls, (std::vector<std::string>{"plus_one(5,13)", "jump_to_7(6,13)", "plus_one(7,13)"}));
}

TEST_F(Dispatch, ResultsOutsideThePageFallBackToTheArgument) {
    struct case_row {
        const char* name;
        std::vector<hook_row> rows;
        int expected;
    };
    const std::vector<case_row> cases = {
        {"-3 drops what an earlier row returned", {{'A', 'A', 1, 0, 9, jump_to_7}, {'A', 'A', 1, 0, 9, minus_3}}, 5},
        {"past the limit", {{'A', 'A', 1, 0, 9, jump_to_7}, {'A', 'A', 1, 0, 9, past_limit}}, 5},
        {"a later row goes on from the argument", {{'A', 'A', 1, 0, 9, minus_3}, {'A', 'A', 1, 0, 9, plus_one}}, 6},
        {"exactly the limit is kept", {{'A', 'A', 1, 0, 9, at_limit}}, 10},
        {"-2 is kept", {{'A', 'A', 1, 0, 9, backward}}, -2},
    };
    for (const case_row& c : cases) {
        calls.clear();
        EXPECT_EQ(dispatch_field_exit(c.rows, 5, 13), c.expected) << c.name;
    }
}

TEST_F(Dispatch, NegativeFieldsMatchNoRow) {
    const hook_row rows[] = {{'A', 'A', 1, 0, 255, jump_to_7}};
    entry.current_field = -1;
    EXPECT_EQ(dispatch_field_exit(rows, 3, 13), 3);
    entry.current_field = 4;
    EXPECT_EQ(dispatch_field_entry(rows, -1, 0), -1);
    EXPECT_EQ(dispatch_field_entry(rows, -2, 0), -2);
    EXPECT_TRUE(calls.empty());
    // The entry dispatcher tests the field about to be entered, not the current one.
    const hook_row on_two[] = {{'A', 'A', 1, 2, 2, jump_to_7}};
    EXPECT_EQ(dispatch_field_entry(on_two, 2, 0), 7);
    EXPECT_EQ(dispatch_field_entry(on_two, 4, 0), 4);
}

TEST_F(Dispatch, EveryHandlerStartsWithAnEmptyScratchPool) {
    const hook_row rows[] = {{'A', 'A', 1, 0, 9, plus_one}, {'A', 'A', 1, 0, 9, plus_one}};
    get_buf(500);
    dispatch_field_exit(rows, 1, 0);
    EXPECT_EQ(pool_free_at_call, static_cast<int>(buf_pool_size));
}

TEST_F(Dispatch, RowsMatchThePositionTheWalkStartedAt) {
    // A handler that moves to another column does not set off the rows of
    // that column further down for the same edit.
    const hook_row rows[] = {{'A', 'A', 1, 0, 9, to_section_b}, {'A', 'B', 1, 0, 9, jump_to_7}};
    EXPECT_EQ(dispatch_field_exit(rows, 5, 9), 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"to_section_b(5,9)"}));
}

TEST_F(Dispatch, PageHooksRunInTableOrderForThePageOnScreen) {
    const page_hook_row rows[] = {{'A', 'A', 1, page_a}, {'A', 'A', 0, page_b}, {'A', 'A', 1, page_b}};
    dispatch_page(rows);
    EXPECT_EQ(calls, (std::vector<std::string>{"page_a(1,65)", "page_b(1,65)"}));
    calls.clear();
    entry.current_page = 0;
    dispatch_page(rows);
    EXPECT_EQ(calls, (std::vector<std::string>{"page_b(0,65)"}));
}

TEST_F(Dispatch, ProtocolTests) {
    EXPECT_TRUE(is_forward_move(5, 13));
    EXPECT_FALSE(is_forward_move(5, 9));
    EXPECT_FALSE(is_forward_move(5, 0x0F00));
    EXPECT_FALSE(is_forward_move(4, 13));
    EXPECT_FALSE(is_forward_move(-1, 13));
}

// The field list of a page of the form: menu letter, section letter, page from 0.
const field_item* page_fields(char menu, char section, int page) {
    if (menu != 'A' && menu != 'B') return nullptr;
    int n = 0;
    for (const page_row_entry& row : menu_pages(menu - 'A')) {
        if (row.section != section) continue;
        if (n++ == page) return row.fields;
    }
    return nullptr;
}
int items_of(const field_item* f) {
    int n = 0;
    while (!f[n].is_end()) ++n;
    return n;
}

// Rows whose range runs past their page's items as the tables are wired: the
// listings' comment pages (one item) carry the range of the listing grid, and
// the rental grid's first page has 30 items. They match no more than the
// page's own fields (and its end), so they are kept as wired.
bool wired_past_items(const hook_row& r) {
    const std::string page = std::string{r.menu, r.section, '-'} + std::to_string(r.page + 1);
    const int last = r.last_field + 1;
    if (last == 53 && (page == "AC-2" || page == "BA-2" || page == "BA-3")) return true;
    return last == 32 && r.page == 0 && std::string("AI AJ AK AL BB BC BD").find(page.substr(0, 2)) != std::string::npos;
}

// A table's span holds every row before its closing row (menu 0), and only those.
template <typename Row>
void expect_span_to_closing_row(std::span<const Row> rows, const char* table) {
    ASSERT_FALSE(rows.empty()) << table;
    for (const Row& r : rows) EXPECT_NE(r.menu, 0) << table << ": a closing row inside the span";
    EXPECT_EQ(rows.data()[rows.size()].menu, 0) << table << ": the span stops short of the closing row";
}

TEST(HookTables, EveryRowNamesAPageOfTheFormAndFieldsOnIt) {
    expect_span_to_closing_row(field_exit_hooks(), "exit");
    expect_span_to_closing_row(field_entry_hooks(), "entry");
    expect_span_to_closing_row(page_hooks(), "page");
    auto check = [](std::span<const hook_row> rows, const char* table) {
        for (const hook_row& r : rows) {
            const std::string name = std::string(table) + " " + r.menu + r.section + "-" + std::to_string(r.page + 1) +
                                     " " + std::to_string(r.first_field + 1) + "-" + std::to_string(r.last_field + 1);
            const field_item* fields = page_fields(r.menu, r.section, r.page);
            ASSERT_NE(fields, nullptr) << name << ": no such page";
            EXPECT_LE(r.first_field, r.last_field) << name;
            if (!wired_past_items(r)) {
                EXPECT_LT(r.last_field, items_of(fields)) << name << ": past the page's " << items_of(fields) << " items";
            }
            EXPECT_NE(r.handler, nullptr) << name;
        }
    };
    check(field_exit_hooks(), "exit");
    check(field_entry_hooks(), "entry");
    for (const page_hook_row& r : page_hooks()) {
        EXPECT_NE(page_fields(r.menu, r.section, r.page), nullptr) << "page hook " << r.menu << r.section << "-" << r.page + 1;
        EXPECT_NE(r.handler, nullptr);
    }
}

}  // namespace
