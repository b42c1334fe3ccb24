// What every report and printout of a calculation begins with.
#pragma once

#include <string>
#include <string_view>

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

// The two header lines of every report.
inline std::string hlavicka() {
    std::string h(nadpis);
    h += crlf;
    h += hvezdicky;
    h += crlf;
    return h;
}
} // namespace kalvion::report
