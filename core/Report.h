// What every report and printout of a calculation begins with.
#pragma once

#include "DruhySazby.h"
#include "TextForms.h"
#include "ZakonnaSazba.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalvion::report {
inline constexpr std::string_view crlf = "\r\n";
inline constexpr std::string_view nadpis = "Podklady pro výpočet úroku z prodlení";
inline constexpr std::string_view hvezdicky = "****************************************************"; // 52
inline constexpr std::string_view hvezdickyTisku =
    "*************************************************************************"; // 73
static_assert(hvezdicky.size() == 52 && hvezdickyTisku.size() == 73);

// The statutory kind: its fixed rate is a yearly one ("11,75 % ročně"), and the
// report says how the rate was fixed and under which regulation.
inline constexpr std::string_view zakonnaJednotka = " % ročně";
inline constexpr std::string_view sazbaStanovena = "Sazba stanovena:";
inline constexpr std::string_view pravniPredpis = "Právní předpis:";

// True when the kind at that position of the box was computed period by period by the
// repo engine, and so prints as the repo kind: the repo kind itself, and the statutory
// kind under the half-year rule.
inline bool poObdobich(int druhIndex, const ZakonnaSazba& zakonna) {
    return druhIndex == pozice::Repo || (druhIndex == pozice::Zakonny && zakonna.pololetni());
}

// The rate as the rate line of a report shows it: the discount kind's with " %", the
// statutory kind's with " % ročně", every other with a blank and the kind's text.
inline std::string textSazby(float sazba, std::string_view druhText, const RegionalSettings& rs) {
    std::string t = textSingle(sazba, rs);
    if (druhText == druh::Diskontni) t += " %";
    else if (druhText == druh::Zakonny) t += zakonnaJednotka;
    else (t += ' ') += druhText;
    return t;
}

// The first day of the delay, the day after the due date: the interest runs from it.
inline std::string prvniDenProdleni(Date splatnost, const RegionalSettings& rs) {
    return textDatum(splatnost + std::chrono::days{1}, rs);
}

// The first day of the i-th period of the repo engine's list: its first period starts
// at the due day, which it does not count, so the report gives the delay's first day.
inline std::string odDneObdobi(const std::vector<std::string>& lstOd, std::size_t i, Date splatnost,
                               const RegionalSettings& rs) {
    return i == 0 ? prvniDenProdleni(splatnost, rs) : lstOd[i];
}

// The two header lines of every report.
inline std::string hlavicka() {
    std::string h(nadpis);
    h += crlf;
    h += hvezdicky;
    h += crlf;
    return h;
}
} // namespace kalvion::report
