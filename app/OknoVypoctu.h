// What the calculation windows share. Every one of them, the batch window's too: the row
// of buttons with help and closing, the deferred print step, the trap of the standard
// error message, and leaving the main window when it closes. The single and progressive
// windows besides: the rate-kind box, the date fields and the rate input as the
// calculation reads them, printing and the invoice, both engines and the deferred
// steps, and opening as one of the two calculation windows of the main window.
#pragma once

#include "Aplikace.h"
#include "HlavniOkno.h"
#include "PocitejCNB.h"
#include "PocitejRepo.h"
#include "PrintSurface.h"
#include "SazbaDruhu.h"
#include "Timer.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

class Napovedy;
class QComboBox;
class PoleDatumu;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct TlacitkaVypoctu;
class QBoxLayout;

// A calculation window in the main window's area with the shared row of buttons.
class ZakladVypoctu : public QWidget, public virtual VypocetniOkno {
    Q_OBJECT

public:
    ~ZakladVypoctu() override;

    // The buttons' commands.
    virtual void cmdNovy_Click() = 0;
    virtual void cmdTiskVyp_Click() = 0;
    virtual void cmdTiskFa_Click() = 0;

    // VypocetniOkno
    void spustTiskVypoctu() override;
    void zavri() override;

protected:
    // modul names the window (its object name) in the standard error message.
    ZakladVypoctu(Aplikace& app, HlavniOkno& hlavni, const char* modul);

    // A handler with the trap of the standard error message under its procedure's name.
    template <class Telo>
    auto trap(const char* procedura, Telo telo) {
        return [this, procedura, telo] { kalvion::zachytChyby(app_.sluzby, procedura, modul_, telo); };
    }

    void tlacitka(QBoxLayout* rada, int temaNapovedy); // the button row, connected
    void napovedyTlacitek(Napovedy& napovedy) const;
    // The window's timers, children of the window.
    kalvion::TimerService& casovace() { return *casovace_; }
    // Form_Unload's steps of the window, the print step already stopped.
    virtual void priZavreni() {}

    void closeEvent(QCloseEvent* e) override;

    Aplikace& app_;
    HlavniOkno& hlavni_;
    std::unique_ptr<TlacitkaVypoctu> tlacitka_;
    const char* const modul_;

private:
    std::unique_ptr<kalvion::TimerService> casovace_;
    std::unique_ptr<kalvion::OneShotTimer> tmrTiskVypoctu_;
    bool zavreno_ = false;
};

class OknoVypoctu : public ZakladVypoctu, public virtual OknoSazby, public kalvion::RepoOznameni {
    Q_OBJECT

public:
    ~OknoVypoctu() override;

    void cmdTiskVyp_Click() override;
    void cmdTiskFa_Click() override;
    void setOtvirakFaktury(std::function<void()> f) { otevriFakturu_ = std::move(f); }
    kalvion::frmPocitejRepo* repoEngine() { return repo_.get(); }

    // VypocetniOkno
    QString textReportu() const override;

    // OknoSazby
    std::optional<kalvion::Date> splatnost() override;
    std::optional<kalvion::Date> zaplaceni() override;
    std::string druhText() override;
    int druhIndex() override;
    void zvolDruh(int index) override;
    std::string sazba() override;
    void zobrazSazbu(const std::string& text) override;
    void zobrazStav(const std::string& text) override;

    // RepoOznameni
    void spustTmrRepo(bool jednotlivy) override;

protected:
    // jednotlivy: the single calculation's window, else the progressive one's; modul
    // names the window in the standard error message.
    OknoVypoctu(Aplikace& app, HlavniOkno& hlavni, bool jednotlivy, const char* modul);

    // The calculation's part of the window.
    virtual Vypocet& vypocetOkna() = 0;
    virtual void vytiskni(PrintSurface& p) = 0; // the calculation's printout, font and copies set
    // The entry already chosen is chosen again (its text typed over): the window may run
    // its handling of a changed kind once more.
    virtual void druhZvolenZnovu() {}

    // The parts, made by the window as it lays itself out.
    PoleDatumu* datum(const char* jmeno, QWidget* rodic);        // dtpSplatnost_ / dtpZaplaceni_ by name
    QComboBox* druhySazby(QWidget* rodic);                       // cboDruhSazby_
    QLabel* popisek(const char* predpona, int i, QWidget* rodic); // "lblPopis(3)"
    void poradiTabulatoru(std::initializer_list<QWidget*> poradi);
    // The amount and rate inputs: either decimal key types the separator, Enter runs
    // naEnter. True when the key was taken.
    bool ciselnaKlavesa(QLineEdit* pole, const QKeyEvent* klavesa, const char* procedura,
                        const std::function<void()>& naEnter);

    // Form_Load's shared steps: announces the window and closes the other calculation
    // window; captions; the kind box filled; both engines created and loaded.
    void prihlas(const QString& titulek);
    void popisky(const char* predpona, std::span<const char* const> texty);
    void vytvorStroje();

    void priZavreni() override;

    PoleDatumu* dtpSplatnost_ = nullptr;
    PoleDatumu* dtpZaplaceni_ = nullptr;
    QComboBox* cboDruhSazby_ = nullptr;
    QLineEdit* sazba_ = nullptr; // the rate input
    std::string report_; // the report as its box holds it, CR LF and TABs included

private:
    bool jednotlivy_;
    std::unique_ptr<kalvion::OneShotTimer> tmrRepo_;
    std::unique_ptr<kalvion::frmPocitejCNB> cnb_;
    std::unique_ptr<kalvion::frmPocitejRepo> repo_;
    std::function<void()> otevriFakturu_;
};
