#include "VypocetDluhu.h"

#include "MalaPamet.h"
#include "PocitejCNB.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace kalvion {

namespace {

// The rate of a repo row as the period table reads it back from its text.
double sazbaRadku(float sazba, const RegionalSettings& rs) {
    thread_local MalaPamet<double> pamet;
    return pamet(std::bit_cast<std::uint32_t>(sazba), [&] { return sazbaObdobi(sazba, rs); });
}

void pololetni(VysledekDluhu& v, const ZadaniDluhu& z, const ObdobiProdleni& p, const RegionalSettings& rs,
               Hlaseni& hlaseni, bool sObdobim) {
    v.pololetni = true;
    if (sObdobim) v.obdobi.assign(p.obdobi.begin(), p.obdobi.end());
    if (p.stav != StavRepo::Hotovo) {
        v.stav = p.stav == StavRepo::VysokeDatum ? StavDluhu::RepoVysokeDatum : StavDluhu::RepoNenalezena;
        v.duvod = p.stav == StavRepo::VysokeDatum ? repo::VysokeDatum : repo::Nenalezena;
        return;
    }
    v.urokyObdobi.clear();
    for (std::size_t i = 0; i < p.obdobi.size(); ++i) {
        v.urokyObdobi.push_back(urokObdobi(p.sazby[i], z.castka, static_cast<double>(p.obdobi[i].dny)));
        v.urokPresny += v.urokyObdobi.back();
    }
    // The single calculation rounds the running total after every period; the
    // progressive one adds the periods' figures as they stand.
    if (z.vypocet == DruhVypoctu::Jednotlivy) sectiObdobiJednotlive(v.urok, v.urokyObdobi, z.zaokrouhleni, rs, hlaseni);
    else v.urok = v.urokPresny;
    v.stav = StavDluhu::Urok;
}

} // namespace

void obdobiProdleni(const RepoTable& repo, Date splatnost, Date zaplaceni, const RegionalSettings& rs, ObdobiProdleni& p) {
    p.sazby.clear();
    std::size_t radek = 0;
    p.stav = StavRepo::PrazdnaTabulka;
    p.obdobi.clear();
    try {
        p.stav = radekSplatnosti(repo, splatnost, radek);
        if (p.stav == StavRepo::Hotovo) p.stav = obdobiRepo(repo, radek, splatnost, zaplaceni, p.obdobi);
    } catch (const RuntimeError&) {
        // the year's row without its July row: no rate for the half-year
        p.stav = StavRepo::RokNenalezen;
    }
    if (p.stav == StavRepo::Hotovo)
        for (const auto& o : p.obdobi) p.sazby.push_back(sazbaRadku(repo.lstSazba[o.radek], rs));
}

SazbySplatnosti sazbySplatnosti(Date splatnost, const RepoTable& repo, const CnbTable& cnb,
                                const RegionalSettings& rs) {
    SazbySplatnosti s;
    try {
        s.diskontni = cnb.size() == 0 ? 0.0f : diskontniSazba(cnb, splatnost, rs);
    } catch (const RuntimeError&) {
        // a rate field that is no number: no rate known for the day
        s.diskontni = 0;
    }
    s.zakonna = stanovZakonnouSazbu(splatnost, repo, cnb, rs);
    return s;
}

double procentRocne(int druh, float sazba) {
    // The shortest digits of the single, read as a double, then scaled by the unit; a
    // table of debts meets the same few rates on every row.
    thread_local MalaPamet<double> pamet;
    const double d = pamet(std::bit_cast<std::uint32_t>(sazba), [&] {
        char buf[64];
        const auto [konec, ec] = std::to_chars(buf, buf + sizeof buf, sazba);
        double x = sazba;
        if (ec == std::errc()) std::from_chars(buf, konec, x);
        return x;
    });
    switch (druh) {
    case pozice::ProcentDenne: return d * 365;
    case pozice::PromileDenne: return d * 365 / 10;
    case pozice::PromileRocne: return d / 10;
    default: return d;
    }
}

VysledekDluhu vypoctiDluh(const ZadaniDluhu& z, const RepoTable& repo, const CnbTable& cnb, const RegionalSettings& rs,
                          Hlaseni& hlaseni, const SazbySplatnosti* predem) {
    VysledekDluhu v;
    vypoctiDluh(z, repo, cnb, rs, hlaseni, predem, v);
    return v;
}

void vypoctiDluh(const ZadaniDluhu& z, const RepoTable& repo, const CnbTable& cnb, const RegionalSettings& rs,
                 Hlaseni& hlaseni, const SazbySplatnosti* predem, VysledekDluhu& v, const ObdobiProdleni* obdobi) {
    // Filled anew, its lists keeping their room for the next debt.
    v.stav = StavDluhu::BezSazby;
    v.duvod = {};
    v.upozorneni = {};
    v.prepnuti.reset();
    v.dny = 0;
    v.sazba = 0;
    v.procentRocne = 0;
    v.pololetni = false;
    v.obdobi.clear();
    v.urokyObdobi.clear();
    v.urokPresny = 0;
    v.urok = 0;
    v.zakonna.rezim = ZakonnyRezim::PredRokem1994;
    v.zakonna.znama = false;
    v.zakonna.sngSazba = 0;
    v.zakonna.sazba = 0;
    v.zakonna.odmitnuti.clear();
    v.zakonna.sazbaStanovena.clear();
    v.zakonna.pravniPredpis.clear();
    v.druh = z.druh;
    // The repo rule governs delays from 28 April 2005, the discount rule earlier ones.
    if (auto p = prepnutiDruhu(z.splatnost, z.druh)) {
        v.prepnuti = p;
        v.druh = p->index;
    }
    if (z.zaplaceni <= z.splatnost) {
        v.stav = StavDluhu::BezProdleni;
        return;
    }
    v.dny = dnyMezi(z.splatnost, z.zaplaceni);

    // Periods the caller worked out stay the caller's.
    const bool sObdobim = obdobi == nullptr;
    ObdobiProdleni vlastniObdobi;
    const auto obdobiDne = [&]() -> const ObdobiProdleni& {
        if (!obdobi) {
            obdobiProdleni(repo, z.splatnost, z.zaplaceni, rs, vlastniObdobi);
            obdobi = &vlastniObdobi;
        }
        return *obdobi;
    };
    SazbySplatnosti vlastni;
    auto sazbyDne = [&]() -> const SazbySplatnosti& {
        if (!predem) {
            vlastni = sazbySplatnosti(z.splatnost, repo, cnb, rs);
            predem = &vlastni;
        }
        return *predem;
    };

    switch (v.druh) {
    case pozice::Zakonny:
        v.zakonna = sazbyDne().zakonna;
        if (!v.zakonna.znama) {
            v.stav = StavDluhu::ZakonnaNeznama;
            v.duvod = v.zakonna.odmitnuti;
            return;
        }
        if (v.zakonna.pololetni()) {
            pololetni(v, z, obdobiDne(), rs, hlaseni, sObdobim);
            return;
        }
        // The fixed statutory rate is "% ročně" with its exact rate.
        v.sazba = v.zakonna.sngSazba;
        v.procentRocne = v.zakonna.sazba;
        v.urokPresny = *urokDleDruhu(pozice::ProcentRocne, z.castka, v.zakonna.sazba, v.dny);
        break;
    case pozice::Repo:
        // The half-year rule is no longer the law for a delay that began from 1.7.2010 on.
        if (platiPevnaSazba(z.splatnost)) v.upozorneni = zakonna::ZvolteZakonny;
        pololetni(v, z, obdobiDne(), rs, hlaseni, sObdobim);
        return;
    case pozice::Diskontni:
        v.sazba = sazbyDne().diskontni;
        if (v.sazba == 0) {
            v.stav = StavDluhu::BezDiskontniSazby;
            v.duvod = textBezDiskontniSazby;
            return;
        }
        v.procentRocne = procentRocne(pozice::Diskontni, v.sazba);
        v.urokPresny = *urokDleDruhu(pozice::Diskontni, z.castka, v.sazba, v.dny);
        break;
    default: {
        if (v.druh < 0 || v.druh > pozice::CastkaRocne) {
            v.stav = StavDluhu::NeznamyDruh;
            return;
        }
        if (!z.sazba) {
            v.stav = StavDluhu::BezSazby;
            return;
        }
        v.sazba = *z.sazba;
        // A fixed sum is no rate of the amount.
        v.procentRocne = v.druh <= pozice::PromileRocne ? procentRocne(v.druh, v.sazba) : 0;
        v.urokPresny = *urokDleDruhu(v.druh, z.castka, v.sazba, v.dny);
    }
    }
    v.urok = zaokrouhliUrok(v.urokPresny, z.zaokrouhleni, z.vypocet, rs, hlaseni);
    v.stav = StavDluhu::Urok;
    return;
}

} // namespace kalvion
