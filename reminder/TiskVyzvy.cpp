/*
 * Turns a payment reminder or a pre-action notice into pages of fixed-width text with an optional
 * payment QR code. Content is first built as closures, one for each printed line, gathered into
 * blocks that should stay on one page; nothing reaches the printer while they are built. The
 * blocks form one or two parts, the letter and, for the notice, its annex. The paginator then
 * walks the parts without a printer to count pages and again with it to print. Closures must
 * therefore own their strings and leave bold and type size as they found them.
 */
#include "TiskVyzvy.h"

#include "Adresy.h"
#include "ProstyText.h"
#include "QrKod.h"
#include "TextForms.h"

#include <algorithm>
#include <array>
#include <memory>
#include <functional>
#include <utility>
#include <vector>

using namespace kalvion;

namespace {

// Both columns belong to the text, so the width is 89 - 6 + 1 = 84 characters. Wrapping, rules and
// right-aligned amounts all derive from these two values.
constexpr int od = 6, konec = 89; // the text's first and last column
constexpr int sirka = konec - od + 1;
constexpr int vpravoSloupec = 50; // the debtor's column, the signature's
const std::string cara(sirka, '-');
const std::string podpis(40, '-');

// One printed line: what it prints, before the line is ended.
using Radek = std::function<void(PrintSurface&)>;
// Lines that stand on one page together; those of the items table continue a page
// under the table's header.
struct Blok {
    // The paginator takes the number of entries as the block's height, so one entry must print
    // exactly one line and must not end it itself.
    std::vector<Radek> radky;
    // When set, a page started before or inside this block opens with the table's header and rule.
    bool tabulka = false;
};

// The string is moved into the closure because printing happens long after the caller's text is
// gone.
Radek text(std::string t, int sloupec = od) {
    return [t = std::move(t), sloupec](PrintSurface& p) { p.tab(sloupec).text(t); };
}
// Bold is switched off again within the line, since the next closure sets no weight of its own and
// would otherwise inherit it.
Radek tucne(std::string t, int sloupec = od) {
    return [t = std::move(t), sloupec](PrintSurface& p) {
        p.fontBold(true);
        p.tab(sloupec).text(t);
        p.fontBold(false);
    };
}
// Prints nothing, yet still takes a line: the paginator ends the line after every closure and
// counts it.
Radek prazdny() {
    return [](PrintSurface&) {};
}
// A label with an amount ending in the last column.
Radek castka(std::string popis, std::string hodnota, bool bold = false, int sloupec = od) {
    // The label gives way to the amount. With an 11-character amount and a start at column 6 it is
    // limited to 89 - 11 - 6 = 72 characters, columns 6 to 77; the amount fills 79 to 89 and
    // column 78 stays blank.
    return [=](PrintSurface& p) {
        p.fontBold(bold);
        p.tab(sloupec).text(prostyText(popis, static_cast<std::size_t>(konec - pocetZnaku(hodnota) - sloupec)));
        vpravo(p, konec, hodnota);
        p.fontBold(false);
    };
}
// A paragraph wrapped inside the text's columns; a rate keeps its "%" on its line.
void odstavec(std::vector<Radek>& r, std::string_view t, int sloupec = od, std::string_view predel = {}) {
    // The plain space before "%" becomes a no-break space, so the wrapping finds no ordinary space
    // there. The search resumes at the replaced position, which no longer matches, and so the loop
    // ends once the last " %" is gone.
    std::string s(t);
    for (auto i = s.find(" %"); i != std::string::npos; i = s.find(" %", i)) s.replace(i, 1, "\u00A0");
    for (auto& radek : zalomText(s, konec - sloupec + 1, predel)) r.push_back(text(std::move(radek), sloupec));
}

std::string kc(Currency c, const RegionalSettings& rs) { return formatCurrency(c, rs); }
// An amount of a table column: the column's header says "Kč".
std::string cislo(Currency c, const RegionalSettings& rs) {
    // Cuts the text from the last "Kč" onward together with the spaces before it: "1 234,50 Kč"
    // becomes "1 234,50". The no-break space is two bytes in UTF-8, C2 A0, so both are listed
    // among the characters to skip. Text without "Kč" is returned unchanged.
    std::string t = formatCurrency(c, rs);
    const auto kc = t.rfind("Kč");
    if (kc != std::string::npos) t.erase(t.find_last_not_of(" \xC2\xA0", kc - 1) + 1);
    return t;
}

// The creditor at the left, the debtor at the right, each wrapped inside its half.
void strany(std::vector<Radek>& r, const doklad::Strana& veritel, const doklad::Strana& d) {
    // 50 - 6 - 2 = 42 characters, so the creditor's lines end by column 47 and two blank columns
    // separate them from the debtor's.
    constexpr int pul = vpravoSloupec - od - 2;
    const auto adresa = [&](const doklad::Strana& s) {
        // The binding follows the order in which the structure declares its members. Adding a
        // member there stops this line compiling, and swapping two of the same type would silently
        // swap them in print.
        const auto& [nazev, ulice, obec, psc, ico, dic] = s;
        std::vector<std::string> a;
        for (auto& s : zalomText(prostyText(nazev), pul)) a.push_back(std::move(s));
        for (auto& s : zalomText(prostyText(ulice), pul)) a.push_back(std::move(s));
        // The separating space is added only when there is a postcode, so a town alone starts at
        // the column's edge.
        const std::string mesto = prostyText(bezMezerOkolo(psc)) + (bezMezerOkolo(psc).empty() ? "" : " ") + prostyText(obec);
        for (auto& s : zalomText(mesto, pul)) a.push_back(std::move(s));
        // Both identifiers share one line, with the comma added only when both are filled in. With
        // neither, no line is added.
        std::string ic;
        if (!bezMezerOkolo(ico).empty()) ic = "IČO " + prostyText(ico);
        if (!bezMezerOkolo(dic).empty()) ic += (ic.empty() ? "" : ", ") + std::string("DIČ ") + prostyText(dic);
        if (!ic.empty()) a.push_back(prostyText(ic, pul));
        return a;
    };
    const auto vlevo = adresa(veritel);
    const auto vpravoA = adresa(d);
    r.push_back([](PrintSurface& p) {
        p.fontBold(true);
        p.tab(od).text("Věřitel").tab(vpravoSloupec).text("Dlužník");
        p.fontBold(false);
    });
    // The two addresses can differ in height. The shorter one is padded with empty strings, which
    // the closure skips, so the printed row still holds the other side.
    for (std::size_t i = 0; i < std::max(vlevo.size(), vpravoA.size()); ++i) {
        const std::string l = i < vlevo.size() ? vlevo[i] : std::string();
        const std::string pr = i < vpravoA.size() ? vpravoA[i] : std::string();
        r.push_back([l, pr](PrintSurface& p) {
            if (!l.empty()) p.tab(od).text(l);
            if (!pr.empty()) p.tab(vpravoSloupec).text(pr);
        });
    }
}

// The reminder's table: where each column starts, or for a right-aligned one where it ends.
constexpr int sCislo = od, sSplatnost = 22, sCastkaDo = 45, sJistinaDo = 60, sUrokDo = 75, sNakladyDo = konec;

// Being a plain function with a line's signature, it serves both as a line of the reminder's first
// block and as the header that the paginator repeats on a continued page.
void zahlaviTabulky(PrintSurface& p) {
    p.fontBold(true);
    p.tab(sCislo).text("Faktura číslo").tab(sSplatnost).text("Splatná");
    vpravo(p, sCastkaDo, "Částka Kč");
    vpravo(p, sJistinaDo, "Jistina Kč");
    vpravo(p, sUrokDo, "Úrok Kč");
    vpravo(p, sNakladyDo, "Náhrada Kč");
    p.fontBold(false);
}

// "11,5 % ročně, repo sazba ČNB 3,5 % k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb."
std::string textUroku(const PolozkaVyzvy& x) {
    // With no rate text, the legal basis stands alone and no stray comma leads it.
    return x.sazba.empty() ? x.zaklad : x.sazba + ", " + x.zaklad;
}
// The day the last of the principal was paid, from the statement's events.
std::optional<Date> denUhrazeniJistiny(const PolozkaVyzvy& x) {
    // Searches from the newest event back and skips the closing "ke dni" rows, which are not
    // payments. If 5 000 went to the principal on 1 March and 200 to interest alone on 1 April,
    // the result is 1 March. No statement, or no payment on the principal, gives no date.
    if (!x.v) return std::nullopt;
    for (auto e = x.v->udalosti.rbegin(); e != x.v->udalosti.rend(); ++e)
        if (!e->keDni && e->naJistinu > Currency()) return e->den;
    return std::nullopt;
}
// A text that ends a sentence: a regulation's "Sb." already has its full stop.
std::string veta(std::string t) { return t.ends_with('.') ? t : t + "."; }

// The greeting, the introductory sentence and the table's header make one block, so the header is
// not torn from its sentence when they fit a page. Every receivable then follows as a block of its
// own, with its amounts on the first line and the interest's explanation below.
std::vector<Blok> upominka(const ModPromenne& mp, const ZadaniVyzvy& z, const ObsahVyzvy& o,
                           const RegionalSettings& rs) {
    std::vector<Blok> b;
    Blok uvod;
    uvod.radky.push_back(prazdny());
    uvod.radky.push_back(text("Vážení,"));
    if (!bezMezerOkolo(mp.strTextUpominky).empty()) odstavec(uvod.radky, prostyText(mp.strTextUpominky));
    uvod.radky.push_back(prazdny());
    uvod.radky.push_back(text("Neuhrazené pohledávky ke dni " + textDatum(z.keDni, rs) + ":"));
    uvod.radky.push_back(zahlaviTabulky);
    uvod.radky.push_back(text(cara));
    b.push_back(std::move(uvod));
    for (const auto& x : o.polozky) {
        Blok p;
        p.tabulka = true;
        const std::string c = cislo(x.castka, rs), j = cislo(x.jistina, rs), u = cislo(x.urok, rs);
        // Zero costs become an empty string, which the row then leaves out, so the column stays
        // blank instead of showing a zero.
        const std::string n = x.naklady.isZero() ? std::string() : cislo(x.naklady, rs);
        const std::string d = textDatum(x.splatnost, rs);
        // 22 - 6 - 1 = 15 characters: a long invoice number is limited so that a blank column
        // remains before the due date.
        const std::string f = prostyText(x.cislo, static_cast<std::size_t>(sSplatnost - sCislo - 1));
        // Captures by value: the strings are locals of this loop pass, and the closure runs after
        // the function has returned.
        p.radky.push_back([=](PrintSurface& s) {
            s.tab(sCislo).text(f).tab(sSplatnost).text(d);
            vpravo(s, sCastkaDo, c);
            vpravo(s, sJistinaDo, j);
            vpravo(s, sUrokDo, u);
            if (!n.empty()) vpravo(s, sNakladyDo, n);
        });
        odstavec(p.radky, "úrok z prodlení do " + textDatum(z.keDni, rs) + ": " + textUroku(x), od + 2, " ve znění ");
        if (!x.poznamka.empty()) odstavec(p.radky, x.poznamka, od + 2);
        b.push_back(std::move(p));
    }
    return b;
}

// Unlike the reminder, the notice lists receivables as numbered paragraphs with labelled amounts,
// so its blocks leave the table flag unset and a page break repeats no table header.
std::vector<Blok> predzalobni(const ZadaniVyzvy& z, const ObsahVyzvy& o, const RegionalSettings& rs) {
    std::vector<Blok> b;
    Blok uvod;
    uvod.radky.push_back(prazdny());
    uvod.radky.push_back(text("Vážení,"));
    odstavec(uvod.radky, "vyzýváme Vás k zaplacení níže uvedených pohledávek, jejichž splatnost uplynula. "
                         "Pohledávky a jejich příslušenství vyčíslujeme ke dni " + textDatum(z.keDni, rs) + ":");
    b.push_back(std::move(uvod));
    // The amounts include interest up to and including the reference day, so further interest
    // starts a day later: claimed to 31 July, it runs on from 1 August.
    const Date dalsi = z.keDni + std::chrono::days{1};
    int i = 0;
    for (const auto& x : o.polozky) {
        Blok p;
        p.radky.push_back(prazdny());
        // An invoice whose principal is paid owes only what its delay gave rise to: it is
        // no unpaid invoice, and the day it was paid ends the interest claimed.
        const std::optional<Date> uhrazena = x.jistina.isZero() ? denUhrazeniJistiny(x) : std::nullopt;
        // The counter is raised as the title is built, so numbering starts at 1 and follows the
        // order of the receivables.
        const std::string nazev = std::to_string(++i) + (uhrazena ? ". Faktura č. " : ". Neuhrazená faktura č. ") +
                                  prostyText(x.cislo) + " splatná " + textDatum(x.splatnost, rs) + " na částku " +
                                  kc(x.castka, rs);
        for (auto& r : zalomText(nazev, sirka)) p.radky.push_back(tucne(std::move(r)));
        constexpr int odsazeni = od + 3;
        if (uhrazena) p.radky.push_back(text("uhrazena po splatnosti dne " + textDatum(*uhrazena, rs), odsazeni));
        // Principal, interest and costs are printed only when they are not zero, so a receivable
        // with its principal paid shows just what remains of the other two.
        if (!x.jistina.isZero()) p.radky.push_back(castka("nezaplacená jistina", kc(x.jistina, rs), false, odsazeni));
        if (!x.urok.isZero())
            p.radky.push_back(castka("úrok z prodlení do " + textDatum(z.keDni, rs), kc(x.urok, rs), false, odsazeni));
        if (!x.naklady.isZero())
            p.radky.push_back(castka("náhrada nákladů spojených s uplatněním pohledávky", kc(x.naklady, rs), false, odsazeni));
        // The principal still owed keeps bearing interest until it is paid.
        if (!x.jistina.isZero())
            odstavec(p.radky, "a dále od " + textDatum(dalsi, rs) + " do zaplacení úrok z prodlení " + x.sazba +
                                  " z částky " + kc(x.jistina, rs) + " (" + x.zaklad + ")",
                     odsazeni, " ve znění ");
        else odstavec(p.radky, "sazba úroku z prodlení " + textUroku(x), odsazeni, " ve znění ");
        if (!x.poznamka.empty()) odstavec(p.radky, x.poznamka, odsazeni);
        b.push_back(std::move(p));
    }
    return b;
}

// The total, the deadline, the account with its code, the notice's dates and warning.
Blok platba(const ModPromenne& mp, const ZadaniVyzvy& z, const ObsahVyzvy& o, const RegionalSettings& rs) {
    // Everything from the total to the signature is one block, so the paginator moves it to a new
    // page as a whole when the rest of the current page is too short.
    Blok b;
    const bool vyzva = z.druh == DruhVyzvy::Predzalobni;
    if (!vyzva) {
        b.radky.push_back(text(cara));
        // The three sums are formatted now and kept in the closure. They end in the same columns
        // as the principal, interest and costs above them; the original amounts are not summed.
        b.radky.push_back([s = std::array{cislo(o.jistina, rs), cislo(o.urok, rs),
                                          o.naklady.isZero() ? std::string() : cislo(o.naklady, rs)}](PrintSurface& p) {
            p.tab(sCislo).text("Součet");
            vpravo(p, sJistinaDo, s[0]);
            vpravo(p, sUrokDo, s[1]);
            if (!s[2].empty()) vpravo(p, sNakladyDo, s[2]);
        });
    }
    b.radky.push_back(prazdny());
    b.radky.push_back(castka("Celkem k úhradě ke dni " + textDatum(z.keDni, rs), kc(o.celkem, rs), true));
    b.radky.push_back(prazdny());
    if (vyzva) {
        odstavec(b.radky, "Vyzýváme Vás, abyste celkovou částku " + kc(o.celkem, rs) +
                              " spolu s dále běžícím úrokem z prodlení zaplatili nejpozději do " + textDatum(o.lhuta, rs) +
                              ".");
        b.radky.push_back(prazdny());
        odstavec(b.radky, varovaniZaloby);
        b.radky.push_back(prazdny());
        odstavec(b.radky, "Výzva se odesílá dne " + textDatum(z.odeslani, rs) + ". Žalobu lze podat nejdříve dne " +
                              textDatum(o.zaloba, rs) + ".");
    } else {
        b.radky.push_back(tucne("Lhůta k úhradě: do " + textDatum(o.lhuta, rs)));
    }
    b.radky.push_back(prazdny());
    // Lines that stand to the left of the QR code, or simply below one another when there is no
    // code.
    std::vector<std::string> vedle;
    if (doklad::uvedenUcet(mp.strBanka)) {
        vedle.push_back("Úhradu proveďte na číslo účtu");
        vedle.push_back(prostyText(mp.strBanka, 60));
        if (o.polozky.size() == 1) {
            const std::string vs = prostyText(bezMezerOkolo(o.polozky[0].cislo));
            // A variable symbol in Czech payments has at most ten digits. "2025001" qualifies,
            // while "FV-2025/1" or an eleven-digit number gets no line. With several receivables
            // no single number would identify the payment, so none is offered.
            if (!vs.empty() && vs.size() <= 10 && std::all_of(vs.begin(), vs.end(), [](char c) { return c >= '0' && c <= '9'; }))
                vedle.push_back("Variabilní symbol " + vs);
        }
    }
    const auto spayd = qrPlatbaVyzvy(mp.strBanka, z, o);
    constexpr int qrSloupec = 70, qrSloupcu = 20, qrRadku = 10;
    if (spayd) {
        // The line closures must be copyable and outlive this function, so they share one matrix
        // through the pointer instead of copying it.
        auto kod = std::make_shared<QrMatice>(qrKod(*spayd));
        // Ten lines are produced even when there are only two or three texts, because their number
        // reserves the height of the code beside them. The code is drawn once, from the first
        // line, and occupies columns 70 to 89, up to the text's right edge.
        for (int i = 0; i < qrRadku; ++i) {
            const std::string t = i < static_cast<int>(vedle.size()) ? vedle[static_cast<std::size_t>(i)] : std::string();
            b.radky.push_back([i, t, kod](PrintSurface& p) {
                if (i == 0) p.qr(*kod, qrSloupec, qrSloupcu, qrRadku);
                // 70 - 6 - 1 = 63 characters at most, which keeps the text out of the code.
                if (!t.empty()) p.tab(od).text(prostyText(t, qrSloupec - od - 1));
            });
        }
        // Centres the nine-character caption under the code: 70 + (20 - 9) / 2 = 75, the division
        // rounding down.
        b.radky.push_back(text("QR Platba", qrSloupec + (qrSloupcu - 9) / 2));
    } else {
        for (auto& t : vedle) b.radky.push_back(text(t));
        if (doklad::uvedenUcet(mp.strBanka) && o.celkem.toDouble() > doklad::nejvyssiQr)
            b.radky.push_back(text(std::string(doklad::qrNelze)));
    }
    b.radky.push_back(prazdny());
    // "Praha, dne …": a town's name is not declined.
    const std::string misto = bezMezerOkolo(mp.strObec).empty() ? std::string() : prostyText(bezMezerOkolo(mp.strObec)) + ", ";
    b.radky.push_back(text(prostyText(misto + "dne " + textDatum(z.odeslani, rs), vpravoSloupec - od - 2)));
    // Two blank lines leave room for the stamp and the signature above the rule.
    b.radky.push_back(prazdny());
    b.radky.push_back(prazdny());
    b.radky.push_back(text(podpis, vpravoSloupec));
    b.radky.push_back(text("Razítko a podpis věřitele", vpravoSloupec));
    return b;
}

// The annex of the notice: each receivable's statement, event by event.
std::vector<Blok> priloha(const ZadaniVyzvy& z, const ObsahVyzvy& o, const RegionalSettings& rs) {
    std::vector<Blok> b;
    Blok nadpis;
    nadpis.radky.push_back(tucne("Příloha: výpočet pohledávek ke dni " + textDatum(z.keDni, rs)));
    b.push_back(std::move(nadpis));
    // The events' nine columns stand in the smaller type, which holds more of them.
    // Its columns are narrower: the 7th stands where the 6th of the letter does.
    constexpr int dDatum = od + 1, dPlatbaDo = 31, dDnuDo = 37, dUrokDo = 50, dNakladyDo = 62, dNaUrokDo = 74,
                  dNaJistinuDo = 88, dJistinaDo = 101, dZbyvaDo = 112;
    // Wraps a line so that it prints in 8-point type and sets the letter's 10 points back
    // afterwards. In a fixed-width font, column 112 of the small type falls near 112 × 0.8 = 89.6
    // of the letter's columns, about its right edge.
    const auto maly = [](Radek r) {
        return [r = std::move(r)](PrintSurface& p) {
            p.fontSize(8);
            r(p);
            p.fontSize(10);
        };
    };
    for (const auto& x : o.polozky) {
        Blok p;
        p.radky.push_back(prazdny());
        odstavec(p.radky, "Faktura č. " + prostyText(x.cislo) + ", jistina " + kc(x.castka, rs) + " splatná " +
                              textDatum(x.splatnost, rs) + ", úrok " + veta(textUroku(x)),
                 od, " ve znění ");
        odstavec(p.radky, "Úhrady započteny: " + veta(std::string(textZapocteni(x.zapocteni))));
        p.radky.push_back(maly([](PrintSurface& s) {
            s.fontBold(true);
            s.tab(dDatum).text("Datum");
            vpravo(s, dPlatbaDo, "Úhrada");
            vpravo(s, dDnuDo, "Dnů");
            vpravo(s, dUrokDo, "Úrok");
            vpravo(s, dNakladyDo, "Na náklady");
            vpravo(s, dNaUrokDo, "Na úrok");
            vpravo(s, dNaJistinuDo, "Na jistinu");
            vpravo(s, dJistinaDo, "Jistina");
            vpravo(s, dZbyvaDo, "Úrok zbývá");
            s.fontBold(false);
        }));
        // A receivable without a statement still gets its heading and column titles, but no event
        // rows.
        if (x.v)
            for (const auto& e : x.v->udalosti) {
                // The order must match the column titles above and the list of column ends below.
                // A closing row carries "ke dni" where a payment row has its amount.
                std::array<std::string, 9> t{textDatum(e.den, rs),
                                             e.keDni ? std::string("ke dni") : cislo(e.platba, rs),
                                             std::to_string(e.dny),
                                             cislo(e.urok, rs),
                                             cislo(e.naNaklady, rs),
                                             cislo(e.naUrok, rs),
                                             cislo(e.naJistinu, rs),
                                             cislo(e.jistinaZbyva, rs),
                                             cislo(e.urokZbyva, rs)};
                p.radky.push_back(maly([t](PrintSurface& s) {
                    s.tab(dDatum).text(t[0]);
                    // The date is left-aligned and has no end here, so the end at index i belongs
                    // to the text at i + 1.
                    const int konce[] = {dPlatbaDo, dDnuDo, dUrokDo, dNakladyDo, dNaUrokDo, dNaJistinuDo, dJistinaDo, dZbyvaDo};
                    for (int i = 0; i < 8; ++i) vpravo(s, konce[i], t[static_cast<std::size_t>(i + 1)]);
                }));
            }
        b.push_back(std::move(p));
    }
    return b;
}

// Lays the blocks onto pages of radkuNaStranu lines, each page after the first under
// the title and its number, a continued table under its header; "Strana n z m" when
// there is more than one.
class Strankovani {
public:
    Strankovani(std::string titul) : titul_(std::move(titul)) {}

    // The pages the blocks take, each part from a new page.
    int stran(const std::vector<std::vector<Blok>>& casti) {
        // A run without a printer: the layout is computed in full and only the page count is kept.
        int n = 0;
        rozloz(casti, nullptr, n);
        return n;
    }
    // Settles the total before printing. A letter of one page stops at once and carries no number.
    // Otherwise the first page gains a number line, which can push the count from 2 to 3, and the
    // layout is counted again. Beyond that the layout depends only on the total being above one,
    // so three rounds suffice.
    void vytiskni(PrintSurface& p, const std::vector<std::vector<Blok>>& casti) {
        // The page numbers take a line of the first page too, which may make one page more.
        for (int i = 0, n = stran(casti); i < 3 && n != stran_; ++i, n = stran(casti)) stran_ = n;
        int n = 0;
        rozloz(casti, &p, n);
    }

private:
    // Counting and printing share this walk, so page breaks fall in the same places. Any line
    // printed outside the local helper would not be counted and would upset both the breaks and
    // the total.
    void rozloz(const std::vector<std::vector<Blok>>& casti, PrintSurface* p, int& stran) {
        int radku = 0, strana = 0;
        const auto radek = [&](const Radek& r) {
            if (p) {
                r(*p);
                p->endLine();
            }
            ++radku;
        };
        // Header lines count towards the page. A continued page spends two on the title with its
        // number and a blank line, and two more when a table goes on. The first page has at most
        // the number, and only when the total exceeds one.
        const auto zahlavi = [&](bool tabulka) {
            if (strana > 0 || stran_ > 1) {
                const std::string cislo = "Strana " + std::to_string(strana + 1) + " z " + std::to_string(stran_);
                radek([&, cislo](PrintSurface& s) {
                    // 84 - 16 = 68 characters for the title, leaving 16 columns for the page
                    // number, which "Strana 2 z 3" fills with 12.
                    if (strana > 0) s.tab(od).text(prostyText(titul_, static_cast<std::size_t>(sirka - 16)));
                    vpravo(s, konec, cislo);
                });
            }
            if (strana > 0) radek(prazdny());
            if (tabulka) {
                radek(zahlaviTabulky);
                radek(text(cara));
            }
        };
        // The line count is cleared before the header is printed, so that the header is charged to
        // the new page.
        const auto novaStrana = [&](bool tabulka) {
            if (p) p->newPage();
            ++strana;
            radku = 0;
            zahlavi(tabulka);
        };
        zahlavi(false);
        bool prvni = true;
        for (const auto& cast : casti) {
            if (!prvni) novaStrana(false);
            prvni = false;
            for (const auto& b : cast) {
                // A block that does not fit in the rest of the page moves to the next one whole.
                // When nothing has been printed on the page yet, moving would only leave it empty,
                // so the block starts here.
                if (radku + static_cast<int>(b.radky.size()) > naStranu && radku > 0) novaStrana(b.tabulka);
                for (const auto& r : b.radky) {
                    // A block longer than a page continues on the next one.
                    if (radku >= naStranu) novaStrana(b.tabulka);
                    radek(r);
                }
            }
        }
        // Pages are numbered from zero inside the walk, hence the added one.
        stran = strana + 1;
    }

    // The footer's line stays on the last page.
    static constexpr int naStranu = radkuNaStranu - 1;
    std::string titul_;
    // The total shown in "Strana n z m", which also feeds back into the layout: at 1 the first
    // page has no number line.
    int stran_ = 1;
};

} // namespace

// A reminder's title carries its number, such as "č. 2"; the notice has none.
std::string titulVyzvy(const ZadaniVyzvy& z) {
    if (z.druh == DruhVyzvy::Predzalobni) return std::string(vyzva::TitulPredzalobni);
    return std::string(vyzva::TitulUpominky) + " č. " + std::to_string(z.cislo);
}

// Gives the payment code's text, or nothing when no account is stated. The message names the
// document and then its invoices, for example "Předžalobní výzva, faktura 2025001", or "faktury"
// followed by a comma-separated list when there are several.
std::optional<std::string> qrPlatbaVyzvy(const std::string& strBanka, const ZadaniVyzvy& z, const ObsahVyzvy& o) {
    if (!doklad::uvedenUcet(strBanka)) return std::nullopt;
    std::string faktury;
    for (const auto& x : o.polozky) faktury += (faktury.empty() ? "" : ", ") + prostyText(bezMezerOkolo(x.cislo));
    // The only receivable's number is the variable symbol, when it can be one.
    const std::string vs = o.polozky.size() == 1 ? o.polozky[0].cislo : std::string();
    const std::string co = z.druh == DruhVyzvy::Predzalobni ? std::string("Předžalobní výzva") : titulVyzvy(z);
    return doklad::qrPlatbaSeZpravou(strBanka, o.celkem.toDouble(), o.lhuta, vs,
                                     faktury.empty() ? co : co + (o.polozky.size() == 1 ? ", faktura " : ", faktury ") + faktury);
}

// Prints the whole document: the parties and title, the receivables in the form the kind calls
// for, the payment block, and the annex for a notice. The caller's font settings are replaced, not
// restored.
void vytiskniVyzvu(PrintSurface& p, const ModPromenne& mp, const doklad::Strana& dluznik, const ZadaniVyzvy& z,
                   const ObsahVyzvy& o, const RegionalSettings& rs) {
    // The column arithmetic throughout relies on a fixed-width font at 10 points, so the font has
    // to be set before the first line.
    p.fontName("Courier New CE");
    p.fontSize(10);
    p.fontBold(false);
    const std::string titul = titulVyzvy(z);

    Blok hlava;
    strany(hlava.radky, doklad::dodavatel(mp), dluznik);
    hlava.radky.push_back(prazdny());
    hlava.radky.push_back(prazdny());
    for (auto& r : zalomText(titul, sirka)) hlava.radky.push_back(tucne(std::move(r)));
    std::vector<Blok> dopis{std::move(hlava)};
    auto polozky = z.druh == DruhVyzvy::Predzalobni ? predzalobni(z, o, rs) : upominka(mp, z, o, rs);
    for (auto& b : polozky) dopis.push_back(std::move(b));
    dopis.push_back(platba(mp, z, o, rs));
    std::vector<std::vector<Blok>> casti{std::move(dopis)};
    // Added as a separate part, so the annex starts on a new page however much room the letter
    // leaves.
    if (z.druh == DruhVyzvy::Predzalobni) casti.push_back(priloha(z, o, rs));

    Strankovani(titul).vytiskni(p, casti);
    // The footer is printed after pagination and is not counted there; it uses the one line that
    // the page limit holds back. The document is ended last, after the footer is on the page.
    p.fontSize(8);
    p.spc(od - 1).text(std::string("Vystaveno v programu Kalvion, kontakt ") + adresy::email);
    p.endLine();
    p.fontSize(10);
    p.pageToSheet();
    p.endDoc();
}
