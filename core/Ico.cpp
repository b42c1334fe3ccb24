#include "Ico.h"

#include "TextForms.h"

#include <string>

namespace kalvion {

bool jePlatneIco(std::string_view text) {
    const std::string_view t = bezMezerOkolo(text);
    if (t.empty() || t.size() > 8) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    const std::string ico = std::string(8 - t.size(), '0') + std::string(t);
    // The digits weighted 8 down to 2; the check digit brings the sum to a multiple of
    // 11, a remainder of 0 or 1 giving 1 or 0.
    int soucet = 0;
    for (int i = 0; i < 7; ++i) soucet += (ico[static_cast<std::size_t>(i)] - '0') * (8 - i);
    const int kontrolni = (11 - soucet % 11) % 10;
    return ico[7] - '0' == kontrolni;
}

} // namespace kalvion
