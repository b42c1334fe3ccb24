#include "VypocetRadku.h"

#include "CteniPoli.h"
#include "TextForms.h"
#include "Rounding.h"
#include "RuntimeError.h"


namespace kalvion::davka {

namespace {
std::string uvozene(std::string_view t) { return "„" + std::string(t) + "“"; }
} // namespace

std::string_view textDruhu(int index) { return druhySazby[index]; }

VypocetRadku::VypocetRadku(const PodkladySazeb& sazby, VolbyVypoctu volby)
    : sazby_(sazby), volby_(std::move(volby)), rs_(RegionalSettings::czech()) {}

void VypocetRadku::spocti(const ZadaniRadku& z, VysledekRadku& v) {
    v.chyba.clear();
    v.zaklad = {};
    v.druh = -1;
    v.sazba.reset();
    v.dny = 0;
    v.urok = 0;
    v.celkem = Currency();
    hlaseni_.prvni.clear();
    try {
        vypocti(z, v);
    } catch (const RuntimeError& e) {
        v.chyba = e.number() == chyba::Preteceni ? "Přetečení: částka nebo úrok je mimo rozsah"
                                                 : textChyby(e.number(), e.description(), "spocti", "VypocetRadku");
    }
    if (v.chyba.empty() && !hlaseni_.prvni.empty()) v.chyba = hlaseni_.prvni;
    if (!v.chyba.empty()) v.zaklad = {};
}

namespace {

// An amount whose only separator is a dot before exactly three digits: a thousand
// grouped the continental way and a decimal point read the same.
bool nejednoznacna(std::string_view t) {
    t = orizni(t);
    const auto tecka = t.find('.');
    if (tecka == std::string_view::npos || t.find_first_of(",. \t", tecka + 1) != std::string_view::npos) return false;
    if (t.size() - tecka - 1 != 3) return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != tecka && !(t[i] >= '0' && t[i] <= '9') && !(i == 0 && (t[i] == '-' || t[i] == '+'))) return false;
    return tecka > 0 && t[tecka - 1] >= '0' && t[tecka - 1] <= '9';
}

} // namespace

void VypocetRadku::vypocti(const ZadaniRadku& z, VysledekRadku& v) {
    auto datum = [&](std::string_view text, const char* chybi, const char* nazev) -> std::optional<Date> {
        if (orizni(text).empty()) {
            v.chyba = chybi;
            return std::nullopt;
        }
        auto d = ctiDatumPole(text);
        if (!d) v.chyba = std::string(nazev) + " " + uvozene(orizni(text)) + " nelze přečíst";
        return d;
    };
    const auto splatnost = datum(z.splatnost, "Chybí datum splatnosti", "Datum splatnosti");
    if (!splatnost) return;
    const auto zaplaceni = datum(z.zaplaceni, "Chybí datum zaplacení", "Datum zaplacení");
    if (!zaplaceni) return;

    int druhIndex = volby_.druh;
    if (!orizni(z.druh).empty()) {
        const auto d = ctiDruh(z.druh);
        if (!d) {
            v.chyba = "Neznámý druh sazby " + uvozene(orizni(z.druh));
            return;
        }
        druhIndex = *d;
    }

    if (orizni(z.castka).empty()) {
        v.chyba = "Chybí dlužná částka";
        return;
    }
    if (nejednoznacna(z.castka)) {
        const std::string t(orizni(z.castka));
        std::string bezTecky = t, sCarkou = t;
        bezTecky.erase(bezTecky.find('.'), 1);
        sCarkou[sCarkou.find('.')] = ',';
        v.chyba = "Částka " + t + " není jednoznačná: napište " + bezTecky + " nebo " + sCarkou;
        return;
    }
    const auto castka = ctiCastku(z.castka);
    if (!castka) {
        v.chyba = "Dlužnou částku " + uvozene(orizni(z.castka)) + " nelze přečíst";
        return;
    }
    if (*castka <= Currency()) {
        v.chyba = "Dlužná částka musí být větší než nula";
        return;
    }

    ZadaniDluhu zadani;
    zadani.splatnost = *splatnost;
    zadani.zaplaceni = *zaplaceni;
    zadani.castka = castka->toDouble();
    zadani.druh = druhIndex;
    zadani.zaokrouhleni = volby_.zaokrouhleni;
    if (!sazbaZeSouboru(druhIndex)) {
        const std::string_view sazba = orizni(z.sazba).empty() ? std::string_view(volby_.sazba) : z.sazba;
        if (orizni(sazba).empty()) {
            v.chyba = "Chybí výše sazby";
            return;
        }
        if (sazba != posledniSazbaText_) {
            posledniSazbaText_.assign(sazba);
            posledniSazba_ = ctiSazbu(sazba);
        }
        if (!posledniSazba_) {
            v.chyba = "Výši sazby " + uvozene(orizni(sazba)) + " nelze přečíst";
            return;
        }
        if (!(*posledniSazba_ > 0)) {
            v.chyba = "Sazba musí být větší než nula";
            return;
        }
        zadani.sazba = posledniSazba_;
    }

    // The rates of the files are looked up once per due date, for the kind the due date demands.
    static const Splatnost zadne;
    const Splatnost* s = &zadne;
    const int pozadovany = prepnutiDruhu(*splatnost, druhIndex) ? prepnutiDruhu(*splatnost, druhIndex)->index : druhIndex;
    if (pozadovany == pozice::Diskontni || pozadovany == pozice::Zakonny)
        s = &splatnosti_(*splatnost, [&] {
            Splatnost n;
            n.sazby = sazbySplatnosti(*splatnost, sazby_.repo, sazby_.cnb, rs_);
            n.zaklad = n.sazby.zakonna.zaklad();
            return n;
        });
    // The half-year periods of a pair of dates are worked out once, too.
    const ObdobiProdleni* obdobi = nullptr;
    if (pozadovany == pozice::Repo || (pozadovany == pozice::Zakonny && s->sazby.zakonna.pololetni())) {
        const auto den = [](Date d) { return static_cast<std::uint32_t>(d.time_since_epoch().count()); };
        const std::uint64_t klic = std::uint64_t{den(*splatnost)} << 32 | den(*zaplaceni);
        if (obdobi_.size() > 65536) obdobi_.clear();
        auto [it, nove] = obdobi_.try_emplace(klic);
        if (nove) obdobiProdleni(sazby_.repo, *splatnost, *zaplaceni, rs_, it->second);
        obdobi = &it->second;
    }
    vypoctiDluh(zadani, sazby_.repo, sazby_.cnb, rs_, hlaseni_, &s->sazby, dluh_, obdobi);
    const VysledekDluhu& d = dluh_;
    v.druh = d.druh;
    v.dny = d.dny;

    // A refusal names the day that causes it.
    const auto sDnem = [&](std::string_view duvod, const char* popis, Date den) {
        v.chyba = std::string(duvod) + " (" + popis + " " + textDatum(den, rs_) + ")";
    };
    switch (d.stav) {
    case StavDluhu::Urok:
    case StavDluhu::BezProdleni: break;
    case StavDluhu::BezDiskontniSazby:
    case StavDluhu::RepoNenalezena: sDnem(d.duvod, "splatnost", *splatnost); return;
    case StavDluhu::RepoVysokeDatum: sDnem(d.duvod, "zaplaceno", *zaplaceni); return;
    case StavDluhu::ZakonnaNeznama: sDnem(d.duvod, "první den prodlení", d.zakonna.prvniDen); return;
    case StavDluhu::BezSazby:
    case StavDluhu::NeznamyDruh: v.chyba = "Neznámý druh sazby"; return;
    }
    if (d.stav == StavDluhu::Urok && !d.pololetni) v.sazba = d.sazba;
    if (d.stav == StavDluhu::Urok && d.druh == pozice::Zakonny) v.zaklad = s->zaklad;
    v.urok = d.urok;
    v.celkem = Currency::fromDouble(v.urok) + *castka;
}

} // namespace kalvion::davka
