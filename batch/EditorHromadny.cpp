#include "EditorHromadny.h"

#include "ModelHromadny.h"
#include "PoleDatumu.h"
#include "PoleVstupu.h"
#include "QtTexty.h"
#include "VypocetRadku.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

EditorHromadny::EditorHromadny(const kalvion::RegionalSettings& rs, QObject* parent)
    : QStyledItemDelegate(parent), rs_(rs) {}

QWidget* EditorHromadny::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    if (index.column() == ModelHromadny::Druh) {
        auto* box = new QComboBox(parent);
        box->setObjectName("cboDruhSazby");
        for (int i = 0; i < kalvion::davka::pocetDruhu; ++i) box->addItem(q(kalvion::davka::textDruhu(i)));
        return box;
    }
    if (index.column() == ModelHromadny::Splatnost || index.column() == ModelHromadny::Zaplaceno) {
        // The date field of the calculation windows, with its ways of typing a date.
        auto* datum = new PoleDatumu(parent);
        datum->setObjectName(index.column() == ModelHromadny::Splatnost ? "dtpSplatnost" : "dtpZaplaceni");
        datum->setFrame(false);
        datum->setDisplayFormat(q(rs_.shortDate));
        return datum;
    }
    auto* pole = new QLineEdit(parent);
    pole->setFrame(false);
    switch (index.column()) {
    case ModelHromadny::Cislo:
        pole->setObjectName("txtCislo");
        pole->setMaxLength(14); // as the invoice window's number of the original invoice
        break;
    case ModelHromadny::Castka:
        pole->setObjectName("txtCastka");
        pole->setAlignment(Qt::AlignRight);
        break;
    case ModelHromadny::Sazba:
        pole->setObjectName("txtSazba");
        pole->setAlignment(Qt::AlignRight);
        break;
    default:
        break;
    }
    return pole;
}

void EditorHromadny::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) box->setCurrentIndex(index.data(Qt::EditRole).toInt());
    else if (auto* pole = qobject_cast<QLineEdit*>(editor)) pole->setText(index.data(Qt::EditRole).toString());
}

void EditorHromadny::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) model->setData(index, box->currentIndex());
    else if (auto* datum = qobject_cast<PoleDatumu*>(editor)) {
        // A complete date in the one form the table keeps; anything else as typed, so that
        // the row says what it cannot read (empty: not paid yet).
        const auto cteni = PoleDatumu::precti(datum->text(), datum->displayFormat());
        model->setData(index, cteni.stav == PoleDatumu::Stav::Platne ? cteni.datum : QVariant(datum->text()));
    } else if (auto* pole = qobject_cast<QLineEdit*>(editor)) {
        // A cell pasted from a spreadsheet brings its line end along.
        QString text = pole->text();
        while (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
        model->setData(index, text);
    }
}

bool EditorHromadny::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress)
        if (auto* pole = qobject_cast<QLineEdit*>(o); pole && (pole->objectName() == u"txtCastka" || pole->objectName() == u"txtSazba"))
            if (desetinnaKlavesa(pole, static_cast<QKeyEvent*>(e), rs_)) return true;
    return QStyledItemDelegate::eventFilter(o, e);
}
