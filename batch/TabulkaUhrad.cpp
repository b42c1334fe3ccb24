/*
 * Key presses are sorted in a fixed order: undo goes out as a signal, a plain Delete hands the
 * model the selected cells or, with none selected, the current one, and whatever is left over goes
 * on to QTableView.
 */
#include "TabulkaUhrad.h"

#include "ModelUhrad.h"

#include <QKeyEvent>

#include <algorithm>

void TabulkaUhrad::keyboardSearch(const QString&) {}

void TabulkaUhrad::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Undo)) {
        emit vratit();
        e->accept();
        return;
    }
    auto* uhrady = qobject_cast<ModelUhrad*>(model());
    if (uhrady && e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
        QModelIndexList bunky = selectionModel()->selectedIndexes();
        if (bunky.isEmpty() && currentIndex().isValid()) bunky << currentIndex();
        // From the last: emptying a payment may take its row away.
        std::sort(bunky.begin(), bunky.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() > b.row(); });
        uhrady->vyprazdni(bunky);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}
