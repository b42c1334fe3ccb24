#include "QtTisk.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <vector>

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

// The character cell of a size: its width (one column) and the font's line spacing.
struct Bunka {
    double sirka, vyska, ascent;
};

Bunka bunka(const TiskovyDokument& d, int velikost, QPrinter& tiskarna) {
    const QFontMetricsF m(pismoTisku(d.pismo, velikost, false), &tiskarna);
    return {m.horizontalAdvance(QLatin1Char('0')), m.lineSpacing(), m.ascent()};
}

int velikostRadku(const TiskovyRadek& radek) {
    int velikost = radek.velikost;
    for (const auto& b : radek.behy) velikost = std::max(velikost, b.velikost);
    return velikost;
}

// Dark modules as filled squares; neighbours share their edges, so no hairline
// shows between them at any resolution.
void vykresliQr(QPainter& p, const kalvion::QrMatice& m, const QRectF& blok) {
    if (m.strana <= 0) return;
    const double strana = std::min(blok.width(), blok.height());
    const QPointF roh(blok.x() + (blok.width() - strana) / 2, blok.y() + (blok.height() - strana) / 2);
    auto hrana = [&](int i) { return i * strana / m.strana; };
    for (int r = 0; r < m.strana; ++r)
        for (int c = 0; c < m.strana; ++c)
            if (m.tmavy(r, c))
                p.fillRect(QRectF(roh.x() + hrana(c), roh.y() + hrana(r), hrana(c + 1) - hrana(c), hrana(r + 1) - hrana(r)),
                           Qt::black);
}

// One page from line `od` to before `po`: the lines from the top of the sheet, each
// advanced by its spacing times `krok`; the QR codes whose block starts there.
void vykresliStranu(const TiskovyDokument& d, QPrinter& tiskarna, QPainter& p, std::size_t od, std::size_t po,
                    double krok) {
    double y = 0;
    std::vector<double> vrsky(po - od + 1);
    for (std::size_t i = od; i < po; ++i) {
        const auto& radek = d.radky[i];
        const Bunka b = bunka(d, velikostRadku(radek), tiskarna);
        vrsky[i - od] = y;
        for (const auto& beh : radek.behy) {
            const QFont f = pismoTisku(d.pismo, beh.velikost, beh.tucne);
            p.setFont(f);
            const double x = (beh.sloupec - 1) * QFontMetricsF(f, &tiskarna).horizontalAdvance(QLatin1Char('0'));
            p.drawText(QPointF(x, y + b.ascent), QString::fromStdString(beh.text));
        }
        y += b.vyska * krok;
    }
    vrsky[po - od] = y;
    for (const auto& q : d.qr) {
        if (q.radek < static_cast<int>(od) || q.radek >= static_cast<int>(po)) continue;
        const std::size_t prvni = static_cast<std::size_t>(q.radek) - od;
        const std::size_t posledni = std::min(prvni + static_cast<std::size_t>(q.radku), po - od);
        const double sirka = bunka(d, d.radky[static_cast<std::size_t>(q.radek)].velikost, tiskarna).sirka;
        vykresliQr(p, q.matice,
                   QRectF((q.sloupec - 1) * sirka, vrsky[prvni], q.sloupcu * sirka, vrsky[posledni] - vrsky[prvni]));
    }
}

void vykresliJednou(const TiskovyDokument& d, QPrinter& tiskarna, QPainter& p, bool& prvniList) {
    const double vyska = tiskarna.pageRect(QPrinter::DevicePixel).height();
    auto novyList = [&] {
        if (!prvniList) tiskarna.newPage();
        prvniList = false;
    };
    if (!d.naList) {
        // A new sheet whenever the next line would not fit.
        std::size_t od = 0;
        double y = 0;
        for (std::size_t i = 0; i < d.radky.size(); ++i) {
            const double vyskaRadku = bunka(d, velikostRadku(d.radky[i]), tiskarna).vyska;
            if ((y + vyskaRadku > vyska && y > 0) || (d.radky[i].novaStrana && i > od)) {
                novyList();
                vykresliStranu(d, tiskarna, p, od, i, 1);
                od = i;
                y = 0;
            }
            y += vyskaRadku;
        }
        novyList();
        vykresliStranu(d, tiskarna, p, od, d.radky.size(), 1);
        return;
    }
    // The pages as the printout broke them; all are drawn alike, so that a continued
    // table keeps its size from sheet to sheet.
    std::vector<std::pair<std::size_t, std::size_t>> strany;
    for (std::size_t od = 0; od < d.radky.size();) {
        std::size_t po = od + 1;
        while (po < d.radky.size() && !d.radky[po].novaStrana) ++po;
        strany.emplace_back(od, po);
        od = po;
    }
    double prirozena = 0; // the tallest page
    for (const auto& [od, po] : strany) {
        double h = 0;
        for (std::size_t i = od; i < po; ++i) h += bunka(d, velikostRadku(d.radky[i]), tiskarna).vyska;
        prirozena = std::max(prirozena, h);
    }
    // A page that would not fit first has its lines drawn closer, down to one line
    // per font size (the font's own leading goes), and only then drawn smaller.
    const double nejhustsi = 10 * tiskarna.resolution() / 72.0 / bunka(d, 10, tiskarna).vyska;
    const double krok = prirozena > 0 ? std::clamp(vyska / prirozena, nejhustsi, 1.0) : 1.0;
    const double meritko = prirozena > 0 ? std::min(1.0, vyska / (prirozena * krok)) : 1.0;
    for (const auto& [od, po] : strany) {
        novyList();
        p.save();
        p.scale(meritko, meritko);
        vykresliStranu(d, tiskarna, p, od, po, krok);
        p.restore();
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
