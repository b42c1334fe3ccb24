/*
 * Drives the settings window with clicks and keys and checks what it shows, what it stores and how
 * other open windows follow. The fixture gives a test its own program folder and first-run
 * settings; a test may alter these, then calls otevri, which opens the window and keeps it in
 * okno, where the lookup helpers search. After zavri the window is gone, and otevri must come
 * again before a lookup. The settings and services in p record writes and messages, and their logs
 * grow until a test clears them. The test of the two locales builds its own environment without
 * the fixture.
 */
#include "JednotlivyVypocet.h"
#include "Nastaveni.h"
#include "OknoTest.h"
#include "TextForms.h"
#include "frmJednotlivy.h"
#include "frmMenu.h"
#include "frmNastaveni.h"
#include "frmPostupny.h"
#include "PoleDatumu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

struct NastaveniTest : OknoTest {
    // The program folder: a copy of the shipped files, so a test can take one away.
    std::unique_ptr<Prostredi> prostredi() override {
        EXPECT_TRUE(dir.isValid());
        auto prostredi = Prostredi::sVlastniSlozkou(dir, {"repo.dat", "cnb.dat"});
        nastaveni::prvniSpusteni(prostredi->nastaveni);
        return prostredi;
    }
    void SetUp() override {
        OknoTest::SetUp();
        hlavni->setOtvirac(frmMenu::Okno::Nastaveni, [this] { otevriNastaveni(p->app, *hlavni); });
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [this] { otevriJednotlivy(p->app, *hlavni); });
    }
    // The pointer in okno is replaced at each opening. If no window came up, the failure is
    // recorded, null is returned and the test goes on.
    frmNastaveni* otevri() {
        QTest::keyClick(hlavni.get(), Qt::Key_N, Qt::ControlModifier);
        okno = podokno<frmNastaveni>();
        EXPECT_TRUE(okno);
        return okno;
    }
    void zavri() {
        // QPointer turns null when the window is destroyed. Waiting for that matters because the
        // deletion may come later from the event loop, and a following otevri could otherwise find
        // the old window. okno itself keeps the old address.
        QPointer<frmNastaveni> h = okno;
        QTest::mouseClick(prvek<QPushButton>("cmdKonec"), Qt::LeftButton);
        POCKEJ_NA(!h);
    }
    template <class T = QWidget>
    T* prvek(const QString& jmeno) {
        return OknoTest::prvek<T>(okno, jmeno);
    }
    // 0 is no rounding, 1 up to 10 haléřů, 2 up to whole crowns.
    QRadioButton* zaok(int i) { return prvek<QRadioButton>(QString("optZaok(%1)").arg(i)); }
    // The discount table is four lists side by side, one for each column, with a shared row and
    // scroll position.
    QListWidget* cnb(int i) { return prvek<QListWidget>(QString("lstCnb(%1)").arg(i)); }

    QTemporaryDir dir;
    frmNastaveni* okno = nullptr;
};

} // namespace

TEST_F(NastaveniTest, OpeningWritesNothingAndUseStoresTheFieldsChangedSinceInOneWrite) {
    p->nastaveni.zapisy.clear(); // the first run's
    otevri();
    EXPECT_EQ(okno->windowTitle(), "Nastavení programu Kalvion");
    EXPECT_TRUE(zaok(1)->isChecked());
    EXPECT_EQ(p->mp.varZaokrouhlit, "halere");
    EXPECT_EQ(prvek<QLineEdit>("txtfields(0)")->text(), "Název vaší firmy");
    EXPECT_EQ(prvek<QLineEdit>("Text1")->text(), "Fakturujeme Vám úroky z prodlení dle výpočtu");
    EXPECT_EQ(prvek<QLineEdit>("Text2(2)")->text(), "Tento text bude vytištěn na faktuře");
    EXPECT_TRUE(p->nastaveni.zapisy.empty()) << "the stored rounding selected at opening is not stored again";
    EXPECT_FALSE(p->mp.blnZmenaNastaveni) << "nor does it count as the user's change";
    QTest::mouseClick(prvek<QPushButton>("cmdPouzit"), Qt::LeftButton);
    EXPECT_TRUE(p->nastaveni.zapisy.empty());
    EXPECT_TRUE(p->sluzby.zpravy.empty());

    napis(prvek("Text2(1)"), " a dárek");
    napis(prvek("txtfields(0)"), " s.r.o.");
    auto* obec = prvek<QLineEdit>("txtfields(3)");
    obec->setFocus();
    obec->selectAll();
    QTest::keyClick(obec, Qt::Key_Delete);
    napis(prvek("txtfields(4)"), "1");
    QTest::keyClick(prvek("txtfields(4)"), Qt::Key_Backspace);
    QTest::mouseClick(prvek<QPushButton>("cmdPouzit"), Qt::LeftButton);
    // The outer list has one entry for a write, the inner one the names stored by it. Dovetek1 was
    // typed first and comes last, so the order is not that of the typing.
    ASSERT_EQ(p->nastaveni.zapisy, (std::vector<QStringList>{{"Nazev", "Obec", "Dovetek1"}}))
        << "one write of what differs from the opening; ICO typed back as it was is no change";
    EXPECT_EQ(p->nastaveni.hodnoty["Nazev"], "Název vaší firmy s.r.o.");
    EXPECT_EQ(p->nastaveni.hodnoty["Obec"], "");
    EXPECT_EQ(p->nastaveni.hodnoty["Dovetek1"], "například slogan Vaší firmy apod. a dárek");
    ASSERT_EQ(p->sluzby.zpravy.size(), 1u);
    EXPECT_EQ(p->sluzby.zpravy[0].text, "Nastavení bylo uloženo");
    EXPECT_EQ(p->sluzby.zpravy[0].ikona, kalvion::Ikona::Informace);
    EXPECT_TRUE(okno->isVisible()) << "the window stays open";

    // What was stored is the window's new starting point: using it again writes nothing more.
    QTest::mouseClick(prvek<QPushButton>("cmdPouzit"), Qt::LeftButton);
    EXPECT_EQ(p->nastaveni.zapisy.size(), 1u);
    EXPECT_EQ(p->sluzby.zpravy.size(), 2u) << "the flag stays set, so the message comes again";
}

TEST_F(NastaveniTest, AMissingRoundingModeSelectsNothingAndUseDoesNothing) {
    // Taken out before otevri, because the window reads the settings while it opens.
    p->nastaveni.hodnoty.erase("Zaokrouhlit");
    p->nastaveni.hodnoty["TextRadku"] = "";
    otevri();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(zaok(i)->isChecked());
    EXPECT_EQ(p->mp.varZaokrouhlit, "");
    EXPECT_EQ(prvek<QLineEdit>("Text1")->text(), "") << "a stored empty text stays empty";
    // Drops what the opening recorded, so that the check after the click sees the click alone.
    p->nastaveni.poradi.clear();
    QTest::mouseClick(prvek<QPushButton>("cmdPouzit"), Qt::LeftButton);
    EXPECT_TRUE(p->nastaveni.poradi.isEmpty());
    EXPECT_TRUE(p->sluzby.zpravy.empty());

    // A paste with the mouse alone is no change; typing is.
    QGuiApplication::clipboard()->setText("ACME s.r.o.");
    // paste() is called directly and sends no key press, so the change flag stays clear. The x
    // typed afterwards sets it, and the whole text is then stored, the pasted part included.
    prvek<QLineEdit>("txtfields(0)")->paste();
    EXPECT_FALSE(p->mp.blnZmenaNastaveni);
    QTest::keyClick(prvek<QLineEdit>("txtfields(0)"), Qt::Key_X);
    EXPECT_TRUE(p->mp.blnZmenaNastaveni);
    QTest::mouseClick(prvek<QPushButton>("cmdPouzit"), Qt::LeftButton);
    EXPECT_EQ(p->nastaveni.hodnoty["Nazev"], "Název vaší firmyACME s.r.o.x");
    // count() is used because operator[] would add the key it is asked about.
    EXPECT_EQ(p->nastaveni.hodnoty.count("Zaokrouhlit"), 0u);
}

TEST_F(NastaveniTest, TheRoundingOptionIsStoredAndInForceAtOnceInTheOpenCalculation) {
    auto* j = jednotlivyVypocet(*hlavni, QDate(2005, 3, 1), QDate(2005, 3, 31), "10000");
    ASSERT_TRUE(j);
    auto* sazba = j->findChild<QLineEdit*>("txtVyseSazby");
    QTest::mouseClick(sazba, Qt::LeftButton);
    QTest::keyClicks(sazba, "8,5");
    auto* penale = j->findChild<QLabel*>("lblPenale");
    // 10 000 × 8,5 % × 30 / 365 = 69,863…, up to the next 10 haléřů as the first run stores.
    EXPECT_EQ(penale->text(), QString::fromUtf8("69,90\u00A0Kč"));

    otevri();
    // Starts with option 2 because option 1 is already selected at opening, and clicking it first
    // would prove nothing. From 69,863…, whole crowns give 70,00, no rounding 69,86 and 10 haléřů
    // 69,90.
    const struct {
        int volba;
        const char* ulozeno;
        const char* cekane;
    } volby[] = {{2, "koruny", "70,00"}, {0, "NE", "69,86"}, {1, "halere", "69,90"}};
    for (auto [i, ulozeno, cekane] : volby) {
        SCOPED_TRACE(i);
        QTest::mouseClick(zaok(i), Qt::LeftButton);
        ASSERT_TRUE(zaok(i)->isChecked());
        // Stored by the click itself; cmdPouzit is not pressed in this test.
        EXPECT_EQ(p->nastaveni.hodnoty["Zaokrouhlit"].toStdString(), ulozeno);
        EXPECT_EQ(penale->text().toStdString(), std::string(cekane) + "\u00A0Kč") << "the open calculation at once";
    }
    QTest::mouseClick(zaok(2), Qt::LeftButton);
    zavri();
    EXPECT_EQ(penale->text().toStdString(), "70,00\u00A0Kč");
    otevri();
    EXPECT_TRUE(zaok(2)->isChecked());
    EXPECT_EQ(p->mp.varZaokrouhlit, "koruny");
    zavri();
}

TEST_F(NastaveniTest, FieldsPagesHintsAndTheFixedSize) {
    otevri();
    EXPECT_EQ(prvek<QLineEdit>("Text1")->maxLength(), 65);
    EXPECT_EQ(prvek<QLineEdit>("Text2(0)")->maxLength(), 75);
    const int maxima[8] = {32, 32, 6, 32, 10, 16, 75, 75};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(prvek<QLineEdit>(QString("txtfields(%1)").arg(i))->maxLength(), maxima[i]);
    EXPECT_EQ(prvek<QLabel>("lblPopis(5)")->text(), "DIČ");

    auto strana = [&](int i) { return prvek<QPushButton>(QString("optFramy(%1)").arg(i)); };
    EXPECT_TRUE(strana(0)->isChecked());
    EXPECT_TRUE(prvek("fraFaktura")->isVisible());
    QTest::mouseClick(strana(1), Qt::LeftButton);
    EXPECT_TRUE(strana(1)->isChecked());
    EXPECT_FALSE(strana(0)->isChecked());
    EXPECT_TRUE(prvek("fraFirma")->isVisible());
    EXPECT_FALSE(prvek("fraFaktura")->isVisible());
    EXPECT_TRUE(prvek("txtfields(0)")->hasFocus());
    QTest::keyClick(prvek("txtfields(0)"), Qt::Key_Return);
    EXPECT_TRUE(prvek("txtfields(1)")->hasFocus());
    QTest::mouseClick(strana(3), Qt::LeftButton);
    EXPECT_TRUE(prvek("cmdRepoAkt")->hasFocus());
    QTest::mouseClick(strana(2), Qt::LeftButton);
    EXPECT_TRUE(prvek("cmdPridat")->hasFocus());
    // The hint comes from the focus that cmdPridat got when its page was shown.
    EXPECT_EQ(hlavni->textMsg(), "Aktualizuje diskontní sazby ČNB přes internet !");

    // Stands in for the mouse moving over a widget. sendEvent hands it straight to the target, so
    // it works for txtfields(0) too, whose page is not the one on show by now.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(zaok(1), &enter);
    EXPECT_EQ(hlavni->textMsg(), "Zaokrouhlení částky penále Na 10 hal nahoru");
    QApplication::sendEvent(prvek("txtfields(0)"), &enter);
    EXPECT_EQ(hlavni->textMsg(), "Název vaší firmy");
    QApplication::sendEvent(strana(3), &enter);
    EXPECT_EQ(hlavni->textMsg(), "Repo ČNB");

    QTest::mouseClick(prvek<QPushButton>("cmdPridat"), Qt::LeftButton);
    EXPECT_EQ(p->sluzby.zpravy.back().text, "Soubor s diskontní sazbou již není nutno aktualizovat.");
    QTest::mouseClick(prvek<QPushButton>("cmdRepoAkt"), Qt::LeftButton);
    EXPECT_EQ(p->sluzby.adresy, QStringList{"https://www.kalvion.cz/techhelp.htm"});
    QTest::mouseClick(prvek<QPushButton>("cmdNapoveda"), Qt::LeftButton);
    EXPECT_EQ(p->sluzby.napovedy.back().second, 90);

    auto* ramec = qobject_cast<QMdiSubWindow*>(okno->parentWidget());
    ASSERT_TRUE(ramec);
    // Equal minimum and maximum sizes pin the frame, so Qt clamps the resize below back to the
    // same size.
    EXPECT_EQ(ramec->minimumSize(), ramec->maximumSize());
    EXPECT_FALSE(ramec->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(ramec->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QSize velikost = ramec->size();
    ramec->resize(velikost + QSize(200, 100));
    EXPECT_EQ(ramec->size(), velikost);
}

TEST_F(NastaveniTest, BothRateHistoriesAsTheFilesHoldThem) {
    otevri();
    ASSERT_GT(cnb(0)->count(), 40);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(cnb(i)->count(), cnb(0)->count());
    EXPECT_EQ(cnb(0)->item(0)->text(), "1.1.1993           ");
    EXPECT_EQ(cnb(3)->item(0)->text(), " 19,00") << "shown from column 60, so with its leading blank";
    const int posledni = cnb(0)->count() - 1;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cnb(i)->currentRow(), posledni);
    cnb(1)->setCurrentRow(5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cnb(i)->currentRow(), 5);
    QTest::mouseClick(prvek<QPushButton>("optFramy(2)"), Qt::LeftButton);
    // The page has to be laid out before its scroll bars know their range. A maximum below 7 would
    // clamp the value set next, hence the assertion before it.
    QApplication::processEvents();
    ASSERT_GT(cnb(3)->verticalScrollBar()->maximum(), 7);
    cnb(3)->verticalScrollBar()->setValue(7);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cnb(i)->verticalScrollBar()->value(), 7);

    auto* repo = prvek<QListWidget>("lstRepo");
    // Two rows a year from 2005 to 2026 make 22 × 2 = 44. The last column is the repo rate + 7
    // points: 2,50 + 7 = 9,5.
    ASSERT_EQ(repo->count(), 44);
    EXPECT_EQ(repo->item(0)->text(), "1.1.2005\t\t 2,50\t\t9,5");
    EXPECT_EQ(repo->currentRow(), 43);
}

TEST_F(NastaveniTest, TheRepoPageListsTheFixedStatutoryRateOfADelayBeginningInEachHalfYear) {
    otevri();
    QTest::mouseClick(prvek<QPushButton>("optFramy(3)"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(prvek<QLabel>("lblPopis(15)")->text(), "Zákonná sazba % p.a.");
    auto* repo = prvek<QListWidget>("lstRepo");
    auto* zakonna = prvek<QListWidget>("lstZakonna");
    ASSERT_EQ(zakonna->count(), repo->count());
    // Row by row beside the half-year table: the half-year rule up to 2010, then the fixed
    // rate of the row's repo rate + 7 points, + 8 from 1.7.2013.
    const std::pair<int, const char*> radky[] = {{0, "dle pololetí"}, {10, "dle pololetí"}, {11, "7,75"},
                                                 {16, "7,05"},        {17, "8,05"},         {18, "8,05"},
                                                 {34, "11,75"},       {35, "15"},           {43, "11,75"}};
    for (auto [r, cekane] : radky) {
        // Row r stands for one half-year, counted from 1.1.2005: r / 2 gives the year and an odd r
        // the July half. So 11 is 1.7.2010, the first with a fixed rate, 0,75 + 7 = 7,75; 16 is
        // 1.1.2013 with 0,05 + 7 = 7,05, and 17 is 1.7.2013 with 0,05 + 8 = 8,05.
        const auto pololeti = kalvion::textDatum(*kalvion::makeDate(2005 + r / 2, r % 2 ? 7 : 1, 1), p->rs);
        EXPECT_TRUE(repo->item(r)->text().startsWith(QString::fromStdString(pololeti + "\t"))) << r;
        EXPECT_EQ(zakonna->item(r)->text().toStdString(), cekane) << r;
    }
    EXPECT_EQ(zakonna->currentRow(), 43);
    // The selection is followed in both directions, so it is set once from each list.
    zakonna->setCurrentRow(11);
    EXPECT_EQ(repo->currentRow(), 11);
    repo->setCurrentRow(3);
    EXPECT_EQ(zakonna->currentRow(), 3);
    ASSERT_GT(repo->verticalScrollBar()->maximum(), 5);
    repo->verticalScrollBar()->setValue(5);
    EXPECT_EQ(zakonna->verticalScrollBar()->value(), 5);
}

// The file writes its rate with a comma in both cases; the locale decides the form of the date and
// the decimal sign shown. 2,5 + 7 = 9,5.
TEST(NastaveniOkno, ARepoLineInACzechAndAnEnglishLocale) {
    for (auto [rs, cekane] : {std::pair{kalvion::RegionalSettings::czech(), "1.1.2005\t\t 2,5\t\t9,5"},
                              std::pair{kalvion::RegionalSettings::english(), "1/1/2005\t\t 2.5\t\t9.5"}}) {
        QTemporaryDir dir;
        QFile f(dir.path() + "/repo.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("01012005 2,5\r\n");
        f.close();
        // The discount file is read first at opening, and without it the repo list would stay
        // empty.
        QFile::copy(QString(KALVION_BUILD_DIR) + "/cnb.dat", dir.path() + "/cnb.dat");
        Prostredi p(dir.path());
        // Set before the window opens, because the row texts are made during the loading.
        p.rs = rs;
        frmMenu hlavni(p.app);
        otevriNastaveni(p.app, hlavni);
        auto* repo = hlavni.findChild<QListWidget*>("lstRepo");
        ASSERT_TRUE(repo);
        ASSERT_EQ(repo->count(), 1);
        EXPECT_EQ(repo->item(0)->text().toStdString(), cekane);
    }
}

TEST_F(NastaveniTest, AMissingDiscountFileLeavesTheWindowOpenWithWhatWasLoaded) {
    QFile::remove(dir.path() + "/cnb.dat");
    otevri();
    ASSERT_EQ(p->sluzby.zpravy.size(), 1u);
    EXPECT_EQ(p->sluzby.zpravy[0].text, "Chyba 53 (Soubor nenalezen) v proceduře\r\n(Form_Load) of (frmNastaveni).\r\n"
                                        "Soubor: " + dir.path().toStdString() + "/cnb.dat");
    EXPECT_TRUE(okno->isVisible());
    // The opening loads the company texts and the rounding, then the discount file, then the repo
    // file, and stops at the first error, so what came before it stays on show.
    EXPECT_EQ(cnb(0)->count(), 0);
    EXPECT_EQ(prvek<QListWidget>("lstRepo")->count(), 0) << "the rest of the opening is skipped";
    EXPECT_EQ(prvek<QLineEdit>("txtfields(0)")->text(), "Název vaší firmy");
    EXPECT_TRUE(zaok(1)->isChecked());
}

TEST_F(NastaveniTest, ARateFileOverOneMegabyteIsRefusedAndNamedAndAMalformedLineNamesItsFile) {
    {
        QFile velky(dir.path() + "/repo.dat");
        ASSERT_TRUE(velky.open(QIODevice::WriteOnly));
        const QByteArray radek("01012005 2,50\r\n");
        // Each row is 15 bytes. 1 048 576 / 15 is 69 905, and one row more makes 1 048 590 bytes,
        // 14 over the limit. The rows are well formed, so the size is the one reason for the
        // refusal.
        for (int i = 0; i < 1024 * 1024 / radek.size() + 1; ++i) velky.write(radek);
    }
    otevri();
    ASSERT_EQ(p->sluzby.zpravy.size(), 1u);
    EXPECT_EQ(p->sluzby.zpravy[0].text, "Chyba 75 (Chyba přístupu k cestě nebo souboru) v proceduře\r\n"
                                        "(Form_Load) of (frmNastaveni).\r\n"
                                        "Soubor " + dir.path().toStdString() + "/repo.dat je větší než 1 MB");
    EXPECT_EQ(prvek<QListWidget>("lstRepo")->count(), 0);
    EXPECT_GT(cnb(0)->count(), 40) << "the discount table before it is shown";
    zavri();

    QFile spatny(dir.path() + "/repo.dat");
    ASSERT_TRUE(spatny.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first row is good; the x in the date of the second causes the type mismatch.
    spatny.write("01012005 2,50\r\n3102200x 1,75\r\n");
    spatny.close();
    p->sluzby.zpravy.clear();
    otevri();
    ASSERT_EQ(p->sluzby.zpravy.size(), 1u);
    EXPECT_EQ(p->sluzby.zpravy[0].text, "Chyba 13 (Neshoda typů) v proceduře\r\n(Form_Load) of (frmNastaveni).\r\n"
                                        "Soubor: " + dir.path().toStdString() + "/repo.dat");
}

TEST_F(NastaveniTest, AModifierOrTabAloneIsNoChange) {
    p->nastaveni.hodnoty.erase("Zaokrouhlit");
    otevri();
    ASSERT_FALSE(p->mp.blnZmenaNastaveni);
    for (const char* pole : {"Text1", "Text2(0)", "txtfields(0)"}) {
        auto* e = prvek<QLineEdit>(pole);
        e->setFocus();
        // Tab comes last, because it takes the focus away from the field.
        for (auto k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Tab}) QTest::keyClick(e, k);
    }
    EXPECT_FALSE(p->mp.blnZmenaNastaveni);
    p->nastaveni.poradi.clear();
    QTest::mouseClick(prvek<QPushButton>("cmdPouzit"), Qt::LeftButton);
    EXPECT_TRUE(p->nastaveni.poradi.isEmpty());
    QTest::keyClick(prvek<QLineEdit>("Text2(1)"), Qt::Key_A, Qt::ShiftModifier);
    EXPECT_TRUE(p->mp.blnZmenaNastaveni) << "a capital letter typed with Shift is a change";
}

TEST_F(NastaveniTest, TheFrameFitsTheWindowAndItsButtonsLieInsideTheMainWindow) {
    hlavni->resize(1024, 720);
    otevri();
    auto* ramec = qobject_cast<QMdiSubWindow*>(okno->parentWidget());
    ASSERT_TRUE(ramec);
    EXPECT_LE(ramec->width() - okno->width(), 2 * ramec->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) + 2)
        << "no empty band beside the window: " << ramec->width() << " around " << okno->width();
    const QRect vOblasti = ramec->geometry();
    // A subwindow's geometry is relative to the viewport of the area, so the viewport's rectangle
    // starts at 0, 0.
    EXPECT_TRUE(QRect(QPoint(0, 0), hlavni->oblast()->viewport()->size()).contains(vOblasti));
    auto* konec = prvek<QPushButton>("cmdKonec");
    // The button's geometry is relative to its parent, so it is moved by the parent's position in
    // the window before the comparison.
    EXPECT_TRUE(okno->rect().contains(konec->geometry().translated(konec->parentWidget()->mapTo(okno, QPoint(0, 0)))));
}

TEST_F(NastaveniTest, TheBankAccountIsCheckedAsTheUserLeavesIt) {
    otevri();
    QTest::mouseClick(prvek<QPushButton>("optFramy(1)"), Qt::LeftButton);
    auto* banka = prvek<QLineEdit>("txtfields(6)");
    const QString tvary = "QR Platbu na fakturách dá číslo účtu s kódem banky (např. 19-2000145399/0800) nebo IBAN";
    EXPECT_EQ(banka->toolTip(), tvary);
    // A null text leaves the field as the first run filled it, an empty one clears it. By the
    // Czech check of account numbers the weighted digits of 2000145399 sum to 121 = 11 × 11, while
    // the same number ending in 8 gives 120, which 11 does not divide. The IBAN is the same
    // account, written with blanks.
    struct Pripad {
        const char* text;
        const char* posudek;
    } pripady[] = {
        {nullptr, "Z tohoto čísla účtu QR Platba nebude: zadejte číslo účtu s kódem banky nebo IBAN"},
        {"19-2000145399/0800", "Číslo účtu je v pořádku, faktury ponesou QR Platbu"},
        {"19-2000145398/0800", "Z tohoto čísla účtu QR Platba nebude: zadejte číslo účtu s kódem banky nebo IBAN"},
        {"CZ65 0800 0000 1920 0014 5399", "Číslo účtu je v pořádku, faktury ponesou QR Platbu"},
        {"", "Bez čísla účtu nebude na fakturách QR Platba"},
    };
    for (const auto& c : pripady) {
        banka->setFocus();
        EXPECT_EQ(hlavni->textMsg(), tvary) << "the hint as the user enters the field";
        if (c.text) { // first the first-run text as it stands
            banka->selectAll();
            QTest::keyClick(banka, Qt::Key_Delete);
            QTest::keyClicks(banka, c.text);
        }
        // Leaving the field with Tab triggers the check; its verdict replaces the hint in the main
        // window's message text.
        QTest::keyClick(banka, Qt::Key_Tab);
        EXPECT_TRUE(prvek<QLineEdit>("txtfields(7)")->hasFocus());
        EXPECT_EQ(hlavni->textMsg().toStdString(), c.posudek) << banka->text().toStdString();
    }
    zavri();
}

TEST_F(NastaveniTest, TheOrderOfSettingOffPaymentsIsStoredAtOnceAndANewProgressiveCalculationStartsWithIt) {
    hlavni->setOtvirac(frmMenu::Okno::Postupny, [this] { otevriPostupny(p->app, *hlavni); });
    // Gives the index of the selected option, or -1 if none is. It takes the window as a parameter
    // because the settings and the progressive calculation name these buttons alike.
    auto poradi = [](QWidget* okno) {
        int zvoleno = -1;
        for (int i = 0; i < 3; ++i)
            if (okno->findChild<QRadioButton*>(QString("optZapocteni(%1)").arg(i))->isChecked()) zvoleno = i;
        return zvoleno;
    };
    otevri();
    EXPECT_EQ(poradi(okno), 0) << "on the principal until changed";
    EXPECT_EQ(prvek<QRadioButton>("optZapocteni(2)")->text(), "spotřebitel (§ 1932 odst. 2 o. z.)");
    prvek<QRadioButton>("optZapocteni(1)")->click();
    // Stored by the click, without cmdPouzit, which is why closing and opening again finds option
    // 1.
    EXPECT_EQ(p->nastaveni.hodnoty["Zapocteni"], "1932");
    zavri();
    otevri();
    EXPECT_EQ(poradi(okno), 1);
    zavri();
    spust("mnuPostupnyVypocet");
    auto* postupny = podokno<frmPostupny>();
    ASSERT_TRUE(postupny);
    EXPECT_EQ(poradi(postupny), 1);
    EXPECT_EQ(postupny->findChild<QRadioButton*>("optZapocteni(1)")->text(), "§ 1932 odst. 1 o. z.");
}

TEST_F(NastaveniTest, EveryFieldOfEveryPageKeepsItsHeight) {
    otevri();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QTest::mouseClick(prvek<QPushButton>(QString("optFramy(%1)").arg(i)), Qt::LeftButton);
        QApplication::processEvents();
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            // Widgets of the other pages are passed over: they are hidden, and their sizes count
            // when their own page is shown.
            if (!w->isVisible() || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w))) continue;
            // A field lower than its minimum hint would have its text cut off.
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
            // mapTo gives the position in the window, as a widget nested in a frame knows just its
            // place in its parent.
            EXPECT_TRUE(okno->rect().contains(QRect(w->mapTo(okno, QPoint(0, 0)), w->size())))
                << w->objectName().toStdString();
        }
    }
    zavri();
}
