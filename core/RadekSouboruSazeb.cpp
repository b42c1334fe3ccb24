#include "RadekSouboruSazeb.h"

#include "Numeric.h"
#include "RuntimeError.h"
#include "TextForms.h"

namespace kalvion {

namespace {

// A line shorter than the field's place gives what it has of the field, or nothing.
std::string_view pole(std::string_view radek, PoleRadku p) {
    if (p.od >= radek.size()) return {};
    return radek.substr(p.od, p.delka);
}

Date datumNebo13(long y, long m, long d) {
    auto date = makeDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
    if (!date) throw RuntimeError::of(chyba::NeshodaTypu);
    return *date;
}

// The date of a cnb.dat field written d.m.yyyy, blanks around the parts allowed.
Date ctiDatumCnb(std::string_view field, const RegionalSettings& rs) {
    auto p1 = field.find('.');
    if (p1 == std::string_view::npos) throw RuntimeError::of(chyba::NeshodaTypu);
    auto p2 = field.find('.', p1 + 1);
    if (p2 == std::string_view::npos) throw RuntimeError::of(chyba::NeshodaTypu);
    long d = naCeleCislo(field.substr(0, p1), rs);
    long m = naCeleCislo(field.substr(p1 + 1, p2 - p1 - 1), rs);
    long y = naCeleCislo(pole(field, {p2 + 1, 4}), rs);
    return datumNebo13(y, m, d);
}

std::string dveCislice(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

void doSloupce(std::string& radek, std::size_t sloupec) {
    if (radek.size() < sloupec) radek.append(sloupec - radek.size(), ' ');
}

} // namespace

std::vector<std::string> radkySazeb(std::string_view content) {
    // A line ends with CR LF, LF or a lone CR.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= content.size(); ++i) {
        if (i == content.size() || content[i] == '\n' || content[i] == '\r') {
            // Only blanks are trimmed, as the line form requires: a tab is part of the line.
            auto line = bezMezerOkolo(content.substr(start, i - start));
            if (!line.empty()) lines.emplace_back(line);
            if (i < content.size() && content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    return lines;
}

Date RadekRepo::pololeti() const { return datumNebo13(rok, mesic, den); }

RadekRepo ctiRadekRepo(std::string_view radek, const RegionalSettings& rs) {
    RadekRepo r{};
    r.den = naCeleCislo(pole(radek, repoDen), rs);
    r.mesic = naCeleCislo(pole(radek, repoMesic), rs);
    r.rok = naCeleCislo(pole(radek, repoRok), rs);
    r.sazba = pole(radek, {repoSazbaOd, std::string_view::npos});
    return r;
}

RadekCnb ctiRadekCnb(std::string_view radek, const RegionalSettings& rs) {
    RadekCnb r{ctiDatumCnb(pole(radek, cnbOd), rs), std::nullopt, {}, {}};
    // A period still in force has no end date: the field is blank or 0.
    const std::string_view doPole = pole(radek, cnbDo);
    if (prosteCteni(doPole) > 0) r.doDne = ctiDatumCnb(doPole, rs);
    r.diskont = pole(radek, cnbDiskont);
    r.zakonna = pole(radek, cnbZakonna);
    return r;
}

std::string datumDMY(Date d) {
    return std::to_string(den(d)) + "." + std::to_string(mesic(d)) + "." + std::to_string(rok(d));
}

std::string zapisRadekRepo(Date pololeti, std::string_view sazba) {
    return dveCislice(den(pololeti)) + dveCislice(mesic(pololeti)) + std::to_string(rok(pololeti)) + " " +
           std::string(sazba);
}

std::string zapisRadekCnb(Date od, std::optional<Date> doDne, std::string_view diskont, std::string_view zakonna) {
    std::string radek = datumDMY(od);
    doSloupce(radek, cnbDo.od);
    if (doDne) radek += datumDMY(*doDne);
    doSloupce(radek, cnbDiskont.od);
    radek += diskont;
    doSloupce(radek, cnbZakonna.od);
    radek += zakonna;
    return radek;
}

} // namespace kalvion
