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

CteniTabulky::CteniTabulky(std::istream& vstup) : ctenar_(vstup) {
    if (!ctenar_.dalsi(pole_)) throw CsvChyba("Soubor je prázdný, chybí záhlaví");
    zahlavi_ = ctiZahlavi(pole_);
}

bool CteniTabulky::dalsi() {
    while (ctenar_.dalsi(pole_))
        if (pole_.size() != 1 || !pole_[0].empty() || ctenar_.neukonceneUvozovky()) return true;
    return false;
}

std::string CteniTabulky::vada() const {
    // Quotes open to the end took every line after them into one field.
    if (ctenar_.neukonceneUvozovky()) return "Neukončené uvozovky od řádku " + std::to_string(ctenar_.cislo());
    // A tab and a line break are text a quoted field may hold; a NUL byte or another
    // control character is no text of an export.
    for (const std::string& p : pole_) {
        // Looked at byte by byte for every record: without a branch per byte.
        bool neplatny = false;
        for (const unsigned char c : p) neplatny |= (c < 0x20 && c != '\t' && c != '\r' && c != '\n') | (c == 0x7F);
        if (neplatny) return "Pole obsahuje neplatný znak";
    }
    for (std::size_t i = zahlavi_.nazvy.size(); i < pole_.size(); ++i)
        if (!orizni(pole_[i]).empty()) return "Řádek má více polí než záhlaví";
    return {};
}

ZapisVysledku::ZapisVysledku(std::ostream& vystup, FormatVystupu format, const std::vector<std::string>& vstupni,
                             char oddelovac, bool bom)
    : vystup_(vystup) {
    std::vector<std::string> klice = vstupni;
    for (auto v : vysledkoveSloupce) klice.emplace_back(v);
    if (format == FormatVystupu::Csv) {
        csv_ = std::make_unique<CsvZapis>(vystup, oddelovac, bom);
        csv_->zaznam(std::vector<std::string_view>(klice.begin(), klice.end()));
    } else {
        json_ = std::make_unique<JsonZapis>(vystup, std::move(klice));
    }
}

ZapisVysledku::~ZapisVysledku() = default;

void ZapisVysledku::zaznam(const std::vector<std::string_view>& vstupni, const TextyVysledku& v) {
    radek_.assign(vstupni.begin(), vstupni.end());
    radek_.insert(radek_.end(), {v.dny, v.sazba, v.urok, v.celkem, v.zaklad, v.chyba});
    if (csv_) csv_->zaznam(radek_);
    else json_->objekt(radek_);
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
            chyba = "Řádek " + std::to_string(ctenar.cislo()) + ": " + v.chyba;
        }
        radek.clear();
        for (auto i : z.kopirovane) radek.push_back(tabulka.pole(static_cast<int>(i)));
        zapis.zaznam(radek, {dny, sazba, urok, celkem, v.zaklad, chyba});
        if (prubeh && souhrn.radku % 4096 == 0) prubeh(souhrn.radku, ctenar.precteno());
    }
    zapis.dokonci();
    return souhrn;
}

} // namespace kalvion::davka
