#include "NazevPdf.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QString nazevPdf(const QString& co, const QString& upresneni) {
    QString detail = upresneni.trimmed();
    // What file systems and the desktop's file dialogs refuse or misread.
    for (QChar& c : detail)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' ||
            c == u'|' || c.isSpace() || c.category() == QChar::Other_Control)
            c = u'-';
    return detail.isEmpty() ? co + u".pdf"_s : co + u'-' + detail + u".pdf"_s;
}

QString volnaCestaPdf(const QString& slozka, const QString& nazev) {
    const QDir dir(slozka);
    const QString zaklad = nazev.endsWith(u".pdf"_s) ? nazev.chopped(4) : nazev;
    QString cesta = dir.filePath(zaklad + u".pdf"_s);
    for (int i = 2; QFileInfo::exists(cesta); ++i) cesta = dir.filePath(zaklad + u'-' + QString::number(i) + u".pdf"_s);
    return cesta;
}
