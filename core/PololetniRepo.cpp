#include "PololetniRepo.h"

#include "MalaPamet.h"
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

namespace {
// The rows' dates recur in every delay that crosses them.
Date zaPulRoku(Date d) {
    thread_local MalaPamet<Date> pamet;
    return pamet(static_cast<std::uint64_t>(d.time_since_epoch().count()), [&] { return pridejMesice(d, 6); });
}
} // namespace

StavRepo obdobiRepo(const RepoTable& tabulka, std::size_t radek, Date splatnost, Date zaplaceni,
                    std::vector<ObdobiRepo>& obdobi) {
    obdobi.clear();
    Date od = splatnost;
    for (;;) {
        // A period ends with the half-year of its own row, whatever date the next row bears.
        const Date dalsi = zaPulRoku(tabulka.lstDatum.at(radek));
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

double ctyriMistaTextem(double x) {
    static const RegionalSettings cesky = RegionalSettings::czech();
    return naDouble(format0000(x, cesky), cesky);
}

void sectiObdobiJednotlive(double& dblPenale, const std::vector<double>& uroky, std::string_view rezim,
                           const RegionalSettings& rs, Hlaseni& hlaseni) {
    dblPenale = 0;
    // Only whole crowns and "halere" change a single calculation's interest.
    if (rezim != "koruny" && rezim != "halere") {
        for (double u : uroky) dblPenale += u;
        return;
    }
    for (double u : uroky) {
        dblPenale += u;
        dblPenale = zaokrouhliUrok(dblPenale, rezim, DruhVypoctu::Jednotlivy, rs, hlaseni);
    }
    dblPenale = zaokrouhliUrok(dblPenale, rezim, DruhVypoctu::Jednotlivy, rs, hlaseni);
}

} // namespace kalvion
