/*
 * Drives the date field by keyboard, clipboard and calendar, and checks which dates it passes on
 * and which entries it refuses. The fixture puts the field between two plain boxes, so that
 * entering and leaving it by Tab can be seen, and records its two signals in spies. Most tests
 * type through prepis and then compare the recorded signals with the field's text. A complete
 * valid date is signalled while it is being typed; leaving the field tidies the text or restores
 * the last good date.
 */
#include "PoleDatumu.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QSignalSpy>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A field between two other boxes, holding 15.3.2026, with the focus in the box before it.
struct PoleDatumuTest : ::testing::Test {
    void SetUp() override {
        auto* lay = new QVBoxLayout(&okno);
        pred = new QLineEdit(&okno);
        pole = new PoleDatumu(&okno);
        za = new QLineEdit(&okno);
        // The boxes are also created in this order, which is the order Tab follows by default.
        for (QWidget* w : {static_cast<QWidget*>(pred), static_cast<QWidget*>(pole), static_cast<QWidget*>(za)})
            lay->addWidget(w);
        pole->setDate(QDate(2026, 3, 15));
        okno.show();
        QApplication::setActiveWindow(&okno);
        // Focus and key handling depend on an active window, so nothing is typed before the window
        // is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        pred->setFocus();
        // The spies come after the first setDate, so they start empty and hold only what a test
        // causes.
        zmeny = std::make_unique<QSignalSpy>(pole, &PoleDatumu::dateChanged);
        odmitnuti = std::make_unique<QSignalSpy>(pole, &PoleDatumu::odmitnuto);
    }
    // Tabs into the field, which selects its text, and types over it.
    void prepis(const QString& text) {
        pred->setFocus();
        QTest::keyClick(pred, Qt::Key_Tab);
        ASSERT_TRUE(pole->hasFocus());
        // The selection is what makes the typing replace the old date; without it the keys would
        // be added to the old text.
        ASSERT_EQ(pole->selectedText(), pole->text());
        QTest::keyClicks(pole, text);
    }
    // The dates signalled since the spy was last cleared, oldest first, so a comparison also
    // catches an extra or a repeated signal.
    std::vector<QDate> predana() const {
        std::vector<QDate> v;
        for (const auto& z : *zmeny) v.push_back(z[0].toDate());
        return v;
    }
    QStringList duvody() const {
        QStringList v;
        for (const auto& z : *odmitnuti) v << z[0].toString();
        return v;
    }

    // Owns the three boxes as its children. The spies are declared later and so are destroyed
    // before the field they watch.
    QWidget okno;
    QLineEdit* pred = nullptr;
    PoleDatumu* pole = nullptr;
    QLineEdit* za = nullptr;
    std::unique_ptr<QSignalSpy> zmeny, odmitnuti;
};

} // namespace

TEST_F(PoleDatumuTest, EveryUsualWayOfTypingGivesExactlyTheTypedDateOnceItIsComplete) {
    EXPECT_EQ(pole->text(), "15.3.2026");
    // Leading zeros, blanks around the dots and missing dots are accepted alike. Eight bare digits
    // split as 09, 04 and 2010.
    for (const char* text : {"9.4.2010", "09.04.2010", "9. 4. 2010", "09042010", " 9 .4. 2010 "}) {
        pole->setDate(QDate(2026, 3, 15));
        // Setting the date back may signal too, so the spy is emptied before the typing starts.
        zmeny->clear();
        prepis(text);
        EXPECT_EQ(predana(), std::vector<QDate>{QDate(2010, 4, 9)}) << text;
        EXPECT_TRUE(odmitnuti->isEmpty()) << text;
        QTest::keyClick(pole, Qt::Key_Tab);
        EXPECT_EQ(pole->text(), "9.4.2010") << "shown in the short date form on leaving: " << text;
    }
    pole->setFocus();
    pole->clear();
    zmeny->clear();
    QTest::keyClicks(pole, "20.2.2010");
    EXPECT_EQ(predana(), std::vector<QDate>{QDate(2010, 2, 20)}) << "typed into a cleared field";
}

TEST_F(PoleDatumuTest, AHalfTypedDateIsNoDateAndLeavingRestoresTheLastOne) {
    // The year 20 is not taken for 2020: the field waits for four digits, and the 10 typed next
    // completes 2010.
    prepis("2.4.20");
    EXPECT_TRUE(zmeny->isEmpty());
    EXPECT_TRUE(odmitnuti->isEmpty()) << "nothing to say about a date still being typed";
    EXPECT_EQ(pole->date(), QDate(2026, 3, 15));
    QTest::keyClicks(pole, "10");
    EXPECT_EQ(predana(), std::vector<QDate>{QDate(2010, 4, 2)});

    prepis("2.4.");
    QTest::keyClick(pole, Qt::Key_Tab);
    EXPECT_TRUE(za->hasFocus());
    // The last good date is now the one completed above, not the 15.3.2026 of the set-up.
    EXPECT_EQ(pole->text(), "2.4.2010");
    EXPECT_EQ(pole->date(), QDate(2010, 4, 2));
}

TEST_F(PoleDatumuTest, YearsOutsideTheRangeAndDaysThatDoNotExistAreRefusedWithAHint) {
    // The first group has days just outside the range of 1990 to 2099 and one far beyond it; the
    // second has a day or a month that does not exist.
    const std::pair<const char*, const char*> spatne[] = {
        {"20.2.2201", textMimoRozsah}, {"31.12.1989", textMimoRozsah}, {"1.1.2100", textMimoRozsah},
        {"31.2.2010", textNeplatneDatum}, {"1.13.2010", textNeplatneDatum}, {"99.1.2010", textNeplatneDatum}};
    for (auto [text, duvod] : spatne) {
        odmitnuti->clear();
        prepis(text);
        EXPECT_TRUE(zmeny->isEmpty()) << text;
        // For an empty list the index is -1 and value() returns an empty string, so a missing
        // refusal fails the comparison and does not crash.
        EXPECT_EQ(duvody().value(duvody().size() - 1), duvod) << text;
        QTest::keyClick(pole, Qt::Key_Tab);
        EXPECT_EQ(pole->text(), "15.3.2026") << text;
    }
    prepis("1.1.1990");
    prepis("31.12.2099");
    // Both ends of the range are valid, and the refused entries before them have added nothing to
    // the list.
    EXPECT_EQ(predana(), (std::vector<QDate>{QDate(1990, 1, 1), QDate(2099, 12, 31)}));
    prepis("9.4.2010x");
    EXPECT_EQ(pole->text(), "9.4.2010") << "a letter is not taken";
}

TEST_F(PoleDatumuTest, APastedDateAndTabAndShiftTabLeaveTheField) {
    QGuiApplication::clipboard()->setText("09.04.2010");
    pred->setFocus();
    QTest::keyClick(pred, Qt::Key_Tab);
    QTest::keyClick(pole, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(predana(), std::vector<QDate>{QDate(2010, 4, 9)});
    QGuiApplication::clipboard()->setText("úterý");
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Insert, Qt::ShiftModifier);
    // The pasted zeros are still there because the text takes its short form only when the field
    // is left.
    EXPECT_EQ(pole->text(), "09.04.2010") << "a paste that is no date is refused whole";

    QTest::keyClick(pole, Qt::Key_Tab);
    EXPECT_TRUE(za->hasFocus()) << "Tab goes to the next box, not to the month";
    QTest::keyClick(za, Qt::Key_Backtab);
    EXPECT_TRUE(pole->hasFocus());
    QTest::keyClick(pole, Qt::Key_Backtab);
    EXPECT_TRUE(pred->hasFocus());
}

TEST_F(PoleDatumuTest, TheCalendarPopUpAndTheArrowKeysSetTheDate) {
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(pole->kalendar());
    EXPECT_TRUE(pole->kalendar()->isVisible());
    EXPECT_EQ(pole->kalendar()->selectedDate(), QDate(2026, 3, 15));
    // Emits the calendar's own signal in place of a mouse click on a day, which would depend on
    // where the day is drawn.
    emit pole->kalendar()->clicked(QDate(2026, 3, 2));
    EXPECT_FALSE(pole->kalendar()->isVisible());
    EXPECT_EQ(pole->text(), "2.3.2026");
    // The up arrow adds one day, so 2.3. becomes 3.3. and is signalled as a second change.
    QTest::keyClick(pole, Qt::Key_Up);
    EXPECT_EQ(predana(), (std::vector<QDate>{QDate(2026, 3, 2), QDate(2026, 3, 3)}));
}

TEST_F(PoleDatumuTest, AnEnglishShortDateReadsMonthFirst) {
    pole->setDisplayFormat("M/d/yyyy");
    EXPECT_EQ(pole->text(), "3/15/2026");
    // The order of the display format also decides how bare digits are read: 04092010 is the month
    // 04 and the day 09.
    for (const char* text : {"4/9/2010", "04/09/2010", "04092010"}) {
        zmeny->clear();
        pole->setDate(QDate(2026, 3, 15));
        zmeny->clear();
        prepis(text);
        EXPECT_EQ(predana(), std::vector<QDate>{QDate(2010, 4, 9)}) << text;
    }
}

// The arrow comes from the desktop's icon themes, whose lookup is a good part of opening a
// window: every field shows the one looked up first.
TEST(PoleDatumuSipka, EveryFieldShowsTheStylesArrowLookedUpOnce) {
    PoleDatumu prvni, druhe;
    const QIcon a = prvni.findChild<QAction*>("kalendar")->icon();
    const QIcon b = druhe.findChild<QAction*>("kalendar")->icon();
    // Equal cache keys mean that both icons share the same data, so the second field did not look
    // up its own. The style's icon is a separate lookup and is therefore compared by its pixels.
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(a.pixmap(16).toImage(), QApplication::style()->standardIcon(QStyle::SP_ArrowDown).pixmap(16).toImage());
}
