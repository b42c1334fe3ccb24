#include "Dates.h"

namespace kalvion {

using namespace std::chrono;

std::optional<Date> makeDate(int y, int m, int d) {
    if (y < -32767 || y > 32767 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    year_month_day v{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!v.ok()) return std::nullopt;
    return sys_days{v};
}

Date pridejMesice(Date d, int months) {
    year_month_day v{d};
    year_month m = year_month{v.year(), v.month()} + std::chrono::months{months};
    auto last = year_month_day_last{m.year(), month_day_last{m.month()}}.day();
    auto dd = v.day() > last ? last : v.day();
    return sys_days{year_month_day{m.year(), m.month(), dd}};
}

} // namespace kalvion
