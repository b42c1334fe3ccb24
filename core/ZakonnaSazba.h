// The statutory rate of late-payment interest ("Zákonný úrok z prodlení"): the rule
// in force on the first day of the delay, the day after the due date, decides the
// rate for the whole delay.
#pragma once

#include "Dates.h"
#include "RateFiles.h"
#include "Regional.h"

#include <string>
#include <string_view>

namespace kalvion {

// The rules of the statutory rate, by the first day of the delay.
enum class ZakonnyRezim {
    PredRokem1994,        // before 15.7.1994: the program knows no statutory rate
    DvojnasobekDiskontni, // 15.7.1994 – 27.4.2005: 2 × the discount rate of the first day, fixed
    PololetniRepo,        // 28.4.2005 – 30.6.2010: repo + 7 for each half-year, as the repo kind computes
    RepoPlus7,            // 1.7.2010 – 30.6.2013: repo + 7, fixed
    RepoPlus8Novela,      // 1.7.2013 – 31.12.2013: repo + 8, fixed
    RepoPlus8,            // from 1.1.2014: repo + 8, fixed
};

namespace zakonna {
inline constexpr std::string_view PredRokem1994 = "Pro prodlení před 15.7.1994 program zákonnou sazbu nezná";
inline constexpr std::string_view DiskontniNeznama =
    "Diskontní sazba ČNB k prvnímu dni prodlení není známa, úrok nelze vypočítat";
inline constexpr std::string_view RepoNeznama =
    "Repo sazba ČNB pro pololetí, v němž prodlení začalo, není v tabulce sazeb";
// What the repo kind adds to the status line for a delay that began from 1.7.2010 on.
inline constexpr std::string_view ZvolteZakonny =
    "Pro prodlení od 1.7.2010 platí pevná sazba – zvolte Zákonný úrok z prodlení";

inline constexpr std::string_view NV142 = "nařízení vlády č. 142/1994 Sb.";
inline constexpr std::string_view NV163 = "nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. 163/2005 Sb.";
inline constexpr std::string_view NV33 = "nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. 33/2010 Sb.";
inline constexpr std::string_view NV180 = "nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. 180/2013 Sb.";
inline constexpr std::string_view NV351 = "nařízení vlády č. 351/2013 Sb.";
} // namespace zakonna

struct ZakonnaSazba {
    ZakonnyRezim rezim = ZakonnyRezim::PredRokem1994;
    Date prvniDen{};            // the first day of the delay
    bool znama = false;         // false: no result, the status line shows odmitnuti
    std::string odmitnuti;      // one of the refusal texts above, empty when known
    float sngSazba = 0;         // the fixed rate, % a year, as reports and labels show it; 0 under the
                                // half-year rule and on refusal
    double sazba = 0;           // the same rate exactly as the law fixes it (repo + 8 of 0,05 is 8,05, not
                                // the single nearest to it): the interest is computed with this one
    std::string sazbaStanovena; // "repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b."; empty unless fixed
    std::string pravniPredpis;  // the regulation of the rule; empty before 15.7.1994

    // The half-year rule: the repo kind's engine computes the interest.
    bool pololetni() const { return znama && rezim == ZakonnyRezim::PololetniRepo; }
    // One rate for the whole delay, applied by the "% ročně" formula.
    bool pevna() const { return znama && rezim != ZakonnyRezim::PololetniRepo; }
    // How the rate was fixed and by which regulation, as a table of debts states it; the
    // half-year rule has no one rate to tell of, only its regulation.
    std::string zaklad() const { return pololetni() ? pravniPredpis : sazbaStanovena + ", " + pravniPredpis; }
};

// The statutory rule and rate for a debt due on splatnost, from the repo table and
// the discount table; texts in the user's regional settings.
ZakonnaSazba stanovZakonnouSazbu(Date splatnost, const RepoTable& repo, const CnbTable& cnb,
                                 const RegionalSettings& rs);

// The statutory rate of a delay that begins in the half-year starting on pololeti, as
// the repo table lists it: the fixed rate ("11,75"), "dle pololetí" where the half-year
// rule governs a day of that half-year, empty where the program knows no rate.
std::string textZakonneSazbyPololeti(Date pololeti, const RepoTable& repo, const CnbTable& cnb,
                                     const RegionalSettings& rs);

// True when the delay began on or after 1.7.2010, where the half-year rule of the
// repo kind no longer is the law.
bool platiPevnaSazba(Date splatnost);

} // namespace kalvion
