// Calendar dates without a time of day, and the day-count and month arithmetic
// the interest rules use.
#pragma once

#include <chrono>
#include <optional>

namespace kalvion {

using Date = std::chrono::sys_days;

// nullopt for a day that the calendar does not have (31.2.2005).
std::optional<Date> makeDate(int year, int month, int day);

inline std::chrono::year_month_day ymd(Date d) { return std::chrono::year_month_day{d}; }
inline int rok(Date d) { return static_cast<int>(ymd(d).year()); }
inline int mesic(Date d) { return static_cast<int>(static_cast<unsigned>(ymd(d).month())); }
inline int den(Date d) { return static_cast<int>(static_cast<unsigned>(ymd(d).day())); }

// Later date minus earlier date, in calendar days.
inline long dnyMezi(Date from, Date to) { return (to - from).count(); }

// Keeps the day of the month and clamps it to the month's last day
// (31 August + 6 months = 28 or 29 February).
Date pridejMesice(Date d, int months);

} // namespace kalvion
