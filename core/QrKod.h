// A QR code as a square of modules, encoded by libqrencode with error correction
// level M (what QR Platba asks for), the quiet zone not included.
#pragma once

#include <string_view>
#include <vector>

namespace kalvion {

struct QrMatice {
    int strana = 0;            // modules per side; 0 when the text could not be encoded
    std::vector<bool> moduly;  // row by row, true = dark
    bool tmavy(int radek, int sloupec) const { return moduly[static_cast<std::size_t>(radek * strana + sloupec)]; }
    bool operator==(const QrMatice&) const = default;
};

// The text as bytes (UTF-8 stays UTF-8), the smallest version that holds it.
QrMatice qrKod(std::string_view text);

} // namespace kalvion
