// Editing a cell of the batch table in place: the number, amount, dates and rate in a
// text box (the decimal key as in the other windows), the kind in the kind list.
#pragma once

#include "Regional.h"

#include <QStyledItemDelegate>

class EditorHromadny : public QStyledItemDelegate {
    Q_OBJECT

public:
    EditorHromadny(const kalvion::RegionalSettings& rs, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    const kalvion::RegionalSettings& rs_;
};
