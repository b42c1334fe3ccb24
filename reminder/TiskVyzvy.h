// The printed reminder and pre-action notice: a letter from the creditor of the
// settings to the debtor, the open receivables of the statement with their interest,
// rate and regulation, the total with its deadline, the account with a QR Platba code,
// place, date and signature; the notice with its warning of court action and an
// annex of the statement's events. Pages as long as the invoice's, numbered.
#pragma once

#include "Doklad.h"
#include "ModPromenne.h"
#include "ObsahVyzvy.h"
#include "PrintSurface.h"
#include "Regional.h"

#include <optional>
#include <string>

// The court-action warning of the notice: it is what makes the notice one (§ 142a o. s. ř.).
inline constexpr char varovaniZaloby[] =
    "Upozorňujeme Vás, že nebude-li dlužná částka v uvedené lhůtě zaplacena, uplatníme pohledávky u soudu "
    "bez dalšího upozornění. Náhradu nákladů soudního řízení, zejména soudního poplatku a odměny advokáta, "
    "pak budeme požadovat po Vás.";

// Prints onto the surface, copies set by the caller; sets the font and ends the document.
// The creditor is the supplier of the settings, the debtor the customer of the calculation's invoice.
void vytiskniVyzvu(PrintSurface& p, const ModPromenne& mp, const doklad::Strana& dluznik, const kalvion::ZadaniVyzvy& z,
                   const kalvion::ObsahVyzvy& o, const kalvion::RegionalSettings& rs);

// The document's title with the reminder's number: "Upomínka č. 2".
std::string titulVyzvy(const kalvion::ZadaniVyzvy& z);

// The QR Platba text for the total to the creditor's account, due on the deadline; the
// only receivable's number as the variable symbol. Nothing without an account.
std::optional<std::string> qrPlatbaVyzvy(const std::string& strBanka, const kalvion::ZadaniVyzvy& z,
                                         const kalvion::ObsahVyzvy& o);
