#include "QtTisk.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

QFont pismoTisku(const std::string& nazev, int velikost, bool tucne) {
    static const bool substituce = [] {
        QFont::insertSubstitutions(u"Courier New CE"_s, {u"Courier New"_s, u"Liberation Mono"_s, u"DejaVu Sans Mono"_s});
        return true;
    }();
    (void)substituce;
    QFont f(QString::fromStdString(nazev.empty() ? "Courier New CE" : nazev));
    f.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
    f.setFixedPitch(true);
    f.setPointSize(velikost > 0 ? velikost : 10);
    f.setBold(tucne);
    return f;
}

namespace {

void vykresliJednou(const TiskovyDokument& d, QPrinter& tiskarna, QPainter& p, bool& prvniStrana) {
    const QRectF strana = tiskarna.pageRect(QPrinter::DevicePixel);
    const double vyska = strana.height();
    if (!prvniStrana) tiskarna.newPage();
    prvniStrana = false;
    double y = 0;
    for (const auto& radek : d.radky) {
        int velikost = radek.velikost;
        for (const auto& b : radek.behy) velikost = std::max(velikost, b.velikost);
        const QFontMetricsF mRadku(pismoTisku(d.pismo, velikost, false), &tiskarna);
        const double vyskaRadku = mRadku.lineSpacing();
        if (y + vyskaRadku > vyska && y > 0) {
            tiskarna.newPage();
            y = 0;
        }
        for (const auto& b : radek.behy) {
            const QFont f = pismoTisku(d.pismo, b.velikost, b.tucne);
            const QFontMetricsF m(f, &tiskarna);
            p.setFont(f);
            const double x = (b.sloupec - 1) * m.horizontalAdvance(QLatin1Char('0'));
            p.drawText(QPointF(x, y + mRadku.ascent()), QString::fromStdString(b.text));
        }
        y += vyskaRadku;
    }
}

} // namespace

void vykresli(const TiskovyDokument& d, QPrinter& tiskarna) {
    // A printer that makes copies itself gets the count; for others (a PDF file)
    // the document is laid out once per copy.
    const int kopie = std::max(1, d.kopie);
    tiskarna.setCopyCount(kopie);
    const int kolikrat = tiskarna.supportsMultipleCopies() ? 1 : kopie;
    QPainter p(&tiskarna);
    if (!p.isActive()) return;
    bool prvni = true;
    for (int i = 0; i < kolikrat; ++i) vykresliJednou(d, tiskarna, p, prvni);
    p.end();
}
