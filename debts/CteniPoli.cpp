#include "CteniPoli.h"

#include "VypocetRadku.h"
#include "Numeric.h"
#include "Regional.h"

namespace kalvion::davka {

namespace {
// The Czech form, and the form with a decimal point and blanks between the groups.
const RegionalSettings& cesky() {
    static const RegionalSettings rs = RegionalSettings::czech();
    return rs;
}
const RegionalSettings& sTeckou() {
    static const RegionalSettings rs = [] {
        RegionalSettings r = RegionalSettings::czech();
        r.decimalSep.assign(1, '.');
        return r;
    }();
    return rs;
}
const RegionalSettings& tvar(std::string_view t) { return t.find(',') != std::string_view::npos ? cesky() : sTeckou(); }

bool cislice(char c) { return c >= '0' && c <= '9'; }

// Up to `max` digits from i on; nothing when there are none.
std::optional<int> cislo(std::string_view t, std::size_t& i, std::size_t max) {
    const std::size_t od = i;
    int v = 0;
    while (i < t.size() && cislice(t[i]) && i - od < max) v = v * 10 + (t[i++] - '0');
    if (i == od || (i < t.size() && cislice(t[i]))) return std::nullopt;
    return v;
}
} // namespace

std::string_view orizniOkraje(std::string_view t) {
    for (;;) {
        if (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
        else if (t.starts_with("\u00A0")) t.remove_prefix(2);
        else if (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
        else if (t.ends_with("\u00A0")) t.remove_suffix(2);
        else return t;
    }
}

namespace {
bool skupina(std::string_view t, std::size_t i, std::size_t& delka) {
    for (std::string_view b : {" ", "\u00A0", "\u202F"})
        if (t.substr(i, b.size()) == b && i + b.size() < t.size() && cislice(t[i + b.size()])) {
            delka = b.size();
            return true;
        }
    return false;
}

// The plain forms of an export ("100 000", "1 234,56", "-12.5") read at once, to the
// same figure as the full reading; anything else (an exponent, more digits than money
// holds exactly in a long, blanks of other kinds) is left to the full reading.
std::optional<Currency> prostaCastka(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && t[i] == ' ') ++i;
    while (n > i && t[n - 1] == ' ') --n;
    t = t.substr(0, n);
    const char desetinna = t.find(',') != std::string_view::npos ? ',' : '.';
    bool zaporna = false;
    if (i < n && (t[i] == '-' || t[i] == '+')) zaporna = t[i++] == '-';
    std::int64_t v = 0;
    int cifer = 0;
    while (i < n) {
        std::size_t delka = 0;
        if (cislice(t[i])) {
            if (++cifer > 14) return std::nullopt;
            v = v * 10 + (t[i++] - '0');
        } else if (cifer > 0 && skupina(t, i, delka)) {
            i += delka;
        } else break;
    }
    if (cifer == 0) return std::nullopt;
    int mist = 0;
    if (i < n && t[i] == desetinna) {
        ++i;
        for (; i < n && cislice(t[i]); ++i) {
            if (++mist > 4) return std::nullopt;
            v = v * 10 + (t[i] - '0');
        }
    }
    if (i != n) return std::nullopt;
    for (; mist < 4; ++mist) v *= 10;
    return Currency::fromRaw(zaporna ? -v : v);
}
} // namespace

namespace {
// "1.234.567,50": dots between groups of three before a decimal comma, as continental
// exports write thousands; the text without them, or nothing for any other text.
std::optional<std::string> bezTeckovychSkupin(std::string_view t) {
    const auto carka = t.find(',');
    if (carka == std::string_view::npos || t.find('.') == std::string_view::npos || t.find('.', carka) != std::string_view::npos)
        return std::nullopt;
    std::string bez;
    for (std::size_t i = 0; i < carka; ++i) {
        if (t[i] != '.') {
            bez += t[i];
            continue;
        }
        const auto dalsi = t.find_first_of(".,", i + 1);
        if (i == 0 || !cislice(t[i - 1]) || dalsi - i - 1 != 3) return std::nullopt;
        for (std::size_t j = i + 1; j < dalsi; ++j)
            if (!cislice(t[j])) return std::nullopt;
    }
    bez += t.substr(carka);
    return bez;
}
} // namespace

namespace {
std::optional<Currency> ctiCislo(std::string_view text) {
    // The plain form first: it reads no text that has dots between groups.
    if (auto c = prostaCastka(text)) return c;
    if (const auto bez = bezTeckovychSkupin(text)) return ctiCislo(*bez);
    const auto& rs = tvar(text);
    if (!IsNumeric(text, rs)) return std::nullopt;
    return naMenu(text, rs);
}
} // namespace

std::optional<Currency> ctiCastku(std::string_view text) {
    // "12 345,00 Kč" as an export or a spreadsheet writes it.
    const std::string_view t = orizni(text);
    if (t.ends_with("Kč")) return ctiCislo(orizni(t.substr(0, t.size() - std::string_view("Kč").size())));
    return ctiCislo(text);
}

std::optional<float> ctiSazbu(std::string_view text) {
    const auto& rs = tvar(text);
    if (!IsNumeric(text, rs)) return std::nullopt;
    return naSingle(text, rs);
}

std::optional<Date> ctiDatumPole(std::string_view text) {
    const std::string_view t = orizni(text);
    // "15.3.2024" as most exports write it, read at once; every other form below.
    if (t.size() >= 8 && t.size() <= 10) {
        const char* p = t.data();
        const char* const k = p + t.size();
        const auto jednoNeboDve = [&](int& v) {
            if (!cislice(*p)) return false;
            v = *p++ - '0';
            if (cislice(*p)) v = v * 10 + (*p++ - '0');
            return *p++ == '.';
        };
        int d = 0, m = 0;
        if (jednoNeboDve(d) && jednoNeboDve(m) && k - p == 4 && cislice(p[0]) && cislice(p[1]) && cislice(p[2]) &&
            cislice(p[3]))
            return makeDate((p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0'), m, d);
    }
    std::size_t i = 0;
    const auto a = cislo(t, i, 4);
    if (!a || i == t.size()) return std::nullopt;
    if (t[i] == '-' && i == 4) {
        ++i;
        const auto m = cislo(t, i, 2);
        if (!m || i == t.size() || t[i++] != '-') return std::nullopt;
        const auto d = cislo(t, i, 2);
        if (!d || i != t.size()) return std::nullopt;
        return makeDate(*a, *m, *d);
    }
    // "15.3.2024", as exports also write it "15. 3. 2024" or "15/03/2024".
    const char oddelovac = t[i];
    if ((oddelovac != '.' && oddelovac != '/') || i > 2) return std::nullopt;
    const auto mezery = [&] {
        while (oddelovac == '.' && i < t.size() && t[i] == ' ') ++i;
    };
    ++i;
    mezery();
    const auto m = cislo(t, i, 2);
    if (!m || i == t.size() || t[i++] != oddelovac) return std::nullopt;
    mezery();
    const std::size_t r = i;
    const auto y = cislo(t, i, 4);
    if (!y || i != t.size() || i - r != 4) return std::nullopt;
    return makeDate(*y, *m, *a);
}

std::optional<int> ctiDruh(std::string_view text) {
    const std::string_view t = orizni(text);
    if (t.size() == 1 && t[0] >= '0' && t[0] < '0' + pocetDruhu) return t[0] - '0';
    for (int i = 0; i < pocetDruhu; ++i)
        if (t == textDruhu(i)) return i;
    return std::nullopt;
}

} // namespace kalvion::davka
