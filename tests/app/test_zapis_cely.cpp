// The one writer of the program's files: whole or not at all, whatever the disk answers.
#include "PlnyDisk.h"
#include "RuntimeError.h"
#include "ZapisCely.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A file that cannot be opened reads as "(chybí)", so a lost file shows up as such in a failed
// comparison and is not taken for an empty one.
QByteArray obsah(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
}

} // namespace

// Each fault gets a temporary folder of its own with the old file in it; what is left is read
// after the objects that cause the fault are gone.
TEST(ZapisCely, ADiskOrFolderThatCannotTakeTheFileLeavesTheOldOneAndNamesIt) {
    const QByteArray stary = "01012005 2,50\r\n01072005 1,75\r\n", novy = QByteArray(3000, 'x');
    enum class Porucha { PlnyDisk, SlozkaJenProCteni, SlozkaMistoSouboru };
    for (auto porucha : {Porucha::PlnyDisk, Porucha::SlozkaJenProCteni, Porucha::SlozkaMistoSouboru}) {
        SCOPED_TRACE(static_cast<int>(porucha));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString cesta = dir.filePath("repo.dat");
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stary);
        f.close();
        if (porucha == Porucha::SlozkaMistoSouboru) {
            ASSERT_TRUE(QFile::remove(cesta) && QDir().mkdir(cesta));
        }
        // Stays empty when zapisCely throws nothing, so a write that wrongly succeeds also fails
        // the comparison with the error text.
        std::optional<std::string> chyba;
        {
            // The disk takes the small files a write makes along the way, not the file itself.
            std::optional<PlnyDisk> plny;
            std::optional<BezZapisu> zamceno;
            if (porucha == Porucha::PlnyDisk) plny.emplace(1000);
            if (porucha == Porucha::SlozkaJenProCteni) zamceno.emplace(dir.path());
            try {
                zapisCely(cesta, novy);
            } catch (const kalvion::RuntimeError& e) {
                chyba = std::to_string(e.number()) + " " + e.podrobnost();
            }
        }
        EXPECT_EQ(chyba, "75 " + cesta.toStdString());
        // With a folder in the file's place there is no old content to compare.
        if (porucha != Porucha::SlozkaMistoSouboru) {
            EXPECT_EQ(obsah(cesta), stary);
        }
        // QDir::Files leaves folders out, so the case with the folder expects an empty list;
        // Hidden also catches a leftover whose name starts with a dot.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  porucha == Porucha::SlozkaMistoSouboru ? QStringList() : QStringList{"repo.dat"})
            << "no part-written file is left behind";
    }

    QTemporaryDir dir;
    zapisCely(dir.filePath("nova/repo.dat"), novy);
    EXPECT_EQ(obsah(dir.filePath("nova/repo.dat")), novy) << "a folder that is not there yet is made";
}
