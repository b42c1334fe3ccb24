// The single-calculation window opened from a real main window, driven as a user does.
#pragma once

#include "OknoTest.h"
#include "PoleDatumu.h"
#include "frmJednotlivy.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

// The no-break space that formatted amounts carry before Kč and, in the Czech format, between
// thousands; an ordinary space would fail the comparison.
inline const std::string nb = "\u00A0";
// The parentheses matter: with braces this would be a string of two characters.
inline const std::string hvezdy(52, '*');

struct JednotlivyTest : OknoTest {
    void SetUp() override {
        OknoTest::SetUp();
        // Set before the window opens, so tests start without rounding unless they change the mode
        // themselves.
        p->mp.varZaokrouhlit = "NE";
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [this] { otevriJednotlivy(p->app, *hlavni); });
        otevri();
    }
    void otevri() {
        spust("mnuJednotlivyVypocet");
        // Looked up anew on each call, since a test that closes the window is left with an old
        // pointer.
        okno = podokno<frmJednotlivy>();
        ASSERT_TRUE(okno);
    }
    template <class T = QWidget>
    T* prvek(const char* jmeno) {
        return OknoTest::prvek<T>(okno, jmeno);
    }
    QLineEdit* castka() { return prvek<QLineEdit>("txtDluznaCastka"); }
    QLineEdit* sazba() { return prvek<QLineEdit>("txtVyseSazby"); }
    QComboBox* druh() { return prvek<QComboBox>("cboDruhSazby"); }
    QString text(const char* label) { return prvek<QLabel>(label)->text(); }
    std::string penale() { return text("lblPenale").toStdString(); }
    std::string penaleDluh() { return text("lblPenaleDluh").toStdString(); }
    // Taken from the window, not from the text box, which would lose the \r\n and the no-break
    // spaces.
    std::string report() { return okno->textReportu().toStdString(); }
    // Both dates typed in the order a user would, so that no step passes through a wrong order.
    void data(QDate splatnost, QDate zaplaceni) { napisData(okno, splatnost, zaplaceni); }
    using OknoTest::napisDatum;
    void napisDatum(const char* pole, QDate datum) { OknoTest::napisDatum(prvek<PoleDatumu>(pole), datum); }
    void vyberDruh(int i) { druh()->setCurrentIndex(i); }

    frmJednotlivy* okno = nullptr;
};
