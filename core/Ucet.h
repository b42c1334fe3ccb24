// Bank accounts as a Czech invoice gives them: a Czech account "[předčíslí-]číslo/kód
// banky" with the weighted modulo-11 check of both parts, or an IBAN with its
// modulo-97 check; and the Czech account written as its CZ IBAN.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvion {

// "19-2000145399/0800": a prefix of up to 6 digits, a number of 2 to 10 digits (not all
// zeros), a bank code of 4 digits; blanks allowed only around the whole.
bool jeCeskyUcet(std::string_view text);

// An IBAN, blanks allowed anywhere (printed in groups of four), letters in either case.
bool jeIban(std::string_view text);

// The CZ IBAN of a Czech account (24 characters, no blanks); nothing when it is not one.
std::optional<std::string> ibanCeskehoUctu(std::string_view ucet);

// The IBAN a payment goes to, from either form (no blanks, capitals); nothing when
// the text is neither.
std::optional<std::string> ibanUctu(std::string_view text);

} // namespace kalvion
