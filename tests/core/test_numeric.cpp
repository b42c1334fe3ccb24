/*
 * Checks how text becomes a number: first whether it counts as one under Czech or English
 * settings, then what the conversions to money, single, double and whole number return. A failing
 * conversion is expected to end in an error number, 6 for a value out of range and 13 for text
 * that is no number. The plain reader takes no settings and gives 0 where no number starts the
 * text.
 */
#include "Numeric.h"
#include "RuntimeError.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {
const auto cz = RegionalSettings::czech();
const auto en = RegionalSettings::english();
} // namespace

TEST(Numeric, IsNumericFollowsTheUsersSeparators) {
    struct Case { const char* text; bool cz; bool en; };
    // In English the comma only groups digits and group sizes are not checked, so "1,2,3" passes
    // and "-3,5" holds in both columns, while two decimal commas fail in Czech.
    const Case cases[] = {
        {"1500", true, true},          {" 1500 ", true, true},        {"1 500", true, false},
        {"1\u00A0500,75", true, false}, {"1500,", true, false},       {",5", true, false},
        {"-3,5", true, true},          {"+7", true, true},            {"1,5E3", true, true},
        {"1.5", false, true},          {"1,500.75", false, true},     {"1e", false, false},
        {"abc", false, false},         {"", false, false},            {" ", false, false},
        {"12a", false, false},         {"1,2,3", false, true},        {",", false, false},
        {"+", false, false},           {"1  500", false, false},      {"922 337 203 685 477,58", true, false},
        {" 500", true, true},          {"5 ", true, true},            {"--5", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumeric(c.text, cz), c.cz) << c.text;
        EXPECT_EQ(IsNumeric(c.text, en), c.en) << c.text;
    }
}

TEST(Numeric, ConversionsToMoneySingleAndDouble) {
    // raw() counts ten-thousandths, so 1500.75 is 15007500.
    EXPECT_EQ(naMenu("1 500,75", cz).raw(), 15007500);
    EXPECT_EQ(naMenu("1,500.75", en).raw(), 15007500);
    EXPECT_EQ(naMenu("0,00005", cz).raw(), 0);  // a half of the last place, to even
    // 1.5 units lie halfway between 1 and 2 and go to the even 2; the 0.5 above went to 0 by the
    // same rule.
    EXPECT_EQ(naMenu("0,00015", cz).raw(), 2);
    EXPECT_EQ(naMenu("0,000151", cz).raw(), 2);
    EXPECT_EQ(naMenu("1,5E3", cz).raw(), 15000000);
    EXPECT_EQ(naMenu("922337203685477,5807", cz), Currency::max());
    EXPECT_EQ(naMenu("-922337203685477,5808", cz), Currency::min());
    EXPECT_EQ(naMenu("1E-30", cz).raw(), 0);
    EXPECT_EQ(test::cisloChyby([] { (void)naMenu("922337203685477,5808", cz); }), 6);
    EXPECT_EQ(test::cisloChyby([] { (void)naMenu("1E300", cz); }), 6);
    EXPECT_EQ(test::cisloChyby([] { (void)naMenu("abc", cz); }), 13);
    EXPECT_EQ(test::cisloChyby([] { (void)naMenu("", cz); }), 13);

    EXPECT_EQ(naSingle("10,05", cz), 10.05f);
    EXPECT_EQ(naSingle("8.5", en), 8.5f);
    EXPECT_EQ(naDouble("8,5", cz), 8.5);
    EXPECT_EQ(naDouble(" 19,00", cz), 19.0);
    // Too small a value becomes zero without an error, unlike 1E400 below, which is past the range
    // of a double.
    EXPECT_EQ(naDouble("1E-400", cz), 0.0);
    EXPECT_EQ(test::cisloChyby([] { (void)naDouble("1E400", cz); }), 6);
    EXPECT_EQ(test::cisloChyby([] { (void)naSingle("1E39", cz); }), 6);
    EXPECT_EQ(test::cisloChyby([] { (void)naDouble("8.5", cz); }), 13);
}

TEST(Numeric, PlainReadingIgnoresTheLocale) {
    struct Case { const char* text; double v; };
    // Blanks are skipped even between digits, and reading stops at the first character that does
    // not fit: "1 500,75" ends at the comma, "1.2.3" at the second point, "1e5" at the letter.
    const Case cases[] = {
        {"1 500,75", 1500}, {"922 337 203 685 477,58", 922337203685477.0}, {"  -12.5abc", -12.5},
        {"abc", 0},         {"", 0},                                       {"1.2.3", 1.2},
        {".5", 0.5},        {"31.12.1995", 31.12},                         {"0", 0},
        {"  ", 0},          {"1e5", 1},                                    {"+ 4 2", 42},
    };
    for (const auto& c : cases) EXPECT_EQ(prosteCteni(c.text), c.v) << c.text;
}

TEST(Numeric, WholeNumbersForDateFields) {
    EXPECT_EQ(naCeleCislo("01", cz), 1);
    EXPECT_EQ(naCeleCislo(" 2005 ", cz), 2005);
    EXPECT_EQ(test::cisloChyby([] { (void)naCeleCislo("0x", cz); }), 13);
    EXPECT_EQ(test::cisloChyby([] { (void)naCeleCislo("", cz); }), 13);
    EXPECT_EQ(test::cisloChyby([] { (void)naCeleCislo("99999999999", cz); }), 6);
}
