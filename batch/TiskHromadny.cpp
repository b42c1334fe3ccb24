/*
 * The batch table is recorded on the surface line by line, and before an invoice or a piece of a
 * reason is written, plno counts the lines since zacatekStrany to see if a new page is due. An
 * invoice's new page repeats the table's header; one begun among the reasons has none.
 */
#include "TiskHromadny.h"

#include "TabulkaPolozek.h"

using namespace kalvion;

namespace {
// Both end columns belong to the table, hence the one added to the difference.
const std::string hvezdicky(polozky::konec - polozky::od + 1, '*');
const std::string cara(polozky::konec - polozky::od + 1, '-');
constexpr int chybaOd = 32;
} // namespace

void vytiskniHromadny(PrintSurface& p, const PodkladyHromadneFaktury& podklady, const RegionalSettings& rs) {
    p.fontName("Courier New CE");
    p.fontSize(10);
    auto radek = [&](auto&& obsah) {
        obsah();
        p.endLine();
    };
    int zacatekStrany = 0; // the recorded line the page starts with
    // True when n more lines would not fit the page any more.
    auto plno = [&](int n) { return p.lineCount() - 1 - zacatekStrany + n > radkuNaStranu; };
    auto novaStrana = [&] {
        p.newPage();
        zacatekStrany = p.lineCount() - 1;
    };
    auto zahlavi = [&] {
        radek([&] { zahlaviPolozek(p); });
        radek([&] { p.tab(polozky::od).text(cara); });
    };
    for (int i = 0; i < 3; ++i) p.endLine();
    radek([&] { p.tab(polozky::od).text("Podklady pro výpočet úroku z prodlení\r\n"); });
    radek([&] { p.tab(polozky::od).text(hvezdicky + "\r\n"); });
    zahlavi();
    const std::size_t n = podklady.polozky.size();
    // The total stays with the last invoice.
    constexpr int zaTabulkou = 3;
    for (std::size_t i = 0; i < n; ++i) {
        // The last invoice asks for four lines, its own and three for the rule, the total and the
        // stars; an earlier one asks for one.
        if (plno(1 + (i + 1 == n ? zaTabulkou : 0))) {
            novaStrana();
            zahlavi();
        }
        radek([&] { polozka(p, podklady.polozky[i], rs); });
    }
    radek([&] { p.tab(polozky::od).text(cara); });
    radek([&] { soucetPolozek(p, "Celkem", podklady.castkaCelkem, podklady.urokCelkem, rs); });
    radek([&] { p.tab(polozky::od).text(hvezdicky); });
    if (!podklady.nevypoctene.empty()) {
        p.endLine();
        radek([&] { p.tab(polozky::od).text("Bez výsledku (nejsou v součtu):"); });
        for (const auto& x : podklady.nevypoctene) {
            const auto casti = zalomText(x.chyba, polozky::konec - chybaOd + 1);
            for (std::size_t j = 0; j < casti.size(); ++j) {
                if (plno(1)) novaStrana();
                radek([&] {
                    // The row and invoice number stand beside the first piece; the further pieces
                    // go under the reason's column alone.
                    if (j == 0) p.tab(polozky::od).text("Řádek " + std::to_string(x.radek)).tab(17).text(x.cislo);
                    p.tab(chybaOd).text(casti[j]);
                });
            }
        }
    }
    p.pageToSheet();
    p.endDoc();
}
