// The values of a report box in one column. The report sets each value after one to
// four TABs, counted for the eight columns of the printer's fixed-pitch font; in the
// box's own font a long label passes a stop and pushes its value to the next one.
#pragma once

#include <QObject>
#include <QStringView>

class QPlainTextEdit;

class SloupecReportu : public QObject {
public:
    // Follows the box's font; the box's text is what it is told below.
    explicit SloupecReportu(QPlainTextEdit* box);

    // The box shows another text, or text was appended to the one shown.
    void novyText(QStringView text);
    void pridanyText(QStringView text);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zmer(QStringView text);
    void nastav();

    QPlainTextEdit* box_;
    double nejsirsi_ = 0; // the widest label of the text shown
    double zarazka_ = -1; // the stop in force
};
