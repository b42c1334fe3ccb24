#include "SazbaDruhu.h"

#include "DruhySazby.h"
#include "Numeric.h"

using namespace kalvion;

bool nactiProdleni(ModPromenne& mp, OknoSazby& okno, Hlaseni& hlaseni) {
    const auto zaplaceni = okno.zaplaceni();
    if (!zaplaceni) return false;
    mp.datZaplaceni = *zaplaceni;
    const auto splatnost = okno.splatnost();
    if (!splatnost) return false;
    mp.datSplatnost = *splatnost;
    // Shown figures stay, but they no longer belong to the inputs: print, copy and
    // invoice wait for the next complete result.
    mp.blnVypocteno = false;

    // The repo rule governs delays from 28 April 2005, the discount rule earlier ones.
    if (auto p = prepnutiDruhu(mp.datSplatnost, okno.druhIndex())) {
        hlaseni.zprava(p->zprava, Ikona::Informace);
        okno.zvolDruh(p->index);
    }
    // The choice of the demanded kind may have computed a result of its own: it still
    // waits for the end of this calculation.
    mp.blnVypocteno = false;

    if (mp.datSplatnost >= mp.datZaplaceni) {
        hlaseni.zprava("Datum zaplacení je chybně zadáno", Ikona::Kriticka);
        return false;
    }
    mp.lngPocetDnu = static_cast<std::int32_t>(dnyMezi(mp.datSplatnost, mp.datZaplaceni));
    return mp.lngPocetDnu >= 1;
}

SazbaDruhu urciSazbu(ModPromenne& mp, OknoSazby& okno, frmPocitejCNB* cnb, double P, bool pevneCastky,
                     const RegionalSettings& rs) {
    SazbaDruhu v;
    const std::string druhText = okno.druhText();
    mp.strDruhSazby = druhText;
    const bool repo = druhText == druh::Repo;
    v.diskontni = druhText == druh::Diskontni;
    if (!repo && !v.diskontni) {
        const std::string sazba = okno.sazba();
        if (!IsNumeric(sazba, rs)) return v;
        mp.sngSazba = naSingle(sazba, rs);
    }
    if (repo) {
        v.stav = SazbaDruhu::Stav::Repo;
        return v;
    }
    if (v.diskontni) {
        // A due date in a period whose discount rate is not known, or no discount table
        // at all (cnb.dat empty or unreadable, already reported when the window opened):
        // no interest.
        if (!cnb || cnb->lstCnb.size() == 0 || cnb->sazbaProSplatnost(mp.datSplatnost) == 0) {
            v.stav = SazbaDruhu::Stav::BezDiskontniSazby;
            return v;
        }
        mp.sngSazba = mp.sngPrvniSazba;
    }
    const auto urok = urokDleDruhu(druhText, P, mp.sngSazba, mp.lngPocetDnu, pevneCastky);
    if (!urok) {
        v.stav = SazbaDruhu::Stav::NeznamyDruh;
        return v;
    }
    v.stav = SazbaDruhu::Stav::Urok;
    v.urok = *urok;
    return v;
}

void pozadejRepo(frmPocitejRepo& repo, const ModPromenne& mp) {
    repo.dtpSplatnost = mp.datSplatnost;
    repo.dtpZaplaceni = mp.datZaplaceni;
    repo.PrvniSazba();
}
