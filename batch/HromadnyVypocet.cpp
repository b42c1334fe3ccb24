#include "HromadnyVypocet.h"

#include "CteniPoli.h"
#include "Davka.h"
#include "SazbaRocne.h"
#include "RuntimeError.h"
#include "TextForms.h"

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

bool RadekHromadny::neuhrazeno() const { return orizni(zaplaceno).empty(); }

int RadekHromadny::druhIndex() const {
    const auto d = ctiDruh(druh);
    return d ? *d : -1;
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

void HromadnyVypocet::spoctiRadek(RadekHromadny& r) {
    // An invoice not paid yet bears interest to the day the penalty invoice is issued.
    const std::string_view zaplaceno = r.neuhrazeno() ? std::string_view(dnesText_) : std::string_view(r.zaplaceno);
    vypocet_->spocti({r.castka, r.splatnost, zaplaceno, r.druh, r.sazba}, r.v);
    r.urok = r.v.chyba.empty() ? naHalere(r.v.urok) : Currency();
}

void HromadnyVypocet::sectiCelkem() {
    celkemCastka_ = celkemUrok_ = Currency();
    vypoctenych_ = 0;
    for (const auto& r : radky_) {
        if (!r.vypocten()) continue;
        ++vypoctenych_;
        celkemCastka_ += r.v.celkem - Currency::fromDouble(r.v.urok);
        celkemUrok_ += r.urok;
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
    const bool jinyDen = dnes != dnes_;
    if (!jinyRezim && !jinyDen) return false;
    dnes_ = dnes;
    dnesText_ = textDatum(dnes, cesky());
    if (jinyRezim) {
        zaokrouhleni_ = zaokrouhleni;
        novyVypocetRadku();
    }
    for (auto& r : radky_)
        if (jinyRezim || r.neuhrazeno()) spoctiRadek(r);
    sectiCelkem();
    return true;
}

std::optional<std::size_t> HromadnyVypocet::prvniChybny() const {
    for (std::size_t i = 0; i < radky_.size(); ++i)
        if (!radky_[i].vypocten()) return i;
    return std::nullopt;
}

SouhrnImportu HromadnyVypocet::importuj(std::istream& vstup) {
    CteniTabulky tabulka(vstup);
    const Zahlavi& z = tabulka.zahlavi();
    SouhrnImportu souhrn;
    std::vector<RadekHromadny> nove;
    while (tabulka.dalsi()) {
        RadekHromadny r;
        r.cislo = tabulka.pole(z.oznaceni);
        r.castka = tabulka.pole(z.castka);
        r.splatnost = tabulka.pole(z.splatnost);
        r.zaplaceno = tabulka.pole(z.zaplaceni);
        r.druh = tabulka.pole(z.druh);
        r.sazba = tabulka.pole(z.sazba);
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
    ZapisVysledku zapis(vystup, FormatVystupu::Csv, {"oznaceni", "castka", "splatnost", "zaplaceno", "druh"}, ';', true);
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
        const std::string urok = ok ? formatCurrency(r.urok, rs) : std::string();
        const std::string celkem = ok ? formatCurrency(r.v.celkem, rs) : std::string();
        // To the haléř as the window shows it, and to the four places money keeps where the
        // amount has more: the saved table reads back to the same figures.
        const std::string castkaText =
            !castka ? r.castka : castka->raw() % 100 == 0 ? formatCurrency(*castka, rs) : textMeny(*castka, rs);
        const std::string splatnostText = splatnost ? textDatum(*splatnost, cesky()) : r.splatnost;
        const std::string zaplacenoText = zaplaceno ? textDatum(*zaplaceno, cesky()) : r.zaplaceno;
        zapis.zaznam({r.cislo, castkaText, splatnostText, zaplacenoText, druh},
                     {dny, sazba, urok, celkem, ok ? r.v.zaklad : std::string_view(), r.chyba()});
    }
    zapis.dokonci();
}

} // namespace kalvion
