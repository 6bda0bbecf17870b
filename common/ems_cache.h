// The expanded-memory cache: when a manager is installed, the values of the
// screens that are not resident lie in expanded memory instead of the swap
// file, and the form entry program keeps its addendum line store there too.
//
// Screen groups: each group named in the screen table gets a handle of four
// logical pages mapped onto the whole frame; its screens' slots follow one
// another from the frame's start (sum of length + 1 over the fields, plus 10).
// Section groups: each addendum section group gets a handle of two pages mapped
// onto physical pages 0 and 1. Any failure at start-up leaves that kind on disk,
// silently; nothing switches while the program runs.
#pragma once
#include <cstddef>
#include <cstdint>

// The addendum sections, as the form entry program's line store describes
// them (the print program registers none).
struct section_cache_hooks {
    int sections = 0;
    int (*group_of)(int section) = nullptr;       // 1-based group
    int16_t (*handle_of)(int section) = nullptr;
    void (*set_handle)(int section, int16_t handle) = nullptr;
    // The groups have expanded memory: the line records lie in the frame from now on.
    void (*use_frame)(uint8_t* frame) = nullptr;
    // Clear the line records of one section (its group is mapped).
    void (*clear_section)(int section) = nullptr;
};
void set_section_cache(const section_cache_hooks* hooks);   // null: none

constexpr size_t slot_extra = 10;         // bytes a slot has beyond its values
constexpr int screen_group_pages = 4;
constexpr int section_group_pages = 2;
constexpr size_t line_record_size = 86;
constexpr int line_records = 380;

int ems_present();
int ems_has_free_pages(int n);
int ems_alloc_pages(int n, int16_t& handle);
int ems_map_page(int16_t handle, int logical, int physical);
int ems_frame_address(uint8_t*& address);
int ems_free_handle(int16_t handle);
int ems_map_screen_group(int screen);
int ems_map_section_group(int section);
int ems_layout_screen_group(int group);
void ems_allocate_caches();
void ems_free_screen_groups();
void ems_free_section_groups();
void ems_free_caches();

// Whether a screen's values live in expanded memory, and where its slot ends
// (one past its last byte) while its group is mapped.
bool screen_cached(int screen);
uint8_t* ems_slot_end(int screen);
// The page frame while screens or sections use it, else null.
uint8_t* ems_frame();
