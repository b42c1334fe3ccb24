#include "VypocetJednotlivy.h"

#include "DruhySazby.h"
#include "Numeric.h"
#include "PololetniRepo.h"
#include "Report.h"
#include "Rounding.h"
#include "TextForms.h"

using namespace kalvion;

namespace {
const char* const modul = "frmJednotlivy";

std::string radek(std::string_view popis, const std::string& hodnota) {
    std::string r = "\t";
    r += popis;
    r += "\t";
    r += hodnota;
    r += report::crlf;
    return r;
}

} // namespace

VypocetJednotlivy::VypocetJednotlivy(ModPromenne& mp, const RegionalSettings& rs, Hlaseni& hlaseni,
                                     OknoJednotliveho& okno)
    : Vypocet(mp, rs, hlaseni), okno_(okno) {}

void VypocetJednotlivy::VypocitejJednotlivy() {
    zachytChyby(hlaseni_, "VypocitejJednotlivy", modul, [&] {
        vypocti();
        if (!mp_.blnVypocteno) bezVysledku();
    });
}

void VypocetJednotlivy::bezVysledku() {
    mp_.blnVypocteno = false;
    // The statutory kind shows no figure beside inputs it does not belong to: incomplete
    // inputs, or the half-year engine still at work, leave the labels and the report empty.
    if (okno_.druhText() == druh::Zakonny) {
        okno_.zobrazPenale("", "");
        okno_.zobrazReport("");
    }
}

std::string VypocetJednotlivy::reportDruhy0az4(const ModPromenne& mp, const RegionalSettings& rs) {
    std::string t = report::hlavicka();
    t += radek("Úrok z prodlení ode dne:", report::prvniDenProdleni(mp.datSplatnost, rs));
    t += radek("Úrok z prodlení ke dni:", textDatum(mp.datZaplaceni, rs));
    t += radek("Počet dnů prodlení:", std::to_string(mp.lngPocetDnu));
    t += radek("Úroková sazba:", report::textSazby(mp.sngSazba, mp.strDruhSazby, rs));
    if (mp.strDruhSazby == druh::Zakonny) {
        t += radek(report::sazbaStanovena, mp.zakonnaSazba.sazbaStanovena);
        t += radek(report::pravniPredpis, mp.zakonnaSazba.pravniPredpis);
    }
    t += radek("Dlužná částka:", formatCurrency(mp.curDluh, rs));
    t += radek("Úrok z prodlení", formatCurrency(mp.dblPenale, rs));
    t += radek("Úrok z prodlení + dlužná částka", formatCurrency(mp.curPenaleDluh, rs));
    t += report::hvezdicky;
    t += report::crlf;
    return t;
}

void VypocetJednotlivy::zadnyVysledek(const std::string& duvod) {
    // No figure rather than a stale one beside the new inputs.
    okno_.zobrazPenale("", "");
    okno_.zobrazReport("");
    okno_.zobrazStav(duvod);
}

void VypocetJednotlivy::vypocti() {
    // Every run supersedes a repo request still pending, so that the figures shown last
    // are those of the last run: a request of this run is made anew below.
    if (repo_) repo_->zrus();
    if (!nactiProdleni(mp_, okno_, hlaseni_)) return;
    okno_.zobrazPocetDnu(std::to_string(mp_.lngPocetDnu));

    const std::string castka = okno_.castka();
    if (!IsNumeric(castka, rs_)) return;
    mp_.curDluh = naMenu(castka, rs_);

    const SazbaDruhu sazba = urciSazbu(mp_, okno_, cnb_, repo_, mp_.curDluh.toDouble(), false, rs_, hlaseni_);
    switch (sazba.stav) {
    case SazbaDruhu::Stav::Nic: return;
    case SazbaDruhu::Stav::Repo:
        if (repo_) pozadejRepo(*repo_, mp_);
        return; // tmrRepo_Timer finishes the calculation
    case SazbaDruhu::Stav::BezDiskontniSazby:
        // Said in the status line, not in a box: the calculation runs at every keystroke.
        okno_.zobrazSazbu("");
        zadnyVysledek(textBezDiskontniSazby);
        return;
    // A typed text that names no kind, or a delay the statutory kind knows no rate
    // for: no figure rather than a stale one, and no message box at every keystroke.
    case SazbaDruhu::Stav::NeznamyDruh: zadnyVysledek(textNeznamyDruh); return;
    case SazbaDruhu::Stav::ZakonnaNeznama: zadnyVysledek(sazba.odmitnuti); return;
    case SazbaDruhu::Stav::Urok: break;
    }
    mp_.dblPenale = sazba.urok;
    if (sazba.diskontni) okno_.zpracujUdalosti();

    mp_.dblPenale = zaokrouhliUrok(mp_.dblPenale, mp_.varZaokrouhlit, DruhVypoctu::Jednotlivy, rs_, hlaseni_);
    mp_.curPenaleDluh = Currency::fromDouble(mp_.dblPenale) + mp_.curDluh;
    okno_.zobrazPenale(formatCurrency(mp_.dblPenale, rs_), formatCurrency(mp_.curPenaleDluh, rs_));
    mp_.blnVypocteno = true;
    mp_.strRadek = reportDruhy0az4(mp_, rs_);
    okno_.zobrazReport(mp_.strRadek);
}

void VypocetJednotlivy::tmrRepo_Timer() {
    zachytChyby(hlaseni_, "tmrRepo_Timer", modul, [&] {
        // Only a period table that belongs to the last request and is complete.
        if (!repo_ || !repo_->obdobiHotova()) return;
        const auto& e = *repo_;
        okno_.zobrazReport("");
        std::vector<double> uroky;
        for (const auto& p : e.lstPenale) uroky.push_back(naDouble(p, rs_));
        // The running total is rounded after every period, not once at the end.
        sectiObdobiJednotlive(mp_.dblPenale, uroky, mp_.varZaokrouhlit, rs_, hlaseni_);
        std::string t = report::hlavicka();
        for (std::size_t i = 0; i < e.lstPenale.size(); ++i) {
            t += radek("Úrok z prodlení ode dne:", report::odDneObdobi(e.lstOd, i, mp_.datSplatnost, rs_));
            t += radek("Úrok z prodlení ke dni:", e.lstDo[i]);
            t += radek("Dlužná částka:", formatCurrency(mp_.curDluh, rs_));
            t += radek("Počet dnů prodlení:", e.lstPocetDnu[i]);
            t += radek("Úroková sazba:", e.lstUrok[i] + " %");
            t += radek("Úrok z prodlení", formatCurrency(uroky[i], rs_));
            t += report::crlf;
        }
        mp_.curPenaleDluh = Currency::fromDouble(mp_.dblPenale) + mp_.curDluh;
        okno_.zobrazPenale(formatCurrency(mp_.dblPenale, rs_), formatCurrency(mp_.curPenaleDluh, rs_));
        t += report::crlf;
        t += radek("Úrok z prodlení celkem", formatCurrency(mp_.dblPenale, rs_));
        t += radek("Úrok z prodlení + dlužná částka", formatCurrency(mp_.curPenaleDluh, rs_));
        // The statutory kind under the half-year rule names its regulation too.
        if (mp_.strDruhSazby == druh::Zakonny) t += radek(report::pravniPredpis, mp_.zakonnaSazba.pravniPredpis);
        t += report::hvezdicky;
        t += report::crlf;
        mp_.strRadek = t;
        okno_.zobrazReport(mp_.strRadek);
        // Set last, so that a failure on the way leaves nothing to print or invoice.
        mp_.blnVypocteno = true;
    });
}
