#include "TiskJednotlivy.h"

#include "DruhySazby.h"
#include "Numeric.h"
#include "Report.h"
#include "TextForms.h"

using namespace kalvion;

namespace {

// A labelled line: the label at column 5, the value at column 65 with CR LF after
// it, so that an empty line follows.
void radek(PrintSurface& p, std::string_view popis, const std::string& hodnota) {
    p.tab(5).text(popis).tab(65).text(hodnota + "\r\n");
    p.endLine();
}

// A labelled line whose value may be longer than its column: it is broken at blanks
// so that it ends by column 90, the continuation lines at column 65 right below; a
// regulation puts its amendment on a line of its own.
void zalomenyRadek(PrintSurface& p, std::string_view popis, const std::string& hodnota) {
    const auto casti = zalomText(hodnota, 90 - 65 + 1, " ve znění ");
    p.tab(5).text(popis);
    for (std::size_t i = 0; i + 1 < casti.size(); ++i) {
        p.tab(65).text(casti[i]);
        p.endLine();
    }
    p.tab(65).text(casti.back() + "\r\n");
    p.endLine();
}

void hvezdicky(PrintSurface& p) {
    p.tab(5).text(std::string(report::hvezdickyTisku) + "\r\n");
    p.endLine();
}

} // namespace

void vytiskniJednotlivy(PrintSurface& p, const ModPromenne& mp, int druhIndex, const frmPocitejRepo* repo,
                        const RegionalSettings& rs) {
    for (int i = 0; i < 3; ++i) p.endLine();
    p.tab(5).text(std::string(report::nadpis) + "\r\n");
    p.endLine();
    hvezdicky(p);
    const bool zakonny = druhIndex == pozice::Zakonny;
    const auto& z = mp.zakonnaSazba;
    if (report::poObdobich(druhIndex, z) && repo) {
        for (std::size_t i = 0; i < repo->lstPenale.size(); ++i) {
            radek(p, "Úrok z prodlení ode dne:", report::odDneObdobi(repo->lstOd, i, mp.datSplatnost, rs));
            radek(p, "Úrok z prodlení ke dni:", repo->lstDo[i]);
            radek(p, "Počet dnů prodlení:", repo->lstPocetDnu[i]);
            radek(p, "Úroková sazba:", repo->lstUrok[i]);
            radek(p, "Úrok z prodlení", formatCurrency(naDouble(repo->lstPenale[i], rs), rs));
            p.endLine();
        }
        p.endLine();
        radek(p, "Úrok z prodlení celkem", formatCurrency(mp.dblPenale, rs));
        radek(p, "Úrok z prodlení + dlužná částka", formatCurrency(mp.curPenaleDluh, rs));
        if (zakonny) zalomenyRadek(p, report::pravniPredpis, z.pravniPredpis);
        hvezdicky(p);
    } else {
        radek(p, "Úrok z prodlení ode dne:", report::prvniDenProdleni(mp.datSplatnost, rs));
        radek(p, "Úrok z prodlení ke dni:", textDatum(mp.datZaplaceni, rs));
        radek(p, "Počet dnů prodlení:", std::to_string(mp.lngPocetDnu));
        if (zakonny) {
            radek(p, "Úroková sazba:", textSingle(mp.sngSazba, rs) + std::string(report::zakonnaJednotka));
            zalomenyRadek(p, report::sazbaStanovena, z.sazbaStanovena);
            zalomenyRadek(p, report::pravniPredpis, z.pravniPredpis);
        } else {
            // The discount kind shows its rate with two blanks before the percent sign.
            radek(p, "Úroková sazba:", textSingle(mp.sngSazba, rs) + " " + (druhIndex == pozice::Diskontni ? " %" : mp.strDruhSazby));
        }
        radek(p, "Dlužná částka:", formatCurrency(mp.curDluh, rs));
        radek(p, "Úrok z prodlení", formatCurrency(mp.dblPenale, rs));
        radek(p, "Úrok z prodlení + dlužná částka", formatCurrency(mp.curPenaleDluh, rs));
        hvezdicky(p);
    }
    p.endDoc();
}
