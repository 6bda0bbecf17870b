#include "common/help.h"

#include <dirent.h>
#include <strings.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "platform/dos.h"
#include "platform/video.h"
#include "platform/office_file.h"

namespace {

// unique_ptr does not call its deleter for a null pointer, so fclose needs no check here.
struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// Open a file by its name as given, else by a case-insensitive match of its
// last component in its folder, as a DOS name would be found.
file_ptr open_dos_name(const char* name) {
    if (std::FILE* f = office_file::fopen_read(name, office_file::largest::table)) return file_ptr(f);
    if (errno != ENOENT) return nullptr;
    const std::string path(name);
    const size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* d = office_file::open_dir(dir);
    if (!d) return nullptr;
    file_ptr found;
    while (const dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, base.c_str()) != 0) continue;
        found.reset(office_file::fopen_read(dir == "." ? std::string(e->d_name) : dir + e->d_name, office_file::largest::table));
        break;
    }
    closedir(d);
    return found;
}

// A bare file name is one of the office's own files, in its home directory
// whatever directory is current; a path is opened as it stands.
file_ptr open_help_file(const char* name) {
    if (!std::strchr(name, '/')) {
        dos::resolved r;
        if (dos::resolve(home_file(name), r) == 0 && !r.host.empty())
            if (file_ptr f = open_dos_name(r.host.c_str())) return f;
    }
    return open_dos_name(name);
}

// Read page n and put it on the screen; false when it cannot be read.
bool show_page(std::FILE* f, long n) {
    std::array<uint8_t, help_page_size> page;
    if (std::fseek(f, n * static_cast<long>(help_page_size), SEEK_SET) != 0) return false;
    // A short read fails before any cell is drawn, so the picture on the screen stays whole.
    if (std::fread(page.data(), 1, page.size(), f) != page.size()) return false;
    for (int r = 0; r < video::rows; ++r)
        for (int c = 0; c < video::cols; ++c) {
            // Each cell takes two bytes after the header: row 1, column 2 is at 8 + (80 + 2) * 2 =
            // 172, with its colour index at 173.
            const size_t at = help_page_header + static_cast<size_t>(r * video::cols + c) * 2;
            video::at(r, c) = video::cell{page[at], color_attr(page[at + 1])};
        }
    return true;
}

long page_count(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return 0;
    const long size = std::ftell(f);
    // The division drops an incomplete page at the end of the file.
    return size > 0 ? size / static_cast<long>(help_page_size) : 0;
}

}  // namespace

void show_help(const char* file, int start_page) {
    const rect_tlbr whole{0, 0, video::rows - 1, video::cols - 1};
    save_window(whole);
    hide_cursor();
    if (file_ptr f = file ? open_help_file(file) : nullptr) {
        const long pages = page_count(f.get());
        long n = start_page >= 0 && start_page < pages ? start_page : 0;
        for (;;) {
            if (!show_page(f.get(), n)) {
                beep();
                break;
            }
            const key_code k = get_key();
            if (k == key::up || k == key::pgup) {
                if (n > 0) --n;
            } else if (k == key::down || k == key::pgdn) {
                if (n < pages - 1) ++n;
            } else {
                break;
            }
        }
    } else {
        beep();
    }
    restore_window(whole);
    show_cursor();
}
