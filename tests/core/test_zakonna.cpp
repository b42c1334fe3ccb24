/*
 * Checks how the statutory late-interest rate is found from a debt's due date. The day after the
 * due date selects the rule, and the rule selects the source: the cnb table on that very day, the
 * repo table on the first day of its half-year, or no table at all for the half-year rule. The
 * tests run this on the shipped files and on small tables written in the test, in Czech and
 * English settings. They also follow one rate through to rounded interest and compare refusals
 * with the texts the rules give.
 */
#include "DruhySazby.h"
#include "Rounding.h"
#include "TestSupport.h"
#include "TextForms.h"
#include "ZakonnaSazba.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {

const auto cz = RegionalSettings::czech();
const auto en = RegionalSettings::english();
const std::filesystem::path data = KALVION_DATA_DIR;
// Takes the day first, as Czech dates are written, while makeDate takes the year first. The result
// is dereferenced unchecked, so the arguments must form a real date.
Date D(int d, int m, int y) { return *makeDate(y, m, d); }

struct Tabulky {
    Tabulky(const std::string& repoDat, const std::string& cnbDat, const RegionalSettings& rs = cz) {
        // The settings passed here are those the files' numbers are read under. The cnb reader
        // gets a fixed day instead of today's, so the outcome does not depend on when the test
        // runs.
        nactiRepoZTextu(repoDat, rs, repo);
        nactiCnbZTextu(cnbDat, rs, D(18, 12, 2026), cnb);
    }
    RepoTable repo;
    CnbTable cnb;
};

const Tabulky& dodane() {
    // Read once, on the first call, and then shared unchanged by the tests. The path it uses is a
    // namespace-scope constant, so call this from a test body, not from another global's
    // initializer.
    static const Tabulky t(nactiSoubor(data / "repo.dat"), nactiSoubor(data / "cnb.dat"));
    return t;
}

std::string cnbRadek(const std::string& od, const std::string& doDne, const std::string& diskont,
                     const std::string& zakonna) {
    // Ends the row with CR LF so that several rows can simply be joined into one table.
    return test::cnbRadek(od, doDne, diskont, zakonna) + "\r\n";
}

using R = ZakonnyRezim;

// The date is the due date, so the delay starts one day later. A half-year row has no rate and no
// text yet is not a refusal: only a filled last field means that no result is expected.
struct Pripad {
    Date splatnost;
    R rezim;
    float sazba;               // 0 where no fixed rate
    const char* stanovena;
    std::string_view predpis;
    std::string_view odmitnuti; // empty where the rule gives a result
};

} // namespace

TEST(ZakonnaSazba, TheRuleOfTheFirstDayOfTheDelayWithTheShippedRates) {
    // The dates stand in pairs on both sides of each change of rule. Due 29.6.2013, the delay
    // starts on 30.6.2013 and takes the January repo rate, 0.05 + 7 = 7.05; due one day later it
    // starts on 1.7.2013 and gets 0.05 + 8 = 8.05.
    const Pripad pripady[] = {
        // D0 = 14.7.1994: before the discount rule
        {D(13, 7, 1994), R::PredRokem1994, 0, "", "", zakonna::PredRokem1994},
        // D0 = 15.7.1994: the rule applies, but cnb.dat does not know 1994
        {D(14, 7, 1994), R::DvojnasobekDiskontni, 0, "", zakonna::NV142, zakonna::DiskontniNeznama},
        {D(22, 12, 1998), R::DvojnasobekDiskontni, 15, "2 × diskontní sazba ČNB 7,5 % k 23.12.1998", zakonna::NV142, ""},
        {D(1, 1, 2000), R::DvojnasobekDiskontni, 0, "", zakonna::NV142, zakonna::DiskontniNeznama},
        {D(26, 4, 2005), R::DvojnasobekDiskontni, 2, "2 × diskontní sazba ČNB 1 % k 27.4.2005", zakonna::NV142, ""},
        {D(27, 4, 2005), R::PololetniRepo, 0, "", zakonna::NV163, ""},
        {D(29, 6, 2010), R::PololetniRepo, 0, "", zakonna::NV163, ""},
        {D(30, 6, 2010), R::RepoPlus7, 7.75f, "repo sazba ČNB 0,75 % k 1.7.2010 + 7 p.b.", zakonna::NV33, ""},
        {D(30, 6, 2012), R::RepoPlus7, 7.5f, "repo sazba ČNB 0,5 % k 1.7.2012 + 7 p.b.", zakonna::NV33, ""},
        {D(29, 6, 2013), R::RepoPlus7, 7.05f, "repo sazba ČNB 0,05 % k 1.1.2013 + 7 p.b.", zakonna::NV33, ""},
        {D(30, 6, 2013), R::RepoPlus8Novela, 8.05f, "repo sazba ČNB 0,05 % k 1.7.2013 + 8 p.b.", zakonna::NV180, ""},
        {D(30, 12, 2013), R::RepoPlus8Novela, 8.05f, "repo sazba ČNB 0,05 % k 1.7.2013 + 8 p.b.", zakonna::NV180, ""},
        {D(31, 12, 2013), R::RepoPlus8, 8.05f, "repo sazba ČNB 0,05 % k 1.1.2014 + 8 p.b.", zakonna::NV351, ""},
        {D(15, 3, 2022), R::RepoPlus8, 11.75f, "repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b.", zakonna::NV351, ""},
        {D(30, 12, 2026), R::RepoPlus8, 11.75f, "repo sazba ČNB 3,75 % k 1.7.2026 + 8 p.b.", zakonna::NV351, ""},
        // D0 = 1.1.2027: a half-year repo.dat does not hold yet
        {D(31, 12, 2026), R::RepoPlus8, 0, "", zakonna::NV351, zakonna::RepoNeznama},
    };
    for (const Pripad& p : pripady) {
        const auto z = stanovZakonnouSazbu(p.splatnost, dodane().repo, dodane().cnb, cz);
        SCOPED_TRACE(textDatum(p.splatnost, cz));
        EXPECT_EQ(z.prvniDen, p.splatnost + std::chrono::days{1});
        EXPECT_EQ(z.rezim, p.rezim);
        EXPECT_EQ(z.znama, p.odmitnuti.empty());
        EXPECT_EQ(z.odmitnuti, p.odmitnuti);
        // Compared exactly, without a tolerance: the rate must be the same single-precision value
        // as the literal.
        EXPECT_EQ(z.sngSazba, p.sazba);
        EXPECT_EQ(z.sazbaStanovena, p.stanovena);
        EXPECT_EQ(z.pravniPredpis, p.predpis);
        // At most one of the two predicates holds, and neither does after a refusal, even where
        // the rule itself is known.
        EXPECT_EQ(z.pololetni(), z.znama && p.rezim == R::PololetniRepo);
        EXPECT_EQ(z.pevna(), z.znama && p.rezim != R::PololetniRepo);
    }
}

TEST(ZakonnaSazba, TheFixedRateGivesTheLawsInterestByTheAnnualFormula) {
    // 100 000 Kč due 15.3.2022, paid 10.2.2024: 697 days at 11,75 %
    const Date splatnost = D(15, 3, 2022), zaplaceni = D(10, 2, 2024);
    const auto z = stanovZakonnouSazbu(splatnost, dodane().repo, dodane().cnb, cz);
    // Stops here if there is no fixed rate, since a refused one is 0 and the amounts below would
    // mean nothing.
    ASSERT_TRUE(z.pevna());
    EXPECT_EQ(textSingle(z.sngSazba, cz), "11,75");
    const long dny = dnyMezi(splatnost, zaplaceni);
    EXPECT_EQ(dny, 697);
    // 100 000 × 0.1175 × 697 / 365 = 22 437.671, which the three rounding modes below turn into
    // different amounts.
    const double urok = *urokDleDruhu(druh::ProcentRocne, 100000.0, z.sngSazba, dny, false);
    // Formatted amounts hold non-breaking spaces between thousands and before the currency;
    // ordinary spaces would not match.
    const std::string nb = "\u00a0";
    test::RecordingHlaseni h;
    const std::pair<const char*, std::string> rezimy[] = {
        {"NE", "22" + nb + "437,67" + nb + "Kč"},
        {"halere", "22" + nb + "437,70" + nb + "Kč"},
        {"koruny", "22" + nb + "438,00" + nb + "Kč"}};
    for (const auto& [rezim, text] : rezimy)
        EXPECT_EQ(formatCurrency(zaokrouhliUrok(urok, rezim, DruhVypoctu::Jednotlivy, cz, h), cz), text) << rezim;
    EXPECT_TRUE(h.zpravy.empty());
}

TEST(ZakonnaSazba, TextsFollowTheRegionalSettingsAndTheFilesRatesReadInEither) {
    // Decimal commas on purpose, though the tables are loaded under English settings: 3,75 must
    // still read as 3.75.
    const std::string repoDat = "01012022 3,75\r\n01072022 7,00\r\n";
    const std::string cnbDat = cnbRadek("23.12.1998", "11.3.1999", "7,50", "15,00");
    Tabulky t(repoDat, cnbDat, en);
    auto repo = stanovZakonnouSazbu(D(15, 3, 2022), t.repo, t.cnb, en);
    EXPECT_EQ(repo.sngSazba, 11.75f);
    EXPECT_EQ(repo.sazbaStanovena, "repo sazba ČNB 3.75 % k 1/1/2022 + 8 p.b.");
    EXPECT_EQ(stanovZakonnouSazbu(D(1, 7, 2022), t.repo, t.cnb, en).sazbaStanovena,
              "repo sazba ČNB 7 % k 7/1/2022 + 8 p.b.");
    // The delay starts on 12 January 1999, written month first in the text below. The discount
    // rule quotes that day itself, not the start of the period or half-year.
    auto diskont = stanovZakonnouSazbu(D(11, 1, 1999), t.repo, t.cnb, en);
    EXPECT_EQ(diskont.sngSazba, 15.f);
    EXPECT_EQ(diskont.sazbaStanovena, "2 × diskontní sazba ČNB 7.5 % k 1/12/1999");
}

TEST(ZakonnaSazba, DaysTheFilesDoNotCoverGetNoRate) {
    // Unlike the discount kind, neither the first nor the last period of cnb.dat
    // stretches beyond its dates.
    Tabulky t("01012011 0,75\r\n01012012 0,75\r\n",
              cnbRadek("1.1.1995", "30.6.1995", "8,50", "17,00") + cnbRadek("1.7.1995", "31.12.1995", "9", "18") +
                  cnbRadek("1.6.1996", "30.6.1996", "x", "20") + cnbRadek("1.7.1996", "31.7.1996", "9", "abc"));
    // The row for July 1996 has a valid discount rate of 9 but is still refused: the rate comes
    // from the statutory column and is not rebuilt by doubling. For July 2011 the January repo row
    // is not carried forward.
    const std::pair<Date, std::string_view> pripady[] = {
        {D(30, 6, 1995), ""},                            // D0 1.7.1995
        {D(31, 12, 1994), ""},                           // D0 1.1.1995, the first day of the table
        {D(30, 12, 1994), zakonna::DiskontniNeznama},    // before the table
        {D(31, 12, 1995), zakonna::DiskontniNeznama},    // after a closed last period
        {D(15, 7, 1996), zakonna::DiskontniNeznama},     // a statutory rate that is no number
        {D(30, 6, 2011), zakonna::RepoNeznama},          // D0 1.7.2011: the row is missing
        {D(31, 12, 2011), ""},                           // D0 1.1.2012
    };
    for (const auto& [splatnost, odmitnuti] : pripady) {
        const auto z = stanovZakonnouSazbu(splatnost, t.repo, t.cnb, cz);
        EXPECT_EQ(z.odmitnuti, odmitnuti) << textDatum(splatnost, cz);
        EXPECT_EQ(z.znama, odmitnuti.empty()) << textDatum(splatnost, cz);
        // A refusal must not leave a neighbouring period's rate behind.
        if (!z.znama) {
            EXPECT_EQ(z.sngSazba, 0.f);
        }
    }
    // A discount column that is no number: the rate was fixed from half the statutory one.
    EXPECT_EQ(stanovZakonnouSazbu(D(10, 6, 1996), t.repo, t.cnb, cz).sazbaStanovena,
              "2 × diskontní sazba ČNB 10 % k 11.6.1996");

    const RepoTable prazdnaRepo;
    const CnbTable prazdnaCnb;
    // With nothing in either table, the reason still names the rate the date's rule would have
    // needed.
    EXPECT_EQ(stanovZakonnouSazbu(D(1, 1, 2000), prazdnaRepo, prazdnaCnb, cz).odmitnuti, zakonna::DiskontniNeznama);
    EXPECT_EQ(stanovZakonnouSazbu(D(1, 1, 2020), prazdnaRepo, prazdnaCnb, cz).odmitnuti, zakonna::RepoNeznama);
    EXPECT_TRUE(stanovZakonnouSazbu(D(1, 1, 2007), prazdnaRepo, prazdnaCnb, cz).pololetni())
        << "the half-year rule leaves the table to the repo kind's engine";
}

// The answer rests on the due date alone, with no table passed in. The switch falls between due
// dates 29.6.2010 and 30.6.2010, because the latter's delay starts on 1.7.2010.
TEST(ZakonnaSazba, TheRepoKindIsTheLawOnlyForDelaysBeganBeforeJuly2010) {
    EXPECT_FALSE(platiPevnaSazba(D(27, 4, 2005)));
    EXPECT_FALSE(platiPevnaSazba(D(29, 6, 2010)));
    EXPECT_TRUE(platiPevnaSazba(D(30, 6, 2010)));
    EXPECT_TRUE(platiPevnaSazba(D(15, 3, 2022)));
}
