// The numeric helpers of the global module and the rounding of computed interest
// by the user's setting "Zaokrouhlit".
#pragma once

#include "Messages.h"
#include "Regional.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvion {

// Int(x * 10^places + 0.99) / 10^places: rounds up to the step, except that a value
// exceeding a multiple of the step by less than a hundredth of it rounds down
// (12,3005 gives 12,3). A failure shows the standard error message and gives 0.
double RoundUp(double x, std::int16_t places, Hlaseni& hlaseni);

// The user's decimal separator: the second character of 0 in the format "0.00".
std::string GetDecimalSep(const RegionalSettings& rs);

enum class DruhVypoctu { Jednotlivy, Postupny };

// Applies the rounding mode "NE", "halere" or "koruny" to an interest. "NE" leaves
// a single calculation's interest unchanged and takes a progressive one to two
// decimals through "Fixed". "koruny" rounds to the nearest crown, halves to even,
// through a 32-bit whole number: past its range it fails with error 6.
double zaokrouhliUrok(double x, std::string_view rezim, DruhVypoctu druh, const RegionalSettings& rs,
                      Hlaseni& hlaseni);

} // namespace kalvion
