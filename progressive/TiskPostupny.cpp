#include "TiskPostupny.h"

#include "DruhySazby.h"
#include "RadkyVyuctovani.h"
#include "Numeric.h"
#include "Report.h"
#include "TextForms.h"

using namespace kalvion;

std::string rozvinTabulatory(std::string_view text) {
    std::string out;
    int sloupec = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\t') {
            const int mezery = 8 - sloupec % 8;
            out.append(static_cast<std::size_t>(mezery), ' ');
            sloupec += mezery;
            continue;
        }
        out += static_cast<char>(c);
        if (c == '\n' || c == '\r') sloupec = 0;
        else if ((c & 0xC0) != 0x80) ++sloupec;
    }
    return out;
}

namespace {

struct RadekTisku {
    std::string vlevo, vpravo;
    bool cislo = false; // the value printed as a number, a blank for its sign before it
    bool tucne = false;
};
using BlokTisku = std::vector<RadekTisku>;

// Blocks kept whole on their page: one that would not fit the rest of a page starts the
// next. Every page of a printout of more than one opens with its number.
void vytiskniBloky(PrintSurface& p, const std::vector<BlokTisku>& bloky) {
    constexpr int zahlaviPrvni = 3, zahlaviDalsi = 2;
    std::vector<int> strana(bloky.size());
    int stran = 1, radek = zahlaviPrvni;
    for (std::size_t i = 0; i < bloky.size(); ++i) {
        const int n = static_cast<int>(bloky[i].size());
        if (radek + n > radkuTiskuPostupneho && radek > zahlaviDalsi) {
            ++stran;
            radek = zahlaviDalsi;
        }
        strana[i] = stran;
        radek += n;
    }
    auto zahlavi = [&](int s) {
        if (stran > 1) p.tab(65).text("Strana " + std::to_string(s) + " z " + std::to_string(stran));
        p.endLine();
        for (int i = 1; i < (s == 1 ? zahlaviPrvni : zahlaviDalsi); ++i) p.endLine();
    };
    zahlavi(1);
    for (std::size_t i = 0; i < bloky.size(); ++i) {
        if (i > 0 && strana[i] != strana[i - 1]) {
            p.newPage();
            zahlavi(strana[i]);
        }
        for (const auto& r : bloky[i]) {
            if (r.tucne) p.fontBold(true);
            if (!r.vlevo.empty()) p.tab(5).text(r.vlevo);
            if (!r.vpravo.empty()) {
                p.tab(65);
                if (r.cislo) p.number(r.vpravo);
                else p.text(r.vpravo);
            }
            if (r.tucne) p.fontBold(false);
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

} // namespace

void vytiskniPostupny(PrintSurface& p, const ModPromenne& mp, const VypocetPostupny& v, int druhIndex,
                      const RegionalSettings& rs) {
    if (report::poObdobich(druhIndex, mp.zakonnaSazba) && !v.vyuctovani()) {
        p.endLine();
        p.text(rozvinTabulatory(mp.strRadek));
        p.endLine();
        p.endDoc();
        return;
    }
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
    const std::string sazba = report::textSazby(mp.sngSazba,
                                                druhIndex == pozice::Diskontni  ? druh::Diskontni
                                                : druhIndex == pozice::Zakonny ? druh::Zakonny
                                                                                : std::string_view(mp.strDruhSazby),
                                                rs);
    for (std::size_t i = 0; i < v.List1.size(); ++i) {
        const double urok = i < v.List4.size() ? naDouble(v.List4[i], rs) : 0;
        bloky.push_back({{std::string(report::hvezdickyTisku), {}},
                         {},
                         {"Úrok z prodlení ode dne:", report::prvniDenProdleni(mp.datSplatnost, rs)},
                         {"Úrok z prodlení ke dni:", v.List2[i]},
                         {"Počet dnů prodlení:", std::to_string(v.dnyUhrad[i]), true},
                         {"Částečná výše úhrady:", formatCurrency(naMenu(v.List1[i], rs), rs)},
                         {"Úroková sazba:", sazba},
                         {"Úrok z prodlení:", formatCurrency(urok, rs)},
                         {}});
    }
    bloky.push_back({{}, {"Úrok z prodlení celkem :", formatCurrency(v.celkem(), rs), false, true}});
    vytiskniBloky(p, bloky);
}
