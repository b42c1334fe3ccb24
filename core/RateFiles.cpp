#include "RateFiles.h"

#include "Numeric.h"
#include "Rounding.h"
#include "TextForms.h"
#include "RuntimeError.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace kalvion {

namespace {

std::string_view usek(std::string_view s, std::size_t from, std::size_t count) {
    if (from >= s.size()) return {};
    return s.substr(from, count);
}

Date datumNebo13(long y, long m, long d) {
    auto date = makeDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
    if (!date) throw RuntimeError::of(chyba::NeshodaTypu);
    return *date;
}

} // namespace

std::string nactiSoubor(const std::filesystem::path& path, std::optional<std::uintmax_t> nejvyse) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) throw RuntimeError::of(chyba::SouborNenalezen);
    if (std::filesystem::is_directory(status)) throw RuntimeError::of(chyba::ChybaPristupu);
    if (nejvyse) {
        const auto velikost = std::filesystem::file_size(path, ec);
        if (ec) throw RuntimeError::of(chyba::ChybaPristupu);
        if (velikost > *nejvyse)
            throw RuntimeError::of(chyba::ChybaPristupu)
                .sPodrobnosti("Soubor " + path.string() + " je větší než " + std::to_string(*nejvyse / (1024 * 1024)) +
                              " MB");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RuntimeError::of(chyba::ChybaPristupu);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw RuntimeError::of(chyba::ChybaPristupu);
    return content;
}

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

std::string nactiSouborSazeb(const std::filesystem::path& path) {
    return sNazvemSouboru(path, [&] { return nactiSoubor(path, nejvetsiSouborSazeb); });
}

void nactiRepo(const std::filesystem::path& path, const RegionalSettings& rs, RepoTable& table) {
    sNazvemSouboru(path, [&] { nactiRepoZTextu(nactiSouborSazeb(path), rs, table); });
}

void nactiRepoZTextu(std::string_view content, const RegionalSettings& rs, RepoTable& table) {
    for (const std::string& raw : radkySazeb(content)) {
        std::string line = raw;
        long d = naCeleCislo(usek(line, 0, 2), rs);
        long m = naCeleCislo(usek(line, 2, 2), rs);
        long y = naCeleCislo(usek(line, 4, 4), rs);
        // The file's decimal comma reads in a locale with a decimal point too.
        if (GetDecimalSep(rs) == ".")
            for (char& c : line)
                if (c == ',') c = '.';
        const std::string_view repoText = usek(line, 8, std::string::npos);
        double repo = naDouble(repoText, rs);
        // The table holds the statutory rate: the repo rate plus 7 percentage points.
        float sazba = static_cast<float>(repo + 7.0);
        Date date = datumNebo13(y, m, d);
        table.lstDatum.push_back(date);
        table.lstSazba.push_back(sazba);
        table.repoSazba.push_back(repo);
        table.repoText.emplace_back(repoText);
    }
}

Date ctiDatumCnb(std::string_view field, const RegionalSettings& rs) {
    auto p1 = field.find('.');
    if (p1 == std::string_view::npos) throw RuntimeError::of(chyba::NeshodaTypu);
    auto p2 = field.find('.', p1 + 1);
    if (p2 == std::string_view::npos) throw RuntimeError::of(chyba::NeshodaTypu);
    long d = naCeleCislo(field.substr(0, p1), rs);
    long m = naCeleCislo(field.substr(p1 + 1, p2 - p1 - 1), rs);
    long y = naCeleCislo(usek(field, p2 + 1, 4), rs);
    return datumNebo13(y, m, d);
}

void nactiCnb(const std::filesystem::path& path, const RegionalSettings& rs, Date today, CnbTable& table) {
    sNazvemSouboru(path, [&] { nactiCnbZTextu(nactiSouborSazeb(path), rs, today, table); });
}

void nactiCnbZTextu(std::string_view content, const RegionalSettings& rs, Date today, CnbTable& table) {
    for (const std::string& line : radkySazeb(content)) {
        std::string_view l = line;
        Date od = ctiDatumCnb(usek(l, 0, 19), rs);
        // A period still in force has no end date (blank or 0): it runs to today.
        std::string_view doPole = usek(l, 19, 19);
        Date doDne = prosteCteni(doPole) > 0 ? ctiDatumCnb(doPole, rs) : today;
        std::string zakonna(usek(l, 60, 19));
        if (GetDecimalSep(rs) != ",") {
            auto comma = zakonna.find(',');
            if (comma != std::string::npos) zakonna[comma] = '.';
        }
        // A row enters all four columns or none, so they always stay parallel.
        table.od.push_back(od);
        table.doDne.push_back(doDne);
        table.diskont.emplace_back(usek(l, 39, 19));
        table.zakonna.push_back(std::move(zakonna));
    }
}

} // namespace kalvion
