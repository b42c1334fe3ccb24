/*
 * Presents the batch calculation as an editable grid, with a totals row that exists only in the
 * model and sits right after the last invoice. The invoices live in the HromadnyVypocet held by
 * reference, and no copy is kept here, so reading and editing both index straight into its vector.
 * An edit stores the text of one input, has that row recomputed, then announces the row, the
 * totals and the row's error text. Display parses the stored inputs afresh and formats them by the
 * regional settings. Since the totals row's index is derived from the vector's size, changes of
 * that size are bracketed by the begin and end calls of Qt.
 */
#include "ModelHromadny.h"

#include "CteniPoli.h"
#include "Numeric.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "SazbaRocne.h"
#include "TextForms.h"

#include <QBrush>
#include <QFont>
#include <QPalette>

#include <algorithm>

using namespace kalvion;
using namespace Qt::Literals::StringLiterals;

const char* const zahlaviHromadneho[ModelHromadny::PocetSloupcu] = {
    "Číslo faktury", "Částka",       "Splatnost",    "Zaplaceno",     "Druh sazby",       "Sazba",   "Dnů",
    "Sazba % ročně", "Uhrazeno",     "Úrok celkem",  "Úrok uhrazen",  "Úrok k úhradě",    "Jistina k úhradě", "Poznámka"};

namespace {
const char* const neuhrazeno = "dosud neuhrazeno";
// Followed by the number of payments, so an invoice with two of them shows "úhrady: 2" in place of
// a paid date.
const std::string uhradami = "úhrady: ";
} // namespace

// Both the calculation and the settings are kept as references, so they must outlive the model.
ModelHromadny::ModelHromadny(HromadnyVypocet& vypocet, const RegionalSettings& rs, QObject* parent)
    : QAbstractTableModel(parent), vypocet_(vypocet), rs_(rs) {}

// The extra row is the totals row, so an empty batch still has one row. A valid parent yields 0
// because a table's cells have no children.
int ModelHromadny::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : pocetFaktur() + 1; }

int ModelHromadny::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : PocetSloupcu; }

// Gives the text of one totals cell. Columns that have no meaningful sum, such as dates and rates,
// fall to the default and stay blank.
QString ModelHromadny::celkem(int sloupec) const {
    switch (sloupec) {
    case Cislo: return u"Celkem"_s;
    case Castka: return q(formatCurrency(vypocet_.celkemCastka(), rs_));
    case Uhrazeno: return q(formatCurrency(vypocet_.celkemUhrazeno(), rs_));
    case Urok: return q(formatCurrency(vypocet_.celkemUrok(), rs_));
    case UrokUhrazen: return q(formatCurrency(vypocet_.celkemUrokUhrazen(), rs_));
    case UrokZbyva: return q(formatCurrency(vypocet_.celkemUrokZbyva(), rs_));
    case JistinaZbyva: return q(formatCurrency(vypocet_.celkemJistinaZbyva(), rs_));
    case Poznamka: {
        // Counts the invoices without a result, which the note reports as left out of the sum:
        // with 5 invoices of which 3 are computed, it reads "mimo součet: 2".
        const long chybnych = pocetFaktur() - vypocet_.vypoctenych();
        return chybnych ? q("mimo součet: " + std::to_string(chybnych)) : QString();
    }
    default: return {};
    }
}

namespace {
const char* const bezUroku = "bez úroku, dosud nesplatná";
} // namespace

// Builds the shown text of an invoice cell. Inputs are shown formatted if they can be read and
// exactly as stored if not, so the user sees what to correct; figures are blank until the row has
// a result. The row must be an invoice, as the totals row has no element in the vector.
QString ModelHromadny::zobrazeni(int radek, int sloupec) const {
    const RadekHromadny& r = vypocet_.radky()[radek];
    const bool ok = r.vypocten();
    switch (sloupec) {
    case Cislo: return q(r.cislo);
    case Castka: {
        const auto c = davka::bezPreteceni([&] { return davka::ctiCastku(r.castka); });
        return c ? q(formatCurrency(*c, rs_)) : q(r.castka);
    }
    case Splatnost:
    case Zaplaceno: {
        const std::string& t = sloupec == Splatnost ? r.splatnost : r.zaplaceno;
        // The unpaid state is tested first, so it wins over the payment count and over the stored
        // date text.
        if (sloupec == Zaplaceno && r.neuhrazeno()) return q(neuhrazeno);
        // The payments decide, the paid date is not read.
        if (sloupec == Zaplaceno && !r.uhrady.empty()) return q(uhradami + std::to_string(r.uhrady.size()));
        const auto d = davka::ctiDatumPole(t);
        return d ? q(textDatum(*d, rs_)) : q(t);
    }
    case Druh: {
        const int d = r.druhIndex();
        // A negative index means the kind was not recognised, so the stored text is shown instead
        // of a name.
        return d >= 0 ? q(davka::textDruhu(d)) : q(r.druh);
    }
    case Sazba: {
        const int d = r.druhIndex();
        // Kinds above 3 take no typed rate, so a rate still stored from an earlier kind is hidden
        // rather than shown as if it counted.
        if (d > 3) return {};
        const auto s = davka::bezPreteceni([&] { return davka::ctiSazbu(r.sazba); });
        return s ? q(textSingle(*s, rs_)) : q(r.sazba);
    }
    case Dnu: return ok ? QString::number(r.v.dny) : QString();
    case SazbaRocne:
        // The rate is optional even in a computed row, so it is tested before being dereferenced.
        return ok && r.v.sazba ? q(textSazbyRocne(r.v.druh, *r.v.sazba, rs_)) : QString();
    case Uhrazeno: return ok ? q(formatCurrency(r.uhrazeno, rs_)) : QString();
    case Urok: return ok ? q(formatCurrency(r.urok, rs_)) : QString();
    case UrokUhrazen: return ok ? q(formatCurrency(r.s.urokUhrazen, rs_)) : QString();
    case UrokZbyva: return ok ? q(formatCurrency(r.s.urokZbyva, rs_)) : QString();
    case JistinaZbyva: return ok ? q(formatCurrency(r.s.jistinaZbyva, rs_)) : QString();
    // An unpaid invoice not due yet is no error: it bears no interest so far.
    case Poznamka: return !ok ? q(r.chyba()) : r.neuhrazeno() && r.v.dny == 0 ? q(bezUroku) : q(r.poznamka());
    default: return {};
    }
}

QVariant ModelHromadny::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int radek = index.row(), sloupec = index.column();
    // The totals row lies one past the end of the vector. Each role below must therefore rule it
    // out before indexing radky().
    const bool souhrn = jeCelkem(radek);
    switch (role) {
    case Qt::DisplayRole: return souhrn ? celkem(sloupec) : zobrazeni(radek, sloupec);
    case Qt::EditRole: {
        if (souhrn) return {};
        const RadekHromadny& r = vypocet_.radky()[radek];
        switch (sloupec) {
        case Cislo: return q(r.cislo);
        // The editor gets the stored text, not the formatted currency that the display role shows.
        case Castka: return q(r.castka);
        case Splatnost: return zobrazeni(radek, Splatnost);
        // An unpaid invoice opens an empty box; otherwise the phrase for unpaid would be offered
        // as text to edit and could be written back as the date.
        case Zaplaceno: return r.neuhrazeno() ? QString() : zobrazeni(radek, Zaplaceno);
        // An integer rather than a name, the counterpart of setData, which reads this column with
        // toInt.
        case Druh: return r.druhIndex();
        case Sazba: return zobrazeni(radek, Sazba);
        default: return zobrazeni(radek, sloupec);
        }
    }
    case Qt::TextAlignmentRole:
        // Relies on the enum's order: Sazba to JistinaZbyva is an unbroken run of numeric columns.
        // A column added between them becomes right-aligned too.
        if (sloupec == Castka || (sloupec >= Sazba && sloupec <= JistinaZbyva))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (souhrn) {
            QFont f;
            f.setBold(true);
            return f;
        }
        // Italics mark a cell whose text stands for a state or a payment count, not for a date
        // that was entered.
        if (sloupec == Zaplaceno && (vypocet_.radky()[radek].neuhrazeno() || !vypocet_.radky()[radek].uhrady.empty())) {
            QFont f;
            f.setItalic(true);
            return f;
        }
        return {};
    case Qt::ForegroundRole:
        if (!souhrn && sloupec == Poznamka && !vypocet_.radky()[radek].vypocten()) return QBrush(Qt::darkRed);
        return {};
    case Qt::BackgroundRole:
        // Tested before the rate cell's grey, so a row without a result is tinted across its whole
        // width.
        if (!souhrn && !vypocet_.radky()[radek].vypocten()) return QBrush(QColor(0xff, 0xe8, 0xe8));
        if (!souhrn && sloupec == Sazba && vypocet_.radky()[radek].druhIndex() > 3)
            return QPalette().brush(QPalette::Button);
        return {};
    case Qt::ToolTipRole:
        if (!souhrn && sloupec == Poznamka) return zobrazeni(radek, Poznamka);
        return {};
    default: return {};
    }
}

QVariant ModelHromadny::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // The bounds check protects the header array; a section outside it gives an empty QVariant.
    if (orientation == Qt::Horizontal) return section >= 0 && section < PocetSloupcu ? q(zahlaviHromadneho[section]) : QVariant();
    return jeCelkem(section) ? QString() : QString::number(section + 1);
}

// Decides which cells can be typed into. The totals row returns early because it is selectable but
// has no invoice behind it. The comparison with Druh relies on the inputs coming first in the
// enum.
Qt::ItemFlags ModelHromadny::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (jeCelkem(index.row())) return f;
    const int s = index.column();
    // The rate is typed only for the kinds that take it from the user.
    const RadekHromadny& r = vypocet_.radky()[index.row()];
    const bool sazba = s == Sazba && r.druhIndex() <= 3;
    // With payments the paid date is not read: nothing to type there.
    const bool zaplaceno = s == Zaplaceno && !r.uhrady.empty();
    if ((s <= Druh && !zaplaceno) || sazba) f |= Qt::ItemIsEditable;
    return f;
}

// Stores one edited input and recomputes. Text that cannot be read is stored as well, and the
// outcome shows in the row's error text; false is returned only for a wrong role, an invalid
// index, the totals row or a column that is not an input.
bool ModelHromadny::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || jeCelkem(index.row())) return false;
    RadekHromadny& r = vypocet_.radky()[index.row()];
    const std::string text = value.toString().toStdString();
    switch (index.column()) {
    case Cislo: r.cislo = text; break;
    case Castka: r.castka = text; break;
    case Splatnost:
    case Zaplaceno: {
        // A date in the user's short form is kept in the one form the table reads.
        std::string& cil = index.column() == Splatnost ? r.splatnost : r.zaplaceno;
        const QDate d = value.toDate();
        // The Czech form is used whatever the user's settings are, so stored dates do not depend
        // on them. A value that is no date is kept as typed, which includes the empty text.
        cil = d.isValid() ? textDatum(naDatum(d), RegionalSettings::czech()) : text;
        break;
    }
    // The kind is kept as a decimal number in text, so index 2 becomes "2". A value that does not
    // convert gives 0.
    case Druh: r.druh = std::to_string(value.toInt()); break;
    case Sazba: r.sazba = text; break;
    default: return false;
    }
    // Must come before the signals, since views read the new figures when they receive them.
    vypocet_.prepocti(static_cast<std::size_t>(index.row()));
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), PocetSloupcu - 1));
    // A change in one invoice moves the sums too, so the totals row is announced separately.
    emit dataChanged(this->index(pocetFaktur(), 0), this->index(pocetFaktur(), PocetSloupcu - 1));
    emit prepocten(index.row(), q(r.chyba()));
    return true;
}

// Appends a blank invoice where the totals row was. With 3 invoices the totals row is row 3; the
// new invoice takes row 3 and the totals move to row 4.
void ModelHromadny::pridejRadek() {
    const int n = pocetFaktur();
    beginInsertRows({}, n, n);
    vypocet_.radky().emplace_back();
    // Computed before endInsertRows, so the row already has its state when views first ask for it.
    vypocet_.prepocti(static_cast<std::size_t>(n));
    endInsertRows();
    emit dataChanged(index(n + 1, 0), index(n + 1, PocetSloupcu - 1));
}

// Removes the given invoices. The list may be unsorted and may hold duplicates or rows out of
// range, which are skipped.
void ModelHromadny::odeberRadky(std::vector<int> radky) {
    // Highest first, so that an erase does not shift the rows still to be removed: {1, 3, 3}
    // becomes 3, then 1. Sorting also brings duplicates together, as std::unique needs.
    std::sort(radky.begin(), radky.end(), std::greater<>());
    radky.erase(std::unique(radky.begin(), radky.end()), radky.end());
    for (int i : radky) {
        if (i < 0 || i >= pocetFaktur()) continue;
        beginRemoveRows({}, i, i);
        vypocet_.radky().erase(vypocet_.radky().begin() + i);
        endRemoveRows();
    }
    vypocet_.prepoctiVse();
    emit dataChanged(index(pocetFaktur(), 0), index(pocetFaktur(), PocetSloupcu - 1));
}

// Does the recomputing and signalling of setData for a change made outside this model's cells. A
// row outside the invoices is ignored.
void ModelHromadny::prepoctiRadek(int radek) {
    if (radek < 0 || radek >= pocetFaktur()) return;
    vypocet_.prepocti(static_cast<std::size_t>(radek));
    emit dataChanged(index(radek, 0), index(radek, PocetSloupcu - 1));
    emit dataChanged(index(pocetFaktur(), 0), index(pocetFaktur(), PocetSloupcu - 1));
    emit prepocten(radek, q(vypocet_.radky()[static_cast<std::size_t>(radek)].chyba()));
}

// The data has already changed by now, so the empty reset just makes views reread everything, the
// row count included.
void ModelHromadny::obnov() {
    beginResetModel();
    endResetModel();
}

void ModelHromadny::obnovHodnoty() {
    // The figures' columns and the total row, never an input cell: a view puts the model's
    // text back into any cell box open within a changed range.
    if (pocetFaktur() > 0) emit dataChanged(index(0, Dnu), index(pocetFaktur() - 1, PocetSloupcu - 1));
    // The totals row is announced in full, as none of its cells can be edited.
    emit dataChanged(index(pocetFaktur(), 0), index(pocetFaktur(), PocetSloupcu - 1));
}

// Clearing happens inside the reset, so views do not see the old row count over an empty vector.
void ModelHromadny::vyprazdni() {
    beginResetModel();
    vypocet_.radky().clear();
    vypocet_.prepoctiVse();
    endResetModel();
}

// The loop runs over rowCount(), so the totals row is the last line; an empty batch gives a header
// line and a totals line. Cells use the display role, hence the text matches what the table shows.
QString ModelHromadny::text() const {
    QString t;
    for (int s = 0; s < PocetSloupcu; ++s) t += (s ? u"\t"_s : QString()) + q(zahlaviHromadneho[s]);
    t += u"\r\n"_s;
    for (int r = 0; r < rowCount(); ++r) {
        for (int s = 0; s < PocetSloupcu; ++s) t += (s ? u"\t"_s : QString()) + data(index(r, s)).toString();
        t += u"\r\n"_s;
    }
    return t;
}
