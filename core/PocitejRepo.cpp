#include "PocitejRepo.h"

#include "Numeric.h"
#include "TextForms.h"

namespace kalvion {

namespace {
constexpr int krokMs = 100;
const char* const vysokeDatum = "Nelze najít sazbu, zadali jste vysoké datum splatnosti";
const char* const nenalezena = "Nenalezena sazba pro zadané období";
} // namespace

frmPocitejRepo::frmPocitejRepo(RepoKontext kontext, const RegionalSettings& rs, TimerService& timers,
                               Hlaseni& hlaseni, RepoOznameni& oznameni)
    : kontext_(kontext), rs_(rs), timers_(timers), hlaseni_(hlaseni), oznameni_(oznameni),
      timer_(timers.createTimer("tmrPenale")) {
    timer_->setHandler([this] { VypocetPenale(); });
}

void frmPocitejRepo::Form_Load(const SlozkySazeb& slozky) {
    nactiRepo(souborSazeb(slozky, "repo.dat"), rs_, tabulka);
}

void frmPocitejRepo::PrvniSazba() {
    // A new request supersedes a step still pending for the previous one.
    timer_->stop();
    hotovo_ = false;
    ++generace_;
    if (tabulka.size() == 0) return;
    if (!dtpSplatnost) {
        VypocetObdobi();
        return;
    }
    const int year = rok(*dtpSplatnost);
    bool found = false;
    for (std::size_t i = 0; i < tabulka.size(); ++i) {
        radek = i;
        if (rok(tabulka.lstDatum[i]) == year) {
            found = true;
            break;
        }
    }
    if (!found) {
        hlaseni_.zprava(nenalezena, Ikona::Kriticka);
        return;
    }
    // A due date in the second half-year takes the year's 1 July row.
    if (mesic(*dtpSplatnost) >= 7) {
        if (*radek + 1 >= tabulka.size()) throw RuntimeError::of(chyba::IndexMimoRozsah);
        radek = *radek + 1;
    }
    VypocetObdobi();
}

void frmPocitejRepo::zrus() {
    timer_->stop();
    hotovo_ = false;
    ++generace_;
}

void frmPocitejRepo::VypocetObdobi() {
    lstOd.clear();
    lstDo.clear();
    lstUrok.clear();
    lstPocetDnu.clear();
    lstPenale.clear();
    if (!dtpZaplaceni || !dtpSplatnost) return;

    const Date zaplaceni = *dtpZaplaceni;
    std::vector<Date> od{*dtpSplatnost}, doDne;
    lstOd.push_back(textDatum(od.back(), rs_));
    try {
        for (;;) {
            lstUrok.push_back(textSingle(tabulka.lstSazba.at(*radek), rs_));
            // Each row is taken as the half-year that follows the previous one.
            const Date dalsi = pridejMesice(tabulka.lstDatum.at(*radek), 6);
            const Date konec = dalsi - std::chrono::days{1};
            if (zaplaceni > konec) {
                doDne.push_back(konec);
                lstDo.push_back(textDatum(konec, rs_));
                od.push_back(dalsi);
                lstOd.push_back(textDatum(dalsi, rs_));
                if (*radek + 1 >= tabulka.size()) throw RuntimeError::of(chyba::IndexMimoRozsah);
                radek = *radek + 1;
            } else {
                doDne.push_back(zaplaceni);
                lstDo.push_back(textDatum(zaplaceni, rs_));
                break;
            }
        }
    } catch (const std::exception&) {
        // The payment date lies past the last half-year of the table.
        hlaseni_.zprava(vysokeDatum, Ikona::Kriticka);
        kontext_.dblPenale = 0;
        return;
    }
    // The due day itself is not a day of delay; in every later period both its
    // first and its last day are.
    for (std::size_t i = 0; i < od.size(); ++i)
        lstPocetDnu.push_back(std::to_string(dnyMezi(od[i], doDne[i]) + (i > 0 ? 1 : 0)));
    timer_->start(krokMs);
}

void frmPocitejRepo::VypocetPenale() {
    const unsigned long generace = generace_;
    bool ok = zachytChyby(hlaseni_, "VypocetPenale", "frmPocitejRepo", [&] {
        const double castka =
            kontext_.blnJednotlivy ? kontext_.curDluh.toDouble() : naDouble(txtPostupnaUhrada, rs_);
        std::vector<std::string> penale;
        for (std::size_t i = 0; i < lstPocetDnu.size(); ++i) {
            const double sazba = naDouble(lstUrok[i], rs_);
            const double dny = naDouble(lstPocetDnu[i], rs_);
            penale.push_back(format0000(((sazba * castka) / 100 * dny) / 365, rs_));
        }
        lstPenale = std::move(penale);
    });
    if (!ok) return;
    hotovo_ = true;
    timers_.processEvents();
    timers_.processEvents();
    // A user typing on during the pending events has started a new calculation;
    // its own step will notify the caller.
    if (generace != generace_) return;
    oznameni_.spustTmrRepo(kontext_.blnJednotlivy);
}

} // namespace kalvion
