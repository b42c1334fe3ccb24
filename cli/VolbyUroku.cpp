/*
 * Reads the argument list once from left to right into the options of a run, checking each value
 * as it is reached. The first error, --help or --version ends the reading, and what stands after
 * it is not looked at. Nothing is printed and no file is opened here: the caller gets either the
 * options or a text with an exit status. Options that were not given stay unset, so that the
 * caller can fill in the user's settings or today's date.
 */
#include "VolbyUroku.h"

#include "CteniPoli.h"
#include "RuntimeError.h"

namespace kalvion::davka {

namespace {

// Printed unchanged for --help. The parser does not consult it, so a new option, value or default
// has to be changed both here and in the branches below.
const char* const napoveda =
    "Použití: kalvion-urok [volby] [SOUBOR.csv | -]\n"
    "Spočte úrok z prodlení každého řádku tabulky dlužných částek (CSV) a vypíše tabulku výsledků.\n"
    "Bez souboru nebo s \"-\" čte standardní vstup.\n"
    "\n"
    "Sloupce záhlaví (v libovolném pořadí): castka, splatnost, zaplaceno (povinné),\n"
    "druh (0–6 nebo text druhu sazby), sazba (pro druhy 0–3), oznaceni.\n"
    "Oddělovač \";\", \",\" nebo tabulátor; kódování UTF-8, jinak cp1250.\n"
    "Výstup: sloupce vstupu, dny, sazba (roční sazba v %, u pololetních repo sazeb prázdná),\n"
    "urok, celkem, zaklad, chyba.\n"
    "\n"
    "Volby:\n"
    "  --druh DRUH           druh sazby pro řádky bez druhu (výchozí 6, Zákonný úrok z prodlení):\n"
    "                        0 % denně, 1 % ročně, 2 ‰ denně, 3 ‰ ročně, 4 Dle Diskontní sazby ČNB,\n"
    "                        5 Dle Repo sazby ČNB, 6 Zákonný úrok z prodlení\n"
    "  --sazba SAZBA         sazba pro řádky druhů 0–3 bez sazby\n"
    "  --zaokrouhleni REŽIM  NE, halere nebo koruny (výchozí: nastavení programu, jinak NE)\n"
    "  --format FORMÁT       csv (výchozí) nebo json\n"
    "  --data SLOŽKA         složka se soubory repo.dat a cnb.dat (výchozí jako v programu:\n"
    "                        složka dat uživatele, pak složka programu)\n"
    "\n"
    "Vyúčtování dluhu ke dni (kterákoli z těchto voleb):\n"
    "  --uhrady SOUBOR       tabulka úhrad (sloupce oznaceni, datum, castka); faktury se s nimi\n"
    "                        spojí podle sloupce oznaceni a sloupec zaplaceno se nečte\n"
    "  --ke-dni DATUM        den vyúčtování (výchozí dnešek)\n"
    "  --zapocteni ZPŮSOB    jistina, 1932 (náklady, úrok, jistina; § 1932 odst. 1 o. z.)\n"
    "                        nebo spotrebitel (náklady, jistina, úrok; § 1932 odst. 2 o. z.);\n"
    "                        výchozí je nastavení programu, jinak jistina\n"
    "  --naklady             náhrada nákladů 1 200 Kč za pohledávku (prodlení od 1.7.2013)\n"
    "                        Bez --uhrady je neprázdné zaplaceno jednou úhradou celé částky.\n"
    "                        Výstup: sloupce vstupu, sazba, uhrad, urok_celkem, urok_uhrazen,\n"
    "                        urok_zbyva, jistina_zbyva, naklady_zbyva, preplatek, k_uhrade,\n"
    "                        zaklad, chyba.\n"
    "  --help                tato nápověda\n"
    "  --version             verze programu\n"
    "\n"
    "Návratový kód: 0 všechny řádky spočteny, 1 některý řádek nelze spočítat,\n"
    "2 chybné volby nebo nečitelný soubor.\n";

} // namespace

std::variant<VolbyUroku, KonecVoleb> ctiVolbyUroku(const std::vector<std::string>& args, std::string_view verze) {
    VolbyUroku v;
    // These references point into v, so what is written through them is in the returned options.
    VolbyVypoctu& volby = v.volby;
    std::optional<std::string>& zaokrouhleni = v.zaokrouhleni;
    FormatVystupu& format = v.format;
    std::filesystem::path& data = v.data;
    std::optional<std::string>& soubor = v.soubor;
    // main tells an error from the help by a text in chyba that is not empty, so each usage error
    // must carry one.
    const auto chybaPouziti = [](std::string text) { return KonecVoleb{2, {}, std::move(text)}; };
    bool konecVoleb = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string a = args[i];
        // A lone "-" has no second dash and so counts as the file, which main reads as standard
        // input. After "--" even a name such as "--data" is a file.
        if (konecVoleb || !a.starts_with("--")) {
            if (soubor) return chybaPouziti("zadejte nejvýš jeden soubor");
            soubor = a;
            continue;
        }
        if (a == "--") {
            konecVoleb = true;
            continue;
        }
        if (a == "--help") return KonecVoleb{0, napoveda, {}};
        if (a == "--version") return KonecVoleb{0, "kalvion-urok " + std::string(verze) + "\n", {}};
        std::string h;
        // Split at the first "=", so "--uhrady=a=b.csv" gives the value "a=b.csv". The value has
        // to be copied before the name is cut, because the cut drops it from a.
        if (const auto rovnitko = a.find('='); rovnitko != std::string::npos) {
            h = a.substr(rovnitko + 1);
            a.resize(rovnitko);
        } else if (a == "--druh" || a == "--sazba" || a == "--zaokrouhleni" || a == "--format" || a == "--data" ||
                   a == "--uhrady" || a == "--ke-dni" || a == "--zapocteni") {
            if (i + 1 >= args.size()) return chybaPouziti("volbě " + a + " chybí hodnota");
            // The next argument is the value whatever it looks like: "--data --help" names a
            // folder "--help". Advancing i keeps it from being read again as an option.
            h = args[++i];
        }
        if (a == "--druh") {
            const auto d = ctiDruh(h);
            if (!d) return chybaPouziti("neznámý druh sazby „" + h + "“ (0–6 nebo text druhu)");
            volby.druh = *d;
        } else if (a == "--sazba") {
            // Read only to check it: an exception means out of range, an empty result unreadable
            // text. The comparison below is negated so that a NaN would be refused too.
            std::optional<float> sazba;
            try {
                sazba = ctiSazbu(h);
            } catch (const RuntimeError&) {
                return chybaPouziti("sazba „" + h + "“ je mimo rozsah");
            }
            if (!sazba) return chybaPouziti("sazbu „" + h + "“ nelze přečíst");
            if (!(*sazba > 0)) return chybaPouziti("sazba musí být větší než nula, ne „" + h + "“");
            // The typed text is kept, not the number read for the check.
            volby.sazba = h;
        } else if (a == "--zaokrouhleni") {
            if (h != "NE" && h != "halere" && h != "koruny")
                return chybaPouziti("zaokrouhlení je NE, halere nebo koruny, ne „" + h + "“");
            zaokrouhleni = h;
        } else if (a == "--format") {
            if (h == "csv") format = FormatVystupu::Csv;
            else if (h == "json") format = FormatVystupu::Json;
            else return chybaPouziti("formát je csv nebo json, ne „" + h + "“");
        } else if (a == "--data") {
            // An empty value, as in "--data=", leaves the path empty, which main treats like a
            // missing option.
            data = h;
        } else if (a == "--uhrady") {
            v.uhrady = h;
        } else if (a == "--ke-dni") {
            v.keDni = ctiDatumPole(h);
            // An unreadable date must end the run here: left empty, keDni would stand for today.
            if (!v.keDni) return chybaPouziti("datum „" + h + "“ nelze přečíst (např. 31.1.2026 nebo 2026-01-31)");
        } else if (a == "--zapocteni") {
            // Even "jistina" is stored rather than taken as a default, since a set zapocteni
            // overrides the user's setting and by itself asks for the statement of debts.
            if (h == "jistina") v.zapocteni = Zapocteni::NaJistinu;
            else if (h == "1932") v.zapocteni = Zapocteni::Par1932Odst1;
            else if (h == "spotrebitel") v.zapocteni = Zapocteni::Spotrebitel;
            else return chybaPouziti("započtení je jistina, 1932 nebo spotrebitel, ne „" + h + "“");
        } else if (a == "--naklady") {
            v.naklady = true;
        } else {
            // By now a has lost its value, so "--xyz=1" is reported as "--xyz".
            return chybaPouziti("neznámá volba " + a + " (nápověda: kalvion-urok --help)");
        }
    }
    // Options are not checked against one another: a rate given along with a kind that takes its
    // rate from the files gets through.
    return v;
}

} // namespace kalvion::davka
