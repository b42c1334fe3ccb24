// The batch calculation window: a table of the overdue invoices of one debtor, each
// row computed as it is typed, the total, CSV import and export, the printout and the
// penalty invoice of all of them. The table outlives the window in the user's data folder.
#pragma once

#include "Aplikace.h"
#include "HlavniOkno.h"
#include "HromadnaFaktura.h"
#include "HromadnyVypocet.h"
#include "OknoVypoctu.h"

#include <functional>
#include <memory>

class ModelHromadny;
class ModelUhrad;
class PoleDatumu;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

class frmHromadny : public ZakladVypoctu, public HromadneOkno {
    Q_OBJECT

public:
    using OtvirakFaktury = std::function<void(std::function<PodkladyHromadneFaktury()>)>;

    frmHromadny(Aplikace& app, HlavniOkno& hlavni);
    ~frmHromadny() override;

    void Form_Load();
    void cmdNovy_Click() override;
    void cmdTiskVyp_Click() override;
    void cmdTiskFa_Click() override;
    void cmdPridat_Click();
    void cmdOdebrat_Click();
    void cmdImport_Click();
    void cmdExport_Click();

    // HromadneOkno
    QString textReportu() const override;
    PodkladyFaktury podkladyFaktury() override { return {}; }
    bool maVysledek() const override;
    void vystavFakturu() override { cmdTiskFa_Click(); }

    PodkladyHromadneFaktury podkladyHromadneFaktury();
    std::vector<kalvion::PohledavkaVyzvy> pohledavkyVyzvy(kalvion::Date keDni, bool naklady) override;
    void setOtvirakFaktury(OtvirakFaktury f) { otevriFakturu_ = std::move(f); }

    kalvion::HromadnyVypocet& vypocet() { return *vypocet_; }
    ModelHromadny& model() { return *model_; }
    QTableView* tabulka() const { return tblFaktury_; }
    ModelUhrad& modelUhrad() { return *modelUhrad_; }
    QTableView* tabulkaUhrad() const { return tblUhrady_; }
    // Where the table is kept between openings.
    static QString souborTabulky(const Aplikace& app);

protected:
    void priZavreni() override;
    bool novyPovolen() override;
    kalvion::dokument::Dokument zadani() override;
    void vlozZadani(const kalvion::dokument::Dokument& d, std::function<void()> hotovo) override;
    // SledujeNastaveni: the rate files read again, every row computed again.
    void prevezmiNastaveni() override;
    // The rate tables from the files; why a file could not be read, empty when both were.
    std::string nactiSazby();
    bool stejnaPrace(const kalvion::dokument::Dokument& d) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    // The figures for the settings' rounding and for today as they are now.
    void aktualizuj();
    void tmrDen_Timer();
    void ukazStavRadku(int radek);
    // The payments table shows the invoice of the table's current row.
    void ukazUhrady(bool znovu);
    // The day of the statement: today while the field follows it.
    kalvion::Date keDni() const;
    void zmenaVyuctovani();
    void uloz();
    void odlozPoskozenou(const QString& soubor, const std::string& duvod);

    kalvion::davka::PodkladySazeb sazby_;
    std::unique_ptr<kalvion::HromadnyVypocet> vypocet_;
    ModelHromadny* model_ = nullptr;
    QTableView* tblFaktury_ = nullptr;
    QPushButton *cmdPridat_, *cmdOdebrat_, *cmdImport_, *cmdExport_;
    ModelUhrad* modelUhrad_ = nullptr;
    QTableView* tblUhrady_ = nullptr;
    QLabel* lblUhrady_ = nullptr;
    QRadioButton* optZapocteni_[3] = {};
    PoleDatumu* dtpKeDni_ = nullptr;
    QCheckBox* chkNaklady_ = nullptr;
    bool keDniDnes_ = true; // the statement day follows today until another day is typed
    OtvirakFaktury otevriFakturu_;
    std::unique_ptr<kalvion::OneShotTimer> tmrDen_, tmrUlozeni_;
    bool nacteno_ = false;       // the saved table is in: from now on the window writes it
    bool chybaUlozeni_ = false; // the last save failed and was said
};

// The main window's command: shows the open window in front, or opens a new one.
void otevriHromadny(Aplikace& app, HlavniOkno& hlavni, frmHromadny::OtvirakFaktury otevriFakturu = {});
