/*
 * Fits a child window into its frame and scrolls it with two bars when the frame has too little
 * room. A resized area leads to omezRamec, which bounds the frame; the frame's own resize, layout
 * and show events lead to rozvrhni. That either leaves the window to the frame's layout or takes
 * it out, sets up the bars and has posun place it. vRozvrzeni_ tells which of the two holds: while
 * it is true, posun, ukaz and the wheel handling leave the window alone.
 */
#include "SvitekPodokna.h"

#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

SvitekPodokna* SvitekPodokna::nasad(QMdiSubWindow* ramec) {
    if (auto* s = ramec->findChild<SvitekPodokna*>(QString(), Qt::FindDirectChildrenOnly)) return s;
    return new SvitekPodokna(ramec);
}

// The frame's widget and area are read once here, so both must be in place before the first call
// of nasad.
SvitekPodokna::SvitekPodokna(QMdiSubWindow* ramec)
    : QObject(ramec), ramec_(ramec), okno_(ramec->widget()), oblast_(ramec->mdiArea()),
      svisly_(new QScrollBar(Qt::Vertical, ramec)), vodorovny_(new QScrollBar(Qt::Horizontal, ramec)) {
    svisly_->setObjectName(QStringLiteral("svislySvitek"));
    vodorovny_->setObjectName(QStringLiteral("vodorovnySvitek"));
    for (QScrollBar* s : {svisly_, vodorovny_}) {
        s->hide();
        s->setFocusPolicy(Qt::NoFocus);
        connect(s, &QScrollBar::valueChanged, this, &SvitekPodokna::posun);
    }
    ramec_->installEventFilter(this);
    if (okno_) okno_->installEventFilter(this);
    if (oblast_) {
        vyrez_ = oblast_->viewport();
        vyrez_->installEventFilter(this);
    }
    // Tab into a control past the visible part brings it into view, as in a scrolled page.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ted) {
        if (ted && okno_ && okno_->isAncestorOf(ted)) ukaz(ted);
    });
    omezRamec();
    rozvrhni();
}

QSize SvitekPodokna::okraje() const {
    const QMargins m = ramec_->contentsMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

void SvitekPodokna::pevnaVelikost(QSize obsah) {
    navrzena_ = obsah;
    omezRamec();
    // Called directly because a frame whose size stays the same sends no resize event, though the
    // needed size may have changed.
    rozvrhni();
}

// For example, a window needing 600x500 with borders, in an 800x400 area with bars 16 thick, comes
// in as 600x400 and leaves as 616x400. The second test sees the width already changed by the
// first.
QSize SvitekPodokna::sPruhy(QSize ramec, QSize potreba, QSize plocha) const {
    // A frame that scrolls one way takes the width of that scroll bar beside the window,
    // where the area has room, so that it need not scroll the other way too.
    const QSize cely = potreba + okraje();
    const int sirka = svisly_->sizeHint().width(), vyska = vodorovny_->sizeHint().height();
    if (cely.height() > ramec.height() && ramec.width() < cely.width() + sirka)
        ramec.setWidth(std::max(ramec.width(), std::min(cely.width() + sirka, plocha.width())));
    if (cely.width() > ramec.width() && ramec.height() < cely.height() + vyska)
        ramec.setHeight(std::max(ramec.height(), std::min(cely.height() + vyska, plocha.height())));
    return ramec;
}

void SvitekPodokna::omezRamec() {
    // A maximized or minimized frame gets its size from the area; a fixed size would work against
    // that state.
    if (!oblast_ || ramec_->isMaximized() || ramec_->isMinimized()) return;
    const QSize plocha = oblast_->viewport()->size();
    if (navrzena_.isValid()) {
        ramec_->setFixedSize(sPruhy((navrzena_ + okraje()).boundedTo(plocha), navrzena_, plocha));
    } else if (okno_) {
        const QSize ramec = sPruhy(ramec_->size().boundedTo(plocha), potreba(), plocha);
        if (ramec != ramec_->size()) ramec_->resize(ramec);
    }
}

// The designed size, or else the layout's minimum, kept within the window's own limits. It reads
// okno_ unchecked, so callers test it first.
QSize SvitekPodokna::potreba() const {
    const QSize s = navrzena_.isValid() ? navrzena_ : okno_->minimumSizeHint();
    return s.expandedTo(okno_->minimumSize()).boundedTo(okno_->maximumSize());
}

void SvitekPodokna::rozvrhni() {
    // Moving the window in or out of the layout and resizing it can send events that lead back
    // here; the flag drops such nested calls and must be cleared on both ways out.
    if (!okno_ || rozvrhuje_ || ramec_->isMinimized()) return;
    rozvrhuje_ = true;
    const QRect obsah = ramec_->contentsRect();
    const QSize potreba = this->potreba();
    const int sirka = svisly_->sizeHint().width(), vyska = vodorovny_->sizeHint().height();
    bool sv = potreba.height() > obsah.height();
    const bool vo = potreba.width() > obsah.width() - (sv ? sirka : 0);
    // One bar can make the other necessary. Contents of 300x400 for a need of 310x395 lack only
    // width, but a horizontal bar 16 high leaves 384 rows, so the vertical bar is needed too.
    if (vo && !sv) sv = potreba.height() > obsah.height() - vyska;
    if (!sv && !vo) {
        svisly_->hide();
        vodorovny_->hide();
        if (!vRozvrzeni_) {
            // It fits again: the frame lays it out as any other.
            okno_->clearMask();
            if (QLayout* l = ramec_->layout()) l->addWidget(okno_);
            else okno_->setGeometry(obsah);
            vRozvrzeni_ = true;
        }
        rozvrhuje_ = false;
        return;
    }
    if (vRozvrzeni_) {
        if (QLayout* l = ramec_->layout()) l->removeWidget(okno_);
        vRozvrzeni_ = false;
    }
    videt_ = QRect(obsah.topLeft(), QSize(obsah.width() - (sv ? sirka : 0), obsah.height() - (vo ? vyska : 0)));
    // The window fills at least the visible part, so no gap opens in a direction that does not
    // scroll, unless its maximum size forbids it.
    const QSize velikost = potreba.expandedTo(videt_.size()).boundedTo(okno_->maximumSize());
    const int krok = okno_->fontMetrics().height() * 2;
    svisly_->setRange(0, std::max(0, velikost.height() - videt_.height()));
    svisly_->setPageStep(videt_.height());
    svisly_->setSingleStep(krok);
    svisly_->setGeometry(videt_.right() + 1, videt_.top(), sirka, videt_.height());
    svisly_->setVisible(sv);
    vodorovny_->setRange(0, std::max(0, velikost.width() - videt_.width()));
    vodorovny_->setPageStep(videt_.width());
    vodorovny_->setSingleStep(krok);
    vodorovny_->setGeometry(videt_.left(), videt_.bottom() + 1, videt_.width(), vyska);
    vodorovny_->setVisible(vo);
    svisly_->raise();
    vodorovny_->raise();
    okno_->resize(velikost);
    // The bars report only a changed value, so the window is placed here even when the offset
    // stayed the same.
    posun();
    rozvrhuje_ = false;
}

void SvitekPodokna::posun() {
    if (!okno_ || vRozvrzeni_) return;
    const QPoint odsazeni(vodorovny_->value(), svisly_->value());
    // At offset (0, 50) the window stands 50 pixels above the visible corner, and its mask begins
    // at its own row 50.
    okno_->move(videt_.topLeft() - odsazeni);
    // Only the part in the frame's visible room shows; the rest would cover its title bar.
    okno_->setMask(QRegion(QRect(odsazeni, videt_.size())));
}

void SvitekPodokna::ukaz(QWidget* prvek) {
    if (!okno_ || vRozvrzeni_ || !prvek) return;
    const QRect r(prvek->mapTo(okno_, QPoint(0, 0)), prvek->size());
    const QRect videt(QPoint(vodorovny_->value(), svisly_->value()), videt_.size());
    // Scrolls no further than needed. With 100 to 199 visible, a control at 190 to 219 moves the
    // bar by 20; one at 150 to 299 moves it by 50, not 100, so that its start stays in view.
    auto dorovnej = [](QScrollBar* s, int od, int po, int vidOd, int vidPo) {
        if (po > vidPo) s->setValue(s->value() + std::min(po - vidPo, od - vidOd));
        else if (od < vidOd) s->setValue(od);
    };
    dorovnej(svisly_, r.top(), r.bottom(), videt.top(), videt.bottom());
    dorovnej(vodorovny_, r.left(), r.right(), videt.left(), videt.right());
}

bool SvitekPodokna::eventFilter(QObject* o, QEvent* e) {
    if (o == ramec_ && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)) {
        rozvrhni();
    } else if (vyrez_ && o == vyrez_ && e->type() == QEvent::Resize) {
        // Compared by the pointer kept: while the area is being destroyed its viewport()
        // may no longer be called, and events still reach the frame's filter then.
        omezRamec();
    } else if (o == okno_ && e->type() == QEvent::Wheel && !vRozvrzeni_) {
        // The wheel over the window's background scrolls it; a list under the mouse keeps its own.
        auto* kolo = static_cast<QWheelEvent*>(e);
        // Alt, or a hidden vertical bar, sends the wheel to the horizontal one. With neither bar
        // visible the event goes on to the window.
        QScrollBar* s = svisly_->isVisible() && !(kolo->modifiers() & Qt::AltModifier) ? svisly_ : vodorovny_;
        if (s->isVisible()) {
            QApplication::sendEvent(s, e);
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}
