// What the penalty invoice of a batch takes from the batch window: one item per
// overdue invoice with its figures, and the total interest. No Qt.
#pragma once

#include "Currency.h"
#include "Dates.h"

#include <optional>
#include <string>
#include <vector>

struct PolozkaHromadneFaktury {
    std::string cislo;                // the overdue invoice's number
    kalvion::Currency castka;
    kalvion::Date splatnost{};
    std::optional<kalvion::Date> zaplaceno; // nothing: not paid yet, the interest runs to today
    long dny = 0;
    int druh = -1;                    // the kind computed
    std::optional<float> sazba;       // in the kind's unit; nothing under the half-year repo rule
    std::string zaklad;               // the statutory kind: how the rate was fixed, and the regulation
    kalvion::Currency urok;           // to the haléř, as the table shows it
};

// A row of the table that has no figures, and why.
struct NevypoctenaPolozka {
    int radek = 0; // from 1, as the table numbers it
    std::string cislo;
    std::string chyba;
};

struct PodkladyHromadneFaktury {
    std::vector<PolozkaHromadneFaktury> polozky;
    kalvion::Currency castkaCelkem, urokCelkem;
    std::vector<NevypoctenaPolozka> nevypoctene;
};
