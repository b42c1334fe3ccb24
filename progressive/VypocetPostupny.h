// The progressive calculation: one debt paid off late in several partial payments,
// each bearing interest on the amount paid for its own delay. Complete when the
// balance reaches zero. No widgets here: the window hands its inputs in and shows
// the results through the interface below.
#pragma once

#include "ModPromenne.h"
#include "PocitejCNB.h"
#include "PocitejRepo.h"
#include "Regional.h"
#include "SazbaDruhu.h"

#include <optional>
#include <string>
#include <vector>

// What the calculation reads from and writes to the progressive window.
// Its rate input is txtData(2).
class OknoPostupneho : public virtual OknoSazby {
public:
    enum class Pole { Castka, Uhrada, Druh, Sazba, TiskVypoctu };

    virtual std::string celkovaCastka() = 0; // txtData(0)
    virtual void zobrazCelkovouCastku(const std::string& text) = 0;
    virtual std::string uhrada() = 0; // txtData(1)
    virtual void vyprazdniUhradu() = 0;
    virtual void fokus(Pole pole) = 0;
    // Locks the debt: total amount, rate, rate kind and due date until "Nový výpočet".
    virtual void zamkniDluh() = 0;
    virtual void zakazPridat() = 0;
    // A new row of the payments table (List1, List2, List3).
    virtual void pridejRadek(const std::string& uhrada, const std::string& datum, const std::string& zustatek) = 0;
    virtual void zobrazReport(const std::string& text) = 0; // txtPostup
};

class VypocetPostupny : public Vypocet {
public:
    VypocetPostupny(ModPromenne& mp, const kalvion::RegionalSettings& rs, kalvion::Hlaseni& hlaseni,
                    OknoPostupneho& okno);

    // Back to a fresh calculation: empty lists, the report reset to its header.
    void novy();
    void cmdPridat_Click();
    void tmrRepo_Timer() override;

    // The window-level fields and the lists, in the forms the report and printout use.
    kalvion::Currency curCastka, curUhrada, curZbytek;
    std::vector<std::string> List1, List2, List3, List4, List5;
    // The days of delay of each recorded payment, beside List2's date: counted once, by the
    // calculation, for the report and the printout alike.
    std::vector<long> dnyUhrad;
    // The total that List5 holds, as a number.
    double celkem() const { return celkem_; }

private:
    void UdelejVypocet();
    bool prijmi(); // acceptance and recording, steps shared with the repo kind
    void soucty(bool repo);

    OknoPostupneho& okno_;
    std::string datumUhrady_; // the payment date as its input shows it
    double celkem_ = 0;
    std::size_t secteno_ = 0; // the items of List4 in soucet_
    kalvion::Currency soucet_;
};

inline const char* const textNeznamyDruhPostupny = "Neznámý druh sazby, platbu nelze započítat.\r\n"
                                                  "Vyberte druh sazby z nabídky.";
inline const char* const textBezDiskontniSazbyPostupny =
    "Pro zadané datum splatnosti není diskontní sazba ČNB známa, platbu nelze započítat";
