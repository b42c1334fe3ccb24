/*
 * Takes a Czech account or an IBAN apart, checks it and gives the IBAN to pay to. rozlozUcet does
 * all the checking of the Czech form, so what comes out of it already fits the lengths
 * ibanCeskehoUctu pads to. The same modulo-97 remainder both tests an IBAN and makes the check
 * digits of a new one.
 */
#include "Ucet.h"

#include "TextForms.h"

#include <algorithm>
#include <cctype>

namespace kalvion {

namespace {

// An empty text passes, so a missing prefix needs no case of its own; lengths are tested apart.
bool cislice(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The decree on account numbers weighs the digits from the right by 1, 2, 4, 8, 5,
// 10, 9, 7, 3, 6 (powers of two modulo 11); a valid part sums to a multiple of 11.
bool soucetDelitelny11(std::string_view digits) {
    static const int vahy[] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    int soucet = 0;
    // At most ten digits may come in, one for each weight. The prefix 19 gives 9·1 + 1·2 = 11 and
    // passes.
    for (std::size_t i = 0; i < digits.size(); ++i) soucet += (digits[digits.size() - 1 - i] - '0') * vahy[i];
    return soucet % 11 == 0;
}

struct CeskyUcet {
    std::string predcisli, cislo, banka;
};

std::optional<CeskyUcet> rozlozUcet(std::string_view text) {
    text = bezMezerOkolo(text);
    const auto lomitko = text.find('/');
    if (lomitko == std::string_view::npos) return std::nullopt;
    std::string_view banka = text.substr(lomitko + 1), ucet = text.substr(0, lomitko), predcisli;
    if (const auto pomlcka = ucet.find('-'); pomlcka != std::string_view::npos) {
        predcisli = ucet.substr(0, pomlcka);
        ucet = ucet.substr(pomlcka + 1);
        if (predcisli.empty()) return std::nullopt;
    }
    // A second dash fails here as a character that is no digit. An all-zero number has to be
    // refused outright, because its sum 0 would pass the modulo-11 check.
    if (banka.size() != 4 || !cislice(banka) || predcisli.size() > 6 || !cislice(predcisli) || ucet.size() < 2 ||
        ucet.size() > 10 || !cislice(ucet) || ucet.find_first_not_of('0') == std::string_view::npos)
        return std::nullopt;
    if (!soucetDelitelny11(predcisli) || !soucetDelitelny11(ucet)) return std::nullopt;
    return CeskyUcet{std::string(predcisli), std::string(ucet), std::string(banka)};
}

// The remainder modulo 97 of the number written by the digits, letters counting as
// 10 to 35, taken piece by piece so that no length overflows.
int zbytek97(std::string_view s) {
    int z = 0;
    for (unsigned char c : s) {
        const int hodnota = std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10;
        // A letter stands for two digits, hence the shift by 100.
        z = (hodnota >= 10 ? z * 100 : z * 10) + hodnota;
        z %= 97;
    }
    return z;
}

std::string bezMezer(std::string_view text) {
    std::string s;
    for (unsigned char c : text)
        if (c != ' ') s += static_cast<char>(std::toupper(c));
    return s;
}

} // namespace

bool jeCeskyUcet(std::string_view text) { return rozlozUcet(text).has_value(); }

bool jeIban(std::string_view text) {
    const std::string s = bezMezer(text);
    if (s.size() < 15 || s.size() > 34 || !std::isupper(static_cast<unsigned char>(s[0])) ||
        !std::isupper(static_cast<unsigned char>(s[1])) || !cislice(s.substr(2, 2)))
        return false;
    if (!std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) || std::isupper(c); }))
        return false;
    // A Czech or Slovak IBAN always has 24 characters.
    if ((s.starts_with("CZ") || s.starts_with("SK")) && s.size() != 24) return false;
    return zbytek97(s.substr(4) + s.substr(0, 4)) == 1;
}

std::optional<std::string> ibanCeskehoUctu(std::string_view text) {
    const auto u = rozlozUcet(text);
    if (!u) return std::nullopt;
    const std::string bban = u->banka + std::string(6 - u->predcisli.size(), '0') + u->predcisli +
                             std::string(10 - u->cislo.size(), '0') + u->cislo;
    // CZ00 holds the place of the check digits. The remainder is 0 to 96, so the result is 2 to 98
    // and may need a zero in front.
    const int kontrola = 98 - zbytek97(bban + "CZ00");
    return "CZ" + std::string(kontrola < 10 ? "0" : "") + std::to_string(kontrola) + bban;
}

std::optional<std::string> ibanUctu(std::string_view text) {
    if (auto iban = ibanCeskehoUctu(text)) return iban;
    if (jeIban(text)) return bezMezer(text);
    return std::nullopt;
}

} // namespace kalvion
