// The single-calculation window's side without widgets, for the tests and benchmarks
// that run the calculation class itself: inputs as typed, outputs kept.
#pragma once

#include "DruhySazby.h"
#include "VypocetJednotlivy.h"

namespace kalvion::test {

struct OknoJednotlivehoBezWidgetu : OknoJednotliveho {
    std::optional<Date> splatnost() override { return s; }
    std::optional<Date> zaplaceni() override { return z; }
    std::string castka() override { return c; }
    std::string druhText() override { return std::string(druhySazby[index]); }
    int druhIndex() override { return index; }
    void zvolDruh(int i) override { index = i; }
    std::string sazba() override { return r; }
    void zobrazSazbu(const std::string& t) override { r = t; }
    void zobrazPocetDnu(const std::string& t) override { dny = t; }
    void zobrazPenale(const std::string& a, const std::string& b) override {
        penale = a;
        penaleDluh = b;
    }
    void zobrazReport(const std::string& t) override { report = t; }
    void zobrazStav(const std::string&) override {}
    void zpracujUdalosti() override {}
    std::optional<Date> s, z;
    std::string c, r, dny, penale, penaleDluh, report;
    int index = pozice::ProcentRocne;
};

} // namespace kalvion::test
