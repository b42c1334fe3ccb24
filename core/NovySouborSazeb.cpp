#include "NovySouborSazeb.h"

#include "RadekSouboruSazeb.h"
#include "RuntimeError.h"
#include "TextForms.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace kalvion {

namespace {

// Two rates are the same when they read as the same hundredths; a rate that does
// not read compares as its text.
bool stejnaSazba(const std::string& a, const std::string& b) {
    const auto sa = ctiSetiny(a), sb = ctiSetiny(b);
    return sa && sb ? *sa == *sb : a == b;
}

std::string textObdobi(const ObdobiCnb& o) {
    return "do " + (o.doDne ? datumDMY(*o.doDne) : std::string("dosud")) + ", diskont " + o.diskont + ", úrok " +
           o.zakonna;
}

bool stejneObdobi(const ObdobiCnb& a, const ObdobiCnb& b) {
    return a.doDne == b.doDne && stejnaSazba(a.diskont, b.diskont) && stejnaSazba(a.zakonna, b.zakonna);
}

// The first day of the half-year that d falls in.
Date zacatekPololeti(Date d) { return *makeDate(rok(d), mesic(d) <= 6 ? 1 : 7, 1); }

// The newest change after the first day of the half-year of `dnes`, or later: the
// half-year rows it decides do not exist yet. The first half-year it decides is the
// first one beginning on or after its day.
std::optional<CekajiciZmena> cekajiciZmena(const HistorieCnb& repo, Date dnes) {
    if (repo.zmeny.empty() || repo.zmeny.back().od <= zacatekPololeti(dnes)) return std::nullopt;
    const Date den = repo.zmeny.back().od;
    Date pololeti = zacatekPololeti(den);
    if (pololeti < den) pololeti = pridejMesice(pololeti, 6);
    return CekajiciZmena{den, pololeti};
}

std::string spojRadky(const std::vector<std::string>& radky) {
    std::string s;
    for (const auto& r : radky) s += r + "\r\n";
    return s;
}

} // namespace

std::vector<RadekRepoSouboru> radkyRepoSouboru(std::string_view obsah) {
    const auto& rs = RegionalSettings::czech();
    std::vector<RadekRepoSouboru> radky;
    for (const std::string& r : radkySazeb(obsah)) {
        const RadekRepo radek = ctiRadekRepo(r, rs);
        radky.push_back({radek.pololeti(), std::string(bezMezerOkolo(radek.sazba)), r});
    }
    return radky;
}

std::vector<ObdobiSouboru> obdobiCnbSouboru(std::string_view obsah) {
    const auto& rs = RegionalSettings::czech();
    std::vector<ObdobiSouboru> obdobi;
    for (const std::string& r : radkySazeb(obsah)) {
        const RadekCnb radek = ctiRadekCnb(r, rs);
        // The rates without the blanks that pad them to their columns, as the summary shows them.
        obdobi.push_back({{radek.od, radek.doDne, std::string(bezMezerOkolo(radek.diskont)),
                           std::string(bezMezerOkolo(radek.zakonna))},
                          r});
    }
    return obdobi;
}

NovySoubor novyRepoDat(std::string_view stary, const HistorieCnb& repo, Date dnes) {
    const auto puvodni = radkyRepoSouboru(stary);
    const auto nove = radkyRepoDat(repo, dnes);
    NovySoubor n;
    n.souhrn.cekajici = cekajiciZmena(repo, dnes);
    if (nove.empty()) {
        n.obsah = stary;
        return n;
    }
    std::map<Date, const RadekRepoSouboru*> podleData;
    for (const auto& r : puvodni) podleData.emplace(r.pololeti, &r);

    std::vector<std::pair<Date, std::string>> vysledek;
    for (const auto& r : puvodni)
        if (r.pololeti < nove.front().pololeti) vysledek.emplace_back(r.pololeti, r.radek);
    for (const auto& r : nove) {
        vysledek.emplace_back(r.pololeti, radekRepoDat(r));
        const std::string sazba = textSetin(r.sazba);
        const auto it = podleData.find(r.pololeti);
        if (it == podleData.end())
            n.souhrn.pridane.push_back(datumDMY(r.pololeti) + "  " + sazba);
        else if (!stejnaSazba(it->second->sazba, sazba))
            n.souhrn.zmenene.push_back(datumDMY(r.pololeti) + "  " + it->second->sazba + " → " + sazba);
    }
    for (const auto& r : puvodni)
        if (r.pololeti > nove.back().pololeti) vysledek.emplace_back(r.pololeti, r.radek);
    for (const auto& r : puvodni)
        if (r.pololeti >= nove.front().pololeti && r.pololeti <= nove.back().pololeti &&
            std::none_of(nove.begin(), nove.end(), [&](const RadekRepoDat& x) { return x.pololeti == r.pololeti; }))
            n.souhrn.odebrane.push_back(datumDMY(r.pololeti) + "  " + r.sazba);

    // The repo engine takes each row as the half-year after the previous one.
    for (std::size_t i = 0; i < vysledek.size(); ++i) {
        const Date d = vysledek[i].first;
        const bool pololeti = den(d) == 1 && (mesic(d) == 1 || mesic(d) == 7);
        if (!pololeti || (i > 0 && pridejMesice(vysledek[i - 1].first, 6) != d))
            throw RuntimeError(chyba::NeshodaTypu, "Repo sazby by v souboru repo.dat nenavazovaly po pololetích");
    }
    std::vector<std::string> radky;
    for (auto& r : vysledek) radky.push_back(std::move(r.second));
    n.obsah = spojRadky(radky);
    return n;
}

NovySoubor novyCnbDat(std::string_view stary, const HistorieCnb& diskont) {
    const auto puvodni = obdobiCnbSouboru(stary);
    const auto nova = obdobiCnbDat(diskont);
    NovySoubor n;
    if (nova.empty()) {
        n.obsah = stary;
        return n;
    }
    const Date prvni = nova.front().od;

    // The periods before the history begins stay; the one that reaches into it ends
    // the day before.
    std::vector<ObdobiSouboru> vysledek;
    for (const auto& o : puvodni)
        if (o.obdobi.od < prvni) vysledek.push_back(o);
    if (!vysledek.empty()) {
        auto& posledni = vysledek.back().obdobi;
        if (!posledni.doDne || *posledni.doDne >= prvni) {
            posledni.doDne = prvni - std::chrono::days(1);
            vysledek.back().radek = radekCnbDat(posledni);
        }
    }
    for (const auto& o : nova) vysledek.push_back({o, radekCnbDat(o)});

    std::map<Date, const ObdobiCnb*> stare, nove;
    for (const auto& o : puvodni) stare.emplace(o.obdobi.od, &o.obdobi);
    for (const auto& o : vysledek) nove.emplace(o.obdobi.od, &o.obdobi);
    for (const auto& [od, o] : nove) {
        const auto it = stare.find(od);
        if (it == stare.end())
            n.souhrn.pridane.push_back(datumDMY(od) + "  " + textObdobi(*o));
        else if (!stejneObdobi(*it->second, *o))
            n.souhrn.zmenene.push_back(datumDMY(od) + "  " + textObdobi(*it->second) + " → " + textObdobi(*o));
    }
    for (const auto& [od, o] : stare)
        if (!nove.count(od)) n.souhrn.odebrane.push_back(datumDMY(od) + "  " + textObdobi(*o));

    // A gap of the old file: a due date inside it had no rate. The history covers
    // every day from its first change on.
    for (std::size_t i = 0; i + 1 < puvodni.size(); ++i) {
        const auto& a = puvodni[i].obdobi;
        const auto& b = puvodni[i + 1].obdobi;
        if (!a.doDne || b.od <= *a.doDne + std::chrono::days(1)) continue;
        const Date od = std::max(*a.doDne + std::chrono::days(1), prvni);
        const Date doDne = b.od - std::chrono::days(1);
        if (od <= doDne) n.souhrn.doplneneMezery.push_back(datumDMY(od) + "–" + datumDMY(doDne));
    }

    std::vector<std::string> radky;
    for (auto& o : vysledek) radky.push_back(std::move(o.radek));
    n.obsah = spojRadky(radky);
    return n;
}

std::string textSouhrnu(const SouhrnZmen& s) {
    std::string t;
    auto oddil = [&](const char* nadpis, const std::vector<std::string>& radky) {
        if (radky.empty()) return;
        if (!t.empty()) t += "\n";
        t += std::string(nadpis) + " (" + std::to_string(radky.size()) + "):\n";
        for (const auto& r : radky) t += "  " + r + "\n";
    };
    oddil("Přidané řádky", s.pridane);
    oddil("Změněné řádky", s.zmenene);
    oddil("Odebrané řádky", s.odebrane);
    oddil("Doplněné mezery", s.doplneneMezery);
    return t;
}

std::string textCekajiciZmeny(const CekajiciZmena& z) {
    return "Změna sazby ze dne " + datumDMY(z.den) + " se použije pro prodlení, která začnou od " +
           datumDMY(z.pololeti) + "; soubor načtěte znovu po tomto dni";
}

} // namespace kalvion
