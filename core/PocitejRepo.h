// The repo-rate interest engine: splits a delay into calendar half-years, gives
// each the ČNB 2T repo rate of its first day plus 7 percentage points, and computes
// each period's interest in a deferred step, after which it notifies its caller.
#pragma once

#include "Currency.h"
#include "Dates.h"
#include "Messages.h"
#include "RateFiles.h"
#include "Regional.h"
#include "SlozkySazeb.h"
#include "Timer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalvion {

// The shared values the engine reads and writes.
struct RepoKontext {
    const bool& blnJednotlivy; // the single calculation is the caller
    const Currency& curDluh;   // its debt
    double& dblPenale;         // set to 0 when the rate table ends
};

class RepoOznameni {
public:
    virtual ~RepoOznameni() = default;
    // Starts the caller's deferred result step tmrRepo: of the single-calculation
    // window when jednotlivy is true, else of the progressive one.
    virtual void spustTmrRepo(bool jednotlivy) = 0;
};

class frmPocitejRepo {
public:
    frmPocitejRepo(RepoKontext kontext, const RegionalSettings& rs, TimerService& timers, Hlaseni& hlaseni,
                   RepoOznameni& oznameni);

    // Loads repo.dat (the user's imported one first); a failure passes to the caller.
    void Form_Load(const SlozkySazeb& slozky);

    // Inputs, set by the caller before PrvniSazba.
    std::optional<Date> dtpSplatnost;
    std::optional<Date> dtpZaplaceni;
    std::string txtPostupnaUhrada; // progressive calculation: the payment, as money text

    RepoTable tabulka;                  // lstDatum, lstSazba
    std::optional<std::size_t> radek;   // current row of the repo table

    // The period table, one row per period.
    std::vector<std::string> lstOd, lstDo, lstUrok, lstPocetDnu, lstPenale;

    void PrvniSazba();
    // Drops the last request: a calculation that no longer waits for it gets neither its
    // pending step nor a result not yet handed over.
    void zrus();

    // True when the period table belongs to the last PrvniSazba and its interests
    // are computed: the only state in which a caller may read it.
    bool obdobiHotova() const { return hotovo_; }

    OneShotTimer& casovac() { return *timer_; }

private:
    void VypocetObdobi();
    void VypocetPenale();

    RepoKontext kontext_;
    const RegionalSettings& rs_;
    TimerService& timers_;
    Hlaseni& hlaseni_;
    RepoOznameni& oznameni_;
    std::unique_ptr<OneShotTimer> timer_;
    unsigned long generace_ = 0;
    bool hotovo_ = false;
};

} // namespace kalvion
