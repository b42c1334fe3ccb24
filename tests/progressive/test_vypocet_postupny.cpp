// The progressive calculation without a window: payments in each rounding mode, the
// fixed sums, the ČNB kinds and the refusals as rows of figures.
#include "DruhySazby.h"
#include "TestSupport.h"
#include "TextForms.h"
#include "TiskPostupny.h"
#include "VypocetPostupny.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {

const std::filesystem::path data = KALVION_DATA_DIR;
// The no-break blank that stands between an amount and its currency: kc("159,45") gives the same
// text as formatCurrency does, and an ordinary blank here would fail the comparisons made with kc.
const std::string nb = "\u00A0";
std::string kc(const std::string& castka) { return castka + nb + "Kč"; }
// Takes day, month and year in the Czech order and turns them round for makeDate. The result is
// dereferenced unchecked, so the arguments must name a day that exists.
Date D(int d, int m, int y) { return *makeDate(y, m, d); }

// The progressive window's side without widgets.
struct Okno : OknoPostupneho {
    // The getters hand the calculation what a test put in the fields below and the setters keep
    // what it shows, so a test steers v through plain members and reads the answers from the same
    // place.
    std::optional<Date> splatnost() override { return s; }
    std::optional<Date> zaplaceni() override { return z; }
    std::string druhText() override { return druh; }
    int druhIndex() override { return index; }
    // Choosing a kind also fills its text from druhySazby. pozice::Zadna goes with a text of its
    // own: it has no row to take one from, so druh keeps its old value and the test sets it
    // afterwards.
    void zvolDruh(int i) override {
        index = i;
        if (i != pozice::Zadna) druh = druhySazby[i];
    }
    std::string sazba() override { return r; }
    void zobrazSazbu(const std::string& t) override { r = t; }
    void zobrazStav(const std::string& t) override { stav = t; }
    std::string celkovaCastka() override { return castka; }
    // Overwrites the very field celkovaCastka() reads, so the remainder shown after one payment is
    // the debt the next one is measured against: 10000 becomes 6000 after 4000.
    void zobrazCelkovouCastku(const std::string& t) override { castka = t; }
    std::string uhrada() override { return platba; }
    void vyprazdniUhradu() override { platba.clear(); }
    void fokus(Pole p) override { fokusem = p; }
    void zamkniDluh() override { zamceno = true; }
    void zakazPridat() override { pridatZakazano = true; }
    void pridejRadek(const std::string& u, const std::string& d, const std::string& zb) override {
        radky.push_back(u + " " + d + " " + zb);
    }
    void zobrazReport(const std::string& t) override { report = t; }
    Zapocteni zapocteni() override { return poradi; }
    bool naklady() override { return sNaklady; }
    std::optional<Date> keDni() override { return den; }

    Zapocteni poradi = Zapocteni::NaJistinu;
    bool sNaklady = false;
    std::optional<Date> den;
    std::optional<Date> s, z;
    std::string druh, r, castka, platba, report, stav;
    int index = pozice::Zadna;
    std::optional<Pole> fokusem;
    bool zamceno = false, pridatZakazano = false;
    std::vector<std::string> radky;
};

struct Ticho : RepoOznameni {
    void spustTmrRepo(bool) override {}
};

// One calculation with the discount engine loaded.
struct Postupny {
    // Form_Load gets a fixed day, so the outcome does not hang on the clock, and the engine is
    // connected before novy() starts the first calculation. The second engine stays null; the
    // kinds used here have to get by without it.
    Postupny() {
        cnb.Form_Load(data, D(18, 12, 2026));
        v.setEngines(&cnb, nullptr);
        v.novy();
    }
    void dluh(const char* castka, Date splatnost, int druh, const char* sazba, const char* rezim = "NE") {
        mp.varZaokrouhlit = rezim;
        okno.castka = castka;
        okno.s = splatnost;
        okno.zvolDruh(druh);
        okno.r = sazba;
    }
    // Amount and day come before the button, because cmdPridat_Click reads both from the window
    // and then either records the payment or refuses it with a message.
    void zaplat(const char* castka, Date datum) {
        okno.platba = castka;
        okno.z = datum;
        v.cmdPridat_Click();
    }

    // The order of declaration matters: cnb and v take references to mp, rs, hlaseni and okno, so
    // these have to be constructed before them and destroyed after them.
    const RegionalSettings rs = RegionalSettings::czech();
    ModPromenne mp;
    test::RecordingHlaseni hlaseni;
    frmPocitejCNB cnb{mp.sngPrvniSazba, rs, hlaseni};
    Okno okno;
    VypocetPostupny v{mp, rs, hlaseni, okno};
};

struct VypocetPostupnyTest : ::testing::Test, Postupny {};

const Date splatnost = D(1, 3, 2005);

} // namespace

TEST(VypocetPostupny, TwoPaymentsInEachRoundingMode) {
    struct Radek {
        const char* rezim;
        std::vector<std::string> List4;
        std::string celkem;
    };
    // Interest is counted on each paid part from the due day: 4000 at 10 % for 36 days is 4000 ×
    // 0,10 × 36 / 365 = 39,45, and 6000 for 73 days is 120. "NE" keeps the hundredths, "halere"
    // rounds the item to 39,5 and "koruny" to 39; the total adds the rounded items.
    const Radek radky[] = {{"NE", {"39,45", "120"}, "159,45"},
                           {"halere", {"39,5", "120"}, "159,50"},
                           {"koruny", {"39", "120"}, "159,00"}};
    for (const auto& r : radky) {
        Postupny t;
        t.dluh("10000", splatnost, pozice::ProcentRocne, "10", r.rezim);
        t.zaplat("4000", D(6, 4, 2005));
        EXPECT_TRUE(t.okno.zamceno);
        EXPECT_EQ(t.okno.castka, "6000");
        EXPECT_FALSE(t.mp.blnVypocteno);
        t.zaplat("6000", D(13, 5, 2005));
        EXPECT_TRUE(t.mp.blnVypocteno) << r.rezim;
        EXPECT_TRUE(t.okno.pridatZakazano);
        EXPECT_EQ(t.okno.fokusem, OknoPostupneho::Pole::TiskVypoctu);
        EXPECT_EQ(t.okno.radky, (std::vector<std::string>{"4000 6.4.2005 6000", "6000 13.5.2005 0"}));
        EXPECT_EQ(t.v.List4, r.List4) << r.rezim;
        EXPECT_EQ(t.v.List5, std::vector<std::string>{kc(r.celkem)}) << r.rezim;
        EXPECT_EQ(formatCurrency(t.mp.curUrokCelkem, t.rs), kc(r.celkem));
        EXPECT_NE(t.okno.report.find("\r\nÚrok z prodlení celkem\t" + kc(r.celkem)), std::string::npos);
        EXPECT_TRUE(t.hlaseni.zpravy.empty());
    }
}

TEST_F(VypocetPostupnyTest, FixedSumsAndTheDiscountKind) {
    dluh("1000", splatnost, pozice::Zadna, "12,5");
    okno.druh = "částka Kč denně";
    zaplat("1000", D(11, 3, 2005));
    EXPECT_TRUE(mp.blnVypocteno);
    EXPECT_DOUBLE_EQ(mp.dblPenale, 125) << "12,5 Kč a day for 10 days, whatever was paid";
    EXPECT_NE(okno.report.find("Úroková sazba:\t\t12,5 částka Kč denně\r\n"), std::string::npos);

    // The test clears the flag itself before novy(), so the EXPECT_TRUE below can only come from
    // the second calculation.
    mp.blnVypocteno = false;
    v.novy();
    // No rate is given: the calculation finds 2,5 % for the kind and shows it in okno.r. 1000 for
    // 30 days is 1000 × 0,025 × 30 / 365 = 2,05.
    dluh("1000", D(15, 3, 2005), pozice::Diskontni, "");
    zaplat("1000", D(14, 4, 2005));
    EXPECT_TRUE(mp.blnVypocteno);
    EXPECT_EQ(okno.r, "2,5");
    EXPECT_EQ(v.List5, std::vector<std::string>{"2,05"});
    EXPECT_NE(okno.report.find("Úroková sazba:\t\t2,5 %\r\n"), std::string::npos);
    EXPECT_TRUE(hlaseni.zpravy.empty());
}

TEST_F(VypocetPostupnyTest, EachRefusalWithItsMessage) {
    struct Radek {
        const char* castka;
        const char* platba;
        int druh;
        const char* druhText;
        Date splatnost, datum;
        std::string zprava;
    };
    const Radek radky[] = {
        {"", "100", pozice::ProcentRocne, nullptr, splatnost, D(1, 4, 2005), "Nezadali jste částku dluhu!"},
        {"1000", "", pozice::ProcentRocne, nullptr, splatnost, D(1, 4, 2005), "Nezadali jste částečnou úhradu!"},
        {"1000", "100", pozice::ProcentRocne, nullptr, splatnost, splatnost, "Datum zaplacení je chybně zadáno"},
        {"1000", "1500", pozice::ProcentRocne, nullptr, splatnost, D(1, 4, 2005), "Nesprávně zadaná hodnota částečné platby !"},
        {"1000", "100", pozice::Zadna, "% týdně", splatnost, D(1, 4, 2005), textNeznamyDruhPostupny},
        {"1000", "100", pozice::Diskontni, nullptr, D(1, 5, 1996), D(1, 6, 1996), textBezDiskontniSazbyPostupny},
    };
    // The rows share one fixture without novy() in between. That works because a refused payment
    // records nothing: List1 stays empty and the next row starts from the same state.
    for (const auto& r : radky) {
        hlaseni.zpravy.clear();
        dluh(r.castka, r.splatnost, r.druh, "10");
        if (r.druhText) okno.druh = r.druhText;
        zaplat(r.platba, r.datum);
        EXPECT_EQ(hlaseni.texty(), std::vector<std::string>{r.zprava});
        EXPECT_TRUE(v.List1.empty()) << r.zprava;
        EXPECT_FALSE(mp.blnVypocteno);
    }
}

// The calculation counts each payment's days once: the report and the printout both give
// them, a refused payment has none, and a new calculation starts without any.
TEST_F(VypocetPostupnyTest, EachRecordedPaymentKeepsTheDaysItWasCountedFor) {
    dluh("10000", splatnost, pozice::ProcentRocne, "10");
    zaplat("4000", D(6, 4, 2005));
    // More than the 6000 left, so it is refused; an entry for it in dnyUhrad would put the days
    // out of step with the recorded payments.
    zaplat("7000", D(20, 4, 2005));
    zaplat("6000", D(13, 5, 2005));
    ASSERT_TRUE(mp.blnVypocteno);
    EXPECT_EQ(hlaseni.texty(), std::vector<std::string>{"Nesprávně zadaná hodnota částečné platby !"});
    // The days run from the due day, not from the previous payment: 1.3. to 6.4. is 36, 1.3. to
    // 13.5. is 73.
    EXPECT_EQ(v.dnyUhrad, (std::vector<long>{36, 73}));
    for (const char* dnu : {"\r\nPočet dnů prodlení:\t\t36\r\n", "\r\nPočet dnů prodlení:\t\t73\r\n"})
        EXPECT_NE(okno.report.find(dnu), std::string::npos) << dnu;

    PrintSurface p;
    vytiskniPostupny(p, mp, v, pozice::ProcentRocne, rs);
    std::vector<std::pair<int, std::string>> dny;
    // Picks the lines made of exactly two runs, label and value, and keeps the value's column with
    // its text; the blanks round the number are part of what is printed.
    for (const auto& r : p.dokument().radky)
        if (r.behy.size() == 2 && r.behy[0].text == "Počet dnů prodlení:") dny.emplace_back(r.behy[1].sloupec, r.behy[1].text);
    EXPECT_EQ(dny, (std::vector<std::pair<int, std::string>>{{65, " 36 "}, {65, " 73 "}}));

    mp.blnVypocteno = false;
    v.novy();
    EXPECT_TRUE(v.dnyUhrad.empty());
}

// The total adds every interest item once, in list order: also after a new calculation,
// which totals its own items only.
TEST_F(VypocetPostupnyTest, EveryCalculationTotalsItsOwnInterestItems) {
    dluh("10000", splatnost, pozice::ProcentRocne, "10");
    zaplat("4000", D(6, 4, 2005));
    zaplat("6000", D(13, 5, 2005));
    ASSERT_EQ(v.List5, std::vector<std::string>{kc("159,45")});

    mp.blnVypocteno = false;
    v.novy();
    // 1000 at 10 % gives 9,86 for 36 days, 20 for 73 and 28,22 for 103, together 58,08. Had the
    // items of the first calculation stayed in the lists, its 159,45 would be in the sum.
    dluh("3000", splatnost, pozice::ProcentRocne, "10");
    zaplat("1000", D(6, 4, 2005));
    EXPECT_TRUE(v.List5.empty()) << "one item is no total yet";
    zaplat("1000", D(13, 5, 2005));
    EXPECT_EQ(v.List4, (std::vector<std::string>{"9,86", "20"}));
    EXPECT_EQ(v.List5, std::vector<std::string>{kc("29,86")}) << "the running total while incomplete";
    EXPECT_FALSE(mp.blnVypocteno);
    zaplat("1000", D(12, 6, 2005));
    ASSERT_TRUE(mp.blnVypocteno);
    EXPECT_EQ(v.List4, (std::vector<std::string>{"9,86", "20", "28,22"}));
    EXPECT_EQ(v.List5, std::vector<std::string>{kc("58,08")});
    EXPECT_EQ(formatCurrency(mp.curUrokCelkem, rs), kc("58,08"));
    EXPECT_NE(okno.report.find("\r\nÚrok z prodlení celkem\t" + kc("58,08")), std::string::npos);
}
