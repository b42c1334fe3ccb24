// The services on Qt and the desktop: real message boxes, the printer dialog and
// printer, the clipboard, the help window, the desktop's programs.
#pragma once

#include "Sluzby.h"

#include <QPointer>
#include <QPrinter>

#include <memory>

class OknoNapovedy;
class QMessageBox;
class QWidget;

// A message box as the program shows it: title "Kalvion", the icon, OK, and as wide as
// the text's longest line, or its lines wrapped where the box would pass its limit.
void pripravZpravu(QMessageBox& box, kalvion::Ikona ikona, const QString& text);

class QtSluzby : public Sluzby {
public:
    QtSluzby();
    ~QtSluzby() override;
    // The window that owns the message boxes, the dialog and the help window.
    void setHlavniOkno(QWidget* okno);

    void zprava(const std::string& text, kalvion::Ikona ikona) override;
    std::optional<int> dialogTisku(const QString& nazevPdf) override;
    std::optional<QString> dialogSouboru(bool ulozit, const QString& navrh, const QString& filtr) override;
    void tiskni(const TiskovyDokument& dokument) override;
    void doSchranky(const QString& text) override;
    bool napoveda(const QString& souborNapovedy, int tema) override;
    void zavriNapovedu() override;
    void pripravNapovedu(const QString& souborNapovedy) override;
    bool otevriAdresu(const QString& adresa) override;
    bool spustProgram(Program program) override;
    std::optional<QString> jmenoUzivatele() override;
    std::optional<QString> vyberSouboru(const QString& titulek, const QString& filtr) override;
    bool potvrzeniZmen(const QString& text) override;
    Odpoved otazka(const QString& text, bool storno) override;
    QDate dnes() override;
    QTime ted() override;

private:
    QPointer<QWidget> hlavni_;
    std::unique_ptr<QPrinter> tiskarna_;
    QPointer<OknoNapovedy> napoveda_;
};
