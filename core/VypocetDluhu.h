// The calculation of one debt: from its due date, payment date, amount, rate kind and
// typed rate, with both rate tables and the rounding mode, the kind the due date
// demands, the days of the delay, the rate and the interest, or why there is none.
// Every front end computes a debt through it: the calculation windows, the table of
// debts and its command.
#pragma once

#include "DruhySazby.h"
#include "Messages.h"
#include "PololetniRepo.h"
#include "RateFiles.h"
#include "Regional.h"
#include "Rounding.h"
#include "ZakonnaSazba.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kalvion {

// Why a debt has no interest for a due date whose discount rate the rate file does not know.
inline const char* const textBezDiskontniSazby =
    "Pro zadané datum splatnosti není diskontní sazba ČNB známa, úrok nelze vypočítat";

struct ZadaniDluhu {
    Date splatnost{};
    Date zaplaceni{};
    double castka = 0;                 // the amount that bears the interest
    int druh = pozice::ProcentRocne;   // the kind's position, pozice::CastkaDenne/Rocne for the fixed sums
    std::optional<float> sazba;        // the typed rate in the kind's unit; none: no number was typed
    std::string_view zaokrouhleni = "NE"; // the setting "Zaokrouhlit"
    DruhVypoctu vypocet = DruhVypoctu::Jednotlivy;
};

// The rates the files give for one due date. A caller that meets a due date many
// times (a table of debts) looks them up once; a window looks them up through its
// engine, whose failures it shows.
struct SazbySplatnosti {
    float diskontni = 0;  // the discount kind's statutory rate, 0 where none is known
    ZakonnaSazba zakonna; // the statutory kind's rule and rate
};
SazbySplatnosti sazbySplatnosti(Date splatnost, const RepoTable& repo, const CnbTable& cnb,
                                const RegionalSettings& rs);

// The half-year periods of a delay and the rate of each as the period table reads it
// back: they depend on the two dates alone, and a table of debts meets the same pair of
// dates many times over.
struct ObdobiProdleni {
    StavRepo stav = StavRepo::PrazdnaTabulka;
    std::vector<ObdobiRepo> obdobi;
    std::vector<double> sazby;
};
void obdobiProdleni(const RepoTable& repo, Date splatnost, Date zaplaceni, const RegionalSettings& rs, ObdobiProdleni& p);

enum class StavDluhu {
    Urok,              // the interest is computed
    BezProdleni,       // paid on or before the due date: no day of delay (days and interest 0)
    BezSazby,          // a kind of a typed rate, and no number was typed
    NeznamyDruh,       // the position names no kind
    BezDiskontniSazby, // no discount rate is known for the due date
    ZakonnaNeznama,    // the statutory kind knows no rate for the delay: zakonna.odmitnuti says why
    RepoNenalezena,    // the half-year rule: the repo table has no row for the due date's year
    RepoVysokeDatum,   // the half-year rule: the payment lies past the table's last half-year
};

struct VysledekDluhu {
    StavDluhu stav = StavDluhu::BezSazby;
    // Why there is no interest, in the words the windows use; empty with a result.
    std::string_view duvod;
    // The repo kind for a delay that began from 1.7.2010 on: the statutory kind is the law.
    std::string_view upozorneni;
    std::optional<PrepnutiDruhu> prepnuti; // the kind the due date demanded instead of the one given
    int druh = pozice::Zadna;              // the kind computed
    long dny = 0;
    float sazba = 0;         // the rate in the kind's unit; the statutory one as shown; 0 under the half-year rule
    double procentRocne = 0; // the rate exactly as percent a year; 0 under the half-year rule
    bool pololetni = false;  // the half-year rule: the interest is the periods' sum
    std::vector<ObdobiRepo> obdobi; // its periods (with VysokeDatum those ended so far), unless given
    std::vector<double> urokyObdobi; // each period's interest, to four decimals as the repo engine keeps it
    double urokPresny = 0;   // before the rounding mode (the periods' plain sum)
    double urok = 0;         // after the rounding mode
    ZakonnaSazba zakonna;    // the statutory kind: the rule, how the rate was fixed, the regulation

    bool spocteno() const { return stav == StavDluhu::Urok || stav == StavDluhu::BezProdleni; }
};

// The debt's interest. Rounding under "koruny" past its range passes error 6 on; a
// failed rounding shows the standard error message through hlaseni and gives 0.
// predem: the rates of the due date (of the kind it demands) already looked up.
VysledekDluhu vypoctiDluh(const ZadaniDluhu& z, const RepoTable& repo, const CnbTable& cnb, const RegionalSettings& rs,
                          Hlaseni& hlaseni, const SazbySplatnosti* predem = nullptr);
// The same into v, for a caller of many debts: v's lists keep their room. obdobi: the
// half-year periods of the two dates already worked out (v.obdobi then stays empty:
// the caller holds them).
void vypoctiDluh(const ZadaniDluhu& z, const RepoTable& repo, const CnbTable& cnb, const RegionalSettings& rs,
                 Hlaseni& hlaseni, const SazbySplatnosti* predem, VysledekDluhu& v,
                 const ObdobiProdleni* obdobi = nullptr);

// The percent a year of a rate in its kind's unit, in exact decimal arithmetic on the
// rate's shortest digits (0,05 % denně is 18,25).
double procentRocne(int druh, float sazba);

} // namespace kalvion
