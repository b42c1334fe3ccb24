// The command line of kalvion-urok: the options of a run, or what the command answers
// instead (its help, its version, a usage error). No Qt: the fuzzer reads it too.
#pragma once

#include "Davka.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kalvion::davka {

struct VolbyUroku {
    VolbyVypoctu volby;
    std::optional<std::string> zaokrouhleni; // --zaokrouhleni; else the user's setting
    FormatVystupu format = FormatVystupu::Csv;
    std::filesystem::path data;              // --data; empty: the folders the windows read
    std::optional<std::string> soubor;       // nothing or "-": standard input
    // The statement of each debt on a day: any of these asks for it.
    std::optional<std::string> uhrady;       // --uhrady: the table of payments
    std::optional<Date> keDni;               // --ke-dni; else today
    std::optional<Zapocteni> zapocteni;      // --zapocteni; else the user's setting
    bool naklady = false;                    // --naklady: the 1 200 Kč compensation
    bool vyuctovani() const { return uhrady || keDni || zapocteni || naklady; }
};

// The command ends at once: kod with vystup for standard output, or status 2 with the
// usage error in chyba.
struct KonecVoleb {
    int kod = 0;
    std::string vystup, chyba;
};

// args[0] is the command's name.
std::variant<VolbyUroku, KonecVoleb> ctiVolbyUroku(const std::vector<std::string>& args, std::string_view verze);

} // namespace kalvion::davka
