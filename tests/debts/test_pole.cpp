// The fields of a row: amounts, rates, dates and kinds.
#include "CteniPoli.h"
#include "Numeric.h"
#include "VypocetRadku.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

using namespace kalvion;
using namespace kalvion::davka;

TEST(CteniPoli, AmountsInTheCzechFormOrWithAPoint) {
    struct Pripad {
        std::string text;
        std::optional<std::int64_t> desetitisiciny;
    };
    const Pripad pripady[] = {
        {"100 000", 1'000'000'000},
        {"1 234,56", 12'345'600},
        {"1\u00A0234,56", 12'345'600},
        {"1\u202F234,56", 12'345'600},
        {"1234.56", 12'345'600},
        {"1 234.5", 12'345'000},
        {" 7 ", 70'000},
        {"-5", -50'000},
        {"12,", 120'000},
        {"0,00005", 0},   // below half of 1/10 000 crown, halves to even
        {"0,00015", 2},
        {"1E3", 10'000'000},
        {"922 337 203 685 477,58", 9'223'372'036'854'775'800},
        {"1,234.56", std::nullopt}, // a comma makes it Czech, and then the point is wrong
        {"1.234,56", 12'345'600}, // dots between the thousands, as continental exports group them
        {"1.234.567,5", 12'345'675'000},
        {"1.23,5", std::nullopt},
        {"1.2345,5", std::nullopt},
        {"1.234,5.6", std::nullopt},
        {"1  234", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"12 Kč", 120'000}, // as an export or a spreadsheet writes it
        {"12 345,00 Kč ", 123'450'000},
        {"12Kč", 120'000},
        {"Kč", std::nullopt},
        {"12 Kč Kč", std::nullopt},
    };
    for (const auto& p : pripady) {
        const auto c = ctiCastku(p.text);
        ASSERT_EQ(c.has_value(), p.desetitisiciny.has_value()) << p.text;
        if (c) {
            EXPECT_EQ(c->raw(), *p.desetitisiciny) << p.text;
        }
    }
    EXPECT_THROW(ctiCastku("922 337 203 685 478"), RuntimeError);
}

TEST(CteniPoli, TheQuickReadingOfAmountsIsTheFullOne) {
    // Texts built from the characters of amounts, read once quickly and once by the
    // program's own reading of the form the text is in.
    const std::string kusy[] = {"1", "2", "0", "9", "5", " ", "\u00A0", ",", ".", "-", "+", "e", "00"};
    auto cz = RegionalSettings::czech();
    auto tecka = cz;
    tecka.decimalSep = ".";
    std::mt19937 g(11);
    std::uniform_int_distribution<int> kus(0, 12), delka(1, 18);
    for (int i = 0; i < 200000; ++i) {
        std::string t;
        for (int n = delka(g); n > 0; --n) t += kusy[kus(g)];
        const auto& rs = t.find(',') != std::string::npos ? cz : tecka;
        // Dots between groups of three before a decimal comma are read as groups.
        static const std::regex teckoveSkupiny(R"(^[^.,]*[0-9](\.[0-9]{3})+,[^.]*$)");
        std::string plnyText = t;
        if (std::regex_match(t, teckoveSkupiny)) std::erase(plnyText, '.');
        std::optional<Currency> plne;
        bool pretece = false;
        try {
            if (IsNumeric(plnyText, rs)) plne = naMenu(plnyText, rs);
        } catch (const RuntimeError&) {
            pretece = true;
        }
        if (pretece) {
            EXPECT_THROW(ctiCastku(t), RuntimeError) << t;
            continue;
        }
        const auto rychle = ctiCastku(t);
        ASSERT_EQ(rychle.has_value(), plne.has_value()) << "„" << t << "“";
        if (plne) {
            ASSERT_EQ(rychle->raw(), plne->raw()) << "„" << t << "“";
        }
    }
}

TEST(CteniPoli, Dates) {
    EXPECT_EQ(ctiDatumPole("15.3.2022"), makeDate(2022, 3, 15));
    EXPECT_EQ(ctiDatumPole(" 05.03.2022 "), makeDate(2022, 3, 5));
    EXPECT_EQ(ctiDatumPole("2022-03-15"), makeDate(2022, 3, 15));
    // as exports also write them
    EXPECT_EQ(ctiDatumPole("15. 3. 2024"), makeDate(2024, 3, 15));
    EXPECT_EQ(ctiDatumPole("15/03/2024"), makeDate(2024, 3, 15));
    EXPECT_EQ(ctiDatumPole("15/3/2024"), makeDate(2024, 3, 15));
    for (const char* spatne : {"31.2.2022", "15.3.22", "15.13.2022", "2022-02-30", "15/3.2022", "15.3/2022",
                               "15 .3.2022", "15/ 3/2024", "15.3.2022 10:00", "2022-03-15T00:00", "", "15..2022",
                               "150.3.2022", "15.3.20222"})
        EXPECT_FALSE(ctiDatumPole(spatne)) << spatne;
}

TEST(CteniPoli, KindsByIndexOrByTheirText) {
    EXPECT_EQ(ctiDruh("6"), 6);
    EXPECT_EQ(ctiDruh(" 0 "), 0);
    EXPECT_EQ(ctiDruh("Zákonný úrok z prodlení"), 6);
    EXPECT_EQ(ctiDruh("% ročně"), 1);
    EXPECT_EQ(ctiDruh("Dle Repo sazby ČNB"), 5);
    for (const char* spatne : {"7", "-1", "x", "% rocne", "06", ""}) EXPECT_FALSE(ctiDruh(spatne)) << spatne;
    EXPECT_EQ(ctiSazbu("8,5"), 8.5f);
    EXPECT_EQ(ctiSazbu("0.05"), 0.05f);
    EXPECT_FALSE(ctiSazbu("8 %"));
}
