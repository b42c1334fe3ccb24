// What the penalty invoice takes from the window of the completed calculation.
#pragma once

#include "VyuctovaniDluhu.h"

#include <optional>
#include <string>
#include <vector>

// The statement of a debt still open on a given day, as the window computed it: the
// invoice bills its interest open and costs open; under the § 1932 orders it tells the
// principal still owed and names the order (radekZapocteni).
struct VyuctovaniFaktury {
    kalvion::Zapocteni zapocteni = kalvion::Zapocteni::NaJistinu;
    kalvion::Date keDni{};
    kalvion::VyuctovaniDluhu vysledek;
};

struct PodkladyFaktury {
    int druhIndex = -1; // the rate-kind box's position at printing time, -1 for none
    // The progressive calculation's payment table: amount, date, balance, interest.
    std::vector<std::string> List1, List2, List3, List4;
    // Set when the invoice is of a statement rather than of a completed calculation.
    std::optional<VyuctovaniFaktury> vyuctovani;
};
