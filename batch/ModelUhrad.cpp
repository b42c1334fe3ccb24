/*
 * Edits the partial payments of one chosen invoice, directly in that invoice's row of the shared
 * calculation. The model keeps just the invoice's index and looks the payments up again when it
 * needs them. A write goes through setData to zapis, which adds a row if needed, stores the text
 * and asks the batch model to recompute the invoice. Writes are bracketed by zacniZmenu and
 * dokonciZmenu, so that however many cells are touched, one signal carries the payments as they
 * were before.
 */
#include "ModelUhrad.h"

#include "CteniPoli.h"
#include "ModelHromadny.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "TextForms.h"

using namespace kalvion;

const char* const zahlaviUhrad[ModelUhrad::PocetSloupcu] = {"Datum úhrady", "Částka úhrady"};

ModelUhrad::ModelUhrad(ModelHromadny& faktury, HromadnyVypocet& vypocet, const RegionalSettings& rs, QObject* parent)
    : QAbstractTableModel(parent), faktury_(faktury), vypocet_(vypocet), rs_(rs) {}

// A row outside the invoices, the totals row among them, turns into -1 and the table becomes
// empty, without even the row for a new payment.
void ModelUhrad::zobrazFakturu(int radek) {
    beginResetModel();
    faktura_ = radek >= 0 && radek < faktury_.pocetFaktur() ? radek : -1;
    endResetModel();
}

// The index is checked again because the batch may have shrunk since it was chosen. The pointer
// leads into the batch's vector, so it must not be kept across a change of the invoices; null
// means no invoice.
std::vector<UhradaRadku>* ModelUhrad::uhrady() {
    if (faktura_ < 0 || faktura_ >= faktury_.pocetFaktur()) return nullptr;
    return &vypocet_.radky()[static_cast<std::size_t>(faktura_)].uhrady;
}

// Shares the lookup of the non-const overload, which modifies nothing, so the cast is harmless.
const std::vector<UhradaRadku>* ModelUhrad::uhrady() const { return const_cast<ModelUhrad*>(this)->uhrady(); }

int ModelUhrad::pocetUhrad() const {
    const auto* u = uhrady();
    return u ? static_cast<int>(u->size()) : 0;
}

// The payments, then the row for the next one.
int ModelUhrad::rowCount(const QModelIndex& parent) const { return parent.isValid() || !uhrady() ? 0 : pocetUhrad() + 1; }

int ModelUhrad::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : PocetSloupcu; }

QVariant ModelUhrad::data(const QModelIndex& index, int role) const {
    const auto* u = uhrady();
    // The row for the next payment has no element behind it, so it returns empty values before the
    // vector is indexed.
    if (!index.isValid() || !u || index.row() >= pocetUhrad()) return {};
    const UhradaRadku& x = (*u)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == Datum) {
            const auto d = davka::ctiDatumPole(x.datum);
            return d ? q(textDatum(*d, rs_)) : q(x.datum);
        } else {
            // The editor gets the amount as stored, while display formats it if it can be read.
            if (role == Qt::EditRole) return q(x.castka);
            const auto c = davka::bezPreteceni([&] { return davka::ctiCastku(x.castka); });
            return c ? q(formatCurrency(*c, rs_)) : q(x.castka);
        }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((index.column() == Castka ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ModelUhrad::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section >= 0 && section < PocetSloupcu ? q(zahlaviUhrad[section]) : QVariant();
    // Payments are numbered from 1 and the row for the next one is marked with a star.
    return section < pocetUhrad() ? QString::number(section + 1) : QStringLiteral("*");
}

Qt::ItemFlags ModelUhrad::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Brackets may nest; only the outermost one takes the copy, so inner writes do not overwrite the
// state to return to.
void ModelUhrad::zacniZmenu() {
    if (zmena_++ == 0) {
        const auto* u = uhrady();
        pred_ = u ? *u : std::vector<UhradaRadku>{};
    }
}

// Closes one bracket, and must match a zacniZmenu. The signal is sent when the outermost closes,
// and only if the payments really differ from the copy.
void ModelUhrad::dokonciZmenu() {
    if (--zmena_ > 0) return;
    const auto* u = uhrady();
    if (u && *u != pred_) emit zmeneny(faktura_, pred_);
}

// The outer bracket makes the nested setData calls count as one: clearing 4 cells sends one
// signal, not 4. Rows emptied on the way are removed later through the event queue, so the
// remaining indexes stay valid during the loop.
void ModelUhrad::vyprazdni(const QModelIndexList& bunky) {
    zacniZmenu();
    for (const QModelIndex& i : bunky)
        if (i.isValid() && !i.data(Qt::EditRole).toString().isEmpty()) setData(i, QString());
    dokonciZmenu();
}

bool ModelUhrad::setData(const QModelIndex& index, const QVariant& value, int role) {
    auto* u = uhrady();
    if (role != Qt::EditRole || !index.isValid() || !u) return false;
    zacniZmenu();
    // The result is held back so that the bracket is closed also when nothing was written.
    const bool zmeneno = zapis(index, value);
    dokonciZmenu();
    return zmeneno;
}

// Stores one cell and returns false only when blank text was put into the row for the next
// payment, which must not create one.
bool ModelUhrad::zapis(const QModelIndex& index, const QVariant& value) {
    auto* u = uhrady();
    const int radek = index.row();
    const QDate den = value.toDate();
    // A date in the user's short form is kept in the one form the table reads.
    const std::string text = index.column() == Datum && den.isValid() ? textDatum(naDatum(den), RegionalSettings::czech())
                                                                         : value.toString().toStdString();
    if (radek >= pocetUhrad()) {
        // The row for the next payment: typing into it adds one.
        if (davka::orizni(text).empty()) return false;
        // The new row is announced below the edited one. With 2 payments the user types in row 2;
        // that row becomes the payment and row 3 the new empty one, so the cell being edited keeps
        // its index.
        beginInsertRows({}, radek + 1, radek + 1);
        u->emplace_back();
        endInsertRows();
    }
    UhradaRadku& x = (*u)[static_cast<std::size_t>(radek)];
    (index.column() == Datum ? x.datum : x.castka) = text;
    emit dataChanged(this->index(radek, 0), this->index(radek, PocetSloupcu - 1));
    // After an addition the star of the edited row has to turn into a number.
    emit headerDataChanged(Qt::Vertical, 0, pocetUhrad());
    // Both cells emptied: the payment is gone, once the cell's box has closed.
    if (davka::orizni(x.datum).empty() && davka::orizni(x.castka).empty())
        QMetaObject::invokeMethod(this, [this] { odeberPrazdne(); }, Qt::QueuedConnection);
    // Comes last, when the text is in place, as it recomputes the invoice from the stored
    // payments.
    faktury_.prepoctiRadek(faktura_);
    return true;
}

// Runs from the event queue, so the invoice is looked up anew and may be gone by then. A payment
// with one cell filled stays.
void ModelUhrad::odeberPrazdne() {
    auto* u = uhrady();
    if (!u) return;
    // From the bottom up, so an erase does not shift the rows still to be checked.
    for (int i = pocetUhrad() - 1; i >= 0; --i) {
        const UhradaRadku& x = (*u)[static_cast<std::size_t>(i)];
        if (!davka::orizni(x.datum).empty() || !davka::orizni(x.castka).empty()) continue;
        beginRemoveRows({}, i, i);
        u->erase(u->begin() + i);
        endRemoveRows();
    }
    emit headerDataChanged(Qt::Vertical, 0, pocetUhrad());
    faktury_.prepoctiRadek(faktura_);
}
