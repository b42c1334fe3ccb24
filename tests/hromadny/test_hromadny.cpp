/*
 * Checks the batch invoice window from outside, by driving it with clicks and keys and then
 * reading its table model. The first test covers the ways in, the column headings, the empty table
 * and the help topic. The second fills the table with invoices and takes its expected days and
 * interest from the single calculation window, so the two windows must agree.
 */
#include "HromadnyFixture.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {
const int C = ModelHromadny::Cislo, Castka = ModelHromadny::Castka, Zaplaceno = ModelHromadny::Zaplaceno,
          Dnu = ModelHromadny::Dnu, Rocne = ModelHromadny::SazbaRocne, Urok = ModelHromadny::Urok,
          Poznamka = ModelHromadny::Poznamka;
} // namespace

TEST_F(HromadnyTest, OpensFromTheMenuItsButtonAndItsShortcutWithItsOwnHelp) {
    EXPECT_EQ(okno->windowTitle(), "Hromadný výpočet");
    auto* akce = hlavni->findChild<QAction*>("mnuHromadnyVypocet");
    ASSERT_TRUE(akce);
    EXPECT_EQ(akce->text(), "&Hromadný výpočet");
    EXPECT_EQ(akce->shortcut(), QKeySequence("Ctrl+H"));
    EXPECT_EQ(akce->property("helpContextId").toInt(), 130);
    const auto vypocty = hlavni->findChild<QMenu*>("mnuVypocty")->actions();
    const auto i = vypocty.indexOf(hlavni->findChild<QAction*>("mnuPostupnyVypocet"));
    // indexOf gives -1 for an action not in the menu, and i + 1 would then compare the menu's
    // first entry.
    ASSERT_GE(i, 0);
    EXPECT_EQ(vypocty.value(i + 1), akce) << "right after the progressive calculation";
    EXPECT_EQ(prvek<QLabel>(hlavni.get(), "lblMenu(6)")->text(), "Hromadný výpočet");

    QStringList zahlavi;
    for (int s = 0; s < ModelHromadny::PocetSloupcu; ++s)
        zahlavi << okno->model().headerData(s, Qt::Horizontal).toString();
    EXPECT_EQ(zahlavi, QStringList({"Číslo faktury", "Částka", "Splatnost", "Zaplaceno", "Druh sazby", "Sazba", "Dnů",
                                    "Sazba % ročně", "Úrok", "Poznámka"}));
    // The total row counts in rowCount, so an empty batch has one row and the total stands at
    // index 0.
    EXPECT_EQ(okno->model().rowCount(), 1);
    EXPECT_EQ(text(0, C), "Celkem");
    EXPECT_EQ(text(0, Urok).toStdString(), "0,00" + nb + "Kč");

    // The button and the shortcut bring the open window to the front, no second one.
    QTest::mouseClick(prvek<QToolButton>(hlavni.get(), "cmdMenu(6)"), Qt::LeftButton);
    // The key goes to the table, so the shortcut must also work from inside the batch window
    // itself.
    QTest::keyClick(tabulka(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(hlavni->oblast()->subWindowList().size(), 1);

    tabulka()->setFocus();
    QTest::keyClick(tabulka(), Qt::Key_F1);
    ASSERT_FALSE(p->sluzby.napovedy.empty());
    EXPECT_EQ(p->sluzby.napovedy.back().second, 130) << "F1 opens the window's topic, not the contents";
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdHelp"), Qt::LeftButton);
    EXPECT_EQ(p->sluzby.napovedy.back().second, 130);
}

// One row of each kind, and one of each rule of the statutory kind, typed key by key:
// the days and the interest are the single window's for the same inputs.
TEST_F(HromadnyTest, RowsTypedKeyByKeyGiveTheSingleWindowsFiguresForEachKindAndRule) {
    struct Pripad {
        Radek r;
        bool repo; // the half-year rule
        // The yearly rate expected in the row, blank in the two rows under the half-year rule.
        const char* rocne;
    };
    // A daily 0,05 % gives 0,05 × 365 = 18,25 % a year; kind 2 reaches the same 18,25 from 0,5, a
    // tenth of it per day. Kind 6 repeats with different due dates because the date decides its
    // rule.
    const Pripad pripady[] = {
        {{"D-0", "10000", "1.3.2005", "31.3.2005", 0, "0,05"}, false, "18,25"},
        {{"D-1", "10000", "1.3.2005", "31.3.2005", 1, "8,5"}, false, "8,5"},
        {{"D-2", "1000", "1.3.2005", "11.3.2005", 2, "0,5"}, false, "18,25"},
        {{"D-3", "5000", "1.2.2020", "1.8.2020", 3, "80"}, false, "8"},
        {{"D-4", "20000", "10.1.1999", "10.6.1999", 4, ""}, false, "15"},
        {{"D-5", "48000", "10.5.2007", "20.2.2008", 5, ""}, true, ""},
        {{"Z-1998", "30000", "31.12.1998", "30.6.1999", 6, ""}, false, "15"},
        {{"Z-2007", "48000", "10.5.2007", "20.2.2008", 6, ""}, true, ""},
        {{"Z-2011", "15000", "15.8.2011", "15.2.2012", 6, ""}, false, "7,75"},
        {{"Z-2013", "15000", "15.9.2013", "15.3.2014", 6, ""}, false, "8,05"},
        {{"Z-2022", "100000", "15.3.2022", "10.2.2024", 6, ""}, false, "11,75"},
    };
    for (const auto& x : pripady) pridej(x.r);
    // Stops here if a row was not taken, since the loop below pairs rows with cases by index.
    ASSERT_EQ(okno->model().pocetFaktur(), static_cast<int>(std::size(pripady)));
    EXPECT_TRUE(p->sluzby.zpravy.empty()) << zpravy().front();
    for (std::size_t i = 0; i < std::size(pripady); ++i) {
        const auto& x = pripady[i];
        SCOPED_TRACE(x.r.cislo.toStdString());
        const int r = static_cast<int>(i);
        EXPECT_EQ(text(r, C).toStdString(), x.r.cislo.toStdString());
        // Only kind 6 may carry a note; for the other kinds the cell must stay empty.
        EXPECT_TRUE(text(r, Poznamka).isEmpty() || x.r.druh == 6) << text(r, Poznamka).toStdString();
        EXPECT_EQ(text(r, Rocne).toStdString(), x.rocne);
        QString dny, urok;
        // Fills dny and urok with the single window's own texts for the same inputs.
        jednotlivy(x.r, QDate::fromString(x.r.zaplaceno, u"d.M.yyyy"_s), x.repo, dny, urok);
        EXPECT_EQ(text(r, Dnu).toStdString(), dny.toStdString());
        EXPECT_EQ(text(r, Urok).toStdString(), urok.toStdString());
    }
    // A fixed figure, as agreement alone would not show an error common to both windows: 697 days
    // at 11,75 % from 100000 is 100000 × 0,1175 × 697 / 365 = 22437,67.
    EXPECT_EQ(text(10, Urok).toStdString(), "22" + nb + "437,67" + nb + "Kč");
    EXPECT_EQ(text(10, Poznamka).toStdString(), "repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b., nařízení vlády č. 351/2013 Sb.");
    EXPECT_EQ(text(1, Castka).toStdString(), "10" + nb + "000,00" + nb + "Kč");
}
