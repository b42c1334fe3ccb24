// Saved calculations: whatever the bytes, the reader gives a calculation or its reason,
// and what it gives is written and read back unchanged.
#include "Dokument.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace kalvion::dokument;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Dokument d;
    try {
        d = cti(text);
    } catch (const Chyba&) {
        return 0;
    }
    const std::string zapsano = zapis(d);
    try {
        if (cti(zapsano) != d) std::abort();
    } catch (const Chyba&) {
        std::abort();
    }
    return 0;
}
