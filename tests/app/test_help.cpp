#include "OknoNapovedy.h"
#include "Podokno.h"
#include "ZakonnaSazba.h"

#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

TEST(Help, EveryContextNumberOpensItsTopicInTheCompiledHelpFile) {
    OknoNapovedy okno;
    ASSERT_TRUE(okno.otevri(souborNapovedy(KALVION_BUILD_DIR)));
    const std::pair<int, const char*> temata[] = {
        {50, "historie.html"},  {60, "menu-vypocty.html"}, {70, "jednotlivy.html"},      {80, "postupny.html"},
        {90, "nastaveni.html"}, {100, "menu-zpracovani.html"}, {110, "faktura.html"}, {120, "zakonny-urok.html"},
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
