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
        n.priFokusuIMysi(cmdNovy, "Nový výpočet");
        n.priFokusuIMysi(cmdTiskVyp, "Tisk výpočtu");
        n.priFokusuIMysi(cmdTiskFa, "Tisk faktury");
        n.priFokusuIMysi(cmdHelp, "Vyvolá nápovědu s tématem");
        n.priFokusuIMysi(cmdKonec, "Zavřít okno");
    }

    void popisky() const {
        cmdNovy->setText("Nový &výpočet");
        cmdTiskVyp->setText("&Tisk výpočtu");
        cmdTiskFa->setText("Tisk &faktury");
        cmdHelp->setText("&Nápověda");
        cmdKonec->setText("&Konec");
    }
};
