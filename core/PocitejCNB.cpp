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

void frmPocitejCNB::StanoveniPrvniSazby() {
    bool ok = zachytChyby(hlaseni_, "StanoveniPrvniSazby", "frmPocitejCNB", [&] {
        const auto d = ctiDatum(Text1, rs_);
        if (!d) throw RuntimeError::of(chyba::NeshodaTypu);
        const std::size_t n = lstCnb.size();
        if (n == 0) throw RuntimeError::of(chyba::IndexMimoRozsah);

        std::optional<std::size_t> plati;
        // The last period covers every date from its start on, the first every
        // date up to its end; among the others the lowest index wins.
        radek = n - 1;
        if (*d >= lstCnb.od[n - 1]) plati = n - 1;
        if (!plati) {
            radek = 0;
            if (*d <= lstCnb.doDne[0]) plati = 0;
        }
        for (std::size_t i = 1; !plati && i + 1 < n; ++i) {
            radek = i;
            if (lstCnb.od[i] <= *d && *d <= lstCnb.doDne[i]) plati = i;
        }
        sngPrvniSazba_ = plati ? naSingle(lstCnb.zakonna[*plati], rs_) : 0.0f;
    });
    if (!ok) sngPrvniSazba_ = 0;
}

} // namespace kalvion
