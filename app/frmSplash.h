// The start-up window: the program name and version while the first-run settings
// are written; after 2000 ms it opens the main window and closes.
#pragma once

#include "Aplikace.h"
#include "Timer.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT

public:
    // otevriHlavni opens the main window when the start-up step runs.
    frmSplash(Aplikace& app, std::function<void()> otevriHlavni);
    ~frmSplash() override;

    static QString textVerze(int hlavni, int vedlejsi, int revize);

private:
    void Form_Load();
    void Timer1_Timer();

    Aplikace& app_;
    std::function<void()> otevriHlavni_;
    std::unique_ptr<kalvion::TimerService> casovace_;
    std::unique_ptr<kalvion::OneShotTimer> Timer1_;
    QLabel* lblVersion_;
};
