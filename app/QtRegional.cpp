#include "QtRegional.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

kalvion::RegionalSettings regionalniNastaveni(const QLocale& locale) {
    if (locale.language() == QLocale::C || locale.language() == QLocale::Czech) return kalvion::RegionalSettings::czech();
    kalvion::RegionalSettings rs;
    rs.decimalSep = locale.decimalPoint().toStdString();
    rs.groupSep = locale.groupSeparator().toStdString();
    // The currency pattern: the locale's currency text of a sample with the number replaced by "#".
    auto vzor = [&](double castka) {
        QString t = locale.toCurrencyString(castka);
        t.replace(locale.toString(std::abs(castka), 'f', 2), u"#"_s);
        return t.toStdString();
    };
    rs.currencyPositive = vzor(1234.5);
    rs.currencyNegative = vzor(-1234.5);
    if (rs.currencyPositive.find('#') == std::string::npos) rs.currencyPositive = "#";
    if (rs.currencyNegative.find('#') == std::string::npos) rs.currencyNegative = "-#";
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
