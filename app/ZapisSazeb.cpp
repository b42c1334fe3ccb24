#include "ZapisSazeb.h"

#include "RuntimeError.h"
#include "ZapisCely.h"

#include <QFileInfo>

QString zapisSouborSazeb(const Aplikace& app, const QString& jmeno, const QByteArray& obsah) {
    const QString vDatech = app.slozkaDat.isEmpty() ? QString() : app.slozkaDat + u'/' + jmeno;
    const QString vProgramu = app.slozkaProgramu + u'/' + jmeno;
    QStringList kam;
    if (!vDatech.isEmpty() && QFileInfo(vDatech).isFile())
        kam << vDatech;
    else
        kam << vProgramu << vDatech;
    QString naposled;
    for (const QString& cesta : kam) {
        if (cesta.isEmpty()) continue;
        naposled = cesta;
        try {
            zapisCely(cesta, obsah);
            return cesta;
        } catch (const kalvion::RuntimeError&) {
            // The next folder may take it.
        }
    }
    // The folder the file was last meant for is the one the user can put right.
    throw kalvion::RuntimeError::of(kalvion::chyba::ChybaPristupu)
        .sPodrobnosti("Soubor " + naposled.toStdString() + " nelze zapsat, sazby zůstávají beze změny.");
}
