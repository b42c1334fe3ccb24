#include "TiskFaktury.h"

#include "Adresy.h"
#include "DruhySazby.h"
#include "ProstyText.h"
#include "QrKod.h"
#include "Report.h"
#include "SazbaRocne.h"
#include "TextForms.h"

#include <algorithm>

using namespace kalvion;
using doklad::Doklad;
using doklad::Polozka;

namespace {

const std::string cara = "|" + std::string(84, '-') + "|";

// A typed value as it stands on the invoice: one line from column od, cut with "…"
// short of column po (the next column or the box's right bar), so that no value
// starts a line of its own or pushes the bar off its column.
std::string vPoli(std::string_view text, int od, int po) { return prostyText(text, static_cast<std::size_t>(po - od)); }

// A value that may take more than one line, broken at blanks into lines of at most
// sirka characters; a word longer than that is broken where the line ends. Never
// cut, never past the frame; one line, empty, for an empty value.
std::vector<std::string> zalom(std::string_view text, int sirka) {
    std::vector<std::string> radky;
    for (std::string& r : zalomText(prostyText(text), sirka)) {
        while (pocetZnaku(r) > sirka) {
            std::size_t i = 0;
            for (int znaku = 0; znaku < sirka; ++znaku)
                do ++i; while (i < r.size() && (static_cast<unsigned char>(r[i]) & 0xC0) == 0x80);
            radky.push_back(r.substr(0, i));
            r.erase(0, i);
        }
        radky.push_back(std::move(r));
    }
    if (radky.empty()) radky.emplace_back();
    return radky;
}
const std::string podpis(43, '-');
const std::string uhraduNa = "Úhradu proveďte na číslo účtu ";

std::string castka(double x, const RegionalSettings& rs) { return formatCurrency(x, rs); }

// A printed line inside the box: the left bar at column 5, the right one at column 90.
class Faktura {
public:
    // stran: the pages of the whole invoice, numbered when more than one; 0 not known yet.
    Faktura(PrintSurface& p, const Doklad& d, const RegionalSettings& rs, int stran)
        : p_(p), d_(d), rs_(rs), kod_(d.qrPlatba ? qrKod(*d.qrPlatba) : QrMatice{}), stran_(stran) {}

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
    void castky(int vpravoDo = 0);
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
        return (nadKodem || (ucet() && !vedleUctu()) ? 2 : 0) + (kod() ? qrRadku + 1 : 0) + (bezKodu() ? 1 : 0);
    }
    // An account that takes a QR Platba, but a total beyond it: the invoice says so.
    bool bezKodu() const { return d_.iban && d_.nadQr; }
    bool ucet() const { return d_.uvedenUcet(); }
    bool kod() const { return kod_.strana > 0; }
    // A full page closes its box; the list goes on under its header on the next.
    template <class Zahlavi>
    void novaStrana(Zahlavi&& zahlavi) {
        pravitko();
        p_.newPage();
        zacatekStrany_ = radku();
        ++strana_;
        titulek();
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
    // The document's title in bold above the box, on every page; with more pages than
    // one the page's number at the box's right edge.
    void titulek() {
        p_.fontBold(true);
        p_.spc(4).tab(9).text("Penalizační faktura číslo : " + vPoli(d_.cislo, 37, stran_ == 1 ? 90 : 76));
        if (stran_ != 1) vpravo(p_, 90, "Strana " + std::to_string(strana_) + " z " + (stran_ > 0 ? std::to_string(stran_) : "?"));
        p_.endLine();
        p_.fontBold(false);
    }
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
    const int stran_;
    int strana_ = 1;
    int zacatekStrany_ = 0; // the recorded line the page starts with
};

void Faktura::hlavicka() {
    const auto& dod = d_.dodavatel;
    const auto& odb = d_.odberatel;
    p_.fontName("Courier New CE");
    p_.fontSize(10);
    p_.endLine();
    p_.endLine();
    titulek();
    pravitko();
    // A number that is no variable symbol (letters, more than ten digits) is the invoice's number alone.
    radek([&](PrintSurface& s) {
        if (d_.variabilniSymbol) s.tab(9).text("Variabilní symbol").tab(30).text(*d_.variabilniSymbol);
    });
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
    // The names, streets and towns as long as they are, each side in its column, the
    // longer side taking the lines it needs; the postcodes on the towns' first line.
    const auto dvojice = [&](const std::string& vlevo, const std::string& vpravo, const std::string* psc) {
        const auto l = zalom(vlevo, 48 - 16), r = zalom(vpravo, 90 - 59);
        for (std::size_t i = 0; i < std::max(l.size(), r.size()); ++i)
            radek([&](PrintSurface& s) {
                if (psc && i == 0) s.tab(9).text(vPoli(psc[0], 9, 16));
                s.tab(16).text(i < l.size() ? l[i] : std::string()).tab(48).text("|");
                if (psc && i == 0) s.tab(51).text(vPoli(psc[1], 51, 59));
                s.tab(59).text(i < r.size() ? r[i] : std::string());
            });
    };
    dvojice(dod.nazev, odb.nazev, nullptr);
    dvojice(dod.ulice, odb.ulice, nullptr);
    const std::string psc[] = {dod.psc, odb.psc};
    dvojice(dod.obec, odb.obec, psc);
    pravitko();
    radek([&](PrintSurface& s) { s.tab(6).text(vPoli(d_.rejstrik, 6, 90)); });
    pravitko();
    tucne(true);
    radek([&](PrintSurface& s) { s.tab(6).text("Položka - popis").tab(74).text("Částka v Kč"); });
    tucne(false);
    pravitko();
}

void Faktura::castky(int vpravoDo) {
    // From column 74, or ending in vpravoDo under a right-aligned column.
    const auto suma = [&](PrintSurface& s, double x) {
        if (vpravoDo > 0) vpravo(s, vpravoDo, castka(x, rs_));
        else s.tab(74).text(castka(x, rs_));
    };
    tucne(true);
    radek([&](PrintSurface& s) {
        s.tab(6).text(vPoli(d_.textRadku, 6, 74));
        suma(s, d_.urok);
    });
    tucne(false);
    if (d_.sNahradou) {
        const std::string popis = doklad::popisNahrady(d_);
        radek([&](PrintSurface& s) {
            s.tab(6).text(popis);
            suma(s, d_.nahrada);
        });
        tucne(true);
        radek([&](PrintSurface& s) {
            s.tab(6).text("Celkem k úhradě");
            suma(s, d_.celkem);
        });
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
    if (bezKodu()) radek([](PrintSurface& s) { s.tab(6).text(doklad::qrNelze); });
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

// Under a § 1932 order the statement's line of the order, then the principal each
// receivable still owes, as information: it is not billed. Its amount from column 74,
// or ending in vpravoDo under a right-aligned column.
void nedoplatky(Faktura& f, const Doklad& d, const RegionalSettings& rs, int vpravoDo = 0) {
    if (d.zapocteni.empty()) return;
    f.radek([&](PrintSurface& s) { s.tab(6).text(vPoli(d.zapocteni, 6, 90)); });
    for (const Polozka& x : d.polozky)
        if (x.jistinaZbyva && !x.jistinaZbyva->isZero())
            f.radek([&](PrintSurface& s) {
                const std::string castka = formatCurrency(*x.jistinaZbyva, rs);
                const int od = vpravoDo > 0 ? vpravoDo + 1 - pocetZnaku(castka) : 74;
                s.tab(6).text(vPoli("Nedoplatek jistiny faktury " + x.cislo, 6, od - 1));
                if (vpravoDo > 0) vpravo(s, vpravoDo, castka);
                else s.tab(od).text(castka);
            });
}
int radkuNedoplatku(const Doklad& d) {
    if (d.zapocteni.empty()) return 0;
    return 1 + static_cast<int>(std::count_if(d.polozky.begin(), d.polozky.end(), [](const Polozka& x) {
               return x.jistinaZbyva && !x.jistinaZbyva->isZero();
           }));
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
    f.prazdny(f.kod() ? 1 : f.bezKodu() ? 11 : 12);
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
    const int zaTabulkou = radkuNedoplatku(d) + f.radkuPlatby() + (f.ucet() ? 1 : 0) + 13;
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
    nedoplatky(f, d, rs);
    // The account and the code take the place of filler lines.
    const int predUctem = f.radku();
    if (f.ucet()) f.prazdny(); // the account and the code keep clear of the table
    f.platba();
    const long pocet = 29 + static_cast<long>(x.platby.size()) + (f.radku() - predUctem) + std::max(0, radkyPredpisu - 1) +
                       radkuNedoplatku(d);
    if (pocet < 65 && 57 - pocet > 0) f.prazdny(static_cast<int>(57 - pocet));
    f.prazdny();
    f.podepsano(3);
}

// The columns of the batch invoice's items: where each starts, or for a right-aligned
// one where it ends; two blanks at least between any two.
namespace sloupec {
constexpr int cislo = 6, castkaDo = 32, splatnost = 35, zaplaceno = 47, dnuDo = 62, sazbaDo = 71, urokDo = 88;
constexpr int popis = 8; // the lines under an item
} // namespace sloupec

void zahlaviPolozekFaktury(PrintSurface& s) {
    s.tab(sloupec::cislo).text("Faktura číslo");
    vpravo(s, sloupec::castkaDo, "Částka");
    s.tab(sloupec::splatnost).text("Splatná");
    s.tab(sloupec::zaplaceno).text("Uhrazená");
    vpravo(s, sloupec::dnuDo, "Dnů");
    vpravo(s, sloupec::sazbaDo, "Sazba %");
    vpravo(s, sloupec::urokDo, "Úrok z prod.");
}

// What an item says under its figures: its rate kind (the statutory kind with its
// regulation) and, while it is not paid, the day its interest was counted to.
std::vector<std::string> podPolozkou(const Polozka& x, Date keDni, const RegionalSettings& rs) {
    const doklad::Sazba& z = x.sazba;
    constexpr int sirka = 90 - sloupec::popis;
    std::vector<std::string> radky;
    if (z.druh == pozice::Zakonny) {
        // The rate itself stands in its column: the line names the regulation, its
        // amendment on the next line when both do not fit.
        radky = zalomText(std::string(druh::Zakonny) + (z.predpis.empty() ? "" : ", " + z.predpis), sirka, " ve znění ");
    } else if (z.druh >= pozice::ProcentDenne && z.druh <= pozice::PromileRocne) {
        radky.push_back("Úroková sazba " + textSingle(z.sazba, rs) + " " + std::string(druhySazby[z.druh]));
    } else if (z.druh >= 0 && z.druh < static_cast<int>(std::size(druhySazby))) {
        radky.emplace_back(druhySazby[z.druh]);
    }
    // Interest the payments paid is not billed again: the item tells it beside the rest.
    if (!x.urokUhrazen.isZero())
        radky.push_back("Úrok celkem " + formatCurrency(x.urokUhrazen + Currency::fromDouble(x.urok), rs) + ", z toho uhrazeno " +
                        formatCurrency(x.urokUhrazen, rs));
    // An invoice not yet in delay on that day bears its interest from its first day of delay.
    if (!x.zaplaceno && x.splatnost >= keDni)
        radky.push_back("Úrok poběží od " + report::prvniDenProdleni(x.splatnost, rs) + " až do zaplacení");
    else if (!x.zaplaceno)
        radky.push_back("Úrok vyčíslen ke dni " + textDatum(keDni, rs) + ", dále běží až do zaplacení");
    return radky;
}

void hromadna(Faktura& f, const Doklad& d, const RegionalSettings& rs) {
    const auto zahlavi = [&] {
        f.tucne(true);
        f.radek([&](PrintSurface& s) { zahlaviPolozekFaktury(s); });
        f.tucne(false);
    };
    f.prazdny();
    zahlavi();
    // After the items: the sums, the account with its code, the signature and the footer.
    constexpr int paty = 12; // from "Fakturoval" to the last line
    const int nedoplatku = radkuNedoplatku(d);
    const int zaPolozkami = 4 + (nedoplatku > 0 ? nedoplatku + 1 : 0) + 1 + 1 + f.radkuPlatby() + 1 + paty;
    const std::size_t n = d.polozky.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Polozka& x = d.polozky[i];
        const auto pod = podPolozkou(x, d.keDni, rs);
        // An item stays on one page with the lines under it, the last one with what
        // follows the items.
        const int vyska = 1 + static_cast<int>(pod.size());
        if (f.radkuStrany() + vyska + (i + 1 == n ? zaPolozkami : 1) > radkuNaStranu) f.novaStrana(zahlavi);
        f.radek([&](PrintSurface& s) {
            const std::string castka = formatCurrency(x.castka, rs);
            const int cisla = std::max(1, sloupec::castkaDo - pocetZnaku(castka) - 2 - sloupec::cislo + 1);
            s.tab(sloupec::cislo).text(prostyText(x.cislo, static_cast<std::size_t>(cisla)));
            vpravo(s, sloupec::castkaDo, castka);
            s.tab(sloupec::splatnost).text(textDatum(x.splatnost, rs));
            s.tab(sloupec::zaplaceno).text(x.zaplaceno ? textDatum(*x.zaplaceno, rs) : std::string("neuhrazeno"));
            vpravo(s, sloupec::dnuDo, std::to_string(x.dny));
            // The half-year rule has a rate for each half-year of the delay, not one.
            // No delay, no rate applied: the column stays empty, as in the batch's table.
            if (x.dny > 0)
                vpravo(s, sloupec::sazbaDo,
                       x.sazba.poObdobich ? std::string("2T REPO") : textSazbyRocne(x.sazba.druh, x.sazba.sazba, rs));
            vpravo(s, sloupec::urokDo, formatCurrency(x.urok, rs));
        });
        for (const std::string& t : pod) f.radek([&](PrintSurface& s) { s.tab(sloupec::popis).text(t); });
    }
    f.prazdny();
    if (nedoplatku > 0) {
        nedoplatky(f, d, rs, sloupec::urokDo);
        f.prazdny();
    }
    f.castky(sloupec::urokDo);
    f.pravitko();
    f.prazdny();
    f.platba();
    // A short invoice is as long as the single one, 63 lines: empty box lines fill it.
    f.prazdny(std::max(1, 63 - paty - f.radkuStrany()));
    f.podepsano(3);
}

void vytiskni(PrintSurface& p, const Doklad& d, const RegionalSettings& rs, int stran) {
    Faktura f(p, d, rs, stran);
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

} // namespace

void vytiskniFakturu(PrintSurface& p, const Doklad& d, const RegionalSettings& rs) {
    // Laid out once to count its pages: the page numbers take no line of their own.
    PrintSurface zkouska;
    vytiskni(zkouska, d, rs, 0);
    const auto& radky = zkouska.dokument().radky;
    const int stran = 1 + static_cast<int>(std::count_if(radky.begin(), radky.end(), [](const TiskovyRadek& r) { return r.novaStrana; }));
    vytiskni(p, d, rs, stran);
}
