// The printed batch calculation: the table of the overdue invoices with their figures
// and the total in the fixed-pitch style of the other printouts, continued on further
// pages under its header, then the rows that have no figures with their reasons.
#pragma once

#include "HromadnaFaktura.h"
#include "PrintSurface.h"
#include "Regional.h"

// Prints onto the surface, copies set by the caller; sets the font and ends the document.
void vytiskniHromadny(PrintSurface& p, const PodkladyHromadneFaktury& podklady, const kalvion::RegionalSettings& rs);
