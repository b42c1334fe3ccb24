#include "Dates.h"

namespace kalvion {

using namespace std::chrono;

std::optional<Date> makeDate(int y, int m, int d) {
    if (y < -32767 || y > 32767 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    // The proleptic Gregorian calendar's days, counted at once: a table of a million
    // debts reads two dates a row.
    static constexpr unsigned char dnuMesice[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool prestupny = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    if (d > dnuMesice[m - 1] + (m == 2 && prestupny)) return std::nullopt;
    // Years from March, so that the leap day ends a year; eras of 400 years.
    const int r = y - (m <= 2);
    const int era = (r >= 0 ? r : r - 399) / 400;
    const int rokEry = r - era * 400;
    const int denRoku = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int denEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + denRoku;
    return Date{days{era * 146097 + denEry - 719468}};
}

Date pridejMesice(Date d, int months) {
    year_month_day v{d};
    year_month m = year_month{v.year(), v.month()} + std::chrono::months{months};
    auto last = year_month_day_last{m.year(), month_day_last{m.month()}}.day();
    auto dd = v.day() > last ? last : v.day();
    return sys_days{year_month_day{m.year(), m.month(), dd}};
}

} // namespace kalvion
