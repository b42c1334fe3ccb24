// A printout as it comes out of the printer: a PDF on A4, its first page as a picture
// at 200 dots per inch, and what a QR reader finds on it. Set KALVION_FAKTURY_PDF to a
// folder to keep the files for looking at them.
#pragma once

#include "PrintSurface.h"
#include "QtTisk.h"

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>

struct Vytisk {
    int stran = 0;
    QString qr;          // the decoded text
    double sirkaMm = 0;  // the width of the code as found
};

inline Vytisk vytiskniDoPdf(const TiskovyDokument& d, const QString& jmeno) {
    static QTemporaryDir dir;
    // A folder to keep the PDFs and pictures in, for looking at them.
    const QString slozka = qEnvironmentVariableIsSet("KALVION_FAKTURY_PDF") ? qEnvironmentVariable("KALVION_FAKTURY_PDF")
                                                                           : dir.path();
    const QString pdf = slozka + "/" + jmeno + ".pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
        vykresli(d, printer);
    }
    Vytisk v;
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(20000);
    const QString radky = QString::fromUtf8(info.readAllStandardOutput());
    for (const QString& r : radky.split('\n'))
        if (r.startsWith("Pages:")) v.stran = r.mid(6).trimmed().toInt();
    QProcess ppm;
    ppm.start("pdftoppm", {"-r", "200", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, slozka + "/" + jmeno});
    ppm.waitForFinished(20000);
    const QString png = slozka + "/" + jmeno + ".png";
    // The bytes as they stand in the code: the reader's own guess of a character set
    // would turn UTF-8 into another script.
    QProcess zbar;
    zbar.start("zbarimg", {"--raw", "-Sbinary", "-q", "--nodbus", png});
    zbar.waitForFinished(20000);
    v.qr = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    // Only the code has dark runs longer than 2.5 mm: text and rules are broken into glyphs.
    const QImage obraz(png);
    int vlevo = obraz.width(), vpravo = -1;
    for (int y = 0; y < obraz.height(); ++y) {
        int od = -1;
        for (int x = 0; x <= obraz.width(); ++x) {
            const bool tmavy = x < obraz.width() && qGray(obraz.pixel(x, y)) < 128;
            if (tmavy && od < 0) od = x;
            if (!tmavy && od >= 0) {
                if (x - od >= 20) {
                    vlevo = std::min(vlevo, od);
                    vpravo = std::max(vpravo, x - 1);
                }
                od = -1;
            }
        }
    }
    if (vpravo >= vlevo) v.sirkaMm = (vpravo - vlevo + 1) / 200.0 * 25.4;
    return v;
}

