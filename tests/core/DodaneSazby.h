// The rate tables of the shipped repo.dat and cnb.dat, read once for the tests of a file.
#pragma once

#include "RateFiles.h"
#include "Regional.h"

#include <filesystem>

namespace kalvion::test {

struct DodaneSazby {
    RepoTable repo;
    CnbTable cnb;
};

inline const DodaneSazby& dodaneSazby() {
    static const DodaneSazby s = [] {
        DodaneSazby t;
        const auto cz = RegionalSettings::czech();
        const std::filesystem::path data = KALVION_DATA_DIR;
        nactiRepoZTextu(nactiSoubor(data / "repo.dat"), cz, t.repo);
        nactiCnbZTextu(nactiSoubor(data / "cnb.dat"), cz, *makeDate(2026, 12, 18), t.cnb);
        return t;
    }();
    return s;
}

} // namespace kalvion::test
