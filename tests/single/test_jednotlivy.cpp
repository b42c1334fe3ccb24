/*
 * Drives the single-calculation window with keys, clicks and dates, then checks the figures on
 * screen, the report text and the shared state in p->mp. Kinds 0–4 are computed at once as input
 * changes, while the repo kind finishes in a deferred step, so tests call pockejNaRepo() before
 * they read its result. p->mp.blnVypocteno tells whether the figures match the current input, and
 * printing, copying and the invoice depend on it. Refusals go to the notice line, the status line
 * or a message box, and the tests tell these apart. Two derived fixtures change the surroundings:
 * one has an empty discount rate file, the other English regional settings.
 */
#include "DruhySazby.h"
#include "JednotlivyFixture.h"
#include "QtRegional.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// The report of a kind 0–4 result, line by line.
std::string reportDruhu(const std::string& od, const std::string& doDne, const std::string& dny,
                        const std::string& sazba, const std::string& dluh, const std::string& urok,
                        const std::string& celkem) {
    // Computes nothing: the caller passes finished texts, so the expected report stays independent
    // of the program's own formatting. The first date is the day after the due date: due on
    // 1.3.2005, interest runs from 2.3. to 31.3., both included, which is 30 days. The rate comes
    // with its unit.
    return "Podklady pro výpočet úroku z prodlení\r\n" + hvezdy + "\r\n" +
           "\tÚrok z prodlení ode dne:\t" + od + "\r\n" +
           "\tÚrok z prodlení ke dni:\t" + doDne + "\r\n" +
           "\tPočet dnů prodlení:\t" + dny + "\r\n" +
           "\tÚroková sazba:\t" + sazba + "\r\n" +
           "\tDlužná částka:\t" + dluh + "\r\n" +
           "\tÚrok z prodlení\t" + urok + "\r\n" +
           "\tÚrok z prodlení + dlužná částka\t" + celkem + "\r\n" + hvezdy + "\r\n";
}

// The pair used by most rate tests: 30 days, so 10 000 at 8,5 % a year gives 10 000 × 8,5 / 100 ×
// 30 / 365 = 69,8630.
const QDate d1_3_2005(2005, 3, 1), d31_3_2005(2005, 3, 31);

} // namespace

TEST_F(JednotlivyTest, OpensWithItsDefaultsCaptionsAndFlags) {
    EXPECT_EQ(okno->windowTitle(), "Jednotlivý výpočet");
    EXPECT_EQ(prvek<PoleDatumu>("dtpSplatnost")->date(), QDate(2026, 2, 28));
    EXPECT_EQ(prvek<PoleDatumu>("dtpZaplaceni")->date(), QDate(2026, 3, 15));
    EXPECT_EQ(druh()->currentText(), "% ročně");
    EXPECT_EQ(druh()->count(), 7);
    EXPECT_EQ(druh()->itemText(6), "Zákonný úrok z prodlení");
    EXPECT_EQ(druh()->itemText(2), "‰ denně");
    // 28 February to 15 March 2026 is 15 days: the due date itself is not counted, the payment
    // date is.
    EXPECT_EQ(text("lblPocetDnu"), "15");
    EXPECT_EQ(hlavni->textMsg(), "Datum vyberte klepnutím na šipku, nebo přepište ručně")
        << "the due date has the focus after opening";
    EXPECT_EQ(text("lblPopis(0)"), "Zadejte datum splatnosti faktury");
    EXPECT_EQ(text("lblPopis(7)"), "Výše sazby");
    EXPECT_EQ(prvek<QPushButton>("cmdNovy")->text(), "Nový &výpočet");
    EXPECT_EQ(prvek<QPushButton>("cmdTiskFa")->text(), "Tisk &faktury");
    // blnJednotlivy holds while the window is open; blnOtevrenJednotlivy stays set after it
    // closes, as the closing test checks.
    EXPECT_TRUE(p->mp.blnJednotlivy);
    EXPECT_TRUE(p->mp.blnOtevrenJednotlivy);
    EXPECT_FALSE(p->mp.blnVypocteno);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
    EXPECT_TRUE(report().empty());
    EXPECT_EQ(hlavni->oblast()->subWindowList().at(0)->pos(), QPoint(0, 0));

    // The tab order a user walks.
    QWidget* w = prvek("dtpSplatnost");
    // Qt's focus chain also contains labels, unnamed inner widgets and Qt's own "qt_" children.
    // The inner loop steps over what Tab does not stop at or what has no name of its own, so the
    // twelve names collected are stops a user notices.
    QStringList poradi;
    for (int i = 0; i < 12; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            w = w->nextInFocusChain();
        poradi << w->objectName();
    }
    EXPECT_EQ(poradi, QStringList({"dtpSplatnost", "dtpZaplaceni", "txtDluznaCastka", "cboDruhSazby", "txtVyseSazby",
                                   "txtReport", "cmdNovy", "cmdTiskVyp", "cmdTiskFa", "cmdUpominka", "cmdVyzva",
                                   "cmdHelp"}));
}

TEST_F(JednotlivyTest, TypingADebtAndARateComputesUnderEachRoundingMode) {
    // The same 69,8630 in three modes: "NE" keeps the full value and rounds just the display,
    // "halere" rounds to tenths (69,90) and "koruny" to whole crowns (70,00). The member dbl is
    // the stored figure, which tells a rounded result from a rounded display.
    struct Mode { const char* rezim; std::string penale, celkem; double dbl; };
    const Mode modes[] = {
        {"NE", "69,86" + nb + "Kč", "10" + nb + "069,86" + nb + "Kč", 69.86301369863014},
        {"halere", "69,90" + nb + "Kč", "10" + nb + "069,90" + nb + "Kč", 69.9},
        {"koruny", "70,00" + nb + "Kč", "10" + nb + "070,00" + nb + "Kč", 70},
    };
    for (const auto& m : modes) {
        p->mp.varZaokrouhlit = m.rezim;
        // Writing varZaokrouhlit recomputes nothing by itself. A new calculation empties amount
        // and rate, so typing them again computes under the mode just set. It also resets the
        // payment date, which is why data() follows.
        okno->cmdNovy_Click();
        data(d1_3_2005, d31_3_2005);
        napis(castka(), "10000");
        napis(sazba(), "8,5");
        EXPECT_EQ(text("lblPocetDnu"), "30");
        EXPECT_EQ(penale(), m.penale) << m.rezim;
        EXPECT_EQ(penaleDluh(), m.celkem) << m.rezim;
        EXPECT_DOUBLE_EQ(p->mp.dblPenale, m.dbl);
        EXPECT_TRUE(p->mp.blnVypocteno);
        EXPECT_EQ(report(), reportDruhu("2.3.2005", "31.3.2005", "30", "8,5 % ročně", "10" + nb + "000,00" + nb + "Kč",
                                        m.penale, m.celkem));
    }
    // raw() counts ten-thousandths of a crown: 10 070 crowns, left by the last mode "koruny", is
    // 100 700 000.
    EXPECT_EQ(p->mp.curPenaleDluh.raw(), 100700000);
    p->mp.varZaokrouhlit = "NE";
    okno->cmdNovy_Click();
    data(d1_3_2005, d31_3_2005);
    napis(castka(), "10000");
    napis(sazba(), "8,5");
    EXPECT_EQ(p->mp.curPenaleDluh.raw(), 100698630) << "money keeps four decimals: 10 069,8630";
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

TEST_F(JednotlivyTest, EveryKindFormulaAndItsReportLine) {
    data(QDate(2005, 1, 1), QDate(2005, 1, 11)); // 10 days
    napis(castka(), "1000");
    napis(sazba(), "0,05");
    struct Kind { int index; const char* penale; const char* radek; };
    // With 1000 crowns, 10 days and the rate 0,05: percent a day gives 1000 × 0,05 / 100 × 10 = 5;
    // a year divides that by 365 to 0,0137; per mille gives a tenth of each, 0,50 and 0,00137, the
    // last shown as 0,00.
    const Kind kinds[] = {{0, "5,00", "0,05 % denně"}, {1, "0,01", "0,05 % ročně"}, {2, "0,50", "0,05 ‰ denně"},
                          {3, "0,00", "0,05 ‰ ročně"}};
    for (const auto& k : kinds) {
        vyberDruh(k.index);
        EXPECT_EQ(penale(), k.penale + nb + "Kč") << k.index;
        EXPECT_NE(report().find(std::string("\tÚroková sazba:\t") + k.radek + "\r\n"), std::string::npos) << k.index;
    }
    // Kind 3 was computed last. Its display is 0,00, so the stored figure alone can show that the
    // rate passed through single precision; with 0,05 as a double it would be 0,00136986301.
    EXPECT_DOUBLE_EQ(p->mp.dblPenale, 0.0013698630341111796) << "the rate 0,05 as a single, widened";
}

TEST_F(JednotlivyTest, TheKindSwitchesAtTheTwentyEighthOfApril2005) {
    // The first due date for which the repo rate applies; one day earlier the discount rate does.
    // Each half of the test picks the kind that does not fit and expects the window to replace it.
    data(QDate(2005, 4, 28), QDate(2005, 6, 30));
    napis(castka(), "10000");
    vyberDruh(kalvion::pozice::Diskontni);
    EXPECT_TRUE(zpravy().empty()) << "said in the notice line, no box amid the input";
    EXPECT_EQ(okno->oznameni(), "Měním na REPO sazbu");
    EXPECT_EQ(druh()->currentIndex(), kalvion::pozice::Repo);
    EXPECT_FALSE(sazba()->isEnabled());
    // The kind has already switched, but the repo figure arrives in a deferred step; the discount
    // figures further down need no such wait.
    pockejNaRepo(okno);
    EXPECT_EQ(penale(), "163,97" + nb + "Kč"); // 10 000 × 9,5 / 100 × 63 / 365 = 163,9726

    prvek<PoleDatumu>("dtpSplatnost")->setDate(QDate(2005, 4, 27));
    EXPECT_EQ(okno->oznameni(), "Měním na DISKONTNÍ sazbu");
    EXPECT_EQ(druh()->currentIndex(), kalvion::pozice::Diskontni);
    EXPECT_EQ(sazba()->text(), "2") << "the discount rate of 1,00 % doubled";
    // One day earlier means 64 days instead of 63, and 10 000 × 2 / 100 × 64 / 365 = 35,07.
    EXPECT_EQ(text("lblPocetDnu"), "64");
    EXPECT_EQ(report(), reportDruhu("28.4.2005", "30.6.2005", "64", "2 %", "10" + nb + "000,00" + nb + "Kč",
                                    "35,07" + nb + "Kč", "10" + nb + "035,07" + nb + "Kč"));

    // Choosing the repo kind for the earlier due date switches back at once.
    vyberDruh(kalvion::pozice::Repo);
    EXPECT_EQ(okno->oznameni(), "Měním na DISKONTNÍ sazbu");
    EXPECT_EQ(druh()->currentIndex(), kalvion::pozice::Diskontni);
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(JednotlivyTest, ARepoCalculationOverThreeHalfYearsRoundsTheTotalAfterEveryPeriod) {
    p->mp.varZaokrouhlit = "koruny";
    vyberDruh(kalvion::pozice::Repo);
    data(QDate(2005, 5, 10), QDate(2006, 1, 15));
    napis(castka(), "12345");
    pockejNaRepo(okno);
    // The periods: 163,8672 + 544,5329 + 45,6596. Rounded once the sum would be 754;
    // rounded after every period: 164, then 709, then 755.
    EXPECT_EQ(penale(), "755,00" + nb + "Kč");
    EXPECT_EQ(penaleDluh(), "13" + nb + "100,00" + nb + "Kč");
    EXPECT_DOUBLE_EQ(p->mp.dblPenale, 755);
    // One period of the repo report. Its interest is shown to two decimals even under "koruny", as
    // the rounding applies to the running total. Each period starts the day after the previous one
    // ends, and 51 + 184 + 15 gives the 250 days from 10.5.2005 to 15.1.2006.
    auto blok = [](const std::string& od, const std::string& doDne, const std::string& dny, const std::string& sazba,
                   const std::string& urok) {
        return "\tÚrok z prodlení ode dne:\t" + od + "\r\n\tÚrok z prodlení ke dni:\t" + doDne +
               "\r\n\tDlužná částka:\t12" + nb + "345,00" + nb + "Kč\r\n\tPočet dnů prodlení:\t" + dny +
               "\r\n\tÚroková sazba:\t" + sazba + " %\r\n\tÚrok z prodlení\t" + urok + nb + "Kč\r\n\r\n";
    };
    EXPECT_EQ(report(), "Podklady pro výpočet úroku z prodlení\r\n" + hvezdy + "\r\n" +
                            blok("11.5.2005", "30.6.2005", "51", "9,5", "163,87") +
                            blok("1.7.2005", "31.12.2005", "184", "8,75", "544,53") +
                            blok("1.1.2006", "15.1.2006", "15", "9", "45,66") + "\r\n" +
                            "\tÚrok z prodlení celkem\t755,00" + nb + "Kč\r\n" +
                            "\tÚrok z prodlení + dlužná částka\t13" + nb + "100,00" + nb + "Kč\r\n" + hvezdy + "\r\n");
    EXPECT_EQ(p->mp.sngSazba, 0.f) << "the repo kind leaves the rate alone";
    EXPECT_TRUE(p->mp.blnVypocteno);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

TEST_F(JednotlivyTest, FiveDigitsTypedQuicklyWithTheRepoKindEndInOneResult) {
    vyberDruh(kalvion::pozice::Repo);
    data(QDate(2025, 1, 10), QDate(2025, 9, 20));
    castka()->setFocus();
    // Keys come 5 ms apart, so new input arrives while the calculation for the shorter amount may
    // still be pending.
    QTest::keyClicks(castka(), "12345", Qt::NoModifier, 5);
    pockejNaRepo(okno);
    // Two entries for the two half-years: nothing from the amounts 1, 12, 123 or 1234 may be left
    // in the list. The total checked below adds figures already rounded to four decimals; the
    // unrounded sum is about 927,39699 and would miss the tolerance of 1e-9.
    EXPECT_EQ(okno->repoEngine()->lstPenale.size(), 2u);
    // 12 345 × 11 / 100 × 171 / 365 = 636,1903 and 12 345 × 10,5 / 100 × 82 / 365 = 291,2067
    EXPECT_NEAR(p->mp.dblPenale, 927.397, 1e-9);
    EXPECT_EQ(penale(), "927,40" + nb + "Kč");
    std::size_t bloky = 0;
    // Each period block contains "ode dne:" once, so the hits count the blocks. The ++i moves past
    // the hit just found; without it the search would find the same one for ever.
    for (std::size_t i = 0; (i = report().find("ode dne:", i)) != std::string::npos; ++i) ++bloky;
    EXPECT_EQ(bloky, 2u);
}

TEST_F(JednotlivyTest, AnEmptiedAmountOrAPendingRepoStepMakesPrintCopyAndInvoiceRefuse) {
    data(d1_3_2005, d31_3_2005);
    napis(castka(), "10000");
    napis(sazba(), "8,5");
    ASSERT_TRUE(p->mp.blnVypocteno);
    castka()->clear();
    EXPECT_FALSE(p->mp.blnVypocteno);
    EXPECT_EQ(penale(), "69,86" + nb + "Kč") << "the previous figures stay on screen";
    // Two menu commands and two buttons, in the order of the messages expected below. Copying has
    // a text of its own; the three others share one.
    hlavni->findChild<QAction*>("mnuTiskVypoctu")->trigger();
    hlavni->findChild<QAction*>("mnuKopirovat")->trigger();
    QTest::mouseClick(prvek<QPushButton>("cmdTiskFa"), Qt::LeftButton);
    QTest::mouseClick(prvek<QPushButton>("cmdTiskVyp"), Qt::LeftButton);
    const std::string neni = "Výpočet ještě není dokončen, nelze tisknout";
    EXPECT_EQ(zpravy(), (std::vector<std::string>{neni, "Zadání nelze kopírovat, není úplné", neni, neni}));
    // The refusal comes before a dialog is opened.
    EXPECT_EQ(p->sluzby.dialogu, 0);

    // A rate still being typed: the new dates and days count, the old interest does not.
    napis(castka(), "10000");
    ASSERT_TRUE(p->mp.blnVypocteno);
    sazba()->clear();
    EXPECT_FALSE(p->mp.blnVypocteno);
    napis(sazba(), "8,5");
    EXPECT_TRUE(p->mp.blnVypocteno);

    // The repo kind while its deferred step is pending.
    p->sluzby.zpravy.clear();
    data(QDate(2005, 5, 10), QDate(2005, 8, 20));
    vyberDruh(kalvion::pozice::Repo);
    pockejNaRepo(okno);
    ASSERT_TRUE(p->mp.blnVypocteno);
    // A changed date clears blnVypocteno at once, although the new figures come later. Copying in
    // that gap has to refuse, or the clipboard would get a report for the old payment date.
    prvek<PoleDatumu>("dtpZaplaceni")->setDate(QDate(2005, 9, 20));
    EXPECT_FALSE(p->mp.blnVypocteno);
    hlavni->findChild<QAction*>("mnuKopirovat")->trigger();
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Zadání nelze kopírovat, není úplné"});
    pockejNaRepo(okno);
    EXPECT_TRUE(p->mp.blnVypocteno);
    hlavni->findChild<QAction*>("mnuKopirovat")->trigger();
    EXPECT_EQ(p->sluzby.schranka.toStdString(), report());
    EXPECT_NE(report().find("20.9.2005"), std::string::npos);
}

TEST_F(JednotlivyTest, CopyPutsExactlyTheReportOnTheClipboard) {
    data(d1_3_2005, d31_3_2005);
    napis(castka(), "10000");
    napis(sazba(), "8,5");
    // Pressed in the rate box, where Ctrl+C would normally copy the box's own selection; here it
    // has to copy the whole report.
    QTest::keyClick(sazba(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(p->sluzby.schranka.toStdString(),
              reportDruhu("2.3.2005", "31.3.2005", "30", "8,5 % ročně", "10" + nb + "000,00" + nb + "Kč",
                          "69,86" + nb + "Kč", "10" + nb + "069,86" + nb + "Kč"));
    // The box shows the same text (a text box reads its no-break spaces as blanks).
    EXPECT_EQ(prvek<QPlainTextEdit>("txtReport")->toPlainText(),
              QString::fromStdString(report()).replace("\r\n", "\n").replace(QChar(0xA0), ' '));
}

TEST_F(JednotlivyTest, NewCalculationAfterARateKindResultAndAfterADiscountResult) {
    data(d1_3_2005, QDate(2005, 3, 31));
    napis(castka(), "10000");
    napis(sazba(), "8,5");
    // Moves the payment date away from its default, so that its return to 15.3.2026 can be told
    // from a date nobody touched. The due date is expected to stay.
    prvek<PoleDatumu>("dtpZaplaceni")->setDate(QDate(2005, 4, 20));
    QTest::mouseClick(prvek<QPushButton>("cmdNovy"), Qt::LeftButton);
    EXPECT_EQ(castka()->text(), "");
    EXPECT_EQ(sazba()->text(), "");
    EXPECT_EQ(penale(), "");
    EXPECT_EQ(penaleDluh(), "");
    EXPECT_EQ(report(), "");
    EXPECT_EQ(prvek<PoleDatumu>("dtpZaplaceni")->date(), QDate(2026, 3, 15));
    EXPECT_EQ(prvek<PoleDatumu>("dtpSplatnost")->date(), d1_3_2005);
    EXPECT_EQ(druh()->currentText(), "% ročně");
    EXPECT_EQ(text("lblPocetDnu"), "") << "the days of the payment date before go with it";
    EXPECT_FALSE(p->mp.blnVypocteno);
    QTest::mouseClick(prvek<QPushButton>("cmdTiskFa"), Qt::LeftButton);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Výpočet ještě není dokončen, nelze tisknout"});

    p->sluzby.zpravy.clear();
    // 30 days at the discount kind's 2,5 %: 10 000 × 2,5 / 100 × 30 / 365 = 20,55. The rate is not
    // typed, so a new calculation has to leave it shown while the amount goes.
    data(QDate(2005, 3, 15), QDate(2005, 4, 14));
    vyberDruh(kalvion::pozice::Diskontni);
    napis(castka(), "10000");
    EXPECT_EQ(sazba()->text(), "2,5");
    EXPECT_EQ(penale(), "20,55" + nb + "Kč");
    QTest::mouseClick(prvek<QPushButton>("cmdNovy"), Qt::LeftButton);
    EXPECT_EQ(sazba()->text(), "2,5") << "the disabled rate input shows the engine's rate again";
    EXPECT_FALSE(sazba()->isEnabled());
    EXPECT_EQ(castka()->text(), "");
    EXPECT_FALSE(p->mp.blnVypocteno);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

TEST_F(JednotlivyTest, TheAmountCheckAndItsTwoMessages) {
    // Both said in the notice line; the amount stays as typed and the calculation waits.
    const std::string maximum = "Maximální hodnota proměnné typu měna je 922 337 203 685 477,58 Kč\n"
                                " pro větší hodnotu nelze použít";
    data(d1_3_2005, d31_3_2005);
    napis(sazba(), "8,5");
    napis(castka(), "12a");
    EXPECT_EQ(castka()->text(), "12a");
    EXPECT_EQ(okno->oznameni(), "Zde je nutné zadat číslo");
    // The figure computed for "12" must not stay beside "12a". An amount emptied altogether is
    // treated differently: there the previous figures remain.
    EXPECT_EQ(penale(), "");
    QTest::keyClick(castka(), Qt::Key_Backspace);
    EXPECT_EQ(okno->oznameni(), "");
    EXPECT_EQ(penale(), "0,08" + nb + "Kč"); // 12 × 8,5 / 100 × 30 / 365

    castka()->clear();
    sazba()->clear();
    // Fifteen digits, just under the limit of 922 337 203 685 477,58. One more digit multiplies
    // the amount by ten and passes it.
    napis(castka(), "922337203685477");
    EXPECT_EQ(okno->oznameni(), "");
    QTest::keyClick(castka(), Qt::Key_0);
    EXPECT_EQ(okno->oznameni().toStdString(), maximum);
    EXPECT_EQ(castka()->text(), "9223372036854770");
    EXPECT_FALSE(p->mp.blnVypocteno);

    castka()->clear();
    // The first fifteen digits are 100 000 000 000 000 and fit; the last zero makes ten times
    // that, which does not.
    napis(castka(), "1000000000000000");
    EXPECT_EQ(okno->oznameni().toStdString(), maximum) << "at the sixteenth digit";
    EXPECT_EQ(castka()->text(), "1000000000000000");
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(JednotlivyTest, DecimalKeyEnterAndTheRateInputOfTheCnbKinds) {
    data(d1_3_2005, d31_3_2005);
    napis(castka(), "10000");
    QTest::keyClick(castka(), Qt::Key_Return);
    EXPECT_TRUE(druh()->hasFocus()) << "Enter moves on to the rate kind";
    sazba()->setFocus();
    QTest::keyClick(sazba(), Qt::Key_8);
    // The period key enters the decimal comma of the Czech settings, so the rate reads 8,5 and not
    // 85.
    QTest::keyClick(sazba(), Qt::Key_Period, Qt::NoModifier);
    QTest::keyClick(sazba(), Qt::Key_5);
    EXPECT_EQ(sazba()->text(), "8,5");
    EXPECT_EQ(penale(), "69,86" + nb + "Kč");
    // The mode changes without any input, so the figure stays at 69,86 until Enter asks for a new
    // calculation. Unlike in the amount box, Enter keeps the focus here.
    p->mp.varZaokrouhlit = "koruny";
    QTest::keyClick(sazba(), Qt::Key_Return);
    EXPECT_EQ(penale(), "70,00" + nb + "Kč") << "Enter in the rate recomputes";
    EXPECT_TRUE(sazba()->hasFocus());

    // Both dates lie after 28.4.2005, otherwise the repo kind would be switched to the discount
    // kind at once.
    data(QDate(2005, 5, 1), QDate(2005, 5, 31));
    vyberDruh(kalvion::pozice::Repo);
    EXPECT_EQ(sazba()->text(), "");
    EXPECT_FALSE(sazba()->isEnabled());
    EXPECT_EQ(hlavni->textMsg(), "Vybraná sazba : Dle Repo sazby ČNB");
    vyberDruh(kalvion::pozice::ProcentDenne);
    EXPECT_TRUE(sazba()->isEnabled());
    // The earlier 8,5 was dropped with the repo kind and does not come back: the user has to enter
    // a rate again.
    EXPECT_EQ(sazba()->text(), "");
}

TEST_F(JednotlivyTest, AnUnknownTypedKindAndAMissingDiscountRateGiveNoResult) {
    data(d1_3_2005, d31_3_2005);
    napis(castka(), "10000");
    napis(sazba(), "8,5");
    ASSERT_TRUE(p->mp.blnVypocteno);
    druh()->setFocus();
    // The kind box can be typed into. Selecting its text first makes the typing replace the old
    // kind instead of adding to it.
    druh()->lineEdit()->selectAll();
    napis(druh()->lineEdit(), "% týdně");
    EXPECT_EQ(penale(), "");
    EXPECT_EQ(report(), "");
    EXPECT_FALSE(p->mp.blnVypocteno);
    EXPECT_EQ(hlavni->textMsg(), QString::fromUtf8(textNeznamyDruh));
    EXPECT_TRUE(p->sluzby.zpravy.empty());
    // The typed text of a kind that exists counts as that kind.
    druh()->lineEdit()->selectAll();
    napis(druh()->lineEdit(), "% ročně");
    EXPECT_EQ(penale(), "69,86" + nb + "Kč");

    // For the due date 1.3.2005 a discount rate exists. These assertions make sure there are
    // figures to lose before the date moves to 1995.
    vyberDruh(kalvion::pozice::Diskontni);
    ASSERT_TRUE(p->mp.blnVypocteno);
    ASSERT_TRUE(p->sluzby.zpravy.empty());
    ASSERT_NE(penale(), "");
    // No discount rate is known for 1994–1998: typed digit by digit, the due date gives
    // one quiet refusal in the status line, not a box per key.
    auto* s = prvek<PoleDatumu>("dtpSplatnost");
    napisDatum(s, "1.6.1995");
    EXPECT_TRUE(zpravy().empty());
    EXPECT_EQ(hlavni->textMsg(), QString::fromUtf8(kalvion::textBezDiskontniSazby));
    EXPECT_EQ(penale(), "");
    EXPECT_EQ(penaleDluh(), "");
    EXPECT_EQ(report(), "");
    EXPECT_EQ(sazba()->text(), "");
    EXPECT_FALSE(sazba()->isEnabled());
    EXPECT_FALSE(p->mp.blnVypocteno);
    // A further key in the amount starts another attempt, which must stay as quiet and as empty as
    // the first.
    napis(castka(), "5");
    EXPECT_TRUE(zpravy().empty());
    EXPECT_EQ(penale(), "");
}

// The override uses dir, so it relies on being called after construction; a base constructor would
// not reach it at all.
struct JednotlivyBezDiskontuTest : JednotlivyTest {
    // A program folder whose cnb.dat holds no line.
    std::unique_ptr<Prostredi> prostredi() override {
        EXPECT_TRUE(dir.isValid());
        auto prostredi = Prostredi::sVlastniSlozkou(dir, {"repo.dat"});
        // Opening for writing creates the file or empties an existing one, and nothing is written
        // to it.
        QFile prazdny(dir.path() + "/cnb.dat");
        EXPECT_TRUE(prazdny.open(QIODevice::WriteOnly));
        return prostredi;
    }
    QTemporaryDir dir;
};

// The first result comes from a typed rate and needs no file. Switching to the discount kind then
// finds no rate, and the 69,86 must go, since it would look like a discount result.
TEST_F(JednotlivyBezDiskontuTest, AnEmptyDiscountFileLeavesNoEarlierFigureAndAsksNothingPerKey) {
    data(d1_3_2005, d31_3_2005);
    napis(castka(), "10000");
    napis(sazba(), "8,5");
    ASSERT_EQ(penale(), "69,86" + nb + "Kč");
    p->sluzby.zpravy.clear();
    vyberDruh(kalvion::pozice::Diskontni);
    napis(castka(), "0");
    EXPECT_TRUE(zpravy().empty()) << ::testing::PrintToString(zpravy());
    EXPECT_EQ(hlavni->textMsg(), QString::fromUtf8(kalvion::textBezDiskontniSazby));
    EXPECT_EQ(penale(), "");
    EXPECT_EQ(report(), "");
}

TEST_F(JednotlivyTest, DatesInTheWrongOrderHelpAndHints) {
    // Payment on the due date itself already counts as the wrong order. The next day is the
    // earliest accepted date and gives one day.
    prvek<PoleDatumu>("dtpZaplaceni")->setDate(QDate(2026, 2, 28));
    EXPECT_EQ(okno->oznameni(), "Datum zaplacení je chybně zadáno");
    EXPECT_TRUE(zpravy().empty());
    prvek<PoleDatumu>("dtpZaplaceni")->setDate(QDate(2026, 3, 1));
    EXPECT_EQ(text("lblPocetDnu"), "1");
    EXPECT_EQ(okno->oznameni(), "");

    QTest::mouseClick(prvek<QPushButton>("cmdHelp"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.napovedy.size(), 1u);
    EXPECT_EQ(p->sluzby.napovedy[0].second, 70);
    EXPECT_EQ(p->sluzby.napovedy[0].first, QString(KALVION_BUILD_DIR) + "/KALVION.qch");

    castka()->setFocus();
    EXPECT_EQ(hlavni->textMsg(), "Zadejte dlužnou částku");
    sazba()->setFocus();
    EXPECT_EQ(hlavni->textMsg(), "Zadejte výši úrokové sazby");
    druh()->setFocus();
    EXPECT_EQ(hlavni->textMsg(), "Vyberte z nabídky druh sazby ");
    // Sent directly, the event stands for the pointer entering a control without moving the real
    // one. For the due date this hint differs from the one shown when the field gets the focus.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(prvek("lblPenale"), &enter);
    EXPECT_EQ(hlavni->textMsg(), "Vypočtený úrok z prodlení");
    QApplication::sendEvent(prvek("cmdKonec"), &enter);
    EXPECT_EQ(hlavni->textMsg(), "Zavřít okno");
    QApplication::sendEvent(prvek("dtpSplatnost"), &enter);
    EXPECT_EQ(hlavni->textMsg(), "Vyberte datum klepnutím na šipku");
}

TEST_F(JednotlivyTest, ClosingResetsTheStateAndTheCommandBringsAnOpenWindowToTheFront) {
    data(d1_3_2005, d31_3_2005);
    napis(castka(), "10000");
    napis(sazba(), "8,5");
    hlavni->findChild<QAction*>("mnuJednotlivyVypocet")->trigger();
    EXPECT_EQ(hlavni->oblast()->subWindowList().size(), 1);
    EXPECT_EQ(castka()->text(), "10000") << "the same window, brought to the front";

    // A QPointer turns null when its object is deleted, whereas okno would keep the old address.
    // Deletion may come after the click has returned, hence the wait.
    QPointer<frmJednotlivy> hlidac = okno;
    QTest::mouseClick(prvek<QPushButton>("cmdKonec"), Qt::LeftButton);
    POCKEJ_NA(!hlidac);
    EXPECT_FALSE(p->mp.blnJednotlivy);
    EXPECT_FALSE(p->mp.blnVypocteno);
    EXPECT_TRUE(p->mp.blnOtevrenJednotlivy);
    EXPECT_EQ(p->mp.curDluh.raw(), 0);
    EXPECT_EQ(p->mp.dblPenale, 0);
    // The main window outlives the calculation window, so its print command has to find the state
    // cleared and refuse.
    hlavni->findChild<QAction*>("mnuTiskVypoctu")->trigger();
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Výpočet ještě není dokončen, nelze tisknout"});
    otevri();
    EXPECT_EQ(castka()->text(), "");
}

TEST_F(JednotlivyTest, ATypedDateIsTheDateTypedAndCountsOnlyWhenComplete) {
    napis(castka(), "10000");
    napis(sazba(), "8,5");
    auto* s = prvek<PoleDatumu>("dtpSplatnost");
    auto* z = prvek<PoleDatumu>("dtpZaplaceni");
    for (const char* splatnost : {"1.3.2005", "01.03.2005", "1. 3. 2005", "01032005"}) {
        // Puts the payment date far ahead again, so that the due date typed next cannot come after
        // it, and so that each spelling has to produce the 30 days anew.
        z->setDate(QDate(2026, 3, 15));
        napisDatum(s, splatnost);
        napisDatum(z, "31.3.2005");
        EXPECT_EQ(text("lblPocetDnu"), "30") << splatnost;
        EXPECT_EQ(penale(), "69,86" + nb + "Kč") << splatnost;
        EXPECT_TRUE(zpravy().empty()) << splatnost << ": no date on the way was taken";
    }

    // Half typed, the payment date is no date yet: the result stays, nothing is said.
    napisDatum(z, "2.4.20");
    EXPECT_TRUE(zpravy().empty());
    EXPECT_EQ(text("lblPocetDnu"), "30");
    QTest::keyClicks(z, "05");
    EXPECT_EQ(text("lblPocetDnu"), "32");
    EXPECT_EQ(report(), reportDruhu("2.3.2005", "2.4.2005", "32", "8,5 % ročně", "10" + nb + "000,00" + nb + "Kč",
                                    "74,52" + nb + "Kč", "10" + nb + "074,52" + nb + "Kč"));

    // A year out of range is refused in the field, with the reason in the status line.
    napisDatum(z, "20.2.2201");
    EXPECT_TRUE(zpravy().empty());
    EXPECT_EQ(hlavni->textMsg(), QString::fromUtf8(textMimoRozsah));
    EXPECT_EQ(text("lblPocetDnu"), "32");
    // Leaving the field brings back the last accepted date, so the refused year does not stay in
    // view beside figures for another date.
    QTest::keyClick(z, Qt::Key_Tab);
    EXPECT_EQ(z->text(), "2.4.2005");
    EXPECT_TRUE(castka()->hasFocus()) << "Tab goes on to the amount";

    // A due date typed digit by digit passes no date that would switch the kind.
    vyberDruh(kalvion::pozice::Diskontni);
    p->sluzby.zpravy.clear();
    // Had "20.3.20" been taken as 2020 on the way, the due date would have passed 28.4.2005 and
    // the kind would have become repo. From 20.3. to 2.4.2005 is 13 days.
    napisDatum(s, "20.3.2005");
    EXPECT_TRUE(zpravy().empty()) << ::testing::PrintToString(zpravy());
    EXPECT_EQ(druh()->currentIndex(), kalvion::pozice::Diskontni);
    EXPECT_EQ(text("lblPocetDnu"), "13");
}

struct JednotlivyAnglickyTest : JednotlivyTest {
    // The regional settings an English desktop gives the program, whatever its LC_MONETARY.
    std::unique_ptr<Prostredi> prostredi() override {
        auto prostredi = std::make_unique<Prostredi>();
        prostredi->rs = regionalniNastaveni(QLocale(QLocale::English, QLocale::UnitedStates));
        return prostredi;
    }
};

// The figures equal those of the Czech tests; separators and the order of the date follow the
// locale, while the currency stays Kč after the number.
TEST_F(JednotlivyAnglickyTest, AmountsAreCrownsAfterTheNumberWithTheLocalesSeparators) {
    data(d1_3_2005, d31_3_2005);
    EXPECT_EQ(prvek<PoleDatumu>("dtpSplatnost")->text(), "3/1/2005");
    napis(castka(), "10000");
    napis(sazba(), "8.5");
    EXPECT_EQ(penale(), "69.86" + nb + "Kč");
    EXPECT_EQ(penaleDluh(), "10,069.86" + nb + "Kč");
    EXPECT_NE(report().find("\tDlužná částka:\t10,000.00" + nb + "Kč\r\n"), std::string::npos) << report();
}

TEST_F(JednotlivyTest, F1AnywhereInTheWindowOpensItsTopic) {
    // An input line, a date field and a combo box, since each handles keys in its own way and
    // might keep F1 to itself.
    for (QWidget* w : {static_cast<QWidget*>(castka()), static_cast<QWidget*>(prvek<PoleDatumu>("dtpZaplaceni")),
                       static_cast<QWidget*>(druh())}) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F1);
        ASSERT_FALSE(p->sluzby.napovedy.empty());
        EXPECT_EQ(p->sluzby.napovedy.back().second, 70) << w->objectName().toStdString();
    }
    // One topic for each key press. The check in the loop looks at the last entry alone and would
    // not notice a topic opened twice.
    EXPECT_EQ(p->sluzby.napovedy.size(), 3u);
}
