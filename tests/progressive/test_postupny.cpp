/*
 * Drives the progressive interest calculation through its real window, from typed debt and
 * payments to the report, printout, clipboard and messages, and compares each with expected text.
 * PostupnyTest opens the window by its menu command; dluh fills in the debt, and platba types one
 * payment and clicks the add button. Results are read back through seznam, report and the values
 * that the program keeps in p->mp. The half-year kinds finish a payment in a deferred step, so
 * pockejNaRepo has to follow platba before anything is read. ZapocteniTest adds the choice of what
 * a payment settles first and the statement to a given day. Worked figures in the expected texts
 * tie dates, rates and rounding together.
 */
#include "DruhySazby.h"
#include "OknoTest.h"
#include "ZakonnaSazba.h"
#include "TextForms.h"
#include "frmJednotlivy.h"
#include "frmMenu.h"
#include "frmPostupny.h"
#include "PoleDatumu.h"
#include "VytiskPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

namespace {

// Written as a character of its own so that it can't be mistaken for an ordinary blank in the
// expected texts, where a plain blank in its place would fail the comparison.
const std::string nb = "\u00A0";
// The report's separator has 52 asterisks; the printout uses its own line of 73, see hvezdyTisku.
const std::string hvezdy(52, '*');
const std::string hlavicka = "Podklady pro výpočet úroku z prodlení\r\n" + hvezdy + "\r\n";
// Appends only the currency. Groups within castka must already hold the no-break blank, as in "4"
// + nb + "000,00"; g does that replacement for amounts written with plain blanks.
std::string kc(const std::string& castka) { return castka + nb + "Kč"; }
// An amount as the currency format shows it, its groups with the no-break blank.
std::string g(std::string castka) {
    // The index gets its value in the loop's condition before it is used. Each pass removes one
    // ordinary blank and puts in text without one, so the search ends: "12 345,00" takes one pass,
    // "150,00" none.
    for (std::size_t i; (i = castka.find(' ')) != std::string::npos;) castka.replace(i, 1, nb);
    return kc(castka);
}
// The line of a printout with its label at column 5 and its value at column 65.
std::string tiskRadek(const std::string& popis, const std::string& hodnota) {
    // The label with its indent may take 64 characters at most, because the padding below is a
    // difference turned into an unsigned length.
    std::string r = "    " + popis;
    int delka = 0;
    // Counts characters, not bytes: in UTF-8 the bytes after a character's first have the top bits
    // 10 and are skipped. "Úroková sazba:" counts 14, with the indent 18, so 46 blanks follow;
    // counting bytes would pull the values of accented labels to the left.
    for (unsigned char c : r)
        if ((c & 0xC0) != 0x80) ++delka;
    return r + std::string(static_cast<std::size_t>(64 - delka), ' ') + hodnota;
}
// A rate period of a payment's printed block, its empty line after it.
std::vector<std::string> tiskObdobi(const std::string& od, const std::string& doDne, const std::string& dny,
                                    const std::string& uhrada, const std::string& sazba, const std::string& urok) {
    // Gives seven lines, a number on which the line counts of the page tests rest. The days come
    // before the amount here, while blok and blokRepo take the amount first; all are strings, so a
    // swap compiles.
    return {tiskRadek("Úrok z prodlení ode dne:", od), tiskRadek("Úrok z prodlení ke dni:", doDne),
            tiskRadek("Počet dnů prodlení:", " " + dny + " "), tiskRadek("Částečná výše úhrady:", g(uhrada)),
            tiskRadek("Úroková sazba:", sazba), tiskRadek("Úrok z prodlení:", g(urok)), ""};
}
// Five lines in all, so the first block of an unnumbered printout begins at index 5. On a printout
// of several pages the first empty line gives way to the page number.
const std::vector<std::string> hlavickaTisku = {"", "", "", "    Podklady pro výpočet úroku z prodlení", ""};
const std::string hvezdyTisku = "    " + std::string(73, '*');

// Every test starts with a freshly opened window and rounding switched off. The helpers act on
// that one window and do what a user does, so handlers, focus and enabled states are tested along
// with the figures.
struct PostupnyTest : OknoTest {
    void SetUp() override {
        // Has to run first: the lines below use p and hlavni, which the base fixture provides.
        OknoTest::SetUp();
        p->mp.varZaokrouhlit = "NE";
        // The openers are registered before the menu command is triggered, as the command needs
        // one to bring up the window. The second opener serves the test in which the two
        // calculation windows replace each other.
        hlavni->setOtvirac(frmMenu::Okno::Postupny, [this] { otevriPostupny(p->app, *hlavni); });
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [this] { otevriJednotlivy(p->app, *hlavni); });
        spust("mnuPostupnyVypocet");
        okno = podokno<frmPostupny>();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null window.
        ASSERT_TRUE(okno);
    }
    // Searches within the window under test. The base's name is qualified because this
    // one-argument version hides the base's version with two arguments.
    template <class T = QWidget>
    T* prvek(const QString& jmeno) {
        return OknoTest::prvek<T>(okno, jmeno);
    }
    // Index 0 is the debt, later showing the balance, 1 the payment and 2 the rate.
    QLineEdit* data(int i) { return prvek<QLineEdit>(QString("txtData(%1)").arg(i)); }
    QComboBox* druh() { return prvek<QComboBox>("cboDruhSazby"); }
    QPushButton* tlacitko(const char* j) { return prvek<QPushButton>(j); }
    // The debt, fixed once: amount, due date, kind and rate.
    void dluh(const QString& castka, QDate splatnost, int kind, const QString& sazba = {}) {
        napis(data(0), castka);
        napisDatum(prvek<PoleDatumu>("dtpSplatnost"), splatnost);
        // The kind is chosen before the rate is typed, since choosing a kind such as Repo empties
        // the rate box and disables it.
        druh()->setCurrentIndex(kind);
        // An empty rate types nothing. That suits the kinds whose rate box is disabled, and it
        // also leaves the box empty for the test of the missing rate.
        if (!sazba.isEmpty()) napis(data(2), sazba);
    }
    // Returns right after the click. Under a half-year kind the payment isn't in the lists yet, so
    // the caller has to call pockejNaRepo before reading them or adding another.
    void platba(const QString& castka, QDate datum) {
        data(1)->clear();
        napis(data(1), castka);
        napisDatum(prvek<PoleDatumu>("dtpZaplaceni"), datum);
        QTest::mouseClick(tlacitko("cmdPridat"), Qt::LeftButton);
    }
    // List1 holds the payments, List2 their dates and List3 the balance after each, with one row
    // per payment across the three lists.
    QStringList seznam(int i) {
        QStringList v;
        auto* l = prvek<QListWidget>(QString("List%1").arg(i));
        for (int r = 0; r < l->count(); ++r) v << l->item(r)->text();
        return v;
    }
    std::string report() { return okno->textReportu().toStdString(); }

    // A plain pointer set in SetUp, which doesn't notice the window being deleted. A test that has
    // the window closed must watch it through a QPointer instead.
    frmPostupny* okno = nullptr;
};

// A payment's block as the report shows it for kinds with one rate over the whole delay. The rate
// comes with its unit, such as "10 % ročně", and the amounts with their no-break blanks, as only
// the currency is added here.
std::string blok(const std::string& od, const std::string& doDne, const std::string& uhrada, const std::string& dny,
                 const std::string& sazba, const std::string& urok) {
    return "Úrok z prodlení ode dne:\t" + od + "\r\nÚrok z prodlení ke dni:\t" + doDne +
           "\r\nČástečná úhrada ve výši:\t" + kc(uhrada) + "\r\nPočet dnů prodlení:\t\t" + dny +
           "\r\nÚroková sazba:\t\t" + sazba + "\r\nÚrok z prodlení\t\t" + kc(urok) + "\r\n" + hvezdy + "\r\n";
}

// The half-year form of the block, one per rate period. It differs from blok in its labels padded
// with blanks, the single TAB before each value, the bare rate such as "9,5", and an empty line
// instead of asterisks at its end.
std::string blokRepo(const std::string& od, const std::string& doDne, const std::string& uhrada,
                     const std::string& dny, const std::string& sazba, const std::string& urok) {
    return "Úrok z prodlení ode dne:\t" + od + "\r\nÚrok z prodlení ke dni :\t" + doDne +
           "\r\nČástečná úhrada ve výši:\t" + kc(uhrada) + "\r\nPočet dnů prodlení     :\t" + dny +
           "\r\nÚroková sazba          :\t" + sazba + "\r\nÚrok z prodlení        :\t" + kc(urok) + "\r\n\r\n";
}

// The delay is counted from the day after, 2.3.2005. Adding 36 days gives 6.4.2005 and adding 73
// gives 13.5.2005; 73 days are a fifth of 365, so 10 % a year on 6 000 comes to an even 120.
const QDate splatnost(2005, 3, 1);

} // namespace

TEST_F(PostupnyTest, OpensWithItsDefaultsAndTheReportHeader) {
    EXPECT_EQ(okno->windowTitle(), "Postupný výpočet");
    EXPECT_EQ(prvek<PoleDatumu>("dtpSplatnost")->date(), QDate(2026, 2, 28));
    EXPECT_EQ(prvek<PoleDatumu>("dtpZaplaceni")->date(), QDate(2026, 3, 15));
    EXPECT_EQ(druh()->currentText(), "% ročně");
    EXPECT_EQ(report(), hlavicka);
    EXPECT_EQ(prvek<QLabel>("lblPopisek(7)")->text(), "Druh sazby ");
    EXPECT_EQ(prvek<QLabel>("lblPopisek(8)")->text(), "Výše sazby ");
    EXPECT_EQ(prvek<QLabel>("lblPopisek(6)")->text(), "Zůstatek dluhu");
    EXPECT_EQ(tlacitko("cmdPridat")->text(), "&Přidat do výpočtu");
    EXPECT_EQ(data(2)->toolTip(), "Zadejte úrokovou sazbu");
    EXPECT_FALSE(p->mp.blnJednotlivy);
    EXPECT_TRUE(p->mp.blnOtevrenPostupny);
    EXPECT_FALSE(p->mp.blnOtevrenJednotlivy);
    EXPECT_TRUE(p->sluzby.zpravy.empty());

    QWidget* w = data(0);
    QStringList poradi;
    for (int i = 0; i < 14; ++i, w = w->nextInFocusChain()) {
        // Goes past widgets that Tab doesn't stop at, those without a name and Qt's own inner
        // parts. Visibility and enabled state aren't looked at, so the list states the order of
        // the chain, not which fields can take the focus at the moment.
        while (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            w = w->nextInFocusChain();
        poradi << w->objectName();
    }
    EXPECT_EQ(poradi, QStringList({"txtData(0)", "dtpSplatnost", "cboDruhSazby", "txtData(2)", "txtData(1)",
                                   "dtpZaplaceni", "cmdPridat", "cmdNovy", "cmdTiskVyp", "cmdTiskFa", "cmdUpominka",
                                   "cmdVyzva", "cmdHelp",
                                   "cmdKonec"}));
}

TEST_F(PostupnyTest, TwoPaymentsUnderEachRoundingMode) {
    struct Mode { const char* rezim; const char* prvni; const char* druhy; const char* celkem; };
    // 4 000 × 10 % × 36 / 365 = 39,452, shown as 39,45, 39,50 or 39,00 depending on the mode; 6
    // 000 × 10 % × 73 / 365 is 120 in each. The totals equal the sums of the amounts shown, for
    // example 39,50 + 120,00 = 159,50.
    const Mode modes[] = {{"NE", "39,45", "120,00", "159,45"},
                          {"halere", "39,50", "120,00", "159,50"},
                          {"koruny", "39,00", "120,00", "159,00"}};
    for (const auto& m : modes) {
        p->mp.varZaokrouhlit = m.rezim;
        // Each pass needs a new calculation, because the one before is complete, with its debt
        // locked and its add button disabled.
        QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
        dluh("10000", splatnost, kalvion::pozice::ProcentRocne, "10");
        platba("4000", splatnost.addDays(36));
        EXPECT_FALSE(p->mp.blnVypocteno);
        EXPECT_EQ(data(0)->text(), "6000");
        EXPECT_FALSE(data(0)->isEnabled()) << "the debt is locked after the first payment";
        EXPECT_FALSE(druh()->isEnabled());
        platba("6000", splatnost.addDays(73));
        // The second payment brings the balance to 0, and that alone completes the calculation: no
        // separate command is given. The add button goes off and the focus moves to printing.
        EXPECT_TRUE(p->mp.blnVypocteno) << m.rezim;
        EXPECT_EQ(data(0)->text(), "0");
        EXPECT_FALSE(tlacitko("cmdPridat")->isEnabled());
        EXPECT_TRUE(tlacitko("cmdTiskVyp")->hasFocus());
        EXPECT_EQ(report(), hlavicka + blok("2.3.2005", "6.4.2005", "4" + nb + "000,00", "36", "10 % ročně", m.prvni) +
                                blok("2.3.2005", "13.5.2005", "6" + nb + "000,00", "73", "10 % ročně", m.druhy) +
                                "\r\nÚrok z prodlení celkem\t" + kc(m.celkem))
            << m.rezim;
        EXPECT_EQ(seznam(1), QStringList({"4000", "6000"}));
        EXPECT_EQ(seznam(2), QStringList({"6.4.2005", "13.5.2005"}));
        EXPECT_EQ(seznam(3), QStringList({"6000", "0"}));
        EXPECT_EQ(okno->vypocet().List5, std::vector<std::string>{kc(m.celkem)});
        EXPECT_EQ(kalvion::formatCurrency(p->mp.curUrokCelkem, p->rs), kc(m.celkem));
        EXPECT_TRUE(p->sluzby.zpravy.empty());
    }
    // Read after the loop, so these are the items of the last mode, "koruny": 39 and 120 without
    // their fractions.
    EXPECT_EQ(okno->vypocet().List4, (std::vector<std::string>{"39", "120"}));
}

TEST_F(PostupnyTest, AFirstPaymentOfTheWholeDebtCompletesAtOnce) {
    dluh("10000", splatnost, kalvion::pozice::ProcentRocne, "10");
    platba("10000", splatnost.addDays(73));
    EXPECT_TRUE(p->mp.blnVypocteno);
    EXPECT_EQ(report(), hlavicka + blok("2.3.2005", "13.5.2005", "10" + nb + "000,00", "73", "10 % ročně", "200,00") +
                            "\r\nÚrok z prodlení celkem\t" + kc("200,00"));
    // With a single interest item List5 holds the bare number, here 10 000 × 10 % × 73 / 365 =
    // 200. With two payments it holds the total as currency text, as the rounding test shows.
    EXPECT_EQ(okno->vypocet().List5, std::vector<std::string>{"200"});
    // The raw value counts ten-thousandths: 200 × 10 000 = 2 000 000.
    EXPECT_EQ(p->mp.curUrokCelkem.raw(), 2000000);
}

TEST_F(PostupnyTest, APaymentAboveTheBalanceIsRefusedAndASmallerOneAccepted) {
    dluh("10000", splatnost, kalvion::pozice::ProcentRocne, "10");
    platba("4000", splatnost.addDays(36));
    // Kept to show that a refusal leaves the report exactly as it was, not merely without a new
    // block.
    const std::string predtim = report();
    platba("6500", splatnost.addDays(50));
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Nesprávně zadaná hodnota částečné platby !"});
    EXPECT_EQ(data(1)->text(), "");
    EXPECT_TRUE(data(1)->hasFocus());
    EXPECT_EQ(report(), predtim);
    EXPECT_EQ(seznam(1), QStringList{"4000"});
    EXPECT_FALSE(data(0)->isEnabled()) << "the debt stays locked";
    // The balance is still 6 000 after the refusal, so 6 000 − 2 500,5 = 3 499,5. Had the refused
    // 6 500 been taken off, this payment could not fit.
    platba("2500,5", splatnost.addDays(50));
    EXPECT_EQ(seznam(1), QStringList({"4000", "2500,5"}));
    EXPECT_EQ(seznam(3), QStringList({"6000", "3499,5"}));
    EXPECT_EQ(data(0)->text(), "3499,5");
    EXPECT_FALSE(p->mp.blnVypocteno);
    // Not complete: the total is running, but nothing may be invoiced or printed.
    EXPECT_EQ(okno->vypocet().List5.size(), 1u);
    QTest::mouseClick(tlacitko("cmdTiskFa"), Qt::LeftButton);
    QTest::mouseClick(tlacitko("cmdTiskVyp"), Qt::LeftButton);
    EXPECT_EQ(zpravy().back(), "Výpočet ještě není dokončen, nelze tisknout");
    // One message comes from the payment that was too high and one from each of the two buttons,
    // so the invoice button refuses as well as the print button.
    EXPECT_EQ(zpravy().size(), 3u);
}

TEST_F(PostupnyTest, EachRefusalWithItsFocus) {
    struct Pripad { const char* castka; const char* uhrada; const char* sazba; QDate datum; const char* zprava; const char* fokus; };
    // Each of the first three rows leaves out one input, so that exactly one message can be
    // expected. In the last the payment falls on the due date itself, which gives no day of delay;
    // a null focus there means that the focus isn't checked.
    const Pripad pripady[] = {
        {"", "100", "10", QDate(2005, 4, 1), "Nezadali jste částku dluhu!", "txtData(0)"},
        {"1000", "", "10", QDate(2005, 4, 1), "Nezadali jste částečnou úhradu!", "txtData(1)"},
        {"1000", "100", "", QDate(2005, 4, 1), "Nezadali jste sazbu pro výpočet", "txtData(2)"},
        {"1000", "100", "10", QDate(2005, 3, 1), "Datum zaplacení je chybně zadáno", nullptr},
    };
    for (const auto& c : pripady) {
        QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
        // Messages pile up over the passes, and the comparison below expects just the one of this
        // row.
        p->sluzby.zpravy.clear();
        dluh(c.castka, splatnost, kalvion::pozice::ProcentRocne, c.sazba);
        platba(c.uhrada, c.datum);
        EXPECT_EQ(zpravy(), std::vector<std::string>{c.zprava});
        if (c.fokus) {
            EXPECT_TRUE(prvek(c.fokus)->hasFocus()) << c.fokus;
        }
        EXPECT_TRUE(data(0)->isEnabled()) << "a refusal before the lock leaves the debt open";
        EXPECT_TRUE(seznam(1).isEmpty());
    }
    // A ČNB kind needs no rate.
    QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
    p->sluzby.zpravy.clear();
    dluh("1000", QDate(2005, 3, 15), kalvion::pozice::Diskontni);
    platba("1000", QDate(2005, 4, 14));
    EXPECT_TRUE(p->sluzby.zpravy.empty());
    // The program fills in the rate itself and shows it in the box, and the report writes it as
    // "2,5 %" without the "ročně" of the typed yearly rate.
    EXPECT_EQ(data(2)->text(), "2,5");
    EXPECT_TRUE(p->mp.blnVypocteno);
    EXPECT_NE(report().find("Úroková sazba:\t\t2,5 %\r\n"), std::string::npos);
}

TEST_F(PostupnyTest, AddingAfterCompletionAndANewCalculation) {
    dluh("10000", splatnost, kalvion::pozice::ProcentRocne, "10");
    platba("10000", splatnost.addDays(73));
    tlacitko("cmdPridat")->setEnabled(true); // the button is disabled; the handler itself refuses too
    QTest::mouseClick(tlacitko("cmdPridat"), Qt::LeftButton);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Výpočet již byl dokončen, chcete - li počítat další,\r\n"
                                                 "stiskněte tlačítko nový výpočet"});
    // The first payment is still there alone: the handler refuses before it records anything.
    EXPECT_EQ(seznam(1).size(), 1);

    QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
    EXPECT_TRUE(seznam(1).isEmpty());
    EXPECT_TRUE(seznam(3).isEmpty());
    EXPECT_EQ(report(), hlavicka);
    EXPECT_TRUE(tlacitko("cmdPridat")->isEnabled());
    EXPECT_TRUE(data(0)->isEnabled());
    EXPECT_TRUE(data(2)->isEnabled());
    EXPECT_TRUE(druh()->isEnabled());
    EXPECT_EQ(data(0)->text(), "");
    EXPECT_EQ(druh()->currentText(), "% ročně");
    // A new calculation empties the amounts and lists but keeps both dates, so a test relying on
    // other dates has to type them again.
    EXPECT_EQ(prvek<PoleDatumu>("dtpSplatnost")->date(), splatnost);
    EXPECT_EQ(prvek<PoleDatumu>("dtpZaplaceni")->date(), splatnost.addDays(73));
    EXPECT_FALSE(p->mp.blnVypocteno);
}

namespace {
// 20 000 due 10.5.2005 paid by 12 345 on 15.1.2006 and 7 655 on 20.2.2006 under the
// half-year rule: three periods each.
std::string reportDvouPlatebRepo() {
    // Each item is rounded for display only. The six shown amounts add up to 1 289,59, while the
    // total is formed from the unrounded ones, 1 289,5951, and shows 1 289,60. The first is 12 345
    // × 9,5 % × 51 / 365 = 163,87, its 51 days being 21 in May and 30 in June.
    return hlavicka + blokRepo("11.5.2005", "30.6.2005", "12" + nb + "345,00", "51", "9,5", "163,87") +
           blokRepo("1.7.2005", "31.12.2005", "12" + nb + "345,00", "184", "8,75", "544,53") +
           blokRepo("1.1.2006", "15.1.2006", "12" + nb + "345,00", "15", "9", "45,66") +
           blokRepo("11.5.2005", "30.6.2005", "7" + nb + "655,00", "51", "9,5", "101,61") +
           blokRepo("1.7.2005", "31.12.2005", "7" + nb + "655,00", "184", "8,75", "337,66") +
           blokRepo("1.1.2006", "20.2.2006", "7" + nb + "655,00", "51", "9", "96,26") + "\r\n" + hvezdy +
           "\r\nÚrok z prodlení celkem\t" + kc("1" + nb + "289,60");
}
} // namespace

TEST_F(PostupnyTest, RepoPaymentsOverThreeHalfYearsAndBothRepoTotalForms) {
    dluh("20000", QDate(2005, 5, 10), kalvion::pozice::Repo);
    EXPECT_FALSE(data(2)->isEnabled());
    platba("12345", QDate(2006, 1, 15));
    EXPECT_TRUE(seznam(1).isEmpty()) << "recorded by the deferred step";
    // The next payment must wait for this one's deferred step, as the balance and the lists change
    // only there.
    pockejNaRepo(okno);
    EXPECT_EQ(seznam(1), QStringList{"12345"});
    platba("7655", QDate(2006, 2, 20));
    pockejNaRepo(okno);
    EXPECT_TRUE(p->mp.blnVypocteno);
    // Three rate periods for each of the two payments: the rest of the first half of 2005, the
    // second half, and the start of 2006. Each period is an interest item of its own.
    EXPECT_EQ(okno->vypocet().List4.size(), 6u);
    EXPECT_EQ(report(), reportDvouPlatebRepo());
    EXPECT_EQ(p->mp.curUrokCelkem.raw(), 12895951);

    // One payment within one half-year: one interest item and the second total form.
    QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
    // Only the amount is typed. The kind and the due date 10.5.2005 outlast the new calculation,
    // which is why the expected period still begins on 11.5.2005 and the half-year block is used.
    napis(data(0), "5000");
    platba("5000", QDate(2005, 6, 20));
    pockejNaRepo(okno);
    // The 41 days are 21 in May and 20 in June, and 5 000 × 9,5 % × 41 / 365 = 53,3562. With one
    // item the total follows directly with a colon after its label; with several it stands below a
    // line of asterisks and has none.
    EXPECT_EQ(report(), hlavicka + blokRepo("11.5.2005", "20.6.2005", "5" + nb + "000,00", "41", "9,5", "53,36") +
                            "\r\nÚrok z prodlení celkem  :\t" + kc("53,36"));
    EXPECT_EQ(okno->vypocet().List5, std::vector<std::string>{"53,3562"});
}

TEST_F(PostupnyTest, TypedKindsFixedSumsAndUnknownTexts) {
    dluh("1000", splatnost, kalvion::pozice::ProcentDenne, "12,5");
    druh()->lineEdit()->selectAll();
    // One key event carries the whole text, so letters with accents reach the field without
    // depending on a keyboard layout. The text selected beforehand is replaced by it.
    QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("částka Kč denně"));
    QApplication::sendEvent(druh()->lineEdit(), &stisk);
    // Fatal, because what follows tests how a typed kind is understood and means nothing if the
    // text didn't arrive.
    ASSERT_EQ(druh()->currentText(), "částka Kč denně");
    platba("1000", splatnost.addDays(10));
    EXPECT_TRUE(p->mp.blnVypocteno);
    EXPECT_DOUBLE_EQ(p->mp.dblPenale, 125) << "12,5 Kč a day for 10 days, whatever was paid";
    EXPECT_NE(report().find("Úroková sazba:\t\t12,5 částka Kč denně\r\n"), std::string::npos);

    QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
    druh()->lineEdit()->selectAll();
    QKeyEvent jiny(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("% týdně"));
    QApplication::sendEvent(druh()->lineEdit(), &jiny);
    napis(data(0), "1000");
    napis(data(2), "5");
    platba("1000", splatnost.addDays(10));
    EXPECT_EQ(zpravy(), std::vector<std::string>{textNeznamyDruhPostupny});
    EXPECT_TRUE(seznam(1).isEmpty());
    EXPECT_FALSE(p->mp.blnVypocteno);
    // Refused before the first payment locks the debt: the kind can still be chosen.
    EXPECT_TRUE(druh()->isEnabled());
    EXPECT_TRUE(druh()->hasFocus());
    EXPECT_TRUE(data(0)->isEnabled());
    // Only the kind is put right. The debt of 1 000 and the rate of 5 typed before the refusal
    // still serve, so the payment now goes through.
    druh()->setCurrentIndex(kalvion::pozice::ProcentDenne);
    platba("1000", splatnost.addDays(10));
    EXPECT_EQ(seznam(1).size(), 1);
}

// Due in 1996, the debt has no discount rate to use. The payment is refused with a message and
// nothing is recorded, rather than being calculated with a zero rate.
TEST_F(PostupnyTest, NoDiscountRateForTheDueDateRefusesThePayment) {
    dluh("1000", QDate(1996, 5, 1), kalvion::pozice::Diskontni);
    platba("1000", QDate(1996, 6, 1));
    EXPECT_EQ(zpravy(), std::vector<std::string>{textBezDiskontniSazbyPostupny});
    EXPECT_TRUE(seznam(1).isEmpty());
}

// The due date decides: 27.4.2005 turns the repo kind into the discount kind, and 28.4.2005 turns
// the discount kind into repo. The user is told of the change, and the payment still goes on to be
// calculated in the same click.
TEST_F(PostupnyTest, TheKindSwitchesAtTheTwentyEighthOfApril2005) {
    dluh("1000", QDate(2005, 4, 27), kalvion::pozice::Repo);
    platba("1000", QDate(2005, 5, 27));
    EXPECT_EQ(zpravy().front(), "Měním na DISKONTNÍ sazbu");
    EXPECT_EQ(p->sluzby.zpravy.front().ikona, kalvion::Ikona::Informace);
    EXPECT_EQ(druh()->currentIndex(), kalvion::pozice::Diskontni);
    EXPECT_TRUE(p->mp.blnVypocteno);

    QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
    p->sluzby.zpravy.clear();
    dluh("1000", QDate(2005, 4, 28), kalvion::pozice::Diskontni);
    platba("1000", QDate(2005, 5, 28));
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Měním na REPO sazbu"});
    EXPECT_EQ(druh()->currentIndex(), kalvion::pozice::Repo);
    // Needed although the test chose the discount kind: after the switch the payment runs through
    // the deferred half-year step.
    pockejNaRepo(okno);
    EXPECT_TRUE(p->mp.blnVypocteno);
}

TEST_F(PostupnyTest, DecimalKeyRateInputOfTheCnbKindsHelpAndHints) {
    data(2)->setFocus();
    // The point is sent as a key of its own and arrives as the decimal comma. Setting the text
    // directly would pass by the key handling under test.
    QTest::keyClicks(data(2), "12.5");
    EXPECT_EQ(data(2)->text(), "12,5");
    druh()->setCurrentIndex(kalvion::pozice::Repo);
    // The typed 12,5 is dropped on going to the repo kind and doesn't come back on leaving it;
    // only the box is enabled again.
    EXPECT_EQ(data(2)->text(), "");
    EXPECT_FALSE(data(2)->isEnabled());
    druh()->setCurrentIndex(kalvion::pozice::ProcentDenne);
    EXPECT_TRUE(data(2)->isEnabled());
    EXPECT_EQ(data(2)->text(), "");
    QTest::mouseClick(tlacitko("cmdHelp"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.napovedy.size(), 1u);
    EXPECT_EQ(p->sluzby.napovedy[0].second, 80);
    data(1)->setFocus();
    // The hint follows the focus and is shown in the main window's message text. A later change of
    // focus can therefore replace a message placed there before.
    EXPECT_EQ(hlavni->textMsg(), "Zadejte výši částečné platby");
    tlacitko("cmdPridat")->setFocus();
    EXPECT_EQ(hlavni->textMsg(), "Provede výpočet pro částečnou úhradu a vybranou sazbu");
}

TEST_F(PostupnyTest, PrintsThePaymentsWithTheBoldTotal) {
    dluh("10000", splatnost, kalvion::pozice::ProcentRocne, "10");
    platba("4000", splatnost.addDays(36));
    platba("6000", splatnost.addDays(73));
    // The answer given to the print dialog: the number of copies, checked below. An empty answer,
    // as after the reset further down, means that the dialog was cancelled.
    p->sluzby.odpovedDialogu = 2;
    QTest::mouseClick(tlacitko("cmdTiskVyp"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    EXPECT_EQ(p->sluzby.navrhyPdf, QStringList{"vypocet-" + splatnost.addDays(73).toString(Qt::ISODate) + ".pdf"})
        << "named by the last payment's date";
    const auto& d = p->sluzby.tisky[0];
    EXPECT_EQ(d.kopie, 2);
    EXPECT_EQ(d.pismo, "Courier New CE");
    auto radek = [](const std::string& popis, const std::string& hodnota) {
        std::string r = "    " + popis;
        int delka = 0;
        for (unsigned char c : r)
            if ((c & 0xC0) != 0x80) ++delka;
        return r + std::string(64 - delka, ' ') + hodnota;
    };
    std::vector<std::string> cekane = {"", "", "", "    Podklady pro výpočet úroku z prodlení", ""};
    // For each payment the day it was paid, its days, its amount and its interest. The first day
    // and the rate are common to both and are written in the loop.
    const std::vector<std::vector<std::string>> platby = {{"6.4.2005", " 36 ", kc("4" + nb + "000,00"), "39,45"},
                                                          {"13.5.2005", " 73 ", kc("6" + nb + "000,00"), "120,00"}};
    for (const auto& x : platby) {
        cekane.push_back("    " + std::string(73, '*'));
        cekane.push_back("");
        cekane.push_back(radek("Úrok z prodlení ode dne:", "2.3.2005"));
        cekane.push_back(radek("Úrok z prodlení ke dni:", x[0]));
        cekane.push_back(radek("Počet dnů prodlení:", x[1]));
        cekane.push_back(radek("Částečná výše úhrady:", x[2]));
        cekane.push_back(radek("Úroková sazba:", "10 % ročně"));
        cekane.push_back(radek("Úrok z prodlení:", kc(x[3])));
        cekane.push_back("");
    }
    cekane.push_back("");
    cekane.push_back(radek("Úrok z prodlení celkem :", kc("159,45")));
    std::vector<std::string> skutecne;
    for (const auto& r : d.radky) skutecne.push_back(r.text());
    EXPECT_EQ(skutecne, cekane);
    const auto& celkem = d.radky.back();
    // The label and the value of the total are separate runs, and both must be bold.
    ASSERT_EQ(celkem.behy.size(), 2u);
    EXPECT_TRUE(celkem.behy[0].tucne && celkem.behy[1].tucne);
    // Stops before the last line, which is the bold total. Adding to i instead of subtracting from
    // the unsigned size keeps the condition right for an empty list too.
    for (std::size_t i = 0; i + 1 < d.radky.size(); ++i)
        for (const auto& b : d.radky[i].behy) EXPECT_FALSE(b.tucne) << i;

    // Cancelling prints nothing and says nothing.
    p->sluzby.odpovedDialogu.reset();
    QTest::mouseClick(tlacitko("cmdTiskVyp"), Qt::LeftButton);
    EXPECT_EQ(p->sluzby.tisky.size(), 1u);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

TEST_F(PostupnyTest, TheRepoKindPrintsItsReportFromTheMainWindow) {
    dluh("5000", QDate(2005, 5, 10), kalvion::pozice::Repo);
    platba("5000", QDate(2005, 6, 20));
    pockejNaRepo(okno);
    // Ctrl+V where no field is edited: the report the user clicked.
    auto* zprava = okno->findChild<QPlainTextEdit*>("txtPostup");
    ASSERT_TRUE(zprava);
    // The click gives the report box the focus; the shortcut is then sent to whatever widget has
    // it, as a real key press would be.
    QTest::mouseClick(zprava->viewport(), Qt::LeftButton);
    ASSERT_TRUE(zprava->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // The shortcut's print isn't expected to be done when keyClick returns, so the test waits for
    // it before it reads the lines.
    POCKEJ_NA(p->sluzby.tisky.size() == 1u);
    // Laid out as every progressive printout: the period's block, the total in bold.
    auto cekane = hlavickaTisku;
    cekane.push_back(hvezdyTisku);
    cekane.push_back("");
    for (const auto& r : tiskObdobi("11.5.2005", "20.6.2005", "41", "5 000,00", "9,5 %", "53,36")) cekane.push_back(r);
    cekane.push_back("");
    cekane.push_back(tiskRadek("Úrok z prodlení celkem :", g("53,36")));
    EXPECT_EQ(radkyTisku(), cekane);
    EXPECT_TRUE(p->sluzby.tisky[0].radky.back().behy.at(0).tucne);

    // Copy puts the report on the clipboard.
    hlavni->findChild<QAction*>("mnuKopirovat")->trigger();
    // The half-year report has a single TAB between label and value already, so the copied text
    // equals it. Reports with several TABs in a row are tested separately in ZapocteniTest.
    EXPECT_EQ(p->sluzby.schranka.toStdString(), report());
}

TEST_F(PostupnyTest, TheStatutoryKindGivesEveryPaymentTheRateOfTheCommonFirstDay) {
    using namespace kalvion;
    // D0 = 16.3.2022: repo 3,75 % of 1.1.2022 + 8 for both payments, 36 and 73 days.
    EXPECT_EQ(druh()->itemText(pozice::Zakonny), "Zákonný úrok z prodlení");
    dluh("10000", QDate(2022, 3, 15), pozice::Zakonny);
    EXPECT_FALSE(data(2)->isEnabled());
    platba("4000", QDate(2022, 4, 20));
    EXPECT_EQ(data(2)->text(), "11,75") << "the rate input shows the rate, as for the discount kind";
    platba("6000", QDate(2022, 5, 27));
    EXPECT_TRUE(p->mp.blnVypocteno);
    EXPECT_TRUE(zpravy().empty());
    // 4 000 × 11,75 / 100 × 36 / 365 = 46,356 and 6 000 × 11,75 / 100 × 73 / 365 = 141
    EXPECT_EQ(report(), hlavicka +
                            blok("16.3.2022", "20.4.2022", "4" + nb + "000,00", "36", "11,75 % ročně", "46,36") +
                            blok("16.3.2022", "27.5.2022", "6" + nb + "000,00", "73", "11,75 % ročně", "141,00") +
                            "\r\nÚrok z prodlení celkem\t" + kc("187,36"));
    // The total adds the rounded amounts: 46,36 + 141,00 = 187,3600 exactly. From the unrounded
    // 46,3562 the raw value would be 1873562.
    EXPECT_EQ(p->mp.curUrokCelkem.raw(), 1873600);

    QTest::mouseClick(tlacitko("cmdTiskVyp"), Qt::LeftButton);
    const auto r = radkyTisku();
    // Five heading lines, nine for each of the two payments, then an empty line and the total.
    ASSERT_EQ(r.size(), 5u + 2 * 9 + 2);
    // The rate is the seventh line of its block, after the asterisks, an empty line, the two
    // dates, the days and the amount: 5 + 6 = 11, and nine lines on, 20. The 18 characters taken
    // off are the indent of 4 and the label of 14.
    EXPECT_EQ(r[11], "    Úroková sazba:" + std::string(64 - 18, ' ') + "11,75 % ročně");
    EXPECT_EQ(r[20], "    Úroková sazba:" + std::string(64 - 18, ' ') + "11,75 % ročně");
}

TEST_F(PostupnyTest, TheStatutoryKindUnderTheHalfYearRuleRunsTheRepoEnginePerPayment) {
    using namespace kalvion;
    dluh("20000", QDate(2005, 5, 10), pozice::Zakonny);
    platba("12345", QDate(2006, 1, 15));
    pockejNaRepo(okno);
    platba("7655", QDate(2006, 2, 20));
    pockejNaRepo(okno);
    EXPECT_TRUE(p->mp.blnVypocteno);
    EXPECT_TRUE(zpravy().empty());
    // No single rate holds over the three half-years, so the box stays empty here, unlike the case
    // above where it shows 11,75.
    EXPECT_EQ(data(2)->text(), "");
    EXPECT_EQ(report(), reportDvouPlatebRepo());
    // Printed as the repo kind: each payment's block with its three half-years.
    QTest::mouseClick(tlacitko("cmdTiskVyp"), Qt::LeftButton);
    auto cekane = hlavickaTisku;
    const std::vector<std::vector<std::string>> obdobi = {
        tiskObdobi("11.5.2005", "30.6.2005", "51", "12 345,00", "9,5 %", "163,87"),
        tiskObdobi("1.7.2005", "31.12.2005", "184", "12 345,00", "8,75 %", "544,53"),
        tiskObdobi("1.1.2006", "15.1.2006", "15", "12 345,00", "9 %", "45,66"),
        tiskObdobi("11.5.2005", "30.6.2005", "51", "7 655,00", "9,5 %", "101,61"),
        tiskObdobi("1.7.2005", "31.12.2005", "184", "7 655,00", "8,75 %", "337,66"),
        tiskObdobi("1.1.2006", "20.2.2006", "51", "7 655,00", "9 %", "96,26")};
    for (std::size_t i = 0; i < obdobi.size(); ++i) {
        // The asterisks open a payment, not a rate period, so they come at i = 0 and 3 only. One
        // payment therefore takes 2 + 3 × 7 = 23 lines.
        if (i % 3 == 0) cekane.insert(cekane.end(), {hvezdyTisku, ""});
        cekane.insert(cekane.end(), obdobi[i].begin(), obdobi[i].end());
    }
    cekane.push_back("");
    cekane.push_back(tiskRadek("Úrok z prodlení celkem :", g("1 289,60")));
    EXPECT_EQ(radkyTisku(), cekane);
}

TEST_F(PostupnyTest, TheRepoKindHintsAtTheStatutoryKindForADelayFromJuly2010) {
    dluh("2000", QDate(2022, 3, 15), kalvion::pozice::Repo); // a part paid: the focus stays
    platba("1000", QDate(2022, 4, 15));
    pockejNaRepo(okno);
    EXPECT_EQ(seznam(1), QStringList{"1000"}) << "the half-year rule computes as always";
    // The hint would be lost if the payment completed the debt, since the focus would then move to
    // the print button and that button's own hint would take its place.
    EXPECT_EQ(hlavni->textMsg().toStdString(), kalvion::zakonna::ZvolteZakonny);
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(PostupnyTest, TheStatutoryKindRefusesAPaymentItKnowsNoRateForInTheStatusLine) {
    using namespace kalvion;
    // The delay starts the day after the due date, here on 14.7.1994, 2.6.1999 and 1.1.2027. For
    // each the status line must show its own reason.
    const std::pair<QDate, std::string_view> pripady[] = {{QDate(1994, 7, 13), zakonna::PredRokem1994},
                                                           {QDate(1999, 6, 1), zakonna::DiskontniNeznama},
                                                           {QDate(2026, 12, 31), zakonna::RepoNeznama}};
    // Within the loop splatnost is the date of the pair and hides the constant used by the other
    // tests, so the payment falls 40 days after this row's due date.
    for (const auto& [splatnost, text] : pripady) {
        QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
        p->sluzby.zpravy.clear();
        dluh("1000", splatnost, pozice::Zakonny);
        platba("1000", splatnost.addDays(40));
        EXPECT_EQ(hlavni->textMsg().toStdString(), text);
        EXPECT_TRUE(zpravy().empty()) << "no message box, as in the single calculation";
        EXPECT_TRUE(seznam(1).isEmpty());
        EXPECT_FALSE(p->mp.blnVypocteno);
    }
}

TEST_F(PostupnyTest, APaymentDateTypedOverTheShownOneIsTheDateTyped) {
    auto* zaplaceni = prvek<PoleDatumu>("dtpZaplaceni");
    // The same day typed with points and as eight digits without any; both must end up shown as
    // "9.4.2010".
    for (const char* datum : {"9.4.2010", "09042010"}) {
        QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
        dluh("10000", QDate(2010, 3, 15), kalvion::pozice::ProcentRocne, "10");
        napisDatum(zaplaceni, QDate(2026, 3, 15)); // another date shown, for the typed one to replace
        // Typed by hand instead of through platba, which would write the date itself and click
        // with the mouse. Here the date has to be taken over when Tab leaves its field.
        napis(data(1), "10000");
        napisDatum(zaplaceni, datum);
        QTest::keyClick(zaplaceni, Qt::Key_Tab);
        ASSERT_TRUE(tlacitko("cmdPridat")->hasFocus()) << datum << ": Tab leaves the field for the button";
        QTest::keyClick(tlacitko("cmdPridat"), Qt::Key_Space);
        EXPECT_TRUE(zpravy().empty()) << datum;
        EXPECT_EQ(zaplaceni->text().toStdString(), "9.4.2010") << datum;
        EXPECT_EQ(seznam(2), QStringList{"9.4.2010"}) << datum;
        EXPECT_TRUE(p->mp.blnVypocteno) << datum;
        // From 16.3. to 9.4.2010 there are 16 + 9 = 25 days, and 10 000 × 10 % × 25 / 365 = 68,49.
        // A date left at the 15.3.2026 shown before would give years of interest.
        EXPECT_EQ(report(), hlavicka + blok("16.3.2010", "9.4.2010", "10" + nb + "000,00", "25", "10 % ročně", "68,49") +
                                "\r\nÚrok z prodlení celkem\t" + kc("68,49"))
            << datum;
    }
}

TEST_F(PostupnyTest, TheTwoCalculationWindowsCloseEachOther) {
    hlavni->findChild<QAction*>("mnuPostupnyVypocet")->trigger();
    EXPECT_EQ(hlavni->oblast()->subWindowList().size(), 1) << "a second command does nothing";
    // Turns null when the window is deleted. The deletion needn't have happened when the menu
    // command returns, so the test waits for the null before it reads the flags.
    QPointer<frmPostupny> postupny = okno;
    hlavni->findChild<QAction*>("mnuJednotlivyVypocet")->trigger();
    POCKEJ_NA(!postupny);
    EXPECT_TRUE(p->mp.blnJednotlivy);
    EXPECT_TRUE(p->mp.blnOtevrenJednotlivy);
    EXPECT_FALSE(p->mp.blnOtevrenPostupny);
    QPointer<frmJednotlivy> jednotlivy = podokno<frmJednotlivy>();
    ASSERT_TRUE(jednotlivy);
    hlavni->findChild<QAction*>("mnuPostupnyVypocet")->trigger();
    POCKEJ_NA(!jednotlivy);
    EXPECT_FALSE(p->mp.blnJednotlivy);
    EXPECT_TRUE(podokno<frmPostupny>());
}

// Each entry of the payments table is measured once, when it is added, and the table lays
// out exactly as a list that measures all its entries again: rows, widths, scroll range,
// also for an amount wider than its column, in the middle of the column or first in it,
// and in another font.
TEST_F(PostupnyTest, ThePaymentsTableMeasuresEachEntryOnceAndLaysOutAsEver) {
    // With these payments the balances are 899 999 999 999 995, then 995, then 655. The amount too
    // wide for its column thus stands in the middle of List1 and first in List3, while the dates
    // in List2 are of ordinary width.
    dluh("900000000000000", splatnost, kalvion::pozice::ProcentRocne, "10");
    platba("5", splatnost.addDays(10));
    platba("899999999999000", splatnost.addDays(20));
    platba("340", splatnost.addDays(400));
    // A larger font, as a desktop's setting may bring it while the window is open.
    QFont pismo = prvek<QListWidget>("List3")->font();
    pismo.setPointSize(pismo.pointSize() * 2);
    prvek<QListWidget>("List3")->setFont(pismo);
    for (int i = 1; i <= 3; ++i) {
        auto* l = prvek<QListWidget>(QString("List%1").arg(i));
        ASSERT_EQ(l->count(), 3);
        // The list to compare with gets the same parent, geometry and font, so that only the way
        // its entries are measured differs. It lives for one pass and leaves its parent when it is
        // destroyed.
        QListWidget vzor(l->parentWidget());
        vzor.setGeometry(l->geometry());
        vzor.setFont(l->font());
        for (int r = 0; r < l->count(); ++r) {
            // A valid size hint on the item shows that it was measured when added. The entries of
            // the comparison list get none, so its view measures them itself.
            EXPECT_TRUE(l->item(r)->data(Qt::SizeHintRole).isValid()) << i << " " << r;
            auto* polozka = new QListWidgetItem(l->item(r)->text(), &vzor);
            polozka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        vzor.show();
        vzor.scrollToBottom();
        // Lets the pending layout and scroll range be worked out before positions are compared.
        QApplication::processEvents();
        for (int r = 0; r < l->count(); ++r)
            EXPECT_EQ(l->visualItemRect(l->item(r)), vzor.visualItemRect(vzor.item(r))) << i << " " << r;
        EXPECT_EQ(l->horizontalScrollBar()->maximum(), vzor.horizontalScrollBar()->maximum()) << i;
        EXPECT_EQ(l->verticalScrollBar()->value(), vzor.verticalScrollBar()->value()) << i;
    }
}

namespace {
const std::string radek1932 = "Úhrady započteny podle § 1932 odst. 1 zákona č. 89/2012 Sb., občanský zákoník";
} // namespace

// Uses the controls for the order in which a payment settles costs, interest and principal. Option
// 0 puts payments on the principal, with costs and interest left standing; 1 takes costs, then
// interest, then principal; 2 takes principal before interest and allows no costs.
struct ZapocteniTest : PostupnyTest {
    // A check box or option button clicked on its mark, as the user clicks it.
    void klikni(const char* jmeno) {
        auto* w = prvek(jmeno);
        // The position is given because the default click goes to the middle of the widget, which
        // in one stretched wider than its text can lie outside the part that reacts.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    void vyuctuj(QDate den) {
        // Setting the day doesn't make the statement; the button does. Changing the day afterwards
        // takes a statement away again.
        napisDatum(prvek<PoleDatumu>("dtpKeDni"), den);
        QTest::mouseClick(tlacitko("cmdVyuctovat"), Qt::LeftButton);
    }
    // The worked example: 200 000 Kč due 31.7.2025 at the statutory 11,50 %, paid
    // 50 000 Kč on 15.9.2025 and 100 000 Kč on 30.11.2025.
    void priklad() {
        dluh("200000", QDate(2025, 7, 31), kalvion::pozice::Zakonny);
        platba("50000", QDate(2025, 9, 15));
        platba("100000", QDate(2025, 11, 30));
    }
};

// 200 000 × 11,5 % × 46 / 365 = 2 898,63, so of the first 50 000 the costs take 1 200, the
// interest 2 898,63 and the principal 45 901,37, leaving 154 098,63. That bears 3 689,92 in the
// next 76 days, and the second payment leaves 57 788,55.
TEST_F(ZapocteniTest, BetweenBusinessesCostsThenInterestThenPrincipalAndTheStatementOfADay) {
    klikni("optZapocteni(1)");
    klikni("chkNaklady");
    ASSERT_TRUE(prvek<QCheckBox>("chkNaklady")->isChecked());
    priklad();
    EXPECT_TRUE(zpravy().empty());
    EXPECT_EQ(seznam(3), QStringList({"154098,63", "57788,55"})) << "what is still owed after each payment";
    EXPECT_EQ(data(0)->text(), "57788,55");
    EXPECT_FALSE(p->mp.blnVypocteno);
    const std::string platby =
        hlavicka + radek1932 + "\r\nJistina:\t\t\t" + g("200 000,00") + "\r\nDatum splatnosti:\t\t31.7.2025\r\n" +
        "Úroková sazba:\t\t\t11,5 % ročně\r\nNáhrada nákladů:\t\t" + g("1 200,00") + "\r\n" + hvezdy + "\r\n" +
        "Úrok z prodlení ke dni:\t\t15.9.2025\r\nČástečná úhrada ve výši:\t" + g("50 000,00") +
        "\r\nPočet dnů prodlení:\t\t46\r\nÚrok z prodlení:\t\t" + g("2 898,63") + "\r\nZapočteno na náklady:\t\t" +
        g("1 200,00") + "\r\nZapočteno na úrok:\t\t" + g("2 898,63") + "\r\nZapočteno na jistinu:\t\t" + g("45 901,37") +
        "\r\nZbývá jistina:\t\t\t" + g("154 098,63") + "\r\nZbývá úrok:\t\t\t" + g("0,00") + "\r\n" + hvezdy + "\r\n" +
        "Úrok z prodlení ke dni:\t\t30.11.2025\r\nČástečná úhrada ve výši:\t" + g("100 000,00") +
        "\r\nPočet dnů prodlení:\t\t76\r\nÚrok z prodlení:\t\t" + g("3 689,92") + "\r\nZapočteno na náklady:\t\t" +
        g("0,00") + "\r\nZapočteno na úrok:\t\t" + g("3 689,92") + "\r\nZapočteno na jistinu:\t\t" + g("96 310,08") +
        "\r\nZbývá jistina:\t\t\t" + g("57 788,55") + "\r\nZbývá úrok:\t\t\t" + g("0,00") + "\r\n" + hvezdy + "\r\n";
    EXPECT_EQ(report(), platby);
    // With principal still owed there is nothing final to print. The statement made below is what
    // completes such a calculation, without a payment of the rest.
    QTest::mouseClick(tlacitko("cmdTiskVyp"), Qt::LeftButton);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Výpočet ještě není dokončen, nelze tisknout"});
    p->sluzby.zpravy.clear();

    vyuctuj(QDate(2026, 1, 31));
    EXPECT_TRUE(zpravy().empty());
    // 57 788,55 × 11,5 % × 62 / 365 = 1 128,86 since the last payment. The interest in all is 2
    // 898,63 + 3 689,92 + 1 128,86 = 7 717,41, of which 6 588,55 was paid; principal and open
    // interest together make 58 917,41.
    EXPECT_EQ(report(), platby + "Vyúčtování ke dni:\t\t31.1.2026\r\nPočet dnů prodlení:\t\t62\r\nÚrok z prodlení:\t\t" +
                            g("1 128,86") + "\r\nZbývá jistina:\t\t\t" + g("57 788,55") + "\r\nZbývá úrok:\t\t\t" +
                            g("1 128,86") + "\r\n" + hvezdy + "\r\n\r\nÚrok z prodlení celkem:\t\t" + g("7 717,41") +
                            "\r\nZ toho uhrazeno:\t\t" + g("6 588,55") + "\r\nÚrok k úhradě:\t\t\t" + g("1 128,86") +
                            "\r\nJistina k úhradě:\t\t" + g("57 788,55") + "\r\nNáklady k úhradě:\t\t" + g("0,00") +
                            "\r\nCelkem k úhradě:\t\t" + g("58 917,41") + "\r\n");
    EXPECT_TRUE(p->mp.blnVypocteno);
    EXPECT_EQ(p->mp.curUrokCelkem.raw(), 11288600) << "the invoice bills the interest still open";
    const auto podklady = okno->podkladyFaktury();
    ASSERT_TRUE(podklady.vyuctovani);
    EXPECT_EQ(podklady.vyuctovani->zapocteni, kalvion::Zapocteni::Par1932Odst1);
    EXPECT_EQ(podklady.vyuctovani->vysledek.celkemZbyva.raw(), 589174100);
    EXPECT_EQ(podklady.vyuctovani->vysledek.jistinaZbyva.raw(), 577885500);

    QTest::mouseClick(tlacitko("cmdTiskVyp"), Qt::LeftButton);
    const auto r = radkyTisku();
    const std::vector<std::string> zacatek = {"", "", "", "    Podklady pro výpočet úroku z prodlení", "",
                                              "    " + radek1932, "",
                                              tiskRadek("Jistina:", g("200 000,00")),
                                              tiskRadek("Datum splatnosti:", "31.7.2025"),
                                              tiskRadek("Úroková sazba:", "11,5 % ročně"),
                                              tiskRadek("Náhrada nákladů:", g("1 200,00")), "",
                                              "    " + std::string(73, '*'), "",
                                              tiskRadek("Úrok z prodlení ke dni:", "15.9.2025"),
                                              tiskRadek("Částečná úhrada ve výši:", g("50 000,00"))};
    // Guards the iterator arithmetic below, which needs at least that many lines.
    ASSERT_GT(r.size(), zacatek.size());
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + static_cast<long>(zacatek.size())), zacatek);
    const std::vector<std::string> konec = {tiskRadek("Úrok z prodlení celkem:", g("7 717,41")),
                                            tiskRadek("Z toho uhrazeno:", g("6 588,55")),
                                            tiskRadek("Úrok k úhradě:", g("1 128,86")),
                                            tiskRadek("Jistina k úhradě:", g("57 788,55")),
                                            tiskRadek("Náklady k úhradě:", g("0,00")),
                                            tiskRadek("Celkem k úhradě:", g("58 917,41"))};
    EXPECT_EQ(std::vector<std::string>(r.end() - static_cast<long>(konec.size()), r.end()), konec);
    const auto& d = p->sluzby.tisky.back();
    EXPECT_TRUE(d.radky.back().behy.at(0).tucne) << "the total still owed in bold";
    EXPECT_FALSE(d.radky[d.radky.size() - 2].behy.at(0).tucne);

    // Pasted into a spreadsheet: one TAB between a label and its value.
    hlavni->findChild<QAction*>("mnuKopirovat")->trigger();
    const std::string schranka = p->sluzby.schranka.toStdString();
    EXPECT_NE(schranka.find("\r\nJistina:\t" + g("200 000,00") + "\r\n"), std::string::npos);
    EXPECT_NE(schranka.find("\r\nCelkem k úhradě:\t" + g("58 917,41") + "\r\n"), std::string::npos);
    EXPECT_EQ(schranka.find("\t\t"), std::string::npos);

    // Another statement day: the statement shown is gone, the payments stay.
    napisDatum(prvek<PoleDatumu>("dtpKeDni"), QDate(2026, 2, 28));
    // Exactly the text from before the statement. The calculation counts as unfinished again and
    // the invoice data holds no statement, so old figures can't be billed for the new day.
    EXPECT_EQ(report(), platby);
    EXPECT_FALSE(p->mp.blnVypocteno);
    EXPECT_FALSE(okno->podkladyFaktury().vyuctovani);
}

// Each order on the same payments: what is owed after each, and on 31.1.2026.
TEST_F(ZapocteniTest, EachOrderOfTheExampleTypedThroughTheWindow) {
    struct Pripad {
        const char* poradi;
        bool naklady;
        QStringList zustatky;
        std::string celkem;
    };
    // In the last row 50 000 lowers the principal to 150 000 and leaves 2 898,63 of interest open;
    // 76 days add 3 591,78, and 100 000 more paid leaves 56 490,41. With interest settled first,
    // 152 898,63 bears 3 661,19 instead, which ends at 56 559,82.
    const Pripad pripady[] = {
        // On the principal the day's figure holds the interest of the principal still owed.
        {"optZapocteni(0)", true, {"154098,63", "57690,42"}, g("58 667,13")},
        {"optZapocteni(1)", false, {"152898,63", "56559,82"}, g("57 664,67")},
        {"optZapocteni(2)", false, {"152898,63", "56490,41"}, g("57 467,12")},
    };
    for (const auto& c : pripady) {
        QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
        klikni(c.poradi);
        // A click toggles the box, so it is made only when the state differs from the one wanted;
        // clicking regardless would turn a box right already the wrong way.
        if (prvek<QCheckBox>("chkNaklady")->isChecked() != c.naklady) klikni("chkNaklady");
        priklad();
        EXPECT_EQ(seznam(3), c.zustatky) << c.poradi;
        vyuctuj(QDate(2026, 1, 31));
        const std::string r = report();
        // Searches from the end for the closing line and compares everything from there on, so
        // text after the amount would fail too.
        EXPECT_EQ(r.substr(r.rfind("Celkem k úhradě:")), "Celkem k úhradě:\t\t" + c.celkem + "\r\n") << c.poradi;
        EXPECT_TRUE(zpravy().empty()) << c.poradi;
    }
    // A consumer owes no costs: the box cannot be checked under that order.
    QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
    klikni("optZapocteni(0)");
    klikni("chkNaklady");
    klikni("optZapocteni(2)");
    EXPECT_FALSE(prvek<QCheckBox>("chkNaklady")->isChecked());
    EXPECT_FALSE(prvek<QCheckBox>("chkNaklady")->isEnabled());
    EXPECT_EQ(hlavni->textMsg(), "Náhradu nákladů 1 200 Kč nelze požadovat po spotřebiteli");
}

TEST_F(ZapocteniTest, APaymentBelowCostsAndInterestAndTheDebtPaidUp) {
    klikni("optZapocteni(1)");
    klikni("chkNaklady");
    dluh("200000", QDate(2025, 7, 31), kalvion::pozice::Zakonny);
    platba("3000", QDate(2025, 9, 15));
    // Of the 3 000 the costs take 1 200, which leaves 1 800 for the interest of 2 898,63. The 1
    // 098,63 not covered stays owed as interest.
    EXPECT_EQ(seznam(3), QStringList{"201098,63"}) << "1 098,63 Kč of interest stays, the principal whole";
    EXPECT_NE(report().find("Započteno na náklady:\t\t" + g("1 200,00") + "\r\nZapočteno na úrok:\t\t" + g("1 800,00") +
                            "\r\nZapočteno na jistinu:\t\t" + g("0,00") + "\r\nZbývá jistina:\t\t\t" + g("200 000,00") +
                            "\r\nZbývá úrok:\t\t\t" + g("1 098,63") + "\r\n"),
              std::string::npos);
    // More than is owed on its day is refused; all that is owed finishes the calculation.
    platba("201098,64", QDate(2025, 9, 15));
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Nesprávně zadaná hodnota částečné platby !"});
    EXPECT_EQ(seznam(3), QStringList{"201098,63"});
    // Paid on the same day as the first, so no further day bears interest and the balance is
    // exactly what is owed. One haléř more was refused just above.
    platba("201098,63", QDate(2025, 9, 15));
    EXPECT_EQ(seznam(3), QStringList({"201098,63", "0"}));
    EXPECT_TRUE(p->mp.blnVypocteno);
    EXPECT_FALSE(tlacitko("cmdPridat")->isEnabled());
    const std::string r = report();
    EXPECT_EQ(r.substr(r.rfind("Celkem k úhradě:")), "Celkem k úhradě:\t\t" + g("0,00") + "\r\n");
    // With nothing left owed the value is the whole interest of the calculation, 2 898,63, and not
    // the open interest, which is zero. A statement with a debt remaining gives the open part
    // instead.
    EXPECT_EQ(p->mp.curUrokCelkem.raw(), 28986300);
    QTest::mouseClick(tlacitko("cmdTiskVyp"), Qt::LeftButton);
    EXPECT_EQ(radkyTisku().back(), tiskRadek("Celkem k úhradě:", g("0,00")));
}

// 20 000 Kč paid before the due date and 30 000 Kč on it leave 150 000 Kč of principal;
// then 100 000 Kč on 30.11.2025, 122 days into the delay (150 000 × 11,5 % × 122 / 365 =
// 5 765,75 Kč of interest, the part of 100 000 Kč alone bearing 3 843,84 Kč).
TEST_F(ZapocteniTest, APaymentOnOrBeforeTheDueDateGoesToThePrincipalAlone) {
    const std::string datum = "Datum zaplacení je chybně zadáno";
    struct Pripad {
        const char* poradi;
        bool naklady;
        QStringList zustatky;
        std::vector<std::string> zpravy;
    };
    // The rows with three balances end with principal 50 000, costs of 1 200 where checked, and
    // the interest. On the principal the interest is rounded for each part, 3 843,84 + 1 921,92 =
    // 5 765,76, while in the others it is one amount of 5 765,75; hence the difference of one
    // haléř. The first row refuses two payments, so 100 000 is the whole balance left.
    const Pripad pripady[] = {
        // Without costs on the principal: the calculation counts delays only.
        {"optZapocteni(0)", false, {"100000"}, {datum, datum}},
        // The part paid bears 3 843,84 Kč, the 50 000 Kč still owed 1 921,92 Kč to the day.
        {"optZapocteni(0)", true, {"180000", "150000", "56965,76"}, {}},
        {"optZapocteni(1)", true, {"180000", "150000", "56965,75"}, {}},
        {"optZapocteni(1)", false, {"180000", "150000", "55765,75"}, {}},
        {"optZapocteni(2)", false, {"180000", "150000", "55765,75"}, {}},
    };
    for (const auto& c : pripady) {
        QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
        p->sluzby.zpravy.clear();
        klikni(c.poradi);
        if (prvek<QCheckBox>("chkNaklady")->isChecked() != c.naklady) klikni("chkNaklady");
        dluh("200000", QDate(2025, 7, 31), kalvion::pozice::Zakonny);
        platba("20000", QDate(2025, 7, 20));
        platba("30000", QDate(2025, 7, 31));
        platba("100000", QDate(2025, 11, 30));
        EXPECT_EQ(seznam(3), c.zustatky) << c.poradi << " " << c.naklady;
        EXPECT_EQ(zpravy(), c.zpravy) << c.poradi << " " << c.naklady;
        EXPECT_FALSE(p->mp.blnVypocteno);
    }

    // Such payments recorded, the order can change to each that takes them, but not to the
    // principal without costs, which would drop them.
    const std::string odmitnuti = "Úhradu ze dne 20.7.2025 zaplacenou do dne splatnosti nelze započíst na jistinu bez nákladů";
    p->sluzby.zpravy.clear();
    // Works on what the last row left behind: the three payments recorded, option 2 chosen and no
    // costs. Refusing the change puts option 2 back and leaves the balances alone.
    klikni("optZapocteni(0)");
    EXPECT_EQ(zpravy(), std::vector<std::string>{odmitnuti});
    EXPECT_TRUE(prvek<QRadioButton>("optZapocteni(2)")->isChecked());
    EXPECT_FALSE(prvek<QCheckBox>("chkNaklady")->isEnabled());
    EXPECT_EQ(seznam(3), QStringList({"180000", "150000", "55765,75"}));
    klikni("optZapocteni(1)");
    klikni("chkNaklady");
    EXPECT_EQ(seznam(3), QStringList({"180000", "150000", "56965,75"}));
    klikni("optZapocteni(0)");
    EXPECT_EQ(seznam(3), QStringList({"180000", "150000", "56965,76"}));
    // Without the costs this order couldn't keep the early payments either, so unchecking is
    // refused in the same way and the box is checked again.
    klikni("chkNaklady");
    EXPECT_TRUE(prvek<QCheckBox>("chkNaklady")->isChecked());
    EXPECT_TRUE(prvek<QRadioButton>("optZapocteni(0)")->isChecked());
    EXPECT_EQ(seznam(3), QStringList({"180000", "150000", "56965,76"}));
    // Both refusals, the option's and the box's, with the accepted changes between them adding no
    // message. The text names the first of the two early payments.
    EXPECT_EQ(zpravy(), std::vector<std::string>(2, odmitnuti));

    // The first payment's block: no day, no interest, all of it on the principal, and the
    // rate that the first day of the delay fixes.
    QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
    p->sluzby.zpravy.clear();
    klikni("optZapocteni(1)");
    dluh("200000", QDate(2025, 7, 31), kalvion::pozice::Zakonny);
    platba("20000", QDate(2025, 7, 20));
    EXPECT_EQ(report(), hlavicka + radek1932 + "\r\nJistina:\t\t\t" + g("200 000,00") +
                            "\r\nDatum splatnosti:\t\t31.7.2025\r\nÚroková sazba:\t\t\t11,5 % ročně\r\n" + hvezdy +
                            "\r\nÚrok z prodlení ke dni:\t\t20.7.2025\r\nČástečná úhrada ve výši:\t" + g("20 000,00") +
                            "\r\nPočet dnů prodlení:\t\t0\r\nÚrok z prodlení:\t\t" + g("0,00") +
                            "\r\nZapočteno na úrok:\t\t" + g("0,00") + "\r\nZapočteno na jistinu:\t\t" +
                            g("20 000,00") + "\r\nZbývá jistina:\t\t\t" + g("180 000,00") + "\r\nZbývá úrok:\t\t\t" +
                            g("0,00") + "\r\n" + hvezdy + "\r\n");
    EXPECT_EQ(data(2)->text(), "") << "the statutory rate is not typed";
    // The whole debt paid on the due date owes nothing.
    platba("180000", QDate(2025, 7, 31));
    EXPECT_TRUE(p->mp.blnVypocteno);
    EXPECT_EQ(p->mp.curUrokCelkem.raw(), 0);
    const std::string r = report();
    EXPECT_EQ(r.substr(r.rfind("Celkem k úhradě:")), "Celkem k úhradě:\t\t" + g("0,00") + "\r\n");
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(PostupnyTest, APaymentOutOfOrderTakesItsPlaceDeleteRemovesOneAndADoubleClickCorrectsIt) {
    dluh("10000", splatnost, kalvion::pozice::ProcentRocne, "10");
    // The later payment goes in first. The one typed second is put before it by its date, and the
    // balances are worked out anew: 6 000, then 0, instead of 4 000, then 0.
    platba("6000", splatnost.addDays(73));
    platba("4000", splatnost.addDays(36));
    EXPECT_EQ(seznam(1), QStringList({"4000", "6000"}));
    EXPECT_EQ(seznam(2), QStringList({"6.4.2005", "13.5.2005"}));
    EXPECT_EQ(seznam(3), QStringList({"6000", "0"})) << "the balance in date order";
    EXPECT_TRUE(p->mp.blnVypocteno);
    EXPECT_EQ(report(), hlavicka + blok("2.3.2005", "6.4.2005", "4" + nb + "000,00", "36", "10 % ročně", "39,45") +
                            blok("2.3.2005", "13.5.2005", "6" + nb + "000,00", "73", "10 % ročně", "120,00") +
                            "\r\nÚrok z prodlení celkem\t" + kc("159,45"));
    EXPECT_TRUE(zpravy().empty());

    auto* l2 = prvek<QListWidget>("List2");
    // The click selects the row through the viewport, where the list takes its mouse input; Delete
    // then goes to the list itself and acts on that row.
    QTest::mouseClick(l2->viewport(), Qt::LeftButton, {}, l2->visualItemRect(l2->item(0)).center());
    QTest::keyClick(l2, Qt::Key_Delete);
    ASSERT_EQ(p->sluzby.otazky.size(), 1u);
    EXPECT_EQ(p->sluzby.otazky[0].text.toStdString(), "Odstranit z výpočtu úhradu " + kc("4" + nb + "000,00") + " ze dne 6.4.2005?");
    EXPECT_EQ(seznam(1).size(), 2) << "answered Ne: nothing changes";
    // The next question is answered with yes. Without a prepared answer the question above counted
    // as refused, so the same two steps are repeated.
    p->sluzby.odpovedi = {Sluzby::Odpoved::Ano};
    QTest::mouseClick(l2->viewport(), Qt::LeftButton, {}, l2->visualItemRect(l2->item(0)).center());
    QTest::keyClick(l2, Qt::Key_Delete);
    EXPECT_EQ(seznam(1), QStringList{"6000"});
    EXPECT_EQ(seznam(3), QStringList{"4000"});
    EXPECT_EQ(data(0)->text(), "4000");
    // Removing a payment undoes the completion: 4 000 is owed again, the add button comes back and
    // the report loses its total line.
    EXPECT_FALSE(p->mp.blnVypocteno);
    EXPECT_TRUE(tlacitko("cmdPridat")->isEnabled());
    EXPECT_EQ(report(), hlavicka + blok("2.3.2005", "13.5.2005", "6" + nb + "000,00", "73", "10 % ročně", "120,00"));

    auto* l1 = prvek<QListWidget>("List1");
    // A double click: the first click, then the second as the double click.
    const QPoint bod = l1->visualItemRect(l1->item(0)).center();
    QTest::mouseClick(l1->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(l1->viewport(), Qt::LeftButton, {}, bod);
    EXPECT_TRUE(seznam(1).isEmpty());
    EXPECT_EQ(data(1)->text(), "6000") << "the payment taken out into its boxes";
    EXPECT_EQ(prvek<PoleDatumu>("dtpZaplaceni")->date(), splatnost.addDays(73));
    EXPECT_EQ(data(0)->text(), "10000");
    EXPECT_TRUE(data(0)->isEnabled()) << "no payment left: the debt open again";
    EXPECT_TRUE(data(1)->hasFocus());
    // Typed without clearing the box. The list then shows 5000 and not a number joined to the old
    // 6000, so the amount taken out must be there selected for replacing.
    QTest::keyClicks(data(1), "5000");
    QTest::mouseClick(tlacitko("cmdPridat"), Qt::LeftButton);
    EXPECT_EQ(seznam(1), QStringList{"5000"});
    EXPECT_EQ(seznam(3), QStringList{"5000"});
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(PostupnyTest, ALongPrintoutKeepsEachPaymentOnOnePageAndNumbersThePages) {
    dluh("10000", splatnost, kalvion::pozice::ProcentRocne, "10");
    for (int i = 1; i <= 10; ++i) platba("1000", splatnost.addDays(10 * i));
    ASSERT_TRUE(p->mp.blnVypocteno);
    QTest::mouseClick(tlacitko("cmdTiskVyp"), Qt::LeftButton);
    const auto& d = p->sluzby.tisky.at(0);
    const auto r = radkyTisku();
    // 3 + 2 heading lines and six blocks of nine on the first page; the page's number and
    // an empty line, four blocks and the total on the second.
    ASSERT_EQ(r.size(), 59u + 2 + 4 * 9 + 2);
    EXPECT_EQ(r[0], std::string(64, ' ') + "Strana 1 z 2");
    EXPECT_EQ(r[59], std::string(64, ' ') + "Strana 2 z 2");
    for (std::size_t i = 0; i < d.radky.size(); ++i) EXPECT_EQ(d.radky[i].novaStrana, i == 59) << i;
    EXPECT_EQ(r[61], "    " + std::string(73, '*'));
    EXPECT_EQ(r[61 + 5], tiskRadek("Částečná výše úhrady:", kc("1" + nb + "000,00")));
    // The total adds the amounts as shown, 2,74 + 5,48 and so on up to 27,40, which is 150,70.
    // Unrounded, 1 000 × 10 % × 550 / 365 would give 150,68.
    EXPECT_EQ(r.back(), tiskRadek("Úrok z prodlení celkem :", kc("150,70")));
}

TEST_F(PostupnyTest, AHalfYearPaymentLongerThanAPageGoesOnBetweenItsPeriods) {
    // Three half-years for the first payment, fifteen for the second: 23 and 107 lines.
    dluh("20000", QDate(2005, 5, 10), kalvion::pozice::Repo);
    platba("10000", QDate(2006, 1, 15));
    pockejNaRepo(okno);
    platba("10000", QDate(2012, 1, 15));
    pockejNaRepo(okno);
    ASSERT_TRUE(p->mp.blnVypocteno);
    QTest::mouseClick(tlacitko("cmdTiskVyp"), Qt::LeftButton);
    const auto& d = p->sluzby.tisky.at(0);
    const auto r = radkyTisku();
    // Page 1: the heading, the first payment and the second's first four half-years;
    // page 2: eight more; page 3: the last three and the total.
    ASSERT_EQ(r.size(), 58u + 58 + 2 + 3 * 7 + 2);
    const std::size_t strany[] = {0, 58, 116};
    for (std::size_t i = 0; i < d.radky.size(); ++i)
        EXPECT_EQ(d.radky[i].novaStrana, i == strany[1] || i == strany[2]) << i;
    for (std::size_t s = 0; s < 3; ++s) EXPECT_EQ(r[strany[s]], std::string(64, ' ') + "Strana " + std::to_string(s + 1) + " z 3");
    EXPECT_EQ(r[28], hvezdyTisku);
    EXPECT_EQ(r[30], tiskRadek("Úrok z prodlení ode dne:", "11.5.2005"));
    EXPECT_EQ(r[57], "") << "a half-year ends the page";
    // The second payment's fifth half-year. The four before it, from May 2005 to the end of 2006,
    // are on page 1, and no asterisks are repeated where a payment goes on.
    EXPECT_EQ(r[60], tiskRadek("Úrok z prodlení ode dne:", "1.1.2007"));
    EXPECT_EQ(r[115], "");
    EXPECT_EQ(r[118], tiskRadek("Úrok z prodlení ode dne:", "1.1.2011"));
    EXPECT_EQ(r[118 + 7], tiskRadek("Úrok z prodlení ode dne:", "1.7.2011"));
    EXPECT_EQ(r[118 + 14], tiskRadek("Úrok z prodlení ode dne:", "1.1.2012"));
    EXPECT_EQ(r[118 + 15], tiskRadek("Úrok z prodlení ke dni:", "15.1.2012"));
    EXPECT_EQ(r.back(), tiskRadek("Úrok z prodlení celkem :", kalvion::formatCurrency(p->mp.curUrokCelkem, p->rs)));
    // Writes the printout to a real PDF. A page planned too long would break once more there and
    // give more than three.
    EXPECT_EQ(vytiskniDoPdf(d, "postupny-obdobi").stran, 3) << "the printer breaks no page of its own";
}

namespace {
// Where the box lays out the value of each line with a TAB, and how far its label reaches.
struct SloupceReportu {
    std::vector<qreal> hodnoty;
    qreal popisky = 0;
};
// Reads positions from the layout and not from the text, because TAB stops decide where a value
// stands and the text doesn't show them. Positions are taken in a block's first row, so lines with
// a value must not wrap.
SloupceReportu sloupceReportu(QPlainTextEdit* box) {
    SloupceReportu s;
    QTextDocument* doc = box->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // A label may be followed by several TABs: it ends at the first, and its value begins
        // after the last. A line without a TAB has no value to line up and is skipped.
        const int prvni = b.text().indexOf('\t'), posledni = b.text().lastIndexOf('\t');
        if (prvni < 0) continue;
        doc->documentLayout()->blockBoundingRect(b); // laid out, also off the screen
        const QTextLine l = b.layout()->lineAt(0);
        s.hodnoty.push_back(l.cursorToX(posledni + 1));
        s.popisky = std::max(s.popisky, l.cursorToX(prvni));
    }
    return s;
}
} // namespace

// The box's font is not the printer's: every value stands in one column all the same,
// right of the widest label, in the report's text as it is.
TEST_F(ZapocteniTest, TheReportBoxSetsEveryValueInOneColumn) {
    auto* box = prvek<QPlainTextEdit>("txtPostup");
    // The fatal check needs a function without a result and leaves only this lambda when it fails.
    // At least 11 values are asked for, so that a report left nearly empty can't pass for an
    // aligned one.
    auto vJednomSloupci = [&](const char* pripad) {
        const auto s = sloupceReportu(box);
        ASSERT_GT(s.hodnoty.size(), 10u) << pripad;
        for (qreal x : s.hodnoty) EXPECT_NEAR(x, s.hodnoty[0], 0.1) << pripad;
        // The column must clear the widest label by more than 5 and less than 50 pixels, so a
        // column fixed far to the right would fail as well.
        EXPECT_GT(s.hodnoty[0], s.popisky + 5) << pripad;
        EXPECT_LT(s.hodnoty[0], s.popisky + 50) << pripad;
    };
    // The calculation's blocks and then the statement's lines, on the principal.
    dluh("10000", splatnost, kalvion::pozice::ProcentRocne, "10");
    platba("4000", splatnost.addDays(36));
    platba("3000", splatnost.addDays(73));
    vyuctuj(splatnost.addDays(100));
    ASSERT_NE(report().find("Celkem k úhradě:"), std::string::npos);
    vJednomSloupci("na jistinu");
    // A larger font measures the labels anew.
    QFont pismo = box->font();
    pismo.setPointSize(pismo.pointSize() * 2);
    box->setFont(pismo);
    vJednomSloupci("a larger font");
    // Under the half-year rule, whose labels are padded with blanks.
    QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
    dluh("20000", QDate(2005, 5, 10), kalvion::pozice::Repo);
    platba("12345", QDate(2006, 1, 15));
    pockejNaRepo(okno);
    platba("7655", QDate(2006, 2, 20));
    pockejNaRepo(okno);
    // Makes sure that the half-year report is complete before its columns are judged, and that
    // laying it out didn't alter its text.
    ASSERT_EQ(report(), reportDvouPlatebRepo());
    vJednomSloupci("half-years");
    // Set off by § 1932, and the statement of a day.
    QTest::mouseClick(tlacitko("cmdNovy"), Qt::LeftButton);
    klikni("optZapocteni(1)");
    klikni("chkNaklady");
    priklad();
    vyuctuj(QDate(2026, 1, 31));
    vJednomSloupci("§ 1932");
}

// The order's long line wraps in the box, which then needs no scroll bar sideways; a line
// with a value or of no blank never wraps, and a font too large for them whole to fit
// wraps nothing and scrolls. The report's text is not touched.
TEST_F(ZapocteniTest, TheOrderLineWrapsInTheBoxWithoutBreakingAColumn) {
    auto* box = prvek<QPlainTextEdit>("txtPostup");
    klikni("optZapocteni(1)");
    klikni("chkNaklady");
    priklad();
    vyuctuj(QDate(2026, 1, 31));
    const std::string text = report();
    ASSERT_NE(text.find("\r\n" + radek1932 + "\r\n"), std::string::npos);
    QApplication::processEvents();
    // Every line of the box laid out: how many rows each takes, and whether one is cut.
    struct Radky {
        // The first counts wrapped lines that may wrap; the second counts wrapped lines that must
        // stay whole and is expected to be 0 throughout.
        int zalomenych = 0, celychZalomenych = 0;
        bool oriznuty = false;
    };
    auto radky = [box] {
        Radky r;
        QTextDocument* doc = box->document();
        // The width that can be reached by scrolling, not just the visible one. A line longer than
        // the view is fine as long as the scroll bar gets to its end.
        const qreal sirka = box->viewport()->width() + box->horizontalScrollBar()->maximum();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            doc->documentLayout()->blockBoundingRect(b);
            const QString t = b.text();
            // A line with a TAB holds a value and one without a blank has nowhere to break, such
            // as the asterisks; both have to stay on one row.
            const bool cely = t.contains(u'\t') || !t.contains(u' ');
            if (b.layout()->lineCount() > 1) ++(cely ? r.celychZalomenych : r.zalomenych);
            for (int i = 0; i < b.layout()->lineCount(); ++i) {
                const QTextLine l = b.layout()->lineAt(i);
                // Half a pixel is allowed for rounding in the layout. The comparison uses the
                // width of the text itself, not that of the row it was given.
                if (l.x() + l.naturalTextWidth() > sirka + 0.5) r.oriznuty = true;
            }
        }
        return r;
    };
    const Radky v = radky();
    EXPECT_EQ(v.zalomenych, 1) << "the order's line";
    EXPECT_EQ(v.celychZalomenych, 0);
    EXPECT_FALSE(v.oriznuty);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    // Larger fonts, up to one where the lines with values no longer fit whole.
    const QFont pismo = box->font();
    bool posouva = false;
    // Goes up point by point to twice the size, so that the change from wrapping to scrolling is
    // crossed wherever this platform's fonts put it.
    for (int pt = pismo.pointSize() + 1; pt <= 2 * pismo.pointSize(); ++pt) {
        QFont vetsi = pismo;
        vetsi.setPointSize(pt);
        box->setFont(vetsi);
        QApplication::processEvents();
        const Radky r = radky();
        EXPECT_EQ(r.celychZalomenych, 0) << pt;
        EXPECT_FALSE(r.oriznuty) << pt;
        // Either the words wrap and nothing scrolls, or nothing wraps and the box scrolls.
        EXPECT_EQ(r.zalomenych == 0, box->horizontalScrollBar()->maximum() > 0) << pt;
        // Overwritten in each pass, so after the loop it tells about the largest font only.
        posouva = box->horizontalScrollBar()->maximum() > 0;
    }
    EXPECT_TRUE(posouva) << "twice the font: no room for the values whole";
    box->setFont(pismo);
    QApplication::processEvents();
    // Back at the first font the line wraps again and the scroll bar is gone: the switch to
    // scrolling isn't kept once there is room.
    EXPECT_EQ(radky().zalomenych, 1);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    // Twice the font again in a box made twice as wide: the words wrap once more.
    QFont vetsi = pismo;
    vetsi.setPointSize(2 * pismo.pointSize());
    box->setFont(vetsi);
    QApplication::processEvents();
    ASSERT_GT(box->horizontalScrollBar()->maximum(), 0);
    // A minimum width forces the box wider than its layout would make it, which shows that a
    // change of width alone brings the wrapping back with the font unchanged.
    box->setMinimumWidth(2 * box->width());
    QApplication::processEvents();
    EXPECT_EQ(radky().zalomenych, 1);
    EXPECT_EQ(radky().celychZalomenych, 0);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    // Wrapping is a matter of display. The text used for the report, and with it the comparison
    // here, is the same after all the changes of font and width.
    EXPECT_EQ(report(), text);
}
