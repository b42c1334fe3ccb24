// The batch table under the user's keys and clicks: the focus on opening, a key typed
// into the cell clicked, Delete on a cell, the questions before rows go, Ctrl+Z, and
// the notice line under the table.
#include "HromadnyFixture.h"
#include "Sluzby.h"

#include <QClipboard>
#include <QHeaderView>

namespace {

// Drives the batch window with simulated clicks and keystrokes and checks the cells, row counts,
// questions and notice text that result. Keys go to whichever widget has the focus, so each step
// depends on the click or key before it and the order inside a test matters. Answers to questions
// and file dialogs are set in p->sluzby before the action that asks for them. The undo checks walk
// back through the very changes made earlier in the same test, so a change added in between shifts
// the later expectations.
const int Cislo = ModelHromadny::Cislo, Castka = ModelHromadny::Castka, Splatnost = ModelHromadny::Splatnost,
          Poznamka = ModelHromadny::Poznamka;

const std::string triFaktury = "oznaceni;castka;splatnost;zaplaceno\r\n"
                               "1-A;1000;15.3.2022;10.2.2024\r\n"
                               "2-B;2000;16.3.2022;10.2.2024\r\n"
                               "3-C;3000;20.3.2022;10.2.2024\r\n";

struct KlavesyTabulkyTest : HromadnyTest {
    // Scrolls first because visualRect gives viewport coordinates, and a cell out of view would
    // put the click outside the viewport. The click goes to the viewport since that is the widget
    // where an item view takes its mouse events.
    void klikni(int r, int s) {
        tabulka()->scrollTo(bunka(r, s));
        QTest::mouseClick(tabulka()->viewport(), Qt::LeftButton, {}, tabulka()->visualRect(bunka(r, s)).center());
    }
    // Sends to the focus widget rather than to the table, so an open cell editor gets the key.
    // Without a focus the ASSERT leaves only this helper; the test itself goes on.
    void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QTest::keyClick(w, k, m);
    }
    // Bounded by the number of invoices, so the total row beneath them is left out.
    QStringList sloupec(int s) {
        QStringList v;
        for (int r = 0; r < okno->model().pocetFaktur(); ++r) v << text(r, s);
        return v;
    }
    QLabel* oznameni() { return prvek<QLabel>(okno, u"lblOznameni"_s); }
    // Replaces the list with a single yes, enough for one question; the next one needs its own
    // call.
    void ano() { p->sluzby.odpovedi = {Sluzby::Odpoved::Ano}; }
};

} // namespace

TEST_F(KlavesyTabulkyTest, TheTableHasTheFocusOnOpeningAndInsertStartsARow) {
    // No click comes first, so Insert reaches the table only if opening the window gave it the
    // focus.
    POCKEJ_NA(QApplication::focusWidget() == tabulka());
    klavesa(Qt::Key_Insert);
    klavesy(u"F-1"_s);
    enter();
    EXPECT_EQ(sloupec(Cislo), QStringList{u"F-1"_s});
}

TEST_F(KlavesyTabulkyTest, KeysTypedAfterAClickGoIntoTheClickedCell) {
    importuj(zapis("tri.csv", triFaktury));
    ASSERT_EQ(okno->model().pocetFaktur(), 3);
    // The third row's due date clicked, and clicked again as a chosen cell is.
    for (int kliku : {1, 2}) {
        klikni(2, Splatnost);
        if (kliku == 2) klikni(2, Splatnost);
        // The date differs in each pass, so the second cannot succeed on the value left by the
        // first.
        klavesy(kliku == 1 ? u"12.2.2024"_s : u"13.2.2024"_s);
        enter();
        EXPECT_EQ(sloupec(Splatnost),
                  (QStringList{u"15.3.2022"_s, u"16.3.2022"_s, kliku == 1 ? u"12.2.2024"_s : u"13.2.2024"_s}))
            << kliku << " click(s)";
    }
    EXPECT_EQ(sloupec(Cislo), (QStringList{u"1-A"_s, u"2-B"_s, u"3-C"_s}));
    // A figure takes no keys, and they move the cursor to no other row.
    klikni(2, ModelHromadny::Dnu);
    // By default an item view takes a typed character as a search and may jump to a row whose text
    // starts with it.
    klavesy(u"6"_s);
    EXPECT_EQ(tabulka()->currentIndex(), bunka(2, ModelHromadny::Dnu));
}

TEST_F(KlavesyTabulkyTest, ACellTakesAnAmountPastedFromASpreadsheetAndATwoDigitYear) {
    importuj(zapis("tri.csv", triFaktury));
    for (const char* vlozeno : {"4 000,00 Kč\n", "4.000,00\r\n", "4000\t"}) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(vlozeno));
        klikni(0, Castka);
        klavesa(Qt::Key_F2);
        // Selects the old amount in the editor, so that the paste replaces it instead of being
        // joined to it.
        klavesa(Qt::Key_A, Qt::ControlModifier);
        klavesa(Qt::Key_V, Qt::ControlModifier);
        enter();
        EXPECT_EQ(text(0, Castka).toStdString(), "4" + nb + "000,00" + nb + "Kč") << vlozeno;
        EXPECT_TRUE(p->sluzby.tisky.empty() && p->sluzby.dialogu == 0) << vlozeno << ": pasted, not printed";
    }
    klikni(0, Splatnost);
    klavesy(u"1.3.22"_s);
    enter();
    EXPECT_EQ(text(0, Splatnost), u"1.3.2022"_s);
}

TEST_F(KlavesyTabulkyTest, DeleteEmptiesTheCellRowsGoOnlyWhenTheUserSaysYesAndCtrlZTakesEachStepBack) {
    importuj(zapis("tri.csv", triFaktury));
    const QStringList castky{u"1 000,00 Kč"_s, u"2 000,00 Kč"_s, u"3 000,00 Kč"_s};
    // The table shows amounts with no-break spaces, the literals here have plain ones. The list is
    // taken by value, so the caller's stays as it was.
    const auto bezMezer = [](QStringList l) {
        for (QString& t : l) t.replace(QChar(0xA0), u' ');
        return l;
    };
    ASSERT_EQ(bezMezer(sloupec(Castka)), castky);

    klikni(1, Castka);
    klavesa(Qt::Key_Delete);
    EXPECT_EQ(okno->model().pocetFaktur(), 3) << "Delete takes no row away";
    EXPECT_EQ(text(1, Castka), "");
    EXPECT_NE(text(1, Poznamka), "") << "the row says what it misses";

    klikni(0, Cislo);
    // No yes has been set, so the question counts as refused and the row must stay.
    klavesa(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(okno->model().pocetFaktur(), 3) << "answered no";
    ano();
    klavesa(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(sloupec(Cislo), (QStringList{u"2-B"_s, u"3-C"_s}));
    ano();
    // No row is clicked first: with 1-A gone the button takes 2-B, leaving the 3-C that the first
    // undo step below brings back.
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdOdebrat"), Qt::LeftButton);
    EXPECT_EQ(okno->model().pocetFaktur(), 1);
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdNovy"), Qt::LeftButton);
    EXPECT_EQ(okno->model().pocetFaktur(), 1) << "answered no";
    ano();
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdNovy"), Qt::LeftButton);
    EXPECT_EQ(okno->model().pocetFaktur(), 0);
    // Refused questions are recorded too: three about rows (no, yes, yes) and two about a new
    // calculation (no, yes).
    const QStringList otazky{u"Odebrat vybrané řádky tabulky?"_s, u"Odebrat vybrané řádky tabulky?"_s,
                             u"Odebrat vybrané řádky tabulky?"_s,
                             u"Nový výpočet vyprázdní celou tabulku. Pokračovat?"_s,
                             u"Nový výpočet vyprázdní celou tabulku. Pokračovat?"_s};
    QStringList polozeno;
    for (const auto& o : p->sluzby.otazky) polozeno << o.text;
    EXPECT_EQ(polozeno, otazky);

    // Back step by step, each Ctrl+Z where the keys land.
    tabulka()->setFocus(Qt::MouseFocusReason);
    // A fixed point is clicked because no invoice is left whose cell klikni could aim at.
    QTest::mouseClick(tabulka()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // Newest change first: the emptied table, the row removed by the button, the row removed by
    // Ctrl+Delete. The refused questions must leave no step, or these lists would lag behind.
    const std::vector<QStringList> zpet = {
        {u"3-C"_s}, {u"2-B"_s, u"3-C"_s}, {u"1-A"_s, u"2-B"_s, u"3-C"_s}};
    for (const auto& cekane : zpet) {
        klavesa(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(sloupec(Cislo), cekane);
    }
    // Row 2-B returns as it was when removed, its amount still empty; emptying that cell is an
    // older step of its own.
    EXPECT_EQ(text(1, Castka), "");
    klavesa(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bezMezer(sloupec(Castka)), castky) << "the emptied amount back";
    // A typed cell, then the import itself.
    klikni(0, Castka);
    // Typing over a chosen cell replaces its content: 1 000,00 becomes 5,00.
    klavesy(u"5"_s);
    enter();
    EXPECT_EQ(text(0, Castka).toStdString(), "5,00" + nb + "Kč");
    klavesa(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bezMezer(sloupec(Castka)), castky);
    // The import is one step, so a single Ctrl+Z goes from three rows to none.
    klavesa(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(okno->model().pocetFaktur(), 0) << "the imported rows taken back";
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(KlavesyTabulkyTest, WhatTheImportDidStaysUnderTheTableUntilTheTableChanges) {
    importuj(zapis("tri.csv", triFaktury));
    EXPECT_EQ(oznameni()->text(), u"Načteno řádků: 3"_s);
    // The status line follows the mouse; the notice line stays.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(prvek<QPushButton>(okno, "cmdImport"), &enter);
    EXPECT_NE(hlavni->textMsg(), u"Načteno řádků: 3"_s);
    EXPECT_EQ(oznameni()->text(), u"Načteno řádků: 3"_s);
    klikni(1, Castka);
    klavesy(u"abc"_s);
    this->enter();
    // The notice counts rows from 1, so model row 1 is named as row 2.
    EXPECT_EQ(oznameni()->text(), u"Řádek 2: "_s + text(1, Poznamka)) << "why the edited row has no figure";
    klikni(1, Castka);
    klavesy(u"2000"_s);
    this->enter();
    EXPECT_EQ(oznameni()->text(), u""_s);
    // Both positions are mapped to the window to be comparable. A table at y 100 with height 300
    // ends at pixel 399, so the notice must start at 400 or lower.
    EXPECT_GT(oznameni()->mapTo(okno, QPoint(0, 0)).y(), tabulka()->mapTo(okno, QPoint(0, 0)).y() + tabulka()->height() - 1)
        << "under the table";
    // So does what the export did.
    p->sluzby.odpovedSouboru = data.path() + u"/vystup.csv"_s;
    QTest::mouseClick(prvek<QPushButton>(okno, "cmdExport"), Qt::LeftButton);
    QApplication::sendEvent(prvek<QPushButton>(okno, "cmdImport"), &enter);
    EXPECT_EQ(oznameni()->text(), u"Uloženo řádků: 3"_s);
}
