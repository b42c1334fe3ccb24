// The status-line hints of a window: a control's hint when it gets the focus or
// the mouse moves over it, "Připraven" over the window's background and frames.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class HlavniOkno;
class QWidget;

class Napovedy : public QObject {
public:
    Napovedy(HlavniOkno& hlavni, QObject* parent);

    void priFokusu(QWidget* w, const QString& hint);
    void priMysi(QWidget* w, const QString& hint);
    void priFokusuIMysi(QWidget* w, const QString& hint) {
        priFokusu(w, hint);
        priMysi(w, hint);
    }
    // The window and its frames: moving over them (not over a control) shows "Připraven".
    void pozadi(QWidget* w);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    HlavniOkno& hlavni_;
    QHash<QObject*, QString> fokus_, mys_;
    QHash<QObject*, bool> pozadi_;
};
