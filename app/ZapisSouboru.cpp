#include "ZapisSouboru.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A file system that keeps no separate copy to sync (EINVAL, ENOTSUP) has nothing to lose
// by it; any other failure means the data may never reach the disk.
bool naDisku(int fd) {
    if (::fsync(fd) == 0) return true;
    return errno == EINVAL || errno == ENOTSUP;
}

} // namespace

bool zapisCelySoubor(const QString& cesta, const QByteArray& obsah) {
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // A full disk answers a small write only when the buffer goes out, and commit() does
    // not say so: the flush is checked here before the file may replace the old one.
    if (f.write(obsah) != obsah.size() || !f.flush() || !naDisku(f.handle())) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) return false;
    // The new name is to survive a power cut as well; the file is in place either way.
    const int slozka = ::open(QFile::encodeName(QFileInfo(cesta).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (slozka >= 0) {
        ::fsync(slozka);
        ::close(slozka);
    }
    return true;
}
