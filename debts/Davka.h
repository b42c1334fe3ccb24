// A whole table of debts: reads it record by record, computes every row and writes
// the input columns with the results (dny, sazba, urok, celkem, zaklad, chyba) as
// CSV with the input's separator or as JSON. A bad row never stops the run.
#pragma once

#include "CsvCtenar.h"
#include "VypocetRadku.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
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

enum class FormatVystupu { Csv, Json };

// Numbers of the results: decimal comma (CSV) or point (JSON), no digit groups,
// money to the haléř as the window shows it.
RegionalSettings cislaVystupu(FormatVystupu f);

struct SouhrnDavky {
    long radku = 0;    // rows computed or refused, blank lines left out
    long chybnych = 0; // rows with a message in chyba
};

// Called every few thousand rows: the rows so far and the input's bytes taken.
using Prubeh = std::function<void(long radku, std::uint64_t bajtu)>;

// CsvChyba when the table cannot be read at all (no header, a bad header, a record
// beyond any sane length).
SouhrnDavky spustDavku(std::istream& vstup, std::ostream& vystup, FormatVystupu format,
                       const PodkladySazeb& sazby, const VolbyVypoctu& volby, const Prubeh& prubeh = {});

} // namespace kalvion::davka
