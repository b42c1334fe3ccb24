// A calculation kept in a file of its own (.kalvion): the inputs as the user gave them,
// the invoice fields, and the figures they gave when saved, so that opening the file
// computes it anew and can tell when newer rate files change the result. JSON with a
// format version; no Qt, so that the reader runs under the fuzzer and in tests alone.
#pragma once

#include "Currency.h"
#include "Regional.h"

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvion::dokument {

inline constexpr int verzeFormatu = 1;
inline constexpr char pripona[] = ".kalvion";
// A file larger than this is no calculation the program wrote (a table of a million rows is smaller).
inline constexpr std::size_t nejvetsiSoubor = 256u * 1024u * 1024u;

// The rate kind as the calculation's box holds it: an entry of its list, or a typed text.
struct DruhSazby {
    int index = 1;    // 0–6, or -1 for a typed text
    std::string text; // the typed text (index -1 only)
    bool operator==(const DruhSazby&) const = default;
};

// Amounts and rates are number texts with "." as the decimal point and no grouping
// ("1500.75"), empty when the box was; dates are ISO dates ("2024-02-10").
struct Jednotlivy {
    std::string splatnost, zaplaceni;
    std::string castka;
    DruhSazby druh;
    std::string sazba;
    bool operator==(const Jednotlivy&) const = default;
};

struct Uhrada {
    std::string castka, datum;
    bool operator==(const Uhrada&) const = default;
};

struct Postupny {
    std::string castka; // the whole debt, before any payment
    std::string splatnost;
    DruhSazby druh;
    std::string sazba;
    std::vector<Uhrada> uhrady; // the payments added, in their order
    Uhrada rozepsana;           // the payment typed but not yet added (its amount may be empty)
    // How the payments are set off: "jistina", "1932" or "spotrebitel"; on the principal
    // in a file written before the orders were kept.
    std::string zapocteni = "jistina";
    bool naklady = false;  // the compensation of 1 200 Kč claimed
    std::string keDni;     // the statement day; empty in an older file
    bool operator==(const Postupny&) const = default;
};

// A row of the batch table: its cells as typed, read by the table's own rules, and its
// partial payments as typed (written only when it has some).
struct RadekTabulky {
    std::string cislo, castka, splatnost, zaplaceno, druh, sazba;
    std::vector<Uhrada> uhrady = {};
    bool operator==(const RadekTabulky&) const = default;
};

struct Hromadny {
    std::vector<RadekTabulky> radky;
    // How the payments are set off, as in Postupny; the costs claimed for each invoice.
    std::string zapocteni = "jistina";
    bool naklady = false;
    std::string keDni = {}; // the statement day; empty: today, whenever the file is opened
    bool operator==(const Hromadny&) const = default;
};

// What the user typed into the penalty invoice of the calculation; the supplier comes
// from the settings and is not kept.
struct Faktura {
    std::string cislo, puvodni, splatnostDnu; // fields 0, 7, 14
    std::string nazev, ulice, obec, psc, ico, dic; // the customer, fields 1–6
    bool nahrada = false;
    bool spotrebitel = false; // the customer is a consumer: no compensation is due from him
    bool operator==(const Faktura&) const = default;
};

struct Dokument {
    std::variant<Jednotlivy, Postupny, Hromadny> zadani;
    Faktura faktura;
    // The figures the inputs gave ("urok" the interest to the haléř, "22437.67").
    std::map<std::string, std::string> vysledek;
    std::string ulozeno; // local time of writing, "2026-03-15T09:30:05"
    std::string soubor;  // kept unsaved work only: the file the calculation belongs to
    bool operator==(const Dokument&) const = default;
};

// Which calculation a document holds, in the order of its variant.
enum class Druh { Jednotlivy, Postupny, Hromadny };
inline Druh druh(const Dokument& d) { return static_cast<Druh>(d.zadani.index()); }

// The same work: the inputs and the invoice fields, whatever the figures and the time.
bool stejnaPrace(const Dokument& a, const Dokument& b);

// A file that is no calculation this program can open, with the reason in Czech.
class Chyba : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string zapis(const Dokument& d);
Dokument cti(std::string_view text);

// A number typed in the user's form ("1 500,75") as the file keeps it ("1500.75"); empty
// for a box that holds no number.
std::string cisloDoSouboru(std::string_view text, const RegionalSettings& rs);
std::string cisloDoSouboru(Currency c);
// The file's number in the user's form, as it is typed back into its box.
std::string cisloZeSouboru(std::string_view text, const RegionalSettings& rs);
// A figure to the haléř as the currency format rounds it, in the file's form.
std::string halere(double x);
std::string halere(Currency c);

} // namespace kalvion::dokument
