// Writing a rate file brought up to date by the user: whole or not at all, into a
// folder the program reads it from first.
#pragma once

#include "Aplikace.h"

#include <QByteArray>
#include <QString>

// Writes "repo.dat" or "cnb.dat" atomically (the old file stays until the new one is
// complete). It goes over the file in use when that one lies in the user's data folder,
// which is read first; else into the program folder when that can be written (a
// program run from its own folder), else into the user's data folder (an installed
// program). Returns the path written; error 75 naming the file when no folder takes it.
QString zapisSouborSazeb(const Aplikace& app, const QString& jmeno, const QByteArray& obsah);
