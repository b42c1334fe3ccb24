// The progressive-calculation window: a debt fixed once, then its partial payments
// added one at a time, with the payments table and the growing report.
#pragma once

#include "OknoVypoctu.h"
#include "VypocetPostupny.h"

#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QPlainTextEdit;
class QPushButton;
class SeznamPlateb;
class SloupecReportu;

class frmPostupny : public OknoVypoctu, public OknoPostupneho {
    Q_OBJECT

public:
    frmPostupny(Aplikace& app, HlavniOkno& hlavni);

    void Form_Load();
    void cmdNovy_Click() override;

    const VypocetPostupny& vypocet() const { return vypocet_; }

    // VypocetniOkno
    PodkladyFaktury podkladyFaktury() override;
    bool vyuctovanoSpotrebiteli() const override;
    std::optional<std::pair<kalvion::Zapocteni, kalvion::Date>> vyuctovaniVypoctu() const override;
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
    kalvion::Zapocteni zapocteni() override;
    bool naklady() override;
    std::optional<kalvion::Date> keDni() override;

    // VypocetniOkno: the report with one TAB between a label and its value.
    QString textSchranky() const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    Vypocet& vypocetOkna() override { return vypocet_; }
    void vytiskni(PrintSurface& p) override;
    kalvion::dokument::Dokument zadani() override;
    void vlozZadani(const kalvion::dokument::Dokument& d, std::function<void()> hotovo) override;
    void prepoctiVypocet() override;

private:
    void postav();
    void cboDruhSazby_Change();
    void odemkni();
    struct Nacitani;
    void pridejUhrady(std::shared_ptr<Nacitani> n);
    // "Přidat do výpočtu": a payment dated before those added takes its place among them.
    void cmdPridat_Click();
    void zmenaZapocteni();
    // The order and the costs chosen, no signal sent: the choice that a refused change returns to.
    void zvolZapocteni(kalvion::Zapocteni z, bool naklady);
    void smazUhradu(int radek);
    void opravUhradu(int radek);
    // The calculation again from the debt, the payments added in the order given.
    void prepocitej(std::vector<kalvion::dokument::Uhrada> uhrady, kalvion::dokument::Uhrada rozepsana,
                    std::function<void()> hotovo = {});
    std::vector<kalvion::dokument::Uhrada> pridaneUhrady() const;
    kalvion::dokument::Uhrada rozepsanaUhrada();

    VypocetPostupny vypocet_;
    QLineEdit* txtData_[3];
    SeznamPlateb* List_[3];
    QPlainTextEdit* txtPostup_;
    SloupecReportu* sloupec_;
    QPushButton* cmdPridat_;
    QRadioButton* optZapocteni_[3];
    QCheckBox* chkNaklady_;
    kalvion::Zapocteni zapocteniPredtim_ = kalvion::Zapocteni::NaJistinu;
    bool nakladyPredtim_ = false;
    PoleDatumu* dtpKeDni_;
    QPushButton* cmdVyuctovat_;
};

// The main window's command: opens the window, or does nothing while it is open.
void otevriPostupny(Aplikace& app, HlavniOkno& hlavni, std::function<void()> otevriFakturu = {});
