// The printed penalty invoice: one boxed page in a fixed-pitch font with the supplier
// from the settings, the customer from the invoice window, the interest line, and a
// lower part for the single or the progressive calculation; with the supplier's
// account a QR Platba code, and on request the fixed compensation of recovery costs.
#pragma once

#include "PodkladyFaktury.h"
#include "ModPromenne.h"
#include "PrintSurface.h"
#include "Regional.h"

#include <array>
#include <optional>
#include <string>

// The fields txtFaktura(0) to txtFaktura(14) of the invoice window.
using PoleFaktury = std::array<std::string, 15>;

// The compensation of recovery costs a business may charge for each receivable
// (§ 1972 of the Civil Code, § 3 of nařízení vlády č. 351/2013 Sb.).
inline constexpr double nahradaNakladu = 1200;

// The lines of one sheet: thirty payments with every field at its longest, the account
// and its code. The progressive table continues on the next page under its header only
// when the invoice would not fit.
inline constexpr int radkuNaStranu = 90;

// Prints onto the surface, copies set by the caller; sets the font and ends the document.
void vytiskniFakturu(PrintSurface& p, const ModPromenne& mp, const PoleFaktury& pole, const PodkladyFaktury& podklady,
                     kalvion::Date dnes, const kalvion::RegionalSettings& rs, bool sNahradou = false);

// The QR Platba text of an invoice: to the supplier's account (strBanka, a Czech account
// or an IBAN), the amount, the due date, field 0 and field 7; nothing when the account
// is neither form or the amount cannot be paid by it.
std::optional<std::string> qrPlatbaFaktury(const std::string& strBanka, double castka, kalvion::Date splatnost,
                                           const PoleFaktury& pole);
