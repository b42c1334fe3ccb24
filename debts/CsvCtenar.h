// Reads a CSV table record by record (RFC 4180 quoting), without holding the file:
// the separator ";", "," or TAB found from the header line, a UTF-8 BOM skipped,
// and the text decoded to UTF-8 from UTF-8 or, for a file that is not UTF-8, cp1250.
#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvion::davka {

// A table the reader cannot go on with (a record beyond any sane length).
class CsvChyba : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Kodovani {
    Ascii,  // no byte above 127 so far: both encodings read the same
    Utf8,
    Cp1250,
};

class CsvCtenar {
public:
    // A record longer than this is no accounting export; the reader stops there.
    static constexpr std::size_t maxZaznam = 1 << 20;

    explicit CsvCtenar(std::istream& vstup);

    // The fields of the next record, in UTF-8; false at the end of the input. An
    // empty line is a record of one empty field.
    bool dalsi(std::vector<std::string>& pole);

    // Known once the first record has been read.
    char oddelovac() const { return oddelovac_; }
    bool bom() const { return bom_; }
    // Decided by the first record that holds a byte above 127: one file, one
    // encoding. A later record that is not UTF-8 in a UTF-8 file is read as cp1250.
    Kodovani kodovani() const { return kodovani_; }
    // The number of the last record read, the header being 1.
    long cislo() const { return cislo_; }
    // The last record ran into the end of the input inside quotes.
    bool neukonceneUvozovky() const { return neukoncene_; }
    // A field of the last record holds a control byte other than TAB, CR or LF, or DEL.
    bool neplatnyZnak() const { return neplatny_; }
    // Bytes of the input taken so far.
    std::uint64_t precteno() const { return precteno_ + pozice_; }

private:
    bool doplnit();
    // A whole record of fields without quotes, ended by a line end already read: split
    // at once. False, with nothing taken, for any other record.
    bool rychle(std::vector<std::string>& pole);
    void urciOddelovac();
    void dekoduj(std::vector<std::string>& pole, std::size_t n);

    std::istream& vstup_;
    std::vector<char> buf_;
    std::size_t pozice_ = 0, konec_ = 0;
    std::uint64_t precteno_ = 0;
    bool eof_ = false, zacatek_ = true, bom_ = false, neukoncene_ = false, neplatny_ = false;
    char oddelovac_ = ';';
    Kodovani kodovani_ = Kodovani::Ascii;
    long cislo_ = 0;
};

// True when the text is well-formed UTF-8 (no overlong forms, no surrogates).
bool jeUtf8(std::string_view text);
// cp1250 text in UTF-8; the five bytes cp1250 leaves undefined become U+FFFD.
std::string zCp1250(std::string_view text);

} // namespace kalvion::davka
