// The progressive window typed as a user types: the focus on opening, a pasted amount,
// and the notice line that keeps the reason of a refused payment in sight.
#include "DruhySazby.h"
#include "OknoTest.h"
#include "PoleDatumu.h"
#include "VypocetPostupny.h"
#include "ZakonnaSazba.h"
#include "frmPostupny.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QWheelEvent>
#include <QPushButton>

using namespace kalvion;
using namespace Qt::Literals::StringLiterals;

namespace {

// The fixture opens the window through the menu action and then works it only by clicks and keys.
// Keys go to whichever widget holds the focus at that moment, so the order of calls in a test
// matters: a helper that moves the focus decides where the next typed text lands. Results are read
// back from the list widgets, the notice line and the messages recorded in p->sluzby.zpravy.
struct PsaniPostupnyTest : OknoTest {
    void SetUp() override {
        OknoTest::SetUp();
        p->mp.varZaokrouhlit = "NE";
        // The opener has to be registered before the menu action runs, since the window looked up
        // afterwards is the one it opens.
        hlavni->setOtvirac(frmMenu::Okno::Postupny, [this] { otevriPostupny(p->app, *hlavni); });
        spust("mnuPostupnyVypocet");
        okno = podokno<frmPostupny>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_TRUE(okno);
    }
    QLineEdit* pole(int i) { return OknoTest::prvek<QLineEdit>(okno, u"txtData(%1)"_s.arg(i)); }
    PoleDatumu* datum(const char* jmeno) { return OknoTest::prvek<PoleDatumu>(okno, QString::fromLatin1(jmeno)); }
    QComboBox* druh() { return OknoTest::prvek<QComboBox>(okno, u"cboDruhSazby"_s); }
    // The focus is looked up again for every character, because a key may itself move it.
    // Characters are sent as Latin-1, so text outside that set cannot be typed this way. A failed
    // ASSERT here leaves only this helper; the calling test goes on.
    void pis(const QString& t) {
        for (QChar c : t) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_TRUE(w);
            QTest::keyClick(w, c.toLatin1());
        }
    }
    void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        QTest::keyClick(w, k, m);
    }
    // Ctrl+A selects the old content so that the first typed character replaces it; an empty text
    // would therefore leave the field as it was. A disabled field does not take the focus from the
    // click, and the check stops before the keys reach some other widget.
    void prepis(QWidget* w, const QString& t) {
        QTest::mouseClick(w, Qt::LeftButton);
        ASSERT_TRUE(w->hasFocus()) << w->objectName().toStdString();
        klavesa(Qt::Key_A, Qt::ControlModifier);
        pis(t);
    }
    // The row reached does not depend on the one selected before: as many Ups as there are rows
    // end at row 0, then i Downs lead to row i. With five rows and i = 2, that is five Ups, two
    // Downs and Return.
    void zvolDruh(int i) {
        QTest::mouseClick(druh()->lineEdit(), Qt::LeftButton);
        for (int k = 0; k < druh()->count(); ++k) klavesa(Qt::Key_Up);
        for (int k = 0; k < i; ++k) klavesa(Qt::Key_Down);
        klavesa(Qt::Key_Return);
        ASSERT_EQ(druh()->currentIndex(), i);
    }
    // The number is part of the list's object name, and the texts come back in row order.
    QStringList seznam(int i) {
        QStringList v;
        auto* l = OknoTest::prvek<QListWidget>(okno, u"List%1"_s.arg(i));
        for (int r = 0; r < l->count(); ++r) v << l->item(r)->text();
        return v;
    }
    std::string oznameni() { return okno->oznameni().toStdString(); }

    frmPostupny* okno = nullptr;
};

} // namespace

TEST_F(PsaniPostupnyTest, TheTotalAmountHasTheFocusOnOpeningAndThePaymentGoesInByTheKeys) {
    // Typing must wait for the focus, as the keys would otherwise go to another widget or to none.
    POCKEJ_NA(QApplication::focusWidget() == pole(0));
    pis("10000");
    klavesa(Qt::Key_Tab);
    pis("1.3.2005");
    klavesa(Qt::Key_Tab);
    // The second Tab passes over the stop between the due date and the rate, leaving its value as
    // it was on opening.
    klavesa(Qt::Key_Tab);
    pis("8,5");
    klavesa(Qt::Key_Tab);
    pis("5000");
    klavesa(Qt::Key_Tab);
    pis("31.3.2005");
    klavesa(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdPridat");
    klavesa(Qt::Key_Space);
    EXPECT_EQ(seznam(2), QStringList{u"31.3.2005"_s});
    EXPECT_EQ(seznam(3).size(), 1);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

TEST_F(PsaniPostupnyTest, AnAmountPastedFromAccountingIsTheDebt) {
    // The typed 1 gives the paste something to replace; had it stayed, the balance checked below
    // would differ.
    prepis(pole(0), "1");
    QGuiApplication::clipboard()->setText(u"10.000,00\n"_s);
    klavesa(Qt::Key_A, Qt::ControlModifier);
    klavesa(Qt::Key_V, Qt::ControlModifier);
    prepis(datum("dtpSplatnost"), "1.3.2005");
    prepis(pole(2), "8,5");
    // This amount has a space between the thousands and a currency suffix, where the first had a
    // dot and a trailing line break.
    QGuiApplication::clipboard()->setText(u"5 000,00 Kč"_s);
    QTest::mouseClick(pole(1), Qt::LeftButton);
    klavesa(Qt::Key_V, Qt::ControlModifier);
    prepis(datum("dtpZaplaceni"), "31.3.2005");
    QTest::mouseClick(OknoTest::prvek<QPushButton>(okno, u"cmdPridat"_s), Qt::LeftButton);
    // The streamed message is evaluated only when the expectation fails, which means the container
    // is not empty and front() is valid.
    EXPECT_TRUE(p->sluzby.zpravy.empty()) << p->sluzby.zpravy.front().text;
    EXPECT_EQ(seznam(3), QStringList{u"5000"_s}) << "the balance of 10 000 less 5 000";
    EXPECT_TRUE(p->sluzby.tisky.empty());
}

TEST_F(PsaniPostupnyTest, TheNoticeLineKeepsTheReasonOfARefusedPayment) {
    ASSERT_TRUE(okno->findChild<QLabel*>(u"lblOznameni"_s));
    // The flag box tells whether the refusal also records one message, besides the text in the
    // notice line.
    struct Pripad {
        int druh;
        const char* splatnost;
        const char* zaplaceni;
        std::string oznameni;
        bool box;
    };
    // In the last row the payment of 1.2.2005 comes a month before the due date of 1.3.2005.
    const Pripad pripady[] = {
        {pozice::Diskontni, "1.6.1996", "30.6.1996", textBezDiskontniSazbyPostupny, true},
        {pozice::Zakonny, "1.6.2000", "1.8.2000", std::string(zakonna::DiskontniNeznama), false},
        {pozice::ProcentRocne, "1.3.2005", "1.2.2005", "Datum zaplacení je chybně zadáno", true},
    };
    for (const auto& c : pripady) {
        QTest::mouseClick(OknoTest::prvek<QPushButton>(okno, u"cmdNovy"_s), Qt::LeftButton);
        EXPECT_EQ(oznameni(), "") << c.splatnost << ": a new calculation, no old reason";
        // Cleared for each case, so the count checked after the button belongs to this refusal
        // alone.
        p->sluzby.zpravy.clear();
        prepis(pole(0), "10000");
        prepis(datum("dtpSplatnost"), QString::fromLatin1(c.splatnost));
        // The kind goes before the rate, because the rate field may be disabled for the chosen
        // kind and typing into it would then fail.
        zvolDruh(c.druh);
        if (pole(2)->isEnabled()) prepis(pole(2), "8,5");
        prepis(pole(1), "5000");
        prepis(datum("dtpZaplaceni"), QString::fromLatin1(c.zaplaceni));
        QTest::mouseClick(OknoTest::prvek<QPushButton>(okno, u"cmdPridat"_s), Qt::LeftButton);
        EXPECT_EQ(oznameni(), c.oznameni) << c.splatnost;
        EXPECT_EQ(p->sluzby.zpravy.size(), c.box ? 1u : 0u) << c.splatnost << ": the button's box stays";
        EXPECT_TRUE(seznam(1).isEmpty()) << c.splatnost;
    }
    // A date refused as it is typed.
    prepis(datum("dtpZaplaceni"), "31.2.2005");
    // No button is pressed after the typing: 31 February is reported by the entry alone.
    EXPECT_EQ(oznameni(), textNeplatneDatum);
}

// A stray letter or comma in an amount or the rate is no number: the button says so in
// the notice line and sends the keys back to that field, which keeps what was typed; the
// debt stays open to be mended, and the mended entry goes in.
TEST_F(PsaniPostupnyTest, AnAmountOrRateThatIsNoNumberIsNamedAndMendedInItsField) {
    // Each row has exactly one bad field. Its number selects both the field that must get the
    // focus back and the typed text that must still be there.
    struct Pripad {
        const char *castka, *sazba, *uhrada;
        int pole; // the field that is no number
        const char* opraveno;
    };
    // Once mended, all three rows amount to the same entry of 10000, 8,5 and 5000, which is why
    // the lists expected at the end of the loop do not vary.
    const Pripad pripady[] = {
        {"10 000,5a", "8,5", "5000", 0, "10000"},
        {"10000", "8,5x", "5000", 2, "8,5"},
        {"10000", "8,5", "5000,,", 1, "5000"},
    };
    // On a 1024 × 768 screen, where the window is taller than its frame.
    hlavni->resize(1008, 720);
    // Lets the pending layout work finish before any geometry is measured.
    QApplication::processEvents();
    // Whole in what the window's frame shows of it, beside its scroll bars.
    auto videt = [this](QWidget* w) {
        auto* ramec = qobject_cast<QMdiSubWindow*>(okno->parentWidget());
        QRect r = ramec->contentsRect();
        for (const QScrollBar* s : ramec->findChildren<QScrollBar*>()) {
            // A hidden scroll bar covers nothing, so it must not narrow the visible area.
            if (!s->isVisible()) continue;
            // The right edge of a QRect is inclusive: a bar starting at 980 leaves 979 as the last
            // visible column.
            if (s->orientation() == Qt::Vertical) r.setRight(s->geometry().left() - 1);
            else r.setBottom(s->geometry().top() - 1);
        }
        // The widget's rectangle is moved into the frame's coordinates first, and one that is
        // partly cut off counts as not visible.
        return r.contains(QRect(w->mapTo(ramec, QPoint(0, 0)), w->size()));
    };
    for (const auto& c : pripady) {
        QTest::mouseClick(OknoTest::prvek<QPushButton>(okno, u"cmdNovy"_s), Qt::LeftButton);
        prepis(pole(0), QString::fromUtf8(c.castka));
        prepis(datum("dtpSplatnost"), u"1.3.2005"_s);
        prepis(pole(2), QString::fromUtf8(c.sazba));
        prepis(pole(1), QString::fromUtf8(c.uhrada));
        prepis(datum("dtpZaplaceni"), u"31.3.2005"_s);
        // The window scrolled up by the wheel, its top in sight.
        QWheelEvent kolo(QPointF(5, 5), okno->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 1200), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        // An angle delta of 1200 is ten wheel notches of 120, upwards. The event is handled before
        // sendEvent returns, so the scrolling precedes the Tab.
        QApplication::sendEvent(okno, &kolo);
        klavesa(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdPridat") << c.pole;
        klavesa(Qt::Key_Space);
        EXPECT_EQ(oznameni(), "Zde je nutné zadat číslo") << c.pole;
        EXPECT_EQ(hlavni->textMsg(), u"Zde je nutné zadat číslo"_s) << c.pole << ": the status line too, not the field's hint";
        EXPECT_TRUE(videt(okno->findChild<QLabel*>(u"lblOznameni"_s))) << c.pole << ": the notice in sight";
        EXPECT_TRUE(videt(pole(c.pole))) << c.pole;
        EXPECT_TRUE(p->sluzby.zpravy.empty()) << c.pole << ": " << p->sluzby.zpravy.front().text;
        EXPECT_TRUE(seznam(1).isEmpty()) << c.pole;
        EXPECT_EQ(QApplication::focusWidget(), pole(c.pole)) << c.pole;
        EXPECT_EQ(pole(c.pole)->text(), QString::fromUtf8(c.pole == 0 ? c.castka : c.pole == 1 ? c.uhrada : c.sazba));
        EXPECT_TRUE(pole(0)->isEnabled() && pole(2)->isEnabled() && druh()->isEnabled()) << c.pole;
        // There is no click first: the correction reaches the right field only because the refusal
        // has put the focus there.
        klavesa(Qt::Key_A, Qt::ControlModifier);
        pis(QString::fromUtf8(c.opraveno));
        QTest::mouseClick(OknoTest::prvek<QPushButton>(okno, u"cmdPridat"_s), Qt::LeftButton);
        EXPECT_EQ(seznam(1), QStringList{u"5000"_s}) << c.pole;
        // The balance is 10000 less the payment of 5000.
        EXPECT_EQ(seznam(3), QStringList{u"5000"_s}) << c.pole;
        EXPECT_EQ(oznameni(), "") << c.pole;
        EXPECT_TRUE(p->sluzby.zpravy.empty()) << c.pole;
    }
    // The statement of a day before any payment reads the same fields.
    QTest::mouseClick(OknoTest::prvek<QPushButton>(okno, u"cmdNovy"_s), Qt::LeftButton);
    prepis(pole(0), u"10000"_s);
    prepis(datum("dtpSplatnost"), u"1.3.2005"_s);
    prepis(pole(2), u"8,5x"_s);
    // The payment amount was never typed here, yet the notice and the focus must concern the rate.
    QTest::mouseClick(OknoTest::prvek<QPushButton>(okno, u"cmdVyuctovat"_s), Qt::LeftButton);
    EXPECT_EQ(oznameni(), "Zde je nutné zadat číslo");
    EXPECT_EQ(QApplication::focusWidget(), pole(2));
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

// The reason a payment was refused stays in the notice line until the user's next typed
// change of any input, whichever it is.
TEST_F(PsaniPostupnyTest, TheNextTypedChangeOfAnInputTakesTheNoticeAway) {
    prepis(pole(0), u"10000"_s);
    prepis(datum("dtpSplatnost"), u"1.3.2005"_s);
    prepis(pole(2), u"8,5"_s);
    prepis(datum("dtpZaplaceni"), u"31.3.2005"_s);
    struct Pripad {
        QWidget* pole;
        Qt::Key klavesa; // typed after End, into the field clicked
    };
    // End puts the cursor behind the text, so 10000 becomes 100000 and 8,5 becomes 8,50: a changed
    // text is enough, even where the value stays the same. Backspace turns 5000x into 5000.
    const Pripad pripady[] = {
        {pole(0), Qt::Key_0},
        {pole(2), Qt::Key_0},
        {pole(1), Qt::Key_Backspace},
        {datum("dtpSplatnost"), Qt::Key_Backspace},
        {datum("dtpZaplaceni"), Qt::Key_Backspace},
        {datum("dtpKeDni"), Qt::Key_Backspace},
        // the kind box browsed to the next kind with the arrow key
        {druh()->lineEdit(), Qt::Key_Down},
    };
    for (const auto& c : pripady) {
        // The line edit inside the kind box is reported under the name of the box.
        const std::string jmeno = c.pole == druh()->lineEdit() ? "cboDruhSazby" : c.pole->objectName().toStdString();
        // Edits from earlier rounds are not undone; typing 5000x anew is what brings the refusal
        // back each time.
        prepis(pole(1), u"5000x"_s);
        QTest::mouseClick(OknoTest::prvek<QPushButton>(okno, u"cmdPridat"_s), Qt::LeftButton);
        ASSERT_EQ(oznameni(), "Zde je nutné zadat číslo") << jmeno;
        QTest::mouseClick(c.pole, Qt::LeftButton);
        // Checked between the click and the keys, so that moving the focus cannot be taken for the
        // change that clears the notice.
        EXPECT_EQ(oznameni(), "Zde je nutné zadat číslo") << jmeno << ": a click alone changes nothing";
        klavesa(Qt::Key_End);
        klavesa(c.klavesa);
        EXPECT_EQ(oznameni(), "") << jmeno;
    }
    // Every round was refused, so no payment may have been listed.
    EXPECT_TRUE(seznam(1).isEmpty());
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}
