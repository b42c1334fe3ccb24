// The batch table as the window's view shows it: one row per overdue invoice with
// its inputs (edited in place) and its figures, then the total row. Each edit
// recomputes its row and the totals at once.
#pragma once

#include "HromadnyVypocet.h"
#include "Regional.h"

#include <QAbstractTableModel>

class ModelHromadny : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Sloupec {
        Cislo, Castka, Splatnost, Zaplaceno, Druh, Sazba, Dnu, SazbaRocne,
        Uhrazeno, Urok, UrokUhrazen, UrokZbyva, JistinaZbyva, Poznamka, PocetSloupcu
    };

    ModelHromadny(kalvion::HromadnyVypocet& vypocet, const kalvion::RegionalSettings& rs, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The rows of invoices, the total row left out.
    int pocetFaktur() const { return static_cast<int>(vypocet_.radky().size()); }
    bool jeCelkem(int radek) const { return radek == pocetFaktur(); }

    void pridejRadek();
    void odeberRadky(std::vector<int> radky);
    // After the table changed under the model: an import, a new rounding mode or today.
    void obnov();
    // After figures changed under the model, its rows as they were: a cell being typed
    // into keeps its box and its text.
    void obnovHodnoty();
    void vyprazdni();
    // After the payments of a row changed: the row and the total recomputed and shown.
    void prepoctiRadek(int radek);

    // The table as text, TAB between columns and CR LF after each line, header first.
    QString text() const;

signals:
    // A row was recomputed: its reason when it has no figures, else empty.
    void prepocten(int radek, const QString& chyba);

private:
    QString zobrazeni(int radek, int sloupec) const;
    QString celkem(int sloupec) const;

    kalvion::HromadnyVypocet& vypocet_;
    const kalvion::RegionalSettings& rs_;
};

// The column headers of the window, the printout and the copied text.
extern const char* const zahlaviHromadneho[ModelHromadny::PocetSloupcu];
