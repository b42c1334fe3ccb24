#include "HromadnyVypocet.h"

#include "CteniPoli.h"
#include "Davka.h"
#include "SazbaRocne.h"
#include "RuntimeError.h"
#include "TextForms.h"

#include <algorithm>
#include <span>
#include <unordered_set>

namespace kalvion {

using namespace davka;

namespace {
// How the table writes dates: the form every reader of it takes.
const RegionalSettings& cesky() {
    static const RegionalSettings rs = RegionalSettings::czech();
    return rs;
}
} // namespace

Currency naHalere(double urok) {
    const RegionalSettings& rs = cesky();
    return *ctiCastku(formatFixed(urok, rs));
}

bool RadekHromadny::neuhrazeno() const { return uhrady.empty() && orizni(zaplaceno).empty(); }

int RadekHromadny::druhIndex() const {
    const auto d = ctiDruh(druh);
    return d ? *d : -1;
}

std::string RadekHromadny::poznamka() const {
    std::string t;
    const auto pridej = [&](std::string_view x) {
        if (x.empty()) return;
        if (!t.empty()) t += "; ";
        t += x;
    };
    // The discount kind ended with the delays of 28.4.2005, the repo kind began then.
    const int zvoleny = druhIndex();
    if (v.druh >= 0 && v.druh != zvoleny && (zvoleny == pozice::Diskontni || zvoleny == pozice::Repo))
        pridej("Počítáno " + std::string(v.druh == pozice::Repo ? "dle Repo sazby ČNB, splatnost od "
                                                                 : "dle Diskontní sazby ČNB, splatnost před ") +
               std::to_string(zmenaPravidlaDen) + "." + std::to_string(zmenaPravidlaMesic) + "." +
               std::to_string(zmenaPravidlaRok));
    pridej(zaklad);
    pridej(s.poznamka);
    // Paid beyond all that is owed: the debtor has money to get back.
    if (s.preplatek > Currency()) pridej("přeplatek " + formatCurrency(s.preplatek, RegionalSettings::czech()));
    return t;
}

HromadnyVypocet::HromadnyVypocet(const PodkladySazeb& sazby, std::string zaokrouhleni, Date dnes)
    : sazby_(sazby), zaokrouhleni_(std::move(zaokrouhleni)), dnes_(dnes), dnesText_(textDatum(dnes, cesky())) {
    novyVypocetRadku();
}

void HromadnyVypocet::novyVypocetRadku() {
    VolbyVypoctu volby;
    volby.zaokrouhleni = zaokrouhleni_;
    vypocet_ = std::make_unique<VypocetRadku>(sazby_, volby);
}

void HromadnyVypocet::noveSazby() {
    // The row calculation keeps what it found by due date: it starts afresh.
    novyVypocetRadku();
    prepoctiVse();
}

HromadnyVypocet::~HromadnyVypocet() = default;

namespace {
// Why a typed payment cannot be set off, empty when it can.
std::string chybaUhrady(const UhradaRadku& u, std::size_t i, Uhrada& out) {
    const std::string kde = "Úhrada " + std::to_string(i + 1) + ": ";
    if (orizni(u.datum).empty()) return kde + "chybí datum úhrady";
    const auto den = ctiDatumPole(u.datum);
    if (!den) return kde + "Datum úhrady „" + std::string(orizni(u.datum)) + "“ nelze přečíst";
    if (orizni(u.castka).empty()) return kde + "chybí částka úhrady";
    const auto kolik = bezPreteceni([&] { return ctiCastku(u.castka); });
    if (!kolik) return kde + "Částku úhrady „" + std::string(orizni(u.castka)) + "“ nelze přečíst";
    if (*kolik <= Currency()) return kde + "Částka úhrady musí být větší než nula";
    out = {*den, *kolik};
    return {};
}
} // namespace

void HromadnyVypocet::spoctiRadek(RadekHromadny& r) {
    VysledekRadku& v = r.v;
    v = {};
    r.urok = r.uhrazeno = Currency();
    r.splaceno.reset();
    r.zaklad.clear();
    uhrady_.clear();
    for (std::size_t i = 0; i < r.uhrady.size(); ++i) {
        // A payment whose both cells were emptied is none.
        if (orizni(r.uhrady[i].datum).empty() && orizni(r.uhrady[i].castka).empty()) continue;
        Uhrada u;
        v.chyba = chybaUhrady(r.uhrady[i], i, u);
        if (!v.chyba.empty()) return;
        uhrady_.push_back(u);
    }
    // A paid date without payments is one payment of the whole amount on that day.
    VolbyVyuctovani vv;
    vv.keDni = dnes_;
    vv.zapocteni = zapocteni_;
    vv.naklady = naklady_;
    vypocet_->vyuctuj({r.castka, r.splatnost, r.zaplaceno, r.druh, r.sazba}, !r.uhrady.empty() ? &uhrady_ : nullptr,
                      vv, r.s);
    const VyuctovaniDluhu& s = r.s;
    if (!s.spocteno()) {
        v.chyba = s.duvod.empty() ? std::string("Neznámý druh sazby") : s.duvod;
        return;
    }
    const VysledekDluhu& d = s.dluh;
    const Date splatnost = *ctiDatumPole(r.splatnost);
    for (const UdalostVyuctovani& e : s.udalosti) {
        r.uhrazeno += e.platba;
        if (!r.splaceno && !e.keDni && e.jistinaZbyva.isZero()) r.splaceno = e.den;
    }
    // The principal bears interest until it is paid off, or to the table's day.
    const Date konec = r.splaceno ? *r.splaceno : dnes_;
    v.dny = std::max(0L, dnyMezi(splatnost, konec));
    const auto p = prepnutiDruhu(splatnost, r.druhIndex());
    v.druh = s.stav == StavDluhu::Urok ? d.druh : p ? p->index : r.druhIndex();
    // Paid off by the due date: no delay, so no rate was applied.
    if (s.stav == StavDluhu::Urok && v.dny > 0) {
        if (!d.pololetni) v.sazba = d.sazba;
        if (d.druh == pozice::Zakonny && d.zakonna.znama) r.zaklad = d.zakonna.zaklad();
    }
    r.urok = s.urokCelkem;
    v.urok = s.urokCelkem.toDouble();
    v.celkem = *ctiCastku(r.castka) + s.urokCelkem;
}

void HromadnyVypocet::sectiCelkem() {
    celkemCastka_ = celkemUrok_ = celkemUhrazeno_ = celkemUrokUhrazen_ = celkemUrokZbyva_ = celkemJistinaZbyva_ =
        celkemNakladyZbyva_ = Currency();
    vypoctenych_ = 0;
    for (const auto& r : radky_) {
        if (!r.vypocten()) continue;
        ++vypoctenych_;
        celkemCastka_ += r.v.celkem - r.urok;
        celkemUrok_ += r.urok;
        celkemUhrazeno_ += r.uhrazeno;
        celkemUrokUhrazen_ += r.s.urokUhrazen;
        celkemUrokZbyva_ += r.s.urokZbyva;
        celkemJistinaZbyva_ += r.s.jistinaZbyva;
        celkemNakladyZbyva_ += r.s.nakladyZbyva;
    }
}

void HromadnyVypocet::prepocti(std::size_t i) {
    radky_[i].chybaCteni.clear();
    spoctiRadek(radky_[i]);
    sectiCelkem();
}

void HromadnyVypocet::prepoctiVse() {
    for (auto& r : radky_) spoctiRadek(r);
    sectiCelkem();
}

bool HromadnyVypocet::nastav(const std::string& zaokrouhleni, Date dnes) {
    const bool jinyRezim = zaokrouhleni != zaokrouhleni_;
    if (!jinyRezim && dnes == dnes_) return false;
    dnes_ = dnes;
    dnesText_ = textDatum(dnes, cesky());
    if (jinyRezim) {
        zaokrouhleni_ = zaokrouhleni;
        novyVypocetRadku();
    }
    // A payment after the statement day is not counted yet: a paid row may change too.
    prepoctiVse();
    return true;
}

bool HromadnyVypocet::nastavZapocteni(Zapocteni z, bool naklady) {
    if (z == zapocteni_ && naklady == naklady_) return false;
    zapocteni_ = z;
    naklady_ = naklady;
    prepoctiVse();
    return true;
}

bool HromadnyVypocet::vyuctovani() const {
    if (zapocteni_ != Zapocteni::NaJistinu || naklady_) return true;
    for (const auto& r : radky_)
        if (!r.uhrady.empty()) return true;
    return false;
}

std::optional<std::size_t> HromadnyVypocet::prvniChybny() const {
    for (std::size_t i = 0; i < radky_.size(); ++i)
        if (!radky_[i].vypocten()) return i;
    return std::nullopt;
}

namespace {
// The column of the partial payments, which the command's table of debts does not know.
int sloupecUhrad(const Zahlavi& z) {
    for (std::size_t i = 0; i < z.nazvy.size(); ++i) {
        std::string n(orizni(z.nazvy[i]));
        for (char& c : n)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (n == "uhrady" || n == "úhrady" || n == "Úhrady") return static_cast<int>(i);
    }
    return -1;
}
} // namespace

std::string textUhrad(const std::vector<UhradaRadku>& uhrady) {
    const RegionalSettings rs = cislaVystupu(FormatVystupu::Csv);
    std::string t;
    for (const UhradaRadku& u : uhrady) {
        // Readable values in the one form every reader takes, the rest as typed.
        const auto den = ctiDatumPole(u.datum);
        const auto kolik = bezPreteceni([&] { return ctiCastku(u.castka); });
        if (!t.empty()) t += "; ";
        t += den ? textDatum(*den, cesky()) : std::string(orizni(u.datum));
        t += ": ";
        t += !kolik ? std::string(orizni(u.castka)) : kolik->raw() % 100 == 0 ? formatCurrency(*kolik, rs) : textMeny(*kolik, rs);
    }
    return t;
}

std::vector<UhradaRadku> ctiUhradyRadku(std::string_view text) {
    std::vector<UhradaRadku> uhrady;
    while (!orizni(text).empty()) {
        const auto konec = text.find(';');
        const std::string_view u = text.substr(0, konec);
        text = konec == std::string_view::npos ? std::string_view() : text.substr(konec + 1);
        const auto dvojtecka = u.find(':');
        UhradaRadku x{std::string(orizni(u.substr(0, dvojtecka))),
                      dvojtecka == std::string_view::npos ? std::string() : std::string(orizni(u.substr(dvojtecka + 1)))};
        if (!x.datum.empty() || !x.castka.empty()) uhrady.push_back(std::move(x));
    }
    return uhrady;
}

SouhrnImportu HromadnyVypocet::importuj(std::istream& vstup, bool bezOpakovanych) {
    CteniTabulky tabulka(vstup);
    const Zahlavi& z = tabulka.zahlavi();
    const int uhrady = sloupecUhrad(z);
    SouhrnImportu souhrn;
    std::unordered_set<std::string> cisla;
    if (bezOpakovanych)
        for (const auto& r : radky_)
            if (!orizni(r.cislo).empty()) cisla.emplace(orizni(r.cislo));
    std::vector<RadekHromadny> nove;
    while (tabulka.dalsi()) {
        if (bezOpakovanych && cisla.contains(std::string(orizni(tabulka.pole(z.oznaceni))))) {
            ++souhrn.opakovanych;
            continue;
        }
        RadekHromadny r;
        r.cislo = tabulka.pole(z.oznaceni);
        r.castka = tabulka.pole(z.castka);
        r.splatnost = tabulka.pole(z.splatnost);
        r.zaplaceno = tabulka.pole(z.zaplaceni);
        r.druh = tabulka.pole(z.druh);
        r.sazba = tabulka.pole(z.sazba);
        r.uhrady = ctiUhradyRadku(tabulka.pole(uhrady));
        if (orizni(r.druh).empty()) r.druh = std::to_string(druhZakonny);
        else if (const auto d = ctiDruh(r.druh)) r.druh = std::to_string(*d);
        spoctiRadek(r);
        // What the command refuses beyond the calculation, the table refuses too.
        r.chybaCteni = tabulka.vada();
        ++souhrn.radku;
        if (!r.vypocten()) ++souhrn.chybnych;
        nove.push_back(std::move(r));
    }
    radky_.insert(radky_.end(), std::make_move_iterator(nove.begin()), std::make_move_iterator(nove.end()));
    sectiCelkem();
    souhrn.vynechanySoucet = tabulka.vynechanySoucet();
    return souhrn;
}

void HromadnyVypocet::exportuj(std::ostream& vystup) const {
    // A write that fails stops the table there; the stream stays failed for the caller to report.
    try {
        zapisRadky(vystup);
    } catch (const ChybaZapisu&) {
    }
}

void HromadnyVypocet::zapisRadky(std::ostream& vystup) const {
    const RegionalSettings rs = cislaVystupu(FormatVystupu::Csv);
    const bool vyuct = vyuctovani();
    std::vector<std::string> vstupni{"oznaceni", "castka", "splatnost", "zaplaceno", "druh"};
    if (vyuct) vstupni.push_back("uhrady");
    // A table of statements: the days, then the command's columns of a statement.
    std::vector<std::string_view> sloupce;
    if (vyuct) {
        sloupce.push_back("dny");
        sloupce.insert(sloupce.end(), std::begin(sloupceVyuctovani), std::end(sloupceVyuctovani));
    }
    ZapisVysledku zapis(vystup, FormatVystupu::Csv, vstupni, ';', true,
                        vyuct ? std::span<const std::string_view>(sloupce) : std::span<const std::string_view>(vysledkoveSloupce));
    std::string penize[9];
    for (const auto& r : radky_) {
        // Readable values in the one form every reader takes; the rest, an amount or a rate
        // beyond the range of money included, as typed.
        const auto castka = bezPreteceni([&] { return ctiCastku(r.castka); });
        const auto splatnost = ctiDatumPole(r.splatnost);
        const auto zaplaceno = ctiDatumPole(r.zaplaceno);
        const int d = r.druhIndex();
        const std::string druh = d >= 0 ? std::string(textDruhu(d)) : r.druh;
        const bool ok = r.vypocten();
        // The rate typed for kinds 0–3 is the rate used: written back, it reads in again.
        std::string sazba;
        if (d >= 0 && d <= 3) {
            const auto s = bezPreteceni([&] { return ctiSazbu(r.sazba); });
            sazba = s ? textSingle(*s, rs) : r.sazba;
        } else if (ok && r.v.sazba) {
            sazba = textSazbyRocne(r.v.druh, *r.v.sazba, rs);
        }
        const std::string dny = ok ? std::to_string(r.v.dny) : std::string();
        // To the haléř as the window shows it, and to the four places money keeps where the
        // amount has more: the saved table reads back to the same figures.
        const std::string castkaText =
            !castka ? r.castka : castka->raw() % 100 == 0 ? formatCurrency(*castka, rs) : textMeny(*castka, rs);
        const std::string splatnostText = splatnost ? textDatum(*splatnost, cesky()) : r.splatnost;
        const std::string zaplacenoText = zaplaceno ? textDatum(*zaplaceno, cesky()) : r.zaplaceno;
        const std::string_view zaklad = ok ? std::string_view(r.zaklad) : std::string_view();
        if (!vyuct) {
            const std::string urok = ok ? formatCurrency(r.urok, rs) : std::string();
            const std::string celkem = ok ? formatCurrency(r.v.celkem, rs) : std::string();
            zapis.zaznam({r.cislo, castkaText, splatnostText, zaplacenoText, druh},
                         {dny, sazba, urok, celkem, zaklad, r.chyba()});
            continue;
        }
        const VyuctovaniDluhu& s = r.s;
        const Currency castky[] = {s.urokCelkem,   s.urokUhrazen, s.urokZbyva, s.jistinaZbyva,
                                   s.nakladyZbyva, s.preplatek,   s.celkemZbyva};
        for (std::size_t i = 0; i < std::size(castky); ++i) penize[i] = ok ? formatCurrency(castky[i], rs) : std::string();
        const std::string uhrad = ok ? std::to_string(s.uhrad) : std::string();
        const std::string uhradyText = textUhrad(r.uhrady);
        const std::string_view vysledky[] = {dny,       sazba,     uhrad,     penize[0], penize[1], penize[2], penize[3],
                                             penize[4], penize[5], penize[6], zaklad,    r.chyba()};
        zapis.zaznam({r.cislo, castkaText, splatnostText, zaplacenoText, druh, uhradyText}, vysledky);
    }
    zapis.dokonci();
}

} // namespace kalvion
