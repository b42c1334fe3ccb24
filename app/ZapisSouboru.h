// Writing a file of the program whole or not at all: a full disk, a read-only folder or a
// kill in the middle leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

// Writes the file through a temporary file beside it that takes the file's place only
// once it is complete on the disk. False, with the old file (or none) left in place,
// when any step fails.
bool zapisCelySoubor(const QString& cesta, const QByteArray& obsah);
