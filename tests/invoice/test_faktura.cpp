#include "Nastaveni.h"
#include "DruhySazby.h"
#include "OknoTest.h"
#include "QtTisk.h"
#include "frmFaktura.h"
#include "frmJednotlivy.h"
#include "frmMenu.h"
#include "frmPostupny.h"
#include "PoleDatumu.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

const std::string nb = "\u00A0";
const std::string pravitko = "    |" + std::string(84, '-') + "|";

int znaku(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A box line as printed: the bars at columns 5 and 90, the content between them.
std::string box(const std::string& obsah) {
    std::string r = "    |" + obsah;
    return r + std::string(89 - znaku(r), ' ') + "|";
}
// The content of a box line with texts at given columns.
std::string sloupce(std::initializer_list<std::pair<int, std::string>> casti) {
    std::string r;
    int col = 6;
    for (const auto& [c, t] : casti) {
        r += std::string(c - col, ' ') + t;
        col = c + znaku(t);
    }
    return r;
}

struct FakturaTest : OknoTest {
    std::unique_ptr<Prostredi> prostredi() override {
        auto prostredi = std::make_unique<Prostredi>();
        nastaveni::prvniSpusteni(prostredi->nastaveni);
        nastaveni::nactiCache(prostredi->nastaveni, prostredi->mp);
        return prostredi; // the main window's cache holds the first-run rounding, "halere"
    }
    void SetUp() override {
        OknoTest::SetUp();
        auto faktura = [this] { ::otevriFakturu(p->app, *hlavni); };
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [this, faktura] { otevriJednotlivy(p->app, *hlavni, faktura); });
        hlavni->setOtvirac(frmMenu::Okno::Postupny, [this, faktura] { otevriPostupny(p->app, *hlavni, faktura); });
        hlavni->setOtvirac(frmMenu::Okno::Faktura, faktura);
    }
    template <class T = QWidget>
    T* v(QWidget* okno, const QString& jmeno) {
        return prvek<T>(okno, jmeno);
    }
    frmJednotlivy* jednotlivy(const QString& castka = "10000", int druh = kalvion::pozice::ProcentRocne, QDate od = {2005, 3, 1},
                              QDate doDne = {2005, 3, 31}) {
        hlavni->findChild<QAction*>("mnuJednotlivyVypocet")->trigger();
        auto* j = podokno<frmJednotlivy>();
        v<PoleDatumu>(j, "dtpSplatnost")->setDate(od);
        v<PoleDatumu>(j, "dtpZaplaceni")->setDate(doDne);
        v<QComboBox>(j, "cboDruhSazby")->setCurrentIndex(druh);
        napis(v(j, "txtDluznaCastka"), castka);
        if (!kalvion::sazbaZeSouboru(druh)) napis(v(j, "txtVyseSazby"), "9,25");
        return j;
    }
    frmPostupny* postupny(int platby, int druh = kalvion::pozice::ProcentRocne) {
        hlavni->findChild<QAction*>("mnuPostupnyVypocet")->trigger();
        auto* o = podokno<frmPostupny>();
        napis(v(o, "txtData(0)"), QString::number(platby * 1000));
        v<PoleDatumu>(o, "dtpSplatnost")->setDate(QDate(2005, 5, 10));
        v<QComboBox>(o, "cboDruhSazby")->setCurrentIndex(druh);
        if (!kalvion::sazbaZeSouboru(druh)) napis(v(o, "txtData(2)"), "10");
        for (int i = 0; i < platby; ++i) {
            auto* uhrada = v<QLineEdit>(o, "txtData(1)");
            uhrada->clear();
            napis(uhrada, "1000");
            v<PoleDatumu>(o, "dtpZaplaceni")->setDate(QDate(2005, 6, 1).addDays(i));
            QTest::mouseClick(v<QPushButton>(o, "cmdPridat"), Qt::LeftButton);
            if (druh == kalvion::pozice::Repo) [&] { POCKEJ_NA(o->vypocet().List1.size() == static_cast<std::size_t>(i + 1)); }();
        }
        EXPECT_TRUE(p->mp.blnVypocteno);
        return o;
    }
    frmFaktura* otevriFakturu() {
        QTest::keyClick(hlavni.get(), Qt::Key_F, Qt::ControlModifier);
        auto* f = podokno<frmFaktura>();
        EXPECT_TRUE(f);
        return f;
    }
    QLineEdit* pole(frmFaktura* f, int i) { return v<QLineEdit>(f, QString("txtFaktura(%1)").arg(i)); }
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
};

} // namespace

TEST_F(FakturaTest, OpensFromASingleCalculationWithTheSupplierAndTheInterestLine) {
    jednotlivy();
    auto* f = otevriFakturu();
    EXPECT_EQ(f->windowTitle(), "Faktura");
    EXPECT_EQ(v<QPlainTextEdit>(f, "txtTextFaktury")->toPlainText().toStdString(),
              "Fakturujeme Vám úroky z prodlení dle výpočtu\t76,10 Kč");
    EXPECT_EQ(pole(f, 8)->text(), "Název vaší firmy");
    EXPECT_EQ(pole(f, 11)->text(), "PSC");
    EXPECT_EQ(pole(f, 13)->text(), "DIC");
    EXPECT_TRUE(pole(f, 1)->text().isEmpty());
    EXPECT_EQ(v<QLabel>(f, "lblFaktura(14)")->text(), "Splatnost (dnů)");
    EXPECT_EQ(v<QPushButton>(f, "cmdTisk")->text(), "&Tisk faktury");
    const int maxima[15] = {12, 32, 32, 32, 6, 12, 18, 14, 32, 32, 32, 6, 12, 18, 14};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(pole(f, i)->maxLength(), maxima[i]) << i;

    // The calculation window's own button brings the same window to the front.
    auto* j = podokno<frmJednotlivy>();
    QTest::mouseClick(v<QPushButton>(j, "cmdTiskFa"), Qt::LeftButton);
    EXPECT_EQ(hlavni->findChildren<frmFaktura*>("frmFaktura").size(), 1);
}

TEST_F(FakturaTest, TheChecksInOrderWithTheirFocus) {
    jednotlivy();
    auto* f = otevriFakturu();
    auto tisk = [&] { QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton); };
    const std::string povinne = "Nejsou vyplněny povinné položky faktury,\rvraťte se prosím k zadání";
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
    pole(f, 14)->setText("abc");
    tisk();
    EXPECT_EQ(zpravy(), (std::vector<std::string>{povinne, povinne, povinne, dny, dny}));
    for (const auto& z : p->sluzby.zpravy) EXPECT_EQ(z.ikona, kalvion::Ikona::Informace);
    EXPECT_EQ(p->sluzby.dialogu, 0);
    pole(f, 14)->setText("14");
    tisk();
    EXPECT_EQ(p->sluzby.tisky.size(), 1u);

    p->sluzby.zpravy.clear();
    p->mp.blnVypocteno = false;
    tisk();
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Není dosud proveden výpočet, nelze tisknout"});
    EXPECT_EQ(p->sluzby.zpravy[0].ikona, kalvion::Ikona::Kriticka);
}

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
    QTest::keyClicks(pole(f, 0), "p");
    EXPECT_EQ(pole(f, 0)->text(), "p");
    QTest::keyClick(pole(f, 0), Qt::Key_F1);
    ASSERT_EQ(p->sluzby.napovedy.size(), 1u);
    EXPECT_EQ(p->sluzby.napovedy[0].second, 110);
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
    p->sluzby.odpovedDialogu = 2;
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto& d = p->sluzby.tisky[0];
    EXPECT_EQ(d.kopie, 2);
    const auto r = radky();
    ASSERT_EQ(r.size(), 63u);
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[2], "        Penalizační faktura číslo : 2026001");
    EXPECT_EQ(r[3], pravitko);
    EXPECT_EQ(r[4], box(sloupce({{9, "Variabilní symbol"}, {30, "2026001"}})));
    EXPECT_EQ(r[5], box(sloupce({{9, "Datum vystavení"}, {30, "15.3.2026"}})));
    EXPECT_EQ(r[6], box(sloupce({{9, "Datum splatnosti"}, {30, "25.3.2026"}})));
    EXPECT_EQ(r[8], box(sloupce({{9, "Dodavatel"}, {26, "IČO ICO"}, {48, "|"}, {51, "Odběratel"}, {67, "IČO "}, {71, "12345678"}})));
    EXPECT_EQ(r[10], box(sloupce({{16, "Název vaší firmy"}, {48, "|"}, {59, "Odběratel a.s."}})));
    EXPECT_EQ(r[12], box(sloupce({{9, "PSC"}, {16, "Obec"}, {48, "|"}, {51, "60200"}, {59, "Brno"}})));
    EXPECT_EQ(r[14], box("Dodavatel je zapsán..."));
    EXPECT_EQ(r[16], box(sloupce({{6, "Položka - popis"}, {74, "Částka v Kč"}})));
    EXPECT_EQ(r[20], box(sloupce({{6, "Fakturujeme Vám úroky z prodlení dle výpočtu"}, {74, "76,10" + nb + "Kč"}})));
    EXPECT_EQ(r[25], box(sloupce({{6, "Faktura číslo "}, {74, "2005017"}})));
    EXPECT_EQ(r[26], box(sloupce({{6, "Na částku "}, {74, "10" + nb + "000,00" + nb + "Kč"}})));
    EXPECT_EQ(r[29], box(sloupce({{6, "Počet dnů prodlení "}, {73, " 30 "}})));
    EXPECT_EQ(r[30], box(sloupce({{6, "Úroková sazba "}, {74, " 9,25  % ročně"}})));
    EXPECT_EQ(r[34], box("Číslo účtu a kód banky"));
    EXPECT_EQ(r[47], box(sloupce({{6, "Fakturoval "}, {34, std::string(43, '-')}})));
    EXPECT_EQ(r[56], box("Zde můžete zadat libovolný text"));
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

TEST_F(FakturaTest, DueDaysAndAFullStreetField) {
    jednotlivy();
    auto* f = otevriFakturu();
    zakaznik(f, "Odběratel a.s.", QString(32, 'U'), "10,5");
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    const auto r = radky();
    EXPECT_EQ(r[6], box(sloupce({{9, "Datum splatnosti"}, {30, "25.3.2026"}}))) << "ten and a half gives ten days";
    ASSERT_EQ(r.size(), 64u) << "the street fills the box: its closing bar moves to a new line";
    EXPECT_EQ(r[11], "    |" + std::string(10, ' ') + "Sídlo vaší firmy" + std::string(16, ' ') + "|" +
                         std::string(10, ' ') + std::string(32, 'U'));
    EXPECT_EQ(r[12], std::string(89, ' ') + "|");
}

TEST_F(FakturaTest, AMillionDueDaysOrMoreAreRefusedBeforeThePrinterDialog) {
    jednotlivy();
    auto* f = otevriFakturu();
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
    zakaznik(f, "Odběratel a.s.", "Dlouhá 5", "999999");
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    EXPECT_EQ(radky()[6], box(sloupce({{9, "Datum splatnosti"}, {30, "9.2.4764"}}))) << "15.3.2026 + 999 999 days";
}

TEST_F(FakturaTest, AProgressiveInvoiceWithThreePaymentsPrintsTwiceAlike) {
    postupny(3);
    auto* f = otevriFakturu();
    EXPECT_EQ(v<QPlainTextEdit>(f, "txtTextFaktury")->toPlainText().toStdString(),
              "Fakturujeme Vám úroky z prodlení dle výpočtu\t19,10 Kč");
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 2u);
    const auto r = radky();
    EXPECT_EQ(r, radky(1));
    EXPECT_EQ(r[25], box(sloupce({{6, "Faktura číslo "}, {74, "2005017"}})));
    EXPECT_EQ(r[26], box(sloupce({{6, "Splatná dne "}, {74, "10.5.2005"}})));
    EXPECT_EQ(r[27], box(sloupce({{6, "Úroková sazba "}, {73, " 10  % ročně"}})));
    EXPECT_EQ(r[29], box(sloupce({{6, "Datum úhrady"}, {26, "Výše úhrady"}, {46, "Zůstatek dluhu"}, {74, "Úrok z prod."}})));
    EXPECT_EQ(r[30], box(sloupce({{6, "1.6.2005"}, {26, "1" + nb + "000,00" + nb + "Kč"},
                                  {46, "2" + nb + "000,00" + nb + "Kč"}, {74, "6,10" + nb + "Kč"}})));
    EXPECT_EQ(r[32], box(sloupce({{6, "3.6.2005"}, {26, "1" + nb + "000,00" + nb + "Kč"}, {46, "0,00" + nb + "Kč"},
                                  {74, "6,60" + nb + "Kč"}})));
    for (int i = 33; i < 33 + 25; ++i) EXPECT_EQ(r[i], box("")) << i;
    EXPECT_EQ(r[33 + 25], box("")) << "one more empty line before the signature";
    EXPECT_EQ(r[59], box(sloupce({{6, "Fakturoval "}, {34, std::string(43, '-')}})));
    EXPECT_EQ(r.size(), 25u + 5 + 3 + 25 + 13);
    auto* o = podokno<frmPostupny>();
    EXPECT_EQ(v<QListWidget>(o, "List1")->currentRow(), 2) << "reading the table leaves its last row selected";
}

TEST_F(FakturaTest, RepoKindHasNoRowsAndThirtyPaymentsNoFiller) {
    postupny(2, kalvion::pozice::Repo);
    auto* f = otevriFakturu();
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    auto r = radky();
    EXPECT_EQ(r[27], box(sloupce({{6, "Úroková sazba "}, {74, "2T REPO ČNB + 7%"}})));
    EXPECT_EQ(r[29], box(sloupce({{6, "Datum úhrady"}, {26, "Výše úhrady"}, {46, "Zůstatek dluhu"}, {74, "Úrok z prod."}})));
    EXPECT_EQ(r.size(), 25u + 5 + 0 + (57 - 31) + 13) << "no rows, but both payments counted";
    QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);

    p->sluzby.tisky.clear();
    postupny(30);
    f = otevriFakturu();
    ASSERT_TRUE(f);
    zakaznik(f);
    QTest::mouseClick(v<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    r = radky();
    EXPECT_EQ(r.size(), 25u + 5 + 30 + 0 + 13);
}

TEST_F(FakturaTest, ClosingTheInvoiceClosesTheCalculationAndTheOpenersRefuse) {
    QPointer<frmJednotlivy> j = jednotlivy();
    auto* f = otevriFakturu();
    QPointer<frmFaktura> hlidac = f;
    QTest::mouseClick(v<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
    POCKEJ_NA(!hlidac);
    POCKEJ_NA(!j);
    EXPECT_FALSE(p->mp.blnVypocteno);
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
    const QString soubor = qEnvironmentVariableIsSet("KALVION_FAKTURA_PDF") ? qEnvironmentVariable("KALVION_FAKTURA_PDF")
                                                                           : dir.path() + "/faktura.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(soubor);
    vykresli(p->sluzby.tisky[0], printer);
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", soubor, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Penalizační faktura číslo : 2026001")) << text.toStdString();
    EXPECT_TRUE(text.contains("Fakturujeme Vám úroky z prodlení dle výpočtu"));
    EXPECT_TRUE(text.contains("Razítko a podpis"));
    EXPECT_TRUE(text.contains("podpora@kalvion.cz"));
}
