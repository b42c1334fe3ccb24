#include "QtSluzby.h"

#include "OknoNapovedy.h"
#include "QtTisk.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

QtSluzby::QtSluzby() = default;

QtSluzby::~QtSluzby() { zavriNapovedu(); }

void QtSluzby::zprava(const std::string& text, kalvion::Ikona ikona) {
    QMessageBox box(ikona == kalvion::Ikona::Kriticka ? QMessageBox::Critical : QMessageBox::Information, u"Kalvion"_s,
                    QString::fromStdString(text), QMessageBox::Ok, hlavni_);
    box.exec();
}

std::optional<int> QtSluzby::dialogTisku() {
    if (!tiskarna_) tiskarna_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(tiskarna_.get(), hlavni_);
    dialog.setObjectName("cdlOne");
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return tiskarna_->copyCount();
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
