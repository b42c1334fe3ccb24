// The child windows in a main window as small as a scaled-up or a small screen leaves it:
// each frame within the area, each button whole and in reach, by scrolling where the
// window is larger than the area.
#include "HromadnyFixture.h"

#include "DruhySazby.h"
#include "frmNastaveni.h"
#include "frmPostupny.h"
#include "frmVyzva.h"

#include <QAbstractButton>
#include <QWheelEvent>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <functional>

namespace {

// Gives the main window the openers that the menu commands run, and the measuring helpers the
// tests share. The helpers work in the frame's coordinates: videt finds the part left free by the
// scroll bars, viditelny tests one control against it, and doscrolluj repeats that test at a
// series of scroll positions.
struct PodoknaVejdouTest : HromadnyTest {
    void SetUp() override {
        HromadnyTest::SetUp();
        // Starts from an empty area, so that the active window is the one a test has just opened.
        zavriVse();
        // One opener serves both the menu and the calculation windows, which receive it as a
        // callback.
        auto faktura = [this] { otevriFakturu(p->app, *hlavni); };
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [this, faktura] { otevriJednotlivy(p->app, *hlavni, faktura); });
        hlavni->setOtvirac(frmMenu::Okno::Postupny, [this, faktura] { otevriPostupny(p->app, *hlavni, faktura); });
        hlavni->setOtvirac(frmMenu::Okno::Faktura, faktura);
        hlavni->setOtvirac(frmMenu::Okno::Nastaveni, [this] { otevriNastaveni(p->app, *hlavni); });
        hlavni->setOtvirakVyzvy(
            [this](VypocetniOkno& zdroj, kalvion::DruhVyzvy druh) { otevriVyzvu(p->app, *hlavni, zdroj, druh); });
    }
    void zavriVse() {
        hlavni->oblast()->closeAllSubWindows();
        // Closed windows may be deleted through a posted event. Handling those events now removes
        // them at once, without a return to the main loop, so that the list checked next is empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(hlavni->oblast()->subWindowList().isEmpty());
    }
    QWidget* aktivni() {
        QMdiSubWindow* s = hlavni->oblast()->activeSubWindow();
        return s ? s->widget() : nullptr;
    }
    // A single calculation with its result, for the windows that need one.
    void jednotlivy() {
        spust("mnuJednotlivyVypocet");
        auto* j = podokno<frmJednotlivy>();
        ASSERT_TRUE(j);
        // The dates, the kind of rate and the amount are filled in and no button is pressed; the
        // check at the end proves that this alone gave a result.
        napisData(j, QDate(2024, 3, 15), QDate(2024, 5, 15));
        prvek<QComboBox>(j, u"cboDruhSazby"_s)->setCurrentIndex(kalvion::pozice::Zakonny);
        napis(prvek(j, u"txtDluznaCastka"_s), u"10000"_s);
        ASSERT_TRUE(p->mp.blnVypocteno);
    }
    QScrollBar* pruh(QMdiSubWindow* ramec, const char* jmeno) {
        auto* s = ramec->findChild<QScrollBar*>(QString::fromLatin1(jmeno));
        // A hidden bar counts as none, so null means that the frame shows no bar in that
        // direction.
        return s && s->isVisible() ? s : nullptr;
    }
    // What the frame shows of its window: below the title bar, beside its scroll bars.
    QRect videt(QMdiSubWindow* ramec) {
        QRect r = ramec->contentsRect();
        // QRect's right and bottom edges are inclusive, hence the minus one: with a bar starting
        // at x = 500 the last visible column is 499.
        if (QScrollBar* s = pruh(ramec, "svislySvitek")) r.setRight(s->geometry().left() - 1);
        if (QScrollBar* s = pruh(ramec, "vodorovnySvitek")) r.setBottom(s->geometry().top() - 1);
        return r;
    }
    bool viditelny(QMdiSubWindow* ramec, QWidget* w) {
        // The control's whole rectangle must lie inside; one that is partly under a scroll bar or
        // beyond the edge does not count.
        return videt(ramec).contains(QRect(w->mapTo(ramec, QPoint(0, 0)), w->size()));
    }
    // Drags the frame's scroll bars over their whole range: some place shows the control whole.
    bool doscrolluj(QMdiSubWindow* ramec, QWidget* w) {
        QScrollBar* sv = pruh(ramec, "svislySvitek");
        QScrollBar* vo = pruh(ramec, "vodorovnySvitek");
        auto polohy = [](QScrollBar* s) {
            std::vector<int> r;
            // Without a bar there is the single position 0, so the nested loops below still run
            // once and test the window as it stands.
            if (!s) return std::vector<int>{0};
            // Steps of a third of a page make neighbouring views overlap, so a control cut at one
            // stop can be whole at the next. With a page of 300 and a maximum of 250 the stops are
            // 0, 100, 200 and 250. The floor of 1 keeps the loop moving when the page is very
            // small.
            for (int v = 0; v < s->maximum(); v += std::max(1, s->pageStep() / 3)) r.push_back(v);
            r.push_back(s->maximum());
            return r;
        };
        bool nalezen = false;
        for (int y : polohy(sv))
            for (int x : polohy(vo)) {
                if (sv) sv->setValue(y);
                if (vo) vo->setValue(x);
                nalezen = nalezen || viditelny(ramec, w);
            }
        // Back to the start, so that the search leaves no trace; the wheel test relies on the
        // value being 0 afterwards.
        if (sv) sv->setValue(0);
        if (vo) vo->setValue(0);
        return nalezen;
    }
    // Checks the frame first and then the buttons. A failed expectation does not stop it, so one
    // run reports each button that is cut or out of reach.
    void vsechnoNaDosah(QWidget* okno) {
        ASSERT_TRUE(okno);
        auto* ramec = qobject_cast<QMdiSubWindow*>(okno->parentWidget());
        ASSERT_TRUE(ramec);
        // A frame's geometry is relative to the viewport of the area, so the viewport's size is
        // what bounds it.
        const QRect plocha(QPoint(0, 0), hlavni->oblast()->viewport()->size());
        EXPECT_TRUE(plocha.contains(ramec->geometry())) << "the frame " << ramec->width() << " × " << ramec->height()
                                                        << " in the area " << plocha.width() << " × " << plocha.height();
        int tlacitek = 0;
        for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
            // isVisibleTo asks whether the button would show along with its window, so one
            // scrolled out of sight is still checked and one hidden on purpose is not. A button
            // without a text has nothing to cut.
            if (!b->isVisibleTo(okno) || b->text().isEmpty()) continue;
            ++tlacitek;
            const std::string jmeno = b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"";
            // The size hint is the room the style wants for the button's text, so anything smaller
            // would clip it.
            EXPECT_GE(b->width(), b->sizeHint().width()) << jmeno << " has its text cut";
            EXPECT_GE(b->height(), b->sizeHint().height()) << jmeno << " has its text cut";
            EXPECT_TRUE(doscrolluj(ramec, b)) << jmeno << " out of reach";
        }
        // Without this, a window in which no button was found would pass unchecked.
        EXPECT_GT(tlacitek, 0);
    }
};

// A window to try: the name shown in failure messages, and a function that brings the window up
// through the menu and returns it.
struct Podokno {
    const char* jmeno;
    std::function<QWidget*(PodoknaVejdouTest&)> otevri;
};

// The tests below pick entries by position, 1 for the step-by-step calculation and 5 for the
// invoice, so a new entry belongs at the end.
const Podokno podokna[] = {
    {"Jednotlivý výpočet", [](PodoknaVejdouTest& t) { t.spust("mnuJednotlivyVypocet"); return t.aktivni(); }},
    {"Postupný výpočet", [](PodoknaVejdouTest& t) { t.spust("mnuPostupnyVypocet"); return t.aktivni(); }},
    {"Hromadný výpočet", [](PodoknaVejdouTest& t) { t.spust("mnuHromadnyVypocet"); return t.aktivni(); }},
    {"Nastavení", [](PodoknaVejdouTest& t) { t.spust("mnuNastaveni"); return t.aktivni(); }},
    {"Historie verzí", [](PodoknaVejdouTest& t) { t.spust("mnuVersionHistory"); return t.aktivni(); }},
    {"Faktura",
     [](PodoknaVejdouTest& t) {
         // The invoice is issued from a calculation, so one with a result has to be open first.
         // The reminder and the pre-action notice below are prepared the same way.
         t.jednotlivy();
         t.spust("mnuVystavitFakturu");
         return static_cast<QWidget*>(t.podokno<frmFaktura>());
     }},
    {"Upomínka",
     [](PodoknaVejdouTest& t) {
         t.jednotlivy();
         t.spust("mnuUpominka");
         return t.aktivni();
     }},
    {"Předžalobní výzva",
     [](PodoknaVejdouTest& t) {
         t.jednotlivy();
         t.spust("mnuPredzalobniVyzva");
         return t.aktivni();
     }},
    {"Hromadná faktura",
     [](PodoknaVejdouTest& t) {
         t.otevri();
         // One filled row gives the bulk calculation something to invoice.
         t.pridej({u"F1"_s, u"10000"_s, u"15.3.2024"_s, u"15.5.2024"_s, 6, {}});
         t.spust("mnuVystavitFakturu");
         return static_cast<QWidget*>(t.podokno<frmFaktura>());
     }},
};

} // namespace

// 944 × 492: 1920 × 1080 at the scale 2; 1008 × 720: a 1024 × 768 screen; 760 × 420 smaller still.
TEST_F(PodoknaVejdouTest, EveryButtonOfEveryWindowIsWholeAndInReach) {
    // Nine windows at three sizes make 27 openings, each of them from an empty area.
    for (const QSize velikost : {QSize(944, 492), QSize(1008, 720), QSize(760, 420)}) {
        hlavni->resize(velikost);
        // Lets the resize and the layout that follows it take effect before a window is opened and
        // measured.
        QApplication::processEvents();
        for (const Podokno& x : podokna) {
            SCOPED_TRACE(std::string(x.jmeno) + " at " + std::to_string(velikost.width()) + " × " +
                         std::to_string(velikost.height()));
            QWidget* okno = x.otevri(*this);
            ASSERT_TRUE(okno);
            // Compares the names of the returned and the active window, so that a different window
            // left in front is noticed.
            ASSERT_EQ(okno->objectName(), aktivni()->objectName());
            vsechnoNaDosah(okno);
            // Closes the calculation under an invoice or a notice as well, so the next entry does
            // not find it open.
            zavriVse();
        }
    }
}

// Tab goes through the fields and buttons of a window taller than the area: each one it
// lands on stands in view, the buttons at the bottom too.
TEST_F(PodoknaVejdouTest, TabBringsTheControlWithTheFocusIntoView) {
    hlavni->resize(944, 492);
    QApplication::processEvents();
    for (const Podokno& x : {podokna[5], podokna[1]}) {
        SCOPED_TRACE(x.jmeno);
        QWidget* okno = x.otevri(*this);
        ASSERT_TRUE(okno);
        auto* ramec = qobject_cast<QMdiSubWindow*>(okno->parentWidget());
        // With no vertical bar there would be nothing to scroll and the checks below would prove
        // nothing.
        ASSERT_TRUE(pruh(ramec, "svislySvitek")) << "the window is taller than the area";
        QStringList navstivene;
        // The walk ends when a name comes up a second time, which means that Tab has gone round.
        // The limit of 60 stops it if that does not happen.
        for (int i = 0; i < 60; ++i) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_TRUE(w && okno->isAncestorOf(w));
            if (navstivene.contains(w->objectName())) break;
            navstivene << w->objectName();
            // A control taller than the visible part can't be whole in it, so it is only passed
            // through.
            if (w->height() <= videt(ramec).height()) {
                EXPECT_TRUE(viditelny(ramec, w)) << w->objectName().toStdString();
            }
            QTest::keyClick(w, Qt::Key_Tab);
        }
        // Proves that the walk got as far as this button and did not end in a short circle among
        // the fields.
        EXPECT_TRUE(navstivene.contains(u"cmdKonec"_s)) << navstivene.join(u' ').toStdString();
        zavriVse();
    }
}

// The frame follows the area: at the designed size once the area has room for it, the
// window laid out in it as before; bounded and scrolling again when the area shrinks.
TEST_F(PodoknaVejdouTest, TheFrameFollowsTheAreasSize) {
    hlavni->resize(944, 492);
    QApplication::processEvents();
    QWidget* okno = podokna[5].otevri(*this);
    ASSERT_TRUE(okno);
    auto* ramec = qobject_cast<QMdiSubWindow*>(okno->parentWidget());
    // Taken while the frame is bounded: the window keeps its own size and only the frame is cut
    // down, so this is the size to expect after both resizes.
    const QSize navrzena = okno->size();
    EXPECT_LE(ramec->height(), hlavni->oblast()->viewport()->height());
    ASSERT_TRUE(pruh(ramec, "svislySvitek"));

    hlavni->resize(1400, 900);
    QApplication::processEvents();
    EXPECT_FALSE(pruh(ramec, "svislySvitek"));
    EXPECT_FALSE(pruh(ramec, "vodorovnySvitek"));
    EXPECT_EQ(okno->size(), navrzena);
    // The window fills the frame exactly, with no offset left from scrolling.
    EXPECT_EQ(okno->geometry(), ramec->contentsRect());
    // Equal minimum and maximum sizes fix the frame, so the user can't stretch it.
    EXPECT_EQ(ramec->minimumSize(), ramec->maximumSize()) << "still a window of designed size";

    hlavni->resize(944, 492);
    QApplication::processEvents();
    EXPECT_TRUE(QRect(QPoint(0, 0), hlavni->oblast()->viewport()->size()).contains(ramec->geometry()));
    EXPECT_TRUE(pruh(ramec, "svislySvitek"));
    EXPECT_EQ(okno->size(), navrzena);
    vsechnoNaDosah(okno);

    // The wheel over the window's background, between its fields, scrolls it.
    QScrollBar* sv = pruh(ramec, "svislySvitek");
    ASSERT_TRUE(sv);
    ASSERT_EQ(sv->value(), 0);
    QPoint bod(-1, -1);
    // The visible part of the frame in the window's own coordinates, so the point searched for is
    // one the user could have the mouse over.
    const QRect vOkne(okno->mapFrom(ramec, videt(ramec).topLeft()), videt(ramec).size());
    // Looks in steps of 4 pixels for a point that no child covers. Both loops end once bod is set;
    // if it stays at -1, the window has no free spot to test.
    for (int y = vOkne.top(); y <= vOkne.bottom() && bod.x() < 0; y += 4)
        for (int x = vOkne.left(); x <= vOkne.right() && bod.x() < 0; x += 4)
            if (!okno->childAt(x, y)) bod = QPoint(x, y);
    ASSERT_GE(bod.x(), 0);
    // An angle of -120 is one notch of a usual wheel, turned towards the user, which scrolls down.
    // The event goes straight to the window and not to one of its fields.
    QWheelEvent kolo(bod, okno->mapToGlobal(bod), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(okno, &kolo);
    EXPECT_GT(sv->value(), 0);
}
