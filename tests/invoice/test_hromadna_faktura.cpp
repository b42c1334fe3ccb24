// The penalty invoice of a batch as the user issues it from the batch window: the
// compensation of each invoice by the law, the lines and the total as they print, the
// window following the table, and no invoice billed twice.
#include "HromadnyFixture.h"

#include "TextForms.h"
#include "VyuctovaniDluhu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTreeView>

#include <algorithm>

namespace {

struct HromadnaFakturaTest : HromadnyTest {
    // The invoice opened from the menu, filled in from the field that has the focus.
    frmFaktura* vystav() {
        spust("mnuVystavitFakturu");
        auto* f = podokno<frmFaktura>();
        EXPECT_TRUE(f);
        if (!f) return nullptr;
        piste(u"2026017\t14\tOdběratel a.s.\tHlavní 1\tBrno"_s);
        EXPECT_EQ(prvek<QLineEdit>(f, u"txtFaktura(0)"_s)->text(), u"2026017"_s) << "the number takes the first keys";
        EXPECT_EQ(prvek<QLineEdit>(f, u"txtFaktura(3)"_s)->text(), u"Brno"_s);
        return f;
    }
    QStringList radkyOkna(frmFaktura* f) {
        return prvek<QPlainTextEdit>(f, u"txtTextFaktury"_s)->toPlainText().replace(QChar(0xA0), u' ').split(u'\n');
    }
    QString upozorneni(frmFaktura* f) { return prvek<QLabel>(f, u"lblUpozorneni"_s)->text(); }
    // The invoices as the window lists them: number, due date, interest, compensation.
    std::vector<QStringList> polozky(frmFaktura* f) {
        std::vector<QStringList> r;
        const QAbstractItemModel* m = prvek<QTreeView>(f, u"lstPolozky"_s)->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            QStringList s;
            for (int j = 0; j < 4; ++j) s << m->index(i, j).data().toString().replace(QChar(0xA0), u' ');
            r.push_back(s);
        }
        return r;
    }
    // Each line of the window stands on the last printout, its text at column 6, its
    // amount right-aligned to column 88; no compensation prints that the window does not show.
    void vytistenoJakoVOkne(frmFaktura* f) {
        ASSERT_FALSE(p->sluzby.tisky.empty());
        std::vector<std::string> vytisteno = radkyTisku(p->sluzby.tisky.size() - 1);
        for (auto& r : vytisteno)
            for (std::size_t i; (i = r.find(nb)) != std::string::npos;) r.replace(i, nb.size(), " ");
        const QStringList okno = radkyOkna(f);
        for (const QString& l : okno) {
            const QStringList casti = l.split(u'\t');
            ASSERT_EQ(casti.size(), 2) << l.toStdString();
            const std::string text = casti[0].toStdString(), castka = casti[1].toStdString();
            const std::string cekany = "    |" + text + std::string(83 - pocetZnaku(text) - pocetZnaku(castka), ' ') +
                                       castka + " |";
            EXPECT_NE(std::find(vytisteno.begin(), vytisteno.end(), cekany), vytisteno.end()) << cekany;
        }
        for (const auto& r : vytisteno)
            if (r.find("Náhrada nákladů spojených") != std::string::npos) {
                EXPECT_GT(okno.size(), 1) << r;
            }
    }
    void doPopredi(QWidget* okno) {
        hlavni->oblast()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(okno->parentWidget()));
    }
};

} // namespace

// 45 invoices of one debtor due from 2007 to 2024: the 20 whose delay began on 1.7.2013
// or later bear 1 200 Kč each, the others say why not; the window's total is the one printed.
TEST_F(HromadnaFakturaTest, FortyFiveInvoicesBillTheCompensationOnlyForDelaysFromJuly2013) {
    std::string csv = "oznaceni;castka;splatnost;zaplaceno\r\n";
    std::vector<QDate> splatnosti;
    for (int i = 0; i < 24; ++i) splatnosti.push_back(QDate(2007, 3, 15).addDays(i * 90));
    splatnosti.push_back({2013, 6, 29}); // the delay began on 30.6.2013
    splatnosti.push_back({2013, 6, 30}); // on 1.7.2013
    for (int k = 1; k < 20; ++k) splatnosti.push_back(QDate(2013, 6, 30).addDays(k * 212));
    ASSERT_EQ(splatnosti.size(), 45u);
    ASSERT_EQ(splatnosti.back().year(), 2024);
    for (std::size_t i = 0; i < splatnosti.size(); ++i)
        csv += "F-" + std::to_string(i + 1) + ";" + std::to_string(10000 + 100 * i) + ";" +
               splatnosti[i].toString(u"d.M.yyyy"_s).toStdString() + ";" +
               splatnosti[i].addDays(45).toString(u"d.M.yyyy"_s).toStdString() + "\r\n";
    importuj(zapis("faktury.csv", csv));
    ASSERT_EQ(okno->model().pocetFaktur(), 45);
    ASSERT_EQ(okno->vypocet().vypoctenych(), 45);

    auto* f = vystav();
    ASSERT_TRUE(f);
    QTest::mouseClick(prvek<QCheckBox>(f, u"chkNahrada"_s), Qt::LeftButton);
    const double urok = okno->vypocet().celkemUrok().toDouble();
    const QString uroky = QString::fromStdString(kalvion::formatCurrency(urok, p->rs)).replace(QChar(0xA0), u' ');
    EXPECT_EQ(radkyOkna(f),
              (QStringList{u"Fakturujeme Vám úroky z prodlení dle výpočtu\t"_s + uroky,
                           u"Náhrada nákladů spojených s uplatněním pohledávek (20 × 1 200 Kč)\t24 000,00 Kč"_s,
                           u"Celkem k úhradě\t"_s +
                               QString::fromStdString(kalvion::formatCurrency(urok + 24000, p->rs)).replace(QChar(0xA0), u' ')}));
    const auto r = polozky(f);
    ASSERT_EQ(r.size(), 45u);
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i][0], u"F-%1"_s.arg(i + 1));
        EXPECT_EQ(r[i][1], splatnosti[i].toString(u"d.M.yyyy"_s));
        EXPECT_EQ(r[i][3].toStdString(), i < 25 ? std::string(kalvion::vyuctovani::NakladyPred2013) : "1 200,00 Kč") << i;
    }
    EXPECT_EQ(upozorneni(f).toStdString(), "Náhrada nákladů 1 200 Kč náleží jen za prodlení od 1.7.2013: bez náhrady 25 z 45 faktur");
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdTisk"_s), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    vytistenoJakoVOkne(f);

    // From a consumer none at all.
    QTest::mouseClick(prvek<QCheckBox>(f, u"chkSpotrebitel"_s), Qt::LeftButton);
    EXPECT_EQ(radkyOkna(f), QStringList{u"Fakturujeme Vám úroky z prodlení dle výpočtu\t"_s + uroky});
    for (const auto& x : polozky(f)) EXPECT_EQ(x[3].toStdString(), kalvion::vyuctovani::NakladySpotrebitel);
    EXPECT_EQ(upozorneni(f).toStdString(), kalvion::vyuctovani::NakladySpotrebitel);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdTisk"_s), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 2u);
    vytistenoJakoVOkne(f);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdKonec"_s), Qt::LeftButton);
}

// The compensation is owed for a delay: an invoice paid on its due date, one due today and
// one not due yet bear none, and the window says why for each.
TEST_F(HromadnaFakturaTest, AnInvoiceInNoDelayBearsNoCompensation) {
    importuj(zapis("f.csv", "oznaceni;castka;splatnost;zaplaceno\r\n"
                            "FV-1;10000;15.1.2024;15.2.2024\r\n"
                            "FV-2;10000;15.1.2024;15.1.2024\r\n"
                            "FV-3;10000;15.3.2026;\r\n"   // today
                            "FV-4;10000;15.4.2026;\r\n"
                            "FV-5;10000;10.5.2007;20.2.2008\r\n"));
    ASSERT_EQ(okno->vypocet().vypoctenych(), 5);
    auto* f = vystav();
    ASSERT_TRUE(f);
    QTest::mouseClick(prvek<QCheckBox>(f, u"chkNahrada"_s), Qt::LeftButton);
    const double urok = okno->vypocet().celkemUrok().toDouble();
    auto kc = [this](double c) { return QString::fromStdString(kalvion::formatCurrency(c, p->rs)).replace(QChar(0xA0), u' '); };
    EXPECT_EQ(radkyOkna(f), (QStringList{u"Fakturujeme Vám úroky z prodlení dle výpočtu\t"_s + kc(urok),
                                         u"Náhrada nákladů spojených s uplatněním pohledávky\t1 200,00 Kč"_s,
                                         u"Celkem k úhradě\t"_s + kc(urok + 1200)}));
    const std::string bez(kalvion::vyuctovani::NakladyBezProdleni);
    const std::vector<std::string> nahrady = {"1 200,00 Kč", bez, bez, bez, std::string(kalvion::vyuctovani::NakladyPred2013)};
    const auto r = polozky(f);
    ASSERT_EQ(r.size(), nahrady.size());
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i][3].toStdString(), nahrady[i]) << i;
    EXPECT_EQ(upozorneni(f).toStdString(), "Náhrada nákladů 1 200 Kč náleží jen za prodlení od 1.7.2013: bez náhrady 1 z 5 faktur\n"
                                           "Bez prodlení náhrada nákladů 1 200 Kč nenáleží: bez náhrady 3 z 5 faktur");
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdTisk"_s), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    vytistenoJakoVOkne(f);
    // On paper no rate stands beside an invoice in no delay, and one not in delay yet says
    // from when its interest runs.
    std::vector<std::string> r2 = radkyTisku();
    for (auto& t : r2)
        for (std::size_t k; (k = t.find(nb)) != std::string::npos;) t.replace(k, nb.size(), " ");
    auto radek = [&](const std::string& zacatek) {
        const auto k = std::find_if(r2.begin(), r2.end(), [&](const std::string& t) { return t.starts_with(zacatek); });
        return k == r2.end() ? std::vector<std::string>{} : std::vector<std::string>(k, std::min(k + 3, r2.end()));
    };
    ASSERT_EQ(radek("    |FV-2").size(), 3u);
    EXPECT_EQ(radek("    |FV-2")[0], "    |FV-2           10 000,00 Kč  15.1.2024   15.1.2024      0                   0,00 Kč |");
    EXPECT_EQ(radek("    |FV-3")[2], "    |  Úrok poběží od 16.3.2026 až do zaplacení" + std::string(42, ' ') + "|");
    EXPECT_EQ(radek("    |FV-4")[2], "    |  Úrok poběží od 16.4.2026 až do zaplacení" + std::string(42, ' ') + "|");
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdKonec"_s), Qt::LeftButton);
}

// While the invoice is open the user goes on in the table: the invoice shows what it will
// print after each change.
TEST_F(HromadnaFakturaTest, TheInvoiceFollowsTheTable) {
    importuj(zapis("f.csv", "oznaceni;castka;splatnost;zaplaceno\r\n"
                            "FV-1;100 000;15.3.2022;10.2.2024\r\n"
                            "FV-2;25 000;30.6.2023;15.9.2023\r\n"));
    auto* f = vystav();
    ASSERT_TRUE(f);
    QTest::mouseClick(prvek<QCheckBox>(f, u"chkNahrada"_s), Qt::LeftButton);
    const auto uroky = [this] {
        return QString::fromStdString(kalvion::formatCurrency(okno->vypocet().celkemUrok(), p->rs)).replace(QChar(0xA0), u' ');
    };
    const QString pred = uroky();
    EXPECT_EQ(radkyOkna(f).value(1), u"Náhrada nákladů spojených s uplatněním pohledávek (2 × 1 200 Kč)\t2 400,00 Kč"_s);

    doPopredi(okno);
    zadej(0, ModelHromadny::Castka, u"200000"_s);
    zadej(1, ModelHromadny::Splatnost, u"30.6.2008"_s);
    QCoreApplication::processEvents();
    ASSERT_NE(uroky(), pred) << "the table computed the new amount";
    EXPECT_EQ(radkyOkna(f).value(0), u"Fakturujeme Vám úroky z prodlení dle výpočtu\t"_s + uroky());
    EXPECT_EQ(radkyOkna(f).value(1), u"Náhrada nákladů spojených s uplatněním pohledávky\t1 200,00 Kč"_s)
        << "FV-2 is now due in 2008";
    const auto r = polozky(f);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0][2], QString::fromStdString(kalvion::formatCurrency(okno->vypocet().radky()[0].urok, p->rs)).replace(QChar(0xA0), u' '));
    EXPECT_EQ(r[1][1], u"30.6.2008"_s);
    EXPECT_EQ(r[1][3].toStdString(), kalvion::vyuctovani::NakladyPred2013);

    // A third invoice added in the table is listed and billed.
    pridej({u"FV-3"_s, u"5000"_s, u"31.1.2024"_s, u"29.2.2024"_s, 6, {}});
    QCoreApplication::processEvents();
    EXPECT_EQ(polozky(f).size(), 3u);
    EXPECT_EQ(radkyOkna(f).value(1), u"Náhrada nákladů spojených s uplatněním pohledávek (2 × 1 200 Kč)\t2 400,00 Kč"_s);
    doPopredi(f);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdTisk"_s), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    vytistenoJakoVOkne(f);

    // A row that can no longer be computed would be missing from the invoice: it is named,
    // and the invoice is not printed until it computes again.
    doPopredi(okno);
    zadej(1, ModelHromadny::Castka, u"abc"_s);
    QCoreApplication::processEvents();
    const auto& radek = okno->vypocet().radky()[1];
    ASSERT_FALSE(radek.vypocten());
    EXPECT_EQ(upozorneni(f).toStdString(), "Řádek 2 (FV-2) nelze spočítat: " + radek.chyba());
    EXPECT_EQ(polozky(f).size(), 2u);
    doPopredi(f);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdTisk"_s), Qt::LeftButton);
    EXPECT_EQ(zpravy(), std::vector<std::string>{textNeniDokoncen});
    EXPECT_EQ(p->sluzby.tisky.size(), 1u);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdKonec"_s), Qt::LeftButton);
}

// An invoice number twice in the table would bill one invoice twice: the invoice names
// the numbers and prints nothing until each stands once.
TEST_F(HromadnaFakturaTest, DuplicateInvoiceNumbersAreRefusedByName) {
    importuj(zapis("f.csv", "oznaceni;castka;splatnost;zaplaceno\r\n"
                            "FV-1;1000;15.3.2022;10.2.2024\r\n"
                            "FV-2;2000;15.3.2022;10.2.2024\r\n"
                            "FV-3;3000;15.3.2022;10.2.2024\r\n"
                            "FV-4;4000;15.3.2022;10.2.2024\r\n"));
    ASSERT_EQ(okno->model().pocetFaktur(), 4);
    zadej(2, ModelHromadny::Cislo, u"FV-1"_s);
    zadej(3, ModelHromadny::Cislo, u" FV-2"_s);
    auto* f = vystav();
    ASSERT_TRUE(f);
    EXPECT_EQ(upozorneni(f), u"Čísla faktur se v tabulce opakují: FV-1, FV-2"_s);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdTisk"_s), Qt::LeftButton);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Čísla faktur se v tabulce opakují: FV-1, FV-2,\r"
                                                 "každou fakturu lze vyúčtovat jen jednou"});
    EXPECT_EQ(p->sluzby.zpravy.at(0).ikona, kalvion::Ikona::Informace);
    EXPECT_TRUE(p->sluzby.tisky.empty());
    EXPECT_EQ(p->sluzby.dialogu, 0);

    doPopredi(okno);
    zadej(2, ModelHromadny::Cislo, u"FV-5"_s);
    zadej(3, ModelHromadny::Cislo, u"FV-6"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(upozorneni(f), QString());
    doPopredi(f);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdTisk"_s), Qt::LeftButton);
    EXPECT_EQ(p->sluzby.tisky.size(), 1u);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdKonec"_s), Qt::LeftButton);
}

// 200 000 Kč due 31.7.2025 at the statutory 11,50 %, paid 50 000 Kč on 15.9.2025 and
// 100 000 Kč on 30.11.2025, and 50 000 Kč due 30.9.2025 not paid, stated on 31.1.2026 by
// § 1932 odst. 1 with the 1 200 Kč costs: the first invoice's payments paid its costs and
// 6 588,55 Kč of its interest, so only the interest open and the second's costs are
// billed; the principal still owed is told after the items, not billed.
TEST_F(HromadnaFakturaTest, AStatementBillsTheInterestOpenAndTheCostsOpenAndTellsThePrincipalOwed) {
    p->mp.strBanka = "19-2000145399/0800";
    pridej({u"FV-1"_s, u"200000"_s, u"31.7.2025"_s, {}, 6, {}});
    pridej({u"FV-2"_s, u"50000"_s, u"30.9.2025"_s, {}, 6, {}});
    keDni(u"31.1.2026"_s);
    zadejUhrady(0, {{u"15.9.2025"_s, u"50000"_s}, {u"30.11.2025"_s, u"100000"_s}});
    zapocteni(1, true);
    ASSERT_EQ(okno->vypocet().vypoctenych(), 2);

    auto* f = vystav();
    ASSERT_TRUE(f);
    EXPECT_EQ(radkyOkna(f), (QStringList{u"Fakturujeme Vám úroky z prodlení dle výpočtu\t3 066,53 Kč"_s,
                                         u"Náhrada nákladů spojených s uplatněním pohledávky\t1 200,00 Kč"_s,
                                         u"Celkem k úhradě\t4 266,53 Kč"_s}));
    EXPECT_EQ(polozky(f), (std::vector<QStringList>{{u"FV-1"_s, u"31.7.2025"_s, u"1 128,86 Kč"_s, u"uhrazena"_s},
                                                    {u"FV-2"_s, u"30.9.2025"_s, u"1 937,67 Kč"_s, u"1 200,00 Kč"_s}}));
    EXPECT_EQ(upozorneni(f), QString());
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdTisk"_s), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto radky = radkyTisku();
    const std::string zahlavi =
        "    |Faktura číslo        Částka  Splatná     Uhrazená     Dnů  Sazba %     Úrok z prod. |";
    const auto od = std::find(radky.begin(), radky.end(), zahlavi);
    ASSERT_NE(od, radky.end());
    ASSERT_GE(radky.end() - od, 24);
    const auto nbsp = [](std::string t) {
        for (std::size_t i; (i = t.find('~')) != std::string::npos;) t.replace(i, 1, nb);
        return t;
    };
    EXPECT_EQ(std::vector<std::string>(od, od + 24), (std::vector<std::string>{
        zahlavi,
        nbsp("    |FV-1          200~000,00~Kč  31.7.2025   neuhrazeno   184     11,5      1~128,86~Kč |"),
        "    |  Zákonný úrok z prodlení, nařízení vlády č. 351/2013 Sb.                           |",
        nbsp("    |  Úrok celkem 7~717,41~Kč, z toho uhrazeno 6~588,55~Kč                              |"),
        "    |  Úrok vyčíslen ke dni 31.1.2026, dále běží až do zaplacení                         |",
        nbsp("    |FV-2           50~000,00~Kč  30.9.2025   neuhrazeno   123     11,5      1~937,67~Kč |"),
        "    |  Zákonný úrok z prodlení, nařízení vlády č. 351/2013 Sb.                           |",
        "    |  Úrok vyčíslen ke dni 31.1.2026, dále běží až do zaplacení                         |",
        "    |                                                                                    |",
        "    |Úhrady započteny podle § 1932 odst. 1 zákona č. 89/2012 Sb., občanský zákoník       |",
        nbsp("    |Nedoplatek jistiny faktury FV-1                                        57~788,55~Kč |"),
        nbsp("    |Nedoplatek jistiny faktury FV-2                                        50~000,00~Kč |"),
        "    |                                                                                    |",
        nbsp("    |Fakturujeme Vám úroky z prodlení dle výpočtu                            3~066,53~Kč |"),
        nbsp("    |Náhrada nákladů spojených s uplatněním pohledávky                       1~200,00~Kč |"),
        nbsp("    |Celkem k úhradě                                                         4~266,53~Kč |"),
        "    |------------------------------------------------------------------------------------|",
        "    |                                                                                    |",
        "    |Úhradu proveďte na číslo účtu                                                       |",
        "    |19-2000145399/0800                                                                  |",
        "    |                                                                                    |",
        "    |                                                                                    |",
        "    |                                                                                    |",
        "    |                                                                                    |"}));
    EXPECT_EQ(radky.size(), 63u) << "as long as the single invoice";
    vytistenoJakoVOkne(f);
    // On paper the code reads as the payment of the billed total.
    const std::string qr = "SPD*1.0*ACC:CZ6508000000192000145399*AM:4266.53*CC:CZK*DT:20260329*X-VS:2026017"
                           "*MSG:Úrok z prodlení";
    ASSERT_EQ(p->sluzby.tisky[0].qr.size(), 1u);
    EXPECT_EQ(p->sluzby.tisky[0].qr[0].matice, kalvion::qrKod(qr));
    const Vytisk v = vytiskniDoPdf(p->sluzby.tisky[0], u"hromadna-faktura-vyuctovani"_s);
    EXPECT_EQ(v.stran, 1);
    EXPECT_EQ(v.qr.toStdString(), qr);
    QTest::mouseClick(prvek<QPushButton>(f, u"cmdKonec"_s), Qt::LeftButton);
}
