// The statement of a debt on a day, with its partial payments set off in each order.
#include "Numeric.h"
#include "TextForms.h"
#include "VyuctovaniDluhu.h"

#include "DodaneSazby.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kalvion;

namespace {

const auto cz = RegionalSettings::czech();
Date D(int d, int m, int y) { return *makeDate(y, m, d); }
Currency K(const char* castka) { return naMenu(castka, cz); }


VyuctovaniDluhu vyuctuj(const ZadaniVyuctovani& z) {
    const auto& t = test::dodaneSazby();
    test::RecordingHlaseni h;
    auto v = vyuctujDluh(z, t.repo, t.cnb, cz, h);
    EXPECT_TRUE(h.zpravy.empty());
    return v;
}

// 200 000 Kč due 31.7.2025 at the statutory 11,50 % (repo 3,50 % on 1.7.2025 + 8),
// 50 000 Kč paid on 15.9.2025 and 100 000 Kč on 30.11.2025, stated on 31.1.2026.
ZadaniVyuctovani priklad(Zapocteni zapocteni, bool naklady) {
    ZadaniVyuctovani z;
    z.castka = K("200000");
    z.splatnost = D(31, 7, 2025);
    z.uhrady = {{D(15, 9, 2025), K("50000")}, {D(30, 11, 2025), K("100000")}};
    z.keDni = D(31, 1, 2026);
    z.zapocteni = zapocteni;
    z.naklady = naklady;
    return z;
}

// What a statement owes, paid and left, as texts.
struct Souhrn {
    const char *urokCelkem, *urokUhrazen, *urokZbyva, *jistinaZbyva, *nakladyZbyva, *preplatek, *celkemZbyva;
};
void ocekavej(const VyuctovaniDluhu& v, const Souhrn& s) {
    ASSERT_TRUE(v.spocteno()) << v.duvod;
    EXPECT_EQ(textMeny(v.urokCelkem, cz), s.urokCelkem);
    EXPECT_EQ(textMeny(v.urokUhrazen, cz), s.urokUhrazen);
    EXPECT_EQ(textMeny(v.urokZbyva, cz), s.urokZbyva);
    EXPECT_EQ(textMeny(v.jistinaZbyva, cz), s.jistinaZbyva);
    EXPECT_EQ(textMeny(v.nakladyZbyva, cz), s.nakladyZbyva);
    EXPECT_EQ(textMeny(v.preplatek, cz), s.preplatek);
    EXPECT_EQ(textMeny(v.celkemZbyva, cz), s.celkemZbyva);
}

// One event line: date, days, interest, to costs, to interest, to principal, principal and interest left.
std::string radek(const UdalostVyuctovani& e) {
    return textDatum(e.den, cz) + " " + textMeny(e.platba, cz) + " " + std::to_string(e.dny) + " " +
           textMeny(e.urok, cz) + " " + textMeny(e.naNaklady, cz) + " " + textMeny(e.naUrok, cz) + " " +
           textMeny(e.naJistinu, cz) + " " + textMeny(e.jistinaZbyva, cz) + " " + textMeny(e.urokZbyva, cz) +
           (e.preplatek.isZero() ? "" : " přeplatek " + textMeny(e.preplatek, cz));
}
std::vector<std::string> radky(const VyuctovaniDluhu& v) {
    std::vector<std::string> r;
    for (const auto& e : v.udalosti) r.push_back(radek(e));
    return r;
}

} // namespace

TEST(Vyuctovani, OnThePrincipalAsTheProgressiveCalculation) {
    auto v = vyuctuj(priklad(Zapocteni::NaJistinu, false));
    ocekavej(v, {"7467,13", "0", "7467,13", "50000", "0", "0", "57467,13"});
    EXPECT_EQ(v.uhrad, 2);
    EXPECT_EQ(radky(v), (std::vector<std::string>{
                            "15.9.2025 50000 46 724,66 0 0 50000 150000 724,66",
                            "30.11.2025 100000 122 3843,84 0 0 100000 50000 4568,5",
                            "31.1.2026 0 184 2898,63 0 0 0 50000 7467,13",
                        }));
    EXPECT_DOUBLE_EQ(v.dluh.procentRocne, 11.5);
    // The costs stay open beside the interest: the payments went to the principal.
    v = vyuctuj(priklad(Zapocteni::NaJistinu, true));
    ocekavej(v, {"7467,13", "0", "7467,13", "50000", "1200", "0", "58667,13"});
    EXPECT_EQ(textMeny(v.naklady, cz), "1200");
}

TEST(Vyuctovani, CostsThenInterestThenPrincipalBetweenBusinesses) {
    const auto v = vyuctuj(priklad(Zapocteni::Par1932Odst1, true));
    ocekavej(v, {"7717,41", "6588,55", "1128,86", "57788,55", "0", "0", "58917,41"});
    EXPECT_EQ(radky(v), (std::vector<std::string>{
                            "15.9.2025 50000 46 2898,63 1200 2898,63 45901,37 154098,63 0",
                            "30.11.2025 100000 76 3689,92 0 3689,92 96310,08 57788,55 0",
                            "31.1.2026 0 62 1128,86 0 0 0 57788,55 1128,86",
                        }));
    // A payment smaller than the costs and the interest: the principal stays whole and
    // the unpaid interest bears none.
    ZadaniVyuctovani z = priklad(Zapocteni::Par1932Odst1, true);
    z.uhrady = {{D(15, 9, 2025), K("3000")}};
    z.keDni = D(15, 10, 2025);
    const auto w = vyuctuj(z);
    EXPECT_EQ(radky(w), (std::vector<std::string>{
                            "15.9.2025 3000 46 2898,63 1200 1800 0 200000 1098,63",
                            "15.10.2025 0 30 1890,41 0 0 0 200000 2989,04",
                        }));
}

TEST(Vyuctovani, AConsumerPaysThePrincipalBeforeTheInterestAndOwesNoCosts) {
    const auto v = vyuctuj(priklad(Zapocteni::Spotrebitel, false));
    ocekavej(v, {"7467,12", "0", "7467,12", "50000", "0", "0", "57467,12"});
    EXPECT_EQ(radky(v)[1], "30.11.2025 100000 76 3591,78 0 0 100000 50000 6490,41");
    const auto w = vyuctuj(priklad(Zapocteni::Spotrebitel, true));
    EXPECT_FALSE(w.spocteno());
    EXPECT_EQ(w.duvod, "Náhradu nákladů 1 200 Kč nelze požadovat po spotřebiteli");
}

TEST(Vyuctovani, PaymentsBeforeTheDueDateBeyondTheDebtAndAfterTheStatementDay) {
    ZadaniVyuctovani z = priklad(Zapocteni::Par1932Odst1, true);
    z.uhrady = {{D(1, 2, 2026), K("1000")}, {D(15, 9, 2025), K("210000")}, {D(31, 7, 2025), K("20000")}};
    const auto v = vyuctuj(z);
    EXPECT_EQ(v.uhrad, 2) << "the payment after the statement day is not counted";
    // On the due date a payment is principal only; 46 days on 180 000 Kč; the rest is overpaid.
    EXPECT_EQ(radky(v), (std::vector<std::string>{
                            "31.7.2025 20000 0 0 0 0 20000 180000 0",
                            "15.9.2025 210000 46 2608,77 1200 2608,77 180000 0 0 přeplatek 26191,23",
                            "31.1.2026 0 138 0 0 0 0 0 0",
                        }));
    ocekavej(v, {"2608,77", "2608,77", "0", "0", "0", "26191,23", "0"});
    // The other orders on such payments: the principal first, then the interest of the
    // part paid, the costs last; a consumer owes no costs, so more is overpaid.
    struct Jinak {
        Zapocteni zapocteni;
        const char *platba, *radek15, *celkem;
    };
    const Jinak jinak[] = {
        {Zapocteni::NaJistinu, "210000", "15.9.2025 210000 46 2608,77 1200 2608,77 180000 0 0 přeplatek 26191,23", "0"},
        {Zapocteni::NaJistinu, "181000", "15.9.2025 181000 46 2608,77 0 1000 180000 0 1608,77", "2808,77"},
        {Zapocteni::Spotrebitel, "210000", "15.9.2025 210000 46 2608,77 0 2608,77 180000 0 0 přeplatek 27391,23", "0"},
        {Zapocteni::Spotrebitel, "181000", "15.9.2025 181000 46 2608,77 0 1000 180000 0 1608,77", "1608,77"},
    };
    for (const auto& c : jinak) {
        z.zapocteni = c.zapocteni;
        z.naklady = c.zapocteni != Zapocteni::Spotrebitel;
        z.uhrady[1].castka = K(c.platba);
        const auto w = vyuctuj(z);
        ASSERT_EQ(w.udalosti.size(), 3u) << textZapocteni(c.zapocteni);
        EXPECT_EQ(radek(w.udalosti[1]), c.radek15) << textZapocteni(c.zapocteni);
        EXPECT_EQ(textMeny(w.celkemZbyva, cz), c.celkem) << textZapocteni(c.zapocteni);
    }
}

TEST(Vyuctovani, TheHalfYearRuleSumsTheHalfYearsOfEachEvent) {
    // 10,5 % to 30.6.2008, 10,75 % to 31.12.2008, 9,25 % from 1.1.2009; no costs before 1.7.2013.
    ZadaniVyuctovani z;
    z.castka = K("100000");
    z.splatnost = D(15, 3, 2008);
    z.uhrady = {{D(10, 9, 2008), K("30000")}, {D(20, 3, 2009), K("40000")}};
    z.keDni = D(30, 6, 2009);
    z.zapocteni = Zapocteni::Par1932Odst1;
    z.naklady = true;
    for (int druh : {pozice::Zakonny, pozice::Repo}) {
        z.druh = druh;
        const auto v = vyuctuj(z);
        EXPECT_EQ(radky(v), (std::vector<std::string>{
                                "10.9.2008 30000 179 5198,63 0 5198,63 24801,37 75198,63 0",
                                "20.3.2009 40000 191 3986,04 0 3986,04 36013,96 39184,67 0",
                                "30.6.2009 0 102 1012,9 0 0 0 39184,67 1012,9",
                            }))
            << druh;
        ocekavej(v, {"10197,57", "9184,67", "1012,9", "39184,67", "0", "0", "40197,57"});
        EXPECT_EQ(v.poznamka, "Náhrada nákladů 1 200 Kč náleží jen za prodlení od 1.7.2013");
    }
}

TEST(Vyuctovani, TheDebtsOwnRefusals) {
    ZadaniVyuctovani z = priklad(Zapocteni::Par1932Odst1, false);
    z.druh = pozice::ProcentRocne;
    EXPECT_EQ(vyuctuj(z).duvod, "Chybí výše sazby");
    z.druh = 9;
    EXPECT_EQ(vyuctuj(z).duvod, "Neznámý druh sazby");
    z.druh = pozice::Zakonny;
    z.splatnost = D(1, 1, 1990);
    EXPECT_EQ(vyuctuj(z).duvod, zakonna::PredRokem1994);
    z.druh = pozice::Repo;
    z.splatnost = D(10, 8, 2026);
    z.keDni = D(10, 2, 2032);
    EXPECT_EQ(vyuctuj(z).duvod, repo::VysokeDatum);
    // Stated before the delay began: no interest, only what the payments left.
    z = priklad(Zapocteni::Par1932Odst1, true);
    z.keDni = D(31, 7, 2025);
    z.uhrady = {{D(1, 7, 2025), K("1000")}};
    const auto v = vyuctuj(z);
    ocekavej(v, {"0", "0", "0", "199000", "0", "0", "199000"});
}

// The compensation of recovery costs by the delay's first day and the debtor.
TEST(Vyuctovani, TheCompensationOnlyForADelayFromJuly2013AndNeverFromAConsumer) {
    const std::string_view pred = vyuctovani::NakladyPred2013, spotrebitel = vyuctovani::NakladySpotrebitel;
    struct Pripad {
        Date splatnost;
        bool spotrebitel;
        std::string_view bez;
    };
    const Pripad pripady[] = {
        {D(15, 3, 2007), false, pred},
        {D(29, 6, 2013), false, pred},      // the delay began on 30.6.2013
        {D(30, 6, 2013), false, {}},        // the delay began on 1.7.2013
        {D(1, 7, 2013), false, {}},
        {D(15, 3, 2024), false, {}},
        {D(15, 3, 2024), true, spotrebitel},
        {D(15, 3, 2007), true, spotrebitel}, // a consumer owes none whenever the delay began
    };
    for (const auto& c : pripady) {
        EXPECT_EQ(bezNahradyNakladu(c.splatnost, c.spotrebitel), c.bez)
            << rok(c.splatnost) << "-" << mesic(c.splatnost) << " " << c.spotrebitel;
        EXPECT_EQ(bezNahradyNakladu(c.splatnost, 1, c.spotrebitel), c.bez) << "a day of delay";
        // Without a delay nothing is owed; a consumer is told first.
        EXPECT_EQ(bezNahradyNakladu(c.splatnost, 0, c.spotrebitel), c.spotrebitel ? spotrebitel : vyuctovani::NakladyBezProdleni);
    }
}

// Each event's interest to the haléř, halves away from zero: 1 % a year for one day on
// 182,50 Kč is 0,005 Kč, on 547,50 Kč 0,015 Kč, on 912,50 Kč 0,025 Kč.
TEST(Vyuctovani, EachEventsInterestRoundsItsHalvesAwayFromZero) {
    const std::pair<const char*, const char*> pripady[] = {
        {"182,5", "0,01"}, {"547,5", "0,02"}, {"912,5", "0,03"}, {"182,49", "0"}};
    for (const auto& [castka, urok] : pripady) {
        ZadaniVyuctovani z;
        z.castka = K(castka);
        z.splatnost = D(1, 3, 2025);
        z.druh = pozice::ProcentRocne;
        z.sazba = 1.0f;
        z.keDni = D(2, 3, 2025);
        z.zapocteni = Zapocteni::Par1932Odst1;
        EXPECT_EQ(textMeny(vyuctuj(z).urokCelkem, cz), urok) << castka;
    }
}
