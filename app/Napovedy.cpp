/*
 * Keeps hint texts keyed by widget and shows them through the main window. Registering a widget
 * fills a map and installs this object as its event filter, which then looks up each event's
 * receiver. It only observes, so widgets still handle their events.
 */
#include "Napovedy.h"

#include "Aplikace.h"
#include "HlavniOkno.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

Napovedy::Napovedy(HlavniOkno& hlavni, QObject* parent) : QObject(parent), hlavni_(hlavni) {}

void Napovedy::priFokusu(QWidget* w, const QString& hint) {
    fokus_[w] = hint;
    // Qt keeps a repeated filter once, so registering for focus and mouse does not double the
    // events.
    w->installEventFilter(this);
}

void Napovedy::priMysi(QWidget* w, const QString& hint) {
    mys_[w] = hint;
    // Without tracking, moves arrive only while a button is held.
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

void Napovedy::pozadi(QWidget* w) {
    pozadi_[w] = true;
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

bool Napovedy::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::FocusIn:
        if (fokus_.contains(o)) hlavni_.zobrazNapovedu(fokus_.value(o));
        break;
    case QEvent::Enter:
        if (mys_.contains(o)) hlavni_.zobrazNapovedu(mys_.value(o));
        break;
    case QEvent::MouseMove:
        if (mys_.contains(o)) {
            hlavni_.zobrazNapovedu(mys_.value(o));
        } else if (pozadi_.contains(o)) {
            // Only the background itself: a move over a control reaches its parent too.
            auto* w = static_cast<QWidget*>(o);
            auto* me = static_cast<QMouseEvent*>(e);
            QWidget* pod = w->childAt(me->position().toPoint());
            bool nadPrvkem = false;
            // childAt gives the deepest child, so its ancestors below w count too: a plain label
            // inside a hinted frame suppresses the background text.
            for (QWidget* x = pod; x && x != w; x = x->parentWidget())
                if (mys_.contains(x) || (!pozadi_.contains(x) && x->focusPolicy() != Qt::NoFocus)) nadPrvkem = true;
            if (!nadPrvkem) hlavni_.zobrazNapovedu(textPripraven);
        }
        break;
    default:
        break;
    }
    return false;
}
