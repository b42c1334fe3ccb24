/*
 * Shows the about box and opens the maker's web, support and e-mail addresses. The constructor
 * builds the widgets but leaves many texts empty; Form_Load() fills them in, sizes and centres the
 * window and shows it, so it has to follow the constructor. The links are ordinary labels:
 * eventFilter() turns a left click on one into its click method, which passes the address to
 * app_.sluzby. Handlers run inside zachytChyby with their own names, so a failure is reported
 * under the procedure it came from.
 */
#include "frmAbout.h"

#include "Adresy.h"
#include "Ikony.h"
#include "QtTexty.h"
#include "HlavniOkno.h"
#include "Klavesy.h"
#include "Napovedy.h"
#include "Sluzby.h"
#include "Verze.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
const char* const modul = "frmAbout";
}

frmAbout::frmAbout(Aplikace& app, HlavniOkno& hlavni, QWidget* vlastnik)
    : QDialog(vlastnik), app_(app), hlavni_(hlavni) {
    setObjectName("frmAbout");
    // The window deletes itself once closed, so it must be created with new, as
    // frmMenu::mnuOProgramu_Click does, and its owner must not delete it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"O programu Kalvion"_s);
    auto* lay = new QVBoxLayout(this);

    auto* picTop = new QWidget(this);
    picTop->setObjectName("picTop");
    picTop->setAutoFillBackground(true);
    // The selectors are the object names set in this block; renaming a widget without changing the
    // style loses its colours and font.
    picTop->setStyleSheet(u"#picTop { background: #2b4a6f; } #lblTop { color: white; font-size: 20pt; font-weight: bold; }"_s);
    auto* topLay = new QHBoxLayout(picTop);
    auto* imgTop = new QLabel(picTop);
    imgTop->setObjectName("imgTop");
    imgTop->setPixmap(obrazek(app.slozkaProgramu, "logo", 64));
    auto* lblTop = new QLabel(u"Kalvion"_s, picTop);
    lblTop->setObjectName("lblTop");
    topLay->addWidget(imgTop);
    topLay->addWidget(lblTop, 1);
    lay->addWidget(picTop);

    auto* mrizka = new QGridLayout;
    // Labels kept as members are used again later; Label4 and Label1 get their final text here and
    // need no member.
    Label2_ = popisek("Label2");
    lblUzivatel_ = popisek("lblUzivatel");
    Label3_ = popisek("Label3");
    Label5_ = popisek("Label5");
    Label5_->setWordWrap(true);
    auto* Label4 = popisek("Label4", u"Programy pro účetní a daňovou praxi malých a středních firem"_s);
    auto* Label1 = popisek("Label1", u"Náměty a připomínky"_s);
    Label6_ = popisek("Label6");
    Label8_ = popisek("Label8", q(adresy::podpora));
    Label8_->setToolTip(u"Stránky technické podpory programu Kalvion"_s);
    LblMailto_ = popisek("LblMailto");
    LblMailto_->setToolTip(u"Zaslat E-mail"_s);
    Label7_ = popisek("Label7");
    lblInternet_ = popisek("lblInternet");
    lblInternet_->setToolTip(u"Klepnutím na odkaz zobrazíte naše www stránky"_s);
    // frmMenu::eventFilter sets labels to plain text, so an HTML link would show its markup. The
    // look of a link therefore comes from the style and the cursor, and the click from this
    // window's event filter.
    for (QLabel* odkaz : {Label8_, LblMailto_, lblInternet_}) {
        odkaz->setCursor(Qt::PointingHandCursor);
        odkaz->setStyleSheet(u"color: #1a5fb4; text-decoration: underline;"_s);
        odkaz->installEventFilter(this);
    }
    // r moves on only where a row is complete. Six full-width labels take rows 0 to 5, Label6_ and
    // Label8_ share row 6, LblMailto_ stands alone in the second column of row 7, and Label7_ and
    // lblInternet_ share row 8.
    int r = 0;
    mrizka->addWidget(Label2_, r++, 0, 1, 2);
    mrizka->addWidget(lblUzivatel_, r++, 0, 1, 2);
    mrizka->addWidget(Label3_, r++, 0, 1, 2);
    mrizka->addWidget(Label4, r++, 0, 1, 2);
    mrizka->addWidget(Label5_, r++, 0, 1, 2);
    mrizka->addWidget(Label1, r++, 0, 1, 2);
    mrizka->addWidget(Label6_, r, 0);
    mrizka->addWidget(Label8_, r++, 1);
    mrizka->addWidget(LblMailto_, r++, 1);
    mrizka->addWidget(Label7_, r, 0);
    mrizka->addWidget(lblInternet_, r++, 1);
    lay->addLayout(mrizka);

    cmdOK_ = new QPushButton(this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        kalvion::zachytChyby(app_.sluzby, "cmdOK_Click", modul, [&] { close(); });
    });
    lay->addWidget(cmdOK_, 0, Qt::AlignRight);

    auto* napovedy = new Napovedy(hlavni_, this);
    napovedy->priMysi(cmdOK_, u"Zavřít okno O Aplikaci"_s);
    napovedy->priMysi(lblInternet_, u"Klepnutím na odkaz zobrazíte naše www stránky"_s);
    napovedy->priMysi(LblMailto_, u"Zaslat E-mail na technickou podporu"_s);
    napovedy->pozadi(this);
}

QLabel* frmAbout::popisek(const char* jmeno, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(jmeno);
    return l;
}

QString frmAbout::JmenoUzivatele() {
    // The system's answer, or "<neznámý>" when it cannot tell.
    auto jmeno = app_.sluzby.jmenoUzivatele();
    return jmeno ? *jmeno : u"<neznámý>"_s;
}

// The order matters: the texts decide the size that adjustSize() finds, and the centring needs
// that size, so both come before show().
void frmAbout::Form_Load() {
    kalvion::zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        Label2_->setText(u"Verze %1.%2.%3"_s.arg(verzeHlavni).arg(verzeVedlejsi).arg(verzeRevize));
        lblUzivatel_->setText(u"Uživatel  "_s + JmenoUzivatele());
        Label3_->setText(u"© 2026 %1. Všechna práva vyhrazena."_s.arg(q(adresy::vyrobce)));
        Label5_->setText(u"Tento program je chráněn autorským zákonem. Neoprávněné kopírování nebo šíření programu "
                         "bez souhlasu autora může být stíháno podle platných právních předpisů."_s);
        Label6_->setText(u"Technická podpora"_s);
        LblMailto_->setText(q(adresy::email));
        Label7_->setText(u"Naše www stránky"_s);
        lblInternet_->setText(q(adresy::web));
        cmdOK_->setText(u"&OK"_s);
        adjustSize();
        // The difference of the two centres is the window's top left corner. On a free area of
        // 1920 × 1040 from 0,0 the centre is 959,519; a window of 400 × 300 has its own at
        // 199,149, so it moves to 760,370. Without a screen the place is left to the system.
        if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
        show();
        cmdOK_->setFocus();
    });
}

void frmAbout::Label8_Click() {
    kalvion::zachytChyby(app_.sluzby, "Label8_Click", modul, [&] { app_.sluzby.otevriAdresu(q(adresy::podpora)); });
}

void frmAbout::lblInternet_Click() {
    kalvion::zachytChyby(app_.sluzby, "lblInternet_Click", modul, [&] { app_.sluzby.otevriAdresu(q(adresy::web)); });
}

void frmAbout::LblMailto_Click() {
    kalvion::zachytChyby(app_.sluzby, "LblMailto_Click", modul,
                         [&] { app_.sluzby.otevriAdresu(u"mailto:"_s + q(adresy::email)); });
}

// The type is tested before the cast, since only a mouse event has a button. The event goes on to
// the base class even after a click was handled, so the label still receives it.
bool frmAbout::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == Label8_) Label8_Click();
        else if (o == lblInternet_) lblInternet_Click();
        else if (o == LblMailto_) LblMailto_Click();
    }
    return QDialog::eventFilter(o, e);
}

void frmAbout::keyPressEvent(QKeyEvent* e) {
    // Any typed key that reaches the window itself closes it.
    if (!pisePismeno(e)) return QDialog::keyPressEvent(e);
    // close() only schedules the deletion, so the window and the event can still be used on the
    // next line.
    kalvion::zachytChyby(app_.sluzby, "Form_KeyPress", modul, [&] { close(); });
    e->accept();
}

void frmAbout::closeEvent(QCloseEvent* e) {
    // The status line may still show a hint of this window, so it goes back to the ready text.
    kalvion::zachytChyby(app_.sluzby, "Form_Unload", modul, [&] { hlavni_.zobrazNapovedu(textPripraven); });
    QDialog::closeEvent(e);
}
