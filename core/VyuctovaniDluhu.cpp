#include "VyuctovaniDluhu.h"

#include "Numeric.h"
#include "TextForms.h"

#include <algorithm>

namespace kalvion {

namespace {

using std::chrono::days;

// The compensation of recovery costs per receivable (NV 351/2013 Sb. § 3).
const Currency nahrada = Currency::fromWhole(1200);
constexpr Date pocatekNahrady = Date{std::chrono::year{2013} / 7 / 1};

// An event's interest to the haléř, halves away from zero, as the format "Fixed" rounds.
Currency naHalere(double x) {
    if (const auto k = zaokrouhleniFormatu(x, 2)) return Currency::fromRaw(*k * 100);
    static const RegionalSettings cz = RegionalSettings::czech();
    return naMenu(formatFixed(x, cz), cz);
}

// What a payment settles of one debt: as much of it as the payment still holds.
Currency uhrad(Currency& platba, Currency& dluh) {
    const Currency c = std::min(platba, dluh);
    platba -= c;
    dluh -= c;
    return c;
}

class Vyuctovani {
public:
    Vyuctovani(const ZadaniVyuctovani& z, const RepoTable& repo, const CnbTable& cnb, const RegionalSettings& rs,
               Hlaseni& hlaseni, const SazbySplatnosti* predem, VyuctovaniDluhu& v)
        : z_(z), repo_(repo), cnb_(cnb), rs_(rs), hlaseni_(hlaseni), v_(v), jistina_(z.castka) {
        // The rates of the due date, looked up once for every calculation of this debt.
        if (!predem) {
            vlastni_ = sazbySplatnosti(z.splatnost, repo, cnb, rs);
            predem = &vlastni_;
        }
        predem_ = predem;
    }

    void spocti() {
        if (z_.naklady) {
            // Claimed from a consumer the statement is refused; a delay before the
            // compensation existed only goes without it.
            const std::string_view bez = bezNahradyNakladu(z_.splatnost, z_.zapocteni == Zapocteni::Spotrebitel);
            if (bez == vyuctovani::NakladySpotrebitel) {
                v_.duvod = bez;
                return;
            }
            v_.poznamka = bez;
        }
        nakladyNalezi_ = z_.naklady && v_.poznamka.empty();
        // The kind the due date demands and its rate, or why there is none: the debt to
        // the statement day as one calculation gives it.
        if (z_.keDni > z_.splatnost) {
            ZadaniDluhu d;
            d.splatnost = z_.splatnost;
            d.zaplaceni = z_.keDni;
            d.castka = z_.castka.toDouble();
            d.druh = z_.druh;
            d.sazba = z_.sazba;
            // Only its rate and refusals count: each part's interest is computed apart.
            vypoctiDluh(d, repo_, cnb_, rs_, hlaseni_, predem_, v_.dluh);
            v_.stav = v_.dluh.stav;
            if (!v_.dluh.spocteno()) {
                v_.duvod = v_.dluh.stav == StavDluhu::BezSazby     ? std::string_view("Chybí výše sazby")
                           : v_.dluh.stav == StavDluhu::NeznamyDruh ? std::string_view("Neznámý druh sazby")
                                                                     : v_.dluh.duvod;
                return;
            }
        } else {
            v_.stav = StavDluhu::BezProdleni;
        }

        // Kept from debt to debt, as the results' lists are.
        thread_local std::vector<Uhrada> uhrady;
        uhrady.clear();
        for (const Uhrada& u : z_.uhrady)
            if (u.den <= z_.keDni) uhrady.push_back(u);
        // Payments mostly come in their order (a table's one payment always): sorting them
        // would take room for nothing on every debt.
        const auto driv = [](const Uhrada& a, const Uhrada& b) { return a.den < b.den; };
        if (!std::is_sorted(uhrady.begin(), uhrady.end(), driv)) std::stable_sort(uhrady.begin(), uhrady.end(), driv);
        v_.uhrad = static_cast<int>(uhrady.size());
        for (const Uhrada& u : uhrady) udalost(u.den, u.castka, false);
        udalost(z_.keDni, Currency(), true);

        v_.urokZbyva = urok_;
        v_.jistinaZbyva = jistina_;
        v_.nakladyZbyva = naklady_;
        v_.celkemZbyva = jistina_ + urok_ + naklady_;
    }

private:
    void udalost(Date den, Currency platba, bool keDni) {
        UdalostVyuctovani e;
        e.den = den;
        e.platba = platba;
        e.keDni = keDni;
        if (den <= z_.splatnost) {
            // Before the delay there is no interest nor costs: a payment is principal only.
            e.naJistinu = uhrad(platba, jistina_);
        } else {
            // The compensation arises on the first day of the delay: a debt paid by its
            // due date was never in delay and owes none.
            if (nakladyNalezi_ && !nakladyVznikly_ && !jistina_.isZero()) {
                naklady_ = nahrada;
                v_.naklady = nahrada;
                nakladyVznikly_ = true;
            }
            if (z_.zapocteni == Zapocteni::NaJistinu) naJistinu(e, platba, keDni);
            else podle1932(e, platba);
        }
        e.preplatek = platba;
        v_.preplatek += platba;
        v_.urokCelkem += e.urok;
        v_.urokUhrazen += e.naUrok;
        e.jistinaZbyva = jistina_;
        e.urokZbyva = urok_;
        v_.udalosti.push_back(e);
    }

    // Each part of the principal bears interest from the due date to the day it was
    // paid, as the progressive calculation computes it; the principal still owed on the
    // statement day bears it to that day. A payment beyond the principal pays the
    // interest, then the costs.
    void naJistinu(UdalostVyuctovani& e, Currency& platba, bool keDni) {
        const Currency cast = keDni ? jistina_ : uhrad(platba, jistina_);
        e.naJistinu = keDni ? Currency() : cast;
        e.dny = dnyMezi(z_.splatnost, e.den);
        if (!cast.isZero()) {
            e.urok = urokCasti(cast, e.den);
            urok_ += e.urok;
        }
        e.naUrok = uhrad(platba, urok_);
        e.naNaklady = uhrad(platba, naklady_);
    }

    Currency urokCasti(Currency cast, Date den) {
        ZadaniDluhu d;
        d.splatnost = z_.splatnost;
        d.zaplaceni = den;
        d.castka = cast.toDouble();
        d.druh = z_.druh;
        d.sazba = z_.sazba;
        d.zaokrouhleni = z_.zaokrouhleni;
        d.vypocet = DruhVypoctu::Postupny;
        thread_local VysledekDluhu cast_;
        vypoctiDluh(d, repo_, cnb_, rs_, hlaseni_, predem_, cast_);
        // The half-year rule's periods enter as the repo engine keeps them, to four places.
        if (!cast_.pololetni) return Currency::fromDouble(cast_.urok);
        Currency soucet;
        for (double u : cast_.urokyObdobi) soucet += Currency::fromDouble(u);
        return soucet;
    }

    // Costs first; then the interest and the principal in the order's sequence. The
    // interest of the period since the previous event accrues first, on the principal
    // that was owed through it.
    void podle1932(UdalostVyuctovani& e, Currency& platba) {
        const Date od = std::max(posledni_, z_.splatnost);
        if (e.den > od) {
            e.dny = dnyMezi(od, e.den);
            if (!jistina_.isZero()) e.urok = naHalere(urokObdobi(od, e.den, jistina_));
            urok_ += e.urok;
            posledni_ = e.den;
        }
        e.naNaklady = uhrad(platba, naklady_);
        if (z_.zapocteni == Zapocteni::Par1932Odst1) {
            e.naUrok = uhrad(platba, urok_);
            e.naJistinu = uhrad(platba, jistina_);
        } else {
            e.naJistinu = uhrad(platba, jistina_);
            e.naUrok = uhrad(platba, urok_);
        }
    }

    // The interest of the days after od up to and including do on the principal P, at
    // the rate the debt's due date fixed: under the half-year rule the sum of the
    // half-years' parts.
    double urokObdobi(Date od, Date doDne, Currency P) {
        const VysledekDluhu& d = v_.dluh;
        if (d.pololetni) {
            thread_local ObdobiProdleni obdobi_;
            obdobiProdleni(repo_, od, doDne, rs_, obdobi_);
            if (obdobi_.stav != StavRepo::Hotovo) throw RuntimeError::of(chyba::IndexMimoRozsah);
            double u = 0;
            for (std::size_t i = 0; i < obdobi_.obdobi.size(); ++i)
                u += kalvion::urokObdobi(obdobi_.sazby[i], P.toDouble(), static_cast<double>(obdobi_.obdobi[i].dny));
            return u;
        }
        // The fixed statutory rate is "% ročně" with its exact rate.
        const bool zakonny = d.druh == pozice::Zakonny;
        const auto u = urokDleDruhu(zakonny ? pozice::ProcentRocne : d.druh, P.toDouble(), zakonny ? d.zakonna.sazba : d.sazba,
                                    dnyMezi(od, doDne));
        if (!u) throw RuntimeError::of(chyba::NeplatneVolani);
        return *u;
    }

    const ZadaniVyuctovani& z_;
    const RepoTable& repo_;
    const CnbTable& cnb_;
    const RegionalSettings& rs_;
    Hlaseni& hlaseni_;
    VyuctovaniDluhu& v_;
    Currency jistina_, urok_, naklady_;
    Date posledni_{};
    bool nakladyNalezi_ = false, nakladyVznikly_ = false;
    SazbySplatnosti vlastni_;
    const SazbySplatnosti* predem_ = nullptr;
};

} // namespace

std::string_view bezNahradyNakladu(Date splatnost, bool spotrebitel) {
    if (spotrebitel) return vyuctovani::NakladySpotrebitel;
    if (splatnost + days{1} < pocatekNahrady) return vyuctovani::NakladyPred2013;
    return {};
}

std::string_view bezNahradyNakladu(Date splatnost, long dnuProdleni, bool spotrebitel) {
    if (!spotrebitel && dnuProdleni <= 0) return vyuctovani::NakladyBezProdleni;
    return bezNahradyNakladu(splatnost, spotrebitel);
}

std::string_view textZapocteni(Zapocteni z) {
    switch (z) {
    case Zapocteni::NaJistinu: return vyuctovani::NaJistinu;
    case Zapocteni::Par1932Odst1: return vyuctovani::Par1932Odst1;
    case Zapocteni::Spotrebitel: return vyuctovani::Spotrebitel;
    }
    return {};
}

std::string_view radekZapocteni(Zapocteni z) {
    switch (z) {
    case Zapocteni::NaJistinu: return "Úhrady započteny na jistinu";
    case Zapocteni::Par1932Odst1: return "Úhrady započteny podle § 1932 odst. 1 zákona č. 89/2012 Sb., občanský zákoník";
    case Zapocteni::Spotrebitel: return "Úhrady započteny podle § 1932 odst. 2 zákona č. 89/2012 Sb., občanský zákoník";
    }
    return {};
}

VyuctovaniDluhu vyuctujDluh(const ZadaniVyuctovani& z, const RepoTable& repo, const CnbTable& cnb,
                            const RegionalSettings& rs, Hlaseni& hlaseni, const SazbySplatnosti* predem) {
    VyuctovaniDluhu v;
    vyuctujDluh(z, repo, cnb, rs, hlaseni, predem, v);
    return v;
}

void vyuctujDluh(const ZadaniVyuctovani& z, const RepoTable& repo, const CnbTable& cnb, const RegionalSettings& rs,
                 Hlaseni& hlaseni, const SazbySplatnosti* predem, VyuctovaniDluhu& v) {
    v.stav = StavDluhu::Urok;
    v.duvod.clear();
    v.poznamka.clear();
    v.uhrad = 0;
    v.naklady = v.urokCelkem = v.urokUhrazen = v.urokZbyva = v.jistinaZbyva = v.nakladyZbyva = v.preplatek =
        v.celkemZbyva = Currency();
    v.udalosti.clear();
    Vyuctovani(z, repo, cnb, rs, hlaseni, predem, v).spocti();
}

} // namespace kalvion
