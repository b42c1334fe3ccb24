// The regional settings of the user's locale; a C or POSIX locale counts as Czech.
#pragma once

#include "Dates.h"
#include "Regional.h"

#include <QDate>
#include <QLocale>

kalvion::RegionalSettings regionalniNastaveni(const QLocale& locale = QLocale::system());

inline kalvion::Date naDatum(const QDate& d) {
    return kalvion::Date{std::chrono::days{d.toJulianDay() - QDate(1970, 1, 1).toJulianDay()}};
}
inline QDate naQDate(kalvion::Date d) {
    return QDate(1970, 1, 1).addDays(d.time_since_epoch().count());
}
