// Writes a table of results record by record: CSV (RFC 4180 quoting, CR LF) or JSON
// (an array of one object per record, every value a string). Both gather their
// output and hand it to the stream in large blocks.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvion::davka {

class CsvZapis {
public:
    CsvZapis(std::ostream& vystup, char oddelovac, bool bom);
    ~CsvZapis();
    // A field holding the separator, a quote or a line end is quoted, its quotes doubled.
    void zaznam(const std::vector<std::string_view>& pole) { zaznam(pole, {}); }
    // One record of the fields of a, then those of b.
    void zaznam(std::span<const std::string_view> a, std::span<const std::string_view> b);
    void dokonci();

private:
    // The record when none of its fields needs quotes; false, with nothing written, else.
    bool prosty(std::span<const std::string_view> a, std::span<const std::string_view> b);
    // Room for n more bytes after those gathered.
    char* misto(std::size_t n);
    void vypust();
    std::ostream& vystup_;
    char oddelovac_;
    std::string buf_;      // its size is the room: the bytes of the records end at delka_
    std::size_t delka_ = 0;
};

class JsonZapis {
public:
    JsonZapis(std::ostream& vystup, std::vector<std::string> klice);
    ~JsonZapis();
    // One object: the keys in their order with these values.
    void objekt(const std::vector<std::string_view>& hodnoty);
    // Closes the array; the destructor does it when nobody did.
    void dokonci();

private:
    std::ostream& vystup_;
    std::vector<std::string> klice_; // already written as JSON strings
    std::string buf_;
    bool prvni_ = true, hotovo_ = false;
};

// A JSON string literal of UTF-8 text.
void pridejJson(std::string& cil, std::string_view text);

} // namespace kalvion::davka
