// The start-up window: the program name and version while the first-run settings
// are written; after 2000 ms it opens the main window and closes. While it waits it
// looks up ahead what the first opening of a window would otherwise wait for.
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
    // otevriHlavni opens the main window when the start-up step runs. The step runs on
    // the given timers, or on the event loop's when none are given.
    frmSplash(Aplikace& app, std::function<void()> otevriHlavni, kalvion::TimerService* casovace = nullptr);
    ~frmSplash() override;

    static QString textVerze(int hlavni, int vedlejsi, int revize);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Form_Load();
    void Timer1_Timer();

    Aplikace& app_;
    std::function<void()> otevriHlavni_;
    std::unique_ptr<kalvion::TimerService> vlastniCasovace_;
    std::unique_ptr<kalvion::OneShotTimer> Timer1_;
    QLabel* lblVersion_;
    bool pripraveno_ = false;
};
