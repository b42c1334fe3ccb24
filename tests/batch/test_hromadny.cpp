/*
 * Drives the batch window by keys, clicks and menu commands and checks what comes out: cell texts,
 * the status line, message boxes, the clipboard, CSV files and printouts. The fixture has the
 * window open before a test begins; rows then come from pridej, typed, or from importuj, read from
 * a CSV file in the temporary folder. p->sluzby stands for the user and the system: its answers
 * and its today are set before the action that needs them, and its records of messages, questions
 * and prints are read afterwards. The model's last row is the total, so its index is the number of
 * invoices and moves as rows come and go. The table's printout and its automatic save come with a
 * delay and are waited for with POCKEJ_NA, while the invoice is printed by the time the click
 * returns.
 */
#include "HromadnyFixture.h"
#include "ZapisCely.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

namespace {
// Rocne is the computed yearly rate, not the rate as typed, which is ModelHromadny::Sazba: 0,05
// typed for kind 0 shows as 18,25 here.
const int C = ModelHromadny::Cislo, Castka = ModelHromadny::Castka, Zaplaceno = ModelHromadny::Zaplaceno,
          Dnu = ModelHromadny::Dnu, Rocne = ModelHromadny::SazbaRocne, Urok = ModelHromadny::Urok,
          Poznamka = ModelHromadny::Poznamka;
} // namespace

// Covers the three ways to the window, its fixed texts and its help topic; the table is still
// empty, so its one row is the total.
TEST_F(HromadnyTest, OpensFromTheMenuItsButtonAndItsShortcutWithItsOwnHelp) {
    EXPECT_EQ(okno->windowTitle(), "Hromadný výpočet");
    auto* akce = hlavni->findChild<QAction*>("mnuHromadnyVypocet");
    ASSERT_TRUE(akce);
    EXPECT_EQ(akce->text(), "&Hromadný výpočet");
    EXPECT_EQ(akce->shortcut(), QKeySequence("Ctrl+H"));
    EXPECT_EQ(akce->property("helpContextId").toInt(), 130);
    const auto vypocty = hlavni->findChild<QMenu*>("mnuVypocty")->actions();
    const auto i = vypocty.indexOf(hlavni->findChild<QAction*>("mnuPostupnyVypocet"));
    // indexOf gives -1 for an action that is not in the menu, and i + 1 would then quietly point
    // at the menu's first entry.
    ASSERT_GE(i, 0);
    EXPECT_EQ(vypocty.value(i + 1), akce) << "right after the progressive calculation";
    EXPECT_EQ(prvek<QLabel>(hlavni.get(), "lblMenu(6)")->text(), "Hromadný výpočet");

    QStringList zahlavi;
    for (int s = 0; s < ModelHromadny::PocetSloupcu; ++s)
        zahlavi << okno->model().headerData(s, Qt::Horizontal).toString();
    EXPECT_EQ(zahlavi, QStringList({"Číslo faktury", "Částka", "Splatnost", "Zaplaceno", "Druh sazby", "Sazba", "Dnů",
                                    "Sazba % ročně", "Uhrazeno", "Úrok celkem", "Úrok uhrazen", "Úrok k úhradě",
                                    "Jistina k úhradě", "Poznámka"}));
    // No invoice is listed yet, but the total row is there and shows zero as money, not as an
    // empty cell.
    EXPECT_EQ(okno->model().rowCount(), 1);
    EXPECT_EQ(text(0, C), "Celkem");
    EXPECT_EQ(text(0, Urok).toStdString(), "0,00" + nb + "Kč");

    // The button and the shortcut bring the open window to the front, no second one.
    QTest::mouseClick(prvek<QToolButton>(hlavni.get(), "cmdMenu(6)"), Qt::LeftButton);
    // The shortcut is sent to the table, where the user's focus would be, so the table must let
    // Ctrl+H through to the main window.
    QTest::keyClick(tabulka(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(hlavni->oblast()->subWindowList().size(), 1);

    tabulka()->setFocus();
    QTest::keyClick(tabulka(), Qt::Key_F1);
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(p->sluzby.napovedy.empty());
    EXPECT_EQ(p->sluzby.napovedy.back().second, 130) << "F1 opens the window's topic, not the contents";
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdHelp"), Qt::LeftButton);
    EXPECT_EQ(p->sluzby.napovedy.back().second, 130);
}

// One row of each kind, and one of each rule of the statutory kind, typed key by key:
// the days and the interest are the single window's for the same inputs.
TEST_F(HromadnyTest, RowsTypedKeyByKeyGiveTheSingleWindowsFiguresForEachKindAndRule) {
    // The flag repo makes jednotlivy wait for the single window's timers before it reads the
    // figures; without the wait the labels could still hold unfinished values. An empty rocne is
    // expected where no single rate covers the whole delay.
    struct Pripad {
        Radek r;
        bool repo; // the half-year rule
        const char* rocne;
    };
    // The yearly rate is derived from the typed one: kind 0 takes 0,05 % a day, and 0,05 × 365 =
    // 18,25; kind 2 takes 0,5 and also gives 18,25, so it counts in thousandths a day. Kind 1 is
    // yearly already and stays 8,5. Kinds 4 to 6 have an empty rate, which pridej leaves untyped.
    // The Z rows differ in their due dates, which select the rule.
    const Pripad pripady[] = {
        {{"D-0", "10000", "1.3.2005", "31.3.2005", 0, "0,05"}, false, "18,25"},
        {{"D-1", "10000", "1.3.2005", "31.3.2005", 1, "8,5"}, false, "8,5"},
        {{"D-2", "1000", "1.3.2005", "11.3.2005", 2, "0,5"}, false, "18,25"},
        {{"D-3", "5000", "1.2.2020", "1.8.2020", 3, "80"}, false, "8"},
        {{"D-4", "20000", "10.1.1999", "10.6.1999", 4, ""}, false, "15"},
        {{"D-5", "48000", "10.5.2007", "20.2.2008", 5, ""}, true, ""},
        {{"Z-1998", "30000", "31.12.1998", "30.6.1999", 6, ""}, false, "15"},
        {{"Z-2007", "48000", "10.5.2007", "20.2.2008", 6, ""}, true, ""},
        {{"Z-2011", "15000", "15.8.2011", "15.2.2012", 6, ""}, false, "7,75"},
        {{"Z-2013", "15000", "15.9.2013", "15.3.2014", 6, ""}, false, "8,05"},
        {{"Z-2022", "100000", "15.3.2022", "10.2.2024", 6, ""}, false, "11,75"},
    };
    // All rows are typed before the first comparison, so the row of a case in the table is its
    // index in pripady, and earlier rows must survive the later ones being added.
    for (const auto& x : pripady) pridej(x.r);
    ASSERT_EQ(okno->model().pocetFaktur(), static_cast<int>(std::size(pripady)));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(p->sluzby.zpravy.empty()) << zpravy().front();
    for (std::size_t i = 0; i < std::size(pripady); ++i) {
        const auto& x = pripady[i];
        SCOPED_TRACE(x.r.cislo.toStdString());
        const int r = static_cast<int>(i);
        EXPECT_EQ(text(r, C).toStdString(), x.r.cislo.toStdString());
        // A note without an error is allowed for kind 6 alone, where it names the rate's source;
        // for the other kinds a text here would be the reason for a failed row.
        EXPECT_TRUE(text(r, Poznamka).isEmpty() || x.r.druh == 6) << text(r, Poznamka).toStdString();
        EXPECT_EQ(text(r, Rocne).toStdString(), x.rocne);
        QString dny, urok;
        // Opens the single window, types the same inputs and reads its labels, then makes the
        // batch window active again, so the loop can go on with the next row.
        jednotlivy(x.r, QDate::fromString(x.r.zaplaceno, u"d.M.yyyy"_s), x.repo, dny, urok);
        EXPECT_EQ(text(r, Dnu).toStdString(), dny.toStdString());
        EXPECT_EQ(text(r, Urok).toStdString(), urok.toStdString());
    }
    // Row 10 is Z-2022: 100 000 × 11,75 % × 697 / 365 = 22 437,67. The fixed amount also catches
    // an error that both windows would share.
    EXPECT_EQ(text(10, Urok).toStdString(), "22" + nb + "437,67" + nb + "Kč");
    EXPECT_EQ(text(10, Poznamka).toStdString(), "repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b., nařízení vlády č. 351/2013 Sb.");
    EXPECT_EQ(text(1, Castka).toStdString(), "10" + nb + "000,00" + nb + "Kč");
}

TEST_F(HromadnyTest, AnUnpaidInvoiceBearsInterestToTodayAndSaysSo) {
    const Radek x{"N-1", "100000", "15.3.2022", "", 6, ""};
    pridej(x);
    EXPECT_EQ(text(0, Zaplaceno).toStdString(), "dosud neuhrazeno");
    // Three years of 365 days and one of 366, because 29.2.2024 lies between, make 1461; 100 000 ×
    // 11,75 % × 1461 / 365 = 47 032,19.
    EXPECT_EQ(text(0, Dnu).toStdString(), "1461") << "15.3.2022 to the services' today, 15.3.2026";
    EXPECT_EQ(text(0, Urok).toStdString(), "47" + nb + "032,19" + nb + "Kč");
    QString dny, urok;
    // The single window is given a payment date here, so today is passed in its place to get the
    // same period.
    jednotlivy(x, p->sluzby.dnesek, false, dny, urok);
    EXPECT_EQ(text(0, Urok), urok);
    EXPECT_EQ(text(0, Dnu), dny);
    // Paid after all: the row computes to the payment day.
    zadej(0, Zaplaceno, "15.3.2023");
    EXPECT_EQ(text(0, Dnu).toStdString(), "365");
    // An empty text makes zadej select the cell's content and delete it, which turns the invoice
    // back into an unpaid one.
    zadej(0, Zaplaceno, "");
    EXPECT_EQ(text(0, Dnu).toStdString(), "1461");
    // Not due yet: no interest so far, and no error.
    pridej({"N-2", "5000", "1.1.2027", "", 6, ""});
    EXPECT_EQ(text(1, Dnu).toStdString(), "0");
    EXPECT_EQ(text(1, Urok).toStdString(), "0,00" + nb + "Kč");
    EXPECT_EQ(text(1, Poznamka).toStdString(), "bez úroku, dosud nesplatná");
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

// The window stays open over midnight, the user typing in it: the unpaid invoice's
// interest runs on to the new today, the paid one keeps its figures, and the cell being
// typed into keeps its text.
TEST_F(HromadnyTest, UnpaidRowsFollowTheDayWhileTheWindowStaysOpen) {
    // One unpaid and one paid invoice, so a change of the day must move the first and leave the
    // second alone.
    pridej({"N-1", "100000", "15.3.2022", "", 6, ""});
    pridej({"P-1", "10000", "1.3.2005", "31.3.2005", 1, "8,5"});
    ASSERT_EQ(text(0, Dnu).toStdString(), "1461");
    tabulka()->setFocus();
    tabulka()->setCurrentIndex(bunka(1, C));
    // No Enter follows, so the editor stays open with P-2 in it while the day changes beneath it.
    klavesy("P-2");
    // The editor itself is remembered; an editor closed and opened again would be another widget,
    // or would have lost the typed text.
    QWidget* bunkaVPraci = QApplication::focusWidget();
    // Set up after the typing, so what it records comes from the change of the day and not from
    // the rows being entered.
    QSignalSpy zmeny(&okno->model(), &QAbstractItemModel::dataChanged);

    // Just the clock is moved; no key, click or call tells the window, which has to notice the new
    // day by itself.
    p->sluzby.dnesek = p->sluzby.dnesek.addDays(1);
    POCKEJ_NA(text(0, Dnu) == u"1462"_s);
    // Tells whether a recorded dataChanged covers the cell. The signal carries the top left and
    // the bottom right index, both included, so one signal for a whole block counts for each cell
    // inside it.
    const auto ukazano = [&](const QModelIndex& i) {
        for (const auto& z : zmeny) {
            const QModelIndex od = z[0].toModelIndex(), po = z[1].toModelIndex();
            if (od.row() <= i.row() && i.row() <= po.row() && od.column() <= i.column() && i.column() <= po.column())
                return true;
        }
        return false;
    };
    // Row 2 is the total. The model could return new figures while the view still painted the old
    // ones, so the signal is checked as well as the text.
    EXPECT_TRUE(ukazano(bunka(0, Urok)) && ukazano(bunka(2, Urok))) << "the table is told to show the new figures";
    EXPECT_EQ(text(0, Urok).toStdString(), "47" + nb + "064,38" + nb + "Kč") << "100 000 × 11,75 % × 1462/365";
    EXPECT_EQ(text(1, Dnu).toStdString(), "30");
    EXPECT_EQ(text(1, Urok).toStdString(), "69,86" + nb + "Kč");
    // The new interest plus the paid row's unchanged one: 47 064,38 + 69,86 = 47 134,24.
    EXPECT_EQ(text(2, Urok).toStdString(), "47" + nb + "134,24" + nb + "Kč");

    EXPECT_EQ(QApplication::focusWidget(), bunkaVPraci) << "the cell's box stays open";
    // The letter must land behind the text typed before the change: an editor refilled from the
    // model by the update would not end up with P-2X.
    klavesy("X");
    enter();
    EXPECT_EQ(text(1, C).toStdString(), "P-2X");

    // A second change shows that the watch on the day goes on after it has fired once.
    p->sluzby.dnesek = p->sluzby.dnesek.addDays(1);
    POCKEJ_NA(text(0, Dnu) == u"1463"_s) << "and the next day again";
}

// Takes one row through two different errors, the refused invoice and its removal, and checks
// after each step that the good row's figures and the total hold.
TEST_F(HromadnyTest, ARowThatCannotBeComputedSaysWhyInTheRowAndTheStatusLineWithoutAMessageBox) {
    pridej({"OK-1", "10000", "1.3.2005", "31.3.2005", 1, "8,5"});
    pridej({"BAD-1", "12a", "1.3.2005", "31.3.2005", 1, "8,5"});
    // The row's note gives the bare reason, while the status line puts the row's number before it,
    // counted from 1: table row 1 is "Řádek 2".
    EXPECT_EQ(text(1, Poznamka).toStdString(), "Dlužnou částku „12a“ nelze přečíst");
    EXPECT_EQ(hlavni->textMsg().toStdString(), "Řádek 2: Dlužnou částku „12a“ nelze přečíst");
    EXPECT_TRUE(text(1, Urok).isEmpty());
    EXPECT_TRUE(p->sluzby.zpravy.empty()) << "no message box for any key typed";
    // 10 000 × 8,5 % × 30 / 365 = 69,86, the good row alone; the total's own note counts the rows
    // it leaves out.
    EXPECT_EQ(text(2, Urok).toStdString(), "69,86" + nb + "Kč") << "the total leaves the row out";
    EXPECT_EQ(text(2, Poznamka).toStdString(), "mimo součet: 1");

    // The amount is corrected first, so the message about the rate cannot be hidden behind the one
    // about the amount.
    zadej(1, Castka, "12000");
    zadej(1, ModelHromadny::Sazba, "-8,5");
    EXPECT_EQ(text(1, Poznamka).toStdString(), "Sazba musí být větší než nula");
    EXPECT_EQ(hlavni->textMsg().toStdString(), "Řádek 2: Sazba musí být větší než nula");
    EXPECT_TRUE(p->sluzby.zpravy.empty());

    // The invoice charges every listed receivable: not with a row missing.
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdTiskFa"), Qt::LeftButton);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Výpočet ještě není dokončen, nelze tisknout"});
    EXPECT_FALSE(podokno<frmFaktura>());

    // Deleting the row with Ctrl+Delete, asked first, leaves a table that computes throughout.
    tabulka()->setFocus();
    tabulka()->setCurrentIndex(bunka(1, C));
    QTest::keyClick(tabulka(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(okno->model().pocetFaktur(), 2) << "answered no";
    p->sluzby.odpovedi = {Sluzby::Odpoved::Ano};
    QTest::keyClick(tabulka(), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(p->sluzby.otazky.size(), 2u);
    EXPECT_EQ(p->sluzby.otazky[1].text, u"Odebrat vybrané řádky tabulky?"_s);
    EXPECT_EQ(okno->model().pocetFaktur(), 1);
    // With one invoice left the total has moved to row 1, and its note about omitted rows is gone.
    EXPECT_EQ(text(1, Poznamka).toStdString(), "");
}

// Goes through a full circle: a mixed CSV file is imported, a bad one refused, the table exported,
// emptied and filled again from its own export.
TEST_F(HromadnyTest, ImportKeepsEveryRecordWithItsReasonAndTheExportReadsBackTheSame) {
    // The records vary what the import takes: a blank between thousands, a quoted amount, ISO
    // dates, the kind as a number, as its name or left empty, which means the statutory one. FV-3,
    // FV-4 and FV-6 each carry a different error.
    const std::string csv = "oznaceni;castka;splatnost;zaplaceno;druh;sazba\r\n"
                            "FV-1;100 000;15.3.2022;10.2.2024;;\r\n"
                            "FV-2;\"25 000,50\";2023-06-30;2023-09-15;1;8,5\r\n"
                            "FV-3;abc;15.3.2022;10.2.2024;;\r\n"
                            "FV-4;1000;15.3.2022;10.2.2024;9;\r\n"
                            "FV-5;1000;15.3.2022;;6;\r\n"
                            "FV-6;1000;15.3.2022;10.2.2024;6;;navíc\r\n"
                            "FV-7;48000;10.5.2007;20.2.2008;Zákonný úrok z prodlení;\r\n";
    importuj(zapis("faktury.csv", csv));
    ASSERT_EQ(okno->model().pocetFaktur(), 7);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
    // Three of the seven rows fail, and the status line quotes the first of them. The number is
    // the row in the table, so FV-3 is 3 although the heading makes it the file's fourth line.
    EXPECT_EQ(hlavni->textMsg().toStdString(),
              "Načteno řádků: 7, z toho nevypočtených: 3 (Řádek 3: Dlužnou částku „abc“ nelze přečíst)");
    EXPECT_EQ(text(0, Urok).toStdString(), "22" + nb + "437,67" + nb + "Kč");
    // 25 000,50 × 8,5 % × 77 / 365 = 448,30, so the quoted decimals were read as haléře and not
    // dropped.
    EXPECT_EQ(text(1, Urok).toStdString(), "448,30" + nb + "Kč");
    EXPECT_EQ(text(3, Poznamka).toStdString(), "Neznámý druh sazby „9“");
    EXPECT_EQ(text(4, Zaplaceno).toStdString(), "dosud neuhrazeno");
    EXPECT_EQ(text(4, Urok).toStdString(), "470,32" + nb + "Kč");
    EXPECT_EQ(text(5, Poznamka).toStdString(), "Řádek má více polí než záhlaví");
    EXPECT_EQ(text(6, Urok).toStdString(), "3" + nb + "700,60" + nb + "Kč");
    EXPECT_EQ(text(6, Rocne).toStdString(), "") << "the half-year rule has no one rate";

    // A table the command cannot read: one message, the table as it was.
    importuj(zapis("spatna.csv", "oznaceni;splatnost;zaplaceno\r\nX;1.1.2020;1.2.2020\r\n"));
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Soubor nelze načíst: V záhlaví chybí sloupec castka (přijímané názvy: castka, Částka, Celkem Kč, K úhradě, Celkem)"});
    EXPECT_EQ(okno->model().pocetFaktur(), 7);

    // Row 5 is FV-6. Its error is a surplus field, for which the export has no column, so it could
    // not come back the same from the exported file.
    tabulka()->setFocus();
    tabulka()->setCurrentIndex(bunka(5, C));
    p->sluzby.odpovedi = {Sluzby::Odpoved::Ano};
    QTest::keyClick(tabulka(), Qt::Key_Delete, Qt::ControlModifier);
    const QString vystup = data.path() + u"/vystup.csv"_s;
    p->sluzby.odpovedSouboru = vystup;
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdExport"), Qt::LeftButton);
    // The text starts with the UTF-8 byte order mark. Its last escape ends before the "o", which
    // is no hexadecimal digit; a heading starting with a to f would be swallowed by it and need a
    // split literal. Failed rows leave the figures empty and carry the reason in the last column,
    // and an unpaid invoice keeps an empty zaplaceno beside its days. celkem is the debt with its
    // interest: 100 000,00 + 22 437,67 = 122 437,67.
    EXPECT_EQ(soubor(vystup),
              "\xEF\xBB\xBFoznaceni;castka;splatnost;zaplaceno;druh;dny;sazba;urok;celkem;zaklad;chyba\r\n"
              "FV-1;100000,00;15.3.2022;10.2.2024;Zákonný úrok z prodlení;697;11,75;22437,67;122437,67;"
              "repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b., nařízení vlády č. 351/2013 Sb.;\r\n"
              "FV-2;25000,50;30.6.2023;15.9.2023;% ročně;77;8,5;448,30;25448,80;;\r\n"
              "FV-3;abc;15.3.2022;10.2.2024;Zákonný úrok z prodlení;;;;;;Dlužnou částku „abc“ nelze přečíst\r\n"
              "FV-4;1000,00;15.3.2022;10.2.2024;9;;;;;;Neznámý druh sazby „9“\r\n"
              "FV-5;1000,00;15.3.2022;;Zákonný úrok z prodlení;1461;11,75;470,32;1470,32;"
              "repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b., nařízení vlády č. 351/2013 Sb.;\r\n"
              "FV-7;48000,00;10.5.2007;20.2.2008;Zákonný úrok z prodlení;286;;3700,60;51700,60;"
              "nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. 163/2005 Sb.;\r\n");
    EXPECT_EQ(hlavni->textMsg().toStdString(), "Uloženo řádků: 6");

    // The report is taken before the table is emptied; emptying it first makes sure that the rows
    // compared afterwards come from the file.
    const QString pred = okno->textReportu();
    p->sluzby.odpovedi = {Sluzby::Odpoved::Ano};
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdNovy"), Qt::LeftButton);
    EXPECT_EQ(okno->model().pocetFaktur(), 0);
    importuj(vystup);
    EXPECT_EQ(okno->textReportu().toStdString(), pred.toStdString()) << "the exported table reads back the same";
}

// Closes and opens the window twice, once with a row in it and once after cmdNovy, so an emptied
// table must come back empty and not as the older saved one.
TEST_F(HromadnyTest, TheTableComesBackAtTheNextOpeningUntilANewCalculation) {
    pridej({"T-1", "10000", "1.3.2005", "31.3.2005", 1, "8,5"});
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdKonec"), Qt::LeftButton);
    // The closed window is deleted by a posted event, which is delivered here by hand. From then
    // on okno points to a deleted window, and it may not be used before otevri sets it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(podokno<frmHromadny>());
    EXPECT_TRUE(QFile::exists(frmHromadny::souborTabulky(p->app)));
    otevri();
    ASSERT_EQ(okno->model().pocetFaktur(), 1);
    EXPECT_EQ(text(0, C).toStdString(), "T-1");
    EXPECT_EQ(text(0, Urok).toStdString(), "69,86" + nb + "Kč");

    p->sluzby.odpovedi = {Sluzby::Odpoved::Ano};
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdNovy"), Qt::LeftButton);
    EXPECT_EQ(okno->model().pocetFaktur(), 0);
    // The emptied table has to replace the saved one; if the close skipped an empty table, T-1
    // would be back at the next opening.
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdKonec"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    otevri();
    EXPECT_EQ(okno->model().pocetFaktur(), 0);
}

// The same three commands are sent with the batch window empty, with rows in it, and after a
// change to another window, to see which window answers.
TEST_F(HromadnyTest, TheMainWindowsCommandsActOnTheCalculationWorkedInLast) {
    // With no row in the table each command must refuse with its own message, in the order sent.
    spust("mnuKopirovat");
    spust("mnuTiskVypoctu");
    spust("mnuVystavitFakturu");
    EXPECT_EQ(zpravy(), (std::vector<std::string>{"Zadání nelze kopírovat, není úplné",
                                                  "Výpočet ještě není dokončen, nelze tisknout",
                                                  "Výpočet ještě není dokončen, nelze tisknout"}));
    // The messages add up over a test, so they are cleared to let the later comparison see new
    // ones alone.
    p->sluzby.zpravy.clear();
    pridej({"K-1", "10000", "1.3.2005", "31.3.2005", 1, "8,5"});
    pridej({"K-2", "1000", "15.3.2022", "", 6, ""});
    // Ctrl+C in the table copies the table, not a cell.
    tabulka()->setFocus();
    QTest::keyClick(tabulka(), Qt::Key_C, Qt::ControlModifier);
    // Tabs between the cells and CRLF after each row, with the headings first and the total last.
    // K-1's payment covers the debt and none of the interest: 10 000,00 paid, principal 0,00,
    // interest due 69,86. The total adds 69,86 + 470,32 = 540,18 and leaves the cells that cannot
    // be summed empty.
    EXPECT_EQ(p->sluzby.schranka.toStdString(),
              "Číslo faktury\tČástka\tSplatnost\tZaplaceno\tDruh sazby\tSazba\tDnů\tSazba % ročně\tUhrazeno\tÚrok celkem\t"
              "Úrok uhrazen\tÚrok k úhradě\tJistina k úhradě\tPoznámka\r\n"
              "K-1\t10" + nb + "000,00" + nb + "Kč\t1.3.2005\t31.3.2005\t% ročně\t8,5\t30\t8,5\t10" + nb + "000,00" + nb +
              "Kč\t69,86" + nb + "Kč\t0,00" + nb + "Kč\t69,86" + nb + "Kč\t0,00" + nb + "Kč\t\r\n"
              "K-2\t1" + nb + "000,00" + nb + "Kč\t15.3.2022\tdosud neuhrazeno\tZákonný úrok z prodlení\t\t1461\t11,75\t0,00" + nb +
              "Kč\t470,32" + nb + "Kč\t0,00" + nb + "Kč\t470,32" + nb + "Kč\t1" + nb + "000,00" + nb +
              "Kč\trepo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b., nařízení vlády č. 351/2013 Sb.\r\n"
              "Celkem\t11" + nb + "000,00" + nb + "Kč\t\t\t\t\t\t\t10" + nb + "000,00" + nb + "Kč\t540,18" + nb + "Kč\t0,00" + nb +
              "Kč\t540,18" + nb + "Kč\t1" + nb + "000,00" + nb + "Kč\t\r\n");

    // The single window, worked in now, is what the commands reach; then the batch again.
    spust("mnuJednotlivyVypocet");
    spust("mnuKopirovat");
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Zadání nelze kopírovat, není úplné"});
    // Emptied so that the last check cannot pass on the text copied earlier.
    p->sluzby.schranka.clear();
    spust("mnuHromadnyVypocet");
    spust("mnuKopirovat");
    EXPECT_TRUE(p->sluzby.schranka.startsWith(u"Číslo faktury\t"_s));
}

namespace {
// A printed line with its no-break blanks written as "~".
std::string nbsp(std::string t) {
    // The loop ends because nb contains no "~". It is two bytes in UTF-8, so the text grows by one
    // byte with each replacement and is searched again from its start.
    for (std::size_t i; (i = t.find('~')) != std::string::npos;) t.replace(i, 1, nb);
    return t;
}

// The pages of a printout: the index of each page's first line.
std::vector<std::size_t> strany(const TiskovyDokument& d) {
    std::vector<std::size_t> s{0};
    for (std::size_t i = 1; i < d.radky.size(); ++i)
        if (d.radky[i].novaStrana) s.push_back(i);
    return s;
}
} // namespace

// Uses the table with one unreadable amount, which must not stop the printout but move its row to
// a list of its own below the total.
TEST_F(HromadnyTest, ThePrintoutListsTheRowsWithTheirFiguresTheTotalAndTheRowsWithoutFigures) {
    importuj(zapis("f.csv", ctyriFaktury));
    // Stands for the print dialog's answer and comes out as the number of copies.
    p->sluzby.odpovedDialogu = 2;
    spust("mnuTiskVypoctu");
    POCKEJ_NA(!p->sluzby.tisky.empty());
    const auto& d = p->sluzby.tisky[0];
    EXPECT_EQ(d.kopie, 2);
    EXPECT_EQ(d.pismo, "Courier New CE");
    const std::string hvezdy(83, '*'), cara(83, '-');
    // The total adds the four computed rows: 100 000 + 25 000,50 + 1 000 + 48 000 = 174 000,50,
    // and 22 437,67 + 448,30 + 470,32 + 3 700,60 = 27 056,89. FV-7 has no one rate, so its column
    // reads 2T REPO. FV-3 keeps its table row number 3 in the list below.
    EXPECT_EQ(radkyTisku(), (std::vector<std::string>{
                                "", "", "",
                                "     Podklady pro výpočet úroku z prodlení", "",
                                "     " + hvezdy, "",
                                "     Faktura číslo           Částka Splatná    Uhrazená     Dnů  Sazba % Úrok z prod.",
                                "     " + cara,
                                nbsp("     FV-1             100~000,00~Kč 15.3.2022  10.2.2024    697    11,75 22~437,67~Kč"),
                                nbsp("     FV-2              25~000,50~Kč 30.6.2023  15.9.2023     77      8,5 448,30~Kč"),
                                nbsp("     FV-5               1~000,00~Kč 15.3.2022  neuhrazeno  1461    11,75 470,32~Kč"),
                                nbsp("     FV-7              48~000,00~Kč 10.5.2007  20.2.2008    286  2T REPO 3~700,60~Kč"),
                                "     " + cara,
                                nbsp("     Celkem           174~000,50~Kč                                      27~056,89~Kč"),
                                "     " + hvezdy,
                                "",
                                "     Bez výsledku (nejsou v součtu):",
                                "     Řádek 3    FV-3           Dlužnou částku „abc“ nelze přečíst"}));
    EXPECT_EQ(strany(d).size(), 1u);
}

// 200 rows need three pages; the test walks them page by page and checks the length, the repeated
// header and that no item is lost or printed twice.
TEST_F(HromadnyTest, ALongPrintoutGoesOnOnFurtherPagesUnderItsHeader) {
    importuj(zapis("f.csv", mnohoFaktur(200)));
    ASSERT_EQ(okno->model().pocetFaktur(), 200);
    spust("mnuTiskVypoctu");
    POCKEJ_NA(!p->sluzby.tisky.empty());
    const auto& d = p->sluzby.tisky[0];
    const auto s = strany(d);
    ASSERT_EQ(s.size(), 3u);
    const auto radky = radkyTisku();
    // Runs on across the pages, so the items must stand in the order of the table from F-1 to
    // F-200.
    std::size_t polozek = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A page ends where the next begins, the last one at the end of the document.
        const std::size_t konec = i + 1 < s.size() ? s[i + 1] : radky.size();
        EXPECT_LE(konec - s[i], static_cast<std::size_t>(radkuNaStranu)) << "page " << i + 1;
        if (i > 0) {
            EXPECT_EQ(radky[s[i]], radky[7]) << "the header heads page " << i + 1;
            EXPECT_EQ(radky[s[i] + 1], radky[8]);
        }
        for (std::size_t j = s[i]; j < konec; ++j)
            if (radky[j].starts_with("     F-")) {
                // The blank at the end keeps F-1 from matching F-10 or F-100.
                const std::string cislo = "F-" + std::to_string(++polozek) + " ";
                EXPECT_EQ(radky[j].substr(5, cislo.size()), cislo);
            }
    }
    EXPECT_EQ(polozek, 200u);
    // The line before the last, because a rule closes the table; with all rows computed, no list
    // of rows without results follows.
    EXPECT_TRUE(radky[radky.size() - 2].starts_with("     Celkem")) << "the total ends the last page";
}

// Follows one invoice from the batch table to its QR code: the unreadable row is removed, the
// customer filled in, the compensation added and the printed lines and the code compared.
TEST_F(HromadnyTest, TheInvoiceListsEachInvoiceChargesTheCompensationPerInvoiceAndPaysByQrTheTotal) {
    importuj(zapis("f.csv", ctyriFaktury));
    tabulka()->setFocus();
    // Row 2 is FV-3 with the unreadable amount; while it is listed, the invoice would be refused.
    tabulka()->setCurrentIndex(bunka(2, C));
    p->sluzby.odpovedi = {Sluzby::Odpoved::Ano};
    QTest::keyClick(tabulka(), Qt::Key_Delete, Qt::ControlModifier);
    p->mp.strBanka = "19-2000145399/0800";
    p->mp.strTextRadku = "Vyúčtování úroku z prodlení";
    spust("mnuVystavitFakturu");
    auto* f = podokno<frmFaktura>();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->hromadna());
    // The box gives its no-break blanks back as blanks.
    EXPECT_EQ(prvek<QPlainTextEdit>(f, "txtTextFaktury")->toPlainText().toStdString(),
              "Vyúčtování úroku z prodlení\t27 056,89 Kč");
    // The checks of the invoice window, as for every invoice.
    QTest::mouseClick(prvek<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Nejsou vyplněny povinné položky faktury: Název odběratele, Ulice "
                                                 "odběratele, Obec odběratele,\rvraťte se prosím k zadání"});
    // Also types 14 due days, from which the code's date follows: 15.3.2026 + 14 days = 29.3.2026.
    odberatel(f, "2026017");
    auto* nahrada = prvek<QCheckBox>(f, "chkNahrada");
    nahrada->setFocus();
    QTest::keyClick(nahrada, Qt::Key_Space);
    ASSERT_TRUE(nahrada->isChecked());
    QTest::mouseClick(prvek<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto radky = radkyTisku();
    const std::string zahlavi =
        "    |Faktura číslo        Částka  Splatná     Uhrazená     Dnů  Sazba %     Úrok z prod. |";
    // The items are found by their header, so the check does not depend on how many lines the
    // supplier and customer take above it; the ASSERT after it keeps od from being used when the
    // header is missing.
    const auto od = std::find(radky.begin(), radky.end(), zahlavi);
    ASSERT_NE(od, radky.end());
    // Each line names its rate kind, the statutory one with its regulation; an unpaid invoice the day its interest was counted to. The amounts stand
    // right-aligned, two blanks at least between the columns.
    EXPECT_EQ(std::vector<std::string>(od, od + 19), (std::vector<std::string>{
        zahlavi,
        nbsp("    |FV-1          100~000,00~Kč  15.3.2022   10.2.2024    697    11,75     22~437,67~Kč |"),
        "    |  Zákonný úrok z prodlení, nařízení vlády č. 351/2013 Sb.                           |",
        nbsp("    |FV-2           25~000,50~Kč  30.6.2023   15.9.2023     77      8,5        448,30~Kč |"),
        "    |  Úroková sazba 8,5 % ročně                                                         |",
        nbsp("    |FV-5            1~000,00~Kč  15.3.2022   neuhrazeno  1461    11,75        470,32~Kč |"),
        "    |  Zákonný úrok z prodlení, nařízení vlády č. 351/2013 Sb.                           |",
        "    |  Úrok vyčíslen ke dni 15.3.2026, dále běží až do zaplacení                         |",
        nbsp("    |FV-7           48~000,00~Kč  10.5.2007   20.2.2008    286  2T REPO      3~700,60~Kč |"),
        "    |  Zákonný úrok z prodlení, nařízení vlády č. 142/1994 Sb.                           |",
        "    |  ve znění nařízení vlády č. 163/2005 Sb.                                           |",
        "    |                                                                                    |",
        nbsp("    |Vyúčtování úroku z prodlení                                            27~056,89~Kč |"),
        // FV-7's delay began in 2007, before the compensation existed.
        nbsp("    |Náhrada nákladů spojených s uplatněním pohledávek (3 × 1 200 Kč)        3~600,00~Kč |"),
        nbsp("    |Celkem k úhradě                                                        30~656,89~Kč |"),
        "    |------------------------------------------------------------------------------------|",
        "    |                                                                                    |",
        "    |Úhradu proveďte na číslo účtu                                                       |",
        "    |19-2000145399/0800                                                                  |"}));
    EXPECT_EQ(radky.size(), 63u) << "as long as the single invoice";
    const auto& d = p->sluzby.tisky[0];
    ASSERT_EQ(d.qr.size(), 1u);
    // The account 19-2000145399/0800 stands in the code as an IBAN: after CZ and the check digits
    // come the bank's 0800, the prefix padded to 000019 and 2000145399. The printed total, the due
    // date and the invoice number must appear in it unchanged.
    EXPECT_EQ(d.qr[0].matice,
              kalvion::qrKod("SPD*1.0*ACC:CZ6508000000192000145399*AM:30656.89*CC:CZK*DT:20260329*X-VS:2026017"
                             "*MSG:Úrok z prodlení"))
        << "the code pays the total with the compensation, due in 14 days";
    // Closing the batch's invoice spends nothing: the table stays for the next invoice.
    QTest::mouseClick(prvek<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The pointer is compared, not just the presence of a window: a batch window closed and opened
    // anew would be a different object.
    EXPECT_EQ(podokno<frmHromadny>(), okno);
    EXPECT_EQ(okno->model().pocetFaktur(), 4);
}

// 150 items run over at least one page break; each page is checked for its title, its frame and
// its header, and the items are counted through.
TEST_F(HromadnyTest, ALongInvoiceGoesOnOnFurtherPagesUnderTheItemHeader) {
    importuj(zapis("f.csv", mnohoFaktur(150)));
    p->mp.strBanka = nastaveni::vychoziBanka; // as a first run leaves it
    spust("mnuVystavitFakturu");
    auto* f = podokno<frmFaktura>();
    ASSERT_TRUE(f);
    odberatel(f, "2026018");
    QTest::mouseClick(prvek<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto& d = p->sluzby.tisky[0];
    const auto s = strany(d);
    ASSERT_GE(s.size(), 2u);
    const auto radky = radkyTisku();
    const std::string zahlavi =
        "    |Faktura číslo        Částka  Splatná     Uhrazená     Dnů  Sazba %     Úrok z prod. |";
    // The frame's inside is 84 characters wide; this rule closes the box at the foot of one page
    // and opens it at the top of the next.
    const std::string pravitko = "    |" + std::string(84, '-') + "|";
    std::size_t polozek = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t konec = i + 1 < s.size() ? s[i + 1] : radky.size();
        EXPECT_LE(konec - s[i], static_cast<std::size_t>(radkuNaStranu)) << "page " << i + 1;
        // Every page names the invoice and gives its number of all pages.
        const std::string strana = "Strana " + std::to_string(i + 1) + " z " + std::to_string(s.size());
        // The width is written as a number because size() counts bytes and the accented letters
        // take two.
        const std::string titulek = "        Penalizační faktura číslo : 2026018"; // 43 characters
        // The page number ends at character 90: for "Strana 1 z 2", which has 12 characters, 90 -
        // 43 - 12 = 35 blanks stand between. The title is the third line of the first page, but
        // the first line of a further one.
        EXPECT_EQ(radky[i > 0 ? s[i] : 2], titulek + std::string(90 - 43 - strana.size(), ' ') + strana);
        if (i > 0) {
            EXPECT_EQ(radky[s[i] + 1], pravitko) << "page " << i + 1 << " opens its box";
            EXPECT_EQ(radky[s[i] + 2], zahlavi) << "under the item header";
            // The line just before a page's first is the last of the page before it.
            EXPECT_EQ(radky[s[i] - 1], pravitko) << "page " << i << " closes its box";
        }
        for (std::size_t j = s[i]; j < konec; ++j)
            if (radky[j].starts_with("    |F-")) {
                // The count goes on over the page break, so an item dropped or repeated there
                // breaks the sequence.
                const std::string cislo = "F-" + std::to_string(++polozek) + " ";
                EXPECT_EQ(radky[j].substr(5, cislo.size()), cislo);
            }
    }
    EXPECT_EQ(polozek, 150u);
    // The settings' first-run text in place of the account is no account to pay to.
    for (const auto& r : radky) EXPECT_EQ(r.find("Úhradu proveďte"), std::string::npos) << r;
    // Checked apart from the label above, so the placeholder cannot slip in elsewhere in the
    // printout either.
    for (const auto& r : radky) EXPECT_EQ(r.find(nastaveni::vychoziBanka), std::string::npos) << r;
}

// Forty-five invoices of one debtor whose name, street and town take the 60 characters
// their fields allow, invoiced under a number with letters: every page names the
// invoice and its page, the customer's lines wrap in their column, none passes the frame.
TEST_F(HromadnyTest, FortyFiveInvoicesOfALongNamedDebtorOnNumberedPages) {
    importuj(zapis("f.csv", mnohoFaktur(45)));
    p->mp.strBanka = "19-2000145399/0800";
    spust("mnuVystavitFakturu");
    auto* f = podokno<frmFaktura>();
    ASSERT_TRUE(f);
    const QString nazev = u"Velkoobchod stavebninami a železářským zbožím Novák a.s. 123"_s;
    const QString ulice = u"Průmyslová zóna Jih, hala 12, Nádražní 1234/56, vjezd z boku"_s;
    const QString obec = u"Frýdek-Místek, Místek, část obce Zelinkovice u Frýdku-Místku"_s;
    // size() counts UTF-16 units, which equal characters for these accented letters; a changed
    // sample text that no longer fills the field stops the test here.
    for (const QString* t : {&nazev, &ulice, &obec}) ASSERT_EQ(t->size(), 60);
    // Types the postcode too, field 4, which the fixture's odberatel leaves out.
    const std::pair<int, QString> pole[] = {{0, u"FA-2026/45"_s}, {1, nazev}, {2, ulice}, {3, obec}, {4, u"73801"_s}, {14, u"14"_s}};
    for (const auto& [i, t] : pole) napis(prvek(f, u"txtFaktura(%1)"_s.arg(i)), t);
    ASSERT_EQ(prvek<QLineEdit>(f, u"txtFaktura(1)"_s)->text(), nazev) << "the field takes all 60 characters";
    QTest::mouseClick(prvek<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto& d = p->sluzby.tisky[0];
    const auto s = strany(d);
    ASSERT_EQ(s.size(), 2u);
    const auto radky = radkyTisku();
    const std::string titulek = "        Penalizační faktura číslo : FA-2026/45"; // 46 characters
    // 46 + 32 + 12 = 90, the same right edge as the frame.
    EXPECT_EQ(radky[2], titulek + std::string(32, ' ') + "Strana 1 z 2");
    EXPECT_EQ(radky[s[1]], titulek + std::string(32, ' ') + "Strana 2 z 2");
    EXPECT_EQ(radky[4], "    |" + std::string(84, ' ') + "|") << "a number with letters is no variable symbol";
    // The customer's side of the box, read line by line down to its closing rule, gives
    // each value whole: wrapped at blanks, nothing cut.
    std::string odberatel;
    // Starts at the first line compared on the customer's side. The loop also stops at the end of
    // the document, so a missing rule shows in the bound checked after it and not as a read past
    // the lines.
    std::size_t i = 10;
    for (; i < radky.size() && radky[i] != "    |" + std::string(84, '-') + "|"; ++i) {
        const std::string& r = radky[i];
        // The search starts at 6, past the frame's left bar at 4, and so finds the bar between the
        // supplier and the customer; rfind gives the right frame. These are byte positions, but
        // both come from the same string, so accents do no harm.
        const std::size_t bar = r.find('|', 6);
        std::string cast = r.substr(bar + 1, r.rfind('|') - bar - 1);
        odberatel += " " + cast;
    }
    EXPECT_LT(i, 20u);
    // Splitting into words and joining them by single blanks removes the padding and the line
    // breaks, so the comparison does not depend on where the text was wrapped.
    std::string slova;
    std::istringstream in(odberatel);
    for (std::string w; in >> w;) slova += (slova.empty() ? "" : " ") + w;
    EXPECT_EQ(slova, (nazev + u" "_s + ulice + u" 73801 "_s + obec).toStdString());
    // Counts characters in UTF-8 by passing over the continuation bytes, whose top two bits are
    // 10: "č" is two bytes and counts once, as does a no-break blank.
    auto znaku = [](const std::string& t) { return std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }); };
    std::size_t polozek = 0, nevycisleno = 0;
    // Begins below the first page's title and leaves out the last line; the lines in between
    // belong to the frame, apart from the second page's title, which is passed over.
    for (std::size_t i = 3; i + 1 < radky.size(); ++i) {
        if (std::find(s.begin(), s.end(), i) != s.end()) continue; // the title of page 2
        EXPECT_EQ(znaku(radky[i]), 90) << i << ": " << radky[i];
        EXPECT_EQ(radky[i].substr(4, 1), "|") << i;
        if (radky[i].starts_with("    |F-")) ++polozek;
        if (radky[i].find("Úrok vyčíslen") != std::string::npos) ++nevycisleno;
    }
    EXPECT_EQ(polozek, 45u);
    EXPECT_EQ(nevycisleno, 0u) << "every invoice is paid";
    Vytisk v = vytiskniDoPdf(d, u"hromadna-faktura-45"_s);
    EXPECT_EQ(v.stran, 2);
}

// A total beyond what a QR Platba carries is paid by the account alone, and the invoice says why.
TEST_F(HromadnyTest, ATotalBeyondTheQrPlatbaSaysSoWhereTheCodeWouldStand) {
    // The interest is added to 100 000 000 of debt here, yet the invoice charges the interest
    // alone, and that too exceeds the limit of 9 999 999,99: 100 000 000 × 11,75 % × 697 / 365 is
    // about 22,4 million.
    importuj(zapis("f.csv", "oznaceni;castka;splatnost;zaplaceno\r\nV-1;100000000;15.3.2022;10.2.2024\r\n"));
    p->mp.strBanka = "19-2000145399/0800";
    spust("mnuVystavitFakturu");
    auto* f = podokno<frmFaktura>();
    ASSERT_TRUE(f);
    odberatel(f, "2026019");
    QTest::mouseClick(prvek<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    EXPECT_TRUE(p->sluzby.tisky[0].qr.empty());
    const auto radky = radkyTisku();
    // The account has 18 characters and 66 blanks fill the 84 of the frame; the reason must stand
    // on the very next line, 46 characters with 38 blanks.
    const auto ucet = std::find(radky.begin(), radky.end(), "    |19-2000145399/0800" + std::string(66, ' ') + "|");
    ASSERT_NE(ucet, radky.end());
    EXPECT_EQ(*(ucet + 1), "    |QR Platba nelze pro částku nad 9 999 999,99 Kč" + std::string(38, ' ') + "|");
    EXPECT_EQ(radky.size(), 63u) << "as long as the single invoice";
}

// On paper: the invoice of the batch reads in a banking app as the payment of its total,
// and a long one takes more than one sheet; the long printout as well.
TEST_F(HromadnyTest, ThePrintedInvoiceAndPrintoutReadBackFromPaper) {
    // Prints four documents in a fixed order, on which the indexes into tisky rest: the short
    // table, its invoice, the long invoice and the long table.
    importuj(zapis("f.csv", ctyriFaktury));
    tabulka()->setFocus();
    tabulka()->setCurrentIndex(bunka(2, C));
    p->sluzby.odpovedi = {Sluzby::Odpoved::Ano};
    QTest::keyClick(tabulka(), Qt::Key_Delete, Qt::ControlModifier);
    p->mp.strBanka = "19-2000145399/0800";
    spust("mnuTiskVypoctu");
    POCKEJ_NA(!p->sluzby.tisky.empty());
    EXPECT_EQ(vytiskniDoPdf(p->sluzby.tisky[0], u"hromadny-vypocet"_s).stran, 1);

    spust("mnuVystavitFakturu");
    auto* f = podokno<frmFaktura>();
    ASSERT_TRUE(f);
    odberatel(f, "2026017");
    prvek<QCheckBox>(f, "chkNahrada")->setChecked(true);
    QTest::mouseClick(prvek<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 2u);
    // The PDF is read back, so v.qr is the text decoded from the printed code, compared with the
    // payment of 30 656,89 due on 29.3.2026.
    const Vytisk v = vytiskniDoPdf(p->sluzby.tisky[1], u"hromadna-faktura"_s);
    EXPECT_EQ(v.stran, 1);
    EXPECT_EQ(v.qr.toStdString(),
              "SPD*1.0*ACC:CZ6508000000192000145399*AM:30656.89*CC:CZK*DT:20260329*X-VS:2026017*MSG:Úrok z prodlení");
    EXPECT_GE(v.sirkaMm, 30.0);

    QTest::mouseClick(prvek<QPushButton>(f, "cmdKonec"), Qt::LeftButton);
    // The four earlier invoices are cleared away with a yes to the question, so the next printouts
    // hold the 150 new rows alone.
    p->sluzby.odpovedi = {Sluzby::Odpoved::Ano};
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdNovy"), Qt::LeftButton);
    importuj(zapis("m.csv", mnohoFaktur(150)));
    spust("mnuVystavitFakturu");
    // The earlier invoice window was closed, so f is looked up again before anything is typed into
    // it.
    f = podokno<frmFaktura>();
    ASSERT_TRUE(f);
    odberatel(f, "2026018");
    QTest::mouseClick(prvek<QPushButton>(f, "cmdTisk"), Qt::LeftButton);
    ASSERT_EQ(p->sluzby.tisky.size(), 3u);
    // Each page of the printout on a sheet of its own.
    EXPECT_EQ(vytiskniDoPdf(p->sluzby.tisky[2], u"hromadna-faktura-150"_s).stran, static_cast<int>(strany(p->sluzby.tisky[2]).size()));
    EXPECT_GE(strany(p->sluzby.tisky[2]).size(), 2u);
    spust("mnuTiskVypoctu");
    // The table's printout arrives later than the command returns; the wait is for the fourth
    // entry, since the list is not empty by now.
    POCKEJ_NA(p->sluzby.tisky.size() == 4u);
    EXPECT_EQ(vytiskniDoPdf(p->sluzby.tisky[3], u"hromadny-vypocet-150"_s).stran, static_cast<int>(strany(p->sluzby.tisky[3]).size()));
    EXPECT_EQ(strany(p->sluzby.tisky[3]).size(), 2u);
}

// The batch window computes as the command does: a half haléř of the debt with its
// interest goes up, and an invoice paid on its due date bears no interest and no reproach.
TEST_F(HromadnyTest, AHalfHalerGoesUpAndAnInvoicePaidInTimeBearsNoInterest) {
    // 182,50 × 1 % × 1 / 365 is exactly 0,005, the half that must go up to 0,01. The year 2020 is
    // a leap year, but the divisor stays 365: with 366 the result would lie below the half and
    // give 0,00.
    pridej({"T-1", "182,5", "1.1.2020", "2.1.2020", 1, "1"});
    pridej({"T-2", "5000", "15.3.2022", "15.3.2022", 6, ""});
    EXPECT_EQ(text(0, Urok).toStdString(), "0,01" + nb + "Kč");
    EXPECT_EQ(text(1, Dnu).toStdString(), "0");
    EXPECT_EQ(text(1, Urok).toStdString(), "0,00" + nb + "Kč");
    // Unlike an invoice not yet due, one paid on its due date gets no note.
    EXPECT_EQ(text(1, Poznamka).toStdString(), "");
    EXPECT_TRUE(p->sluzby.zpravy.empty());
    const QString vystup = data.path() + u"/vystup.csv"_s;
    p->sluzby.odpovedSouboru = vystup;
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdExport"), Qt::LeftButton);
    // The debt with the unrounded interest is 182,505 and goes up to 182,51. T-2 has zero days and
    // therefore no rate, yet its error column is empty because the row did compute.
    EXPECT_EQ(soubor(vystup),
              "\xEF\xBB\xBFoznaceni;castka;splatnost;zaplaceno;druh;dny;sazba;urok;celkem;zaklad;chyba\r\n"
              "T-1;182,50;1.1.2020;2.1.2020;% ročně;1;1;0,01;182,51;;\r\n"
              "T-2;5000,00;15.3.2022;15.3.2022;Zákonný úrok z prodlení;0;;0,00;5000,00;;\r\n");
}

// A cell's text quoted in the status line, or in any label of the program, is text.
TEST_F(HromadnyTest, MarkupTypedIntoACellIsNoMarkupInTheStatusLine) {
    // The markup is refused as an amount and quoted in the message in full; were it interpreted,
    // the tags would vanish from what the user sees.
    pridej({"X", "<b>1</b><img src=\"/tmp/xpng\">", "1.3.2005", "31.3.2005", 1, "8,5"});
    EXPECT_EQ(hlavni->textMsg().toStdString(), "Řádek 1: Dlužnou částku „<b>1</b><img src=\"/tmp/xpng\">“ nelze přečíst");
    int videt = 0;
    for (const QLabel* l : hlavni->findChildren<QLabel*>()) {
        if (!l->isVisible()) continue; // a label is made plain when it is first shown
        ++videt;
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
    }
    // Without this count the loop would also pass if it had met no visible label.
    EXPECT_GT(videt, 3);
}

// A program killed with the window open keeps the table as typed a moment before.
TEST_F(HromadnyTest, AnEditIsInItsFileWhileTheWindowStaysOpen) {
    pridej({"T-1", "10000", "1.3.2005", "31.3.2005", 1, "8,5"});
    const QString tabulkaNaDisku = frmHromadny::souborTabulky(p->app);
    // The file is polled until the save made in the background has happened. The row is searched
    // with its days and interest, so the saved line already holds the computed figures.
    POCKEJ_NA(soubor(tabulkaNaDisku).find("T-1;10000,00;1.3.2005;31.3.2005;% ročně;30;8,5;69,86;") != std::string::npos);
    zadej(0, ModelHromadny::Cislo, "T-2");
    POCKEJ_NA(soubor(tabulkaNaDisku).find("T-2;") != std::string::npos);
    // The new content replaces the old; a save that appended would leave both names in the file.
    EXPECT_EQ(soubor(tabulkaNaDisku).find("T-1;"), std::string::npos);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

// A full or read-only device: the standard message naming the file, once, the rows in
// the window, and the file as it was.
TEST_F(HromadnyTest, AFailedSaveSaysSoOnceAndKeepsTheRowsAndTheOldFile) {
    pridej({"T-1", "10000", "1.3.2005", "31.3.2005", 1, "8,5"});
    const QString tabulkaNaDisku = frmHromadny::souborTabulky(p->app);
    // The first save has to be finished before its content is kept for comparison and before the
    // fault is switched on; otherwise there would be no old file to preserve.
    POCKEJ_NA(soubor(tabulkaNaDisku).find("T-1;") != std::string::npos);
    const std::string pred = soubor(tabulkaNaDisku);
    // Makes the writer's step named "potvrd" fail while the other steps go through. The hook is
    // global, so it has to be set back to nullptr, or later writes would fail too.
    zapis::vlozenaChyba = [](std::string_view krok, const QString&) { return krok == "potvrd"; };
    pridej({"T-2", "20000", "1.3.2005", "31.3.2005", 1, "8,5"});
    POCKEJ_NA(!p->sluzby.zpravy.empty());
    const std::string chyba = "Chyba 75 (Chyba přístupu k cestě nebo souboru) v proceduře\r\n(uloz) of (frmHromadny).\r\n" +
                              QDir::toNativeSeparators(tabulkaNaDisku).toStdString();
    EXPECT_EQ(zpravy(), std::vector<std::string>{chyba});
    zadej(1, ModelHromadny::Cislo, "T-3");
    // Leaves time for a save after the edit to be tried and to fail, so that a second message
    // would have come by now.
    QTest::qWait(1500);
    EXPECT_EQ(zpravy().size(), 1u) << "said once, not at every edit";
    EXPECT_EQ(okno->model().pocetFaktur(), 2);
    EXPECT_EQ(soubor(tabulkaNaDisku), pred);
    // Closing tries once more and says so again; once the device takes it, the table is kept.
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdKonec"), Qt::LeftButton);
    EXPECT_EQ(zpravy(), (std::vector<std::string>{chyba, chyba}));
    // Lifted before the window is opened again, so the edit to T-9 can be saved and shows that
    // saving works again after the failures.
    zapis::vlozenaChyba = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p->sluzby.zpravy.clear();
    otevri();
    EXPECT_EQ(okno->model().pocetFaktur(), 1) << "the old file";
    zadej(0, ModelHromadny::Cislo, "T-9");
    POCKEJ_NA(soubor(tabulkaNaDisku).find("T-9;") != std::string::npos);
}

// What the program cannot read is put aside, never deleted nor written over.
TEST_F(HromadnyTest, AnUnreadableSavedTableIsPutAsideAndTheUserToldWhere) {
    // The window is closed first, because an open one could save its own table over the file
    // prepared below.
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdKonec"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString tabulkaNaDisku = frmHromadny::souborTabulky(p->app);
    const std::string smeti = "oznaceni;splatnost;zaplaceno\r\nnesmysl\r\n";
    zapis("hromadny-vypocet.csv", smeti);
    // The first name for a file put aside is taken, so the unreadable table has to go to "-2" and
    // leave this older one as it is.
    zapis("hromadny-vypocet.csv.poskozeny", "starší");
    otevri();
    const QString stranou = tabulkaNaDisku + u".poskozeny-2"_s;
    EXPECT_EQ(zpravy(), std::vector<std::string>{
                            "Uloženou tabulku hromadného výpočtu nelze načíst: V záhlaví chybí sloupec castka (přijímané názvy: castka, Částka, Celkem Kč, K úhradě, Celkem)\r\n"
                            "Soubor je odložen jako " + QDir::toNativeSeparators(stranou).toStdString() +
                            ", tabulka začíná prázdná."});
    EXPECT_EQ(soubor(stranou), smeti);
    EXPECT_EQ(soubor(tabulkaNaDisku + u".poskozeny"_s), "starší");
    // A new table is saved under the usual name afterwards; the file put aside must not change
    // with it.
    pridej({"T-1", "10000", "1.3.2005", "31.3.2005", 1, "8,5"});
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdKonec"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(soubor(stranou), smeti);
    EXPECT_NE(soubor(tabulkaNaDisku).find("T-1;"), std::string::npos);
}

// An amount or a rate beyond the range of money is the row's error, shown and saved as typed.
TEST_F(HromadnyTest, AnAmountBeyondMoneysRangeIsTheRowsErrorNotACrash) {
    // Both values are out of range at once: an amount of twenty digits and a rate with an
    // exponent. The cells keep the typed text, so the user can correct it.
    pridej({"X", "99999999999999999999", "1.3.2005", "31.3.2005", 1, "1e39"});
    EXPECT_EQ(text(0, Castka).toStdString(), "99999999999999999999");
    EXPECT_EQ(text(0, ModelHromadny::Sazba).toStdString(), "1e39");
    EXPECT_EQ(text(0, Poznamka).toStdString(), "Přetečení: částka nebo úrok je mimo rozsah");
    const QString vystup = data.path() + u"/vystup.csv"_s;
    p->sluzby.odpovedSouboru = vystup;
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdExport"), Qt::LeftButton);
    // The days, the interest and the sum are empty, while the rate stays as typed in its column;
    // of the reason just the beginning is compared.
    EXPECT_NE(soubor(vystup).find("X;99999999999999999999;1.3.2005;31.3.2005;% ročně;;1e39;;;;Přetečení"),
              std::string::npos)
        << soubor(vystup);
}

// The saved table keeps an amount as exact as money holds it, not rounded to the haléř.
TEST_F(HromadnyTest, AnAmountOfFourPlacesIsSavedWhole) {
    // Rounded to the haléř the amount would be 1000,01, and the table would come back with a
    // different debt.
    pridej({"Y", "1000,0051", "1.3.2005", "31.3.2005", 1, "8,5"});
    const QString vystup = data.path() + u"/vystup.csv"_s;
    p->sluzby.odpovedSouboru = vystup;
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdExport"), Qt::LeftButton);
    EXPECT_NE(soubor(vystup).find("Y;1000,0051;1.3.2005;"), std::string::npos) << soubor(vystup);
}

// An export's sum line at its end is left out of the table, and the status line says so.
TEST_F(HromadnyTest, TheExportsSumLineIsLeftOut) {
    // The import also takes Czech headings, an amount with its currency, blanks inside a date and
    // a date with slashes. Read correctly, they give 10 000 × 8,5 % × 30 / 365 = 69,86; the sum
    // line taken as an invoice would have made a second row.
    importuj(zapis("export.csv", "Číslo faktury;Částka;Datum splatnosti;Datum úhrady;Druh sazby;Sazba\r\n"
                                 "FV-1;\"10 000,00 Kč\";1. 3. 2005;31/03/2005;1;8,5\r\nCelkem;10 000,00;;;;\r\n"));
    ASSERT_EQ(okno->model().pocetFaktur(), 1);
    EXPECT_EQ(text(0, Urok).toStdString(), "69,86" + nb + "Kč");
    // Here the line is counted in the file with its heading: the heading is 1, FV-1 is 2 and the
    // sum is 3.
    EXPECT_EQ(hlavni->textMsg().toStdString(), "Načteno řádků: 1; řádek 3 se součtem faktur vynechán");
}
