// A whole table of debts: reads it record by record, computes every row and writes
// the input columns with the results (dny, sazba, urok, celkem, zaklad, chyba) as
// CSV with the input's separator or as JSON. A bad row never stops the run.
#pragma once

#include "CsvCtenar.h"
#include "VypocetRadku.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <span>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

namespace kalvion::davka {

inline constexpr std::string_view vysledkoveSloupce[] = {"dny", "sazba", "urok", "celkem", "zaklad", "chyba"};
// The result columns of a table of statements (the debt as it stands on a day).
inline constexpr std::string_view sloupceVyuctovani[] = {
    "sazba", "uhrad", "urok_celkem", "urok_uhrazen", "urok_zbyva", "jistina_zbyva",
    "naklady_zbyva", "preplatek", "k_uhrade", "zaklad", "chyba"};

// The columns of the table as its header names them (any order, names compared
// without blanks and letter case).
struct Zahlavi {
    int castka = -1, splatnost = -1, zaplaceni = -1, druh = -1, sazba = -1, oznaceni = -1;
    std::vector<std::string> nazvy;
    // The input columns copied to the output: all but those named like a result
    // column, which the result replaces (a table of results reads in again).
    std::vector<std::size_t> kopirovane;
};

// CsvChyba for a header without castka, splatnost or zaplaceni, or naming one twice. A
// table of statements (vyuctovani) needs no zaplaceno and gives way to its own results.
Zahlavi ctiZahlavi(const std::vector<std::string>& pole, bool vyuctovani = false);

// A table of debts read record by record, the same for the command and the batch
// window: the header first, then each record that is not a blank line.
class CteniTabulky {
public:
    // Reads the header: CsvChyba for an input without one or a bad header.
    explicit CteniTabulky(std::istream& vstup, bool vyuctovani = false);

    const Zahlavi& zahlavi() const { return zahlavi_; }
    // The next record; false at the end of the input. A last record whose first cell is
    // "Celkem" or "Součet" is the export's sum line, no invoice: it is left out.
    bool dalsi();
    // The number of the record (the header being 1).
    long cislo() const { return cislo_; }
    // The sum line left out at the end, 0 when there was none.
    long vynechanySoucet() const { return vynechanySoucet_; }
    // The record's field in that column; empty for a column the header lacks or the
    // record leaves out.
    std::string_view pole(int sloupec) const {
        return sloupec >= 0 && static_cast<std::size_t>(sloupec) < pole_.size() ? std::string_view(pole_[sloupec])
                                                                                 : std::string_view();
    }
    // What makes the record unreadable as it stands, whatever its fields hold: quotes
    // still open at the end of the input, a control character other than a tab or a line
    // break (a NUL byte) in a field, or a field beyond the header. Empty if nothing.
    std::string vada() const;
    const CsvCtenar& ctenar() const { return ctenar_; }

private:
    bool precti(); // the next record that is not a blank line, from the reader or the one read ahead
    CsvCtenar ctenar_;
    std::vector<std::string> pole_;
    Zahlavi zahlavi_;
    long cislo_ = 1, vynechanySoucet_ = 0;
    bool neukoncene_ = false, neplatny_ = false;
    // A record read past a sum line to learn whether that line was the last.
    struct Zaznam {
        std::vector<std::string> pole;
        long cislo = 0;
        bool neukoncene = false, neplatny = false;
    };
    std::optional<Zaznam> napred_;
};

enum class FormatVystupu { Csv, Json };

// Numbers of the results: decimal comma (CSV) or point (JSON), no digit groups,
// money to the haléř as the window shows it.
RegionalSettings cislaVystupu(FormatVystupu f);

// The texts of a row's results, in the order of vysledkoveSloupce.
struct TextyVysledku {
    std::string_view dny, sazba, urok, celkem, zaklad, chyba;
};

class CsvZapis;
class JsonZapis;

// Writes a table of results, the same for the command and the batch window's export:
// the header names the input columns kept, then the result columns; each record holds
// the input's fields, then the row's results.
class ZapisVysledku {
public:
    // CSV with that separator, a BOM when asked for, or JSON (which has neither).
    ZapisVysledku(std::ostream& vystup, FormatVystupu format, const std::vector<std::string>& vstupni, char oddelovac,
                  bool bom, std::span<const std::string_view> sloupce = vysledkoveSloupce);
    ~ZapisVysledku();
    void zaznam(const std::vector<std::string_view>& vstupni, const TextyVysledku& v);
    // The results in the order of the columns the writer was made with.
    void zaznam(const std::vector<std::string_view>& vstupni, std::span<const std::string_view> vysledky);
    // Hands on what is still gathered; the destructor does it when nobody did.
    void dokonci();

private:
    std::ostream& vystup_;
    std::unique_ptr<CsvZapis> csv_;
    std::unique_ptr<JsonZapis> json_;
    std::vector<std::string_view> radek_;
};

// The output cannot be written (a full device, a closed pipe): the run stops there.
class ChybaZapisu : public std::runtime_error {
public:
    ChybaZapisu() : std::runtime_error("zápis výstupu selhal") {}
};

struct SouhrnDavky {
    long radku = 0;    // rows computed or refused, blank lines left out
    long chybnych = 0; // rows with a message in chyba
    long vynechanySoucet = 0; // the record of the export's sum line left out, 0 for none
};

// Called every few thousand rows: the rows so far and the input's bytes taken.
using Prubeh = std::function<void(long radku, std::uint64_t bajtu)>;

// The payments of a table's invoices, by the invoice's oznaceni, with the line of each.
struct UhradyFaktury {
    std::vector<Uhrada> uhrady;
    std::vector<long> radky;
    bool faktura = false; // an invoice of the table took them
};
using UhradyFaktur = std::unordered_map<std::string, UhradyFaktury>;

// A table of payments: the columns oznaceni, datum and castka, under the table's CSV
// rules. CsvChyba for a table that cannot be read; a row that cannot goes to chyby.
UhradyFaktur ctiUhrady(std::istream& vstup, std::vector<std::string>& chyby);

// The statement of every row on the day of vv: the input columns, then sloupceVyuctovani.
// With uhrady the rows join their payments by oznaceni (a repeated one is the row's
// error) and zaplaceno is not read; the payments no row took are marked so. Without,
// a paid date is one payment of the whole amount.
SouhrnDavky spustVyuctovani(std::istream& vstup, std::ostream& vystup, FormatVystupu format,
                            const PodkladySazeb& sazby, const VolbyVypoctu& volby, const VolbyVyuctovani& vv,
                            UhradyFaktur* uhrady);

// CsvChyba when the table cannot be read at all (no header, a bad header, a record
// beyond any sane length); ChybaZapisu as soon as the output fails.
SouhrnDavky spustDavku(std::istream& vstup, std::ostream& vystup, FormatVystupu format,
                       const PodkladySazeb& sazby, const VolbyVypoctu& volby, const Prubeh& prubeh = {});

} // namespace kalvion::davka
