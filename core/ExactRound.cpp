/*
 * Splits the double into an odd whole number times a power of two, so scaling by 10^places becomes
 * integer multiplication by 5 and a shift. Only a final right shift can drop bits, and its
 * remainder decides the rounding.
 */
#include "ExactRound.h"

#include <cmath>
#include <cstdint>

namespace kalvion {

std::optional<__int128> zaokrouhliPresne(double x, int places, Zaokrouhleni mode) {
    if (!std::isfinite(x) || places < 0 || places > 20) return std::nullopt;
    if (x == 0) return __int128(0);
    const bool neg = x < 0;
    // x = m * 2^e with m a 53-bit whole number.
    int e;
    double frac = std::frexp(std::fabs(x), &e);
    auto m = static_cast<std::uint64_t>(std::ldexp(frac, 53));
    e -= 53;
    while ((m & 1u) == 0) { m >>= 1; ++e; }

    // x * 10^places = m * 5^places * 2^(e + places)
    unsigned __int128 n = m;
    // 5^20 is below 2^47 and m below 2^53, so n stays under 2^100 and cannot wrap.
    for (int i = 0; i < places; ++i) n *= 5;
    int shift = e + places;
    unsigned __int128 q;
    if (shift >= 0) {
        if (shift >= 127 || n > (~(unsigned __int128)0 >> (shift + 1))) return std::nullopt;
        q = n << shift;
    } else {
        int s = -shift;
        if (s >= 127) {
            q = 0; // far below half of one step
        } else {
            q = n >> s;
            unsigned __int128 rem = n & ((((unsigned __int128)1) << s) - 1);
            unsigned __int128 half = ((unsigned __int128)1) << (s - 1);
            // 0.125 to 2 places gives n = 25 and s = 1, so q = 12 with a tie: KSudemu keeps 12,
            // OdNuly gives 13.
            if (rem > half || (rem == half && (mode == Zaokrouhleni::OdNuly || (q & 1u)))) ++q;
        }
    }
    if (q >> 126) return std::nullopt;
    __int128 r = static_cast<__int128>(q);
    return neg ? -r : r;
}

} // namespace kalvion
