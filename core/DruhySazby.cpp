#include "DruhySazby.h"

namespace kalvion {

std::optional<PrepnutiDruhu> prepnutiDruhu(Date splatnost, int druhIndex) {
    const bool novePravidlo = splatnost >= *makeDate(zmenaPravidlaRok, zmenaPravidlaMesic, zmenaPravidlaDen);
    if (novePravidlo && druhIndex == pozice::Diskontni) return PrepnutiDruhu{pozice::Repo, "Měním na REPO sazbu"};
    if (!novePravidlo && druhIndex == pozice::Repo) return PrepnutiDruhu{pozice::Diskontni, "Měním na DISKONTNÍ sazbu"};
    return std::nullopt;
}

std::optional<double> urokDleDruhu(std::string_view kind, double P, float sazba, long dny, bool pevneCastky) {
    const double r = sazba;
    const double d = static_cast<double>(dny);
    if (kind == druh::ProcentDenne) return P * r / 100 * d;
    if (kind == druh::ProcentRocne || kind == druh::Diskontni) return P * r / 100 * d / 365;
    if (kind == druh::PromileDenne) return P * r * d / 1000;
    if (kind == druh::PromileRocne) return P * r * d / 365000;
    if (pevneCastky && kind == druh::CastkaDenne) return r * d;
    if (pevneCastky && kind == druh::CastkaRocne) return r * d / 365;
    return std::nullopt;
}

bool jeDruhSazby(std::string_view kind, bool pevneCastky) {
    for (std::string_view d : druhySazby)
        if (kind == d) return true;
    return pevneCastky && (kind == druh::CastkaDenne || kind == druh::CastkaRocne);
}

} // namespace kalvion
