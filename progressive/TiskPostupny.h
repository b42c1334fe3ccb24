// The printout of a completed progressive calculation: the payments with their
// interest, each rate period under the half-year rule, and the bold total.
#pragma once

#include "ModPromenne.h"
#include "PrintSurface.h"
#include "Regional.h"
#include "VypocetPostupny.h"

// The lines of a page of this printout: a payment's block splits across two only when
// it is longer than a page, and then between its periods.
inline constexpr int radkuTiskuPostupneho = 60;

// Prints onto the surface, font and copies set by the caller; ends the document.
void vytiskniPostupny(PrintSurface& p, const ModPromenne& mp, const VypocetPostupny& v, int druhIndex,
                      const kalvion::RegionalSettings& rs);
