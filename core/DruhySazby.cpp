/*
 * Finds a rate kind's position from its text, computes interest by that position, and tells when
 * the due date demands the other ČNB kind. The text overload goes through poziceDruhu, so an
 * unknown text ends as Zadna and yields no interest.
 */
#include "DruhySazby.h"

namespace kalvion {

std::optional<PrepnutiDruhu> prepnutiDruhu(Date splatnost, int druhIndex) {
    static const Date zmena = *makeDate(zmenaPravidlaRok, zmenaPravidlaMesic, zmenaPravidlaDen);
    // The day of the change belongs to the new rule: a debt due 28 April 2005 moves from discount
    // to repo, one due the day before from repo to discount.
    const bool novePravidlo = splatnost >= zmena;
    if (novePravidlo && druhIndex == pozice::Diskontni) return PrepnutiDruhu{pozice::Repo, "Měním na REPO sazbu"};
    if (!novePravidlo && druhIndex == pozice::Repo) return PrepnutiDruhu{pozice::Diskontni, "Měním na DISKONTNÍ sazbu"};
    return std::nullopt;
}

std::optional<double> urokDleDruhu(int pozice, double P, double r, long dny) {
    const double d = static_cast<double>(dny);
    switch (pozice) {
    case pozice::ProcentDenne: return P * r / 100 * d;
    case pozice::ProcentRocne:
    // 10 000 at 8.5 for 30 days: 850 a year, 25 500 / 365, about 69.86.
    case pozice::Diskontni: return P * r / 100 * d / 365;
    case pozice::PromileDenne: return P * r * d / 1000;
    case pozice::PromileRocne: return P * r * d / 365000;
    case pozice::CastkaDenne: return r * d;
    case pozice::CastkaRocne: return r * d / 365;
    default: return std::nullopt;
    }
}

std::optional<double> urokDleDruhu(std::string_view kind, double P, float sazba, long dny, bool pevneCastky) {
    return urokDleDruhu(poziceDruhu(kind, pevneCastky), P, sazba, dny);
}

int poziceDruhu(std::string_view kind, bool pevneCastky) {
    for (std::size_t i = 0; i < std::size(druhySazby); ++i)
        if (kind == druhySazby[i]) return static_cast<int>(i);
    if (pevneCastky && kind == druh::CastkaDenne) return pozice::CastkaDenne;
    if (pevneCastky && kind == druh::CastkaRocne) return pozice::CastkaRocne;
    return pozice::Zadna;
}

bool jeDruhSazby(std::string_view kind, bool pevneCastky) { return poziceDruhu(kind, pevneCastky) != pozice::Zadna; }

} // namespace kalvion
