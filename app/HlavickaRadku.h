// A table's header of row numbers. Qt works out its width from the first and the last
// hundred sections each time the table changes, one text layout a section, and a table
// of a thousand invoices changes several times while its window opens: the size of each
// text is measured once while the font, the style and the screen stay.
#pragma once

#include <QEvent>
#include <QHash>
#include <QHeaderView>

class HlavickaRadku : public QHeaderView {
public:
    explicit HlavickaRadku(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
        // as the table view's own header
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    QSize sectionSizeFromContents(int section) const override {
        const QAbstractItemModel* m = model();
        // A section with a size, a font or an icon of its own is measured as ever, and so
        // is every section beside a sort arrow.
        if (!m || isSortIndicatorShown() || m->headerData(section, orientation(), Qt::SizeHintRole).isValid() ||
            m->headerData(section, orientation(), Qt::FontRole).isValid() ||
            m->headerData(section, orientation(), Qt::DecorationRole).isValid())
            return QHeaderView::sectionSizeFromContents(section);
        if (dpi_ != logicalDpiY() || pomer_ != devicePixelRatio()) {
            velikosti_.clear();
            dpi_ = logicalDpiY();
            pomer_ = devicePixelRatio();
        }
        const QString text = m->headerData(section, orientation(), Qt::DisplayRole).toString();
        if (const auto it = velikosti_.constFind(text); it != velikosti_.cend()) return *it;
        const QSize velikost = QHeaderView::sectionSizeFromContents(section);
        velikosti_.insert(text, velikost);
        return velikost;
    }

    // Forgotten before the header works out its size anew: a font or a style reaches the
    // viewport before the header itself.
    bool event(QEvent* e) override {
        zapomen(*e);
        return QHeaderView::event(e);
    }
    bool viewportEvent(QEvent* e) override {
        zapomen(*e);
        return QHeaderView::viewportEvent(e);
    }

private:
    void zapomen(const QEvent& e) const {
        if (e.type() == QEvent::FontChange || e.type() == QEvent::StyleChange || e.type() == QEvent::ApplicationFontChange)
            velikosti_.clear();
    }

    mutable QHash<QString, QSize> velikosti_;
    mutable int dpi_ = 0;
    mutable qreal pomer_ = 0;
};
