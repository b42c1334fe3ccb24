// The text forms of values: dates, times, single and double numbers, money,
// the formats "0.0000", "Fixed" and "Currency" — all in the user's regional settings.
#pragma once

#include "Currency.h"
#include "Dates.h"
#include "Regional.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvion {

std::string textDatum(Date d, const RegionalSettings& rs);
// Reads a date written in the short date format; a time of day after it is ignored.
std::optional<Date> ctiDatum(std::string_view text, const RegionalSettings& rs);
std::string textCasu(int hour, int minute, int second, const RegionalSettings& rs);

// Shortest text of up to 7 significant digits (9,25; 8,5; 10).
std::string textSingle(float x, const RegionalSettings& rs);
// Up to 15 significant digits.
std::string textDouble(double x, const RegionalSettings& rs);
// Up to four decimals, no trailing zeros, no grouping (10069,863).
std::string textMeny(Currency c, const RegionalSettings& rs);

// The value as the Format functions round it (to 15 significant digits, then to
// `places` decimals, halves away from zero), scaled by 10^places: the quick way.
// Nothing where only the 15-digit text can decide (within a hair of a half) and for
// values of 10^15 steps and more; the text forms below then take the long way.
// Inline: the half-year rule rounds every period of every row by it.
inline std::optional<std::int64_t> zaokrouhleniFormatu(double x, int places) {
    static constexpr double mocniny[] = {1, 10, 100, 1000, 10000};
    if (places < 0 || places > 4 || !std::isfinite(x)) return std::nullopt;
    const double y = std::fabs(x) * mocniny[places];
    if (!(y < 1e15)) return std::nullopt;
    // y is not negative and below 2^53: truncation is the floor, without a call.
    const double cele = static_cast<double>(static_cast<std::int64_t>(y));
    const double zbytek = y - cele;
    // The 15-digit reading moves the value by at most 0,5e-14 of it, the scaling by
    // less than 2e-16; away from a half by more than both, one rounding of the value
    // itself gives the same.
    if (std::fabs(zbytek - 0.5) <= y * 1e-14 + 1e-300) return std::nullopt;
    // Up or down is a coin toss from value to value: no branch to mispredict.
    const auto k = static_cast<std::int64_t>(cele) + static_cast<std::int64_t>(zbytek > 0.5);
    return x < 0 ? -k : k;
}


// "0.0000": at least one integer digit, exactly four decimals (12,3457).
std::string format0000(double x, const RegionalSettings& rs);
// "Fixed": two decimals, halves away from zero, no grouping.
std::string formatFixed(double x, const RegionalSettings& rs);
// "Currency": the user's currency format (1 234,56 Kč).
std::string formatCurrency(double x, const RegionalSettings& rs);
std::string formatCurrency(Currency c, const RegionalSettings& rs);

// Money or a computed interest to two decimals as the currency format rounds it, with
// the given decimal separator and no grouping or currency: the figures of a table of
// results, written into out without building the currency format's text.
void textHaleru(std::string& out, Currency c, char desetinna);
void textHaleru(std::string& out, double x, char desetinna);

// The text without the blanks around it (a tab is not a blank here).
std::string_view bezMezerOkolo(std::string_view s);

} // namespace kalvion
