#include "VypocetPostupny.h"

#include "DruhySazby.h"
#include "Numeric.h"
#include "Report.h"
#include "Rounding.h"
#include "TextForms.h"

using namespace kalvion;

namespace {
const char* const modul = "frmPostupny";

void radek(std::string& t, std::string_view popis, std::string_view oddelovac, const std::string& hodnota) {
    t += popis;
    t += oddelovac;
    t += hodnota;
    t += report::crlf;
}

} // namespace

VypocetPostupny::VypocetPostupny(ModPromenne& mp, const RegionalSettings& rs, Hlaseni& hlaseni, OknoPostupneho& okno)
    : Vypocet(mp, rs, hlaseni), okno_(okno) {}

void VypocetPostupny::novy() {
    List1.clear();
    List2.clear();
    List3.clear();
    List4.clear();
    List5.clear();
    dnyUhrad.clear();
    secteno_ = 0;
    soucet_ = Currency();
    celkem_ = 0;
    mp_.strRadek = report::hlavicka();
    okno_.zobrazReport(mp_.strRadek);
}

void VypocetPostupny::cmdPridat_Click() {
    zachytChyby(hlaseni_, "cmdPridat_Click", modul, [&] {
        if (mp_.blnVypocteno) {
            hlaseni_.zprava("Výpočet již byl dokončen, chcete - li počítat další,\r\nstiskněte tlačítko nový výpočet",
                            Ikona::Kriticka);
            return;
        }
        const auto splatnost = okno_.splatnost();
        const auto zaplaceni = okno_.zaplaceni();
        if (!splatnost || !zaplaceni) return;
        mp_.datSplatnost = *splatnost;
        mp_.datZaplaceni = *zaplaceni;
        if (mp_.datSplatnost >= mp_.datZaplaceni) {
            hlaseni_.zprava("Datum zaplacení je chybně zadáno", Ikona::Kriticka);
            return;
        }
        const std::string castka = okno_.celkovaCastka();
        if (castka.empty()) {
            hlaseni_.zprava("Nezadali jste částku dluhu!", Ikona::Kriticka);
            okno_.fokus(OknoPostupneho::Pole::Castka);
            return;
        }
        curCastka = naMenu(castka, rs_);
        const std::string uhrada = okno_.uhrada();
        if (uhrada.empty()) {
            hlaseni_.zprava("Nezadali jste částečnou úhradu!", Ikona::Kriticka);
            okno_.fokus(OknoPostupneho::Pole::Uhrada);
            return;
        }
        curUhrada = naMenu(uhrada, rs_);
        // Refused while the kind box can still be changed: the first payment locks it.
        if (!jeDruhSazby(okno_.druhText(), true)) {
            hlaseni_.zprava(textNeznamyDruhPostupny, Ikona::Kriticka);
            okno_.fokus(OknoPostupneho::Pole::Druh);
            return;
        }
        if (okno_.sazba().empty() && !sazbaZeSouboru(okno_.druhIndex())) {
            hlaseni_.zprava("Nezadali jste sazbu pro výpočet", Ikona::Kriticka);
            okno_.fokus(OknoPostupneho::Pole::Sazba);
            return;
        }
        okno_.zamkniDluh();
        UdelejVypocet();
    });
}

void VypocetPostupny::UdelejVypocet() {
    zachytChyby(hlaseni_, "UdelejVypocet", modul, [&] {
        if (!nactiProdleni(mp_, okno_, hlaseni_)) return;
        datumUhrady_ = textDatum(mp_.datZaplaceni, rs_);
        if (!IsNumeric(okno_.celkovaCastka(), rs_)) return;

        const SazbaDruhu sazba = urciSazbu(mp_, okno_, cnb_, repo_, curUhrada.toDouble(), true, rs_, hlaseni_);
        switch (sazba.stav) {
        case SazbaDruhu::Stav::Nic: return;
        case SazbaDruhu::Stav::Repo:
            if (!repo_) return;
            repo_->txtPostupnaUhrada = textMeny(curUhrada, rs_);
            pozadejRepo(*repo_, mp_);
            return; // tmrRepo_Timer records the payment
        case SazbaDruhu::Stav::BezDiskontniSazby:
            hlaseni_.zprava(textBezDiskontniSazbyPostupny, Ikona::Kriticka);
            return;
        case SazbaDruhu::Stav::NeznamyDruh:
            // A typed text that names no kind gives the payment no interest: it is refused.
            hlaseni_.zprava(textNeznamyDruhPostupny, Ikona::Kriticka);
            return;
        case SazbaDruhu::Stav::ZakonnaNeznama:
            // The statutory kind says why in the status line, as in the single calculation.
            okno_.zobrazStav(sazba.odmitnuti);
            return;
        case SazbaDruhu::Stav::Urok: break;
        }
        mp_.dblPenale = zaokrouhliUrok(sazba.urok, mp_.varZaokrouhlit, DruhVypoctu::Postupny, rs_, hlaseni_);
        if (!prijmi()) return;

        std::string& t = mp_.strRadek;
        radek(t, "Úrok z prodlení ode dne:", "\t", report::prvniDenProdleni(mp_.datSplatnost, rs_));
        radek(t, "Úrok z prodlení ke dni:", "\t", datumUhrady_);
        radek(t, "Částečná úhrada ve výši:", "\t", formatCurrency(curUhrada, rs_));
        radek(t, "Počet dnů prodlení:", "\t\t", std::to_string(mp_.lngPocetDnu));
        radek(t, "Úroková sazba:", "\t\t", report::textSazby(mp_.sngSazba, mp_.strDruhSazby, rs_));
        radek(t, "Úrok z prodlení", "\t\t", formatCurrency(mp_.dblPenale, rs_));
        t += report::hvezdicky;
        t += report::crlf;
        okno_.zobrazReport(t);
        if (curZbytek.isZero()) {
            mp_.blnVypocteno = true;
            okno_.zakazPridat();
            okno_.fokus(OknoPostupneho::Pole::TiskVypoctu);
        }
        List4.push_back(textDouble(mp_.dblPenale, rs_));
        soucty(false);
    });
}

bool VypocetPostupny::prijmi() {
    curZbytek = curCastka - curUhrada;
    if (curUhrada > curCastka) {
        hlaseni_.zprava("Nesprávně zadaná hodnota částečné platby !", Ikona::Kriticka);
        okno_.vyprazdniUhradu();
        okno_.fokus(OknoPostupneho::Pole::Uhrada);
        return false;
    }
    List1.push_back(textMeny(curUhrada, rs_));
    List2.push_back(datumUhrady_);
    List3.push_back(textMeny(curZbytek, rs_));
    dnyUhrad.push_back(mp_.lngPocetDnu);
    okno_.pridejRadek(List1.back(), List2.back(), List3.back());
    // The total-amount input holds the balance that the next payment reduces.
    okno_.zobrazCelkovouCastku(List3.back());
    return true;
}

void VypocetPostupny::soucty(bool repo) {
    mp_.curUrokCelkem = Currency();
    std::string& t = mp_.strRadek;
    if (mp_.blnVypocteno && List4.size() == 1) {
        const double jedina = repo ? naDouble(List4[0], rs_) : mp_.dblPenale;
        List5.assign(1, List4[0]);
        celkem_ = jedina;
        mp_.curUrokCelkem = Currency::fromDouble(jedina);
        t += repo ? "\r\nÚrok z prodlení celkem  :\t" : "\r\nÚrok z prodlení celkem\t";
        t += formatCurrency(jedina, rs_);
        okno_.zobrazReport(t);
    } else if (List4.size() > 1) {
        // Each item is read once, in list order: the sum of those read before is kept.
        for (; secteno_ < List4.size(); ++secteno_) soucet_ += naMenu(List4[secteno_], rs_);
        const Currency soucet = soucet_;
        mp_.curUrokCelkem = soucet;
        celkem_ = soucet.toDouble();
        List5.assign(1, formatCurrency(soucet, rs_));
        if (mp_.blnVypocteno) {
            t += repo ? "\r\n" + std::string(report::hvezdicky) + "\r\nÚrok z prodlení celkem\t" : "\r\nÚrok z prodlení celkem\t";
            t += formatCurrency(soucet, rs_);
            okno_.zobrazReport(t);
        }
    }
}

void VypocetPostupny::tmrRepo_Timer() {
    zachytChyby(hlaseni_, "tmrRepo_Timer", modul, [&] {
        // Only a period table that belongs to the last payment and is complete.
        if (!repo_ || !repo_->obdobiHotova()) return;
        if (!prijmi()) return;
        const auto& e = *repo_;
        std::string& t = mp_.strRadek;
        for (std::size_t i = 0; i < e.lstOd.size(); ++i) {
            radek(t, "Úrok z prodlení ode dne:", "\t", report::odDneObdobi(e.lstOd, i, mp_.datSplatnost, rs_));
            radek(t, "Úrok z prodlení ke dni :", "\t", e.lstDo[i]);
            radek(t, "Částečná úhrada ve výši:", "\t", formatCurrency(curUhrada, rs_));
            radek(t, "Počet dnů prodlení     :", "\t", e.lstPocetDnu[i]);
            radek(t, "Úroková sazba          :", "\t", e.lstUrok[i]);
            radek(t, "Úrok z prodlení        :", "\t", formatCurrency(naDouble(e.lstPenale[i], rs_), rs_));
            t += report::crlf;
        }
        okno_.zobrazReport(t);
        if (curZbytek.isZero()) {
            mp_.blnVypocteno = true;
            okno_.zakazPridat();
            okno_.fokus(OknoPostupneho::Pole::TiskVypoctu);
        }
        // Period interests enter as the engine wrote them, to four decimals, unrounded.
        for (const auto& p : e.lstPenale) List4.push_back(p);
        soucty(true);
    });
}
