/*
 * Keeps a copy of the changed work of each calculation kind and offers it back at the next start.
 * One timer rewrites or discards the copies every 30 s, the other runs once after the start and
 * goes through the copies it finds. Both, like uschovej(), take the path from souborUschovy() by
 * kind, so there is one copy per kind, not per window. The windows themselves are reached only
 * through the two callbacks given to the constructor.
 */
#include "Uschova.h"

#include "OknoVypoctu.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "RuntimeError.h"
#include "Sluzby.h"
#include "SouborVypoctu.h"
#include "TextForms.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;
using namespace kalvion;

namespace {
const char* const modul = "frmMenu";
const dokument::Druh druhy[] = {dokument::Druh::Jednotlivy, dokument::Druh::Postupny, dokument::Druh::Hromadny};
} // namespace

// The timer handlers capture this and app is held by reference, so the object must stay at one
// address and app must outlive it. The timer service is used only here.
UschovaPrace::UschovaPrace(Aplikace& app, TimerService& casovace, std::function<std::vector<ZakladVypoctu*>()> okna,
                           std::function<ZakladVypoctu*(dokument::Druh)> otevri)
    : app_(app), okna_(std::move(okna)), otevri_(std::move(otevri)) {
    tmrUschova_ = casovace.createTimer("tmrUschova");
    tmrUschova_->setHandler([this] { tmrUschova_Timer(); });
    tmrObnova_ = casovace.createTimer("tmrObnova");
    tmrObnova_->setHandler([this] { tmrObnova_Timer(); });
    // Without a data folder neither timer is started, so no work is kept and none is offered.
    if (app_.slozkaDat.isEmpty()) return;
    // The offer waits until the main window stands on the screen.
    tmrObnova_->start(0);
    tmrUschova_->start(intervalMs);
}

UschovaPrace::~UschovaPrace() = default;

void UschovaPrace::tmrUschova_Timer() {
    // The timer fires once per start, so it is armed again first: whatever happens further down,
    // the next round comes.
    tmrUschova_->start(intervalMs);
    bool selhalo = false;
    for (dokument::Druh druh : druhy) {
        ZakladVypoctu* okno = nullptr;
        for (ZakladVypoctu* z : okna_())
            if (z->druhVypoctu() == druh) okno = z;
        // No window of the kind, or one without changes: an older copy is discarded, or the next
        // start would offer work that is already saved or given up.
        if (!okno || !okno->zmeneno()) {
            zahodUschovu(app_, druh);
            continue;
        }
        dokument::Dokument d = okno->dokument();
        // The copy carries the path of the user's own file, which tmrObnova_Timer() later hands
        // back to the window.
        d.soubor = okno->soubor().toStdString();
        try {
            zapisVypocet(souborUschovy(app_, druh), d);
        } catch (const RuntimeError& e) {
            // Told once until a later write succeeds: the same box every 30 s would stop the user's work.
            if (!chybaOhlasena_ && !selhalo) ukazChybu(app_.sluzby, e, "tmrUschova_Timer", modul);
            selhalo = true;
        }
    }
    // The flag takes the result of the whole round. Two kinds failing in one round give one box, a
    // failure in the next round gives none, and after a round without failure the next failure is
    // told again.
    chybaOhlasena_ = selhalo;
}

// Does not ask whether the window has changes; frmMenu::closeEvent checks that before the call,
// and on false lets the window ask the user.
bool UschovaPrace::uschovej(ZakladVypoctu& okno) {
    if (app_.slozkaDat.isEmpty()) return false;
    dokument::Dokument d = okno.dokument();
    d.soubor = okno.soubor().toStdString();
    try {
        zapisVypocet(souborUschovy(app_, okno.druhVypoctu()), d);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

void UschovaPrace::tmrObnova_Timer() {
    for (dokument::Druh druh : druhy) {
        const QString soubor = souborUschovy(app_, druh);
        if (soubor.isEmpty() || !QFileInfo::exists(soubor)) continue;
        dokument::Dokument d;
        try {
            d = ctiVypocet(soubor);
            // Thrown into the handler just below, so a readable file of another kind is put aside
            // like a damaged one.
            if (dokument::druh(d) != druh) throw dokument::Chyba("Soubor patří jinému výpočtu");
        } catch (const dokument::Chyba& e) {
            const QString kam = odlozPoskozeny(soubor);
            app_.sluzby.zprava("Neuložený výpočet nelze obnovit: " + std::string(e.what()) + "\r\nSoubor zůstal jako " +
                                   (kam.isEmpty() ? soubor : kam).toStdString(),
                               Ikona::Kriticka);
            continue;
        } catch (const RuntimeError& e) {
            // Here the reading itself failed, which does not show the content to be bad, so the
            // file is not moved aside.
            ukazChybu(app_.sluzby, e, "tmrObnova_Timer", modul);
            continue;
        }
        QDateTime kdy = QDateTime::fromString(q(d.ulozeno), Qt::ISODate);
        // A missing or malformed time in the document gives way to the time the file was last
        // changed.
        if (!kdy.isValid()) kdy = QFileInfo(soubor).lastModified();
        const QTime t = kdy.time();
        const std::string cas =
            textDatum(naDatum(kdy.date()), app_.rs) + " " + textCasu(t.hour(), t.minute(), t.second(), app_.rs);
        if (app_.sluzby.otazka(q("Obnovit neuložený výpočet z " + cas + "?"), false) != Sluzby::Odpoved::Ano) {
            // Declined: the work is let go, as "Ne" lets it go when a window closes.
            QFile::remove(soubor);
            continue;
        }
        zachytChyby(app_.sluzby, "tmrObnova_Timer", modul, [&] {
            // The window may be refused, for example when an open one does not give way; then
            // nothing is loaded.
            if (ZakladVypoctu* okno = otevri_(druh)) okno->otevriDokument(d, q(d.soubor), true);
        });
    }
}
