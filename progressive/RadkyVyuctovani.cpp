/*
 * Turns the figures of a finished debt statement into label and value lines, without computing any
 * amount itself. Separate builders cover the debt as stated, one event and the closing summary,
 * and the caller chooses their order. textRadku then joins such lines into report text, while a
 * printout can take the same lines directly.
 */
#include "RadkyVyuctovani.h"

#include "PrintSurface.h"
#include "Report.h"
#include "TextForms.h"

using namespace kalvion;

RadkyVyuctovani radkyDluhu(const VyuctovaniDluhu& v, Currency jistina, Date splatnost, const std::string& sazba,
                           const RegionalSettings& rs) {
    RadkyVyuctovani r = {{"Jistina:", formatCurrency(jistina, rs)},
                         {"Datum splatnosti:", textDatum(splatnost, rs)},
                         {"Úroková sazba:", sazba}};
    if (!v.naklady.isZero()) r.push_back({"Náhrada nákladů:", formatCurrency(v.naklady, rs)});
    // The note is a label without a value, so textRadku writes no TAB after it.
    if (!v.poznamka.empty()) r.push_back({v.poznamka, {}});
    return r;
}

RadkyVyuctovani radkyUdalosti(const UdalostVyuctovani& e, const VyuctovaniDluhu& v, const RegionalSettings& rs) {
    RadkyVyuctovani r;
    if (e.keDni) {
        r.push_back({"Vyúčtování ke dni:", textDatum(e.den, rs)});
    } else {
        r.push_back({"Úrok z prodlení ke dni:", textDatum(e.den, rs)});
        r.push_back({"Částečná úhrada ve výši:", formatCurrency(e.platba, rs)});
    }
    r.push_back({"Počet dnů prodlení:", std::to_string(e.dny)});
    r.push_back({"Úrok z prodlení:", formatCurrency(e.urok, rs)});
    if (!e.keDni) {
        // The test is on the costs of the whole debt, not on this payment's share. Where costs
        // were claimed, a later payment still shows the line with a zero amount.
        if (!v.naklady.isZero()) r.push_back({"Započteno na náklady:", formatCurrency(e.naNaklady, rs)});
        r.push_back({"Započteno na úrok:", formatCurrency(e.naUrok, rs)});
        r.push_back({"Započteno na jistinu:", formatCurrency(e.naJistinu, rs)});
        if (!e.preplatek.isZero()) r.push_back({"Přeplatek:", formatCurrency(e.preplatek, rs)});
    }
    r.push_back({"Zbývá jistina:", formatCurrency(e.jistinaZbyva, rs)});
    r.push_back({"Zbývá úrok:", formatCurrency(e.urokZbyva, rs)});
    return r;
}

RadkyVyuctovani radkySouhrnu(const VyuctovaniDluhu& v, const RegionalSettings& rs) {
    RadkyVyuctovani r = {{"Úrok z prodlení celkem:", formatCurrency(v.urokCelkem, rs)},
                         {"Z toho uhrazeno:", formatCurrency(v.urokUhrazen, rs)},
                         {"Úrok k úhradě:", formatCurrency(v.urokZbyva, rs)},
                         {"Jistina k úhradě:", formatCurrency(v.jistinaZbyva, rs)}};
    if (!v.naklady.isZero()) r.push_back({"Náklady k úhradě:", formatCurrency(v.nakladyZbyva, rs)});
    if (!v.preplatek.isZero()) r.push_back({"Přeplatek:", formatCurrency(v.preplatek, rs)});
    // The third member marks the line as bold. textRadku ignores it, as plain text has no bold.
    r.push_back({"Celkem k úhradě:", formatCurrency(v.celkemZbyva, rs), true});
    return r;
}

std::string textRadku(const RadkyVyuctovani& radky) {
    std::string t;
    for (const auto& r : radky) {
        t += r.popis;
        if (!r.hodnota.empty()) {
            // A label of n characters ends before the tab stop 8·(n/8+1); four stops make column 33.
            const int znaku = pocetZnaku(r.popis);
            // "Jistina:" has 8 characters and gets 4 - 1 = 3 TABs, while "Započteno na jistinu:"
            // has 21 and gets 4 - 2 = 2. A label of 32 characters or more still gets one, so the
            // value never touches it.
            t.append(static_cast<std::size_t>(std::max(1, 4 - znaku / 8)), '\t');
            t += r.hodnota;
        }
        t += report::crlf;
    }
    return t;
}
