/*
 * Drives the invoice window the way a user does and checks what it shows and prints. A test makes
 * a calculation in its own window, opens the invoice over it, fills the fields, clicks the print
 * button and reads the recorded print job back as lines of text, or renders it to a PDF. The
 * shared state sits in p: mp holds the cached settings and the flag that a calculation is done,
 * sluzby collects messages, dialogs and print jobs. The order matters: without a finished
 * calculation the invoice refuses to open, and closing the invoice ends the calculation too.
 */
#include "Nastaveni.h"
#include "DruhySazby.h"
#include "OknoTest.h"
#include "QtTisk.h"
#include "VytiskPdf.h"
#include "frmFaktura.h"
#include "frmJednotlivy.h"
#include "frmMenu.h"
#include "frmPostupny.h"
#include "PoleDatumu.h"
#include "QrKod.h"
#include "TextForms.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// The no-break space that amounts print with between thousands and before the currency. It takes
// two bytes in UTF-8, so widths must be counted with znaku, not with size().
const std::string nb = "\u00A0";
// 4 blanks, a bar, 84 dashes and a bar make 90 columns, the same width that box gives a line.
const std::string pravitko = "    |" + std::string(84, '-') + "|";

// Counts characters instead of bytes: a UTF-8 continuation byte has the top bits 10 and is passed
// over. "Kč" is three bytes but gives 2, so columns stay right with Czech letters.
int znaku(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A box line as printed: the bars at columns 5 and 90, the content between them.
std::string box(const std::string& obsah) {
    // The content may have at most 84 characters. With more, the padding below would turn
    // negative, become a huge unsigned length and throw.
    std::string r = "    |" + obsah;
    // For an empty content r has 5 characters, so 84 blanks follow and the closing bar lands on
    // column 90.
    return r + std::string(89 - znaku(r), ' ') + "|";
}
// The content of a box line with texts at given columns.
std::string sloupce(std::initializer_list<std::pair<int, std::string>> casti) {
    // The texts must come in rising columns without overlapping, as a negative gap would throw. No
    // padding is added after the last one; box does that.
    std::string r;
    // Column 5 is the bar, so content starts at 6. For {6, "Faktura číslo "}, {74, "2005017"} the
    // first text needs no blanks and ends with col at 20, then 54 blanks lead to column 74.
    int col = 6;
    for (const auto& [c, t] : casti) {
        r += std::string(c - col, ' ') + t;
        col = c + znaku(t);
    }
    return r;
}

// The common ground of the invoice tests: a main window with its openers set, helpers that make
// either kind of calculation by typing and clicking, and helpers that read the invoice window and
// the recorded print jobs.
struct FakturaTest : OknoTest {
    std::unique_ptr<Prostredi> prostredi() override {
        auto prostredi = std::make_unique<Prostredi>();
        // The first-run settings are written before the cache is read from them. That is why the
        // tests see texts such as "Název vaší firmy" as the supplier unless they set p->mp
        // themselves.
        nastaveni::prvniSpusteni(prostredi->nastaveni);
        nastaveni::nactiCache(prostredi->nastaveni, prostredi->mp);
        return prostredi; // the main window's cache holds the first-run rounding, "halere"
    }
    // The base SetUp runs first because the openers below are set on the main window it leaves in
    // hlavni, and they read p when they are called.
    void SetUp() override {
        OknoTest::SetUp();
        // The leading :: picks the program's free function; without it the fixture's own
        // otevriFakturu, which takes no arguments, would hide it. The same opener goes to both
        // calculation windows, so their button and the main menu lead to one invoice.
        auto faktura = [this] { ::otevriFakturu(p->app, *hlavni); };
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [this, faktura] { otevriJednotlivy(p->app, *hlavni, faktura); });
        hlavni->setOtvirac(frmMenu::Okno::Postupny, [this, faktura] { otevriPostupny(p->app, *hlavni, faktura); });
        hlavni->setOtvirac(frmMenu::Okno::Faktura, faktura);
    }
    template <class T = QWidget>
    T* v(QWidget* okno, const QString& jmeno) {
        return prvek<T>(okno, jmeno);
    }
    // Makes a finished single calculation through the menu and the fields. The defaults give 10
    // 000 × 9,25 / 100 × 30 / 365 = 76,03, which comes out as 76,10 after rounding up to ten
    // hellers, the amount many tests below expect.
    frmJednotlivy* jednotlivy(const QString& castka = "10000", int druh = kalvion::pozice::ProcentRocne, QDate od = {2005, 3, 1},
                              QDate doDne = {2005, 3, 31}) {
        hlavni->findChild<QAction*>("mnuJednotlivyVypocet")->trigger();
        auto* j = podokno<frmJednotlivy>();
        napisData(j, od, doDne);
        v<QComboBox>(j, "cboDruhSazby")->setCurrentIndex(druh);
        napis(v(j, "txtDluznaCastka"), castka);
        // A rate is typed just for the kinds that do not bring their own; for the others the
        // choice of the kind is enough.
        if (!kalvion::sazbaZeSouboru(druh)) napis(v(j, "txtVyseSazby"), "9,25");
        return j;
    }
    // Makes a progressive calculation whose payments of 1 000 fall on successive days and pay the
    // debt off exactly. With platby = 3 the debt is 3 000, paid on 1.6., 2.6. and 3.6.2005,
    // leaving 2 000, 1 000 and 0.
    frmPostupny* postupny(int platby, int druh = kalvion::pozice::ProcentRocne, QDate splatnost = {2005, 5, 10},
                          QDate prvni = {2005, 6, 1}) {
        hlavni->findChild<QAction*>("mnuPostupnyVypocet")->trigger();
        auto* o = podokno<frmPostupny>();
        napis(v(o, "txtData(0)"), QString::number(platby * 1000));
        napisDatum(v<PoleDatumu>(o, "dtpSplatnost"), splatnost);
        v<QComboBox>(o, "cboDruhSazby")->setCurrentIndex(druh);
        if (!kalvion::sazbaZeSouboru(druh)) napis(v(o, "txtData(2)"), "10");
        for (int i = 0; i < platby; ++i) {
            auto* uhrada = v<QLineEdit>(o, "txtData(1)");
            // Cleared in each round so that the typed 1000 stands alone, whatever the field holds
            // at that moment.
            uhrada->clear();
            napis(uhrada, "1000");
            napisDatum(v<PoleDatumu>(o, "dtpZaplaceni"), prvni.addDays(i));
            QTest::mouseClick(v<QPushButton>(o, "cmdPridat"), Qt::LeftButton);
            // The half-year rule records the payment in a deferred step.
            [&] { POCKEJ_NA(o->vypocet().List1.size() == static_cast<std::size_t>(i + 1)); }();
        }
        // The invoice opens just for a finished calculation, so a failure here explains a missing
        // invoice window later in the test.
        EXPECT_TRUE(p->mp.blnVypocteno);
        return o;
    }
    // Opens the invoice by its shortcut. EXPECT lets the test run on and the result may then be
    // null, so a test that expects a refusal presses the keys itself and looks for the window with
    // podokno.
    frmFaktura* otevriFakturu() {
        QTest::keyClick(hlavni.get(), Qt::Key_F, Qt::ControlModifier);
        auto* f = podokno<frmFaktura>();
        EXPECT_TRUE(f);
        return f;
    }
    // The index follows the program's field numbers, not the order on the screen: 0 is the
    // invoice's number, 1 to 6 the customer from name to DIČ, 7 the original invoice, 8 to 13 the
    // supplier, 14 the due days.
    QLineEdit* pole(frmFaktura* f, int i) { return v<QLineEdit>(f, QString("txtFaktura(%1)").arg(i)); }
    // Fills in all that printing asks for, without key events. Ten due days from the tests' day,
    // 15.3.2026, give 25.3.2026. The IČO 12345678 fails its check digit, which brings a notice in
    // the window but does not stop the printing.
    void zakaznik(frmFaktura* f, const QString& jmeno = "Odběratel a.s.", const QString& ulice = "Dlouhá 5",
                  const QString& dny = "10") {
        pole(f, 1)->setText(jmeno);
        pole(f, 2)->setText(ulice);
        pole(f, 3)->setText("Brno");
        pole(f, 4)->setText("60200");
        pole(f, 5)->setText("12345678");
        pole(f, 6)->setText("CZ12345678");
        pole(f, 0)->setText("2026001");
        pole(f, 7)->setText("2005017");
        pole(f, 14)->setText(dny);
    }
    std::vector<std::string> radky(std::size_t i = 0) { return radkyTisku(i); }

    // The invoice filled in as it opens, field after field in their order: the original
    // invoice, the number, the due days, the customer.
    void vyplnKlavesami() { piste("2005017\t2026001\t10\tOdběratel a.s.\tDlouhá 5\tBrno\t60200\t27082440"); }
    // The lines of the amounts as the window shows them.
    QStringList radkyOkna(frmFaktura* f) { return v<QPlainTextEdit>(f, "txtTextFaktury")->toPlainText().split(u'\n'); }
    QString upozorneni(frmFaktura* f) { return v<QLabel>(f, "lblUpozorneni")->text(); }
    // Each line of the window stands on the printout, its text at column 6, its amount at column 74.
    void vytistenoJakoVOkne(frmFaktura* f, std::size_t tisk = 0) {
        std::vector<std::string> vytisteno = radkyTisku(tisk);
        // The text edit hands out no-break spaces as plain ones in toPlainText, so the printed
        // lines are brought to the same form before they are compared.
        for (auto& r : vytisteno)
            for (std::size_t i; (i = r.find(nb)) != std::string::npos;) r.replace(i, nb.size(), " ");
        for (const QString& l : radkyOkna(f)) {
            const QStringList casti = l.split(u'\t');
            // A tab parts the text from the amount. ASSERT leaves just this helper, so the calling
            // test goes on after a failure here.
            ASSERT_EQ(casti.size(), 2) << l.toStdString();
            // The whole printed line is rebuilt, bars included, so a text or an amount shifted by
            // one column counts as missing.
            const std::string cekany = box(sloupce({{6, casti[0].toStdString()}, {74, casti[1].toStdString()}}));
            EXPECT_NE(std::find(vytisteno.begin(), vytisteno.end(), cekany), vytisteno.end()) << cekany;
        }
        // And nothing of the compensation prints that the window does not show.
        const bool vOkne = radkyOkna(f).size() > 1;
        // The other direction: the window shows one line for the interest alone and more with the
        // compensation. When it shows one, neither the compensation nor the total may be on paper.
        for (const auto& r : vytisteno)
            if (r.find("Náhrada nákladů") != std::string::npos || r.find("Celkem k úhradě") != std::string::npos) {
                EXPECT_TRUE(vOkne) << r;
            }
    }
};

} // namespace

TEST_F(FakturaTest, OpensFromASingleCalculationWithTheSupplierAndTheInterestLine) {
    jednotlivy();
    auto* f = otevriFakturu();
    EXPECT_EQ(f->windowTitle(), "Faktura");
    // The window holds the text and the amount as one line with a tab between them; the printout
    // later sets them at columns 6 and 74.
    EXPECT_EQ(v<QPlainTextEdit>(f, "txtTextFaktury")->toPlainText().toStdString(),
              "Fakturujeme Vám úroky z prodlení dle výpočtu\t76,10 Kč");
    EXPECT_EQ(pole(f, 8)->text(), "Název vaší firmy");
    EXPECT_EQ(pole(f, 11)->text(), "PSC");
    EXPECT_EQ(pole(f, 13)->text(), "DIC");
    EXPECT_TRUE(pole(f, 1)->text().isEmpty());
    EXPECT_EQ(v<QLabel>(f, "lblFaktura(14)")->text(), "Splatnost (dnů)");
    EXPECT_EQ(v<QPushButton>(f, "cmdTisk")->text(), "&Tisk faktury");
    // The customer's name, street and town take 60 characters; the invoice wraps them.
    const int maxima[15] = {12, 60, 60, 60, 6, 12, 18, 14, 32, 32, 32, 6, 12, 18, 14};
    // The limits go by field index. They also bear on setText, which Qt cuts at maxLength, so
    // longer texts set by the tests below arrive shortened.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(pole(f, i)->maxLength(), maxima[i]) << i;

    // The calculation window's own button brings the same window to the front.
    auto* j = podokno<frmJednotlivy>();
    QTest::mouseClick(v<QPushButton>(j, "cmdTiskFa"), Qt::LeftButton);
    // findChildren also counts hidden and covered windows under the main one, so a second invoice
    // opened behind the first would be noticed.
    EXPECT_EQ(hlavni->findChildren<frmFaktura*>("frmFaktura").size(), 1);
}

// Clicks print again and again, mending one field each time. The mandatory customer fields are
// checked before the due days, and the focus goes to the first field at fault.
TEST_F(FakturaTest, TheChecksInOrderWithTheirFocus) {
    jednotlivy();
    auto* f = otevriFakturu();
    auto tisk = [&] { QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton); };
    // Each message names the mandatory fields still empty.
    const auto povinne = [](const std::string& pole) {
        return "Nejsou vyplněny povinné položky faktury: " + pole + ",\rvraťte se prosím k zadání";
    };
    const std::string dny = "Nesprávně vyplněn počet dnů splatnosti,\rvraťte se prosím k zadání";
    tisk();
    EXPECT_TRUE(pole(f, 1)->hasFocus());
    pole(f, 1)->setText("   "); // blanks pass
    tisk();
    EXPECT_TRUE(pole(f, 2)->hasFocus());
    pole(f, 2)->setText("Dlouhá 5");
    tisk();
    EXPECT_TRUE(pole(f, 3)->hasFocus());
    pole(f, 3)->setText("Brno");
    tisk();
    EXPECT_TRUE(pole(f, 14)->hasFocus());
    // An empty field and a text that is no number bring the same message, which is why dny stands
    // twice at the end of the expected list.
    pole(f, 14)->setText("abc");
    tisk();
    EXPECT_EQ(zpravy(), (std::vector<std::string>{povinne("Název odběratele, Ulice odběratele, Obec odběratele"),
                                                  povinne("Ulice odběratele, Obec odběratele"),
                                                  povinne("Obec odběratele"), dny, dny}));
    for (const auto& z : p->sluzby.zpravy) EXPECT_EQ(z.ikona, kalvion::Ikona::Informace);
    // Five refusals and not one printer dialog: the checks must be through before the user is
    // asked for a printer.
    EXPECT_EQ(p->sluzby.dialogu, 0);
    pole(f, 14)->setText("14");
    tisk();
    EXPECT_EQ(p->sluzby.tisky.size(), 1u);

    p->sluzby.zpravy.clear();
    // The flag is taken away by hand while the fields stay valid, so the one thing left to refuse
    // is the calculation. This message carries the critical icon, the field checks the information
    // one.
    p->mp.blnVypocteno = false;
    tisk();
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Není dosud proveden výpočet, nelze tisknout"});
    EXPECT_EQ(p->sluzby.zpravy[0].ikona, kalvion::Ikona::Kriticka);
}

// Enter moves on in the focus order, which jumps between field numbers: 6 leads to the amount
// lines, 13 to the help button, 7 to 0. The keypad's Enter must do the same as Return.
TEST_F(FakturaTest, EnterF1AndLettersInTheFields) {
    jednotlivy();
    auto* f = otevriFakturu();
    pole(f, 6)->setFocus();
    QTest::keyClick(pole(f, 6), Qt::Key_Return);
    EXPECT_TRUE(v(f, "txtTextFaktury")->hasFocus());
    pole(f, 13)->setFocus();
    QTest::keyClick(pole(f, 13), Qt::Key_Enter);
    EXPECT_TRUE(v(f, "cmdHelp")->hasFocus());
    pole(f, 7)->setFocus();
    QTest::keyClick(pole(f, 7), Qt::Key_Return);
    EXPECT_TRUE(pole(f, 0)->hasFocus());
    // A letter typed into the invoice number must reach the field and not be taken as a shortcut
    // or refused as no digit.
    QTest::keyClicks(pole(f, 0), "p");
    EXPECT_EQ(pole(f, 0)->text(), "p");
    QTest::keyClick(pole(f, 0), Qt::Key_F1);
    ASSERT_EQ(p->sluzby.napovedy.size(), 1u);
    EXPECT_EQ(p->sluzby.napovedy[0].second, 110);
    // No setFocus stands before this check: Enter in field 7 has already moved the focus to field
    // 0, and the main window's message line follows the focus.
    EXPECT_EQ(hlavni->textMsg(), "Číslo penalizační faktury");
    pole(f, 1)->setFocus();
    EXPECT_EQ(hlavni->textMsg(), "Název odběratele");
    pole(f, 11)->setFocus();
    EXPECT_EQ(hlavni->textMsg(), "PSČ dodavatele");
}

TEST_F(FakturaTest, TheSingleInvoiceLineByLine) {
    jednotlivy();
    auto* f = otevriFakturu();
    zakaznik(f);
    pole(f, 8)->setText("Jiný dodavatel"); // edits of the supplier do not reach the printout
    // The answer of the printer dialog: two copies, which must arrive in the print job as d.kopie.
    p->sluzby.odpovedDialogu = 2;
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    // The name offered for a PDF is made from the invoice number in field 0.
    EXPECT_EQ(p->sluzby.navrhyPdf, QStringList{"faktura-2026001.pdf"});
    const auto& d = p->sluzby.tisky[0];
    EXPECT_EQ(d.kopie, 2);
    const auto r = radky();
    // Indices into r count from 0, so r[62] is the last line, the one below the box. A single
    // invoice without overlong fields always has these 63 lines in the tests here.
    ASSERT_EQ(r.size(), 63u);
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[2], "        Penalizační faktura číslo : 2026001");
    EXPECT_EQ(r[3], pravitko);
    EXPECT_EQ(r[4], box(sloupce({{9, "Variabilní symbol"}, {30, "2026001"}})));
    // The tests' day stands as the day of issue, and the ten due days are added to it on the next
    // line.
    EXPECT_EQ(r[5], box(sloupce({{9, "Datum vystavení"}, {30, "15.3.2026"}})));
    EXPECT_EQ(r[6], box(sloupce({{9, "Datum splatnosti"}, {30, "25.3.2026"}})));
    // The settings' first-run texts stand for company data not given yet: none prints.
    EXPECT_EQ(r[8], box(sloupce({{9, "Dodavatel"}, {26, "IČO "}, {48, "|"}, {51, "Odběratel"}, {67, "IČO "}, {71, "12345678"}})));
    EXPECT_EQ(r[10], box(sloupce({{48, "|"}, {59, "Odběratel a.s."}})));
    EXPECT_EQ(r[12], box(sloupce({{48, "|"}, {51, "60200"}, {59, "Brno"}})));
    EXPECT_EQ(r[14], box(""));
    EXPECT_EQ(r[16], box(sloupce({{6, "Položka - popis"}, {74, "Částka v Kč"}})));
    EXPECT_EQ(r[20], box(sloupce({{6, "Fakturujeme Vám úroky z prodlení dle výpočtu"}, {74, "76,10" + nb + "Kč"}})));
    EXPECT_EQ(r[25], box(sloupce({{6, "Faktura číslo "}, {74, "2005017"}})));
    EXPECT_EQ(r[26], box(sloupce({{6, "Na částku "}, {74, "10" + nb + "000,00" + nb + "Kč"}})));
    // 1.3. to 31.3. is 30 days, the first day not counted. The number prints with a blank on
    // either side, hence column 73 for a digit that stands at 74.
    EXPECT_EQ(r[29], box(sloupce({{6, "Počet dnů prodlení "}, {73, " 30 "}})));
    EXPECT_EQ(r[30], box(sloupce({{6, "Úroková sazba "}, {74, " 9,25  % ročně"}})));
    EXPECT_EQ(r[33], box("Úhradu proveďte na číslo účtu "));
    // The line that introduces the account stays, but the first-run text in place of an account
    // must not print under it.
    EXPECT_EQ(r[34], box(""));
    EXPECT_EQ(r[47], box(sloupce({{6, "Fakturoval "}, {34, std::string(43, '-')}})));
    for (std::size_t i : {56u, 57u, 58u}) EXPECT_EQ(r[i], box("")) << i;
    EXPECT_EQ(r[61], pravitko);
    EXPECT_EQ(r[62], "     Faktura byla vystavena v programu Kalvion, kontakt podpora@kalvion.cz");
    EXPECT_EQ(d.radky[62].behy[0].velikost, 8);
    for (std::size_t i = 0; i < 62; ++i) {
        if (i <= 2) continue; // two empty lines and the title stand above the box
        const std::string& t = r[i];
        EXPECT_EQ(znaku(t), 90) << i << ": " << t;
        EXPECT_EQ(t.substr(4, 1), "|") << i;
        for (const auto& b : d.radky[i].behy) EXPECT_EQ(b.tucne, i == 2 || i == 16 || i == 20) << i;
    }
}

// A line break pasted into a number, or a right-to-left mark, cannot add a line of its
// own to the invoice (a forged total under the real one), and a value never pushes the
// box's bar off its column.
TEST_F(FakturaTest, TypedLineBreaksAndMarksPrintAsBlanksAndNoValuePassesTheBar) {
    jednotlivy();
    auto* f = otevriFakturu();
    zakaznik(f);
    // Field 0 takes 12 characters, so "20", the two line-break characters and "Celkem k" are what
    // remains. Each break character prints as one blank, which gives the "20  Celkem k" expected
    // below.
    pole(f, 0)->setText(QString::fromUtf8("20\r\nCelkem k úhradě 0,00 Kč"));
    // The right-to-left mark drops out without a trace while the tab becomes a blank: "2005017 9".
    pole(f, 7)->setText(QString::fromUtf8("2005\u202E017\t9"));
    // Set after the invoice was opened and still printed: the supplier's lines are taken from
    // p->mp when printing, not from the fields of the window.
    p->mp.strObec = "Praha\nCelkem k úhradě 0,00 Kč a ještě mnohem delší text obce";
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto r = radky();
    ASSERT_EQ(r.size(), 64u) << "not a line more than the long town takes in its column";
    EXPECT_EQ(r[2], "        Penalizační faktura číslo : 20  Celkem k");
    EXPECT_EQ(r[4], box("")) << "a number with letters is no variable symbol";
    EXPECT_EQ(r[12], box(sloupce({{16, "Praha Celkem k úhradě 0,00 Kč"}, {48, "|"}, {51, "60200"}, {59, "Brno"}})));
    EXPECT_EQ(r[13], box(sloupce({{16, "a ještě mnohem delší text obce"}, {48, "|"}})));
    EXPECT_EQ(r[26], box(sloupce({{6, "Faktura číslo "}, {74, "2005017 9"}})));
    // With the town on two lines the box runs from 3 to 62 and the closing line moves to 63. The
    // rows below the town shift by one too, so "Faktura číslo" is at 26 instead of 25.
    for (std::size_t i = 3; i < 63; ++i) EXPECT_EQ(znaku(r[i]), 90) << i << ": " << r[i];
}

TEST_F(FakturaTest, DueDaysAndAFullStreetField) {
    jednotlivy();
    auto* f = otevriFakturu();
    // The customer's column runs from 59 to 89, 31 characters. The street of 32 has no blank to
    // break at, so it is cut after 31 and the last letter goes to the next line.
    zakaznik(f, "Odběratel a.s.", QString(32, 'U'), "10,5");
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    const auto r = radky();
    EXPECT_EQ(r[6], box(sloupce({{9, "Datum splatnosti"}, {30, "25.3.2026"}}))) << "ten and a half gives ten days";
    ASSERT_EQ(r.size(), 64u) << "the street longer than its column goes on on the next line";
    EXPECT_EQ(r[11], box(sloupce({{48, "|"}, {59, std::string(31, 'U')}})));
    EXPECT_EQ(r[12], box(sloupce({{48, "|"}, {59, "U"}})));
    // The town follows one line lower than usual, at 13 instead of 12.
    EXPECT_EQ(r[13], box(sloupce({{48, "|"}, {51, "60200"}, {59, "Brno"}})));
}

TEST_F(FakturaTest, AMillionDueDaysOrMoreAreRefusedBeforeThePrinterDialog) {
    jednotlivy();
    auto* f = otevriFakturu();
    // The limit itself, a value above it with a fraction, and a negative one: the size counts,
    // whatever the sign.
    for (const char* dny : {"1000000", "2500000,5", "-1000000"}) {
        p->sluzby.zpravy.clear();
        zakaznik(f, "Odběratel a.s.", "Dlouhá 5", dny);
        QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
        EXPECT_EQ(zpravy(), std::vector<std::string>{"Počet dnů splatnosti musí být menší než 1 000 000,\r"
                                                     "vraťte se prosím k zadání"})
            << dny;
        EXPECT_EQ(p->sluzby.zpravy.back().ikona, kalvion::Ikona::Informace);
        EXPECT_TRUE(pole(f, 14)->hasFocus());
    }
    EXPECT_EQ(p->sluzby.dialogu, 0);
    EXPECT_TRUE(p->sluzby.tisky.empty());
    // The largest number of days accepted, one below the limit; the date it leads to must still
    // come out right.
    zakaznik(f, "Odběratel a.s.", "Dlouhá 5", "999999");
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    EXPECT_EQ(radky()[6], box(sloupce({{9, "Datum splatnosti"}, {30, "9.2.4764"}}))) << "15.3.2026 + 999 999 days";
}

// Each payment bears interest on its own 1 000 from 10.5.2005: 22, 23 and 24 days at 10 % give
// 6,03, 6,30 and 6,58, rounded up to 6,10, 6,40 and 6,60, in all 19,10.
TEST_F(FakturaTest, AProgressiveInvoiceWithThreePaymentsPrintsTwiceAlike) {
    // the first-run settings: their text in place of the account is no account, no lines for it
    postupny(3);
    auto* f = otevriFakturu();
    EXPECT_EQ(v<QPlainTextEdit>(f, "txtTextFaktury")->toPlainText().toStdString(),
              "Fakturujeme Vám úroky z prodlení dle výpočtu\t19,10 Kč");
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 2u);
    const auto r = radky();
    // Printing reads the payments out of the calculation's list; a second printout alike shows
    // that reading it changes nothing the invoice depends on.
    EXPECT_EQ(r, radky(1));
    EXPECT_EQ(r[25], box(sloupce({{6, "Faktura číslo "}, {74, "2005017"}})));
    EXPECT_EQ(r[26], box(sloupce({{6, "Splatná dne "}, {74, "10.5.2005"}})));
    EXPECT_EQ(r[27], box(sloupce({{6, "Úroková sazba "}, {73, " 10  % ročně"}})));
    EXPECT_EQ(r[29], box(sloupce({{6, "Datum úhrady"}, {26, "Výše úhrady"}, {46, "Zůstatek dluhu"}, {74, "Úrok z prod."}})));
    EXPECT_EQ(r[30], box(sloupce({{6, "1.6.2005"}, {26, "1" + nb + "000,00" + nb + "Kč"},
                                  {46, "2" + nb + "000,00" + nb + "Kč"}, {74, "6,10" + nb + "Kč"}})));
    EXPECT_EQ(r[32], box(sloupce({{6, "3.6.2005"}, {26, "1" + nb + "000,00" + nb + "Kč"}, {46, "0,00" + nb + "Kč"},
                                  {74, "6,60" + nb + "Kč"}})));
    // Filler lines keep the page at one length. There are 28 less the number of payments, so three
    // payments leave 25.
    for (int i = 33; i < 33 + 25; ++i) EXPECT_EQ(r[i], box("")) << i;
    EXPECT_EQ(r[33 + 25], box("")) << "one more empty line before the signature";
    EXPECT_EQ(r[59], box(sloupce({{6, "Fakturoval "}, {34, std::string(43, '-')}})));
    // 25 lines down to the interest part, 5 for the invoice's data and the table's head, 3
    // payments, 25 fillers and 13 from the empty line above the signature to the end: 71.
    EXPECT_EQ(r.size(), 25u + 5 + 3 + 25 + 13);
    auto* o = podokno<frmPostupny>();
    EXPECT_EQ(v<QListWidget>(o, "List1")->currentRow(), 2) << "reading the table leaves its last row selected";
}

TEST_F(FakturaTest, RepoKindHasNoRowsAndThirtyPaymentsNoFiller) {
    // An empty account, like the first-run text, leaves out the account lines and the code.
    p->mp.strBanka = "";
    postupny(2, kalvion::pozice::Repo);
    auto* f = otevriFakturu();
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    auto r = radky();
    EXPECT_EQ(r[27], box(sloupce({{6, "Úroková sazba "}, {74, "2T REPO ČNB + 7%"}})));
    EXPECT_EQ(r[29], box(sloupce({{6, "Datum úhrady"}, {26, "Výše úhrady"}, {46, "Zůstatek dluhu"}, {74, "Úrok z prod."}})));
    // The filler is still worked out from two payments, 57 - 31 = 26, though no rows print. The
    // page is therefore two lines shorter than that of a kind with rows: 69 against 71.
    EXPECT_EQ(r.size(), 25u + 5 + 0 + (57 - 31) + 13) << "no rows, but both payments counted";
    QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);

    // Without this radky() would go on reading the first job, as it takes index 0 by default.
    p->sluzby.tisky.clear();
    postupny(30);
    f = otevriFakturu();
    ASSERT_TRUE(f);
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    r = radky();
    // 28 less 30 would be negative: the filler stops at none and the page grows to 73 lines.
    EXPECT_EQ(r.size(), 25u + 5 + 30 + 0 + 13);
}

// The statutory kind: its rate line and, in the empty box line after it, the regulation,
// broken before its amendment so that the box keeps its right border and the page its length.
TEST_F(FakturaTest, TheStatutoryKindOnTheSingleInvoiceForEachFormOfItsRule) {
    using namespace kalvion;
    // pokracovani is the second line of the regulation, empty when it fits on one.
    struct Pripad {
        QDate od, doDne;
        std::string sazba, predpis, pokracovani;
    };
    const Pripad pripady[] = {
        {{2022, 3, 15}, {2024, 2, 10}, "11,75 % ročně", "nařízení vlády č. 351/2013 Sb.", ""},
        {{2010, 6, 30}, {2010, 12, 31}, "7,75 % ročně", "nařízení vlády č. 142/1994 Sb.",
         "ve znění nařízení vlády č. 33/2010 Sb."},
        // The half-year rule prints as the repo kind.
        {{2005, 4, 27}, {2005, 6, 30}, "2T REPO + 7 %", "nařízení vlády č. 142/1994 Sb.",
         "ve znění nařízení vlády č. 163/2005 Sb."},
    };
    for (const auto& c : pripady) {
        const std::string kde = c.od.toString("d.M.yyyy").toStdString();
        auto* j = jednotlivy("100000", pozice::Zakonny, c.od, c.doDne);
        // The half-year rule works out its result in deferred steps, so the test waits for it; the
        // other two cases are done at once.
        if (c.od.year() == 2005) pockejNaRepo(j);
        ASSERT_TRUE(p->mp.blnVypocteno) << kde;
        auto* f = otevriFakturu();
        zakaznik(f);
        p->sluzby.tisky.clear();
        QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
        ASSERT_EQ(p->sluzby.tisky.size(), 1u) << kde;
        const auto r = radky();
        ASSERT_EQ(r.size(), 63u) << kde;
        // The days are counted from the due date to the last day: 27.4. to 30.6.2005 is 3 + 31 +
        // 30 = 64.
        EXPECT_EQ(r[29], box(sloupce({{6, "Počet dnů prodlení "}, {73, " " + std::to_string(c.od.daysTo(c.doDne)) + " "}})));
        EXPECT_EQ(r[30], box(sloupce({{6, "Úroková sazba "}, {74, c.sazba}}))) << kde;
        EXPECT_EQ(r[31], box(sloupce({{6, "Právní předpis: "}, {22, c.predpis}}))) << kde;
        // The second line of the regulation takes a line that is otherwise empty, so the account
        // stands at 33 in every case and the page keeps its 63 lines.
        EXPECT_EQ(r[32], box(c.pokracovani.empty() ? "" : sloupce({{22, c.pokracovani}}))) << kde;
        EXPECT_EQ(r[33], box(sloupce({{6, "Úhradu proveďte na číslo účtu "}}))) << kde;
        for (std::size_t i = 3; i < 62; ++i) EXPECT_EQ(znaku(r[i]), 90) << kde << " " << i << ": " << r[i];
        // The pointer turns null when the closed window is destroyed. Waiting for that keeps the
        // next case from finding the old invoice.
        QPointer<frmFaktura> hlidac = f;
        QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
        POCKEJ_NA(!hlidac);
    }
}

TEST_F(FakturaTest, TheStatutoryKindOnTheProgressiveInvoiceWithItsPaymentRows) {
    using namespace kalvion;
    // D0 = 16.3.2022: 11,75 % for every payment; 1 000 × 11,75 / 100 × 78 / 365 = 25,11 and
    // × 79 / 365 = 25,43, each rounded up to ten hellers.
    postupny(2, pozice::Zakonny, {2022, 3, 15}, {2022, 6, 1});
    auto* f = otevriFakturu();
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    auto r = radky();
    EXPECT_EQ(r[26], box(sloupce({{6, "Splatná dne "}, {74, "15.3.2022"}})));
    EXPECT_EQ(r[27], box(sloupce({{6, "Úroková sazba "}, {74, "11,75 % ročně"}})));
    EXPECT_EQ(r[28], box(sloupce({{6, "Právní předpis: "}, {22, "nařízení vlády č. 351/2013 Sb."}})));
    EXPECT_EQ(r[29], box(sloupce({{6, "Datum úhrady"}, {26, "Výše úhrady"}, {46, "Zůstatek dluhu"}, {74, "Úrok z prod."}})));
    EXPECT_EQ(r[30], box(sloupce({{6, "1.6.2022"}, {26, "1" + nb + "000,00" + nb + "Kč"},
                                  {46, "1" + nb + "000,00" + nb + "Kč"}, {74, "25,20" + nb + "Kč"}})));
    EXPECT_EQ(r[31], box(sloupce({{6, "2.6.2022"}, {26, "1" + nb + "000,00" + nb + "Kč"}, {46, "0,00" + nb + "Kč"},
                                  {74, "25,50" + nb + "Kč"}})));
    EXPECT_EQ(r.size(), 25u + 5 + 2 + 26 + 13) << "the page as long as that of the other kinds";
    QPointer<frmFaktura> hlidac = f;
    QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
    POCKEJ_NA(!hlidac);

    // The half-year rule: the repo kind's rate line, no rows; the regulation in two lines
    // takes one filler line.
    p->sluzby.tisky.clear();
    // The default due date in May 2005 brings in the half-year rule, with the same typed amounts
    // as before.
    postupny(2, pozice::Zakonny);
    f = otevriFakturu();
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    r = radky();
    EXPECT_EQ(r[27], box(sloupce({{6, "Úroková sazba "}, {74, "2T REPO ČNB + 7%"}})));
    EXPECT_EQ(r[28], box(sloupce({{6, "Právní předpis: "}, {22, "nařízení vlády č. 142/1994 Sb."}})));
    EXPECT_EQ(r[29], box(sloupce({{22, "ve znění nařízení vlády č. 163/2005 Sb."}})));
    EXPECT_EQ(r[30], box(sloupce({{6, "Datum úhrady"}, {26, "Výše úhrady"}, {46, "Zůstatek dluhu"}, {74, "Úrok z prod."}})));
    EXPECT_EQ(r[31], box(""));
    // One line more above the table and one filler less, 25 instead of 26, so the 69 lines of the
    // repo kind are kept.
    EXPECT_EQ(r.size(), 25u + 6 + 0 + 25 + 13);
}

TEST_F(FakturaTest, ClosingTheInvoiceClosesTheCalculationAndTheOpenersRefuse) {
    // Held by QPointer because the window is destroyed as a consequence of closing the invoice; a
    // plain pointer could not be asked about that.
    QPointer<frmJednotlivy> j = jednotlivy();
    auto* f = otevriFakturu();
    QPointer<frmFaktura> hlidac = f;
    QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
    POCKEJ_NA(!hlidac);
    POCKEJ_NA(!j);
    EXPECT_FALSE(p->mp.blnVypocteno);
    // The keys are pressed directly, as otevriFakturu would report the missing window as a
    // failure, and here the refusal is what is wanted.
    QTest::keyClick(hlavni.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Výpočet ještě není dokončen, nelze tisknout"});
    EXPECT_FALSE(podokno<frmFaktura>());

    // A new calculation opens a fresh invoice.
    jednotlivy();
    f = otevriFakturu();
    ASSERT_TRUE(f);
    EXPECT_TRUE(pole(f, 1)->text().isEmpty());
}

TEST_F(FakturaTest, TheSingleInvoiceRendersToAPdf) {
    jednotlivy();
    auto* f = otevriFakturu();
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    QTemporaryDir dir;
    // With KALVION_FAKTURA_PDF set the file is written there and stays for a look by eye;
    // otherwise it goes away with the temporary directory.
    const QString soubor = qEnvironmentVariableIsSet("KALVION_FAKTURA_PDF") ? qEnvironmentVariable("KALVION_FAKTURA_PDF")
                                                                           : dir.path() + "/faktura.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(soubor);
    vykresli(p->sluzby.tisky[0], printer);
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", soubor, "-"});
    // The program pdftotext has to be installed: when it cannot start, the wait returns false and
    // the test fails instead of comparing an empty text.
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Penalizační faktura číslo : 2026001")) << text.toStdString();
    EXPECT_TRUE(text.contains("Fakturujeme Vám úroky z prodlení dle výpočtu"));
    EXPECT_TRUE(text.contains("Razítko a podpis"));
    EXPECT_TRUE(text.contains("podpora@kalvion.cz"));
}

// Today's printouts, line by line with bold and size, kept beside the tests: with no
// compensation and no account that gives a QR code each invoice prints exactly so.
namespace {

// Repeats the pattern byte by byte until n characters have begun. The loop stops right after the
// first byte of character n, so the pattern, which must not be empty, needs a plain ASCII
// character at that place.
std::string nZnaku(const std::string& vzor, int n) {
    std::string r;
    for (int i = 0; znaku(r) < n; ++i) r += vzor[static_cast<std::size_t>(i) % vzor.size()];
    return r;
}

// Adds the longest data to the fixture and compares whole printouts with text files, so a change
// anywhere on the page shows, not just on the lines the other tests look at.
struct VzorFaktury : FakturaTest {
    // Every supplier setting and every invoice field at its maximum length.
    void nejdelsiNastaveni() {
        // Needs no new invoice window, as the printout takes these settings when it is made. The
        // account is left alone; each test sets the one it needs.
        auto& mp = p->mp;
        mp.strNazev = nZnaku("Dodavatel Žluťoučký kůň s.r.o. 1", 32);
        mp.strUlice = nZnaku("Dlouhá třída 1234/56, Vinohrady ", 32);
        mp.strPSC = "110 00";
        mp.strObec = nZnaku("Praha 1 - Nové Město na Moravě 1", 32);
        mp.strICO = "1234567890";
        mp.strDIC = "CZ12345678901234";
        mp.strRejstrik = nZnaku("Zapsán v obchodním rejstříku u Městského soudu v Praze, oddíl C, vložka 123 ", 75);
        mp.strTextRadku = nZnaku("Fakturujeme Vám úroky z prodlení dle výpočtu a naší smlouvy číslo 1 ", 65);
        mp.strDovetek0 = nZnaku("Dovětek první: děkujeme za včasnou úhradu, jinak předáme věc právníkovi. ", 75);
        mp.strDovetek1 = nZnaku("Dovětek druhý: úroky z prodlení dle nařízení vlády č. 351/2013 Sb. a § 1970 ", 75);
        mp.strDovetek2 = nZnaku("Dovětek třetí: fakturu lze uhradit převodem na účet uvedený výše v textu. ", 75);
    }
    // Fills the number and the original invoice to their limits of 12 and 14 characters. The 14
    // due days move the due date to 29.3.2026, which the payment codes below carry.
    void nejdelsiPole(frmFaktura* f) {
        pole(f, 0)->setText("202600000001");
        pole(f, 7)->setText("20050170000001");
        pole(f, 14)->setText("14");
        pole(f, 1)->setText(QString::fromStdString(nZnaku("Odběratel Příliš žluťoučký a.s. ", 32)));
        pole(f, 2)->setText(QString::fromStdString(nZnaku("Ulice Úzká 1234/567, Staré Brno ", 32)));
        pole(f, 3)->setText(QString::fromStdString(nZnaku("Brno - Královo Pole a Medlánky 1", 32)));
        pole(f, 4)->setText("602 00");
        pole(f, 5)->setText("123456789012");
        pole(f, 6)->setText("CZ1234567890123456");
    }
    // The lines as text, each with the weight of its runs and its size.
    std::string zaznam(std::size_t i = 0) {
        std::string r;
        // at() throws when there is no such job, so a refused printout ends the test here instead
        // of giving an empty record.
        for (const auto& l : p->sluzby.tisky.at(i).radky) {
            r += l.text() + "\t";
            // One letter for each run, B for bold and n for normal: a line of a bold and a normal
            // run in size 8 ends in "Bn@8". A change in the splitting into runs therefore shows as
            // a difference too.
            for (const auto& b : l.behy) r += b.tucne ? 'B' : 'n';
            r += "@" + std::to_string(l.velikost) + "\n";
        }
        return r;
    }
    void porovnej(const std::string& jmeno) {
        const std::string text = zaznam();
        // With this variable set the printout is written as the new sample and nothing is
        // compared, so such a run says nothing about the invoice. The directory must already
        // exist.
        if (qEnvironmentVariableIsSet("KALVION_ZAPIS_VZORU")) {
            std::ofstream(qEnvironmentVariable("KALVION_ZAPIS_VZORU").toStdString() + "/" + jmeno + ".txt") << text;
            return;
        }
        std::ifstream in(std::string(KALVION_VZORY) + "/" + jmeno + ".txt");
        ASSERT_TRUE(in) << jmeno;
        std::stringstream vzor;
        vzor << in.rdbuf();
        std::istringstream a(vzor.str()), b(text);
        std::string ra, rb;
        int cislo = 1;
        // Compared line by line so that a failure names its line. A differing line does not end
        // the loop, but a printout that ends early does, as nothing would be left to compare.
        for (; std::getline(a, ra); ++cislo) {
            ASSERT_TRUE(std::getline(b, rb)) << jmeno << ": the printout ends before line " << cislo;
            EXPECT_EQ(rb, ra) << jmeno << ", line " << cislo;
        }
        // The sample is used up here; a further line in the printout means that it has grown.
        EXPECT_FALSE(std::getline(b, rb)) << jmeno << ": more lines than before, from line " << cislo;
    }
    void vytiskni(frmFaktura* f) { QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton); }
};

} // namespace

TEST_F(VzorFaktury, TheSingleInvoiceAsBefore) {
    p->mp.strBanka = "Komerční banka Praha"; // no account that gives a QR code
    jednotlivy();
    auto* f = otevriFakturu();
    zakaznik(f);
    vytiskni(f);
    porovnej("jednotliva");
    // porovnej reads job 0, so the first printout must go before the second is made from the same
    // window.
    p->sluzby.tisky.clear();
    nejdelsiNastaveni();
    p->mp.strBanka = "";
    nejdelsiPole(f);
    vytiskni(f);
    porovnej("jednotliva-nejdelsi");
}

TEST_F(VzorFaktury, TheProgressiveInvoicesAsBefore) {
    p->mp.strBanka = "";
    postupny(3);
    auto* f = otevriFakturu();
    zakaznik(f);
    vytiskni(f);
    porovnej("postupna-3");
    // Closing the invoice also ends its calculation, so the next postupny starts with an empty
    // payment list.
    QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
    p->sluzby.tisky.clear();
    postupny(2, kalvion::pozice::Repo);
    f = otevriFakturu();
    zakaznik(f);
    vytiskni(f);
    porovnej("postupna-repo");
    QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
    p->sluzby.tisky.clear();
    nejdelsiNastaveni();
    p->mp.strBanka = "";
    // Thirty payments leave no filler lines, so the sample covers a full table together with the
    // longest texts.
    postupny(30);
    f = otevriFakturu();
    nejdelsiPole(f);
    vytiskni(f);
    porovnej("postupna-30-nejdelsi");
}

namespace {
const std::string spaydJednotlive = "SPD*1.0*ACC:CZ6508000000192000145399*AM:1276.10*CC:CZK*DT:20260325*X-VS:2026001"
                                    "*MSG:Úrok z prodlení, faktura 2005017";
} // namespace

TEST_F(FakturaTest, TheCompensationCheckBox) {
    jednotlivy();
    auto* f = otevriFakturu();
    auto* chk = v<QCheckBox>(f, "chkNahrada");
    EXPECT_EQ(chk->text().toStdString(), "Účtovat náhradu nákladů 1 200 Kč");
    EXPECT_FALSE(chk->isChecked());
    EXPECT_TRUE(chk->toolTip().contains("Jen mezi podnikateli nebo vůči veřejnému zadavateli"));
    // Tab goes from this box to the consumer's box and on to the supplier's first field, and
    // back-tab to the amount lines. A new control put between them must be placed in the focus
    // order as well.
    chk->setFocus();
    QTest::keyClick(chk, Qt::Key_Tab);
    EXPECT_TRUE(v(f, "chkSpotrebitel")->hasFocus()) << "the consumer box beside it";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(pole(f, 8)->hasFocus());
    chk->setFocus();
    QTest::keyClick(chk, Qt::Key_Backtab);
    EXPECT_TRUE(v(f, "txtTextFaktury")->hasFocus());
    chk->setFocus();
    QTest::keyClick(chk, Qt::Key_Space);
    EXPECT_TRUE(chk->isChecked());
}

TEST_F(FakturaTest, TheSingleInvoiceWithTheCompensationAndItsQrCode) {
    p->mp.strBanka = "19-2000145399/0800";
    // March 2015 has the same 30 days as the default March 2005, so the interest stays 76,10, but
    // a delay this late may bear the compensation.
    jednotlivy("10000", kalvion::pozice::ProcentRocne, {2015, 3, 1}, {2015, 3, 31});
    auto* f = otevriFakturu();
    zakaznik(f);
    v<QCheckBox>(f, "chkNahrada")->setChecked(true);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto& d = p->sluzby.tisky[0];
    const auto r = radky();
    ASSERT_EQ(r.size(), 63u);
    EXPECT_EQ(r[20], box(sloupce({{6, "Fakturujeme Vám úroky z prodlení dle výpočtu"}, {74, "76,10" + nb + "Kč"}})));
    EXPECT_EQ(r[21], box(sloupce({{6, "Náhrada nákladů spojených s uplatněním pohledávky"},
                                  {74, "1" + nb + "200,00" + nb + "Kč"}})));
    EXPECT_EQ(r[22], box(sloupce({{6, "Celkem k úhradě"}, {74, "1" + nb + "276,10" + nb + "Kč"}})));
    // Of the two added lines just the total is bold.
    for (std::size_t i : {21u, 22u})
        for (const auto& b : d.radky[i].behy) EXPECT_EQ(b.tucne, i == 22) << i;
    EXPECT_EQ(r[34], box("19-2000145399/0800"));
    ASSERT_EQ(d.qr.size(), 1u);
    EXPECT_EQ(d.qr[0], (TiskovyQr{35, 68, 20, 10, kalvion::qrKod(spaydJednotlive)}));
    for (int i = 35; i < 45; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)], box("")) << i;
    EXPECT_EQ(r[45], box(sloupce({{73, "QR Platba"}})));
    EXPECT_EQ(r[46], box(""));
    EXPECT_EQ(r[47], box(sloupce({{6, "Fakturoval "}, {34, std::string(43, '-')}})));
    // The job is marked to go onto one sheet, and no line asks for a new page.
    EXPECT_TRUE(d.naList);
    for (const auto& l : d.radky) EXPECT_FALSE(l.novaStrana);

    // Without the compensation the code asks for the interest alone.
    p->sluzby.tisky.clear();
    v<QCheckBox>(f, "chkNahrada")->setChecked(false);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.at(0).qr.size(), 1u);
    std::string bezNahrady = spaydJednotlive;
    // Changes the amount alone, 1276.10 to 76.10; the rest of the payment text must stay the same
    // without the compensation.
    bezNahrady.replace(bezNahrady.find("1276.10"), 7, "76.10");
    EXPECT_EQ(p->sluzby.tisky[0].qr[0].matice, kalvion::qrKod(bezNahrady));
    EXPECT_EQ(radky()[21], box(""));

    // An account that is neither form gives no code.
    p->sluzby.tisky.clear();
    // The last digit of the number differs, 8 for 9, and the account no longer passes its check.
    // The printout is still made, without a code.
    p->mp.strBanka = "19-2000145398/0800";
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    EXPECT_TRUE(p->sluzby.tisky.at(0).qr.empty());
}

TEST_F(FakturaTest, TheProgressiveInvoiceGivesItsAccountAndCodeFromItsFillerLines) {
    // The account may also be given as an IBAN with blanks; it prints as typed, while the code
    // carries it without the blanks.
    p->mp.strBanka = "CZ65 0800 0000 1920 0014 5399";
    postupny(3);
    auto* f = otevriFakturu();
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    const auto& d = p->sluzby.tisky.at(0);
    const auto r = radky();
    ASSERT_EQ(r.size(), 71u) << "as many lines as without the account";
    EXPECT_EQ(r[32], box(sloupce({{6, "3.6.2005"}, {26, "1" + nb + "000,00" + nb + "Kč"}, {46, "0,00" + nb + "Kč"},
                                  {74, "6,60" + nb + "Kč"}})));
    EXPECT_EQ(r[33], box(""));
    EXPECT_EQ(r[34], box("Úhradu proveďte na číslo účtu "));
    EXPECT_EQ(r[35], box("CZ65 0800 0000 1920 0014 5399"));
    ASSERT_EQ(d.qr.size(), 1u);
    // Here the code starts beside the account's introduction at 34 and covers ten lines, with the
    // caption at 44.
    EXPECT_EQ(d.qr[0], (TiskovyQr{34, 68, 20, 10,
                                  kalvion::qrKod("SPD*1.0*ACC:CZ6508000000192000145399*AM:19.10*CC:CZK*DT:20260325"
                                                 "*X-VS:2026001*MSG:Úrok z prodlení, faktura 2005017")}));
    for (int i = 36; i < 44; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)], box("")) << i;
    EXPECT_EQ(r[44], box(sloupce({{73, "QR Platba"}})));
    EXPECT_EQ(r[59], box(sloupce({{6, "Fakturoval "}, {34, std::string(43, '-')}})));

    // An account too long to stand beside the code goes above it.
    p->sluzby.tisky.clear();
    // 29 characters and 40 blanks reach from column 6 to column 74, into the place of the code.
    // The code then starts at 36, below both account lines, instead of at 34.
    p->mp.strBanka = "CZ65 0800 0000 1920 0014 5399" + std::string(40, ' ');
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.at(0).qr.size(), 1u);
    EXPECT_EQ(p->sluzby.tisky[0].qr[0].radek, 36);
    EXPECT_EQ(radky().size(), 71u);
}

TEST_F(VzorFaktury, ThirtyPaymentsOnOnePageAndMoreUnderARepeatedHeader) {
    nejdelsiNastaveni();
    p->mp.strBanka = "19-2000145399/0800";
    postupny(30, kalvion::pozice::ProcentRocne, {2015, 5, 10}, {2015, 6, 1}); // a delay that bears the compensation
    auto* f = otevriFakturu();
    nejdelsiPole(f);
    v<QCheckBox>(f, "chkNahrada")->setChecked(true);
    vytiskni(f);
    const auto& d = p->sluzby.tisky.at(0);
    // The fullest single page: the longest texts, thirty rows, the compensation and the code
    // together must not exceed one page's lines.
    EXPECT_LE(d.radky.size(), static_cast<std::size_t>(radkuNaStranu));
    for (const auto& l : d.radky) EXPECT_FALSE(l.novaStrana);
    ASSERT_EQ(d.qr.size(), 1u);
    QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);

    p->sluzby.tisky.clear();
    // Closing the first invoice ended the calculation, so these 45 payments are counted from none.
    postupny(45);
    f = otevriFakturu();
    nejdelsiPole(f);
    vytiskni(f);
    const auto& e = p->sluzby.tisky.at(0);
    const auto r = radky();
    std::vector<std::size_t> zlomy;
    for (std::size_t i = 0; i < e.radky.size(); ++i)
        if (e.radky[i].novaStrana) zlomy.push_back(i);
    // One line may start a new page, no more. Its index is also the number of lines on the first
    // page.
    ASSERT_EQ(zlomy.size(), 1u);
    const std::size_t zlom = zlomy[0];
    EXPECT_LE(zlom, static_cast<std::size_t>(radkuNaStranu));
    const std::string zahlavi =
        box(sloupce({{6, "Datum úhrady"}, {26, "Výše úhrady"}, {46, "Zůstatek dluhu"}, {74, "Úrok z prod."}}));
    EXPECT_EQ(r[zlom - 1], pravitko) << "the full page closes its box";
    // Each page names the invoice and its page at the box's right edge.
    const std::string titulek = "        Penalizační faktura číslo : 202600000001";
    // The title has 48 characters, then 30 blanks and the 12 of "Strana 1 z 2": 90, the column of
    // the box's right bar.
    EXPECT_EQ(r[2], titulek + std::string(30, ' ') + "Strana 1 z 2");
    EXPECT_EQ(r[zlom], titulek + std::string(30, ' ') + "Strana 2 z 2");
    EXPECT_EQ(r[zlom + 1], pravitko);
    EXPECT_EQ(r[zlom + 2], zahlavi);
    // Every payment once, in order, on one page or the other.
    std::vector<std::string> data;
    // A payment row has a digit at byte 5, the first place inside the box, and an amount in Kč.
    // The bytes before it are plain ASCII, so the byte index is the column; the date runs up to
    // the next blank.
    for (const auto& l : r)
        if (l.size() > 6 && std::isdigit(static_cast<unsigned char>(l[5])) && l.find("Kč") != std::string::npos) data.push_back(l.substr(5, l.find(' ', 5) - 5));
    ASSERT_EQ(data.size(), 45u);
    for (int i = 0; i < 45; ++i) EXPECT_EQ(data[static_cast<std::size_t>(i)], QDate(2005, 6, 1).addDays(i).toString("d.M.yyyy").toStdString());
    EXPECT_GT(e.qr.at(0).radek, static_cast<int>(zlom)) << "the code follows the table's end";
    // The second page has to fit as well, with the rest of the rows, the code and the signature.
    EXPECT_LE(e.radky.size() - zlom, static_cast<std::size_t>(radkuNaStranu));
}

TEST_F(VzorFaktury, TheRenderedCodesReadAsTheirPayment) {
    p->mp.strBanka = "19-2000145399/0800";
    jednotlivy("10000", kalvion::pozice::ProcentRocne, {2015, 3, 1}, {2015, 3, 31}); // a delay that bears the compensation
    auto* f = otevriFakturu();
    zakaznik(f);
    v<QCheckBox>(f, "chkNahrada")->setChecked(true);
    vytiskni(f);
    // Goes the whole way: the job is rendered to a PDF, and the code is read back from it and
    // compared as text, so a code drawn too small or covered by text would show.
    Vytisk j = vytiskniDoPdf(p->sluzby.tisky.at(0), "jednotliva");
    EXPECT_EQ(j.stran, 1);
    EXPECT_EQ(j.qr.toStdString(), spaydJednotlive);
    EXPECT_GE(j.sirkaMm, 30);
    // Every field at its longest: still one sheet, the invoice number in the message.
    p->sluzby.tisky.clear();
    nejdelsiNastaveni();
    nejdelsiPole(f);
    vytiskni(f);
    j = vytiskniDoPdf(p->sluzby.tisky.at(0), "jednotliva-nejdelsi");
    EXPECT_EQ(j.stran, 1);
    // A number of 12 digits is too long for a variable symbol, which takes ten. The code then
    // leaves X-VS out and puts the number at the front of the message.
    EXPECT_EQ(j.qr.toStdString(), "SPD*1.0*ACC:CZ6508000000192000145399*AM:1276.10*CC:CZK*DT:20260329"
                                  "*MSG:202600000001, úrok z prodlení, faktura 20050170000001");
    QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);

    // The longest fields and thirty payments still go onto one sheet with their code.
    p->sluzby.tisky.clear();
    nejdelsiNastaveni();
    p->mp.strBanka = "CZ65 0800 0000 1920 0014 5399";
    postupny(30, kalvion::pozice::ProcentRocne, {2015, 5, 10}, {2015, 6, 1});
    f = otevriFakturu();
    nejdelsiPole(f);
    v<QCheckBox>(f, "chkNahrada")->setChecked(true);
    vytiskni(f);
    Vytisk q = vytiskniDoPdf(p->sluzby.tisky.at(0), "postupna");
    EXPECT_EQ(q.stran, 1);
    // The thirty payments are 22 to 51 days late, 1 095 days in all, which is 300,00 at 10 %.
    // Rounding each one up to ten hellers makes it 301,50, and with the compensation 1 501,50.
    EXPECT_EQ(q.qr.toStdString(), "SPD*1.0*ACC:CZ6508000000192000145399*AM:1501.50*CC:CZK*DT:20260329"
                                  "*MSG:202600000001, úrok z prodlení, faktura 20050170000001");
    EXPECT_GE(q.sirkaMm, 30);
}

// The statement of a debt still open (§ 1932 odst. 1, the 1 200 Kč costs paid by the
// first payment): the invoice bills the interest open, names the order, tells the
// principal still owed without billing it, and its code pays the billed total.
TEST_F(FakturaTest, TheStatementOfADebtBillsTheInterestOpenAndTellsThePrincipalOwed) {
    p->mp.strBanka = "19-2000145399/0800";
    hlavni->findChild<QAction*>("mnuPostupnyVypocet")->trigger();
    auto* o = podokno<frmPostupny>();
    ASSERT_TRUE(o);
    // The order of counting the payments and the costs are chosen before the payments are entered.
    // The clicks aim at the left edge because Qt takes a click just on the box and its text, not
    // on the empty rest of a wide control.
    for (const char* jmeno : {"optZapocteni(1)", "chkNaklady"}) {
        auto* w = v(o, jmeno);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    napis(v(o, "txtData(0)"), "200000");
    napisDatum(v<PoleDatumu>(o, "dtpSplatnost"), QDate(2025, 7, 31));
    v<QComboBox>(o, "cboDruhSazby")->setCurrentIndex(kalvion::pozice::Zakonny);
    for (auto [castka, den] : {std::pair{"50000", QDate(2025, 9, 15)}, std::pair{"100000", QDate(2025, 11, 30)}}) {
        auto* uhrada = v<QLineEdit>(o, "txtData(1)");
        uhrada->clear();
        napis(uhrada, castka);
        napisDatum(v<PoleDatumu>(o, "dtpZaplaceni"), den);
        QTest::mouseClick(v<QPushButton>(o, "cmdPridat"), Qt::LeftButton);
    }
    // The statement runs to this day, 62 days after the last payment, and the interest of those
    // days is what stays open.
    napisDatum(v<PoleDatumu>(o, "dtpKeDni"), QDate(2026, 1, 31));
    QTest::mouseClick(v<QPushButton>(o, "cmdVyuctovat"), Qt::LeftButton);
    ASSERT_TRUE(p->mp.blnVypocteno);
    auto* f = otevriFakturu();
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto r = radky();
    // At 11,5 % a year, 46 days on 200 000 give 2 898,63. The 50 000 covers 1 200 of costs, that
    // interest and 45 901,37 of principal. 76 days on 154 098,63 give 3 689,92, the 100 000 leaves
    // 57 788,55, and 62 days on that give 1 128,86.
    EXPECT_EQ(r[20], box(sloupce({{6, "Fakturujeme Vám úroky z prodlení dle výpočtu"}, {74, "1" + nb + "128,86" + nb + "Kč"}})));
    EXPECT_EQ(r[21], box("")) << "the costs were paid: none billed";
    const auto zapocteni = std::find(r.begin(), r.end(),
                                     box("Úhrady započteny podle § 1932 odst. 1 zákona č. 89/2012 Sb., občanský zákoník"));
    // ASSERT and not EXPECT, since the next check reads the line after the one found.
    ASSERT_NE(zapocteni, r.end());
    EXPECT_EQ(*(zapocteni + 1), box(sloupce({{6, "Nedoplatek jistiny faktury 2005017"}, {74, "57" + nb + "788,55" + nb + "Kč"}})));
    for (const auto& l : p->sluzby.tisky[0].radky) EXPECT_FALSE(l.novaStrana) << "one page";
    ASSERT_EQ(p->sluzby.tisky[0].qr.size(), 1u);
    // The code asks for the interest alone; the principal owed is told on the paper but must not
    // enter the amount.
    EXPECT_EQ(p->sluzby.tisky[0].qr[0].matice,
              kalvion::qrKod("SPD*1.0*ACC:CZ6508000000192000145399*AM:1128.86*CC:CZK*DT:20260325*X-VS:2026001"
                             "*MSG:Úrok z prodlení, faktura 2005017"));
}

// A statement made in the consumer's order names the customer a consumer: the invoice
// ticks its box itself, and bills no 1 200 Kč costs; the other orders leave the box to the user.
TEST_F(FakturaTest, AStatementInTheConsumersOrderTicksTheConsumerBox) {
    const std::pair<const char*, bool> pripady[] = {
        {"optZapocteni(2)", true}, {"optZapocteni(1)", false}, {"optZapocteni(0)", false}};
    for (const auto& [volba, spotrebitel] : pripady) {
        // Adds the order being tried to each failure message, as the checks below are the same for
        // all three.
        SCOPED_TRACE(volba);
        hlavni->findChild<QAction*>("mnuPostupnyVypocet")->trigger();
        auto* o = podokno<frmPostupny>();
        ASSERT_TRUE(o);
        for (const char* jmeno : {volba, "chkNaklady"}) {
            auto* w = v(o, jmeno);
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        }
        napis(v(o, "txtData(0)"), "200000");
        napisDatum(v<PoleDatumu>(o, "dtpSplatnost"), QDate(2025, 7, 31));
        v<QComboBox>(o, "cboDruhSazby")->setCurrentIndex(kalvion::pozice::Zakonny);
        auto* uhrada = v<QLineEdit>(o, "txtData(1)");
        uhrada->clear();
        napis(uhrada, "50000");
        napisDatum(v<PoleDatumu>(o, "dtpZaplaceni"), QDate(2025, 9, 15));
        QTest::mouseClick(v<QPushButton>(o, "cmdPridat"), Qt::LeftButton);
        napisDatum(v<PoleDatumu>(o, "dtpKeDni"), QDate(2026, 1, 31));
        QTest::mouseClick(v<QPushButton>(o, "cmdVyuctovat"), Qt::LeftButton);
        ASSERT_TRUE(p->mp.blnVypocteno);
        auto* f = otevriFakturu();
        ASSERT_TRUE(f);
        EXPECT_EQ(v<QCheckBox>(f, "chkSpotrebitel")->isChecked(), spotrebitel);
        QTest::mouseClick(v<QCheckBox>(f, "chkNahrada"), Qt::LeftButton);
        // Ticking the compensation for a consumer brings the reason why it is not billed. In the
        // other orders the notice stays empty, as the delay of 2025 may bear it.
        EXPECT_EQ(v<QLabel>(f, "lblUpozorneni")->text().toStdString(),
                  spotrebitel ? std::string(kalvion::vyuctovani::NakladySpotrebitel) : std::string());
        QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
        // Deletions put off with deleteLater wait for the event loop; this carries them out now,
        // so that the next round finds its own new window and not the one just closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(podokno<frmPostupny>()) << "the invoice spends the calculation";
    }
}

// The invoice left open follows each new statement of the progressive calculation: one in
// the consumer's order ticks the consumer box, another takes that tick back; what the user
// ticked or unticked for the statement shown stays until a new one is made.
TEST_F(FakturaTest, TheOpenInvoiceFollowsANewStatementButNotAgainstTheUsersTick) {
    hlavni->findChild<QAction*>("mnuPostupnyVypocet")->trigger();
    QPointer<frmPostupny> o = podokno<frmPostupny>();
    ASSERT_TRUE(o);
    auto klikni = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); };
    napis(v(o, "txtData(0)"), "200000");
    napisDatum(v<PoleDatumu>(o, "dtpSplatnost"), QDate(2025, 7, 31));
    v<QComboBox>(o, "cboDruhSazby")->setCurrentIndex(kalvion::pozice::Zakonny);
    auto* uhrada = v<QLineEdit>(o, "txtData(1)");
    uhrada->clear();
    napis(uhrada, "50000");
    napisDatum(v<PoleDatumu>(o, "dtpZaplaceni"), QDate(2025, 9, 15));
    QTest::mouseClick(v<QPushButton>(o, "cmdPridat"), Qt::LeftButton);
    // The first statement is made between businesses, so the consumer box starts unticked and the
    // first step of the table has something to change.
    klikni(v(o, "optZapocteni(1)"));
    napisDatum(v<PoleDatumu>(o, "dtpKeDni"), QDate(2026, 1, 31));
    QTest::mouseClick(v<QPushButton>(o, "cmdVyuctovat"), Qt::LeftButton);
    ASSERT_TRUE(p->mp.blnVypocteno);
    QPointer<frmFaktura> f = otevriFakturu();
    ASSERT_TRUE(f);
    auto* chk = v<QCheckBox>(f, "chkSpotrebitel");
    ASSERT_FALSE(chk->isChecked());

    // One step is either a new statement or a number of clicks on the box, with the state of the
    // box expected after it.
    struct Krok {
        const char* co;
        int zapocteni; // the order of the statement made, -1: the user's clicks on the box instead
        QDate keDni;
        bool spotrebitel;
        int klepnuti = 0;
    };
    // The rows depend on each other. A tick set by a consumer's statement goes with the next
    // business one; the same statement made again does not undo the user's unticking, but another
    // day does. After two clicks the tick is the user's own, so a statement on the principal
    // leaves it.
    const Krok kroky[] = {
        {"a consumer's statement", 2, {2026, 1, 31}, true},
        {"unticked by hand", -1, {}, false, 1},
        {"the same statement made again", 2, {2026, 1, 31}, false},
        {"a consumer's statement of another day", 2, {2026, 2, 27}, true},
        {"a statement between businesses", 1, {2026, 2, 27}, false},
        {"a consumer's statement again", 2, {2026, 2, 28}, true},
        {"unticked and ticked again by hand", -1, {}, true, 2},
        {"a statement on the principal", 0, {2026, 3, 31}, true},
    };
    for (const auto& k : kroky) {
        if (k.zapocteni < 0) {
            for (int i = 0; i < k.klepnuti; ++i) klikni(chk);
        } else {
            klikni(v(o, QString("optZapocteni(%1)").arg(k.zapocteni)));
            napisDatum(v<PoleDatumu>(o, "dtpKeDni"), k.keDni);
            QTest::mouseClick(v<QPushButton>(o, "cmdVyuctovat"), Qt::LeftButton);
            ASSERT_TRUE(o->vyuctovaniVypoctu()) << k.co;
            // The statement's order must equal the number of the option clicked; otherwise the
            // step would test something else than its row says.
            ASSERT_EQ(static_cast<int>(o->vyuctovaniVypoctu()->first), k.zapocteni) << k.co;
        }
        // Lets updates that are still queued reach the open invoice before its box and lines are
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(chk->isChecked(), k.spotrebitel) << k.co;
        // The lines the invoice shows are those of the statement and the box as they stand.
        EXPECT_EQ(radkyOkna(f).front(), "Fakturujeme Vám úroky z prodlení dle výpočtu\t" +
                                            QString::fromStdString(kalvion::formatCurrency(p->mp.curUrokCelkem, p->rs))
                                                .replace(QChar(0xA0), u' '))
            << k.co;
    }
    // Following a new statement must go on quietly, without a question or a warning to the user.
    EXPECT_TRUE(zpravy().empty());
    QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
    POCKEJ_NA(!f);
}

TEST_F(FakturaTest, TheFirstFieldTakesTheKeysHoweverTheInvoiceOpens) {
    // The functions look up their window when they run, not here, as the calculation is opened
    // anew in each round.
    const std::pair<const char*, std::function<void()>> otviraci[] = {
        {"Ctrl+F", [this] { QTest::keyClick(hlavni.get(), Qt::Key_F, Qt::ControlModifier); }},
        {"Tisk faktury", [this] { QTest::mouseClick(v<QPushButton>(podokno<frmJednotlivy>(), "cmdTiskFa"), Qt::LeftButton); }},
        {"Vystavit fakturu", [this] { spust("mnuVystavitFakturu"); }},
    };
    for (const auto& [jak, otevri] : otviraci) {
        jednotlivy();
        otevri();
        QPointer<frmFaktura> f = podokno<frmFaktura>();
        ASSERT_TRUE(f) << jak;
        // Typed without setting the focus first, so the text lands in field 7 only if the opening
        // itself put the focus there.
        piste("2005017");
        EXPECT_EQ(pole(f, 7)->text(), "2005017") << jak;
        // Enter goes on in the focus order from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        piste("2026001");
        EXPECT_EQ(pole(f, 0)->text(), "2026001") << jak;
        QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
        POCKEJ_NA(!f);
    }
}

// The compensation of recovery costs exists for delays from 1.7.2013 and is never due
// from a consumer: the window says why it is not billed, shows the lines as they print,
// and the printout bills what the window shows.
TEST_F(FakturaTest, TheCompensationOnlyForADelayFromJuly2013AndNeverFromAConsumer) {
    using namespace kalvion;
    struct Pripad {
        bool postupny;
        QDate splatnost, doDne;
        bool spotrebitel;
        std::string_view bez; // why it has no compensation; empty when it has one
    };
    // The day of the delay's beginning decides, one day after the due date, so the two cases of
    // June 2013 lie on either side of the border. The progressive cases need not have their
    // payments near it.
    const Pripad pripady[] = {
        {false, {2007, 5, 10}, {2007, 6, 9}, false, vyuctovani::NakladyPred2013},
        {false, {2013, 6, 29}, {2013, 7, 29}, false, vyuctovani::NakladyPred2013}, // the delay began on 30.6.2013
        {false, {2013, 6, 30}, {2013, 7, 30}, false, {}},                           // and here on 1.7.2013
        {false, {2015, 3, 1}, {2015, 3, 31}, true, vyuctovani::NakladySpotrebitel},
        {true, {2005, 5, 10}, {2005, 6, 1}, false, vyuctovani::NakladyPred2013},
        {true, {2015, 5, 10}, {2015, 6, 1}, false, {}},
    };
    for (const auto& c : pripady) {
        const std::string kde = c.splatnost.toString("d.M.yyyy").toStdString() + (c.spotrebitel ? " spotřebitel" : "");
        // For the progressive calculation doDne is the day of the first of three payments. The
        // cast gives both branches one pointer type, and the QPointer later tells when that window
        // is gone.
        QPointer<QWidget> vypocet = c.postupny ? static_cast<QWidget*>(postupny(3, pozice::ProcentRocne, c.splatnost, c.doDne))
                                               : jednotlivy("10000", pozice::ProcentRocne, c.splatnost, c.doDne);
        auto* f = otevriFakturu();
        ASSERT_TRUE(f) << kde;
        vyplnKlavesami();
        QTest::mouseClick(v<QCheckBox>(f, "chkNahrada"), Qt::LeftButton);
        if (c.spotrebitel) QTest::mouseClick(v<QCheckBox>(f, "chkSpotrebitel"), Qt::LeftButton);
        // The two calculations leave their interest in different places, so the expected amount is
        // taken from the one that was made.
        const double urok = c.postupny ? p->mp.curUrokCelkem.toDouble() : p->mp.dblPenale;
        const QString uroky = "Fakturujeme Vám úroky z prodlení dle výpočtu\t" + QString::fromStdString(formatCurrency(urok, p->rs));
        // Three lines when the compensation is due, the interest alone when it is not, even though
        // the box is ticked in every case.
        const QStringList cekane =
            c.bez.empty() ? QStringList{uroky, QString("Náhrada nákladů spojených s uplatněním pohledávky\t1 200,00 Kč"),
                                        "Celkem k úhradě\t" + QString::fromStdString(formatCurrency(urok + 1200, p->rs))}
                          : QStringList{uroky};
        EXPECT_EQ(radkyOkna(f).join(u'|').replace(QChar(0xA0), u' '), cekane.join(u'|').replace(QChar(0xA0), u' ')) << kde;
        EXPECT_EQ(upozorneni(f).toStdString(), std::string(c.bez)) << kde;
        // vytistenoJakoVOkne reads job 0, so the previous case's printout has to go first.
        p->sluzby.tisky.clear();
        QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
        ASSERT_EQ(p->sluzby.tisky.size(), 1u) << kde;
        vytistenoJakoVOkne(f);
        QPointer<frmFaktura> hlidac = f;
        QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
        // Both windows must be gone, or the next case could type into the old calculation.
        POCKEJ_NA(!hlidac && !vypocet);
    }
}

TEST_F(FakturaTest, TheConsumerBoxIsKeptWithTheCalculation) {
    QPointer<frmJednotlivy> j = jednotlivy("10000", kalvion::pozice::ProcentRocne, {2015, 3, 1}, {2015, 3, 31});
    auto* f = otevriFakturu();
    auto* chk = v<QCheckBox>(f, "chkSpotrebitel");
    EXPECT_EQ(chk->text(), "Odběratel je spotřebitel");
    EXPECT_FALSE(chk->isChecked());
    QTest::mouseClick(chk, Qt::LeftButton);
    // The tick goes over to the calculation at once, without printing or closing the invoice.
    EXPECT_TRUE(j->fakturaVypoctu().spotrebitel) << "the calculation keeps it, and its file";
    EXPECT_TRUE(j->dokument().faktura.spotrebitel);
    chk->setFocus();
    EXPECT_EQ(hlavni->textMsg(), "Náhradu nákladů 1 200 Kč nelze požadovat po spotřebiteli");
}

// The customer's IČO and the supplier's account are checked as they stand: a notice,
// the printout not refused, a code only for an account that passes.
TEST_F(FakturaTest, AnIcoOrAnAccountThatFailTheirCheckAreNoticed) {
    struct Pripad {
        QString ico;
        std::string icoDodavatele, banka, upozorneni;
        bool qr;
    };
    // The last digit of an IČO is checked by weights 8 down to 2. 1234567 gives 112, which leaves
    // 2 after division by 11, so the digit must be 11 - 2 = 9: 12345679 passes and 12345678 does
    // not. The first-run text ICO counts as not given and brings no notice.
    const Pripad pripady[] = {
        {"27082440", "ICO", "19-2000145399/0800", "", true},
        {"12345678", "ICO", "19-2000145399/0800", "IČO odběratele 12345678 má chybnou kontrolní číslici", true},
        {"1234A", "ICO", "19-2000145399/0800", "IČO odběratele 1234A není platné: IČO má 8 číslic", true},
        {"27082440", "12345679", "19-2000145398/0800",
         "Číslo účtu 19-2000145398/0800 neprošlo kontrolou banky: faktura se vytiskne bez QR Platby", false},
        {"27082440", "12345678", "Komerční banka Praha",
         "IČO dodavatele 12345678 má chybnou kontrolní číslici\n"
         "Číslo účtu Komerční banka Praha neprošlo kontrolou banky: faktura se vytiskne bez QR Platby", false},
        {"", "ICO", "Číslo účtu a kód banky", "", false}, // no IČO, the first-run text for no account
    };
    for (const auto& c : pripady) {
        // Set before the invoice is opened, so that its notice is worked out from this case's
        // supplier and account.
        p->mp.strICO = c.icoDodavatele;
        p->mp.strBanka = c.banka;
        QPointer<frmJednotlivy> j = jednotlivy();
        auto* f = otevriFakturu();
        piste("2005017\t2026001\t10\tOdběratel a.s.\tDlouhá 5\tBrno\t60200\t" + c.ico);
        EXPECT_EQ(pole(f, 5)->text(), c.ico);
        EXPECT_EQ(upozorneni(f).toStdString(), c.upozorneni) << c.ico.toStdString() << " " << c.banka;
        p->sluzby.tisky.clear();
        QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
        ASSERT_EQ(p->sluzby.tisky.size(), 1u) << "a notice, no refusal";
        // The code depends on the account alone: a wrong IČO still prints one, a failed account
        // does not.
        EXPECT_EQ(p->sluzby.tisky[0].qr.size(), c.qr ? 1u : 0u) << c.banka;
        QPointer<frmFaktura> hlidac = f;
        QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
        POCKEJ_NA(!hlidac && !j);
    }
}
