#include "ProstyText.h"

#include <cstdint>

namespace kalvion {

namespace {

// The code point of the UTF-8 sequence at s[i], its length in delka; a byte that
// starts no valid sequence stands for itself.
std::uint32_t znak(std::string_view s, std::size_t i, std::size_t& delka) {
    const auto b = static_cast<unsigned char>(s[i]);
    delka = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (i + delka > s.size()) delka = 1;
    if (delka == 1) return b;
    std::uint32_t z = b & (0xFF >> (delka + 1));
    for (std::size_t k = 1; k < delka; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            delka = 1;
            return b;
        }
        z = z << 6 | (c & 0x3F);
    }
    return z;
}

bool ridici(std::uint32_t z) { return z < 0x20 || (z >= 0x7F && z <= 0x9F) || z == 0x2028 || z == 0x2029; }

bool smerovy(std::uint32_t z) {
    return z == 0x061C || z == 0x200E || z == 0x200F || (z >= 0x202A && z <= 0x202E) || (z >= 0x2066 && z <= 0x2069);
}

} // namespace

std::string prostyText(std::string_view text) { return prostyText(text, std::string::npos); }

std::string prostyText(std::string_view text, std::size_t sirka) {
    std::string out;
    std::size_t znaku = 0, posledni = 0; // where the last character that fits begins
    for (std::size_t i = 0; i < text.size();) {
        std::size_t delka = 1;
        const std::uint32_t z = znak(text, i, delka);
        if (!smerovy(z)) {
            if (znaku == sirka) {
                // One more character than fits: the last one that did gives way to "…".
                out.resize(posledni);
                out += "…";
                return out;
            }
            posledni = out.size();
            if (ridici(z)) out += ' ';
            else out.append(text.substr(i, delka));
            ++znaku;
        }
        i += delka;
    }
    return out;
}

} // namespace kalvion
