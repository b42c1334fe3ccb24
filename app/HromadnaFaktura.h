// What the penalty invoice of a batch takes from the batch window: one item per
// overdue invoice with its figures and its statement on the window's day, and the
// totals. No Qt.
#pragma once

#include "Currency.h"
#include "Dates.h"
#include "VyuctovaniDluhu.h"

#include <optional>
#include <string>
#include <vector>

struct PolozkaHromadneFaktury {
    std::string cislo;                // the overdue invoice's number
    kalvion::Currency castka;
    kalvion::Date splatnost{};
    std::optional<kalvion::Date> zaplaceno; // nothing: not paid in full by the statement day, the interest runs to it
    long dny = 0;
    int druh = -1;                    // the kind computed
    std::optional<float> sazba;       // in the kind's unit; nothing under the half-year repo rule
    std::string zaklad;               // the statutory kind: how the rate was fixed, and the regulation
    kalvion::Currency urok;           // the interest accrued to the haléř, as the table shows it
    // The statement of the invoice: what its payments paid and what is still owed.
    int uhrad = 0;                    // the payments counted (a paid date is one of the whole amount)
    kalvion::Currency uhrazeno;       // their sum
    kalvion::Currency urokUhrazen, urokZbyva; // of the interest accrued: paid, still open (billed)
    kalvion::Currency naklady;        // the costs claimed: 1 200 Kč, or nothing when not asked or not due
    kalvion::Currency nakladyZbyva;   // the 1 200 Kč still open (billed), when claimed
    kalvion::Currency jistinaZbyva;   // the principal still owed, information only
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
    // How the payments were set off, to which day, and whether the costs were claimed.
    kalvion::Zapocteni zapocteni = kalvion::Zapocteni::NaJistinu;
    kalvion::Date keDni{};
    bool naklady = false;
    kalvion::Currency uhrazenoCelkem, urokUhrazenCelkem, urokZbyvaCelkem, nakladyZbyvaCelkem, jistinaZbyvaCelkem;
};
