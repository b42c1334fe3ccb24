// The progressive calculation: one debt paid off late in several partial payments,
// each bearing interest on the amount paid for its own delay. Complete when the
// balance reaches zero. No widgets here: the window hands its inputs in and shows
// the results through the interface below.
#pragma once

#include "ModPromenne.h"
#include "PocitejCNB.h"
#include "PodkladyFaktury.h"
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
    // How the payments are set off ("Započtení úhrad"), the compensation of the costs
    // claimed ("Náklady 1 200 Kč") and the statement day ("Vyúčtování ke dni").
    virtual kalvion::Zapocteni zapocteni() = 0;
    virtual bool naklady() = 0;
    virtual std::optional<kalvion::Date> keDni() = 0;
};

class VypocetPostupny : public Vypocet {
public:
    VypocetPostupny(ModPromenne& mp, const kalvion::RegionalSettings& rs, kalvion::Hlaseni& hlaseni,
                    OknoPostupneho& okno);

    // Back to a fresh calculation: empty lists, the report reset to its header.
    void novy();
    void cmdPridat_Click();
    void tmrRepo_Timer() override;
    // The statement of the debt on the statement day, the payments added so far set off;
    // shown below the report, printed and invoiced until something changes.
    void cmdVyuctovat_Click();
    // The statement of a day no longer shown: the report as it was before it.
    void zrusVyuctovani();
    // The payments are set off by the statement (an order of the law, or the costs
    // claimed); on the principal without costs they are the calculation described.
    bool podleZapocteni() { return okno_.zapocteni() != kalvion::Zapocteni::NaJistinu || okno_.naklady(); }
    // The statement shown or printed: of the statement day, or of the last payment that
    // paid everything; none else.
    const std::optional<VyuctovaniFaktury>& vyuctovani() const { return vyuctovani_; }
    bool vyuctovanoKeDni() const { return vyuctovani_.has_value() && !predVyuctovanim_.empty(); }
    // The payments recorded, in their order, and the whole debt before them.
    const std::vector<kalvion::Uhrada>& uhrady() const { return uhrady_; }
    kalvion::Currency jistina() const { return jistina_; }
    // The rate as a statement's lines give it.
    std::string textSazby(const kalvion::VyuctovaniDluhu& v) const;

    // The window-level fields and the lists, in the forms the report and printout use.
    kalvion::Currency curCastka, curUhrada, curZbytek;
    std::vector<std::string> List1, List2, List3, List4, List5;
    // The days of delay of each recorded payment, beside List2's date: counted once, by the
    // calculation, for the report and the printout alike.
    std::vector<long> dnyUhrad;
    // Under the half-year rule, the rate periods of each recorded payment (beside List1's
    // amount) as the report gives them: first day, last day, days, rate and interest.
    struct Obdobi {
        std::string od, doDne, dny, sazba;
        double urok = 0;
    };
    std::vector<std::vector<Obdobi>> obdobiUhrad;
    // The total that List5 holds, as a number.
    double celkem() const { return celkem_; }

private:
    void UdelejVypocet();
    void zapocti(); // a payment set off by the statement
    bool prijmi(); // acceptance and recording, steps shared with the repo kind
    // A typed amount or rate that is no number: the notice line says so and the field takes
    // the focus to be mended, the debt inputs still open. False then.
    bool jeCislo(const std::string& text, OknoPostupneho::Pole pole);
    // The kind and the rate of the debt as typed: each refusal said, its field given the focus.
    bool druhASazba();
    void zaznamenej(const std::string& zustatek);
    // The statement's input to the day, the payments recorded; none when the rate text is no number.
    std::optional<kalvion::ZadaniVyuctovani> zadani(kalvion::Date keDni);
    kalvion::VyuctovaniDluhu vyuctuj(const kalvion::ZadaniVyuctovani& z);
    std::string reportZapocteni(const kalvion::VyuctovaniDluhu& v, bool souhrn) const;

    void soucty(bool repo);

    OknoPostupneho& okno_;
    std::string datumUhrady_; // the payment date as its input shows it
    double celkem_ = 0;
    std::size_t secteno_ = 0; // the items of List4 in soucet_
    kalvion::Currency soucet_;
    kalvion::Currency jistina_;
    std::vector<kalvion::Uhrada> uhrady_;
    std::optional<VyuctovaniFaktury> vyuctovani_;
    std::string predVyuctovanim_; // the report before the statement of a day, empty when none is shown
    bool predtimVypocteno_ = false;
};

inline const char* const textNeznamyDruhPostupny = "Neznámý druh sazby, platbu nelze započítat.\r\n"
                                                  "Vyberte druh sazby z nabídky.";
inline const char* const textNutneCislo = "Zde je nutné zadat číslo";
inline const char* const textVyuctovaniPredSplatnosti = "Den vyúčtování musí následovat po dni splatnosti";
inline const char* const textBezDiskontniSazbyPostupny =
    "Pro zadané datum splatnosti není diskontní sazba ČNB známa, platbu nelze započítat";
