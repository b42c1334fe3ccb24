// The penalty invoice window: the supplier from the settings, the interest of the
// completed calculation, and the invoice numbers, due days and customer to print.
#pragma once

#include "Aplikace.h"
#include "HlavniOkno.h"
#include "TiskFaktury.h"

#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class ModelPolozekFaktury;

class frmFaktura : public QWidget, public SledujeNastaveni {
    Q_OBJECT

public:
    // The invoice of a batch: its items come from the batch window at printing time.
    using ZdrojHromadne = std::function<PodkladyHromadneFaktury()>;

    frmFaktura(Aplikace& app, HlavniOkno& hlavni, ZdrojHromadne hromadna = {});
    void Form_Load();
    bool hromadna() const { return static_cast<bool>(hromadna_); }
    void cmdTisk_Click();
    // The invoice as an ISDOC file for the customer's accounting, after the same checks.
    void cmdIsdoc_Click();
    // SledujeNastaveni: the supplier as stored now, the lines as they print now.
    void prevezmiNastaveni() override;
    // The first field in focus order takes the keys, unless a field of the window has them.
    void zamerPrvniPole();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void ukazDodavatele(); // the supplier's fields from the settings cache
    void NacteniVypoctu(const char* procedura);
    // The invoice as the fields, the check boxes and the calculation give it now: what it
    // bills, and so what the window shows, is what prints.
    doklad::Doklad dokladFaktury(const PodkladyHromadneFaktury& hromadne, const PodkladyFaktury& podklady) const;
    // The invoice as it is issued, with the payments of the progressive calculation.
    doklad::Doklad vystavenyDoklad(const PodkladyHromadneFaktury& hromadne) const;
    // The checks before the invoice is issued: a message and the focus on the field at fault.
    bool lzeVystavit(const PodkladyHromadneFaktury& hromadne);
    // The lines, the invoices of a batch and the notices shown anew: after a change of
    // the table, of a check box or of a field the notices concern.
    void obnov();
    void obnovPozdeji();
    void sledujTabulku();
    // The notices of the table and of the invoice's sums, kept until the next change of
    // them, and with them those of the fields, shown anew as a field changes.
    std::vector<std::string> upozorneni(const PodkladyHromadneFaktury& hromadne, const doklad::Doklad* d) const;
    void ukazUpozorneni();
    std::vector<std::string> upozorneniDokladu_;
    // The numbers of the batch's invoices that stand in it more than once.
    static std::vector<std::string> opakovanaCisla(const PodkladyHromadneFaktury& hromadne);
    // The fields typed for the calculation before (a saved one opened, the invoice opened
    // again), and every change of them kept with it.
    void vyplnZVypoctu();
    void zapisDoVypoctu();
    // A statement made anew while the invoice is open: in the consumer's order it ticks
    // the consumer box, in another it takes back the tick an earlier one made; a tick the
    // user gave or took for the statement shown stays. The lines follow the calculation.
    void sledujVypocet();
    void zmenaVypoctu();

    Aplikace& app_;
    HlavniOkno& hlavni_;
    QLineEdit* txtFaktura_[15];
    QPlainTextEdit* txtTextFaktury_;
    QCheckBox *chkNahrada_, *chkSpotrebitel_;
    QTreeView* lstPolozky_ = nullptr; // the batch's invoices
    ModelPolozekFaktury* polozky_ = nullptr;
    QLabel* lblUpozorneni_;
    QPushButton *cmdHelp_, *cmdTisk_, *cmdIsdoc_, *cmdKonec_;
    ZdrojHromadne hromadna_;
    QPointer<QObject> vypocet_; // the calculation window the fields are kept with
    bool zavreno_ = false;
    bool obnovaCeka_ = false;
    bool zmenaVypoctuCeka_ = false;
    std::optional<std::pair<kalvion::Zapocteni, kalvion::Date>> vyuctovani_; // the statement last followed
    bool spotrebitelZVyuctovani_ = false; // the consumer box ticked by that statement, untouched since
};

// The openers' command: shows the open window in front, or opens a new one.
void otevriFakturu(Aplikace& app, HlavniOkno& hlavni);
// The same for the penalty invoice of the batch window.
void otevriHromadnouFakturu(Aplikace& app, HlavniOkno& hlavni, frmFaktura::ZdrojHromadne zdroj);
