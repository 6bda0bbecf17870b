#include "common/screen_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/bytes.h"
#include "common/console.h"
#include "common/ems_cache.h"
#include "common/field_number.h"
#include "common/host_file.h"
#include "common/memory.h"
#include "platform/heap.h"

screen_store_state screen_store;

namespace {

constexpr size_t fill_piece = 4096;
constexpr rect_tlbr row_12{12, 0, 12, 79};

// Does no range check; callers test valid_index first or loop below count.
screen_entry& entry(int i) { return screen_store.table[i]; }

bool valid_index(int i) { return screen_store.table && i >= 0 && i < screen_store.count; }

// Lists hold screen numbers from 1 and end with 0, while indexes start at 0, hence the + 1 and - 1
// at the callers. A null list is an empty one.
bool in_list(const uint8_t* list, int number) {
    for (; list && *list; ++list)
        if (*list == number) return true;
    return false;
}

// These kinds are starred instead of cut when too long, see fitted_value.
bool numeric_kind(field_kind k) { return k == kind_number || k == kind_computed || k == kind_adjustment; }

// A value's text as it lies in a buffer, never longer than its field.
std::string_view buffer_text(const field_item& f) {
    if (!f.value) return {};
    // The view points into the field's buffer, so it must be used before free_field_buffers runs.
    return std::string_view(f.value, strnlen(f.value, f.length));
}

// Bytes up to a NUL within [p, end), bounded by the value buffer; p moves past the NUL.
std::string take_text(const uint8_t*& p, const uint8_t* end) {
    const uint8_t* start = p;
    while (p < end && *p) ++p;
    size_t n = static_cast<size_t>(p - start);
    // Shortens the copy only; p has already passed the whole text, so the next value still starts
    // in the right place.
    if (n > value_buffer_size - 1) n = value_buffer_size - 1;
    std::string text(reinterpret_cast<const char*>(start), n);
    // Without a NUL p stops at end, and further calls return empty texts.
    if (p < end) ++p;
    return text;
}

// Room for a two-byte count, the longest value and its NUL per field: a field of length 10 takes
// 13 bytes. Fitted values therefore cannot run into the next screen's record.
uint32_t record_size(int i) { return static_cast<uint32_t>(sum_field_sizes(entry(i).fields, 2)); }

// Parse a swap record. Counts are bounded by the record: an unreadable count,
// or one that runs past the record, leaves that value and the rest empty.
void parse_record(int i, const std::vector<uint8_t>& rec, std::vector<std::string>& out) {
    out.clear();
    size_t pos = 0;
    bool damaged = false;
    // One entry is added per field whatever the record holds; read_screen counts on that when it
    // indexes the values.
    for (const field_item* f = entry(i).fields; !f->is_end(); ++f) {
        if (damaged || pos + 2 > rec.size()) {
            out.emplace_back();
            continue;
        }
        const size_t n = bytes::get_u16(rec, pos);
        pos += 2;
        // A new swap file is all zeros, so a screen that was never written reads as empty values
        // here.
        if (n == 0) {
            out.emplace_back();
            continue;
        }
        if (pos + n > rec.size()) {
            // Stays set, because after a bad count the start of the next value is unknown.
            damaged = true;
            out.emplace_back();
            continue;
        }
        // take_text moves this copy; pos advances by the stored count instead, even if a NUL comes
        // early.
        const uint8_t* p = rec.data() + pos;
        out.push_back(take_text(p, rec.data() + pos + n));
        pos += n;
    }
}

// Read a screen's swap record; false when the swap file cannot be opened.
bool read_record(int i, std::vector<std::string>& out) {
    if (!screen_store.swap_file) return false;
    host_file::unique_fd fd = host_file::open_path(swap_file_path(".S$$"), O_RDONLY);
    if (!fd) return false;
    std::vector<uint8_t> rec(record_size(i));
    const ssize_t got = host_file::read_at(fd.fd, rec.data(), rec.size(), entry(i).swap_slot);
    // Only the bytes really read are parsed; fields beyond them come out empty.
    rec.resize(got < 0 ? 0 : static_cast<size_t>(got));
    parse_record(i, rec, out);
    return true;
}

// Write values (already fitted) to a screen's swap record.
bool write_record(int i, const std::vector<std::string_view>& values) {
    if (!screen_store.swap_file) return false;
    host_file::unique_fd fd = host_file::open_path(swap_file_path(".S$$"), O_RDWR);
    if (!fd) return false;
    std::vector<uint8_t> rec;
    rec.reserve(record_size(i));
    for (std::string_view v : values) {
        // The count includes the NUL and is stored low byte first, so "ABC" becomes 4, 0, 'A',
        // 'B', 'C', 0. Older bytes left behind a shorter record do no harm, as reading stops after
        // the last field.
        const auto n = static_cast<uint16_t>(v.size() + 1);
        rec.push_back(static_cast<uint8_t>(n));
        rec.push_back(static_cast<uint8_t>(n >> 8));
        rec.insert(rec.end(), v.begin(), v.end());
        rec.push_back(0);
    }
    return host_file::write_at(fd.fd, rec.data(), rec.size(), entry(i).swap_slot);
}

// Read the values packed in a screen's cache slot; its group must be mapped.
void read_slot(int i, std::vector<std::string>& out) {
    out.clear();
    const uint8_t* p = entry(i).cache_slot;
    const uint8_t* end = ems_slot_end(i);
    // Once the slot is used up the remaining fields get empty texts, so the count of values still
    // equals the count of fields.
    for (const field_item* f = entry(i).fields; !f->is_end(); ++f) out.push_back(take_text(p, end));
}

// Pack values into a screen's cache slot, stopping at its end; the group must be mapped.
void write_slot(int i, const std::vector<std::string_view>& values) {
    uint8_t* p = entry(i).cache_slot;
    uint8_t* end = ems_slot_end(i);
    for (std::string_view v : values) {
        for (char c : v) {
            // The last value may be left without its NUL; take_text stops at the same slot end
            // when reading it back.
            if (p >= end) return;
            *p++ = static_cast<uint8_t>(c);
        }
        if (p >= end) return;
        *p++ = 0;
    }
}

[[noreturn]] void unable_to_read(const std::string& path) {
    char msg[400];
    std::snprintf(msg, sizeof msg, "Unable to read_screen: %s", path.c_str());
    exit_with_message(1, msg);
}

// Drops the values without writing them to the cache or swap file.
void release_all_buffers() {
    if (!screen_store.table) return;
    for (int i = 0; i < screen_store.count; ++i) {
        free_field_buffers(entry(i).fields);
        entry(i).resident = 0;
    }
}

// Create a swap file of n zero bytes; false (and nothing left) on failure.
bool create_zero_file(const std::string& path, uint32_t n) {
    // O_EXCL refuses a name that already exists, and mode 0600 keeps the values readable by their
    // owner only.
    host_file::unique_fd fd = host_file::open_path(path, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (!fd) return false;
    static const std::array<uint8_t, fill_piece> zeros{};
    // Writing real zeros takes the disk room now, so a full disk shows here and not when a screen
    // is unloaded later. For n = 10000 the pieces are 4096, 4096 and 1808 bytes.
    for (uint32_t left = n; left > 0;) {
        const size_t k = left < fill_piece ? left : fill_piece;
        if (!host_file::write_all(fd.fd, zeros.data(), k)) {
            fd.close();
            ::unlink(path.c_str());
            return false;
        }
        left -= static_cast<uint32_t>(k);
    }
    // A write error may be reported as late as the close, so a failure here also removes the file.
    if (!fd.close()) {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

// create_swap_files takes the answer for screen 0 as the answer for the whole table.
bool screens_cached() { return screen_store.count > 0 && screen_cached(0); }

// Make a private directory under parent and create the needed swap files in it.
bool make_swap_files_in(const std::string& parent, bool screen_file, bool addenda) {
    if (parent.empty()) return false;
    const std::string dir = host_file::make_private_dir(parent);
    if (dir.empty()) return false;
    // Set before the files are made, since swap_file_path builds their names from it and
    // remove_swap_files needs it to clean up after a failure.
    screen_store.swap_dir = dir;
    const bool ok = (!screen_file || create_zero_file(swap_file_path(".S$$"), screen_store.swap_size)) &&
                    (!addenda || screen_store.create_addenda_file(dir, screen_store.report_base));
    if (!ok) {
        remove_swap_files();
        return false;
    }
    // Set last, as read_record and write_record refuse to work until it is true. It stays false
    // when the screens are cached and only the addenda file was made.
    screen_store.swap_file = screen_file;
    return true;
}

// The per-user temporary folder: the runtime directory, else the temporary directory.
std::string per_user_parent() {
    for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* v = std::getenv(var);
        // A relative path is passed over, as it would depend on the current directory.
        if (v && *v == '/' && host_file::safe_parent(v)) return v;
    }
    // An empty result makes make_swap_files_in fail, which leads on to the report's own folder.
    return host_file::safe_parent("/tmp") ? "/tmp" : "";
}

std::string trimmed_temp(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
        t.remove_suffix(1);
    return std::string(t);
}

uint64_t file_length(const std::string& path, bool& exists) {
    struct stat st {};
    // A directory or device does not count as existing, so its size is not used in the room sum.
    exists = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    return exists ? static_cast<uint64_t>(st.st_size) : 0;
}

}  // namespace

void bind_screen_table(screen_entry* table) {
    // Has to run while the old table is still bound, because the buffers are reached through it.
    release_all_buffers();
    screen_store.table = table;
    screen_store.count = 0;
    screen_store.rover = 0;
    // The table ends at the entry whose fields pointer is null.
    while (table && table[screen_store.count].fields) {
        screen_entry& e = table[screen_store.count];
        e.resident = 0;
        e.handle = -1;
        e.cache_slot = nullptr;
        e.swap_slot = 0;
        // alloc_field_buffers relies on these nulls: if it fails part way, it frees the whole
        // list, including fields it has not reached.
        for (field_item* f = e.fields; !f->is_end(); ++f) f->value = nullptr;
        ++screen_store.count;
    }
}

void reset_screen_store() {
    release_all_buffers();
    remove_swap_files();
    // Comes last, since the two calls above still need the table and the swap directory.
    screen_store = screen_store_state{};
}

int field_count(const field_item* fields) {
    int n = 0;
    for (const field_item* f = fields; f && !f->is_end(); ++f) ++n;
    return n;
}

// Gives a buffer to every field or to none. The screen must not be resident, as old pointers are
// overwritten without being freed.
int alloc_field_buffers(field_item* fields) {
    for (field_item* f = fields; !f->is_end(); ++f) {
        f->value = static_cast<char*>(heap::alloc(static_cast<size_t>(f->length) + 1));
        if (!f->value) {
            free_field_buffers(fields);
            return 0;
        }
        f->value[0] = 0;
    }
    return 1;
}

void free_field_buffers(field_item* fields) {
    for (field_item* f = fields; f && !f->is_end(); ++f) {
        heap::release(f->value);
        // Lets buffer_text return an empty text for this field from now on.
        f->value = nullptr;
    }
}

size_t sum_value_lengths(const field_item* fields) {
    size_t n = 0;
    for (const field_item* f = fields; !f->is_end(); ++f) n += buffer_text(*f).size() + 1;
    return n;
}

size_t sum_field_sizes(const field_item* fields, int extra) {
    size_t n = 0;
    for (const field_item* f = fields; !f->is_end(); ++f) n += f->length + static_cast<size_t>(extra) + 1;
    // With extra = 2, fields of length 10 and 5 give 13 + 8 = 21.
    return n;
}

std::string without_end_marks(std::string_view text) {
    std::string out(text);
    // One character replaces one, so lengths and the sizes worked out from them stay the same.
    for (char& c : out) c = value_char(c);
    return out;
}

std::string fitted_value(const field_item& f, std::string_view text) {
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    if (text.size() <= f.length) return without_end_marks(text);
    if (!numeric_kind(f.kind())) return without_end_marks(text.substr(0, f.length));
    // A number written for a wider field gives up only the leading blanks it
    // must, so it stays right-aligned in its narrower one.
    while (text.size() > f.length && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n'))
        text.remove_prefix(1);
    if (text.size() <= f.length) return without_end_marks(text);
    return std::string(f.length, '*');
}

void fit_value(field_item& f, std::string_view text) {
    const std::string v = fitted_value(f, text);
    std::memcpy(f.value, v.data(), v.size());
    // The fitted text is at most f.length long and the buffer one byte longer, so the NUL has
    // room.
    f.value[v.size()] = 0;
}

int read_screen(int i) {
    if (!valid_index(i)) return 0;
    screen_entry& e = entry(i);
    if (e.resident) return 1;
    // A 0 from here means lack of memory, which a caller can cure with make_room and a new try. A
    // stored copy that cannot be read ends the program instead.
    if (!alloc_field_buffers(e.fields)) return 0;
    std::vector<std::string> values;
    if (screen_cached(i)) {
        if (!ems_map_screen_group(i)) {
            free_field_buffers(e.fields);
            exit_with_message(1, "Unable to read_screen: expanded memory");
        }
        read_slot(i, values);
    } else if (!read_record(i, values)) {
        free_field_buffers(e.fields);
        unable_to_read(swap_file_path(".S$$"));
    }
    size_t k = 0;
    for (field_item* f = e.fields; !f->is_end(); ++f, ++k) fit_value(*f, values[k]);
    // Set after all values are in, so a screen marked resident is complete.
    e.resident = 1;
    return 1;
}

int unload_screen(int i) {
    if (!valid_index(i)) return 1;
    screen_entry& e = entry(i);
    if (!e.resident) return 1;
    std::vector<std::string_view> values;
    // These views point into the buffers, so the buffers are freed only after the write has
    // succeeded.
    for (const field_item* f = e.fields; !f->is_end(); ++f) values.push_back(buffer_text(*f));
    if (screen_cached(i)) {
        if (!ems_map_screen_group(i)) return 0;
        write_slot(i, values);
    } else if (!write_record(i, values)) {
        // The screen stays resident with its values.
        return 0;
    }
    free_field_buffers(e.fields);
    e.resident = 0;
    return 1;
}

void unload_all_screens() {
    // Results are not looked at: a screen that cannot be written stays resident with its values.
    for (int i = 0; i < screen_store.count; ++i) unload_screen(i);
}

void make_room(const uint8_t* protected_list, int keep) {
    const int n = screen_store.count;
    if (n == 0) return;
    // The search starts where the last one ended, so the same screen is not pushed out each time.
    // With 5 screens and rover 3 the order is 3, 4, 0, 1, 2; if 4 is unloaded, the next search
    // starts at 0.
    const int start = screen_store.rover % n;
    int i = start;
    for (int looked = 0; looked < n; ++looked) {
        i = (start + looked) % n;
        // unload_screen stands last, so it is tried only for a resident screen that may go. One
        // screen is enough; the caller tries its allocation again and comes back if needed.
        if (entry(i).resident && i != keep && !in_list(protected_list, i + 1) && unload_screen(i)) {
            screen_store.rover = (i + 1) % n;
            return;
        }
    }
    // After a full round without success this is the starting place again.
    screen_store.rover = (i + 1) % n;

    // Last resort: every screen that is neither kept, needed by the kept one nor
    // protected is written out, then the kept screen and its needed screens are
    // made resident. The protected screens stay, so the caller's earlier work holds.
    const uint8_t* needed = valid_index(keep) ? entry(keep).needed : nullptr;
    int written = 0;
    for (int j = 0; j < n; ++j)
        if (entry(j).resident && j != keep && !in_list(protected_list, j + 1) && !in_list(needed, j + 1))
            written += unload_screen(j) && !entry(j).resident ? 1 : 0;
    int read = 0;
    bool ok = true;
    if (valid_index(keep)) {
        ok = read_screen(keep) != 0;
        // Stops at the first screen that cannot be read; read then tells the message below how far
        // it got.
        for (const uint8_t* p = needed; ok && p && *p; ++p, ++read) ok = read_screen(*p - 1) != 0;
    }
    // Returning without having written a screen out would let the callers' retry loops go round
    // without end, so the program is ended below.
    if (ok && written > 0) return;

    std::printf("\nload_table[]=%d, needed_list[]=%d, needed_list=", keep, read);
    for (const uint8_t* p = protected_list; p && *p; ++p) std::printf("%d,", *p - 1);
    std::printf("\nHeap: sbrk(0)=%u _memavl()=%u stackavail()=%u", static_cast<unsigned>(heap::used()),
                static_cast<unsigned>(heap::budget() - heap::used()), 0u);
    std::fflush(stdout);
    // Runs before the exit message, while the values are still in memory.
    emergency_save_before_exit();
    exit_with_message(1, "Unable to Unload Screen");
}

void load_screens(const uint8_t* list) {
    bool shown = false;
    for (const uint8_t* p = list; p && *p; ++p) {
        const int i = *p - 1;
        // An invalid number is skipped here, because read_screen would return 0 for it again and
        // again and make_room would push out screens for nothing.
        if (!valid_index(i) || entry(i).resident) continue;
        // The row is saved once, before the first message, so the restore at the end brings back
        // what was there before.
        if (!shown) {
            save_window(row_12);
            put_text(12, 22, "Loading Screen - Please Wait...(   )", 9);
            shown = true;
        }
        // Column 54 is the first cell between the brackets: the text starts at column 22 and its
        // bracket is the 32nd character. The whole list is protected while loading, so a later
        // screen does not push out an earlier one.
        screen_printf(12, 54, 9, "%3d", *p);
        while (!read_screen(i)) make_room(list, 0);
    }
    if (shown) restore_window(row_12);
}

void* alloc_or_unload(size_t n) {
    // Without a current screen keep is -1, which no index equals, so no screen is spared.
    const int keep = screen_store.current_screen ? screen_store.current_screen() : -1;
    const uint8_t* needed = valid_index(keep) ? entry(keep).needed : nullptr;
    for (;;) {
        if (void* p = heap::alloc(n)) return p;
        // Protects the screens the current one needs and keeps the current one itself, since the
        // caller may be working on their buffers.
        make_room(needed, valid_index(keep) ? keep : -1);
    }
}

bool screen_values(int i, std::vector<std::string>& out) {
    out.clear();
    if (!valid_index(i)) return false;
    screen_entry& e = entry(i);
    if (e.resident) {
        // Copies the texts, so the result stays valid when the screen is unloaded. A screen that
        // is not resident is read without being made so.
        for (const field_item* f = e.fields; !f->is_end(); ++f) out.emplace_back(buffer_text(*f));
        return true;
    }
    if (screen_cached(i)) {
        if (!ems_map_screen_group(i)) return false;
        read_slot(i, out);
        return true;
    }
    return read_record(i, out);
}

void place_screen_values(int i, const std::vector<std::string>& values, const char* failure) {
    if (!valid_index(i)) return;
    screen_entry& e = entry(i);
    // A resident screen reuses its buffers. When memory is short no other screen is pushed out;
    // the values go straight to the cache or swap file further down.
    const bool fresh = !e.resident && alloc_field_buffers(e.fields);
    if (e.resident || fresh) {
        size_t k = 0;
        // Fields beyond the given values become empty, and surplus values are ignored.
        for (field_item* f = e.fields; !f->is_end(); ++f, ++k) fit_value(*f, k < values.size() ? values[k] : "");
        e.resident = 1;
        return;
    }
    std::vector<std::string> fitted;
    size_t k = 0;
    for (const field_item* f = e.fields; !f->is_end(); ++f, ++k)
        fitted.push_back(fitted_value(*f, k < values.size() ? values[k] : ""));
    // The views point into fitted, which must stay unchanged until they are written.
    const std::vector<std::string_view> views(fitted.begin(), fitted.end());
    if (screen_cached(i)) {
        if (!ems_map_screen_group(i)) exit_with_message(1, failure);
        write_slot(i, views);
    } else if (!write_record(i, views)) {
        exit_with_message(1, failure);
    }
}

void blank_screen(int i) {
    if (!valid_index(i)) return;
    std::vector<std::string> values;
    for (const field_item* f = entry(i).fields; !f->is_end(); ++f) {
        std::string v;
        // Computed fields start as a formatted zero, the others as empty text.
        if (f->kind() == kind_computed) {
            std::array<char, value_buffer_size> out{};
            // Leaves one byte of the zeroed array free, so the text keeps its NUL even in the
            // longest field.
            const int width = f->length < out.size() ? f->length : static_cast<int>(out.size() - 1);
            format_field_number(0, out.data(), width, f->format, f->type);
            v.assign(out.data(), strnlen(out.data(), out.size()));
        }
        values.push_back(std::move(v));
    }
    place_screen_values(i, values, "Unable to Write Screen File\n");
}

void blank_all_screens() {
    for (int i = 0; i < screen_store.count; ++i) {
        screen_printf(12, 54, 9, "%3d", i);
        blank_screen(i);
    }
}

std::string swap_file_path(std::string_view extension) {
    return screen_store.swap_dir + "/" + screen_store.report_base + std::string(extension);
}

void remove_swap_files() {
    // An empty directory name means there is nothing to remove, so a second call does nothing.
    if (screen_store.swap_dir.empty()) return;
    ::unlink(swap_file_path(".S$$").c_str());
    ::unlink(swap_file_path(".A$$").c_str());
    host_file::remove_private_dir(screen_store.swap_dir);
    // Cleared after the paths have been used; swap_file goes false with it, so no record is looked
    // for in a removed file.
    screen_store.swap_dir.clear();
    screen_store.swap_file = false;
}

void create_swap_files(int space_check, std::string_view report_path, std::string_view temp) {
    remove_swap_files();
    screen_store.report_dir = host_file::directory_of(report_path);
    host_file::remove_dead_work_files(screen_store.report_dir);
    std::string_view name = host_file::name_of(report_path);
    // Cut at the first dot, so "JOB.V1.RPT" gives "JOB"; a name without a dot is kept whole.
    screen_store.report_base = std::string(name.substr(0, name.find('.')));

    const bool cached = screens_cached();
    uint32_t total = 0;
    for (int i = 0; i < screen_store.count; ++i) {
        // Records lie one behind the other: sizes 130 and 65 give offsets 0 and 130. With cached
        // screens the offsets are left alone, but total is still needed for the room check.
        if (!cached) entry(i).swap_slot = total;
        total += record_size(i);
    }
    screen_store.swap_size = total;
    const bool addenda_file = screen_store.create_addenda_file != nullptr;
    const uint32_t addenda = screen_store.addenda_swap_size;
    const bool screen_file = !cached;
    const bool any_file = screen_file || addenda_file;

    // First choice: a private directory under TEMP or the per-user folder.
    bool placed = false;
    if (any_file) {
        const std::string t = trimmed_temp(temp);
        // The given temporary folder comes first, if it passes the test; otherwise a per-user one
        // is looked for.
        const std::string parent = !t.empty() && host_file::safe_parent(t) ? t : per_user_parent();
        // What killed programs left there goes first.
        host_file::remove_dead_work_files(parent);
        placed = make_swap_files_in(parent, screen_file, addenda_file);
    }

    // Room on the report's drive: to rewrite the report and addenda (form entry
    // program), and for the swap files that must go beside the report.
    host_file::space sp;
    // When the free room is unknown the check is skipped; the cluster size must not be zero
    // because it divides below.
    if (host_file::free_space(screen_store.report_dir, sp) && sp.cluster_size > 0) {
        // Rounds up to whole clusters: at 4096 bytes, 1 and 4096 both need one, 4097 needs two.
        const auto clusters = [&](uint64_t n) { return static_cast<int64_t>((n + sp.cluster_size - 1) / sp.cluster_size); };
        // Signed, because the clusters of the existing files are taken off and may outweigh the
        // need: 10000 new bytes (3 clusters) against an old 20000 (5) give -2, which becomes 0.
        int64_t needed = 0;
        if (space_check) needed += clusters(total) + clusters(addenda);
        if (any_file && !placed) needed += (screen_file ? clusters(total) : 0) + (addenda_file ? clusters(addenda) : 0);
        if (space_check) {
            bool exists = false;
            const std::string report(report_path);
            const uint64_t report_len = file_length(report, exists);
            if (exists) needed -= clusters(report_len);
            std::string addenda_path = report;
            // The addenda file's path is the report's with the last letter changed to 'A', so
            // "JOB.RPR" leads to "JOB.RPA".
            if (!name.empty() && name.find('.') != std::string_view::npos) addenda_path.back() = 'A';
            const uint64_t addenda_len = file_length(addenda_path, exists);
            // Equal paths would take the report's own clusters off twice.
            if (exists && addenda_path != report) needed -= clusters(addenda_len);
        }
        if (needed < 0) needed = 0;
        // The cast needs the clamp above, as a negative number would turn into a huge one.
        if (static_cast<uint64_t>(needed) > sp.clusters) {
            remove_swap_files();
            exit_with_message(255, "Insufficient Disk Space for Data and Temporary Files.");
        }
    }

    // Second choice is the report's own folder, tried after the check has counted the swap files
    // there. If that fails as well, the program cannot go on.
    if (any_file && !placed && !make_swap_files_in(screen_store.report_dir, screen_file, addenda_file))
        exit_with_message(255, "Unable to Create Report Swap File.");
}
