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
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvion::davka {

inline constexpr std::string_view vysledkoveSloupce[] = {"dny", "sazba", "urok", "celkem", "zaklad", "chyba"};

// The columns of the table as its header names them (any order, names compared
// without blanks and letter case).
struct Zahlavi {
    int castka = -1, splatnost = -1, zaplaceni = -1, druh = -1, sazba = -1, oznaceni = -1;
    std::vector<std::string> nazvy;
    // The input columns copied to the output: all but those named like a result
    // column, which the result replaces (a table of results reads in again).
    std::vector<std::size_t> kopirovane;
};

// CsvChyba for a header without castka, splatnost or zaplaceni, or naming one twice.
Zahlavi ctiZahlavi(const std::vector<std::string>& pole);

// A table of debts read record by record, the same for the command and the batch
// window: the header first, then each record that is not a blank line.
class CteniTabulky {
public:
    // Reads the header: CsvChyba for an input without one or a bad header.
    explicit CteniTabulky(std::istream& vstup);

    const Zahlavi& zahlavi() const { return zahlavi_; }
    // The next record; false at the end of the input.
    bool dalsi();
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
    CsvCtenar ctenar_;
    std::vector<std::string> pole_;
    Zahlavi zahlavi_;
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
                  bool bom);
    ~ZapisVysledku();
    void zaznam(const std::vector<std::string_view>& vstupni, const TextyVysledku& v);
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
};

// Called every few thousand rows: the rows so far and the input's bytes taken.
using Prubeh = std::function<void(long radku, std::uint64_t bajtu)>;

// CsvChyba when the table cannot be read at all (no header, a bad header, a record
// beyond any sane length); ChybaZapisu as soon as the output fails.
SouhrnDavky spustDavku(std::istream& vstup, std::ostream& vystup, FormatVystupu format,
                       const PodkladySazeb& sazby, const VolbyVypoctu& volby, const Prubeh& prubeh = {});

} // namespace kalvion::davka
