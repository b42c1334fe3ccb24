// The printout of a single calculation: labels at column 5, values at column 65,
// an empty line after every value line; one block per rate period for the repo kind.
#pragma once

#include "ModPromenne.h"
#include "PocitejRepo.h"
#include "PrintSurface.h"
#include "Regional.h"

// Prints onto the surface, font and copies set by the caller; ends the document.
void vytiskniJednotlivy(PrintSurface& p, const ModPromenne& mp, int druhIndex, const kalvion::frmPocitejRepo* repo,
                        const kalvion::RegionalSettings& rs);
