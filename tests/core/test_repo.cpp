/*
 * Drives frmPocitejRepo, which splits a delay in payment at the half-years and works out the
 * interest of each part. Form_Load has to read the rate table first; then PrvniSazba takes the two
 * dates and fills the lists of starts, ends, rates and days at once. The interest list follows in
 * a deferred step 100 ticks later, after which the listener is notified once. The tests move a
 * manual clock to reach that step, so what holds before and after it can be checked apart. A new
 * request made while one is waiting or running replaces it.
 */
#include "PocitejRepo.h"
#include "TestSupport.h"
#include "TextForms.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {

Date D(int d, int m, int y) { return *makeDate(y, m, d); }

// Records the argument of each notification, so the length tells how many came and the values tell
// which kind of caller they were for.
struct Oznameni : RepoOznameni {
    void spustTmrRepo(bool jednotlivy) override { volani.push_back(jednotlivy); }
    std::vector<bool> volani;
};

// An engine on a repo table of its own, as a calculation window holds it.
struct Engine {
    // repo.dat has to be written before Form_Load, which reads it from the given folder.
    explicit Engine(const std::string& repoDat, RegionalSettings r = RegionalSettings::czech()) : rs(std::move(r)) {
        dir.write("repo.dat", repoDat);
        engine.Form_Load(dir.path);
    }
    // Sets both dates before the one call that starts the calculation. The interest is not there
    // on return; the test must advance the clock for it.
    void spocti(Date splatnost, Date zaplaceni) {
        engine.dtpSplatnost = splatnost;
        engine.dtpZaplaceni = zaplaceni;
        engine.PrvniSazba();
    }
    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse, so the engine comes last, after everything its initialiser refers to.
    test::TempDir dir;
    RegionalSettings rs;
    test::RecordingHlaseni hlaseni;
    test::ManualClock clock;
    Oznameni oznameni;
    // The engine sees changes made to this after construction, as the progressive test relies on.
    bool blnJednotlivy = true;
    Currency curDluh = Currency::fromWhole(10000);
    // Starts at -1 so that a test can tell a value left alone from a 0 written by the engine.
    double dblPenale = -1;
    frmPocitejRepo engine{{blnJednotlivy, curDluh, dblPenale}, rs, clock, hlaseni, oznameni};
};

const std::string rok2005 = "01012005 2,50\r\n01072005 1,75\r\n";
const std::string tabulka2005az2007 =
    "01012005 2,50\r\n01072005 1,75\r\n01012006 2,00\r\n01072006 2,00\r\n01012007 2,50\r\n01072007 2,75\r\n";

} // namespace

TEST(RepoEngine, SplitsTheDelayAtHalfYearsAndComputesEachPeriodInTheDeferredStep) {
    Engine e(rok2005);
    e.spocti(D(10, 5, 2005), D(20, 8, 2005));
    using V = std::vector<std::string>;
    // The first period ends on 30 June and the next starts on 1 July, each with its own rate.
    EXPECT_EQ(e.engine.lstOd, (V{"10.5.2005", "1.7.2005"}));
    EXPECT_EQ(e.engine.lstDo, (V{"30.6.2005", "20.8.2005"}));
    EXPECT_EQ(e.engine.lstUrok, (V{"9,5", "8,75"}));
    // The due date itself is not counted, but the first day of a later period is: 21 days of May
    // and 30 of June make 51, then 31 of July and 20 of August make 51 again.
    EXPECT_EQ(e.engine.lstPocetDnu, (V{"51", "51"}));
    EXPECT_TRUE(e.engine.lstPenale.empty());
    EXPECT_FALSE(e.engine.obdobiHotova());

    // One tick short of the delay nothing may have happened yet.
    e.clock.advance(99);
    EXPECT_TRUE(e.oznameni.volani.empty());
    e.clock.advance(1);
    // 10 000 × 9,5 % × 51 / 365 = 132,7397, and with 8,75 % it is 122,2603.
    EXPECT_EQ(e.engine.lstPenale, (V{"132,7397", "122,2603"}));
    EXPECT_EQ(e.oznameni.volani, std::vector<bool>{true});
    EXPECT_EQ(e.clock.pumps, 2);
    EXPECT_TRUE(e.engine.obdobiHotova());
    EXPECT_EQ(e.dblPenale, -1) << "the caller sums the periods, not the engine";
    EXPECT_TRUE(e.hlaseni.zpravy.empty());
}

TEST(RepoEngine, HalfYearEdges) {
    struct Case {
        Date splatnost, zaplaceni;
        std::vector<std::string> od, doDne, urok, dny;
    };
    // The expected rates are those of the table plus 7 points, so 1,75 reads 8,75 and 2,00 reads
    // 9.
    const Case cases[] = {
        // one half-year: one period of all the days
        {D(1, 2, 2005), D(1, 3, 2005), {"1.2.2005"}, {"1.3.2005"}, {"9,5"}, {"28"}},
        // paid on the half-year's last day: no empty period after it
        {D(1, 6, 2005), D(30, 6, 2005), {"1.6.2005"}, {"30.6.2005"}, {"9,5"}, {"29"}},
        {D(1, 11, 2005), D(31, 12, 2005), {"1.11.2005"}, {"31.12.2005"}, {"8,75"}, {"60"}},
        // paid the day after: a last period of one day at the new rate
        {D(1, 6, 2005), D(1, 7, 2005), {"1.6.2005", "1.7.2005"}, {"30.6.2005", "1.7.2005"}, {"9,5", "8,75"}, {"29", "1"}},
        {D(1, 12, 2005), D(1, 1, 2006), {"1.12.2005", "1.1.2006"}, {"31.12.2005", "1.1.2006"}, {"8,75", "9"}, {"30", "1"}},
        // due on 30 June: a first period of 0 days, then July
        {D(30, 6, 2005), D(10, 7, 2005), {"30.6.2005", "1.7.2005"}, {"30.6.2005", "10.7.2005"}, {"9,5", "8,75"}, {"0", "10"}},
        // due in July: the year's 1 July row
        {D(15, 7, 2006), D(20, 7, 2006), {"15.7.2006"}, {"20.7.2006"}, {"9"}, {"5"}},
        // three half-years
        {D(31, 3, 2005), D(31, 1, 2006), {"31.3.2005", "1.7.2005", "1.1.2006"}, {"30.6.2005", "31.12.2005", "31.1.2006"},
         {"9,5", "8,75", "9"}, {"91", "184", "31"}},
    };
    for (const auto& c : cases) {
        Engine e(tabulka2005az2007);
        e.spocti(c.splatnost, c.zaplaceni);
        e.clock.advance(100);
        EXPECT_EQ(e.engine.lstOd, c.od);
        EXPECT_EQ(e.engine.lstDo, c.doDne);
        EXPECT_EQ(e.engine.lstUrok, c.urok);
        EXPECT_EQ(e.engine.lstPocetDnu, c.dny);
        // The parts must add up to the whole delay, with no day lost or counted twice at a
        // boundary. In the last case 91 + 184 + 31 gives the 306 days from 31 March to 31 January.
        long total = 0;
        for (const auto& d : e.engine.lstPocetDnu) total += std::stol(d);
        EXPECT_EQ(total, dnyMezi(c.splatnost, c.zaplaceni));
        EXPECT_EQ(e.engine.lstPenale.size(), c.od.size());
        EXPECT_EQ(e.oznameni.volani.size(), 1u);
    }
}

TEST(RepoEngine, ATableWhoseYearStartsWithItsJulyRow) {
    // There is no row for January 2005, so a due date in March takes the first row of its year,
    // the July one. The first period then runs to 31 December without a split at the end of June.
    Engine e("01072005 1,75\r\n01012006 2,00\r\n");
    e.spocti(D(10, 3, 2005), D(10, 1, 2006));
    e.clock.advance(100);
    EXPECT_EQ(e.engine.lstOd, (std::vector<std::string>{"10.3.2005", "1.1.2006"}));
    EXPECT_EQ(e.engine.lstDo, (std::vector<std::string>{"31.12.2005", "10.1.2006"}));
    EXPECT_EQ(e.engine.lstUrok, (std::vector<std::string>{"8,75", "9"}));
}

TEST(RepoEngine, TheProgressiveCallerGetsInterestOnThePayment) {
    Engine e(rok2005);
    // With false the interest is taken on the payment typed in txtPostupnaUhrada, not on the debt
    // of 10 000. The text is read with the decimal comma of the settings.
    e.blnJednotlivy = false;
    e.engine.txtPostupnaUhrada = "4000,5";
    e.spocti(D(10, 5, 2005), D(20, 8, 2005));
    e.clock.advance(100);
    EXPECT_EQ(e.engine.lstPenale[1], "48,9102") << "4 000,50 × 8,75 % × 51 / 365";
    EXPECT_EQ(e.oznameni.volani, std::vector<bool>{false});
}

TEST(RepoEngine, FastTypingEndsInOneNotificationAndOneInterestPerPeriod) {
    Engine e(tabulka2005az2007);
    // The requests come 30 ticks apart, so each must restart the wait of 100. If the first kept
    // its own timer, it would fire at tick 100, while the fourth is waiting.
    for (int day = 1; day <= 5; ++day) {
        e.spocti(D(10, 5, 2005), D(day, 8, 2005));
        e.clock.advance(30);
    }
    e.clock.advance(1000);
    EXPECT_EQ(e.oznameni.volani.size(), 1u);
    EXPECT_EQ(e.engine.lstDo.back(), "5.8.2005");
    // Two entries, not more: the four requests replaced on the way leave no interest behind.
    EXPECT_EQ(e.engine.lstPenale.size(), 2u);
    EXPECT_EQ(e.engine.lstPenale[1], "86,3014") << "10 000 × 8,75 % × 36 / 365";
}

TEST(RepoEngine, ANewRequestDuringThePendingEventsIsTheOneThatNotifies) {
    Engine e(tabulka2005az2007);
    bool typed = false;
    e.clock.onProcessEvents = [&] {
        // The hook makes its request a single time; without the guard it would start the
        // calculation anew on each later call.
        if (typed) return;
        typed = true;
        e.spocti(D(10, 5, 2005), D(15, 1, 2006)); // the user changes the payment date meanwhile
    };
    e.spocti(D(10, 5, 2005), D(20, 8, 2005));
    e.clock.advance(100);
    // The step under way has to notice that its lists were rebuilt beneath it and leave without
    // notifying. The newer request waits its own 100 ticks and reports after the second advance.
    EXPECT_TRUE(e.oznameni.volani.empty()) << "a rebuilt table must not be handed on half-built";
    EXPECT_FALSE(e.engine.obdobiHotova());
    e.clock.advance(100);
    EXPECT_EQ(e.oznameni.volani.size(), 1u);
    // Asserted, not just expected, because the third entry is read below. Its 15 days are 1 to 15
    // January.
    ASSERT_EQ(e.engine.lstOd.size(), 3u);
    EXPECT_EQ(e.engine.lstPenale.size(), 3u);
    EXPECT_EQ(e.engine.lstPocetDnu[2], "15");
    EXPECT_TRUE(e.engine.obdobiHotova());
}

TEST(RepoEngine, NoRateForTheYearGivesItsMessageAndNoNotification) {
    Engine e(rok2005);
    // The due date lies in 2004, before the first row of the table.
    e.spocti(D(10, 5, 2004), D(20, 8, 2005));
    e.clock.advance(1000);
    ASSERT_EQ(e.hlaseni.zpravy.size(), 1u);
    EXPECT_EQ(e.hlaseni.zpravy[0].text, "Nenalezena sazba pro zadané období");
    EXPECT_EQ(e.hlaseni.zpravy[0].ikona, Ikona::Kriticka);
    EXPECT_TRUE(e.oznameni.volani.empty());
}

TEST(RepoEngine, APaymentPastTheTableEndSetsTheInterestToZeroAndStops) {
    Engine e(rok2005);
    e.spocti(D(10, 5, 2005), D(20, 1, 2006));
    // The message comes within PrvniSazba itself, before the clock has moved: the delay reaches
    // into January 2006, and the table ends with the row of July 2005.
    ASSERT_EQ(e.hlaseni.zpravy.size(), 1u);
    EXPECT_EQ(e.hlaseni.zpravy[0].text, "Nelze najít sazbu, zadali jste vysoké datum splatnosti");
    // Here the engine does write to the caller's variable, turning -1 into 0, so that an old sum
    // is not left standing.
    EXPECT_EQ(e.dblPenale, 0);
    e.clock.advance(1000);
    EXPECT_TRUE(e.oznameni.volani.empty());
    EXPECT_TRUE(e.engine.lstPenale.empty());
    EXPECT_FALSE(e.engine.obdobiHotova());
}

TEST(RepoEngine, ADueDateInTheLastYearsSecondHalfWithoutItsRowFailsToTheCaller) {
    // The year is found by its January row, but the July row that a due date in August needs is
    // absent. This ends in error 9 thrown to the caller, with no message shown.
    Engine e("01012005 2,50\r\n");
    try {
        e.spocti(D(10, 8, 2005), D(20, 8, 2005));
        FAIL();
    } catch (const RuntimeError& err) {
        EXPECT_EQ(err.number(), 9);
    }
    EXPECT_TRUE(e.hlaseni.zpravy.empty());
}

TEST(RepoEngine, AnEmptyTableOrMissingDatesComputeNothingSilently) {
    // A file with just an empty line loads as an empty table and is no error.
    Engine prazdna("\r\n");
    prazdna.spocti(D(10, 5, 2005), D(20, 8, 2005));
    prazdna.clock.advance(1000);
    EXPECT_TRUE(prazdna.oznameni.volani.empty());
    EXPECT_TRUE(prazdna.hlaseni.zpravy.empty());
    EXPECT_TRUE(prazdna.engine.lstOd.empty());

    Engine e(rok2005);
    e.spocti(D(10, 5, 2005), D(20, 8, 2005));
    e.clock.advance(100);
    // Clearing a date after a finished run empties the period lists and schedules nothing, so the
    // count of notifications stays at the one from before.
    e.engine.dtpZaplaceni.reset();
    e.engine.PrvniSazba();
    e.clock.advance(1000);
    EXPECT_TRUE(e.engine.lstOd.empty());
    EXPECT_EQ(e.oznameni.volani.size(), 1u);
    EXPECT_TRUE(e.hlaseni.zpravy.empty());
}

TEST(RepoEngine, TextFormsFollowTheEnglishSettings) {
    // repo.dat still has decimal commas; the settings change the dates and numbers written out.
    Engine e(rok2005, RegionalSettings::english());
    e.spocti(D(10, 5, 2005), D(20, 8, 2005));
    e.clock.advance(100);
    EXPECT_EQ(e.engine.lstOd[1], "7/1/2005");
    EXPECT_EQ(e.engine.lstUrok[1], "8.75");
    EXPECT_EQ(e.engine.lstPenale[0], "132.7397");
}

TEST(RepoEngine, TwentyYearsOfTheShippedHistory) {
    test::RecordingHlaseni h;
    test::ManualClock clock;
    Oznameni o;
    // These three are handed to the engine and must outlive it, hence their place before it.
    bool j = true;
    Currency dluh = Currency::fromWhole(100000);
    double penale = 0;
    auto rs = RegionalSettings::czech();
    frmPocitejRepo engine({j, dluh, penale}, rs, clock, h, o);
    engine.Form_Load(KALVION_DATA_DIR);
    engine.dtpSplatnost = D(2, 1, 2006);
    engine.dtpZaplaceni = D(31, 12, 2025);
    engine.PrvniSazba();
    clock.advance(100);
    // From the first half of 2006 to the second half of 2025 there are 20 years of two periods
    // each.
    ASSERT_EQ(engine.lstPenale.size(), 40u);
    EXPECT_EQ(engine.lstUrok[0], "9");      // 2,00 + 7
    EXPECT_EQ(engine.lstUrok[34], "14");    // 1.7.2022: 7,00 + 7
    EXPECT_EQ(engine.lstUrok[39], "10,5");  // 1.7.2025: 3,50 + 7
    EXPECT_EQ(o.volani.size(), 1u);
}
