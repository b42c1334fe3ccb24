#include "Cekani.h"
#include "Podokno.h"
#include "Prostredi.h"
#include "TestSupport.h"
#include "frmMenu.h"
#include "frmSplash.h"

#include <QLabel>
#include <QPointer>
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
    QPointer<frmMenu> hlavni;
    QPointer<frmSplash> s = new frmSplash(p.app, [&] { hlavni = new frmMenu(p.app); }, &hodiny);
    s->show();
    EXPECT_EQ(p.nastaveni.hodnoty["Hotovo"], "Ano");
    EXPECT_EQ(p.nastaveni.poradi.size(), 14);
    ASSERT_EQ(hodiny.timers.size(), 1u);
    const auto* Timer1 = hodiny.timers[0];
    EXPECT_EQ(Timer1->name, "Timer1");
    EXPECT_TRUE(Timer1->active);
    EXPECT_EQ(Timer1->due, 2000);
    hodiny.advance(1999);
    EXPECT_FALSE(hlavni);
    hodiny.advance(1);
    ASSERT_TRUE(hlavni);
    POCKEJ_NA(!s);
    EXPECT_EQ(p.mp.varZaokrouhlit, "halere");
    EXPECT_EQ(p.mp.strNazev, "Název vaší firmy");
    EXPECT_EQ(p.mp.strDovetek2, "Tento text bude vytištěn na faktuře");
    EXPECT_TRUE(p.sluzby.zpravy.empty());
    delete hlavni;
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
    EXPECT_FALSE(hlavni);
    delete s;
}
