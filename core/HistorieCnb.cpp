#include "HistorieCnb.h"

#include <algorithm>

namespace kalvion {

namespace {

bool cislice(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

long hodnota(std::string_view s) {
    long v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// What a file whose first line is not one of the two headers most likely is, so the
// user learns which file was picked by mistake. A page saved by a browser may begin
// with blank lines, so the first line with text tells.
std::string duvodHlavicky(const std::vector<std::string_view>& radky) {
    const auto text = std::find_if(radky.begin(), radky.end(), [](std::string_view r) {
        return r.find_first_not_of(" \t") != std::string_view::npos;
    });
    if (text == radky.end()) return "soubor je prázdný";
    const std::string_view radek = *text;
    if (radek[radek.find_first_not_of(" \t")] == '<') return "stránka HTML, ne soubor sazeb ČNB";
    if (radek.find("LOMBARD") != std::string_view::npos)
        return "soubor lombardní sazby, ne repo ani diskontní sazby";
    return "chybí hlavička " + std::string(hlavickaRepo) + " nebo " + std::string(hlavickaDiskont);
}

const char* nazev(DruhHistorie d) { return d == DruhHistorie::Repo ? "repo sazby" : "diskontní sazby"; }

} // namespace

OdmitnutaHistorie::OdmitnutaHistorie(std::size_t radek, std::string duvod)
    : RuntimeError(chyba::NeshodaTypu, "řádek " + std::to_string(radek) + ": " + duvod), radek_(radek),
      duvod_(std::move(duvod)) {}

std::optional<Setiny> ctiSetiny(std::string_view text) {
    const auto carka = text.find(',');
    const std::string_view cela = text.substr(0, carka);
    const std::string_view zlomek = carka == std::string_view::npos ? std::string_view() : text.substr(carka + 1);
    if (!cislice(cela) || cela.size() > 2) return std::nullopt;
    if (carka != std::string_view::npos && (!cislice(zlomek) || zlomek.size() > 2)) return std::nullopt;
    Setiny s = hodnota(cela) * 100;
    if (!zlomek.empty()) s += hodnota(zlomek) * (zlomek.size() == 1 ? 10 : 1);
    return s;
}

std::string textSetin(Setiny s) {
    std::string setiny = std::to_string(s % 100);
    if (setiny.size() < 2) setiny.insert(0, "0");
    return std::to_string(s / 100) + "," + setiny;
}

HistorieCnb ctiHistoriiCnb(std::string_view obsah, std::optional<DruhHistorie> ocekavany) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (obsah.substr(0, bom.size()) == bom) obsah.remove_prefix(bom.size());

    // The lines as the file has them; the last may lack its end, and empty lines
    // may only trail (an editor's final blank line), never stand between rates.
    std::vector<std::string_view> radky;
    for (std::size_t zacatek = 0; zacatek < obsah.size();) {
        std::size_t konec = obsah.find('\n', zacatek);
        if (konec == std::string_view::npos) konec = obsah.size();
        std::string_view r = obsah.substr(zacatek, konec - zacatek);
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        radky.push_back(r);
        zacatek = konec + 1;
    }
    while (!radky.empty() && radky.back().empty()) radky.pop_back();

    HistorieCnb h{};
    if (radky.empty())
        throw OdmitnutaHistorie(1, duvodHlavicky(radky));
    else if (radky[0] == hlavickaRepo)
        h.druh = DruhHistorie::Repo;
    else if (radky[0] == hlavickaDiskont)
        h.druh = DruhHistorie::Diskont;
    else
        throw OdmitnutaHistorie(1, duvodHlavicky(radky));
    if (ocekavany && *ocekavany != h.druh)
        throw OdmitnutaHistorie(1, std::string("soubor ") + nazev(h.druh) + ", očekáván soubor " + nazev(*ocekavany));
    if (radky.size() == 1) throw OdmitnutaHistorie(2, "soubor neobsahuje žádnou sazbu");

    for (std::size_t i = 1; i < radky.size(); ++i) {
        const std::string_view r = radky[i];
        const std::size_t cislo = i + 1;
        if (r.empty()) throw OdmitnutaHistorie(cislo, "prázdný řádek");
        if (r.front() == '<') throw OdmitnutaHistorie(cislo, "stránka HTML, ne soubor sazeb ČNB");
        const auto svislitko = r.find('|');
        if (svislitko != 8 || !cislice(r.substr(0, 8)))
            throw OdmitnutaHistorie(cislo, "očekáváno RRRRMMDD|sazba, je „" + std::string(r) + "“");
        const std::string_view datum = r.substr(0, 8);
        const auto od = makeDate(static_cast<int>(hodnota(datum.substr(0, 4))),
                                 static_cast<int>(hodnota(datum.substr(4, 2))),
                                 static_cast<int>(hodnota(datum.substr(6, 2))));
        if (!od || hodnota(datum.substr(0, 4)) < 1900)
            throw OdmitnutaHistorie(cislo, "neplatné datum „" + std::string(datum) + "“");
        const std::string_view text = r.substr(9);
        const auto sazba = ctiSetiny(text);
        if (!sazba) throw OdmitnutaHistorie(cislo, "neplatná sazba „" + std::string(text) + "“");
        if (!h.zmeny.empty() && *od == h.zmeny.back().od)
            throw OdmitnutaHistorie(cislo, "datum " + std::string(datum) + " se opakuje");
        if (!h.zmeny.empty() && *od < h.zmeny.back().od)
            throw OdmitnutaHistorie(cislo, "datum " + std::string(datum) + " je dřívější než na předchozím řádku");
        h.zmeny.push_back({*od, *sazba});
    }
    return h;
}

} // namespace kalvion
