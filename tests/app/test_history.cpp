/*
 * Tests the version history window: it shows a text file, prints it and closes by mouse or key.
 * The fixture writes a known three-line file, and SetUp opens the window through its menu command,
 * so a test starts with the window loaded. Printouts land in p->sluzby.tisky as documents that can
 * be checked line by line. One test also renders such a document to a real PDF and reads it back
 * with pdftotext. The last test leaves the fixture aside, because it needs a directory without the
 * file.
 */
#include "OknoTest.h"
#include "QtTisk.h"
#include "frmHistory.h"
#include "frmMenu.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The line ends are CR LF and the last line has one too, so the text ends in an empty remainder
// that the print test has to allow for.
const QByteArray triRadky = "Verze 1.0.0 - prosinec 2026\r\n * Jednotlivý výpočet\r\n * Postupný výpočet\r\n";

struct HistorieTest : OknoTest {
    // Puts the history file into the temporary directory before handing that directory to the
    // environment. The file is opened without text mode, so the CR LF pairs are written as they
    // stand.
    std::unique_ptr<Prostredi> prostredi() override {
        EXPECT_TRUE(dir.isValid());
        QFile f(dir.path() + "/HISTORY.TXT");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(triRadky);
        f.close();
        return std::make_unique<Prostredi>(dir.path());
    }
    void SetUp() override {
        OknoTest::SetUp();
        spust("mnuVersionHistory");
        historie = podokno<frmHistory>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use historie
        // without checking it for null.
        ASSERT_TRUE(historie);
    }
    QPushButton* tlacitko(const char* jmeno) { return prvek<QPushButton>(historie, jmeno); }

    QTemporaryDir dir;
    frmHistory* historie = nullptr;
};

} // namespace

TEST_F(HistorieTest, ShowsTheFileUnchanged) {
    EXPECT_EQ(historie->windowTitle(), "Historie verzí");
    EXPECT_EQ(tlacitko("cmdTisk")->text(), "&Tisk");
    EXPECT_EQ(tlacitko("cmdKonec")->text(), "&Konec");
    // The text widget gives its lines back separated by a bare LF, so the expected text is
    // converted before comparing.
    EXPECT_EQ(historie->findChild<QPlainTextEdit*>("txtHistory")->toPlainText(),
              QString::fromUtf8(triRadky).replace("\r\n", "\n"));
    EXPECT_TRUE(historie->isVisible());
    EXPECT_EQ(historie->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

TEST_F(HistorieTest, PrintsTwoEmptyLinesAndTheTextInThePrinterFontWithTheChosenCopies) {
    // The answer of the print dialog is the number of copies; the printed document must carry the
    // same 3.
    p->sluzby.odpovedDialogu = 3;
    QTest::mouseClick(tlacitko("cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto& d = p->sluzby.tisky[0];
    EXPECT_EQ(d.pismo, "Courier New CE");
    EXPECT_EQ(d.kopie, 3);
    // Two empty lines and three lines of text make five. Further lines may follow from the final
    // line end, but the loop below requires them to be empty.
    ASSERT_GE(d.radky.size(), 5u);
    EXPECT_EQ(d.radky[0].text(), "");
    EXPECT_EQ(d.radky[1].text(), "");
    EXPECT_EQ(d.radky[2].text(), "Verze 1.0.0 - prosinec 2026");
    EXPECT_EQ(d.radky[3].text(), " * Jednotlivý výpočet");
    EXPECT_EQ(d.radky[4].text(), " * Postupný výpočet");
    for (std::size_t i = 5; i < d.radky.size(); ++i) EXPECT_EQ(d.radky[i].text(), "");
    for (const auto& r : d.radky) {
        EXPECT_EQ(r.velikost, 10);
        // Each run must start in column 1 at size 10, so a line split into several columns or set
        // in another size would fail here.
        for (const auto& b : r.behy) {
            EXPECT_EQ(b.velikost, 10);
            EXPECT_EQ(b.sloupec, 1);
        }
    }
    EXPECT_TRUE(tlacitko("cmdKonec")->hasFocus());
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

TEST_F(HistorieTest, CancellingThePrinterDialogPrintsNothingAndSaysNothing) {
    // An empty answer stands for a cancelled dialog. The dialog is still counted and still gets
    // its suggested PDF name, but no document and no message may follow.
    p->sluzby.odpovedDialogu.reset();
    QTest::mouseClick(tlacitko("cmdTisk"), Qt::LeftButton);
    EXPECT_EQ(p->sluzby.dialogu, 1);
    EXPECT_EQ(p->sluzby.navrhyPdf, QStringList{"historie-verzi.pdf"});
    EXPECT_TRUE(p->sluzby.tisky.empty());
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

TEST_F(HistorieTest, ACancelledPrintLeavesTheFocusOnThePrintButton) {
    p->sluzby.odpovedDialogu.reset();
    // The focus is put on the print button first, so that the last check can tell whether
    // cancelling moved it.
    tlacitko("cmdTisk")->setFocus();
    QTest::keyClick(tlacitko("cmdTisk"), Qt::Key_P);
    EXPECT_EQ(p->sluzby.dialogu, 1);
    EXPECT_TRUE(tlacitko("cmdTisk")->hasFocus()) << "only a printout sent moves on to Konec";
}

TEST_F(HistorieTest, KeysOnTheButtonsPrintAndClose) {
    tlacitko("cmdTisk")->setFocus();
    QTest::keyClick(tlacitko("cmdTisk"), Qt::Key_P);
    EXPECT_EQ(p->sluzby.tisky.size(), 1u);
    EXPECT_EQ(hlavni->textMsg(), "Zavřít okno") << "the focus moved on to Konec with its hint";
    // Guards the window through its closing: the pointer turns null when the window is deleted,
    // which is what the wait below looks for.
    QPointer<frmHistory> h = historie;
    QTest::keyClick(tlacitko("cmdKonec"), Qt::Key_X);
    POCKEJ_NA(!h);
    EXPECT_TRUE(hlavni->oblast()->subWindowList().isEmpty());
}

TEST_F(HistorieTest, AModifierAloneIsNoTypedKeyAndAskingAgainShowsTheOpenWindow) {
    QPointer<frmHistory> h = historie;
    tlacitko("cmdTisk")->setFocus();
    // Each modifier goes to both buttons and to the window itself, since a key may reach any of
    // the three.
    for (auto k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta}) {
        QTest::keyClick(tlacitko("cmdTisk"), k);
        QTest::keyClick(tlacitko("cmdKonec"), k);
        QTest::keyClick(historie, k);
    }
    // Carries out any pending deletion, so that a window closed by a modifier would show up as a
    // null pointer two lines below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p->sluzby.dialogu, 0) << "no print dialog for Shift";
    ASSERT_TRUE(h) << "no closing for the Alt of Alt+K";

    hlavni->findChild<QAction*>("mnuVersionHistory")->trigger();
    hlavni->findChild<QAction*>("mnuVersionHistory")->trigger();
    EXPECT_EQ(hlavni->findChildren<QWidget*>("frmHistory").size(), 1);
    EXPECT_EQ(hlavni->oblast()->subWindowList().size(), 1);
    // Asking again must bring forward the very window opened in SetUp, not an equal one made in
    // its place.
    EXPECT_EQ(hlavni->oblast()->activeSubWindow()->widget(), historie);

    QTest::keyClick(tlacitko("cmdKonec"), Qt::Key_X);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(h);
    hlavni->findChild<QAction*>("mnuVersionHistory")->trigger();
    EXPECT_EQ(hlavni->findChildren<QWidget*>("frmHistory").size(), 1) << "closed, it opens anew";
}

namespace {

// The text of a PDF and the top of each word ("Verze" → its y in points), read by poppler.
struct PrectenePdf {
    QString text;
    QMap<QString, double> horni;
};

// Runs pdftotext twice: with -layout for the text in its lines, and with -bbox for the position of
// each word. If the program cannot run, the text and the map stay empty and the checks of the
// caller fail.
PrectenePdf prectiPdf(const QString& pdf) {
    PrectenePdf r;
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    r.text = QString::fromUtf8(p.readAllStandardOutput());
    p.start("pdftotext", {"-bbox", pdf, "-"});
    p.waitForFinished(20000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // Group 1 is the top of the word and group 2 the word itself: yMin="70.5" with Verze between
    // the tags gives horni["Verze"] = 70.5.
    QRegularExpression slovo(R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)"[^>]*>([^<]+)</word>)re");
    for (auto it = slovo.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        // Keeps the first place of a repeated word: "výpočet" stands on two lines of the sample
        // and keeps the position of the upper one.
        if (!r.horni.contains(m.captured(2))) r.horni[m.captured(2)] = m.captured(1).toDouble();
    }
    return r;
}

// Returns the path it was given, so that the call can be passed straight to prectiPdf.
QString vykresliDoPdf(const TiskovyDokument& d, const QString& soubor) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(soubor);
    vykresli(d, printer);
    return soubor;
}

} // namespace

TEST_F(HistorieTest, RendersToARealPdfThatReadsBack) {
    QTest::mouseClick(tlacitko("cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto pdf = prectiPdf(vykresliDoPdf(p->sluzby.tisky[0], dir.path() + "/historie.pdf"));
    const QStringList radky = pdf.text.split('\n');
    ASSERT_GE(radky.size(), 3);
    EXPECT_EQ(radky[0], "Verze 1.0.0 - prosinec 2026");
    EXPECT_EQ(radky[1], " * Jednotlivý výpočet");
    EXPECT_EQ(radky[2], " * Postupný výpočet");

    // The two empty lines stand above the text: against the same text printed from the
    // first line, it starts two line pitches lower.
    PrintSurface bez;
    // The same font as in the window's printout keeps the line pitch equal, so only the two
    // leading empty lines can shift the text.
    bez.fontName("Courier New CE");
    bez.text(triRadky.toStdString());
    bez.endLine();
    bez.endDoc();
    const auto odShora = prectiPdf(vykresliDoPdf(bez.dokument(), dir.path() + "/bez.pdf"));
    // These two words stand on neighbouring lines, so their distance is one line pitch. A word
    // that was not found reads as 0, and the check below stops the test if both are missing.
    const double rozestup = pdf.horni["Jednotlivý"] - pdf.horni["Verze"];
    ASSERT_GT(rozestup, 5);
    // With a pitch of 12 points, for example, the text must start 24 points lower, give or take
    // half a point.
    EXPECT_NEAR(pdf.horni["Verze"] - odShora.horni["Verze"], 2 * rozestup, 0.5);
}

TEST(Historie, AMissingFileGivesTheStandardErrorMessageOfItsOpening) {
    QTemporaryDir dir;
    // The directory is empty, so loading the window finds no file to open.
    Prostredi p(dir.path());
    frmMenu okno(p.app);
    okno.findChild<QAction*>("mnuVersionHistory")->trigger();
    ASSERT_EQ(p.sluzby.zpravy.size(), 1u);
    EXPECT_EQ(p.sluzby.zpravy[0].text, "Chyba 53 (Soubor nenalezen) v proceduře\r\n(Form_Load) of (frmHistory).");
    EXPECT_EQ(p.sluzby.zpravy[0].ikona, kalvion::Ikona::Kriticka);
    auto* h = okno.findChild<frmHistory*>("frmHistory");
    ASSERT_TRUE(h) << "the window stays loaded";
    EXPECT_TRUE(h->findChild<QPlainTextEdit*>("txtHistory")->toPlainText().isEmpty());
    EXPECT_EQ(h->cursor().shape(), Qt::WaitCursor);
}
