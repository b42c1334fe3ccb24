// Tables of debts: rows per second of a whole run (read, compute, write), of the
// reader alone and of the calculation alone, for the kinds that apply one rate and
// for ten-year delays under the half-year repo rule.
#include "Davka.h"
#include "TextForms.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>

using namespace kalvion;
using namespace kalvion::davka;

namespace {

Date D(int d, int m, int y) { return *makeDate(y, m, d); }

const PodkladySazeb& sazby() {
    static const PodkladySazeb s = [] {
        PodkladySazeb p;
        const std::filesystem::path data = KALVION_DATA_DIR;
        nactiRepo(data / "repo.dat", RegionalSettings::czech(), p.repo);
        nactiCnb(data / "cnb.dat", RegionalSettings::czech(), D(18, 12, 2026), p.cnb);
        return p;
    }();
    return s;
}

// Standard output to nowhere, as a run into /dev/null: the run is measured, not a string's growth.
struct Nikam : std::streambuf {
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

enum Tabulka { Denne, Rocne, Diskontni, ZakonnaPevna, Repo10Let, ZakonnaPololetni10Let };
constexpr int radku = 100000;

// A table as an accounting export writes it: due dates spread over years, amounts with
// digit groups and haléře, short delays or ten years.
std::string tabulka(Tabulka t) {
    std::mt19937 g(42);
    std::uniform_int_distribution<int> den(0, 2999), castka(100, 9'999'999), haleru(0, 99), prodleni(1, 90);
    Date od = D(1, 1, 2014);
    const char* druh = "6";
    bool desetLet = false;
    if (t == Denne) druh = "0";
    if (t == Rocne) druh = "1";
    if (t == Diskontni) od = D(23, 12, 1998), druh = "4";
    if (t == Repo10Let) od = D(28, 4, 2005), druh = "5", desetLet = true;
    if (t == ZakonnaPololetni10Let) od = D(28, 4, 2005), desetLet = true;
    const int rozsah = t == Diskontni ? 79 : t >= Repo10Let ? 1890 : 3000; // days of the rule's span
    const auto rs = RegionalSettings::czech();
    std::string s = "oznaceni;castka;splatnost;zaplaceno;druh;sazba\n";
    for (int i = 0; i < radku; ++i) {
        const Date splatnost = od + std::chrono::days{den(g) % rozsah};
        const Date zaplaceni = desetLet ? splatnost + std::chrono::days{3652} : splatnost + std::chrono::days{prodleni(g)};
        const int c = castka(g);
        s += "FV-" + std::to_string(i) + ";" + std::to_string(c / 1000) + " " + std::to_string(1000 + c % 1000).substr(1) +
             "," + std::to_string(100 + haleru(g)).substr(1) + ";" + textDatum(splatnost, rs) + ";" +
             textDatum(zaplaceni, rs) + ";" + druh + ";8,5\n";
    }
    return s;
}

void Run(benchmark::State& state) {
    const auto t = static_cast<Tabulka>(state.range(0));
    const std::string vstup = tabulka(t);
    SouhrnDavky s;
    for (auto _ : state) {
        std::istringstream in(vstup);
        Nikam nikam;
        std::ostream out(&nikam);
        s = spustDavku(in, out, FormatVystupu::Csv, sazby(), {});
    }
    if (s.chybnych > 0 || s.radku != radku) state.SkipWithError("rows failed");
    state.SetItemsProcessed(state.iterations() * radku);
}
BENCHMARK(Run)->Arg(Denne)->Arg(Rocne)->Arg(Diskontni)->Arg(ZakonnaPevna)->Arg(Repo10Let)->Arg(ZakonnaPololetni10Let)
    ->Name("WholeRun/table")->Unit(benchmark::kMillisecond);

void Reader(benchmark::State& state) {
    const std::string vstup = tabulka(ZakonnaPevna);
    std::vector<std::string> pole;
    for (auto _ : state) {
        std::istringstream in(vstup);
        CsvCtenar c(in);
        while (c.dalsi(pole)) benchmark::DoNotOptimize(pole.data());
    }
    state.SetItemsProcessed(state.iterations() * radku);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(vstup.size()));
}
BENCHMARK(Reader)->Unit(benchmark::kMillisecond);

// One row's calculation, the fields already read.
void Row(benchmark::State& state) {
    VypocetRadku v(sazby(), {});
    VysledekRadku r;
    const bool desetLet = state.range(0) == Repo10Let;
    const ZadaniRadku z{"123 456,78", desetLet ? "10.5.2005" : "15.3.2022", desetLet ? "10.5.2015" : "10.2.2024",
                        desetLet ? "5" : "6", ""};
    for (auto _ : state) {
        v.spocti(z, r);
        benchmark::DoNotOptimize(r.urok);
    }
    if (!r.chyba.empty()) state.SkipWithError(r.chyba.c_str());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Row)->Arg(ZakonnaPevna)->Arg(Repo10Let)->Name("Row/table");

} // namespace

BENCHMARK_MAIN();
