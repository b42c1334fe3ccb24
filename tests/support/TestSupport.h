// What the core tests share: a recorder of messages and a manual clock that runs
// due one-shot timers on request.
#pragma once

#include "Messages.h"
#include "RuntimeError.h"
#include "Timer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kalvion::test {

// The number of the runtime error that the call raises, 0 for none.
template <class F>
int cisloChyby(F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

struct Zaznam {
    std::string text;
    Ikona ikona;
};

class RecordingHlaseni : public Hlaseni {
public:
    void zprava(const std::string& text, Ikona ikona) override { zpravy.push_back({text, ikona}); }
    // The texts of the messages, in their order.
    std::vector<std::string> texty() const {
        std::vector<std::string> t;
        for (const auto& z : zpravy) t.push_back(z.text);
        return t;
    }
    std::vector<Zaznam> zpravy;
};

class ManualClock : public TimerService {
public:
    class Timer : public OneShotTimer {
    public:
        Timer(ManualClock& c, std::string n) : clock(c), name(std::move(n)) {}
        void start(int ms) override {
            due = clock.now + ms;
            active = true;
            ++starts;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }
        void setHandler(std::function<void()> h) override { handler = std::move(h); }
        ManualClock& clock;
        std::string name;
        long due = 0;
        bool active = false;
        int starts = 0;
        std::function<void()> handler;
    };

    std::unique_ptr<OneShotTimer> createTimer(const std::string& name) override {
        auto t = std::make_unique<Timer>(*this, name);
        timers.push_back(t.get());
        return t;
    }
    void processEvents() override {
        ++pumps;
        if (onProcessEvents) onProcessEvents();
    }

    // Moves time on by ms, firing every timer that falls due, in order of due time.
    void advance(long ms) {
        const long end = now + ms;
        for (;;) {
            Timer* next = nullptr;
            for (Timer* t : timers)
                if (t->active && t->due <= end && (!next || t->due < next->due)) next = t;
            if (!next) break;
            now = std::max(now, next->due);
            next->active = false;
            if (next->handler) next->handler();
        }
        now = end;
    }

    long now = 0;
    int pumps = 0;
    std::function<void()> onProcessEvents;
    std::vector<Timer*> timers;
};

// A cnb.dat line in its fixed columns, without its line end.
inline std::string cnbRadek(const std::string& od, const std::string& doDne, const std::string& diskont,
                            const std::string& zakonna) {
    auto pad = [](std::string s, std::size_t n) {
        s.resize(n, ' ');
        return s;
    };
    return pad(od, 19) + pad(doDne, 19) + " " + pad(diskont, 19) + "  " + zakonna;
}

// A folder of its own for a test's files, removed afterwards.
class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/kalvion-test-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path write(const std::string& name, const std::string& content) const {
        std::ofstream out(path / name, std::ios::binary);
        out << content;
        return path / name;
    }
    std::filesystem::path path;
};

} // namespace kalvion::test
