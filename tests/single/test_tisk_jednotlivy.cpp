/*
 * Drives the single calculation through its window up to the print command and examines the
 * document that reaches the fixture's services in place of a printer. Inputs are set first, then
 * printing is started, and the captured lines are compared with expected ones built from the same
 * header and the same two-column rows. Kinds that compute from half-year repo rates have to be
 * awaited before the print button is clicked. Beside the layouts, the tests cover printing without
 * a result, a cancelled dialog, the delayed print started by keyboard, and the drawing of a
 * captured document into a PDF.
 */
#include "DruhySazby.h"
#include "JednotlivyFixture.h"
#include "DruhySazby.h"
#include "QtTisk.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Behind four blanks the stars fill columns 5 to 77.
const std::string hvezdy73(73, '*');

// A labelled printed line: the label at column 5, the value at column 65.
std::string radek(const std::string& popis, const std::string& hodnota) {
    // Width is counted in characters, skipping UTF-8 continuation bytes (10xxxxxx). "Počet dnů
    // prodlení:" has 19 characters in 22 bytes: with the margin that is 23, so 41 blanks follow;
    // counting bytes would put the value three columns too far left. A label may have at most 60
    // characters, as a negative blank count would turn into a huge string size.
    std::string r = "    " + popis;
    int delka = 0;
    for (unsigned char c : r)
        if ((c & 0xC0) != 0x80) ++delka;
    return r + std::string(64 - delka, ' ') + hodnota;
}

// Gives the plain text of each line; font size, weight and the columns of the runs are not in it
// and need checking on the runs themselves.
std::vector<std::string> radky(const TiskovyDokument& d) {
    std::vector<std::string> v;
    for (const auto& r : d.radky) v.push_back(r.text());
    return v;
}

// Seven lines, so the first row of a calculation has index 7.
std::vector<std::string> zahlavi() {
    return {"", "", "", "    Podklady pro výpočet úroku z prodlení", "", "    " + hvezdy73, ""};
}

} // namespace

TEST_F(JednotlivyTest, PrintsTheRateKindLayoutColumnByColumn) {
    data(QDate(2005, 3, 1), QDate(2005, 3, 31));
    napis(castka(), "10000");
    napis(sazba(), "8,5");
    // The answer of the print dialog is the number of copies, found again in the document below.
    p->sluzby.odpovedDialogu = 3;
    QTest::mouseClick(prvek<QPushButton>("cmdTiskVyp"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    // The suggested file name carries the payment date, not the day of printing.
    EXPECT_EQ(p->sluzby.navrhyPdf, QStringList{"vypocet-2005-03-31.pdf"});
    const auto& d = p->sluzby.tisky[0];
    EXPECT_EQ(d.pismo, "Courier New CE");
    EXPECT_EQ(d.kopie, 3);
    auto cekane = zahlavi();
    for (const auto& [popis, hodnota] : std::vector<std::pair<std::string, std::string>>{
             {"Úrok z prodlení ode dne:", "2.3.2005"},
             {"Úrok z prodlení ke dni:", "31.3.2005"},
             {"Počet dnů prodlení:", "30"},
             {"Úroková sazba:", "8,5 % ročně"},
             {"Dlužná částka:", "10" + nb + "000,00" + nb + "Kč"},
             {"Úrok z prodlení", "69,86" + nb + "Kč"},
             {"Úrok z prodlení + dlužná částka", "10" + nb + "069,86" + nb + "Kč"}}) {
        cekane.push_back(radek(popis, hodnota));
        cekane.push_back("");
    }
    cekane.push_back("    " + hvezdy73);
    cekane.push_back("");
    EXPECT_EQ(radky(d), cekane);
    // Equal text could also come from blanks inside one run, so the runs are checked for starting
    // at the two columns, in size 10 and not bold.
    for (const auto& r : d.radky)
        for (const auto& b : r.behy) {
            EXPECT_TRUE(b.sloupec == 5 || b.sloupec == 65) << b.text;
            EXPECT_EQ(b.velikost, 10);
            EXPECT_FALSE(b.tucne);
        }
}

TEST_F(JednotlivyTest, TheDiscountRateLinePrintsTwoBlanksBeforeThePercentSign) {
    data(QDate(2005, 3, 15), QDate(2005, 4, 14));
    vyberDruh(kalvion::pozice::Diskontni);
    napis(castka(), "10000");
    QTest::mouseClick(prvek<QPushButton>("cmdTiskVyp"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    // Index 13 is the rate: 7 header lines, then three rows (from, to, days), each followed by a
    // blank line, 7 + 3 × 2.
    EXPECT_EQ(p->sluzby.tisky[0].radky[13].text(), radek("Úroková sazba:", "2,5  %"));
}

TEST_F(JednotlivyTest, PrintsOneBlockPerRatePeriodForTheRepoKind) {
    vyberDruh(kalvion::pozice::Repo);
    data(QDate(2005, 5, 10), QDate(2006, 1, 15));
    napis(castka(), "12345");
    pockejNaRepo(okno);
    QTest::mouseClick(prvek<QPushButton>("cmdTiskVyp"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    auto cekane = zahlavi();
    // The days are split where the rate changes, at 1.7. and 1.1. The first period: 12 345 × 9,5 /
    // 100 × 51 / 365 = 163,87. The three amounts add up to the printed 754,06.
    const std::vector<std::vector<std::string>> obdobi = {{"11.5.2005", "30.6.2005", "51", "9,5", "163,87"},
                                                          {"1.7.2005", "31.12.2005", "184", "8,75", "544,53"},
                                                          {"1.1.2006", "15.1.2006", "15", "9", "45,66"}};
    for (const auto& o : obdobi) {
        const char* popisy[] = {"Úrok z prodlení ode dne:", "Úrok z prodlení ke dni:", "Počet dnů prodlení:",
                                "Úroková sazba:", "Úrok z prodlení"};
        for (int i = 0; i < 5; ++i) {
            // Just the fifth value is an amount and gets the currency; the rate stands without a
            // percent sign in this layout.
            cekane.push_back(radek(popisy[i], o[i] + (i == 4 ? nb + "Kč" : "")));
            cekane.push_back("");
        }
        cekane.push_back("");
    }
    cekane.push_back("");
    cekane.push_back(radek("Úrok z prodlení celkem", "754,06" + nb + "Kč"));
    cekane.push_back("");
    cekane.push_back(radek("Úrok z prodlení + dlužná částka", "13" + nb + "099,06" + nb + "Kč"));
    cekane.push_back("");
    cekane.push_back("    " + hvezdy73);
    cekane.push_back("");
    EXPECT_EQ(radky(p->sluzby.tisky[0]), cekane);
    // 7 header lines, 3 blocks of 5 rows with their blanks and one more blank (11), a blank before
    // the totals, 2 totals with blanks, then the stars and a last blank: 47.
    EXPECT_EQ(cekane.size(), 7u + 3 * 11 + 1 + 4 + 2);
}

TEST_F(JednotlivyTest, PrintingFromTheMainWindowCancelAndNoResult) {
    QTest::mouseClick(prvek<QPushButton>("cmdTiskVyp"), Qt::LeftButton);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Výpočet ještě není dokončen, nelze tisknout"});
    // Emptied so that the check after the cancelled dialog sees no message left from the refusal
    // above.
    p->sluzby.zpravy.clear();
    data(QDate(2005, 3, 1), QDate(2005, 3, 31));
    napis(castka(), "10000");
    napis(sazba(), "8,5");

    // No answer stands for a cancelled dialog, which must end without a document and without a
    // message.
    p->sluzby.odpovedDialogu.reset();
    QTest::mouseClick(prvek<QPushButton>("cmdTiskVyp"), Qt::LeftButton);
    EXPECT_TRUE(p->sluzby.tisky.empty());
    EXPECT_TRUE(p->sluzby.zpravy.empty());

    // Ctrl+V where no field is edited: the report the user clicked.
    p->sluzby.odpovedDialogu = 1;
    // A text edit is a scroll area that receives the mouse on its viewport, while the focus goes
    // to the edit itself.
    QTest::mouseClick(prvek<QPlainTextEdit>("txtReport")->viewport(), Qt::LeftButton);
    ASSERT_TRUE(prvek("txtReport")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // Printing by the command is put off by a 50 ms timer, so nothing is printed yet when the key
    // press returns. Afterwards the timer must have stopped, or it would print again.
    auto* tmr = okno->findChild<QTimer*>("tmrTiskVypoctu");
    ASSERT_TRUE(tmr);
    EXPECT_TRUE(tmr->isActive());
    EXPECT_EQ(tmr->interval(), 50);
    EXPECT_TRUE(p->sluzby.tisky.empty()) << "the print step runs after the command has returned";
    POCKEJ_NA(p->sluzby.tisky.size() == 1u);
    EXPECT_FALSE(tmr->isActive());
    EXPECT_EQ(castka()->text(), "10000");
}

TEST_F(JednotlivyTest, APrintedCalculationRendersToAPdf) {
    data(QDate(2005, 3, 1), QDate(2005, 3, 31));
    napis(castka(), "10000");
    napis(sazba(), "8,5");
    QTest::mouseClick(prvek<QPushButton>("cmdTiskVyp"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    // The directory is deleted with its contents when this object goes, so it must live until
    // pdftotext has read the file.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.path() + "/vypocet.pdf");
    vykresli(p->sluzby.tisky[0], printer);
    QProcess pdftotext;
    // Needs the pdftotext program installed. -layout keeps the gaps between the columns, and the
    // final dash sends the text to standard output.
    pdftotext.start("pdftotext", {"-layout", dir.path() + "/vypocet.pdf", "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Podklady pro výpočet úroku z prodlení")) << text.toStdString();
    // Trimming drops the left margin, but the 41 blanks between label and value are still
    // compared, so the columns must survive the drawing.
    EXPECT_TRUE(text.contains(QString::fromStdString(radek("Počet dnů prodlení:", "30")).trimmed()));
    // The no-break spaces of the amount may come back from the PDF as such or as plain blanks.
    EXPECT_TRUE(text.contains("10 069,86 Kč") || text.contains(QString::fromUtf8("10\u00A0069,86\u00A0Kč")));
}

TEST_F(JednotlivyTest, TheStatutoryKindPrintsItsFixedRateWithHowItWasFixedAndTheRegulation) {
    vyberDruh(kalvion::pozice::Zakonny);
    data(QDate(2022, 3, 15), QDate(2024, 2, 10));
    napis(castka(), "100000");
    QTest::mouseClick(prvek<QPushButton>("cmdTiskVyp"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    // 64 blanks put a continued value at column 65, under its beginning.
    const std::string pokracovani(64, ' ');
    auto cekane = zahlavi();
    // One rate holds for all 697 days, although half-years pass in between: 3,75 + 8 = 11,75 %,
    // and 100 000 × 11,75 / 100 × 697 / 365 = 22 437,67. "repo sazba ČNB 3,75 %" with "k 1.1.2022"
    // behind it would reach column 96, hence the break.
    for (const auto& r : std::vector<std::string>{
             radek("Úrok z prodlení ode dne:", "16.3.2022"), "", radek("Úrok z prodlení ke dni:", "10.2.2024"), "",
             radek("Počet dnů prodlení:", "697"), "", radek("Úroková sazba:", "11,75 % ročně"), "",
             // Values longer than their column go on below it, so that nothing passes column 90.
             radek("Sazba stanovena:", "repo sazba ČNB 3,75 %"), pokracovani + "k 1.1.2022 + 8 p.b.", "",
             radek("Právní předpis:", "nařízení vlády"), pokracovani + "č. 351/2013 Sb.", "",
             radek("Dlužná částka:", "100" + nb + "000,00" + nb + "Kč"), "",
             radek("Úrok z prodlení", "22" + nb + "437,67" + nb + "Kč"), "",
             radek("Úrok z prodlení + dlužná částka", "122" + nb + "437,67" + nb + "Kč"), "", "    " + hvezdy73, ""})
        cekane.push_back(r);
    EXPECT_EQ(radky(p->sluzby.tisky[0]), cekane);
}

TEST_F(JednotlivyTest, TheStatutoryKindUnderTheHalfYearRulePrintsThePeriodsAndTheRegulation) {
    vyberDruh(kalvion::pozice::Zakonny);
    data(QDate(2005, 4, 27), QDate(2005, 6, 30));
    napis(castka(), "10000");
    // For this due date the statutory kind works from half-year repo rates too, so its result must
    // be awaited like that of the repo kind.
    pockejNaRepo(okno);
    QTest::mouseClick(prvek<QPushButton>("cmdTiskVyp"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const std::string pokracovani(64, ' ');
    auto cekane = zahlavi();
    // The layout is that of the repo kind with a single period: 10 000 × 9,5 / 100 × 64 / 365 =
    // 166,58. The three blanks after the interest end the row, end the block and precede the
    // totals; the regulation follows the totals here instead of preceding the amounts.
    for (const auto& r : std::vector<std::string>{
             radek("Úrok z prodlení ode dne:", "28.4.2005"), "", radek("Úrok z prodlení ke dni:", "30.6.2005"), "",
             radek("Počet dnů prodlení:", "64"), "", radek("Úroková sazba:", "9,5"), "",
             radek("Úrok z prodlení", "166,58" + nb + "Kč"), "", "", "",
             radek("Úrok z prodlení celkem", "166,58" + nb + "Kč"), "",
             radek("Úrok z prodlení + dlužná částka", "10" + nb + "166,58" + nb + "Kč"), "",
             // The amendment on a line of its own.
             radek("Právní předpis:", "nařízení vlády"), pokracovani + "č. 142/1994 Sb.",
             pokracovani + "ve znění nařízení", pokracovani + "vlády č. 163/2005 Sb.", "", "    " + hvezdy73, ""})
        cekane.push_back(r);
    EXPECT_EQ(radky(p->sluzby.tisky[0]), cekane);
}
