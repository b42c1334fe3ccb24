/*
 * Rounds interest by the mode's text and finds the decimal separator by formatting a zero. An
 * unknown mode, or "NE" for a single calculation, falls through to the unchanged value.
 */
#include "Rounding.h"

#include "Numeric.h"
#include "TextForms.h"

#include <cmath>

namespace kalvion {

double RoundUp(double x, std::int16_t places, Hlaseni& hlaseni) {
    double result = 0;
    zachytChyby(hlaseni, "RoundUp", "modPromenne", [&] {
        const double step = std::pow(10.0, places);
        // For one place, 12.32 becomes floor(123.2 + 0.99) = 124, so 12.4; a negative -12.32 gives
        // -12.3.
        const double r = std::floor(x * step + 0.99) / step;
        if (!std::isfinite(r)) throw RuntimeError::of(chyba::Preteceni);
        result = r;
    });
    return result;
}

std::string GetDecimalSep(const RegionalSettings& rs) {
    const std::string zero = formatFixed(0, rs); // "0" + separator + "00"
    // Dropping the leading zero and the two decimals leaves the whole separator, even one of
    // several bytes.
    return zero.substr(1, zero.size() - 3);
}

double zaokrouhliUrok(double x, std::string_view rezim, DruhVypoctu druh, const RegionalSettings& rs,
                      Hlaseni& hlaseni) {
    if (rezim == "koruny") {
        const double r = std::nearbyint(x);
        // The negated test also catches NaN, which fails both comparisons.
        if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RuntimeError::of(chyba::Preteceni);
        return r;
    }
    if (rezim == "halere") return RoundUp(x, 1, hlaseni);
    if (rezim == "NE" && druh == DruhVypoctu::Postupny) {
        // "Fixed" read back: the whole haléř over 100, a correctly rounded division, is the
        // double the text reads as, without making the text.
        if (const auto k = zaokrouhleniFormatu(x, 2)) return static_cast<double>(*k) / 100;
        return naDouble(formatFixed(x, rs), rs);
    }
    return x;
}

} // namespace kalvion
