// kalvion-urok: the late-payment interest of every row of a CSV table of debts, on
// the calculation core of the windows, so that its figures are theirs to the haléř.
#include "CteniPoli.h"
#include "Davka.h"
#include "ModPromenne.h"
#include "Nastaveni.h"
#include "RateFiles.h"
#include "RuntimeError.h"
#include "SlozkySazeb.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace kalvion;
using namespace kalvion::davka;

namespace {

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
    "  --help                tato nápověda\n"
    "  --version             verze programu\n"
    "\n"
    "Návratový kód: 0 všechny řádky spočteny, 1 některý řádek nelze spočítat,\n"
    "2 chybné volby nebo nečitelný soubor.\n";

int chybaPouziti(const std::string& text) {
    std::cerr << "kalvion-urok: " << text << "\n";
    return 2;
}

// The help or the version, which a full device must not take for printed.
int vypis(const std::string& text) {
    std::cout << text;
    return std::cout.flush() ? 0 : chybaPouziti("zápis výstupu selhal");
}

// The program folder: beside this command in the build, else the installed program's,
// found from this command's folder so that a moved installation still finds it.
std::filesystem::path slozkaProgramu() {
    const std::filesystem::path tady = QCoreApplication::applicationDirPath().toStdString();
    if (std::filesystem::exists(tady / "repo.dat")) return tady;
    return (tady / KALVION_SLOZKA_PROGRAMU).lexically_normal();
}

// The user's rounding mode, from the settings store of the program (its name is the
// program's executable name, not this command's).
std::string zaokrouhleniUzivatele() {
    QSettingsUloziste u(QStringLiteral(KALVION_NAZEV_PROGRAMU));
    ModPromenne mp;
    nastaveni::nactiCache(u, mp);
    return mp.varZaokrouhlit;
}

// Shows a progress line while more than 100 000 rows pass, a few times a second.
class RadekPrubehu {
public:
    explicit RadekPrubehu(std::uintmax_t velikost) : velikost_(velikost), terminal_(isatty(STDERR_FILENO) == 1) {}
    void operator()(long radku, std::uint64_t bajtu) {
        if (!terminal_ || radku <= 100000) return;
        const auto ted = std::chrono::steady_clock::now();
        if (ukazano_ && ted - posledni_ < std::chrono::milliseconds(200)) return;
        posledni_ = ted;
        ukazano_ = true;
        std::fprintf(stderr, "\rZpracováno %ld řádků", radku);
        if (velikost_ > 0) std::fprintf(stderr, " (%d %%)", static_cast<int>(100.0 * bajtu / velikost_));
        std::fflush(stderr);
    }
    void konec(long radku) {
        if (terminal_ && radku > 100000) std::fprintf(stderr, "\rZpracováno %ld řádků\033[K\n", radku);
    }

private:
    std::uintmax_t velikost_;
    bool terminal_, ukazano_ = false;
    std::chrono::steady_clock::time_point posledni_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The settings and the user's rate files are where the windows keep them, also with
    // HOME unset; without any home the shipped rates and the default rounding serve.
    zajistiDomov();
    std::vector<std::string> args;
    for (const QString& a : QCoreApplication::arguments()) args.push_back(a.toStdString());

    VolbyVypoctu volby;
    std::optional<std::string> zaokrouhleni;
    FormatVystupu format = FormatVystupu::Csv;
    std::filesystem::path data;
    std::optional<std::string> soubor;
    bool konecVoleb = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string a = args[i];
        if (konecVoleb || !a.starts_with("--")) {
            if (soubor) return chybaPouziti("zadejte nejvýš jeden soubor");
            soubor = a;
            continue;
        }
        if (a == "--") {
            konecVoleb = true;
            continue;
        }
        if (a == "--help") return vypis(napoveda);
        if (a == "--version") return vypis(std::string("kalvion-urok ") + KALVION_VERZE + "\n");
        std::string h;
        if (const auto rovnitko = a.find('='); rovnitko != std::string::npos) {
            h = a.substr(rovnitko + 1);
            a.resize(rovnitko);
        } else if (a == "--druh" || a == "--sazba" || a == "--zaokrouhleni" || a == "--format" || a == "--data") {
            if (i + 1 >= args.size()) return chybaPouziti("volbě " + a + " chybí hodnota");
            h = args[++i];
        }
        if (a == "--druh") {
            const auto d = ctiDruh(h);
            if (!d) return chybaPouziti("neznámý druh sazby „" + h + "“ (0–6 nebo text druhu)");
            volby.druh = *d;
        } else if (a == "--sazba") {
            std::optional<float> sazba;
            try {
                sazba = ctiSazbu(h);
            } catch (const RuntimeError&) {
                return chybaPouziti("sazba „" + h + "“ je mimo rozsah");
            }
            if (!sazba) return chybaPouziti("sazbu „" + h + "“ nelze přečíst");
            if (!(*sazba > 0)) return chybaPouziti("sazba musí být větší než nula, ne „" + h + "“");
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
            data = h;
        } else {
            return chybaPouziti("neznámá volba " + a + " (nápověda: kalvion-urok --help)");
        }
    }
    volby.zaokrouhleni = zaokrouhleni ? *zaokrouhleni : zaokrouhleniUzivatele();
    // As the windows read them: rates the user imported first, then the shipped ones;
    // --data names the one folder to read.
    const SlozkySazeb slozky = data.empty() ? SlozkySazeb(slozkaProgramu(), slozkaDatUzivatele()) : SlozkySazeb(data);

    PodkladySazeb sazby;
    const auto rs = RegionalSettings::czech();
    const QDate dnes = QDate::currentDate();
    for (const char* jmeno : {"repo.dat", "cnb.dat"}) {
        const auto cesta = souborSazeb(slozky, jmeno);
        try {
            if (std::string_view(jmeno) == "repo.dat") nactiRepo(cesta, rs, sazby.repo);
            else nactiCnb(cesta, rs, *makeDate(dnes.year(), dnes.month(), dnes.day()), sazby.cnb);
        } catch (const RuntimeError& e) {
            return chybaPouziti("sazby ČNB ze souboru " + cesta.string() + " nelze načíst: " + e.description());
        }
    }

    std::ifstream f;
    std::uintmax_t velikost = 0;
    if (soubor && *soubor != "-") {
        std::error_code ec;
        if (std::filesystem::is_directory(*soubor, ec)) return chybaPouziti(*soubor + " je složka, ne soubor");
        f.open(*soubor, std::ios::binary);
        if (!f) return chybaPouziti("soubor " + *soubor + " nelze otevřít");
        velikost = std::filesystem::file_size(*soubor, ec);
        if (ec) velikost = 0;
    }
    std::istream& vstup = f.is_open() ? static_cast<std::istream&>(f) : std::cin;
    std::ios::sync_with_stdio(false);

    RadekPrubehu prubeh(velikost);
    SouhrnDavky souhrn;
    try {
        souhrn = spustDavku(vstup, std::cout, format, sazby, volby, std::ref(prubeh));
    } catch (const CsvChyba& e) {
        std::cout.flush();
        return chybaPouziti((f.is_open() ? *soubor : std::string("standardní vstup")) + ": " + e.what());
    } catch (const ChybaZapisu&) {
        return chybaPouziti("zápis výstupu selhal");
    }
    prubeh.konec(souhrn.radku);
    if (vstup.bad()) return chybaPouziti("čtení vstupu selhalo");
    if (!std::cout.flush()) return chybaPouziti("zápis výstupu selhal");
    return souhrn.chybnych > 0 ? 1 : 0;
}
