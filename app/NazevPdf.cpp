/*
 * Makes a file name from a leading word and a cleaned detail, then numbers it until the folder
 * holds no such file. The two PDF functions only pass ".pdf" to the general ones.
 */
#include "NazevPdf.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QString nazevPdf(const QString& co, const QString& upresneni) { return nazevSouboru(co, upresneni, u".pdf"_s); }

QString nazevSouboru(const QString& co, const QString& upresneni, const QString& pripona) {
    QString detail = upresneni.trimmed();
    // What file systems and the desktop's file dialogs refuse or misread.
    for (QChar& c : detail)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' ||
            c == u'|' || c.isSpace() || c.category() == QChar::Other_Control)
            c = u'-';
    return detail.isEmpty() ? co + pripona : co + u'-' + detail + pripona;
}

QString volnaCestaPdf(const QString& slozka, const QString& nazev) { return volnaCesta(slozka, nazev, u".pdf"_s); }

QString volnaCesta(const QString& slozka, const QString& nazev, const QString& pripona) {
    const QDir dir(slozka);
    // The suffix comes off before a number goes in: "vypocet.pdf" already there gives
    // "vypocet-2.pdf", then "vypocet-3.pdf". A name without the suffix gets it.
    const QString zaklad = nazev.endsWith(pripona) ? nazev.chopped(pripona.size()) : nazev;
    QString cesta = dir.filePath(zaklad + pripona);
    for (int i = 2; QFileInfo::exists(cesta); ++i) cesta = dir.filePath(zaklad + u'-' + QString::number(i) + pripona);
    return cesta;
}
