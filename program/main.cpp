// Kalvion: the statutory interest on late payment and the penalty invoice.
#include "JedinaKopie.h"
#include "Nastaveni.h"
#include "QtRegional.h"
#include "QtSluzby.h"
#include "Spusteni.h"
#include "Volby.h"
#include "frmMenu.h"
#include "frmFaktura.h"
#include "frmHromadny.h"
#include "frmJednotlivy.h"
#include "frmNastaveni.h"
#include "frmPostupny.h"
#include "frmSplash.h"
#include "frmVyzva.h"

#include <QApplication>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

namespace {

// An explicit QT_QPA_PLATFORM is enough by itself, since it can name a platform that needs no
// display, such as offscreen. The check has to come before QApplication is built, because Qt
// aborts the process when it can start no platform plugin.
bool maGrafickeProstredi() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv) {
    QStringList argumenty;
    for (int i = 0; i < argc; ++i) argumenty << QString::fromLocal8Bit(argv[i]);
    // This first pass reads the raw arguments, so --help and --version also answer where no
    // display exists.
    if (auto konec = vyridVolby(argumenty, false)) return *konec;
    if (!maGrafickeProstredi()) {
        std::fputs("Kalvion: není k dispozici grafické prostředí (proměnná DISPLAY ani WAYLAND_DISPLAY není "
                   "nastavena).\nSpusťte program v grafickém sezení, nebo bez obrazovky přes xvfb-run.\n",
                   stderr);
        return 1;
    }
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(nazevAplikace());
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.kalvion.Kalvion"));
    // Qt has removed its own options from this list by now, so a word still unknown ends the
    // program with status 2.
    if (auto konec = vyridVolby(QCoreApplication::arguments(), true)) return *konec;

    // The objects from here on are captured by reference in the window callbacks, so they have to
    // live in main until exec returns.
    ModPromenne mp;
    QtSluzby sluzby;
    if (!pripravSpusteni(sluzby)) return 1;
    // Two copies would write over each other's settings and tables.
    JedinaKopie kopie(adresaKopie());
    switch (kopie.spust()) {
    case JedinaKopie::Vysledek::Prvni:
        break;
    case JedinaKopie::Vysledek::Predano:
        return 0;
    case JedinaKopie::Vysledek::Neodpovida:
        sluzby.zprava("Program Kalvion je již spuštěn, ale neodpovídá.", kalvion::Ikona::Kriticka);
        return 1;
    }
    const kalvion::RegionalSettings rs = regionalniNastaveni();
    QSettingsUloziste nastaveni(nazevAplikace());
    Aplikace app{mp, sluzby, rs, nastaveni, QCoreApplication::applicationDirPath(),
                 QString::fromStdString(kalvion::slozkaDatUzivatele().string())};

    // Both pointers turn null when their window is destroyed, which the main window does on
    // closing.
    QPointer<frmMenu> hlavni;
    QPointer<frmSplash> splash = new frmSplash(app, [&] {
        hlavni = new frmMenu(app);
        hlavni->setAttribute(Qt::WA_DeleteOnClose);
        sluzby.setHlavniOkno(hlavni);
        // This lambda is local to the callback, which has returned by the time a menu button is
        // used. The openers therefore hold a copy of it, while they reach the locals of main by
        // reference.
        auto faktura = [&] { otevriFakturu(app, *hlavni); };
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [&, faktura] { otevriJednotlivy(app, *hlavni, faktura); });
        hlavni->setOtvirac(frmMenu::Okno::Postupny, [&, faktura] { otevriPostupny(app, *hlavni, faktura); });
        hlavni->setOtvirac(frmMenu::Okno::Faktura, faktura);
        hlavni->setOtvirac(frmMenu::Okno::Hromadny, [&] {
            otevriHromadny(app, *hlavni, [&](frmFaktura::ZdrojHromadne zdroj) {
                otevriHromadnouFakturu(app, *hlavni, std::move(zdroj));
            });
        });
        hlavni->setOtvirac(frmMenu::Okno::Nastaveni, [&] { otevriNastaveni(app, *hlavni); });
        hlavni->setOtvirakVyzvy([&](VypocetniOkno& zdroj, kalvion::DruhVyzvy druh) { otevriVyzvu(app, *hlavni, zdroj, druh); });
        hlavni->show();
    });
    splash->show();
    // Until the splash has run its callback there is no main window, so the splash is brought
    // forward instead.
    QObject::connect(&kopie, &JedinaKopie::vyzva, [&] {
        if (hlavni) ukazVpredu(hlavni);
        else ukazVpredu(splash);
    });
    return QApplication::exec();
}
