// The core's work on one keystroke must stay far below a frame (16 ms).
#include "PocitejCNB.h"
#include "PocitejRepo.h"
#include "TestSupport.h"
#include "TextForms.h"
#include "ZakonnaSazba.h"

#include <benchmark/benchmark.h>

using namespace kalvion;

namespace {

const std::filesystem::path data = KALVION_DATA_DIR;
Date D(int d, int m, int y) { return *makeDate(y, m, d); }

struct Tichy : RepoOznameni {
    void spustTmrRepo(bool) override { ++n; }
    int n = 0;
};

void LoadRepoDat(benchmark::State& state) {
    const auto rs = RegionalSettings::czech();
    for (auto _ : state) {
        RepoTable t;
        nactiRepo(data / "repo.dat", rs, t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(LoadRepoDat);

void LoadCnbDat(benchmark::State& state) {
    const auto rs = RegionalSettings::czech();
    for (auto _ : state) {
        CnbTable t;
        nactiCnb(data / "cnb.dat", rs, D(18, 12, 2026), t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(LoadCnbDat);

// PrvniSazba, the period table and the deferred VypocetPenale, for a delay of state.range(0) days.
void RepoCalculation(benchmark::State& state) {
    const auto rs = RegionalSettings::czech();
    test::RecordingHlaseni h;
    test::ManualClock clock;
    Tichy o;
    bool j = true;
    Currency dluh = Currency::fromWhole(125000);
    double penale = 0;
    frmPocitejRepo engine({j, dluh, penale}, rs, clock, h, o);
    engine.Form_Load(data);
    engine.dtpSplatnost = D(2, 1, 2006);
    engine.dtpZaplaceni = *engine.dtpSplatnost + std::chrono::days{state.range(0)};
    for (auto _ : state) {
        engine.PrvniSazba();
        clock.advance(100);
        benchmark::DoNotOptimize(engine.lstPenale.data());
    }
    if (engine.lstPenale.empty()) state.SkipWithError("no periods computed");
    state.counters["periods"] = static_cast<double>(engine.lstPenale.size());
}
BENCHMARK(RepoCalculation)->Arg(1)->Arg(7304)->Name("RepoCalculation/days");

// The lookup walks the whole table for a due date in its second-last period.
void DiscountLookup(benchmark::State& state) {
    const auto rs = RegionalSettings::czech();
    test::RecordingHlaseni h;
    float sazba = 0;
    frmPocitejCNB engine(sazba, rs, h);
    engine.Form_Load(data, D(18, 12, 2026));
    engine.Text1 = textDatum(D(1, 1, 2026), rs);
    for (auto _ : state) {
        engine.StanoveniPrvniSazby();
        benchmark::DoNotOptimize(sazba);
    }
    if (sazba == 0) state.SkipWithError("no rate found");
}
BENCHMARK(DiscountLookup);

// The statutory kind's decision on one keystroke, for a due date of each rule: the
// discount period of 1998 sits in the middle of cnb.dat, the 2026 half-year at the end of repo.dat.
void StatutoryRate(benchmark::State& state) {
    const auto rs = RegionalSettings::czech();
    RepoTable repo;
    nactiRepo(data / "repo.dat", rs, repo);
    CnbTable cnb;
    nactiCnb(data / "cnb.dat", rs, D(18, 12, 2026), cnb);
    const Date splatnosti[] = {D(22, 12, 1998), D(15, 3, 2007), D(15, 3, 2022), D(30, 12, 2026)};
    const Date splatnost = splatnosti[state.range(0)];
    ZakonnaSazba z;
    for (auto _ : state) {
        z = stanovZakonnouSazbu(splatnost, repo, cnb, rs);
        benchmark::DoNotOptimize(z);
    }
    if (!z.znama) state.SkipWithError("no statutory rate");
}
BENCHMARK(StatutoryRate)->DenseRange(0, 3)->Name("StatutoryRate/rule");

} // namespace

BENCHMARK_MAIN();
