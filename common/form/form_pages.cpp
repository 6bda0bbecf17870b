#include "common/form/form_pages.h"

#include <array>

namespace {

constexpr page_divider ab1_dividers[] = {{4,60,0,16}, {11,0,1,79}, {11,40,0,9}};
constexpr page_divider ab2_dividers[] = {{19,0,1,79}, {3,29,0,17}, {11,0,1,29}};
constexpr page_box ac1_boxes[] = {{8,0,20,79}};
constexpr page_divider ac1_dividers[] = {{8,16,0,13}, {8,37,0,13}, {8,58,0,13}, {10,0,1,79}};
constexpr page_divider ae1_dividers[] = {{13,0,1,79}, {13,31,0,8}};
constexpr page_divider af1_dividers[] = {{12,0,1,79}, {1,36,0,23}};
constexpr page_divider af3_dividers[] = {{10,0,1,79}};
constexpr page_divider af4_dividers[] = {{15,0,1,79}, {4,29,0,12}, {4,44,0,12}, {4,66,0,12}};
constexpr page_box ai1_boxes[] = {{9,0,20,78}};
constexpr page_divider ai1_dividers[] = {{9,15,0,12}, {9,36,0,12}, {9,57,0,12}, {11,0,1,78}};
constexpr page_divider ai2_dividers[] = {{4,15,0,16}, {4,36,0,16}, {4,57,0,16}, {6,0,1,78}};
constexpr page_divider ao1_dividers[] = {{11,0,1,79}, {2,4,0,10}, {2,26,0,10}, {2,30,0,10}, {2,55,0,10}};
constexpr page_box ap1_boxes[] = {{6,0,22,78}};
// The line on row 19 parts the grid from the totals, whose labels begin on row 20. Pages 2 and 3
// do the same on rows 17 and 18.
constexpr page_divider ap1_dividers[] = {{6,15,0,17}, {6,36,0,17}, {6,57,0,17}, {8,0,1,78}, {19,0,1,78}};
constexpr page_divider ap2_dividers[] = {{4,15,0,17}, {4,36,0,17}, {4,57,0,17}, {6,0,1,78}, {17,0,1,78}};
constexpr page_divider ap3_dividers[] = {{4,15,0,18}, {4,36,0,18}, {4,57,0,18}, {6,0,1,78}, {18,0,1,78}};
// Encloses the subject's address and city on rows 6 and 7 of menu B's rental page; bf1_boxes does
// this for rows 3 and 4 of its sales page.
constexpr page_box bb1_boxes[] = {{5,0,8,27}};
constexpr page_box bf1_boxes[] = {{2,0,5,30}};
// Differs from ap3_dividers in having no line on row 6, so the two menus need separate arrays for
// this page.
constexpr page_divider bf3_dividers[] = {{4,15,0,18}, {4,36,0,18}, {4,57,0,18}, {18,0,1,78}};
constexpr page_divider bj1_dividers[] = {{18,0,1,79}};
constexpr page_divider bl1_dividers[] = {{13,0,1,79}, {15,0,1,79}};
constexpr page_divider bm1_dividers[] = {{8,0,1,79}, {8,26,0,16}, {8,53,0,16}};

const form_page pages[] = {
    // menu section page screen boxes dividers grid_column arrival
    {'A', 'A', 1,  1, {}, {}, 0, -1},
    {'A', 'A', 2,  2, {}, {}, 0, -1},
    {'A', 'B', 1,  3, {}, {ab1_dividers}, 0, -1},
    {'A', 'B', 2,  4, {}, {ab2_dividers}, 0, -1},
    {'A', 'B', 3,  5, {}, {}, 0, -1},
    {'A', 'C', 1,  6, {ac1_boxes}, {ac1_dividers}, 1, 0},
    {'A', 'C', 2,  7, {}, {}, 0, -1},
    {'A', 'D', 1,  8, {}, {}, 0, -1},
    {'A', 'E', 1,  9, {}, {ae1_dividers}, 0, -1},
    {'A', 'E', 2, 10, {}, {}, 0, -1},
    {'A', 'E', 3, 11, {}, {}, 0, -1},
    {'A', 'F', 1, 12, {}, {af1_dividers}, 0, -1},
    {'A', 'F', 2, 53, {}, {}, 0, -1},
    {'A', 'F', 3, 13, {}, {af3_dividers}, 0, -1},
    {'A', 'F', 4, 14, {}, {af4_dividers}, 0, -1},
    {'A', 'F', 5, 15, {}, {}, 0, -1},
    {'A', 'F', 6, 16, {}, {}, 0, -1},
    {'A', 'G', 1, 17, {}, {}, 0, -1},
    {'A', 'G', 2, 18, {}, {}, 0, -1},
    {'A', 'H', 1, 19, {}, {}, 0, -1},
    {'A', 'H', 2, 20, {}, {}, 0, -1},
    {'A', 'I', 1, 21, {ai1_boxes}, {ai1_dividers}, 1, 0},
    {'A', 'I', 2, 22, {}, {ai2_dividers}, 1, 0},
    {'A', 'I', 3, 23, {}, {ai2_dividers}, 1, 0},
    {'A', 'J', 1, 21, {ai1_boxes}, {ai1_dividers}, 2, 6},
    {'A', 'J', 2, 22, {}, {ai2_dividers}, 2, 25},
    {'A', 'J', 3, 23, {}, {ai2_dividers}, 2, 12},
    {'A', 'K', 1, 21, {ai1_boxes}, {ai1_dividers}, 3, 14},
    {'A', 'K', 2, 22, {}, {ai2_dividers}, 3, 55},
    {'A', 'K', 3, 23, {}, {ai2_dividers}, 3, 24},
    {'A', 'L', 1, 21, {ai1_boxes}, {ai1_dividers}, 4, 22},
    {'A', 'L', 2, 22, {}, {ai2_dividers}, 4, 85},
    {'A', 'L', 3, 23, {}, {ai2_dividers}, 4, 36},
    {'A', 'M', 1, 24, {}, {}, 0, -1},
    {'A', 'M', 2, 25, {}, {}, 0, -1},
    {'A', 'O', 1, 26, {}, {ao1_dividers}, 0, -1},
    {'A', 'O', 2, 27, {}, {}, 0, -1},
    {'A', 'P', 1, 28, {ap1_boxes}, {ap1_dividers}, 1, 0},
    {'A', 'P', 2, 29, {}, {ap2_dividers}, 1, 0},
    {'A', 'P', 3, 30, {}, {ap3_dividers}, 1, 0},
    {'A', 'Q', 1, 28, {ap1_boxes}, {ap1_dividers}, 2, 9},
    {'A', 'Q', 2, 29, {}, {ap2_dividers}, 2, 8},
    {'A', 'Q', 3, 30, {}, {ap3_dividers}, 2, 27},
    {'A', 'R', 1, 28, {ap1_boxes}, {ap1_dividers}, 3, 21},
    {'A', 'R', 2, 29, {}, {ap2_dividers}, 3, 28},
    {'A', 'R', 3, 30, {}, {ap3_dividers}, 3, 65},
    {'A', 'S', 1, 28, {ap1_boxes}, {ap1_dividers}, 4, 33},
    {'A', 'S', 2, 29, {}, {ap2_dividers}, 4, 48},
    {'A', 'S', 3, 30, {}, {ap3_dividers}, 4, 103},
    {'A', 'T', 1, 31, {}, {}, 0, -1},
    {'A', 'T', 2, 32, {}, {}, 0, -1},
    {'A', 'U', 1, 33, {}, {}, 0, -1},
    {'A', 'V', 1, 34, {}, {}, 0, -1},
    {'A', 'V', 2, 35, {}, {}, 0, -1},
    {'A', 'V', 3, 36, {}, {}, 0, -1},
    {'B', 'A', 1, 37, {ac1_boxes}, {ac1_dividers}, 2, 11},
    {'B', 'A', 2, 38, {}, {}, 0, -1},
    {'B', 'A', 3, 39, {}, {}, 0, -1},
    {'B', 'B', 1, 40, {bb1_boxes}, {ai1_dividers}, 2, 6},
    {'B', 'B', 2, 41, {}, {ai2_dividers}, 2, 25},
    {'B', 'B', 3, 42, {}, {ai2_dividers}, 2, 12},
    {'B', 'C', 1, 40, {bb1_boxes}, {ai1_dividers}, 3, 14},
    {'B', 'C', 2, 41, {}, {ai2_dividers}, 3, 55},
    {'B', 'C', 3, 42, {}, {ai2_dividers}, 3, 24},
    {'B', 'D', 1, 40, {bb1_boxes}, {ai1_dividers}, 4, 22},
    {'B', 'D', 2, 41, {}, {ai2_dividers}, 4, 85},
    {'B', 'D', 3, 42, {}, {ai2_dividers}, 4, 36},
    {'B', 'E', 1, 43, {}, {}, 0, -1},
    {'B', 'E', 2, 44, {}, {}, 0, -1},
    {'B', 'F', 1, 45, {bf1_boxes}, {ap1_dividers}, 2, 9},
    {'B', 'F', 2, 46, {}, {ap2_dividers}, 2, 8},
    {'B', 'F', 3, 47, {}, {bf3_dividers}, 2, 27},
    {'B', 'G', 1, 45, {bf1_boxes}, {ap1_dividers}, 3, 21},
    {'B', 'G', 2, 46, {}, {ap2_dividers}, 3, 28},
    {'B', 'G', 3, 47, {}, {bf3_dividers}, 3, 65},
    {'B', 'H', 1, 45, {bf1_boxes}, {ap1_dividers}, 4, 33},
    {'B', 'H', 2, 46, {}, {ap2_dividers}, 4, 48},
    {'B', 'H', 3, 47, {}, {bf3_dividers}, 4, 103},
    {'B', 'I', 1, 48, {}, {}, 0, -1},
    {'B', 'I', 2, 49, {}, {}, 0, -1},
    {'B', 'I', 3, 50, {}, {}, 0, -1},
    {'B', 'I', 4, 51, {}, {}, 0, -1},
    {'B', 'I', 5, 52, {}, {}, 0, -1},
    {'B', 'J', 1, 53, {}, {bj1_dividers}, 0, -1},
    {'B', 'K', 1, 54, {}, {}, 0, -1},
    {'B', 'L', 1, 55, {}, {bl1_dividers}, 0, -1},
    {'B', 'M', 1, 56, {}, {bm1_dividers}, 0, -1},
    {'B', 'M', 2, 57, {}, {bm1_dividers}, 0, -1},
    {'B', 'M', 3, 58, {}, {bm1_dividers}, 0, -1},
    {'B', 'O', 1, 59, {}, {}, 0, -1},
    {'B', 'P', 1, 60, {}, {}, 0, -1},
};

}  // namespace

// The view refers to a static table, so callers may keep it for the whole run.
std::span<const form_page> form_pages() { return pages; }

// Repeats by hand the screens whose rows in pages have a nonzero grid_column; a new grid screen
// must be entered in both places.
bool is_grid_screen(int screen) {
    switch (screen) {
        // Menu A's seven grid screens, then menu B's counterparts in the same order: 6 pairs with
        // 37, 21 with 40, 28 with 45.
        case 6: case 21: case 22: case 23: case 28: case 29: case 30:
        case 37: case 40: case 41: case 42: case 45: case 46: case 47:
            return true;
        default:
            return false;
    }
}
