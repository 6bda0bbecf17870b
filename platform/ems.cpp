/*
 * Keeps a pool of pages owned by handles and shows some of them through one fixed frame by
 * copying. A program installs the pool, allocates a handle, maps its pages and works in the frame;
 * changes reach the pool when a mapping is replaced. One static manager holds all of this without
 * a lock, so calls must not overlap. Each service checks for the manager first, then for a planned
 * fault, then its arguments.
 */
#include "platform/ems.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace ems {
namespace {

// Names the logical page a physical page shows; a negative handle means it shows nothing.
struct mapping {
    int16_t handle = -1;
    uint16_t logical = 0;
};

// free_pages plus the pages held by all handles equals total_pages.
struct manager {
    bool present = false;
    std::array<char, 8> name{};
    size_t total_pages = 0;
    size_t free_pages = 0;
    // Logical pages of each handle; index = handle number.
    std::array<std::vector<std::unique_ptr<uint8_t[]>>, max_handles> handles;
    std::array<bool, max_handles> in_use{};
    std::array<mapping, physical_pages> shown{};
    std::array<uint8_t, 5> faults{};
    alignas(16) std::array<uint8_t, frame_size> frame{};
};

manager& mgr() {
    static manager m;
    return m;
}

// Hands out a planned status once and clears it, so the following call runs normally.
bool take_fault(service s, uint8_t& status) {
    auto& f = mgr().faults[static_cast<size_t>(s)];
    if (f == 0) return false;
    status = f;
    f = 0;
    return true;
}

// The range test comes first because it guards the index.
bool valid_handle(int16_t h) {
    return h > 0 && h < max_handles && mgr().in_use[static_cast<size_t>(h)];
}

// The caller must have checked handle and page number. The page stays owned by its handle.
uint8_t* logical_page(const mapping& m) {
    return mgr().handles[static_cast<size_t>(m.handle)][m.logical].get();
}

uint8_t* frame_page(int physical) { return mgr().frame.data() + static_cast<size_t>(physical) * page_size; }

// Saves what was written in the frame. It reads the current mapping, so it has to run before shown
// is changed.
void write_back(int physical) {
    const mapping& m = mgr().shown[static_cast<size_t>(physical)];
    if (m.handle >= 0) std::memcpy(logical_page(m), frame_page(physical), page_size);
}

}  // namespace

void install(size_t pages, std::string_view device_name) {
    uninstall();
    if (pages == 0) return;
    manager& m = mgr();
    m.present = true;
    // A short name is padded with blanks and a long one cut; no terminator is stored.
    m.name.fill(' ');
    std::memcpy(m.name.data(), device_name.data(), device_name.size() < 8 ? device_name.size() : 8);
    // The page count is a 16-bit number in the interface.
    m.total_pages = m.free_pages = pages > 0xFFFF ? 0xFFFF : pages;
}

void uninstall() {
    manager& m = mgr();
    // This frees the pages, so the mappings must be reset too, or a later write_back would reach
    // for a page that is gone.
    for (auto& h : m.handles) h.clear();
    m.in_use.fill(false);
    m.shown.fill(mapping{});
    m.faults.fill(0);
    m.frame.fill(0);
    m.present = false;
    m.total_pages = m.free_pages = 0;
}

bool installed() { return mgr().present; }

std::string_view device_name() {
    if (!mgr().present) return {};
    // The view points into the manager, so a later install changes the text under it.
    return std::string_view(mgr().name.data(), mgr().name.size());
}

uint8_t frame_address(uint8_t*& frame) {
    frame = nullptr;
    uint8_t status = status_ok;
    if (!mgr().present) return status_not_installed;
    if (take_fault(service::frame_address, status)) return status;
    frame = mgr().frame.data();
    return status_ok;
}

uint8_t page_counts(uint16_t& unallocated, uint16_t& total) {
    unallocated = total = 0;
    uint8_t status = status_ok;
    if (!mgr().present) return status_not_installed;
    if (take_fault(service::page_counts, status)) return status;
    // install caps the total at 0xFFFF, so neither cast loses anything.
    unallocated = static_cast<uint16_t>(mgr().free_pages);
    total = static_cast<uint16_t>(mgr().total_pages);
    return status_ok;
}

uint8_t allocate(uint16_t pages, int16_t& handle) {
    handle = -1;
    uint8_t status = status_ok;
    manager& m = mgr();
    if (!m.present) return status_not_installed;
    if (take_fault(service::allocate, status)) return status;
    if (pages == 0) return status_zero_pages;
    // The order picks the code: with 10 pages in total and 4 free, 12 exceeds the total and 6
    // exceeds the free ones.
    if (pages > m.total_pages) return status_exceeds_total;
    if (pages > m.free_pages) return status_exceeds_free;
    // The lowest free number is taken, so a released handle number is soon reused.
    for (int h = 1; h < max_handles; ++h) {
        const auto k = static_cast<size_t>(h);
        if (m.in_use[k]) continue;
        m.in_use[k] = true;
        m.handles[k].clear();
        // make_unique zeroes the array, so new pages start as zeros.
        for (uint16_t i = 0; i < pages; ++i) m.handles[k].push_back(std::make_unique<uint8_t[]>(page_size));
        m.free_pages -= pages;
        handle = static_cast<int16_t>(h);
        return status_ok;
    }
    return status_no_handles;
}

uint8_t map_page(int16_t handle, uint16_t logical, int physical) {
    uint8_t status = status_ok;
    manager& m = mgr();
    if (!m.present) return status_not_installed;
    if (take_fault(service::map_page, status)) return status;
    if (!valid_handle(handle)) return status_invalid_handle;
    if (physical < 0 || physical >= physical_pages) return status_physical_range;
    if (logical >= m.handles[static_cast<size_t>(handle)].size()) return status_logical_range;
    mapping& shown = m.shown[static_cast<size_t>(physical)];
    // Copying in again here would overwrite frame changes not yet written back.
    if (shown.handle == handle && shown.logical == logical) return status_ok;
    write_back(physical);
    // Another physical page showing the same logical page hands its changes on first.
    for (int p = 0; p < physical_pages; ++p)
        if (p != physical && m.shown[static_cast<size_t>(p)].handle == handle &&
            m.shown[static_cast<size_t>(p)].logical == logical)
            write_back(p);
    // Both kinds of write-back are done by now. If physical pages 0 and 2 already showed this
    // logical page, 2 was written last and its bytes are copied in.
    shown = mapping{handle, logical};
    std::memcpy(frame_page(physical), logical_page(shown), page_size);
    return status_ok;
}

uint8_t deallocate(int16_t handle) {
    uint8_t status = status_ok;
    manager& m = mgr();
    if (!m.present) return status_not_installed;
    if (take_fault(service::deallocate, status)) return status;
    if (!valid_handle(handle)) return status_invalid_handle;
    const auto k = static_cast<size_t>(handle);
    // Physical pages that showed the handle's pages show nothing now.
    for (auto& s : m.shown)
        if (s.handle == handle) s = mapping{};
    // The count comes from the page list, so this must precede the clear.
    m.free_pages += m.handles[k].size();
    m.handles[k].clear();
    m.in_use[k] = false;
    return status_ok;
}

// The status waits until the service is called with a manager present. install and uninstall erase
// it, so plan a fault after installing.
void fail_next(service s, uint8_t status) { mgr().faults[static_cast<size_t>(s)] = status; }

int open_handles() {
    int n = 0;
    for (bool b : mgr().in_use) n += b ? 1 : 0;
    return n;
}

}  // namespace ems
