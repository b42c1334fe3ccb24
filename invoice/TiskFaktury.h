// The printed penalty invoice: one boxed page in a fixed-pitch font with the supplier
// from the settings, the customer from the invoice window, the interest line, and a
// lower part for the single or the progressive calculation.
#pragma once

#include "PodkladyFaktury.h"
#include "ModPromenne.h"
#include "PrintSurface.h"
#include "Regional.h"

#include <array>
#include <string>

// The fields txtFaktura(0) to txtFaktura(14) of the invoice window.
using PoleFaktury = std::array<std::string, 15>;

// Prints onto the surface, copies set by the caller; sets the font and ends the document.
void vytiskniFakturu(PrintSurface& p, const ModPromenne& mp, const PoleFaktury& pole, const PodkladyFaktury& podklady,
                     kalvion::Date dnes, const kalvion::RegionalSettings& rs);
