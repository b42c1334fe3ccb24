#include "ZakonnaSazba.h"

#include "Numeric.h"
#include "TextForms.h"

#include <optional>

namespace kalvion {

namespace {

using namespace std::chrono;

constexpr Date datum(int y, unsigned m, unsigned d) { return Date{year{y} / month{m} / day{d}}; }

constexpr Date pocatekDiskontni = datum(1994, 7, 15);
constexpr Date pocatekPololetni = datum(2005, 4, 28);
constexpr Date pocatekPevne = datum(2010, 7, 1);
constexpr Date pocatekNovely = datum(2013, 7, 1);
constexpr Date pocatekNV351 = datum(2014, 1, 1);

// The period of cnb.dat that holds the day. Unlike the discount kind's lookup, the
// first and the last period do not stretch beyond their dates: the law takes the
// rate in force on that day, and a day the file does not cover has no rate.
std::optional<std::size_t> obdobiCnb(const CnbTable& cnb, Date d) {
    for (std::size_t i = 0; i < cnb.size(); ++i)
        if (cnb.od[i] <= d && d <= cnb.doDne[i]) return i;
    return std::nullopt;
}

// A rate field of cnb.dat as a number, the file's decimal comma read in either locale.
std::optional<double> sazbaCnb(std::string_view pole, const RegionalSettings& rs) {
    std::string text(pole);
    if (rs.decimalSep != ",")
        for (char& c : text)
            if (c == ',') c = '.';
    if (!IsNumeric(text, rs)) return std::nullopt;
    return naDouble(text, rs);
}

void diskontni(ZakonnaSazba& z, const CnbTable& cnb, const RegionalSettings& rs) {
    z.pravniPredpis = zakonna::NV142;
    const auto i = obdobiCnb(cnb, z.prvniDen);
    const auto sazba = i ? sazbaCnb(cnb.zakonna[*i], rs) : std::nullopt;
    if (!sazba) {
        z.odmitnuti = zakonna::DiskontniNeznama;
        return;
    }
    // The file's own discount column is shown; where it does not read as a number,
    // half the statutory rate is what the rate was fixed from.
    const double diskont = sazbaCnb(cnb.diskont[*i], rs).value_or(*sazba / 2);
    z.znama = true;
    z.sazba = *sazba;
    z.sngSazba = static_cast<float>(*sazba);
    z.sazbaStanovena = "2 × diskontní sazba ČNB " + textSingle(static_cast<float>(diskont), rs) + " % k " +
                       textDatum(z.prvniDen, rs);
}

void repoPevna(ZakonnaSazba& z, int body, const RepoTable& repo, const RegionalSettings& rs) {
    // Until 2013 the law takes the repo rate of the last day of the preceding
    // half-year, from 2014 that of the first day of the delay's half-year. The ČNB
    // changed no rate with effect from 1 January or 1 July in these years, so the
    // row of the delay's own half-year holds the rate of both days.
    const Date pololeti = datum(rok(z.prvniDen), mesic(z.prvniDen) <= 6 ? 1 : 7, 1);
    for (std::size_t i = 0; i < repo.size() && i < repo.repoSazba.size(); ++i) {
        if (repo.lstDatum[i] != pololeti) continue;
        z.znama = true;
        // Shown as a single, as the half-year table is; computed with the sum itself.
        z.sazba = repo.repoSazba[i] + body;
        z.sngSazba = static_cast<float>(z.sazba);
        z.sazbaStanovena = "repo sazba ČNB " + textSingle(static_cast<float>(repo.repoSazba[i]), rs) + " % k " +
                           textDatum(repo.lstDatum[i], rs) + " + " + std::to_string(body) + " p.b.";
        return;
    }
    z.odmitnuti = zakonna::RepoNeznama;
}

} // namespace

std::string textZakonneSazbyPololeti(Date pololeti, const RepoTable& repo, const CnbTable& cnb,
                                     const RegionalSettings& rs) {
    // The rule is that of the first day of the delay, the day after the due date.
    const Date posledni = pridejMesice(pololeti, 6) - days{1};
    const auto prvni = stanovZakonnouSazbu(pololeti - days{1}, repo, cnb, rs);
    if (prvni.pololetni() || stanovZakonnouSazbu(posledni - days{1}, repo, cnb, rs).pololetni())
        return "dle pololetí";
    return prvni.pevna() ? textSingle(prvni.sngSazba, rs) : std::string();
}

bool platiPevnaSazba(Date splatnost) { return splatnost + days{1} >= pocatekPevne; }

ZakonnaSazba stanovZakonnouSazbu(Date splatnost, const RepoTable& repo, const CnbTable& cnb,
                                 const RegionalSettings& rs) {
    ZakonnaSazba z;
    z.prvniDen = splatnost + days{1};
    const Date d0 = z.prvniDen;
    if (d0 < pocatekDiskontni) {
        z.rezim = ZakonnyRezim::PredRokem1994;
        z.odmitnuti = zakonna::PredRokem1994;
    } else if (d0 < pocatekPololetni) {
        z.rezim = ZakonnyRezim::DvojnasobekDiskontni;
        diskontni(z, cnb, rs);
    } else if (d0 < pocatekPevne) {
        z.rezim = ZakonnyRezim::PololetniRepo;
        z.znama = true;
        z.pravniPredpis = zakonna::NV163;
    } else if (d0 < pocatekNovely) {
        z.rezim = ZakonnyRezim::RepoPlus7;
        z.pravniPredpis = zakonna::NV33;
        repoPevna(z, 7, repo, rs);
    } else if (d0 < pocatekNV351) {
        z.rezim = ZakonnyRezim::RepoPlus8Novela;
        z.pravniPredpis = zakonna::NV180;
        repoPevna(z, 8, repo, rs);
    } else {
        z.rezim = ZakonnyRezim::RepoPlus8;
        z.pravniPredpis = zakonna::NV351;
        repoPevna(z, 8, repo, rs);
    }
    return z;
}

} // namespace kalvion
