/*
 * Turns a ČNB rate history into the rows of repo.dat and cnb.dat. radkyRepoDat samples the repo
 * rate at half-year starts, while obdobiCnbDat makes adjoining periods from the discount changes.
 * Both rely on the changes being in ascending date order.
 */
#include "ProjekceHistorie.h"

#include <chrono>

namespace kalvion {

Date prvniPololetiRepo() { return *makeDate(2005, 1, 1); }

std::vector<RadekRepoDat> radkyRepoDat(const HistorieCnb& repo, Date dnes) {
    std::vector<RadekRepoDat> radky;
    if (repo.zmeny.empty()) return radky;
    std::size_t i = 0; // the change in force: the last one on or before the half-year's first day
    for (Date p = prvniPololetiRepo(); p <= dnes; p = pridejMesice(p, 6)) {
        while (i + 1 < repo.zmeny.size() && repo.zmeny[i + 1].od <= p) ++i;
        // False while the first change is still ahead: if that is 1 March 2005, the rows begin
        // with 1 July 2005.
        if (repo.zmeny[i].od <= p) radky.push_back({p, repo.zmeny[i].sazba});
    }
    return radky;
}

std::string radekRepoDat(const RadekRepoDat& r) { return zapisRadekRepo(r.pololeti, textSetin(r.sazba)); }

std::vector<ObdobiCnb> obdobiCnbDat(const HistorieCnb& diskont) {
    std::vector<ObdobiCnb> obdobi;
    for (std::size_t i = 0; i < diskont.zmeny.size(); ++i) {
        const auto& z = diskont.zmeny[i];
        std::optional<Date> doDne;
        if (i + 1 < diskont.zmeny.size()) doDne = diskont.zmeny[i + 1].od - std::chrono::days(1);
        obdobi.push_back({z.od, doDne, textSetin(z.sazba), textSetin(2 * z.sazba)});
    }
    return obdobi;
}

std::string radekCnbDat(const ObdobiCnb& o) { return zapisRadekCnb(o.od, o.doDne, o.diskont, o.zakonna); }

} // namespace kalvion
