// The penalty invoice as an electronic invoice in ISDOC 6.0.2, the Czech format the
// debtor's accounting program reads. Default interest and the compensation of recovery
// costs are no taxable supply: the whole invoice is outside VAT. No Qt.
#pragma once

#include "Doklad.h"

#include <string>
#include <string_view>

namespace doklad {

// A random UUID of version 4, which names one issued document among all others.
std::string novyUuid();

// The invoice as an ISDOC document in UTF-8: one line for the interest of each item and
// one for each compensation billed, the total to pay as the printout gives it, the payment
// to the supplier's account with the variable symbol. uuid: the document's own, as
// novyUuid makes it.
std::string isdoc(const Doklad& d, std::string_view uuid, const kalvion::RegionalSettings& rs);

} // namespace doklad
