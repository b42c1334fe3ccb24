// The line forms of repo.dat and cnb.dat: where each field of a line stands, read
// the same way for the rate tables and for the import of a ČNB history, and written
// in the same columns the reading takes them from.
#pragma once

#include "Dates.h"
#include "Regional.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvion {

// A field's first character (0-based) and its width in a line trimmed of blanks.
struct PoleRadku {
    std::size_t od;
    std::size_t delka;
};

// repo.dat: the half-year's first day written ddmmyyyy, then its repo rate to the end
// of the line, with blanks before it allowed.
inline constexpr PoleRadku repoDen{0, 2}, repoMesic{2, 2}, repoRok{4, 4};
inline constexpr std::size_t repoSazbaOd = 8;
// cnb.dat: valid from, valid to (blank or 0 for the period still in force), the
// discount rate and the statutory rate, each padded with blanks to its width.
inline constexpr PoleRadku cnbOd{0, 19}, cnbDo{19, 19}, cnbDiskont{39, 19}, cnbZakonna{60, 19};

// The lines of a rate file, trimmed of blanks, empty lines left out.
std::vector<std::string> radkySazeb(std::string_view content);

// A repo.dat line. The day is checked only when asked for, so that the loader,
// which reads the rate first, reports a line wrong in both as it always has.
struct RadekRepo {
    long den;
    long mesic;
    long rok;
    std::string_view sazba; // from column 9 to the end, as the line has it
    // Error 13 for a day the calendar does not have.
    Date pololeti() const;
};
// Error 13 for a date part that is not a number (6 for one beyond 32 bits).
RadekRepo ctiRadekRepo(std::string_view radek, const RegionalSettings& rs);

// A cnb.dat line; its rates stay the line's own characters, blanks included.
struct RadekCnb {
    Date od;
    std::optional<Date> doDne; // nothing for the period still in force
    std::string_view diskont;
    std::string_view zakonna;
};
// Error 13 for a date that cannot be read.
RadekCnb ctiRadekCnb(std::string_view radek, const RegionalSettings& rs);

// A date as cnb.dat and the summaries write it: d.m.yyyy.
std::string datumDMY(Date d);

// "01012005 2,50": a blank between the date and the rate.
std::string zapisRadekRepo(Date pololeti, std::string_view sazba);
// Valid to left blank for the period still in force.
std::string zapisRadekCnb(Date od, std::optional<Date> doDne, std::string_view diskont, std::string_view zakonna);

} // namespace kalvion
