// The regional settings of the user's locale; a C or POSIX locale counts as Czech.
#pragma once

#include "Dates.h"
#include "Regional.h"

#include <QDate>
#include "PoleDatumu.h"
#include <QLocale>

#include <optional>

kalvion::RegionalSettings regionalniNastaveni(const QLocale& locale = QLocale::system());

inline kalvion::Date naDatum(const QDate& d) {
    return kalvion::Date{std::chrono::days{d.toJulianDay() - QDate(1970, 1, 1).toJulianDay()}};
}
// The date a date field holds; nothing when it holds none.
inline std::optional<kalvion::Date> naDatum(const PoleDatumu* picker) {
    if (!picker->date().isValid()) return std::nullopt;
    return naDatum(picker->date());
}
inline QDate naQDate(kalvion::Date d) {
    return QDate(1970, 1, 1).addDays(d.time_since_epoch().count());
}
