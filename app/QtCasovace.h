// The timer interface of the core on Qt's event loop: one-shot QTimers that carry
// the system's names as object names, children of the window that owns them.
#pragma once

#include "Timer.h"

#include <QObject>

class QtCasovace : public kalvion::TimerService {
public:
    explicit QtCasovace(QObject* vlastnik) : vlastnik_(vlastnik) {}
    std::unique_ptr<kalvion::OneShotTimer> createTimer(const std::string& name) override;
    void processEvents() override;

private:
    QObject* vlastnik_;
};
