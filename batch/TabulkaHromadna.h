// The batch table's view as the keys work in it: a key typed goes into the cell chosen
// (the view's search for a row by its first letters is off), Delete empties the cells
// chosen, and Ctrl+Z takes back the last changes of the table, one step at a time.
#pragma once

#include "HromadnyVypocet.h"

#include <QTableView>

#include <utility>
#include <variant>
#include <vector>

class ModelHromadny;

class TabulkaHromadna : public QTableView {
    Q_OBJECT

public:
    TabulkaHromadna(kalvion::HromadnyVypocet& vypocet, ModelHromadny& model, QWidget* parent);

    // The changes of the table made past the cell boxes, each one step to take back;
    // an import's rows, come in by the model, are one step too.
    void odeber(std::vector<int> radky);
    void vyprazdni();
    // The payments of a row changed in their own table: what they were before.
    void zmenaUhrad(int radek, std::vector<kalvion::UhradaRadku> pred);

    // Takes back the last change; false when there is none.
    bool vratZmenu();
    bool lzeVratit() const { return !kroky_.empty(); }

signals:
    // Ctrl+Delete: the rows chosen are to go (the window asks first).
    void odebratRadky();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyboardSearch(const QString& search) override;
    void commitData(QWidget* editor) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    // The rows as they were before a change of their cells.
    struct Bunky {
        std::vector<std::pair<int, kalvion::RadekHromadny>> radky;
    };
    struct Vlozene {
        int od, pocet;
    };
    struct Odebrane {
        std::vector<std::pair<int, kalvion::RadekHromadny>> radky; // in ascending order
    };
    struct Vse {
        std::vector<kalvion::RadekHromadny> radky;
    };
    struct Uhrady {
        int radek;
        std::vector<kalvion::UhradaRadku> pred;
    };
    using Krok = std::variant<Bunky, Vlozene, Odebrane, Vse, Uhrady>;

    void zapamatuj(Krok krok);
    void vyprazdniBunky();
    void obnov(int radek);

    kalvion::HromadnyVypocet& vypocet_;
    ModelHromadny& model_;
    std::vector<Krok> kroky_;
    int pocet_; // the rows of invoices the view knows of
    bool vlastniZmena_ = false; // a change made here, recorded already
};
