// What both calculations make of the dates and the chosen rate kind: the kind that the
// due date demands, the days of the delay, and the rate and interest of the kind or the
// reason there is none. No widgets: the window answers through OknoSazby.
#pragma once

#include "Messages.h"
#include "ModPromenne.h"
#include "PocitejCNB.h"
#include "PocitejRepo.h"
#include "Regional.h"
#include "VypocetDluhu.h"

#include <optional>
#include <string>

// What both calculation windows hold of a calculation's dates, kind and rate.
class OknoSazby {
public:
    virtual ~OknoSazby() = default;
    virtual std::optional<kalvion::Date> splatnost() = 0; // dtpSplatnost
    virtual std::optional<kalvion::Date> zaplaceni() = 0; // dtpZaplaceni
    virtual std::string druhText() = 0;                   // cboDruhSazby's text
    virtual int druhIndex() = 0;                          // its list position, pozice::Zadna for typed text
    // Chooses a kind as the user would: the window's handling of a changed kind runs.
    virtual void zvolDruh(int index) = 0;
    virtual std::string sazba() = 0; // the rate input
    virtual void zobrazSazbu(const std::string& text) = 0;
    virtual void zobrazStav(const std::string& text) = 0; // the status line
    // The kind list is being browsed with the arrow keys: the kind the due date demands
    // waits until the choice is made.
    virtual bool vybiraDruh() { return false; }
};

// What both calculations hold: the shared variables, the regional settings, the
// messages, and the two engines of their window.
class Vypocet {
public:
    Vypocet(ModPromenne& mp, const kalvion::RegionalSettings& rs, kalvion::Hlaseni& hlaseni)
        : mp_(mp), rs_(rs), hlaseni_(hlaseni) {}
    virtual ~Vypocet() = default;

    // The engines live as long as the window; either may be missing after a failed opening.
    void setEngines(kalvion::frmPocitejCNB* cnb, kalvion::frmPocitejRepo* repo) {
        cnb_ = cnb;
        repo_ = repo;
    }
    // The deferred step of the repo kind, run once per engine completion.
    virtual void tmrRepo_Timer() = 0;

protected:
    ModPromenne& mp_;
    const kalvion::RegionalSettings& rs_;
    kalvion::Hlaseni& hlaseni_;
    kalvion::frmPocitejCNB* cnb_ = nullptr;
    kalvion::frmPocitejRepo* repo_ = nullptr;
};

// Reads both dates into mp, switches to the kind that the due date demands (with its
// notice) and counts the days of the delay into mp.lngPocetDnu. False when there is
// nothing to compute: a date missing, the dates in the wrong order (with its message)
// or not a day between them. The previous result no longer counts either way.
// predSplatnosti: a payment on or before the due date is read too, with no day of delay.
bool nactiProdleni(ModPromenne& mp, OknoSazby& okno, kalvion::Hlaseni& hlaseni, bool predSplatnosti = false);

// What the kind list says while it is browsed past a kind that the due date does not allow.
inline const char* const textPlatiRepo = "Pro zadané datum splatnosti platí Repo sazba ČNB";
inline const char* const textPlatiDiskontni = "Pro zadané datum splatnosti platí Diskontní sazba ČNB";

struct SazbaDruhu {
    enum class Stav {
        Urok,              // the interest of the kind is urok; mp.sngSazba holds its rate
        Repo,              // the repo engine computes the interest period by period
        Nic,               // nothing yet: the typed rate is no number, or the engine is missing
        BezDiskontniSazby, // no discount rate is known for the due date: refused
        NeznamyDruh,       // the typed text names no kind: refused
        ZakonnaNeznama,    // the statutory kind knows no rate for the delay: refused with odmitnuti
    };
    Stav stav = Stav::Nic;
    bool diskontni = false; // the discount kind, whose rate the engine gives
    bool zakonny = false;   // the statutory kind: mp.zakonnaSazba holds its rule, rate and regulation
    double urok = 0;        // unrounded
    std::string odmitnuti;  // why the statutory kind gives no rate
};

// The one dispatch of the rate kinds for the amount P over mp.lngPocetDnu days. Sets
// mp.strDruhSazby, and mp.sngSazba from the rate input, the discount engine or the
// statutory rule (from the engines' tables); a rate taken from the files is shown in
// the rate input. pevneCastky: the progressive calculation's fixed sums count as kinds.
SazbaDruhu urciSazbu(ModPromenne& mp, OknoSazby& okno, kalvion::frmPocitejCNB* cnb,
                     const kalvion::frmPocitejRepo* repo, double P, bool pevneCastky,
                     const kalvion::RegionalSettings& rs, kalvion::Hlaseni& hlaseni);

// Hands the dates of mp to the repo engine and starts its deferred steps.
void pozadejRepo(kalvion::frmPocitejRepo& repo, const ModPromenne& mp);
