/*
 * Converts a calculation between its structs and the JSON text of its file, and numbers between
 * the user's regional form and the file's. zapis picks the writer for the variant held, and cti
 * checks size, syntax, format mark and version before it reads the inputs. Reading goes through
 * small helpers that treat a missing key and null alike and throw Chyba on a wrong type, length or
 * form, so a Dokument is returned whole or not at all. Some helpers hand out references into the
 * parsed JSON, which must live until the reading ends.
 */
#include "Dokument.h"

#include "Dates.h"
#include "Numeric.h"
#include "TextForms.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kalvion::dokument {

namespace {

using Json = nlohmann::ordered_json;

const char* const znackaFormatu = "kalvion-vypocet";
// Indexed by the variant's index when writing and compared by the same positions when reading, so
// the order must follow the alternatives of zadani.
const char* const nazvyVypoctu[] = {"jednotlivy", "postupny", "hromadny"};
// No field the windows fill holds more; a table cell of the batch holds at most a record of the CSV.
constexpr std::size_t nejdelsiPole = 4096;
// This bounds the payments of one debt, so in a batch it applies to each row by itself. The limits
// are checked on reading; zapis does not test them.
constexpr std::size_t nejvicUhrad = 100000;
constexpr std::size_t nejvicRadku = 2000000;
constexpr std::size_t nejvicCisel = 32;

[[noreturn]] void chyba(const std::string& pole, const std::string& duvod) { throw Chyba("Pole " + pole + ": " + duvod); }

// Control characters would reach labels, boxes and printouts as they stand.
bool maRidiciZnak(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        // The cast keeps UTF-8 bytes from 0x80 up out of the test where char is signed. Tabs and
        // line feeds count as control characters too.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

const Json* najdi(const Json& o, const char* klic) {
    auto it = o.find(klic);
    return it == o.end() || it->is_null() ? nullptr : &*it;
}

// A missing key gives an empty text, and callers that need a value must test for it. The limit
// counts bytes, so a Czech letter with a diacritic takes two.
std::string text(const Json& o, const char* klic, std::size_t nejvic = nejdelsiPole) {
    const Json* j = najdi(o, klic);
    if (!j) return {};
    if (!j->is_string()) chyba(klic, "má být text");
    const auto& s = j->get_ref<const std::string&>();
    if (s.size() > nejvic) chyba(klic, "je příliš dlouhé");
    if (maRidiciZnak(s)) chyba(klic, "obsahuje neplatný znak");
    return s;
}

// "-12.5", "1500", ".5", "1.5E-3": what a box of the user's form turns into, nothing else.
bool jeCislo(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    std::size_t cislic = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++cislic;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++cislic;
    }
    // Digits on both sides of the point count together: "5." and ".5" pass with one digit, while
    // "-" and "." have none and fail.
    if (cislic == 0 || cislic > 40) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++exp;
        if (exp == 0 || exp > 4) return false;
    }
    return i == s.size();
}

std::string cislo(const Json& o, const char* klic) {
    std::string s = text(o, klic, 64);
    if (!s.empty() && !jeCislo(s)) chyba(klic, "není číslo");
    return s;
}

bool jeDatum(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    int r = 0, m = 0, d = 0;
    auto cast = [&](std::size_t od, std::size_t delka, int& v) {
        const auto res = std::from_chars(s.data() + od, s.data() + od + delka, v);
        return res.ec == std::errc() && res.ptr == s.data() + od + delka;
    };
    if (!cast(0, 4, r) || !cast(5, 2, m) || !cast(8, 2, d)) return false;
    // The years the date fields of the windows take.
    return r >= 1990 && r <= 2099 && makeDate(r, m, d).has_value();
}

std::string datum(const Json& o, const char* klic) {
    // A missing date comes back empty and fails the length test, so a date read here is required;
    // where one is optional, the caller tests the text first.
    std::string s = text(o, klic, 16);
    if (!jeDatum(s)) chyba(klic, "není datum");
    return s;
}

bool jeCas(std::string_view s) {
    if (s.size() != 19 || s[10] != 'T' || s[13] != ':' || s[16] != ':' || !jeDatum(s.substr(0, 10))) return false;
    auto cast = [&](std::size_t od, int nejvic) {
        int v = -1;
        const auto res = std::from_chars(s.data() + od, s.data() + od + 2, v);
        // from_chars takes a minus sign, so "-5" fills both places and it is the lower bound that
        // refuses it.
        return res.ec == std::errc() && res.ptr == s.data() + od + 2 && v >= 0 && v <= nejvic;
    };
    return cast(11, 23) && cast(14, 59) && cast(17, 59);
}

const Json& objekt(const Json& o, const char* klic) {
    // The shared empty object lets callers read a missing section like one without keys; being
    // static, it stays valid after the return.
    static const Json prazdny = Json::object();
    const Json* j = najdi(o, klic);
    if (!j) return prazdny;
    if (!j->is_object()) chyba(klic, "má být objekt");
    return *j;
}

const Json& pole(const Json& o, const char* klic, std::size_t nejvic) {
    static const Json prazdne = Json::array();
    const Json* j = najdi(o, klic);
    if (!j) return prazdne;
    if (!j->is_array()) chyba(klic, "má být seznam");
    if (j->size() > nejvic) chyba(klic, "má příliš mnoho položek");
    return *j;
}

const Json& prvek(const Json& j, const char* klic) {
    if (!j.is_object()) chyba(klic, "má být seznam objektů");
    return j;
}

void zapisDruh(Json& o, const DruhSazby& d) {
    o["druhSazby"] = d.index;
    if (d.index < 0) o["textDruhu"] = d.text;
}

DruhSazby ctiDruh(const Json& o) {
    DruhSazby d;
    const Json* j = najdi(o, "druhSazby");
    if (!j) return d;
    if (!j->is_number_integer()) chyba("druhSazby", "má být celé číslo");
    const auto i = j->get<std::int64_t>();
    // The range is tested in 64 bits, before the narrowing: 4294967297 would turn into 1 in a
    // 32-bit int and pass as a rate kind.
    if (i < -1 || i > 6) chyba("druhSazby", "není druh sazby");
    d.index = static_cast<int>(i);
    if (d.index < 0) d.text = text(o, "textDruhu", 256);
    return d;
}

// The overloads are chosen by std::visit in zapis. ordered_json keeps the order of insertion, so
// the order of these assignments is that of the keys in the file.
Json zapisZadani(const Jednotlivy& z) {
    Json o;
    o["splatnost"] = z.splatnost;
    o["zaplaceni"] = z.zaplaceni;
    o["castka"] = z.castka;
    zapisDruh(o, z.druh);
    o["sazba"] = z.sazba;
    return o;
}

Json zapisZadani(const Postupny& z) {
    Json o;
    o["castka"] = z.castka;
    o["splatnost"] = z.splatnost;
    zapisDruh(o, z.druh);
    o["sazba"] = z.sazba;
    Json uhrady = Json::array();
    for (const auto& u : z.uhrady) uhrady.push_back(Json{{"castka", u.castka}, {"datum", u.datum}});
    o["uhrady"] = std::move(uhrady);
    // Written even when both texts are empty; ctiPostupny accepts that here, but refuses a payment
    // in the list without an amount.
    o["rozepsanaUhrada"] = Json{{"castka", z.rozepsana.castka}, {"datum", z.rozepsana.datum}};
    o["zapocteni"] = z.zapocteni;
    o["naklady"] = z.naklady;
    o["keDni"] = z.keDni;
    return o;
}

Json zapisZadani(const Hromadny& z) {
    Json radky = Json::array();
    for (const auto& r : z.radky) {
        Json o{{"cislo", r.cislo}, {"castka", r.castka}, {"splatnost", r.splatnost},
               {"zaplaceno", r.zaplaceno}, {"druh", r.druh}, {"sazba", r.sazba}};
        if (!r.uhrady.empty()) {
            Json uhrady = Json::array();
            for (const auto& u : r.uhrady) uhrady.push_back(Json{{"castka", u.castka}, {"datum", u.datum}});
            o["uhrady"] = std::move(uhrady);
        }
        radky.push_back(std::move(o));
    }
    return Json{{"radky", std::move(radky)}, {"zapocteni", z.zapocteni}, {"naklady", z.naklady}, {"keDni", z.keDni}};
}

Jednotlivy ctiJednotlivy(const Json& o) {
    Jednotlivy z;
    z.splatnost = datum(o, "splatnost");
    z.zaplaceni = datum(o, "zaplaceni");
    z.castka = cislo(o, "castka");
    z.druh = ctiDruh(o);
    z.sazba = cislo(o, "sazba");
    return z;
}

// How a calculation of payments states its debts; what an older file lacks stays as before.
void ctiVyuctovani(const Json& o, std::string& zapocteni, bool& naklady, std::string& keDni) {
    if (najdi(o, "zapocteni")) {
        zapocteni = text(o, "zapocteni", 16);
        if (zapocteni != "jistina" && zapocteni != "1932" && zapocteni != "spotrebitel")
            chyba("zapocteni", "není způsob započtení úhrad");
    }
    if (const Json* j = najdi(o, "naklady")) {
        if (!j->is_boolean()) chyba("naklady", "má být true nebo false");
        naklady = j->get<bool>();
    }
    // Unlike the two values above, the day is assigned even when the key is missing. Emptiness is
    // tested first because datum refuses an empty text.
    keDni = text(o, "keDni", 16).empty() ? std::string() : datum(o, "keDni");
}

Postupny ctiPostupny(const Json& o) {
    Postupny z;
    z.castka = cislo(o, "castka");
    z.splatnost = datum(o, "splatnost");
    z.druh = ctiDruh(o);
    z.sazba = cislo(o, "sazba");
    for (const Json& j : pole(o, "uhrady", nejvicUhrad)) {
        const Json& u = prvek(j, "uhrady");
        Uhrada x{cislo(u, "castka"), datum(u, "datum")};
        if (x.castka.empty()) chyba("castka", "úhrada bez částky");
        z.uhrady.push_back(std::move(x));
    }
    const Json& r = objekt(o, "rozepsanaUhrada");
    z.rozepsana.castka = cislo(r, "castka");
    // A payment not begun may have no date yet.
    z.rozepsana.datum = text(r, "datum", 16).empty() ? std::string() : datum(r, "datum");
    ctiVyuctovani(o, z.zapocteni, z.naklady, z.keDni);
    return z;
}

Hromadny ctiHromadny(const Json& o) {
    Hromadny z;
    const Json& radky = pole(o, "radky", nejvicRadku);
    z.radky.reserve(radky.size());
    for (const Json& j : radky) {
        const Json& r = prvek(j, "radky");
        // Cells are checked for type, length and control characters, not as numbers or dates, so a
        // half-filled or mistyped row can be opened again as it was.
        RadekTabulky x{text(r, "cislo"), text(r, "castka"), text(r, "splatnost"), text(r, "zaplaceno"),
                       text(r, "druh"), text(r, "sazba"), {}};
        // The payments as typed into the table's cells: texts, read by the table's rules.
        for (const Json& j : pole(r, "uhrady", nejvicUhrad)) {
            const Json& u = prvek(j, "uhrady");
            x.uhrady.push_back({text(u, "castka"), text(u, "datum")});
        }
        z.radky.push_back(std::move(x));
    }
    ctiVyuctovani(o, z.zapocteni, z.naklady, z.keDni);
    return z;
}

// The invoice fields in the order of the invoice window's boxes.
template <class F, class D>
void polozkyFaktury(F& f, D&& dej) {
    // Writer and reader both walk this list, so a text field added here is saved and loaded. The
    // flags nahrada and spotrebitel are not texts and are handled by both sides on their own.
    dej("cislo", f.cislo);
    dej("puvodni", f.puvodni);
    dej("splatnostDnu", f.splatnostDnu);
    dej("nazev", f.nazev);
    dej("ulice", f.ulice);
    dej("obec", f.obec);
    dej("psc", f.psc);
    dej("ico", f.ico);
    dej("dic", f.dic);
}

// A set flag also makes the invoice differ from the default, so it is then written even with no
// text.
bool bezTextu(const Faktura& f) { return f == Faktura{}; }

} // namespace

bool stejnaPrace(const Dokument& a, const Dokument& b) { return a.zadani == b.zadani && a.faktura == b.faktura; }

std::string zapis(const Dokument& d) {
    Json o;
    o["format"] = znackaFormatu;
    o["verze"] = verzeFormatu;
    o["vypocet"] = nazvyVypoctu[d.zadani.index()];
    if (!d.ulozeno.empty()) o["ulozeno"] = d.ulozeno;
    if (!d.soubor.empty()) o["soubor"] = d.soubor;
    o["zadani"] = std::visit([](const auto& z) { return zapisZadani(z); }, d.zadani);
    if (!bezTextu(d.faktura)) {
        Json f;
        polozkyFaktury(d.faktura, [&](const char* k, const std::string& v) { f[k] = v; });
        f["nahrada"] = d.faktura.nahrada;
        // Written only when set: a file of a business customer stays as before.
        if (d.faktura.spotrebitel) f["spotrebitel"] = true;
        o["faktura"] = std::move(f);
    }
    if (!d.vysledek.empty()) {
        Json v = Json::object();
        for (const auto& [k, x] : d.vysledek) v[k] = x;
        o["vysledek"] = std::move(v);
    }
    // A text the windows handed over in broken UTF-8 is kept with a replacement character, never refused.
    return o.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Dokument cti(std::string_view vstup) {
    if (vstup.size() > nejvetsiSoubor) throw Chyba("Soubor je příliš velký");
    Json o;
    // parse_error derives from exception, so its handler must stand first; the other order would
    // lose the byte position.
    try {
        o = Json::parse(vstup.begin(), vstup.end());
    } catch (const Json::parse_error& e) {
        throw Chyba("Soubor není výpočet programu Kalvion (chyba na bajtu " + std::to_string(e.byte) + ")");
    } catch (const Json::exception&) {
        // A number beyond any range (1e999) and the like: no file this program wrote.
        throw Chyba("Soubor není výpočet programu Kalvion");
    }
    if (!o.is_object()) throw Chyba("Soubor není výpočet programu Kalvion");
    const Json* znacka = najdi(o, "format");
    if (!znacka || *znacka != znackaFormatu) throw Chyba("Soubor není výpočet programu Kalvion");
    const Json* verze = najdi(o, "verze");
    if (!verze || !verze->is_number_integer() || verze->get<std::int64_t>() < 1)
        throw Chyba("Soubor nemá platnou verzi formátu");
    // Refused before the inputs are read, since a newer format may store them differently;
    // versions from 1 to verzeFormatu go on.
    if (verze->get<std::int64_t>() > verzeFormatu)
        throw Chyba("Výpočet je uložen novější verzí programu (formát " + std::to_string(verze->get<std::int64_t>()) +
                    "), tato verze zná formát " + std::to_string(verzeFormatu));

    Dokument d;
    const std::string vypocet = text(o, "vypocet", 32);
    // Read through najdi and not objekt, which would let a missing section pass as an empty one.
    const Json* zadani = najdi(o, "zadani");
    if (!zadani || !zadani->is_object()) chyba("zadani", "chybí");
    if (vypocet == nazvyVypoctu[0]) d.zadani = ctiJednotlivy(*zadani);
    else if (vypocet == nazvyVypoctu[1]) d.zadani = ctiPostupny(*zadani);
    else if (vypocet == nazvyVypoctu[2]) d.zadani = ctiHromadny(*zadani);
    else chyba("vypocet", "neznámý druh výpočtu");

    // zapis leaves out an untouched invoice; here the empty object then gives empty texts and
    // leaves both flags false, which equals the default Faktura.
    const Json& f = objekt(o, "faktura");
    polozkyFaktury(d.faktura, [&](const char* k, std::string& v) { v = text(f, k, 256); });
    if (const Json* n = najdi(f, "nahrada")) {
        if (!n->is_boolean()) chyba("nahrada", "má být true nebo false");
        d.faktura.nahrada = n->get<bool>();
    }
    if (const Json* n = najdi(f, "spotrebitel")) {
        if (!n->is_boolean()) chyba("spotrebitel", "má být true nebo false");
        d.faktura.spotrebitel = n->get<bool>();
    }
    const Json& v = objekt(o, "vysledek");
    if (v.size() > nejvicCisel) chyba("vysledek", "má příliš mnoho položek");
    for (auto it = v.begin(); it != v.end(); ++it) {
        // text checks the value but not the key, so the key is tested here with the same limit of
        // 64 bytes.
        if (it.key().size() > 64 || maRidiciZnak(it.key())) chyba("vysledek", "obsahuje neplatný znak");
        d.vysledek[it.key()] = text(v, it.key().c_str(), 64);
    }
    d.ulozeno = text(o, "ulozeno", 32);
    if (!d.ulozeno.empty() && !jeCas(d.ulozeno)) chyba("ulozeno", "není čas");
    d.soubor = text(o, "soubor");
    return d;
}

std::string cisloDoSouboru(std::string_view text, const RegionalSettings& rs) {
    if (!IsNumeric(text, rs)) return {};
    std::string s(text);
    auto odeber = [&](std::string_view co) {
        // find matches an empty text at every position and erase would remove nothing, so the loop
        // would never end.
        if (co.empty()) return;
        for (std::size_t i = s.find(co); i != std::string::npos; i = s.find(co, i)) s.erase(i, co.size());
    };
    // The group separators of the user's form: blanks, no-break blanks and the locale's own.
    odeber("\xC2\xA0");
    odeber(" ");
    odeber(rs.groupSep);
    // Grouping goes before the decimal mark is changed. With "." for groups and "," for decimals,
    // "1.500,75" becomes "1500,75" and then "1500.75"; in the other order both points would be
    // erased, leaving "150075".
    if (!rs.decimalSep.empty() && rs.decimalSep != ".")
        for (std::size_t i = s.find(rs.decimalSep); i != std::string::npos; i = s.find(rs.decimalSep, i + 1))
            s.replace(i, rs.decimalSep.size(), ".");
    // jeCislo takes no plus sign, so it is dropped first. Whatever else remains beyond the file's
    // form gives an empty text.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    return jeCislo(s) ? s : std::string();
}

std::string cisloDoSouboru(Currency c) { return textMeny(c, RegionalSettings::english()); }

std::string cisloZeSouboru(std::string_view text, const RegionalSettings& rs) {
    std::string s(text);
    // The file's form has at most one point, so one replacement is enough: "1500.75" becomes
    // "1500,75" where the comma is the mark. No grouping is put back.
    if (rs.decimalSep != ".")
        if (const auto i = s.find('.'); i != std::string::npos) s.replace(i, 1, rs.decimalSep);
    return s;
}

std::string halere(double x) {
    std::string s;
    textHaleru(s, x, '.');
    return s;
}

std::string halere(Currency c) {
    std::string s;
    textHaleru(s, c, '.');
    return s;
}

} // namespace kalvion::dokument
