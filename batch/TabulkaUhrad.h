// The payments table's view as the keys work in it, as in the table of invoices: a key
// typed goes into the cell chosen (no search for a row by its first letters), Delete
// empties the cells chosen; a payment whose both cells are empty is gone. Ctrl+Z takes
// back the last change, of the payments or of the invoices: the window's one history.
#pragma once

#include <QTableView>

class TabulkaUhrad : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

signals:
    void vratit();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyboardSearch(const QString& search) override;
};
