/*
 * Turns text written under given regional settings into a double, float, Currency or whole number.
 * One parser reduces the text to a sign, a digit string and a power of ten, and the converters
 * work from that, so they accept the same forms as the numeric test. Text that does not parse
 * raises NeshodaTypu, a value beyond the target type Preteceni. prosteCteni stands apart: it
 * ignores the settings and reads only as much of a number as the text begins with.
 */
#include "Numeric.h"

#include "RuntimeError.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kalvion {

namespace {

// A numeric text taken apart: value = digits * 10^exp10.
struct Rozbor {
    bool neg = false;
    std::string digits;
    long exp10 = 0;
};

bool zacinaNa(std::string_view t, std::size_t i, std::string_view s) {
    // An empty separator would match at every position, so it counts as no match.
    return !s.empty() && t.substr(i, s.size()) == s;
}

bool jeCislice(char c) { return c >= '0' && c <= '9'; }

// The separators that count as a thousands separator: for a blank-like one
// (no-break space, narrow no-break space, space) all three, since users type a plain blank.
std::vector<std::string_view> oddelovaceSkupin(const RegionalSettings& rs) {
    static constexpr std::string_view blanks[] = {" ", "\u00A0", "\u202F"};
    for (auto b : blanks)
        if (rs.groupSep == b) return {blanks[0], blanks[1], blanks[2]};
    if (rs.groupSep.empty()) return {};
    return {rs.groupSep};
}

std::size_t preskocBlanky(std::string_view t, std::size_t i) {
    while (i < t.size()) {
        if (t[i] == ' ' || t[i] == '\t') ++i;
        else if (zacinaNa(t, i, "\u00A0")) i += 2;
        else break;
    }
    return i;
}

// With a blank group separator and a decimal comma, "1 234,50" gives digits "123450" and exp10 -2.
// The whole text must be used up, apart from blanks at the ends, or nothing is returned.
std::optional<Rozbor> rozeber(std::string_view t, const RegionalSettings& rs) {
    Rozbor r;
    const auto groups = oddelovaceSkupin(rs);
    std::size_t i = preskocBlanky(t, 0);
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) r.neg = t[i++] == '-';
    bool anyDigit = false;
    // integer part, group separators only between digits
    while (i < t.size()) {
        if (jeCislice(t[i])) {
            r.digits += t[i++];
            anyDigit = true;
            continue;
        }
        bool grouped = false;
        // The decimal separator is tested first, so it wins if the settings use the same text for
        // both. Group lengths are not checked: a separator needs only a digit on each side.
        if (anyDigit && !zacinaNa(t, i, rs.decimalSep)) {
            for (auto g : groups) {
                if (zacinaNa(t, i, g) && i + g.size() < t.size() && jeCislice(t[i + g.size()])) {
                    i += g.size();
                    grouped = true;
                    break;
                }
            }
        }
        if (!grouped) break;
    }
    if (zacinaNa(t, i, rs.decimalSep)) {
        i += rs.decimalSep.size();
        while (i < t.size() && jeCislice(t[i])) {
            r.digits += t[i++];
            --r.exp10;
            anyDigit = true;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        bool eneg = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) eneg = t[j++] == '-';
        if (j >= t.size() || !jeCislice(t[j])) return std::nullopt;
        long e = 0;
        while (j < t.size() && jeCislice(t[j])) {
            // e stops growing at six digits, which keeps it from overflowing, while the loop still
            // consumes the remaining digits.
            if (e < 100000) e = e * 10 + (t[j] - '0');
            ++j;
        }
        r.exp10 += eneg ? -e : e;
        i = j;
    }
    i = preskocBlanky(t, i);
    if (i != t.size()) return std::nullopt;
    // Leading zeros go, so a zero value is exactly "0", which the converters compare with, and the
    // digit count tells the magnitude.
    auto p = r.digits.find_first_not_of('0');
    r.digits = p == std::string::npos ? "0" : r.digits.substr(p);
    return r;
}

Rozbor rozeberNebo13(std::string_view t, const RegionalSettings& rs) {
    auto r = rozeber(t, rs);
    if (!r) throw RuntimeError::of(chyba::NeshodaTypu);
    return *r;
}

template <class F>
F naPlovouCarku(std::string_view text, const RegionalSettings& rs) {
    Rozbor r = rozeberNebo13(text, rs);
    if (r.digits == "0") return r.neg ? -F(0) : F(0);
    std::string s = r.digits + "e" + std::to_string(r.exp10);
    F v{};
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars reports too small and too large alike, so the position of the first digit tells
    // them apart: "1e-400" has -400 + 1 below 0 and reads as 0, "1e400" overflows.
    if (res.ec == std::errc::result_out_of_range) {
        // below the smallest value the type holds reads as 0; above its range is an overflow
        if (r.exp10 + static_cast<long>(r.digits.size()) < 0) return F(0);
        throw RuntimeError::of(chyba::Preteceni);
    }
    if (res.ec != std::errc() || !std::isfinite(v)) throw RuntimeError::of(chyba::Preteceni);
    return r.neg ? -v : v;
}

} // namespace

// Tests the form only: "1e999" is numeric here, yet naDouble raises Preteceni for it.
bool IsNumeric(std::string_view text, const RegionalSettings& rs) { return rozeber(text, rs).has_value(); }

double naDouble(std::string_view text, const RegionalSettings& rs) { return naPlovouCarku<double>(text, rs); }

float naSingle(std::string_view text, const RegionalSettings& rs) { return naPlovouCarku<float>(text, rs); }

// Works on decimal digits throughout, so no binary fraction disturbs a tie. With a decimal comma,
// "1,23455" keeps 12345 and drops "5"; the tie goes to the even 12346, that is 1.2346.
Currency naMenu(std::string_view text, const RegionalSettings& rs) {
    Rozbor r = rozeberNebo13(text, rs);
    // scaled value = digits * 10^(exp10 + 4), rounded half to even
    long shift = r.exp10 + 4;
    std::string digits = r.digits;
    if (digits == "0") return Currency();
    if (shift > 0) {
        // Checked before the zeros are appended, so a huge exponent cannot build a huge string.
        if (shift + static_cast<long>(digits.size()) > 20) throw RuntimeError::of(chyba::Preteceni);
        digits.append(static_cast<std::size_t>(shift), '0');
        shift = 0;
    }
    std::string kept = digits, dropped;
    if (shift < 0) {
        std::size_t k = static_cast<std::size_t>(-shift);
        if (k > digits.size()) return Currency(); // below half of 1/10 000 crown
        // All digits lie just below the last kept place, so they can still round up to one unit:
        // "0,00006" gives raw 1, while the tie "0,00005" stays at the even 0.
        if (k == digits.size()) {
            dropped = digits;
            kept = "0";
        } else {
            kept = digits.substr(0, digits.size() - k);
            dropped = digits.substr(digits.size() - k);
        }
    }
    // Twenty digits fit easily in 128 bits, and a longer number without leading zeros is past the
    // 64-bit limit anyway.
    if (kept.size() > 20) throw RuntimeError::of(chyba::Preteceni);
    unsigned __int128 q = 0;
    for (char c : kept) q = q * 10 + static_cast<unsigned>(c - '0');
    if (!dropped.empty()) {
        bool over = dropped[0] > '5';
        bool half = dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string::npos;
        if (dropped[0] == '5' && !half) over = true;
        if (over || (half && (q & 1u))) ++q;
    }
    // The negative side of a 64-bit integer reaches one further than the positive side.
    const unsigned __int128 limit = r.neg ? (unsigned __int128)INT64_MAX + 1 : (unsigned __int128)INT64_MAX;
    if (q > limit) throw RuntimeError::of(chyba::Preteceni);
    __int128 v = r.neg ? -static_cast<__int128>(q) : static_cast<__int128>(q);
    return Currency::fromRaw(static_cast<std::int64_t>(v));
}

// Blanks are skipped even between digits, only a point is a decimal separator, and the first other
// character ends the number: "1 2.5x" gives 12.5 and "1e5" gives 1. Text without a leading number
// gives 0 instead of an error.
double prosteCteni(std::string_view t) {
    std::string s;
    std::size_t i = 0;
    auto blank = [&](std::size_t k) { return t[k] == ' ' || t[k] == '\t' || t[k] == '\n' || t[k] == '\r'; };
    while (i < t.size() && blank(i)) ++i;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    bool point = false;
    for (; i < t.size(); ++i) {
        if (blank(i)) continue;
        if (jeCislice(t[i])) s += t[i];
        else if (t[i] == '.' && !point) { s += '.'; point = true; }
        else break;
    }
    if (s.find_first_of("0123456789") == std::string::npos) return 0;
    if (s.front() == '.') s.insert(s.begin(), '0');
    if (s.size() > 4000) s.resize(4000); // far beyond a double's range
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec == std::errc::result_out_of_range) v = std::numeric_limits<double>::infinity();
    return neg ? -v : v;
}

long naCeleCislo(std::string_view text, const RegionalSettings& rs) {
    double v = naDouble(text, rs);
    // whole-number conversion rounds halves to even and overflows past 32 bits
    double r = std::nearbyint(v);
    // The range is tested after rounding: 2147483647.4 passes, while 2147483647.5 goes to the even
    // 2147483648 and overflows.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RuntimeError::of(chyba::Preteceni);
    return static_cast<long>(r);
}

} // namespace kalvion
