// A saved calculation on disk: written whole or not at all, the old file kept until the
// new one stands in its place; read with the reason when it is no calculation. The
// work kept unsaved in the user's data folder, one file for each kind of calculation.
#pragma once

#include "Aplikace.h"
#include "Dokument.h"

#include <QString>

inline const QString filtrVypoctu = QStringLiteral("Výpočty Kalvion (*.kalvion);;Všechny soubory (*)");

// Written whole or not at all (zapisCely): error 75 naming the file, the old one as it was.
void zapisVypocet(const QString& cesta, const kalvion::dokument::Dokument& d);
// Error 53 for a missing file, 75 for one that cannot be read; dokument::Chyba with the
// reason for one that is no calculation.
kalvion::dokument::Dokument ctiVypocet(const QString& cesta);

// The file of the unsaved work of that kind; empty without a data folder.
QString souborUschovy(const Aplikace& app, kalvion::dokument::Druh druh);
// The work is safe (saved, discarded or closed unchanged): its kept copy goes.
void zahodUschovu(const Aplikace& app, kalvion::dokument::Druh druh);
// A kept file that cannot be read is never deleted: it moves aside under a name of its
// own ("….poskozeny", numbered when taken). The new name, empty when it could not move.
QString odlozPoskozeny(const QString& cesta);
