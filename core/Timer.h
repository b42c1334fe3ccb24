// The deferred steps of the program run on one-shot timers of the user-interface
// thread. The application implements this on its event loop; tests use a manual clock.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kalvion {

class OneShotTimer {
public:
    virtual ~OneShotTimer() = default;
    // Arms the timer; arming an armed timer leaves one pending run, due after ms.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // What runs when the timer fires; the timer is disarmed before it runs.
    virtual void setHandler(std::function<void()> handler) = 0;
};

class TimerService {
public:
    virtual ~TimerService() = default;
    virtual std::unique_ptr<OneShotTimer> createTimer(const std::string& name) = 0;
    // Lets pending user-interface events run.
    virtual void processEvents() = 0;
};

} // namespace kalvion
