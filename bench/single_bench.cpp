// One keystroke of the single calculation must stay far below a frame.
#include "TestSupport.h"
#include "DruhySazby.h"
#include "OknoJednotlivehoBezWidgetu.h"
#include "VypocetJednotlivy.h"

#include <benchmark/benchmark.h>

using namespace kalvion;

namespace {

// Ignores the spustTmrRepo notification; the benchmarks below call the calculation themselves, so
// they need no running timer.
struct Tichy : RepoOznameni {
    void spustTmrRepo(bool) override {}
};

void Keystroke(benchmark::State& state) {
    ModPromenne mp;
    mp.varZaokrouhlit = "halere";
    const auto rs = RegionalSettings::czech();
    test::RecordingHlaseni h;
    OknoJednotlivehoBezWidgetu okno;
    okno.zvolDruh(static_cast<int>(state.range(0)));
    okno.c = "1234567,89";
    // Kinds 0 to 3 need a typed rate; the discount kind (4) takes its own from the rate files that
    // Form_Load reads.
    if (!sazbaZeSouboru(okno.index)) okno.r = "8,5";
    // Due before 28 April 2005, so by the rule of prepnutiDruhu the discount kind may stand. The
    // delay is 18 + 31 + 20 = 69 days.
    okno.s = *makeDate(2005, 2, 10);
    okno.z = *makeDate(2005, 4, 20);
    frmPocitejCNB cnb(mp.sngPrvniSazba, rs, h);
    cnb.Form_Load(KALVION_DATA_DIR, *makeDate(2026, 12, 18));
    VypocetJednotlivy v(mp, rs, h, okno);
    v.setEngines(&cnb, nullptr);
    for (auto _ : state) {
        v.VypocitejJednotlivy();
        benchmark::DoNotOptimize(okno.report.data());
    }
    // A calculation that stopped early with a message would look fast, so such a run is reported
    // as an error instead of a time.
    if (!mp.blnVypocteno || !h.zpravy.empty()) state.SkipWithError("no result");
}
BENCHMARK(Keystroke)->DenseRange(pozice::ProcentDenne, pozice::Diskontni)->Name("Keystroke/kind");

// The statutory kind with its fixed rate, by the rule of the due date's year: twice the
// discount rate (1998), the repo rate + 7 (2010) and + 8 (2022); both tables searched.
void KeystrokeStatutory(benchmark::State& state) {
    ModPromenne mp;
    mp.varZaokrouhlit = "halere";
    mp.blnJednotlivy = true;
    const auto rs = RegionalSettings::czech();
    test::RecordingHlaseni h;
    test::ManualClock clock;
    Tichy o;
    OknoJednotlivehoBezWidgetu okno;
    okno.zvolDruh(pozice::Zakonny);
    okno.c = "1234567,89";
    const int rok = static_cast<int>(state.range(0));
    // The rule goes by the first day of the delay, the day after the due date: 23 December 1998,
    // or 1 July of 2010 and 2022.
    okno.s = *makeDate(rok, rok == 1998 ? 12 : 6, rok == 1998 ? 22 : 30);
    // The day is clamped to the month's last: 30 June 2010 + 20 months is 29 February 2012.
    okno.z = pridejMesice(*okno.s, 20);
    frmPocitejCNB cnb(mp.sngPrvniSazba, rs, h);
    cnb.Form_Load(KALVION_DATA_DIR, *makeDate(2026, 12, 18));
    frmPocitejRepo repo({mp.blnJednotlivy, mp.curDluh, mp.dblPenale}, rs, clock, h, o);
    repo.Form_Load(KALVION_DATA_DIR);
    VypocetJednotlivy v(mp, rs, h, okno);
    v.setEngines(&cnb, &repo);
    for (auto _ : state) {
        v.VypocitejJednotlivy();
        benchmark::DoNotOptimize(okno.report.data());
    }
    if (!mp.blnVypocteno || !mp.zakonnaSazba.pevna() || !h.zpravy.empty()) state.SkipWithError("no fixed rate");
}
BENCHMARK(KeystrokeStatutory)->Arg(1998)->Arg(2010)->Arg(2022)->Name("Keystroke/statutory");

void RepoFinishingStep40Periods(benchmark::State& state) {
    ModPromenne mp;
    mp.varZaokrouhlit = "koruny";
    mp.blnJednotlivy = true;
    mp.curDluh = Currency::fromWhole(250000);
    const auto rs = RegionalSettings::czech();
    test::RecordingHlaseni h;
    test::ManualClock clock;
    Tichy o;
    OknoJednotlivehoBezWidgetu okno;
    frmPocitejRepo repo({mp.blnJednotlivy, mp.curDluh, mp.dblPenale}, rs, clock, h, o);
    repo.Form_Load(KALVION_DATA_DIR);
    // January 2006 to December 2025 makes 20 years of two half-years each, the 40 periods checked
    // after the loop.
    repo.dtpSplatnost = *makeDate(2006, 1, 2);
    repo.dtpZaplaceni = *makeDate(2025, 12, 31);
    repo.PrvniSazba();
    clock.advance(100);
    VypocetJednotlivy v(mp, rs, h, okno);
    v.setEngines(nullptr, &repo);
    for (auto _ : state) {
        v.tmrRepo_Timer();
        benchmark::DoNotOptimize(okno.report.data());
    }
    // Checked after the last pass, so rows piling up over repeated timer steps would also show as
    // a count other than 40.
    if (repo.lstPenale.size() != 40 || !mp.blnVypocteno) state.SkipWithError("not 40 periods");
}
BENCHMARK(RepoFinishingStep40Periods);

} // namespace

BENCHMARK_MAIN();
