// A rate file brought up to date from a ČNB history: the rows the history covers
// are its own, the rows it does not reach stay as the file had them, and a summary
// tells the user, before anything is written, what changes.
#pragma once

#include "HistorieCnb.h"
#include "ProjekceHistorie.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvion {

// A repo change after the first day of its half-year: the statutory rate of a delay
// follows the repo rate in force when the delay's half-year began, so the change
// decides only the next half-year, whose row the file may get once it has begun.
struct CekajiciZmena {
    Date den;      // the day the changed rate holds from
    Date pololeti; // the first day of the half-year it decides
};

struct SouhrnZmen {
    std::vector<std::string> pridane;        // "1.1.2027  3,75"
    std::vector<std::string> zmenene;        // "1.7.2026  3,75 → 3,50"
    std::vector<std::string> odebrane;       // rows of the file that the history does not have
    std::vector<std::string> doplneneMezery; // "1.1.1994–22.12.1998"
    std::optional<CekajiciZmena> cekajici;   // the newest change no row has taken yet
    // No row changes (a waiting change writes nothing).
    bool prazdny() const { return pridane.empty() && zmenene.empty() && odebrane.empty() && doplneneMezery.empty(); }
};

struct NovySoubor {
    std::string obsah; // the whole file in its line form, CR LF
    SouhrnZmen souhrn;
};

// The rows of an existing file as the loaders see them (trimmed, blank lines left
// out), each with the line itself, so a row the history does not reach is kept as
// it stood. A row whose date cannot be read is error 13.
struct RadekRepoSouboru {
    Date pololeti;
    std::string sazba; // columns 9 on, trimmed
    std::string radek;
};
std::vector<RadekRepoSouboru> radkyRepoSouboru(std::string_view obsah);
struct ObdobiSouboru {
    ObdobiCnb obdobi;
    std::string radek;
};
std::vector<ObdobiSouboru> obdobiCnbSouboru(std::string_view obsah);

// `stary` is the file in use (empty when there is none). repo.dat must stay a row for
// every half-year without a hole; a history that would leave one is error 13. The
// history decides every half-year that has begun by `dnes`, the day of the import;
// the file's rows for later half-years stay as they are.
NovySoubor novyRepoDat(std::string_view stary, const HistorieCnb& repo, Date dnes);
NovySoubor novyCnbDat(std::string_view stary, const HistorieCnb& diskont);

// The summary as the confirmation shows it, one section per kind of change.
std::string textSouhrnu(const SouhrnZmen& s);
// "Změna sazby ze dne 5.11.2026 se použije pro prodlení, která začnou od 1.1.2027; …".
std::string textCekajiciZmeny(const CekajiciZmena& z);

} // namespace kalvion
