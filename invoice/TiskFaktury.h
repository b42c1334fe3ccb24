// The printed penalty invoice: one boxed page in a fixed-pitch font with the supplier,
// the customer, the interest line, and a lower part for the single or the progressive
// calculation or the items of a batch; with the supplier's account a QR Platba code,
// and on request the fixed compensation of recovery costs. It lays out a document
// (Doklad.h): what it bills is decided there.
#pragma once

#include "Doklad.h"
#include "PrintSurface.h"
#include "Regional.h"

// Prints onto the surface, copies set by the caller; sets the font and ends the document.
// The batch invoice lists one item line per overdue invoice and continues on further
// pages under its header.
void vytiskniFakturu(PrintSurface& p, const doklad::Doklad& d, const kalvion::RegionalSettings& rs);

