#include "Doklad.h"

#include "DruhySazby.h"
#include "Numeric.h"
#include "QrPlatba.h"
#include "Report.h"
#include "TextForms.h"
#include "Ucet.h"
#include "VyuctovaniDluhu.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

using namespace kalvion;

namespace doklad {

namespace {

bool jeSymbol(std::string_view s) {
    return !s.empty() && s.size() <= 10 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A first-run text of the settings stands for data not given yet: it never prints.
std::string zNastaveni(const std::string& text, std::string_view vychozi) {
    return bezMezerOkolo(text) == vychozi ? std::string() : text;
}

// What every invoice takes from the settings and the invoice window.
Doklad zaklad(const Zadani& z, Druh druh) {
    const ModPromenne& mp = z.mp;
    const PoleFaktury& pf = z.pole;
    Doklad d;
    d.druh = druh;
    d.cislo = pf[0];
    const std::string_view vs = bezMezerOkolo(pf[0]);
    if (jeSymbol(vs)) d.variabilniSymbol = std::string(vs);
    d.vystaveno = z.dnes;
    d.keDni = z.dnes;
    // The leading number of the due days, read as a plain number; whole days only, so
    // that the due date has no time of day.
    const double dny = std::floor(prosteCteni(pf[14]));
    d.splatnost = z.dnes + std::chrono::days{std::isfinite(dny) && std::fabs(dny) < 1e6 ? static_cast<long>(dny) : 0};
    d.dodavatel = dodavatel(mp);
    d.odberatel = {pf[1], pf[2], pf[3], pf[4], pf[5], pf[6]};
    d.rejstrik = zNastaveni(mp.strRejstrik, nastaveni::vychoziRejstrik);
    d.textRadku = mp.strTextRadku;
    const std::string* dovetky[] = {&mp.strDovetek0, &mp.strDovetek1, &mp.strDovetek2};
    for (std::size_t i = 0; i < d.dovetky.size(); ++i) d.dovetky[i] = zNastaveni(*dovetky[i], nastaveni::vychoziDovetky[i]);
    d.ucet = zNastaveni(mp.strBanka, nastaveni::vychoziBanka);
    d.iban = ibanUctu(mp.strBanka);
    d.sNahradou = z.sNahradou;
    return d;
}

// The sums and the payment: the compensation of each receivable that bears one, as the
// law gives it (bezNahradyNakladu); its lines print only when some receivable bears it.
// The batch gives its own interest total, the rows' interest to the haléř as it shows them.
void secti(Doklad& d, const Zadani& z, std::optional<double> urokCelkem = std::nullopt) {
    const std::string& puvodni = z.pole[7];
    d.urok = 0;
    d.nahrad = 0;
    d.nahrada = 0;
    bool naklady = false;
    for (Polozka& x : d.polozky) {
        d.urok += x.urok;
        // The statement's costs open are billed as they stand; it decided them by the same rule.
        if (x.nakladyZbyva) {
            x.nahrada = *x.nakladyZbyva > 0;
            naklady = true;
        } else {
            // A batch's invoice paid by its due date, or not due yet, is in no delay.
            const auto bez = d.druh == Druh::Hromadna ? bezNahradyNakladu(x.splatnost, x.dny, z.spotrebitel)
                                                      : bezNahradyNakladu(x.splatnost, z.spotrebitel);
            x.nahrada = x.nahrada && bez.empty();
        }
        if (x.nahrada) ++d.nahrad;
        if (x.nahrada) d.nahrada += x.nakladyZbyva.value_or(nahradaNakladu);
    }
    if (urokCelkem) d.urok = *urokCelkem;
    d.sNahradou = (d.sNahradou || naklady) && d.nahrad > 0;
    d.celkem = d.sNahradou ? d.urok + d.nahrada : d.urok;
    d.nadQr = std::round(d.celkem * 100) > nejvyssiQr * 100;
    d.qrPlatba = qrPlatba(d.ucet, d.celkem, d.splatnost, d.cislo, puvodni);
}

Sazba sazbaVypoctu(const ModPromenne& mp, int druh) {
    Sazba s;
    s.druh = druh;
    s.sazba = mp.sngSazba;
    s.jednotka = mp.strDruhSazby;
    s.poObdobich = report::poObdobich(druh, mp.zakonnaSazba);
    if (druh == pozice::Zakonny) {
        s.stanovena = mp.zakonnaSazba.sazbaStanovena;
        s.predpis = mp.zakonnaSazba.pravniPredpis;
    }
    return s;
}

} // namespace

bool uvedenUcet(std::string_view ucet) {
    const std::string_view b = bezMezerOkolo(ucet);
    return !b.empty() && b != nastaveni::vychoziBanka;
}

bool Doklad::uvedenUcet() const { return doklad::uvedenUcet(ucet); }

std::string popisNahrady(const Doklad& d) {
    static constexpr std::string_view nahrada = "Náhrada nákladů spojených s uplatněním pohledáv";
    if (d.nahrad == 1) return std::string(nahrada) + "ky";
    // Only a statement's costs open can be less than 1 200 Kč each.
    if (std::round(d.nahrada * 100) != std::round(d.nahrad * nahradaNakladu * 100))
        return std::string(nahrada) + "ek, neuhrazená část";
    return std::string(nahrada) + "ek (" + std::to_string(d.nahrad) + " × 1 200 Kč)";
}

// The first-run sample texts of the settings count as empty: they never print.
Strana dodavatel(const ModPromenne& mp) {
    return {zNastaveni(mp.strNazev, nastaveni::vychoziNazev), zNastaveni(mp.strUlice, nastaveni::vychoziUlice),
            zNastaveni(mp.strObec, nastaveni::vychoziObec),   zNastaveni(mp.strPSC, nastaveni::vychoziPSC),
            zNastaveni(mp.strICO, nastaveni::vychoziICO),     zNastaveni(mp.strDIC, nastaveni::vychoziDIC)};
}

std::optional<std::string> qrPlatba(const std::string& ucet, double castka, Date splatnost, const std::string& cislo,
                                    const std::string& puvodni) {
    const auto iban = ibanUctu(ucet);
    if (!iban) return std::nullopt;
    return textQrPlatby({*iban, castka, splatnost, cislo, puvodni});
}

std::optional<std::string> qrPlatbaSeZpravou(const std::string& ucet, double castka, Date splatnost,
                                             const std::string& cislo, std::string_view zprava) {
    const auto iban = ibanUctu(ucet);
    if (!iban) return std::nullopt;
    return textQrPlatby({*iban, castka, splatnost, cislo, {}}, zprava);
}

Doklad zVypoctu(const Zadani& z, const PodkladyFaktury& podklady) {
    const ModPromenne& mp = z.mp;
    Doklad d = zaklad(z, mp.blnJednotlivy ? Druh::Jednotliva : Druh::Postupna);
    Polozka x;
    x.cislo = z.pole[7];
    x.splatnost = mp.datSplatnost;
    x.sazba = sazbaVypoctu(mp, podklady.druhIndex);
    x.nahrada = z.sNahradou;
    if (mp.blnJednotlivy) {
        x.castka = mp.curDluh;
        x.zaplaceno = mp.datZaplaceni;
        x.dny = mp.lngPocetDnu;
        x.urok = mp.dblPenale;
    } else {
        x.urok = mp.curUrokCelkem.toDouble();
        const auto& l = podklady;
        for (std::size_t i = 0; i < l.List1.size(); ++i) {
            Platba pl;
            pl.den = i < l.List2.size() ? l.List2[i] : std::string();
            pl.castka = naMenu(l.List1[i], z.rs);
            pl.zustatek = i < l.List3.size() ? naMenu(l.List3[i], z.rs) : Currency();
            pl.urok = i < l.List4.size() ? naDouble(l.List4[i], z.rs) : 0;
            x.platby.push_back(std::move(pl));
        }
        // After the first payment the balance and the payment make the debt.
        x.castka = x.platby.empty() ? mp.curDluh : x.platby[0].castka + x.platby[0].zustatek;
        if (!x.platby.empty()) {
            x.zaplaceno = ctiDatum(x.platby.back().den, z.rs);
            x.dny = x.zaplaceno ? static_cast<long>((*x.zaplaceno - x.splatnost).count()) : 0;
        }
    }
    if (podklady.vyuctovani) {
        // The statement of a debt still open: the interest open and the costs open are
        // billed; the principal still owed is told as information.
        const VyuctovaniFaktury& v = *podklady.vyuctovani;
        // Under § 1932 a payment and the balance after it are not the debt: part of the
        // payment went to the costs and the interest. The principal is what the payments
        // paid of it and what is still owed.
        x.castka = v.vysledek.jistinaZbyva;
        for (const auto& e : v.vysledek.udalosti) x.castka += e.naJistinu;
        // The statement fixed the statutory rate itself: how, and by which regulation.
        if (x.sazba.druh == pozice::Zakonny) {
            x.sazba.stanovena = v.vysledek.dluh.zakonna.sazbaStanovena;
            x.sazba.predpis = v.vysledek.dluh.zakonna.pravniPredpis;
        }
        x.urok = v.vysledek.urokZbyva.toDouble();
        x.jistinaZbyva = v.vysledek.jistinaZbyva;
        if (!v.vysledek.jistinaZbyva.isZero()) x.zaplaceno.reset();
        if (!v.vysledek.naklady.isZero()) x.nakladyZbyva = v.vysledek.nakladyZbyva.toDouble();
        d.keDni = v.keDni;
        if (v.zapocteni != Zapocteni::NaJistinu) d.zapocteni = radekZapocteni(v.zapocteni);
    }
    d.polozky.push_back(std::move(x));
    secti(d, z);
    return d;
}

Doklad zHromadneho(const Zadani& z, const PodkladyHromadneFaktury& podklady) {
    Doklad d = zaklad(z, Druh::Hromadna);
    for (const PolozkaHromadneFaktury& p : podklady.polozky) {
        Polozka x;
        x.cislo = p.cislo;
        x.castka = p.castka;
        x.splatnost = p.splatnost;
        x.zaplaceno = p.zaplaceno;
        x.dny = p.dny;
        x.sazba.druh = p.druh;
        x.sazba.sazba = p.sazba.value_or(0);
        x.sazba.poObdobich = !p.sazba;
        // The batch gives how the rate was fixed and the regulation in one text.
        if (const auto i = p.zaklad.find(", nařízení vlády"); i != std::string::npos) {
            x.sazba.stanovena = p.zaklad.substr(0, i);
            x.sazba.predpis = p.zaklad.substr(i + 2);
        } else {
            x.sazba.predpis = p.zaklad;
        }
        // Each item is the statement of its debt on the table's day: the interest open and
        // the costs open are billed, the principal still owed is told. Without payments
        // beyond the principal the interest open is all the interest accrued.
        x.urok = p.urokZbyva.toDouble();
        x.urokUhrazen = p.urokUhrazen;
        x.jistinaZbyva = p.jistinaZbyva;
        if (!p.naklady.isZero()) x.nakladyZbyva = p.nakladyZbyva.toDouble();
        x.nahrada = z.sNahradou;
        d.polozky.push_back(std::move(x));
    }
    if (podklady.keDni != Date{}) d.keDni = podklady.keDni;
    if (podklady.zapocteni != Zapocteni::NaJistinu) d.zapocteni = radekZapocteni(podklady.zapocteni);
    secti(d, z, podklady.urokZbyvaCelkem.toDouble());
    return d;
}

} // namespace doklad
