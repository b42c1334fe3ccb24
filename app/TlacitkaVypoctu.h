// The row of buttons that both calculation windows share, left to right:
// "Nový výpočet", "Tisk výpočtu", "Tisk faktury", "Nápověda", "Konec", with their hints.
#pragma once

#include "Napovedy.h"

#include <QBoxLayout>
#include <QPushButton>

struct TlacitkaVypoctu {
    QPushButton *cmdNovy, *cmdTiskVyp, *cmdTiskFa, *cmdHelp, *cmdKonec;

    TlacitkaVypoctu(QWidget* okno, QBoxLayout* rada) {
        auto tlacitko = [&](const char* jmeno) {
            auto* b = new QPushButton(okno);
            b->setObjectName(jmeno);
            rada->addWidget(b);
            return b;
        };
        cmdNovy = tlacitko("cmdNovy");
        cmdTiskVyp = tlacitko("cmdTiskVyp");
        cmdTiskFa = tlacitko("cmdTiskFa");
        cmdHelp = tlacitko("cmdHelp");
        cmdKonec = tlacitko("cmdKonec");
    }

    void napovedy(Napovedy& n) const {
        n.priFokusuIMysi(cmdNovy, QStringLiteral("Nový výpočet"));
        n.priFokusuIMysi(cmdTiskVyp, QStringLiteral("Tisk výpočtu"));
        n.priFokusuIMysi(cmdTiskFa, QStringLiteral("Tisk faktury"));
        n.priFokusuIMysi(cmdHelp, QStringLiteral("Vyvolá nápovědu s tématem"));
        n.priFokusuIMysi(cmdKonec, QStringLiteral("Zavřít okno"));
    }

    void popisky() const {
        cmdNovy->setText(QStringLiteral("Nový &výpočet"));
        cmdTiskVyp->setText(QStringLiteral("&Tisk výpočtu"));
        cmdTiskFa->setText(QStringLiteral("Tisk &faktury"));
        cmdHelp->setText(QStringLiteral("&Nápověda"));
        cmdKonec->setText(QStringLiteral("&Konec"));
    }
};
