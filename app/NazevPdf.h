// The PDF file a print dialog proposes: a name that tells what the printout is, in
// the user's documents folder, never one that would overwrite an earlier printout.
#pragma once

#include <QString>

// "faktura-2026001.pdf": characters a file name cannot hold become "-"; with no
// detail the name is "faktura.pdf".
QString nazevPdf(const QString& co, const QString& upresneni = {});

// The name in the folder if no such file is there, else with "-2", "-3" … before ".pdf".
QString volnaCestaPdf(const QString& slozka, const QString& nazev);

// The same for a file of another kind, pripona with its dot (".isdoc").
QString nazevSouboru(const QString& co, const QString& upresneni, const QString& pripona);
QString volnaCesta(const QString& slozka, const QString& nazev, const QString& pripona);
