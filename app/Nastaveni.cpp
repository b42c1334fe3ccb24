#include "Nastaveni.h"

#include "RuntimeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

// QSettings reads its INI file as UTF-8 only: a file saved by a Windows editor in cp1250
// would come back with every Czech letter as U+FFFD and be written so at the next change.
// Such a file is stored again in UTF-8 with its letters kept. False when it needed that
// and could not be stored.
bool prevedZCp1250(const QString& cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return true;
    const QByteArray obsah = f.readAll();
    f.close();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString jakoUtf8 = utf8.decode(obsah);
    if (!utf8.hasError()) return true;
    QStringDecoder cp1250("windows-1250");
    const QString text = cp1250.decode(obsah);
    if (!cp1250.isValid() || cp1250.hasError()) return false;
    QSaveFile uloz(cesta);
    uloz.setDirectWriteFallback(true);
    if (!uloz.open(QIODevice::WriteOnly)) return false;
    uloz.write(text.toUtf8());
    return uloz.commit();
}

kalvion::RuntimeError chybaSouboru(const QString& podrobnost) {
    return kalvion::RuntimeError::of(kalvion::chyba::ChybaPristupu).sPodrobnosti(podrobnost.toStdString());
}

} // namespace

using namespace Qt::Literals::StringLiterals;

QSettingsUloziste::QSettingsUloziste(const QString& nazev)
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, nazev, nazev)) {
    nelzePrepsat_ = settings_->status() == QSettings::FormatError;
    if (nelzePrepsat_) return;
    // The file stored again in UTF-8 is longer, so the store reads it anew.
    if (!prevedZCp1250(settings_->fileName())) nelzePrepsat_ = true;
    else settings_->sync();
}

QSettingsUloziste::~QSettingsUloziste() = default;

QString QSettingsUloziste::cti(const QString& klic, const QString& vychozi) {
    return settings_->value(u"Settings/"_s + klic, vychozi).toString();
}

void QSettingsUloziste::zapis(const QString& klic, const QString& hodnota) {
    // Writing would store only what was read and lose the rest of the file.
    if (nelzePrepsat_) throw chybaSouboru(u"Soubor nastavení "_s + soubor() + u" nelze přečíst, změny se neukládají"_s);
    settings_->setValue(u"Settings/"_s + klic, hodnota);
    settings_->sync();
    if (settings_->status() != QSettings::NoError) throw chybaSouboru(u"Soubor nastavení: "_s + soubor());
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
        {"Nazev", "Název vaší firmy"},
        {"Ulice", "Sídlo vaší firmy"},
        {"PSC", "PSC"},
        {"Obec", "Obec"},
        {"ICO", "ICO"},
        {"DIC", "DIC"},
        {"Banka", vychoziBanka},
        {"Rejstrik", "Dodavatel je zapsán..."},
        {"TextRadku", vychoziTextRadku},
        {"Dovetek0", "Zde můžete zadat libovolný text"},
        {"Dovetek1", "například slogan Vaší firmy apod."},
        {"Dovetek2", "Tento text bude vytištěn na faktuře"},
        {"Zaokrouhlit", "halere"},
    };
    for (auto [klic, hodnota] : hodnoty) u.zapis(QString::fromLatin1(klic), QString::fromUtf8(hodnota));
    u.zapis(u"Hotovo"_s, u"Ano"_s);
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
}

} // namespace nastaveni
