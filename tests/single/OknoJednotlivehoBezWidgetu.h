// The single-calculation window's side without widgets: inputs as a user leaves them,
// outputs kept. A chosen ČNB kind empties the rate input, as its box is disabled then.
#pragma once

#include "DruhySazby.h"
#include "VypocetJednotlivy.h"

#include <string>

struct OknoJednotlivehoBezWidgetu : OknoJednotliveho {
    std::optional<kalvion::Date> splatnost() override { return s; }
    std::optional<kalvion::Date> zaplaceni() override { return z; }
    std::string castka() override { return c; }
    std::string druhText() override { return druh; }
    int druhIndex() override { return index; }
    void zvolDruh(int i) override {
        index = i;
        druh = kalvion::druhySazby[i];
        if (kalvion::sazbaZeSouboru(i)) r.clear();
    }
    std::string sazba() override { return r; }
    void zobrazSazbu(const std::string& t) override { r = t; }
    void zobrazPocetDnu(const std::string& t) override { dny = t; }
    void zobrazPenale(const std::string& a, const std::string& b) override {
        penale = a;
        penaleDluh = b;
    }
    void zobrazReport(const std::string& t) override { report = t; }
    void zobrazStav(const std::string& t) override { stav = t; }
    void zpracujUdalosti() override {}

    std::optional<kalvion::Date> s, z;
    std::string c, r, druh{kalvion::druhySazby[kalvion::pozice::ProcentRocne]};
    int index = kalvion::pozice::ProcentRocne;
    std::string dny, penale, penaleDluh, report, stav;
};
