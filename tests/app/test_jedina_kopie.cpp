// One program per user and home folder: a second start hands over to the running copy.
#include "Cekani.h"
#include "JedinaKopie.h"
#include "Prostredi.h"
#include "frmMenu.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The program as a user's session starts it, with a home of the test's own.
struct Spusteni {
    explicit Spusteni(const QTemporaryDir& domov) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", domov.path());
        env.insert("XDG_CONFIG_HOME", domov.path() + "/.config");
        env.insert("XDG_DATA_HOME", domov.path() + "/.local/share");
        env.insert("XDG_RUNTIME_DIR", domov.path() + "/run");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        proces.setProcessEnvironment(env);
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start(KALVION_PROGRAM, {});
    }
    ~Spusteni() {
        if (proces.state() != QProcess::NotRunning) {
            proces.kill();
            proces.waitForFinished();
        }
    }
    // Just started, a process is still starting, and has not ended either.
    bool bezi() const { return proces.state() != QProcess::NotRunning; }
    QProcess proces;
};

// The running copy listens in the user's runtime folder.
bool nasloucha(const QTemporaryDir& domov) {
    return !QDir(domov.path() + "/run").entryList({"kalvion-*"}, QDir::System).isEmpty();
}

} // namespace

TEST(JedinaKopie, ASecondStartHandsOverAndTheMinimisedMainWindowComesForward) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString adresa = dir.path() + "/kalvion-zkouska";
    Prostredi p;
    frmMenu hlavni(p.app);
    hlavni.showMinimized();
    ASSERT_TRUE(hlavni.isMinimized());
    ASSERT_FALSE(hlavni.isActiveWindow());
    auto prvni = std::make_unique<JedinaKopie>(adresa);
    ASSERT_EQ(prvni->spust(), JedinaKopie::Vysledek::Prvni);
    QObject::connect(prvni.get(), &JedinaKopie::vyzva, &hlavni, [&] { ukazVpredu(&hlavni); });
    QSignalSpy vyzvy(prvni.get(), &JedinaKopie::vyzva);
    // A copy that has run for hours still holds its place.
    QFile zamek(adresa + ".lock");
    ASSERT_TRUE(zamek.open(QIODevice::ReadWrite));
    ASSERT_TRUE(zamek.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
    zamek.close();

    JedinaKopie druha(adresa);
    EXPECT_EQ(druha.spust(), JedinaKopie::Vysledek::Predano);
    POCKEJ_NA(vyzvy.size() == 1);
    POCKEJ_NA(!hlavni.isMinimized() && hlavni.isActiveWindow());

    // The program ends: the next start is the first again.
    prvni.reset();
    JedinaKopie treti(adresa);
    EXPECT_EQ(treti.spust(), JedinaKopie::Vysledek::Prvni);
    hlavni.close();
}

TEST(JedinaKopie, TheProgramStartedAgainEndsAndAStartAfterTheFirstWasKilledRuns) {
    QTemporaryDir domov;
    ASSERT_TRUE(domov.isValid());
    ASSERT_TRUE(QDir().mkpath(domov.path() + "/run"));
    QFile::setPermissions(domov.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    Spusteni prvni(domov);
    ASSERT_TRUE(prvni.proces.waitForStarted());
    POCKEJ_NA_MS(nasloucha(domov), 10000);
    Spusteni druha(domov);
    POCKEJ_NA_MS(!druha.bezi(), 10000);
    EXPECT_EQ(druha.proces.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(druha.proces.exitCode(), 0);
    EXPECT_TRUE(prvni.bezi()) << "the first copy goes on";

    // A copy killed leaves its lock and socket behind; the next start takes its place.
    prvni.proces.kill();
    ASSERT_TRUE(prvni.proces.waitForFinished());
    Spusteni treti(domov);
    ASSERT_TRUE(treti.proces.waitForStarted());
    QTest::qWait(1500);
    EXPECT_TRUE(treti.bezi());
    Spusteni ctvrta(domov);
    POCKEJ_NA_MS(!ctvrta.bezi(), 10000);
    EXPECT_EQ(ctvrta.proces.exitCode(), 0) << "the third copy listens in its turn";
    EXPECT_TRUE(treti.bezi());
}
