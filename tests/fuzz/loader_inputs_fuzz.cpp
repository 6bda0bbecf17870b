// What reaches the loader and the programs from outside: the settings file,
// the form map file and the drive text of the environment. Bad input gives
// messages or the built-in values, never a read outside the input or a block
// field written past its width.
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "common/loader_block.h"
#include "loader/settings.h"
#include "platform/dos.h"

namespace {
std::string folder;
std::array<uint8_t, lb::block_size> block{};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (folder.empty()) {
        char tmpl[] = "/tmp/loader-fuzz.XXXXXX";
        if (!::mkdtemp(tmpl)) return 0;
        folder = tmpl;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream(folder + "/zunder.cfg", std::ios::binary | std::ios::trunc) << text;
        std::ofstream(folder + "/XYZ_MAP.FMI", std::ios::binary | std::ios::trunc) << text;
    }

    zunder::settings s;
    if (zunder::read_settings(folder + "/zunder.cfg", s).empty()) {
        // Accepted settings always fit the block.
        block.fill(0);
        zunder::fill_block(s, false, block);
    }

    dos::reset();
    dos::map_drive('C', folder, false);
    dos::set_drive(2);
    block.fill(0);
    std::memcpy(block.data() + lb::at(lb::file_type_code), "XYZ", 4);
    attach_loader_block(block);
    std::strcpy(release_version, "1.63.??");
    read_release_version();
    if (std::strlen(release_version) > 15) __builtin_trap();
    detach_loader_block();

    if (dos::import_state(text)) {
        dos::resolved r;
        dos::resolve("..\\A\\.\\B.TXT", r);
    }
    dos::reset();
    return 0;
}
