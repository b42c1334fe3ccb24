// The print surface every printout is written against, with the printer's own
// semantics: character columns counted from 1, Spc and Tab, a number printed with a
// blank for its sign and one after it, CR LF inside a text starting a new line, the
// end of a print statement ending the line, and EndDoc. It records the document,
// with the QR codes standing in blocks of character cells and the printout's own
// page breaks.
#pragma once

#include "QrKod.h"

#include <string>
#include <string_view>
#include <vector>

struct TiskovyBeh {
    int sloupec = 1; // column where the text starts, from 1
    std::string text;
    bool tucne = false;
    int velikost = 10; // points
};

struct TiskovyRadek {
    std::vector<TiskovyBeh> behy;
    int velikost = 10; // font size in force when the line ended
    bool novaStrana = false; // the printout starts a new page with this line
    // The line as it stands on paper: blanks up to each run's column.
    std::string text() const;
};

// A QR code drawn as a square, as large as fits the block of cells and centred in it;
// the printout keeps the block free of text.
struct TiskovyQr {
    int radek = 0;   // the recorded line the block's top row stands on, from 0
    int sloupec = 1; // the block's leftmost column
    int sloupcu = 0; // the block's width in columns
    int radku = 0;   // its height in lines
    kalvion::QrMatice matice;
    bool operator==(const TiskovyQr&) const = default;
};

struct TiskovyDokument {
    std::string pismo;
    int kopie = 1;
    std::vector<TiskovyRadek> radky;
    std::vector<TiskovyQr> qr;
    // The printout lays out its pages itself: each goes onto one sheet, its lines drawn
    // closer and then smaller when they would not fit.
    bool naList = false;
};

class PrintSurface {
public:
    PrintSurface();

    void fontName(std::string name);
    void fontSize(int points);
    void fontBold(bool bold);
    void copies(int n);
    int fontSizeNow() const { return velikost_; }

    PrintSurface& spc(int n);
    // Moves to column n; past it, continues on a new line at column n.
    PrintSurface& tab(int n);
    PrintSurface& text(std::string_view s);
    // A number printed by itself: a blank for its sign (or the minus) and one blank after it.
    PrintSurface& number(std::string_view formatted);
    // The end of a print statement: ends the current line.
    void endLine();
    // A QR code filling the block of cells from the current line and the given column.
    void qr(kalvion::QrMatice matice, int sloupec, int sloupcu, int radku);
    // The next line starts a new page (at the line's start: ends the current line first).
    void newPage();
    // Every page of this printout goes onto one sheet (see TiskovyDokument::naList).
    void pageToSheet() { doc_.naList = true; }
    // The number of lines recorded so far, the open one included.
    int lineCount() const { return static_cast<int>(doc_.radky.size()); }
    void endDoc();

    bool ended() const { return ended_; }
    const TiskovyDokument& dokument() const { return doc_; }

private:
    void novyRadek();

    TiskovyDokument doc_;
    int sloupec_ = 1;
    int velikost_ = 10;
    bool tucne_ = false;
    bool ended_ = false;
};

// The number of characters (code points) of a UTF-8 text.
int pocetZnaku(std::string_view utf8);

// A text broken at blanks into lines of at most sirka characters, so that a value
// stays inside its column or box: as few lines as fit, of even length; a word longer
// than the width stands alone. Where the text does not fit and holds predel, it breaks
// before predel first (a regulation before its " ve znění " amendment).
std::vector<std::string> zalomText(std::string_view text, int sirka, std::string_view predel = {});
