#include "Nastaveni.h"

#include <QCoreApplication>
#include <QFileInfo>

QSettingsUloziste::QSettingsUloziste(const QString& nazev)
    : settings_(QSettings::IniFormat, QSettings::UserScope, nazev, nazev) {}

QString QSettingsUloziste::cti(const QString& klic, const QString& vychozi) {
    return settings_.value("Settings/" + klic, vychozi).toString();
}

void QSettingsUloziste::zapis(const QString& klic, const QString& hodnota) {
    settings_.setValue("Settings/" + klic, hodnota);
    settings_.sync();
}

QString nazevAplikace() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

namespace nastaveni {

void prvniSpusteni(UlozisteNastaveni& u) {
    if (!u.cti("Hotovo", "").isEmpty()) return;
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
    for (auto [klic, hodnota] : hodnoty) u.zapis(klic, QString::fromUtf8(hodnota));
    u.zapis("Hotovo", "Ano");
}

void nactiCache(UlozisteNastaveni& u, ModPromenne& mp) {
    mp.varZaokrouhlit = u.cti("Zaokrouhlit").toStdString();
    if (mp.varZaokrouhlit.empty()) mp.varZaokrouhlit = "NE";
    auto t = [&](const char* klic, const QString& vychozi = {}) { return u.cti(klic, vychozi).toStdString(); };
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
