#include "Davka.h"

#include "CteniPoli.h"
#include "SazbaRocne.h"
#include "TextForms.h"
#include "Zapis.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace kalvion::davka {

namespace {

// A column's name as the header is matched: without blanks around, letter case and the
// Czech diacritics ("Částka" is castka, "Datum úhrady" datum uhrady), blanks inside one.
std::string nazevSloupce(std::string_view t) {
    static constexpr std::pair<std::string_view, char> znaky[] = {
        {"á", 'a'}, {"č", 'c'}, {"ď", 'd'}, {"é", 'e'}, {"ě", 'e'}, {"í", 'i'}, {"ň", 'n'}, {"ó", 'o'},
        {"ř", 'r'}, {"š", 's'}, {"ť", 't'}, {"ú", 'u'}, {"ů", 'u'}, {"ý", 'y'}, {"ž", 'z'}, {"Á", 'a'},
        {"Č", 'c'}, {"Ď", 'd'}, {"É", 'e'}, {"Ě", 'e'}, {"Í", 'i'}, {"Ň", 'n'}, {"Ó", 'o'}, {"Ř", 'r'},
        {"Š", 's'}, {"Ť", 't'}, {"Ú", 'u'}, {"Ů", 'u'}, {"Ý", 'y'}, {"Ž", 'z'}};
    t = orizni(t);
    std::string s;
    for (std::size_t i = 0; i < t.size();) {
        bool nahrazen = false;
        for (const auto& [z, a] : znaky)
            if (t.substr(i, z.size()) == z) {
                s += a;
                i += z.size();
                nahrazen = true;
                break;
            }
        if (nahrazen) continue;
        const char c = t[i++];
        if (c == ' ' || c == '\t') {
            if (!s.empty() && s.back() != ' ') s += ' ';
        } else {
            s += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return s;
}

// The columns of a table of debts and the names they go by in accounting exports and in
// the batch window, the program's own name first.
struct NazvySloupce {
    int Zahlavi::*sloupec;
    bool povinny;
    std::initializer_list<std::string_view> nazvy;
};
const NazvySloupce sloupceTabulky[] = {
    {&Zahlavi::castka, true, {"castka", "Částka", "Celkem Kč", "K úhradě", "Celkem"}},
    {&Zahlavi::splatnost, true, {"splatnost", "Datum splatnosti"}},
    {&Zahlavi::zaplaceni, true, {"zaplaceno", "Datum úhrady", "Uhrazeno dne"}},
    {&Zahlavi::druh, false, {"druh", "Druh sazby"}},
    {&Zahlavi::sazba, false, {"sazba"}},
    {&Zahlavi::oznaceni, false, {"oznaceni", "Číslo faktury", "Doklad", "Číslo dokladu"}},
};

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

Zahlavi ctiZahlavi(const std::vector<std::string>& pole, bool vyuctovani) {
    Zahlavi z;
    // Where a column goes by more names at once, the earlier of the list wins.
    int poradi[std::size(sloupceTabulky)];
    for (int& p : poradi) p = 1 << 20;
    for (std::size_t i = 0; i < pole.size(); ++i) {
        const std::string n = nazevSloupce(pole[i]);
        z.nazvy.push_back(std::string(orizni(pole[i])));
        for (std::size_t k = 0; k < std::size(sloupceTabulky); ++k) {
            int j = 0;
            for (std::string_view nazev : sloupceTabulky[k].nazvy) {
                if (n == nazevSloupce(nazev)) {
                    if (poradi[k] == j) throw CsvChyba("Sloupec " + n + " je v záhlaví dvakrát");
                    if (j < poradi[k]) {
                        poradi[k] = j;
                        z.*sloupceTabulky[k].sloupec = static_cast<int>(i);
                    }
                }
                ++j;
            }
        }
        bool vysledkovy = false;
        if (vyuctovani)
            for (auto v : sloupceVyuctovani) vysledkovy = vysledkovy || n == v;
        else
            for (auto v : vysledkoveSloupce) vysledkovy = vysledkovy || n == v;
        if (!vysledkovy) z.kopirovane.push_back(i);
    }
    for (const auto& s : sloupceTabulky) {
        if (z.*s.sloupec >= 0 || !s.povinny || (vyuctovani && s.sloupec == &Zahlavi::zaplaceni)) continue;
        std::string nazvy;
        for (std::string_view n : s.nazvy) nazvy += (nazvy.empty() ? "" : ", ") + std::string(n);
        throw CsvChyba("V záhlaví chybí sloupec " + std::string(*s.nazvy.begin()) + " (přijímané názvy: " + nazvy + ")");
    }
    return z;
}

CteniTabulky::CteniTabulky(std::istream& vstup, bool vyuctovani) : ctenar_(vstup) {
    if (!ctenar_.dalsi(pole_)) throw CsvChyba("Soubor je prázdný, chybí záhlaví");
    zahlavi_ = ctiZahlavi(pole_, vyuctovani);
}

bool CteniTabulky::precti() {
    if (napred_) {
        pole_ = std::move(napred_->pole);
        cislo_ = napred_->cislo;
        neukoncene_ = napred_->neukoncene;
        neplatny_ = napred_->neplatny;
        napred_.reset();
        return true;
    }
    while (ctenar_.dalsi(pole_)) {
        cislo_ = ctenar_.cislo();
        neukoncene_ = ctenar_.neukonceneUvozovky();
        neplatny_ = ctenar_.neplatnyZnak();
        if (pole_.size() != 1 || !pole_[0].empty() || neukoncene_) return true;
    }
    return false;
}

bool CteniTabulky::dalsi() {
    if (!precti()) return false;
    // Only a cell of six or seven letters that begins with c or s can be a sum line: the
    // name of every other row is not looked at more closely.
    const std::string_view bunka = pole_.empty() ? std::string_view() : orizni(pole_[0]);
    if (bunka.size() < 6 || bunka.size() > 8 || ((bunka[0] | 0x20) != 'c' && (bunka[0] | 0x20) != 's')) return true;
    const std::string prvni = nazevSloupce(bunka);
    if (prvni != "celkem" && prvni != "soucet") return true;
    // Is it the last? The record after it, if any, waits for the next call.
    Zaznam soucet{std::move(pole_), cislo_, neukoncene_, neplatny_};
    if (precti()) {
        napred_ = Zaznam{std::move(pole_), cislo_, neukoncene_, neplatny_};
        pole_ = std::move(soucet.pole);
        cislo_ = soucet.cislo;
        neukoncene_ = soucet.neukoncene;
        neplatny_ = soucet.neplatny;
        return true;
    }
    vynechanySoucet_ = soucet.cislo;
    return false;
}

std::string CteniTabulky::vada() const {
    // Quotes open to the end took every line after them into one field.
    if (neukoncene_) return "Neukončené uvozovky od řádku " + std::to_string(cislo_);
    // A tab and a line break are text a quoted field may hold; a NUL byte or another
    // control character is no text of an export.
    if (neplatny_) return "Pole obsahuje neplatný znak";
    for (std::size_t i = zahlavi_.nazvy.size(); i < pole_.size(); ++i)
        if (!orizni(pole_[i]).empty()) return "Řádek má více polí než záhlaví";
    return {};
}

ZapisVysledku::ZapisVysledku(std::ostream& vystup, FormatVystupu format, const std::vector<std::string>& vstupni,
                             char oddelovac, bool bom, std::span<const std::string_view> sloupce)
    : vystup_(vystup) {
    std::vector<std::string> klice = vstupni;
    for (auto v : sloupce) klice.emplace_back(v);
    if (format == FormatVystupu::Csv) {
        csv_ = std::make_unique<CsvZapis>(vystup, oddelovac, bom);
        csv_->zaznam(std::vector<std::string_view>(klice.begin(), klice.end()));
    } else {
        json_ = std::make_unique<JsonZapis>(vystup, std::move(klice));
    }
}

ZapisVysledku::~ZapisVysledku() = default;

void ZapisVysledku::zaznam(const std::vector<std::string_view>& vstupni, const TextyVysledku& v) {
    const std::string_view vysledky[] = {v.dny, v.sazba, v.urok, v.celkem, v.zaklad, v.chyba};
    zaznam(vstupni, vysledky);
}

void ZapisVysledku::zaznam(const std::vector<std::string_view>& vstupni, std::span<const std::string_view> vysledky) {
    if (csv_) {
        csv_->zaznam(vstupni, vysledky);
    } else {
        radek_.assign(vstupni.begin(), vstupni.end());
        radek_.insert(radek_.end(), vysledky.begin(), vysledky.end());
        json_->objekt(radek_);
    }
    // A failed write of the buffer behind the record is known at once, not after the table.
    if (!vystup_) throw ChybaZapisu();
}

void ZapisVysledku::dokonci() {
    if (csv_) csv_->dokonci();
    else json_->dokonci();
}

SouhrnDavky spustDavku(std::istream& vstup, std::ostream& vystup, FormatVystupu format, const PodkladySazeb& sazby,
                       const VolbyVypoctu& volby, const Prubeh& prubeh) {
    CteniTabulky tabulka(vstup);
    const CsvCtenar& ctenar = tabulka.ctenar();
    const Zahlavi& z = tabulka.zahlavi();
    const RegionalSettings rs = cislaVystupu(format);

    std::vector<std::string> kopirovane;
    for (auto i : z.kopirovane) kopirovane.push_back(z.nazvy[i]);
    ZapisVysledku zapis(vystup, format, kopirovane, ctenar.oddelovac(), ctenar.bom());

    VypocetRadku vypocet(sazby, volby);
    VysledekRadku v;
    std::vector<std::string_view> radek;
    std::string dny, urok, celkem, chyba;
    std::string_view sazba;
    // The texts of the annual rates met so far, by kind and rate: a table holds few distinct ones.
    std::unordered_map<std::uint64_t, std::string> textySazeb;
    SouhrnDavky souhrn;

    while (tabulka.dalsi()) {
        ++souhrn.radku;
        vypocet.spocti({tabulka.pole(z.castka), tabulka.pole(z.splatnost), tabulka.pole(z.zaplaceni),
                        tabulka.pole(z.druh), tabulka.pole(z.sazba)},
                       v);
        // A record that cannot be read as it stands says so before what its fields would give.
        if (std::string vada = tabulka.vada(); !vada.empty()) v.chyba = std::move(vada);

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
            chyba = "Řádek " + std::to_string(tabulka.cislo()) + ": " + v.chyba;
        }
        radek.clear();
        for (auto i : z.kopirovane) radek.push_back(tabulka.pole(static_cast<int>(i)));
        zapis.zaznam(radek, {dny, sazba, urok, celkem, v.zaklad, chyba});
        if (prubeh && souhrn.radku % 4096 == 0) prubeh(souhrn.radku, ctenar.precteno());
    }
    zapis.dokonci();
    souhrn.vynechanySoucet = tabulka.vynechanySoucet();
    return souhrn;
}

} // namespace kalvion::davka
