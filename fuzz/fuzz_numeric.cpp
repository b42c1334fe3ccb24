// Numeric text: IsNumeric and the conversions agree, and nothing crashes.
#include "Numeric.h"
#include "RuntimeError.h"
#include "TextForms.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace kalvion;

namespace {
template <class F>
void prevod(bool numeric, F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        // numeric text may overflow, but is never a type mismatch; other text always is
        if (numeric ? e.number() != 6 : e.number() != 13) std::abort();
        return;
    }
    if (!numeric) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& rs : {RegionalSettings::czech(), RegionalSettings::english()}) {
        const bool numeric = IsNumeric(text, rs);
        prevod(numeric, [&] { (void)naMenu(text, rs); });
        prevod(numeric, [&] { (void)naSingle(text, rs); });
        prevod(numeric, [&] { (void)naDouble(text, rs); });
        (void)ctiDatum(text, rs);
    }
    (void)prosteCteni(text);
    return 0;
}
