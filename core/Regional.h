// The user's regional settings as the text forms need them: number separators,
// currency format, short date and time formats. Built from the user's locale at
// start-up; tests pick a preset.
#pragma once

#include <string>

namespace kalvion {

struct RegionalSettings {
    std::string decimalSep;        // "," or "."
    std::string groupSep;          // thousands separator
    std::string currencyPositive;  // pattern, "#" stands for the grouped amount
    std::string currencyNegative;
    int currencyDigits = 2;
    std::string shortDate;         // d, dd, M, MM, yy, yyyy and literals
    std::string timeFormat;        // H, HH, h, hh, mm, ss, AP/ap and literals

    // Czech: 1 234,56 Kč (no-break spaces), 1.7.2005, 14:05:09.
    static RegionalSettings czech();
    // English (United States): 1,234.56 Kč, 7/1/2005, 2:05:09 PM.
    static RegionalSettings english();
};

} // namespace kalvion
