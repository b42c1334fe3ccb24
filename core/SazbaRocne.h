// The annual rate in percent of a rate in its kind's unit: a daily rate bears it for
// 365 days, a per-mille rate is a tenth of the percent. The single rate a table row or
// a penalty invoice shows, whatever kind it was typed in.
#pragma once

#include "Regional.h"

#include <string>

namespace kalvion {

// Exact decimal arithmetic on the rate's shortest digits (those typed, as far as the
// rate's float holds them), written with rs.decimalSep and without trailing zeros:
// 0,05 % denně is 18,25, never 18,250001; 85 ‰ ročně is 8,5. A kind other than
// 0–3 keeps the rate as it is.
std::string textSazbyRocne(int druhIndex, float sazba, const RegionalSettings& rs);

} // namespace kalvion
