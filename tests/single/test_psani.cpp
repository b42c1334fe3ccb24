// The single window typed as a user types: keys go where the focus is, from the field
// that has it when the window opens on; what the calculation has to say stands in the
// notice line under the result, and no box takes the next keys.
#include "DruhySazby.h"
#include "JednotlivyFixture.h"
#include "PololetniRepo.h"
#include "SazbaDruhu.h"
#include "VypocetDluhu.h"
#include "ZakonnaSazba.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>

using namespace kalvion;
using namespace Qt::Literals::StringLiterals;

namespace {

// Adds real key strokes to the fixture, so that focus, Tab order and shortcuts are tested along
// with the values. An ASSERT in these helpers ends just the helper; the test itself runs on with
// the failure recorded.
struct PsaniTest : JednotlivyTest {
    // Keys to whatever has the focus, as the keyboard sends them.
    void pis(const QString& t) {
        // The focus is asked anew for each character, so a field that passed the focus on in
        // mid-text would be noticed. toLatin1 gives 0 for a character outside Latin-1, which
        // limits the typed texts to digits, dots, commas and blanks or the like.
        for (QChar c : t) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_TRUE(w) << "a key typed into nothing";
            QTest::keyClick(w, c.toLatin1());
        }
    }
    void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QTest::keyClick(w, k, m);
    }
    // A field clicked and its text typed over.
    void prepis(QWidget* pole, const QString& t) {
        // Ctrl+A selects the old text, so the first key replaces it. The focus stays in the field
        // afterwards: whatever happens on leaving it needs a Tab, Enter or click from the caller.
        QTest::mouseClick(pole, Qt::LeftButton);
        ASSERT_TRUE(pole->hasFocus()) << pole->objectName().toStdString();
        klavesa(Qt::Key_A, Qt::ControlModifier);
        pis(t);
    }
    PoleDatumu* splatnost() { return prvek<PoleDatumu>("dtpSplatnost"); }
    PoleDatumu* zaplaceni() { return prvek<PoleDatumu>("dtpZaplaceni"); }
    // The kind chosen in the closed list by the keys: up to the first, down to it, Enter.
    void zvolDruhKlavesami(int i) {
        // As many Up keys as there are kinds reach index 0 from wherever the list stands, so i
        // Down keys then end on index i. Enter is needed because arrows alone merely browse.
        QTest::mouseClick(druh()->lineEdit(), Qt::LeftButton);
        for (int k = 0; k < druh()->count(); ++k) klavesa(Qt::Key_Up);
        for (int k = 0; k < i; ++k) klavesa(Qt::Key_Down);
        klavesa(Qt::Key_Return);
    }
    std::string oznameni() { return okno->oznameni().toStdString(); }
};

// The due day is not counted: due 1.3.2005 and paid 31.3.2005 gives the 30 days from 2.3. on.
const std::string rok10000 = "698,63" + nb + "Kč"; // 100 000 × 8,5 / 100 × 30 / 365

} // namespace

TEST_F(PsaniTest, TheDueDateHasTheFocusOnOpeningAndTheTabOrderTakesTheWholeCalculation) {
    // The focus arrives through the event loop once the window is active, so it is waited for
    // before the first key.
    POCKEJ_NA(QApplication::focusWidget() == splatnost());
    pis("1.3.2005");
    klavesa(Qt::Key_Tab);
    pis("31.3.2005");
    klavesa(Qt::Key_Tab);
    pis("100000");
    // Two Tabs, because the kind list stands between the amount and the rate; it keeps its opening
    // kind here.
    klavesa(Qt::Key_Tab);
    klavesa(Qt::Key_Tab);
    pis("8,5");
    EXPECT_EQ(splatnost()->date(), QDate(2005, 3, 1));
    EXPECT_EQ(zaplaceni()->date(), QDate(2005, 3, 31));
    EXPECT_EQ(castka()->text(), "100000");
    EXPECT_EQ(sazba()->text(), "8,5");
    EXPECT_EQ(penale(), rok10000);
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(PsaniTest, ADueDateTypedPastThePaymentDateOpensNoBoxAndTheNextKeysStayInTheirFields) {
    POCKEJ_NA(QApplication::focusWidget() == splatnost());
    // With four digits of the year the date is complete and checked at once, without leaving the
    // field.
    pis("10.4.2026"); // the payment date is today, 15.3.2026
    EXPECT_TRUE(zpravy().empty());
    EXPECT_EQ(oznameni(), "Datum zaplacení je chybně zadáno");
    EXPECT_EQ(splatnost()->text(), "10.4.2026");
    EXPECT_EQ(text("lblPocetDnu"), "") << "no days of the dates before";
    EXPECT_TRUE(splatnost()->hasFocus());
    klavesa(Qt::Key_Tab);
    // No Ctrl+A comes before this text, so the expected value holds only if entering by Tab lets
    // the typing replace the old date. The days are then 20 − 10 = 10.
    pis("20.4.2026");
    EXPECT_EQ(zaplaceni()->text(), "20.4.2026");
    EXPECT_EQ(text("lblPocetDnu"), "10");
    EXPECT_EQ(oznameni(), "") << "the dates mended, the reason goes";
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(PsaniTest, ARefusedDateSaysWhyAndATwoDigitYearIsReadOnLeavingTheField) {
    // One date the calendar does not have and one outside the accepted range, each with its own
    // reason.
    const std::pair<const char*, const char*> spatne[] = {{"31.2.2026", textNeplatneDatum},
                                                          {"1.1.2100", textMimoRozsah}};
    for (auto [datum, duvod] : spatne) {
        prepis(zaplaceni(), datum);
        EXPECT_EQ(oznameni(), duvod) << datum;
        EXPECT_EQ(hlavni->textMsg().toStdString(), duvod) << datum;
        // The refused text stays for the user to correct, while the date behind it remains the
        // last valid one, today's 15.3.2026.
        EXPECT_EQ(zaplaceni()->text(), datum) << datum;
        EXPECT_EQ(zaplaceni()->date(), QDate(2026, 3, 15)) << datum;
        // Backspace leaves 31.2.202, an unfinished date, which is no longer something to refuse.
        klavesa(Qt::Key_Backspace);
        EXPECT_EQ(oznameni(), "") << datum << ": the next key takes the reason away";
    }
    EXPECT_TRUE(zpravy().empty());

    // The century turns between 89 and 90: 89 is read as 2089, 90 as 1990. Six digits without dots
    // and blanks after the dots are accepted too.
    const std::pair<const char*, QDate> roky[] = {{"1.3.05", {2005, 3, 1}},   {"1.3.89", {2089, 3, 1}},
                                                  {"1.3.90", {1990, 3, 1}},   {"1.3.99", {1999, 3, 1}},
                                                  {"010305", {2005, 3, 1}},   {"1. 3. 00", {2000, 3, 1}}};
    for (const auto& [datum, cekane] : roky) {
        // The date before typing is the opening one in the first round and the previous case's
        // result later, so it has to be read afresh each time.
        const QDate pred = splatnost()->date();
        prepis(splatnost(), datum);
        EXPECT_EQ(splatnost()->date(), pred) << datum << ": no date while it is typed";
        klavesa(Qt::Key_Tab);
        EXPECT_EQ(splatnost()->date(), cekane) << datum;
        // On leaving, the field rewrites what was typed in full: 010305 becomes 1.3.2005.
        EXPECT_EQ(splatnost()->text(), cekane.toString(u"d.M.yyyy"_s)) << datum;
    }
    // 1.3.20 could be the beginning of 1.3.2005, so the field keeps the 1.3.2000 of the last case
    // above until Enter says the typing is over.
    prepis(splatnost(), "1.3.20");
    EXPECT_EQ(splatnost()->date(), QDate(2000, 3, 1)) << "still being typed: no date yet";
    klavesa(Qt::Key_Return);
    EXPECT_EQ(splatnost()->date(), QDate(2020, 3, 1)) << "Enter ends the typing";
}

TEST_F(PsaniTest, AnAmountPastedFromAccountingOrASpreadsheetComputes) {
    data(QDate(2005, 3, 1), QDate(2005, 3, 31));
    prepis(sazba(), "8,5");
    // Blanks, dots and no-break spaces between thousands, a currency sign and the line ends a
    // copied cell brings must all come to the same 100 000.
    for (const char* vlozeno : {"100 000,00 Kč", "100.000,00", "100000\n", "100 000,00\r\n", "100\u00A0000 Kč"}) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(vlozeno));
        QTest::mouseClick(castka(), Qt::LeftButton);
        // Selecting first makes each paste replace the amount of the round before instead of being
        // inserted into it.
        klavesa(Qt::Key_A, Qt::ControlModifier);
        klavesa(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(penale(), rok10000) << vlozeno;
        EXPECT_EQ(penaleDluh(), "100" + nb + "698,63" + nb + "Kč") << vlozeno;
        EXPECT_EQ(oznameni(), "") << vlozeno;
        EXPECT_TRUE(p->sluzby.tisky.empty() && p->sluzby.dialogu == 0) << vlozeno << ": Ctrl+V in a field pastes, prints nothing";
    }
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(PsaniTest, AFieldKeepsItsEditingKeysAndCtrlCCopiesTheReport) {
    data(QDate(2005, 3, 1), QDate(2005, 3, 31));
    prepis(sazba(), "8,5");
    prepis(castka(), "100000");
    ASSERT_EQ(penale(), rok10000);
    auto* schranka = QGuiApplication::clipboard();

    // The steps build on one another: the selection made here survives Ctrl+Insert, Ctrl+X cuts
    // it, and Ctrl+Z has the cut amount to bring back, with its result computed again.
    klavesa(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(castka()->selectedText(), "100000");
    klavesa(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(schranka->text(), "100000") << "Ctrl+Insert copies the field's selection";
    klavesa(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(castka()->text(), "");
    EXPECT_EQ(schranka->text(), "100000");
    klavesa(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(castka()->text(), "100000");
    EXPECT_EQ(penale(), rok10000);

    // Ctrl+C in the field copies the whole report, as the menu says.
    klavesa(Qt::Key_C, Qt::ControlModifier);
    // The report goes to the clipboard of the fixture's services, whereas the field's own copying
    // above went to the application's clipboard.
    EXPECT_EQ(p->sluzby.schranka.toStdString(), report());
    schranka->setText(u"200000"_s);
    // End puts the cursor behind the text with nothing selected. Backspace turns 100000 into
    // 10000, and pasting 200000 behind it gives 10000200000, which shows that Ctrl+V inserts at
    // the cursor.
    klavesa(Qt::Key_End);
    klavesa(Qt::Key_Backspace);
    klavesa(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(castka()->text(), "10000200000");
    EXPECT_TRUE(p->sluzby.tisky.empty());
    EXPECT_EQ(p->sluzby.dialogu, 0);
    EXPECT_TRUE(zpravy().empty());
}

TEST_F(PsaniTest, BrowsingTheKindListWithTheArrowKeysVisitsEveryKindAndSwitchesOnlyWhenChosen) {
    data(QDate(2024, 3, 1), QDate(2024, 3, 31));
    prepis(castka(), "10000");
    klavesa(Qt::Key_Tab);
    ASSERT_TRUE(druh()->hasFocus());
    ASSERT_EQ(druh()->currentIndex(), pozice::ProcentRocne);
    // The index after each arrow key. Five Downs from 1 give 2 to 6, six Ups give 5 to 0; a kind
    // switched on the way would break the row.
    std::vector<int> navstivene;
    for (int i = 0; i < 5; ++i) {
        klavesa(Qt::Key_Down);
        navstivene.push_back(druh()->currentIndex());
        // For a due date in 2024 the discount kind is refused with a notice and no result, but
        // while browsing the list stays on it, otherwise the arrows could not get past.
        if (druh()->currentIndex() == pozice::Diskontni) {
            EXPECT_EQ(oznameni(), textPlatiRepo);
            EXPECT_EQ(penale(), "");
        }
    }
    for (int i = 0; i < 6; ++i) {
        klavesa(Qt::Key_Up);
        navstivene.push_back(druh()->currentIndex());
    }
    EXPECT_EQ(navstivene, (std::vector<int>{2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(zpravy().empty());

    // The discount kind chosen by Enter gives way to the repo kind the due date demands.
    for (int i = 0; i < 4; ++i) klavesa(Qt::Key_Down);
    ASSERT_EQ(druh()->currentIndex(), pozice::Diskontni);
    klavesa(Qt::Key_Return);
    EXPECT_EQ(druh()->currentIndex(), pozice::Repo);
    EXPECT_EQ(oznameni(), "Měním na REPO sazbu\n" + std::string(zakonna::ZvolteZakonny));
    // The repo result does not stand there right after the choice, so it has to be awaited before
    // it is read.
    pockejNaRepo(okno);
    // The divisor is 365 although 2024 is a leap year.
    EXPECT_EQ(penale(), "113,01" + nb + "Kč"); // 10 000 × (6,75 + 7) / 100 × 30 / 365
    EXPECT_TRUE(zpravy().empty());

    // Left by Tab, the choice is made as well.
    klavesa(Qt::Key_Up);
    ASSERT_EQ(druh()->currentIndex(), pozice::Diskontni);
    klavesa(Qt::Key_Tab);
    EXPECT_EQ(druh()->currentIndex(), pozice::Repo);
}

TEST_F(PsaniTest, TheNoticeLineUnderTheResultSaysWhyThereIsNone) {
    ASSERT_TRUE(qobject_cast<QGroupBox*>(okno->findChild<QLabel*>("lblOznameni")->parentWidget()));
    EXPECT_EQ(okno->findChild<QLabel*>("lblOznameni")->parentWidget()->objectName(), "fraVysJed");
    // One case: the kind and dates to enter, the notice expected, and whether a result stands
    // beside it. A notice does not always mean refusal, as the last case has both.
    struct Pripad {
        int druh;
        QDate splatnost, zaplaceni;
        std::string oznameni;
        bool vysledek;
    };
    const std::string repoRada = std::string(zakonna::ZvolteZakonny) + "\n";
    const Pripad pripady[] = {
        {pozice::Diskontni, {1996, 6, 1}, {1996, 6, 30}, textBezDiskontniSazby, false},
        {pozice::Repo, {2026, 3, 1}, {2027, 3, 31}, repoRada + std::string(repo::VysokeDatum), false},
        {pozice::Zakonny, {2000, 6, 1}, {2000, 8, 1}, std::string(zakonna::DiskontniNeznama), false},
        {pozice::Zakonny, {2026, 12, 31}, {2027, 3, 31}, std::string(zakonna::RepoNeznama), false},
        {pozice::Repo, {2024, 3, 1}, {2024, 3, 31}, std::string(zakonna::ZvolteZakonny), true},
    };
    prepis(castka(), "10000");
    for (const auto& c : pripady) {
        const std::string kde = c.splatnost.toString(u"d.M.yyyy"_s).toStdString();
        // The payment date first when the new due date lies past the old payment date.
        if (c.splatnost >= zaplaceni()->date()) {
            prepis(zaplaceni(), c.zaplaceni.toString(u"d.M.yyyy"_s));
            prepis(splatnost(), c.splatnost.toString(u"d.M.yyyy"_s));
        } else {
            prepis(splatnost(), c.splatnost.toString(u"d.M.yyyy"_s));
            prepis(zaplaceni(), c.zaplaceni.toString(u"d.M.yyyy"_s));
        }
        // The kind comes after the dates, since choosing it is judged against the due date. The
        // assert below makes sure it was not exchanged for another.
        zvolDruhKlavesami(c.druh);
        ASSERT_EQ(druh()->currentIndex(), c.druh) << kde;
        if (c.druh == pozice::Repo && c.vysledek) pockejNaRepo(okno);
        EXPECT_EQ(oznameni(), c.oznameni) << kde;
        EXPECT_EQ(penale().empty(), !c.vysledek) << kde;
        EXPECT_TRUE(zpravy().empty()) << kde << ": no box";
        // The reason stays while the amount is retyped, the calculation refusing again.
        klavesa(Qt::Key_Tab);
        // The 20000 remains for the following cases, which does no harm as they ask just whether
        // there is a result, not how much.
        prepis(castka(), "20000");
        if (c.druh == pozice::Repo && c.vysledek) pockejNaRepo(okno);
        EXPECT_EQ(oznameni(), c.oznameni) << kde;
    }
}

TEST_F(PsaniTest, AChangedKindTakesTheOldResultAwayAtOnce) {
    data(QDate(2024, 3, 1), QDate(2024, 3, 31));
    prepis(sazba(), "8,5");
    prepis(castka(), "10000");
    ASSERT_EQ(penale(), "69,86" + nb + "Kč");
    zvolDruhKlavesami(pozice::Repo);
    ASSERT_EQ(druh()->currentIndex(), pozice::Repo);
    // Read before waiting for the repo rates: this is the moment in which the old 69,86 could
    // still be seen.
    EXPECT_EQ(penale(), "") << "the figure of % ročně does not stand beside the repo kind";
    EXPECT_EQ(report(), "");
    // The calculated flag falls together with the texts, so the state behind the window agrees
    // with what it shows.
    EXPECT_FALSE(p->mp.blnVypocteno);
    pockejNaRepo(okno);
    EXPECT_NE(penale(), "");
}
