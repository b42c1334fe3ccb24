// The kind "Zákonný úrok z prodlení" in the single calculation: the rule in force on the
// first day of the delay, through the real window.
#include "JednotlivyFixture.h"
#include "DruhySazby.h"
#include "ZakonnaSazba.h"

namespace {

using namespace kalvion;

std::string kc(const std::string& castka) { return castka + nb + "Kč"; }
std::string radekReportu(const std::string& popis, const std::string& hodnota) {
    return "\t" + popis + "\t" + hodnota + "\r\n";
}

// The report of a fixed statutory rate: the form of the rate kinds with the two lines
// that say how the rate was fixed and by which regulation.
struct Pevna {
    QDate splatnost, zaplaceni;
    const char* castka;
    const char* dny;
    const char* sazba; // as the rate input shows it
    const char* stanovena;
    std::string_view predpis;
    std::string penale, celkem, dluh;

    std::string report() const {
        return "Podklady pro výpočet úroku z prodlení\r\n" + hvezdy + "\r\n" +
               radekReportu("Úrok z prodlení ode dne:", splatnost.addDays(1).toString("d.M.yyyy").toStdString()) +
               radekReportu("Úrok z prodlení ke dni:", zaplaceni.toString("d.M.yyyy").toStdString()) +
               radekReportu("Počet dnů prodlení:", dny) +
               radekReportu("Úroková sazba:", std::string(sazba) + " % ročně") +
               radekReportu("Sazba stanovena:", stanovena) + radekReportu("Právní předpis:", std::string(predpis)) +
               radekReportu("Dlužná částka:", kc(dluh)) + radekReportu("Úrok z prodlení", kc(penale)) +
               radekReportu("Úrok z prodlení + dlužná částka", kc(celkem)) + hvezdy + "\r\n";
    }
};

// 100 000 Kč due 15.3.2022 and paid 10.2.2024: 11,75 % for 697 days.
const Pevna priklad{{2022, 3, 15}, {2024, 2, 10}, "100000", "697", "11,75",
                    "repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b.", zakonna::NV351,
                    "22" + nb + "437,67", "122" + nb + "437,67", "100" + nb + "000,00"};

struct ZakonnyTest : JednotlivyTest {
    void SetUp() override {
        JednotlivyTest::SetUp();
        vyberDruh(pozice::Zakonny);
    }
    void spocti(QDate splatnost, QDate zaplaceni, const QString& dluh) {
        castka()->clear();
        data(splatnost, zaplaceni);
        napis(castka(), dluh);
    }
    std::string stav() { return hlavni->textMsg().toStdString(); }
};

} // namespace

TEST_F(ZakonnyTest, TheKindIsTheSeventhEntryAndTakesNoTypedRate) {
    EXPECT_EQ(druh()->itemText(pozice::Zakonny), "Zákonný úrok z prodlení");
    EXPECT_EQ(stav(), "Vybraná sazba : Zákonný úrok z prodlení");
    EXPECT_FALSE(sazba()->isEnabled());
    EXPECT_EQ(sazba()->text(), "");
    // Another kind gives the input back, empty.
    vyberDruh(pozice::ProcentDenne);
    EXPECT_TRUE(sazba()->isEnabled());
    EXPECT_EQ(sazba()->text(), "");
}

TEST_F(ZakonnyTest, AFixedRateForEachRuleAndItsBoundaries) {
    const Pevna pripady[] = {
        // D0 = 23.12.1998: twice the discount rate of that day
        {{1998, 12, 22}, {1998, 12, 31}, "10000", "9", "15", "2 × diskontní sazba ČNB 7,5 % k 23.12.1998",
         zakonna::NV142, "36,99", "10" + nb + "036,99", "10" + nb + "000,00"},
        // D0 = 27.4.2005, the last day of the discount rule: 2 × 1 %; no switch to the repo kind
        {{2005, 4, 26}, {2005, 6, 30}, "10000", "65", "2", "2 × diskontní sazba ČNB 1 % k 27.4.2005",
         zakonna::NV142, "35,62", "10" + nb + "035,62", "10" + nb + "000,00"},
        // D0 = 1.7.2010: the first fixed repo rate, + 7
        {{2010, 6, 30}, {2010, 12, 31}, "10000", "184", "7,75", "repo sazba ČNB 0,75 % k 1.7.2010 + 7 p.b.",
         zakonna::NV33, "390,68", "10" + nb + "390,68", "10" + nb + "000,00"},
        // D0 = 30.6.2013: still + 7
        {{2013, 6, 29}, {2013, 12, 31}, "10000", "185", "7,05", "repo sazba ČNB 0,05 % k 1.1.2013 + 7 p.b.",
         zakonna::NV33, "357,33", "10" + nb + "357,33", "10" + nb + "000,00"},
        // D0 = 1.7.2013: + 8 by the amendment of 2013
        {{2013, 6, 30}, {2013, 12, 31}, "10000", "184", "8,05", "repo sazba ČNB 0,05 % k 1.7.2013 + 8 p.b.",
         zakonna::NV180, "405,81", "10" + nb + "405,81", "10" + nb + "000,00"},
        // D0 = 1.1.2014: the regulation in force since
        {{2013, 12, 31}, {2014, 6, 30}, "10000", "181", "8,05", "repo sazba ČNB 0,05 % k 1.1.2014 + 8 p.b.",
         zakonna::NV351, "399,19", "10" + nb + "399,19", "10" + nb + "000,00"},
        // The law's 8,05 % and 7,05 %, not the singles nearest to them (1,4249997… Kč, and
        // 2,56 Kč more over thirteen years). The debt with the interest adds the interest
        // as money, to four places (1,4250), before it is shown to two.
        {{2013, 12, 22}, {2014, 1, 13}, "293,69", "22", "8,05", "repo sazba ČNB 0,05 % k 1.7.2013 + 8 p.b.",
         zakonna::NV180, "1,42", "295,12", "293,69"},
        {{2013, 3, 24}, {2026, 12, 25}, "97551424,24", "5024", "7,05", "repo sazba ČNB 0,05 % k 1.1.2013 + 7 p.b.",
         zakonna::NV33, "94" + nb + "662" + nb + "833,03", "192" + nb + "214" + nb + "257,27",
         "97" + nb + "551" + nb + "424,24"},
        priklad,
    };
    for (const auto& c : pripady) {
        spocti(c.splatnost, c.zaplaceni, c.castka);
        const std::string kde = c.splatnost.toString("d.M.yyyy").toStdString();
        EXPECT_EQ(text("lblPocetDnu").toStdString(), c.dny) << kde;
        EXPECT_EQ(sazba()->text().toStdString(), c.sazba) << kde << ": the rate input shows the rate";
        EXPECT_FALSE(sazba()->isEnabled()) << kde;
        EXPECT_EQ(penale(), kc(c.penale)) << kde;
        EXPECT_EQ(penaleDluh(), kc(c.celkem)) << kde;
        EXPECT_EQ(report(), c.report()) << kde;
        EXPECT_TRUE(p->mp.blnVypocteno) << kde;
        EXPECT_EQ(druh()->currentIndex(), pozice::Zakonny) << kde << ": the kind never switches";
    }
    EXPECT_DOUBLE_EQ(p->mp.dblPenale, 22437.671232876712); // unrounded: 100 000 Kč × 11,75 % × 697/365
    EXPECT_EQ(p->mp.curPenaleDluh.raw(), 1224376712);
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(ZakonnyTest, TheThreeRoundingModesAsForAYearlyRate) {
    const std::pair<const char*, std::string> rezimy[] = {
        {"NE", "22" + nb + "437,67"}, {"halere", "22" + nb + "437,70"}, {"koruny", "22" + nb + "438,00"}};
    for (const auto& [rezim, cekane] : rezimy) {
        p->mp.varZaokrouhlit = rezim;
        spocti(priklad.splatnost, priklad.zaplaceni, priklad.castka);
        EXPECT_EQ(penale(), kc(cekane)) << rezim;
        EXPECT_NE(report().find("\tÚrok z prodlení\t" + kc(cekane) + "\r\n"), std::string::npos) << rezim;
    }
}

TEST_F(ZakonnyTest, ARefusalEmptiesTheResultAndSaysWhyInTheStatusLineOnly) {
    struct Odmitnuti {
        QDate splatnost, zaplaceni;
        std::string_view text;
    };
    const Odmitnuti pripady[] = {
        {{1994, 7, 13}, {1994, 12, 31}, zakonna::PredRokem1994},  // D0 = 14.7.1994
        {{1994, 7, 14}, {1994, 12, 31}, zakonna::DiskontniNeznama}, // D0 = 15.7.1994, a gap of cnb.dat
        {{2000, 1, 1}, {2000, 3, 1}, zakonna::DiskontniNeznama},    // the gap of 1999–2004
        {{2026, 12, 31}, {2027, 3, 31}, zakonna::RepoNeznama},      // a half-year beyond repo.dat
    };
    for (const auto& c : pripady) {
        const std::string kde = c.splatnost.toString("d.M.yyyy").toStdString();
        spocti(priklad.splatnost, priklad.zaplaceni, priklad.castka);
        ASSERT_EQ(penale(), kc(priklad.penale));
        // The new dates as a user sets them: the labels keep no figure of the old ones.
        data(c.splatnost, c.zaplaceni);
        EXPECT_EQ(stav(), c.text) << kde;
        EXPECT_EQ(penale(), "") << kde;
        EXPECT_EQ(penaleDluh(), "") << kde;
        EXPECT_EQ(report(), "") << kde;
        EXPECT_EQ(sazba()->text(), "") << kde << ": no rate to show";
        EXPECT_FALSE(p->mp.blnVypocteno) << kde;
        // Every further keystroke refuses again, without a message box.
        castka()->clear();
        napis(castka(), "12345");
        EXPECT_EQ(stav(), c.text) << kde;
        EXPECT_EQ(penale(), "") << kde;
        EXPECT_EQ(text("lblPocetDnu").toStdString(),
                  std::to_string(c.splatnost.daysTo(c.zaplaceni)))
            << kde;
        EXPECT_TRUE(zpravy().empty()) << kde;
        QTest::mouseClick(prvek<QPushButton>("cmdTiskVyp"), Qt::LeftButton);
        EXPECT_EQ(zpravy(), std::vector<std::string>{"Výpočet ještě není dokončen, nelze tisknout"}) << kde;
        p->sluzby.zpravy.clear();
    }
}

TEST_F(ZakonnyTest, TheHalfYearRuleRunsAsTheRepoKindAndNamesItsRegulation) {
    // D0 = 28.4.2005: the first day of the half-year rule; 9,5 % for 64 days.
    data(QDate(2005, 4, 27), QDate(2005, 6, 30));
    napis(castka(), "10000");
    pockejNaRepo(okno);
    EXPECT_TRUE(zpravy().empty()) << "no switch of the kind, no message";
    EXPECT_EQ(druh()->currentIndex(), pozice::Zakonny);
    EXPECT_EQ(sazba()->text(), "") << "a rate per half-year, none for the whole delay";
    EXPECT_EQ(penale(), kc("166,58"));
    const std::string dluh = kc("10" + nb + "000,00");
    EXPECT_EQ(report(), "Podklady pro výpočet úroku z prodlení\r\n" + hvezdy + "\r\n" +
                            radekReportu("Úrok z prodlení ode dne:", "28.4.2005") +
                            radekReportu("Úrok z prodlení ke dni:", "30.6.2005") + radekReportu("Dlužná částka:", dluh) +
                            radekReportu("Počet dnů prodlení:", "64") + radekReportu("Úroková sazba:", "9,5 %") +
                            radekReportu("Úrok z prodlení", kc("166,58")) + "\r\n\r\n" +
                            radekReportu("Úrok z prodlení celkem", kc("166,58")) +
                            radekReportu("Úrok z prodlení + dlužná částka", kc("10" + nb + "166,58")) +
                            radekReportu("Právní předpis:", std::string(zakonna::NV163)) + hvezdy + "\r\n");
    EXPECT_TRUE(p->mp.blnVypocteno);

    // D0 = 30.6.2010, the last day of the rule: two half-years with their own rates.
    data(QDate(2010, 6, 29), QDate(2010, 12, 31));
    pockejNaRepo(okno);
    EXPECT_EQ(okno->repoEngine()->lstUrok, (std::vector<std::string>{"8", "7,75"}));
    EXPECT_NE(report().find(radekReportu("Právní předpis:", std::string(zakonna::NV163))), std::string::npos);
    EXPECT_EQ(report().find("Sazba stanovena"), std::string::npos);

    // The next day the fixed rate takes over, and the rate input shows it.
    data(QDate(2010, 6, 30), QDate(2010, 12, 31));
    EXPECT_EQ(sazba()->text(), "7,75");
    EXPECT_EQ(penale(), kc("390,68"));
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(ZakonnyTest, TheRepoKindKeepsItsCalculationAndHintsAtTheStatutoryKindFromJuly2010) {
    vyberDruh(pozice::Repo);
    data(priklad.splatnost, priklad.zaplaceni);
    napis(castka(), "100000");
    pockejNaRepo(okno);
    EXPECT_EQ(penale(), kc("25" + nb + "753,42")) << "the half-year rule, as the repo kind always computed";
    EXPECT_EQ(stav(), zakonna::ZvolteZakonny);
    EXPECT_TRUE(zpravy().empty());

    // D0 = 30.6.2010 is still the half-year rule's: no hint over the amount's own.
    druh()->setFocus();
    castka()->clear();
    data(QDate(2010, 6, 29), QDate(2010, 12, 31));
    napis(castka(), "100000");
    pockejNaRepo(okno);
    EXPECT_EQ(stav(), "Zadejte dlužnou částku");
    // The next day, typed over the due date, brings the hint at its last key.
    napisDatum("dtpSplatnost", QDate(2010, 6, 30));
    pockejNaRepo(okno);
    EXPECT_EQ(stav(), zakonna::ZvolteZakonny);
}

TEST_F(ZakonnyTest, NewCalculationCopyAndInvoiceAsForTheOtherKinds) {
    spocti(priklad.splatnost, priklad.zaplaceni, priklad.castka);
    QTest::keyClick(castka(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(p->sluzby.schranka.toStdString(), priklad.report());

    QTest::mouseClick(prvek<QPushButton>("cmdNovy"), Qt::LeftButton);
    EXPECT_EQ(castka()->text(), "");
    EXPECT_EQ(penale(), "");
    EXPECT_EQ(penaleDluh(), "");
    EXPECT_EQ(report(), "");
    EXPECT_FALSE(p->mp.blnVypocteno);
    EXPECT_EQ(sazba()->text(), "11,75") << "as the discount kind, the disabled input shows the rate again";
    EXPECT_EQ(druh()->currentIndex(), pozice::Zakonny);
    QTest::mouseClick(prvek<QPushButton>("cmdTiskFa"), Qt::LeftButton);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Výpočet ještě není dokončen, nelze tisknout"});
}

TEST_F(ZakonnyTest, TheLabelsNeverKeepAFigureOfEarlierInputs) {
    spocti(priklad.splatnost, priklad.zaplaceni, priklad.castka);
    ASSERT_EQ(penale(), kc(priklad.penale));
    // An amount being retyped.
    castka()->clear();
    EXPECT_EQ(penale(), "");
    EXPECT_EQ(report(), "");
    EXPECT_FALSE(p->mp.blnVypocteno);
    napis(castka(), "100000");
    EXPECT_EQ(penale(), kc(priklad.penale));

    // A payment date on the due date: the date message, and no figure of the old dates.
    napisDatum("dtpZaplaceni", priklad.splatnost);
    EXPECT_EQ(okno->oznameni(), "Datum zaplacení je chybně zadáno");
    EXPECT_EQ(penale(), "");
    EXPECT_EQ(penaleDluh(), "");

    // The half-year rule: nothing shown while its engine works, then its own figure.
    data(QDate(2005, 4, 27), QDate(2005, 6, 30));
    EXPECT_EQ(penale(), "");
    EXPECT_FALSE(p->mp.blnVypocteno);
    pockejNaRepo(okno);
    EXPECT_EQ(penale(), kc("1" + nb + "665,75"));
    EXPECT_TRUE(zpravy().empty()) << "no box while the dates are typed";
}

TEST_F(ZakonnyTest, AHalfYearRequestStillPendingGivesWayToTheNextDates) {
    // A due date typed on through a year of the half-year rule: the engine's step of the
    // earlier date must not overwrite the fixed rate of the later one, nor a refusal.
    const std::pair<QDate, std::string> dalsi[] = {{QDate(2010, 6, 30), kc("3" + nb + "906,85")},
                                                   {QDate(1994, 7, 13), ""}};
    auto* tmrRepo = okno->findChild<QTimer*>("tmrRepo");
    ASSERT_TRUE(tmrRepo);
    for (const auto& [splatnost, cekane] : dalsi) {
        castka()->clear();
        data(QDate(2008, 6, 30), QDate(2010, 12, 31));
        napis(castka(), "100000");
        ASSERT_TRUE(okno->repoEngine()->casovac().isActive()) << "the half-year request is pending";
        napisDatum("dtpSplatnost", splatnost);
        POCKEJ_NA(!okno->repoEngine()->casovac().isActive() && !tmrRepo->isActive());
        EXPECT_EQ(penale(), cekane) << splatnost.toString("d.M.yyyy").toStdString();
        EXPECT_EQ(druh()->currentIndex(), pozice::Zakonny);
    }
}
