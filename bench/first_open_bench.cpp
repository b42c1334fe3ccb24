// The first opening of each window in a fresh process must feel immediate: from its menu
// command until shown within 30 ms. Each iteration starts this program anew as a child
// that starts as the program does (the splash, then the main window) and times one command;
// the batch window reads 1 000 saved rows, the help finds its collection registered and
// indexed by an earlier start. Offscreen unless told otherwise; on an X server:
//   QT_QPA_PLATFORM=xcb xvfb-run -a bench/first_open_bench
#include "Aplikace.h"
#include "Nastaveni.h"
#include "QtRegional.h"
#include "QtSluzby.h"
#include "frmHromadny.h"
#include "frmJednotlivy.h"
#include "frmMenu.h"
#include "frmPostupny.h"
#include "frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The batch window's saved table: 1 000 rows of every kind and rule.
void ulozTabulku(const Aplikace& app) {
    static const char* const vzory[] = {
        "100 000;15.3.2022;10.2.2024;6;",  "25 000,50;30.6.2023;15.9.2023;1;8,5", "48000;10.5.2007;20.2.2018;6;",
        "48000;10.5.2007;20.2.2008;5;",    "20000;10.1.1999;10.6.1999;4;",        "1000;1.3.2005;11.3.2005;2;0,5",
        "5000;1.2.2020;;6;",               "5000;1.2.2020;1.8.2020;3;80",         "10000;1.3.2005;31.3.2005;0;0,05",
        "15000;15.8.2011;15.2.2012;6;"};
    QByteArray t = "oznaceni;castka;splatnost;zaplaceno;druh;sazba\r\n";
    for (int i = 0; i < 1000; ++i) t += "F-" + QByteArray::number(i) + ";" + vzory[i % std::size(vzory)] + "\r\n";
    QDir().mkpath(app.slozkaDat);
    QFile f(frmHromadny::souborTabulky(app));
    if (f.open(QIODevice::WriteOnly)) f.write(t);
}

// The timed part alone, so that a profiler can be pointed at it
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*otevriJednou*').
[[gnu::noinline]] double otevriJednou(QAction& prikaz) {
    const auto start = std::chrono::steady_clock::now();
    prikaz.trigger();
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The child: the program as its start-up step leaves it, then one command timed until
// the events it posted have run. Prints the milliseconds, or nothing when the window
// did not open.
int dite(const QString& okno, const QString& slozkaDat, bool cekejNaRejstrik) {
    ModPromenne mp;
    QtSluzby sluzby;
    const kalvion::RegionalSettings rs = kalvion::RegionalSettings::czech();
    QSettingsUloziste nastaveni(nazevAplikace());
    Aplikace app{mp, sluzby, rs, nastaveni, QStringLiteral(KALVION_BUILD_DIR), slozkaDat};
    if (okno == u"batch"_s) ulozTabulku(app);

    // The start as the program makes it: the splash, its two seconds, then the main window
    // its step opens.
    std::unique_ptr<frmMenu> hlavni;
    QPointer<frmSplash> splash = new frmSplash(app, [&] {
        hlavni = std::make_unique<frmMenu>(app);
        sluzby.setHlavniOkno(hlavni.get());
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [&] { otevriJednotlivy(app, *hlavni); });
        hlavni->setOtvirac(frmMenu::Okno::Postupny, [&] { otevriPostupny(app, *hlavni); });
        hlavni->setOtvirac(frmMenu::Okno::Hromadny, [&] { otevriHromadny(app, *hlavni); });
        hlavni->show();
    });
    splash->show();
    while (splash) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QApplication::processEvents();
    if (!hlavni) return 1;

    const char* prikaz = okno == u"single"_s        ? "mnuJednotlivyVypocet"
                         : okno == u"progressive"_s ? "mnuPostupnyVypocet"
                         : okno == u"batch"_s       ? "mnuHromadnyVypocet"
                                                    : "mnuObsah";
    auto* akce = hlavni->findChild<QAction*>(QString::fromLatin1(prikaz));
    if (!akce) return 1;
    const double cas = otevriJednou(*akce);

    const bool otevreno = okno == u"help"_s ? hlavni->findChild<QWidget*>(u"frmNapoveda"_s) &&
                                                  hlavni->findChild<QWidget*>(u"frmNapoveda"_s)->isVisible()
                                            : hlavni->oblast()->subWindowList().size() == 1;
    if (!otevreno) return 1;
    if (cekejNaRejstrik) {
        // The index of the full-text search is written in the background; a start that
        // ends before it is finished leaves it to be rebuilt by the next one.
        for (int i = 0; i < 1000; ++i) {
            QDirIterator hotove(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/napoveda"_s,
                                {u"*.zaindexovano"_s});
            if (hotove.hasNext()) break;
            QThread::msleep(20);
            QApplication::processEvents();
        }
    }
    std::printf("%.6f\n", cas);
    return 0;
}

// The parent's one place for what the children keep: their settings, cache and data.
QTemporaryDir& domov() {
    static QTemporaryDir d;
    return d;
}

QProcessEnvironment prostrediDitete() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform unless told otherwise (xvfb-run with QT_QPA_PLATFORM=xcb).
    if (!env.contains(u"QT_QPA_PLATFORM"_s)) env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, domov().path() + u"/config"_s);
    env.insert(u"XDG_CACHE_HOME"_s, domov().path() + u"/cache"_s);
    return env;
}

// One fresh process opening the window; its time in seconds, or a negative one on failure.
double spustDite(const QString& okno, bool cekejNaRejstrik = false) {
    QProcess p;
    p.setProcessEnvironment(prostrediDitete());
    QStringList argumenty{u"--okno"_s, okno, u"--data"_s, domov().path() + u"/data"_s};
    if (cekejNaRejstrik) argumenty << u"--cekej"_s;
    p.start(QCoreApplication::applicationFilePath(), argumenty);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    bool ok = false;
    const double s = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? s : -1;
}

void PrvniOtevreni(benchmark::State& state, const QString& okno) {
    state.SetLabel(prostrediDitete().value(u"QT_QPA_PLATFORM"_s).toStdString());
    // The help's collection is registered and indexed by an earlier start, as for every start
    // but the very first one after installing.
    if (okno == u"help"_s && spustDite(okno, true) < 0) state.SkipWithError("the help did not open");
    for (auto _ : state) {
        // The median of three starts: another program busy for a moment spoils one, not the figure.
        std::array<double, 3> casy{};
        for (double& s : casy) s = spustDite(okno);
        std::sort(casy.begin(), casy.end());
        if (casy[0] < 0) {
            state.SkipWithError("the window did not open");
            break;
        }
        state.SetIterationTime(casy[1]);
    }
}

BENCHMARK_CAPTURE(PrvniOtevreni, single, u"single"_s)->Name("FirstOpenWindow/single")
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrvniOtevreni, progressive, u"progressive"_s)->Name("FirstOpenWindow/progressive")
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrvniOtevreni, batch, u"batch"_s)->Name("FirstOpenWindow/batch_1000_saved_rows")
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrvniOtevreni, help, u"help"_s)->Name("FirstOpenWindow/help")
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && argv[1] == std::string_view("--okno")) {
        QApplication app(argc, argv);
        QApplication::setApplicationName(nazevAplikace());
        return dite(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[4]),
                    argc >= 6 && argv[5] == std::string_view("--cekej"));
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
