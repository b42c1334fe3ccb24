/*
 * Turns a calculation document into a file and back through dokument::zapis and dokument::cti,
 * with failures leaving as exceptions, and names, removes or sets aside the kept copies of unsaved
 * work.
 */
#include "SouborVypoctu.h"

#include "RuntimeError.h"
#include "ZapisCely.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace kalvion;

namespace {

// The file named as every failing file of the program is.
RuntimeError chybaSouboru(int cislo, const QString& cesta) {
    return RuntimeError::of(cislo).sPodrobnosti(QDir::toNativeSeparators(cesta).toStdString());
}

} // namespace

void zapisVypocet(const QString& cesta, const dokument::Dokument& d) {
    zapisCely(cesta, QByteArray::fromStdString(dokument::zapis(d)));
}

dokument::Dokument ctiVypocet(const QString& cesta) {
    QFile f(cesta);
    if (!f.exists()) throw chybaSouboru(chyba::SouborNenalezen, cesta);
    if (!f.open(QIODevice::ReadOnly)) throw chybaSouboru(chyba::ChybaPristupu, cesta);
    // Checked before readAll, so that an oversized file is not loaded into memory; one of exactly
    // the limit still passes.
    if (f.size() > static_cast<qint64>(dokument::nejvetsiSoubor)) throw dokument::Chyba("Soubor je příliš velký");
    const QByteArray obsah = f.readAll();
    // readAll returns whatever it got, so only error() tells a broken read from a short file.
    if (f.error() != QFileDevice::NoError) throw chybaSouboru(chyba::ChybaPristupu, cesta);
    return dokument::cti(std::string_view(obsah.constData(), static_cast<std::size_t>(obsah.size())));
}

QString souborUschovy(const Aplikace& app, dokument::Druh druh) {
    if (app.slozkaDat.isEmpty()) return {};
    // Indexed by the value of Druh: the order here must follow the enum.
    static const char* const jmena[] = {"jednotlivy", "postupny", "hromadny"};
    return app.slozkaDat + u"/neulozeny-"_s + QLatin1String(jmena[static_cast<int>(druh)]) + u".kalvion"_s;
}

void zahodUschovu(const Aplikace& app, dokument::Druh druh) {
    const QString soubor = souborUschovy(app, druh);
    if (!soubor.isEmpty()) QFile::remove(soubor);
}

QString odlozPoskozeny(const QString& cesta) {
    QString cil = cesta + u".poskozeny"_s;
    // With "a.kalvion.poskozeny" taken, the next name tried is "a.kalvion.poskozeny2".
    for (int i = 2; QFileInfo::exists(cil); ++i) cil = cesta + u".poskozeny"_s + QString::number(i);
    return QFile::rename(cesta, cil) ? cil : QString();
}
