// The single calculation without a window: the kinds, the roundings and the refusals
// as rows of figures, and the repo kind's periods on the manual clock.
#include "DruhySazby.h"
#include "OknoJednotlivehoBezWidgetu.h"
#include "TestSupport.h"
#include "VypocetJednotlivy.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {

const std::filesystem::path data = KALVION_DATA_DIR;
// Amounts print with a no-break space between the thousands and before Kč, so an expected text
// written with a plain space would compare unequal.
const std::string nb = "\u00A0";
std::string kc(const std::string& castka) { return castka + nb + "Kč"; }
// Takes the day first, while makeDate wants the year first. The result is dereferenced unchecked,
// so pass only dates that exist in the calendar.
Date D(int d, int m, int y) { return *makeDate(y, m, d); }

// Stands in for the receiver of the repo notice: it only counts the calls made with jednotlivy
// true and starts no timer, so a test has to call tmrRepo_Timer itself.
struct Repo : RepoOznameni {
    void spustTmrRepo(bool jednotlivy) override { volani += jednotlivy; }
    int volani = 0;
};

// Members are built in the order they are declared, and the initialisers of cnb, repo and v use
// mp, rs, hlaseni, hodiny, oznameni and okno. Those must stay above them.
struct VypocetJednotlivyTest : ::testing::Test {
    VypocetJednotlivyTest() {
        cnb.Form_Load(data, D(18, 12, 2026));
        repo.Form_Load(data);
        mp.blnJednotlivy = true;
        v.setEngines(&cnb, &repo);
    }
    // Fills the inputs and runs one calculation. Nothing is computed until the last call, but
    // zvolDruh may empty the rate, so the rate is written after it. The outputs and messages of an
    // earlier run stay in the fixture until the calculation or the test replaces them.
    void vypocti(Date od, Date doDne, const char* castka, int druh, const char* sazba, const char* rezim) {
        mp.varZaokrouhlit = rezim;
        okno.s = od;
        okno.z = doDne;
        okno.c = castka;
        okno.zvolDruh(druh);
        okno.r = sazba;
        v.VypocitejJednotlivy();
    }

    const RegionalSettings rs = RegionalSettings::czech();
    ModPromenne mp;
    test::RecordingHlaseni hlaseni;
    test::ManualClock hodiny;
    Repo oznameni;
    frmPocitejCNB cnb{mp.sngPrvniSazba, rs, hlaseni};
    frmPocitejRepo repo{{mp.blnJednotlivy, mp.curDluh, mp.dblPenale}, rs, hodiny, hlaseni, oznameni};
    OknoJednotlivehoBezWidgetu okno;
    VypocetJednotlivy v{mp, rs, hlaseni, okno};
};

} // namespace

TEST_F(VypocetJednotlivyTest, EachKindAndRoundingGivesItsFigures) {
    struct Radek {
        Date od, doDne;
        const char* castka;
        int druh;
        const char* sazba;
        const char* rezim;
        const char* dny;
        std::string penale, penaleDluh, radekSazby, sazbaVPoli;
    };
    // The interest is the amount times the rate times the days, divided by 365 for a yearly rate,
    // and the due date itself is not counted: 10000 × 8,5 % × 30 / 365 = 69,863. That shows as
    // 69,86 with NE, 69,90 with halere and 70,00 with koruny. The four rows at 0,05 differ only in
    // the kind: 5,00 per cent daily, 0,0137 yearly, and a tenth of each per mille.
    const Radek radky[] = {
        {D(1, 3, 2005), D(31, 3, 2005), "10000", pozice::ProcentRocne, "8,5", "NE", "30", "69,86",
         "10" + nb + "069,86", "8,5 % ročně", "8,5"},
        {D(1, 3, 2005), D(31, 3, 2005), "10000", pozice::ProcentRocne, "8,5", "halere", "30", "69,90",
         "10" + nb + "069,90", "8,5 % ročně", "8,5"},
        {D(1, 3, 2005), D(31, 3, 2005), "10000", pozice::ProcentRocne, "8,5", "koruny", "30", "70,00",
         "10" + nb + "070,00", "8,5 % ročně", "8,5"},
        {D(1, 1, 2005), D(11, 1, 2005), "1000", pozice::ProcentDenne, "0,05", "NE", "10", "5,00", "1" + nb + "005,00",
         "0,05 % denně", "0,05"},
        {D(1, 1, 2005), D(11, 1, 2005), "1000", pozice::ProcentRocne, "0,05", "NE", "10", "0,01", "1" + nb + "000,01",
         "0,05 % ročně", "0,05"},
        {D(1, 1, 2005), D(11, 1, 2005), "1000", pozice::PromileDenne, "0,05", "NE", "10", "0,50", "1" + nb + "000,50",
         "0,05 ‰ denně", "0,05"},
        {D(1, 1, 2005), D(11, 1, 2005), "1000", pozice::PromileRocne, "0,05", "NE", "10", "0,00", "1" + nb + "000,00",
         "0,05 ‰ ročně", "0,05"},
        // Twice the discount rate of 1,25 % in force on the due date.
        {D(15, 3, 2005), D(14, 4, 2005), "10000", pozice::Diskontni, "", "NE", "30", "20,55", "10" + nb + "020,55",
         "2,5 %", "2,5"},
    };
    for (const auto& r : radky) {
        vypocti(r.od, r.doDne, r.castka, r.druh, r.sazba, r.rezim);
        const std::string popis = std::string(druhySazby[r.druh]) + " " + r.rezim;
        EXPECT_TRUE(mp.blnVypocteno) << popis;
        EXPECT_EQ(okno.dny, r.dny) << popis;
        EXPECT_EQ(okno.penale, kc(r.penale)) << popis;
        EXPECT_EQ(okno.penaleDluh, kc(r.penaleDluh)) << popis;
        // A typed rate must come back unchanged, while for the discount kind the field starts
        // empty and the calculation fills it in.
        EXPECT_EQ(okno.r, r.sazbaVPoli) << popis;
        // The leading tab and the closing line break pin the whole line, so a rate with a wrong or
        // additional unit after it does not match.
        EXPECT_NE(okno.report.find("\tÚroková sazba:\t" + r.radekSazby + "\r\n"), std::string::npos) << popis;
    }
    EXPECT_TRUE(hlaseni.zpravy.empty());
}

TEST_F(VypocetJednotlivyTest, TheRefusalsLeaveNoResult) {
    // A successful run comes first, so that the empty outputs checked below prove the refusal
    // cleared them.
    vypocti(D(1, 3, 2005), D(31, 3, 2005), "10000", pozice::ProcentRocne, "8,5", "NE");
    ASSERT_TRUE(mp.blnVypocteno);
    // zvolDruh takes its text from druhySazby, so a kind outside that table has to be set in both
    // fields by hand. The dates, amount and rate stay from the run before.
    okno.druh = "% týdně";
    okno.index = pozice::Zadna;
    v.VypocitejJednotlivy();
    EXPECT_FALSE(mp.blnVypocteno);
    EXPECT_EQ(okno.penale, "");
    EXPECT_EQ(okno.report, "");
    EXPECT_EQ(okno.stav, textNeznamyDruh);
    EXPECT_TRUE(hlaseni.zpravy.empty());

    vypocti(D(1, 3, 2005), D(31, 3, 2005), "10000", pozice::Diskontni, "", "NE");
    ASSERT_TRUE(mp.blnVypocteno);
    ASSERT_NE(okno.penale, "");
    vypocti(D(1, 6, 1995), D(31, 3, 2005), "10000", pozice::Diskontni, "", "NE");
    EXPECT_TRUE(hlaseni.zpravy.empty()) << "the status line says it, no box";
    EXPECT_EQ(okno.stav, textBezDiskontniSazby);
    EXPECT_EQ(okno.penale, "");
    EXPECT_EQ(okno.report, "");
    EXPECT_EQ(okno.r, "") << "the rate of the earlier due date goes";
    EXPECT_FALSE(mp.blnVypocteno);

    hlaseni.zpravy.clear();
    // Payment one day before the due date is refused with a message, unlike the two refusals
    // above, which use only the status line.
    vypocti(D(1, 4, 2005), D(31, 3, 2005), "10000", pozice::ProcentRocne, "8,5", "NE");
    EXPECT_EQ(hlaseni.texty(), std::vector<std::string>{"Datum zaplacení je chybně zadáno"});
    EXPECT_FALSE(mp.blnVypocteno);

    // A rate or an amount not yet numeric: nothing, silently.
    hlaseni.zpravy.clear();
    vypocti(D(1, 3, 2005), D(31, 3, 2005), "10000", pozice::ProcentRocne, "8,", "NE");
    vypocti(D(1, 3, 2005), D(31, 3, 2005), "10 000 Kč", pozice::ProcentRocne, "8,5", "NE");
    EXPECT_FALSE(mp.blnVypocteno);
    EXPECT_TRUE(hlaseni.zpravy.empty());
}

TEST_F(VypocetJednotlivyTest, TheDueDateSwitchesTheKind) {
    // The last due date that belongs to the discount rate; the next day, tried below, belongs to
    // the repo rate. The kind is corrected in either direction. Here 3 + 31 + 30 = 64 days at 2 %
    // make 10000 × 0,02 × 64 / 365 = 35,07.
    vypocti(D(27, 4, 2005), D(30, 6, 2005), "10000", pozice::Repo, "", "NE");
    EXPECT_EQ(hlaseni.texty(), std::vector<std::string>{"Měním na DISKONTNÍ sazbu"});
    EXPECT_EQ(hlaseni.zpravy[0].ikona, Ikona::Informace);
    EXPECT_EQ(okno.index, pozice::Diskontni);
    EXPECT_EQ(okno.r, "2") << "the discount rate of 1,00 % doubled";
    EXPECT_EQ(okno.dny, "64");
    EXPECT_EQ(okno.penale, kc("35,07"));
    // After the switch to the discount kind the result is complete at once, so no deferred step is
    // asked for.
    EXPECT_EQ(oznameni.volani, 0);

    hlaseni.zpravy.clear();
    vypocti(D(28, 4, 2005), D(30, 6, 2005), "10000", pozice::Diskontni, "", "NE");
    EXPECT_EQ(hlaseni.texty(), std::vector<std::string>{"Měním na REPO sazbu"});
    EXPECT_EQ(okno.index, pozice::Repo);
    EXPECT_FALSE(mp.blnVypocteno) << "the repo kind finishes in its deferred step";
}

// The repo kind computes in two stages: VypocitejJednotlivy leaves the result open, and
// tmrRepo_Timer completes it once the periods are ready.
TEST_F(VypocetJednotlivyTest, TheRepoKindSumsItsPeriodsRoundingAfterEach) {
    struct Radek {
        const char* rezim;
        std::string penale, penaleDluh;
    };
    // The periods: 163,8672 + 544,5329 + 45,6596.
    const Radek radky[] = {{"NE", "754,06", "13" + nb + "099,06"}, {"koruny", "755,00", "13" + nb + "100,00"}};
    // The three amounts fit 51 days at 9,5 %, 184 at 8,75 % and 15 at 9 % of 12345. Rounded one by
    // one to whole crowns they give 164 + 545 + 46 = 755, while the crown nearest to their plain
    // sum of 754,0597 would be 754.
    for (const auto& r : radky) {
        vypocti(D(10, 5, 2005), D(15, 1, 2006), "12345", pozice::Repo, "", r.rezim);
        EXPECT_FALSE(mp.blnVypocteno);
        // Moving the manual clock lets the deferred work on the periods run; without it
        // obdobiHotova would not hold and there would be nothing to sum.
        hodiny.advance(100);
        ASSERT_TRUE(repo.obdobiHotova());
        v.tmrRepo_Timer();
        EXPECT_TRUE(mp.blnVypocteno) << r.rezim;
        EXPECT_EQ(okno.penale, kc(r.penale)) << r.rezim;
        EXPECT_EQ(okno.penaleDluh, kc(r.penaleDluh)) << r.rezim;
        // The line of a single period keeps its hellers in both modes; only the total shows the
        // rounding.
        EXPECT_NE(okno.report.find("\tÚrok z prodlení\t544,53" + nb + "Kč\r\n"), std::string::npos);
        EXPECT_NE(okno.report.find("\tÚrok z prodlení celkem\t" + kc(r.penale) + "\r\n"), std::string::npos);
    }
    // One notice for each of the two rows.
    EXPECT_EQ(oznameni.volani, 2);
    EXPECT_TRUE(hlaseni.zpravy.empty());
}
