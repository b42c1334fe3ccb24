// The table of overdue invoices as both batch printouts set it: the calculation and
// the penalty invoice, in the same columns from column 6 to 88.
#pragma once

#include "HromadnaFaktura.h"
#include "PrintSurface.h"
#include "Regional.h"

#include <string>

namespace polozky {
inline constexpr int od = 6, konec = 88;
} // namespace polozky

// The column headers, on the current line (the caller ends it).
void zahlaviPolozek(PrintSurface& p);
// One invoice: number, amount, due date, paid date or "neuhrazeno", days, annual rate
// ("2T REPO" under the half-year rule) and interest, on the current line.
void polozka(PrintSurface& p, const PolozkaHromadneFaktury& x, const kalvion::RegionalSettings& rs);
// The total under the columns of the amount and the interest.
void soucetPolozek(PrintSurface& p, const std::string& popis, kalvion::Currency castka, kalvion::Currency urok,
                   const kalvion::RegionalSettings& rs);
