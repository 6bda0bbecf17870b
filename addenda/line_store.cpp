/*
 * Keeps the addendum lines in a fixed set of records reached through line_pointers, and switches
 * that set between two groups of sections. The pointers address a heap block or the
 * expanded-memory page frame. On the disk path a switch checks the wanted image in staging, writes
 * the old group out, then decodes and activates the new one; with expanded memory it maps pages
 * instead. Chain heads, active flags and slots live in addenda_table, which is not part of an
 * image, so table and records must change together. Queries on a section's text make it resident,
 * then walk a snapshot of its chain.
 */
#include "addenda/line_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>

#include "common/bytes.h"
#include "common/console.h"
#include "common/ems_cache.h"
#include "common/host_file.h"
#include "common/memory.h"
#include "common/screen_store.h"
#include "platform/ems.h"
#include "platform/heap.h"
#include "platform/video.h"

// The records are used in place in the line buffer and in the page frame, so
// their layout must be the little-endian image layout.
static_assert(std::endian::native == std::endian::little);
// encode_image and decode_image use these offsets as plain numbers, so a moved field must be
// changed there too.
static_assert(offsetof(addendum_line, prev) == 0 && offsetof(addendum_line, next) == 2 &&
              offsetof(addendum_line, text) == 4 && offsetof(addendum_line, flags) == 84 &&
              offsetof(addendum_line, reserved) == 85);
// 380 records of 86 bytes take 32680 bytes, which leaves 88 unused at the end of an image.
static_assert(addendum_line_count * addendum_line_size <= addendum_image_size);
static_assert(addendum_image_size == 2 * ems::page_size);

namespace {

constexpr const char* section_ids[addendum_section_count] = {
    "1",      "AA-1-7", "AB-3-1", "AB-3-2", "AC-2-1", "AD-1-1", "AE-3-1", "AF-6-1",
    "AG-1-1", "AG-2-1", "AH-2-3", "AM-1-1", "AO-2-1", "AT-1-1", "AT-2-1", "AU-1-4",
    "AV-1-7", "AV-2-1", "BA-2-1", "BE-1-1", "BI-1-1", "2",
};

// Sections 0 to 10 form group 1 and 11 to 21 group 2, so the order of section_ids also decides the
// group.
std::array<addenda_row, addendum_section_count + 1> compiled_table() {
    std::array<addenda_row, addendum_section_count + 1> t{};
    for (int s = 0; s < addendum_section_count; ++s)
        t[static_cast<size_t>(s)] = {section_ids[s], -1, 0, static_cast<uint8_t>(s <= 10 ? 1 : 2), 0, -1};
    t[addendum_section_count] = {nullptr, -1, 0, 0, 0, -1};
    return t;
}

// A group image read back from the swap file, checked before it replaces the
// buffer's contents.
std::array<uint8_t, addendum_image_size> staging;

bool valid_index(int i) { return i >= 0 && i < addendum_line_count; }
bool valid_section(int s) { return s >= 0 && s < addendum_section_count; }
// -1 is a legal link, the end of a chain, though not a legal index.
bool valid_link(int i) { return i == -1 || valid_index(i); }

addenda_row& row(int s) { return addenda_table[static_cast<size_t>(s)]; }

void clear_record(addendum_line& l) {
    // Zero would not do here, as it names the first record.
    l.prev = l.next = -1;
    std::memset(l.text, 0, sizeof l.text);
    l.flags = 0;
    l.reserved = 0;
}

// True for a free record but also for the only line of a section, so callers must rule out first
// lines as well.
bool record_unlinked(const addendum_line& l) { return l.prev == -1 && l.next == -1; }

// The next line of a chain; -1 at its end or where a link leaves the store.
int next_line(int i) {
    const addendum_line* l = line_at(i);
    if (!l || !valid_index(l->next)) return -1;
    return l->next;
}

// A section's lines in order. A walk never meets a record twice, so a link
// that loops cannot hold it for ever.
struct section_chain {
    std::array<int16_t, addendum_line_count> at;
    size_t size = 0;
    addendum_line& line(size_t k) const { return *line_at(at[k]); }
};

// Copies the indexes first, so clear_section can free records while it goes through the list. The
// section's group must be the one addressed. The walk stops at -1, at a link outside the store or
// at a record already seen: links 4, 9, 4 give the list 4, 9.
section_chain chain_of(int s) {
    section_chain c;
    std::array<bool, addendum_line_count> seen{};
    for (int i = row(s).first_line; valid_index(i) && line_at(i) && !seen[static_cast<size_t>(i)]; i = next_line(i)) {
        seen[static_cast<size_t>(i)] = true;
        c.at[c.size++] = static_cast<int16_t>(i);
    }
    return c;
}

bool text_empty(const addendum_line& l) { return l.text[0] == 0; }
bool is_ruler(const addendum_line& l) { return (l.flags & line_ruler) != 0; }

// A section with a single line has a record with both links -1, which looks free; this check keeps
// alloc_addendum_line from handing it out.
bool is_first_line_of_group(int index, int group) {
    for (int s = 0; s < addendum_section_count; ++s)
        if (row(s).group == group && row(s).first_line == index) return true;
    return false;
}

void set_group_active(int group, uint8_t active) {
    for (int s = 0; s < addendum_section_count; ++s)
        if (row(s).group == group) row(s).active = active;
}

int active_group() {
    for (int s = 0; s < addendum_section_count; ++s)
        if (row(s).active) return row(s).group;
    return 0;
}

uint32_t slot_of_group(int group) {
    for (int s = 0; s < addendum_section_count; ++s)
        if (row(s).group == group) return row(s).swap_slot;
    return 0;
}

// The section's lines can be used now: its group is active and addressed.
bool section_addressable(int s) {
    if (!valid_section(s) || !row(s).active) return false;
    // The call maps the group as well as testing it, so the line pointers show this section's
    // records afterwards.
    if (sections_in_ems()) return ems_map_section_group(s) == 1;
    return line_store.block != nullptr;
}

// Counts unlinked empty records, then takes off those that are the only, still empty line of an
// active section. When each of a group's 11 sections has just one empty line, 380 records match
// and 11 are taken off, giving 369. The result replaces free_count, which allocation and freeing
// otherwise adjust by one.
int recount_free_lines(int group) {
    int n = 0;
    for (int i = 0; i < addendum_line_count; ++i) {
        const addendum_line* l = line_at(i);
        if (l && record_unlinked(*l) && text_empty(*l)) ++n;
    }
    for (int s = 0; s < addendum_section_count; ++s) {
        if (!row(s).active || row(s).group != group) continue;
        const addendum_line* l = line_at(row(s).first_line);
        if (l && record_unlinked(*l) && text_empty(*l)) --n;
    }
    line_store.free_count = n;
    return n;
}

// Image <-> buffer, through the byte helpers so the image has one fixed form.
void encode_image(std::span<uint8_t> image) {
    // Zeroing first gives the 88 bytes after the last record a fixed value too; the loop does not
    // reach them.
    std::memset(image.data(), 0, image.size());
    for (int k = 0; k < addendum_line_count; ++k) {
        const addendum_line& l = *line_store.line_pointers[static_cast<size_t>(k)];
        const size_t off = addendum_line_size * static_cast<size_t>(k);
        bytes::put_u16(image, off, static_cast<uint16_t>(l.prev));
        bytes::put_u16(image, off + 2, static_cast<uint16_t>(l.next));
        std::memcpy(image.data() + off + 4, l.text, addendum_text_size);
        bytes::put_u8(image, off + 84, l.flags);
        bytes::put_u8(image, off + 85, l.reserved);
    }
}

void encode_empty_image(std::span<uint8_t> image) {
    std::memset(image.data(), 0, image.size());
    for (int k = 0; k < addendum_line_count; ++k) {
        const size_t off = addendum_line_size * static_cast<size_t>(k);
        // 0xFFFF reads back as -1. Zero links would join every record to record 0.
        bytes::put_u16(image, off, 0xFFFF);
        bytes::put_u16(image, off + 2, 0xFFFF);
    }
}

// Takes links and text as they come, so the image must have passed image_sound first.
void decode_image(std::span<const uint8_t> image) {
    for (int k = 0; k < addendum_line_count; ++k) {
        addendum_line& l = *line_store.line_pointers[static_cast<size_t>(k)];
        const size_t off = addendum_line_size * static_cast<size_t>(k);
        l.prev = bytes::get_i16(image, off);
        l.next = bytes::get_i16(image, off + 2);
        std::memcpy(l.text, image.data() + off + 4, addendum_text_size);
        l.flags = bytes::get_u8(image, off + 84);
        l.reserved = bytes::get_u8(image, off + 85);
    }
}

// A group image is sound when every link stays inside the store, every text
// ends inside its record, and the chains of the group's sections end without
// meeting a record twice.
bool image_sound(std::span<const uint8_t> image, int group) {
    for (int k = 0; k < addendum_line_count; ++k) {
        const size_t off = addendum_line_size * static_cast<size_t>(k);
        // Free records are checked too. The walk below depends on this, as it uses links as
        // indexes into seen and the image without another test.
        if (!valid_link(bytes::get_i16(image, off)) || !valid_link(bytes::get_i16(image, off + 2))) return false;
        if (!std::memchr(image.data() + off + 4, 0, addendum_text_size)) return false;
    }
    // Shared by all sections of the group, so a record that two chains reach is refused just as a
    // loop within one chain is.
    std::array<bool, addendum_line_count> seen{};
    for (int s = 0; s < addendum_section_count; ++s) {
        if (row(s).group != group) continue;
        int i = row(s).first_line;
        if (!valid_link(i)) return false;
        while (i != -1) {
            if (seen[static_cast<size_t>(i)]) return false;
            seen[static_cast<size_t>(i)] = true;
            i = bytes::get_i16(image, addendum_line_size * static_cast<size_t>(i) + 2);
        }
    }
    return true;
}

void show_swap_error(const char* what) {
    // Room for 80 columns and the NUL. With the name cut to 40 characters, the longest message
    // used here takes 18 + 40 + 1 + 17 = 76.
    char text[81];
    const std::string name(host_file::name_of(line_store.swap_path));
    std::snprintf(text, sizeof text, "Addenda swap file %.40s %s", name.c_str(), what);
    put_text(24, 0, text, 9);
    beep();
}

// Read a group's image from its slot into the staging image and check it.
// Shows what went wrong and gives false on any failure.
bool read_group_image(int group) {
    if (line_store.swap_path.empty()) {
        show_swap_error("cannot be read");
        return false;
    }
    host_file::unique_fd fd = host_file::open_path(line_store.swap_path, O_RDONLY | O_NOFOLLOW);
    // A short read counts as a failure as well. Only staging has been touched by then, so the
    // lines in the buffer are still whole.
    if (!fd || host_file::read_at(fd.fd, staging.data(), staging.size(), static_cast<off_t>(slot_of_group(group))) !=
                   static_cast<ssize_t>(staging.size())) {
        show_swap_error("cannot be read");
        return false;
    }
    if (!image_sound(staging, group)) {
        show_swap_error("is damaged");
        return false;
    }
    return true;
}

// The group of section s becomes the active one, the lines addressed being
// its own; every section of it without lines gets one empty line.
void activate_group(int s) {
    const int group = row(s).group;
    // The order matters: alloc_addendum_line works only for an active section and takes one off
    // free_count, so the flags and the recount come before the loop.
    set_group_active(group, 1);
    line_store.resident_group = group;
    recount_free_lines(group);
    for (int k = 0; k < addendum_section_count; ++k)
        if (row(k).group == group && row(k).first_line == -1)
            row(k).first_line = static_cast<int16_t>(alloc_addendum_line(k));
}

// A null base clears all the pointers, and line_at then gives null for every index.
void point_lines_at(uint8_t* base) {
    for (int k = 0; k < addendum_line_count; ++k)
        line_store.line_pointers[static_cast<size_t>(k)] =
            base ? reinterpret_cast<addendum_line*>(base + addendum_line_size * static_cast<size_t>(k)) : nullptr;
}

}  // namespace

std::array<addenda_row, addendum_section_count + 1> addenda_table = compiled_table();
line_store_state line_store;

void reset_line_store() {
    if (line_store.block) heap::release(line_store.block);
    line_store = line_store_state{};
    addenda_table = compiled_table();
}

addendum_line* line_at(int index) {
    if (!valid_index(index)) return nullptr;
    return line_store.line_pointers[static_cast<size_t>(index)];
}

bool is_dot_line(const addendum_line& line) { return line.text[0] == '.'; }

// Row 0 answers for every section, so the groups are treated as both in expanded memory or both on
// disk.
bool sections_in_ems() { return addenda_table[0].ems_handle != -1; }

void alloc_line_buffer() {
    // An existing buffer is kept, so a second call does not lose its lines.
    if (sections_in_ems() || line_store.block) return;
    auto* block = static_cast<uint8_t*>(heap::alloc(addendum_image_size));
    if (!block) {
        char text[96];
        std::snprintf(text, sizeof text, "\a\r\nMemory allocation error.\r\n_fmalloc()=%u, size=%u\n", 0u,
                      static_cast<unsigned>(addendum_image_size));
        exit_with_message(8, text);
    }
    std::memset(block, 0, addendum_image_size);
    line_store.block = block;
    point_lines_at(block);
    // The zeroed block would read as links to record 0; this sets every link to -1.
    reset_line_buffer();
}

void free_line_buffer() {
    if (sections_in_ems()) return;
    for (int s = 0; s < addendum_section_count; ++s) {
        // The heads go too, since the records they name are about to be released.
        row(s).first_line = -1;
        row(s).active = 0;
    }
    if (line_store.block) heap::release(line_store.block);
    line_store.block = nullptr;
    point_lines_at(nullptr);
    line_store.resident_group = 0;
}

// On the disk path it empties the records and marks every section inactive but leaves first_line
// alone, so a group written out by swap_out_group finds its chains again when its image returns.
// With expanded memory the records stay and just the addressed group is marked inactive.
void reset_line_buffer() {
    if (sections_in_ems()) {
        if (line_store.resident_group) set_group_active(line_store.resident_group, 0);
    } else {
        for (addendum_line* l : line_store.line_pointers)
            if (l) clear_record(*l);
        for (int s = 0; s < addendum_section_count; ++s) row(s).active = 0;
        line_store.resident_group = 0;
    }
    line_store.free_count = addendum_line_count;
    // This is one past the last index, so the next allocation starts at record 0.
    line_store.rover = addendum_line_count;
}

int field_section(const char* field_id, int after) {
    if (!field_id) return -1;
    // Anything below -1 also starts at section 0, while 4 starts at 5. The loop ends before the
    // closing row, whose null identifier must not reach strcmp.
    for (int s = after < -1 ? 0 : after + 1; s < addendum_section_count; ++s)
        if (std::strcmp(row(s).field_id, field_id) == 0) return s;
    return -1;
}

std::string report_base_name(const std::string& report_name) {
    // Without a dot find gives npos and the whole name is kept. REP.1.TXT gives REP, while .TXT
    // gives an empty string.
    const std::string base = report_name.substr(0, report_name.find('.'));
    return base.find_first_of("/\\") == std::string::npos ? base : std::string();
}

bool create_addenda_swap_file(const std::string& dir, const std::string& report_name) {
    if (sections_in_ems()) return true;
    const std::string base = report_base_name(report_name);
    if (base.empty()) return false;
    const std::string path = (dir.empty() || dir.back() == '/' ? dir : dir + "/") + base + ".A$$";
    // O_EXCL makes this fail when the file already exists, so the unlink below is reached only for
    // a file this call made.
    host_file::unique_fd fd = host_file::open_path(path, O_RDWR | O_CREAT | O_EXCL);
    if (!fd) return false;
    encode_empty_image(staging);
    bool ok = true;
    for (int g = 1; g <= addendum_group_count && ok; ++g)
        ok = host_file::write_at(fd.fd, staging.data(), staging.size(), static_cast<off_t>(addendum_image_size * (g - 1)));
    // A write error may show up only at the close, so that counts too. Slots and path are stored
    // only after full success.
    if (!fd.close() || !ok) {
        ::unlink(path.c_str());
        return false;
    }
    // Group 1 gets offset 0 and group 2 offset 32768, the places written above.
    for (int s = 0; s < addendum_section_count; ++s)
        row(s).swap_slot = static_cast<uint32_t>(addendum_image_size * (row(s).group - 1u));
    line_store.swap_path = path;
    return true;
}

void init_addendum_store() {
    const bool on_disk = !sections_in_ems();
    screen_store.addenda_swap_size = on_disk ? addenda_swap_size : 0;
    screen_store.create_addenda_file = on_disk ? create_addenda_swap_file : nullptr;
    alloc_line_buffer();
}

// Searches one full lap from the record after the last one handed out. Links and first lines tell
// whether a record is taken, its text does not, so the caller must link the line or make it a
// section's first line before the search comes round again. Gives -1 when the section is not
// addressable or every record is taken.
int alloc_addendum_line(int section) {
    if (!section_addressable(section)) return -1;
    const int group = row(section).group;
    const int start = line_store.rover;
    int rover = start;
    for (int n = 0; n < addendum_line_count; ++n) {
        // 379 and the starting value 380 both lead to 0.
        rover = rover >= addendum_line_count - 1 ? 0 : rover + 1;
        addendum_line* l = line_at(rover);
        if (!record_unlinked(*l) || is_first_line_of_group(rover, group)) continue;
        clear_record(*l);
        line_store.rover = rover;
        --line_store.free_count;
        return rover;
    }
    return -1;
}

// Clears the record but leaves its neighbours' links alone, so a line inside a chain must be
// unlinked first, as chain_remove does. Each call adds one to free_count, also for a record that
// was already free, so a line must be given back just once.
void free_addendum_line(int index) {
    addendum_line* l = line_at(index);
    if (!l) return;
    clear_record(*l);
    ++line_store.free_count;
}

bool make_section_resident(int section) {
    if (!valid_section(section)) return false;
    if (row(section).active) {
        if (!sections_in_ems()) return true;
        if (ems_map_section_group(section) != 1) return false;
        // In expanded memory both groups can be active at once, but free_count describes one of
        // them, so it is counted again when the other comes into view.
        if (line_store.resident_group != row(section).group) {
            line_store.resident_group = row(section).group;
            recount_free_lines(row(section).group);
        }
        return true;
    }
    std::array<video::cell, video::cols> saved;
    // Row 12 is saved before the notice covers it and put back on success and failure alike.
    std::memcpy(saved.data(), &video::at(12, 0), sizeof saved);
    put_text(12, 22, "Loading Addenda - Please Wait...(   )", 9);
    // Column 55 falls between the brackets: the notice starts at 22 and its opening bracket stands
    // at 54.
    screen_printf(12, 55, 9, "%3d", section);
    bool ok;
    if (sections_in_ems()) {
        ok = swap_out_group() && swap_in_group(section);
    } else {
        // The new group's image is read and checked before the old group is
        // written out, so a failure at any step leaves the old group in place.
        ok = read_group_image(row(section).group);
        // read_group_image shows its own failures, so only a failed write is reported here.
        if (ok && !swap_out_group()) {
            show_swap_error("cannot be written");
            ok = false;
        }
        if (ok) {
            decode_image(staging);
            activate_group(section);
        }
    }
    std::memcpy(&video::at(12, 0), saved.data(), sizeof saved);
    return ok;
}

bool swap_out_group() {
    const int group = active_group();
    if (group == 0 || sections_in_ems()) return true;
    if (!line_store.block || line_store.swap_path.empty()) return false;
    // A separate array, because make_section_resident has already put the new group's image into
    // staging.
    std::array<uint8_t, addendum_image_size> image;
    encode_image(image);
    host_file::unique_fd fd = host_file::open_path(line_store.swap_path, O_RDWR | O_NOFOLLOW);
    if (!fd || !host_file::write_at(fd.fd, image.data(), image.size(), static_cast<off_t>(slot_of_group(group))) ||
        !fd.close())
        return false;
    // Reached only after the image was written and the file closed without error; on the failures
    // above the group stays active in the buffer.
    reset_line_buffer();
    return true;
}

bool swap_in_group(int section) {
    if (!valid_section(section)) return false;
    const int group = row(section).group;
    if (sections_in_ems()) {
        if (ems_map_section_group(section) != 1) return false;
        activate_group(section);
        return true;
    }
    // Another group still in the buffer would be overwritten.
    const int held = active_group();
    // The same group may be read again, which replaces its buffered lines with those in the file.
    if (held != 0 && held != group) return false;
    if (!line_store.block || !read_group_image(group)) return false;
    decode_image(staging);
    activate_group(section);
    return true;
}

int last_section_line(int section) {
    if (!make_section_resident(section)) return -1;
    const section_chain c = chain_of(section);
    return c.size ? c.at[c.size - 1] : -1;
}

int first_user_line(int section) {
    if (!make_section_resident(section)) return -1;
    const section_chain c = chain_of(section);
    auto is_text = [&](size_t k) { return !text_empty(c.line(k)) && !is_ruler(c.line(k)); };
    size_t k = 0;
    while (k < c.size && (is_ruler(c.line(k)) || is_dot_line(c.line(k)))) ++k;
    // Without a default paragraph the search starts at the first line again, so a leading dot line
    // stepped over above is returned as user text.
    size_t from = 0;
    if (k < c.size && (c.line(k).flags & line_default_text)) {
        // Past the default paragraph, which ends at the first default line that
        // ends a paragraph or is the last line. Text that is not default and
        // stands before that line is user text all the same.
        for (;; ++k) {
            // Reached when the section ends in an empty line or ruler without the default flag and
            // no default line ended a paragraph.
            if (k == c.size) return -1;
            const addendum_line& l = c.line(k);
            if (l.flags & line_default_text) {
                if ((l.flags & line_paragraph_end) || k + 1 == c.size) break;
            } else if (is_text(k)) {
                return c.at[k];
            }
        }
        // For a default line, a default line that ends the paragraph and a user line, the loop
        // stops at k = 1 and the search starts at 2.
        from = k + 1;
    }
    for (size_t r = from; r < c.size; ++r)
        if (is_text(r)) return c.at[r];
    return -1;
}

// Rulers, dot lines and empty lines may stand before the default text; any other text found first
// gives -1. The flag is tested before the text, so an empty default line is returned too.
int default_text_start(int section) {
    if (!make_section_resident(section)) return -1;
    const section_chain c = chain_of(section);
    for (size_t k = 0; k < c.size; ++k) {
        const addendum_line& l = c.line(k);
        if (is_ruler(l) || is_dot_line(l)) continue;
        if (l.flags & line_default_text) return c.at[k];
        if (!text_empty(l)) return -1;
    }
    return -1;
}

int count_print_lines(int section) {
    if (!make_section_resident(section)) return 0;
    // The lines up to the last one with text; the empty lines after it and
    // every ruler line are not counted.
    const section_chain c = chain_of(section);
    int counted = 0, up_to_last_text = 0;
    for (size_t k = 0; k < c.size; ++k) {
        if (!is_ruler(c.line(k))) ++counted;
        // A ruler that holds text is not counted but still moves the mark, so empty lines before
        // it are included. Text, empty, text, empty gives 3.
        if (!text_empty(c.line(k))) up_to_last_text = counted;
    }
    return up_to_last_text;
}

int count_free_lines(int section) {
    // When the group cannot be switched, the last known count is given.
    if (!make_section_resident(section)) return line_store.free_count;
    return recount_free_lines(row(section).group);
}

// Does not switch groups, so it does nothing for a section whose group is not active. Afterwards
// the section has no line at all, not an empty one.
void clear_section(int section) {
    if (!section_addressable(section)) return;
    const section_chain c = chain_of(section);
    for (size_t k = 0; k < c.size; ++k) free_addendum_line(c.at[k]);
    row(section).first_line = -1;
}

void append_section_line(int section, int index) {
    addendum_line* l = line_at(index);
    if (!l || !section_addressable(section)) return;
    const section_chain c = chain_of(section);
    // Linking a line that is already in the chain would close it into a loop.
    for (size_t k = 0; k < c.size; ++k)
        if (c.at[k] == index) return;   // already the section's
    l->next = -1;
    if (c.size) {
        c.line(c.size - 1).next = static_cast<int16_t>(index);
        l->prev = c.at[c.size - 1];
    } else {
        l->prev = -1;
        row(section).first_line = static_cast<int16_t>(index);
    }
}

namespace {

int hook_group_of(int s) { return row(s).group; }
int16_t hook_handle_of(int s) { return row(s).ems_handle; }
void hook_set_handle(int s, int16_t h) { row(s).ems_handle = h; }
// No group counts as addressed until one is activated, which also counts the free lines anew.
void hook_use_frame(uint8_t* frame) {
    point_lines_at(frame);
    line_store.resident_group = 0;
    line_store.free_count = line_store.rover = addendum_line_count;
}
// The section's group is mapped: its image starts as an empty buffer.
void hook_clear_section(int) {
    // The whole mapped image is cleared, so the section number is not needed. The pointers must
    // already address the frame, since they are used without a null test.
    for (addendum_line* l : line_store.line_pointers) clear_record(*l);
}

// The entries are matched by position, so they must keep the order of the struct's members.
const section_cache_hooks section_hooks = {
    addendum_section_count, hook_group_of, hook_handle_of, hook_set_handle, hook_use_frame, hook_clear_section,
};

}  // namespace

void bind_section_cache() { set_section_cache(&section_hooks); }
