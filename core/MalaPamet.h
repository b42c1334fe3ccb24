// A small direct-mapped memo of a pure function over 32- or 64-bit keys: a table of
// debts meets the same few rates and half-year dates millions of times, and a slot is
// cheaper than computing them again. One per thread, so callers share nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalvion {

template <class V, std::size_t Bity = 6>
class MalaPamet {
public:
    template <class F>
    const V& operator()(std::uint64_t klic, F&& spocti) {
        Polozka& p = sloty_[(klic * 0x9E3779B97F4A7C15ull) >> (64 - Bity)];
        if (!p.plna || p.klic != klic) p = {klic, true, spocti()};
        return p.hodnota;
    }

private:
    struct Polozka {
        std::uint64_t klic = 0;
        bool plna = false;
        V hodnota{};
    };
    std::array<Polozka, std::size_t{1} << Bity> sloty_{};
};

} // namespace kalvion
