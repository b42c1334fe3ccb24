/*
 * Turns the texts of one row into a checked debt and hands it to the interest or the statement
 * calculation. Both public calls pass through pripravZadani, which stops at the first unusable
 * field and gives the reason in words. Refusals by the rate tables, critical messages and thrown
 * runtime errors end up in the same reason text, so a caller has one place to look. Rates by due
 * date, half-year periods and the last rate text are kept between rows, so one object should serve
 * a whole table and its calls must not overlap.
 */
#include "VypocetRadku.h"

#include "CteniPoli.h"
#include "TextForms.h"
#include "Rounding.h"
#include "RuntimeError.h"


namespace kalvion::davka {

namespace {
std::string uvozene(std::string_view t) { return "„" + std::string(t) + "“"; }
} // namespace

// The index is not checked. The -1 that a refused row can leave in VysledekRadku::druh must not be
// passed here.
std::string_view textDruhu(int index) { return druhySazby[index]; }

VypocetRadku::VypocetRadku(const PodkladySazeb& sazby, VolbyVypoctu volby)
    : sazby_(sazby), volby_(std::move(volby)), rs_(RegionalSettings::czech()) {}

void VypocetRadku::spocti(const ZadaniRadku& z, VysledekRadku& v) {
    // The caller may reuse v for row after row, so every field is reset before anything can fail.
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
    // A critical message counts only when the row has no reason yet, so the more exact text from
    // vypocti or the exception stays.
    if (v.chyba.empty() && !hlaseni_.prvni.empty()) v.chyba = hlaseni_.prvni;
    if (!v.chyba.empty()) v.zaklad = {};
}

namespace {

// An amount whose only separator is a dot before exactly three digits: a thousand
// grouped the continental way and a decimal point read the same.
bool nejednoznacna(std::string_view t) {
    t = orizni(t);
    const auto tecka = t.find('.');
    // A second separator settles the reading: "1.234,50" and "1.234.567" are not ambiguous, while
    // "1.234" is.
    if (tecka == std::string_view::npos || t.find_first_of(",. \t", tecka + 1) != std::string_view::npos) return false;
    if (t.size() - tecka - 1 != 3) return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != tecka && !(t[i] >= '0' && t[i] <= '9') && !(i == 0 && (t[i] == '-' || t[i] == '+'))) return false;
    // A digit must stand before the dot: ".500" can only be a decimal number.
    return tecka > 0 && t[tecka - 1] >= '0' && t[tecka - 1] <= '9';
}

} // namespace

bool VypocetRadku::pripravZadani(const ZadaniRadku& z, bool sPlatbou, std::string& chyba, ZadaniDluhu& zadani,
                                 Currency& castkaRadku) {
    auto datum = [&](std::string_view text, const char* chybi, const char* nazev) -> std::optional<Date> {
        if (orizni(text).empty()) {
            chyba = chybi;
            return std::nullopt;
        }
        auto d = ctiDatumPole(text);
        if (!d) chyba = std::string(nazev) + " " + uvozene(orizni(text)) + " nelze přečíst";
        return d;
    };
    const auto splatnost = datum(z.splatnost, "Chybí datum splatnosti", "Datum splatnosti");
    if (!splatnost) return false;
    // A statement needs no payment date: an open invoice has none.
    std::optional<Date> zaplaceni = *splatnost;
    if (sPlatbou || !orizni(z.zaplaceni).empty()) zaplaceni = datum(z.zaplaceni, "Chybí datum zaplacení", "Datum zaplacení");
    if (!zaplaceni) return false;

    int druhIndex = volby_.druh;
    if (!orizni(z.druh).empty()) {
        const auto d = ctiDruh(z.druh);
        if (!d) {
            chyba = "Neznámý druh sazby " + uvozene(orizni(z.druh));
            return false;
        }
        druhIndex = *d;
    }

    if (orizni(z.castka).empty()) {
        chyba = "Chybí dlužná částka";
        return false;
    }
    if (nejednoznacna(z.castka)) {
        const std::string t(orizni(z.castka));
        // Both readings are offered: for "1.234" the message proposes "1234" and "1,234".
        std::string bezTecky = t, sCarkou = t;
        bezTecky.erase(bezTecky.find('.'), 1);
        sCarkou[sCarkou.find('.')] = ',';
        chyba = "Částka " + t + " není jednoznačná: napište " + bezTecky + " nebo " + sCarkou;
        return false;
    }
    const auto castka = ctiCastku(z.castka);
    if (!castka) {
        chyba = "Dlužnou částku " + uvozene(orizni(z.castka)) + " nelze přečíst";
        return false;
    }
    if (*castka <= Currency()) {
        chyba = "Dlužná částka musí být větší než nula";
        return false;
    }

    zadani = {};
    zadani.splatnost = *splatnost;
    zadani.zaplaceni = *zaplaceni;
    zadani.castka = castka->toDouble();
    zadani.druh = druhIndex;
    zadani.zaokrouhleni = volby_.zaokrouhleni;
    // Only kinds whose rate does not come from the files need one here; for the others the row's
    // rate text is not even read. A blank rate falls back to the one in the options.
    if (!sazbaZeSouboru(druhIndex)) {
        const std::string_view sazba = orizni(z.sazba).empty() ? std::string_view(volby_.sazba) : z.sazba;
        if (orizni(sazba).empty()) {
            chyba = "Chybí výše sazby";
            return false;
        }
        // The text is parsed again only when it differs from the last one. The empty initial text
        // cannot match by mistake, as a blank rate was refused above. A failed parse is remembered
        // too.
        if (sazba != posledniSazbaText_) {
            posledniSazbaText_.assign(sazba);
            posledniSazba_ = ctiSazbu(sazba);
        }
        if (!posledniSazba_) {
            chyba = "Výši sazby " + uvozene(orizni(sazba)) + " nelze přečíst";
            return false;
        }
        // Written as a negation so that a NaN, for which every comparison is false, is refused as
        // well.
        if (!(*posledniSazba_ > 0)) {
            chyba = "Sazba musí být větší než nula";
            return false;
        }
        zadani.sazba = posledniSazba_;
    }
    castkaRadku = *castka;
    return true;
}

void VypocetRadku::vypocti(const ZadaniRadku& z, VysledekRadku& v) {
    ZadaniDluhu zadani;
    Currency castkaRadku;
    if (!pripravZadani(z, true, v.chyba, zadani, castkaRadku)) return;
    const Currency* castka = &castkaRadku;
    const std::optional<Date> splatnost = zadani.splatnost, zaplaceni = zadani.zaplaceni;
    const int druhIndex = zadani.druh;

    // The due date can demand another kind than the row names. The rates are fetched for the
    // demanded kind, while zadani keeps the one asked for.
    const int pozadovany = prepnutiDruhu(*splatnost, druhIndex) ? prepnutiDruhu(*splatnost, druhIndex)->index : druhIndex;
    const Splatnost* s = splatnost_(*splatnost, pozadovany);
    // The half-year periods of a pair of dates are worked out once, too.
    const ObdobiProdleni* obdobi = nullptr;
    if (pozadovany == pozice::Repo || (pozadovany == pozice::Zakonny && s->sazby.zakonna.pololetni())) {
        const auto den = [](Date d) { return static_cast<std::uint32_t>(d.time_since_epoch().count()); };
        // The due day fills the upper 32 bits and the payment day the lower. Due on 2 January 1970
        // (day 1) and paid on the 11th (day 10) gives 4294967306. The cast to 32 bits keeps a
        // negative day before 1970 from spilling into the other half.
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

    // A refused row keeps the kind and days set above, but its interest and total stay zero.
    if (odmitnuti(d, *splatnost, *zaplaceni, v.chyba)) return;
    if (d.stav == StavDluhu::Urok && !d.pololetni) v.sazba = d.sazba;
    if (d.stav == StavDluhu::Urok && d.druh == pozice::Zakonny) v.zaklad = s->zaklad;
    v.urok = d.urok;
    // The sum starts from the row's amount as Currency, not from the double in zadani, so the
    // principal is not converted back.
    v.celkem = Currency::fromDouble(v.urok) + *castka;
}

// For the two states that have a result it returns false and leaves chyba untouched. vyuctuj
// passes the statement's day as zaplaceni.
bool VypocetRadku::odmitnuti(const VysledekDluhu& d, Date splatnost, Date zaplaceni, std::string& chyba) const {
    // A refusal names the day that causes it.
    const auto sDnem = [&](std::string_view duvod, const char* popis, Date den) {
        chyba = std::string(duvod) + " (" + popis + " " + textDatum(den, rs_) + ")";
    };
    switch (d.stav) {
    case StavDluhu::Urok:
    case StavDluhu::BezProdleni: return false;
    case StavDluhu::BezDiskontniSazby:
    case StavDluhu::RepoNenalezena: sDnem(d.duvod, "splatnost", splatnost); break;
    case StavDluhu::RepoVysokeDatum: sDnem(d.duvod, "zaplaceno", zaplaceni); break;
    case StavDluhu::ZakonnaNeznama: sDnem(d.duvod, "první den prodlení", d.zakonna.prvniDen); break;
    case StavDluhu::BezSazby:
    case StavDluhu::NeznamyDruh: chyba = "Neznámý druh sazby"; break;
    }
    return true;
}

// The rates of the files are looked up once per due date, for the kind the due date demands.
const VypocetRadku::Splatnost* VypocetRadku::splatnost_(Date splatnost, int pozadovany) {
    // Kinds that take no rate by due date share one empty value, so the pointer returned is never
    // null.
    static const Splatnost zadne;
    if (pozadovany != pozice::Diskontni && pozadovany != pozice::Zakonny) return &zadne;
    // The pointer leads into the storage of splatnosti_, which may move when another day is added.
    // It holds for the current row only and must not be kept.
    return &splatnosti_(splatnost, [&] {
        Splatnost n;
        n.sazby = sazbySplatnosti(splatnost, sazby_.repo, sazby_.cnb, rs_);
        n.zaklad = n.sazby.zakonna.zaklad();
        return n;
    });
}

void VypocetRadku::vyuctuj(const ZadaniRadku& z, const std::vector<Uhrada>* uhrady, const VolbyVyuctovani& vv,
                           VyuctovaniDluhu& out) {
    // Only the reason is cleared here. When pripravZadani refuses, the other fields of out still
    // hold the previous row's figures, so duvod has to be tested first.
    out.duvod.clear();
    hlaseni_.prvni.clear();
    try {
        ZadaniDluhu d;
        Currency castka;
        if (!pripravZadani(z, false, out.duvod, d, castka)) return;
        // The input object is reused between rows, so each field taken from the row or the options
        // is assigned again and the old payments are dropped.
        ZadaniVyuctovani& zv = vyuctovani_;
        zv.castka = castka;
        zv.splatnost = d.splatnost;
        zv.druh = d.druh;
        zv.sazba = d.sazba;
        zv.keDni = vv.keDni;
        zv.zapocteni = vv.zapocteni;
        zv.naklady = vv.naklady;
        zv.zaokrouhleni = volby_.zaokrouhleni;
        zv.uhrady.clear();
        // The payments are copied, so the caller's list stays as it was. Without a list, a paid
        // date becomes one payment of the full amount.
        if (uhrady) zv.uhrady.assign(uhrady->begin(), uhrady->end());
        else if (!orizni(z.zaplaceni).empty()) zv.uhrady.push_back({d.zaplaceni, castka});
        const auto p = prepnutiDruhu(d.splatnost, d.druh);
        vyuctujDluh(zv, sazby_.repo, sazby_.cnb, rs_, hlaseni_, &splatnost_(d.splatnost, p ? p->index : d.druh)->sazby, out);
        // The refusals of the rate tables as a row of the table says them, naming the day.
        if (!out.duvod.empty() && out.stav != StavDluhu::Urok && out.stav != StavDluhu::BezProdleni)
            odmitnuti(out.dluh, d.splatnost, vv.keDni, out.duvod);
    } catch (const RuntimeError& e) {
        out.duvod = e.number() == chyba::Preteceni ? "Přetečení: částka nebo úrok je mimo rozsah"
                                                   : textChyby(e.number(), e.description(), "vyuctuj", "VypocetRadku");
    }
    // Reached after a caught exception too, where the reason already set takes precedence over a
    // message.
    if (out.duvod.empty() && !hlaseni_.prvni.empty()) out.duvod = hlaseni_.prvni;
}

} // namespace kalvion::davka
