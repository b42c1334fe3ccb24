// What every window of the program is given: the shared variables, the services,
// the regional settings, the settings store and the program folder.
#pragma once

#include "ModPromenne.h"
#include "Regional.h"

#include <QString>

class Sluzby;
class UlozisteNastaveni;

struct Aplikace {
    ModPromenne& mp;
    Sluzby& sluzby;
    const kalvion::RegionalSettings& rs;
    UlozisteNastaveni& nastaveni;
    QString slozkaProgramu; // the program folder, without a separator at its end
};

// The program's own texts shared by its windows.
inline const QString textPripraven = QStringLiteral("Připraven");
