// The partial payments of the invoice selected in the batch table, as its payments
// table shows them: one row per payment (day, amount) edited in place, and an empty
// row below them for the next one. Each edit recomputes the invoice's row at once.
#pragma once

#include "HromadnyVypocet.h"
#include "Regional.h"

#include <QAbstractTableModel>

class ModelHromadny;

class ModelUhrad : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Sloupec { Datum, Castka, PocetSloupcu };

    ModelUhrad(ModelHromadny& faktury, kalvion::HromadnyVypocet& vypocet, const kalvion::RegionalSettings& rs,
               QObject* parent);

    // The invoice whose payments are shown: a row of the batch table, -1 for none.
    void zobrazFakturu(int radek);
    int faktura() const { return faktura_; }
    int pocetUhrad() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The cells emptied by one Delete: one change of the payments.
    void vyprazdni(const QModelIndexList& bunky);

signals:
    // The payments of the invoice on that row of the batch table changed; what they were.
    void zmeneny(int faktura, const std::vector<kalvion::UhradaRadku>& pred);

private:
    // A change of the payments from its first cell to its last, told as one.
    void zacniZmenu();
    void dokonciZmenu();

    bool zapis(const QModelIndex& index, const QVariant& value);
    void odeberPrazdne();
    std::vector<kalvion::UhradaRadku>* uhrady();
    const std::vector<kalvion::UhradaRadku>* uhrady() const;

    ModelHromadny& faktury_;
    kalvion::HromadnyVypocet& vypocet_;
    const kalvion::RegionalSettings& rs_;
    int faktura_ = -1;
    int zmena_ = 0; // how deep in a change of the payments
    std::vector<kalvion::UhradaRadku> pred_;
};

// The column headers of the payments table.
extern const char* const zahlaviUhrad[ModelUhrad::PocetSloupcu];
