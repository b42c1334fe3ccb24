#include "JedinaKopie.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {
const QByteArray zadost = "dopredu\n";
}

JedinaKopie::JedinaKopie(QString adresa, QObject* parent)
    : QObject(parent), adresa_(std::move(adresa)), zamek_(adresa_ + u".lock"_s) {
    // The lock is held for the whole run, however long: only a copy that has ended
    // (its process gone) leaves it free.
    zamek_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, &JedinaKopie::prijmi);
}

JedinaKopie::~JedinaKopie() = default;

JedinaKopie::Vysledek JedinaKopie::spust(int cekaniMs) {
    if (zamek_.tryLock()) {
        // A socket left by a copy that was killed: the lock's holder alone may remove it.
        QLocalServer::removeServer(adresa_);
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        server_.listen(adresa_);
        return Vysledek::Prvni;
    }
    // With no folder to keep a lock in there is no knowing of another copy.
    if (zamek_.error() != QLockFile::LockFailedError) return Vysledek::Prvni;
    // The running copy may have its lock and not listen yet: it is asked again for a while.
    const QDeadlineTimer konec(cekaniMs);
    do {
        QLocalSocket s;
        s.connectToServer(adresa_);
        if (s.waitForConnected(100) && s.write(zadost) == zadost.size() && s.waitForBytesWritten(1000)) {
            s.disconnectFromServer();
            return Vysledek::Predano;
        }
        QThread::msleep(50);
    } while (!konec.hasExpired());
    return Vysledek::Neodpovida;
}

void JedinaKopie::prijmi() {
    while (QLocalSocket* s = server_.nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // The request may have come whole before the connection was taken.
        auto cti = [this, s] {
            if (!s->canReadLine()) return;
            if (s->readLine() == zadost) emit vyzva();
            s->disconnectFromServer();
        };
        connect(s, &QLocalSocket::readyRead, this, cti);
        cti();
    }
}

QString adresaKopie() {
    QString slozka = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (slozka.isEmpty()) slozka = QDir::tempPath();
    QString domov = QDir(QDir::homePath()).canonicalPath();
    if (domov.isEmpty()) domov = QDir::homePath();
    const QByteArray kdo = QByteArray::number(getuid()) + '\0' + QFile::encodeName(domov);
    return slozka + u"/kalvion-"_s +
           QString::fromLatin1(QCryptographicHash::hash(kdo, QCryptographicHash::Sha256).toHex().left(16));
}

void ukazVpredu(QWidget* okno) {
    if (!okno) return;
    okno->setWindowState((okno->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    okno->show();
    okno->raise();
    okno->activateWindow();
}
