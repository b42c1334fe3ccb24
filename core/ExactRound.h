// Rounding of a double's exact binary value to a number of decimal places,
// as a scaled whole number (x * 10^places), without any intermediate error.
#pragma once

#include <optional>

namespace kalvion {

enum class Zaokrouhleni { KSudemu, OdNuly };

// nullopt when x is not finite or the result does not fit 127 bits.
std::optional<__int128> zaokrouhliPresne(double x, int places, Zaokrouhleni mode);

} // namespace kalvion
