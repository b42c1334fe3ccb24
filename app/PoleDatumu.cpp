/*
 * Lets a date be typed, stepped with keys or picked from a calendar, while the date held stays
 * separate from the text on display. Each edit by the user is read by precti, and a complete date
 * in range is taken over at once through prijmi without touching the text. Enter or leaving the
 * field runs dokonci, which settles a shortened form and writes the held date back. Keys and
 * calendar go through setDate, which replaces date and text together. Both ways announce
 * dateChanged only when the date really differs.
 */
#include "PoleDatumu.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The order of day, month and year in a date format: "d.M.yyyy" gives d, M, y.
QString poradi(const QString& format) {
    QString p;
    for (QChar c : format)
        if ((c == u'd' || c == u'M' || c == u'y') && !p.contains(c)) p += c;
    // Callers index three characters, so a format lacking one of the parts falls back to day,
    // month, year.
    return p.size() == 3 ? p : u"dMy"_s;
}

bool oddelovac(QChar c) { return c == u'.' || c == u'/' || c == u'-' || c.isSpace(); }

} // namespace

PoleDatumu::PoleDatumu(QWidget* parent) : QLineEdit(parent) {
    // Digits, separators and blanks only; a paste of anything else is refused whole.
    setValidator(new QRegularExpressionValidator(QRegularExpression(uR"([0-9./\-\s]{0,16})"_s), this));
    auto* sipka = addAction(sipkaKalendare(), QLineEdit::TrailingPosition);
    sipka->setObjectName(u"kalendar"_s);
    sipka->setToolTip(u"Vybrat datum z kalendáře (Alt+šipka dolů)"_s);
    connect(sipka, &QAction::triggered, this, &PoleDatumu::otevriKalendar);
    // textEdited reports the user's edits only, so the setText in ukazDatum does not come back
    // here as typing.
    connect(this, &QLineEdit::textEdited, this, &PoleDatumu::upraveno);
    connect(this, &QLineEdit::returnPressed, this, &PoleDatumu::dokonci);
    setMinimumWidth(fontMetrics().horizontalAdvance(u"00.00.00000"_s) + 40);
}

// One icon is shared by all the fields and fetched again only when the application's style has
// changed.
QIcon PoleDatumu::sipkaKalendare() {
    static QPointer<QStyle> styl;
    static QIcon sipka;
    if (sipka.isNull() || styl != QApplication::style()) {
        styl = QApplication::style();
        sipka = styl->standardIcon(QStyle::SP_ArrowDown);
        // Its pictures cannot outlive the application.
        qAddPostRoutine([] { sipka = QIcon(); });
    }
    return sipka;
}

void PoleDatumu::setDisplayFormat(const QString& format) {
    format_ = format;
    ukazDatum();
}

// An invalid date leaves everything as it was. The text is rewritten even for an unchanged date,
// which clears away half-typed input, and it is already in place when dateChanged goes out. The
// range is not checked here.
void PoleDatumu::setDate(const QDate& datum) {
    if (!datum.isValid()) return;
    const bool zmena = datum != datum_;
    datum_ = datum;
    ukazDatum();
    if (zmena) emit dateChanged(datum_);
}

// Leaves the text alone, since rewriting it during typing would move the cursor and reshape what
// the user is still editing.
void PoleDatumu::prijmi(const QDate& datum) {
    if (datum == datum_) return;
    datum_ = datum;
    emit dateChanged(datum_);
}

void PoleDatumu::ukazDatum() {
    if (datum_.isValid()) setText(QLocale::c().toString(datum_, format_));
}

namespace {
// A year of two digits as people write it: the decades of the program's range.
int celyRok(int rok) { return rok < 90 ? 2000 + rok : 1900 + rok; }
} // namespace

PoleDatumu::Cteni PoleDatumu::precti(const QString& text, const QString& format, bool dokonceno) {
    const QString t = text.trimmed();
    QStringList casti;
    bool oddeleno = false;
    for (QChar c : t) {
        if (c.isDigit()) {
            // A run of separators counts as one, so "2. 4. 2020" gives the three parts 2, 4 and
            // 2020.
            if (casti.isEmpty() || oddeleno) casti << QString();
            casti.last() += c;
            oddeleno = false;
        } else if (oddelovac(c)) {
            oddeleno = true;
        } else {
            return {Stav::Neplatne, {}};
        }
    }
    const QString p = poradi(format);
    if (casti.size() == 1 && !oddeleno) {
        // Eight digits in a row: two for the day, two for the month, four for the year.
        const QString cislice = casti[0];
        // Six digits count only once typing is finished, because until then they may grow to
        // eight: "020420" is then cut into 02, 04 and 20.
        const bool kratky = dokonceno && cislice.size() == 6;
        if (cislice.size() < 8 && !kratky) return {Stav::Neuplne, {}};
        if (cislice.size() > 8) return {Stav::Neplatne, {}};
        casti.clear();
        int od = 0;
        for (QChar c : p) {
            const int delka = c == u'y' && !kratky ? 4 : 2;
            casti << cislice.mid(od, delka);
            od += delka;
        }
    }
    if (casti.size() < 3) return {Stav::Neuplne, {}};
    if (casti.size() > 3) return {Stav::Neplatne, {}};
    int d = 0, m = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
        const QString& c = casti[i];
        // A finished two-digit year is expanded by celyRok: 89 gives 2089, 90 gives 1990. A short
        // year in the last place may still be growing; in an earlier place another part already
        // follows it, so it is an error.
        if (p[i] == u'y') {
            // A year is complete with four digits: "2.4.20" is no date yet while it is typed.
            if (c.size() == 2 && dokonceno) y = celyRok(c.toInt());
            else if (c.size() < 4) return {i == 2 ? Stav::Neuplne : Stav::Neplatne, {}};
            else if (c.size() > 4) return {Stav::Neplatne, {}};
            else y = c.toInt();
        } else {
            if (c.size() > 2) return {Stav::Neplatne, {}};
            (p[i] == u'd' ? d : m) = c.toInt();
        }
    }
    // QDate rejects days that do not exist, such as 31.2. or a zero day or month.
    const QDate datum(y, m, d);
    if (!datum.isValid()) return {Stav::Neplatne, {}};
    if (y < prvniRok || y > posledniRok) return {Stav::MimoRozsah, datum};
    return {Stav::Platne, datum};
}

// upravuje goes out before the text is judged, so listeners hear of the edit ahead of dateChanged
// or odmitnuto. An incomplete text is passed over in silence and the earlier date stays held.
void PoleDatumu::upraveno(const QString& text) {
    emit upravuje();
    const Cteni c = precti(text, format_);
    switch (c.stav) {
    case Stav::Platne: prijmi(c.datum); break;
    case Stav::MimoRozsah: emit odmitnuto(QString::fromUtf8(textMimoRozsah)); break;
    case Stav::Neplatne: emit odmitnuto(QString::fromUtf8(textNeplatneDatum)); break;
    case Stav::Neuplne: break;
    }
}

void PoleDatumu::dokonci() {
    // Text that already shows the held date is not read again: under a format with a two-digit
    // year, 1985 shown as 85 would come back as 2085.
    const bool zobrazeno = datum_.isValid() && text() == QLocale::c().toString(datum_, format_);
    if (!zobrazeno) {
        // Only what the typing left open: a two-digit year, six digits in a row.
        const Cteni c = precti(text(), format_, true);
        if (precti(text(), format_).stav == Stav::Neuplne) {
            if (c.stav == Stav::Platne) prijmi(c.datum);
            else if (c.stav == Stav::Neplatne) emit odmitnuto(QString::fromUtf8(textNeplatneDatum));
        }
    }
    ukazDatum();
}

// While the calendar is showing, losing the focus to it does not end the typing, so the text is
// left as it is.
void PoleDatumu::focusOutEvent(QFocusEvent* e) {
    // Leaving the field shows the date it holds: the typed one in the usual form, or
    // the last complete one in place of a text that is no date.
    if (!okenko_ || !okenko_->isVisible()) dokonci();
    QLineEdit::focusOutEvent(e);
}

void PoleDatumu::keyPressEvent(QKeyEvent* e) {
    const bool alt = e->modifiers() & Qt::AltModifier;
    if ((alt && e->key() == Qt::Key_Down) || e->key() == Qt::Key_F4) {
        otevriKalendar();
        return;
    }
    // Steps start from the held date, not from unfinished text. Without a held date the keys keep
    // their usual meaning.
    if (!alt && datum_.isValid()) {
        QDate jiny;
        switch (e->key()) {
        case Qt::Key_Up: jiny = datum_.addDays(1); break;
        case Qt::Key_Down: jiny = datum_.addDays(-1); break;
        // addMonths shortens the day where needed: 31 January plus a month is the last day of
        // February.
        case Qt::Key_PageUp: jiny = datum_.addMonths(1); break;
        case Qt::Key_PageDown: jiny = datum_.addMonths(-1); break;
        default: break;
        }
        if (jiny.isValid()) {
            // A step beyond the range changes nothing, yet the key is still consumed.
            if (jiny.year() >= prvniRok && jiny.year() <= posledniRok) setDate(jiny);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void PoleDatumu::otevriKalendar() {
    // Built at the first opening and reused afterwards.
    if (!okenko_) {
        okenko_ = new QWidget(this, Qt::Popup);
        okenko_->setObjectName(u"okenkoKalendare"_s);
        auto* lay = new QVBoxLayout(okenko_);
        lay->setContentsMargins(0, 0, 0, 0);
        kalendar_ = new QCalendarWidget(okenko_);
        kalendar_->setObjectName(u"calKalendar"_s);
        kalendar_->setDateRange(QDate(prvniRok, 1, 1), QDate(posledniRok, 12, 31));
        kalendar_->setGridVisible(true);
        lay->addWidget(kalendar_);
        // Connected to both clicked and activated; if both fire for one choice, the second finds
        // the date unchanged and announces nothing.
        auto vybrano = [this](const QDate& d) {
            okenko_->hide();
            setDate(d);
            setFocus();
        };
        connect(kalendar_, &QCalendarWidget::clicked, this, vybrano);
        connect(kalendar_, &QCalendarWidget::activated, this, vybrano);
    }
    if (datum_.isValid()) kalendar_->setSelectedDate(datum_);
    // The size must be settled before the placement below reads the height and width.
    okenko_->adjustSize();
    QPoint kde = mapToGlobal(QPoint(0, height()));
    if (QScreen* s = screen()) {
        const QRect plocha = s->availableGeometry();
        // Without room below, the popup goes above the field: a field from 880 to 900 with a popup
        // 200 high and the screen's bottom at 1079 puts it at 680.
        if (kde.y() + okenko_->height() > plocha.bottom()) kde.setY(mapToGlobal(QPoint(0, 0)).y() - okenko_->height());
        // The inner max keeps the upper bound from falling under the lower one, which std::clamp
        // requires, when the popup is wider than the screen.
        kde.setX(std::clamp(kde.x(), plocha.left(), std::max(plocha.left(), plocha.right() - okenko_->width())));
    }
    okenko_->move(kde);
    okenko_->show();
    kalendar_->setFocus();
}
