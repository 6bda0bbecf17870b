// Little-endian byte access for the byte-exact file and block formats.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace bytes {

inline uint8_t get_u8(std::span<const uint8_t> b, size_t off) { return b[off]; }
inline uint16_t get_u16(std::span<const uint8_t> b, size_t off) {
    return static_cast<uint16_t>(b[off] | (b[off + 1] << 8));
}
inline int16_t get_i16(std::span<const uint8_t> b, size_t off) { return static_cast<int16_t>(get_u16(b, off)); }
inline uint32_t get_u32(std::span<const uint8_t> b, size_t off) {
    return static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
           (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
}
inline void put_u8(std::span<uint8_t> b, size_t off, uint8_t v) { b[off] = v; }
inline void put_u16(std::span<uint8_t> b, size_t off, uint16_t v) {
    b[off] = static_cast<uint8_t>(v);
    b[off + 1] = static_cast<uint8_t>(v >> 8);
}
inline void put_u32(std::span<uint8_t> b, size_t off, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[off + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// A NUL-terminated text in a fixed-width field, read no further than the width.
inline std::string get_text(std::span<const uint8_t> b, size_t off, size_t width) {
    const auto* p = reinterpret_cast<const char*>(b.data() + off);
    const void* nul = std::memchr(p, 0, width);
    return std::string(p, nul ? static_cast<const char*>(nul) - p : width);
}
// Write a text into a fixed-width field, cut to width - 1 and NUL-padded.
inline void put_text(std::span<uint8_t> b, size_t off, size_t width, std::string_view text) {
    const size_t n = text.size() < width ? text.size() : width - 1;
    std::memcpy(b.data() + off, text.data(), n);
    std::memset(b.data() + off + n, 0, width - n);
}

}  // namespace bytes
