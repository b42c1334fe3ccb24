#include "TabulkaPolozek.h"

#include "ProstyText.h"
#include "SazbaRocne.h"
#include "TextForms.h"

#include <algorithm>

using namespace kalvion;

namespace {
// Where each column starts, or for a right-aligned one where it ends.
constexpr int cislo = 6, castkaDo = 35, splatnost = 37, zaplaceno = 48, dnuDo = 63, sazbaDo = 72, urok = 74;
} // namespace

void zahlaviPolozek(PrintSurface& p) {
    p.tab(cislo).text("Faktura číslo");
    vpravo(p, castkaDo, "Částka");
    p.tab(splatnost).text("Splatná");
    p.tab(zaplaceno).text("Uhrazená");
    vpravo(p, dnuDo, "Dnů");
    vpravo(p, sazbaDo, "Sazba %");
    p.tab(urok).text("Úrok z prod.");
}

void polozka(PrintSurface& p, const PolozkaHromadneFaktury& x, const RegionalSettings& rs) {
    // The typed number is one line, cut short of the amount beside it.
    const std::string castka = formatCurrency(x.castka, rs);
    p.tab(cislo).text(prostyText(x.cislo, static_cast<std::size_t>(std::max(1, castkaDo - pocetZnaku(castka) - 1 - cislo))));
    vpravo(p, castkaDo, castka);
    p.tab(splatnost).text(textDatum(x.splatnost, rs));
    p.tab(zaplaceno).text(x.zaplaceno ? textDatum(*x.zaplaceno, rs) : std::string("neuhrazeno"));
    vpravo(p, dnuDo, std::to_string(x.dny));
    // The half-year rule has a rate for each half-year of the delay, not one.
    vpravo(p, sazbaDo, x.sazba ? textSazbyRocne(x.druh, *x.sazba, rs) : std::string("2T REPO"));
    p.tab(urok).text(formatCurrency(x.urok, rs));
}

void soucetPolozek(PrintSurface& p, const std::string& popis, Currency castka, Currency urokCelkem,
                   const RegionalSettings& rs) {
    p.tab(cislo).text(popis);
    vpravo(p, castkaDo, formatCurrency(castka, rs));
    p.tab(urok).text(formatCurrency(urokCelkem, rs));
}
