// Any cnb.dat content loads into a table with parallel columns or fails with a
// runtime error; the lookup on whatever loaded never crashes.
#include "Messages.h"
#include "PocitejCNB.h"
#include "RateFiles.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace kalvion;

namespace {
struct Ticho : Hlaseni {
    void zprava(const std::string&, Ikona) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const Date today = *makeDate(2026, 12, 18);
    for (const auto& rs : {RegionalSettings::czech(), RegionalSettings::english()}) {
        Ticho h;
        float sazba = 0;
        frmPocitejCNB engine(sazba, rs, h);
        try {
            nactiCnbZTextu(content, rs, today, engine.lstCnb);
        } catch (const RuntimeError&) {
        }
        const auto& t = engine.lstCnb;
        if (t.od.size() != t.doDne.size() || t.od.size() != t.diskont.size() || t.od.size() != t.zakonna.size())
            std::abort();
        for (const char* d : {"1.1.1990", "15.9.2001", "1/1/2030"}) {
            engine.Text1 = d;
            engine.StanoveniPrvniSazby();
        }
    }
    return 0;
}
