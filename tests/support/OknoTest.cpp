/*
 * Brings the main window up before a test, drives it with menu actions and synthetic keys, and
 * closes it afterwards. The date methods build on one another: napisData picks the order of the
 * two fields, the QDate overload of napisDatum formats one date and checks the result, and the
 * text overload sends the keys. A failed ASSERT returns only from the method it stands in, so the
 * caller still goes on.
 */
#include "OknoTest.h"
#include "PoleDatumu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>

void OknoTest::SetUp() {
    // The window is built on p->app, so p must exist first.
    p = prostredi();
    hlavni = std::make_unique<frmMenu>(p->app, casovaceHlavnihoOkna());
    hlavni->show();
    QApplication::setActiveWindow(hlavni.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(hlavni.get()));
}

void OknoTest::TearDown() {
    if (hlavni) {
        hlavni->close();
        // Objects given to deleteLater go only when this event is delivered, and no event loop
        // runs here to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList otevrena;
        for (QMdiSubWindow* s : hlavni->oblast()->subWindowList())
            otevrena << (s->widget() ? s->widget()->objectName() : s->objectName());
        EXPECT_TRUE(otevrena.isEmpty()) << "child windows still open after the exit: "
                                        << otevrena.join(QStringLiteral(", ")).toStdString();
        hlavni.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList okna;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) okna << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    EXPECT_TRUE(okna.isEmpty()) << "top-level windows still open: " << okna.join(QStringLiteral(", ")).toStdString();
}

void OknoTest::spust(const char* akce) {
    auto* a = hlavni->findChild<QAction*>(QString::fromLatin1(akce));
    ASSERT_TRUE(a) << akce;
    a->trigger();
}

namespace {
// One character's key as the keyboard sends it; a Czech letter as the text of an unknown key.
void klavesaZnaku(QWidget* w, QChar c) {
    // toLatin1 gives 0 for a letter such as ř (U+0159), so only ASCII goes through keyClick.
    if (c.unicode() < 128) {
        QTest::keyClick(w, c.toLatin1());
    } else {
        QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent pusteni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &stisk);
        QApplication::sendEvent(w, &pusteni);
    }
}
} // namespace

void OknoTest::napis(QWidget* pole, const QString& text) {
    ASSERT_TRUE(pole);
    pole->setFocus();
    for (QChar c : text) klavesaZnaku(pole, c);
}

void OknoTest::piste(const QString& text) {
    for (QChar c : text) {
        // Asked anew for each character, since a tab or the field itself may have moved the focus.
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w) << "no field takes the keys";
        if (c == u'\t') QTest::keyClick(w, Qt::Key_Tab);
        else klavesaZnaku(w, c);
    }
}

void OknoTest::napisDatum(PoleDatumu* pole, const QString& text) {
    ASSERT_TRUE(pole);
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(pole->selectedText(), pole->text()) << "Ctrl+A selects the date shown";
    QTest::keyClicks(pole, text);
}

void OknoTest::napisDatum(PoleDatumu* pole, QDate datum) {
    ASSERT_TRUE(pole);
    napisDatum(pole, QLocale::c().toString(datum, pole->displayFormat()));
    ASSERT_EQ(pole->date(), datum) << pole->objectName().toStdString() << " took " << pole->text().toStdString();
}

void OknoTest::napisData(const QObject* okno, QDate splatnost, QDate zaplaceni) {
    auto* s = prvek<PoleDatumu>(okno, QStringLiteral("dtpSplatnost"));
    auto* z = prvek<PoleDatumu>(okno, QStringLiteral("dtpZaplaceni"));
    ASSERT_TRUE(s && z);
    // With 10 March shown as paid, typing due 20 and paid 30 March sets the payment first; due 1
    // March is below 10 March, so it can go first.
    if (splatnost >= z->date()) {
        napisDatum(z, zaplaceni);
        napisDatum(s, splatnost);
    } else {
        napisDatum(s, splatnost);
        napisDatum(z, zaplaceni);
    }
}

std::vector<std::string> OknoTest::zpravy() const {
    std::vector<std::string> v;
    for (const auto& z : p->sluzby.zpravy) v.push_back(z.text);
    return v;
}

std::vector<std::string> OknoTest::radkyTisku(std::size_t i) const {
    std::vector<std::string> v;
    // at() throws std::out_of_range when fewer than i + 1 printouts were recorded.
    for (const auto& r : p->sluzby.tisky.at(i).radky) v.push_back(r.text());
    return v;
}
