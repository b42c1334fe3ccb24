#include "PocitejRepo.h"

#include "Numeric.h"
#include "PololetniRepo.h"
#include "TextForms.h"

namespace kalvion {

namespace {
constexpr int krokMs = 100;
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
    std::size_t r = 0;
    StavRepo stav{};
    try {
        stav = radekSplatnosti(tabulka, *dtpSplatnost, r);
    } catch (...) {
        radek = r; // the year's row, whose July row is missing
        throw;
    }
    radek = r;
    if (stav == StavRepo::RokNenalezen) {
        hlaseni_.zprava(std::string(repo::Nenalezena), Ikona::Kriticka);
        return;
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

    std::vector<ObdobiRepo> obdobi;
    StavRepo stav = StavRepo::VysokeDatum;
    try {
        stav = obdobiRepo(tabulka, *radek, *dtpSplatnost, *dtpZaplaceni, obdobi);
        for (const auto& o : obdobi) {
            lstOd.push_back(textDatum(o.od, rs_));
            lstUrok.push_back(textSingle(tabulka.lstSazba.at(o.radek), rs_));
            lstDo.push_back(textDatum(o.doDne, rs_));
        }
    } catch (const std::exception&) {
        stav = StavRepo::VysokeDatum;
    }
    if (!obdobi.empty()) radek = obdobi.back().radek;
    if (stav == StavRepo::VysokeDatum) {
        // The payment date lies past the last half-year of the table; the period
        // table stays as far as it got, with the half-year that has no row begun.
        if (!obdobi.empty() && lstOd.size() == obdobi.size())
            lstOd.push_back(textDatum(obdobi.back().doDne + std::chrono::days{1}, rs_));
        hlaseni_.zprava(std::string(repo::VysokeDatum), Ikona::Kriticka);
        kontext_.dblPenale = 0;
        return;
    }
    for (const auto& o : obdobi) lstPocetDnu.push_back(std::to_string(o.dny));
    timer_->start(krokMs);
}

void frmPocitejRepo::VypocetPenale() {
    const unsigned long generace = generace_;
    bool ok = zachytChyby(hlaseni_, "VypocetPenale", "frmPocitejRepo", [&] {
        const double castka =
            kontext_.blnJednotlivy ? kontext_.curDluh.toDouble() : naDouble(txtPostupnaUhrada, rs_);
        std::vector<std::string> penale;
        for (std::size_t i = 0; i < lstPocetDnu.size(); ++i) {
            const double urok = urokObdobi(naDouble(lstUrok[i], rs_), castka, naDouble(lstPocetDnu[i], rs_));
            penale.push_back(format0000(urok, rs_));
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
