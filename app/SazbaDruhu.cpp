#include "SazbaDruhu.h"

#include "DruhySazby.h"
#include "Numeric.h"
#include "TextForms.h"
#include "ZakonnaSazba.h"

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

namespace {

// The statutory kind: the rule of the first day of the delay decides. Under the
// half-year rule the repo engine computes as for the repo kind; a fixed rate is a
// yearly one, applied by the formula of "% ročně".
void zakonna(SazbaDruhu& v, ModPromenne& mp, const frmPocitejCNB& cnb, const frmPocitejRepo& repo, double P,
             const RegionalSettings& rs) {
    v.zakonny = true;
    mp.zakonnaSazba = stanovZakonnouSazbu(mp.datSplatnost, repo.tabulka, cnb.lstCnb, rs);
    const ZakonnaSazba& z = mp.zakonnaSazba;
    if (!z.znama) {
        v.stav = SazbaDruhu::Stav::ZakonnaNeznama;
        v.odmitnuti = z.odmitnuti;
    } else if (z.pololetni()) {
        v.stav = SazbaDruhu::Stav::Repo;
    } else {
        mp.sngSazba = z.sngSazba;
        v.stav = SazbaDruhu::Stav::Urok;
        v.urok = *urokDleDruhu(druh::ProcentRocne, P, mp.sngSazba, mp.lngPocetDnu, false);
    }
}

SazbaDruhu druhSazby(ModPromenne& mp, OknoSazby& okno, frmPocitejCNB* cnb, const frmPocitejRepo* repo, double P,
                     bool pevneCastky, const RegionalSettings& rs) {
    SazbaDruhu v;
    const std::string druhText = okno.druhText();
    mp.strDruhSazby = druhText;
    if (druhText == druh::Zakonny) {
        if (cnb && repo) zakonna(v, mp, *cnb, *repo, P, rs);
        return v;
    }
    const bool repoDruh = druhText == druh::Repo;
    v.diskontni = druhText == druh::Diskontni;
    if (!repoDruh && !v.diskontni) {
        const std::string sazba = okno.sazba();
        if (!IsNumeric(sazba, rs)) return v;
        mp.sngSazba = naSingle(sazba, rs);
    }
    if (repoDruh) {
        // The half-year rule is no longer the law for a delay that began from 1.7.2010 on.
        if (platiPevnaSazba(mp.datSplatnost)) okno.zobrazStav(std::string(zakonna::ZvolteZakonny));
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

} // namespace

SazbaDruhu urciSazbu(ModPromenne& mp, OknoSazby& okno, frmPocitejCNB* cnb, const frmPocitejRepo* repo, double P,
                     bool pevneCastky, const RegionalSettings& rs) {
    const SazbaDruhu v = druhSazby(mp, okno, cnb, repo, P, pevneCastky, rs);
    // The rate input of a kind whose rate comes from the files shows that rate, and
    // nothing where the statutory kind has none of its own (refused, or the half-year
    // rule with a rate per period).
    if (v.stav == SazbaDruhu::Stav::Urok && (v.diskontni || v.zakonny)) okno.zobrazSazbu(textSingle(mp.sngSazba, rs));
    else if (v.zakonny) okno.zobrazSazbu("");
    return v;
}

void pozadejRepo(frmPocitejRepo& repo, const ModPromenne& mp) {
    repo.dtpSplatnost = mp.datSplatnost;
    repo.dtpZaplaceni = mp.datZaplaceni;
    repo.PrvniSazba();
}
