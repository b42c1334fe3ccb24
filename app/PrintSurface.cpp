/*
 * Records a printout as lines of positioned text runs, and breaks long texts to a width in
 * characters. The print calls share one cursor: the open last line of doc_, the next column, and
 * the size and boldness that each new run copies. Columns advance by code points, not bytes, so
 * accented letters keep them aligned. doc_.radky is never empty, which the calls rely on when they
 * write to its last line. endDoc comes last, as it may drop that line.
 */
#include "PrintSurface.h"

int pocetZnaku(std::string_view s) {
    int n = 0;
    // Continuation bytes (10xxxxxx) do not count: "Kč" has three bytes but gives 2.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

namespace {

// Fills each line with as many words as fit in the width.
std::vector<std::string> hladove(std::string_view text, int sirka) {
    std::vector<std::string> radky;
    std::string radek;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t mezera = text.find(' ', i);
        const auto slovo = text.substr(i, mezera == std::string_view::npos ? std::string_view::npos : mezera - i);
        if (!radek.empty() && pocetZnaku(radek) + 1 + pocetZnaku(slovo) > sirka) {
            radky.push_back(std::move(radek));
            radek.clear();
        }
        if (!radek.empty()) radek += ' ';
        radek += slovo;
        if (mezera == std::string_view::npos) break;
        i = mezera + 1;
    }
    if (!radek.empty() || radky.empty()) radky.push_back(std::move(radek));
    return radky;
}

} // namespace

std::vector<std::string> zalomText(std::string_view text, int sirka, std::string_view predel) {
    if (pocetZnaku(text) <= sirka) return {std::string(text)};
    if (const auto i = predel.empty() ? std::string_view::npos : text.find(predel); i != std::string_view::npos) {
        auto radky = zalomText(text.substr(0, i), sirka);
        // The rest starts one byte into predel, dropping its leading blank, and breaks at a later
        // predel if still too wide.
        for (auto& r : zalomText(text.substr(i + 1), sirka, predel)) radky.push_back(std::move(r));
        return radky;
    }
    // As few lines as the width allows, but of even length: no word left alone at the end.
    auto radky = hladove(text, sirka);
    // Narrows while the line count holds: "aaa bbb cc" gives "aaa bbb", "cc" at 7, "aaa", "bbb cc"
    // at 6 and three lines at 5, so the result for 6 stays.
    for (int uzsi = sirka - 1; uzsi > 0; --uzsi) {
        auto pokus = hladove(text, uzsi);
        if (pokus.size() != radky.size()) break;
        radky = std::move(pokus);
    }
    return radky;
}

std::string TiskovyRadek::text() const {
    std::string out;
    int col = 1;
    for (const auto& b : behy) {
        if (b.sloupec > col) {
            out.append(static_cast<std::size_t>(b.sloupec - col), ' ');
            col = b.sloupec;
        }
        out += b.text;
        col += pocetZnaku(b.text);
    }
    return out;
}

PrintSurface::PrintSurface() { doc_.radky.emplace_back(); }

void PrintSurface::fontName(std::string name) { doc_.pismo = std::move(name); }
void PrintSurface::fontSize(int points) {
    velikost_ = points;
    doc_.radky.back().velikost = points;
}
void PrintSurface::fontBold(bool bold) { tucne_ = bold; }
void PrintSurface::copies(int n) { doc_.kopie = n < 1 ? 1 : n; }

void PrintSurface::novyRadek() {
    doc_.radky.back().velikost = velikost_;
    doc_.radky.emplace_back();
    doc_.radky.back().velikost = velikost_;
    sloupec_ = 1;
}

PrintSurface& PrintSurface::spc(int n) {
    if (n > 0) sloupec_ += n;
    return *this;
}

PrintSurface& PrintSurface::tab(int n) {
    if (n < 1) n = 1;
    // After five characters from column 1 the next column is 6: tab(6) stays on the line, tab(5)
    // starts a new one.
    if (sloupec_ > n) novyRadek();
    sloupec_ = n;
    return *this;
}

PrintSurface& PrintSurface::text(std::string_view s) {
    std::size_t start = 0;
    // One step past the last byte, so that the piece after the last line break is recorded too.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        const bool konec = i == s.size();
        if (!konec && s[i] != '\n' && s[i] != '\r') continue;
        auto kus = s.substr(start, i - start);
        if (!kus.empty()) {
            doc_.radky.back().behy.push_back({sloupec_, std::string(kus), tucne_, velikost_});
            sloupec_ += pocetZnaku(kus);
        }
        if (konec) break;
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        novyRadek();
        start = i + 1;
    }
    return *this;
}

PrintSurface& PrintSurface::number(std::string_view formatted) {
    std::string t;
    if (formatted.empty() || formatted.front() != '-') t = " ";
    t += formatted;
    t += ' ';
    return text(t);
}

void PrintSurface::endLine() { novyRadek(); }

void PrintSurface::qr(kalvion::QrMatice matice, int sloupec, int sloupcu, int radku) {
    // Only the place is recorded: neither line nor column moves, so the caller ends the lines the
    // block covers.
    doc_.qr.push_back({lineCount() - 1, sloupec, sloupcu, radku, std::move(matice)});
}

void PrintSurface::newPage() {
    // After spc alone the line has no runs yet and itself becomes the first of the page.
    if (!doc_.radky.back().behy.empty()) novyRadek();
    doc_.radky.back().novaStrana = true;
}

void PrintSurface::endDoc() {
    // The last line is open and empty unless something was printed without ending it.
    if (doc_.radky.size() > 1 && doc_.radky.back().behy.empty()) doc_.radky.pop_back();
    ended_ = true;
}
