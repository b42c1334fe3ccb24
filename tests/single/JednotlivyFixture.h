// The single-calculation window opened from a real main window, driven as a user does.
#pragma once

#include "Prostredi.h"
#include "frmJednotlivy.h"
#include "frmMenu.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

inline const std::string nb = "\u00A0";
inline const std::string hvezdy(52, '*');

struct JednotlivyTest : ::testing::Test {
    void SetUp() override {
        p->mp.varZaokrouhlit = "NE";
        hlavni = std::make_unique<frmMenu>(p->app);
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [this] { otevriJednotlivy(p->app, *hlavni); });
        hlavni->show();
        QApplication::setActiveWindow(hlavni.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(hlavni.get()));
        otevri();
    }
    void otevri() {
        hlavni->findChild<QAction*>("mnuJednotlivyVypocet")->trigger();
        okno = hlavni->findChild<frmJednotlivy*>("frmJednotlivy");
        ASSERT_TRUE(okno);
    }
    template <class T = QWidget>
    T* prvek(const char* jmeno) {
        auto* w = okno->findChild<T*>(jmeno);
        EXPECT_TRUE(w) << jmeno;
        return w;
    }
    QLineEdit* castka() { return prvek<QLineEdit>("txtDluznaCastka"); }
    QLineEdit* sazba() { return prvek<QLineEdit>("txtVyseSazby"); }
    QComboBox* druh() { return prvek<QComboBox>("cboDruhSazby"); }
    QString text(const char* label) { return prvek<QLabel>(label)->text(); }
    std::string penale() { return text("lblPenale").toStdString(); }
    std::string penaleDluh() { return text("lblPenaleDluh").toStdString(); }
    std::string report() { return okno->textReportu().toStdString(); }
    // Sets both dates in the order a user would, so that no step passes through a wrong order.
    void data(QDate splatnost, QDate zaplaceni) {
        auto* s = prvek<QDateEdit>("dtpSplatnost");
        auto* z = prvek<QDateEdit>("dtpZaplaceni");
        if (splatnost >= z->date()) {
            z->setDate(zaplaceni);
            s->setDate(splatnost);
        } else {
            s->setDate(splatnost);
            z->setDate(zaplaceni);
        }
    }
    // Types key by key, Czech letters too.
    void napis(QWidget* pole, const QString& text) {
        pole->setFocus();
        for (QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(pole, c.toLatin1());
            } else {
                QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent pusteni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(pole, &stisk);
                QApplication::sendEvent(pole, &pusteni);
            }
        }
    }
    void vyberDruh(int i) { druh()->setCurrentIndex(i); }
    // Waits for the repo engine's step and the window's own tmrRepo.
    void pockejNaRepo() {
        auto* tmrRepo = okno->findChild<QTimer*>("tmrRepo");
        ASSERT_TRUE(tmrRepo);
        QTRY_VERIFY_WITH_TIMEOUT(okno->repoEngine()->obdobiHotova() && !tmrRepo->isActive() &&
                                     !okno->repoEngine()->casovac().isActive(),
                                 3000);
        QTest::qWait(20);
    }
    std::vector<std::string> zpravy() {
        std::vector<std::string> v;
        for (auto& z : p->sluzby.zpravy) v.push_back(z.text);
        return v;
    }

    std::unique_ptr<Prostredi> p = std::make_unique<Prostredi>();
    std::unique_ptr<frmMenu> hlavni;
    frmJednotlivy* okno = nullptr;
};
