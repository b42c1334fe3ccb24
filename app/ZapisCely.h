// A file written whole or not at all: the new content goes into a file beside the old
// one, is flushed to the disk and only then takes the old one's name, so that a full
// device, a kill or a power cut leaves the old file or the new one, never a part.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string_view>

// Error 75 naming the file when any step fails (the folder cannot be made, the file
// cannot be opened, written, flushed, synced or renamed); the old file is then as it was.
void zapisCely(const QString& soubor, const QByteArray& obsah);

namespace zapis {
// For tests: a step ("otevri", "zapis", "potvrd") for which this answers true fails as
// on a full or read-only device.
inline std::function<bool(std::string_view krok, const QString& soubor)> vlozenaChyba;
} // namespace zapis
