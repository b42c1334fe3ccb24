#include "frmAbout.h"

#include "Adresy.h"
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
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const char* const modul = "frmAbout";
}

frmAbout::frmAbout(Aplikace& app, HlavniOkno& hlavni, QWidget* vlastnik)
    : QDialog(vlastnik), app_(app), hlavni_(hlavni) {
    setObjectName("frmAbout");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("O programu Kalvion");
    auto* lay = new QVBoxLayout(this);

    auto* picTop = new QWidget(this);
    picTop->setObjectName("picTop");
    picTop->setAutoFillBackground(true);
    picTop->setStyleSheet("#picTop { background: #2b4a6f; } #lblTop { color: white; font-size: 20pt; font-weight: bold; }");
    auto* topLay = new QHBoxLayout(picTop);
    auto* imgTop = new QLabel(picTop);
    imgTop->setObjectName("imgTop");
    imgTop->setPixmap(QPixmap(app.slozkaProgramu + "/icons/logo.png").scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* lblTop = new QLabel("Kalvion", picTop);
    lblTop->setObjectName("lblTop");
    topLay->addWidget(imgTop);
    topLay->addWidget(lblTop, 1);
    lay->addWidget(picTop);

    auto* mrizka = new QGridLayout;
    Label2_ = popisek("Label2");
    lblUzivatel_ = popisek("lblUzivatel");
    Label3_ = popisek("Label3");
    Label5_ = popisek("Label5");
    Label5_->setWordWrap(true);
    auto* Label4 = popisek("Label4", "Programy pro účetní a daňovou praxi malých a středních firem");
    auto* Label1 = popisek("Label1", "Náměty a připomínky");
    Label6_ = popisek("Label6");
    Label8_ = popisek("Label8", adresy::podpora);
    Label8_->setToolTip("Stránky technické podpory programu Kalvion");
    LblMailto_ = popisek("LblMailto");
    LblMailto_->setToolTip("Zaslat E-mail");
    Label7_ = popisek("Label7");
    lblInternet_ = popisek("lblInternet");
    lblInternet_->setToolTip("Klepnutím na odkaz zobrazíte naše www stránky");
    for (QLabel* odkaz : {Label8_, LblMailto_, lblInternet_}) {
        odkaz->setCursor(Qt::PointingHandCursor);
        odkaz->setStyleSheet("color: #1a5fb4; text-decoration: underline;");
        odkaz->installEventFilter(this);
    }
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
    napovedy->priMysi(cmdOK_, "Zavřít okno O Aplikaci");
    napovedy->priMysi(lblInternet_, "Klepnutím na odkaz zobrazíte naše www stránky");
    napovedy->priMysi(LblMailto_, "Zaslat E-mail na technickou podporu");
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
    return jmeno ? *jmeno : QString("<neznámý>");
}

void frmAbout::Form_Load() {
    kalvion::zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        Label2_->setText(QString("Verze %1.%2.%3").arg(verzeHlavni).arg(verzeVedlejsi).arg(verzeRevize));
        lblUzivatel_->setText("Uživatel  " + JmenoUzivatele());
        Label3_->setText(QString("© 2026 %1. Všechna práva vyhrazena.").arg(adresy::vyrobce));
        Label5_->setText("Tento program je chráněn autorským zákonem. Neoprávněné kopírování nebo šíření programu "
                         "bez souhlasu autora může být stíháno podle platných právních předpisů.");
        Label6_->setText("Technická podpora");
        LblMailto_->setText(adresy::email);
        Label7_->setText("Naše www stránky");
        lblInternet_->setText(adresy::web);
        cmdOK_->setText("&OK");
        adjustSize();
        if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
        show();
        cmdOK_->setFocus();
    });
}

void frmAbout::Label8_Click() {
    kalvion::zachytChyby(app_.sluzby, "Label8_Click", modul, [&] { app_.sluzby.otevriAdresu(adresy::podpora); });
}

void frmAbout::lblInternet_Click() {
    kalvion::zachytChyby(app_.sluzby, "lblInternet_Click", modul, [&] { app_.sluzby.otevriAdresu(adresy::web); });
}

void frmAbout::LblMailto_Click() {
    kalvion::zachytChyby(app_.sluzby, "LblMailto_Click", modul,
                         [&] { app_.sluzby.otevriAdresu(QString("mailto:") + adresy::email); });
}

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
    kalvion::zachytChyby(app_.sluzby, "Form_KeyPress", modul, [&] { close(); });
    e->accept();
}

void frmAbout::closeEvent(QCloseEvent* e) {
    kalvion::zachytChyby(app_.sluzby, "Form_Unload", modul, [&] { hlavni_.zobrazNapovedu(textPripraven); });
    QDialog::closeEvent(e);
}
