// The single-calculation window: a debt with its due date, payment date and rate
// kind; the result and the report follow every keystroke.
#pragma once

#include "Aplikace.h"
#include "HlavniOkno.h"
#include "PocitejCNB.h"
#include "PocitejRepo.h"
#include "VypocetJednotlivy.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class Napovedy;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct TlacitkaVypoctu;
namespace kalvion { class OneShotTimer; class TimerService; }

class frmJednotlivy : public QWidget, public OknoJednotliveho, public VypocetniOkno, public kalvion::RepoOznameni {
    Q_OBJECT

public:
    frmJednotlivy(Aplikace& app, HlavniOkno& hlavni);
    ~frmJednotlivy() override;

    void Form_Load();
    void cmdNovy_Click();
    void cmdTiskVyp_Click();
    void cmdTiskFa_Click();

    // VypocetniOkno
    void spustTiskVypoctu() override;
    QString textReportu() const override;
    void zavri() override;
    PodkladyFaktury podkladyFaktury() override;

    // OknoJednotliveho
    std::optional<kalvion::Date> splatnost() override;
    std::optional<kalvion::Date> zaplaceni() override;
    std::string castka() override;
    std::string druhText() override;
    int druhIndex() override;
    void zvolDruh(int index) override;
    std::string sazba() override;
    void zobrazSazbu(const std::string& text) override;
    void zobrazPocetDnu(const std::string& text) override;
    void zobrazPenale(const std::string& penale, const std::string& penaleDluh) override;
    void zobrazReport(const std::string& text) override;
    void zobrazStav(const std::string& text) override;
    void zpracujUdalosti() override;

    // RepoOznameni
    void spustTmrRepo(bool jednotlivy) override;

    kalvion::frmPocitejRepo* repoEngine() { return repo_.get(); }
    // The invoice window's opener, once the invoice is part of the program.
    void setOtvirakFaktury(std::function<void()> f) { otevriFakturu_ = std::move(f); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void cboDruhSazby_Change();
    void txtDluznaCastka_Change();
    void nastavTabulatory();
    void tmrTiskVypoctu_Timer();

    Aplikace& app_;
    HlavniOkno& hlavni_;
    VypocetJednotlivy vypocet_;
    std::unique_ptr<kalvion::TimerService> casovace_;
    std::unique_ptr<kalvion::OneShotTimer> tmrRepo_, tmrTiskVypoctu_;
    std::unique_ptr<kalvion::frmPocitejCNB> cnb_;
    std::unique_ptr<kalvion::frmPocitejRepo> repo_;
    Napovedy* napovedy_ = nullptr;

    QDateEdit *dtpSplatnost_, *dtpZaplaceni_;
    QLabel *lblPocetDnu_, *lblPenale_, *lblPenaleDluh_;
    QLineEdit *txtDluznaCastka_, *txtVyseSazby_;
    QComboBox* cboDruhSazby_;
    QPlainTextEdit* txtReport_;
    QPushButton *cmdNovy_, *cmdTiskVyp_, *cmdTiskFa_, *cmdHelp_, *cmdKonec_;
    std::unique_ptr<TlacitkaVypoctu> tlacitka_;
    std::function<void()> otevriFakturu_;
    std::string report_; // the report as the box holds it, CR LF and TABs included
    bool zavreno_ = false;
};

// The main window's command: shows the open window in front, or opens a new one.
void otevriJednotlivy(Aplikace& app, HlavniOkno& hlavni, std::function<void()> otevriFakturu = {});
