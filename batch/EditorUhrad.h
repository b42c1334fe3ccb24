// Editing a payment in place: its day in the date field of the calculation windows,
// its amount in a text box with the decimal key as in the other windows.
#pragma once

#include "Regional.h"

#include <QStyledItemDelegate>

class EditorUhrad : public QStyledItemDelegate {
    Q_OBJECT

public:
    EditorUhrad(const kalvion::RegionalSettings& rs, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    const kalvion::RegionalSettings& rs_;
};
