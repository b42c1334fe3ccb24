/*
 * Checks the regional settings derived from a Qt locale through the texts the core formats with
 * them: amounts, dates and times. It also checks that a date survives the way from Qt to the core
 * and back.
 */
#include "QtRegional.h"
#include "TextForms.h"

#include <gtest/gtest.h>

TEST(RegionalSettings, CzechAndPosixLocalesGiveTheCzechForms) {
    // The C locale has a decimal point of its own, so the comma expected here shows that it is
    // treated as Czech.
    for (const auto& loc : {QLocale(QLocale::Czech, QLocale::CzechRepublic), QLocale::c()}) {
        const auto rs = regionalniNastaveni(loc);
        EXPECT_EQ(rs.decimalSep, ",");
        EXPECT_EQ(rs.shortDate, "d.M.yyyy");
        EXPECT_EQ(kalvion::formatCurrency(1234.5, rs), "1\u00A0234,50\u00A0Kč");
    }
}

TEST(RegionalSettings, OtherLocalesTakeQtsFormatsWithFourDigitYears) {
    const auto rs = regionalniNastaveni(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(rs.decimalSep, ".");
    EXPECT_EQ(rs.groupSep, ",");
    EXPECT_EQ(kalvion::formatCurrency(1234.5, rs), "1,234.50\u00A0Kč") << "the amounts are crowns in any locale";
    EXPECT_EQ(kalvion::formatCurrency(-5.0, rs), "-5.00\u00A0Kč");
    // Qt's short format for this locale has a two-digit year, which is widened to four; the order
    // and the missing leading zeros stay.
    EXPECT_EQ(kalvion::textDatum(*kalvion::makeDate(2005, 7, 1), rs), "7/1/2005");
    EXPECT_EQ(kalvion::textCasu(14, 5, 9, rs), "2:05:09 PM");

    const auto de = regionalniNastaveni(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(kalvion::formatCurrency(1234.5, de), "1.234,50\u00A0Kč");
    // The German short date keeps its leading zeros, and only the year is widened.
    EXPECT_EQ(kalvion::textDatum(*kalvion::makeDate(2005, 7, 1), de), "01.07.2005");
}

TEST(RegionalSettings, DatesConvertBetweenQtAndTheCore) {
    const QDate d(2005, 4, 28);
    EXPECT_EQ(naDatum(d), *kalvion::makeDate(2005, 4, 28));
    EXPECT_EQ(naQDate(naDatum(d)), d);
}
