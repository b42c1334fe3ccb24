// The batch window's table as saved and imported: whatever the bytes, every record
// becomes a row or the table is refused whole, and what the table writes reads in again
// to the same rows.
#include "CsvCtenar.h"
#include "HromadnyVypocet.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace kalvion;

namespace {
const davka::PodkladySazeb& sazby() {
    static const davka::PodkladySazeb s = [] {
        davka::PodkladySazeb p;
        const auto rs = RegionalSettings::czech();
        nactiRepoZTextu("01012005 2,50\r\n01072005 1,75\r\n01012006 2,00\r\n01072022 7,00\r\n01012023 7,00\r\n", rs,
                        p.repo);
        nactiCnbZTextu("23.12.1998         11.3.1999           7,50                 15,00\r\n", rs,
                       *makeDate(2026, 12, 18), p.cnb);
        return p;
    }();
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    HromadnyVypocet prvni(sazby(), "NE", *makeDate(2026, 12, 18));
    std::istringstream in(text);
    try {
        const auto s = prvni.importuj(in);
        if (s.radku != static_cast<long>(prvni.radky().size()) || s.chybnych > s.radku) std::abort();
    } catch (const davka::CsvChyba&) {
        if (!prvni.radky().empty()) std::abort();
        return 0;
    }
    std::ostringstream out;
    prvni.exportuj(out);
    HromadnyVypocet druhy(sazby(), "NE", *makeDate(2026, 12, 18));
    std::istringstream znovu(out.str());
    druhy.importuj(znovu);
    if (druhy.radky().size() != prvni.radky().size()) std::abort();
    // A row computed reads back to its figures; a row refused for fields beyond the header
    // loses them in the table written, and with them its reason.
    for (std::size_t i = 0; i < prvni.radky().size(); ++i) {
        const RadekHromadny &a = prvni.radky()[i], &b = druhy.radky()[i];
        if (a.vypocten() && (!b.vypocten() || a.urok != b.urok || a.v.dny != b.v.dny)) std::abort();
    }
    return 0;
}
