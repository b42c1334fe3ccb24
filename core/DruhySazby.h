// The rate kinds of a calculation, recognised by their texts, and the interest
// formula of each kind that applies one rate to an amount for a number of days.
#pragma once

#include "Dates.h"

#include <iterator>
#include <optional>
#include <string_view>

namespace kalvion {

namespace druh {
inline constexpr std::string_view ProcentDenne = "% denně";
inline constexpr std::string_view ProcentRocne = "% ročně";
inline constexpr std::string_view PromileDenne = "‰ denně";
inline constexpr std::string_view PromileRocne = "‰ ročně";
inline constexpr std::string_view Diskontni = "Dle Diskontní sazby ČNB";
inline constexpr std::string_view Repo = "Dle Repo sazby ČNB";
// The statutory rate of the rule in force on the first day of the delay (ZakonnaSazba.h).
inline constexpr std::string_view Zakonny = "Zákonný úrok z prodlení";
// Fixed sums typed into the progressive calculation's kind box; the amount does not enter them.
inline constexpr std::string_view CastkaDenne = "částka Kč denně";
inline constexpr std::string_view CastkaRocne = "částka Kč ročně";
} // namespace druh

// The positions of the kinds in the rate-kind box, the one place that numbers them.
namespace pozice {
inline constexpr int Zadna = -1; // typed text that is no entry of the box
inline constexpr int ProcentDenne = 0;
inline constexpr int ProcentRocne = 1; // chosen when a calculation window opens
inline constexpr int PromileDenne = 2;
inline constexpr int PromileRocne = 3;
inline constexpr int Diskontni = 4;
inline constexpr int Repo = 5;
inline constexpr int Zakonny = 6;
// The fixed sums of the progressive calculation, typed text outside the box.
inline constexpr int CastkaDenne = 7;
inline constexpr int CastkaRocne = 8;
} // namespace pozice

// The kinds of the rate-kind box, in its order.
inline constexpr std::string_view druhySazby[] = {druh::ProcentDenne, druh::ProcentRocne, druh::PromileDenne,
                                                   druh::PromileRocne, druh::Diskontni,    druh::Repo,
                                                   druh::Zakonny};
static_assert(std::size(druhySazby) == pozice::Zakonny + 1);

// The ČNB kinds and the statutory kind take their rate from the rate files, not from
// the rate input.
constexpr bool sazbaZeSouboru(int pozice) {
    return pozice == pozice::Diskontni || pozice == pozice::Repo || pozice == pozice::Zakonny;
}
constexpr bool sazbaZeSouboru(std::string_view druhText) {
    return druhText == druh::Diskontni || druhText == druh::Repo || druhText == druh::Zakonny;
}

// The day on which the half-year repo rule took over from the discount rule.
inline constexpr int zmenaPravidlaRok = 2005, zmenaPravidlaMesic = 4, zmenaPravidlaDen = 28;

// The kind that the due date demands: the repo kind from 28 April 2005 on, the
// discount kind before. Nothing when the chosen list index may stay.
struct PrepnutiDruhu {
    int index;
    const char* zprava;
};
std::optional<PrepnutiDruhu> prepnutiDruhu(Date splatnost, int druhIndex);

// Interest of amount P at rate r for d days by the kind's formula, in double precision
// and in the order written (the divisor is 365 in leap years too). Nothing for the
// repo kind (computed per period) and for a text that is no kind of this calculation.
// The rate is widened from the kind's single without change; the statutory kind hands
// in its exact decimal rate.
std::optional<double> urokDleDruhu(int pozice, double P, double r, long d);
std::optional<double> urokDleDruhu(std::string_view kind, double P, float r, long d, bool pevneCastky);
// The position of a kind's text, with pevneCastky the fixed sums too; pozice::Zadna for
// a text that names none.
int poziceDruhu(std::string_view kind, bool pevneCastky);
// A text that names a kind of the box, or with pevneCastky one of the fixed sums.
bool jeDruhSazby(std::string_view kind, bool pevneCastky);

} // namespace kalvion
