/*
 * Turns a rate of a given kind into the text of its percent a year: daily rates are multiplied by
 * 365, per mille rates divided by ten, and the others kept. The arithmetic has to run on the
 * shortest decimal that names the float, since its binary error would otherwise show in the
 * digits.
 */
#include "DruhySazby.h"
#include "SazbaRocne.h"

#include <gtest/gtest.h>

using namespace kalvion;

TEST(SazbaRocne, EachKindsRateAsPercentAYearInItsShortestDecimal) {
    struct Pripad {
        int druh;
        float sazba;
        const char* rocne;
    };
    // For a daily per mille rate both steps apply: 0,5 × 365 / 10 = 18,25. Zero, a negative rate
    // and a very small one must also come out as plain decimals.
    const Pripad pripady[] = {
        {pozice::ProcentDenne, 0.05f, "18,25"}, // float × 365 would give 18,250001
        {pozice::ProcentDenne, 0.03f, "10,95"},
        {pozice::ProcentDenne, 1.f, "365"},
        {pozice::ProcentDenne, 0.0137f, "5,0005"},
        {pozice::ProcentDenne, 27.4f, "10001"}, // the carry of the top digit
        {pozice::ProcentRocne, 8.5f, "8,5"},
        {pozice::ProcentRocne, 11.75f, "11,75"},
        {pozice::PromileDenne, 0.5f, "18,25"},
        {pozice::PromileDenne, 2.f, "73"},
        {pozice::PromileRocne, 85.f, "8,5"},
        {pozice::PromileRocne, 0.5f, "0,05"},
        {pozice::PromileRocne, 100.f, "10"},
        {pozice::Diskontni, 15.f, "15"},
        {pozice::Zakonny, 8.05f, "8,05"},
        {pozice::ProcentRocne, 0.f, "0"},
        {pozice::PromileRocne, -3.f, "-0,3"},
        {pozice::ProcentRocne, 1e-7f, "0,0000001"}, // no exponent
    };
    const auto cz = RegionalSettings::czech();
    for (const auto& p : pripady) EXPECT_EQ(textSazbyRocne(p.druh, p.sazba, cz), p.rocne) << p.druh << " " << p.sazba;
    EXPECT_EQ(textSazbyRocne(pozice::ProcentDenne, 0.05f, RegionalSettings::english()), "18.25");
}
