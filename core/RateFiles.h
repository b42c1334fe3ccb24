// The ČNB rate histories shipped beside the program: repo.dat (the 2T repo rate
// for every calendar half-year) and cnb.dat (the periods of the discount rate).
#pragma once

#include "Dates.h"
#include "RadekSouboruSazeb.h" // the lines the loaders read
#include "Regional.h"
#include "RuntimeError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kalvion {

// The repo table: first day of each half-year, its statutory rate under the
// half-year rule (repo rate + 7 percentage points) and the bare repo rate as the
// file gives it, from which the fixed rates of later rules are taken.
struct RepoTable {
    std::vector<Date> lstDatum;
    std::vector<float> lstSazba;
    std::vector<double> repoSazba;
    std::vector<std::string> repoText; // the repo rate as the file writes it, in the user's decimal separator
    std::size_t size() const { return lstDatum.size(); }
};

// The discount table: valid from, valid to, the discount rate as written in the
// file, and the statutory rate (twice the discount rate) as text.
struct CnbTable {
    std::vector<Date> od;              // lstCnb(0)
    std::vector<Date> doDne;           // lstCnb(1)
    std::vector<std::string> diskont;  // lstCnb(2), the 19 characters as they stand
    std::vector<std::string> zakonna;  // lstCnb(3)
    std::size_t size() const { return od.size(); }
};

// The whole content of a file. Error 53 for a missing file, 75 for one that cannot be read
// or, with a limit, that is larger than the limit.
std::string nactiSoubor(const std::filesystem::path& path, std::optional<std::uintmax_t> nejvyse = {});

// A rate file holds a few kilobytes: anything over 1 MB is no rate file, and reading it
// would only stall the window that opens it.
inline constexpr std::uintmax_t nejvetsiSouborSazeb = 1024 * 1024;
// The content of a rate file; every failure names the file.
std::string nactiSouborSazeb(const std::filesystem::path& path);

// Runs a step that reads a rate file; a failure that names no file yet names this one,
// so the user learns which file to put right.
template <class Krok>
decltype(auto) sNazvemSouboru(const std::filesystem::path& path, Krok&& krok) {
    try {
        return krok();
    } catch (const RuntimeError& e) {
        if (!e.podrobnost().empty()) throw;
        throw e.sPodrobnosti("Soubor: " + path.string());
    }
}

// Both loaders append row by row: after a failure (error 53, 75, or 13 for a
// malformed line, each naming the file) the rows read so far stay in the table.
void nactiRepo(const std::filesystem::path& path, const RegionalSettings& rs, RepoTable& table);
void nactiCnb(const std::filesystem::path& path, const RegionalSettings& rs, Date today, CnbTable& table);
void nactiRepoZTextu(std::string_view content, const RegionalSettings& rs, RepoTable& table);
void nactiCnbZTextu(std::string_view content, const RegionalSettings& rs, Date today, CnbTable& table);

} // namespace kalvion
