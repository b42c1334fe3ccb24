// The printout of a completed progressive calculation: the payments with their
// interest and the bold total, or for the repo kind the report itself.
#pragma once

#include "ModPromenne.h"
#include "PrintSurface.h"
#include "Regional.h"
#include "VypocetPostupny.h"

// The lines of a page of this printout: a payment's block never splits across two.
inline constexpr int radkuTiskuPostupneho = 60;

// Prints onto the surface, font and copies set by the caller; ends the document.
void vytiskniPostupny(PrintSurface& p, const ModPromenne& mp, const VypocetPostupny& v, int druhIndex,
                      const kalvion::RegionalSettings& rs);

// The report's TABs as blanks to the next multiple of eight columns, for the printer.
std::string rozvinTabulatory(std::string_view text);
