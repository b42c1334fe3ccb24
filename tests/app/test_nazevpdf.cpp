/*
 * Checks how a PDF's file name is built from a document kind and an optional number, how a taken
 * name moves on to the next number, and that the print dialog starts from the result. The first
 * two tests call the free functions directly. The third runs the real dialog under a temporary
 * home, so it has to replace the environment first and put it back at the end.
 */
#include "NazevPdf.h"
#include "QtSluzby.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

TEST(NazevPdf, TellsWhatThePrintoutIs) {
    EXPECT_EQ(nazevPdf("faktura", "2026001"), "faktura-2026001.pdf");
    // Outer blanks are dropped, while the slash, the inner blank, the colon and the asterisk each
    // turn into one hyphen.
    EXPECT_EQ(nazevPdf("faktura", " FA/2026 1:a*b "), "faktura-FA-2026-1-a-b.pdf");
    EXPECT_EQ(nazevPdf("faktura", ""), "faktura.pdf");
    EXPECT_EQ(nazevPdf("historie-verzi"), "historie-verzi.pdf");
}

TEST(NazevPdf, NeverOverAnEarlierFile) {
    QTemporaryDir dir;
    auto vytvor = [&](const QString& jmeno) {
        QFile f(dir.filePath(jmeno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(volnaCestaPdf(dir.path(), "vypocet-2005-03-31.pdf"), dir.filePath("vypocet-2005-03-31.pdf"));
    vytvor("vypocet-2005-03-31.pdf");
    // The counter begins at 2 and goes before the extension.
    EXPECT_EQ(volnaCestaPdf(dir.path(), "vypocet-2005-03-31.pdf"), dir.filePath("vypocet-2005-03-31-2.pdf"));
    vytvor("vypocet-2005-03-31-2.pdf");
    EXPECT_EQ(volnaCestaPdf(dir.path(), "vypocet-2005-03-31.pdf"), dir.filePath("vypocet-2005-03-31-3.pdf"));
}

// The real dialog, as the user sees it: its file field holds the proposed PDF in the
// documents folder (here a fresh home's), the second time the next free name.
TEST(NazevPdf, ThePrintDialogProposesIt) {
    QTemporaryDir domov;
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", domov.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (domov.path() + "/.config").toUtf8());
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Stops here if the documents folder is not under the temporary home, since a file is created
    // in it below.
    ASSERT_TRUE(dokumenty.startsWith(domov.path())) << dokumenty.toStdString();

    QtSluzby sluzby;
    auto navrh = [&](const QString& jmeno) {
        QString videno;
        // dialogTisku blocks in the dialog's own event loop, so the field is read and the dialog
        // cancelled from a timer that fires inside that loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (auto* pole = dialog->findChild<QLineEdit*>("filename")) videno = pole->text();
            dialog->reject();
        });
        EXPECT_FALSE(sluzby.dialogTisku(jmeno)) << "cancelled";
        return videno;
    };
    EXPECT_EQ(navrh("faktura-2026001.pdf"), dokumenty + "/faktura-2026001.pdf");
    QFile f(dokumenty + "/faktura-2026001.pdf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(navrh("faktura-2026001.pdf"), dokumenty + "/faktura-2026001-2.pdf");

    qputenv("HOME", home);
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so each state comes back as it was.
    if (xdg.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", xdg);
}
