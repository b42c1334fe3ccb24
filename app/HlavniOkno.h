// What a child window needs of the main window: the status line for its hints,
// the area that holds the child windows, and the calculation windows it reaches.
#pragma once

#include "Dokument.h"
#include "ObsahVyzvy.h"
#include "PodkladyFaktury.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QMdiArea;
class QWidget;

// The help topics of the reminder and the pre-action notice.
inline constexpr int temaUpominky = 150, temaPredzalobniVyzvy = 160;

// What the print and invoice commands say while the calculation has nothing to print.
inline constexpr char textNeniDokoncen[] = "Výpočet ještě není dokončen, nelze tisknout";

// A calculation window as the main window's commands reach it.
class VypocetniOkno {
public:
    virtual ~VypocetniOkno() = default;
    // Arms the window's one-shot print step tmrTiskVypoctu.
    virtual void spustTiskVypoctu() = 0;
    // The report text that the copy command puts on the clipboard.
    virtual QString textReportu() const = 0;
    // The same as the clipboard takes it: the report unless the window pastes it otherwise.
    virtual QString textSchranky() const { return textReportu(); }
    // Closes the window (opening the other calculation window closes this one).
    virtual void zavri() = 0;
    virtual PodkladyFaktury podkladyFaktury() = 0;
    // What the user typed into the penalty invoice of this calculation, kept with it.
    virtual kalvion::dokument::Faktura fakturaVypoctu() const { return {}; }
    virtual void zmenFakturuVypoctu(const kalvion::dokument::Faktura&) {}
    // The calculation's statement sets the payments off in the consumer's order
    // (§ 1932 odst. 2 o. z.): the debtor is a consumer.
    virtual bool vyuctovanoSpotrebiteli() const { return false; }
    // The statement the calculation shows, by its order and day; none before one is made.
    virtual std::optional<std::pair<kalvion::Zapocteni, kalvion::Date>> vyuctovaniVypoctu() const { return {}; }
    // The receivables of the calculation as they stand on keDni, with the compensation
    // claimed or not, for a reminder or a pre-action notice.
    virtual std::vector<kalvion::PohledavkaVyzvy> pohledavkyVyzvy(kalvion::Date keDni, bool naklady) {
        static_cast<void>(keDni), static_cast<void>(naklady);
        return {};
    }
};

// The batch calculation window: the commands act on it while it is the calculation
// window the user worked in last.
class HromadneOkno : public virtual VypocetniOkno {
public:
    // Some row has its figures: there is something to print or copy.
    virtual bool maVysledek() const = 0;
    // Opens the penalty invoice of the listed invoices (or says why not).
    virtual void vystavFakturu() = 0;
};

// A window that shows what the settings or the rate files give.
class SledujeNastaveni {
public:
    virtual ~SledujeNastaveni() = default;
    // The settings cache or a rate file changed: the window takes them at once and
    // recomputes what it shows.
    virtual void prevezmiNastaveni() = 0;
};

// A window whose edits are stored only on a command: before it closes (the program's
// exit too) it asks about the edits not stored.
class PtaSeNaZmeny {
public:
    virtual ~PtaSeNaZmeny() = default;
    // False for "Storno" or a store that failed: the window and the program stay open.
    virtual bool pustZmeny() = 0;
};

class HlavniOkno {
public:
    virtual ~HlavniOkno() = default;
    virtual void zobrazNapovedu(const QString& hint) = 0; // lblMSG
    virtual QMdiArea* oblast() = 0;
    // Shows a child window in the area, at its top left corner, and activates it.
    virtual void zobrazPodokno(QWidget* okno) = 0;
    // Calculation windows announce themselves when they open and close.
    virtual void prihlasVypocet(bool jednotlivy, VypocetniOkno* okno) = 0;
    virtual void odhlasVypocet(VypocetniOkno* okno) = 0;
    virtual void prihlasHromadny(HromadneOkno* okno) = 0;
    // Closes the open calculation window of that kind, if any.
    virtual void zavriVypocet(bool jednotlivy) = 0;
    virtual VypocetniOkno* vypocet(bool jednotlivy) = 0;
    // The batch window, while it is open.
    virtual HromadneOkno* hromadny() = 0;
    // A calculation was saved into the file or opened from it: the menu lists the last ones.
    virtual void souborVypoctu(const QString& cesta) = 0;
    // The settings or a rate file changed: every open window that shows them takes them.
    virtual void nastaveniZmenena() {}
    // Opens the window of a reminder or a pre-action notice of that calculation.
    virtual void vystavVyzvu(VypocetniOkno& zdroj, kalvion::DruhVyzvy druh) {
        static_cast<void>(zdroj), static_cast<void>(druh);
    }
};
