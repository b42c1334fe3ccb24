// The values of a report box in one column. The report sets each value after one to
// four TABs, counted for the eight columns of the printer's fixed-pitch font; in the
// box's own font a long label passes a stop and pushes its value to the next one.
// A long line of words (the order the payments were set off by) wraps in the box while
// every line with a value and every line of no blank fits whole beside the others;
// otherwise no line wraps and the box scrolls sideways. The text stays as it is.
#pragma once

#include <QObject>
#include <QStringView>

class QPlainTextEdit;

class SloupecReportu : public QObject {
public:
    // Follows the box's font and width; the box's text is what it is told below.
    explicit SloupecReportu(QPlainTextEdit* box);

    // The box shows another text, or text was appended to the one shown.
    void novyText(QStringView text);
    void pridanyText(QStringView text);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zmer(QStringView text);
    void nastav();
    void zalom();

    QPlainTextEdit* box_;
    double nejsirsi_ = 0;        // the widest label of the text shown
    double nejsirsiHodnota_ = 0; // the widest value, after its TABs
    double nejsirsiCely_ = 0;    // the widest line of no blank, which a wrap would cut
    double zarazka_ = -1;        // the stop in force
};
