#include "Nastaveni.h"

#include "RuntimeError.h"
#include "ZapisCely.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

kalvion::RuntimeError chybaSouboru(const QString& podrobnost) {
    return kalvion::RuntimeError::of(kalvion::chyba::ChybaPristupu).sPodrobnosti(podrobnost.toStdString());
}

struct Precteno {
    QVariantMap hodnoty;
    bool nelzePrepsat = false; // the file is there but cannot be read whole
};

Precteno vsechnyKlice(QSettings& s) {
    Precteno p;
    for (const QString& k : s.allKeys()) p.hodnoty.insert(k, s.value(k));
    p.nelzePrepsat = s.status() == QSettings::FormatError;
    return p;
}

// Qt's INI reader works on a file alone, so a text of ours goes through a scratch folder.
std::optional<Precteno> rozeber(const QByteArray& utf8) {
    QTemporaryDir kus;
    if (!kus.isValid()) return std::nullopt;
    const QString cesta = kus.filePath(u"nastaveni.ini"_s);
    try {
        zapisCely(cesta, utf8);
    } catch (const kalvion::RuntimeError&) {
        return std::nullopt;
    }
    QSettings s(cesta, QSettings::IniFormat);
    return vsechnyKlice(s);
}

// QSettings reads its INI file as UTF-8 only: a file saved by a Windows editor in cp1250
// would come back with every Czech letter as U+FFFD and be written so at the next change.
// Such a file is read through its encoding. Qt parses a file once per process until it
// changes, and only that parse reports a file that does not parse: the store reads
// through the QSettings that parsed it.
Precteno precti(QSettings& s) {
    const QString cesta = s.fileName();
    if (!QFileInfo(cesta).isFile()) return {};
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return {{}, true};
    const QByteArray obsah = f.readAll();
    if (f.error() != QFileDevice::NoError) return {{}, true};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString jakoUtf8 = utf8.decode(obsah);
    if (!utf8.hasError()) return vsechnyKlice(s);
    QStringDecoder cp1250("windows-1250");
    const QString text = cp1250.decode(obsah);
    auto p = rozeber(text.toUtf8());
    if (!p) return {{}, true};
    // A byte cp1250 does not know would be lost with the next write.
    p->nelzePrepsat = p->nelzePrepsat || !cp1250.isValid() || cp1250.hasError();
    return *p;
}

// The whole file as Qt's INI writer puts it. That writer says nothing of a full disk, so
// its text is read back and must give every value before it may go anywhere.
std::optional<QByteArray> textSouboru(const QVariantMap& hodnoty) {
    QTemporaryDir kus;
    if (!kus.isValid()) return std::nullopt;
    const QString cesta = kus.filePath(u"nastaveni.ini"_s);
    {
        QSettings s(cesta, QSettings::IniFormat);
        for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it) s.setValue(it.key(), it.value());
        s.sync();
        if (s.status() != QSettings::NoError) return std::nullopt;
    }
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = f.readAll();
    const auto zpet = rozeber(text);
    if (!zpet || zpet->nelzePrepsat || zpet->hodnoty != hodnoty) return std::nullopt;
    return text;
}

const QString oddil = u"Settings/"_s;

} // namespace

QSettingsUloziste::QSettingsUloziste(const QString& nazev) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, nazev, nazev);
    soubor_ = s.fileName();
    Precteno p = precti(s);
    hodnoty_ = std::move(p.hodnoty);
    nelzePrepsat_ = p.nelzePrepsat;
}

QSettingsUloziste::~QSettingsUloziste() = default;

QString QSettingsUloziste::cti(const QString& klic, const QString& vychozi) {
    return hodnoty_.value(oddil + klic, vychozi).toString();
}

void QSettingsUloziste::zapisNaraz(const Hodnoty& nove) {
    for (const auto& [klic, hodnota] : nove) {
        hodnoty_.insert(oddil + klic, hodnota);
        neulozene_.insert(oddil + klic, hodnota);
    }
    // Writing would store only what was read and lose the rest of the file.
    const QString necitelny = u"Soubor nastavení "_s + soubor_ + u" nelze přečíst, změny se neukládají"_s;
    if (nelzePrepsat_) throw chybaSouboru(necitelny);
    const QString nelzeZapsat = u"Soubor nastavení: "_s + soubor_;
    if (!QDir().mkpath(QFileInfo(soubor_).absolutePath())) throw chybaSouboru(nelzeZapsat);
    // The lock Qt's own writer of this file takes: nobody writes between the reading and
    // the writing.
    QLockFile zamek(soubor_ + u".lock"_s);
    if (!zamek.tryLock(5000)) throw chybaSouboru(nelzeZapsat);
    QSettings ted(soubor_, QSettings::IniFormat);
    Precteno naDisku = precti(ted);
    if (naDisku.nelzePrepsat) {
        nelzePrepsat_ = true;
        throw chybaSouboru(necitelny);
    }
    QVariantMap vse = std::move(naDisku.hodnoty);
    for (auto it = neulozene_.cbegin(); it != neulozene_.cend(); ++it) vse.insert(it.key(), it.value());
    const auto text = textSouboru(vse);
    if (!text) throw chybaSouboru(nelzeZapsat);
    try {
        zapisCely(soubor_, *text);
    } catch (const kalvion::RuntimeError&) {
        throw chybaSouboru(nelzeZapsat);
    }
    hodnoty_ = std::move(vse);
    neulozene_.clear();
}

std::optional<QString> domovZDatabazeHesel() {
    passwd zaznam{};
    passwd* nalezeny = nullptr;
    long velikost = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(velikost > 0 ? static_cast<std::size_t>(velikost) : 16384);
    if (getpwuid_r(getuid(), &zaznam, buf.data(), buf.size(), &nalezeny) != 0 || !nalezeny || !nalezeny->pw_dir)
        return std::nullopt;
    const QString domov = QFile::decodeName(nalezeny->pw_dir);
    if (domov.isEmpty()) return std::nullopt;
    return domov;
}

bool zajistiDomov(const std::function<std::optional<QString>()>& zDatabaze) {
    if (!qEnvironmentVariableIsEmpty("HOME")) return true;
    const auto domov = zDatabaze();
    if (!domov) return false;
    qputenv("HOME", QFile::encodeName(*domov));
    return true;
}

QString nazevAplikace() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

namespace nastaveni {

void prvniSpusteni(UlozisteNastaveni& u) {
    if (!u.cti(u"Hotovo"_s, u""_s).isEmpty()) return;
    // Placeholders for the user to overwrite in the settings window.
    const std::pair<const char*, const char*> hodnoty[] = {
        {"Nazev", vychoziNazev},
        {"Ulice", vychoziUlice},
        {"PSC", vychoziPSC},
        {"Obec", vychoziObec},
        {"ICO", vychoziICO},
        {"DIC", vychoziDIC},
        {"Banka", vychoziBanka},
        {"Rejstrik", vychoziRejstrik},
        {"TextRadku", vychoziTextRadku},
        {"Dovetek0", vychoziDovetky[0]},
        {"Dovetek1", vychoziDovetky[1]},
        {"Dovetek2", vychoziDovetky[2]},
        {"Zaokrouhlit", "halere"},
    };
    UlozisteNastaveni::Hodnoty prvni;
    for (auto [klic, hodnota] : hodnoty) prvni.emplace_back(QString::fromLatin1(klic), QString::fromUtf8(hodnota));
    prvni.emplace_back(u"Hotovo"_s, u"Ano"_s);
    u.zapisNaraz(prvni);
}

void nactiCache(UlozisteNastaveni& u, ModPromenne& mp) {
    mp.varZaokrouhlit = u.cti(u"Zaokrouhlit"_s).toStdString();
    if (mp.varZaokrouhlit.empty()) mp.varZaokrouhlit = "NE";
    auto t = [&](const char* klic, const QString& vychozi = {}) { return u.cti(QString::fromLatin1(klic), vychozi).toStdString(); };
    mp.strNazev = t("Nazev");
    mp.strUlice = t("Ulice");
    mp.strPSC = t("PSC");
    mp.strObec = t("Obec");
    mp.strICO = t("ICO");
    mp.strDIC = t("DIC");
    mp.strBanka = t("Banka");
    mp.strRejstrik = t("Rejstrik");
    mp.strTextRadku = t("TextRadku", QString::fromUtf8(vychoziTextRadku));
    mp.strDovetek0 = t("Dovetek0");
    mp.strDovetek1 = t("Dovetek1");
    mp.strDovetek2 = t("Dovetek2");
    mp.strTextUpominky = t("TextUpominky", QString::fromUtf8(vychoziTextUpominky));
}

kalvion::Zapocteni zapocteni(const QString& hodnota) {
    for (int i = 0; i < 3; ++i)
        if (hodnota == QLatin1String(hodnotyZapocteni[i])) return static_cast<kalvion::Zapocteni>(i);
    return kalvion::Zapocteni::NaJistinu;
}

} // namespace nastaveni
