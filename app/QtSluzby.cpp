#include "QtSluzby.h"

#include "NazevPdf.h"
#include "OknoNapovedy.h"
#include "QtTisk.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include <pwd.h>
#include <unistd.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

QtSluzby::QtSluzby() = default;

QtSluzby::~QtSluzby() {
    zavriNapovedu();
    // Prepared before there was a main window and never handed to one.
    if (napoveda_ && !napoveda_->parentWidget()) delete napoveda_;
}

void QtSluzby::setHlavniOkno(QWidget* okno) {
    hlavni_ = okno;
    // The help opened ahead of the main window belongs to it from now on.
    if (napoveda_ && okno && !napoveda_->parentWidget()) napoveda_->setParent(okno, napoveda_->windowFlags());
}

namespace {

// Nothing longer is worth reading in a box; a text of megabytes would only stall it.
constexpr qsizetype nejdelsiZprava = 4000;

// The widest a line of the box's text may be: Qt's message box is never wider than its
// own limit (the screen on a small one, else the screen less 480 pixels, at most 1 000),
// and the icon and the margins take their part of it.
int nejsirsiRadek(const QMessageBox& box) {
    const QScreen* obrazovka = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int sirka = obrazovka ? obrazovka->availableGeometry().width() : 1024;
    const int mez = sirka <= 1024 ? sirka : std::min(sirka - 480, 1000);
    int okraje = 0;
    if (const QLayout* lay = box.layout()) {
        const QMargins m = lay->contentsMargins();
        okraje += m.left() + m.right() + 2 * std::max(lay->spacing(), 0);
    }
    if (const auto* ikona = box.findChild<QLabel*>(u"qt_msgboxex_icon_label"_s)) okraje += ikona->sizeHint().width();
    // The frame the window system adds, and a reserve for the style's own spacing.
    return std::max(mez - okraje - 40, 200);
}

// The text broken into lines no wider than `nejvic`: at blanks where it can be, inside a
// word (a path, a quoted line) where a word alone is wider.
QStringList zalomeneRadky(const QString& text, const QFontMetrics& fm, int nejvic) {
    QStringList vysledek;
    for (const QString& radek : text.split(QRegularExpression(u"\r\n|\r|\n"_s))) {
        if (fm.horizontalAdvance(radek) <= nejvic) {
            vysledek << radek;
            continue;
        }
        QString aktualni;
        for (QString slovo : radek.split(u' ')) {
            const QString spolu = aktualni.isEmpty() ? slovo : aktualni + u' ' + slovo;
            if (fm.horizontalAdvance(spolu) <= nejvic) {
                aktualni = spolu;
                continue;
            }
            if (!aktualni.isEmpty()) vysledek << aktualni;
            while (fm.horizontalAdvance(slovo) > nejvic) {
                qsizetype n = 1;
                while (n < slovo.size() && fm.horizontalAdvance(slovo.left(n + 1)) <= nejvic) ++n;
                vysledek << slovo.left(n);
                slovo = slovo.mid(n);
            }
            aktualni = slovo;
        }
        vysledek << aktualni;
    }
    return vysledek;
}

// The box's text as wide as its longest line, or wrapped where that would pass the box's
// limit, so that no line is cut at the box's right edge.
void nastavText(QMessageBox& box, const QString& text) {
    box.setTextFormat(Qt::PlainText);
    const QString kratky = text.size() > nejdelsiZprava ? text.left(nejdelsiZprava) + u'…' : text;
    auto* popis = box.findChild<QLabel*>(u"qt_msgbox_label"_s);
    if (!popis) {
        box.setText(kratky);
        return;
    }
    const QFontMetrics fm = popis->fontMetrics();
    const QStringList radky = zalomeneRadky(kratky, fm, nejsirsiRadek(box));
    int nejdelsi = 0;
    for (const QString& r : radky) nejdelsi = std::max(nejdelsi, fm.horizontalAdvance(r));
    box.setText(radky.join(u'\n'));
    // The label keeps that width: Qt's own wrapping would break the lines sooner.
    popis->setMinimumWidth(nejdelsi + 1);
}

} // namespace

void pripravZpravu(QMessageBox& box, kalvion::Ikona ikona, const QString& text) {
    box.setIcon(ikona == kalvion::Ikona::Kriticka ? QMessageBox::Critical : QMessageBox::Information);
    box.setWindowTitle(u"Kalvion"_s);
    box.setStandardButtons(QMessageBox::Ok);
    nastavText(box, text);
}

void QtSluzby::zprava(const std::string& text, kalvion::Ikona ikona) {
    QMessageBox box(hlavni_);
    pripravZpravu(box, ikona, QString::fromStdString(text));
    box.exec();
}

std::optional<int> QtSluzby::dialogTisku(const QString& nazevPdf) {
    if (!tiskarna_) tiskarna_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The dialog's file field starts from the printer's file name, which also turns
    // the printer to PDF: a printer chosen before is chosen again.
    const bool naTiskarnu = tiskarna_->outputFormat() == QPrinter::NativeFormat && !tiskarna_->printerName().isEmpty();
    const QString tiskarna = tiskarna_->printerName();
    const QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(slozka);
    tiskarna_->setOutputFileName(volnaCestaPdf(slozka, nazevPdf));
    QPrintDialog dialog(tiskarna_.get(), hlavni_);
    if (naTiskarnu) {
        tiskarna_->setOutputFormat(QPrinter::NativeFormat);
        tiskarna_->setPrinterName(tiskarna);
    }
    dialog.setObjectName(u"cdlOne"_s);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return tiskarna_->copyCount();
}

std::optional<QString> QtSluzby::dialogSouboru(bool ulozit, const QString& navrh, const QString& filtr) {
    const QString soubor = ulozit ? QFileDialog::getSaveFileName(hlavni_, QString(), navrh, filtr)
                                  : QFileDialog::getOpenFileName(hlavni_, QString(), navrh, filtr);
    if (soubor.isEmpty()) return std::nullopt;
    return soubor;
}

void QtSluzby::tiskni(const TiskovyDokument& dokument) {
    if (!tiskarna_) tiskarna_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    vykresli(dokument, *tiskarna_);
}

void QtSluzby::doSchranky(const QString& text) {
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setText(text);
}

bool QtSluzby::napoveda(const QString& soubor, int tema) {
    if (!napoveda_) napoveda_ = new OknoNapovedy(hlavni_);
    if (!napoveda_->otevri(soubor) || !napoveda_->ukaz(tema)) return false;
    napoveda_->show();
    napoveda_->raise();
    napoveda_->activateWindow();
    return true;
}

void QtSluzby::pripravNapovedu(const QString& soubor) {
    if (!napoveda_) napoveda_ = new OknoNapovedy(hlavni_);
    napoveda_->priprav(soubor);
}

void QtSluzby::zavriNapovedu() {
    if (napoveda_) napoveda_->close();
}

bool QtSluzby::otevriAdresu(const QString& adresa) { return QDesktopServices::openUrl(QUrl(adresa)); }

bool QtSluzby::spustProgram(Program program) {
    static const std::vector<QString> kalkulacky{u"gnome-calculator"_s, u"kcalc"_s, u"galculator"_s, u"xcalc"_s};
    static const std::vector<QString> editory{u"gedit"_s, u"kate"_s, u"mousepad"_s, u"xed"_s, u"pluma"_s};
    for (const QString& p : program == Program::Kalkulacka ? kalkulacky : editory) {
        const QString cesta = QStandardPaths::findExecutable(p);
        if (!cesta.isEmpty() && QProcess::startDetached(cesta, {})) return true;
    }
    return false;
}

std::optional<QString> QtSluzby::vyberSouboru(const QString& titulek, const QString& filtr) {
    const QString cesta = QFileDialog::getOpenFileName(hlavni_, titulek, QString(), filtr);
    if (cesta.isEmpty()) return std::nullopt;
    return cesta;
}

bool QtSluzby::potvrzeniZmen(const QString& text) {
    // A list of changed rows can be long: it scrolls instead of growing past the screen.
    QDialog dialog(hlavni_);
    dialog.setObjectName(u"dlgPotvrzeni"_s);
    dialog.setWindowTitle(u"Kalvion"_s);
    auto* lay = new QVBoxLayout(&dialog);
    auto* txtZmeny = new QPlainTextEdit(text, &dialog);
    txtZmeny->setObjectName(u"txtZmeny"_s);
    txtZmeny->setReadOnly(true);
    txtZmeny->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtZmeny->setMinimumSize(760, 300);
    lay->addWidget(txtZmeny);
    auto* tlacitka = new QDialogButtonBox(&dialog);
    tlacitka->addButton(u"Použít"_s, QDialogButtonBox::AcceptRole)->setObjectName(u"cmdPouzit"_s);
    tlacitka->addButton(u"Zrušit"_s, QDialogButtonBox::RejectRole)->setObjectName(u"cmdZrusit"_s);
    QObject::connect(tlacitka, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(tlacitka, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    lay->addWidget(tlacitka);
    return dialog.exec() == QDialog::Accepted;
}

Sluzby::Odpoved QtSluzby::otazka(const QString& text, bool storno) {
    QMessageBox box(hlavni_);
    box.setObjectName(u"dlgOtazka"_s);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(u"Kalvion"_s);
    nastavText(box, text);
    // The program's own words on the buttons, whatever Qt's translation calls them.
    auto* ano = box.addButton(u"&Ano"_s, QMessageBox::YesRole);
    auto* ne = box.addButton(u"&Ne"_s, QMessageBox::NoRole);
    QAbstractButton* zpet = storno ? box.addButton(u"Storno"_s, QMessageBox::RejectRole) : ne;
    box.setDefaultButton(ano);
    box.setEscapeButton(zpet);
    box.exec();
    if (box.clickedButton() == ano) return Odpoved::Ano;
    if (box.clickedButton() == ne && ne != zpet) return Odpoved::Ne;
    return storno ? Odpoved::Storno : Odpoved::Ne;
}

std::optional<QString> QtSluzby::jmenoUzivatele() {
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* vysledek = nullptr;
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &vysledek) != 0 || !vysledek || !pw.pw_name)
        return std::nullopt;
    return QString::fromLocal8Bit(pw.pw_name);
}

QDate QtSluzby::dnes() { return QDate::currentDate(); }
QTime QtSluzby::ted() { return QTime::currentTime(); }
