#include "TiskPostupny.h"

#include "DruhySazby.h"
#include "RadkyVyuctovani.h"
#include "Numeric.h"
#include "Report.h"
#include "TextForms.h"

using namespace kalvion;

namespace {

struct RadekTisku {
    std::string vlevo, vpravo;
    bool cislo = false; // the value printed as a number, a blank for its sign before it
    bool tucne = false;
    bool zlom = false;  // a block longer than a page may go on to the next before this line
};
using BlokTisku = std::vector<RadekTisku>;

// Blocks kept whole on their page: one that would not fit the rest of a page starts the
// next; one longer than a page goes on at its break points, each part kept whole. Every
// page of a printout of more than one opens with its number.
void vytiskniBloky(PrintSurface& p, const std::vector<BlokTisku>& bloky) {
    constexpr int zahlaviPrvni = 3, zahlaviDalsi = 2;
    struct Cast {
        const RadekTisku* od;
        std::size_t radku;
        int strana;
    };
    std::vector<Cast> casti;
    int stran = 1, radek = zahlaviPrvni;
    auto umisti = [&](const RadekTisku* od, std::size_t radku) {
        const int n = static_cast<int>(radku);
        if (radek + n > radkuTiskuPostupneho && radek > zahlaviDalsi) {
            ++stran;
            radek = zahlaviDalsi;
        }
        casti.push_back({od, radku, stran});
        radek += n;
    };
    for (const auto& b : bloky) {
        if (static_cast<int>(b.size()) <= radkuTiskuPostupneho - zahlaviDalsi) {
            umisti(b.data(), b.size());
            continue;
        }
        for (std::size_t i = 0, j; i < b.size(); i = j) {
            for (j = i + 1; j < b.size() && !b[j].zlom;) ++j;
            umisti(b.data() + i, j - i);
        }
    }
    auto zahlavi = [&](int s) {
        if (stran > 1) p.tab(65).text("Strana " + std::to_string(s) + " z " + std::to_string(stran));
        p.endLine();
        for (int i = 1; i < (s == 1 ? zahlaviPrvni : zahlaviDalsi); ++i) p.endLine();
    };
    zahlavi(1);
    for (std::size_t i = 0; i < casti.size(); ++i) {
        if (i > 0 && casti[i].strana != casti[i - 1].strana) {
            p.newPage();
            zahlavi(casti[i].strana);
        }
        for (const RadekTisku* r = casti[i].od; r != casti[i].od + casti[i].radku; ++r) {
            if (r->tucne) p.fontBold(true);
            if (!r->vlevo.empty()) p.tab(5).text(r->vlevo);
            if (!r->vpravo.empty()) {
                p.tab(65);
                if (r->cislo) p.number(r->vpravo);
                else p.text(r->vpravo);
            }
            if (r->tucne) p.fontBold(false);
            p.endLine();
        }
    }
    p.endDoc();
}

BlokTisku blok(const RadkyVyuctovani& radky) {
    BlokTisku b = {{std::string(report::hvezdickyTisku), {}}, {}};
    for (const auto& r : radky) b.push_back({r.popis, r.hodnota, false, r.tucne});
    b.push_back({});
    return b;
}

// One period of a payment's delay as its block prints it.
struct ObdobiTisku {
    std::string od, doDne, dny, sazba, urok;
};

// A payment's block: each of its periods (one, but under the half-year rule), the amount
// paid in each.
BlokTisku blokUhrady(const std::string& uhrada, const std::vector<ObdobiTisku>& obdobi) {
    BlokTisku b = {{std::string(report::hvezdickyTisku), {}}, {}};
    for (const auto& o : obdobi) {
        b.push_back({"Úrok z prodlení ode dne:", o.od, false, false, b.size() > 2});
        b.push_back({"Úrok z prodlení ke dni:", o.doDne});
        b.push_back({"Počet dnů prodlení:", o.dny, true});
        b.push_back({"Částečná výše úhrady:", uhrada});
        b.push_back({"Úroková sazba:", o.sazba});
        b.push_back({"Úrok z prodlení:", o.urok});
        b.push_back({});
    }
    return b;
}

} // namespace

void vytiskniPostupny(PrintSurface& p, const ModPromenne& mp, const VypocetPostupny& v, int druhIndex,
                      const RegionalSettings& rs) {
    std::vector<BlokTisku> bloky = {{{std::string(report::nadpis), {}}, {}}};
    if (v.vyuctovani()) {
        const VyuctovaniDluhu& s = v.vyuctovani()->vysledek;
        bloky.back().push_back({std::string(radekZapocteni(v.vyuctovani()->zapocteni)), {}});
        bloky.back().push_back({});
        for (const auto& r : radkyDluhu(s, v.jistina(), mp.datSplatnost, v.textSazby(s), rs))
            bloky.back().push_back({r.popis, r.hodnota});
        bloky.back().push_back({});
        for (const auto& e : s.udalosti) bloky.push_back(blok(radkyUdalosti(e, s, rs)));
        BlokTisku souhrn;
        for (const auto& r : radkySouhrnu(s, rs)) souhrn.push_back({r.popis, r.hodnota, false, r.tucne});
        bloky.push_back(std::move(souhrn));
        vytiskniBloky(p, bloky);
        return;
    }
    const bool poObdobich = report::poObdobich(druhIndex, mp.zakonnaSazba);
    const std::string sazba = report::textSazby(mp.sngSazba,
                                                druhIndex == pozice::Diskontni  ? druh::Diskontni
                                                : druhIndex == pozice::Zakonny ? druh::Zakonny
                                                                                : std::string_view(mp.strDruhSazby),
                                                rs);
    for (std::size_t i = 0; i < v.List1.size(); ++i) {
        std::vector<ObdobiTisku> obdobi;
        if (poObdobich) {
            // The half-year's rate is a yearly percentage, as the discount kind's.
            for (const auto& o : v.obdobiUhrad.at(i))
                obdobi.push_back({o.od, o.doDne, o.dny, o.sazba + " %", formatCurrency(o.urok, rs)});
        } else {
            const double urok = i < v.List4.size() ? naDouble(v.List4[i], rs) : 0;
            obdobi.push_back({report::prvniDenProdleni(mp.datSplatnost, rs), v.List2[i], std::to_string(v.dnyUhrad[i]),
                              sazba, formatCurrency(urok, rs)});
        }
        bloky.push_back(blokUhrady(formatCurrency(naMenu(v.List1[i], rs), rs), obdobi));
    }
    bloky.push_back({{}, {"Úrok z prodlení celkem :", formatCurrency(v.celkem(), rs), false, true}});
    vytiskniBloky(p, bloky);
}
