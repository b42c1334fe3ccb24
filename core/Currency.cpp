#include "Currency.h"

#include "ExactRound.h"
#include "RuntimeError.h"

#include <cmath>

namespace kalvion {

Currency Currency::fromWhole(std::int64_t crowns) {
    std::int64_t r;
    if (__builtin_mul_overflow(crowns, Scale, &r)) throw RuntimeError::of(chyba::Preteceni);
    return Currency(r);
}

Currency Currency::fromDouble(double x) {
    // The product with 10 000 is the exact one correctly rounded, and below 2^52 every
    // half is a double: a product that is not a half lies on the same side of each half
    // as the exact one, so both round to the same whole number. Only a product that is
    // a half needs the exact value (a NaN and what is too large fail the first test).
    const double a = std::fabs(x) * 10000;
    if (a < 0x1p52) {
        const double cele = static_cast<double>(static_cast<std::int64_t>(a));
        const double zbytek = a - cele;
        if (zbytek != 0.5) {
            const auto k = static_cast<std::int64_t>(cele) + static_cast<std::int64_t>(zbytek > 0.5);
            return Currency(x < 0 ? -k : k);
        }
    }
    auto scaled = zaokrouhliPresne(x, 4, Zaokrouhleni::KSudemu);
    if (!scaled || *scaled > INT64_MAX || *scaled < INT64_MIN) throw RuntimeError::of(chyba::Preteceni);
    return Currency(static_cast<std::int64_t>(*scaled));
}

Currency Currency::operator+(Currency o) const {
    std::int64_t r;
    if (__builtin_add_overflow(v_, o.v_, &r)) throw RuntimeError::of(chyba::Preteceni);
    return Currency(r);
}

Currency Currency::operator-(Currency o) const {
    std::int64_t r;
    if (__builtin_sub_overflow(v_, o.v_, &r)) throw RuntimeError::of(chyba::Preteceni);
    return Currency(r);
}

Currency Currency::operator-() const {
    if (v_ == INT64_MIN) throw RuntimeError::of(chyba::Preteceni);
    return Currency(-v_);
}

} // namespace kalvion
