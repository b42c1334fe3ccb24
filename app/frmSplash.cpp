/*
 * Builds a frameless start-up window and hands control on by timer. The constructor makes the
 * labels and the timer and ends in Form_Load, which fills in the version, runs the first-run
 * settings and starts the 2000 ms wait. The first paint queues the look-ahead work into that wait.
 * When the timer fires, Timer1_Timer calls the function given to the constructor and closes the
 * window, which then deletes itself.
 */
#include "frmSplash.h"

#include "Adresy.h"
#include "Ikony.h"
#include "QtTexty.h"
#include "Nastaveni.h"
#include "PoleDatumu.h"
#include "Podokno.h"
#include "QtCasovace.h"
#include "Sluzby.h"
#include "Verze.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// app is kept by reference, so it must outlive the window.
frmSplash::frmSplash(Aplikace& app, std::function<void()> otevriHlavni, kalvion::TimerService* casovace)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), app_(app), otevriHlavni_(std::move(otevriHlavni)) {
    if (!casovace) {
        // The window owns a timer service only when none was passed in. This member is declared
        // before Timer1_, so on destruction the timer goes first and its service after it.
        vlastniCasovace_ = std::make_unique<QtCasovace>(this);
        casovace = vlastniCasovace_.get();
    }
    setObjectName("frmSplash");
    // Closing also deletes the object, so it has to be created with new and must not be used or
    // deleted by its creator after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The selector matches the object name set above, which keeps the border off the labels
    // inside.
    setStyleSheet(u"#frmSplash { background: white; border: 1px solid #2b4a6f; }"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(32, 24, 32, 24);
    auto* imgLogo = new QLabel(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(obrazek(app.slozkaProgramu, "logo", 96));
    imgLogo->setAlignment(Qt::AlignCenter);
    lay->addWidget(imgLogo);
    auto* nazev = new QLabel(u"Kalvion"_s, this);
    nazev->setObjectName("Label1");
    nazev->setAlignment(Qt::AlignCenter);
    nazev->setStyleSheet(u"font-size: 26pt; font-weight: bold; color: #2b4a6f;"_s);
    lay->addWidget(nazev);
    auto* stin = new QLabel(u"Kalvion"_s, this);
    stin->setObjectName("Label1");
    stin->hide(); // the program name once on screen is enough
    auto* podtitul = new QLabel(u"úrok z prodlení a penalizační faktura"_s, this);
    podtitul->setObjectName("lblPodtitul");
    podtitul->setAlignment(Qt::AlignCenter);
    lay->addWidget(podtitul);
    lblVersion_ = new QLabel(this);
    lblVersion_->setObjectName("lblVersion");
    lblVersion_->setAlignment(Qt::AlignCenter);
    lay->addWidget(lblVersion_);
    auto* produkt = new QLabel(q(adresy::vyrobce), this);
    produkt->setObjectName("lblCompanyProduct");
    produkt->setAlignment(Qt::AlignCenter);
    lay->addWidget(produkt);
    auto* firma = new QLabel(q(adresy::vyrobce), this);
    firma->setObjectName("lblCompany");
    firma->setAlignment(Qt::AlignCenter);
    firma->hide(); // one line with the maker's name is enough on screen
    lay->addWidget(firma);
    Timer1_ = casovace->createTimer("Timer1");
    Timer1_->setHandler([this] { Timer1_Timer(); });
    // Comes last because it writes to lblVersion_ and starts Timer1_, whose handler must already
    // be set.
    Form_Load();
}

frmSplash::~frmSplash() = default;

// Each arg fills the lowest placeholder left: 3, 1, 4 gives "Verze : 3. 1. 4".
QString frmSplash::textVerze(int hlavni, int vedlejsi, int revize) {
    return u"Verze : %1. %2. %3"_s.arg(hlavni).arg(vedlejsi).arg(revize);
}

void frmSplash::Form_Load() {
    kalvion::zachytChyby(app_.sluzby, "Form_Load", "frmSplash", [&] {
        lblVersion_->setText(textVerze(verzeHlavni, verzeVedlejsi, verzeRevize));
        // A first run that cannot be stored is said once and the start goes on: the store
        // keeps the first-run values for this run.
        kalvion::zachytChyby(app_.sluzby, "Form_Load", "frmSplash", [&] { nastaveni::prvniSpusteni(app_.nastaveni); });
        Timer1_->start(2000);
    });
}

void frmSplash::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (pripraveno_) return;
    // Set before queuing, so later repaints do not queue the work again.
    pripraveno_ = true;
    // Once on screen the window only waits: what the windows would otherwise look up on
    // their first opening is looked up now.
    QTimer::singleShot(0, this, [this] {
        PoleDatumu::sipkaKalendare();
        app_.sluzby.pripravNapovedu(souborNapovedy(app_.slozkaProgramu));
    });
}

void frmSplash::Timer1_Timer() {
    kalvion::zachytChyby(app_.sluzby, "Timer1_Timer", "frmSplash", [&] {
        otevriHlavni_();
        // Deletion on close is deferred to the event loop, so Timer1_ still exists for the stop
        // below.
        close();
        Timer1_->stop();
    });
}
