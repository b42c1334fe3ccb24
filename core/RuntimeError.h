// A runtime failure of the program: the error number and its Czech description,
// as the standard error message shows them.
#pragma once

#include <stdexcept>
#include <string>

namespace kalvion {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, std::string description);

    // The error with the program's own description for that number.
    static RuntimeError of(int number);

    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    // A line the message adds after the standard two, such as the file a failure is about.
    const std::string& podrobnost() const noexcept { return podrobnost_; }
    RuntimeError sPodrobnosti(std::string podrobnost) const;

private:
    int number_;
    std::string description_;
    std::string podrobnost_;
};

// The numbers the program raises.
namespace chyba {
inline constexpr int NeplatneVolani = 5;   // invalid procedure call or argument
inline constexpr int Preteceni = 6;        // overflow
inline constexpr int NedostatekPameti = 7; // out of memory
inline constexpr int IndexMimoRozsah = 9;  // subscript out of range
inline constexpr int NeshodaTypu = 13;     // type mismatch
inline constexpr int VnitrniChyba = 51;    // internal error
inline constexpr int SouborNenalezen = 53; // file not found
inline constexpr int CteniZaKoncem = 62;   // input past end of file
inline constexpr int ChybaPristupu = 75;   // path/file access error
} // namespace chyba

// The Czech description of an error number ("" for a number the program never raises).
std::string popisChyby(int number);

} // namespace kalvion
