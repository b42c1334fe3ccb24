// The window of a reminder or a pre-action notice of a calculation: the reminder's
// number, the statement day, the sending day and the deadline, the compensation, the
// debtor (kept with the calculation, as the invoice keeps it), what the document will
// claim, and its printout.
#pragma once

#include "Aplikace.h"
#include "HlavniOkno.h"
#include "ObsahVyzvy.h"

#include <QPointer>
#include <QWidget>

class PoleDatumu;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class frmVyzva : public QWidget {
    Q_OBJECT

public:
    frmVyzva(Aplikace& app, HlavniOkno& hlavni, VypocetniOkno& zdroj, kalvion::DruhVyzvy druh);
    kalvion::DruhVyzvy druh() const { return druh_; }
    void cmdTisk_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    // The document as the fields give it now: the content, or why there is none.
    std::string spocti();
    void ukazSouhrn();
    void zapisDoVypoctu();
    int tema() const;
    VypocetniOkno* zdroj() const;

    Aplikace& app_;
    HlavniOkno& hlavni_;
    QPointer<QObject> zdroj_;
    const kalvion::DruhVyzvy druh_;
    QSpinBox* txtCislo_ = nullptr;
    PoleDatumu *dtpKeDni_ = nullptr, *dtpOdeslani_ = nullptr;
    QLineEdit* txtLhuta_ = nullptr;
    QCheckBox *chkNaklady_ = nullptr, *chkSpotrebitel_ = nullptr;
    QLineEdit* txtDluznik_[7] = {}; // the invoice's number, then the debtor: name, street, town, postcode, IČO, DIČ
    QLabel* lblSouhrn_ = nullptr;
    QPushButton *cmdHelp_ = nullptr, *cmdTisk_ = nullptr, *cmdKonec_ = nullptr;
    std::vector<kalvion::PohledavkaVyzvy> pohledavky_;
    kalvion::ZadaniVyzvy zadani_;
    kalvion::ObsahVyzvy obsah_;
};

// Shows the open window of that document in front, or opens a new one for the calculation.
void otevriVyzvu(Aplikace& app, HlavniOkno& hlavni, VypocetniOkno& zdroj, kalvion::DruhVyzvy druh);
