// kalvion-urok: the late-payment interest of every row of a CSV table of debts, on
// the calculation core of the windows, so that its figures are theirs to the haléř.
#include "VolbyUroku.h"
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

#include <algorithm>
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

// The order of setting off payments that the settings window gives a new calculation.
Zapocteni zapocteniUzivatele() {
    QSettingsUloziste u(QStringLiteral(KALVION_NAZEV_PROGRAMU));
    return nastaveni::zapocteni(u.cti(QString::fromLatin1(nastaveni::klicZapocteni)));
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

    const auto precteno = ctiVolbyUroku(args, KALVION_VERZE);
    if (const auto* konec = std::get_if<KonecVoleb>(&precteno)) {
        if (!konec->chyba.empty()) return chybaPouziti(konec->chyba);
        return vypis(konec->vystup);
    }
    const VolbyUroku& v = std::get<VolbyUroku>(precteno);
    VolbyVypoctu volby = v.volby;
    const FormatVystupu format = v.format;
    const std::filesystem::path& data = v.data;
    const std::optional<std::string>& soubor = v.soubor;
    const std::optional<std::string>& zaokrouhleni = v.zaokrouhleni;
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
    // The payments that no invoice of the table took, and the rows of the payments' table
    // that cannot be read: said on the error output, the run's status 1.
    std::vector<std::pair<long, std::string>> chybyUhrad;
    try {
        if (v.vyuctovani()) {
            VolbyVyuctovani vv;
            vv.keDni = v.keDni ? *v.keDni : *makeDate(dnes.year(), dnes.month(), dnes.day());
            vv.zapocteni = v.zapocteni ? *v.zapocteni : zapocteniUzivatele();
            vv.naklady = v.naklady;
            UhradyFaktur uhrady;
            if (v.uhrady) {
                std::ifstream u(*v.uhrady, std::ios::binary);
                if (!u) return chybaPouziti("soubor úhrad " + *v.uhrady + " nelze otevřít");
                std::vector<std::string> chyby;
                try {
                    uhrady = ctiUhrady(u, chyby);
                } catch (const CsvChyba& e) {
                    return chybaPouziti(*v.uhrady + ": " + e.what());
                }
                for (auto& c : chyby) chybyUhrad.emplace_back(0, std::move(c));
            }
            souhrn = spustVyuctovani(vstup, std::cout, format, sazby, volby, vv, v.uhrady ? &uhrady : nullptr);
            for (const auto& [faktura, u] : uhrady)
                if (!u.faktura)
                    for (long radek : u.radky)
                        chybyUhrad.emplace_back(radek, "Úhrady, řádek " + std::to_string(radek) + ": faktura " + faktura +
                                                           " v tabulce není");
        } else {
            souhrn = spustDavku(vstup, std::cout, format, sazby, volby, std::ref(prubeh));
        }
    } catch (const CsvChyba& e) {
        std::cout.flush();
        return chybaPouziti((f.is_open() ? *soubor : std::string("standardní vstup")) + ": " + e.what());
    } catch (const ChybaZapisu&) {
        return chybaPouziti("zápis výstupu selhal");
    }
    prubeh.konec(souhrn.radku);
    if (souhrn.vynechanySoucet > 0)
        std::cerr << "kalvion-urok: řádek " << souhrn.vynechanySoucet << " je součet faktur exportu, vynechán\n";
    if (vstup.bad()) return chybaPouziti("čtení vstupu selhalo");
    if (!std::cout.flush()) return chybaPouziti("zápis výstupu selhal");
    std::stable_sort(chybyUhrad.begin(), chybyUhrad.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [radek, text] : chybyUhrad) std::cerr << text << "\n";
    return souhrn.chybnych > 0 || !chybyUhrad.empty() ? 1 : 0;
}
