/*
 * Checks the program's settings, first on a store in memory and then on one kept in a file. The
 * first start fills an empty store with default texts and ends with a marker, and loading the
 * cache copies the stored values into ModPromenne, with fall-backs for missing ones. The last test
 * shows that values outlive the store object and are kept apart by application name.
 */
#include "Nastaveni.h"
#include "RecordingSluzby.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The order is part of the check: with "Hotovo" written last, a first run cut short leaves no
// marker behind.
const QStringList poradiPrvnihoSpusteni = {"Nazev",    "Ulice",     "PSC",      "Obec",     "ICO",
                                           "DIC",      "Banka",     "Rejstrik", "TextRadku", "Dovetek0",
                                           "Dovetek1", "Dovetek2", "Zaokrouhlit", "Hotovo"};
} // namespace

TEST(SettingsStore, FirstRunWritesEveryValueInOrderWithTheMarkerLast) {
    PametoveUloziste u;
    nastaveni::prvniSpusteni(u);
    EXPECT_EQ(u.poradi, poradiPrvnihoSpusteni);
    EXPECT_EQ(u.hodnoty["Nazev"], "Název vaší firmy");
    EXPECT_EQ(u.hodnoty["Ulice"], "Sídlo vaší firmy");
    EXPECT_EQ(u.hodnoty["PSC"], "PSC");
    EXPECT_EQ(u.hodnoty["ICO"], "ICO");
    EXPECT_EQ(u.hodnoty["Banka"], "Číslo účtu a kód banky");
    EXPECT_EQ(u.hodnoty["Rejstrik"], "Dodavatel je zapsán...");
    EXPECT_EQ(u.hodnoty["TextRadku"], "Fakturujeme Vám úroky z prodlení dle výpočtu");
    EXPECT_EQ(u.hodnoty["Dovetek1"], "například slogan Vaší firmy apod.");
    EXPECT_EQ(u.hodnoty["Zaokrouhlit"], "halere");
    EXPECT_EQ(u.hodnoty["Hotovo"], "Ano");

    u.hodnoty["Nazev"] = "Moje firma s.r.o.";
    // With the record of writes emptied, a single write by the second call would show up.
    u.poradi.clear();
    nastaveni::prvniSpusteni(u);
    EXPECT_TRUE(u.poradi.isEmpty()) << "a store that is set up is left alone";
    EXPECT_EQ(u.hodnoty["Nazev"], "Moje firma s.r.o.");
}

TEST(SettingsStore, TheStartUpCacheAndItsFallBacks) {
    PametoveUloziste prazdne;
    ModPromenne mp;
    nastaveni::nactiCache(prazdne, mp);
    // The fall-back for a missing rounding value is "NE", not the "halere" that the first run
    // stores.
    EXPECT_EQ(mp.varZaokrouhlit, "NE");
    EXPECT_EQ(mp.strTextRadku, "Fakturujeme Vám úroky z prodlení dle výpočtu");
    EXPECT_EQ(mp.strNazev, "");
    EXPECT_EQ(mp.strDovetek2, "");

    PametoveUloziste u;
    nastaveni::prvniSpusteni(u);
    // A missing key and a key holding an empty text are set up side by side: only the missing one
    // gets its fall-back.
    u.hodnoty.erase("Zaokrouhlit");
    u.hodnoty["TextRadku"] = "";
    u.hodnoty["Obec"] = "Brno";
    ModPromenne mp2;
    nastaveni::nactiCache(u, mp2);
    EXPECT_EQ(mp2.varZaokrouhlit, "NE");
    EXPECT_EQ(mp2.strTextRadku, "") << "a stored empty text stays empty";
    EXPECT_EQ(mp2.strObec, "Brno");
    EXPECT_EQ(mp2.strDovetek0, "Zde můžete zadat libovolný text");
}

TEST(SettingsStore, PersistsPerUserAndPerApplicationName) {
    QTemporaryDir dir;
    // QSettings takes a new path only for objects created later, so this comes before the first
    // store.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    {
        QSettingsUloziste u("Kalvion");
        nastaveni::prvniSpusteni(u);
        u.zapis("Nazev", "Účetní kancelář Nováková");
        EXPECT_TRUE(u.soubor().startsWith(dir.path())) << u.soubor().toStdString();
    }
    // The first store has been destroyed by now, so this new object has to find the values by the
    // application name alone.
    QSettingsUloziste znovu("Kalvion");
    EXPECT_EQ(znovu.cti("Nazev"), "Účetní kancelář Nováková");
    EXPECT_EQ(znovu.cti("Hotovo"), "Ano");
    EXPECT_EQ(znovu.cti("Chybi", "výchozí"), "výchozí");

    // A renamed executable starts from an empty store: its next start is a first run.
    QSettingsUloziste prejmenovany("KalvionKopie");
    EXPECT_EQ(prejmenovany.cti("Hotovo"), "");
    EXPECT_EQ(nazevAplikace(), "app_tests");
}
