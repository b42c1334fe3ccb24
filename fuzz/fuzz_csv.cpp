// Tables of debts: whatever the bytes, the reader gives UTF-8 fields of bounded size
// and a whole run computes every row without a crash.
#include "Davka.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace kalvion;
using namespace kalvion::davka;

namespace {
// Built on the first call and kept for the later ones, so each input runs against the same rates
// and a failure can be repeated from its bytes alone.
const PodkladySazeb& sazby() {
    static const PodkladySazeb s = [] {
        PodkladySazeb p;
        const auto rs = RegionalSettings::czech();
        nactiRepoZTextu("01012005 2,50\r\n01072005 1,75\r\n01012006 2,00\r\n01072022 7,00\r\n01012023 7,00\r\n", rs,
                        p.repo);
        nactiCnbZTextu("23.12.1998         11.3.1999           7,50                 15,00\r\n"
                       "25.6.2004          26.8.2004           1,25                 2,50\r\n",
                       rs, *makeDate(2026, 12, 18), p.cnb);
        return p;
    }();
    return s;
}
} // namespace

// Tries the reader alone first, where its fields can be checked, then the whole run in both output
// formats.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream in(text);
        CsvCtenar c(in);
        std::vector<std::string> pole;
        try {
            while (c.dalsi(pole)) {
                std::size_t delka = 0;
                for (const auto& f : pole) {
                    if (!jeUtf8(f)) std::abort();
                    // Summed over the whole record, since the limit is on the record and not on
                    // one field.
                    delka += f.size();
                }
                if (pole.empty() || delka > 3 * CsvCtenar::maxZaznam) std::abort();
            }
        } catch (const CsvChyba&) {
        }
        // Outside the try, so it holds also after a refused table and for empty input.
        if (c.oddelovac() != ';' && c.oddelovac() != ',' && c.oddelovac() != '\t') std::abort();
    }
    for (auto format : {FormatVystupu::Csv, FormatVystupu::Json}) {
        // New streams for each format, because the run before has read its input to the end or
        // stopped midway.
        std::istringstream in(text);
        std::ostringstream out;
        try {
            const auto s = spustDavku(in, out, format, sazby(), {});
            // A row in error is counted among the rows too.
            if (s.chybnych > s.radku) std::abort();
        } catch (const CsvChyba&) {
        }
    }
    return 0;
}
