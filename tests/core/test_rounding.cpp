/*
 * Checks how interest is rounded. RoundUp goes up at a given decimal place but forgives a tiny
 * excess, and zaokrouhliUrok picks a rounding by the mode's text and the kind of calculation. The
 * two treat overflow differently: RoundUp reports a message and returns 0, while zaokrouhliUrok
 * throws error 6.
 */
#include "Rounding.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {
const auto cz = RegionalSettings::czech();
const auto en = RegionalSettings::english();
} // namespace

TEST(Rounding, RoundUpToTenthsWithItsHundredthTolerance) {
    test::RecordingHlaseni h;
    struct Case { double x; double r; };
    // The excess is judged in units of the place kept: 12.3005 is 123.005 tenths and stays at
    // 12.3, whereas 12.302 is 123.02 tenths and goes up to 12.4.
    const Case cases[] = {{12.34, 12.4}, {12.30, 12.3}, {12.3005, 12.3}, {12.302, 12.4},
                          {0, 0},        {0.0005, 0},   {0.01, 0.1},     {69.86301369863014, 69.9}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundUp(c.x, 1, h), c.r) << c.x;
    EXPECT_DOUBLE_EQ(RoundUp(12.3401, 2, h), 12.35);
    EXPECT_TRUE(h.zpravy.empty());
}

TEST(Rounding, RoundUpOverflowShowsItsStandardErrorMessageAndGivesZero) {
    test::RecordingHlaseni h;
    // Scaling 1e308 by ten leaves the range of a double.
    EXPECT_EQ(RoundUp(1e308, 1, h), 0);
    ASSERT_EQ(h.zpravy.size(), 1u);
    EXPECT_EQ(h.zpravy[0].text, "Chyba 6 (Přetečení) v proceduře\r\n(RoundUp) of (modPromenne).");
}

TEST(Rounding, TheThreeModesForBothCalculations) {
    test::RecordingHlaseni h;
    auto J = DruhVypoctu::Jednotlivy;
    auto P = DruhVypoctu::Postupny;
    struct Case { double x; const char* mode; DruhVypoctu druh; double r; };
    // "koruny" takes halves to the even crown, so 12.5 gives 12 and 13.5 gives 14. "NE" leaves a
    // single debt alone but rounds a progressive one to two places, and an empty or unknown mode
    // changes nothing in either.
    const Case cases[] = {
        {0.5, "koruny", J, 0},       {1.5, "koruny", J, 2},       {12.5, "koruny", P, 12},
        {13.5, "koruny", J, 14},     {12.3, "koruny", J, 12},     {69.86301369863014, "halere", J, 69.9},
        {10.125, "NE", J, 10.125},   {10.125, "NE", P, 10.13},    {69.86301369863014, "NE", P, 69.86},
        {10.125, "", P, 10.125},     {10.125, "xyz", J, 10.125},  {2147483647.4, "koruny", J, 2147483647},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(zaokrouhliUrok(c.x, c.mode, c.druh, cz, h), c.r) << c.x << c.mode;
    EXPECT_DOUBLE_EQ(zaokrouhliUrok(10.125, "NE", P, en, h), 10.13);
    try {
        // One more than the largest signed 32-bit number, which the last case above still reaches.
        zaokrouhliUrok(2147483648.0, "koruny", J, cz, h);
        FAIL() << "whole crowns past the 32-bit range must overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST(Rounding, DecimalSeparatorOfTheUsersNumberFormat) {
    EXPECT_EQ(GetDecimalSep(cz), ",");
    EXPECT_EQ(GetDecimalSep(en), ".");
}
