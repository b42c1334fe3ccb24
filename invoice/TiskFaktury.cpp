#include "TiskFaktury.h"

#include "Adresy.h"
#include "DruhySazby.h"
#include "ProstyText.h"
#include "QrKod.h"
#include "Report.h"
#include "TabulkaPolozek.h"
#include "TextForms.h"

#include <algorithm>

using namespace kalvion;
using doklad::Doklad;
using doklad::Polozka;

namespace {

const std::string cara = "|" + std::string(84, '-') + "|";

// A typed value as it stands on the invoice: one line from column od, cut with "…"
// short of column po (the next column or the box's right bar), so that no value
// starts a line of its own or pushes the bar off its column. The customer's name,
// street and town keep the 32 characters their fields take, the last of which has
// always stood where the bar would.
std::string vPoli(std::string_view text, int od, int po) { return prostyText(text, static_cast<std::size_t>(po - od)); }
const std::string podpis(43, '-');
const std::string uhraduNa = "Úhradu proveďte na číslo účtu ";

std::string castka(double x, const RegionalSettings& rs) { return formatCurrency(x, rs); }

// A printed line inside the box: the left bar at column 5, the right one at column 90
// (on a new line at column 90 when a field has filled the box).
class Faktura {
public:
    Faktura(PrintSurface& p, const Doklad& d, const RegionalSettings& rs)
        : p_(p), d_(d), rs_(rs), kod_(d.qrPlatba ? qrKod(*d.qrPlatba) : QrMatice{}) {}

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
    // Completed lines so far, and those of the current page.
    int radku() const { return p_.lineCount() - 1; }
    int radkuStrany() const { return radku() - zacatekStrany_; }

    // Lines 1 to 18, the same on every invoice: the title, the dates, the supplier and
    // the customer, the register, the head of the items.
    void hlavicka();
    // The interest line and, with the compensation of recovery costs, the compensations
    // and the total to pay.
    void castky();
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
    // The account and its code: beside each other when the account leaves room for the
    // code, unless nadKodem puts the account above it always (and its lines even
    // without an account).
    void platba(bool nadKodem = false);
    // The lines platba() takes.
    int radkuPlatby(bool nadKodem = false) const {
        return (nadKodem || (ucet() && !vedleUctu()) ? 2 : 0) + (kod() ? qrRadku + 1 : 0);
    }
    bool ucet() const { return d_.uvedenUcet(); }
    bool kod() const { return kod_.strana > 0; }
    // A full page closes its box; the list goes on under its header on the next.
    template <class Zahlavi>
    void novaStrana(Zahlavi&& zahlavi) {
        pravitko();
        p_.newPage();
        zacatekStrany_ = radku();
        pravitko();
        zahlavi();
    }
    // The signature line with the blank lines after it.
    void podepsano(int prazdnych) {
        radek([&](PrintSurface& s) { s.tab(6).text("Fakturoval ").tab(34).text(podpis); });
        radek([&](PrintSurface& s) { s.tab(34).text("Razítko a podpis"); });
        prazdny(prazdnych);
    }
    // The footnotes, the closing rule and the line of the program that issued the invoice.
    void paticka();

    static constexpr int qrSloupec = 68, qrSloupcu = 20, qrRadku = 10;

private:
    bool vedleUctu() const { return kod() && 6 + pocetZnaku(d_.ucet) < qrSloupec; }
    // The QR code at the right of ten box lines (with the texts at column 6 beside it),
    // its caption centred on the line under it.
    void qrBlok(std::initializer_list<const std::string*> vedle = {}) {
        p_.qr(kod_, qrSloupec, qrSloupcu, qrRadku);
        auto text = vedle.begin();
        for (int i = 0; i < qrRadku; ++i, text != vedle.end() ? ++text : text) {
            if (text != vedle.end()) radek([&](PrintSurface& s) { s.tab(6).text(**text); });
            else prazdny();
        }
        radek([](PrintSurface& s) { s.tab(qrSloupec + (qrSloupcu - 9) / 2).text("QR Platba"); });
    }

    PrintSurface& p_;
    const Doklad& d_;
    const RegionalSettings& rs_;
    const QrMatice kod_;
    int zacatekStrany_ = 0; // the recorded line the page starts with
};

void Faktura::hlavicka() {
    const auto& dod = d_.dodavatel;
    const auto& odb = d_.odberatel;
    p_.fontName("Courier New CE");
    p_.fontBold(true);
    p_.fontSize(10);
    p_.endLine();
    p_.endLine();
    p_.spc(4).tab(9).text("Penalizační faktura číslo : " + vPoli(d_.cislo, 37, 90));
    p_.endLine();
    tucne(false);
    pravitko();
    radek([&](PrintSurface& s) { s.tab(9).text("Variabilní symbol").tab(30).text(vPoli(d_.cislo, 30, 90)); });
    radek([&](PrintSurface& s) { s.tab(9).text("Datum vystavení").tab(30).text(textDatum(d_.vystaveno, rs_)); });
    radek([&](PrintSurface& s) { s.tab(9).text("Datum splatnosti").tab(30).text(textDatum(d_.splatnost, rs_)); });
    pravitko();
    radek([&](PrintSurface& s) {
        s.tab(9).text("Dodavatel").tab(26).text("IČO " + vPoli(dod.ico, 30, 48)).tab(48).text("|").tab(51).text("Odběratel");
        s.tab(67).text("IČO ").tab(71).text(vPoli(odb.ico, 71, 90));
    });
    radek([&](PrintSurface& s) {
        s.tab(26).text("DIČ " + vPoli(dod.dic, 30, 48)).tab(48).text("|").tab(67).text("DIČ ").tab(71).text(vPoli(odb.dic, 71, 90));
    });
    radek([&](PrintSurface& s) { s.tab(16).text(vPoli(dod.nazev, 16, 48)).tab(48).text("|").tab(59).text(vPoli(odb.nazev, 59, 91)); });
    radek([&](PrintSurface& s) { s.tab(16).text(vPoli(dod.ulice, 16, 48)).tab(48).text("|").tab(59).text(vPoli(odb.ulice, 59, 91)); });
    radek([&](PrintSurface& s) {
        s.tab(9).text(vPoli(dod.psc, 9, 16)).tab(16).text(vPoli(dod.obec, 16, 48)).tab(48).text("|").tab(51);
        s.text(vPoli(odb.psc, 51, 59)).tab(59).text(vPoli(odb.obec, 59, 91));
    });
    pravitko();
    radek([&](PrintSurface& s) { s.tab(6).text(vPoli(d_.rejstrik, 6, 90)); });
    pravitko();
    tucne(true);
    radek([&](PrintSurface& s) { s.tab(6).text("Položka - popis").tab(74).text("Částka v Kč"); });
    tucne(false);
    pravitko();
}

void Faktura::castky() {
    tucne(true);
    radek([&](PrintSurface& s) { s.tab(6).text(vPoli(d_.textRadku, 6, 74)).tab(74).text(castka(d_.urok, rs_)); });
    tucne(false);
    if (d_.sNahradou) {
        const std::string popis = d_.nahrad == 1 ? std::string("Náhrada nákladů spojených s uplatněním pohledávky")
                                                 : "Náhrada nákladů spojených s uplatněním pohledávek (" +
                                                       std::to_string(d_.nahrad) + " × 1 200 Kč)";
        radek([&](PrintSurface& s) { s.tab(6).text(popis).tab(74).text(castka(d_.nahrada, rs_)); });
        tucne(true);
        radek([&](PrintSurface& s) { s.tab(6).text("Celkem k úhradě").tab(74).text(castka(d_.celkem, rs_)); });
        tucne(false);
    } else {
        prazdny(2);
    }
}

void Faktura::platba(bool nadKodem) {
    if (nadKodem || (ucet() && !vedleUctu())) {
        radek([&](PrintSurface& s) { s.tab(6).text(uhraduNa); });
        radek([&](PrintSurface& s) { s.tab(6).text(vPoli(d_.ucet, 6, 90)); });
    }
    if (!nadKodem && vedleUctu()) qrBlok({&uhraduNa, &d_.ucet});
    else if (kod()) qrBlok();
}

void Faktura::paticka() {
    for (const std::string& dovetek : d_.dovetky) radek([&](PrintSurface& s) { s.text(vPoli(dovetek, 6, 90)); });
    prazdny(2);
    pravitko();
    p_.fontSize(8);
    p_.spc(5).text(std::string("Faktura byla vystavena v programu Kalvion, kontakt ") + adresy::email);
    p_.endLine();
    p_.fontSize(10);
    p_.pageToSheet();
    p_.endDoc();
}

// The rate line of a single or progressive invoice. The statutory kind prints as the
// kind it mirrors: the half-year rule as the repo kind, a fixed rate as a yearly one.
void radekSazby(Faktura& f, const doklad::Sazba& z, bool jednotliva, const RegionalSettings& rs) {
    const std::string sazba = textSingle(z.sazba, rs);
    const int druh = z.druh;
    const auto radek = [&](auto&& obsah) { f.radek([&](PrintSurface& s) { s.tab(6).text("Úroková sazba "); obsah(s); }); };
    if (jednotliva && druh >= pozice::ProcentDenne && druh <= pozice::Diskontni)
        radek([&](PrintSurface& s) { s.tab(74).number(sazba).text(druh == pozice::Diskontni ? " %" : " " + z.jednotka); });
    else if (!jednotliva && druh >= pozice::ProcentDenne && druh <= pozice::PromileRocne)
        radek([&](PrintSurface& s) { s.tab(73).number(sazba).text(" " + z.jednotka); });
    else if (!jednotliva && druh == pozice::Diskontni)
        radek([&](PrintSurface& s) { s.tab(74).text("2*diskontní ČNB"); });
    else if (z.poObdobich)
        radek([&](PrintSurface& s) { s.tab(74).text(jednotliva ? "2T REPO + 7 %" : "2T REPO ČNB + 7%"); });
    else if (druh == pozice::Zakonny)
        radek([&](PrintSurface& s) { s.tab(74).text(sazba + std::string(report::zakonnaJednotka)); });
}

void jednotliva(Faktura& f, const Doklad& d, const RegionalSettings& rs) {
    const Polozka& x = d.polozky.at(0);
    f.radek([&](PrintSurface& s) { s.tab(6).text("Faktura číslo ").tab(74).text(vPoli(x.cislo, 74, 90)); });
    f.radek([&](PrintSurface& s) { s.tab(6).text("Na částku ").tab(74).text(formatCurrency(x.castka, rs)); });
    f.radek([&](PrintSurface& s) { s.tab(6).text("Splatná dne ").tab(74).text(textDatum(x.splatnost, rs)); });
    f.radek([&](PrintSurface& s) {
        s.tab(6).text("Uhrazená dne ").tab(74).text(x.zaplaceno ? textDatum(*x.zaplaceno, rs) : std::string());
    });
    f.radek([&](PrintSurface& s) { s.tab(6).text("Počet dnů prodlení ").tab(73).number(std::to_string(x.dny)); });
    radekSazby(f, x.sazba, true, rs);
    const bool zakonny = x.sazba.druh == pozice::Zakonny;
    f.prazdny(2 - (zakonny ? f.predpis(x.sazba.predpis) : 0));
    f.platba(true);
    f.prazdny(f.kod() ? 1 : 12);
    f.podepsano(7);
}

void postupna(Faktura& f, const Doklad& d, const RegionalSettings& rs) {
    const Polozka& x = d.polozky.at(0);
    f.radek([&](PrintSurface& s) { s.tab(6).text("Faktura číslo ").tab(74).text(vPoli(x.cislo, 74, 90)); });
    f.radek([&](PrintSurface& s) { s.tab(6).text("Splatná dne ").tab(74).text(textDatum(x.splatnost, rs)); });
    radekSazby(f, x.sazba, false, rs);
    const bool zakonny = x.sazba.druh == pozice::Zakonny;
    // A regulation in two lines takes one filler line, so that the page keeps its length.
    const int radkyPredpisu = zakonny ? f.predpis(x.sazba.predpis) : 0;
    f.prazdny(1 - radkyPredpisu);
    auto zahlavi = [&] {
        f.radek([&](PrintSurface& s) {
            s.tab(6).text("Datum úhrady").tab(26).text("Výše úhrady").tab(46).text("Zůstatek dluhu").tab(74).text("Úrok z prod.");
        });
    };
    zahlavi();
    const int zaTabulkou = f.radkuPlatby() + (f.ucet() ? 1 : 0) + 13;
    // With the repo rate the interest list holds one entry per rate period, not per
    // payment: no rows, but the payments still count for the filler lines.
    if (!x.sazba.poObdobich) {
        const std::size_t n = x.platby.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The last row goes with what follows the table.
            if (f.radkuStrany() + 1 + (i + 1 == n ? zaTabulkou : 1) > radkuNaStranu) f.novaStrana(zahlavi);
            const doklad::Platba& pl = x.platby[i];
            f.radek([&](PrintSurface& s) {
                s.tab(6).text(pl.den).tab(26).text(formatCurrency(pl.castka, rs));
                s.tab(46).text(formatCurrency(pl.zustatek, rs)).tab(74).text(castka(pl.urok, rs));
            });
        }
    }
    // The account and the code take the place of filler lines.
    const int predUctem = f.radku();
    if (f.ucet()) f.prazdny(); // the account and the code keep clear of the table
    f.platba();
    const long pocet = 29 + static_cast<long>(x.platby.size()) + (f.radku() - predUctem) + std::max(0, radkyPredpisu - 1);
    if (pocet < 65 && 57 - pocet > 0) f.prazdny(static_cast<int>(57 - pocet));
    f.prazdny();
    f.podepsano(3);
}

PolozkaHromadneFaktury radekTabulky(const Polozka& x) {
    PolozkaHromadneFaktury r;
    r.cislo = x.cislo;
    r.castka = x.castka;
    r.splatnost = x.splatnost;
    r.zaplaceno = x.zaplaceno;
    r.dny = x.dny;
    r.druh = x.sazba.druh;
    if (!x.sazba.poObdobich) r.sazba = x.sazba.sazba;
    r.urok = Currency::fromDouble(x.urok);
    return r;
}

void hromadna(Faktura& f, const Doklad& d, const RegionalSettings& rs) {
    const auto zahlavi = [&] {
        f.tucne(true);
        f.radek([&](PrintSurface& s) { zahlaviPolozek(s); });
        f.tucne(false);
    };
    f.prazdny();
    zahlavi();
    // After the items: the sums, the account with its code, the signature and the footer.
    constexpr int paty = 12; // from "Fakturoval" to the last line
    const int zaPolozkami = 4 + 1 + 1 + f.radkuPlatby() + 1 + paty;
    const std::size_t n = d.polozky.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The last item goes with what follows the items.
        if (f.radkuStrany() + 1 + (i + 1 == n ? zaPolozkami : 1) > radkuNaStranu) f.novaStrana(zahlavi);
        f.radek([&](PrintSurface& s) { polozka(s, radekTabulky(d.polozky[i]), rs); });
    }
    f.prazdny();
    f.castky();
    f.pravitko();
    f.prazdny();
    f.platba();
    // A short invoice is as long as the single one, 63 lines: empty box lines fill it.
    f.prazdny(std::max(1, 63 - paty - f.radkuStrany()));
    f.podepsano(3);
}

} // namespace

void vytiskniFakturu(PrintSurface& p, const Doklad& d, const RegionalSettings& rs) {
    Faktura f(p, d, rs);
    f.hlavicka();
    if (d.druh == doklad::Druh::Hromadna) {
        hromadna(f, d, rs);
    } else {
        f.prazdny(2);
        f.castky();
        f.pravitko();
        f.prazdny();
        if (d.druh == doklad::Druh::Jednotliva) jednotliva(f, d, rs);
        else postupna(f, d, rs);
    }
    f.paticka();
}

void vytiskniFakturu(PrintSurface& p, const ModPromenne& mp, const PoleFaktury& pole, const PodkladyFaktury& podklady,
                     Date dnes, const RegionalSettings& rs, bool sNahradou) {
    vytiskniFakturu(p, doklad::zVypoctu({mp, pole, dnes, rs, sNahradou}, podklady), rs);
}

void vytiskniHromadnouFakturu(PrintSurface& p, const ModPromenne& mp, const PoleFaktury& pole,
                              const PodkladyHromadneFaktury& podklady, Date dnes, const RegionalSettings& rs,
                              bool sNahradou) {
    vytiskniFakturu(p, doklad::zHromadneho({mp, pole, dnes, rs, sNahradou}, podklady), rs);
}
