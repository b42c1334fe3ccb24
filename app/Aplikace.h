// What every window of the program is given: the shared variables, the services,
// the regional settings, the settings store, the program folder and the user's
// data folder.
#pragma once

#include "ModPromenne.h"
#include "Regional.h"
#include "SlozkySazeb.h"

#include <QString>

class Sluzby;
class UlozisteNastaveni;

struct Aplikace {
    ModPromenne& mp;
    Sluzby& sluzby;
    const kalvion::RegionalSettings& rs;
    UlozisteNastaveni& nastaveni;
    QString slozkaProgramu; // the program folder, without a separator at its end
    QString slozkaDat = {};  // the user's data folder for imported rates; empty for none
};

// Where the rate files are read from: the user's data folder first, then the program folder.
inline kalvion::SlozkySazeb slozkySazeb(const Aplikace& app) {
    return {app.slozkaProgramu.toStdString(), app.slozkaDat.toStdString()};
}

// The program's own texts shared by its windows.
inline const QString textPripraven = QStringLiteral("Připraven");
