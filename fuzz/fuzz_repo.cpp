// Any repo.dat content loads into a table or fails with a runtime error.
#include "RateFiles.h"
#include "RuntimeError.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace kalvion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    for (const auto& rs : {RegionalSettings::czech(), RegionalSettings::english()}) {
        RepoTable t;
        try {
            nactiRepoZTextu(content, rs, t);
        } catch (const RuntimeError&) {
        }
        if (t.lstDatum.size() != t.lstSazba.size() || t.lstDatum.size() != t.repoSazba.size()) std::abort();
    }
    return 0;
}
