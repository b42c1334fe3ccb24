#include "TiskPostupny.h"

#include "DruhySazby.h"
#include "Numeric.h"
#include "Report.h"
#include "TextForms.h"

using namespace kalvion;

std::string rozvinTabulatory(std::string_view text) {
    std::string out;
    int sloupec = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\t') {
            const int mezery = 8 - sloupec % 8;
            out.append(static_cast<std::size_t>(mezery), ' ');
            sloupec += mezery;
            continue;
        }
        out += static_cast<char>(c);
        if (c == '\n' || c == '\r') sloupec = 0;
        else if ((c & 0xC0) != 0x80) ++sloupec;
    }
    return out;
}

void vytiskniPostupny(PrintSurface& p, const ModPromenne& mp, const VypocetPostupny& v, int druhIndex,
                      const RegionalSettings& rs) {
    if (report::poObdobich(druhIndex, mp.zakonnaSazba)) {
        p.endLine();
        p.text(rozvinTabulatory(mp.strRadek));
        p.endLine();
        p.endDoc();
        return;
    }
    for (int i = 0; i < 3; ++i) p.endLine();
    p.tab(5).text(std::string(report::nadpis) + "\r\n");
    p.endLine();
    const std::string sazba = report::textSazby(mp.sngSazba,
                                                druhIndex == pozice::Diskontni  ? druh::Diskontni
                                                : druhIndex == pozice::Zakonny ? druh::Zakonny
                                                                                : std::string_view(mp.strDruhSazby),
                                                rs);
    for (std::size_t i = 0; i < v.List1.size(); ++i) {
        p.tab(5).text(std::string(report::hvezdickyTisku) + "\r\n");
        p.endLine();
        p.tab(5).text("Úrok z prodlení ode dne:").tab(65).text(report::prvniDenProdleni(mp.datSplatnost, rs));
        p.endLine();
        p.tab(5).text("Úrok z prodlení ke dni:").tab(65).text(v.List2[i]);
        p.endLine();
        p.tab(5).text("Počet dnů prodlení:").tab(65).number(std::to_string(v.dnyUhrad[i]));
        p.endLine();
        p.tab(5).text("Částečná výše úhrady:").tab(65).text(v.List1[i]);
        p.endLine();
        p.tab(5).text("Úroková sazba:").tab(65).text(sazba);
        p.endLine();
        const double urok = i < v.List4.size() ? naDouble(v.List4[i], rs) : 0;
        p.tab(5).text("Úrok z prodlení:").tab(65).text(formatCurrency(urok, rs) + "\r\n");
        p.endLine();
    }
    p.endLine();
    p.fontBold(true);
    p.tab(5).text("Úrok z prodlení celkem :").tab(65).text(formatCurrency(v.celkem(), rs));
    p.fontBold(false);
    p.endLine();
    p.endDoc();
}
