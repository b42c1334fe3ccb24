// The fixture of every window test: one program's state with recording services, its
// main window shown and active, controls found by name, typing key by key, the recorded
// messages and printouts, and the wait for the repo kind's deferred steps. Its TearDown
// closes the main window as the user's exit does and fails a test after which a child
// window or a top-level window is still open.
#pragma once

#include "Cekani.h"
#include "Podokno.h"
#include "Prostredi.h"
#include "frmMenu.h"

#include <QDate>
#include <QMdiArea>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class PoleDatumu;

struct OknoTest : ::testing::Test {
    void SetUp() override;
    void TearDown() override;

    // The program's state, given before SetUp runs; the build folder's files by default.
    virtual std::unique_ptr<Prostredi> prostredi() { return std::make_unique<Prostredi>(); }
    // The main window's own timers (the kept unsaved work); the event loop's by default.
    virtual kalvion::TimerService* casovaceHlavnihoOkna() { return nullptr; }

    // The open child window of that kind, as the main window's commands find it.
    template <class Okno>
    Okno* podokno() {
        return otevrenePodokno<Okno>(hlavni->oblast());
    }
    template <class T = QWidget>
    T* prvek(const QObject* kde, const QString& jmeno) {
        auto* w = kde ? kde->findChild<T*>(jmeno) : nullptr;
        EXPECT_TRUE(w) << jmeno.toStdString();
        return w;
    }
    void spust(const char* akce); // triggers the main window's menu command of that name
    // Types text key by key into the control, which gets the focus first; Czech letters too.
    void napis(QWidget* pole, const QString& text);
    // Types text key by key wherever the focus is, as the user goes on typing; a tab moves on.
    void piste(const QString& text);
    // Types over the date a field shows as a user does: into the field, Ctrl+A, then the
    // text key by key; the field hands a date on at its last digit.
    void napisDatum(PoleDatumu* pole, const QString& text);
    // The date in the field's short form, which the field must then hold.
    void napisDatum(PoleDatumu* pole, QDate datum);
    // Both dates of a calculation window, in the order that never passes through a payment
    // made before the due date.
    void napisData(const QObject* okno, QDate splatnost, QDate zaplaceni);
    std::vector<std::string> zpravy() const;
    std::vector<std::string> radkyTisku(std::size_t i = 0) const;

    // Waits until the window's repo request has run through the engine's step and the
    // window's own tmrRepo.
    template <class Okno>
    void pockejNaRepo(Okno* okno) {
        ASSERT_TRUE(okno);
        auto* tmrRepo = okno->template findChild<QTimer*>(QStringLiteral("tmrRepo"));
        ASSERT_TRUE(tmrRepo);
        POCKEJ_NA(okno->repoEngine() && okno->repoEngine()->obdobiHotova() && !tmrRepo->isActive() &&
                  !okno->repoEngine()->casovac().isActive());
    }

    std::unique_ptr<Prostredi> p;
    std::unique_ptr<frmMenu> hlavni;
};
