// The three menu screens: menu A, menu B and the form chooser.
#include "common/console.h"
#include "common/loader_block.h"
#include "entry/menus.h"

namespace {

#define BAR "\xB3"
// The casts silently wrap a value above 255, so a wrong row or column shows up on the screen and
// not at compile time. Colour 4 is the default because the section entries of menus A and B use
// it.
constexpr label_item T(int row, int col, const char* text, int colour = 4) {
    return label_item{static_cast<uint8_t>(row), static_cast<uint8_t>(col), text, static_cast<uint8_t>(colour)};
}
// Closes each table below. label_count looks for nothing else, so a table without it would be read
// past its end.
constexpr label_item END{0, 0, nullptr, end_of_list};

// Rows 0 to 2 and row 24 of both menus.
#define MENU_HEAD                                                      \
    T(0, 15, "SMALL RESIDENTIAL INCOME PROPERTY APPRAISAL REPORT", 0), \
    T(1, 26, "Please Make a Selection < >", 5),                       \
    T(2, 26, "F3 to Exit", 1), T(2, 42, "<ALT-H> Help", 1),
// MENU_HEAD and MENU_FOOT both end in a comma, so other entries can follow them directly in an
// initializer.
#define MENU_FOOT \
    T(24, 2, "<Alt> P - PRINT", 1), T(24, 33, "<Alt> D - DRAW", 1), T(24, 60, "<Alt> A - ADDENDUM", 1),

// main_menu_loop takes a section letter without looking at this table, so changing a letter here
// alters the picture and not the key that opens the section.
const label_item menu_a_labels[] = {
    MENU_HEAD
    T(3, 37, "Menu A", 1),
    T(4, 15, " Page 1 ", 1), T(4, 56, " Page 3 ", 1),
    T(5, 1, "A. Subject"), T(5, 42, "Comparable Rental Data"),
    T(6, 1, "B. Neighborhood"), T(6, 42, "Subject"), T(6, 49, BAR), T(6, 51, "Comp #1"), T(6, 59, BAR),
    T(6, 61, "Comp #2"), T(6, 69, BAR), T(6, 71, "Comp #3"),
    T(7, 1, "C. Comparable Listings"), T(7, 44, "I."), T(7, 49, BAR), T(7, 53, "J."), T(7, 59, BAR),
    T(7, 63, "K."), T(7, 69, BAR), T(7, 73, "L."),
    T(8, 1, "D. Neighborhood Reconciliation"), T(8, 42, "M. Comments on Comparable Rental Data"),
    T(9, 1, "E. Site"),
    T(10, 42, "O. Rent Schedule"),
    T(12, 15, " Page 2 ", 1), T(12, 56, " Page 4 ", 1),
    T(13, 1, "F. Description of Improvements"), T(13, 42, "Sales Comparison Analysis"),
    T(14, 1, "G. Additional Comments on"), T(14, 42, "Subject"), T(14, 49, BAR), T(14, 51, "Comp #1"),
    T(14, 59, BAR), T(14, 61, "Comp #2"), T(14, 69, BAR), T(14, 71, "Comp #3"),
    T(15, 4, "Neighborhood Site &"), T(15, 44, "P."), T(15, 49, BAR), T(15, 53, "Q."), T(15, 59, BAR),
    T(15, 63, "R."), T(15, 69, BAR), T(15, 73, "S."),
    T(16, 4, "Description of Improvements"), T(16, 42, "T. Comments on Sales"),
    T(17, 1, "H. Cost Approach"), T(17, 45, "Comparison Analysis"),
    T(19, 42, "U. Income Approach"),
    T(20, 42, "V. Reconciliation"),
    T(22, 31, "<PgDn> Next Menu", 1),
    MENU_FOOT
    END,
};

// The letters start at A again, so a letter names a section only together with entry.current_menu.
const label_item menu_b_labels[] = {
    MENU_HEAD
    T(3, 37, "Menu B", 1),
    T(4, 15, " Page 5 ", 1),
    T(5, 1, "A. Comparable Listings (456)"),
    T(6, 42, "J. Dimension List"),
    T(7, 1, "Comparable Rental Data (456)"), T(7, 42, "K. Invoice"),
    T(8, 1, "Subject"), T(8, 8, BAR), T(8, 10, "Comp #4"), T(8, 18, BAR), T(8, 20, "Comp #5"), T(8, 28, BAR),
    T(8, 30, "Comp #6"), T(8, 42, "L. Letter of Transmittal"),
    T(9, 8, BAR), T(9, 13, "B."), T(9, 18, BAR), T(9, 23, "C."), T(9, 28, BAR), T(9, 33, "D."),
    T(9, 42, "M. Extra Photo Pages"),
    T(10, 1, "E. Comments on"), T(10, 42, "O. Options"),
    T(11, 4, "Comparable Rental Data (456)"), T(11, 42, "P. Custom"),
    T(13, 15, " Page 6 ", 1),
    T(14, 1, "Sales Comparision Analysis (456)"),
    T(15, 1, "Subject"), T(15, 8, BAR), T(15, 10, "Comp #4"), T(15, 18, BAR), T(15, 20, "Comp #5"),
    T(15, 28, BAR), T(15, 30, "Comp #6"),
    T(16, 8, BAR), T(16, 13, "F."), T(16, 18, BAR), T(16, 23, "G."), T(16, 28, BAR), T(16, 33, "H."),
    T(17, 1, "I. Comments on"),
    T(18, 4, "Sales Comparision Analysis (456)"),
    T(22, 31, "<PgUp> Previous Menu", 1),
    MENU_FOOT
    END,
};

// A and B are the two letters choose_form accepts. The shared head and foot would also announce
// Alt-H and Alt-A, which choose_form ignores.
const label_item chooser_labels[] = {
    T(0, 15, "SMALL RESIDENTIAL INCOME PROPERTY APPRAISAL REPORT", 0),
    T(1, 26, "Please Make a Selection < >", 5),
    T(3, 35, "F3 to Exit", 1),
    T(7, 14, "A. Small Residential Income Appraisal Report", 1),
    T(8, 14, "B. Miscellaneous", 1),
    T(14, 12, "<Alt> P - PRINT", 1), T(14, 53, "<Alt> D - DRAW", 1),
    END,
};
#undef BAR
#undef MENU_HEAD
#undef MENU_FOOT

// Corners run top, left, bottom, right. The tops at rows 4 and 12 match the rows of the page
// titles in menu_a_labels, so a box and its title have to move together.
constexpr rect_tlbr menu_a_boxes[] = {{4, 0, 11, 38}, {4, 41, 11, 79}, {12, 0, 21, 38}, {12, 41, 21, 79}};
constexpr rect_tlbr menu_b_boxes[] = {{4, 0, 12, 38}, {13, 0, 21, 38}, {4, 41, 21, 79}};
constexpr rect_tlbr chooser_boxes[] = {{5, 0, 10, 79}};

struct menu_screen {
    const label_item* labels;
    std::span<const rect_tlbr> boxes;
    // Row of the boxes' bottom edge, part of which the version text overwrites.
    int version_row;
};

menu_screen screen_of(int screen) {
    switch (screen) {
        case 0: return {menu_a_labels, menu_a_boxes, 21};
        case 1: return {menu_b_labels, menu_b_boxes, 21};
        // The chooser's 99 lands here, and so does any other number except 0 and 1.
        default: return {chooser_labels, chooser_boxes, 10};
    }
}

int label_count(const label_item* l) {
    int n = 0;
    while (!l[n].is_end()) ++n;
    return n;
}

}  // namespace

void put_label_items(const label_item* labels, int count) {
    // Stops at count or at END, whichever comes first, so a count that is too large still ends
    // with the table.
    for (int i = 0; i < count && !labels[i].is_end(); ++i)
        put_text(labels[i].row, labels[i].col, labels[i].text, labels[i].colour);
}

std::span<const label_item> menu_screen_labels(int screen) {
    const menu_screen s = screen_of(screen);
    // The span leaves END out and refers to the static table, so it owns nothing and stays valid.
    return {s.labels, static_cast<size_t>(label_count(s.labels))};
}

void draw_menu_screen(int screen) {
    const menu_screen s = screen_of(screen);
    clear_screen(11);
    // The boxes go first: the page titles stand on their top edges.
    for (const rect_tlbr& b : s.boxes) draw_box(b);
    put_label_items(s.labels, label_count(s.labels));
    const int len = static_cast<int>(std::char_traits<char>::length(release_version));
    // Right-aligned to end in column 78, which leaves the box corner in column 79 intact: an
    // 8-character version starts at column 71.
    put_text(s.version_row, 79 - len, release_version, 3);
    show_cursor();
    // The prompt starts at column 26 and the blank between its angle brackets is 25 characters
    // further on, hence column 51.
    set_cursor(1, 51);
}
