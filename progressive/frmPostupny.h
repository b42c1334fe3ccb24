// The progressive-calculation window: a debt fixed once, then its partial payments
// added one at a time, with the payments table and the growing report.
#pragma once

#include "Aplikace.h"
#include "HlavniOkno.h"
#include "PocitejCNB.h"
#include "PocitejRepo.h"
#include "VypocetPostupny.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
struct TlacitkaVypoctu;
namespace kalvion { class OneShotTimer; class TimerService; }

class frmPostupny : public QWidget, public OknoPostupneho, public VypocetniOkno, public kalvion::RepoOznameni {
    Q_OBJECT

public:
    frmPostupny(Aplikace& app, HlavniOkno& hlavni);
    ~frmPostupny() override;

    void Form_Load();
    void cmdNovy_Click();
    void cmdTiskVyp_Click();
    void cmdTiskFa_Click();
    void setOtvirakFaktury(std::function<void()> f) { otevriFakturu_ = std::move(f); }

    const VypocetPostupny& vypocet() const { return vypocet_; }
    kalvion::frmPocitejRepo* repoEngine() { return repo_.get(); }

    // VypocetniOkno
    void spustTiskVypoctu() override;
    QString textReportu() const override;
    void zavri() override;
    PodkladyFaktury podkladyFaktury() override;

    // OknoPostupneho
    std::optional<kalvion::Date> splatnost() override;
    std::optional<kalvion::Date> zaplaceni() override;
    std::string celkovaCastka() override;
    void zobrazCelkovouCastku(const std::string& text) override;
    std::string uhrada() override;
    void vyprazdniUhradu() override;
    std::string sazba() override;
    void zobrazSazbu(const std::string& text) override;
    std::string druhText() override;
    int druhIndex() override;
    void zvolDruh(int index) override;
    void fokus(Pole pole) override;
    void zamkniDluh() override;
    void zakazPridat() override;
    void pridejRadek(const std::string& uhrada, const std::string& datum, const std::string& zustatek) override;
    void zobrazReport(const std::string& text) override;

    // RepoOznameni
    void spustTmrRepo(bool jednotlivy) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void cboDruhSazby_Change();
    void odemkni();

    Aplikace& app_;
    HlavniOkno& hlavni_;
    VypocetPostupny vypocet_;
    std::unique_ptr<kalvion::TimerService> casovace_;
    std::unique_ptr<kalvion::OneShotTimer> tmrRepo_, tmrTiskVypoctu_;
    std::unique_ptr<kalvion::frmPocitejCNB> cnb_;
    std::unique_ptr<kalvion::frmPocitejRepo> repo_;

    QLineEdit* txtData_[3];
    QDateEdit *dtpSplatnost_, *dtpZaplaceni_;
    QComboBox* cboDruhSazby_;
    QListWidget* List_[3];
    QPlainTextEdit* txtPostup_;
    QPushButton *cmdPridat_, *cmdNovy_, *cmdTiskVyp_, *cmdTiskFa_, *cmdHelp_, *cmdKonec_;
    std::unique_ptr<TlacitkaVypoctu> tlacitka_;
    std::function<void()> otevriFakturu_;
    std::string report_; // the report as the box holds it
    bool zavreno_ = false;
};

// The main window's command: opens the window, or does nothing while it is open.
void otevriPostupny(Aplikace& app, HlavniOkno& hlavni, std::function<void()> otevriFakturu = {});
