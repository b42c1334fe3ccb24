#include "TiskFaktury.h"

#include "Adresy.h"
#include "DruhySazby.h"
#include "Numeric.h"
#include "QrKod.h"
#include "ProstyText.h"
#include "QrPlatba.h"
#include "Report.h"
#include "TabulkaPolozek.h"
#include "TextForms.h"
#include "Ucet.h"

#include <algorithm>
#include <cmath>

using namespace kalvion;

namespace {

// The first-run text in place of the account is no account: the invoice keeps its filler lines.
bool uvedenUcet(const std::string& strBanka) {
    const std::string_view banka = bezMezerOkolo(strBanka);
    return !banka.empty() && banka != nastaveni::vychoziBanka;
}

const std::string cara = "|" + std::string(84, '-') + "|";

// A typed value as it stands on the invoice: one line from column od, cut with "…"
// short of column po (the next column or the box's right bar), so that no value
// starts a line of its own or pushes the bar off its column. The customer's name,
// street and town keep the 32 characters their fields take, the last of which has
// always stood where the bar would.
std::string vPoli(std::string_view text, int od, int po) { return prostyText(text, static_cast<std::size_t>(po - od)); }
const std::string podpis(43, '-');

// A printed line inside the box: the left bar at column 5, the right one at column 90
// (on a new line at column 90 when a field has filled the box).
class Faktura {
public:
    explicit Faktura(PrintSurface& p) : p_(p) {}

    void pravitko() {
        p_.spc(4).text(cara);
        p_.endLine();
    }
    template <class Obsah>
    void radek(Obsah&& obsah) {
        p_.spc(4).text("|");
        obsah(p_);
        p_.tab(90).text("|");
        p_.endLine();
    }
    void prazdny(int kolik = 1) {
        for (int i = 0; i < kolik; ++i) radek([](PrintSurface&) {});
    }
    void tucne(bool b) { p_.fontBold(b); }
    // Completed lines so far.
    int radku() const { return p_.lineCount() - 1; }
    // "Právní předpis: " and the regulation in the empty box line after the rate line;
    // a regulation too long for the box puts its amendment on the next line, under the
    // regulation. The number of lines printed.
    int predpis(const std::string& text) {
        static constexpr std::string_view popis = "Právní předpis: ";
        constexpr int od = 6 + 16, sirka = 90 - od;
        const auto casti = zalomText(text, sirka, " ve znění ");
        for (std::size_t i = 0; i < casti.size(); ++i)
            radek([&](PrintSurface& s) { (i == 0 ? s.tab(6).text(popis) : s).tab(od).text(casti[i]); });
        return static_cast<int>(casti.size());
    }

    // The QR code at the right of ten box lines (with the texts at column 6 beside it),
    // its caption centred on the line under it.
    void qrBlok(const QrMatice& kod, std::initializer_list<const std::string*> vedle = {}) {
        p_.qr(kod, qrSloupec, qrSloupcu, qrRadku);
        auto text = vedle.begin();
        for (int i = 0; i < qrRadku; ++i, text != vedle.end() ? ++text : text) {
            if (text != vedle.end()) radek([&](PrintSurface& s) { s.tab(6).text(**text); });
            else prazdny();
        }
        radek([](PrintSurface& s) { s.tab(qrSloupec + (qrSloupcu - 9) / 2).text("QR Platba"); });
    }
    static constexpr int qrSloupec = 68, qrSloupcu = 20, qrRadku = 10;

private:
    PrintSurface& p_;
};

std::string castka(double x, const RegionalSettings& rs) { return formatCurrency(x, rs); }

const std::string uhraduNa = "Úhradu proveďte na číslo účtu ";

} // namespace

std::optional<std::string> qrPlatbaFaktury(const std::string& strBanka, double castka, Date splatnost,
                                           const PoleFaktury& pole) {
    const auto iban = ibanUctu(strBanka);
    if (!iban) return std::nullopt;
    return textQrPlatby({*iban, castka, splatnost, pole[0], pole[7]});
}

namespace {

// Lines 1 to 18, the same on every invoice: the title, the dates, the supplier and the
// customer, the register, the head of the items. The due date of the invoice.
Date hlavicka(Faktura& f, PrintSurface& p, const ModPromenne& mp, const PoleFaktury& pf, Date dnes,
              const RegionalSettings& rs) {
    p.fontName("Courier New CE");
    p.fontBold(true);
    p.fontSize(10);
    p.endLine();
    p.endLine();
    p.spc(4).tab(9).text("Penalizační faktura číslo : " + vPoli(pf[0], 37, 90));
    p.endLine();
    f.tucne(false);
    f.pravitko();
    f.radek([&](PrintSurface& s) { s.tab(9).text("Variabilní symbol").tab(30).text(vPoli(pf[0], 30, 90)); });
    f.radek([&](PrintSurface& s) { s.tab(9).text("Datum vystavení").tab(30).text(textDatum(dnes, rs)); });
    // The leading number of the due days, read as a plain number; whole days only, so
    // that the due date has no time of day.
    const double dny = std::floor(prosteCteni(pf[14]));
    const Date splatnostFaktury = dnes + std::chrono::days{std::isfinite(dny) && std::fabs(dny) < 1e6 ? static_cast<long>(dny) : 0};
    f.radek([&](PrintSurface& s) { s.tab(9).text("Datum splatnosti").tab(30).text(textDatum(splatnostFaktury, rs)); });
    f.pravitko();
    f.radek([&](PrintSurface& s) {
        s.tab(9).text("Dodavatel").tab(26).text("IČO " + vPoli(mp.strICO, 30, 48)).tab(48).text("|").tab(51).text("Odběratel");
        s.tab(67).text("IČO ").tab(71).text(vPoli(pf[5], 71, 90));
    });
    f.radek([&](PrintSurface& s) {
        s.tab(26).text("DIČ " + vPoli(mp.strDIC, 30, 48)).tab(48).text("|").tab(67).text("DIČ ").tab(71).text(vPoli(pf[6], 71, 90));
    });
    f.radek([&](PrintSurface& s) { s.tab(16).text(vPoli(mp.strNazev, 16, 48)).tab(48).text("|").tab(59).text(vPoli(pf[1], 59, 91)); });
    f.radek([&](PrintSurface& s) { s.tab(16).text(vPoli(mp.strUlice, 16, 48)).tab(48).text("|").tab(59).text(vPoli(pf[2], 59, 91)); });
    f.radek([&](PrintSurface& s) {
        s.tab(9).text(vPoli(mp.strPSC, 9, 16)).tab(16).text(vPoli(mp.strObec, 16, 48)).tab(48).text("|").tab(51);
        s.text(vPoli(pf[4], 51, 59)).tab(59).text(vPoli(pf[3], 59, 91));
    });
    f.pravitko();
    f.radek([&](PrintSurface& s) { s.tab(6).text(vPoli(mp.strRejstrik, 6, 90)); });
    f.pravitko();
    f.tucne(true);
    f.radek([&](PrintSurface& s) { s.tab(6).text("Položka - popis").tab(74).text("Částka v Kč"); });
    f.tucne(false);
    f.pravitko();
    return splatnostFaktury;
}

// The interest line and, with the compensation of recovery costs, one compensation for
// each receivable and the total to pay. The total.
double castkyFaktury(Faktura& f, const ModPromenne& mp, double urok, int pohledavek, bool sNahradou,
                     const RegionalSettings& rs) {
    f.tucne(true);
    f.radek([&](PrintSurface& s) { s.tab(6).text(vPoli(mp.strTextRadku, 6, 74)).tab(74).text(castka(urok, rs)); });
    f.tucne(false);
    const double nahrada = nahradaNakladu * pohledavek;
    const double celkem = sNahradou ? urok + nahrada : urok;
    if (sNahradou) {
        const std::string popis = pohledavek == 1 ? std::string("Náhrada nákladů spojených s uplatněním pohledávky")
                                                  : "Náhrada nákladů spojených s uplatněním pohledávek (" +
                                                        std::to_string(pohledavek) + " × 1 200 Kč)";
        f.radek([&](PrintSurface& s) { s.tab(6).text(popis).tab(74).text(castka(nahrada, rs)); });
        f.tucne(true);
        f.radek([&](PrintSurface& s) { s.tab(6).text("Celkem k úhradě").tab(74).text(castka(celkem, rs)); });
        f.tucne(false);
    } else {
        f.prazdny(2);
    }
    return celkem;
}

// The footnotes, the closing rule and the line of the program that issued the invoice.
void paticka(Faktura& f, PrintSurface& p, const ModPromenne& mp) {
    for (const std::string* dovetek : {&mp.strDovetek0, &mp.strDovetek1, &mp.strDovetek2})
        f.radek([&](PrintSurface& s) { s.text(vPoli(*dovetek, 6, 90)); });
    f.prazdny(2);
    f.pravitko();
    p.fontSize(8);
    p.spc(5).text(std::string("Faktura byla vystavena v programu Kalvion, kontakt ") + adresy::email);
    p.endLine();
    p.fontSize(10);
    p.pageToSheet();
    p.endDoc();
}

} // namespace

void vytiskniFakturu(PrintSurface& p, const ModPromenne& mp, const PoleFaktury& pf, const PodkladyFaktury& podklady,
                     Date dnes, const RegionalSettings& rs, bool sNahradou) {
    Faktura f(p);
    const Date splatnostFaktury = hlavicka(f, p, mp, pf, dnes, rs);
    f.prazdny(2);
    const double urok = mp.blnJednotlivy ? mp.dblPenale : mp.curUrokCelkem.toDouble();
    const double celkem = castkyFaktury(f, mp, urok, 1, sNahradou, rs);
    f.pravitko();
    f.prazdny();

    const auto spayd = qrPlatbaFaktury(mp.strBanka, celkem, splatnostFaktury, pf);
    const QrMatice kod = spayd ? qrKod(*spayd) : QrMatice{};
    const std::string sazba = textSingle(mp.sngSazba, rs);
    const int druh = podklady.druhIndex;
    // The statutory kind prints as the kind it mirrors: the half-year rule as the repo
    // kind, a fixed rate as a yearly one; the regulation follows the rate line.
    const bool zakonny = druh == pozice::Zakonny;
    const bool poObdobich = report::poObdobich(druh, mp.zakonnaSazba);
    const auto zakonnaSazba = [&](PrintSurface& s) {
        s.tab(6).text("Úroková sazba ").tab(74).text(sazba + std::string(report::zakonnaJednotka));
    };
    if (mp.blnJednotlivy) {
        f.radek([&](PrintSurface& s) { s.tab(6).text("Faktura číslo ").tab(74).text(vPoli(pf[7], 74, 90)); });
        f.radek([&](PrintSurface& s) { s.tab(6).text("Na částku ").tab(74).text(formatCurrency(mp.curDluh, rs)); });
        f.radek([&](PrintSurface& s) { s.tab(6).text("Splatná dne ").tab(74).text(textDatum(mp.datSplatnost, rs)); });
        f.radek([&](PrintSurface& s) { s.tab(6).text("Uhrazená dne ").tab(74).text(textDatum(mp.datZaplaceni, rs)); });
        f.radek([&](PrintSurface& s) {
            s.tab(6).text("Počet dnů prodlení ").tab(73).number(std::to_string(mp.lngPocetDnu));
        });
        if (druh >= pozice::ProcentDenne && druh <= pozice::Diskontni)
            f.radek([&](PrintSurface& s) {
                s.tab(6).text("Úroková sazba ").tab(74).number(sazba).text(druh == pozice::Diskontni ? " %" : " " + mp.strDruhSazby);
            });
        else if (poObdobich)
            f.radek([&](PrintSurface& s) { s.tab(6).text("Úroková sazba ").tab(74).text("2T REPO + 7 %"); });
        else if (zakonny)
            f.radek(zakonnaSazba);
        f.prazdny(2 - (zakonny ? f.predpis(mp.zakonnaSazba.pravniPredpis) : 0));
        f.radek([&](PrintSurface& s) { s.tab(6).text(uhraduNa); });
        f.radek([&](PrintSurface& s) { s.tab(6).text(vPoli(mp.strBanka, 6, 90)); });
        if (kod.strana > 0) {
            f.qrBlok(kod);
            f.prazdny();
        } else {
            f.prazdny(12);
        }
        f.radek([&](PrintSurface& s) { s.tab(6).text("Fakturoval ").tab(34).text(podpis); });
        f.radek([&](PrintSurface& s) { s.tab(34).text("Razítko a podpis"); });
        f.prazdny(7);
    } else {
        f.radek([&](PrintSurface& s) { s.tab(6).text("Faktura číslo ").tab(74).text(vPoli(pf[7], 74, 90)); });
        f.radek([&](PrintSurface& s) { s.tab(6).text("Splatná dne ").tab(74).text(textDatum(mp.datSplatnost, rs)); });
        if (druh >= pozice::ProcentDenne && druh <= pozice::PromileRocne)
            f.radek([&](PrintSurface& s) {
                s.tab(6).text("Úroková sazba ").tab(73).number(sazba).text(" " + mp.strDruhSazby);
            });
        else if (druh == pozice::Diskontni)
            f.radek([&](PrintSurface& s) { s.tab(6).text("Úroková sazba ").tab(74).text("2*diskontní ČNB"); });
        else if (poObdobich)
            f.radek([&](PrintSurface& s) { s.tab(6).text("Úroková sazba ").tab(74).text("2T REPO ČNB + 7%"); });
        else if (zakonny)
            f.radek(zakonnaSazba);
        // A regulation in two lines takes one filler line, so that the page keeps its length.
        const int radkyPredpisu = zakonny ? f.predpis(mp.zakonnaSazba.pravniPredpis) : 0;
        f.prazdny(1 - radkyPredpisu);
        auto zahlavi = [&] {
            f.radek([&](PrintSurface& s) {
                s.tab(6).text("Datum úhrady").tab(26).text("Výše úhrady").tab(46).text("Zůstatek dluhu").tab(74).text("Úrok z prod.");
            });
        };
        zahlavi();
        // The account and its code beside each other when the account leaves room.
        const bool ucet = uvedenUcet(mp.strBanka);
        const bool vedleUctu = kod.strana > 0 && 6 + pocetZnaku(mp.strBanka) < Faktura::qrSloupec;
        const int zaTabulkou = (kod.strana > 0 ? Faktura::qrRadku + 1 : 0) + (ucet ? 1 : 0) + (ucet && !vedleUctu ? 2 : 0) + 13;
        // With the repo rate the interest list holds one entry per rate period, not per
        // payment: no rows, but the payments still count for the filler lines.
        if (!poObdobich) {
            const std::size_t n = podklady.List1.size();
            for (std::size_t i = 0; i < n; ++i) {
                // A full page closes its box; the table goes on under its header. The last
                // row goes with what follows the table.
                if (f.radku() + 1 + (i + 1 == n ? zaTabulkou : 1) > radkuNaStranu) {
                    f.pravitko();
                    p.newPage();
                    f.pravitko();
                    zahlavi();
                }
                const double urokPlatby = i < podklady.List4.size() ? naDouble(podklady.List4[i], rs) : 0;
                f.radek([&](PrintSurface& s) {
                    s.tab(6).text(podklady.List2[i]).tab(26).text(formatCurrency(naMenu(podklady.List1[i], rs), rs));
                    s.tab(46).text(formatCurrency(naMenu(podklady.List3[i], rs), rs)).tab(74).text(castka(urokPlatby, rs));
                });
            }
        }
        // The account and the code take the place of filler lines.
        const int predUctem = f.radku();
        if (ucet) f.prazdny(); // the account and the code keep clear of the table
        if (ucet && !vedleUctu) {
            f.radek([&](PrintSurface& s) { s.tab(6).text(uhraduNa); });
            f.radek([&](PrintSurface& s) { s.tab(6).text(vPoli(mp.strBanka, 6, 90)); });
        }
        if (vedleUctu) f.qrBlok(kod, {&uhraduNa, &mp.strBanka});
        else if (kod.strana > 0) f.qrBlok(kod);
        const long pocet = 29 + static_cast<long>(podklady.List1.size()) + (f.radku() - predUctem) +
                           std::max(0, radkyPredpisu - 1);
        if (pocet < 65 && 57 - pocet > 0) f.prazdny(static_cast<int>(57 - pocet));
        f.prazdny();
        f.radek([&](PrintSurface& s) { s.tab(6).text("Fakturoval ").tab(34).text(podpis); });
        f.radek([&](PrintSurface& s) { s.tab(34).text("Razítko a podpis"); });
        f.prazdny(3);
    }
    paticka(f, p, mp);
}

void vytiskniHromadnouFakturu(PrintSurface& p, const ModPromenne& mp, const PoleFaktury& pole,
                              const PodkladyHromadneFaktury& podklady, Date dnes, const RegionalSettings& rs,
                              bool sNahradou) {
    Faktura f(p);
    const Date splatnostFaktury = hlavicka(f, p, mp, pole, dnes, rs);
    int zacatekStrany = 0; // the recorded line the page starts with
    const auto zahlavi = [&] {
        f.tucne(true);
        f.radek([&](PrintSurface& s) { zahlaviPolozek(s); });
        f.tucne(false);
    };
    f.prazdny();
    zahlavi();
    const double urok = podklady.urokCelkem.toDouble();
    const int pohledavek = pocetNahrad(podklady);
    const double celkem = sNahradou ? urok + nahradaNakladu * pohledavek : urok;
    const auto spayd = qrPlatbaFaktury(mp.strBanka, celkem, splatnostFaktury, pole);
    const QrMatice kod = spayd ? qrKod(*spayd) : QrMatice{};
    const bool ucet = uvedenUcet(mp.strBanka);
    const bool vedleUctu = kod.strana > 0 && 6 + pocetZnaku(mp.strBanka) < Faktura::qrSloupec;
    // After the items: the sums, the account with its code, the signature and the footer.
    constexpr int paty = 12; // from "Fakturoval" to the last line
    const int zaPolozkami = 4 + 1 + 1 + (ucet && !vedleUctu ? 2 : 0) + (kod.strana > 0 ? Faktura::qrRadku + 1 : 0) + 1 + paty;
    const std::size_t n = podklady.polozky.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A full page closes its box; the items go on under their header. The last item
        // goes with what follows the items.
        if (f.radku() - zacatekStrany + 1 + (i + 1 == n ? zaPolozkami : 1) > radkuNaStranu) {
            f.pravitko();
            p.newPage();
            zacatekStrany = f.radku();
            f.pravitko();
            zahlavi();
        }
        f.radek([&](PrintSurface& s) { polozka(s, podklady.polozky[i], rs); });
    }
    f.prazdny();
    castkyFaktury(f, mp, urok, pohledavek, sNahradou, rs);
    f.pravitko();
    f.prazdny();
    if (ucet && !vedleUctu) {
        f.radek([&](PrintSurface& s) { s.tab(6).text(uhraduNa); });
        f.radek([&](PrintSurface& s) { s.tab(6).text(vPoli(mp.strBanka, 6, 90)); });
    }
    if (vedleUctu) f.qrBlok(kod, {&uhraduNa, &mp.strBanka});
    else if (kod.strana > 0) f.qrBlok(kod);
    // A short invoice is as long as the single one, 63 lines: empty box lines fill it.
    f.prazdny(std::max(1, 63 - paty - (f.radku() - zacatekStrany)));
    f.radek([&](PrintSurface& s) { s.tab(6).text("Fakturoval ").tab(34).text(podpis); });
    f.radek([&](PrintSurface& s) { s.tab(34).text("Razítko a podpis"); });
    f.prazdny(3);
    paticka(f, p, mp);
}
