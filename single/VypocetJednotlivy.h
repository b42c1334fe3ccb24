// The single calculation: one debt paid late in one payment. Recomputed after every
// change of an input; the repo kind finishes in the deferred step tmrRepo_Timer.
// No widgets here: the window hands its inputs in and shows the results through
// the interface below.
#pragma once

#include "ModPromenne.h"
#include "PocitejCNB.h"
#include "PocitejRepo.h"
#include "Regional.h"
#include "SazbaDruhu.h"

#include <optional>
#include <string>

// What the calculation reads from and writes to the single-calculation window.
// Its rate input is txtVyseSazby.
class OknoJednotliveho : public virtual OknoSazby {
public:
    virtual std::string castka() = 0; // txtDluznaCastka
    virtual void zobrazPocetDnu(const std::string& text) = 0;
    virtual void zobrazPenale(const std::string& penale, const std::string& penaleDluh) = 0;
    virtual void zobrazReport(const std::string& text) = 0; // txtReport, with its two tab stops
    virtual void zpracujUdalosti() = 0;
};

class VypocetJednotlivy : public Vypocet {
public:
    VypocetJednotlivy(ModPromenne& mp, const kalvion::RegionalSettings& rs, kalvion::Hlaseni& hlaseni,
                      OknoJednotliveho& okno);

    // Runs the calculation with its trap (the standard error message names VypocitejJednotlivy).
    void VypocitejJednotlivy();
    void tmrRepo_Timer() override;
    // A run or an emptied amount that leaves no result of the inputs.
    void bezVysledku();

    // The report of a result with one rate for the whole delay (every kind but the repo kind).
    static std::string reportDruhy0az4(const ModPromenne& mp, const kalvion::RegionalSettings& rs);

private:
    void vypocti();
    // A refusal: the labels and the report emptied, the reason in the status line.
    void zadnyVysledek(const std::string& duvod);

    OknoJednotliveho& okno_;
};

// Status-line texts of the single calculation.
inline const char* const textNeznamyDruh = "Neznámý druh sazby – vyberte druh sazby z nabídky";
