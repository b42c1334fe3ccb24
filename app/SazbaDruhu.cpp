#include "SazbaDruhu.h"

#include "DruhySazby.h"
#include "Numeric.h"
#include "TextForms.h"
#include "VypocetDluhu.h"
#include "ZakonnaSazba.h"

using namespace kalvion;

bool nactiProdleni(ModPromenne& mp, OknoSazby& okno, Hlaseni& hlaseni, bool predSplatnosti) {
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
        if (okno.vybiraDruh()) {
            // Each step through the list would switch the kind and jump back: it is
            // switched once the choice is made, and nothing is computed for the step.
            okno.zobrazStav(p->index == pozice::Repo ? textPlatiRepo : textPlatiDiskontni);
            return false;
        }
        hlaseni.zprava(p->zprava, Ikona::Informace);
        okno.zvolDruh(p->index);
    }
    // The choice of the demanded kind may have computed a result of its own: it still
    // waits for the end of this calculation.
    mp.blnVypocteno = false;

    if (mp.datSplatnost >= mp.datZaplaceni) {
        if (predSplatnosti) {
            mp.lngPocetDnu = 0;
            return true;
        }
        hlaseni.zprava("Datum zaplacení je chybně zadáno", Ikona::Kriticka);
        return false;
    }
    mp.lngPocetDnu = static_cast<std::int32_t>(dnyMezi(mp.datSplatnost, mp.datZaplaceni));
    return mp.lngPocetDnu >= 1;
}

namespace {

const RepoTable bezRepo;
const CnbTable bezCnb;

SazbaDruhu druhSazby(ModPromenne& mp, OknoSazby& okno, frmPocitejCNB* cnb, const frmPocitejRepo* repo, double P,
                     bool pevneCastky, const RegionalSettings& rs, Hlaseni& hlaseni) {
    SazbaDruhu v;
    const std::string druhText = okno.druhText();
    mp.strDruhSazby = druhText;
    ZadaniDluhu z;
    z.splatnost = mp.datSplatnost;
    z.zaplaceni = mp.datZaplaceni;
    z.castka = P;
    z.druh = poziceDruhu(druhText, pevneCastky);
    // The rates of the files come through the window's engines, which report their own
    // failures; without them the statutory kind has nothing to compute.
    SazbySplatnosti sazby;
    switch (z.druh) {
    case pozice::Zakonny:
        if (!cnb || !repo) return v;
        v.zakonny = true;
        sazby.zakonna = stanovZakonnouSazbu(mp.datSplatnost, repo->tabulka, cnb->lstCnb, rs);
        mp.zakonnaSazba = sazby.zakonna;
        break;
    case pozice::Diskontni:
        v.diskontni = true;
        // No discount table at all (cnb.dat empty or unreadable) was reported when the
        // window opened.
        if (cnb && cnb->lstCnb.size() > 0) sazby.diskontni = cnb->sazbaProSplatnost(mp.datSplatnost);
        break;
    case pozice::Repo: break;
    default: {
        const std::string sazba = okno.sazba();
        if (!IsNumeric(sazba, rs)) return v;
        mp.sngSazba = naSingle(sazba, rs);
        z.sazba = mp.sngSazba;
    }
    }
    // The windows round the interest themselves, each by its own calculation's rule.
    const VysledekDluhu d = vypoctiDluh(z, repo ? repo->tabulka : bezRepo, cnb ? cnb->lstCnb : bezCnb, rs, hlaseni,
                                        &sazby);
    if (!d.upozorneni.empty()) okno.zobrazStav(std::string(d.upozorneni));
    if (d.pololetni) {
        // The repo engine computes and reports the periods in its deferred steps.
        v.stav = SazbaDruhu::Stav::Repo;
        return v;
    }
    switch (d.stav) {
    case StavDluhu::Urok:
        v.stav = SazbaDruhu::Stav::Urok;
        v.urok = d.urokPresny;
        mp.sngSazba = d.sazba;
        break;
    case StavDluhu::BezDiskontniSazby: v.stav = SazbaDruhu::Stav::BezDiskontniSazby; break;
    case StavDluhu::ZakonnaNeznama:
        v.stav = SazbaDruhu::Stav::ZakonnaNeznama;
        v.odmitnuti = d.duvod;
        break;
    case StavDluhu::NeznamyDruh: v.stav = SazbaDruhu::Stav::NeznamyDruh; break;
    default: break;
    }
    return v;
}

} // namespace

SazbaDruhu urciSazbu(ModPromenne& mp, OknoSazby& okno, frmPocitejCNB* cnb, const frmPocitejRepo* repo, double P,
                     bool pevneCastky, const RegionalSettings& rs, Hlaseni& hlaseni) {
    const SazbaDruhu v = druhSazby(mp, okno, cnb, repo, P, pevneCastky, rs, hlaseni);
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
