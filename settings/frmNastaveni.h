// The settings window: the supplier's company data, the invoice texts, the rounding
// of the interest, and both ČNB rate histories as the calculations read them.
#pragma once

#include "Aplikace.h"
#include "HistorieCnb.h"
#include "HlavniOkno.h"
#include "Nastaveni.h"

#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmNastaveni : public QWidget, public PtaSeNaZmeny {
    Q_OBJECT

public:
    frmNastaveni(Aplikace& app, HlavniOkno& hlavni);
    void Form_Load();
    void cmdPouzit_Click();
    // "Uložit změny nastavení?" while a field differs from the store.
    bool pustZmeny() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void postav();
    void optFramy_Click();
    void optZaok_Click();
    void nactiCnb();
    void nactiRepo();
    // "Načíst ze souboru ČNB…": a history downloaded from the ČNB, its changes
    // confirmed by the user, becomes the page's rate file.
    void nactiZeSouboruCnb(kalvion::DruhHistorie druh);
    // A setting the window edits: its key, the value when the key is missing, and how
    // the window shows and gives its value. "Použít" stores them in the order added.
    struct PoleNastaveni {
        QString klic, vychozi;
        std::function<QString()> hodnota;
        std::function<void(const QString&)> zobraz;
    };
    void pridejPole(PoleNastaveni pole);
    void pridejPole(QLineEdit* pole, const QString& klic, const QString& vychozi = {});
    // The settings whose value differs from the one loaded or last stored.
    UlozisteNastaveni::Hodnoty zmeny() const;
    // Stores the changed settings in one write; the whole program takes them at once.
    void uloz();

    Aplikace& app_;
    HlavniOkno& hlavni_;
    QPushButton* optFramy_[4];
    QButtonGroup* skupinaStranek_;
    QGroupBox* stranky_[4];
    QWidget* prvniPrvek_[4];
    QRadioButton* optZaok_[3];
    QRadioButton* optZapocteni_[3]; // the order a new progressive calculation starts with
    QLineEdit* Text1_;
    QLineEdit* Text2_[3];
    QLineEdit* TextUpominky_;
    QLineEdit* txtfields_[8];
    QListWidget* lstCnb_[4];
    QListWidget* lstRepo_;
    QListWidget* lstZakonna_;
    QPushButton *cmdPridat_, *cmdRepoAkt_, *cmdNapoveda_, *cmdPouzit_, *cmdKonec_;
    QPushButton *cmdNacistCnb_, *cmdNacistRepo_;
    QLabel *lblSouborCnb_, *lblSouborRepo_;
    std::vector<PoleNastaveni> pole_;
    QStringList nactene_; // each setting as loaded or last stored, in pole_'s order
    bool zahodit_ = false; // the user chose not to store the edits: closing asks no more
};

// The main window's command: shows the open window in front, or opens a new one.
void otevriNastaveni(Aplikace& app, HlavniOkno& hlavni);
