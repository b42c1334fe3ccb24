// The unsaved work of the open calculations, kept every 30 s in the user's data folder,
// and offered back when the program ended without it being saved or discarded (a
// crash, a kill, a power cut): "Obnovit neuložený výpočet z <čas>?".
#pragma once

#include "Aplikace.h"
#include "Dokument.h"
#include "Timer.h"

#include <functional>
#include <memory>
#include <vector>

class ZakladVypoctu;

class UschovaPrace {
public:
    static constexpr int intervalMs = 30000;

    // okna: the open calculation windows; otevri: a fresh window of that kind (after the
    // open ones that must give way have asked), nothing when it cannot open.
    UschovaPrace(Aplikace& app, kalvion::TimerService& casovace, std::function<std::vector<ZakladVypoctu*>()> okna,
                 std::function<ZakladVypoctu*(kalvion::dokument::Druh)> otevri);
    ~UschovaPrace();

    // The kept work of each changed window written again, that of the others let go.
    void tmrUschova_Timer();
    // The window's work written into its copy at once; false (nothing told) when it cannot be.
    bool uschovej(ZakladVypoctu& okno);
    // Each kept work found at the start offered back, a file that cannot be read moved aside.
    void tmrObnova_Timer();

private:
    Aplikace& app_;
    std::function<std::vector<ZakladVypoctu*>()> okna_;
    std::function<ZakladVypoctu*(kalvion::dokument::Druh)> otevri_;
    std::unique_ptr<kalvion::OneShotTimer> tmrUschova_, tmrObnova_;
    bool chybaOhlasena_ = false;
};
