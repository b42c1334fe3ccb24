// The version history window: shows HISTORY.TXT from the program folder and prints it.
#pragma once

#include "Aplikace.h"

#include <QWidget>

class HlavniOkno;
class QPlainTextEdit;
class QPushButton;

class frmHistory : public QWidget {
    Q_OBJECT

public:
    frmHistory(Aplikace& app, HlavniOkno& hlavni);
    void Form_Load();
    void cmdTisk_Click();
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Aplikace& app_;
    HlavniOkno& hlavni_;
    QPlainTextEdit* txtHistory_;
    QPushButton* cmdTisk_;
    QPushButton* cmdKonec_;
    QString text_; // the file as read, printed unchanged
};
