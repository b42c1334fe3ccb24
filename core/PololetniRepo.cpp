#include "PololetniRepo.h"

#include "Numeric.h"
#include "Rounding.h"
#include "TextForms.h"

#include <cmath>

namespace kalvion {

StavRepo radekSplatnosti(const RepoTable& tabulka, Date splatnost, std::size_t& radek) {
    if (tabulka.size() == 0) return StavRepo::PrazdnaTabulka;
    const int year = rok(splatnost);
    bool found = false;
    for (std::size_t i = 0; i < tabulka.size(); ++i) {
        radek = i;
        if (rok(tabulka.lstDatum[i]) == year) {
            found = true;
            break;
        }
    }
    if (!found) return StavRepo::RokNenalezen;
    // A due date in the second half-year takes the year's 1 July row.
    if (mesic(splatnost) >= 7) {
        if (radek + 1 >= tabulka.size()) throw RuntimeError::of(chyba::IndexMimoRozsah);
        ++radek;
    }
    return StavRepo::Hotovo;
}

StavRepo obdobiRepo(const RepoTable& tabulka, std::size_t radek, Date splatnost, Date zaplaceni,
                    std::vector<ObdobiRepo>& obdobi) {
    obdobi.clear();
    Date od = splatnost;
    for (;;) {
        // A period ends with the half-year of its own row, whatever date the next row bears.
        const Date dalsi = pridejMesice(tabulka.lstDatum.at(radek), 6);
        const Date konec = dalsi - std::chrono::days{1};
        if (zaplaceni > konec) {
            obdobi.push_back({od, konec, radek, 0});
            od = dalsi;
            if (radek + 1 >= tabulka.size()) return StavRepo::VysokeDatum;
            ++radek;
        } else {
            obdobi.push_back({od, zaplaceni, radek, 0});
            break;
        }
    }
    // The due day itself is not a day of delay; in every later period both its
    // first and its last day are.
    for (std::size_t i = 0; i < obdobi.size(); ++i) obdobi[i].dny = dnyMezi(obdobi[i].od, obdobi[i].doDne) + (i > 0);
    return StavRepo::Hotovo;
}

double sazbaObdobi(float sazba, const RegionalSettings& rs) { return naDouble(textSingle(sazba, rs), rs); }

namespace {
// The format "0.0000" rounds the value as it reads to 15 significant digits, then
// halves away from zero. Away from a half of the last place both roundings agree with
// one rounding of the value itself; near a half the text decides.
double naCtyriMista(double x) {
    const double a = std::fabs(x);
    if (a < 1e10) {
        const double y = a * 10000.0;
        const double cele = std::floor(y);
        const double zbytek = y - cele;
        // bounds the 15-digit reading (a × 0.5e-10 after scaling) and the scaling itself
        if (std::fabs(zbytek - 0.5) > a * 2e-10 + 1e-12) {
            const double k = zbytek > 0.5 ? cele + 1 : cele;
            if (k == 0) return 0;
            return (x < 0 ? -k : k) / 10000.0;
        }
    }
    static const RegionalSettings cesky = RegionalSettings::czech();
    return naDouble(format0000(x, cesky), cesky);
}
} // namespace

double urokObdobi(double sazba, double castka, double dny) { return naCtyriMista(((sazba * castka) / 100 * dny) / 365); }

void sectiObdobiJednotlive(double& dblPenale, const std::vector<double>& uroky, std::string_view rezim,
                           const RegionalSettings& rs, Hlaseni& hlaseni) {
    dblPenale = 0;
    for (double u : uroky) {
        dblPenale += u;
        dblPenale = zaokrouhliUrok(dblPenale, rezim, DruhVypoctu::Jednotlivy, rs, hlaseni);
    }
    dblPenale = zaokrouhliUrok(dblPenale, rezim, DruhVypoctu::Jednotlivy, rs, hlaseni);
}

} // namespace kalvion
