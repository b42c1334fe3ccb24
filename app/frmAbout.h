// The about box: version, the logged-on user and the maker's support contacts.
#pragma once

#include "Aplikace.h"

#include <QDialog>

class HlavniOkno;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT

public:
    // Builds the window only; Form_Load() must follow to fill and show it.
    frmAbout(Aplikace& app, HlavniOkno& hlavni, QWidget* vlastnik);
    void Form_Load();

    QString JmenoUzivatele();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Label8_Click();
    void lblInternet_Click();
    void LblMailto_Click();
    QLabel* popisek(const char* jmeno, const QString& text = {});

    // Both must outlive the window: closeEvent() still writes to the main window's status line.
    Aplikace& app_;
    HlavniOkno& hlavni_;
    QLabel *Label2_, *lblUzivatel_, *Label3_, *Label5_, *Label6_, *Label7_;
    // The labels that act as links; eventFilter() watches just these three.
    QLabel *Label8_, *LblMailto_, *lblInternet_;
    QPushButton* cmdOK_;
};
