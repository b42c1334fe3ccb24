// The per-user settings store: section "Settings" under the application name (the
// executable's file name), the first-run values and the start-up cache.
#pragma once

#include "ModPromenne.h"

#include <QSettings>
#include <QString>

class UlozisteNastaveni {
public:
    virtual ~UlozisteNastaveni() = default;
    // The stored text, the default when the key is missing.
    virtual QString cti(const QString& klic, const QString& vychozi = {}) = 0;
    virtual void zapis(const QString& klic, const QString& hodnota) = 0;
};

// The store on QSettings: an INI file per user, organisation and application both
// the application name.
class QSettingsUloziste : public UlozisteNastaveni {
public:
    explicit QSettingsUloziste(const QString& nazevAplikace);
    QString cti(const QString& klic, const QString& vychozi = {}) override;
    void zapis(const QString& klic, const QString& hodnota) override;
    QString soubor() const { return settings_.fileName(); }

private:
    QSettings settings_;
};

// The application name: the running executable's file name without its extension.
QString nazevAplikace();

namespace nastaveni {

inline const char* const vychoziTextRadku = "Fakturujeme Vám úroky z prodlení dle výpočtu";

// Writes the first-run values, "Hotovo" last, unless "Hotovo" is already set.
void prvniSpusteni(UlozisteNastaveni& u);

// Fills the settings cache at start-up; an empty rounding mode becomes "NE".
void nactiCache(UlozisteNastaveni& u, ModPromenne& mp);

} // namespace nastaveni
