// The statement of a debt on a given day: its partial payments allocated in the order
// the law or the parties give, the interest accrued, paid and still open, the principal
// and the costs still owed. On the calculation of one debt (VypocetDluhu.h).
#pragma once

#include "Currency.h"
#include "VypocetDluhu.h"

#include <string>
#include <string_view>
#include <vector>

namespace kalvion {

// How partial payments are set off against the debt.
enum class Zapocteni {
    NaJistinu,   // each payment reduces the principal; the part paid bears interest to its day
    Par1932Odst1, // costs, then default interest, then principal (§ 1932 odst. 1 o. z.)
    Spotrebitel,  // costs, then principal, then default interest (§ 1932 odst. 2 o. z.)
};

namespace vyuctovani {
inline constexpr std::string_view NaJistinu = "na jistinu";
inline constexpr std::string_view Par1932Odst1 = "§ 1932 odst. 1 o. z.";
inline constexpr std::string_view Spotrebitel = "spotřebitel (§ 1932 odst. 2 o. z.)";
inline constexpr std::string_view NakladySpotrebitel = "Náhradu nákladů 1 200 Kč nelze požadovat po spotřebiteli";
// The compensation of recovery costs exists for delays from 1.7.2013 (NV 180/2013 Sb., then NV 351/2013 Sb. § 3).
inline constexpr std::string_view NakladyPred2013 = "Náhrada nákladů 1 200 Kč náleží jen za prodlení od 1.7.2013";
// It is owed for a delay: an invoice paid by its due date, or not due yet, owes none.
inline constexpr std::string_view NakladyBezProdleni = "Bez prodlení náhrada nákladů 1 200 Kč nenáleží";
} // namespace vyuctovani

// The order's name as the box "Započtení úhrad" lists it.
std::string_view textZapocteni(Zapocteni z);
// The line that names the order on a statement's report, printout and invoice.
std::string_view radekZapocteni(Zapocteni z);

struct Uhrada {
    Date den{};
    Currency castka;
};

struct ZadaniVyuctovani {
    Currency castka;                  // the principal
    Date splatnost{};
    int druh = pozice::Zakonny;
    std::optional<float> sazba;       // kinds 0–3
    std::vector<Uhrada> uhrady;       // in any order; those after keDni are not counted
    Date keDni{};                     // the statement day
    Zapocteni zapocteni = Zapocteni::NaJistinu;
    bool naklady = false;             // the 1 200 Kč compensation is claimed
    std::string_view zaokrouhleni = "NE"; // the setting "Zaokrouhlit", for "na jistinu" only
};

// One event of the statement: a payment counted, or the statement day (platba 0).
struct UdalostVyuctovani {
    Date den{};
    Currency platba;
    long dny = 0;        // the days of the interest of this line
    Currency urok;       // the interest of the period (of the part paid, under "na jistinu")
    Currency naNaklady, naUrok, naJistinu, preplatek;
    Currency jistinaZbyva, urokZbyva;
    bool keDni = false;  // the statement day's line
};

struct VyuctovaniDluhu {
    // As the calculation of one debt gives it: no interest can be computed (a missing
    // rate, a refused kind) when not Urok or BezProdleni; duvod says why.
    StavDluhu stav = StavDluhu::Urok;
    std::string duvod;
    std::string poznamka;        // why no costs are claimed although asked
    VysledekDluhu dluh;          // the debt's rate, kind and how the rate was fixed
    int uhrad = 0;               // the payments counted
    Currency naklady;            // the costs claimed
    Currency urokCelkem, urokUhrazen, urokZbyva, jistinaZbyva, nakladyZbyva, preplatek, celkemZbyva;
    std::vector<UdalostVyuctovani> udalosti;

    bool spocteno() const { return duvod.empty() && (stav == StavDluhu::Urok || stav == StavDluhu::BezProdleni); }
};

// The statement. Under the § 1932 orders interest accrues between events (the due
// date, each payment, the statement day) on the principal still owed, for the days after
// the previous event up to and including the event's day, each event's interest rounded
// to the haléř; unpaid interest and costs bear none. Error 6 for sums beyond money.
// predem: the rates of the due date already looked up (see vypoctiDluh).
VyuctovaniDluhu vyuctujDluh(const ZadaniVyuctovani& z, const RepoTable& repo, const CnbTable& cnb,
                            const RegionalSettings& rs, Hlaseni& hlaseni, const SazbySplatnosti* predem = nullptr);
// The same into v, for a caller of many debts: v's lists keep their room.
void vyuctujDluh(const ZadaniVyuctovani& z, const RepoTable& repo, const CnbTable& cnb, const RegionalSettings& rs,
                 Hlaseni& hlaseni, const SazbySplatnosti* predem, VyuctovaniDluhu& v);

// Why a receivable due on splatnost bears no compensation of recovery costs, or nothing
// when it bears 1 200 Kč: the compensation exists for delays that began from 1.7.2013
// (the day after the due date), and never from a consumer (vyuctovani::NakladySpotrebitel,
// vyuctovani::NakladyPred2013). Every calculation, window and invoice asks this alone.
std::string_view bezNahradyNakladu(Date splatnost, bool spotrebitel);
// The same for a receivable of dnuProdleni days of delay (vyuctovani::NakladyBezProdleni
// when it has none).
std::string_view bezNahradyNakladu(Date splatnost, long dnuProdleni, bool spotrebitel);

} // namespace kalvion
