/*
 * Follows the start of the program from the splash to the main window. Showing the splash stores
 * the first-run settings and starts a timer; when it runs out, the callback given to the splash
 * creates the main window and the splash goes away. A manual clock stands in for real time in the
 * tests that show the splash, so they decide when the timer fires. Further cases cover settings
 * that can't be written and the help prepared during the wait.
 */
#include "Cekani.h"
#include "Nastaveni.h"
#include "PlnyDisk.h"
#include "Podokno.h"
#include "Prostredi.h"
#include "TestSupport.h"
#include "frmMenu.h"
#include "frmSplash.h"

#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

TEST(StartUp, VersionLabelFromTheProjectVersion) {
    EXPECT_EQ(frmSplash::textVerze(2, 4, 5), "Verze : 2. 4. 5");
    Prostredi p;
    auto* s = new frmSplash(p.app, [] {});
    EXPECT_EQ(s->findChild<QLabel*>("lblVersion")->text(), "Verze : 1. 0. 0");
    EXPECT_EQ(s->findChild<QLabel*>("lblCompany")->text(), "Tarnel v.o.s.");
    delete s;
}

TEST(StartUp, FirstRunIsWrittenBeforeTheMainWindowReadsItsCache) {
    Prostredi p;
    kalvion::test::ManualClock hodiny;
    // QPointer turns null when its object is deleted, so the test can see the splash go and does
    // not touch a dead window.
    QPointer<frmMenu> hlavni;
    QPointer<frmSplash> s = new frmSplash(p.app, [&] { hlavni = new frmMenu(p.app); }, &hodiny);
    s->show();
    // The values are written during show(), before the clock has moved at all.
    EXPECT_EQ(p.nastaveni.hodnoty["Hotovo"], "Ano");
    EXPECT_EQ(p.nastaveni.poradi.size(), 14);
    ASSERT_EQ(hodiny.timers.size(), 1u);
    const auto* Timer1 = hodiny.timers[0];
    EXPECT_EQ(Timer1->name, "Timer1");
    EXPECT_TRUE(Timer1->active);
    EXPECT_EQ(Timer1->due, 2000);
    // One millisecond short of the 2000 nothing may happen yet; the next one fires the timer.
    hodiny.advance(1999);
    EXPECT_FALSE(hlavni);
    hodiny.advance(1);
    ASSERT_TRUE(hlavni);
    // The splash is not deleted within the timer's own call, so this waits for it to go.
    POCKEJ_NA(!s);
    EXPECT_EQ(p.mp.varZaokrouhlit, "halere");
    EXPECT_EQ(p.mp.strNazev, "Název vaší firmy");
    EXPECT_EQ(p.mp.strDovetek2, "Tento text bude vytištěn na faktuře");
    EXPECT_TRUE(p.sluzby.zpravy.empty());
    // The main window was created without a parent, so the test has to delete it.
    delete hlavni;
}

TEST(StartUp, AFirstStartThatCannotStoreTheSettingsSaysSoOnceAndGoesOnWithTheFirstRunValues) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The path has to be set before the store below is created, or its file would be looked for in
    // the user's own settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    BezZapisu zamceno(dir.path());
    QSettingsUloziste nastaveni("Kalvion");
    Prostredi p;
    // Shares the state and the recorded messages of p, but takes the file-backed settings in place
    // of those p holds.
    Aplikace app{p.mp, p.sluzby, p.rs, nastaveni, p.slozkaProgramu};
    kalvion::test::ManualClock hodiny;
    QPointer<frmMenu> hlavni;
    QPointer<frmSplash> s = new frmSplash(app, [&] { hlavni = new frmMenu(app); }, &hodiny);
    s->show();
    const std::string zprava = "Chyba 75 (Chyba přístupu k cestě nebo souboru) v proceduře\r\n(Form_Load) of (frmSplash).\r\n"
                               "Soubor nastavení: " + nastaveni.soubor().toStdString();
    ASSERT_EQ(p.sluzby.zpravy.size(), 1u);
    EXPECT_EQ(p.sluzby.zpravy[0].text, zprava);
    ASSERT_EQ(hodiny.timers.size(), 1u);
    EXPECT_TRUE(hodiny.timers[0]->active) << "the start goes on";
    hodiny.advance(2000);
    ASSERT_TRUE(hlavni);
    POCKEJ_NA(!s);
    // These values can't have come from the file, which the last check shows was not created.
    EXPECT_EQ(p.mp.varZaokrouhlit, "halere") << "the first-run values in memory for this run";
    EXPECT_EQ(p.mp.strNazev, "Název vaší firmy");
    EXPECT_EQ(p.mp.strTextRadku, "Fakturujeme Vám úroky z prodlení dle výpočtu");
    // Closing tries to store the window's place, which fails as well but must add no message.
    hlavni->close();
    EXPECT_EQ(p.sluzby.zpravy.size(), 1u) << "said once: the window's place is not worth another message";
    delete hlavni;
    EXPECT_FALSE(QFileInfo::exists(nastaveni.soubor()));
}

// The splash on screen only waits: the help is opened meanwhile, before the main window.
TEST(StartUp, OnScreenTheSplashOpensTheHelpAheadOfTheMainWindow) {
    Prostredi p;
    kalvion::test::ManualClock hodiny;
    bool hlavni = false;
    QPointer<frmSplash> s = new frmSplash(p.app, [&] { hlavni = true; }, &hodiny);
    EXPECT_TRUE(p.sluzby.pripraveneNapovedy.isEmpty());
    s->show();
    POCKEJ_NA(!p.sluzby.pripraveneNapovedy.isEmpty());
    EXPECT_EQ(p.sluzby.pripraveneNapovedy, QStringList{souborNapovedy(p.slozkaProgramu)});
    // The clock has not been advanced, so the help was prepared before the timer could open the
    // main window.
    EXPECT_FALSE(hlavni);
    delete s;
}
