// A row of a table gives the single calculation's figures for the same inputs: the
// same calculation class the window runs, on a window without widgets.
#include "DavkaSupport.h"
#include "OknoJednotlivehoBezWidgetu.h"
#include "TestSupport.h"
#include "TextForms.h"
#include "VypocetJednotlivy.h"

#include <gtest/gtest.h>

using namespace kalvion;
using namespace kalvion::davka;
using kalvion::test::D;

namespace {

struct Oznameni : RepoOznameni {
    void spustTmrRepo(bool) override { ++volani; }
    int volani = 0;
};

struct Jednotlivy {
    ModPromenne mp;
    RegionalSettings rs = RegionalSettings::czech();
    test::RecordingHlaseni h;
    test::ManualClock clock;
    Oznameni o;
    OknoJednotlivehoBezWidgetu okno;
    frmPocitejCNB cnb{mp.sngPrvniSazba, rs, h};
    frmPocitejRepo repo{{mp.blnJednotlivy, mp.curDluh, mp.dblPenale}, rs, clock, h, o};
    VypocetJednotlivy v{mp, rs, h, okno};

    Jednotlivy(const std::string& zaokrouhleni) {
        mp.varZaokrouhlit = zaokrouhleni;
        mp.blnJednotlivy = true;
        cnb.Form_Load(KALVION_DATA_DIR, D(18, 12, 2026));
        repo.Form_Load(KALVION_DATA_DIR);
        v.setEngines(&cnb, &repo);
    }
    // Typed in as a user would; the repo kind's deferred steps run.
    void spocti(const std::string& castka, Date s, Date z, int druh, const std::string& sazba) {
        okno.c = castka;
        okno.s = s;
        okno.z = z;
        okno.zvolDruh(druh);
        okno.r = sazba;
        v.VypocitejJednotlivy();
        clock.advance(100);
        if (o.volani > 0) v.tmrRepo_Timer();
    }
};

struct Radek {
    std::string castka;
    Date splatnost, zaplaceni;
    int druh;
    std::string sazba;
};

// The row through the table's calculation (with the kind and rate of the table) and
// through the window's (with its own), and what both show compared.
void porovnej(VypocetRadku& radek, VysledekRadku& v, const Radek& r, const std::string& druhTabulky,
              Jednotlivy& okno, int druhOkna, const std::string& sazbaOkna) {
    const auto cz = RegionalSettings::czech();
    const std::string s = textDatum(r.splatnost, cz), z = textDatum(r.zaplaceni, cz);
    radek.spocti({r.castka, s, z, druhTabulky, r.sazba}, v);
    ASSERT_EQ(v.chyba, "");
    okno.spocti(r.castka, r.splatnost, r.zaplaceni, druhOkna, sazbaOkna);
    ASSERT_TRUE(okno.mp.blnVypocteno);
    ASSERT_TRUE(okno.h.zpravy.empty() || okno.h.zpravy[0].text.starts_with("Měním"));
    EXPECT_EQ(std::to_string(v.dny), okno.okno.dny);
    EXPECT_EQ(v.urok, okno.mp.dblPenale) << "to the last bit";
    EXPECT_EQ(v.celkem, okno.mp.curPenaleDluh);
    EXPECT_EQ(formatCurrency(v.urok, cz), okno.okno.penale);
    EXPECT_EQ(formatCurrency(v.celkem, cz), okno.okno.penaleDluh);
}

} // namespace

TEST(DavkaJakoOkno, EveryKindAndRuleGivesTheWindowsFigures) {
    const Radek radky[] = {
        {"1 000", D(1, 3, 2005), D(11, 3, 2005), 0, "0,05"},
        {"10 000", D(1, 3, 2005), D(31, 3, 2005), 1, "8,5"},
        {"1 234 567,89", D(17, 1, 2019), D(3, 9, 2021), 1, "10,3"},
        {"5 432,1", D(1, 3, 2005), D(11, 3, 2005), 2, "0,5"},
        {"98 765,43", D(30, 6, 2012), D(2, 1, 2020), 3, "73"},
        {"10 000", D(23, 12, 1998), D(22, 1, 1999), 4, ""},
        {"77 777,77", D(28, 1, 2005), D(27, 4, 2005), 4, ""},
        {"10 000", D(10, 5, 2005), D(20, 8, 2005), 5, ""},
        {"250 000", D(2, 1, 2006), D(31, 12, 2025), 5, ""},      // 40 half-years
        {"3 333,33", D(30, 6, 2008), D(1, 7, 2018), 5, ""},       // a first period of no days
        {"10 000", D(27, 4, 2005), D(30, 6, 2005), 5, ""},        // the discount kind, switched
        {"10 000", D(28, 4, 2005), D(30, 6, 2005), 4, ""},        // the repo kind, switched
        {"999 999 999,99", D(31, 12, 2007), D(1, 1, 2017), 5, ""},
    };
    for (const char* zaokrouhleni : {"NE", "halere", "koruny"}) {
        VolbyVypoctu volby;
        volby.zaokrouhleni = zaokrouhleni;
        VypocetRadku radek(test::dodaneSazby(), volby);
        for (const auto& r : radky) {
            SCOPED_TRACE(r.castka + " " + textDatum(r.splatnost, RegionalSettings::czech()) + " kind " +
                         std::to_string(r.druh) + " " + zaokrouhleni);
            Jednotlivy okno(zaokrouhleni);
            VysledekRadku v;
            porovnej(radek, v, r, std::to_string(r.druh), okno, r.druh, r.sazba);
            if (okno.okno.index <= pozice::Diskontni) {
                ASSERT_TRUE(v.sazba);
                EXPECT_EQ(*v.sazba, okno.mp.sngSazba);
            } else {
                EXPECT_FALSE(v.sazba) << "the half-year rule has no one rate";
            }
        }
    }
}

// The statutory kind of a table is the window's statutory kind, the repo kind for the
// half-year rule of 2005–2010.
TEST(DavkaJakoOkno, TheStatutoryKindIsTheKindItMirrors) {
    const Radek radky[] = {
        {"10 000", D(22, 12, 1998), D(21, 1, 1999), 6, ""},
        // (due 27.4.2005, the first day of the rule, the window's repo kind would switch
        // to the discount kind: its figure 166,58 Kč is among the literal ones)
        {"10 000", D(28, 4, 2005), D(30, 6, 2005), 6, ""},
        {"123 456,78", D(29, 6, 2010), D(1, 1, 2015), 6, ""},
        {"123 456,78", D(30, 6, 2010), D(1, 1, 2015), 6, ""},
        {"123 456,78", D(29, 6, 2013), D(1, 1, 2015), 6, ""},
        {"123 456,78", D(30, 6, 2013), D(1, 1, 2015), 6, ""},
        {"123 456,78", D(31, 12, 2013), D(1, 1, 2015), 6, ""},
        {"100 000", D(15, 3, 2022), D(10, 2, 2024), 6, ""},
    };
    const auto cz = RegionalSettings::czech();
    for (const char* zaokrouhleni : {"NE", "halere", "koruny"}) {
        VolbyVypoctu volby;
        volby.zaokrouhleni = zaokrouhleni;
        VypocetRadku radek(test::dodaneSazby(), volby);
        for (const auto& r : radky) {
            SCOPED_TRACE(textDatum(r.splatnost, cz) + " " + zaokrouhleni);
            const auto zs = stanovZakonnouSazbu(r.splatnost, test::dodaneSazby().repo, test::dodaneSazby().cnb, cz);
            Jednotlivy okno(zaokrouhleni);
            VysledekRadku v;
            if (zs.pololetni()) {
                porovnej(radek, v, r, std::to_string(r.druh), okno, pozice::Repo, "");
                EXPECT_FALSE(v.sazba);
                EXPECT_EQ(v.zaklad, zs.pravniPredpis);
            } else {
                porovnej(radek, v, r, std::to_string(r.druh), okno, pozice::Zakonny, "");
                ASSERT_TRUE(v.sazba);
                EXPECT_EQ(*v.sazba, okno.mp.sngSazba);
                EXPECT_EQ(v.zaklad, zs.sazbaStanovena + ", " + zs.pravniPredpis);
            }
        }
    }
}
