#include "ZapisSazeb.h"

#include "RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool zapisAtomicky(const QString& cesta, const QByteArray& obsah) {
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(obsah) != obsah.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace

QString zapisSouborSazeb(const Aplikace& app, const QString& jmeno, const QByteArray& obsah) {
    const QString vDatech = app.slozkaDat.isEmpty() ? QString() : app.slozkaDat + u'/' + jmeno;
    const QString vProgramu = app.slozkaProgramu + u'/' + jmeno;
    QStringList kam;
    if (!vDatech.isEmpty() && QFileInfo(vDatech).isFile())
        kam << vDatech;
    else
        kam << vProgramu << vDatech;
    for (const QString& cesta : kam) {
        if (cesta.isEmpty()) continue;
        if (cesta == vDatech && !QDir().mkpath(app.slozkaDat)) continue;
        if (zapisAtomicky(cesta, obsah)) return cesta;
    }
    throw kalvion::RuntimeError::of(kalvion::chyba::ChybaPristupu);
}
