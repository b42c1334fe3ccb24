// The rate histories the ČNB publishes for download ("vyvoj_repo_historie.txt",
// "vyvoj_diskontni_historie.txt"): a header, then one line per change of the rate,
// "YYYYMMDD|r,rr", oldest first. The reader takes a whole file or none of it.
#pragma once

#include "Dates.h"
#include "RuntimeError.h"

#include <cstddef>
#include <filesystem>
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

// The ČNB's histories hold a few kilobytes and about a hundred changes since 1990:
// a file beyond these bounds is no history of the ČNB, whatever its form.
inline constexpr std::size_t nejvetsiHistorie = 1024 * 1024;
inline constexpr std::size_t nejviceZmen = 1000;
// The day before which neither history has a rate.
Date prvniDenHistorie();

// Reads a whole history file: UTF-8 with or without a BOM, LF or CR LF, the last
// line with or without its end. Anything else is refused (OdmitnutaHistorie): a page
// saved by a browser, the lombard history, a file in UTF-16, a date that does not
// rise, a malformed rate. So is what cannot be a ČNB history: over 1 MB, more than
// 1 000 changes, a date before 1.1.1990 or (with `dnes`) after today, a rate outside
// 0–100 %. A refusal quotes at most 40 characters of the line. With `ocekavany` the
// other kind of history is refused too.
HistorieCnb ctiHistoriiCnb(std::string_view obsah, std::optional<DruhHistorie> ocekavany = std::nullopt,
                           std::optional<Date> dnes = std::nullopt);
// The file read as above; one over 1 MB is refused before any of it is read. Error 53
// or 75 when it cannot be read.
HistorieCnb ctiSouborHistorieCnb(const std::filesystem::path& soubor, std::optional<DruhHistorie> ocekavany,
                                 std::optional<Date> dnes);

// A rate written with a decimal comma ("3,50", "0,05", "7" or "7,5"): nothing for
// anything else, and for more than two decimals or more than two whole digits.
std::optional<Setiny> ctiSetiny(std::string_view text);
// The rate with two decimals and a decimal comma, as the rate files write it.
std::string textSetin(Setiny s);

} // namespace kalvion
