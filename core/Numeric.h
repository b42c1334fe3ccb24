// Numbers typed by the user, read in the user's regional settings, and the plain
// reading that ignores them.
#pragma once

#include "Currency.h"
#include "Regional.h"

#include <string_view>

namespace kalvion {

// Blanks around, an optional sign, digits with optional group separators, an
// optional decimal separator with digits, at least one digit, an optional exponent.
bool IsNumeric(std::string_view text, const RegionalSettings& rs);

// Conversions of numeric text; text that is not numeric is error 13, a value out of
// the type's range error 6.
Currency naMenu(std::string_view text, const RegionalSettings& rs);
float naSingle(std::string_view text, const RegionalSettings& rs);
double naDouble(std::string_view text, const RegionalSettings& rs);

// A number read the way a plain number is read regardless of the locale: blanks
// skipped anywhere, optional sign, digits, "." as the only decimal point, reading
// stops at the first other character; no digits gives 0. "1 500,75" reads as 1500.
double prosteCteni(std::string_view text);

// The same reading as a whole number (used for date fields of the rate files).
// Error 13 when the text holds anything but blanks around an optionally signed number.
long naCeleCislo(std::string_view text, const RegionalSettings& rs);

} // namespace kalvion
