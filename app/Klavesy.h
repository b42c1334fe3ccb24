// Which key presses count as a typed key for the handlers that react to "a key": a
// modifier pressed alone (Shift, Alt, Ctrl) types nothing, nor does moving the focus.
#pragma once

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

inline bool pisePismeno(const QKeyEvent* klavesa) {
    if (klavesa->key() == Qt::Key_Tab || klavesa->key() == Qt::Key_Backtab) return false;
    return !klavesa->text().isEmpty();
}

// The keys that edit the text of a field as in every program: paste, cut, undo, redo and
// select all. In a field the user can type into they act on the field, before a menu
// shortcut of the same keys (Ctrl+V prints elsewhere); copying stays the menu's.
inline bool upravujePole(const QWidget* w, const QKeyEvent* klavesa) {
    const bool uprava = klavesa->matches(QKeySequence::Paste) || klavesa->matches(QKeySequence::Cut) ||
                        klavesa->matches(QKeySequence::Undo) || klavesa->matches(QKeySequence::Redo) ||
                        klavesa->matches(QKeySequence::SelectAll);
    if (!uprava || !w || !w->isEnabled()) return false;
    if (const auto* box = qobject_cast<const QComboBox*>(w)) return box->isEditable();
    if (const auto* pole = qobject_cast<const QLineEdit*>(w)) return !pole->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    if (const auto* cislo = qobject_cast<const QAbstractSpinBox*>(w)) return !cislo->isReadOnly();
    return false;
}
