/*
 * Checks the about window through what a user meets: its labels and tooltips, the addresses its
 * links open, the hints it puts in the main window and the keys that close it. The tests find
 * widgets by object name and read the effects from p->sluzby and from the main window's message
 * text. The fixture opens the window directly, while the last test goes through the menu command,
 * since it checks what that command does when a window is already open.
 */
#include "OknoTest.h"
#include "frmAbout.h"
#include "frmMenu.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {
struct AboutTest : OknoTest {
    // Form_Load runs right after construction, so the caller gets a loaded window. The main window
    // is its parent; a test either deletes it or closes it with a key.
    frmAbout* otevri() {
        auto* a = new frmAbout(p->app, *hlavni, hlavni.get());
        a->Form_Load();
        return a;
    }
    QString text(frmAbout* a, const char* jmeno) { return prvek<QLabel>(a, jmeno)->text(); }
};
} // namespace

TEST_F(AboutTest, LabelsVersionAndTheUser) {
    auto* a = otevri();
    EXPECT_EQ(a->windowTitle(), "O programu Kalvion");
    EXPECT_EQ(text(a, "lblTop"), "Kalvion");
    EXPECT_EQ(text(a, "Label2"), "Verze 1.0.0");
    EXPECT_EQ(text(a, "lblUzivatel"), "Uživatel  jana");
    EXPECT_EQ(text(a, "Label1"), "Náměty a připomínky");
    EXPECT_EQ(text(a, "Label6"), "Technická podpora");
    EXPECT_EQ(text(a, "Label7"), "Naše www stránky");
    EXPECT_TRUE(text(a, "Label8").endsWith("techhelp.htm"));
    EXPECT_EQ(a->findChild<QLabel*>("Label8")->toolTip(), "Stránky technické podpory programu Kalvion");
    EXPECT_EQ(a->findChild<QLabel*>("LblMailto")->toolTip(), "Zaslat E-mail");
    EXPECT_EQ(a->findChild<QLabel*>("lblInternet")->toolTip(), "Klepnutím na odkaz zobrazíte naše www stránky");
    auto* ok = a->findChild<QPushButton*>("cmdOK");
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->parentWidget(), hlavni.get());
    delete a;

    // With no user set, the label falls back to a placeholder. A second window is opened because
    // the first was loaded while the user was still known.
    p->sluzby.uzivatel.reset();
    auto* b = otevri();
    EXPECT_EQ(text(b, "lblUzivatel"), "Uživatel  <neznámý>");
    delete b;
}

TEST_F(AboutTest, LinksOpenTheirAddressesAndTheMailProgram) {
    auto* a = otevri();
    for (const char* odkaz : {"Label8", "lblInternet", "LblMailto"})
        QTest::mouseClick(a->findChild<QLabel*>(odkaz), Qt::LeftButton);
    // The addresses are recorded in the order they were opened, so this list has to follow the
    // order of the clicks above.
    EXPECT_EQ(p->sluzby.adresy, QStringList({"https://www.kalvion.cz/techhelp.htm", "https://www.kalvion.cz/",
                                            "mailto:podpora@kalvion.cz"}));
    delete a;
}

TEST_F(AboutTest, HintsAndClosingByAnyKey) {
    auto* a = otevri();
    // One Enter event, sent straight to each widget, stands for the pointer moving onto it.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(a->findChild<QPushButton*>("cmdOK"), &enter);
    EXPECT_EQ(hlavni->textMsg(), "Zavřít okno O Aplikaci");
    QApplication::sendEvent(a->findChild<QLabel*>("LblMailto"), &enter);
    EXPECT_EQ(hlavni->textMsg(), "Zaslat E-mail na technickou podporu");
    QApplication::sendEvent(a->findChild<QLabel*>("lblInternet"), &enter);
    EXPECT_EQ(hlavni->textMsg(), "Klepnutím na odkaz zobrazíte naše www stránky");
    // The pointer turns null only when the window is destroyed, so the wait below needs a real
    // deletion; hiding the window would not end it.
    QPointer<frmAbout> hlidac = a;
    QTest::keyClick(a, Qt::Key_Q);
    POCKEJ_NA(!hlidac);
    EXPECT_EQ(hlavni->textMsg(), "Připraven");
}

TEST_F(AboutTest, OnlyATypedKeyClosesAndTheMenuShowsTheOpenBoxInsteadOfASecond) {
    hlavni->findChild<QAction*>("mnuOProgramu")->trigger();
    auto boxy = hlavni->findChildren<QWidget*>("frmAbout");
    ASSERT_EQ(boxy.size(), 1);
    QPointer<frmAbout> a = static_cast<frmAbout*>(boxy[0]);
    for (auto k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) QTest::keyClick(a, k);
    // Carries out any deletion still pending. Had a modifier closed the window, the pointer would
    // be null in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isVisible());
    hlavni->findChild<QAction*>("mnuOProgramu")->trigger();
    hlavni->findChild<QAction*>("mnuOProgramu")->trigger();
    EXPECT_EQ(hlavni->findChildren<QWidget*>("frmAbout").size(), 1);
    QTest::keyClick(a, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a);
    // Once the old window is gone, the command has to create a new one.
    hlavni->findChild<QAction*>("mnuOProgramu")->trigger();
    EXPECT_EQ(hlavni->findChildren<QWidget*>("frmAbout").size(), 1);
}
