// The single-calculation window: a debt with its due date, payment date and rate
// kind; the result and the report follow every keystroke.
#pragma once

#include "OknoVypoctu.h"
#include "VypocetJednotlivy.h"

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class frmJednotlivy : public OknoVypoctu, public OknoJednotliveho {
    Q_OBJECT

public:
    frmJednotlivy(Aplikace& app, HlavniOkno& hlavni);

    void Form_Load();
    void cmdNovy_Click() override;

    // VypocetniOkno
    PodkladyFaktury podkladyFaktury() override;
    std::vector<kalvion::PohledavkaVyzvy> pohledavkyVyzvy(kalvion::Date keDni, bool naklady) override;

    // OknoJednotliveho
    std::string castka() override;
    void zobrazPocetDnu(const std::string& text) override;
    void zobrazPenale(const std::string& penale, const std::string& penaleDluh) override;
    void zobrazReport(const std::string& text) override;
    void zpracujUdalosti() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    Vypocet& vypocetOkna() override { return vypocet_; }
    void vytiskni(PrintSurface& p) override;
    void druhZvolenZnovu() override;
    void druhVybran() override;
    void prepoctiVypocet() override { vypocet_.VypocitejJednotlivy(); }
    kalvion::dokument::Dokument zadani() override;
    void vlozZadani(const kalvion::dokument::Dokument& d, std::function<void()> hotovo) override;

private:
    void postav();
    void cboDruhSazby_Change();
    void txtDluznaCastka_Change();
    void nastavTabulatory();

    VypocetJednotlivy vypocet_;
    QLabel *lblPocetDnu_, *lblPenale_, *lblPenaleDluh_;
    QLineEdit *txtDluznaCastka_, *txtVyseSazby_;
    QPlainTextEdit* txtReport_;
};

// The main window's command: shows the open window in front, or opens a new one.
void otevriJednotlivy(Aplikace& app, HlavniOkno& hlavni, std::function<void()> otevriFakturu = {});
