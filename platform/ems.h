// Expanded memory: our own manager in the place of the one DOS programs found
// behind interrupt 67h. Memory is handed out as handles of 16 KB logical pages;
// a 64 KB page frame shows four physical pages, and a logical page is seen only
// while it is mapped into one of them.
//
// The manager is absent until install() gives it a number of pages, so that the
// programs run from their swap files unless the settings ask for expanded
// memory. Every service returns the manager's status byte (the AH register of
// the original interface): status_ok on success, one of the codes below else.
//
// Mapping copies: the frame is plain memory, and mapping a logical page into a
// physical page first writes the frame's page back to the logical page it
// showed, then copies the new one in. Pointers into the frame stay valid across
// mappings. A logical page mapped into two physical pages at once is two copies
// that are written back in turn, the later one winning.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ems {

constexpr size_t page_size = 16 * 1024;
constexpr int physical_pages = 4;
constexpr size_t frame_size = page_size * physical_pages;
constexpr int max_handles = 255;              // handle 0 belongs to the manager itself
constexpr std::string_view device_name_ok = "EMMXXXX0";

// Status codes.
constexpr uint8_t status_ok = 0x00;
constexpr uint8_t status_internal_error = 0x80;
constexpr uint8_t status_not_installed = 0x84;   // no manager: every service is undefined
constexpr uint8_t status_invalid_handle = 0x83;
constexpr uint8_t status_no_handles = 0x85;
constexpr uint8_t status_exceeds_total = 0x87;    // more pages than the manager has
constexpr uint8_t status_exceeds_free = 0x88;     // more pages than are unallocated
constexpr uint8_t status_zero_pages = 0x89;
constexpr uint8_t status_logical_range = 0x8A;    // logical page outside the handle
constexpr uint8_t status_physical_range = 0x8B;   // physical page outside the frame

// Install a manager with this many 16 KB pages (0 removes it); everything
// allocated before is released. The device name is what detection compares;
// tests give a different one to model a foreign driver.
void install(size_t pages, std::string_view device_name = device_name_ok);
void uninstall();
bool installed();
// The eight-byte device name of the installed driver, or empty when none.
std::string_view device_name();

// Services (the function numbers of the original interface in brackets).
uint8_t frame_address(uint8_t*& frame);                            // 41h
uint8_t page_counts(uint16_t& unallocated, uint16_t& total);       // 42h
uint8_t allocate(uint16_t pages, int16_t& handle);                 // 43h
uint8_t map_page(int16_t handle, uint16_t logical, int physical);  // 44h
uint8_t deallocate(int16_t handle);                                // 45h

// Tests: make the next call of one service fail with a status (0 clears it).
enum class service { frame_address, page_counts, allocate, map_page, deallocate };
void fail_next(service s, uint8_t status);
// Handles currently allocated.
int open_handles();

}  // namespace ems
