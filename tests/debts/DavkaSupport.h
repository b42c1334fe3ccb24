// What the table tests share: the shipped rate tables and a run of a whole table
// held in a string.
#pragma once

#include "Davka.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace kalvion::test {

inline Date D(int d, int m, int y) { return *makeDate(y, m, d); }

inline const davka::PodkladySazeb& dodaneSazby() {
    static const davka::PodkladySazeb s = [] {
        davka::PodkladySazeb p;
        const std::filesystem::path data = KALVION_DATA_DIR;
        nactiRepo(data / "repo.dat", RegionalSettings::czech(), p.repo);
        nactiCnb(data / "cnb.dat", RegionalSettings::czech(), D(18, 12, 2026), p.cnb);
        return p;
    }();
    return s;
}

struct Beh {
    std::string vystup;
    davka::SouhrnDavky souhrn;
};

inline Beh spust(const std::string& vstup, davka::VolbyVypoctu volby = {},
                 davka::FormatVystupu format = davka::FormatVystupu::Csv) {
    std::istringstream in(vstup);
    std::ostringstream out;
    Beh b;
    b.souhrn = davka::spustDavku(in, out, format, dodaneSazby(), volby);
    b.vystup = out.str();
    return b;
}

} // namespace kalvion::test
