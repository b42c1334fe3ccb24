// The date field of the calculation windows: the date is typed as people type it
// ("9.4.2010", "09.04.2010", "9. 4. 2010", "09042010") or picked from a calendar,
// shown in the user's short date form, and handed on only when it is complete.
#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

class PoleDatumu : public QLineEdit {
    Q_OBJECT
public:
    // The years a statutory interest calculation can sensibly span.
    static constexpr int prvniRok = 1990;
    static constexpr int posledniRok = 2099;

    explicit PoleDatumu(QWidget* parent = nullptr);

    // The last complete date; a half-typed text does not change it.
    QDate date() const { return datum_; }
    // Sets and shows a date; dateChanged follows when it differs.
    void setDate(const QDate& datum);
    // The shown form, in Qt's date format letters (the user's short date).
    void setDisplayFormat(const QString& format);
    QString displayFormat() const { return format_; }

    enum class Stav { Neuplne, Platne, Neplatne, MimoRozsah };
    struct Cteni {
        Stav stav;
        QDate datum;
    };
    // Reads a typed text: day, month and year in the order of the format, separated by
    // dots, slashes, dashes or blanks, or as eight digits without separators. Once the
    // typing is over (dokonceno: the field left, Enter) a two-digit year counts too:
    // 00–89 as 2000–2089, 90–99 as 1990–1999, and so do six digits without separators.
    static Cteni precti(const QString& text, const QString& format, bool dokonceno = false);

    // The arrow that opens the calendar: the style's, looked up once for every field of the
    // program, as the lookup reads the desktop's icon themes.
    static QIcon sipkaKalendare();

    void otevriKalendar();
    QCalendarWidget* kalendar() const { return kalendar_; }

signals:
    void dateChanged(const QDate& datum);
    // The user changed the text, before it is read.
    void upravuje();
    // A complete text that is no date the calculation takes, with the reason for the status line.
    void odmitnuto(const QString& duvod);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void upraveno(const QString& text);
    void ukazDatum();
    void prijmi(const QDate& datum);
    // The typing is over: what the text holds is taken or refused, then the date shown.
    void dokonci();

    QString format_ = QStringLiteral("d.M.yyyy");
    QDate datum_;
    QWidget* okenko_ = nullptr;
    QCalendarWidget* kalendar_ = nullptr;
};

inline const char* const textMimoRozsah = "Rok data zadejte v rozmezí 1990 až 2099";
inline const char* const textNeplatneDatum = "Zadané datum neexistuje";
