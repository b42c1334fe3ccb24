#include "SloupecReportu.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

SloupecReportu::SloupecReportu(QPlainTextEdit* box) : QObject(box), box_(box) {
    box_->installEventFilter(this);
    nastav();
}

void SloupecReportu::novyText(QStringView text) {
    nejsirsi_ = 0;
    zmer(text);
}

void SloupecReportu::pridanyText(QStringView text) { zmer(text); }

// The label of a line is the text before its first TAB; lines without one have none.
void SloupecReportu::zmer(QStringView text) {
    const QFontMetricsF metrika(box_->font());
    for (QStringView radek : text.tokenize(u'\n')) {
        const auto tab = radek.indexOf(u'\t');
        if (tab > 0) nejsirsi_ = std::max(nejsirsi_, metrika.horizontalAdvance(radek.left(tab).toString()));
    }
    nastav();
}

void SloupecReportu::nastav() {
    // One stop two digits past the widest label. Past it every TAB moves on by the
    // finest step of the text layout, a 64th of a pixel: the further TABs of a run
    // leave the value where the first one put it.
    const double zarazka = nejsirsi_ + 2 * QFontMetricsF(box_->font()).horizontalAdvance(QLatin1Char('0'));
    if (zarazka == zarazka_) return;
    zarazka_ = zarazka;
    QTextOption volba = box_->document()->defaultTextOption();
    volba.setTabs({QTextOption::Tab(zarazka, QTextOption::LeftTab)});
    volba.setTabStopDistance(1.0 / 64);
    box_->document()->setDefaultTextOption(volba);
}

bool SloupecReportu::eventFilter(QObject* o, QEvent* e) {
    // Another font measures every label anew.
    if (o == box_ && e->type() == QEvent::FontChange) novyText(box_->toPlainText());
    return QObject::eventFilter(o, e);
}
