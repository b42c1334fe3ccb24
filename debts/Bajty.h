// The bytes that end a run of a CSV field (the separator, the quote, CR and LF),
// found eight at a time: reading and writing a million rows is mostly this search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kalvion::davka {

// The offset of the first of those bytes in [z, k), or k - z when there is none.
inline std::size_t prvniZvlastni(const char* z, const char* k, char oddelovac) {
    constexpr std::uint64_t jednicky = 0x0101010101010101ull, horni = 0x8080808080808080ull;
    // a high bit in each byte of x equal to b (exact for the lowest such byte)
    auto rovno = [](std::uint64_t x, unsigned char b) {
        const std::uint64_t y = x ^ (jednicky * b);
        return (y - jednicky) & ~y & horni;
    };
    const char* p = z;
    for (; k - p >= 8; p += 8) {
        std::uint64_t x;
        std::memcpy(&x, p, 8);
        const std::uint64_t m = rovno(x, static_cast<unsigned char>(oddelovac)) | rovno(x, '"') | rovno(x, '\n') |
                                rovno(x, '\r');
        if (m) return static_cast<std::size_t>(p - z) + static_cast<std::size_t>(__builtin_ctzll(m) / 8);
    }
    for (; p < k; ++p)
        if (*p == oddelovac || *p == '"' || *p == '\n' || *p == '\r') break;
    return static_cast<std::size_t>(p - z);
}

} // namespace kalvion::davka
