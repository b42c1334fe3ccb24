#include "ZapisCely.h"

#include "RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool selze(std::string_view krok, const QString& soubor) { return zapis::vlozenaChyba && zapis::vlozenaChyba(krok, soubor); }

[[noreturn]] void chyba(const QString& soubor) {
    throw kalvion::RuntimeError::of(kalvion::chyba::ChybaPristupu).sPodrobnosti(QDir::toNativeSeparators(soubor).toStdString());
}

} // namespace

void zapisCely(const QString& soubor, const QByteArray& obsah) {
    if (!QDir().mkpath(QFileInfo(soubor).absolutePath())) chyba(soubor);
    // QSaveFile writes beside the file and renames only after a flush to the disk; the
    // error of a full device may come back only from that last step.
    QSaveFile f(soubor);
    if (selze("otevri", soubor) || !f.open(QIODevice::WriteOnly)) chyba(soubor);
    if (selze("zapis", soubor) || f.write(obsah) != obsah.size()) {
        f.cancelWriting();
        chyba(soubor);
    }
    if (selze("potvrd", soubor)) {
        f.cancelWriting();
        chyba(soubor);
    }
    if (!f.commit()) chyba(soubor);
}
