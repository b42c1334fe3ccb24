// What a reminder or a pre-action notice claims, from the statements of its receivables.
#include "Numeric.h"
#include "ObsahVyzvy.h"
#include "TextForms.h"

#include "DodaneSazby.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {

const auto cz = RegionalSettings::czech();
// Day first here, year first in makeDate; the result is dereferenced without a check, so pass only
// dates that exist.
Date D(int d, int m, int y) { return *makeDate(y, m, d); }
Currency K(const char* castka) { return naMenu(castka, cz); }

// 200 000 Kč due 31.7.2025 at the statutory rate, with its payments, stated on 31.1.2026.
PohledavkaVyzvy pohledavka(const char* cislo, const char* castka, std::vector<Uhrada> uhrady, bool naklady = false,
                           int druh = pozice::Zakonny, Date splatnost = D(31, 7, 2025)) {
    ZadaniVyuctovani z;
    z.castka = K(castka);
    z.splatnost = splatnost;
    z.druh = druh;
    // Only the yearly percentage gets a rate here. A receivable with ProcentDenne therefore
    // carries a statement without one, which the refusal test relies on for "Chybí výše sazby".
    if (druh == pozice::ProcentRocne) z.sazba = 12.0f;
    z.uhrady = std::move(uhrady);
    z.keDni = D(31, 1, 2026);
    z.naklady = naklady;
    const auto& t = test::dodaneSazby();
    test::RecordingHlaseni h;
    return {cislo, z.castka, z.splatnost, z.zapocteni, vyuctujDluh(z, t.repo, t.cnb, cz, h)};
}

ZadaniVyzvy zadani(DruhVyzvy druh, int lhuta, bool naklady = false, bool spotrebitel = false) {
    ZadaniVyzvy z;
    z.druh = druh;
    z.keDni = D(31, 1, 2026);
    // The sending comes two days after the statement day, so a deadline counted from the wrong one
    // shows: ten days give 12.2., not 10.2.
    z.odeslani = D(2, 2, 2026);
    z.lhuta = lhuta;
    z.naklady = naklady;
    z.spotrebitel = spotrebitel;
    return z;
}

} // namespace

TEST(ObsahVyzvy, TheOpenReceivablesTheirSumsTheDeadlineAndTheDayOfAnAction) {
    // The first receivable has its principal paid late, so only interest is open and it must still
    // be listed; the third keeps 50000 of 150000.
    const std::vector<PohledavkaVyzvy> p = {
        pohledavka("1", "50000", {{D(15, 9, 2025), K("50000")}}, true),
        pohledavka("2", "1000", {{D(31, 7, 2025), K("1000")}}, true), // paid on its due date: nothing owed
        pohledavka("3", "150000", {{D(30, 11, 2025), K("100000")}}, true),
    };
    ObsahVyzvy o;
    ASSERT_EQ(obsahVyzvy(zadani(DruhVyzvy::Predzalobni, 10, true), p, cz, o), "");
    ASSERT_EQ(o.polozky.size(), 2u);
    EXPECT_EQ(o.polozky[0].cislo, "1");
    EXPECT_EQ(o.polozky[1].cislo, "3");
    // 50000 at 11.5 % for the 46 days from 31.7. to 15.9.: 5750 * 46 / 365 = 724.66.
    EXPECT_EQ(textMeny(o.polozky[0].urok, cz), "724,66");
    EXPECT_EQ(textMeny(o.polozky[1].jistina, cz), "50000");
    EXPECT_EQ(textMeny(o.jistina, cz), "50000");
    // Two listed receivables at 1200 each; the one paid on its due date brings no costs although
    // it asked for them.
    EXPECT_EQ(textMeny(o.naklady, cz), "2400");
    EXPECT_EQ(textMeny(o.celkem, cz), textMeny(o.jistina + o.urok + o.naklady, cz));
    EXPECT_EQ(textDatum(o.lhuta, cz), "12.2.2026");
    // Sent 2.2.: the eighth day would be 10.2., but the ten days given to the debtor run first.
    EXPECT_EQ(textDatum(o.zaloba, cz), "13.2.2026");
    EXPECT_EQ(o.polozky[0].sazba, "11,5 % ročně");
    EXPECT_EQ(o.polozky[0].zaklad, "repo sazba ČNB 3,5 % k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.");
    // The item points into the caller's list instead of holding a copy, so p has to outlive o.
    EXPECT_EQ(o.polozky[0].v, &p[0].v);
    // The shortest deadline: the action may come on the eighth day after the sending.
    ASSERT_EQ(obsahVyzvy(zadani(DruhVyzvy::Predzalobni, 7, true), p, cz, o), "");
    EXPECT_EQ(textDatum(o.lhuta, cz), "9.2.2026");
    EXPECT_EQ(textDatum(o.zaloba, cz), "10.2.2026");
}

TEST(ObsahVyzvy, WhatIsRefusedAndWhy) {
    const auto otevrena = pohledavka("2025001", "200000", {});
    struct Pripad {
        ZadaniVyzvy z;
        std::vector<PohledavkaVyzvy> p;
        std::string duvod;
    };
    auto chybna = pohledavka("FV-9", "200000", {}, false, pozice::ProcentDenne);
    // The "Faktura FV-9: " prefix is built from the number; without one the reason stands alone.
    auto bezCisla = chybna;
    bezCisla.cislo.clear();
    // Costs from a consumer are refused for both kinds. The seven-day minimum binds only
    // Predzalobni: 6 is refused and 7 passes, while an Upominka may give 0 days but not -1. One
    // receivable that cannot be calculated refuses the whole list, even beside a good one.
    const Pripad pripady[] = {
        {zadani(DruhVyzvy::Upominka, 7, true, true), {otevrena}, "Náhradu nákladů 1 200 Kč nelze požadovat po spotřebiteli"},
        {zadani(DruhVyzvy::Predzalobni, 7, true, true), {otevrena}, "Náhradu nákladů 1 200 Kč nelze požadovat po spotřebiteli"},
        {zadani(DruhVyzvy::Predzalobni, 6), {otevrena},
         "Lhůta k plnění musí být nejméně 7 dní od odeslání výzvy: jen tak soud přizná náhradu nákladů řízení "
         "(§ 142a občanského soudního řádu)"},
        {zadani(DruhVyzvy::Predzalobni, 7), {otevrena}, ""},
        {zadani(DruhVyzvy::Upominka, 0), {otevrena}, ""},
        {zadani(DruhVyzvy::Upominka, -1), {otevrena}, "Lhůta k úhradě nemůže být záporná"},
        {zadani(DruhVyzvy::Upominka, 7), {otevrena, chybna}, "Faktura FV-9: Chybí výše sazby"},
        {zadani(DruhVyzvy::Upominka, 7), {bezCisla}, "Chybí výše sazby"},
        {zadani(DruhVyzvy::Upominka, 7), {pohledavka("1", "1000", {{D(31, 7, 2025), K("1000")}})},
         "Výpočet neuvádí žádnou neuhrazenou pohledávku"},
        {zadani(DruhVyzvy::Upominka, 7), {}, "Výpočet neuvádí žádnou neuhrazenou pohledávku"},
        // A consumer owes the interest all the same.
        {zadani(DruhVyzvy::Predzalobni, 7, false, true), {otevrena}, ""},
    };
    for (const auto& c : pripady) {
        ObsahVyzvy o;
        EXPECT_EQ(obsahVyzvy(c.z, c.p, cz, o), c.duvod) << c.z.lhuta;
    }
}

TEST(ObsahVyzvy, EachKindsRateAndHowItWasFixed) {
    struct Pripad {
        PohledavkaVyzvy p;
        const char *sazba, *zaklad;
    };
    // The due date picks the wording: March 2008 gives a formula without a final number, March
    // 2012 a fixed rate, 0.75 + 7 = 7.75, from the repo rate on the first day of that half-year.
    const Pripad pripady[] = {
        {pohledavka("1", "1000", {}, false, pozice::ProcentRocne), "12 % ročně", "sjednaná sazba"},
        {pohledavka("2", "1000", {}, false, pozice::Zakonny, D(15, 3, 2008)), "2T REPO ČNB + 7 %",
         "nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. 163/2005 Sb."},
        {pohledavka("3", "1000", {}, false, pozice::Zakonny, D(15, 3, 2012)), "7,75 % ročně",
         "repo sazba ČNB 0,75 % k 1.1.2012 + 7 p.b., nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. 33/2010 Sb."},
    };
    for (const auto& c : pripady) {
        ObsahVyzvy o;
        // The list passed here is a temporary, so the item's v must not be followed after this
        // statement; the checks below read only the texts.
        ASSERT_EQ(obsahVyzvy(zadani(DruhVyzvy::Upominka, 7), {c.p}, cz, o), "") << c.p.cislo;
        ASSERT_EQ(o.polozky.size(), 1u);
        EXPECT_EQ(o.polozky[0].sazba, c.sazba);
        EXPECT_EQ(o.polozky[0].zaklad, c.zaklad);
    }
}
