// Opening a window must feel immediate: each window from its command until it is
// shown (the rate files loaded where the window loads them) within 30 ms, and the
// main window from the end of the start-up step until shown within 200 ms.
#include "Prostredi.h"
#include "frmFaktura.h"
#include "frmJednotlivy.h"
#include "frmMenu.h"
#include "frmNastaveni.h"
#include "frmPostupny.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

using Hodiny = std::chrono::steady_clock;

// What the start-up step does once its 2000 ms are over: the main window with its
// commands, shown.
frmMenu* otevriHlavni(Prostredi& p) {
    auto* hlavni = new frmMenu(p.app);
    auto faktura = [&p, hlavni] { otevriFakturu(p.app, *hlavni); };
    hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [&p, hlavni, faktura] { otevriJednotlivy(p.app, *hlavni, faktura); });
    hlavni->setOtvirac(frmMenu::Okno::Postupny, [&p, hlavni, faktura] { otevriPostupny(p.app, *hlavni, faktura); });
    hlavni->setOtvirac(frmMenu::Okno::Faktura, faktura);
    hlavni->setOtvirac(frmMenu::Okno::Nastaveni, [&p, hlavni] { otevriNastaveni(p.app, *hlavni); });
    hlavni->show();
    return hlavni;
}

void zavriVse(frmMenu& hlavni) {
    hlavni.oblast()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Times one opening by its menu command until the events it posted have run.
void otevreni(benchmark::State& state, const char* prikaz, const std::function<void(Prostredi&)>& priprava = {}) {
    Prostredi p;
    p.mp.varZaokrouhlit = "halere";
    frmMenu* hlavni = otevriHlavni(p);
    QApplication::processEvents();
    for (auto _ : state) {
        if (priprava) priprava(p);
        const auto start = Hodiny::now();
        hlavni->findChild<QAction*>(QString::fromLatin1(prikaz))->trigger();
        QApplication::processEvents();
        const auto konec = Hodiny::now();
        state.SetIterationTime(std::chrono::duration<double>(konec - start).count());
        if (hlavni->oblast()->subWindowList().size() != 1) state.SkipWithError("the window did not open");
        zavriVse(*hlavni);
    }
    delete hlavni;
}

void Jednotlivy(benchmark::State& state) { otevreni(state, "mnuJednotlivyVypocet"); }
void Postupny(benchmark::State& state) { otevreni(state, "mnuPostupnyVypocet"); }
void Nastaveni(benchmark::State& state) { otevreni(state, "mnuNastaveni"); }
void Faktura(benchmark::State& state) {
    // The invoice of a finished single calculation.
    otevreni(state, "mnuVystavitFakturu", [](Prostredi& p) {
        p.mp.blnVypocteno = true;
        p.mp.blnJednotlivy = true;
        p.mp.dblPenale = 76.1;
    });
}

void HlavniOkno(benchmark::State& state) {
    Prostredi p;
    for (auto _ : state) {
        const auto start = Hodiny::now();
        frmMenu* hlavni = otevriHlavni(p);
        QApplication::processEvents();
        const auto konec = Hodiny::now();
        state.SetIterationTime(std::chrono::duration<double>(konec - start).count());
        if (!hlavni->isVisible()) state.SkipWithError("not shown");
        delete hlavni;
        QApplication::processEvents();
    }
}

BENCHMARK(Jednotlivy)->Name("OpenWindow/single")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Postupny)->Name("OpenWindow/progressive")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Faktura)->Name("OpenWindow/invoice")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Nastaveni)->Name("OpenWindow/settings")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HlavniOkno)->Name("MainWindowAfterStartUpStep")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
