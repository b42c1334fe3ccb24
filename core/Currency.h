// Money: a 64-bit count of 1/10 000 crown, four decimal places exact. Every
// operation that leaves the range fails with error 6 (overflow).
#pragma once

#include <compare>
#include <cstdint>

namespace kalvion {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t ten_thousandths) { return Currency(ten_thousandths); }
    static Currency fromWhole(std::int64_t crowns);
    // Rounds the exact binary value of x to four decimals, halves to even.
    static Currency fromDouble(double x);

    static constexpr Currency max() { return Currency(INT64_MAX); }
    static constexpr Currency min() { return Currency(INT64_MIN); }

    constexpr std::int64_t raw() const { return v_; }
    double toDouble() const { return static_cast<double>(v_) / Scale; }
    constexpr bool isZero() const { return v_ == 0; }

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t v) : v_(v) {}
    std::int64_t v_ = 0;
};

} // namespace kalvion
