// The discount-rate interest engine: the statutory rate (twice the ČNB discount
// rate) in force on a due date, for delays under the older rule.
#pragma once

#include "Dates.h"
#include "Messages.h"
#include "RateFiles.h"
#include "Regional.h"
#include "SlozkySazeb.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kalvion {

// The statutory rate of the discount rule for a due date: the period of the table that
// holds it, the last period stretching over every later day and the first over every
// earlier one; 0 for a day between periods. radek: the row last looked at. Error 9 for
// an empty table, 13 for a rate field that is no number.
float diskontniSazba(const CnbTable& cnb, Date splatnost, const RegionalSettings& rs,
                     std::optional<std::size_t>* radek = nullptr);

class frmPocitejCNB {
public:
    frmPocitejCNB(float& sngPrvniSazba, const RegionalSettings& rs, Hlaseni& hlaseni);

    // Loads cnb.dat (the user's imported one first); a failure shows the standard
    // error message and keeps the rows read.
    void Form_Load(const SlozkySazeb& slozky, Date today);

    std::string Text1;                 // the due date in the short date format
    CnbTable lstCnb;
    std::optional<std::size_t> radek; // current row

    // Sets sngPrvniSazba to the statutory rate for the date in Text1, 0 for none.
    void StanoveniPrvniSazby();
    // Text1 := the due date, then the lookup; the statutory rate, 0 for none.
    float sazbaProSplatnost(Date splatnost);

private:
    float& sngPrvniSazba_;
    const RegionalSettings& rs_;
    Hlaseni& hlaseni_;
};

} // namespace kalvion
