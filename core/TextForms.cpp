/*
 * Turns dates, times, numbers and money into text, and reads dates back. Most fixed-decimal texts
 * take one path: the value is rounded to a whole number of its last decimal place, rozdel splits
 * those digits into a Desetinne, and sestav or doMeny adds separators and the currency pattern.
 * The two-decimal table figures mostly skip that path and go straight into the caller's string.
 * Dates and times share one walker over the format, each with its own handler.
 */
#include "TextForms.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>

namespace kalvion {

namespace {

// A decimal with a fixed number of decimals, digits as text.
struct Desetinne {
    // True only when some digit is not zero, which rozdel sees to: -0,001 at two decimals reads
    // 0,00 without a minus.
    bool neg = false;
    std::string cela = "0"; // integer digits, no leading zeros
    std::string zlomek;     // exactly the requested number of decimals
};

void odstranNuly(std::string& digits) {
    auto p = digits.find_first_not_of('0');
    digits = p == std::string::npos ? "0" : digits.substr(p);
}

// Adds one from the right, turning each 9 into 0 until a lower digit takes the carry: 199 becomes
// 200. The loop runs out only when all were nines, and 999 then grows to 1000.
void prictiJednicku(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') { ++digits[i]; return; }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Puts the decimal point back: scaled holds the digits of the value times 10^places, so 1234 at
// two places gives 12 and 34.
Desetinne rozdel(bool neg, std::string scaled, int places) {
    Desetinne d;
    // Zeros in front leave one digit for the integer part: 5 at two places becomes 005, that is
    // 0,05.
    if (static_cast<int>(scaled.size()) <= places) scaled.insert(0, places + 1 - scaled.size(), '0');
    d.cela = scaled.substr(0, scaled.size() - places);
    d.zlomek = scaled.substr(scaled.size() - places);
    odstranNuly(d.cela);
    d.neg = neg && (d.cela != "0" || d.zlomek.find_first_not_of('0') != std::string::npos);
    return d;
}

// The Format functions round the value as it reads to 15 significant digits,
// halves away from zero: 1,005 gives 1,01 and 10,125 gives 10,13.
Desetinne zaokrouhli15(double x, int places) {
    // Infinity and NaN have no digits to round and are written as zero.
    if (!std::isfinite(x) || x == 0) return rozdel(false, "0", places);
    if (const auto k = zaokrouhleniFormatu(x, places)) {
        const std::int64_t a = *k < 0 ? -*k : *k;
        return rozdel(x < 0, std::to_string(a), places);
    }
    // The long way, for what the quick way declines. 1,005 at two places prints as
    // 1.00500000000000e+00, so the digits are 100500000000000 and s is -12; the first three, 100,
    // are kept, and the 5 after them makes it 101, or 1,01.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
    int exp10 = std::atoi(p + 1);
    // value = digits * 10^(exp10 - 14); scaled = value * 10^places
    int s = exp10 - 14 + places;
    std::string scaled;
    if (s >= 0) {
        scaled = digits + std::string(s, '0');
    } else {
        std::size_t k = static_cast<std::size_t>(-s);
        // A small value needs zeros in front, so that one digit is left to keep: 0,00005 at two
        // places has k = 17 and is filled up to 18 digits.
        if (digits.size() < k + 1) digits.insert(0, k + 1 - digits.size(), '0');
        scaled = digits.substr(0, digits.size() - k);
        if (digits[digits.size() - k] >= '5') prictiJednicku(scaled);
    }
    odstranNuly(scaled);
    return rozdel(x < 0, scaled, places);
}

} // namespace

namespace {

// Money's ten-thousandths to `places` decimals, halves away from zero: the one
// rounding of every money text.
std::uint64_t zaokrouhlenaMena(Currency c, int places) {
    // The magnitude of any money, the lowest included, fits 64 bits unsigned.
    const std::uint64_t a = c.raw() < 0 ? 0 - static_cast<std::uint64_t>(c.raw()) : static_cast<std::uint64_t>(c.raw());
    // The step to round to, in ten-thousandths: 100 at two places. A raw 12350 then gives q = 123
    // and r = 50, and the half goes up to 124. Beyond four places the step stays 1, so callers
    // must keep to 0–4.
    std::uint64_t div = 1;
    for (int i = places; i < 4; ++i) div *= 10;
    std::uint64_t q = a / div;
    const std::uint64_t r = a % div;
    if (div > 1 && 2 * r >= div) ++q;
    return q;
}

// Whole haléř written with two decimals, no grouping.
void zapisHalere(std::string& out, bool zaporna, std::uint64_t haleru, char desetinna) {
    // Written from the haléře up; a table's column keeps its length from row to row, so
    // the text mostly takes the room of the last one as it is.
    // Two digits at a time.
    static constexpr char dvojice[] = "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
                                      "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    char buf[32];
    char* const konec = buf + sizeof buf;
    char* o = konec;
    const auto dve = [&](std::uint64_t d) {
        o -= 2;
        std::memcpy(o, dvojice + 2 * d, 2);
    };
    dve(haleru % 100);
    *--o = desetinna;
    std::uint64_t koruny = haleru / 100;
    for (; koruny >= 100; koruny /= 100) dve(koruny % 100);
    // Fewer than 100 crowns are left. A single digit is written alone, 0 included, so 5 haléře
    // read 0,05 and 105 haléře 1,05.
    if (koruny >= 10) dve(koruny);
    else *--o = static_cast<char>('0' + koruny);
    if (zaporna && haleru != 0) *--o = '-';
    const auto n = static_cast<std::size_t>(konec - o);
    out.resize(n);
    char* cil = out.data();
    for (std::size_t i = 0; i < n; ++i) cil[i] = o[i];
}

Desetinne zaokrouhliMenu(Currency c, int places) {
    const bool neg = c.raw() < 0;
    std::uint64_t q = zaokrouhlenaMena(c, places);
    std::string digits;
    do { digits.insert(digits.begin(), char('0' + int(q % 10))); q /= 10; } while (q);
    return rozdel(neg, digits, places);
}

// Separators are placed by the digits still to come: in 1234567 they go in before the 2 and the 5.
std::string seskup(const std::string& cela, const std::string& sep) {
    std::string out;
    const auto n = cela.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += cela[i];
    }
    return out;
}

std::string sestav(const Desetinne& d, const RegionalSettings& rs, bool skupiny) {
    std::string t = d.neg ? "-" : "";
    t += skupiny ? seskup(d.cela, rs.groupSep) : d.cela;
    if (!d.zlomek.empty()) t += rs.decimalSep + d.zlomek;
    return t;
}

// The minus belongs to the pattern, which may put it anywhere, so the number itself goes in
// unsigned. Characters other than # are copied as they stand.
std::string doMeny(const Desetinne& d, const RegionalSettings& rs) {
    Desetinne a = d;
    a.neg = false;
    const std::string& pattern = d.neg ? rs.currencyNegative : rs.currencyPositive;
    std::string out;
    for (char ch : pattern) {
        if (ch == '#') out += sestav(a, rs, true);
        else out += ch;
    }
    return out;
}

// Text of printf's %g with the user's decimal separator and the exponent as 1E+07.
std::string zGeneral(double x, int precision, const RegionalSettings& rs) {
    // Catches negative zero as well, which %g would write as -0.
    if (x == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", precision, x);
    std::string out;
    for (const char* p = buf; *p; ++p) {
        if (*p == '.') out += rs.decimalSep;
        else if (*p == 'e') out += 'E';
        else out += *p;
    }
    return out;
}

int delkaBehu(std::string_view f, std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

std::string dvojmistne(int v, int width) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return s;
}

// Walks a date or time format: text in quotes is copied, every run of one letter
// goes to the token handler, which returns how many letters it used.
template <class Token>
std::string projdiFormat(std::string_view f, Token&& token) {
    std::string out;
    for (std::size_t i = 0; i < f.size();) {
        if (f[i] == '\'') {
            auto end = f.find('\'', i + 1);
            if (end == std::string_view::npos) end = f.size();
            out += f.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // The handler must report at least one letter, or the walk would stand still.
        i += token(f, i, delkaBehu(f, i), out);
    }
    return out;
}

} // namespace

std::string textDatum(Date d, const RegionalSettings& rs) {
    return projdiFormat(rs.shortDate, [&](std::string_view f, std::size_t i, int n, std::string& out) {
        const char c = f[i];
        if (c == 'd') out += dvojmistne(den(d), n >= 2 ? 2 : 1);
        else if (c == 'M') out += dvojmistne(mesic(d), n >= 2 ? 2 : 1);
        else if (c == 'y') out += n <= 2 ? dvojmistne(((rok(d) % 100) + 100) % 100, 2) : dvojmistne(rok(d), 4);
        else out.append(f.substr(i, n));
        return n;
    });
}

std::optional<Date> ctiDatum(std::string_view text, const RegionalSettings& rs) {
    // Field order as the short date format gives it.
    std::string order;
    for (char c : rs.shortDate)
        if ((c == 'd' || c == 'M' || c == 'y') && order.find(c) == std::string::npos) order += c;
    // A format that lacks one of the three fields is read as day, month, year.
    if (order.size() != 3) order = "dMy";

    int vals[3] = {0, 0, 0};
    int yearDigits = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            std::size_t sep = i;
            while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
            if (i == sep || i - sep > 3) return std::nullopt;
        }
        std::size_t start = i;
        long v = 0;
        // Five digits at most, which keeps v far from overflow; a sixth makes the text no date.
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 5)
            v = v * 10 + (text[i++] - '0');
        if (i == start) return std::nullopt;
        if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        vals[k] = static_cast<int>(v);
        if (order[k] == 'y') yearDigits = static_cast<int>(i - start);
    }
    // Only a time of day may follow the date.
    if (i < text.size() && text[i] != ' ') return std::nullopt;
    int d = 0, m = 0, y = 0;
    for (int k = 0; k < 3; ++k) {
        if (order[k] == 'd') d = vals[k];
        else if (order[k] == 'M') m = vals[k];
        else y = vals[k];
    }
    // A year of one or two digits falls between 1930 and 2029: 29 is 2029, 30 is 1930. Day and
    // month are not checked here but passed to makeDate as read.
    if (yearDigits <= 2) y += y < 30 ? 2000 : 1900;
    return makeDate(y, m, d);
}

std::string textCasu(int hour, int minute, int second, const RegionalSettings& rs) {
    const std::string_view f = rs.timeFormat;
    // Looked up before the walk, since h may stand before the marker and its hour depends on it.
    const bool ampm = f.find("AP") != std::string_view::npos || f.find("ap") != std::string_view::npos ||
                      f.find('A') != std::string_view::npos || f.find('a') != std::string_view::npos;
    std::string out = projdiFormat(f, [&](std::string_view f, std::size_t i, int n, std::string& out) {
        const char c = f[i];
        if (c == 'H') out += dvojmistne(hour, n >= 2 ? 2 : 1);
        else if (c == 'h') {
            // On the twelve-hour clock 0 and 12 both read 12, and 13 reads 1.
            int h = ampm ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
            out += dvojmistne(h, n >= 2 ? 2 : 1);
        } else if (c == 'm') out += dvojmistne(minute, n >= 2 ? 2 : 1);
        else if (c == 's') out += dvojmistne(second, n >= 2 ? 2 : 1);
        else if (c == 'A' || c == 'a') {
            bool upper = c == 'A';
            out += hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
            // AP is two different letters and so a run of one; taking both keeps the P out of the
            // text.
            return (i + 1 < f.size() && (f[i + 1] == 'P' || f[i + 1] == 'p')) ? 2 : 1;
        } else if (c == 't') {
            // no time zone in the program's texts
        } else out.append(f.substr(i, n));
        return n;
    });
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Seven digits hide what widening to double brings in: the float nearest 0,1 is 0,100000001490116
// as a double and still reads 0,1.
std::string textSingle(float x, const RegionalSettings& rs) { return zGeneral(x, 7, rs); }

std::string textDouble(double x, const RegionalSettings& rs) { return zGeneral(x, 15, rs); }

// Four decimals are all that money holds, so nothing is rounded. When every decimal was a zero,
// zlomek ends empty and sestav leaves the separator out: 100,0000 reads 100.
std::string textMeny(Currency c, const RegionalSettings& rs) {
    Desetinne d = zaokrouhliMenu(c, 4);
    while (!d.zlomek.empty() && d.zlomek.back() == '0') d.zlomek.pop_back();
    return sestav(d, rs, false);
}

std::string format0000(double x, const RegionalSettings& rs) { return sestav(zaokrouhli15(x, 4), rs, false); }

std::string formatFixed(double x, const RegionalSettings& rs) { return sestav(zaokrouhli15(x, 2), rs, false); }

std::string formatCurrency(double x, const RegionalSettings& rs) {
    return doMeny(zaokrouhli15(x, rs.currencyDigits), rs);
}

void textHaleru(std::string& out, Currency c, char desetinna) {
    zapisHalere(out, c.raw() < 0, zaokrouhlenaMena(c, 2), desetinna);
}

void textHaleru(std::string& out, double x, char desetinna) {
    if (const auto k = zaokrouhleniFormatu(x, 2)) {
        zapisHalere(out, *k < 0, *k < 0 ? 0 - static_cast<std::uint64_t>(*k) : static_cast<std::uint64_t>(*k), desetinna);
        return;
    }
    const Desetinne d = zaokrouhli15(x, 2);
    out.clear();
    if (d.neg) out += '-';
    out += d.cela;
    out += desetinna;
    out += d.zlomek;
}

std::string_view bezMezerOkolo(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string formatCurrency(Currency c, const RegionalSettings& rs) {
    // Money has four decimals. With more asked for, the step would stay at 1 while rozdel cut off
    // that many digits, and 1,5 at six places would read 0,015000.
    return doMeny(zaokrouhliMenu(c, rs.currencyDigits < 0 ? 0 : rs.currencyDigits > 4 ? 4 : rs.currencyDigits), rs);
}

} // namespace kalvion
