/*
 * Reads repo and discount rates through nactiRepo and nactiCnb and checks the tables they fill,
 * first from the shipped data, then from small files written to a temporary folder. A table is a
 * set of parallel lists, so the tests look at several lists under one index. The settings passed
 * in decide the decimal separator of the statutory rate's text, and the date passed in closes a
 * discount period that is still open. Failures arrive as RuntimeError with a number: 53 for a
 * missing file, 75 for a folder or an oversized file, 13 for a malformed line. Rows read before a
 * malformed line stay in the table.
 */
#include "RateFiles.h"
#include "RuntimeError.h"
#include "TestSupport.h"
#include "TextForms.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {
const auto cz = RegionalSettings::czech();
const auto en = RegionalSettings::english();
// KALVION_DATA_DIR is a macro the build has to define.
const std::filesystem::path data = KALVION_DATA_DIR;
// Takes day, month, year, the reverse of makeDate's order, and dereferences the result unchecked,
// so it must be given dates that exist.
Date D(int d, int m, int y) { return *makeDate(y, m, d); }
using test::cnbRadek;
} // namespace

TEST(RateFiles, ShippedRepoHistoryCoversConsecutiveHalfYears) {
    for (const auto& rs : {cz, en}) {
        RepoTable t;
        nactiRepo(data / "repo.dat", rs, t);
        // Two rows a year for the 22 years 2005 to 2026. A half-year added to the shipped file
        // changes this count and the last date below.
        ASSERT_EQ(t.size(), 44u);
        EXPECT_EQ(t.lstDatum.front(), D(1, 1, 2005));
        // The stored rate is the repo rate plus 7 points: 2,50 gives 9.5 and 1,75 gives 8.75. Both
        // have exact binary values, so plain equality works on the floats.
        EXPECT_EQ(t.lstSazba[0], 9.5f);
        EXPECT_EQ(t.lstSazba[1], 8.75f);
        EXPECT_EQ(t.lstDatum.back(), D(1, 7, 2026));
        // Each row must lie exactly six months after its predecessor, which rules out gaps,
        // duplicates and rows out of order.
        for (std::size_t i = 1; i < t.size(); ++i) EXPECT_EQ(t.lstDatum[i], pridejMesice(t.lstDatum[i - 1], 6));
    }
}

TEST(RateFiles, ShippedDiscountHistoryEndsWithThePeriodInForce) {
    // A fixed day stands in for the current one, because the last period is open and ends on
    // whatever day the reader is given.
    const Date today = D(18, 12, 2026);
    CnbTable t;
    nactiCnb(data / "cnb.dat", cz, today, t);
    ASSERT_GT(t.size(), 40u);
    EXPECT_EQ(t.od.front(), D(1, 1, 1993));
    EXPECT_EQ(t.doDne.front(), D(9, 6, 1993));
    // The discount text is expected with its trailing blanks, while the statutory text on the next
    // line comes without any.
    EXPECT_EQ(t.diskont.front(), "9,50               ");
    EXPECT_EQ(t.zakonna.front(), "19,00");
    EXPECT_EQ(t.od.back(), D(19, 6, 2026));
    EXPECT_EQ(t.doDne.back(), today);
    EXPECT_EQ(t.zakonna.back(), "5,50");
    // Equality is allowed: a period may begin and end on the same day.
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_LE(t.od[i], t.doDne[i]);

    CnbTable anglicky;
    nactiCnb(data / "cnb.dat", en, today, anglicky);
    // The same file read with English settings gives the statutory rate with a point.
    EXPECT_EQ(anglicky.zakonna.front(), "19.00");
}

TEST(RateFiles, RepoLinesAddSevenPointsAndReadTheCommaInEitherLocale) {
    test::TempDir dir;
    // Five lines but three rows: the empty line and the line of blanks are skipped, and blanks
    // before, between and after the two fields do not matter.
    auto f = dir.write("repo.dat", "01012005 2,25\r\n\r\n   \r\n01072005 0\r\n  01012006     1,75  \r\n");
    for (const auto& rs : {cz, en}) {
        RepoTable t;
        nactiRepo(f, rs, t);
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t.lstSazba[0], 9.25f);
        EXPECT_EQ(t.lstSazba[1], 7.f);
        EXPECT_EQ(t.lstSazba[2], 8.75f);
        // repoSazba keeps the rate as the file has it, without the 7 points, so 0 stays 0 here
        // while lstSazba holds 7.
        EXPECT_EQ(t.repoSazba, (std::vector<double>{2.25, 0, 1.75}));
        EXPECT_EQ(t.lstDatum[2], D(1, 1, 2006));
    }
}

TEST(RateFiles, DiscountLinesKeepTheirFieldsAndAnOpenEndRunsToToday) {
    test::TempDir dir;
    // The second row's end is "0" and the third's is empty; both mean a period without an end.
    auto f = dir.write("cnb.dat", cnbRadek("1.1.2000", "30.6.2001", "3,625", "7,25") + "\r\n" +
                                      cnbRadek("1.7.2001", "0", "4,75", "9,5") + "\r\n" +
                                      cnbRadek("1.1.2002", "", "4", "8") + "\r\n");
    CnbTable t;
    nactiCnb(f, en, D(2, 3, 2026), t);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t.zakonna[0], "7.25");
    // Under English settings the discount text still has the file's comma, unlike the statutory
    // text, which has become 7.25.
    EXPECT_EQ(t.diskont[0], "3,625              ");
    EXPECT_EQ(t.doDne[0], D(30, 6, 2001));
    EXPECT_EQ(t.doDne[1], D(2, 3, 2026));
    EXPECT_EQ(t.doDne[2], D(2, 3, 2026));
    // Reading the same file for the next day moves the open end by one day, so the end follows the
    // argument and not the file.
    CnbTable zitra;
    nactiCnb(f, cz, D(3, 3, 2026), zitra);
    EXPECT_EQ(zitra.doDne[2], D(3, 3, 2026));
    EXPECT_EQ(zitra.zakonna[0], "7,25");
}

TEST(RateFiles, BlankFilesGiveEmptyTablesAndLfOrCrLineEndsBothRead) {
    test::TempDir dir;
    RepoTable repo;
    nactiRepo(dir.write("prazdny.dat", "\r\n   \r\n\r\n"), cz, repo);
    EXPECT_EQ(repo.size(), 0u);
    // The three rows are parted by a lone LF and a lone CR, and the last has no line end at all.
    nactiRepo(dir.write("lf.dat", "01012005 2,50\n01072005 1,75\r01012006 2,00"), cz, repo);
    EXPECT_EQ(repo.size(), 3u);
}

TEST(RateFiles, FailuresGiveTheirErrorNumbersAndKeepTheRowsRead) {
    test::TempDir dir;
    RepoTable repo;
    EXPECT_EQ(test::cisloChyby([&] { nactiRepo(dir.path / "repo.dat", cz, repo); }), 53);
    // The path exists but is a folder, which is told apart from a missing file by 75 instead of
    // 53.
    EXPECT_EQ(test::cisloChyby([&] { nactiRepo(dir.path, cz, repo); }), 75);

    // A letter in the date, a missing rate, a rate that is no number, 31 February and a date cut
    // short all count as the same error.
    const std::pair<const char*, int> spatne[] = {
        {"0101200x 2,50", 13}, {"01012005", 13}, {"01012005 abc", 13}, {"31022005 2,50", 13}, {"0101", 13}};
    for (auto [line, number] : spatne) {
        RepoTable t;
        // The bad line stands third, with a good one after it. Two rows in the table show both
        // that the earlier rows survive and that reading stops there.
        auto f = dir.write("repo.dat", std::string("01012005 2,50\r\n01072005 1,75\r\n") + line + "\r\n01012006 2\r\n");
        EXPECT_EQ(test::cisloChyby([&] { nactiRepo(f, cz, t); }), number) << line;
        EXPECT_EQ(t.size(), 2u) << line;
    }

    CnbTable cnb;
    auto f = dir.write("cnb.dat", cnbRadek("1.1.2000", "30.6.2001", "5", "10") + "\r\n" +
                                      cnbRadek("x.7.2001", "", "4", "8") + "\r\n");
    EXPECT_EQ(test::cisloChyby([&] { nactiCnb(f, cz, D(1, 1, 2026), cnb); }), 13);
    EXPECT_EQ(cnb.size(), 1u);
    // The lists must stay equally long after a failure, otherwise an index valid in one would run
    // past the end of another.
    EXPECT_EQ(cnb.zakonna.size(), 1u);
    CnbTable bezTecek;
    auto g = dir.write("cnb2.dat", cnbRadek("1012000", "", "5", "10") + "\r\n");
    EXPECT_EQ(test::cisloChyby([&] { nactiCnb(g, cz, D(1, 1, 2026), bezTecek); }), 13);
    EXPECT_EQ(test::cisloChyby([&] { nactiCnb(dir.path / "chybi.dat", cz, D(1, 1, 2026), bezTecek); }), 53);
}

TEST(RateFiles, AFileOverOneMegabyteIsNoRateFileAndEveryFailureNamesTheFile) {
    test::TempDir dir;
    const std::string radek = "01012005 2,50\r\n";
    // Whole 15-byte lines are added until less than one more would fit, so the text is at most the
    // limit long and a single further line is sure to pass it.
    std::string obsah;
    while (obsah.size() <= nejvetsiSouborSazeb - radek.size()) obsah += radek;
    RepoTable presne;
    nactiRepo(dir.write("repo.dat", obsah), cz, presne);
    EXPECT_EQ(presne.size(), obsah.size() / radek.size()) << "a file just under the limit is read whole";

    auto velky = dir.write("velky.dat", obsah + radek);
    RepoTable t;
    try {
        nactiRepo(velky, cz, t);
        ADD_FAILURE() << "read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_EQ(e.podrobnost(), "Soubor " + velky.string() + " je větší než 1 MB");
    }
    // An oversized file is refused before a row reaches the table, unlike a malformed line, which
    // leaves the earlier rows behind.
    EXPECT_EQ(t.size(), 0u);

    for (const auto& [soubor, obsahSouboru] : {std::pair{std::string("chybi.dat"), std::string()},
                                              std::pair{std::string("spatny.dat"), std::string("x.1.2000\r\n")}}) {
        // Empty content means that the file is not written at all, so the first pair tests a
        // missing file and the second an unreadable date. Both must give the same detail text with
        // the full path.
        const auto cesta = obsahSouboru.empty() ? dir.path / soubor : dir.write(soubor, obsahSouboru);
        CnbTable c;
        try {
            nactiCnb(cesta, cz, D(1, 1, 2026), c);
            ADD_FAILURE() << soubor;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.podrobnost(), "Soubor: " + cesta.string()) << soubor;
        }
    }
}
