// The batch table as statements of its debts on a day: payments typed per invoice into
// the payments table, the order of setting off and the costs chosen with the mouse, the
// figures of each row against the core's statement and the command's table of statements.
#include "HromadnyFixture.h"
#include "Nastaveni.h"
#include "ModelUhrad.h"

#include "CsvCtenar.h"
#include "CteniPoli.h"
#include "Davka.h"
#include "DodaneSazby.h"
#include "PoleDatumu.h"
#include "TestSupport.h"
#include "TextForms.h"

#include <QRadioButton>

#include <map>

using namespace kalvion;

namespace {

const int Zaplaceno = ModelHromadny::Zaplaceno, Dnu = ModelHromadny::Dnu, Uhrazeno = ModelHromadny::Uhrazeno,
          Urok = ModelHromadny::Urok, UrokUhrazen = ModelHromadny::UrokUhrazen, UrokZbyva = ModelHromadny::UrokZbyva,
          JistinaZbyva = ModelHromadny::JistinaZbyva, Poznamka = ModelHromadny::Poznamka;
const int sloupceVyuctovani[] = {Uhrazeno, Urok, UrokUhrazen, UrokZbyva, JistinaZbyva};

const RegionalSettings cz = RegionalSettings::czech();
// An amount with its no-break blanks written as "~".
std::string nbsp(std::string t) {
    for (std::size_t i; (i = t.find('~')) != std::string::npos;) t.replace(i, 1, nb);
    return t;
}
std::string kc(Currency c) { return formatCurrency(c, cz); }

struct VyuctovaniHromadneTest : HromadnyTest {
    std::string bunka(int r, int s) { return text(r, s).toStdString(); }
};

// 200 000 Kč due 31.7.2025 at the statutory 11,50 %, stated on 31.1.2026: FV-1 paid
// 50 000 Kč on 15.9.2025 and 100 000 Kč on 30.11.2025, FV-2 only 3 000 Kč on 15.9.2025;
// FV-3 paid whole on its paid date.
const std::string tabulkaFaktur = "oznaceni;castka;splatnost;zaplaceno\r\n"
                                  "FV-1;200000;31.7.2025;\r\n"
                                  "FV-2;200000;31.7.2025;\r\n"
                                  "FV-3;100000;15.3.2022;10.2.2024\r\n";
const std::string tabulkaUhrad = "oznaceni;datum;castka\r\n"
                                 "FV-1;15.9.2025;50000\r\nFV-1;30.11.2025;100000\r\nFV-2;15.9.2025;3000\r\n"
                                 // with a table of payments the command reads no paid date
                                 "FV-3;10.2.2024;100000\r\n";

// The same rows through the command's table of statements: each row's columns by name.
std::map<std::string, std::map<std::string, std::string>> prikazem(Zapocteni z, bool naklady) {
    const auto& t = test::dodaneSazby();
    const davka::PodkladySazeb sazby{t.repo, t.cnb};
    std::istringstream u(tabulkaUhrad);
    std::vector<std::string> chyby;
    auto platby = davka::ctiUhrady(u, chyby);
    EXPECT_TRUE(chyby.empty());
    davka::VolbyVyuctovani vv;
    vv.keDni = *makeDate(2026, 1, 31);
    vv.zapocteni = z;
    vv.naklady = naklady;
    std::istringstream in(tabulkaFaktur);
    std::ostringstream out;
    davka::spustVyuctovani(in, out, davka::FormatVystupu::Csv, sazby, {}, vv, &platby);
    std::istringstream vysledek(out.str());
    davka::CsvCtenar csv(vysledek);
    std::vector<std::string> zahlavi, pole;
    csv.dalsi(zahlavi);
    std::map<std::string, std::map<std::string, std::string>> radky;
    while (csv.dalsi(pole))
        for (std::size_t i = 0; i < zahlavi.size() && i < pole.size(); ++i) radky[pole[0]][zahlavi[i]] = pole[i];
    return radky;
}

// The command's amount as the window shows it.
std::string okenni(const std::string& castka) {
    const auto c = davka::ctiCastku(castka);
    return c ? kc(*c) : "(" + castka + ")";
}

} // namespace

TEST_F(VyuctovaniHromadneTest, PaymentsTypedPerInvoiceAreSetOffInTheOrderChosenAsTheCoreAndTheCommandDo) {
    pridej({"FV-1", "200000", "31.7.2025", "", 6, ""});
    pridej({"FV-2", "200000", "31.7.2025", "", 6, ""});
    pridej({"FV-3", "100000", "15.3.2022", "10.2.2024", 6, ""});
    keDni("31.1.2026");
    zadejUhrady(0, {{"15.9.2025", "50000"}, {"30.11.2025", "100000"}});
    zadejUhrady(1, {{"15.9.2025", "3000"}});
    EXPECT_TRUE(p->sluzby.zpravy.empty()) << zpravy().front();

    // Each invoice shows its own payments.
    klikni(tabulka(), 0, ModelHromadny::Castka);
    EXPECT_EQ(prvek<QLabel>(okno, "lblUhrady")->text().toStdString(), "Úhrady faktury FV-1");
    ASSERT_EQ(okno->modelUhrad().rowCount(), 3) << "two payments and the row for the next";
    EXPECT_EQ(okno->modelUhrad().headerData(0, Qt::Horizontal).toString().toStdString(), "Datum úhrady");
    EXPECT_EQ(okno->modelUhrad().headerData(1, Qt::Horizontal).toString().toStdString(), "Částka úhrady");
    EXPECT_EQ(okno->modelUhrad().index(1, 0).data().toString().toStdString(), "30.11.2025");
    EXPECT_EQ(okno->modelUhrad().index(1, 1).data().toString().toStdString(), "100" + nb + "000,00" + nb + "Kč");
    klikni(tabulka(), 2, ModelHromadny::Castka);
    EXPECT_EQ(okno->modelUhrad().rowCount(), 1) << "FV-3 has none";
    EXPECT_EQ(bunka(0, Zaplaceno), "úhrady: 2");
    EXPECT_EQ(bunka(2, Zaplaceno), "10.2.2024");
    for (int s : sloupceVyuctovani) {
        const QString nazev = okno->model().headerData(s, Qt::Horizontal).toString();
        EXPECT_GT(tabulka()->columnWidth(s), tabulka()->fontMetrics().horizontalAdvance(nazev)) << nazev.toStdString();
    }

    // The shipped example under each order, literally.
    struct Pripad {
        int volba;
        bool naklady;
        std::vector<std::string> fv1; // Uhrazeno, Úrok celkem, Úrok uhrazen, Úrok k úhradě, Jistina k úhradě
    };
    const auto K = [](const char* t) { return nbsp(t); };
    const Pripad pripady[] = {
        {0, false, {K("150~000,00~Kč"), K("7~467,13~Kč"), K("0,00~Kč"), K("7~467,13~Kč"), K("50~000,00~Kč")}},
        {1, true, {K("150~000,00~Kč"), K("7~717,41~Kč"), K("6~588,55~Kč"), K("1~128,86~Kč"), K("57~788,55~Kč")}},
        {1, false, {}},
        {2, false, {K("150~000,00~Kč"), K("7~467,12~Kč"), K("0,00~Kč"), K("7~467,12~Kč"), K("50~000,00~Kč")}},
        {0, true, {}},
    };
    const Zapocteni poradi[] = {Zapocteni::NaJistinu, Zapocteni::Par1932Odst1, Zapocteni::Spotrebitel};
    for (const auto& x : pripady) {
        SCOPED_TRACE(std::to_string(x.volba) + (x.naklady ? " s náklady" : ""));
        zapocteni(x.volba, x.naklady);
        const auto cli = prikazem(poradi[x.volba], x.naklady);
        for (int r = 0; r < 3; ++r) {
            const std::string cislo = "FV-" + std::to_string(r + 1);
            SCOPED_TRACE(cislo);
            const auto& c = cli.at(cislo);
            // The core's statement of the same debt.
            ZadaniVyuctovani z;
            z.castka = *davka::ctiCastku(r == 2 ? "100000" : "200000");
            z.splatnost = r == 2 ? *makeDate(2022, 3, 15) : *makeDate(2025, 7, 31);
            z.keDni = *makeDate(2026, 1, 31);
            z.zapocteni = poradi[x.volba];
            z.naklady = x.naklady;
            if (r == 0) z.uhrady = {{*makeDate(2025, 9, 15), Currency::fromWhole(50000)}, {*makeDate(2025, 11, 30), Currency::fromWhole(100000)}};
            if (r == 1) z.uhrady = {{*makeDate(2025, 9, 15), Currency::fromWhole(3000)}};
            if (r == 2) z.uhrady = {{*makeDate(2024, 2, 10), z.castka}};
            test::RecordingHlaseni h;
            const auto& t = test::dodaneSazby();
            const VyuctovaniDluhu v = vyuctujDluh(z, t.repo, t.cnb, cz, h);
            ASSERT_TRUE(v.spocteno()) << v.duvod;
            Currency uhrazeno;
            for (const auto& u : z.uhrady) uhrazeno += u.castka;
            const std::vector<std::string> jadro = {kc(uhrazeno), kc(v.urokCelkem), kc(v.urokUhrazen), kc(v.urokZbyva),
                                                    kc(v.jistinaZbyva)};
            const std::vector<std::string> prikaz = {kc(uhrazeno), okenni(c.at("urok_celkem")), okenni(c.at("urok_uhrazen")),
                                                     okenni(c.at("urok_zbyva")), okenni(c.at("jistina_zbyva"))};
            std::vector<std::string> okno;
            for (int s : sloupceVyuctovani) okno.push_back(bunka(r, s));
            EXPECT_EQ(okno, jadro);
            EXPECT_EQ(okno, prikaz);
            if (r == 0 && !x.fv1.empty()) {
                EXPECT_EQ(okno, x.fv1);
            }
        }
    }

    // No costs from a consumer: the order takes the tick away and says why, as the
    // command refuses them.
    zapocteni(0, true);
    QTest::mouseClick(prvek<QRadioButton>(okno, u"optZapocteni(2)"_s), Qt::LeftButton, {}, QPoint(8, 8));
    auto* naklady = prvek<QCheckBox>(okno, "chkNaklady");
    EXPECT_FALSE(naklady->isChecked());
    EXPECT_FALSE(naklady->isEnabled());
    EXPECT_EQ(hlavni->textMsg().toStdString(), "Náhradu nákladů 1 200 Kč nelze požadovat po spotřebiteli");
    EXPECT_EQ(okno->oznameni(), hlavni->textMsg()) << "the window's notice line says it too";
    EXPECT_EQ(prikazem(Zapocteni::Spotrebitel, true).at("FV-1").at("chyba"),
              "Řádek 2: " + hlavni->textMsg().toStdString());
    EXPECT_EQ(bunka(0, UrokZbyva), nbsp("7~467,12~Kč"));
    EXPECT_TRUE(p->sluzby.zpravy.empty());

    // The small payment under § 1932 odst. 1 with the costs: 1 200,00 costs, 1 800,00
    // interest, the principal untouched; a whole payment pays the interest first, so part
    // of FV-3's principal stays owed.
    zapocteni(1, true);
    EXPECT_EQ(bunka(1, UrokUhrazen), nbsp("1~800,00~Kč"));
    EXPECT_EQ(bunka(1, JistinaZbyva), nbsp("200~000,00~Kč"));
    EXPECT_EQ(bunka(1, Dnu), "184") << "31.7.2025 to 31.1.2026, the principal still owed";
    EXPECT_EQ(bunka(2, JistinaZbyva), nbsp("23~637,67~Kč")) << "22 437,67 interest and 1 200 costs paid first";
    EXPECT_EQ(bunka(3, JistinaZbyva), nbsp("281~426,22~Kč")) << "the total row";

    // A typed statement day stays when the day changes; the figures with it.
    const std::string pred = bunka(0, UrokZbyva);
    p->sluzby.dnesek = p->sluzby.dnesek.addDays(1);
    QTest::qWait(1200);
    EXPECT_EQ(prvek<PoleDatumu>(okno, "dtpKeDni")->text().toStdString(), "31.1.2026");
    EXPECT_EQ(bunka(0, UrokZbyva), pred);

    // A day that does not exist is said in the notice line, without a box; the day stays.
    keDni("31.2.2026");
    EXPECT_EQ(okno->oznameni().toStdString(), "Zadané datum neexistuje");
    EXPECT_EQ(bunka(0, UrokZbyva), pred);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

// The payments are part of the table: written into its CSV as the column uhrady and read
// back from it, kept in the saved table for the next opening.
TEST_F(VyuctovaniHromadneTest, PaymentsGoThroughTheCsvExportAndImportAndTheSavedTable) {
    pridej({"FV-1", "200000", "31.7.2025", "", 6, ""});
    pridej({"FV-3", "100000", "15.3.2022", "10.2.2024", 6, ""});
    keDni("31.1.2026");
    zadejUhrady(0, {{"15.9.2025", "50000"}, {"30.11.2025", "100000"}});
    const QString vystup = data.path() + u"/vystup.csv"_s;
    p->sluzby.odpovedSouboru = vystup;
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdExport"), Qt::LeftButton);
    EXPECT_EQ(soubor(vystup),
              "\xEF\xBB\xBFoznaceni;castka;splatnost;zaplaceno;druh;uhrady;dny;sazba;uhrad;urok_celkem;urok_uhrazen;"
              "urok_zbyva;jistina_zbyva;naklady_zbyva;preplatek;k_uhrade;zaklad;chyba\r\n"
              "FV-1;200000,00;31.7.2025;;Zákonný úrok z prodlení;\"15.9.2025: 50000,00; 30.11.2025: 100000,00\";184;11,5;2;"
              "7467,13;0,00;7467,13;50000,00;0,00;0,00;57467,13;"
              "repo sazba ČNB 3,5 % k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.;\r\n"
              "FV-3;100000,00;15.3.2022;10.2.2024;Zákonný úrok z prodlení;;697;11,75;1;22437,67;0,00;22437,67;0,00;0,00;"
              "0,00;22437,67;repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b., nařízení vlády č. 351/2013 Sb.;\r\n");

    const QString pred = okno->textReportu();
    p->sluzby.odpovedi = {Sluzby::Odpoved::Ano}; // "Nový výpočet" asks before it empties the table
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdNovy"), Qt::LeftButton);
    ASSERT_EQ(okno->model().pocetFaktur(), 0);
    importuj(vystup);
    EXPECT_EQ(okno->textReportu().toStdString(), pred.toStdString()) << "the exported table reads back the same";
    klikni(tabulka(), 0, ModelHromadny::Castka);
    ASSERT_EQ(okno->modelUhrad().pocetUhrad(), 2);
    EXPECT_EQ(okno->modelUhrad().index(0, 0).data().toString().toStdString(), "15.9.2025");

    // A payment that cannot be read is the row's reason, said in the status line too.
    importuj(zapis("spatne.csv", "oznaceni;castka;splatnost;zaplaceno;uhrady\r\nFV-4;1000;1.3.2025;;\"1.4.2025: 10 000 Kč; 2.4.2025: abc\"\r\n"));
    ASSERT_EQ(okno->model().pocetFaktur(), 3);
    EXPECT_EQ(bunka(2, Poznamka), "Úhrada 2: Částku úhrady „abc“ nelze přečíst");
    EXPECT_EQ(hlavni->textMsg().toStdString(),
              "Načteno řádků: 1, z toho nevypočtených: 1 (Řádek 3: Úhrada 2: Částku úhrady „abc“ nelze přečíst)");
    // Corrected in the payments table, it computes.
    klikni(tabulka(), 2, ModelHromadny::Castka);
    EXPECT_EQ(prvek<QLabel>(okno, "lblUhrady")->text().toStdString(), "Úhrady faktury FV-4");
    napisDoBunky(uhrady(), 1, ModelUhrad::Castka, "500");
    EXPECT_EQ(bunka(2, Uhrazeno), nbsp("10~500,00~Kč")) << "an overpayment of 9 500 counts as paid";
    EXPECT_EQ(bunka(2, JistinaZbyva), nbsp("0,00~Kč"));
    // 1 000 Kč and 10,19 Kč of interest for 31 days at 12 % paid; the rest is the debtor's.
    EXPECT_EQ(bunka(2, Poznamka), nbsp("repo sazba ČNB 4 % k 1.1.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.; "
                                       "přeplatek 9~489,81~Kč"));

    // Both cells of a payment emptied: the payment is gone.
    klikni(uhrady(), 1, ModelUhrad::Datum);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    enter();
    klikni(uhrady(), 1, ModelUhrad::Castka);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    enter();
    POCKEJ_NA(okno->modelUhrad().pocetUhrad() == 1);
    EXPECT_EQ(okno->modelUhrad().rowCount(), 2);
    EXPECT_EQ(bunka(2, Zaplaceno), "úhrady: 1");
    EXPECT_EQ(bunka(2, Uhrazeno), nbsp("10~000,00~Kč"));

    // The next opening finds the payments in the saved table.
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdKonec"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    otevri();
    ASSERT_EQ(okno->model().pocetFaktur(), 3);
    EXPECT_EQ(bunka(0, Zaplaceno), "úhrady: 2");
    EXPECT_EQ(bunka(0, Uhrazeno), nbsp("150~000,00~Kč"));
    EXPECT_EQ(bunka(2, Zaplaceno), "úhrady: 1");
    EXPECT_EQ(prvek<PoleDatumu>(okno, "dtpKeDni")->text().toStdString(), "15.3.2026") << "a new opening states to today";

    // Delete empties the chosen cell, as in the table of invoices; both empty, the payment goes.
    klikni(tabulka(), 2, ModelHromadny::Castka);
    klikni(uhrady(), 0, ModelUhrad::Castka);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(bunka(2, Poznamka), "Úhrada 1: chybí částka úhrady");
    klikni(uhrady(), 0, ModelUhrad::Datum);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    POCKEJ_NA(okno->modelUhrad().pocetUhrad() == 0);
    EXPECT_EQ(bunka(2, Zaplaceno), "dosud neuhrazeno");
    EXPECT_EQ(okno->model().pocetFaktur(), 3) << "the invoice stays";
}

// Importing the same export again, or one that repeats invoices of the table, bills
// nothing twice: the invoices already there are left out and counted.
TEST_F(VyuctovaniHromadneTest, AnImportLeavesOutInvoicesAlreadyInTheTableAndSaysHowMany) {
    importuj(zapis("f.csv", ctyriFaktury));
    ASSERT_EQ(okno->model().pocetFaktur(), 5);
    pridej({"FV-9", "1000", "1.3.2005", "31.3.2005", 1, "8,5"});
    importuj(zapis("g.csv", "oznaceni;castka;splatnost;zaplaceno\r\n FV-1 ;100 000;15.3.2022;10.2.2024\r\n"
                            "FV-9;5;1.1.2020;1.2.2020\r\nFV-10;2000;15.3.2022;10.2.2024\r\n;3000;15.3.2022;10.2.2024\r\n"));
    EXPECT_EQ(okno->model().pocetFaktur(), 8) << "FV-10 and the row without a number";
    EXPECT_EQ(bunka(6, ModelHromadny::Cislo), "FV-10");
    EXPECT_EQ(hlavni->textMsg().toStdString(), "Načteno řádků: 2; vynecháno faktur, jejichž číslo už v tabulce je: 2");
    importuj(zapis("f.csv", ctyriFaktury));
    EXPECT_EQ(okno->model().pocetFaktur(), 8);
    EXPECT_EQ(hlavni->textMsg().toStdString(), "Načteno řádků: 0; vynecháno faktur, jejichž číslo už v tabulce je: 5");
    EXPECT_TRUE(p->sluzby.zpravy.empty());

    // The user's own table comes back whole, a number typed twice included.
    pridej({"FV-9", "2000", "1.3.2005", "31.3.2005", 1, "8,5"});
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdKonec"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    otevri();
    EXPECT_EQ(okno->model().pocetFaktur(), 9);
}

// A row whose kind the due date does not allow is computed by the kind it demands, and
// its note says which: the figures are that kind's.
TEST_F(VyuctovaniHromadneTest, ARowComputedByTheKindItsDueDateDemandsSaysSoInItsNote) {
    struct Pripad {
        Radek r;
        const char* poznamka;
    };
    const Pripad pripady[] = {
        {{"D-2026", "10000", "1.1.2026", "1.3.2026", 4, ""}, "Počítáno dle Repo sazby ČNB, splatnost od 28.4.2005"},
        {{"R-2026", "10000", "1.1.2026", "1.3.2026", 5, ""}, ""},
        {{"R-2005", "10000", "1.2.2005", "1.4.2005", 5, ""}, "Počítáno dle Diskontní sazby ČNB, splatnost před 28.4.2005"},
        {{"D-2005", "10000", "1.2.2005", "1.4.2005", 4, ""}, ""},
    };
    for (const auto& x : pripady) pridej(x.r);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(pripady[r].r.cislo.toStdString());
        EXPECT_EQ(bunka(r, Poznamka), pripady[r].poznamka);
        EXPECT_EQ(bunka(r, ModelHromadny::Druh), kalvion::davka::textDruhu(pripady[r].r.druh)) << "the kind chosen stays";
    }
    EXPECT_EQ(bunka(0, Urok), bunka(1, Urok));
    EXPECT_EQ(bunka(2, Urok), bunka(3, Urok));
    EXPECT_EQ(bunka(2, ModelHromadny::SazbaRocne), bunka(3, ModelHromadny::SazbaRocne));
    EXPECT_NE(bunka(0, Urok), "");
    EXPECT_NE(bunka(2, Urok), "");
}

// The order of the settings is the window's first choice; a consumer's order allows no costs.
TEST_F(VyuctovaniHromadneTest, TheOrderOfTheSettingsIsChosenWhenTheWindowOpens) {
    EXPECT_TRUE(prvek<QRadioButton>(okno, u"optZapocteni(0)"_s)->isChecked()) << "na jistinu until changed";
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdKonec"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        p->nastaveni.zapis(QString::fromLatin1(nastaveni::klicZapocteni), QString::fromLatin1(nastaveni::hodnotyZapocteni[i]));
        otevri();
        EXPECT_TRUE(prvek<QRadioButton>(okno, u"optZapocteni(%1)"_s.arg(i))->isChecked());
        EXPECT_EQ(okno->vypocet().zapocteni(), static_cast<Zapocteni>(i));
        EXPECT_EQ(prvek<QCheckBox>(okno, "chkNaklady")->isEnabled(), i != 2);
        pridej({"FV-1", "200000", "31.7.2025", "", 6, ""});
        keDni("31.1.2026");
        zadejUhrady(0, {{"15.9.2025", "50000"}});
        // 46 days on 200 000, then 138 on the principal left: 2 898,63 paid first under
        // § 1932 odst. 1; the consumer's payment goes to the principal.
        EXPECT_EQ(bunka(0, UrokUhrazen), i == 1 ? nbsp("2~898,63~Kč") : nbsp("0,00~Kč"));
        QTest::mouseClick(prvek<QPushButton>(okno, "cmdNovy"), Qt::LeftButton);
        QTest::mouseClick(prvek<QPushButton>(okno, "cmdKonec"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    otevri();
}

// A saved calculation of the batch brings back the payments, the order, the costs and the
// statement day: the same statement.
TEST_F(VyuctovaniHromadneTest, ASavedCalculationKeepsThePaymentsTheOrderTheCostsAndTheDay) {
    pridej({"FV-1", "200000", "31.7.2025", "", 6, ""});
    pridej({"FV-2", "1000", "15.3.2022", "10.2.2024", 6, ""});
    keDni("31.1.2026");
    zadejUhrady(0, {{"15.9.2025", "50000"}, {"30.11.2025", "100000"}});
    zapocteni(1, true);
    ASSERT_EQ(bunka(0, UrokZbyva), nbsp("1~128,86~Kč"));
    const QString report = okno->textReportu();
    const QString soubor = data.path() + u"/dluznik.kalvion"_s;
    p->sluzby.odpovedSouboru = soubor;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(soubor));
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdNovy"), Qt::LeftButton);
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdKonec"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(podokno<frmHromadny>());

    p->sluzby.odpovedSouboru = soubor;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    POCKEJ_NA(hlavni->textMsg() == u"Výpočet načten: "_s + soubor);
    okno = podokno<frmHromadny>();
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->textReportu().toStdString(), report.toStdString());
    EXPECT_TRUE(prvek<QRadioButton>(okno, u"optZapocteni(1)"_s)->isChecked());
    EXPECT_TRUE(prvek<QCheckBox>(okno, "chkNaklady")->isChecked());
    EXPECT_EQ(prvek<PoleDatumu>(okno, "dtpKeDni")->text().toStdString(), "31.1.2026");
    klikni(tabulka(), 0, ModelHromadny::Castka);
    EXPECT_EQ(okno->modelUhrad().pocetUhrad(), 2);
    EXPECT_EQ(okno->windowTitle().toStdString(), "Hromadný výpočet – dluznik.kalvion") << "opened and not changed";
    // Another order, the costs or the day is other work, until it is as saved again.
    zapocteni(0, true);
    POCKEJ_NA(okno->windowTitle().endsWith(u'*'));
    zapocteni(1, true);
    POCKEJ_NA(!okno->windowTitle().endsWith(u'*'));
    keDni("1.2.2026");
    POCKEJ_NA(okno->windowTitle().endsWith(u'*'));
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

// Ctrl+Z takes back the changes of the payments and of the table's cells in one history,
// from the last: each typed, emptied or removed payment is a step, the row's figures with
// it, from whichever of the two tables the keys come.
TEST_F(VyuctovaniHromadneTest, CtrlZTakesBackPaymentsAndCellsInTheOrderTheyWereMade) {
    pridej({"FV-1", "200000", "31.7.2025", "", 6, ""});
    keDni("31.1.2026");
    napisDoBunky(tabulka(), 0, ModelHromadny::Castka, "300000");
    zadejUhrady(0, {{"15.9.2025", "50000"}, {"30.11.2025", "100000"}});
    ASSERT_EQ(bunka(0, JistinaZbyva), nbsp("150~000,00~Kč"));
    // The first payment's amount emptied; then both cells of the second at once: it is gone.
    klikni(uhrady(), 0, ModelUhrad::Castka);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    klikni(uhrady(), 1, ModelUhrad::Datum);
    QTest::mouseClick(uhrady()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      uhrady()->visualRect(uhrady()->model()->index(1, ModelUhrad::Castka)).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    ASSERT_EQ(okno->modelUhrad().pocetUhrad(), 1);

    auto platby = [this] {
        std::vector<std::string> v;
        const QAbstractItemModel* m = uhrady()->model();
        for (int r = 0; r < okno->modelUhrad().pocetUhrad(); ++r)
            v.push_back(m->index(r, ModelUhrad::Datum).data().toString().toStdString() + "|" +
                        m->index(r, ModelUhrad::Castka).data().toString().toStdString());
        return v;
    };
    struct Krok {
        QTableView* (VyuctovaniHromadneTest::*kde)(); // the table the keys go to
        std::vector<std::string> platby;
        std::string castka, uhrazeno, jistina;
    };
    const auto T = &VyuctovaniHromadneTest::tabulka;
    const auto U = &VyuctovaniHromadneTest::uhrady;
    const std::string c300 = nbsp("300~000,00~Kč"), p50 = nbsp("50~000,00~Kč"), p100 = nbsp("100~000,00~Kč");
    const Krok kroky[] = {
        // A payment without its amount leaves the row without figures.
        {U, {"15.9.2025|", "30.11.2025|" + p100}, c300, "", ""},
        {U, {"15.9.2025|" + p50, "30.11.2025|" + p100}, c300, nbsp("150~000,00~Kč"), nbsp("150~000,00~Kč")},
        {T, {"15.9.2025|" + p50, "30.11.2025|"}, c300, "", ""},
        {U, {"15.9.2025|" + p50}, c300, p50, nbsp("250~000,00~Kč")},
        {T, {"15.9.2025|"}, c300, "", ""},
        {U, {}, c300, nbsp("0,00~Kč"), c300},
        {T, {}, nbsp("200~000,00~Kč"), nbsp("0,00~Kč"), nbsp("200~000,00~Kč")},
    };
    for (std::size_t i = 0; i < std::size(kroky); ++i) {
        const Krok& k = kroky[i];
        QTableView* kde = (this->*k.kde)();
        klikni(kde, 0, kde == uhrady() ? int{ModelUhrad::Datum} : int{ModelHromadny::Splatnost});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(platby(), k.platby) << i;
        EXPECT_EQ(bunka(0, ModelHromadny::Castka), k.castka) << i;
        EXPECT_EQ(bunka(0, Uhrazeno), k.uhrazeno) << i;
        EXPECT_EQ(bunka(0, JistinaZbyva), k.jistina) << i;
    }
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}
