/*
 * Shows the batch table and keeps a history of steps that Ctrl+Z takes back one at a time. Each
 * step holds what is needed to restore the invoices: former rows, a range of inserted rows, or an
 * invoice's former payments. Edits, deletions and clearing record their steps here, while rows
 * added by others are noticed through the model's signals. The flag vlastniZmena_ is raised around
 * the view's own resets so that those signals do not record or discard steps. Undo writes straight
 * into the calculation's vector and then recomputes and resets the model.
 */
#include "TabulkaHromadna.h"

#include "HlavickaRadku.h"
#include "ModelHromadny.h"

#include <QKeyEvent>

#include <algorithm>

using namespace kalvion;

namespace {
// How far back Ctrl+Z reaches: a morning's work of edits, not the table's whole history.
constexpr std::size_t nejvicKroku = 200;

// Compares the typed inputs only. Payments are left out because they have a step of their own, and
// figures because they follow from the inputs.
bool stejnyVstup(const RadekHromadny& a, const RadekHromadny& b) {
    return a.cislo == b.cislo && a.castka == b.castka && a.splatnost == b.splatnost && a.zaplaceno == b.zaplaceno &&
           a.druh == b.druh && a.sazba == b.sazba;
}
} // namespace

// Here pocet_ holds the invoice count last seen. The reset signal tells nothing about what
// changed, so the handler compares that count with the new one: going from 4 to 10 records 6 rows
// inserted from row 4.
TabulkaHromadna::TabulkaHromadna(HromadnyVypocet& vypocet, ModelHromadny& model, QWidget* parent)
    : QTableView(parent), vypocet_(vypocet), model_(model), pocet_(model.pocetFaktur()) {
    setVerticalHeader(new HlavickaRadku(this));
    // A row added by the button is taken back as it came.
    connect(&model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int od, int po) {
        if (!vlastniZmena_ && po < model_.pocetFaktur()) zapamatuj(Vlozene{od, po - od + 1});
        pocet_ = model_.pocetFaktur();
    });
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, [this] { pocet_ = model_.pocetFaktur(); });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        const int n = model_.pocetFaktur();
        if (!vlastniZmena_) {
            // An import appends its rows; a table that shrank under the view is other work,
            // with nothing before it to take back. New figures alone change no row.
            if (n > pocet_) zapamatuj(Vlozene{pocet_, n - pocet_});
            else if (n < pocet_) kroky_.clear();
        }
        // Updated after the comparison, and also for the view's own changes, so that the next
        // reset is measured from the right count.
        pocet_ = n;
    });
}

// Adds a step at the back, where undo takes it from; beyond the limit the oldest one at the front
// is dropped.
void TabulkaHromadna::zapamatuj(Krok krok) {
    kroky_.push_back(std::move(krok));
    if (kroky_.size() > nejvicKroku) kroky_.erase(kroky_.begin());
}

void TabulkaHromadna::keyboardSearch(const QString&) {
    // Typing goes into the chosen cell, never to another row that starts with the key.
}

bool TabulkaHromadna::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A click on the chosen cell opens its box at once: while the view waited to tell the
    // click from a double click, the keys typed meanwhile went nowhere.
    if (trigger == SelectedClicked && (editTriggers() & SelectedClicked)) trigger = EditKeyPressed;
    return QTableView::edit(index, trigger, event);
}

// Copies the whole row before the base class writes the editor's value through the model, then
// records it only if an input differs. Closing a box without a change thus leaves no empty step.
void TabulkaHromadna::commitData(QWidget* editor) {
    const QModelIndex i = currentIndex();
    const int r = i.isValid() ? i.row() : -1;
    const bool radek = r >= 0 && r < model_.pocetFaktur();
    RadekHromadny pred;
    if (radek) pred = vypocet_.radky()[static_cast<std::size_t>(r)];
    QTableView::commitData(editor);
    if (radek && r < model_.pocetFaktur() && !stejnyVstup(pred, vypocet_.radky()[static_cast<std::size_t>(r)]))
        zapamatuj(Bunky{{{r, std::move(pred)}}});
}

// Undo is accepted even with no step left, so it goes no further. Delete is matched with its exact
// modifiers: Ctrl+Delete merely asks for the rows to be removed by signal, plain Delete empties
// cells, and other combinations go to the base class.
void TabulkaHromadna::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Undo)) {
        vratZmenu();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::ControlModifier) {
        emit odebratRadky();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
        vyprazdniBunky();
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

// Empties the selected input cells as one step, in two passes: the first copies the affected rows
// before anything changes, the second clears. Two cells in row 2 and one in row 5 make one step
// with two rows.
void TabulkaHromadna::vyprazdniBunky() {
    QModelIndexList bunky = selectionModel()->selectedIndexes();
    if (bunky.isEmpty() && currentIndex().isValid()) bunky << currentIndex();
    Bunky krok;
    for (const QModelIndex& i : bunky) {
        // The kind always names one; the figures are no input.
        if (!(model_.flags(i) & Qt::ItemIsEditable) || i.column() == ModelHromadny::Druh) continue;
        // This is an invoice row, since the totals row has no editable cell and was skipped above;
        // indexing the vector relies on that.
        const int r = i.row();
        if (std::none_of(krok.radky.begin(), krok.radky.end(), [r](const auto& x) { return x.first == r; }))
            krok.radky.emplace_back(r, vypocet_.radky()[static_cast<std::size_t>(r)]);
    }
    for (const QModelIndex& i : bunky)
        if ((model_.flags(i) & Qt::ItemIsEditable) && i.column() != ModelHromadny::Druh) model_.setData(i, QString());
    // Rows whose chosen cells were already empty are dropped, so pressing Delete on blank cells
    // adds no step.
    std::erase_if(krok.radky, [this](const auto& x) {
        return stejnyVstup(x.second, vypocet_.radky()[static_cast<std::size_t>(x.first)]);
    });
    if (!krok.radky.empty()) zapamatuj(std::move(krok));
}

// Removes invoices and keeps copies with their original indexes. The ascending order matters to
// undo: after taking rows 1 and 3 from A B C D E, putting B back at 1 and then D at 3 restores the
// order.
void TabulkaHromadna::odeber(std::vector<int> radky) {
    std::sort(radky.begin(), radky.end());
    radky.erase(std::unique(radky.begin(), radky.end()), radky.end());
    std::erase_if(radky, [this](int r) { return r < 0 || r >= model_.pocetFaktur(); });
    if (radky.empty()) return;
    Odebrane krok;
    // Copied before the removal, while the indexes still point to these invoices.
    for (int r : radky) krok.radky.emplace_back(r, vypocet_.radky()[static_cast<std::size_t>(r)]);
    vlastniZmena_ = true;
    model_.odeberRadky(std::move(radky));
    vlastniZmena_ = false;
    zapamatuj(std::move(krok));
}

void TabulkaHromadna::vyprazdni() {
    Vse krok{vypocet_.radky()};
    // Without the flag the reset handler would see the table shrink and throw away the earlier
    // steps.
    vlastniZmena_ = true;
    model_.vyprazdni();
    vlastniZmena_ = false;
    if (!krok.radky.empty()) zapamatuj(std::move(krok));
}

// Takes the payments as they were before the change; the current ones are already in the row. A
// row outside the invoices is ignored.
void TabulkaHromadna::zmenaUhrad(int radek, std::vector<UhradaRadku> pred) {
    if (radek >= 0 && radek < model_.pocetFaktur()) zapamatuj(Uhrady{radek, std::move(pred)});
}

// Brings the model and the selection in line after the vector was changed directly. The flag
// matters when undo brings rows back: the reset handler would otherwise record them as a new
// insertion.
void TabulkaHromadna::obnov(int radek) {
    vypocet_.prepoctiVse();
    vlastniZmena_ = true;
    model_.obnov();
    vlastniZmena_ = false;
    const int posledni = model_.pocetFaktur() - 1;
    // The wanted row may be -1 or past the end, so it is clamped to the invoices. With none left,
    // the totals row is chosen below.
    const int r = std::clamp(radek, 0, std::max(posledni, 0));
    const int s = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(model_.index(posledni < 0 ? model_.pocetFaktur() : r, s));
}

// Takes back the newest step and returns false if there is none. Steps are undone in reverse
// order, so a step's row numbers refer to the table as it stood right after that step. The step is
// removed from the history and there is no redo.
bool TabulkaHromadna::vratZmenu() {
    if (kroky_.empty()) return false;
    Krok krok = std::move(kroky_.back());
    kroky_.pop_back();
    auto& radky = vypocet_.radky();
    int kde = 0;
    if (auto* b = std::get_if<Bunky>(&krok)) {
        for (auto& [r, radek] : b->radky)
            if (r < static_cast<int>(radky.size())) {
                // The payments are no cells of the row: taking back a cell keeps those as they are.
                radek.uhrady = std::move(radky[static_cast<std::size_t>(r)].uhrady);
                radky[static_cast<std::size_t>(r)] = std::move(radek);
            }
        kde = b->radky.empty() ? 0 : b->radky.front().first;
    } else if (auto* v = std::get_if<Vlozene>(&krok)) {
        // Both ends are limited to the current size, so the range to erase cannot reach past the
        // vector.
        const int od = std::min(v->od, static_cast<int>(radky.size()));
        const int po = std::min(v->od + v->pocet, static_cast<int>(radky.size()));
        radky.erase(radky.begin() + od, radky.begin() + po);
        // Selects the row above the removed ones; for an insertion at row 0 this is -1, which
        // obnov raises to 0.
        kde = od - 1;
    } else if (auto* o = std::get_if<Odebrane>(&krok)) {
        // Lowest index first, as odeber stored them, so each row returns to its former place.
        for (auto& [r, radek] : o->radky)
            radky.insert(radky.begin() + std::min(r, static_cast<int>(radky.size())), std::move(radek));
        kde = o->radky.empty() ? 0 : o->radky.front().first;
    } else if (auto* a = std::get_if<Vse>(&krok)) {
        radky = std::move(a->radky);
    } else if (auto* u = std::get_if<Uhrady>(&krok)) {
        if (u->radek < static_cast<int>(radky.size())) radky[static_cast<std::size_t>(u->radek)].uhrady = std::move(u->pred);
        kde = u->radek;
    }
    // The vector was changed without telling the model, so recomputing and the reset have to
    // follow for each kind of step.
    obnov(kde);
    return true;
}
