// The settings in force as soon as they are stored: the next invoice and the open
// calculation show them without a restart, and closing asks about edits not stored.
#include "DruhySazby.h"
#include "Nastaveni.h"
#include "OknoTest.h"
#include "PoleDatumu.h"
#include "frmFaktura.h"
#include "frmJednotlivy.h"
#include "frmMenu.h"
#include "frmNastaveni.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Odpoved = Sluzby::Odpoved;

// Drives the main window by keys and clicks to check how edits in the settings window reach an
// open calculation and an open or later invoice, and what closing does with edits not stored. The
// fixture starts from first-run settings and wires the menu to the real window openers, so the
// tests go through the same shortcuts as a user. Questions, messages and prints end up in the
// recording services under p->sluzby, where answers are also queued, so an answer has to be set
// before the click or close that raises the question.
struct IhnedTest : OknoTest {
    std::unique_ptr<Prostredi> prostredi() override {
        auto prostredi = std::make_unique<Prostredi>();
        // The tests count on these first-run values: one types in front of the default company
        // name, another checks that default texts stay off the print.
        nastaveni::prvniSpusteni(prostredi->nastaveni);
        return prostredi;
    }
    void SetUp() override {
        // The base set-up goes first, because the lines below already dereference hlavni.
        OknoTest::SetUp();
        auto faktura = [this] { ::otevriFakturu(p->app, *hlavni); };
        hlavni->setOtvirac(frmMenu::Okno::Nastaveni, [this] { ::otevriNastaveni(p->app, *hlavni); });
        // The invoice opener is handed on to the calculation window too. It is captured by value,
        // since the local lambda is gone once SetUp returns.
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [this, faktura] { otevriJednotlivy(p->app, *hlavni, faktura); });
        hlavni->setOtvirac(frmMenu::Okno::Faktura, faktura);
    }
    frmNastaveni* otevriNastaveni() {
        QTest::keyClick(hlavni.get(), Qt::Key_N, Qt::ControlModifier);
        auto* n = podokno<frmNastaveni>();
        // ASSERT_TRUE returns without a value, so it can't stand in a function that returns a
        // pointer. The failure is recorded here and the caller has to stop on null itself.
        EXPECT_TRUE(n);
        return n;
    }
    // Keys go where the focus is, as the user's do; Czech letters too.
    // Clicks into the field, selects what it shows and types over it.
    void prepis(QWidget* pole, const QString& text) {
        ASSERT_TRUE(pole);
        QTest::mouseClick(pole, Qt::LeftButton);
        // A failed ASSERT leaves just this helper and the calling test runs on. The focus matters
        // because piste takes no target: without it the text would land in another field.
        ASSERT_TRUE(pole->hasFocus()) << pole->objectName().toStdString();
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        piste(text);
    }
    void klikni(QWidget* kde, const char* jmeno) { QTest::mouseClick(prvek<QPushButton>(kde, jmeno), Qt::LeftButton); }
    // 10 000 Kč at 8,5 % a year, due 1.3.2005 and paid 31.3.2005: 69,863… Kč of interest.
    frmJednotlivy* jednotlivy() {
        hlavni->findChild<QAction*>("mnuJednotlivyVypocet")->trigger();
        auto* j = podokno<frmJednotlivy>();
        EXPECT_TRUE(j);
        if (!j) return nullptr;
        // 1.3. to 31.3. makes 30 days, so 10000 × 0.085 × 30 / 365 = 69.863.
        napisData(j, QDate(2005, 3, 1), QDate(2005, 3, 31));
        prvek<QComboBox>(j, "cboDruhSazby")->setCurrentIndex(kalvion::pozice::ProcentRocne);
        prepis(prvek(j, "txtDluznaCastka"), "10000");
        prepis(prvek(j, "txtVyseSazby"), "8,5");
        return j;
    }
};

} // namespace

TEST_F(IhnedTest, StoredCompanyDataFootnoteAndRoundingReachTheOpenCalculationAndTheNextInvoice) {
    auto* j = jednotlivy();
    ASSERT_TRUE(j);
    // With the first-run rounding 69.863 shows as 69,90, that is, in tenths of a koruna; the later
    // choice of optZaok(2) gives 70,00.
    EXPECT_EQ(prvek<QLabel>(j, "lblPenale")->text().toStdString(), "69,90\u00A0Kč");

    auto* n = otevriNastaveni();
    ASSERT_TRUE(n);
    klikni(n, "optFramy(1)");
    ASSERT_TRUE(prvek(n, "txtfields(0)")->hasFocus()) << "the page's first field takes the keys";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    piste("Účetní kancelář Nováková");
    // Two Returns carry the focus from txtfields(0) to txtfields(2), so the field between them
    // keeps its first-run text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(prvek(n, "txtfields(2)")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    piste("60200");
    // The page is changed with the company edits not yet stored; the single cmdPouzit below has to
    // store the edits of both pages.
    klikni(n, "optFramy(0)");
    prepis(prvek(n, "Text2(0)"), "Děkujeme za včasnou úhradu");
    QTest::mouseClick(prvek<QRadioButton>(n, "optZaok(2)"), Qt::LeftButton);
    // Checked before cmdPouzit on purpose: the open calculation follows the choice itself, not the
    // storing.
    EXPECT_EQ(prvek<QLabel>(j, "lblPenale")->text().toStdString(), "70,00\u00A0Kč") << "the rounding at once";
    klikni(n, "cmdPouzit");
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Nastavení bylo uloženo"});
    klikni(n, "cmdKonec");
    EXPECT_TRUE(p->sluzby.otazky.empty()) << "all is stored: nothing to ask";
    POCKEJ_NA(!podokno<frmNastaveni>());

    // The invoice of the same run, without a restart.
    QTest::keyClick(hlavni.get(), Qt::Key_F, Qt::ControlModifier);
    auto* f = podokno<frmFaktura>();
    ASSERT_TRUE(f);
    auto pole = [&](int i) { return prvek<QLineEdit>(f, QString("txtFaktura(%1)").arg(i)); };
    EXPECT_EQ(pole(8)->text(), "Účetní kancelář Nováková");
    EXPECT_EQ(pole(11)->text(), "60200");
    // The tab parts the text from the amount. toPlainText gives a no-break space back as a plain
    // one, so the amount differs here from the label and the printed line, which have U+00A0.
    EXPECT_EQ(prvek<QPlainTextEdit>(f, "txtTextFaktury")->toPlainText().toStdString(),
              "Fakturujeme Vám úroky z prodlení dle výpočtu\t70,00 Kč");
    const std::pair<int, const char*> odberatel[] = {{0, "2026001"}, {1, "Odběratel a.s."}, {2, "Dlouhá 5"},
                                                     {3, "Brno"},    {4, "60200"},          {14, "10"}};
    for (auto [i, text] : odberatel) prepis(pole(i), QString::fromUtf8(text));
    klikni(f, "cmdTisk");
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto radky = radkyTisku();
    // Gives the whole first line holding the text, so that its spacing is compared as well. With
    // no such line it gives a "(chybí: …)" string, which lets the same comparison prove that a
    // text was not printed.
    auto radek = [&](const std::string& text) {
        const auto it = std::find_if(radky.begin(), radky.end(),
                                     [&](const std::string& r) { return r.find(text) != std::string::npos; });
        return it == radky.end() ? std::string("(chybí: " + text + ")") : *it;
    };
    // The supplier's name, postcode and footnote where the invoice puts them; the rounded
    // interest; no first-run text of the changed fields.
    const std::string ramec = "    |";
    // The left cell is 42 characters wide and the right one 41: 10 + 24 + 8 for the supplier, 10 +
    // 14 + 17 for the customer. Lines across both cells fill 84, counting the bar between them.
    EXPECT_EQ(radek("Účetní kancelář"), ramec + std::string(10, ' ') + "Účetní kancelář Nováková        |" +
                                            std::string(10, ' ') + "Odběratel a.s." + std::string(17, ' ') + "|");
    // The town left at its first-run text counts as not given.
    EXPECT_EQ(radek("|  60200   Brno"), ramec + "   60200" + std::string(34, ' ') + "|  60200   Brno" + std::string(27, ' ') + "|");
    EXPECT_EQ(radek("Obec"), "(chybí: Obec)");
    EXPECT_EQ(radek("Děkujeme"), ramec + "Děkujeme za včasnou úhradu" + std::string(58, ' ') + "|");
    EXPECT_EQ(radek("Fakturujeme Vám"),
              ramec + "Fakturujeme Vám úroky z prodlení dle výpočtu" + std::string(24, ' ') + "70,00\u00A0Kč        |");
    EXPECT_EQ(radek("Název vaší firmy"), "(chybí: Název vaší firmy)");
    EXPECT_EQ(radek("Zde můžete zadat"), "(chybí: Zde můžete zadat)");
    QTest::mouseClick(prvek<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
}

TEST_F(IhnedTest, KonecWithEditsNotStoredAsksAndDoesAsAnswered) {
    const struct {
        const char* pripad;
        Odpoved odpoved;
        bool ulozeno, zavreno;
    } pripady[] = {
        {"Ano stores and closes", Odpoved::Ano, true, true},
        {"Ne closes without storing", Odpoved::Ne, false, true},
        {"Storno keeps the window and the edit", Odpoved::Storno, false, false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        // The stored value and the one in memory are both put back, because the "Ano" case leaves
        // the longer name in each.
        p->nastaveni.hodnoty["Nazev"] = "Stará firma";
        p->mp.strNazev = "Stará firma";
        p->sluzby.otazky.clear();
        p->sluzby.zpravy.clear();
        auto* n = otevriNastaveni();
        ASSERT_TRUE(n);
        // QPointer turns null when the window is destroyed, so the waits below tell a deleted
        // window from a hidden one.
        QPointer<frmNastaveni> hlidac = n;
        klikni(n, "optFramy(1)");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        piste(" a syn");
        p->sluzby.odpovedi = {c.odpoved};
        klikni(n, "cmdKonec");
        EXPECT_EQ(p->sluzby.otazky, (std::vector<RecordingSluzby::Otazka>{{"Uložit změny nastavení?", true}}));
        const QString ocekavany = c.ulozeno ? "Stará firma a syn" : "Stará firma";
        EXPECT_EQ(p->nastaveni.hodnoty["Nazev"], ocekavany);
        EXPECT_EQ(QString::fromStdString(p->mp.strNazev), ocekavany) << "what the invoice prints";
        // Storing by way of the question gives no message, unlike cmdPouzit, which reports
        // "Nastavení bylo uloženo".
        EXPECT_TRUE(zpravy().empty());
        if (c.zavreno) {
            POCKEJ_NA(!hlidac);
            continue;
        }
        // Pending events run first, so that a close merely put off would show up in the check
        // below.
        QApplication::processEvents();
        ASSERT_TRUE(hlidac && hlidac->isVisible());
        EXPECT_EQ(prvek<QLineEdit>(n, "txtfields(0)")->text(), "Stará firma a syn");
        // The close box asks as Konec does; "Ne" then lets the window go.
        p->sluzby.odpovedi = {Odpoved::Ne};
        n->parentWidget()->close();
        // The list was not cleared after Storno, so two means one question for each attempt to
        // close.
        EXPECT_EQ(p->sluzby.otazky.size(), 2u);
        POCKEJ_NA(!hlidac);
    }

    // Nothing edited, or edited back as it was: nothing to ask.
    p->sluzby.otazky.clear();
    auto* n = otevriNastaveni();
    ASSERT_TRUE(n);
    QPointer<frmNastaveni> hlidac = n;
    klikni(n, "optFramy(1)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    piste("x");
    // The field was changed but ends with its opening text, so what counts is the difference in
    // content, not that keys were pressed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    klikni(n, "cmdKonec");
    EXPECT_TRUE(p->sluzby.otazky.empty());
    POCKEJ_NA(!hlidac);
}

TEST_F(IhnedTest, LeavingTheProgramAsksAboutTheSettingsAndStornoKeepsItRunning) {
    auto* n = otevriNastaveni();
    ASSERT_TRUE(n);
    klikni(n, "optFramy(1)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    piste("Nová ");
    p->sluzby.odpovedi = {Odpoved::Storno};
    hlavni->close();
    EXPECT_EQ(p->sluzby.otazky, (std::vector<RecordingSluzby::Otazka>{{"Uložit změny nastavení?", true}}));
    EXPECT_TRUE(hlavni->isVisible());
    EXPECT_TRUE(podokno<frmNastaveni>());
    p->sluzby.odpovedi = {Odpoved::Ano};
    // The edit outlived the Storno above, so this second attempt asks again and "Ano" stores it.
    hlavni->close();
    EXPECT_EQ(p->sluzby.otazky.size(), 2u) << "asked once more, not again as the windows close";
    EXPECT_EQ(p->nastaveni.hodnoty["Nazev"], "Nová Název vaší firmy");
    EXPECT_FALSE(hlavni->isVisible());
}

TEST_F(IhnedTest, AnOpenInvoiceShowsTheStoredSupplierAndTheNewRoundingAtOnce) {
    // The calculation window stays open: the invoice takes its amount from it, and the new
    // rounding has to pass through to both.
    ASSERT_TRUE(jednotlivy());
    QTest::keyClick(hlavni.get(), Qt::Key_F, Qt::ControlModifier);
    auto* f = podokno<frmFaktura>();
    ASSERT_TRUE(f);
    auto* text = prvek<QPlainTextEdit>(f, "txtTextFaktury");
    EXPECT_EQ(text->toPlainText().toStdString(), "Fakturujeme Vám úroky z prodlení dle výpočtu\t69,90 Kč");

    auto* n = otevriNastaveni();
    ASSERT_TRUE(n);
    klikni(n, "optFramy(1)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    piste("Účetní kancelář Nováková");
    klikni(n, "cmdPouzit");
    // Read while the settings window is still open, so storing alone must have refreshed the
    // invoice.
    EXPECT_EQ(prvek<QLineEdit>(f, "txtFaktura(8)")->text(), "Účetní kancelář Nováková");
    klikni(n, "optFramy(0)");
    QTest::mouseClick(prvek<QRadioButton>(n, "optZaok(2)"), Qt::LeftButton);
    // No cmdPouzit follows the rounding choice. The invoice text is waited for rather than read at
    // once, and the pointer taken before the change must still be the same live editor.
    POCKEJ_NA(text->toPlainText() == QString::fromUtf8("Fakturujeme Vám úroky z prodlení dle výpočtu\t70,00 Kč"));
    klikni(n, "cmdKonec");
    QTest::mouseClick(prvek<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
}
