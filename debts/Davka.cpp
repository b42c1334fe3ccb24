#include "Davka.h"

#include "CteniPoli.h"
#include "SazbaRocne.h"
#include "TextForms.h"
#include "Zapis.h"

#include <bit>
#include <charconv>
#include <memory>
#include <unordered_map>

namespace kalvion::davka {

namespace {

std::string nazevSloupce(std::string_view t) {
    std::string s(orizni(t));
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

RegionalSettings cislaVystupu(FormatVystupu f) {
    RegionalSettings rs = RegionalSettings::czech();
    rs.decimalSep.assign(1, f == FormatVystupu::Json ? '.' : ',');
    rs.groupSep.clear();
    rs.currencyPositive.assign(1, '#');
    rs.currencyNegative.assign("-#");
    rs.currencyDigits = 2;
    return rs;
}

Zahlavi ctiZahlavi(const std::vector<std::string>& pole) {
    Zahlavi z;
    struct Povinny {
        const char* nazev;
        int Zahlavi::*sloupec;
    };
    const Povinny sloupce[] = {{"castka", &Zahlavi::castka},     {"splatnost", &Zahlavi::splatnost},
                               {"zaplaceno", &Zahlavi::zaplaceni}, {"druh", &Zahlavi::druh},
                               {"sazba", &Zahlavi::sazba},       {"oznaceni", &Zahlavi::oznaceni}};
    for (std::size_t i = 0; i < pole.size(); ++i) {
        const std::string n = nazevSloupce(pole[i]);
        z.nazvy.push_back(std::string(orizni(pole[i])));
        for (const auto& s : sloupce) {
            if (n != s.nazev) continue;
            if (z.*s.sloupec >= 0) throw CsvChyba("Sloupec " + n + " je v záhlaví dvakrát");
            z.*s.sloupec = static_cast<int>(i);
        }
        bool vysledkovy = false;
        for (auto v : vysledkoveSloupce) vysledkovy = vysledkovy || n == v;
        if (!vysledkovy) z.kopirovane.push_back(i);
    }
    for (const auto& s : sloupce) {
        if (z.*s.sloupec < 0 && s.sloupec != &Zahlavi::druh && s.sloupec != &Zahlavi::sazba &&
            s.sloupec != &Zahlavi::oznaceni)
            throw CsvChyba(std::string("V záhlaví chybí sloupec ") + s.nazev);
    }
    return z;
}

SouhrnDavky spustDavku(std::istream& vstup, std::ostream& vystup, FormatVystupu format, const PodkladySazeb& sazby,
                       const VolbyVypoctu& volby, const Prubeh& prubeh) {
    CsvCtenar ctenar(vstup);
    std::vector<std::string> pole;
    if (!ctenar.dalsi(pole)) throw CsvChyba("Soubor je prázdný, chybí záhlaví");
    const Zahlavi z = ctiZahlavi(pole);
    const RegionalSettings rs = cislaVystupu(format);

    std::vector<std::string> klice;
    for (auto i : z.kopirovane) klice.push_back(z.nazvy[i]);
    for (auto v : vysledkoveSloupce) klice.emplace_back(v);
    std::unique_ptr<CsvZapis> csv;
    std::unique_ptr<JsonZapis> json;
    if (format == FormatVystupu::Csv) {
        csv = std::make_unique<CsvZapis>(vystup, ctenar.oddelovac(), ctenar.bom());
        csv->zaznam(std::vector<std::string_view>(klice.begin(), klice.end()));
    } else {
        json = std::make_unique<JsonZapis>(vystup, klice);
    }

    VypocetRadku vypocet(sazby, volby);
    VysledekRadku v;
    std::vector<std::string_view> radek;
    std::string dny, urok, celkem, chyba;
    std::string_view sazba;
    // The texts of the annual rates met so far, by kind and rate: a table holds few distinct ones.
    std::unordered_map<std::uint64_t, std::string> textySazeb;
    SouhrnDavky souhrn;
    auto sloupec = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < pole.size() ? std::string_view(pole[i]) : std::string_view(); };

    while (ctenar.dalsi(pole)) {
        if (pole.size() == 1 && pole[0].empty() && !ctenar.neukonceneUvozovky()) continue; // a blank line
        ++souhrn.radku;
        vypocet.spocti({sloupec(z.castka), sloupec(z.splatnost), sloupec(z.zaplaceni), sloupec(z.druh), sloupec(z.sazba)},
                       v);
        if (v.chyba.empty() && ctenar.neukonceneUvozovky()) v.chyba = "Neukončené uvozovky";
        if (v.chyba.empty())
            for (std::size_t i = z.nazvy.size(); i < pole.size(); ++i)
                if (!orizni(pole[i]).empty()) v.chyba = "Řádek má více polí než záhlaví";

        if (!v.chyba.empty()) v.zaklad = {};
        if (v.chyba.empty()) {
            char d[24];
            dny.assign(d, std::to_chars(d, d + sizeof d, v.dny).ptr);
            if (!v.sazba) sazba = {};
            else {
                if (textySazeb.size() > 4096) textySazeb.clear();
                const std::uint64_t klic = std::uint64_t{std::bit_cast<std::uint32_t>(*v.sazba)} << 8 |
                                           static_cast<std::uint8_t>(v.druh);
                auto [it, nova] = textySazeb.try_emplace(klic);
                if (nova) it->second = textSazbyRocne(v.druh, *v.sazba, rs);
                sazba = it->second;
            }
            textHaleru(urok, v.urok, rs.decimalSep[0]);
            textHaleru(celkem, v.celkem, rs.decimalSep[0]);
            chyba.clear();
        } else {
            ++souhrn.chybnych;
            dny.clear();
            sazba = {};
            urok.clear();
            celkem.clear();
            chyba = "Řádek " + std::to_string(ctenar.cislo()) + ": " + v.chyba;
        }
        radek.clear();
        for (auto i : z.kopirovane) radek.push_back(sloupec(static_cast<int>(i)));
        radek.insert(radek.end(), {dny, sazba, urok, celkem, v.zaklad, chyba});
        if (csv) csv->zaznam(radek);
        else json->objekt(radek);
        if (prubeh && souhrn.radku % 4096 == 0) prubeh(souhrn.radku, ctenar.precteno());
    }
    if (csv) csv->dokonci();
    else json->dokonci();
    return souhrn;
}

} // namespace kalvion::davka
