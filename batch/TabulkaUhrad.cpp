#include "TabulkaUhrad.h"

#include <QKeyEvent>

#include <algorithm>

void TabulkaUhrad::keyboardSearch(const QString&) {}

void TabulkaUhrad::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
        QModelIndexList bunky = selectionModel()->selectedIndexes();
        if (bunky.isEmpty() && currentIndex().isValid()) bunky << currentIndex();
        // From the last: emptying a payment may take its row away.
        std::sort(bunky.begin(), bunky.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() > b.row(); });
        for (const QModelIndex& i : bunky)
            if (i.isValid() && !i.data(Qt::EditRole).toString().isEmpty()) model()->setData(i, QString());
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}
