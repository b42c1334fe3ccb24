// Drives the installed program from inside it, as a user would: loaded by Qt's generic-plugin
// mechanism (QT_QPA_GENERIC_PLUGINS), so the program itself carries no test code. It waits for the
// main window, opens the single calculation, computes by the repo rate and prints what the user
// sees; any message box that shows up on the way is printed and ends the run with status 1.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

void vypis(const QString& co, const QString& hodnota) {
    std::printf("%s: %s\n", co.toUtf8().constData(), hodnota.toUtf8().constData());
    std::fflush(stdout);
}

QWidget* hlavniOkno() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmMenu" && w->isVisible()) return w;
    return nullptr;
}

class Ridic : public QObject {
public:
    Ridic() {
        connect(&tik_, &QTimer::timeout, this, [this] { krok(); });
        tik_.start(50);
        // A message box opened by a step runs its own event loop inside that step, where the
        // step's timer does not fire again; a timer of its own sees it.
        connect(&hlidac_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                selhani("zpráva „" + box->text() + "“");
                box->reject();
            }
        });
        hlidac_.start(50);
        hodiny_.start();
    }

private:
    void selhani(const QString& proc) {
        tik_.stop();
        hlidac_.stop();
        vypis("CHYBA", proc);
        QCoreApplication::exit(1);
    }

    void napis(QWidget* pole, const QString& text) {
        pole->setFocus();
        for (QChar c : text) {
            QKeyEvent stisk(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QKeyEvent pusteni(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pole, &stisk);
            QApplication::sendEvent(pole, &pusteni);
        }
    }

    void krok() {
        if (hodiny_.elapsed() > 30000) return selhani(QString("nic se nestalo, krok %1").arg(krok_));
        QWidget* menu = hlavniOkno();
        if (!menu) return;
        auto* okno = menu->findChild<QWidget*>("frmJednotlivy");
        switch (krok_) {
        case 0: {
            vypis("složka programu", QCoreApplication::applicationDirPath());
            vypis("spouštěč", QGuiApplication::desktopFileName());
            vypis("ikona 48 px", menu->windowIcon().pixmap(48, 48).isNull() ? "chybí" : "ano");
            menu->findChild<QAction*>("mnuJednotlivyVypocet")->trigger();
            ++krok_;
            return;
        }
        case 1: {
            if (!okno) return;
            // Both dates lie before today's: the due date first, so it never passes the payment.
            for (auto [pole, datum] : {std::pair{"dtpSplatnost", "15.1.2020"}, std::pair{"dtpZaplaceni", "15.7.2020"}}) {
                auto* e = okno->findChild<QLineEdit*>(pole);
                e->setFocus();
                e->selectAll();
                napis(e, datum);
            }
            auto* druh = okno->findChild<QComboBox*>("cboDruhSazby");
            druh->setCurrentIndex(druh->findText("Dle Repo sazby ČNB"));
            napis(okno->findChild<QLineEdit*>("txtDluznaCastka"), "100000");
            ++krok_;
            return;
        }
        default: {
            if (!okno) return selhani("okno jednotlivého výpočtu se zavřelo");
            // The repo rate answers in deferred steps: the result is there once it stays put.
            const QString penale = okno->findChild<QLabel*>("lblPenale")->text();
            stejne_ = penale == posledni_ ? stejne_ + 1 : 0;
            posledni_ = penale;
            if (penale.isEmpty() || stejne_ < 10) return;
            tik_.stop();
            hlidac_.stop();
            vypis("úrok", penale);
            vypis("úrok s dluhem", okno->findChild<QLabel*>("lblPenaleDluh")->text());
            menu->findChild<QAction*>("mnuKonecProgramu")->trigger();
        }
        }
    }

    QTimer tik_;
    QTimer hlidac_;
    QElapsedTimer hodiny_;
    int krok_ = 0;
    int stejne_ = 0;
    QString posledni_;
};

} // namespace

class ZkouskaInstalace : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "zkouska.json")
public:
    QObject* create(const QString&, const QString&) override { return new Ridic; }
};

#include "ZkouskaInstalace.moc"
