// The identification number of a person (IČO) as the trade register gives it: eight
// digits, the last a check digit of the weighted modulo-11 sum of the first seven.
#pragma once

#include <string_view>

namespace kalvion {

// An IČO with blanks around it allowed; fewer than eight digits count with their leading
// zeros, as older numbers were given ("12345" is "00012345").
bool jePlatneIco(std::string_view text);

} // namespace kalvion
