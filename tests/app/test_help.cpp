#include "OknoNapovedy.h"
#include "Podokno.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Help, EveryContextNumberOpensItsTopicInTheCompiledHelpFile) {
    OknoNapovedy okno;
    ASSERT_TRUE(okno.otevri(souborNapovedy(KALVION_BUILD_DIR)));
    const std::pair<int, const char*> temata[] = {
        {50, "historie.html"},  {60, "menu-vypocty.html"}, {70, "jednotlivy.html"},      {80, "postupny.html"},
        {90, "nastaveni.html"}, {100, "menu-zpracovani.html"}, {110, "faktura.html"}, {0, "index.html"}};
    for (auto [tema, soubor] : temata) {
        ASSERT_TRUE(okno.ukaz(tema)) << tema;
        EXPECT_TRUE(okno.soucasnaAdresa().toString().endsWith(soubor)) << okno.soucasnaAdresa().toString().toStdString();
        EXPECT_GT(okno.soucasnyText().size(), 200) << tema;
    }
    okno.ukaz(70);
    EXPECT_TRUE(okno.soucasnyText().contains("Dle Repo sazby ČNB"));
    EXPECT_FALSE(okno.ukaz(12345));
}

TEST(Help, AMissingHelpFileCannotBeShown) {
    QTemporaryDir dir;
    OknoNapovedy okno;
    EXPECT_FALSE(okno.otevri(souborNapovedy(dir.path())));
    EXPECT_FALSE(okno.ukaz(70));
}
