// The row of buttons that both calculation windows share, left to right:
// "Nový výpočet", "Tisk výpočtu", "Tisk faktury", "Upomínka…", "Předžalobní výzva…",
// "Nápověda", "Konec", with their hints.
#pragma once

#include "Napovedy.h"

#include <QBoxLayout>
#include <QPushButton>

// The buttons are created as children of okno, so that window deletes them. The struct holds bare
// pointers, valid only while the window lives, and a copy of it points at the same buttons.
struct TlacitkaVypoctu {
    QPushButton *cmdNovy, *cmdTiskVyp, *cmdTiskFa, *cmdUpominka, *cmdVyzva, *cmdHelp, *cmdKonec;

    TlacitkaVypoctu(QWidget* okno, QBoxLayout* rada) {
        // The layout places buttons in the order of these calls, so reordering them reorders the
        // row. They are created without a text and stay blank until popisky() runs.
        auto tlacitko = [&](const char* jmeno) {
            auto* b = new QPushButton(okno);
            b->setObjectName(jmeno);
            rada->addWidget(b);
            return b;
        };
        cmdNovy = tlacitko("cmdNovy");
        cmdTiskVyp = tlacitko("cmdTiskVyp");
        cmdTiskFa = tlacitko("cmdTiskFa");
        cmdUpominka = tlacitko("cmdUpominka");
        cmdVyzva = tlacitko("cmdVyzva");
        cmdHelp = tlacitko("cmdHelp");
        cmdKonec = tlacitko("cmdKonec");
    }

    void napovedy(Napovedy& n) const {
        n.priFokusuIMysi(cmdNovy, QStringLiteral("Nový výpočet"));
        n.priFokusuIMysi(cmdTiskVyp, QStringLiteral("Tisk výpočtu"));
        n.priFokusuIMysi(cmdTiskFa, QStringLiteral("Tisk faktury"));
        n.priFokusuIMysi(cmdUpominka, QStringLiteral("Upomínka dlužníkovi"));
        n.priFokusuIMysi(cmdVyzva, QStringLiteral("Předžalobní výzva k plnění"));
        n.priFokusuIMysi(cmdHelp, QStringLiteral("Vyvolá nápovědu s tématem"));
        n.priFokusuIMysi(cmdKonec, QStringLiteral("Zavřít okno"));
    }

    // The access keys V, T, F, U, L, N and K all differ and must go on doing so:
    // frmMenu::stiskniKlavesuPodokna presses the first visible, enabled button that matches, so a
    // second one with the same letter would not be reached.
    void popisky() const {
        cmdNovy->setText(QStringLiteral("Nový &výpočet"));
        cmdTiskVyp->setText(QStringLiteral("&Tisk výpočtu"));
        cmdTiskFa->setText(QStringLiteral("Tisk &faktury"));
        cmdUpominka->setText(QStringLiteral("&Upomínka…"));
        cmdVyzva->setText(QStringLiteral("Předža&lobní výzva…"));
        cmdHelp->setText(QStringLiteral("&Nápověda"));
        cmdKonec->setText(QStringLiteral("&Konec"));
    }
};
