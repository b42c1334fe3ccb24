#include "HistorieCnb.h"

#include "RateFiles.h"

#include <algorithm>
#include <system_error>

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

// At most this many characters of a line are quoted: a long line is no help to read
// whole, and a megabyte of it would stall the message that shows it.
constexpr std::size_t nejdelsiCitace = 40;

// The text in Czech quotes, cut after 40 characters (UTF-8 sequences kept whole).
std::string citace(std::string_view text) {
    std::size_t znaku = 0, i = 0;
    for (; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (znaku == nejdelsiCitace) break;
        ++znaku;
    }
    return "„" + std::string(text.substr(0, i)) + (i < text.size() ? "…" : "") + "“";
}

// A rate as written with a decimal comma, a sign and more whole digits than a rate has
// included, so that a well-formed but impossible rate is refused for what it says.
std::optional<Setiny> ctiCisloSazby(std::string_view text) {
    const bool zaporna = !text.empty() && text.front() == '-';
    if (zaporna) text.remove_prefix(1);
    const auto carka = text.find(',');
    const std::string_view cela = text.substr(0, carka);
    const std::string_view zlomek = carka == std::string_view::npos ? std::string_view() : text.substr(carka + 1);
    if (!cislice(cela) || cela.size() > 6) return std::nullopt;
    if (carka != std::string_view::npos && (!cislice(zlomek) || zlomek.size() > 2)) return std::nullopt;
    Setiny s = hodnota(cela) * 100;
    if (!zlomek.empty()) s += hodnota(zlomek) * (zlomek.size() == 1 ? 10 : 1);
    return zaporna ? -s : s;
}

// A file saved as "Unicode" by a Windows editor: a byte-order mark of UTF-16, or the
// header's letters each followed or preceded by a zero byte.
bool vUtf16(std::string_view obsah) {
    if (obsah.starts_with("\xFF\xFE") || obsah.starts_with("\xFE\xFF")) return true;
    return obsah.size() >= 2 && (obsah[0] == '\0') != (obsah[1] == '\0');
}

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

Date prvniDenHistorie() { return *makeDate(1990, 1, 1); }

HistorieCnb ctiHistoriiCnb(std::string_view obsah, std::optional<DruhHistorie> ocekavany, std::optional<Date> dnes) {
    if (obsah.size() > nejvetsiHistorie) throw OdmitnutaHistorie(1, "soubor je větší než 1 MB");
    if (vUtf16(obsah)) throw OdmitnutaHistorie(1, "soubor v kódování UTF-16, uložte jej jako UTF-8");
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
            throw OdmitnutaHistorie(cislo, "očekáváno RRRRMMDD|sazba, je " + citace(r));
        const std::string_view datum = r.substr(0, 8);
        const auto od = makeDate(static_cast<int>(hodnota(datum.substr(0, 4))),
                                 static_cast<int>(hodnota(datum.substr(4, 2))),
                                 static_cast<int>(hodnota(datum.substr(6, 2))));
        if (!od) throw OdmitnutaHistorie(cislo, "neplatné datum " + citace(datum));
        if (*od < prvniDenHistorie())
            throw OdmitnutaHistorie(cislo, "nepravděpodobné datum " + citace(datum) + ", sazby ČNB začínají rokem 1990");
        if (dnes && *od > *dnes)
            throw OdmitnutaHistorie(cislo, "nepravděpodobné datum " + citace(datum) + ", pozdější než dnešek");
        const std::string_view text = r.substr(9);
        const auto sazba = ctiCisloSazby(text);
        if (!sazba) throw OdmitnutaHistorie(cislo, "neplatná sazba " + citace(text));
        if (*sazba < 0 || *sazba > 100 * 100)
            throw OdmitnutaHistorie(cislo, "nepravděpodobná sazba " + citace(text) + ", mimo 0–100 %");
        if (!h.zmeny.empty() && *od == h.zmeny.back().od)
            throw OdmitnutaHistorie(cislo, "datum " + std::string(datum) + " se opakuje");
        if (!h.zmeny.empty() && *od < h.zmeny.back().od)
            throw OdmitnutaHistorie(cislo, "datum " + std::string(datum) + " je dřívější než na předchozím řádku");
        if (h.zmeny.size() == nejviceZmen)
            throw OdmitnutaHistorie(cislo, "nepravděpodobný počet změn sazby, více než 1 000");
        h.zmeny.push_back({*od, *sazba});
    }
    return h;
}

HistorieCnb ctiSouborHistorieCnb(const std::filesystem::path& soubor, std::optional<DruhHistorie> ocekavany,
                                 std::optional<Date> dnes) {
    std::error_code ec;
    const auto velikost = std::filesystem::file_size(soubor, ec);
    if (!ec && velikost > nejvetsiHistorie) throw OdmitnutaHistorie(1, "soubor je větší než 1 MB");
    return ctiHistoriiCnb(nactiSoubor(soubor), ocekavany, dnes);
}

} // namespace kalvion
