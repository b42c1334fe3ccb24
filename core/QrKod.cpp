#include "QrKod.h"

#include <qrencode.h>

#include <memory>

namespace kalvion {

QrMatice qrKod(std::string_view text) {
    QrMatice m;
    std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!kod) return m;
    m.strana = kod->width;
    m.moduly.resize(static_cast<std::size_t>(m.strana) * static_cast<std::size_t>(m.strana));
    // The lowest bit of each byte is the module's colour; the others tell its role.
    for (std::size_t i = 0; i < m.moduly.size(); ++i) m.moduly[i] = kod->data[i] & 1;
    return m;
}

} // namespace kalvion
