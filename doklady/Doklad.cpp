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
    d.rejstrik = mp.strRejstrik;
    d.textRadku = mp.strTextRadku;
    d.dovetky = {mp.strDovetek0, mp.strDovetek1, mp.strDovetek2};
    d.ucet = mp.strBanka;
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
    for (Polozka& x : d.polozky) {
        d.urok += x.urok;
        x.nahrada = x.nahrada && bezNahradyNakladu(x.splatnost, z.spotrebitel).empty();
        if (x.nahrada) ++d.nahrad;
    }
    if (urokCelkem) d.urok = *urokCelkem;
    d.sNahradou = d.sNahradou && d.nahrad > 0;
    d.nahrada = nahradaNakladu * d.nahrad;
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

Strana dodavatel(const ModPromenne& mp) { return {mp.strNazev, mp.strUlice, mp.strObec, mp.strPSC, mp.strICO, mp.strDIC}; }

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
        x.urok = p.urok.toDouble();
        x.nahrada = z.sNahradou;
        d.polozky.push_back(std::move(x));
    }
    secti(d, z, podklady.urokCelkem.toDouble());
    return d;
}

} // namespace doklad
