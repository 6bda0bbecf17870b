// The PAK reader and the printer configuration reader over arbitrary files:
// every input either loads or ends through the exit routine, never reads
// outside its buffers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/memory.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "print/pak_reader.h"
#include "print/print_state.h"
#include "print/printer_config.h"

namespace {
struct ended {};
void throwing_exit(int, const char*) { throw ended{}; }

std::string scratch() {
    static std::string dir = [] {
        char tmpl[] = "/tmp/pak-fuzz.XXXXXX";
        const char* d = mkdtemp(tmpl);
        return std::string(d ? d : "/tmp");
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        set_exit_routine(throwing_exit);
        keys::set_end_of_input_handler([] {});
        dos::reset();
        dos::map_drive('C', scratch(), false);
        dos::set_drive(2);
        return true;
    }();
    (void)once;
    keys::set_source(nullptr);
    reset_print_state();
    for (const char* name : {"F.PAK", "trov.pcd"}) {
        const std::string path = scratch() + "/" + name;
        if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(data, 1, size, f);
            std::fclose(f);
        }
    }
    pak_io = pak_reader_state{};
    pak_io.kind_count = 4;
    pak_io.feed_count = 4;
    try {
        loadpak("C:\\F.PAK");
    } catch (const ended&) {
    }
    try {
        int printer = 0;
        read_pak_head("C:\\F.PAK", printer);
    } catch (const ended&) {
    }
    try {
        loadpaper();
        loadpt(1);
    } catch (const ended&) {
    }
    return 0;
}
