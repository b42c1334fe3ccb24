// Tables of statements: the debts of a table as they stand on a day, with their payments.
#include "Davka.h"

#include "CteniPoli.h"
#include "SazbaRocne.h"
#include "TextForms.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <unordered_map>

namespace kalvion::davka {

namespace {

// Folds a header cell to the form the expected names have: blanks trimmed, letters A to Z lowered.
// Bytes of other letters pass unchanged, which is enough because the names it is compared with are
// plain ASCII. " Datum " becomes "datum".
std::string nazev(std::string_view t) {
    std::string s(orizni(t));
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string uvozene(std::string_view t) { return "„" + std::string(t) + "“"; }

} // namespace

// Two kinds of failure are kept apart: a missing or bad header throws, while a bad row adds one
// message to chyby and reading goes on. Payments are grouped as they come, so the table needs no
// order and one invoice may have several.
UhradyFaktur ctiUhrady(std::istream& vstup, std::vector<std::string>& chyby) {
    CsvCtenar ctenar(vstup);
    std::vector<std::string> pole;
    if (!ctenar.dalsi(pole)) throw CsvChyba("Soubor úhrad je prázdný, chybí záhlaví");
    int oznaceni = -1, datum = -1, castka = -1;
    for (std::size_t i = 0; i < pole.size(); ++i) {
        const std::string n = nazev(pole[i]);
        // The pairs hold pointers, so a match writes straight into the variable of its column. The
        // value -1 means not seen yet, which is how the second use of a name is caught. A column
        // with another name is passed over.
        for (auto [jmeno, sloupec] : {std::pair{"oznaceni", &oznaceni}, {"datum", &datum}, {"castka", &castka}}) {
            if (n != jmeno) continue;
            if (*sloupec >= 0) throw CsvChyba("Sloupec " + n + " je v záhlaví úhrad dvakrát");
            *sloupec = static_cast<int>(i);
        }
    }
    for (auto [jmeno, sloupec] : {std::pair{"oznaceni", oznaceni}, {"datum", datum}, {"castka", castka}})
        if (sloupec < 0) throw CsvChyba(std::string("V záhlaví úhrad chybí sloupec ") + jmeno);
    // Reads the current record through the reference to pole. A record shorter than the header
    // gives an empty text for the columns it lacks, so the checks below refuse it by name instead
    // of reading past the end.
    const auto sloupec = [&](int i) {
        return static_cast<std::size_t>(i) < pole.size() ? std::string_view(pole[i]) : std::string_view();
    };

    UhradyFaktur uhrady;
    while (ctenar.dalsi(pole)) {
        // A blank line arrives as one empty field. With quotes still open it is no blank line and
        // goes on to be reported.
        if (pole.size() == 1 && pole[0].empty() && !ctenar.neukonceneUvozovky()) continue;
        const std::string radek = "Úhrady, řádek " + std::to_string(ctenar.cislo()) + ": ";
        const std::string_view faktura = orizni(sloupec(oznaceni));
        const auto den = ctiDatumPole(sloupec(datum));
        const auto kolik = bezPreteceni([&] { return ctiCastku(sloupec(castka)); });
        // Only the first reason is reported. Open quotes come first because they may have drawn
        // later separators and lines into a field, which makes the other fields meaningless.
        if (ctenar.neukonceneUvozovky()) chyby.push_back(radek + "Neukončené uvozovky od řádku " + std::to_string(ctenar.cislo()));
        else if (faktura.empty()) chyby.push_back(radek + "chybí označení faktury");
        else if (!den) chyby.push_back(radek + "Datum úhrady " + uvozene(orizni(sloupec(datum))) + " nelze přečíst");
        else if (!kolik || *kolik <= Currency())
            chyby.push_back(radek + "Částku úhrady " + uvozene(orizni(sloupec(castka))) + " nelze přečíst");
        else {
            // The entry is created only here, by a good payment, so no invoice in the map has an
            // empty list. Both vectors grow together: radky[i] is the record number of uhrady[i].
            UhradyFaktury& u = uhrady[std::string(faktura)];
            u.uhrady.push_back({*den, *kolik});
            u.radky.push_back(ctenar.cislo());
        }
    }
    return uhrady;
}

SouhrnDavky spustVyuctovani(std::istream& vstup, std::ostream& vystup, FormatVystupu format,
                            const PodkladySazeb& sazby, const VolbyVypoctu& volby, const VolbyVyuctovani& vv,
                            UhradyFaktur* uhrady) {
    CteniTabulky tabulka(vstup, true);
    const CsvCtenar& ctenar = tabulka.ctenar();
    const Zahlavi& z = tabulka.zahlavi();
    // Checked before the writer is made, so a table that cannot be joined to its payments ends the
    // run with no record written.
    if (uhrady && z.oznaceni < 0) throw CsvChyba("V záhlaví chybí sloupec oznaceni, jímž se úhrady přiřadí fakturám");
    const RegionalSettings rs = cislaVystupu(format);
    std::vector<std::string> kopirovane;
    for (auto i : z.kopirovane) kopirovane.push_back(z.nazvy[i]);
    // The reader has to take the header first: the separator, the byte order mark and the names of
    // the kept columns all come from it.
    ZapisVysledku zapis(vystup, format, kopirovane, ctenar.oddelovac(), ctenar.bom(), sloupceVyuctovani);

    VypocetRadku vypocet(sazby, volby);
    VyuctovaniDluhu v;
    std::vector<std::string_view> vstupni;
    std::string texty[9], zaklad, chyba;
    SouhrnDavky souhrn;
    std::unordered_map<std::uint64_t, std::string> textySazeb;
    std::unordered_map<long, std::string> zaklady; // by the first day of the delay
    const auto penize = [&](std::string& out, Currency c) { textHaleru(out, c, rs.decimalSep[0]); };
    while (tabulka.dalsi()) {
        ++souhrn.radku;
        // With a table of payments the invoice's own paid date is not read.
        const std::string_view zaplaceno = uhrady ? std::string_view() : tabulka.pole(z.zaplaceni);
        // Null tells vyuctuj to use the row's paid date; a list, even an empty one, replaces that
        // date. An invoice without payments therefore gets the empty list zadne, not null.
        const std::vector<Uhrada>* platby = nullptr;
        static const std::vector<Uhrada> zadne;
        std::string opakuje;
        if (uhrady) {
            platby = &zadne;
            // Both sides are trimmed but letter case counts: " F12 " finds "F12", "f12" does not.
            const auto it = uhrady->find(std::string(orizni(tabulka.pole(z.oznaceni))));
            if (it != uhrady->end()) {
                // One invoice takes its payments; another of the same number would bill them twice.
                if (it->second.faktura) opakuje = "Označení faktury se v tabulce opakuje";
                it->second.faktura = true;
                platby = &it->second.uhrady;
            }
        }
        vypocet.vyuctuj({tabulka.pole(z.castka), tabulka.pole(z.splatnost), zaplaceno, tabulka.pole(z.druh),
                         tabulka.pole(z.sazba)},
                        platby, vv, v);
        // The first reason found wins: a damaged record, then a repeated invoice, then the
        // calculation's own refusal. The calculation has run by then, but its figures are not
        // written.
        std::string duvod = tabulka.vada();
        if (duvod.empty()) duvod = opakuje;
        if (duvod.empty()) duvod = v.duvod;
        // The strings serve all rows and must be emptied, or a refused row would show the figures
        // of the row before it.
        for (auto& t : texty) t.clear();
        zaklad.clear();
        chyba.clear();
        if (duvod.empty()) {
            const VysledekDluhu& d = v.dluh;
            // A table holds few distinct rates and due dates: their texts are made once.
            if (d.stav == StavDluhu::Urok && !d.pololetni) {
                if (textySazeb.size() > 4096) textySazeb.clear();
                // The rate's 32 bits sit above the 8 bits of the kind, so different pairs cannot
                // meet. Rate 1.0 has the bits 3F800000 and with kind 2 gives the key 3F80000002 in
                // hexadecimal.
                const std::uint64_t klic = std::uint64_t{std::bit_cast<std::uint32_t>(d.sazba)} << 8 |
                                           static_cast<std::uint8_t>(d.druh);
                auto [it, nova] = textySazeb.try_emplace(klic);
                if (nova) it->second = textSazbyRocne(d.druh, d.sazba, rs);
                texty[0] = it->second;
            }
            if (d.druh == pozice::Zakonny && d.zakonna.znama) {
                // Emptying a full cache bounds the memory and costs only texts made again. The row
                // holds its own copy, so nothing points into the map.
                if (zaklady.size() > 65536) zaklady.clear();
                auto [it, novy] = zaklady.try_emplace(d.zakonna.prvniDen.time_since_epoch().count());
                if (novy) it->second = d.zakonna.zaklad();
                zaklad = it->second;
            }
            char buf[16];
            texty[1].assign(buf, std::to_chars(buf, buf + sizeof buf, v.uhrad).ptr);
            penize(texty[2], v.urokCelkem);
            penize(texty[3], v.urokUhrazen);
            penize(texty[4], v.urokZbyva);
            penize(texty[5], v.jistinaZbyva);
            penize(texty[6], v.nakladyZbyva);
            penize(texty[7], v.preplatek);
            penize(texty[8], v.celkemZbyva);
        } else {
            ++souhrn.chybnych;
            chyba = "Řádek " + std::to_string(tabulka.cislo()) + ": " + duvod;
        }
        vstupni.clear();
        for (auto i : z.kopirovane) vstupni.push_back(tabulka.pole(static_cast<int>(i)));
        // The order must match sloupceVyuctovani, since values are paired with columns by position
        // alone: texty[0] is sazba, texty[8] is k_uhrade.
        const std::string_view vysledky[] = {texty[0], texty[1], texty[2], texty[3], texty[4], texty[5],
                                             texty[6], texty[7], texty[8], zaklad,   chyba};
        // The record goes out before the next dalsi, because vstupni holds views into the reader's
        // current fields.
        zapis.zaznam(vstupni, vysledky);
    }
    zapis.dokonci();
    // Read only after the loop, as the sum line is recognised at the end of the table.
    souhrn.vynechanySoucet = tabulka.vynechanySoucet();
    return souhrn;
}

} // namespace kalvion::davka
