/*
 * Runs vypoctiDluh on single debts with the shipped rate tables and checks the whole result:
 * state, kind used, days, interest, yearly rate and the wording of the legal basis. The helpers
 * carry the path: dluh builds the input, spocti calculates it and insists that no message was
 * shown, and kc puts the expected amount into the form that formatCurrency gives. The tests go
 * from ordinary debts to the half-year rule, then to a kind changed because of the due date and to
 * the refusals. A change in the shipped rates can therefore change amounts expected here.
 */
#include "TextForms.h"
#include "VypocetDluhu.h"

#include "DodaneSazby.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kalvion;

namespace {

const auto cz = RegionalSettings::czech();
Date D(int d, int m, int y) { return *makeDate(y, m, d); }
// The currency format's text, its blanks no-break ones.
std::string kc(std::string_view t) {
    std::string s;
    // Works byte by byte. The bytes of a letter such as č in UTF-8 are never equal to a blank, so
    // they pass through unharmed.
    for (char c : t) s += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    return s;
}


// Returned by reference, so the tests read the helper's tables without copying them.
const test::DodaneSazby& dodane() { return test::dodaneSazby(); }

VysledekDluhu spocti(const ZadaniDluhu& z) {
    test::RecordingHlaseni h;
    auto v = vypoctiDluh(z, dodane().repo, dodane().cnb, cz, h);
    // A refusal has to travel in the result's state and reason; a message would mean that the
    // calculation spoke to the user directly.
    EXPECT_TRUE(h.zpravy.empty());
    return v;
}

// Without a rate the discount, repo and statutory kinds still find their own in the tables, but a
// percentage kind is refused.
ZadaniDluhu dluh(double castka, Date splatnost, Date zaplaceni, int druh, std::optional<float> sazba = {},
                 const char* zaokrouhleni = "NE") {
    ZadaniDluhu z;
    z.castka = castka;
    z.splatnost = splatnost;
    z.zaplaceni = zaplaceni;
    z.druh = druh;
    z.sazba = sazba;
    z.zaokrouhleni = zaokrouhleni;
    return z;
}

} // namespace

// One debt of each kind and each statutory rule, to the haléř, with the rate as the
// kind gives it and as percent a year, and how the statutory rate was fixed.
TEST(VypocetDluhu, EachKindAndStatutoryRule) {
    struct Pripad {
        ZadaniDluhu z;
        long dny;
        const char* urok;
        // 0 marks the debts under the half-year rule, which have no single yearly rate. The loop
        // below turns it into the expected value of pololetni.
        double procentRocne;
        const char* zaklad; // the statutory kind's basis, empty for the others
    };
    // A plain case: 10 000 × 8,5 % × 30 / 365 = 69,863, shown as 69,86. The debt due on 31.12.1998
    // takes the rate of 1.1.1999, because its first day of delay already falls in the new year.
    // The discount kind charges twice the discount rate, hence the 15 % for 1999.
    const Pripad pripady[] = {
        {dluh(1000, D(1, 3, 2005), D(11, 3, 2005), pozice::ProcentDenne, 0.05f), 10, "5,00 Kč", 18.25, ""},
        {dluh(10000, D(1, 3, 2005), D(31, 3, 2005), pozice::ProcentRocne, 8.5f), 30, "69,86 Kč", 8.5, ""},
        {dluh(1000, D(1, 3, 2005), D(11, 3, 2005), pozice::PromileDenne, 0.5f), 10, "5,00 Kč", 18.25, ""},
        {dluh(5000, D(1, 2, 2020), D(1, 8, 2020), pozice::PromileRocne, 80), 182, "199,45 Kč", 8, ""},
        {dluh(20000, D(10, 1, 1999), D(10, 6, 1999), pozice::Diskontni), 151, "1 241,10 Kč", 15, ""},
        {dluh(48000, D(10, 5, 2007), D(20, 2, 2008), pozice::Repo), 286, "3 700,60 Kč", 0, ""},
        {dluh(30000, D(31, 12, 1998), D(30, 6, 1999), pozice::Zakonny), 181, "2 231,51 Kč", 15,
         "2 × diskontní sazba ČNB 7,5 % k 1.1.1999, nařízení vlády č. 142/1994 Sb."},
        {dluh(48000, D(10, 5, 2007), D(20, 2, 2008), pozice::Zakonny), 286, "3 700,60 Kč", 0,
         "nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. 163/2005 Sb."},
        {dluh(15000, D(15, 8, 2011), D(15, 2, 2012), pozice::Zakonny), 184, "586,03 Kč", 7.75,
         "repo sazba ČNB 0,75 % k 1.7.2011 + 7 p.b., nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. "
         "33/2010 Sb."},
        {dluh(15000, D(15, 9, 2013), D(15, 3, 2014), pozice::Zakonny), 181, "598,79 Kč", 8.05,
         "repo sazba ČNB 0,05 % k 1.7.2013 + 8 p.b., nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. "
         "180/2013 Sb."},
        {dluh(100000, D(15, 3, 2022), D(10, 2, 2024), pozice::Zakonny), 697, "22 437,67 Kč", 11.75,
         "repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b., nařízení vlády č. 351/2013 Sb."},
        // The statutory rate is the law's decimal, not the single nearest to it:
        // 293,69 × 8,05 % × 22 / 365 = 1,4249997…, and 7,05 % over thirteen years.
        {dluh(293.69, D(22, 12, 2013), D(13, 1, 2014), pozice::Zakonny), 22, "1,42 Kč", 8.05,
         "repo sazba ČNB 0,05 % k 1.7.2013 + 8 p.b., nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. "
         "180/2013 Sb."},
        {dluh(97551424.24, D(24, 3, 2013), D(25, 12, 2026), pozice::Zakonny), 5024, "94 662 833,03 Kč", 7.05,
         "repo sazba ČNB 0,05 % k 1.1.2013 + 7 p.b., nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. "
         "33/2010 Sb."},
        // The rounding modes: whole crowns, and "halere" up to the next ten haléř.
        {dluh(10000, D(1, 3, 2005), D(31, 3, 2005), pozice::ProcentRocne, 8.5f, "koruny"), 30, "70,00 Kč", 8.5, ""},
        {dluh(10000, D(1, 3, 2005), D(31, 3, 2005), pozice::ProcentRocne, 8.5f, "halere"), 30, "69,90 Kč", 8.5, ""},
    };
    for (const auto& p : pripady) {
        // Names the debt in a failure's output, since the cases share one loop.
        SCOPED_TRACE(textDatum(p.z.splatnost, cz) + " kind " + std::to_string(p.z.druh) + " " +
                     std::string(p.z.zaokrouhleni));
        const auto v = spocti(p.z);
        // Stops at a refusal and prints its reason, as the amounts after it would then mean
        // nothing.
        ASSERT_EQ(v.stav, StavDluhu::Urok) << v.duvod;
        EXPECT_EQ(v.druh, p.z.druh);
        EXPECT_FALSE(v.prepnuti);
        EXPECT_EQ(v.dny, p.dny);
        EXPECT_EQ(formatCurrency(v.urok, cz), kc(p.urok));
        EXPECT_DOUBLE_EQ(v.procentRocne, p.procentRocne);
        EXPECT_EQ(v.pololetni, p.procentRocne == 0);
        // The basis is compared for the statutory kind alone; for the others both sides are empty.
        EXPECT_EQ(p.z.druh == pozice::Zakonny ? v.zakonna.zaklad() : "", p.zaklad);
    }
}

TEST(VypocetDluhu, TheHalfYearRuleSumsItsPeriodsRoundedAfterEach) {
    auto z = dluh(48000, D(10, 5, 2007), D(20, 2, 2008), pozice::Repo, {}, "halere");
    const auto v = spocti(z);
    // 9,5 % for 51 days, 9,75 % for 184, 10,5 % for 51
    ASSERT_EQ(v.obdobi.size(), 3u);
    EXPECT_EQ(v.obdobi[0].od, D(10, 5, 2007));
    EXPECT_EQ(v.obdobi[0].doDne, D(30, 6, 2007));
    EXPECT_EQ(v.obdobi[1].od, D(1, 7, 2007));
    EXPECT_EQ(v.obdobi[2].doDne, D(20, 2, 2008));
    // The three parts make the 286 days that the table above expects for the same dates.
    EXPECT_EQ(v.obdobi[0].dny, 51);
    EXPECT_EQ(v.obdobi[1].dny, 184);
    EXPECT_EQ(v.obdobi[2].dny, 51);
    ASSERT_EQ(v.urokyObdobi.size(), 3u);
    EXPECT_EQ(format0000(v.urokyObdobi[0], cz), "637,1507");
    EXPECT_EQ(format0000(v.urokyObdobi[1], cz), "2359,2329");
    EXPECT_EQ(format0000(v.urokyObdobi[2], cz), "704,2192");
    // The exact sum, 3 700,6028, is kept beside the rounded one. Rounding it once at the end would
    // give 3 700,70, so the 3 700,80 below depends on rounding after each period.
    EXPECT_EQ(formatCurrency(v.urokPresny, cz), kc("3 700,60 Kč"));
    // up after every period: 637,2, then 2 996,5, then 3 700,8
    EXPECT_EQ(formatCurrency(v.urok, cz), kc("3 700,80 Kč"));
    // For a due date in 2007 the repo kind is in order and carries no warning.
    EXPECT_EQ(v.upozorneni, "");
    // From 1.7.2010 the repo kind computes still, and says that the statutory kind is the law.
    EXPECT_EQ(spocti(dluh(1000, D(1, 7, 2010), D(1, 8, 2010), pozice::Repo)).upozorneni, zakonna::ZvolteZakonny);
}

// The repo rule governs delays from 28 April 2005, the discount rule earlier ones.
TEST(VypocetDluhu, TheDueDateDemandsTheRepoOrTheDiscountKind) {
    // The due date itself is compared with the boundary: the 27th still belongs to the discount
    // rule, the 28th to the repo rule. A wrong kind is not refused but replaced, and the
    // calculation goes on.
    auto v = spocti(dluh(10000, D(27, 4, 2005), D(30, 6, 2005), pozice::Repo));
    ASSERT_TRUE(v.prepnuti);
    EXPECT_STREQ(v.prepnuti->zprava, "Měním na DISKONTNÍ sazbu");
    // The result names the kind that was used, not the one asked for.
    EXPECT_EQ(v.druh, pozice::Diskontni);
    EXPECT_EQ(formatCurrency(v.urok, cz), kc("35,07 Kč")) << "2 % for 64 days";
    v = spocti(dluh(10000, D(28, 4, 2005), D(30, 6, 2005), pozice::Diskontni));
    ASSERT_TRUE(v.prepnuti);
    EXPECT_STREQ(v.prepnuti->zprava, "Měním na REPO sazbu");
    EXPECT_EQ(v.druh, pozice::Repo);
    EXPECT_TRUE(v.pololetni);
    // Choosing the right kind from the start leaves prepnuti empty.
    EXPECT_FALSE(spocti(dluh(10000, D(27, 4, 2005), D(30, 6, 2005), pozice::Diskontni)).prepnuti);
}

TEST(VypocetDluhu, EachRefusalWithItsReason) {
    struct Pripad {
        ZadaniDluhu z;
        StavDluhu stav;
        std::string_view duvod;
    };
    // The last two repo cases differ in which date leaves the table. A due date beyond it finds no
    // rate at all, while a due date within it and a payment beyond it fail part of the way
    // through. The statutory kind tells three reasons apart under one state.
    const Pripad pripady[] = {
        {dluh(100, D(15, 3, 2022), D(15, 3, 2022), pozice::ProcentRocne, 8), StavDluhu::BezProdleni, ""},
        {dluh(100, D(15, 3, 2022), D(1, 3, 2022), pozice::Zakonny), StavDluhu::BezProdleni, ""},
        {dluh(100, D(15, 3, 2022), D(10, 2, 2024), pozice::ProcentRocne), StavDluhu::BezSazby, ""},
        {dluh(100, D(15, 3, 2022), D(10, 2, 2024), pozice::Zadna, 8), StavDluhu::NeznamyDruh, ""},
        {dluh(100, D(15, 3, 2022), D(10, 2, 2024), 9, 8), StavDluhu::NeznamyDruh, ""},
        {dluh(100, D(1, 6, 1996), D(10, 2, 1997), pozice::Diskontni), StavDluhu::BezDiskontniSazby,
         textBezDiskontniSazby},
        {dluh(100, D(1, 1, 1990), D(10, 2, 2024), pozice::Zakonny), StavDluhu::ZakonnaNeznama, zakonna::PredRokem1994},
        {dluh(100, D(14, 7, 1994), D(10, 2, 2024), pozice::Zakonny), StavDluhu::ZakonnaNeznama,
         zakonna::DiskontniNeznama},
        {dluh(100, D(1, 1, 2031), D(10, 2, 2032), pozice::Zakonny), StavDluhu::ZakonnaNeznama, zakonna::RepoNeznama},
        {dluh(100, D(1, 1, 2031), D(10, 2, 2032), pozice::Repo), StavDluhu::RepoNenalezena, repo::Nenalezena},
        {dluh(100, D(10, 8, 2026), D(10, 2, 2032), pozice::Repo), StavDluhu::RepoVysokeDatum, repo::VysokeDatum},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(textDatum(p.z.splatnost, cz) + " kind " + std::to_string(p.z.druh));
        const auto v = spocti(p.z);
        EXPECT_EQ(v.stav, p.stav);
        EXPECT_EQ(v.duvod, p.duvod);
        EXPECT_EQ(v.urok, 0);
        // Payment on or before the due date is a finished calculation with no interest, not a
        // refusal. Its days are 0 even when the payment came two weeks early, never negative.
        EXPECT_EQ(v.spocteno(), p.stav == StavDluhu::BezProdleni);
        if (p.stav == StavDluhu::BezProdleni) {
            EXPECT_EQ(v.dny, 0);
        }
    }
}
