// Days of the calendar from a year, a month and a day.
#include "Dates.h"

#include <gtest/gtest.h>

using namespace kalvion;
using namespace std::chrono;

TEST(Dates, EveryDayOfFourCenturiesIsTheCalendarsAndNoOtherDayIs) {
    // 1600–2400 holds every kind of leap rule: 1600, 2000 and 2400 leap, 1700–1900, 2100–2300 not.
    int dnu = 0;
    // Days 0 and 32 are outside every month, and 29 to 31 outside some, so refusals are tested
    // along with valid days.
    for (int y = 1600; y <= 2400; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 0; d <= 32; ++d) {
                // year_month_day may hold an impossible date; ok() tells, and sys_days is compared
                // only once makeDate has accepted the day.
                const year_month_day v{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
                const auto r = makeDate(y, m, d);
                ASSERT_EQ(r.has_value(), v.ok()) << d << "." << m << "." << y;
                if (!r) continue;
                ASSERT_EQ(*r, sys_days{v}) << d << "." << m << "." << y;
                ++dnu;
            }
    // The 801 years hold 201 multiples of 4, less the 6 centuries not divisible by 400, which
    // gives 195 leap days.
    EXPECT_EQ(dnu, 801 * 365 + 195);
    struct Pripad {
        int y, m, d;
        bool platne;
    };
    // The leap rule also runs backwards through year 0 and negative years: -400 is leap, -100 is
    // not. Year 32767 is the largest std::chrono::year holds, so 32768 must be refused.
    const Pripad pripady[] = {{1, 1, 1, true},        {0, 2, 29, true},         {-1, 12, 31, true},
                              {-400, 2, 29, true},    {-100, 2, 29, false},     {32767, 12, 31, true},
                              {-32767, 1, 1, true},   {32768, 1, 1, false},     {2024, 0, 1, false},
                              {2024, 13, 1, false},   {1970, 1, 1, true}};
    for (const auto& p : pripady) {
        const year_month_day v{year{p.y}, month{static_cast<unsigned>(p.m)}, day{static_cast<unsigned>(p.d)}};
        const auto r = makeDate(p.y, p.m, p.d);
        ASSERT_EQ(r.has_value(), p.platne) << p.d << "." << p.m << "." << p.y;
        if (r) {
            EXPECT_EQ(*r, sys_days{v}) << p.d << "." << p.m << "." << p.y;
        }
    }
    EXPECT_EQ(makeDate(1970, 1, 1)->time_since_epoch().count(), 0);
}
