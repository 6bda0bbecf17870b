// Shared set-up of the report store tests: a scratch folder, an exit routine
// that throws, a clean screen and key stack, and the heap budget and expanded
// memory put back afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/ems_cache.h"
#include "common/host_file.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "common/report_file.h"
#include "common/screen_store.h"
#include "platform/ems.h"
#include "platform/heap.h"
#include "platform/video.h"

namespace store_test {

// Gives each store test a scratch folder and a known starting state, and turns a program exit into
// an exception the test can catch, with its code and text. The fixture installs the throwing exit
// routine, but it leaves the failing writer out: a test that wants a full disk sets bytes_left and
// hands failing_writer to host_file itself. Stores, memory and hooks are global, so they are reset
// both before and after each test.
struct program_exit : std::runtime_error {
    int code;
    program_exit(int c, const char* t) : std::runtime_error(t), code(c) {}
};
inline void throwing_exit(int code, const char* text) { throw program_exit(code, text); }

// A file that cannot be opened gives an empty vector, just as an empty file does.
inline std::vector<uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
inline void write_bytes(const std::string& path, const std::vector<uint8_t>& b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A writer that fails once a number of bytes has been written (-1: never).
inline long bytes_left = -1;
// Imitates a disk filling up, short write first and error after. With bytes_left at 100, a write
// of 60 leaves 40, the next write of 60 stores and reports 40, and the one after fails with
// ENOSPC.
inline ssize_t failing_writer(int fd, const void* data, size_t n, off_t offset) {
    if (bytes_left >= 0 && static_cast<long>(n) > bytes_left) {
        const auto k = static_cast<size_t>(bytes_left);
        bytes_left = 0;
        if (k == 0) {
            errno = ENOSPC;
            return -1;
        }
        n = k;
    } else if (bytes_left >= 0) {
        bytes_left -= static_cast<long>(n);
    }
    // A negative offset writes at the file's current position; pwrite leaves that position where
    // it was.
    return offset < 0 ? ::write(fd, data, n) : ::pwrite(fd, data, n, offset);
}

struct fixture : ::testing::Test {
    std::string dir;   // scratch folder of the test
    void SetUp() override {
        // A test that starts over (SetUp again for each case of a table) gets
        // a fresh folder; the one before goes.
        if (!dir.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
        char pattern[] = "/tmp/rpt-store-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        video::reset();
        reset_window_stack();
        clear_pushed_keys();
        set_exit_routine(throwing_exit);
        heap::set_budget(1 << 30);
        ems::uninstall();
        reset_screen_store();
        reset_report_state();
        set_section_cache(nullptr);
        host_file::set_writer(nullptr);
        host_file::set_space_source(nullptr);
        bytes_left = -1;
    }
    void TearDown() override {
        reset_screen_store();
        ems::uninstall();
        set_section_cache(nullptr);
        host_file::set_writer(nullptr);
        host_file::set_space_source(nullptr);
        heap::set_budget(heap::default_budget);
        set_exit_routine(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
};

}  // namespace store_test
