// What the windows ask of the platform outside their widgets: message boxes, the
// printer dialog and printer, clipboard, help, addresses, other programs, the user
// name, the file dialog, the confirmation of a change, a question, today and the time. The program uses the Qt implementation; tests record.
#pragma once

#include "Messages.h"
#include "PrintSurface.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>

#include <optional>

class Sluzby : public kalvion::Hlaseni {
public:
    // A message box with the title "Kalvion" and an OK button.
    void zprava(const std::string& text, kalvion::Ikona ikona) override = 0;

    // The printer dialog (cdlOne): the number of copies chosen, nothing when cancelled.
    // Printing to a file, it proposes the PDF named so (see nazevPdf) in the user's
    // documents folder, never over an earlier one.
    virtual std::optional<int> dialogTisku(const QString& nazevPdf) = 0;
    // Prints an ended document on the printer chosen in the dialog.
    virtual void tiskni(const TiskovyDokument& dokument) = 0;

    // The file dialog: the file chosen to read (ulozit false) or to write, starting at
    // navrh; nothing when cancelled. filtr: the files offered ("Tabulky CSV (*.csv)").
    virtual std::optional<QString> dialogSouboru(bool ulozit, const QString& navrh, const QString& filtr) = 0;

    // Empties the clipboard and puts plain text on it.
    virtual void doSchranky(const QString& text) = 0;

    // Opens the help file at a topic's context number, or at its default topic for 0.
    // False when the help cannot be shown.
    virtual bool napoveda(const QString& souborNapovedy, int tema) = 0;
    virtual void zavriNapovedu() = 0;
    // Opens the help file ahead of its first showing, while the program waits anyway.
    virtual void pripravNapovedu(const QString& souborNapovedy) { static_cast<void>(souborNapovedy); }

    // Opens a web address or a "mailto:" address in the user's program for it.
    virtual bool otevriAdresu(const QString& adresa) = 0;

    enum class Program { Kalkulacka, Editor };
    // Starts the desktop calculator or text editor; false when none is installed.
    virtual bool spustProgram(Program program) = 0;

    // The login name of the user; nothing when the system cannot tell.
    virtual std::optional<QString> jmenoUzivatele() = 0;

    // The file dialog for opening one file: its path, nothing when cancelled.
    virtual std::optional<QString> vyberSouboru(const QString& titulek, const QString& filtr) = 0;
    // Shows what a change will do with the buttons "Použít" and "Zrušit"; true for "Použít".
    virtual bool potvrzeniZmen(const QString& text) = 0;

    enum class Odpoved { Ano, Ne, Storno };
    // A question with the title "Kalvion" and the buttons "Ano" and "Ne", and "Storno" when
    // storno is true. Esc and the close box answer "Storno", or "Ne" where there is none.
    virtual Odpoved otazka(const QString& text, bool storno) = 0;

    virtual QDate dnes() = 0;
    virtual QTime ted() = 0;
};

// The printer dialog, then the printout written onto a surface with the copies chosen,
// then the printer. Cancelling the dialog and any failure on the way end it silently;
// true when the printout went to the printer.
template <class Tisk>
bool tiskniSDialogem(Sluzby& sluzby, const QString& nazevPdf, Tisk&& tisk) {
    try {
        const auto kopie = sluzby.dialogTisku(nazevPdf);
        if (!kopie) return false;
        PrintSurface p;
        p.copies(static_cast<std::int16_t>(*kopie));
        tisk(p);
        sluzby.tiskni(p.dokument());
        return true;
    } catch (...) {
        return false;
    }
}
