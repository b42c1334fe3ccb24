#include "Currency.h"
#include "RuntimeError.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
