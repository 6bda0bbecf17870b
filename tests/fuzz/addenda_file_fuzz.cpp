// Fuzzes the addenda file reader: any bytes as the report's own addenda file
// (on the swap-file road and in expanded memory), as another report's file
// for one section, and as the DEFAULTS file. After every load the store must
// be sound; another report's file refused as damaged or missing must leave
// the sections as they were; the own file, damaged, keeps an untouched copy;
// what was loaded must save, and the saved file must read back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "addenda/addenda_file.h"
#include "addenda/line_store.h"
#include "common/ems_cache.h"
#include "common/memory.h"
#include "platform/ems.h"
#include "platform/heap.h"

namespace {

struct program_exit : std::runtime_error {
    using std::runtime_error::runtime_error;
};
void throwing_exit(int, const char* text) { throw program_exit(text); }

void check(bool ok) {
    if (!ok) std::abort();
}

struct setting {
    std::string dir;
    setting() {
        char pattern[] = "/tmp/rpt-addenda-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        dir = pattern;
        std::filesystem::create_directory(dir + "/add");
        std::filesystem::create_directory(dir + "/def");
        set_exit_routine(throwing_exit);
    }
    ~setting() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string own() const { return dir + "/add/FUZZ.XYA"; }
    std::string other() const { return dir + "/OTHER.XYA"; }
    std::string defaults() const { return dir + "/def/DEFAULTS.XYA"; }
};

void write_file(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void start_store(const setting& s, bool expanded) {
    reset_line_store();
    reset_addenda_files();
    addenda_files.places = {"FUZZ", "XYZ", s.dir + "/add", s.dir + "/def"};
    heap::set_budget(heap::default_budget);
    bind_section_cache();
    ems::install(expanded ? 8 : 0);
    ems_allocate_caches();
    alloc_line_buffer();
    if (!expanded) {
        std::remove((s.dir + "/FUZZ.A$$").c_str());
        check(create_addenda_swap_file(s.dir, "FUZZ"));
    }
}

using snapshot = std::vector<std::vector<std::string>>;

// Every section resident with at least one line, chains that end inside the
// store without sharing a record, texts that end inside their record and
// rulers exactly 78 wide. Gives each section's lines (text and flags).
snapshot sound_store() {
    snapshot out(addendum_section_count);
    std::vector<bool> seen[3] = {{}, std::vector<bool>(addendum_line_count), std::vector<bool>(addendum_line_count)};
    for (int s = 0; s < addendum_section_count; ++s) {
        check(make_section_resident(s));
        const addenda_row& r = addenda_table[static_cast<size_t>(s)];
        std::vector<bool>& used = seen[r.group];
        int i = r.first_line;
        check(i >= 0 && i < addendum_line_count);
        while (i != -1) {
            check(i >= 0 && i < addendum_line_count && !used[static_cast<size_t>(i)]);
            used[static_cast<size_t>(i)] = true;
            const addendum_line& l = *line_at(i);
            const size_t n = strnlen(l.text, addendum_text_size);
            check(n <= static_cast<size_t>(addendum_text_max));
            if (l.flags & line_ruler) check(n == static_cast<size_t>(ruler_width));
            out[static_cast<size_t>(s)].push_back(std::string(l.text) + '\x01' + static_cast<char>(l.flags));
            i = l.next;
        }
    }
    return out;
}

void own_file_road(const setting& s, bool expanded) {
    start_store(s, expanded);
    const addenda_load_result r = load_addenda(0, -1, nullptr, 0);
    const snapshot loaded = sound_store();
    if (r == addenda_missing) {
        for (const auto& lines : loaded) check(lines.size() == 1 && lines[0] == std::string("\x01") + '\0');
        return;
    }
    if (!addenda_files.kept_copy.empty()) {
        std::ifstream f(addenda_files.kept_copy, std::ios::binary);
        const std::vector<uint8_t> kept{std::istreambuf_iterator<char>(f), {}};
        std::ifstream g(s.own(), std::ios::binary);
        check(kept == std::vector<uint8_t>(std::istreambuf_iterator<char>(g), {}));
        std::remove(addenda_files.kept_copy.c_str());
        addenda_files.kept_copy.clear();
    }
    check(save_addenda() == 0);
    std::vector<uint8_t> saved;
    {
        std::ifstream f(s.own(), std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(f), {});
    }
    if (saved.empty()) return;   // nothing but empty sections: no file
    addenda_image image;
    check(parse_addenda(saved, image) == addenda_loaded);
    start_store(s, expanded);
    check(load_addenda(0, -1, nullptr, 0) == addenda_loaded);
    sound_store();
}

void other_report_road(const setting& s, int section) {
    start_store(s, false);
    std::remove(s.own().c_str());
    load_addenda(0, -1, nullptr, 0);
    for (int k : {0, 5, 15, section}) {
        check(make_section_resident(k));
        const int i = alloc_addendum_line(k);
        check(i != -1);
        std::strcpy(line_at(i)->text, "kept");
        append_section_line(k, i);
    }
    const snapshot before = sound_store();
    const addenda_load_result r = load_addenda(1, section, s.other().c_str(), 0);
    const snapshot after = sound_store();
    for (int k = 0; k < addendum_section_count; ++k)
        if (k != section || r == addenda_damaged || r == addenda_missing)
            check(after[static_cast<size_t>(k)] == before[static_cast<size_t>(k)]);
}

void defaults_road(const setting& s, int whole) {
    start_store(s, true);
    std::remove(s.own().c_str());
    load_addenda(0, -1, nullptr, whole);
    sound_store();
    if (save_addenda() != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static setting s;
    try {
        write_file(s.own(), data, size);
        own_file_road(s, false);
        write_file(s.own(), data, size);
        own_file_road(s, true);

        write_file(s.other(), data, size);
        other_report_road(s, size ? data[size - 1] % addendum_section_count : 0);

        write_file(s.defaults(), data, size);
        defaults_road(s, size ? data[0] & 1 : 0);
        std::remove(s.defaults().c_str());
    } catch (const program_exit&) {
        std::abort();   // nothing in these roads may end the program
    }
    reset_line_store();
    ems::uninstall();
    return 0;
}
