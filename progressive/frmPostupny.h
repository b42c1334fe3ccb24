// The progressive-calculation window: a debt fixed once, then its partial payments
// added one at a time, with the payments table and the growing report.
#pragma once

#include "OknoVypoctu.h"
#include "VypocetPostupny.h"

#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SeznamPlateb;

class frmPostupny : public OknoVypoctu, public OknoPostupneho {
    Q_OBJECT

public:
    frmPostupny(Aplikace& app, HlavniOkno& hlavni);

    void Form_Load();
    void cmdNovy_Click() override;

    const VypocetPostupny& vypocet() const { return vypocet_; }

    // VypocetniOkno
    PodkladyFaktury podkladyFaktury() override;
    std::vector<kalvion::PohledavkaVyzvy> pohledavkyVyzvy(kalvion::Date keDni, bool naklady) override;

    // OknoPostupneho
    std::string celkovaCastka() override;
    void zobrazCelkovouCastku(const std::string& text) override;
    std::string uhrada() override;
    void vyprazdniUhradu() override;
    void fokus(Pole pole) override;
    void zamkniDluh() override;
    void zakazPridat() override;
    void pridejRadek(const std::string& uhrada, const std::string& datum, const std::string& zustatek) override;
    void zobrazReport(const std::string& text) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    Vypocet& vypocetOkna() override { return vypocet_; }
    void vytiskni(PrintSurface& p) override;
    kalvion::dokument::Dokument zadani() override;
    void vlozZadani(const kalvion::dokument::Dokument& d, std::function<void()> hotovo) override;

private:
    void postav();
    void cboDruhSazby_Change();
    void odemkni();
    struct Nacitani;
    void pridejUhrady(std::shared_ptr<Nacitani> n);

    VypocetPostupny vypocet_;
    QLineEdit* txtData_[3];
    SeznamPlateb* List_[3];
    QPlainTextEdit* txtPostup_;
    QPushButton* cmdPridat_;
};

// The main window's command: opens the window, or does nothing while it is open.
void otevriPostupny(Aplikace& app, HlavniOkno& hlavni, std::function<void()> otevriFakturu = {});
