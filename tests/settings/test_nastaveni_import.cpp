// Importing the ČNB's own history files through the settings window.
#include "DruhySazby.h"
#include "HistorieCnb.h"
#include "HistorieSazeb.h"
#include "JednotlivyVypocet.h"
#include "Nastaveni.h"
#include "OknoTest.h"
#include "PlnyDisk.h"
#include "frmJednotlivy.h"
#include "frmMenu.h"
#include "frmHromadny.h"
#include "frmPostupny.h"
#include "PoleDatumu.h"
#include "frmNastaveni.h"
#include "ModelHromadny.h"

#include <QAction>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using kalvion::Ikona;

// A file that can't be opened gives a marker text, not an empty array, so a comparison tells a
// file that isn't there from one that is empty.
QByteArray obsah(const QString& cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return "(chybí)";
    return f.readAll();
}

// Works with three temporary folders: the program folder with copies of both rate files, the
// parent of the user's data folder, and the place of downloads. SetUp leaves the settings window
// open in okno, where the helpers look up their widgets.
struct ImportTest : OknoTest {
    std::unique_ptr<Prostredi> prostredi() override {
        EXPECT_TRUE(program.isValid() && data.isValid() && stazene.isValid());
        auto prostredi = Prostredi::sVlastniSlozkou(program, {"repo.dat", "cnb.dat"});
        // The path points at a subfolder that does not exist yet. A test that needs it beforehand
        // makes it with mkpath; otherwise an import that falls back to it has to create it.
        prostredi->app.slozkaDat = slozkaDat;
        nastaveni::prvniSpusteni(prostredi->nastaveni);
        return prostredi;
    }
    void SetUp() override {
        OknoTest::SetUp();
        // The files are imported on the day they were downloaded, after 1 January 2027
        // has begun, on the day of the change of the repo history in February.
        p->sluzby.dnesek = QDate(2027, 2, 5);
        // The openers have to be in place before Ctrl+N is sent, since the key press opens the
        // settings window through the one registered here.
        hlavni->setOtvirac(frmMenu::Okno::Nastaveni, [this] { otevriNastaveni(p->app, *hlavni); });
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [this] { otevriJednotlivy(p->app, *hlavni); });
        QTest::keyClick(hlavni.get(), Qt::Key_N, Qt::ControlModifier);
        okno = podokno<frmNastaveni>();
        ASSERT_TRUE(okno);
    }
    template <class T = QWidget>
    T* prvek(const char* jmeno) {
        // Looks inside the settings window, so a widget of the same name in another open window,
        // such as cmdPridat of the progressive calculation, is not taken by mistake.
        return OknoTest::prvek<T>(okno, QString::fromLatin1(jmeno));
    }
    // A file as the user saved it from the ČNB's pages.
    QString stazeny(const QString& jmeno, const std::string& text) {
        const QString cesta = stazene.path() + u'/' + jmeno;
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes by length, not up to a terminating zero, because the UTF-16 case holds zero
        // bytes. The file is closed when f goes out of scope, before the import opens it.
        f.write(text.data(), static_cast<qint64>(text.size()));
        return cesta;
    }
    // Picks the file in the page's "Načíst ze souboru ČNB…" dialog.
    void nacti(int stranka, const std::optional<QString>& soubor) {
        // Page 2 is the discount table; any other number is taken as the repo page. The page is
        // switched first, so that its import button is showing.
        QTest::mouseClick(prvek<QPushButton>(stranka == 2 ? "optFramy(2)" : "optFramy(3)"), Qt::LeftButton);
        auto* tlacitko = prvek<QPushButton>(stranka == 2 ? "cmdNacistCnb" : "cmdNacistRepo");
        EXPECT_EQ(tlacitko->text(), "Načíst ze souboru ČNB…");
        // The answer must be set before the click, because the click is what asks for it.
        // std::nullopt plays a cancelled dialog.
        p->sluzby.vybranySoubor = soubor;
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    }
    std::string popis(const char* jmeno) { return prvek<QLabel>(jmeno)->text().toStdString(); }

    QTemporaryDir program, data, stazene;
    // Initialised from data.path(), so it has to stay declared after data: members are built in
    // the order of declaration.
    const QString slozkaDat = data.path() + "/Kalvion";
    frmNastaveni* okno = nullptr;
};

// The shipped repo history, but the change of 19 June 2026 was to 3,25, and a change
// came in February 2027, which decides only the half-year from 1 July 2027.
const std::string repoHistorie = std::string(kalvion::hlavickaRepo) + "\r\n" + [] {
    std::string h = kalvion::test::repoZDat;
    // 13 is the length of "20260619|3,75": eight digits, the bar and four characters of rate. If
    // the shipped data no longer held that row, find would give npos and replace would throw while
    // the constants are being set up, before a test starts.
    h.replace(h.find("20260619|3,75"), 13, "20260619|3,25");
    return h + "20270205|3,00";
}();

// The shipped discount history with the change of 12 March 1999 that the shipped
// file lacks.
const std::string diskontHistorie = "\xEF\xBB\xBF" + std::string(kalvion::hlavickaDiskont) + "\n" + [] {
    std::string h = kalvion::test::diskontZDat;
    h.insert(h.find("20040625"), "19990312|6,00\n");
    return h;
}();

} // namespace

// Follows one history through the confirmation, the written file, the refreshed list, a repeated
// import and a calculation. The logs of p->sluzby grow from step to step unless cleared.
TEST_F(ImportTest, TheRepoHistoryIsConfirmedThenWrittenIntoAWritableProgramFolder) {
    // The expected file is made from these bytes, which also proves that the import leaves the
    // rows it does not name exactly as they were.
    const QByteArray dodany = obsah(program.path() + "/repo.dat");
    QTest::mouseClick(prvek<QPushButton>("optFramy(3)"), Qt::LeftButton);
    EXPECT_EQ(popis("lblSouborRepo"), "Soubor: " + program.path().toStdString() + "/repo.dat\nNejnovější řádek: 1.7.2026");

    nacti(3, stazeny("vyvoj_repo_historie.txt", repoHistorie));
    ASSERT_EQ(p->sluzby.vyberySouboru.size(), 1u);
    EXPECT_EQ(p->sluzby.vyberySouboru[0].first, "Načíst ze souboru ČNB");
    EXPECT_EQ(p->sluzby.vyberySouboru[0].second, "Soubory ČNB (*.txt);;Všechny soubory (*)");
    ASSERT_EQ(p->sluzby.potvrzeni.size(), 1);
    // repo.dat holds the rate in force on the first day of each half-year. The change of 19.6.2026
    // to 3,25 therefore alters the row of 1.7.2026 and, still in force on 1.1.2027, adds that row
    // too; the change of 5.2.2027 came after 1 January and has no row until 1.7.2027.
    EXPECT_EQ(p->sluzby.potvrzeni[0].toStdString(), "Změny souboru repo.dat:\n\n"
                                                    "Přidané řádky (1):\n"
                                                    "  1.1.2027  3,25\n"
                                                    "\n"
                                                    "Změněné řádky (1):\n"
                                                    "  1.7.2026  3,75 → 3,25\n"
                                                    "\n"
                                                    "Změna sazby ze dne 5.2.2027 se použije pro prodlení, která "
                                                    "začnou od 1.7.2027; soubor načtěte znovu po tomto dni\n");
    EXPECT_TRUE(p->sluzby.zpravy.empty());

    QByteArray ocekavany = dodany;
    ocekavany.replace("01072026 3,75", "01072026 3,25");
    ocekavany += "01012027 3,25\r\n";
    EXPECT_EQ(obsah(program.path() + "/repo.dat"), ocekavany);
    EXPECT_FALSE(QFileInfo::exists(slozkaDat + "/repo.dat"));
    EXPECT_EQ(QDir(program.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left behind";
    auto* lstRepo = prvek<QListWidget>("lstRepo");
    // 44 shipped half-years and the added one. The last column is the repo rate + 7 points with
    // trailing zeros dropped: 3,25 gives 10,25 and 3,50 gives 10,5.
    ASSERT_EQ(lstRepo->count(), 45);
    EXPECT_EQ(lstRepo->item(44)->text(), "1.1.2027\t\t 3,25\t\t10,25");
    EXPECT_EQ(lstRepo->item(43)->text(), "1.7.2026\t\t 3,25\t\t10,25");
    EXPECT_EQ(lstRepo->item(42)->text(), "1.1.2026\t\t 3,50\t\t10,5");
    EXPECT_EQ(lstRepo->currentRow(), 44);
    EXPECT_EQ(popis("lblSouborRepo"), "Soubor: " + program.path().toStdString() + "/repo.dat\nNejnovější řádek: 1.1.2027");

    // The same history again changes no row and asks nothing: it tells of the waiting change.
    nacti(3, stazene.path() + "/vyvoj_repo_historie.txt");
    EXPECT_EQ(p->sluzby.potvrzeni.size(), 1);
    ASSERT_EQ(p->sluzby.zpravy.size(), 1u);
    EXPECT_EQ(p->sluzby.zpravy[0].text, "Změna sazby ze dne 5.2.2027 se použije pro prodlení, která začnou od 1.7.2027; "
                                        "soubor načtěte znovu po tomto dni");
    EXPECT_EQ(p->sluzby.zpravy[0].ikona, Ikona::Informace);
    EXPECT_EQ(obsah(program.path() + "/repo.dat"), ocekavany);
    // Without the February change the same rows are no change at all.
    std::string bezUnora = repoHistorie;
    bezUnora.erase(bezUnora.find("20270205|3,00"));
    p->sluzby.zpravy.clear();
    nacti(3, stazeny("bez_unora.txt", bezUnora));
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Soubor bez_unora.txt nepřináší žádnou změnu sazeb."});
    EXPECT_EQ(obsah(program.path() + "/repo.dat"), ocekavany);

    // A delay that began in the second half of 2026 bears the corrected repo rate + 8.
    auto* j = jednotlivyVypocet(*hlavni, QDate(2026, 7, 31), QDate(2026, 8, 31), "10000");
    ASSERT_TRUE(j);
    j->findChild<QComboBox*>("cboDruhSazby")->setCurrentIndex(kalvion::pozice::Zakonny);
    EXPECT_EQ(j->findChild<QLineEdit*>("txtVyseSazby")->text(), "11,25");
}

// The import tries the program folder first, falls back to the data folder when it cannot write
// there, and gives up with error 75 when there is no fallback. Once a file lies in the data
// folder, it is the one that is read and replaced.
TEST_F(ImportTest, AReadOnlyProgramFolderSendsTheFileToTheUsersDataFolderWhichTheCalculationReads) {
    const QByteArray dodany = obsah(program.path() + "/cnb.dat");
    {
        // The lock lasts to the end of this block. It is tried out at once because some accounts,
        // such as root on Linux, write in spite of the permissions, and the failures further down
        // would then be hard to explain.
        BezZapisu zamceno(program.path());
        ASSERT_FALSE(QFile(program.path() + "/zkouska").open(QIODevice::WriteOnly)) << "the folder is still writable";
        const QString soubor = stazeny("vyvoj_diskontni_historie.txt", diskontHistorie);

        // With no data folder known, the file has nowhere to go.
        p->app.slozkaDat.clear();
        nacti(2, soubor);
        ASSERT_EQ(p->sluzby.zpravy.size(), 1u);
        EXPECT_EQ(p->sluzby.zpravy[0].text,
                  "Chyba 75 (Chyba přístupu k cestě nebo souboru) v proceduře\r\n(cmdNacistCnb_Click) of (frmNastaveni).\r\n"
                  "Soubor " + program.path().toStdString() + "/cnb.dat nelze zapsat, sazby zůstávají beze změny.");
        EXPECT_EQ(obsah(program.path() + "/cnb.dat"), dodany);

        p->app.slozkaDat = slozkaDat;
        p->sluzby.zpravy.clear();
        p->sluzby.potvrzeni.clear();
        nacti(2, soubor);
        ASSERT_EQ(p->sluzby.potvrzeni.size(), 1);
        // A row runs to the day before the next one begins, so the new row of 12.3.1999 ends on
        // 24.6.2004, before the row of 25.6.2004. The interest is twice the discount rate: 6,00
        // gives 12,00. The first gap is filled by the longer row of 10.6.1993, the second by the
        // new row.
        EXPECT_EQ(p->sluzby.potvrzeni[0].toStdString(),
                  "Změny souboru cnb.dat:\n\n"
                  "Přidané řádky (1):\n"
                  "  12.3.1999  do 24.6.2004, diskont 6,00, úrok 12,00\n"
                  "\n"
                  "Změněné řádky (1):\n"
                  "  10.6.1993  do 31.12.1993, diskont 8,00, úrok 16,00 → do 22.12.1998, diskont 8,00, úrok 16,00\n"
                  "\n"
                  "Doplněné mezery (2):\n"
                  "  1.1.1994–22.12.1998\n"
                  "  12.3.1999–24.6.2004\n");
        EXPECT_TRUE(p->sluzby.zpravy.empty());
    }
    EXPECT_EQ(obsah(program.path() + "/cnb.dat"), dodany);
    QByteArray ocekavany = dodany;
    ocekavany.replace("10.6.1993          31.12.1993", "10.6.1993          22.12.1998");
    // Puts the new row in front of the one of 25.6.2004 by repeating the matched text at the end.
    // The blanks belong to the fixed columns and must match exactly.
    ocekavany.replace("25.6.2004 ", "12.3.1999          24.6.2004           6,00                 12,00\r\n25.6.2004 ");
    EXPECT_EQ(obsah(slozkaDat + "/cnb.dat"), ocekavany);
    EXPECT_EQ(popis("lblSouborCnb"), "Soubor: " + slozkaDat.toStdString() + "/cnb.dat\nNejnovější řádek: 19.6.2026");
    auto* od = prvek<QListWidget>("lstCnb(0)");
    ASSERT_EQ(od->count(), 50);
    EXPECT_EQ(od->item(3)->text(), "12.3.1999          ");
    EXPECT_EQ(prvek<QListWidget>("lstCnb(3)")->item(3)->text(), " 12,00");

    // A delay that began in the former gap now has its statutory rate.
    auto* j = jednotlivyVypocet(*hlavni, QDate(2001, 6, 1), QDate(2001, 7, 1), "10000");
    ASSERT_TRUE(j);
    j->findChild<QComboBox*>("cboDruhSazby")->setCurrentIndex(kalvion::pozice::Diskontni);
    EXPECT_EQ(j->findChild<QLineEdit*>("txtVyseSazby")->text(), "12");
    // 10 000 × 12 % × 30 / 365 = 98,63, up to the next 10 haléřů as the stored rounding says.
    EXPECT_EQ(j->findChild<QLabel*>("lblPenale")->text().toStdString(), "98,70\u00A0Kč");

    // The file in the data folder is the one read first, so the next import replaces it
    // there even though the program folder can be written again.
    nacti(2, stazeny("novejsi.txt", diskontHistorie + "20261105|2,50\n"));
    EXPECT_EQ(obsah(program.path() + "/cnb.dat"), dodany);
    // The appended change closes the row of 19.6.2026 at 4.11.2026, the day before it, and becomes
    // the last row with a blank end date; 2 × 2,50 = 5,00.
    EXPECT_TRUE(obsah(slozkaDat + "/cnb.dat").endsWith("19.6.2026          4.11.2026           2,75                 5,50\r\n"
                                                        "5.11.2026                              2,50                 5,00\r\n"));
}

TEST_F(ImportTest, ARefusedOrCancelledImportLeavesBothFilesUntouched) {
    ASSERT_TRUE(QDir().mkpath(slozkaDat));
    ASSERT_TRUE(QFile::copy(program.path() + "/cnb.dat", slozkaDat + "/cnb.dat"));
    const QStringList soubory = {program.path() + "/repo.dat", program.path() + "/cnb.dat", slozkaDat + "/cnb.dat"};
    std::vector<QByteArray> pred;
    for (const auto& f : soubory) pred.push_back(obsah(f));

    const struct {
        int stranka;
        const char* jmeno;
        std::string text;
        std::string zprava;
    } odmitnute[] = {
        {3, "vyvoj_repo_historie.txt", "<!DOCTYPE html>\n<html><head><title>Stránka nenalezena</title></head></html>\n",
         "řádek 1: stránka HTML, ne soubor sazeb ČNB"},
        {3, "vyvoj_diskontni_historie.txt", diskontHistorie,
         "řádek 1: soubor diskontní sazby, očekáván soubor repo sazby"},
        {2, "vyvoj_lombardni_historie.txt", "PLATNA_OD|CNB_LOMBARDNI_SAZBA_V_%\r\n19951208|14,00\r\n",
         "řádek 1: soubor lombardní sazby, ne repo ani diskontní sazby"},
        {2, "dvakrat.txt", diskontHistorie + "20261105|2,50\n20261105|2,25\n", "řádek 53: datum 20261105 se opakuje"},
        {2, "velky.txt", std::string(kalvion::hlavickaDiskont) + "\n" + std::string(2 * 1024 * 1024, '9'),
         "řádek 1: soubor je větší než 1 MB"},
        {3, "unicode.txt", [] {
             const QString text = QString::fromUtf8(std::string(kalvion::hlavickaRepo) + "\r\n20250509|3,50\r\n");
             // utf16() gives the units in the byte order of the machine, so the FF FE mark fits a
             // little-endian one. Each unit takes two bytes, hence the size() * 2 in the next
             // statement.
             const QByteArray utf16("\xFF\xFE", 2);
             return (utf16 + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)).toStdString();
         }(),
         "řádek 1: soubor v kódování UTF-16, uložte jej jako UTF-8"},
        {3, "dlouhy_radek.txt", std::string(kalvion::hlavickaRepo) + "\n20250509;3,50;" + std::string(100000, 'x') + "\n",
         "řádek 2: očekáváno RRRRMMDD|sazba, je „20250509;3,50;xxxxxxxxxxxxxxxxxxxxxxxxxx…“"},
        {2, "pred1990.txt", std::string(kalvion::hlavickaDiskont) + "\n19891201|4,00\n19930101|8,00\n",
         "řádek 2: nepravděpodobné datum „19891201“, sazby ČNB začínají rokem 1990"},
        {3, "zitra.txt", std::string(kalvion::hlavickaRepo) + "\n20250509|3,50\n20270206|3,00\n",
         "řádek 3: nepravděpodobné datum „20270206“, pozdější než dnešek"},
        {3, "sazba.txt", std::string(kalvion::hlavickaRepo) + "\n20250509|350,00\n",
         "řádek 2: nepravděpodobná sazba „350,00“, mimo 0–100 %"},
        {3, "denni.txt", std::string(kalvion::hlavickaRepo) + "\n" + [] {
             // A change every day from 1.1.2000, as a generated file would have it.
             std::string t;
             for (QDate d(2000, 1, 1); d < QDate(2002, 12, 31); d = d.addDays(1))
                 t += d.toString("yyyyMMdd").toStdString() + "|3,50\n";
             return t;
         }(),
         "řádek 1002: nepravděpodobný počet změn sazby, více než 1 000"},
    };
    for (const auto& o : odmitnute) {
        SCOPED_TRACE(o.jmeno);
        p->sluzby.zpravy.clear();
        nacti(o.stranka, stazeny(o.jmeno, o.text));
        ASSERT_EQ(p->sluzby.zpravy.size(), 1u);
        EXPECT_EQ(p->sluzby.zpravy[0].text,
                  "Soubor " + std::string(o.jmeno) + " nelze načíst:\r\n" + o.zprava + "\r\nSazby zůstávají beze změny.");
        EXPECT_EQ(p->sluzby.zpravy[0].ikona, Ikona::Kriticka);
    }
    EXPECT_TRUE(p->sluzby.potvrzeni.isEmpty()) << "nothing refused reaches the confirmation";

    // Cancelling the file dialog, then "Zrušit" in the confirmation.
    p->sluzby.zpravy.clear();
    nacti(2, std::nullopt);
    p->sluzby.potvrdit = false;
    nacti(3, stazeny("vyvoj_repo_historie.txt", repoHistorie));
    nacti(2, stazeny("vyvoj_diskontni_historie.txt", diskontHistorie));
    // The two valid files ask once each; the cancelled file dialog asks nothing. Backing out is
    // not an error, so no message follows.
    EXPECT_EQ(p->sluzby.potvrzeni.size(), 2);
    EXPECT_TRUE(p->sluzby.zpravy.empty());

    for (int i = 0; i < soubory.size(); ++i) EXPECT_EQ(obsah(soubory[i]), pred[i]) << soubory[i].toStdString();
    EXPECT_FALSE(QFileInfo::exists(slozkaDat + "/repo.dat"));
    EXPECT_EQ(QDir(slozkaDat).entryList(QDir::Files), QStringList{"cnb.dat"});
    EXPECT_EQ(prvek<QListWidget>("lstRepo")->count(), 44);
}

TEST_F(ImportTest, AFileThatCannotBeWrittenWholeIsNamedAndTheRatesStayAsTheyWere) {
    ASSERT_TRUE(QDir().mkpath(slozkaDat));
    const QString vProgramu = program.path() + "/repo.dat", vDatech = slozkaDat + "/repo.dat";
    const QByteArray dodany = obsah(vProgramu);
    const QString soubor = stazeny("vyvoj_repo_historie.txt", repoHistorie);
    const struct {
        const char* pripad;
        // The flags choose the faults of a case; jmenovany is the path the message has to name.
        // With a data folder known it is the one there, because the program folder is tried first.
        bool plnyDisk, programJenProCteni, dataJenProCteni, slozkaDatZnama;
        QString jmenovany;
    } pripady[] = {
        {"a full disk and no data folder", true, false, false, false, vProgramu},
        {"a full disk under both folders, the last one tried named", true, false, false, true, vDatech},
        {"both folders read-only", false, true, true, true, vDatech},
        {"a read-only program folder and no data folder", false, true, false, false, vProgramu},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        p->sluzby.zpravy.clear();
        p->app.slozkaDat = c.slozkaDatZnama ? slozkaDat : QString();
        {
            // std::optional sets up just the faults the case asks for, and the end of the block
            // lifts them before the checks look at the folders. The underscore keeps program
            // visible as the fixture's folder in the emplace call.
            std::optional<BezZapisu> program_, data_;
            if (c.programJenProCteni) program_.emplace(program.path());
            if (c.dataJenProCteni) data_.emplace(slozkaDat);
            std::optional<PlnyDisk> plny;
            if (c.plnyDisk) plny.emplace();
            nacti(3, soubor);
        }
        EXPECT_EQ(zpravy(), std::vector<std::string>{"Chyba 75 (Chyba přístupu k cestě nebo souboru) v proceduře\r\n"
                                                     "(cmdNacistRepo_Click) of (frmNastaveni).\r\n"
                                                     "Soubor " + c.jmenovany.toStdString() +
                                                     " nelze zapsat, sazby zůstávají beze změny."});
        EXPECT_EQ(obsah(vProgramu), dodany);
        EXPECT_FALSE(QFileInfo::exists(vDatech));
        EXPECT_EQ(QDir(program.path()).entryList(QDir::Files), (QStringList{"cnb.dat", "repo.dat"}))
            << "no part-written file is left behind";
        EXPECT_TRUE(QDir(slozkaDat).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(prvek<QListWidget>("lstRepo")->count(), 44);
    }
}

TEST_F(ImportTest, TheOpenCalculationsComputeWithTheImportedRatesAtOnce) {
    // A table of the batch window, kept from an earlier run: one invoice whose delay
    // began in the second half of 2026, by the statutory kind.
    ASSERT_TRUE(QDir().mkpath(slozkaDat));
    QFile tabulka(slozkaDat + "/hromadny-vypocet.csv");
    ASSERT_TRUE(tabulka.open(QIODevice::WriteOnly));
    tabulka.write("oznaceni;castka;splatnost;zaplaceno\nFV-1;10000;31.7.2026;31.8.2026\n");
    // Closed before the window opens, so that the text has left the buffer and can be read.
    tabulka.close();
    hlavni->setOtvirac(frmMenu::Okno::Hromadny, [this] { otevriHromadny(p->app, *hlavni, {}); });
    hlavni->findChild<QAction*>("mnuHromadnyVypocet")->trigger();
    auto* hromadny = podokno<frmHromadny>();
    ASSERT_TRUE(hromadny);
    auto sazbaRadku = [&] {
        return hromadny->model().index(0, ModelHromadny::SazbaRocne).data().toString().toStdString();
    };
    EXPECT_EQ(sazbaRadku(), "11,75") << "the shipped repo rate of 1.7.2026, 3,75, + 8";

    auto* j = jednotlivyVypocet(*hlavni, QDate(2026, 7, 31), QDate(2026, 8, 31), "10000");
    ASSERT_TRUE(j);
    j->findChild<QComboBox*>("cboDruhSazby")->setCurrentIndex(kalvion::pozice::Zakonny);
    // Both pointers are kept across the import: the checks after it read the very widgets that
    // were open, not those of a new window.
    auto* sazba = j->findChild<QLineEdit*>("txtVyseSazby");
    auto* penale = j->findChild<QLabel*>("lblPenale");
    EXPECT_EQ(sazba->text(), "11,75");
    // 10 000 × 11,75 % × 31 / 365 = 99,79…, up to the next 10 haléřů.
    EXPECT_EQ(penale->text().toStdString(), "99,80\u00A0Kč");

    nacti(3, stazeny("vyvoj_repo_historie.txt", repoHistorie));
    ASSERT_EQ(p->sluzby.potvrzeni.size(), 1);
    // 10 000 × 11,25 % × 31 / 365 = 95,54…
    EXPECT_EQ(sazba->text(), "11,25") << "the open window, untouched, has the corrected rate";
    EXPECT_EQ(penale->text().toStdString(), "95,60\u00A0Kč");
    EXPECT_EQ(sazbaRadku(), "11,25");
    EXPECT_EQ(hromadny->model().index(0, ModelHromadny::Urok).data().toString().toStdString(), "95,60\u00A0Kč");
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

// The size alone has to decide: reading first and measuring afterwards would give the same message
// but fail the check of the time.
TEST_F(ImportTest, AFileOverOneMegabyteIsRefusedBeforeAnyOfItIsRead) {
    // 300 MB of zeros that take no room on the disk, but seconds to read.
    const QString cesta = stazene.path() + "/vyvoj_repo_historie.txt";
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The header is a valid one, so the first line gives no other reason to refuse the file.
        f.write(kalvion::hlavickaRepo.data(), static_cast<qint64>(kalvion::hlavickaRepo.size()));
        ASSERT_TRUE(f.resize(300LL * 1024 * 1024));
    }
    QElapsedTimer cas;
    cas.start();
    nacti(3, cesta);
    EXPECT_LT(cas.elapsed(), 100) << "at once";
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Soubor vyvoj_repo_historie.txt nelze načíst:\r\n"
                                                 "řádek 1: soubor je větší než 1 MB\r\nSazby zůstávají beze změny."});
}

// Records one payment in a progressive calculation, imports the changed history and expects the
// interest of that payment to be worked out again while the entry fields keep their texts.
TEST_F(ImportTest, AnOpenProgressiveCalculationTakesItsRecordedPaymentsAgainOnTheImportedRates) {
    hlavni->setOtvirac(frmMenu::Okno::Postupny, [this] { otevriPostupny(p->app, *hlavni); });
    hlavni->findChild<QAction*>("mnuPostupnyVypocet")->trigger();
    auto* o = podokno<frmPostupny>();
    ASSERT_TRUE(o);
    napis(OknoTest::prvek<QLineEdit>(o, QStringLiteral("txtData(0)")), "10000");
    napisDatum(OknoTest::prvek<PoleDatumu>(o, QStringLiteral("dtpSplatnost")), QDate(2026, 7, 31));
    OknoTest::prvek<QComboBox>(o, QStringLiteral("cboDruhSazby"))->setCurrentIndex(kalvion::pozice::Zakonny);
    napis(OknoTest::prvek<QLineEdit>(o, QStringLiteral("txtData(1)")), "4000");
    napisDatum(OknoTest::prvek<PoleDatumu>(o, QStringLiteral("dtpZaplaceni")), QDate(2026, 8, 31));
    QTest::mouseClick(OknoTest::prvek<QPushButton>(o, QStringLiteral("cmdPridat")), Qt::LeftButton);
    ASSERT_EQ(o->vypocet().List1.size(), 1u);
    // A copy, since the window's own list changes with the import.
    const auto pred = o->vypocet().List4;
    const QString rozepsana = OknoTest::prvek<QLineEdit>(o, QStringLiteral("txtData(1)"))->text();
    const QString zbyva = OknoTest::prvek<QLineEdit>(o, QStringLiteral("txtData(0)"))->text();

    nacti(3, stazeny("vyvoj_repo_historie.txt", repoHistorie));
    ASSERT_EQ(p->sluzby.potvrzeni.size(), 1);
    POCKEJ_NA(o->vypocet().List1.size() == 1u);
    // 4 000 × 11,25 % × 31 / 365 = 38,21…, up to the next 10 haléřů; 11,75 % gave 39,92…, 40 as listed.
    EXPECT_EQ(pred, std::vector<std::string>{"40"});
    EXPECT_EQ(o->vypocet().List4, std::vector<std::string>{"38,3"});
    // One date, so the payment took the place of its earlier entry and was not added a second
    // time.
    EXPECT_EQ(o->vypocet().List2, std::vector<std::string>{"31.8.2026"});
    EXPECT_NE(o->textReportu().indexOf(QStringLiteral("11,25")), -1) << o->textReportu().toStdString();
    EXPECT_EQ(OknoTest::prvek<QLineEdit>(o, QStringLiteral("txtData(0)"))->text(), zbyva) << "the balance as it stood";
    EXPECT_EQ(OknoTest::prvek<QLineEdit>(o, QStringLiteral("txtData(1)"))->text(), rozepsana);
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}
