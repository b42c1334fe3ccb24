// Which key presses count as a typed key for the handlers that react to "a key": a
// modifier pressed alone (Shift, Alt, Ctrl) types nothing, nor does moving the focus.
#pragma once

#include <QKeyEvent>

inline bool pisePismeno(const QKeyEvent* klavesa) {
    if (klavesa->key() == Qt::Key_Tab || klavesa->key() == Qt::Key_Backtab) return false;
    return !klavesa->text().isEmpty();
}
