/*
 * Installs Qt's translation before checking the home for the settings; only a failure of the
 * latter stops the start.
 */
#include "Spusteni.h"

#include "Nastaveni.h"
#include "Sluzby.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* nactiPrekladQt(const QLocale& locale) {
    const QLocale jazyk = locale.language() == QLocale::C ? QLocale(QLocale::Czech, QLocale::CzechRepublic) : locale;
    // The application is the parent and keeps the translator until it ends; one that fails to load
    // or install is deleted here.
    auto* preklad = new QTranslator(QCoreApplication::instance());
    if (!preklad->load(jazyk, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(preklad)) {
        delete preklad;
        return nullptr;
    }
    return preklad;
}

bool pripravSpusteni(Sluzby& sluzby, const QLocale& locale) {
    nactiPrekladQt(locale);
    if (!zajistiDomov()) {
        sluzby.zprava(textBezDomova, kalvion::Ikona::Kriticka);
        return false;
    }
    return true;
}
