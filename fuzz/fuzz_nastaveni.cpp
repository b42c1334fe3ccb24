// The settings file: whatever its bytes (UTF-8, cp1250, neither, no INI at all), reading
// it never crashes, and a value stored over it reads back, the others kept as they read.
#include "Nastaveni.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* slozka = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    slozka = new QTemporaryDir;
    if (!slozka->isValid()) std::abort();
    qputenv("XDG_CONFIG_HOME", slozka->path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A name of its own for each input: the settings store parses a file once per process.
    static int cislo = 0;
    const QString nazev = QStringLiteral("Fuzz%1").arg(++cislo);
    const QString cesta = slozka->path() + u'/' + nazev + u'/' + nazev + QStringLiteral(".ini");
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    {
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QString klice[] = {QStringLiteral("Nazev"), QStringLiteral("Obec"), QStringLiteral("Zaokrouhlit")};
    QString pred[3];
    {
        QSettingsUloziste u(nazev);
        for (int i = 0; i < 3; ++i) pred[i] = u.cti(klice[i], QStringLiteral("?"));
        try {
            u.zapis(klice[0], QString::fromUtf8("Žluťoučký kůň s.r.o."));
        } catch (const kalvion::RuntimeError&) {
            // A file that does not parse is never written over.
            QDir(QFileInfo(cesta).absolutePath()).removeRecursively();
            return 0;
        }
    }
    QSettingsUloziste znovu(nazev);
    if (znovu.cti(klice[0]) != QString::fromUtf8("Žluťoučký kůň s.r.o.")) std::abort();
    for (int i = 1; i < 3; ++i)
        if (znovu.cti(klice[i], QStringLiteral("?")) != pred[i]) std::abort();
    QDir(QFileInfo(cesta).absolutePath()).removeRecursively();
    return 0;
}
