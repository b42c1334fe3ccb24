#include "Nastaveni.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QSettingsUloziste::QSettingsUloziste(const QString& nazev)
    : settings_(QSettings::IniFormat, QSettings::UserScope, nazev, nazev) {}

QString QSettingsUloziste::cti(const QString& klic, const QString& vychozi) {
    return settings_.value(u"Settings/"_s + klic, vychozi).toString();
}

void QSettingsUloziste::zapis(const QString& klic, const QString& hodnota) {
    settings_.setValue(u"Settings/"_s + klic, hodnota);
    settings_.sync();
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
        {"Banka", "Číslo účtu a kód banky"},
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
