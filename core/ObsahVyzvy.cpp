#include "ObsahVyzvy.h"

#include "DruhySazby.h"
#include "Report.h"

#include <algorithm>

namespace kalvion {

std::string textSazbyVyzvy(const VysledekDluhu& d, const RegionalSettings& rs) {
    // The half-year rule has a rate for each half-year of the delay, not one.
    if (d.pololetni) return "2T REPO ČNB + 7 %";
    if (d.druh < 0 || d.druh >= static_cast<int>(std::size(druhySazby))) return {};
    return report::textSazby(d.sazba, druhySazby[d.druh], rs);
}

std::string zakladSazbyVyzvy(const VysledekDluhu& d, const RegionalSettings&) {
    switch (d.druh) {
    case pozice::Zakonny: return d.zakonna.zaklad();
    case pozice::Diskontni: return "dle diskontní sazby ČNB";
    case pozice::Repo: return "dle repo sazby ČNB";
    default: return "sjednaná sazba";
    }
}

std::string obsahVyzvy(const ZadaniVyzvy& z, const std::vector<PohledavkaVyzvy>& pohledavky,
                       const RegionalSettings& rs, ObsahVyzvy& o) {
    o = {};
    // The compensation is owed between businesses only (§ 1972 o. z.), never by a consumer.
    if (z.naklady && z.spotrebitel) return std::string(vyuctovani::NakladySpotrebitel);
    if (z.druh == DruhVyzvy::Predzalobni && z.lhuta < vyzva::nejkratsiLhuta) return std::string(vyzva::KratkaLhuta);
    if (z.lhuta < 0) return "Lhůta k úhradě nemůže být záporná";
    for (const auto& p : pohledavky) {
        if (!p.v.spocteno()) {
            const std::string duvod = p.v.duvod.empty() ? std::string("úrok nelze vypočítat") : p.v.duvod;
            return p.cislo.empty() ? duvod : "Faktura " + p.cislo + ": " + duvod;
        }
        if (p.v.celkemZbyva <= Currency()) continue;
        PolozkaVyzvy x;
        x.cislo = p.cislo;
        x.castka = p.castka;
        x.splatnost = p.splatnost;
        x.jistina = p.v.jistinaZbyva;
        x.urok = p.v.urokZbyva;
        x.naklady = p.v.nakladyZbyva;
        x.celkem = p.v.celkemZbyva;
        x.sazba = textSazbyVyzvy(p.v.dluh, rs);
        x.zaklad = zakladSazbyVyzvy(p.v.dluh, rs);
        x.poznamka = p.v.poznamka;
        x.zapocteni = p.zapocteni;
        x.v = &p.v;
        o.jistina += x.jistina;
        o.urok += x.urok;
        o.naklady += x.naklady;
        o.celkem += x.celkem;
        o.polozky.push_back(std::move(x));
    }
    if (o.polozky.empty()) return std::string(vyzva::NicOtevreneho);
    o.lhuta = z.odeslani + std::chrono::days{z.lhuta};
    // Filed on the eighth day after the sending, the action comes seven whole days after it
    // (§ 142a o. s. ř.); a longer deadline given to the debtor is let run out first.
    o.zaloba = std::max(z.odeslani + std::chrono::days{8}, o.lhuta + std::chrono::days{1});
    return {};
}

} // namespace kalvion
