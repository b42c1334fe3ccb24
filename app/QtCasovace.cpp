/*
 * Runs the core's one-shot timers as QTimers: the caller owns the wrapper, vlastnik_ is the
 * QTimer's parent, and a timeout calls the handler set at that moment.
 */
#include "QtCasovace.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

class QtOneShot : public kalvion::OneShotTimer {
public:
    QtOneShot(QObject* vlastnik, const std::string& name) : timer_(new QTimer(vlastnik)) {
        timer_->setObjectName(QString::fromStdString(name));
        timer_->setSingleShot(true);
        QObject::connect(timer_, &QTimer::timeout, [this] {
            if (handler_) handler_();
        });
    }
    // The QPointer is null once the parent has deleted the QTimer, so it is not deleted twice;
    // otherwise deleting it also ends the connection that holds this.
    ~QtOneShot() override { delete timer_.data(); }
    void start(int ms) override { timer_->start(ms); }
    void stop() override {
        if (timer_) timer_->stop();
    }
    bool isActive() const override { return timer_ && timer_->isActive(); }
    void setHandler(std::function<void()> h) override { handler_ = std::move(h); }

private:
    QPointer<QTimer> timer_;
    std::function<void()> handler_;
};

} // namespace

std::unique_ptr<kalvion::OneShotTimer> QtCasovace::createTimer(const std::string& name) {
    return std::make_unique<QtOneShot>(vlastnik_, name);
}

void QtCasovace::processEvents() { QCoreApplication::processEvents(); }
