// Lays a recorded printout on a QPrinter: a fixed-pitch font, one character cell
// per column, a new page when a page is full, the copies the user chose.
#pragma once

#include "PrintSurface.h"

#include <QFont>

class QPrinter;

// "Courier New CE" as the printout asks for it, with its substitutes on this system.
QFont pismoTisku(const std::string& nazev, int velikost, bool tucne);

void vykresli(const TiskovyDokument& dokument, QPrinter& tiskarna);
