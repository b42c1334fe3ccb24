// The rate histories the ČNB publishes for download ("vyvoj_repo_historie.txt",
// "vyvoj_diskontni_historie.txt"): a header, then one line per change of the rate,
// "YYYYMMDD|r,rr", oldest first. The reader takes a whole file or none of it.
#pragma once

#include "Dates.h"
#include "RuntimeError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvion {

enum class DruhHistorie { Repo, Diskont };

inline constexpr std::string_view hlavickaRepo = "PLATNA_OD|CNB_REPO_SAZBA_V_%";
inline constexpr std::string_view hlavickaDiskont = "PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%";

// A rate in hundredths of a per cent: the files write two decimals, and whole
// hundredths keep the doubled statutory rate and every comparison exact.
using Setiny = long;

struct ZmenaSazby {
    Date od;        // the first day the rate holds
    Setiny sazba;
};

struct HistorieCnb {
    DruhHistorie druh;
    std::vector<ZmenaSazby> zmeny; // strictly rising dates, at least one
};

// A refused file: the line (counted from 1) and why. Its description reads
// "řádek N: reason", so a caller that knows only runtime errors still says where.
class OdmitnutaHistorie : public RuntimeError {
public:
    OdmitnutaHistorie(std::size_t radek, std::string duvod);
    std::size_t radek() const noexcept { return radek_; }
    const std::string& duvod() const noexcept { return duvod_; }

private:
    std::size_t radek_;
    std::string duvod_;
};

// Reads a whole history file: UTF-8 with or without a BOM, LF or CR LF, the last
// line with or without its end. Anything else is refused (OdmitnutaHistorie): a page
// saved by a browser, the lombard history, a date that does not rise, a malformed
// rate. With `ocekavany` the other kind of history is refused too.
HistorieCnb ctiHistoriiCnb(std::string_view obsah, std::optional<DruhHistorie> ocekavany = std::nullopt);

// A rate written with a decimal comma ("3,50", "0,05", "7" or "7,5"): nothing for
// anything else, and for more than two decimals or more than two whole digits.
std::optional<Setiny> ctiSetiny(std::string_view text);
// The rate with two decimals and a decimal comma, as the rate files write it.
std::string textSetin(Setiny s);

} // namespace kalvion
