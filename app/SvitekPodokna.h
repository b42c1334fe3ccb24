// A child window that does not fit the main window's area: its frame is bounded by the
// area, the window keeps its designed size inside the frame and scrolls there. A window
// that fits stands in its frame as before.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QScrollBar;
class QWidget;

class SvitekPodokna : public QObject {
    Q_OBJECT
public:
    // The frame's watcher, made on the first call; the frame must stand in an area.
    static SvitekPodokna* nasad(QMdiSubWindow* ramec);
    // A window of designed size: the frame takes that size and the room for its title bar
    // and borders, bounded by the area now and whenever the area is resized.
    void pevnaVelikost(QSize obsah);
    // Scrolls the window so that the control stands in the frame's visible part.
    void ukaz(QWidget* prvek);
    QScrollBar* svisly() const { return svisly_; }
    QScrollBar* vodorovny() const { return vodorovny_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit SvitekPodokna(QMdiSubWindow* ramec);
    void omezRamec();
    void rozvrhni();
    void posun();
    QSize okraje() const;
    QSize potreba() const;
    QSize sPruhy(QSize ramec, QSize potreba, QSize plocha) const;

    QMdiSubWindow* ramec_;
    QPointer<QWidget> okno_;
    QMdiArea* oblast_;
    QWidget* vyrez_ = nullptr; // the area's viewport, whose resizing bounds the frame
    QScrollBar* svisly_;
    QScrollBar* vodorovny_;
    QRect videt_; // the frame's room the window shows in
    QSize navrzena_; // empty: a window the user may resize
    bool vRozvrzeni_ = true;
    bool rozvrhuje_ = false;
};
