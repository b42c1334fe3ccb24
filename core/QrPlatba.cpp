#include "QrPlatba.h"

#include "ProstyText.h"
#include "Regional.h"
#include "TextForms.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace kalvion {

namespace {

// A value may hold any character but the field separator, which is written %2A; a
// limited value is cut after whole characters and whole escapes. A control character
// would end the value for some readers, a bidirectional mark reorder it: neither goes in.
std::string hodnota(std::string_view text, std::size_t limit = std::string::npos) {
    const std::string s = prostyText(text);
    std::string out;
    std::size_t znaku = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t delka = 1;
        while (i + delka < s.size() && (static_cast<unsigned char>(s[i + delka]) & 0xC0) == 0x80) ++delka;
        const bool hvezdicka = s[i] == '*';
        const std::size_t pridej = hvezdicka ? 3 : 1;
        if (znaku + pridej > limit) break;
        out += hvezdicka ? std::string("%2A") : std::string(s.substr(i, delka));
        znaku += pridej;
        i += delka;
    }
    return out;
}

bool jeSymbol(std::string_view s) {
    return !s.empty() && s.size() <= 10 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

std::optional<std::string> textQrPlatby(const QrPlatba& p) { return textQrPlatby(p, {}); }

std::optional<std::string> textQrPlatby(const QrPlatba& p, std::string_view vlastni) {
    RegionalSettings tecka = RegionalSettings::czech();
    tecka.decimalSep = ".";
    const std::string castka = formatFixed(p.castka, tecka);
    // The descriptor allows at most ten characters for the amount (9 999 999.99).
    if (!(p.castka > 0) || castka == "0.00" || castka.size() > 10) return std::nullopt;
    char datum[16];
    std::snprintf(datum, sizeof datum, "%04d%02d%02d", rok(p.splatnost), mesic(p.splatnost), den(p.splatnost));

    const std::string_view vs = bezMezerOkolo(p.cisloFaktury), puvodni = bezMezerOkolo(p.puvodniFaktura);
    const std::string faktura = puvodni.empty() ? std::string() : ", faktura " + std::string(puvodni);
    // An invoice number with letters cannot be a variable symbol: the message carries it.
    const bool symbol = jeSymbol(vs);
    const std::string zprava = !vlastni.empty()           ? std::string(vlastni)
                               : vs.empty() || symbol ? "Úrok z prodlení" + faktura
                                                    : std::string(vs) + ", úrok z prodlení" + faktura;

    std::string t = "SPD*1.0*ACC:" + hodnota(p.iban) + "*AM:" + castka + "*CC:CZK*DT:" + datum;
    if (symbol) t += "*X-VS:" + std::string(vs);
    t += "*MSG:" + hodnota(zprava, 60); // the message's limit
    return t;
}

} // namespace kalvion
