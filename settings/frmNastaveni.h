// The settings window: the supplier's company data, the invoice texts, the rounding
// of the interest, and both ČNB rate histories as the calculations read them.
#pragma once

#include "Aplikace.h"
#include "HistorieCnb.h"
#include "HlavniOkno.h"

#include <QWidget>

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

class frmNastaveni : public QWidget {
    Q_OBJECT

public:
    frmNastaveni(Aplikace& app, HlavniOkno& hlavni);
    void Form_Load();
    void cmdPouzit_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void optFramy_Click();
    void optZaok_Click();
    void nactiCnb();
    void nactiRepo();
    // "Načíst ze souboru ČNB…": a history downloaded from the ČNB, its changes
    // confirmed by the user, becomes the page's rate file.
    void nactiZeSouboruCnb(kalvion::DruhHistorie druh);
    // The text fields in the order "Použít" stores them, each with its key.
    std::vector<std::pair<QLineEdit*, QString>> textovaPole() const;

    Aplikace& app_;
    HlavniOkno& hlavni_;
    QPushButton* optFramy_[4];
    QButtonGroup* skupinaStranek_;
    QGroupBox* stranky_[4];
    QWidget* prvniPrvek_[4];
    QRadioButton* optZaok_[3];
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
    QStringList nactene_; // each text field as loaded or last stored, in textovaPole()'s order
};

// The main window's command: shows the open window in front, or opens a new one.
void otevriNastaveni(Aplikace& app, HlavniOkno& hlavni);
