// The half-year repo rule as one synchronous calculation: the periods of a delay at
// calendar half-years, the rate of each from the repo table and the interest of each
// period as the repo engine keeps it (four decimals). The engine frmPocitejRepo and
// the batch calculation both run on these functions.
#pragma once

#include "Dates.h"
#include "Messages.h"
#include "RateFiles.h"
#include "Regional.h"
#include "TextForms.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kalvion {

namespace repo {
inline constexpr std::string_view Nenalezena = "Nenalezena sazba pro zadané období";
inline constexpr std::string_view VysokeDatum = "Nelze najít sazbu, zadali jste vysoké datum splatnosti";
} // namespace repo

// One period of a delay: its first and last day, the row of its rate and its days.
struct ObdobiRepo {
    Date od{};
    Date doDne{};
    std::size_t radek = 0;
    long dny = 0;
};

enum class StavRepo {
    Hotovo,
    PrazdnaTabulka, // nothing to compute, no message
    RokNenalezen,   // repo::Nenalezena
    VysokeDatum,    // repo::VysokeDatum: the payment lies past the table's last half-year
};

// The row of the due date's half-year: the first row of its year, the next one for a
// due date in July to December (error 9 when the table has no such row). The search
// leaves radek on the last row it looked at, as the engine's current row.
StavRepo radekSplatnosti(const RepoTable& tabulka, Date splatnost, std::size_t& radek);

// The periods from the due date to the payment date, starting at row radek. Each row
// is taken as the half-year after the previous one. The first period does not count
// the due day; every later one counts its first and its last day. On VysokeDatum the
// periods ended so far stay in obdobi, without days.
StavRepo obdobiRepo(const RepoTable& tabulka, std::size_t radek, Date splatnost, Date zaplaceni,
                    std::vector<ObdobiRepo>& obdobi);

// The rate of a period as the engine reads back the text of its table rate.
double sazbaObdobi(float sazba, const RegionalSettings& rs);

// x as the text "0.0000" gives it, read back: the long way.
double ctyriMistaTextem(double x);

// ((rate × amount) / 100 × days) / 365, to four decimals as the format "0.0000"
// rounds it and read back: the period interest the repo kind sums. Inline: a table
// of ten-year delays computes twenty of them a row.
inline double urokObdobi(double sazba, double castka, double dny) {
    const double x = ((sazba * castka) / 100 * dny) / 365;
    // The scaled whole number when it is known quickly, else the text itself.
    if (const auto k = zaokrouhleniFormatu(x, 4)) return *k == 0 ? 0.0 : static_cast<double>(*k) / 10000.0;
    return ctyriMistaTextem(x);
}

// The total of the single calculation: the running total is rounded by the rounding
// mode after every period and once more at the end (uroky: the period interests).
void sectiObdobiJednotlive(double& dblPenale, const std::vector<double>& uroky, std::string_view rezim,
                           const RegionalSettings& rs, Hlaseni& hlaseni);

} // namespace kalvion
