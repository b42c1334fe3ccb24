// The batch calculation: a table of overdue invoices of one debtor, each row the
// statement of one invoice on the table's day by the row calculation of the table
// command (its payments set off in the table's order), the totals, and the table read
// from and written to CSV in that command's format. No Qt.
#pragma once

#include "Currency.h"
#include "Dates.h"
#include "Regional.h"
#include "VypocetRadku.h"

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kalvion {

// A partial payment of an invoice as typed: its day and its amount.
struct UhradaRadku {
    std::string datum, castka;
    bool operator==(const UhradaRadku&) const = default;
};

// One overdue invoice as the user typed it or the table gave it, and its statement on
// the table's day.
struct RadekHromadny {
    std::string cislo, castka, splatnost, zaplaceno, druh = std::to_string(davka::druhZakonny), sazba;
    // Its partial payments; with any, they decide and the paid date is not read.
    std::vector<UhradaRadku> uhrady;
    // Why the record could not be read as it stands (an import's own reason); it
    // stays until the row is edited.
    std::string chybaCteni;
    davka::VysledekRadku v;   // the days (to the day the principal was paid off, or to the table's day), kind, rate, reason
    VyuctovaniDluhu s;        // the statement
    Currency urok;            // the interest accrued to the haléř, as shown and summed
    Currency uhrazeno;        // the payments counted
    std::optional<Date> splaceno; // the day the principal was paid off
    std::string zaklad;       // how the statutory rate was fixed

    // No paid date and no payments: the whole principal bears interest to the table's day.
    bool neuhrazeno() const;
    bool vypocten() const { return v.chyba.empty() && chybaCteni.empty(); }
    // The reason the row has no figures, empty when it has them.
    const std::string& chyba() const { return chybaCteni.empty() ? v.chyba : chybaCteni; }
    // The kind's index, or -1 for a text that is none.
    int druhIndex() const;
    // What the row's note says of a computed row: the kind the due date demanded instead
    // of the one chosen, how the statutory rate was fixed, why no costs are claimed.
    std::string poznamka() const;
};

struct SouhrnImportu {
    long radku = 0;
    long chybnych = 0;
    long vynechanySoucet = 0; // the record of the export's sum line left out, 0 for none
    long opakovanych = 0;     // records left out: their invoice number is in the table already
};

class HromadnyVypocet {
public:
    // The tables must outlive the calculation; dnes is the statement day, where the delay
    // of what is still owed ends.
    HromadnyVypocet(const davka::PodkladySazeb& sazby, std::string zaokrouhleni, Date dnes);
    ~HromadnyVypocet();

    std::vector<RadekHromadny>& radky() { return radky_; }
    const std::vector<RadekHromadny>& radky() const { return radky_; }

    void prepocti(std::size_t i);
    void prepoctiVse();
    // A new rounding mode or a new statement day recomputes the table; true when something changed.
    bool nastav(const std::string& zaokrouhleni, Date dnes);
    // A new statement day alone, the rounding mode kept.
    bool nastavDnes(Date dnes) { return nastav(zaokrouhleni_, dnes); }
    // The tables were read again: every row recomputed from them.
    void noveSazby();
    Date dnes() const { return dnes_; }
    // How the payments are set off and whether the 1 200 Kč are claimed; true when they changed.
    bool nastavZapocteni(Zapocteni z, bool naklady);
    Zapocteni zapocteni() const { return zapocteni_; }
    bool naklady() const { return naklady_; }
    // The table is more than whole payments set off on the principal: it has partial
    // payments, another order or the costs, and its file says how each debt stands.
    bool vyuctovani() const;

    Currency celkemCastka() const { return celkemCastka_; }
    Currency celkemUrok() const { return celkemUrok_; }
    Currency celkemUhrazeno() const { return celkemUhrazeno_; }
    Currency celkemUrokUhrazen() const { return celkemUrokUhrazen_; }
    Currency celkemUrokZbyva() const { return celkemUrokZbyva_; }
    Currency celkemJistinaZbyva() const { return celkemJistinaZbyva_; }
    Currency celkemNakladyZbyva() const { return celkemNakladyZbyva_; }
    long vypoctenych() const { return vypoctenych_; }
    // The first row that has no figures.
    std::optional<std::size_t> prvniChybny() const;

    // Appends the rows of a table in the command's format (header naming the columns, a
    // column uhrady with the partial payments as "datum: castka; …"); every record becomes
    // a row, a bad one with its reason. bezOpakovanych: a record whose invoice number is in
    // the table already is left out, the same invoice would be billed twice. davka::CsvChyba
    // when the table cannot be read at all.
    SouhrnImportu importuj(std::istream& vstup, bool bezOpakovanych = false);
    // The rows with their figures, as the command writes its results: separator ";",
    // a BOM, the input columns then dny, sazba, urok, celkem, zaklad, chyba; a table of
    // statements (vyuctovani()) the payments after the input columns, then dny and the
    // statement's columns of the command.
    void exportuj(std::ostream& vystup) const;

private:
    void zapisRadky(std::ostream& vystup) const;
    void novyVypocetRadku(); // the row calculation for the tables and the rounding mode
    void spoctiRadek(RadekHromadny& r);
    void sectiCelkem();

    const davka::PodkladySazeb& sazby_;
    std::string zaokrouhleni_;
    Date dnes_;
    std::string dnesText_;
    std::unique_ptr<davka::VypocetRadku> vypocet_;
    std::vector<RadekHromadny> radky_;
    Zapocteni zapocteni_ = Zapocteni::NaJistinu;
    bool naklady_ = false;
    std::vector<Uhrada> uhrady_; // the payments of the row being computed
    Currency celkemCastka_, celkemUrok_, celkemUhrazeno_, celkemUrokUhrazen_, celkemUrokZbyva_, celkemJistinaZbyva_,
        celkemNakladyZbyva_;
    long vypoctenych_ = 0;
};

// The interest as the currency format shows it, to the haléř.
Currency naHalere(double urok);

// The payments of a row as its cell of a table holds them, "15.9.2025: 50000,00; …", and back.
std::string textUhrad(const std::vector<UhradaRadku>& uhrady);
std::vector<UhradaRadku> ctiUhradyRadku(std::string_view text);

} // namespace kalvion
