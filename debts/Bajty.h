// The bytes that end a run of a CSV field (the separator, the quote, CR and LF),
// found eight or sixteen at a time: reading and writing a million rows is mostly
// this search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Sixteen bytes from p, one bit a byte (bit i for p[i]), by what a record of plain
// fields needs to know of them. Reads p[0] to p[16]: the byte after the sixteen tells
// a CR that ends a line.
struct Masky16 {
    std::uint32_t oddelovac = 0;
    std::uint32_t uvozovka = 0;
    std::uint32_t lf = 0;
    std::uint32_t cr = 0;
    std::uint32_t crBezLf = 0; // a CR that is not the first byte of CR LF
    std::uint32_t vysoke = 0;  // a byte above 127: the text needs decoding
    std::uint32_t ridici = 0;  // a control byte other than TAB, CR or LF, or DEL
};

inline Masky16 masky16(const char* p, char oddelovac) {
    Masky16 m;
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i dalsi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const auto bity = [](__m128i x) { return static_cast<std::uint32_t>(_mm_movemask_epi8(x)); };
    const auto je = [&](const __m128i& x, char c) { return bity(_mm_cmpeq_epi8(x, _mm_set1_epi8(c))); };
    m.oddelovac = je(v, oddelovac);
    m.uvozovka = je(v, '"');
    m.lf = je(v, '\n');
    const std::uint32_t tab = je(v, '\t');
    m.cr = je(v, '\r');
    m.crBezLf = m.cr & ~je(dalsi, '\n');
    m.vysoke = bity(v);
    // Signed bytes: those above 127 are below the blank too, and are not control bytes.
    m.ridici = ((bity(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20))) & ~m.vysoke & ~(tab | m.cr | m.lf)) | je(v, 0x7F));
#else
    for (int i = 0; i < 16; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        const std::uint32_t b = 1u << i;
        if (c == static_cast<unsigned char>(oddelovac)) m.oddelovac |= b;
        if (c == '"') m.uvozovka |= b;
        if (c == '\n') m.lf |= b;
        if (c == '\r') m.cr |= b;
        if (c == '\r' && p[i + 1] != '\n') m.crBezLf |= b;
        if (c >= 0x80) m.vysoke |= b;
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) m.ridici |= b;
    }
#endif
    return m;
}

// The bits set of a mask of sixteen, without the library call a CPU of no popcount needs.
inline std::uint32_t pocetBitu16(std::uint32_t x) {
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return (x + (x >> 8)) & 0x1Fu;
}

// A control byte other than TAB, CR or LF, or DEL: no text of an export holds one.
inline bool neplatnyZnak(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F; }

} // namespace kalvion::davka
