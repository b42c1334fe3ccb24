// What the program settles before its first window: Qt's own texts (print dialog,
// context menus, window menus) in the user's language, and a home for the settings.
#pragma once

#include <QLocale>

class QTranslator;
class Sluzby;

// Installs Qt's own translation for the locale from Qt's translations folder; a C or
// POSIX locale counts as Czech. The installed translator, nothing when there is none.
QTranslator* nactiPrekladQt(const QLocale& locale = QLocale::system());

// False, after telling the user why, when the program cannot run.
bool pripravSpusteni(Sluzby& sluzby, const QLocale& locale = QLocale::system());
