/*
 * Writes small rate files into a temporary directory, lets frmPocitejCNB load them and checks the
 * rate it finds for a date. Form_Load has to run first, as it fills the table that
 * StanoveniPrvniSazby searches for the date in Text1. The result comes back through the float
 * handed to the constructor, and errors come back as recorded messages instead of exceptions. The
 * last test runs the same two calls on the shipped data.
 */
#include "PocitejCNB.h"
#include "TestSupport.h"
#include "TextForms.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {

// Takes the day first, while makeDate takes the year first. The result is dereferenced unchecked,
// so the arguments must form a real date.
Date D(int d, int m, int y) { return *makeDate(y, m, d); }

// Builds one fixed-width row: 19 + 19 + 1 + 19 + 2 = 60 characters, then the rate up to CR LF. An
// empty doDne leaves its column blank, which makes the row open-ended.
std::string cnbRadek(const std::string& od, const std::string& doDne, const std::string& zakonna) {
    auto pad = [](std::string s, std::size_t n) { s.resize(n, ' '); return s; };
    return pad(od, 19) + pad(doDne, 19) + " " + pad("", 19) + "  " + zakonna + "\r\n";
}

// The engine is built from sngPrvniSazba, rs and hlaseni, so it must stay declared after them.
struct Engine {
    explicit Engine(const std::string& cnbDat, RegionalSettings r = RegionalSettings::czech()) : rs(std::move(r)) {
        // With empty text no file is written, so Form_Load meets a missing cnb.dat.
        if (!cnbDat.empty()) dir.write("cnb.dat", cnbDat);
        engine.Form_Load(dir.path, D(18, 12, 2026));
    }
    float sazba(Date d) {
        // The date is written with the same settings the engine got, so it reads back as the same
        // day in either regional form.
        engine.Text1 = textDatum(d, rs);
        engine.StanoveniPrvniSazby();
        return sngPrvniSazba;
    }
    test::TempDir dir;
    RegionalSettings rs;
    test::RecordingHlaseni hlaseni;
    // Starts at -1, so a result of 0 shows that the engine wrote it.
    float sngPrvniSazba = -1;
    frmPocitejCNB engine{sngPrvniSazba, rs, hlaseni};
};

const std::string priklad = cnbRadek("1.1.2000", "30.6.2001", "10,5") + cnbRadek("1.7.2001", "31.12.2001", "9,5") +
                            cnbRadek("1.1.2002", "", "8");

} // namespace

TEST(DiscountEngine, TheRateInForceOnTheDueDate) {
    // The rows keep Czech dates and decimal commas in both rounds; only the form of Text1 changes.
    for (const auto& rs : {RegionalSettings::czech(), RegionalSettings::english()}) {
        Engine e(priklad, rs);
        EXPECT_EQ(e.sazba(D(15, 9, 2001)), 9.5f);
        EXPECT_EQ(e.sazba(D(31, 12, 2001)), 9.5f);
        EXPECT_EQ(e.sazba(D(1, 1, 2002)), 8.f);
        // A date before the first row takes the first row's rate.
        EXPECT_EQ(e.sazba(D(1, 5, 1998)), 10.5f);
        EXPECT_EQ(e.sazba(D(1, 1, 2030)), 8.f) << "the last row covers every later date";
        // The index counts from 0, so 2 is the third row, left by the query just above.
        EXPECT_EQ(*e.engine.radek, 2u);
        EXPECT_TRUE(e.hlaseni.zpravy.empty());
    }
}

TEST(DiscountEngine, BoundariesGapsAndSingleRows) {
    // the previous row ends on the day the next begins: the lower index wins...
    Engine prekryv(cnbRadek("1.1.2000", "30.6.2000", "10") + cnbRadek("1.7.2000", "1.1.2001", "9") +
                   cnbRadek("1.1.2001", "30.6.2001", "8") + cnbRadek("30.6.2001", "", "7"));
    EXPECT_EQ(prekryv.sazba(D(1, 1, 2001)), 9.f);
    // ...except against the last row, which is tested first
    EXPECT_EQ(prekryv.sazba(D(30, 6, 2001)), 7.f);

    Engine mezera(cnbRadek("1.1.2000", "30.6.2000", "10") + cnbRadek("1.7.2000", "31.12.2000", "9") +
                  cnbRadek("1.6.2001", "", "8"));
    // 1.3.2001 falls between the end on 31.12.2000 and the start on 1.6.2001: the rate is 0, with
    // no message.
    EXPECT_EQ(mezera.sazba(D(1, 3, 2001)), 0.f);
    EXPECT_TRUE(mezera.hlaseni.zpravy.empty());

    Engine jeden(cnbRadek("1.1.2000", "30.6.2000", "12,5"));
    // A single row answers for dates before its start and after its end alike.
    EXPECT_EQ(jeden.sazba(D(1, 1, 1990)), 12.5f);
    EXPECT_EQ(jeden.sazba(D(1, 1, 2030)), 12.5f);

    Engine cas(priklad);
    cas.engine.Text1 = "15.9.2001 10:30:00";
    cas.engine.StanoveniPrvniSazby();
    EXPECT_EQ(cas.sngPrvniSazba, 9.5f);
}

TEST(DiscountEngine, AMissingFileOrAnUnreadableDateGiveTheStandardErrorMessageAndNoRate) {
    Engine e("");
    ASSERT_EQ(e.hlaseni.zpravy.size(), 1u);
    EXPECT_EQ(e.hlaseni.zpravy[0].text, "Chyba 53 (Soubor nenalezen) v proceduře\r\n(Form_Load) of (frmPocitejCNB).\r\n"
                                        "Soubor: " + (e.dir.path / "cnb.dat").string());
    EXPECT_EQ(e.sazba(D(1, 1, 2001)), 0.f);
    ASSERT_EQ(e.hlaseni.zpravy.size(), 2u);
    EXPECT_EQ(e.hlaseni.zpravy[1].text,
              "Chyba 9 (Index mimo rozsah) v proceduře\r\n(StanoveniPrvniSazby) of (frmPocitejCNB).");

    Engine spatne(priklad);
    // A value other than 0 beforehand proves that the failed call resets the rate.
    spatne.sngPrvniSazba = 3;
    spatne.engine.Text1 = "zítra";
    spatne.engine.StanoveniPrvniSazby();
    EXPECT_EQ(spatne.sngPrvniSazba, 0.f);
    ASSERT_EQ(spatne.hlaseni.zpravy.size(), 1u);
    EXPECT_EQ(spatne.hlaseni.zpravy[0].text,
              "Chyba 13 (Neshoda typů) v proceduře\r\n(StanoveniPrvniSazby) of (frmPocitejCNB).");
    EXPECT_EQ(spatne.hlaseni.zpravy[0].ikona, Ikona::Kriticka);
}

TEST(DiscountEngine, ShippedHistory) {
    Engine e("");
    frmPocitejCNB real(e.sngPrvniSazba, e.rs, e.hlaseni);
    // Building e without a file has already recorded one message; it is dropped so that the check
    // below sees only what the real load reports.
    e.hlaseni.zpravy.clear();
    real.Form_Load(KALVION_DATA_DIR, D(18, 12, 2026));
    EXPECT_TRUE(e.hlaseni.zpravy.empty());
    auto sazba = [&](Date d) {
        real.Text1 = textDatum(d, e.rs);
        real.StanoveniPrvniSazby();
        return e.sngPrvniSazba;
    };
    EXPECT_EQ(sazba(D(15, 3, 2005)), 2.5f);   // 1,25 % discount
    EXPECT_EQ(sazba(D(27, 4, 2005)), 2.f);    // 1,00 %: the last day of the older rule
    EXPECT_EQ(sazba(D(1, 3, 1993)), 19.f);
    EXPECT_EQ(sazba(D(1, 1, 1995)), 0.f) << "no rate is known for 1994-1998";
    EXPECT_EQ(sazba(D(1, 1, 2026)), 5.f);
}
