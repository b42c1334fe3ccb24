// A single calculation started from the main window's menu after the settings
// changed, as a user starts it: the dates, then the debt typed key by key.
#pragma once

#include "frmJednotlivy.h"
#include "frmMenu.h"
#include "PoleDatumu.h"

#include <QAction>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

inline frmJednotlivy* jednotlivyVypocet(frmMenu& hlavni, QDate splatnost, QDate zaplaceni, const char* dluh) {
    hlavni.findChild<QAction*>("mnuJednotlivyVypocet")->trigger();
    auto* j = hlavni.findChild<frmJednotlivy*>("frmJednotlivy");
    EXPECT_TRUE(j);
    if (!j) return nullptr;
    j->findChild<PoleDatumu*>("dtpSplatnost")->setDate(splatnost);
    j->findChild<PoleDatumu*>("dtpZaplaceni")->setDate(zaplaceni);
    auto* castka = j->findChild<QLineEdit*>("txtDluznaCastka");
    castka->setFocus();
    QTest::keyClicks(castka, dluh);
    return j;
}
