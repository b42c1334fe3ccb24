// The penalty invoice window: the supplier from the settings, the interest of the
// completed calculation, and the invoice numbers, due days and customer to print.
#pragma once

#include "Aplikace.h"
#include "HlavniOkno.h"
#include "TiskFaktury.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmFaktura : public QWidget {
    Q_OBJECT

public:
    frmFaktura(Aplikace& app, HlavniOkno& hlavni);
    void Form_Load();
    void cmdTisk_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void NacteniVypoctu(const char* procedura, double urok);

    Aplikace& app_;
    HlavniOkno& hlavni_;
    QLineEdit* txtFaktura_[15];
    QPlainTextEdit* txtTextFaktury_;
    QCheckBox* chkNahrada_;
    QPushButton *cmdHelp_, *cmdTisk_, *cmdKonec_;
    bool zavreno_ = false;
};

// The openers' command: shows the open window in front, or opens a new one.
void otevriFakturu(Aplikace& app, HlavniOkno& hlavni);
