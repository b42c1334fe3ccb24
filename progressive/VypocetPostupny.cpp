/*
 * Calculates interest on a debt that is paid in parts, taking one payment at a time from the
 * window and keeping the lists, the report text and the shared state in mp_ in step.
 * cmdPridat_Click checks the input and then takes one of two paths: UdelejVypocet gives the paid
 * amount its own interest, while zapocti works out the whole debt again with every payment so far.
 * Under the half-year rule the first path stops early and tmrRepo_Timer completes the payment.
 * cmdVyuctovat_Click lays a statement to a chosen day over the result, and zrusVyuctovani takes it
 * off again.
 */
#include "VypocetPostupny.h"

#include "DruhySazby.h"
#include "Numeric.h"
#include "RadkyVyuctovani.h"
#include "Report.h"
#include "Rounding.h"
#include "TextForms.h"

using namespace kalvion;

namespace {
const char* const modul = "frmPostupny";

// Appends one report line ended by CR LF. The caller picks the separator, because labels of
// different length need a different number of TABs.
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
    obdobiUhrad.clear();
    // secteno_ counts the items of List4 already added into soucet_. Both must return to zero
    // together with the list, or soucty would skip the first interests of the next calculation.
    secteno_ = 0;
    soucet_ = Currency();
    celkem_ = 0;
    jistina_ = Currency();
    uhrady_.clear();
    vyuctovani_.reset();
    predVyuctovanim_.clear();
    predtimVypocteno_ = false;
    mp_.strRadek = report::hlavicka();
    okno_.zobrazReport(mp_.strRadek);
}

// Each check that fails shows its reason and returns before the debt is locked or a payment is
// recorded, so the user can correct the field and press the button again.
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
        // Each part paid bears interest for its own delay: the calculation takes a payment
        // from the first day of the delay. Set off by the statement, one paid on or before
        // the due date goes to the principal alone.
        if (mp_.datSplatnost >= mp_.datZaplaceni && !podleZapocteni()) {
            hlaseni_.zprava("Datum zaplacení je chybně zadáno", Ikona::Kriticka);
            return;
        }
        const std::string castka = okno_.celkovaCastka();
        if (castka.empty()) {
            hlaseni_.zprava("Nezadali jste částku dluhu!", Ikona::Kriticka);
            okno_.fokus(OknoPostupneho::Pole::Castka);
            return;
        }
        if (!jeCislo(castka, OknoPostupneho::Pole::Castka)) return;
        curCastka = naMenu(castka, rs_);
        // Only the first payment reads the principal from the box, since zaznamenej later
        // overwrites the box with the balance. With 10 000 owed and 4 000 paid, the next call
        // finds 6 000 in curCastka while jistina_ stays 10 000.
        if (uhrady_.empty()) jistina_ = curCastka;
        const std::string uhrada = okno_.uhrada();
        if (uhrada.empty()) {
            hlaseni_.zprava("Nezadali jste částečnou úhradu!", Ikona::Kriticka);
            okno_.fokus(OknoPostupneho::Pole::Uhrada);
            return;
        }
        if (!jeCislo(uhrada, OknoPostupneho::Pole::Uhrada)) return;
        curUhrada = naMenu(uhrada, rs_);
        // Refused while the kind box can still be changed: the first payment locks it.
        if (!druhASazba()) return;
        okno_.zamkniDluh();
        if (podleZapocteni()) zapocti();
        else UdelejVypocet();
    });
}

// Checks the kind first, because the kind decides whether a typed rate is needed at all. Where
// sazbaZeSouboru is true, an empty or non-numeric rate box is accepted; otherwise the rate must be
// present and numeric.
bool VypocetPostupny::druhASazba() {
    if (!jeDruhSazby(okno_.druhText(), true)) {
        hlaseni_.zprava(textNeznamyDruhPostupny, Ikona::Kriticka);
        okno_.fokus(OknoPostupneho::Pole::Druh);
        return false;
    }
    if (okno_.sazba().empty() && !sazbaZeSouboru(okno_.druhIndex())) {
        hlaseni_.zprava("Nezadali jste sazbu pro výpočet", Ikona::Kriticka);
        okno_.fokus(OknoPostupneho::Pole::Sazba);
        return false;
    }
    return sazbaZeSouboru(okno_.druhIndex()) || jeCislo(okno_.sazba(), OknoPostupneho::Pole::Sazba);
}

bool VypocetPostupny::jeCislo(const std::string& text, OknoPostupneho::Pole pole) {
    if (IsNumeric(text, rs_)) return true;
    // The field first: its hint would take the status line from the reason.
    okno_.fokus(pole);
    okno_.zobrazStav(textNutneCislo);
    return false;
}

// The interest is taken on the amount paid, not on the balance. Nothing is recorded until prijmi
// accepts the payment, so each earlier return leaves the lists and the report as they were.
void VypocetPostupny::UdelejVypocet() {
    zachytChyby(hlaseni_, "UdelejVypocet", modul, [&] {
        if (!nactiProdleni(mp_, okno_, hlaseni_)) return;
        // Kept in a member because, under the half-year rule, the payment is recorded by
        // tmrRepo_Timer after this method has returned.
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
        // A zero balance completes the calculation. The flag must be set before soucty runs, as
        // soucty writes the total line only for a completed one.
        if (curZbytek.isZero()) {
            mp_.blnVypocteno = true;
            okno_.zakazPridat();
            okno_.fokus(OknoPostupneho::Pole::TiskVypoctu);
        }
        List4.push_back(textDouble(mp_.dblPenale, rs_));
        soucty(false);
    });
}

// Works out the new balance and records the payment unless it exceeds what is owed. With 1 000
// owed, 1 000 is accepted and leaves zero, while 1 200 is refused and its field emptied. Callers
// add to the report and to List4 only after true, so a refused payment leaves no trace there.
bool VypocetPostupny::prijmi() {
    curZbytek = curCastka - curUhrada;
    if (curUhrada > curCastka) {
        hlaseni_.zprava("Nesprávně zadaná hodnota částečné platby !", Ikona::Kriticka);
        okno_.vyprazdniUhradu();
        okno_.fokus(OknoPostupneho::Pole::Uhrada);
        return false;
    }
    dnyUhrad.push_back(mp_.lngPocetDnu);
    zaznamenej(textMeny(curZbytek, rs_));
    return true;
}

// Adds one entry per payment to uhrady_ and to List1, List2 and List3; the callers add the
// matching entry of dnyUhrad. These share one index, so a payment must enter all of them or none.
// The balance comes as text because the two paths count it differently: the principal left in
// prijmi, everything still owed in zapocti.
void VypocetPostupny::zaznamenej(const std::string& zustatek) {
    uhrady_.push_back({mp_.datZaplaceni, curUhrada});
    List1.push_back(textMeny(curUhrada, rs_));
    List2.push_back(datumUhrady_);
    List3.push_back(zustatek);
    okno_.pridejRadek(List1.back(), List2.back(), List3.back());
    // The total-amount input holds the balance that the next payment reduces.
    okno_.zobrazCelkovouCastku(List3.back());
}

// Gathers the request for a statement from the recorded payments and the window. It returns
// nothing when the kind needs a typed rate and the box holds no number.
std::optional<ZadaniVyuctovani> VypocetPostupny::zadani(Date keDni) {
    ZadaniVyuctovani z;
    z.castka = jistina_;
    z.splatnost = mp_.datSplatnost;
    // With no position selected in the kind box, its typed text is looked up instead.
    z.druh = okno_.druhIndex() == pozice::Zadna ? poziceDruhu(okno_.druhText(), true) : okno_.druhIndex();
    if (!sazbaZeSouboru(z.druh)) {
        if (!IsNumeric(okno_.sazba(), rs_)) return std::nullopt;
        z.sazba = naSingle(okno_.sazba(), rs_);
    }
    z.uhrady = uhrady_;
    z.keDni = keDni;
    z.zapocteni = okno_.zapocteni();
    z.naklady = okno_.naklady();
    z.zaokrouhleni = mp_.varZaokrouhlit;
    return z;
}

// Both repo_ and cnb_ must be set, as their tables are read without a test. A failed statement is
// returned like any other, so the caller must ask spocteno() before using the figures.
VyuctovaniDluhu VypocetPostupny::vyuctuj(const ZadaniVyuctovani& z) {
    VyuctovaniDluhu v = vyuctujDluh(z, repo_->tabulka, cnb_->lstCnb, rs_, hlaseni_);
    // Paid on or before the due date the debt is in no delay yet, and its statement fixes
    // no rate: the debt's rate is the one that its first day of delay fixes, or none.
    if (v.spocteno() && z.keDni <= z.splatnost) {
        // For a debt due on 10 March and a statement to 10 March, a second request without
        // payments runs to 11 March. Only its description of the debt, with the rate, is taken
        // over; the amounts stay those of the first result. If the second request fails, its
        // failure is returned.
        ZadaniVyuctovani prvniDen = z;
        prvniDen.uhrady.clear();
        prvniDen.keDni = z.splatnost + std::chrono::days{1};
        VyuctovaniDluhu s = vyuctujDluh(prvniDen, repo_->tabulka, cnb_->lstCnb, rs_, hlaseni_);
        if (!s.spocteno()) return s;
        v.dluh = std::move(s.dluh);
    }
    return v;
}

std::string VypocetPostupny::textSazby(const VyuctovaniDluhu& v) const {
    const int druh = v.dluh.druh;
    // Under the half-year rule each half-year has its rate: the kind names them.
    if (v.dluh.pololetni) return std::string(druh::Repo);
    const std::string_view nazev = druh == pozice::Diskontni ? druh::Diskontni
                                   : druh == pozice::Zakonny  ? druh::Zakonny
                                                              : std::string_view(mp_.strDruhSazby);
    return report::textSazby(v.dluh.sazba, nazev, rs_);
}

// The header, the order and the debt, each payment's block, and with souhrn the
// statement day's block (if it is a day of its own) and what is still owed.
std::string VypocetPostupny::reportZapocteni(const VyuctovaniDluhu& v, bool souhrn) const {
    std::string t = report::hlavicka();
    t += radekZapocteni(okno_.zapocteni());
    t += report::crlf;
    t += textRadku(radkyDluhu(v, jistina_, mp_.datSplatnost, textSazby(v), rs_));
    t += report::hvezdicky;
    t += report::crlf;
    for (const auto& e : v.udalosti) {
        // The statement day's event is left out while the debt is still open, so an interim report
        // shows payments alone.
        if (e.keDni && !souhrn) continue;
        t += textRadku(radkyUdalosti(e, v, rs_));
        t += report::hvezdicky;
        t += report::crlf;
    }
    if (souhrn) {
        t += report::crlf;
        t += textRadku(radkySouhrnu(v, rs_));
    }
    return t;
}

// Works out the debt anew up to the day of this payment and replaces the whole report instead of
// appending to it. An overpayment is measured against all that is owed, including interest and
// costs, whereas prijmi compares with the balance alone.
void VypocetPostupny::zapocti() {
    zachytChyby(hlaseni_, "UdelejVypocet", modul, [&] {
        if (!nactiProdleni(mp_, okno_, hlaseni_, true)) return;
        datumUhrady_ = textDatum(mp_.datZaplaceni, rs_);
        if (!repo_ || !cnb_) return;
        auto z = zadani(mp_.datZaplaceni);
        if (!z) return;
        // Has to be set before the report is built: textSazby falls back on it for a kind that is
        // neither the discount nor the statutory one.
        mp_.strDruhSazby = okno_.druhText();
        // The new payment goes only into this request. uhrady_ receives it in zaznamenej, once the
        // result has been accepted.
        z->uhrady.push_back({mp_.datZaplaceni, curUhrada});
        const VyuctovaniDluhu v = vyuctuj(*z);
        if (!v.spocteno()) {
            hlaseni_.zprava(v.duvod, Ikona::Kriticka);
            return;
        }
        // More than all that is owed on its day.
        if (!v.preplatek.isZero()) {
            hlaseni_.zprava("Nesprávně zadaná hodnota částečné platby !", Ikona::Kriticka);
            okno_.vyprazdniUhradu();
            okno_.fokus(OknoPostupneho::Pole::Uhrada);
            return;
        }
        if (v.dluh.druh == pozice::Diskontni) okno_.zobrazSazbu(textSingle(v.dluh.sazba, rs_));
        // The payment's line stands before the statement day's, which is its own day.
        const UdalostVyuctovani& e = v.udalosti[v.udalosti.size() - 2];
        mp_.lngPocetDnu = static_cast<std::int32_t>(e.dny);
        mp_.sngSazba = v.dluh.sazba;
        dnyUhrad.push_back(e.dny);
        zaznamenej(textMeny(v.celkemZbyva, rs_));
        List4.push_back(textMeny(e.urok, rs_));
        // Zero here means that principal, interest and costs are all paid. Only then does the
        // report get its summary, and the result is kept in vyuctovani_.
        const bool hotovo = v.celkemZbyva.isZero();
        mp_.strRadek = reportZapocteni(v, hotovo);
        okno_.zobrazReport(mp_.strRadek);
        if (hotovo) {
            mp_.blnVypocteno = true;
            mp_.curUrokCelkem = v.urokCelkem;
            celkem_ = v.urokCelkem.toDouble();
            List5.assign(1, formatCurrency(v.urokCelkem, rs_));
            vyuctovani_ = VyuctovaniFaktury{okno_.zapocteni(), mp_.datZaplaceni, v};
            okno_.zakazPridat();
            okno_.fokus(OknoPostupneho::Pole::TiskVypoctu);
        }
    });
}

// Makes a statement to a chosen day, also for a debt with no payment yet. The steps that can
// refuse come before zrusVyuctovani, so a refusal leaves the report and an earlier statement in
// place.
void VypocetPostupny::cmdVyuctovat_Click() {
    zachytChyby(hlaseni_, "cmdVyuctovat_Click", modul, [&] {
        const auto splatnost = okno_.splatnost();
        const auto keDni = okno_.keDni();
        if (!splatnost || !keDni) return;
        if (uhrady_.empty()) {
            // The debt as the first payment would take it.
            const std::string castka = okno_.celkovaCastka();
            if (castka.empty()) {
                hlaseni_.zprava("Nezadali jste částku dluhu!", Ikona::Kriticka);
                okno_.fokus(OknoPostupneho::Pole::Castka);
                return;
            }
            if (!jeCislo(castka, OknoPostupneho::Pole::Castka)) return;
            if (!druhASazba()) return;
            jistina_ = naMenu(castka, rs_);
            mp_.datSplatnost = *splatnost;
        }
        // The day must lie after the due date: for a debt due on 31 March, 31 March is refused and
        // 1 April is the first day accepted.
        if (*keDni <= mp_.datSplatnost) {
            hlaseni_.zprava(textVyuctovaniPredSplatnosti, Ikona::Kriticka);
            return;
        }
        if (!repo_ || !cnb_) return;
        auto z = zadani(*keDni);
        if (!z) return;
        mp_.strDruhSazby = okno_.druhText();
        const VyuctovaniDluhu v = vyuctuj(*z);
        if (!v.spocteno()) {
            hlaseni_.zprava(v.duvod, Ikona::Kriticka);
            return;
        }
        // An earlier statement is removed before the report and the flag are saved below. In the
        // other order the saved text would contain that statement, and undoing the new one would
        // bring it back.
        zrusVyuctovani();
        okno_.zamkniDluh();
        predVyuctovanim_ = mp_.strRadek;
        predtimVypocteno_ = mp_.blnVypocteno;
        if (podleZapocteni()) {
            mp_.strRadek = reportZapocteni(v, true);
        } else {
            // The payments as the calculation gave them, then the principal still owed to the day.
            std::string& t = mp_.strRadek;
            t += report::crlf;
            t += radekZapocteni(Zapocteni::NaJistinu);
            t += report::crlf;
            // Only the last event, the statement day, is added, since the payments already have
            // their blocks in the report.
            t += textRadku(radkyUdalosti(v.udalosti.back(), v, rs_));
            t += report::hvezdicky;
            t += report::crlf;
            t += report::crlf;
            t += textRadku(radkySouhrnu(v, rs_));
        }
        okno_.zobrazReport(mp_.strRadek);
        vyuctovani_ = VyuctovaniFaktury{okno_.zapocteni(), *keDni, v};
        // Printed and invoiced as a completed calculation: the interest still open.
        mp_.blnVypocteno = true;
        mp_.curUrokCelkem = v.urokZbyva;
        okno_.fokus(OknoPostupneho::Pole::TiskVypoctu);
    });
}

// Puts back the report and the completed flag saved by cmdVyuctovat_Click, so payments can be
// added again if the calculation was still open. Without a statement to a day it does nothing.
void VypocetPostupny::zrusVyuctovani() {
    if (!vyuctovanoKeDni()) return;
    mp_.strRadek = predVyuctovanim_;
    okno_.zobrazReport(mp_.strRadek);
    mp_.blnVypocteno = predtimVypocteno_;
    predVyuctovanim_.clear();
    vyuctovani_.reset();
    // A calculation paid up keeps its own statement, of its last payment.
    if (mp_.blnVypocteno && podleZapocteni()) {
        // uhrady_ already holds the last payment, so nothing is appended to the request as zapocti
        // does. The day is that payment's own, which gives the statement made when the debt was
        // paid up.
        ZadaniVyuctovani z = *zadani(uhrady_.back().den);
        vyuctovani_ = VyuctovaniFaktury{z.zapocteni, z.keDni, vyuctuj(z)};
    }
    if (mp_.blnVypocteno) mp_.curUrokCelkem = podleZapocteni() ? vyuctovani_->vysledek.urokCelkem : Currency::fromDouble(celkem_);
}

// Brings the total interest up to date after List4 has grown. A single item of an unfinished
// calculation matches neither branch and leaves the shared total at zero; it is added when a
// second item arrives. With one item per payment, the second call therefore reads two items and
// the third only one.
void VypocetPostupny::soucty(bool repo) {
    mp_.curUrokCelkem = Currency();
    std::string& t = mp_.strRadek;
    if (mp_.blnVypocteno && List4.size() == 1) {
        // The half-year path leaves UdelejVypocet before dblPenale is set, so its interest is read
        // back from the list.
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

// Completes the payment that UdelejVypocet handed over to repo_, writing a report block for each
// rate period instead of one for the whole delay.
void VypocetPostupny::tmrRepo_Timer() {
    zachytChyby(hlaseni_, "tmrRepo_Timer", modul, [&] {
        // Only a period table that belongs to the last payment and is complete.
        if (!repo_ || !repo_->obdobiHotova()) return;
        // Must come before the entry in obdobiUhrad is created. A refused payment would otherwise
        // leave an entry there and shift the periods of later payments against List1.
        if (!prijmi()) return;
        const auto& e = *repo_;
        auto& obdobi = obdobiUhrad.emplace_back();
        // The lists of repo_ run in parallel, one item per period, so the same index reads the
        // start, end, days, rate and interest of one period.
        for (std::size_t i = 0; i < e.lstOd.size(); ++i)
            obdobi.push_back({report::odDneObdobi(e.lstOd, i, mp_.datSplatnost, rs_), e.lstDo[i], e.lstPocetDnu[i],
                              e.lstUrok[i], naDouble(e.lstPenale[i], rs_)});
        std::string& t = mp_.strRadek;
        for (const auto& o : obdobi) {
            radek(t, "Úrok z prodlení ode dne:", "\t", o.od);
            radek(t, "Úrok z prodlení ke dni :", "\t", o.doDne);
            radek(t, "Částečná úhrada ve výši:", "\t", formatCurrency(curUhrada, rs_));
            radek(t, "Počet dnů prodlení     :", "\t", o.dny);
            radek(t, "Úroková sazba          :", "\t", o.sazba);
            radek(t, "Úrok z prodlení        :", "\t", formatCurrency(o.urok, rs_));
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
        // List4 now has one item per period, not per payment. A debt paid at once over three
        // periods gives three items, and soucty takes its summing branch.
        soucty(true);
    });
}
