/*
 * Checks the half-yearly interest calculation in three parts: the interest of one period, the
 * split of a delay into periods along the repo table, and the sum over the periods. The interest
 * is compared exactly with a figure written as four-decimal text and read back. For the split, the
 * row found for the due date is the starting point.
 */
#include "Numeric.h"
#include "PololetniRepo.h"
#include "TestSupport.h"
#include "TextForms.h"

#include <gtest/gtest.h>

#include <random>

using namespace kalvion;

namespace {
Date D(int d, int m, int y) { return *makeDate(y, m, d); }

// The engine's figure of one period: the text "0.0000" of the raw interest, read back.
double vTextu(double sazba, double castka, double dny) {
    // The order of the operations is part of the result: another order can round differently in
    // the last bit, and the comparisons below allow no tolerance.
    const auto rs = RegionalSettings::czech();
    return naDouble(format0000(((sazba * castka) / 100 * dny) / 365, rs), rs);
}
} // namespace

TEST(PololetniRepo, PeriodInterestIsTheEnginesFourDecimalTextReadBack) {
    std::mt19937_64 g(15);
    const double sazby[] = {9.5, 8.75, 9, 14, 10.5, 7.05, 7.5, 12.75};
    std::uniform_int_distribution<long long> haleru(1, 100'000'000'000LL);
    std::uniform_int_distribution<int> dny(0, 4000), s(0, 7);
    for (int i = 0; i < 200000; ++i) {
        const double castka = static_cast<double>(haleru(g)) / 100;
        const double sazba = sazby[s(g)];
        const double d = dny(g);
        ASSERT_EQ(urokObdobi(sazba, castka, d), vTextu(sazba, castka, d)) << castka << " " << sazba << " " << d;
    }
    // Interests that fall on a half of the fourth decimal, or a hair beside it:
    // 36,5 % for 100 days is a tenth of the amount.
    for (long long k = 0; k < 100000; ++k) {
        for (double castka : {k * 0.001 + 0.0005, k * 0.001 + 0.0005 + 1e-12, k * 0.001 + 0.0005 - 1e-12,
                              k * 1000.0 + 0.0005, k * 1e6 + 0.5005}) {
            ASSERT_EQ(urokObdobi(36.5, castka, 100), vTextu(36.5, castka, 100)) << castka;
        }
    }
    EXPECT_EQ(urokObdobi(9.5, 10000, 51), 132.7397);
    EXPECT_EQ(urokObdobi(36.5, 1e13, 100), vTextu(36.5, 1e13, 100));
}

TEST(PololetniRepo, PeriodsOfTheShippedTable) {
    RepoTable t;
    nactiRepo(std::filesystem::path(KALVION_DATA_DIR) / "repo.dat", RegionalSettings::czech(), t);
    std::size_t r = 0;
    ASSERT_EQ(radekSplatnosti(t, D(10, 8, 2005), r), StavRepo::Hotovo);
    EXPECT_EQ(t.lstDatum[r], D(1, 7, 2005));
    std::vector<ObdobiRepo> o;
    ASSERT_EQ(obdobiRepo(t, r, D(10, 8, 2005), D(1, 1, 2007), o), StavRepo::Hotovo);
    ASSERT_EQ(o.size(), 4u);
    // The due day itself is not counted: 143 days run to 31.12.2005, 365 cover 2006 and one falls
    // on 1.1.2007, 509 in all.
    EXPECT_EQ(o[0].dny, 143);
    EXPECT_EQ(o[3].od, D(1, 1, 2007));
    EXPECT_EQ(o[3].dny, 1);
    long soucet = 0;
    for (auto& p : o) soucet += p.dny;
    EXPECT_EQ(soucet, dnyMezi(D(10, 8, 2005), D(1, 1, 2007)));

    EXPECT_EQ(radekSplatnosti(t, D(1, 1, 1980), r), StavRepo::RokNenalezen);
    // A failed search leaves r on the last row, so the due date is looked up again before the next
    // split.
    EXPECT_EQ(r, t.size() - 1);
    ASSERT_EQ(radekSplatnosti(t, D(10, 8, 2005), r), StavRepo::Hotovo);
    EXPECT_EQ(obdobiRepo(t, r, D(10, 8, 2005), D(1, 1, 2200), o), StavRepo::VysokeDatum);
    // Even when the end lies past the table, the periods up to its last row are returned.
    EXPECT_EQ(o.back().radek, t.size() - 1);
    EXPECT_EQ(radekSplatnosti(RepoTable{}, D(10, 8, 2005), r), StavRepo::PrazdnaTabulka);
}

TEST(PololetniRepo, TheSingleTotalIsRoundedAfterEveryPeriod) {
    test::RecordingHlaseni h;
    double celkem = -1;
    // 10.40 becomes 10, then 20.40 becomes 20; rounding only the sum 20.80 would give 21. The
    // starting -1 must not be counted in.
    sectiObdobiJednotlive(celkem, {10.40, 10.40}, "koruny", RegionalSettings::czech(), h);
    EXPECT_EQ(celkem, 20);
    sectiObdobiJednotlive(celkem, {10.40, 10.40}, "NE", RegionalSettings::czech(), h);
    EXPECT_DOUBLE_EQ(celkem, 20.8);
    sectiObdobiJednotlive(celkem, {10.41, 10.41}, "halere", RegionalSettings::czech(), h);
    EXPECT_DOUBLE_EQ(celkem, 21);
}
