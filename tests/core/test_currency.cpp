#include "Currency.h"
#include "ExactRound.h"
#include "RuntimeError.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace kalvion;

TEST(Currency, ArithmeticIsExactAndOverflowIsError6) {
    EXPECT_EQ((Currency::fromRaw(1) + Currency::fromRaw(2)).raw(), 3);
    EXPECT_EQ((Currency::fromWhole(10000) - Currency::fromRaw(1)).raw(), 99999999);
    EXPECT_EQ(test::cisloChyby([] { (void)(Currency::max() + Currency::fromRaw(1)); }), 6);
    EXPECT_EQ(test::cisloChyby([] { (void)(Currency::min() - Currency::fromRaw(1)); }), 6);
    EXPECT_EQ(test::cisloChyby([] { (void)(-Currency::min()); }), 6);
    EXPECT_EQ(test::cisloChyby([] { (void)Currency::fromWhole(922337203685478); }), 6);
    EXPECT_NO_THROW((void)Currency::fromWhole(922337203685477));
}

TEST(Currency, FromDoubleRoundsTheExactBinaryValueHalfToEven) {
    struct Case { double x; std::int64_t raw; };
    const Case cases[] = {
        {69.86301369863014, 698630},
        {0.03125, 312},        // exactly 312,5 ten-thousandths: to even
        {0.09375, 938},        // exactly 937,5: to even
        {-0.03125, -312},
        {1.00005, 10001},      // the double lies just above the half
        {922337203685477.0, 9223372036854770000},
    };
    for (const auto& c : cases) EXPECT_EQ(Currency::fromDouble(c.x).raw(), c.raw) << c.x;
    EXPECT_EQ(test::cisloChyby([] { (void)Currency::fromDouble(1e16); }), 6);
    EXPECT_EQ(test::cisloChyby([] { (void)Currency::fromDouble(std::numeric_limits<double>::infinity()); }), 6);
    EXPECT_EQ(test::cisloChyby([] { (void)Currency::fromDouble(std::nan("")); }), 6);
}

TEST(Currency, FromDoubleIsTheExactRoundingForValuesNearAndFarFromAHalf) {
    // Values a hair on either side of a half of a ten-thousandth and anywhere between,
    // from haléře to the largest money: each the exact binary value rounded half to even.
    std::mt19937_64 nahoda(11);
    std::vector<double> hodnoty = {0.0, -0.0, 5e-324, 0.00005, -0.00005, 0.00015, 1.23455, 450359962737.04955};
    for (int i = 0; i < 200000; ++i) {
        const double velikost = std::pow(10.0, static_cast<double>(nahoda() % 16) - 4);
        const double x = static_cast<double>(nahoda() % 1000000) / 1000000 * velikost;
        hodnoty.push_back(nahoda() % 2 ? x : -x);
        // k + 0,5 ten-thousandths and its neighbours a few units of the last place away
        double pul = (static_cast<double>(nahoda() % 100000000000ull) + 0.5) / 10000;
        for (int krok = 0; krok < 3; ++krok) pul = std::nextafter(pul, nahoda() % 2 ? 0.0 : 1e300);
        hodnoty.push_back(pul);
        hodnoty.push_back(-std::nextafter(pul, 0.0));
    }
    for (double x : hodnoty) {
        const auto presne = zaokrouhliPresne(x, 4, Zaokrouhleni::KSudemu);
        ASSERT_TRUE(presne) << x;
        ASSERT_EQ(Currency::fromDouble(x).raw(), static_cast<std::int64_t>(*presne)) << std::hexfloat << x;
    }
}
