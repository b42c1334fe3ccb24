// The per-user settings store: section "Settings" under the application name (the
// executable's file name), the first-run values and the start-up cache.
#pragma once

#include "ModPromenne.h"

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class UlozisteNastaveni {
public:
    virtual ~UlozisteNastaveni() = default;
    // The stored text, the default when the key is missing.
    virtual QString cti(const QString& klic, const QString& vychozi = {}) = 0;
    // Error 75 naming the file when the value could not be stored.
    virtual void zapis(const QString& klic, const QString& hodnota) = 0;
};

// The store on QSettings: an INI file per user, organisation and application both
// the application name. A file saved in the Windows encoding (cp1250) is read as such;
// a file that does not parse is never written over, so what it holds is not lost.
class QSettingsUloziste : public UlozisteNastaveni {
public:
    explicit QSettingsUloziste(const QString& nazevAplikace);
    ~QSettingsUloziste() override;
    QString cti(const QString& klic, const QString& vychozi = {}) override;
    void zapis(const QString& klic, const QString& hodnota) override;
    QString soubor() const { return settings_->fileName(); }

private:
    std::unique_ptr<QSettings> settings_;
    bool nelzePrepsat_ = false;
};

// The user's home from the password database; nothing when it has none.
std::optional<QString> domovZDatabazeHesel();
// With HOME unset the settings would land in /.config at the root: the home comes from
// the password database instead. False when the user has no home to keep settings in.
bool zajistiDomov(const std::function<std::optional<QString>()>& zDatabaze = domovZDatabazeHesel);
inline const char* const textBezDomova = "Nelze zjistit domovskou složku uživatele, nastavení programu by nebylo kam uložit.\r\n"
                                         "Nastavte proměnnou HOME a spusťte program znovu.";

// The application name: the running executable's file name without its extension.
QString nazevAplikace();

namespace nastaveni {

inline const char* const vychoziTextRadku = "Fakturujeme Vám úroky z prodlení dle výpočtu";

// Writes the first-run values, "Hotovo" last, unless "Hotovo" is already set.
void prvniSpusteni(UlozisteNastaveni& u);

// Fills the settings cache at start-up; an empty rounding mode becomes "NE".
void nactiCache(UlozisteNastaveni& u, ModPromenne& mp);

} // namespace nastaveni
