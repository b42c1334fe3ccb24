#include "QtRegional.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

kalvion::RegionalSettings regionalniNastaveni(const QLocale& locale) {
    if (locale.language() == QLocale::C || locale.language() == QLocale::Czech) return kalvion::RegionalSettings::czech();
    kalvion::RegionalSettings rs;
    rs.decimalSep = locale.decimalPoint().toStdString();
    rs.groupSep = locale.groupSeparator().toStdString();
    // Every amount is in Czech crowns, whatever currency the locale (or a separate
    // LC_MONETARY) names: the crown follows the number, the separators are the locale's.
    rs.currencyPositive = "#\u00A0Kč";
    rs.currencyNegative = locale.negativeSign().toStdString() + "#\u00A0Kč";
    rs.currencyDigits = 2;
    // Four-digit years always.
    QString datum = locale.dateFormat(QLocale::ShortFormat);
    if (!datum.contains(u"yyyy"_s)) datum.replace(QRegularExpression(u"y+"_s), u"yyyy"_s);
    rs.shortDate = datum.toStdString();
    QString cas = locale.timeFormat(QLocale::LongFormat);
    cas.remove(QRegularExpression(u"\\s*t+"_s));
    rs.timeFormat = cas.trimmed().toStdString();
    return rs;
}
