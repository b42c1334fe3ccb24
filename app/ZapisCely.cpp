#include "ZapisCely.h"

#include "RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool selze(std::string_view krok, const QString& soubor) { return zapis::vlozenaChyba && zapis::vlozenaChyba(krok, soubor); }

// A file system that keeps no separate copy to sync (EINVAL, ENOTSUP) has nothing to lose
// by it; any other failure means the data may never reach the disk.
bool naDisku(int fd) {
    if (::fsync(fd) == 0) return true;
    return errno == EINVAL || errno == ENOTSUP;
}

[[noreturn]] void chyba(const QString& soubor) {
    throw kalvion::RuntimeError::of(kalvion::chyba::ChybaPristupu).sPodrobnosti(QDir::toNativeSeparators(soubor).toStdString());
}

} // namespace

void zapisCely(const QString& soubor, const QByteArray& obsah) {
    if (!QDir().mkpath(QFileInfo(soubor).absolutePath())) chyba(soubor);
    // QSaveFile writes beside the file and renames only at commit(). A full device answers
    // a small write only when the buffer goes out, and commit() does not say so: the flush
    // and the sync to the disk are checked here, before the file may take the old one's place.
    QSaveFile f(soubor);
    if (selze("otevri", soubor) || !f.open(QIODevice::WriteOnly)) chyba(soubor);
    if (selze("zapis", soubor) || f.write(obsah) != obsah.size() || !f.flush() || !naDisku(f.handle())) {
        f.cancelWriting();
        chyba(soubor);
    }
    if (selze("potvrd", soubor)) {
        f.cancelWriting();
        chyba(soubor);
    }
    if (!f.commit()) chyba(soubor);
    // The new name is to survive a power cut as well; the file is in place either way.
    const int slozka = ::open(QFile::encodeName(QFileInfo(soubor).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (slozka >= 0) {
        ::fsync(slozka);
        ::close(slozka);
    }
}
