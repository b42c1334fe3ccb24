/*
 * Builds errors from a number, looking up the Czech description in one switch. The number and
 * description form the what() text, while the detail is kept apart and read through podrobnost().
 */
#include "RuntimeError.h"

namespace kalvion {

// The base is initialised first, so the description is read for what() before it is moved into its
// member.
RuntimeError::RuntimeError(int number, std::string description)
    : std::runtime_error("Chyba " + std::to_string(number) + " (" + description + ")"),
      number_(number), description_(std::move(description)) {}

RuntimeError RuntimeError::of(int number) { return RuntimeError(number, popisChyby(number)); }

RuntimeError RuntimeError::sPodrobnosti(std::string podrobnost) const {
    // The copy starts without a detail, so a new one replaces the old; the original error stays
    // unchanged.
    RuntimeError e(number_, description_);
    e.podrobnost_ = std::move(podrobnost);
    return e;
}

std::string popisChyby(int number) {
    switch (number) {
    case chyba::NeplatneVolani: return "Neplatné volání procedury nebo argument";
    case chyba::Preteceni: return "Přetečení";
    case chyba::NedostatekPameti: return "Nedostatek paměti";
    case chyba::IndexMimoRozsah: return "Index mimo rozsah";
    case chyba::NeshodaTypu: return "Neshoda typů";
    case chyba::VnitrniChyba: return "Vnitřní chyba";
    case chyba::SouborNenalezen: return "Soubor nenalezen";
    case chyba::CteniZaKoncem: return "Čtení za koncem souboru";
    case chyba::ChybaPristupu: return "Chyba přístupu k cestě nebo souboru";
    default: return {};
    }
}

} // namespace kalvion
