#include "SloupecReportu.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

SloupecReportu::SloupecReportu(QPlainTextEdit* box) : QObject(box), box_(box) {
    // Only at blanks: a run of asterisks or an amount is never split.
    box_->setWordWrapMode(QTextOption::WordWrap);
    box_->installEventFilter(this);
    nastav();
}

void SloupecReportu::novyText(QStringView text) {
    nejsirsi_ = nejsirsiHodnota_ = nejsirsiCely_ = 0;
    zmer(text);
}

void SloupecReportu::pridanyText(QStringView text) { zmer(text); }

// The label of a line is the text before its first TAB, its value the text after its
// last; lines without one have neither.
void SloupecReportu::zmer(QStringView text) {
    const QFontMetricsF metrika(box_->font());
    for (QStringView radek : text.tokenize(u'\n')) {
        if (radek.endsWith(u'\r')) radek.chop(1);
        const auto tab = radek.indexOf(u'\t');
        if (tab > 0) nejsirsi_ = std::max(nejsirsi_, metrika.horizontalAdvance(radek.left(tab).toString()));
        if (tab >= 0) {
            const QStringView hodnota = radek.mid(radek.lastIndexOf(u'\t') + 1);
            nejsirsiHodnota_ = std::max(nejsirsiHodnota_, metrika.horizontalAdvance(hodnota.toString()));
        } else if (!radek.contains(u' ')) {
            nejsirsiCely_ = std::max(nejsirsiCely_, metrika.horizontalAdvance(radek.toString()));
        }
    }
    nastav();
}

void SloupecReportu::nastav() {
    // One stop two digits past the widest label. Past it every TAB moves on by the
    // finest step of the text layout, a 64th of a pixel: the further TABs of a run
    // leave the value where the first one put it.
    const double zarazka = nejsirsi_ + 2 * QFontMetricsF(box_->font()).horizontalAdvance(QLatin1Char('0'));
    if (zarazka != zarazka_) {
        zarazka_ = zarazka;
        QTextOption volba = box_->document()->defaultTextOption();
        volba.setTabs({QTextOption::Tab(zarazka, QTextOption::LeftTab)});
        volba.setTabStopDistance(1.0 / 64);
        box_->document()->setDefaultTextOption(volba);
    }
    zalom();
}

void SloupecReportu::zalom() {
    // The room as if the vertical scroll bar were there: the lines a wrap adds may bring
    // it, and the choice must not turn on its coming and going.
    const double sirka = box_->contentsRect().width() - box_->verticalScrollBar()->sizeHint().width() -
                         2 * box_->document()->documentMargin();
    const double cele = std::max(zarazka_ + nejsirsiHodnota_, nejsirsiCely_);
    const auto rezim = cele <= sirka ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
    if (box_->lineWrapMode() != rezim) box_->setLineWrapMode(rezim);
}

bool SloupecReportu::eventFilter(QObject* o, QEvent* e) {
    // Another font measures every line anew; another width decides the wrap anew.
    if (o == box_ && e->type() == QEvent::FontChange) novyText(box_->toPlainText());
    if (o == box_ && e->type() == QEvent::Resize) zalom();
    return QObject::eventFilter(o, e);
}
