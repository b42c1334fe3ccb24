#include "Currency.h"

#include "ExactRound.h"
#include "RuntimeError.h"

namespace kalvion {

Currency Currency::fromWhole(std::int64_t crowns) {
    std::int64_t r;
    if (__builtin_mul_overflow(crowns, Scale, &r)) throw RuntimeError::of(chyba::Preteceni);
    return Currency(r);
}

Currency Currency::fromDouble(double x) {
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
