// Helpers of the child windows that live in the main window's area.
#pragma once

#include "SvitekPodokna.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QWidget>

// Closes a child window together with the frame that holds it in the area.
inline void zavriPodokno(QWidget* w) {
    if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget())) s->close();
    else w->close();
}

// The open child window of that kind. A closed one no longer counts although it lives
// on until its deferred deletion: the area drops its frame from the list at once.
template <class Okno>
Okno* otevrenePodokno(QMdiArea* oblast) {
    for (QMdiSubWindow* s : oblast->subWindowList())
        if (auto* okno = qobject_cast<Okno*>(s->widget())) return okno;
    return nullptr;
}

// A window of a designed size: no maximise or minimise button, no resizing.
inline void pevnaVelikost(QWidget* w) {
    if (auto* ramec = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        ramec->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint);
        // The frame holds the window's own size and its title bar and borders, nothing more:
        // a frame sized by the layout's wish would stand wider than a window of fixed size.
        // In an area smaller than that the frame is bounded by the area and the window scrolls.
        const bool pevne = w->minimumSize() == w->maximumSize();
        const QSize obsah = pevne ? w->size() : w->sizeHint().expandedTo(w->minimumSizeHint());
        SvitekPodokna::nasad(ramec)->pevnaVelikost(obsah);
        ramec->move(0, 0);
        ramec->show();
    }
}

// The help file in the program folder, with exactly one separator before its name
// (a folder at the root already ends with one).
inline QString souborNapovedy(const QString& slozka) {
    return slozka + (slozka.endsWith(u'/') ? QString() : QStringLiteral("/")) + QStringLiteral("KALVION.qch");
}
