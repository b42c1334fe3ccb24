/*
 * Checks the way from a ČNB rate history to the rows of repo.dat and cnb.dat. History text is
 * parsed, projected to half-year rows for the repo rate or to periods for the discount rate, and
 * then merged with the existing file into new content and a summary of what was added, changed,
 * removed or filled. The day of the import is an input of the repo path, because its rows stop at
 * the half-year that has begun by then. The loaders of both tables read projected rows back, which
 * ties the written form to the one the engines take.
 */
#include "HistorieCnb.h"
#include "HistorieSazeb.h"
#include "NovySouborSazeb.h"
#include "ProjekceHistorie.h"
#include "RateFiles.h"
#include "RuntimeError.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {
const auto cz = RegionalSettings::czech();
const auto en = RegionalSettings::english();
const std::filesystem::path data = KALVION_DATA_DIR;
Date D(int d, int m, int y) { return *makeDate(y, m, d); }
// The day of the import: the shipped rows end with the half-year that began on 1 July 2026.
const Date dnes = D(18, 12, 2026);

// A history is the header line followed by one change per line, yyyymmdd|rate, so the cases give
// only the changes.
HistorieCnb repo(const std::string& radky) { return ctiHistoriiCnb(std::string(hlavickaRepo) + "\n" + radky); }
HistorieCnb diskont(const std::string& radky) { return ctiHistoriiCnb(std::string(hlavickaDiskont) + "\n" + radky); }

std::string textRepoDat(const std::vector<RadekRepoDat>& radky) {
    std::string s;
    for (const auto& r : radky) s += radekRepoDat(r) + "\r\n";
    return s;
}

} // namespace

TEST(ProjekceHistorie, RepoRowsTakeTheRateInForceOnEachHalfYearsFirstDay) {
    // Each row carries the rate valid on 1 January or 1 July, a change on that very day included.
    // In the second case 1,75 of 29.4.2005 decides July, 2,00 of 31.10. decides January 2006, and
    // 2,25 of 1.3.2006 shows nowhere because it could only decide the next half-year. A history
    // starting on 15.3.2010 has no rate for 1.1.2010, so its first row is 1.7.2010. No rows stand
    // before 2005 or after the import day.
    const struct {
        const char* nazev;
        std::string historie;
        Date dnes;
        std::string repoDat;
    } pripady[] = {
        {"changes on 1 January and on 1 July, imported on the last one", "20041210|2,50\n20050701|1,75\n20060101|2,00\n",
         D(1, 1, 2006), "01012005 2,50\r\n01072005 1,75\r\n01012006 2,00\r\n"},
        {"several changes in one half-year",
         "20041201|2,50\n20050128|2,25\n20050401|2,00\n20050429|1,75\n20051031|2,00\n20060301|2,25\n", D(15, 3, 2006),
         "01012005 2,50\r\n01072005 1,75\r\n01012006 2,00\r\n"},
        {"a history that starts after 2005", "20100315|1,00\n20110506|0,75\n", D(31, 12, 2011),
         "01072010 1,00\r\n01012011 1,00\r\n01072011 0,75\r\n"},
        {"half-years long after the newest change", "19951208|11,30\n20041210|2,50\n", D(1, 3, 2006),
         "01012005 2,50\r\n01072005 2,50\r\n01012006 2,50\r\n"},
        {"a change already known for a half-year not yet begun", "20041210|2,50\n20050620|1,75\n", D(30, 6, 2005),
         "01012005 2,50\r\n"},
        {"imported before 2005", "19951208|11,30\n20041210|2,50\n", D(31, 12, 2004), ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(textRepoDat(radkyRepoDat(repo(p.historie), p.dnes)), p.repoDat);
    }

    // The repo engine's loader reads the rows as its own file.
    RepoTable t;
    // Read with English settings, where a comma would group digits and 2,50 would be 250; the
    // loader has to take it as a decimal comma.
    nactiRepoZTextu(textRepoDat(radkyRepoDat(repo(pripady[0].historie), pripady[0].dnes)), en, t);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t.lstDatum[1], D(1, 7, 2005));
    // The table holds the rate with 7 points added: 2.50 + 7 = 9.5 and 1.75 + 7 = 8.75.
    EXPECT_EQ(t.lstSazba[0], 9.5f);
    EXPECT_EQ(t.lstSazba[1], 8.75f);
}

TEST(ProjekceHistorie, DiscountPeriodsEndTheDayBeforeTheNextChangeAndTheLastStaysOpen) {
    // Each end is the day before the next change, so the change of 1.3.2024 closes the first
    // period on the leap day 29.2. The last column is twice the discount, 2 * 5,25 = 10,50.
    const auto obdobi = obdobiCnbDat(diskont("20240209|5,25\n20240301|4,75\n20240802|3,50\n20250101|3,25\n"));
    std::vector<std::string> radky;
    for (const auto& o : obdobi) radky.push_back(radekCnbDat(o));
    const std::vector<std::string> ocekavane = {
        "9.2.2024           29.2.2024           5,25                 10,50",
        "1.3.2024           1.8.2024            4,75                 9,50",
        "2.8.2024           31.12.2024          3,50                 7,00",
        "1.1.2025                               3,25                 6,50",
    };
    EXPECT_EQ(radky, ocekavane);

    std::string soubor;
    for (const auto& r : radky) soubor += r + "\r\n";
    const Date dnes = D(18, 12, 2026);
    CnbTable t;
    nactiCnbZTextu(soubor, cz, dnes, t);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t.od[1], D(1, 3, 2024));
    EXPECT_EQ(t.doDne[0], D(29, 2, 2024));
    // The blank end of the last row is read as the day passed in, so the open period lasts until
    // then.
    EXPECT_EQ(t.doDne[3], dnes);
    EXPECT_EQ(t.diskont[2], "3,50               ");
    EXPECT_EQ(t.zakonna[0], "10,50");
    CnbTable anglicky;
    nactiCnbZTextu(soubor, en, dnes, anglicky);
    // With English settings the rate text gets a decimal point, although the file has a comma.
    EXPECT_EQ(anglicky.zakonna[2], "7.00");
}

TEST(ProjekceHistorie, TheHistoriesBehindTheShippedFilesProjectBackToThem) {
    const std::string repoDat = nactiSoubor(data / "repo.dat");
    const auto h = repo(test::repoZDat);
    EXPECT_EQ(textRepoDat(radkyRepoDat(h, dnes)), repoDat);
    // Merging a history that agrees with the file must change nothing: an empty summary and the
    // same bytes.
    const auto r = novyRepoDat(repoDat, h, dnes);
    EXPECT_TRUE(r.souhrn.prazdny()) << textSouhrnu(r.souhrn);
    EXPECT_EQ(r.obsah, repoDat);

    // The discount history has no gaps: the periods before the two gaps of the
    // shipped file run on to the next known change, every other row comes back.
    const std::string cnbDat = nactiSoubor(data / "cnb.dat");
    const auto d = diskont(test::diskontZDat);
    const auto lze = radkySazeb(cnbDat);
    const auto obdobi = obdobiCnbDat(d);
    ASSERT_EQ(obdobi.size(), lze.size());
    for (std::size_t i = 0; i < lze.size(); ++i) {
        SCOPED_TRACE(lze[i]);
        if (i == 1)
            EXPECT_EQ(radekCnbDat(obdobi[i]), "10.6.1993          22.12.1998          8,00                 16,00");
        else if (i == 2)
            EXPECT_EQ(radekCnbDat(obdobi[i]), "23.12.1998         24.6.2004           7,50                 15,00");
        else
            EXPECT_EQ(radekCnbDat(obdobi[i]), lze[i]);
    }
    const auto c = novyCnbDat(cnbDat, d);
    // A filled gap runs from the day after the old end to the new end: 31.12.1993 became
    // 22.12.1998, so 1.1.1994–22.12.1998 is listed.
    EXPECT_EQ(textSouhrnu(c.souhrn),
              "Změněné řádky (2):\n"
              "  10.6.1993  do 31.12.1993, diskont 8,00, úrok 16,00 → do 22.12.1998, diskont 8,00, úrok 16,00\n"
              "  23.12.1998  do 11.3.1999, diskont 7,50, úrok 15,00 → do 24.6.2004, diskont 7,50, úrok 15,00\n"
              "\n"
              "Doplněné mezery (2):\n"
              "  1.1.1994–22.12.1998\n"
              "  12.3.1999–24.6.2004\n");
}

TEST(NovySouborSazeb, RepoRowsTheHistoryDoesNotReachStayAsTheyStood) {
    // The history starts on 19.12.2024, after 1.7.2024, so that row keeps even its extra blanks.
    // From 1.1.2025 the rows are written anew: 3,5 comes out as 3,50 without counting as a change,
    // since rates are compared by value.
    const std::string stary = "01072024    4,75\r\n01012025 4,00\r\n01072025 3,5\r\n01012026 3,50\r\n01072026 3,75\r\n";
    const auto n =
        novyRepoDat(stary, repo("20241219|4,00\n20250509|3,50\n20260619|3,25\n20270205|3,00\n"), D(10, 1, 2027));
    // 1.1.2027 takes 3,25 of 19.6.2026; the 3,00 of 5.2.2027 comes after the import day,
    // 10.1.2027.
    EXPECT_EQ(n.obsah,
              "01072024    4,75\r\n01012025 4,00\r\n01072025 3,50\r\n01012026 3,50\r\n01072026 3,25\r\n01012027 3,25\r\n");
    EXPECT_EQ(textSouhrnu(n.souhrn),
              "Přidané řádky (1):\n  1.1.2027  3,25\n\nZměněné řádky (1):\n  1.7.2026  3,75 → 3,25\n")
        << "3,5 and 3,50 are the same rate";

    const auto prazdny = novyRepoDat("", repo("20241219|4,00\n20250509|3,50\n"), D(1, 3, 2025));
    EXPECT_EQ(prazdny.obsah, "01012025 4,00\r\n");
    EXPECT_EQ(prazdny.souhrn.pridane, std::vector<std::string>{"1.1.2025  4,00"});

    // The engine steps row by row, so a hole between the file and the history is refused.
    try {
        // The file ends at 1.1.2005 and the history can give its first row only for 1.7.2010, so
        // the half-years between would be missing.
        novyRepoDat("01012005 2,50\r\n", repo("20100315|1,00\n20110506|0,75\n"), D(1, 1, 2012));
        ADD_FAILURE() << "a hole was accepted";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.description(), "Repo sazby by v souboru repo.dat nenavazovaly po pololetích");
    }
}

// The ČNB's own history dates its changes on the day they took effect, and a
// half-year without a change of its own takes the rate of the last one before it.
TEST(NovySouborSazeb, TheHistoryCorrectsTheShippedRowOfAHalfYearThatHasBegun) {
    const std::string repoDat = nactiSoubor(data / "repo.dat");
    // Removes a change with its line break. A change that is not in the text makes find return
    // npos and erase throw, so a stale case cannot pass unnoticed.
    auto bez = [](std::string h, const std::string& zmena) { return h.erase(h.find(zmena), zmena.size() + 1); };
    // Appending keeps the rows in date order only while the removed change is the newest one in
    // the history.
    const std::string nizsi = bez(test::repoZDat, "20260619|3,75") + "20260619|3,25\n";
    // The row for 1.7.2026 follows the change of 19.6.2026: 3,25 if that was the new rate, or 3,50
    // from before if there was none. On 30.6. the half-year has not begun, so the file's 3,75
    // stays; a day later it is corrected.
    const struct {
        const char* nazev;
        std::string historie;
        Date dnes;
        std::string souhrn;
        std::string posledniRadek;
    } pripady[] = {
        {"the change of 19 June 2026 was to 3,25", nizsi, dnes, "Změněné řádky (1):\n  1.7.2026  3,75 → 3,25\n",
         "01072026 3,25"},
        {"no change in June 2026", bez(test::repoZDat, "20260619|3,75"), dnes,
         "Změněné řádky (1):\n  1.7.2026  3,75 → 3,50\n", "01072026 3,50"},
        {"imported before 1 July 2026", nizsi, D(30, 6, 2026), "", "01072026 3,75"},
        {"imported on 1 July 2026", nizsi, D(1, 7, 2026), "Změněné řádky (1):\n  1.7.2026  3,75 → 3,25\n",
         "01072026 3,25"},
        {"imported in 2027, before a change announced for later", nizsi + "20270205|3,00\n", D(4, 2, 2027),
         "Přidané řádky (1):\n  1.1.2027  3,25\n\nZměněné řádky (1):\n  1.7.2026  3,75 → 3,25\n",
         "01012027 3,25"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const auto n = novyRepoDat(repoDat, repo(p.historie), p.dnes);
        EXPECT_EQ(textSouhrnu(n.souhrn), p.souhrn);
        const auto radky = radkySazeb(n.obsah);
        ASSERT_FALSE(radky.empty());
        EXPECT_EQ(radky.back(), p.posledniRadek);
        EXPECT_EQ(n.obsah.substr(0, n.obsah.find("01072026")), repoDat.substr(0, repoDat.find("01072026")));
    }
}

TEST(NovySouborSazeb, DiscountPeriodsBeforeTheHistoryStayAndOnlyTheHistoryFillsAGap) {
    // The history begins on 23.12.1998. Rows that start earlier stay, the one from 1.3.1999 gives
    // way to the history's periods, and the gap from 1.1.1994 to 22.12.1998 stays open because the
    // history does not cover it.
    const std::string stary = "1.1.1993           9.6.1993            9,50                 19,00\r\n"
                              "10.6.1993          31.12.1993          8,00                 16,00\r\n"
                              "1.3.1999                               6,50                 13,00\r\n";
    const auto n = novyCnbDat(stary, diskont("19981223|7,50\n19990312|6,00\n"));
    EXPECT_EQ(n.obsah, "1.1.1993           9.6.1993            9,50                 19,00\r\n"
                       "10.6.1993          31.12.1993          8,00                 16,00\r\n"
                       "23.12.1998         11.3.1999           7,50                 15,00\r\n"
                       "12.3.1999                              6,00                 12,00\r\n");
    // Only days that no old row covered count as a filled gap: it ends on 28.2.1999, the day
    // before the removed row began, though the new period runs to 11.3.
    EXPECT_EQ(textSouhrnu(n.souhrn), "Přidané řádky (2):\n"
                                     "  23.12.1998  do 11.3.1999, diskont 7,50, úrok 15,00\n"
                                     "  12.3.1999  do dosud, diskont 6,00, úrok 12,00\n"
                                     "\n"
                                     "Odebrané řádky (1):\n"
                                     "  1.3.1999  do dosud, diskont 6,50, úrok 13,00\n"
                                     "\n"
                                     "Doplněné mezery (1):\n"
                                     "  23.12.1998–28.2.1999\n");

    // A period still in force when the history begins ends the day before.
    const auto c = novyCnbDat("10.6.1993                              8,00                 16,00\r\n",
                              diskont("19981223|7,50\n"));
    EXPECT_EQ(c.obsah, "10.6.1993          22.12.1998          8,00                 16,00\r\n"
                       "23.12.1998                             7,50                 15,00\r\n");
    EXPECT_EQ(c.souhrn.zmenene,
              std::vector<std::string>{"10.6.1993  do dosud, diskont 8,00, úrok 16,00 → do 22.12.1998, diskont 8,00, "
                                       "úrok 16,00"});
    EXPECT_EQ(test::cisloChyby([] { novyCnbDat("1.x.1993   \r\n", diskont("19981223|7,50\n")); }), 13);
}

TEST(NovySouborSazeb, ARepoChangeAfterItsHalfYearsFirstDayIsToldWithTheHalfYearItDecides) {
    const std::string stary = "01072025 3,50\r\n01012026 3,50\r\n01072026 3,50\r\n";
    // A change after a half-year's first day decides the next half-year: 5.11.2026 waits for
    // 1.1.2027, and 5.2.2027, the import day itself, for 1.7.2027. One that falls on a first day
    // belongs to the half-year it opens, so 1.7.2026 has already taken effect and 1.7.2027 waits
    // for that same day.
    const struct {
        const char* pripad;
        std::string historie;
        Date dnes;
        std::string cekajici; // empty: none
    } pripady[] = {
        {"a change in November, imported in December", "20250509|3,50\n20261105|3,25\n", D(19, 12, 2026),
         "Změna sazby ze dne 5.11.2026 se použije pro prodlení, která začnou od 1.1.2027; soubor načtěte znovu po "
         "tomto dni"},
        {"a change on the day of the import, in the first half-year", "20250509|3,50\n20270205|3,00\n",
         D(5, 2, 2027), "Změna sazby ze dne 5.2.2027 se použije pro prodlení, která začnou od 1.7.2027; soubor načtěte "
                        "znovu po tomto dni"},
        {"a change on the half-year's first day is that half-year's own", "20250509|3,50\n20260701|3,25\n",
         D(19, 12, 2026), ""},
        {"a change before the half-year began", "20250509|3,50\n20260619|3,50\n", D(19, 12, 2026), ""},
        {"a change announced for a later half-year's first day decides that one", "20250509|3,50\n20270701|3,00\n",
         D(19, 12, 2026), "Změna sazby ze dne 1.7.2027 se použije pro prodlení, která začnou od 1.7.2027; soubor "
                          "načtěte znovu po tomto dni"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        const auto n = novyRepoDat(stary, repo(p.historie), p.dnes);
        EXPECT_EQ(n.souhrn.cekajici ? textCekajiciZmeny(*n.souhrn.cekajici) : std::string(), p.cekajici);
    }
    // The November change writes no row: the file stays, the change is only told.
    const auto n = novyRepoDat(stary, repo("20250509|3,50\n20261105|3,25\n"), D(19, 12, 2026));
    // prazdny() leaves the waiting change out of account, so a caller that stops at an empty
    // summary would not show it.
    EXPECT_TRUE(n.souhrn.prazdny());
    EXPECT_EQ(n.obsah, stary);
}
