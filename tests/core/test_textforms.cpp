/*
 * Checks the conversions between values and the texts shown to the user: dates, times, numbers and
 * money under Czech and English settings. Most tests compare fixed examples, with halves, signs
 * and the ends of the range among them. The rounding shortcut zaokrouhleniFormatu is also run on
 * random values against a slow version that works on printed digits, and textHaleru is checked for
 * writing over a string that already holds text.
 */
#include "TextForms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

using namespace kalvion;

namespace {
const auto cz = RegionalSettings::czech();
const auto en = RegionalSettings::english();
Date D(int d, int m, int y) { return *makeDate(y, m, d); }
// The no-break space that Czech money uses between groups of thousands and before Kč. An ordinary
// blank would look the same but compare unequal.
const std::string nb = "\u00A0";
} // namespace

TEST(TextForms, DatesInTheShortDateFormat) {
    EXPECT_EQ(textDatum(D(1, 7, 2005), cz), "1.7.2005");
    EXPECT_EQ(textDatum(D(28, 12, 2026), cz), "28.12.2026");
    EXPECT_EQ(textDatum(D(1, 7, 2005), en), "7/1/2005");
    // A copy of the Czech settings with another pattern: the doubled letters ask for two digits,
    // so 1.7. becomes 01.07.
    auto iso = cz;
    iso.shortDate = "dd.MM.yyyy";
    EXPECT_EQ(textDatum(D(1, 7, 2005), iso), "01.07.2005");
}

TEST(TextForms, ReadingADateIgnoresATimeOfDayAndRejectsImpossibleDays) {
    EXPECT_EQ(ctiDatum("15.9.2001", cz), D(15, 9, 2001));
    EXPECT_EQ(ctiDatum(" 15.9.2001 12:30:00", cz), D(15, 9, 2001));
    EXPECT_EQ(ctiDatum("9/15/2001 1:00:00 PM", en), D(15, 9, 2001));
    // A year of two digits is accepted, 05 being read as 2005.
    EXPECT_EQ(ctiDatum("1.7.05", cz), D(1, 7, 2005));
    // An impossible day, a missing year, empty text and a stray letter at the end all give no date
    // and throw nothing.
    EXPECT_EQ(ctiDatum("31.2.2001", cz), std::nullopt);
    EXPECT_EQ(ctiDatum("15.9.", cz), std::nullopt);
    EXPECT_EQ(ctiDatum("", cz), std::nullopt);
    EXPECT_EQ(ctiDatum("15.9.2001x", cz), std::nullopt);
}

TEST(TextForms, TimeOfDay) {
    EXPECT_EQ(textCasu(14, 5, 9, cz), "14:05:09");
    // The English form counts twelve hours, so 14 is 2 PM and midnight is 12 AM.
    EXPECT_EQ(textCasu(14, 5, 9, en), "2:05:09 PM");
    EXPECT_EQ(textCasu(0, 0, 0, en), "12:00:00 AM");
}

TEST(TextForms, NumbersWithoutTrailingZeros) {
    struct Case { float x; const char* cz; const char* en; };
    // A single is written with up to seven significant digits, which hides its binary error: 7.05f
    // reads 7,05. 12345678 has eight digits, so it is rounded and takes an exponent.
    const Case singles[] = {
        {9.25f, "9,25", "9.25"}, {8.5f, "8,5", "8.5"}, {10.f, "10", "10"}, {7.05f, "7,05", "7.05"},
        {0.05f, "0,05", "0.05"}, {10.05f, "10,05", "10.05"}, {-3.5f, "-3,5", "-3.5"}, {0.f, "0", "0"},
        {12345678.f, "1,234568E+07", "1.234568E+07"}};
    for (const auto& c : singles) {
        EXPECT_EQ(textSingle(c.x, cz), c.cz);
        EXPECT_EQ(textSingle(c.x, en), c.en);
    }
    EXPECT_EQ(textDouble(69.86301369863014, cz), "69,8630136986301");
    // The sum is slightly above 0.3 in binary; at fifteen significant digits the difference
    // disappears.
    EXPECT_EQ(textDouble(0.1 + 0.2, cz), "0,3");
    EXPECT_EQ(textDouble(1e20, en), "1E+20");
    // fromRaw counts ten-thousandths, so 100698630 stands for 10069,863.
    EXPECT_EQ(textMeny(Currency::fromRaw(100698630), cz), "10069,863");
    EXPECT_EQ(textMeny(Currency::fromRaw(-50000), en), "-5");
    EXPECT_EQ(textMeny(Currency::fromRaw(1), cz), "0,0001");
}

TEST(TextForms, FixedFormatsRoundTheFifteenDigitValueHalfAwayFromZero) {
    EXPECT_EQ(format0000(12.34567, cz), "12,3457");
    EXPECT_EQ(format0000(132.73972602739727, cz), "132,7397");
    EXPECT_EQ(format0000(0, cz), "0,0000");
    EXPECT_EQ(format0000(0.00005, cz), "0,0001");
    EXPECT_EQ(format0000(0.4, en), "0.4000");
    EXPECT_EQ(formatFixed(10.125, cz), "10,13");
    // The double nearest to 1.005 lies just below it. Rounding its fifteen-digit form gives 1,01,
    // where rounding the binary value would give 1,00.
    EXPECT_EQ(formatFixed(1.005, cz), "1,01");
    EXPECT_EQ(formatFixed(-2.5, cz), "-2,50");
    // A negative amount that rounds to zero loses its minus sign.
    EXPECT_EQ(formatFixed(-0.001, cz), "0,00");
    EXPECT_EQ(formatFixed(1234567.891, en), "1234567.89");
}

TEST(TextForms, CurrencyInTheUsersFormat) {
    EXPECT_EQ(formatCurrency(69.86301369863014, cz), "69,86" + nb + "Kč");
    EXPECT_EQ(formatCurrency(Currency::fromRaw(100698630), cz), "10" + nb + "069,86" + nb + "Kč");
    EXPECT_EQ(formatCurrency(1234567.891, cz), "1" + nb + "234" + nb + "567,89" + nb + "Kč");
    EXPECT_EQ(formatCurrency(-5.0, cz), "-5,00" + nb + "Kč");
    EXPECT_EQ(formatCurrency(0.005, cz), "0,01" + nb + "Kč");
    // The largest amount ends in ,5807, so it also shows that rounding up works at the end of the
    // range.
    EXPECT_EQ(formatCurrency(Currency::max(), cz),
              "922" + nb + "337" + nb + "203" + nb + "685" + nb + "477,58" + nb + "Kč");
    EXPECT_EQ(formatCurrency(69.86301369863014, en), "69.86\u00A0Kč");
    EXPECT_EQ(formatCurrency(Currency::fromRaw(100698630), en), "10,069.86\u00A0Kč");
    EXPECT_EQ(formatCurrency(Currency::fromRaw(-50000), en), "-5.00\u00A0Kč");
    EXPECT_EQ(formatCurrency(Currency::fromRaw(125), cz), "0,01" + nb + "Kč"); // 0,0125 half away
}

namespace {
// The Format functions' rounding spelt out on the digits: the value to 15 significant
// digits as printf gives them, then the first dropped digit decides, halves away from zero.
std::string poCislicich(double x, int places) {
    char buf[64];
    // One digit before the point and fourteen after it make the fifteen. The sign is dropped, so
    // the result is for the absolute value.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    std::string digits;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    // Tells how far the digits must be shifted to count units of the last place wanted. For 12.5
    // at no places the exponent is 1 and s is -13: thirteen digits fall away, the first of them a
    // 5, and the 12 kept becomes 13.
    const int s = std::atoi(p + 1) - 14 + places;
    if (s >= 0) digits += std::string(static_cast<std::size_t>(s), '0');
    else {
        const std::size_t k = static_cast<std::size_t>(-s);
        // For a small value more digits would be dropped than there are. Leading zeros keep at
        // least one in front, which the index below and stoll both need.
        if (digits.size() < k + 1) digits.insert(0, k + 1 - digits.size(), '0');
        const bool nahoru = digits[digits.size() - k] >= '5';
        digits.resize(digits.size() - k);
        long long v = std::stoll(digits) + (nahoru ? 1 : 0);
        return std::to_string(v);
    }
    return std::to_string(std::stoll(digits));
}
} // namespace

TEST(TextForms, TheQuickRoundingAgreesWithTheDigitsOrStandsAside) {
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> mantisa(1, 10);
    // With these bounds the scaled value stays below about 10^15, which fits a long long and
    // fifteen digits.
    std::uniform_int_distribution<int> exponent(-6, 10), mist(0, 4);
    int stranou = 0;
    for (int i = 0; i < 300000; ++i) {
        const int places = mist(g);
        double x = mantisa(g) * std::pow(10.0, exponent(g));
        // every third value on a half of the last place, or a hair beside it
        if (i % 3 == 0) x = (std::floor(x * std::pow(10.0, places)) + 0.5 + (i % 2 ? 1e-9 : 0)) / std::pow(10.0, places);
        // An empty result means that the shortcut will not decide; such values are counted and not
        // compared.
        const auto k = zaokrouhleniFormatu(x, places);
        if (!k) {
            ++stranou;
            continue;
        }
        ASSERT_EQ(std::to_string(*k), poCislicich(x, places)) << x << " " << places;
    }
    // Both bounds matter: a shortcut that never declined would be guessing at halves, and one that
    // declined half of the values or more would save little.
    EXPECT_GT(stranou, 0) << "halves go the long way";
    EXPECT_LT(stranou, 150000);
    const auto cz = RegionalSettings::czech();
    EXPECT_EQ(formatFixed(1.005, cz), "1,01");
    EXPECT_EQ(formatFixed(10.125, cz), "10,13");
    EXPECT_EQ(formatFixed(-2.5, cz), "-2,50");
    EXPECT_EQ(format0000(0.00005, cz), "0,0001");
    // A value this large is declined as well, even with no decimal places.
    EXPECT_FALSE(zaokrouhleniFormatu(1e15, 0));
}

TEST(TextForms, MoneyToTheHalerOfATableOneTextAfterAnother) {
    // One text written over the last one, as a table's column is: longer, shorter, signs.
    struct Pripad {
        std::int64_t desetitisiciny;
        const char* text;
    };
    // 999950 is 99,9950 and grows by a digit to 100,00, while -40 rounds to zero and shows no
    // minus. The smallest 64-bit number is included because its absolute value does not fit the
    // same type.
    const Pripad pripady[] = {
        {0, "0,00"},           {40, "0,00"},          {50, "0,01"},          {-40, "0,00"},
        {-50, "-0,01"},        {99900, "9,99"},       {100000, "10,00"},     {999950, "100,00"},
        {1234567890100, "123456789,01"},              {-1234567890149, "-123456789,01"},
        {1000000000, "100000,00"},                    {7, "0,00"},
        {INT64_MAX, "922337203685477,58"},            {INT64_MIN, "-922337203685477,58"},
        {10000, "1,00"},
    };
    // Longer than any text in the table, so characters left over from the previous content would
    // show in the first comparison.
    std::string text = "předchozí text delší než kterýkoli z nich";
    for (const auto& p : pripady) {
        textHaleru(text, Currency::fromRaw(p.desetitisiciny), ',');
        EXPECT_EQ(text, p.text) << p.desetitisiciny;
        const double x = static_cast<double>(p.desetitisiciny) / 10000;
        // The double form is compared below 10^12, which leaves out the two ends of the 64-bit
        // range.
        if (std::fabs(x) < 1e12) {
            textHaleru(text, x, '.');
            std::string sTeckou = p.text;
            sTeckou[sTeckou.find(',')] = '.';
            EXPECT_EQ(text, sTeckou) << x;
        }
    }
}
