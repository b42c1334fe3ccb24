/*
 * Converts a rate to its yearly percentage as text, working on decimal digits instead of floating
 * point so that no binary rounding shows. A daily rate is multiplied by 365, a per mille one has
 * its point moved, and surplus zeros are then dropped.
 */
#include "SazbaRocne.h"

#include "DruhySazby.h"

#include <charconv>
#include <cmath>

namespace kalvion {

std::string textSazbyRocne(int druhIndex, float sazba, const RegionalSettings& rs) {
    if (!std::isfinite(sazba)) return {};
    char buf[64];
    // Without a precision this gives the shortest text that reads back as the same float: 0.05
    // stays "0.05".
    const auto [konec, ec] = std::to_chars(buf, buf + sizeof buf, sazba, std::chars_format::fixed);
    if (ec != std::errc()) return {};
    // The value as its digits and the count of them after the point.
    const std::string_view text(buf, static_cast<std::size_t>(konec - buf));
    const bool zaporna = !text.empty() && text.front() == '-';
    std::string cislice;
    std::size_t desetinnych = 0;
    bool zaTeckou = false;
    for (char c : text.substr(zaporna ? 1 : 0)) {
        if (c == '.') zaTeckou = true;
        else {
            cislice += c;
            if (zaTeckou) ++desetinnych;
        }
    }
    const bool denni = druhIndex == pozice::ProcentDenne || druhIndex == pozice::PromileDenne;
    const bool promile = druhIndex == pozice::PromileDenne || druhIndex == pozice::PromileRocne;
    if (denni) {
        // Three more places are enough, as 365 is below 1000. A daily 0.05 % has the digits 005,
        // which become 001825 and, with two decimals, 18.25.
        std::string soucin(cislice.size() + 3, '0');
        int prenos = 0;
        for (std::size_t i = cislice.size(), j = soucin.size(); i-- > 0;) {
            const int v = (cislice[i] - '0') * 365 + prenos;
            soucin[--j] = static_cast<char>('0' + v % 10);
            prenos = v / 10;
        }
        for (std::size_t j = 3; prenos > 0;) {
            soucin[--j] = static_cast<char>('0' + prenos % 10);
            prenos /= 10;
        }
        cislice = std::move(soucin);
    }
    // Per mille to percent is a division by ten, done by counting one more decimal.
    if (promile) ++desetinnych;

    // Keeps at least one digit before the point: 5 per mille becomes "05", so 0.5.
    if (cislice.size() <= desetinnych) cislice.insert(0, desetinnych + 1 - cislice.size(), '0');
    std::string cela = cislice.substr(0, cislice.size() - desetinnych);
    std::string zlomek = cislice.substr(cislice.size() - desetinnych);
    while (!zlomek.empty() && zlomek.back() == '0') zlomek.pop_back();
    const auto nenulova = cela.find_first_not_of('0');
    cela.erase(0, nenulova == std::string::npos ? cela.size() - 1 : nenulova);
    std::string out;
    // A negative zero prints without its minus.
    if (zaporna && (cela != "0" || !zlomek.empty())) out += '-';
    out += cela;
    if (!zlomek.empty()) out += rs.decimalSep + zlomek;
    return out;
}

} // namespace kalvion
