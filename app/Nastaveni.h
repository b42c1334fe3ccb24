// The per-user settings store: section "Settings" under the application name (the
// executable's file name), the first-run values and the start-up cache.
#pragma once

#include "ModPromenne.h"
#include "VyuctovaniDluhu.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class UlozisteNastaveni {
public:
    using Hodnoty = std::vector<std::pair<QString, QString>>;
    virtual ~UlozisteNastaveni() = default;
    // The stored text, the default when the key is missing.
    virtual QString cti(const QString& klic, const QString& vychozi = {}) = 0;
    // Stores the values together: all of them or none. Error 75 naming the file when the
    // file could not take them.
    virtual void zapisNaraz(const Hodnoty& hodnoty) = 0;
    void zapis(const QString& klic, const QString& hodnota) { zapisNaraz({{klic, hodnota}}); }
};

// The store in Qt's INI format: a file per user, organisation and application both the
// application name. Reading writes nothing, so the command line may read beside the
// program. A write takes the file as it is on the disk at that moment, so another copy's
// change of other keys stays, and replaces it whole. A file saved in the Windows encoding
// (cp1250) is read as such and stored in UTF-8 with the next change; a file that does not
// parse is never written over, so what it holds is not lost. What could not be stored is
// kept for this run and goes into the next write.
class QSettingsUloziste : public UlozisteNastaveni {
public:
    explicit QSettingsUloziste(const QString& nazevAplikace);
    ~QSettingsUloziste() override;
    QString cti(const QString& klic, const QString& vychozi = {}) override;
    void zapisNaraz(const Hodnoty& hodnoty) override;
    QString soubor() const { return soubor_; }

private:
    QString soubor_;
    QVariantMap hodnoty_;   // the file as read, and what this run could not store yet
    QVariantMap neulozene_; // what the file has not taken yet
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
// The creditor's words of a reminder until the settings give others.
inline const char* const vychoziTextUpominky =
    "dovolujeme si Vás upozornit, že podle našeho účetnictví nemáte uhrazeny níže uvedené pohledávky, "
    "jejichž splatnost již uplynula. Žádáme Vás o jejich úhradu spolu s úrokem z prodlení ve lhůtě uvedené "
    "níže. Pokud jste mezitím zaplatili, považujte prosím tuto upomínku za bezpředmětnou.";

// The order of setting off partial payments that a new calculation starts with: the key
// and its values ("jistina" when missing or unknown), as the command line names them too.
inline const char* const klicZapocteni = "Zapocteni";
inline const char* const hodnotyZapocteni[3] = {"jistina", "1932", "spotrebitel"};
kalvion::Zapocteni zapocteni(const QString& hodnota);

// Writes the first-run values in one write, "Hotovo" last, unless "Hotovo" is already set.
void prvniSpusteni(UlozisteNastaveni& u);

// Fills the settings cache at start-up; an empty rounding mode becomes "NE".
void nactiCache(UlozisteNastaveni& u, ModPromenne& mp);

} // namespace nastaveni
