#include "Cekani.h"
#include "OknoNapovedy.h"
#include "Podokno.h"
#include "QtSluzby.h"
#include "ZakonnaSazba.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(Help, EveryContextNumberOpensItsTopicInTheCompiledHelpFile) {
    OknoNapovedy okno;
    ASSERT_TRUE(okno.otevri(souborNapovedy(KALVION_BUILD_DIR)));
    const std::pair<int, const char*> temata[] = {
        {50, "historie.html"},  {60, "menu-vypocty.html"}, {70, "jednotlivy.html"},      {80, "postupny.html"},
        {90, "nastaveni.html"}, {100, "menu-zpracovani.html"}, {110, "faktura.html"}, {120, "zakonny-urok.html"},
        {130, "hromadny.html"}, {150, "upominka.html"}, {160, "predzalobni-vyzva.html"},
        {0, "index.html"}};
    for (auto [tema, soubor] : temata) {
        ASSERT_TRUE(okno.ukaz(tema)) << tema;
        EXPECT_TRUE(okno.soucasnaAdresa().toString().endsWith(soubor)) << okno.soucasnaAdresa().toString().toStdString();
        EXPECT_GT(okno.soucasnyText().size(), 200) << tema;
    }
    okno.ukaz(70);
    EXPECT_TRUE(okno.soucasnyText().contains("Dle Repo sazby ČNB"));
    EXPECT_FALSE(okno.ukaz(12345));
}

TEST(Help, TheStatutoryKindsTopicQuotesTheProgramsRefusalsAndTheRepoKindPointsToIt) {
    OknoNapovedy okno;
    ASSERT_TRUE(okno.otevri(souborNapovedy(KALVION_BUILD_DIR)));
    ASSERT_TRUE(okno.ukaz(120));
    const QString text = okno.soucasnyText().simplified();
    for (std::string_view hlaseni : {kalvion::zakonna::PredRokem1994, kalvion::zakonna::DiskontniNeznama,
                                     kalvion::zakonna::RepoNeznama})
        EXPECT_TRUE(text.contains(QString::fromUtf8(hlaseni.data(), static_cast<qsizetype>(hlaseni.size()))))
            << hlaseni;
    EXPECT_TRUE(text.contains("22 437,67 Kč"));

    // the topic of the repo kind sends a delay from 1.7.2010 on to the statutory kind, by a link
    auto* prohlizec = okno.findChild<QTextBrowser*>("txtNapoveda");
    ASSERT_NE(prohlizec, nullptr);
    const QUrl tema = okno.soucasnaAdresa();
    prohlizec->setSource(tema.resolved(QUrl("sazby.html")));
    const QString sazby = okno.soucasnyText().simplified();
    EXPECT_TRUE(sazby.contains(QString::fromUtf8(kalvion::zakonna::ZvolteZakonny.data(),
                                                 static_cast<qsizetype>(kalvion::zakonna::ZvolteZakonny.size()))));
    EXPECT_TRUE(prohlizec->toHtml().contains("href=\"zakonny-urok.html\""));
}

TEST(Help, AMissingHelpFileCannotBeShown) {
    QTemporaryDir dir;
    OknoNapovedy okno;
    EXPECT_FALSE(okno.otevri(souborNapovedy(dir.path())));
    EXPECT_FALSE(okno.ukaz(70));
}


TEST(Help, TheWindowShowsContentsIndexAndFullTextSearchAndEscapeClosesIt) {
    // The search index lives in the user's cache, shared with the other help tests running beside.
    OknoNapovedy okno;
    ASSERT_TRUE(okno.otevri(souborNapovedy(KALVION_BUILD_DIR)));
    okno.show();
    auto* panely = okno.findChild<QTabWidget*>("panelyNapovedy");
    ASSERT_TRUE(panely);
    ASSERT_EQ(panely->count(), 3);
    EXPECT_EQ(panely->tabText(0), "&Obsah");
    EXPECT_EQ(panely->tabText(1), "&Rejstřík");
    EXPECT_EQ(panely->tabText(2), "&Hledat");

    auto* obsah = okno.findChild<QHelpContentWidget*>("obsahNapovedy");
    ASSERT_TRUE(obsah);
    POCKEJ_NA(obsah->model()->rowCount() > 0);
    const QModelIndex koren = obsah->model()->index(0, 0);
    EXPECT_EQ(koren.data().toString(), "Nápověda programu Kalvion");
    QStringList kapitoly;
    for (int i = 0; i < obsah->model()->rowCount(koren); ++i) kapitoly << obsah->model()->index(i, 0, koren).data().toString();
    EXPECT_EQ(kapitoly, (QStringList{"Nabídka Výpočty", "Nabídka Zpracování", "Sazby a zákonná úprava",
                                     "Zaokrouhlení úroku", "Historie verzí"}));
    emit obsah->linkActivated(okno.engine()->contentModel()->contentItemAt(obsah->model()->index(4, 0, koren))->url());
    EXPECT_TRUE(okno.soucasnaAdresa().toString().endsWith("historie.html"));

    auto* index = okno.findChild<QHelpIndexWidget*>("rejstrikNapovedy");
    ASSERT_TRUE(index);
    POCKEJ_NA(index->model()->rowCount() > 10);
    auto* hledat = okno.findChild<QLineEdit*>("hledatVRejstriku");
    QTest::keyClicks(hledat, "Repo sazba");
    POCKEJ_NA(index->model()->rowCount() >= 1);
    EXPECT_EQ(index->model()->index(0, 0).data().toString(), "Repo sazba ČNB");
    index->setCurrentIndex(index->model()->index(0, 0));
    QTest::keyClick(hledat, Qt::Key_Return);
    EXPECT_TRUE(okno.soucasnaAdresa().toString().endsWith("sazby.html")) << okno.soucasnaAdresa().toString().toStdString();

    QHelpSearchEngine* vyhledavac = okno.engine()->searchEngine();
    // The index may still be being written, by this copy or another: until then a search finds nothing.
    QSignalSpy hotovo(vyhledavac, &QHelpSearchEngine::searchingFinished);
    POCKEJ_NA_MS([&] {
        hotovo.clear();
        vyhledavac->search("zaokrouhlení");
        return hotovo.wait(1000) && hotovo[0][0].toInt() > 0;
    }(), 10000);
    QStringList nalezene;
    for (const auto& v : vyhledavac->searchResults(0, vyhledavac->searchResultCount())) nalezene << v.url().fileName();
    EXPECT_TRUE(nalezene.contains("zaokrouhleni.html")) << nalezene.join(" ").toStdString();

    QTest::keyClick(okno.findChild<QTextBrowser*>("txtNapoveda"), Qt::Key_Escape);
    EXPECT_FALSE(okno.isVisible());
}

// Copies of the program opening the help at once share the user's collection in the cache:
// each of them, started on a fresh cache, shows every topic and finds by full-text search.
TEST(Help, CopiesOpeningTheHelpAtOnceOnAFreshCacheAllShowTopicsAndSearch) {
    QTemporaryDir domov;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert("HOME", domov.path());
    std::vector<std::unique_ptr<QProcess>> kopie;
    for (int i = 0; i < 8; ++i) {
        auto& p = kopie.emplace_back(std::make_unique<QProcess>());
        p->setProcessEnvironment(prostredi);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=Help.EveryContextNumberOpensItsTopicInTheCompiledHelpFile:"
                  "Help.TheWindowShowsContentsIndexAndFullTextSearchAndEscapeClosesIt"});
    }
    for (auto& p : kopie) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

// The program opens the help while its splash waits: a copy finds its topics at once, and
// never waits for another copy that is making the user's collection, nor settles for the
// shipped one without search; its first showing then opens the help as ever.
TEST(Help, OpenedAheadItShowsTopicsButNeverWaitsForAnotherCopyMakingTheCollection) {
    QTemporaryDir cache;
    const QByteArray cacheUzivatele = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    // A cache of this test's own: the tests' shared one may be locked by another test's copies.
    QStandardPaths::setTestModeEnabled(false);
    const QString soubor = souborNapovedy(KALVION_BUILD_DIR);
    {
        const QString kolekce = OknoNapovedy::kolekceUzivatele(soubor);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(kolekce).absolutePath()));
        QLockFile jinaKopie(kolekce + ".lock");
        ASSERT_TRUE(jinaKopie.tryLock(0));
        OknoNapovedy okno;
        EXPECT_FALSE(okno.priprav(soubor));
        EXPECT_EQ(okno.engine(), nullptr);
        EXPECT_FALSE(okno.ukaz(80));
    }
    OknoNapovedy okno;
    ASSERT_TRUE(okno.priprav(soubor));
    ASSERT_TRUE(okno.ukaz(80));
    EXPECT_EQ(okno.soucasnaAdresa().fileName(), "postupny.html");
    EXPECT_TRUE(okno.soucasnyText().contains("Postupný výpočet"));
    // what was laid out ahead is no page the user saw: nothing to go back to
    auto* prohlizec = okno.findChild<QTextBrowser*>("txtNapoveda");
    ASSERT_TRUE(prohlizec);
    EXPECT_FALSE(prohlizec->isBackwardAvailable());
    EXPECT_TRUE(okno.engine()->searchEngine());
    qputenv("XDG_CACHE_HOME", cacheUzivatele);
    QStandardPaths::setTestModeEnabled(true);
}

// The page laid out ahead while the splash shows is none the user saw: whichever topic is
// shown first, contents or another, the way back starts there, as in a help never opened ahead.
TEST(Help, OpenedAheadTheFirstTopicShownStartsItsHistory) {
    QTemporaryDir cache;
    const QByteArray cacheUzivatele = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    // A cache of this test's own: the tests' shared one may be locked by another test's copies.
    QStandardPaths::setTestModeEnabled(false);
    const QString soubor = souborNapovedy(KALVION_BUILD_DIR);
    for (auto [tema, stranka] : {std::pair{0, "index.html"}, {80, "postupny.html"}}) {
        for (bool predem : {true, false}) {
            OknoNapovedy okno;
            ASSERT_TRUE(predem ? okno.priprav(soubor) : okno.otevri(soubor));
            auto* prohlizec = okno.findChild<QTextBrowser*>("txtNapoveda");
            ASSERT_TRUE(prohlizec);
            ASSERT_TRUE(okno.ukaz(tema));
            EXPECT_EQ(okno.soucasnaAdresa().fileName(), stranka) << predem;
            EXPECT_FALSE(prohlizec->isBackwardAvailable()) << tema << predem;
            ASSERT_TRUE(okno.ukaz(120));
            ASSERT_TRUE(prohlizec->isBackwardAvailable());
            prohlizec->backward();
            EXPECT_EQ(okno.soucasnaAdresa().fileName(), stranka) << predem;
            EXPECT_FALSE(prohlizec->isBackwardAvailable()) << tema << predem;
            EXPECT_TRUE(okno.soucasnyText().size() > 200);
        }
    }
    qputenv("XDG_CACHE_HOME", cacheUzivatele);
    QStandardPaths::setTestModeEnabled(true);
}

// Opened ahead of the main window, the help window is the main window's once there is one.
TEST(Help, TheHelpOpenedAheadShowsAsTheMainWindowsHelpWindow) {
    const QString soubor = souborNapovedy(KALVION_BUILD_DIR);
    QtSluzby sluzby;
    sluzby.pripravNapovedu(soubor);
    QWidget hlavni;
    sluzby.setHlavniOkno(&hlavni);
    auto* okno = hlavni.findChild<OknoNapovedy*>();
    ASSERT_TRUE(okno);
    EXPECT_FALSE(okno->isVisible());
    ASSERT_TRUE(sluzby.napoveda(soubor, 80));
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->isWindow());
    EXPECT_EQ(okno->soucasnaAdresa().fileName(), "postupny.html");
    EXPECT_TRUE(okno->soucasnyText().contains("Postupný výpočet"));
    sluzby.zavriNapovedu();
    EXPECT_FALSE(okno->isVisible());
}
