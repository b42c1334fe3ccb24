// The batch calculation: a table of overdue invoices of one debtor, each row the
// interest of one invoice by the row calculation of the table command, the totals,
// and the table read from and written to CSV in that command's format. No Qt.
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

// One overdue invoice as the user typed it or the table gave it, and its figures.
struct RadekHromadny {
    std::string cislo, castka, splatnost, zaplaceno, druh = std::to_string(davka::druhZakonny), sazba;
    // Why the record could not be read as it stands (an import's own reason); it
    // stays until the row is edited.
    std::string chybaCteni;
    davka::VysledekRadku v;
    Currency urok; // the interest to the haléř, as shown and summed

    bool neuhrazeno() const;
    bool vypocten() const { return v.chyba.empty() && chybaCteni.empty(); }
    // The reason the row has no figures, empty when it has them.
    const std::string& chyba() const { return chybaCteni.empty() ? v.chyba : chybaCteni; }
    // The kind's index, or -1 for a text that is none.
    int druhIndex() const;
};

struct SouhrnImportu {
    long radku = 0;
    long chybnych = 0;
    long vynechanySoucet = 0; // the record of the export's sum line left out, 0 for none
};

class HromadnyVypocet {
public:
    // The tables must outlive the calculation; dnes is where an unpaid invoice's delay ends.
    HromadnyVypocet(const davka::PodkladySazeb& sazby, std::string zaokrouhleni, Date dnes);
    ~HromadnyVypocet();

    std::vector<RadekHromadny>& radky() { return radky_; }
    const std::vector<RadekHromadny>& radky() const { return radky_; }

    void prepocti(std::size_t i);
    void prepoctiVse();
    // A new rounding mode or a new today recomputes what they change; true when something did.
    bool nastav(const std::string& zaokrouhleni, Date dnes);
    // A new today alone: the unpaid invoices recomputed, the rounding mode kept.
    bool nastavDnes(Date dnes) { return nastav(zaokrouhleni_, dnes); }
    // The tables were read again: every row recomputed from them.
    void noveSazby();
    Date dnes() const { return dnes_; }

    Currency celkemCastka() const { return celkemCastka_; }
    Currency celkemUrok() const { return celkemUrok_; }
    long vypoctenych() const { return vypoctenych_; }
    // The first row that has no figures.
    std::optional<std::size_t> prvniChybny() const;

    // Appends the rows of a table in the command's format (header naming the columns);
    // every record becomes a row, a bad one with its reason. davka::CsvChyba when the
    // table cannot be read at all.
    SouhrnImportu importuj(std::istream& vstup);
    // The rows with their figures, as the command writes its results: separator ";",
    // a BOM, the input columns then dny, sazba, urok, celkem, zaklad, chyba.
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
    Currency celkemCastka_, celkemUrok_;
    long vypoctenych_ = 0;
};

// The interest as the currency format shows it, to the haléř.
Currency naHalere(double urok);

} // namespace kalvion
