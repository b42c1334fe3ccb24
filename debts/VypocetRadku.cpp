#include "VypocetRadku.h"

#include "CteniPoli.h"
#include "PocitejCNB.h"
#include "Rounding.h"
#include "RuntimeError.h"

#include <chrono>
#include <memory>

namespace kalvion::davka {

namespace {
std::string uvozene(std::string_view t) { return "„" + std::string(t) + "“"; }
} // namespace

std::string_view textDruhu(int index) { return druhySazby[index]; }

VypocetRadku::VypocetRadku(const PodkladySazeb& sazby, VolbyVypoctu volby)
    : sazby_(sazby), volby_(std::move(volby)), rs_(RegionalSettings::czech()) {
    for (float s : sazby_.repo.lstSazba) sazbyObdobi_.push_back(sazbaObdobi(s, rs_));
    okno_.text = &posledniSazba_;
    cnb_ = std::make_unique<frmPocitejCNB>(mp_.sngPrvniSazba, rs_, hlaseni_);
    cnb_->lstCnb = sazby_.cnb;
}

VypocetRadku::~VypocetRadku() = default;

void VypocetRadku::spocti(const ZadaniRadku& z, VysledekRadku& v) {
    v.chyba.clear();
    v.zaklad = {};
    v.druh = -1;
    v.sazba.reset();
    v.dny = 0;
    v.urok = 0;
    v.celkem = Currency();
    hlaseni_.prvni.clear();
    try {
        vypocti(z, v);
    } catch (const RuntimeError& e) {
        v.chyba = e.number() == chyba::Preteceni ? "Přetečení: částka nebo úrok je mimo rozsah"
                                                 : textChyby(e.number(), e.description(), "spocti", "VypocetRadku");
    }
    if (v.chyba.empty() && !hlaseni_.prvni.empty()) v.chyba = hlaseni_.prvni;
    if (!v.chyba.empty()) v.zaklad = {};
}

void VypocetRadku::vypocti(const ZadaniRadku& z, VysledekRadku& v) {
    auto datum = [&](std::string_view text, const char* chybi, const char* nazev) -> std::optional<Date> {
        if (orizni(text).empty()) {
            v.chyba = chybi;
            return std::nullopt;
        }
        auto d = ctiDatumPole(text);
        if (!d) v.chyba = std::string(nazev) + " " + uvozene(orizni(text)) + " nelze přečíst";
        return d;
    };
    const auto splatnost = datum(z.splatnost, "Chybí datum splatnosti", "Datum splatnosti");
    if (!splatnost) return;
    const auto zaplaceni = datum(z.zaplaceni, "Chybí datum zaplacení", "Datum zaplacení");
    if (!zaplaceni) return;

    int druhIndex = volby_.druh;
    if (!orizni(z.druh).empty()) {
        const auto d = ctiDruh(z.druh);
        if (!d) {
            v.chyba = "Neznámý druh sazby " + uvozene(orizni(z.druh));
            return;
        }
        druhIndex = *d;
    }
    std::string_view sazba = orizni(z.sazba).empty() ? std::string_view(volby_.sazba) : z.sazba;
    // Dates, the kind the due date demands and the days, as both calculation windows take them.
    okno_.s = *splatnost;
    okno_.z = *zaplaceni;
    okno_.index = druhIndex;
    if (!nactiProdleni(mp_, okno_, hlaseni_)) {
        v.chyba = hlaseni_.prvni.empty() ? "Datum zaplacení je chybně zadáno" : hlaseni_.prvni;
        hlaseni_.prvni.clear();
        return;
    }
    druhIndex = okno_.index;
    v.druh = druhIndex;
    v.dny = mp_.lngPocetDnu;

    if (orizni(z.castka).empty()) {
        v.chyba = "Chybí dlužná částka";
        return;
    }
    const auto castka = ctiCastku(z.castka);
    if (!castka) {
        v.chyba = "Dlužnou částku " + uvozene(orizni(z.castka)) + " nelze přečíst";
        return;
    }
    if (*castka <= Currency()) {
        v.chyba = "Dlužná částka musí být větší než nula";
        return;
    }
    mp_.curDluh = *castka;
    const double P = castka->toDouble();
    bool jednaSazba = true; // else the half-year rule, rounded period by period

    if (druhIndex != druhZakonny) {
        if (!sazbaZeSouboru(druhIndex)) {
            if (orizni(sazba).empty()) {
                v.chyba = "Chybí výše sazby";
                return;
            }
            // Rows of one table mostly repeat their rate.
            if (sazba != posledniSazbaText_) {
                posledniSazbaText_.assign(sazba);
                posledniSazba_.clear();
                if (ctiSazbu(sazba)) {
                    // the rate input holds the Czech form of the same digits
                    posledniSazba_.assign(orizni(sazba));
                    if (posledniSazba_.find(',') == std::string::npos)
                        for (char& c : posledniSazba_)
                            if (c == '.') c = ',';
                }
            }
            if (posledniSazba_.empty()) {
                v.chyba = "Výši sazby " + uvozene(orizni(sazba)) + " nelze přečíst";
                return;
            }
        }
        // The discount rate of a due date is looked up once: rows repeat their due dates,
        // and the engine's lookup goes through the date's text. The rate and formula are
        // the dispatch's own.
        if (druhIndex == pozice::Diskontni) {
            const float r = diskontni_(*splatnost, [&] {
                return sazby_.cnb.size() == 0 ? 0.0f : cnb_->sazbaProSplatnost(*splatnost);
            });
            if (r == 0) {
                v.chyba = textBezDiskontniSazby;
                return;
            }
            v.sazba = r;
            v.urok = *urokDleDruhu(druh::Diskontni, P, r, v.dny, false);
        } else
            switch (const SazbaDruhu d = urciSazbu(mp_, okno_, cnb_.get(), nullptr, P, false, rs_); d.stav) {
        case SazbaDruhu::Stav::Urok:
            v.sazba = mp_.sngSazba;
            v.urok = d.urok;
            break;
        case SazbaDruhu::Stav::Repo:
            jednaSazba = false;
            if (!pololetni(*splatnost, *zaplaceni, P, v)) return;
            break;
        case SazbaDruhu::Stav::BezDiskontniSazby:
            v.chyba = textBezDiskontniSazby;
            return;
        case SazbaDruhu::Stav::ZakonnaNeznama:
            v.chyba = d.odmitnuti;
            return;
        case SazbaDruhu::Stav::Nic:
        case SazbaDruhu::Stav::NeznamyDruh:
            v.chyba = "Neznámý druh sazby";
            return;
        }
    } else {
        const Zakonna& zak = zakonna(*splatnost);
        const ZakonnaSazba& zs = zak.sazba;
        if (!zs.znama) {
            v.chyba = zs.odmitnuti;
            return;
        }
        if (zs.pololetni()) {
            jednaSazba = false;
            if (!pololetni(*splatnost, *zaplaceni, P, v)) return;
            v.zaklad = zak.zaklad;
        } else {
            // The fixed statutory rate is "% ročně" with that rate, figures and rounding alike.
            v.sazba = zs.sngSazba;
            v.urok = *urokDleDruhu(druh::ProcentRocne, P, zs.sngSazba, v.dny, false);
            v.zaklad = zak.zaklad;
        }
    }
    if (jednaSazba) v.urok = zaokrouhliUrok(v.urok, volby_.zaokrouhleni, DruhVypoctu::Jednotlivy, rs_, hlaseni_);
    v.celkem = Currency::fromDouble(v.urok) + *castka;
}

// The repo kind: the periods, their interests as the engine keeps them, and the total
// rounded after every period as the single calculation rounds it.
bool VypocetRadku::pololetni(Date splatnost, Date zaplaceni, double castka, VysledekRadku& v) {
    std::size_t radek = 0;
    StavRepo stav = StavRepo::PrazdnaTabulka;
    try {
        stav = radekSplatnosti(sazby_.repo, splatnost, radek);
        if (stav == StavRepo::Hotovo) stav = obdobiRepo(sazby_.repo, radek, splatnost, zaplaceni, obdobi_);
    } catch (const RuntimeError&) {
        // the year's row without its July row: no rate for the half-year
        stav = StavRepo::RokNenalezen;
    }
    if (stav != StavRepo::Hotovo) {
        v.chyba = stav == StavRepo::VysokeDatum ? repo::VysokeDatum : repo::Nenalezena;
        return false;
    }
    uroky_.clear();
    for (const auto& o : obdobi_)
        uroky_.push_back(urokObdobi(sazbyObdobi_[o.radek], castka, static_cast<double>(o.dny)));
    sectiObdobiJednotlive(v.urok, uroky_, volby_.zaokrouhleni, rs_, hlaseni_);
    return true;
}

const VypocetRadku::Zakonna& VypocetRadku::zakonna(Date splatnost) {
    return zakonne_(splatnost, [&] {
        Zakonna z;
        z.sazba = stanovZakonnouSazbu(splatnost, sazby_.repo, sazby_.cnb, rs_);
        // The half-year rule has no one rate to tell of, only its regulation.
        z.zaklad = z.sazba.pololetni() ? z.sazba.pravniPredpis : z.sazba.sazbaStanovena + ", " + z.sazba.pravniPredpis;
        return z;
    });
}

} // namespace kalvion::davka
