// What a ČNB history gives the two rate files: the repo history the half-year rows
// of repo.dat, the discount history the periods of cnb.dat, each written in its
// file's line form (ASCII, CR LF) so that the rate-table loaders read it unchanged.
#pragma once

#include "HistorieCnb.h"
#include "RadekSouboruSazeb.h"

#include <optional>
#include <string>
#include <vector>

namespace kalvion {

// One repo.dat row: the first day of a half-year and the repo rate in force on it.
struct RadekRepoDat {
    Date pololeti;
    Setiny sazba;
};

// One cnb.dat period. The rates stay texts, so that a row kept from an existing
// file is written back as it stood.
struct ObdobiCnb {
    Date od;
    std::optional<Date> doDne; // nothing for the period still in force
    std::string diskont;       // the discount rate, "1,25"
    std::string zakonna;       // twice the discount rate, "2,50"
};

// The first half-year the repo rule reads: the rule holds from 28 April 2005, and
// its first half-year began on 1 January 2005.
Date prvniPololetiRepo();

// The rate in force on the first day of every half-year from 1.1.2005 (or from the
// first half-year on whose first day a rate holds) that has begun by `dnes`, the day
// of the import. The ČNB's file lists every change up to the day it was downloaded,
// so a half-year without a change of its own still has a known rate, the last change
// before it, however long ago; a half-year still to come may yet get a change the
// file cannot show, so it gets no row, even when the file already names its rate.
std::vector<RadekRepoDat> radkyRepoDat(const HistorieCnb& repo, Date dnes);
// "01012005 2,50": day, month and year in columns 1-8, the rate from column 10.
std::string radekRepoDat(const RadekRepoDat& r);

// One period per change: each ends the day before the next change, the last one is
// open; the statutory rate is twice the discount rate.
std::vector<ObdobiCnb> obdobiCnbDat(const HistorieCnb& diskont);
// Valid from in columns 1-19, valid to in 20-38, the discount rate in 40-58 and the
// statutory rate from 61; dates d.m.yyyy.
std::string radekCnbDat(const ObdobiCnb& o);

} // namespace kalvion
