/*
 * Reads whole rate files and turns their lines into rows of parallel columns in RepoTable and
 * CnbTable. The loaders that take a path fetch the content and pass it to those that take text,
 * which split it with radkySazeb and parse one line at a time. Rows are added in file order, with
 * no sorting, no check for duplicates and no clearing of the table first.
 */
#include "RateFiles.h"

#include "Numeric.h"
#include "Rounding.h"
#include "RuntimeError.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace kalvion {

std::string nactiSoubor(const std::filesystem::path& path, std::optional<std::uintmax_t> nejvyse) {
    std::error_code ec;
    // With an error_code a failed lookup throws no filesystem_error, so it ends as a RuntimeError,
    // the type sNazvemSouboru catches.
    auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) throw RuntimeError::of(chyba::SouborNenalezen);
    if (std::filesystem::is_directory(status)) throw RuntimeError::of(chyba::ChybaPristupu);
    if (nejvyse) {
        const auto velikost = std::filesystem::file_size(path, ec);
        if (ec) throw RuntimeError::of(chyba::ChybaPristupu);
        // The limit itself still passes: with 1 MB, 1048576 bytes are read and 1048577 are refused
        // before the file is opened.
        if (velikost > *nejvyse)
            throw RuntimeError::of(chyba::ChybaPristupu)
                .sPodrobnosti("Soubor " + path.string() + " je větší než " + std::to_string(*nejvyse / (1024 * 1024)) +
                              " MB");
    }
    // Binary mode keeps CR and LF as they stand; radkySazeb does the splitting.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RuntimeError::of(chyba::ChybaPristupu);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw RuntimeError::of(chyba::ChybaPristupu);
    return content;
}

std::string nactiSouborSazeb(const std::filesystem::path& path) {
    return sNazvemSouboru(path, [&] { return nactiSoubor(path, nejvetsiSouborSazeb); });
}

void nactiRepo(const std::filesystem::path& path, const RegionalSettings& rs, RepoTable& table) {
    // The outer wrapper names the file for errors in a line; a reading error already carries its
    // detail and passes through unchanged.
    sNazvemSouboru(path, [&] { nactiRepoZTextu(nactiSouborSazeb(path), rs, table); });
}

void nactiRepoZTextu(std::string_view content, const RegionalSettings& rs, RepoTable& table) {
    for (const std::string& line : radkySazeb(content)) {
        const RadekRepo r = ctiRadekRepo(line, rs);
        // The file's decimal comma reads in a locale with a decimal point too.
        std::string repoText(r.sazba);
        if (GetDecimalSep(rs) == ".")
            for (char& c : repoText)
                if (c == ',') c = '.';
        // Under a decimal point "01012005 2,50" gives the text " 2.50", the repo rate 2.5 and the
        // statutory rate 9.5.
        double repo = naDouble(repoText, rs);
        // The table holds the statutory rate: the repo rate plus 7 percentage points.
        float sazba = static_cast<float>(repo + 7.0);
        // Like the rate, the date must be converted before the first push_back: a malformed line
        // then adds to no column.
        Date date = r.pololeti();
        table.lstDatum.push_back(date);
        table.lstSazba.push_back(sazba);
        table.repoSazba.push_back(repo);
        table.repoText.push_back(std::move(repoText));
    }
}

void nactiCnb(const std::filesystem::path& path, const RegionalSettings& rs, Date today, CnbTable& table) {
    sNazvemSouboru(path, [&] { nactiCnbZTextu(nactiSouborSazeb(path), rs, today, table); });
}

void nactiCnbZTextu(std::string_view content, const RegionalSettings& rs, Date today, CnbTable& table) {
    for (const std::string& line : radkySazeb(content)) {
        const RadekCnb r = ctiRadekCnb(line, rs);
        std::string zakonna(r.zakonna);
        if (GetDecimalSep(rs) != ",") {
            auto comma = zakonna.find(',');
            if (comma != std::string::npos) zakonna[comma] = '.';
        }
        // A row enters all four columns or none, so they always stay parallel.
        table.od.push_back(r.od);
        // A period still in force runs to today.
        table.doDne.push_back(r.doDne.value_or(today));
        // Neither rate is converted to a number here, so a malformed one raises no error at
        // loading.
        table.diskont.emplace_back(r.diskont);
        table.zakonna.push_back(std::move(zakonna));
    }
}

} // namespace kalvion
