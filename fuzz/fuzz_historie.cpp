// Any file offered as a ČNB history is refused with a line and a reason, or read
// whole; what it gives the rate files then loads without a failure.
#include "HistorieCnb.h"
#include "NovySouborSazeb.h"
#include "RateFiles.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace kalvion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    HistorieCnb h;
    try {
        h = ctiHistoriiCnb(content);
    } catch (const OdmitnutaHistorie& e) {
        if (e.radek() == 0 || e.duvod().empty()) std::abort();
        return 0;
    }
    if (h.zmeny.empty()) std::abort();
    for (std::size_t i = 1; i < h.zmeny.size(); ++i)
        if (!(h.zmeny[i - 1].od < h.zmeny[i].od)) std::abort();
    const auto rs = RegionalSettings::czech();
    if (h.druh == DruhHistorie::Repo) {
        // Imported on the day of its newest change, the file decides every half-year up to it.
        const Date dnes = h.zmeny.back().od;
        const auto n = novyRepoDat("", h, dnes);
        RepoTable t;
        nactiRepoZTextu(n.obsah, rs, t);
        if (t.size() != radkyRepoDat(h, dnes).size() || t.size() != n.souhrn.pridane.size()) std::abort();
    } else {
        const auto n = novyCnbDat("", h);
        CnbTable t;
        nactiCnbZTextu(n.obsah, rs, h.zmeny.front().od, t);
        if (t.size() != h.zmeny.size()) std::abort();
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t.od[i] != h.zmeny[i].od) std::abort();
    }
    return 0;
}
