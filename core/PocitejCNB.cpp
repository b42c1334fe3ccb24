/*
 * Looks up the statutory rate for a due date and writes it to a float the caller owns. Form_Load
 * has to fill the table first. sazbaProSplatnost passes the date through Text1,
 * StanoveniPrvniSazby parses it back, and diskontniSazba searches the periods.
 */
#include "PocitejCNB.h"

#include "Numeric.h"
#include "TextForms.h"

namespace kalvion {

frmPocitejCNB::frmPocitejCNB(float& sngPrvniSazba, const RegionalSettings& rs, Hlaseni& hlaseni)
    : sngPrvniSazba_(sngPrvniSazba), rs_(rs), hlaseni_(hlaseni) {}

void frmPocitejCNB::Form_Load(const SlozkySazeb& slozky, Date today) {
    zachytChyby(hlaseni_, "Form_Load", "frmPocitejCNB",
                [&] { nactiCnb(souborSazeb(slozky, "cnb.dat"), rs_, today, lstCnb); });
}

float frmPocitejCNB::sazbaProSplatnost(Date splatnost) {
    Text1 = textDatum(splatnost, rs_);
    StanoveniPrvniSazby();
    return sngPrvniSazba_;
}

float diskontniSazba(const CnbTable& cnb, Date d, const RegionalSettings& rs, std::optional<std::size_t>* radek) {
    const std::size_t n = cnb.size();
    if (n == 0) throw RuntimeError::of(chyba::IndexMimoRozsah);
    std::optional<std::size_t> plati;
    std::size_t posledni = n - 1;
    // The last period covers every date from its start on, the first every date up
    // to its end; among the others the lowest index wins.
    if (d >= cnb.od[n - 1]) plati = n - 1;
    if (!plati) {
        posledni = 0;
        if (d <= cnb.doDne[0]) plati = 0;
    }
    // Runs only with three or more rows; for a date in a gap, posledni ends at n - 2.
    for (std::size_t i = 1; !plati && i + 1 < n; ++i) {
        posledni = i;
        if (cnb.od[i] <= d && d <= cnb.doDne[i]) plati = i;
    }
    // Stored before the rate is converted, so the caller learns the row even when its text raises
    // error 13.
    if (radek) *radek = posledni;
    return plati ? naSingle(cnb.zakonna[*plati], rs) : 0.0f;
}

void frmPocitejCNB::StanoveniPrvniSazby() {
    bool ok = zachytChyby(hlaseni_, "StanoveniPrvniSazby", "frmPocitejCNB", [&] {
        const auto d = ctiDatum(Text1, rs_);
        if (!d) throw RuntimeError::of(chyba::NeshodaTypu);
        if (lstCnb.size() == 0) throw RuntimeError::of(chyba::IndexMimoRozsah);
        sngPrvniSazba_ = diskontniSazba(lstCnb, *d, rs_, &radek);
    });
    // A failed lookup assigns nothing, so without this the previous date's rate would stay in the
    // caller's variable.
    if (!ok) sngPrvniSazba_ = 0;
}

} // namespace kalvion
