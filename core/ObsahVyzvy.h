// What a reminder or a pre-action notice claims: the open receivables of a calculation
// stated on a day, each with its principal, interest, rate and regulation and the
// compensation of recovery costs, the total, the deadline, and for the notice the
// earliest day an action may be filed. On the statement of a debt (VyuctovaniDluhu.h).
#pragma once

#include "Currency.h"
#include "Dates.h"
#include "Regional.h"
#include "VyuctovaniDluhu.h"

#include <string>
#include <string_view>
#include <vector>

namespace kalvion {

enum class DruhVyzvy { Upominka, Predzalobni };

namespace vyzva {
inline constexpr std::string_view TitulUpominky = "Upomínka";
inline constexpr std::string_view TitulPredzalobni = "Předžalobní výzva k plnění (§ 142a občanského soudního řádu)";
// § 142a o. s. ř.: the notice is sent at least seven days before the action is filed.
inline constexpr int nejkratsiLhuta = 7;
inline constexpr std::string_view KratkaLhuta =
    "Lhůta k plnění musí být nejméně 7 dní od odeslání výzvy: jen tak soud přizná náhradu nákladů řízení "
    "(§ 142a občanského soudního řádu)";
inline constexpr std::string_view NicOtevreneho = "Výpočet neuvádí žádnou neuhrazenou pohledávku";
} // namespace vyzva

// One receivable of the calculation as its window states it.
struct PohledavkaVyzvy {
    std::string cislo;   // the invoice's number, as typed
    Currency castka;     // the invoice's amount
    Date splatnost{};
    Zapocteni zapocteni = Zapocteni::NaJistinu; // how its payments were set off
    VyuctovaniDluhu v;   // its statement on the day asked; v.duvod says why there is none
};

struct ZadaniVyzvy {
    DruhVyzvy druh = DruhVyzvy::Upominka;
    int cislo = 1;        // the reminder's number: 1st, 2nd …
    Date keDni{};         // the statement day
    Date odeslani{};      // the day the document is sent (its date)
    int lhuta = 7;        // days from the sending to the deadline
    bool naklady = false; // the 1 200 Kč compensation per receivable is claimed
    bool spotrebitel = false;
};

// One open receivable as the document lists it.
struct PolozkaVyzvy {
    std::string cislo;
    Currency castka;
    Date splatnost{};
    Currency jistina, urok, naklady, celkem; // still open on the statement day
    std::string sazba;  // "11,5 % ročně", "2T REPO ČNB + 7 %" for the half-year rule
    std::string zaklad; // how the rate was fixed and by which regulation
    std::string poznamka; // why no compensation although asked
    Zapocteni zapocteni = Zapocteni::NaJistinu;
    const VyuctovaniDluhu* v = nullptr; // its statement, for the annex
};

struct ObsahVyzvy {
    std::vector<PolozkaVyzvy> polozky;
    Currency jistina, urok, naklady, celkem;
    Date lhuta{};  // the deadline
    Date zaloba{}; // the earliest day of an action: the sending day + 8, or the day after a longer deadline
};

// The content, or an empty text with the reason the document cannot be made: the
// compensation asked from a consumer, a notice's deadline under seven days, a
// receivable without a statement, nothing open. The receivables must outlive the content.
std::string obsahVyzvy(const ZadaniVyzvy& z, const std::vector<PohledavkaVyzvy>& pohledavky,
                       const RegionalSettings& rs, ObsahVyzvy& obsah);

// The rate of a statement as a document states it, and how it was fixed.
std::string textSazbyVyzvy(const VysledekDluhu& d, const RegionalSettings& rs);
std::string zakladSazbyVyzvy(const VysledekDluhu& d, const RegionalSettings& rs);

} // namespace kalvion
