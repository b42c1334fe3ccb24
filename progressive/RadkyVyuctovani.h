// The lines of a statement of the progressive calculation, as label and value: the
// report sets them in two columns with TABs, the printout at its two columns.
#pragma once

#include "Regional.h"
#include "VyuctovaniDluhu.h"

#include <string>
#include <vector>

struct RadekVyuctovani {
    std::string popis, hodnota;
    bool tucne = false; // the total still owed
};
using RadkyVyuctovani = std::vector<RadekVyuctovani>;

// The debt as stated: principal, due date, rate, costs claimed or why not.
RadkyVyuctovani radkyDluhu(const kalvion::VyuctovaniDluhu& v, kalvion::Currency jistina, kalvion::Date splatnost,
                           const std::string& sazba, const kalvion::RegionalSettings& rs);
// One payment set off, or the statement day's line.
RadkyVyuctovani radkyUdalosti(const kalvion::UdalostVyuctovani& e, const kalvion::VyuctovaniDluhu& v,
                              const kalvion::RegionalSettings& rs);
// What was accrued, paid and is still owed.
RadkyVyuctovani radkySouhrnu(const kalvion::VyuctovaniDluhu& v, const kalvion::RegionalSettings& rs);

// The lines as the report shows them: each value at the fifth tab stop of eight columns.
std::string textRadku(const RadkyVyuctovani& radky);
