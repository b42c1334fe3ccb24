// The program's pictures, drawn from the SVG files in its icons folder, so that they stay sharp on
// any screen scale.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

inline QIcon ikona(const QString& slozkaProgramu, const char* jmeno) {
    return QIcon(slozkaProgramu + QLatin1StringView("/icons/") + QLatin1StringView(jmeno) + QLatin1StringView(".svg"));
}

// A picture of the given size in logical pixels, rendered for the screen's pixel ratio.
inline QPixmap obrazek(const QString& slozkaProgramu, const char* jmeno, int velikost) {
    return ikona(slozkaProgramu, jmeno).pixmap(QSize(velikost, velikost));
}
