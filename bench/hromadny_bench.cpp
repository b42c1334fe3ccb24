// The batch window must answer an edit within one frame, and read a large table fast:
// one edit in a table of 1 000 rows recomputes its row and the totals (and repaints the
// table), and an import of 10 000 rows computes every row.
#include "HromadnyVypocet.h"
#include "ModelHromadny.h"
#include "RateFiles.h"

#include <QCoreApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <sstream>

using namespace kalvion;

namespace {

const davka::PodkladySazeb& sazby() {
    static const davka::PodkladySazeb s = [] {
        davka::PodkladySazeb p;
        const auto rs = RegionalSettings::czech();
        nactiRepo(KALVION_DATA_DIR "/repo.dat", rs, p.repo);
        nactiCnb(KALVION_DATA_DIR "/cnb.dat", rs, *makeDate(2026, 12, 18), p.cnb);
        return p;
    }();
    return s;
}

// Rows of every kind and rule, the half-year rule's long delays among them.
std::string tabulka(int n) {
    static const char* const vzory[] = {
        "100 000;15.3.2022;10.2.2024;6;",  "25 000,50;30.6.2023;15.9.2023;1;8,5", "48000;10.5.2007;20.2.2018;6;",
        "48000;10.5.2007;20.2.2008;5;",    "20000;10.1.1999;10.6.1999;4;",        "1000;1.3.2005;11.3.2005;2;0,5",
        "5000;1.2.2020;;6;",               "5000;1.2.2020;1.8.2020;3;80",         "10000;1.3.2005;31.3.2005;0;0,05",
        "15000;15.8.2011;15.2.2012;6;"};
    std::string t = "oznaceni;castka;splatnost;zaplaceno;druh;sazba\r\n";
    for (int i = 0; i < n; ++i) t += "F-" + std::to_string(i) + ";" + vzory[i % std::size(vzory)] + "\r\n";
    return t;
}

void EditOneRowOf1000(benchmark::State& state) {
    HromadnyVypocet v(sazby(), "NE", *makeDate(2026, 12, 18));
    std::istringstream vstup(tabulka(1000));
    v.importuj(vstup);
    const auto rs = RegionalSettings::czech();
    ModelHromadny model(v, rs, nullptr);
    QTableView view;
    const bool sView = state.range(0) != 0;
    if (sView) {
        view.setModel(&model);
        view.resize(1200, 700);
        view.show();
        QCoreApplication::processEvents();
    }
    int i = 0;
    for (auto _ : state) {
        // A half-year row over ten years: the dearest row to recompute.
        model.setData(model.index(2, ModelHromadny::Castka), (i++ % 2) ? QStringLiteral("48000") : QStringLiteral("48001"));
        if (sView) view.repaint();
    }
    if (v.vypoctenych() != 1000) state.SkipWithError("rows without figures");
}
BENCHMARK(EditOneRowOf1000)->Arg(0)->Arg(1)->ArgName("view")->Unit(benchmark::kMicrosecond);

void Import10000(benchmark::State& state) {
    const std::string t = tabulka(10000);
    for (auto _ : state) {
        HromadnyVypocet v(sazby(), "NE", *makeDate(2026, 12, 18));
        std::istringstream vstup(t);
        v.importuj(vstup);
        if (v.vypoctenych() != 10000) state.SkipWithError("rows without figures");
        benchmark::DoNotOptimize(v.celkemUrok());
    }
}
BENCHMARK(Import10000)->Unit(benchmark::kMillisecond);

} // namespace
