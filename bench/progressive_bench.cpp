// A progressive calculation of a thousand partial payments stays responsive: the
// 1000th payment, added through the real window, is timed alone.
#include "Prostredi.h"
#include "frmMenu.h"
#include "frmPostupny.h"
#include "PoleDatumu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

// The timed part alone, so that a profiler can be pointed at it
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*zmerPlatbu*').
[[gnu::noinline]] double zmerPlatbu(const std::function<void()>& pridej) {
    const auto start = std::chrono::steady_clock::now();
    pridej();
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TisicataPlatba(benchmark::State& state) {
    for (auto _ : state) {
        Prostredi p;
        p.mp.varZaokrouhlit = "halere";
        frmMenu hlavni(p.app);
        hlavni.setOtvirac(frmMenu::Okno::Postupny, [&] { otevriPostupny(p.app, hlavni); });
        hlavni.findChild<QAction*>("mnuPostupnyVypocet")->trigger();
        auto* okno = hlavni.findChild<frmPostupny*>("frmPostupny");
        okno->findChild<QLineEdit*>("txtData(0)")->setText("1000000");
        okno->findChild<PoleDatumu*>("dtpSplatnost")->setDate(QDate(2024, 1, 10));
        okno->findChild<QLineEdit*>("txtData(2)")->setText("12,5");
        auto* uhrada = okno->findChild<QLineEdit*>("txtData(1)");
        auto* datum = okno->findChild<PoleDatumu*>("dtpZaplaceni");
        auto* pridat = okno->findChild<QPushButton*>("cmdPridat");
        auto pridej = [&](int i) {
            uhrada->setText("1000");
            datum->setDate(QDate(2024, 1, 11).addDays(i % 700));
            pridat->click();
        };
        // Each payment as a user adds it: a click, then the event loop, so that the timed one
        // does not catch up with what the others left.
        for (int i = 0; i < 999; ++i) {
            pridej(i);
            QApplication::processEvents();
        }
        state.SetIterationTime(zmerPlatbu([&] { pridej(999); }));
        if (!p.mp.blnVypocteno || okno->vypocet().List1.size() != 1000) state.SkipWithError("not complete");
    }
}
BENCHMARK(TisicataPlatba)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
