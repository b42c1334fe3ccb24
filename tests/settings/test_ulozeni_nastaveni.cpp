// The settings window over the real settings file: nothing the user types is lost
// without a word, and a file the program cannot read whole is never written over.
#include "Nastaveni.h"
#include "PlnyDisk.h"
#include "Prostredi.h"
#include "frmMenu.h"
#include "frmNastaveni.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringEncoder>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test works in a temporary folder of its own. Members are destroyed in reverse order of
// declaration: the main window first, then app, then the store, and the folder last, so none of
// them outlives what it was built from.
struct SouborNastaveniTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // setPath is static and holds for QSettings objects created after the call, so it has to
        // come before spust() makes the store.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        ASSERT_TRUE(QDir().mkpath(dir.path() + "/Kalvion"));
    }
    QString cesta() const { return dir.path() + "/Kalvion/Kalvion.ini"; }
    // Replaces the whole file. The QFile closes when the function returns, so the bytes are
    // written before the next spust() or pouzij(). A failed assertion leaves this helper, not the
    // calling test.
    void zapisSoubor(const QByteArray& obsah) {
        QFile f(cesta());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(obsah);
    }
    // Returns the raw bytes without decoding, so a change of encoding counts as a difference. A
    // file that cannot be opened gives the same result as an empty one.
    QByteArray obsahSouboru() const {
        QFile f(cesta());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The program as it starts: the store on the file, the main window, the settings window.
    void spust() {
        uloziste = std::make_unique<QSettingsUloziste>("Kalvion");
        app = std::make_unique<Aplikace>(Aplikace{p.mp, p.sluzby, p.rs, *uloziste, p.slozkaProgramu});
        hlavni = std::make_unique<frmMenu>(*app);
        hlavni->show();
        otevriNastaveni(*app, *hlavni);
        // The window is a child of hlavni and goes with it. After hlavni.reset() neither okno nor
        // pole() may be used until the next spust().
        okno = hlavni->findChild<frmNastaveni*>("frmNastaveni");
        ASSERT_TRUE(okno);
    }
    QLineEdit* pole(const char* jmeno) { return okno->findChild<QLineEdit*>(jmeno); }
    void pouzij() { QTest::mouseClick(okno->findChild<QPushButton*>("cmdPouzit"), Qt::LeftButton); }
    std::vector<std::string> zpravy() const {
        std::vector<std::string> v;
        for (const auto& z : p.sluzby.zpravy) v.push_back(z.text);
        return v;
    }

    QTemporaryDir dir;
    Prostredi p;
    std::unique_ptr<QSettingsUloziste> uloziste;
    std::unique_ptr<Aplikace> app;
    std::unique_ptr<frmMenu> hlavni;
    frmNastaveni* okno = nullptr;
};

// The shared beginning of a refused save. A failed write adds "Soubor nastavení: " and the path; a
// file not read whole adds the path without the colon, then "nelze přečíst".
const std::string nelzeZapsat = "Chyba 75 (Chyba přístupu k cestě nebo souboru) v proceduře\r\n(cmdPouzit_Click) of (frmNastaveni).\r\n";

} // namespace

TEST_F(SouborNastaveniTest, AStoreThatCannotBeWrittenIsReportedAndTheEntriesStayInTheWindow) {
    zapisSoubor("[Settings]\nHotovo=Ano\nNazev=Stará firma\nZaokrouhlit=NE\n");
    spust();
    // With no message at the start, the list compared after pouzij() holds what that click said.
    EXPECT_TRUE(zpravy().empty());
    // The file goes away and a folder of its name takes its place: no write can succeed.
    ASSERT_TRUE(QFile::remove(cesta()));
    ASSERT_TRUE(QDir().mkdir(cesta()));
    pole("txtfields(0)")->setFocus();
    QTest::keyClicks(pole("txtfields(0)"), " a syn");
    pouzij();
    EXPECT_EQ(zpravy(), std::vector<std::string>{nelzeZapsat + "Soubor nastavení: " + cesta().toStdString()})
        << "no promise of the next start";
    EXPECT_EQ(pole("txtfields(0)")->text(), "Stará firma a syn");
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(SouborNastaveniTest, AFileInTheWindowsEncodingIsReadWithItsCzechLetters) {
    // In windows-1250 these accented letters are single bytes that do not form valid UTF-8, so a
    // reader that assumed UTF-8 would lose them.
    QStringEncoder cp1250("windows-1250");
    ASSERT_TRUE(cp1250.isValid());
    zapisSoubor(cp1250.encode(QString("[Settings]\nHotovo=Ano\nNazev=Účetní kancelář Nováková\nObec=Žďár nad Sázavou\n"
                                      "Zaokrouhlit=koruny\n")));
    const QByteArray puvodni = obsahSouboru();
    spust();
    EXPECT_TRUE(zpravy().empty());
    EXPECT_EQ(pole("txtfields(0)")->text(), "Účetní kancelář Nováková");
    EXPECT_EQ(pole("txtfields(3)")->text(), "Žďár nad Sázavou");
    EXPECT_EQ(obsahSouboru(), puvodni) << "reading writes nothing, so kalvion-urok beside the program only reads";
    // Field 4 is the ICO entry. Name and town are left alone, yet the checks below expect them in
    // UTF-8, so saving converts the untouched lines as well.
    pole("txtfields(4)")->setFocus();
    QTest::keyClicks(pole("txtfields(4)"), "25596641");
    pouzij();
    ASSERT_EQ(zpravy().size(), 1u);
    EXPECT_EQ(zpravy()[0], "Nastavení bylo uloženo");
    const QByteArray obsah = obsahSouboru();
    EXPECT_TRUE(obsah.contains("Nazev=Účetní kancelář Nováková")) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains("Obec=Žďár nad Sázavou")) << obsah.toStdString();
    // These three bytes are U+FFFD in UTF-8, which a decoder puts in place of bytes it cannot
    // read.
    EXPECT_FALSE(obsah.contains("\xEF\xBF\xBD")) << "no replacement characters";
}

TEST_F(SouborNastaveniTest, AFileThatDoesNotParseIsNeverRewritten) {
    // The second section header lacks its closing bracket. The name before it is still loaded, as
    // "Firma" growing into "Firma s.r.o." shows.
    const QByteArray obsah("[Settings]\nHotovo=Ano\nNazev=Firma\n[Pokazeny oddil\nObec=Brno\n");
    zapisSoubor(obsah);
    spust();
    pole("txtfields(0)")->setFocus();
    QTest::keyClicks(pole("txtfields(0)"), " s.r.o.");
    pouzij();
    EXPECT_EQ(zpravy(), std::vector<std::string>{nelzeZapsat + "Soubor nastavení " + cesta().toStdString() +
                                                 " nelze přečíst, změny se neukládají"});
    EXPECT_EQ(pole("txtfields(0)")->text(), "Firma s.r.o.");
    // QSettings writes pending changes when it is destroyed, so window and store are both released
    // before the last comparison; an earlier check would miss such a late write.
    hlavni.reset();
    uloziste.reset();
    EXPECT_EQ(obsahSouboru(), obsah) << "the file is as it was, also after the program ends";
}

TEST_F(SouborNastaveniTest, AFullDiskOrAReadOnlyFolderKeepsTheFileAsItWasAndTheEntriesInTheWindow) {
    // The long lines take the content past the 256 bytes left free in the full-disk case.
    const QByteArray obsah("[Settings]\nHotovo=Ano\nNazev=Stará firma\nObec=Brno\nZaokrouhlit=NE\n"
                           "Rejstrik=Zapsána v obchodním rejstříku vedeném Krajským soudem v Brně, oddíl C, vložka 1234\n"
                           "Dovetek0=Děkujeme za včasnou úhradu a těšíme se na další spolupráci.\n"
                           "Dovetek1=Úroky z prodlení podle nařízení vlády č. 351/2013 Sb.\n");
    for (bool plny : {true, false}) {
        SCOPED_TRACE(plny ? "a full disk" : "a read-only folder");
        zapisSoubor(obsah);
        p.sluzby.zpravy.clear();
        spust();
        pole("txtfields(0)")->setFocus();
        QTest::keyClicks(pole("txtfields(0)"), " a syn");
        {
            // Both objects end with this block, so reading the file back, listing the folder and
            // the next zapisSoubor() run after they are gone.
            std::optional<PlnyDisk> disk;
            std::optional<BezZapisu> slozka;
            // Room left for a small file such as a lock, not for the settings.
            if (plny) disk.emplace(256);
            else slozka.emplace(dir.path() + "/Kalvion");
            pouzij();
        }
        EXPECT_EQ(zpravy(), std::vector<std::string>{nelzeZapsat + "Soubor nastavení: " + cesta().toStdString()});
        EXPECT_EQ(obsahSouboru(), obsah);
        // The Hidden filter also lists leftovers whose names begin with a dot.
        EXPECT_EQ(QDir(dir.path() + "/Kalvion").entryList(QDir::Files | QDir::Hidden), QStringList{"Kalvion.ini"})
            << "no part-written file is left behind";
        EXPECT_EQ(pole("txtfields(0)")->text(), "Stará firma a syn");
        // spust() replaces app before hlavni, so the old window has to go before the second pass.
        hlavni.reset();
    }
}

TEST_F(SouborNastaveniTest, UseStoresOnlyTheFieldsChangedInTheWindowSoAnotherCopysChangeSurvives) {
    zapisSoubor("[Settings]\nHotovo=Ano\nNazev=Stará firma\nObec=Brno\nICO=123\nZaokrouhlit=NE\n");
    spust();
    // Another copy of the program stores its own change of another field meanwhile.
    zapisSoubor("[Settings]\nHotovo=Ano\nNazev=Stará firma\nObec=Olomouc\nICO=456\nZaokrouhlit=koruny\n");
    pole("txtfields(0)")->setFocus();
    QTest::keyClicks(pole("txtfields(0)"), " a syn");
    pole("txtfields(4)")->setFocus();
    // 123 becomes 12 and then 123 again. The entry is compared with the value loaded, not with
    // whether it was typed into, so the 456 stored meanwhile stays.
    QTest::keyClick(pole("txtfields(4)"), Qt::Key_Backspace);
    QTest::keyClicks(pole("txtfields(4)"), "3");
    pouzij();
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Nastavení bylo uloženo"});
    // Window and store are gone before a separate QSettings reads the file by its path.
    hlavni.reset();
    uloziste.reset();
    QSettings ulozene(cesta(), QSettings::IniFormat);
    EXPECT_EQ(ulozene.value("Settings/Nazev").toString(), "Stará firma a syn");
    EXPECT_EQ(ulozene.value("Settings/Obec").toString(), "Olomouc");
    EXPECT_EQ(ulozene.value("Settings/Zaokrouhlit").toString(), "koruny");
    EXPECT_EQ(ulozene.value("Settings/ICO").toString(), "456") << "typed back as it was loaded: no change of the user's";
    EXPECT_FALSE(ulozene.contains("Settings/Ulice")) << "a field left alone is not written";
}
