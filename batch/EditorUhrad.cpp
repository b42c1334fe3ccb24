/*
 * Supplies the in-place editors for a table of payments: a date field in the date column, a text
 * box elsewhere. The view calls createEditor, then setEditorData to fill the editor from the
 * model's edit role, and setModelData to write the result back. Key presses pass through
 * eventFilter first.
 */
#include "EditorUhrad.h"

#include "ModelUhrad.h"
#include "PoleDatumu.h"
#include "PoleVstupu.h"
#include "QtTexty.h"

#include <QKeyEvent>

// rs is held by reference and must outlive the delegate.
EditorUhrad::EditorUhrad(const kalvion::RegionalSettings& rs, QObject* parent) : QStyledItemDelegate(parent), rs_(rs) {}

QWidget* EditorUhrad::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    if (index.column() == ModelUhrad::Datum) {
        auto* datum = new PoleDatumu(parent);
        datum->setObjectName("dtpDatumUhrady");
        datum->setFrame(false);
        // The format is read at each opening, so a changed setting applies from the next editor
        // on.
        datum->setDisplayFormat(q(rs_.shortDate));
        return datum;
    }
    auto* pole = new QLineEdit(parent);
    // eventFilter recognises the amount box by this name; the two must stay equal.
    pole->setObjectName("txtCastkaUhrady");
    pole->setFrame(false);
    pole->setAlignment(Qt::AlignRight);
    return pole;
}

void EditorUhrad::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* pole = qobject_cast<QLineEdit*>(editor)) pole->setText(index.data(Qt::EditRole).toString());
}

void EditorUhrad::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // The date field is tested first, so it is not stored as plain text should it also be a
    // QLineEdit.
    if (auto* datum = qobject_cast<PoleDatumu*>(editor)) {
        // A complete date in the one form the table keeps; anything else as typed, so that
        // the invoice's row says what it cannot read.
        const auto cteni = PoleDatumu::precti(datum->text(), datum->displayFormat());
        model->setData(index, cteni.stav == PoleDatumu::Stav::Platne ? cteni.datum : QVariant(datum->text()));
    } else if (auto* pole = qobject_cast<QLineEdit*>(editor)) {
        // The amount goes to the model as typed, with no check here, even when empty.
        model->setData(index, pole->text());
    }
}

// Returning true consumes the key, so neither the editor nor the base class sees it.
bool EditorUhrad::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress)
        if (auto* pole = qobject_cast<QLineEdit*>(o); pole && pole->objectName() == u"txtCastkaUhrady")
            if (desetinnaKlavesa(pole, static_cast<QKeyEvent*>(e), rs_)) return true;
    return QStyledItemDelegate::eventFilter(o, e);
}
