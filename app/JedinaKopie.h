// One program per user and home folder: the first copy holds a lock for its whole run and
// listens; a later start asks it to come forward and ends, so that two copies never share
// the settings and the saved tables. kalvion-urok takes no part: it only reads.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QWidget;

class JedinaKopie : public QObject {
    Q_OBJECT

public:
    enum class Vysledek {
        Prvni,      // this copy runs; also when no lock can be made at all
        Predano,    // the running copy was asked to come forward: this start ends
        Neodpovida, // a copy holds the lock but does not take the request
    };

    // adresa: the lock's and the socket's path without an ending (adresaKopie()).
    explicit JedinaKopie(QString adresa, QObject* parent = nullptr);
    ~JedinaKopie() override;

    Vysledek spust(int cekaniMs = 5000);

signals:
    void vyzva(); // another start asked this copy to come forward

private:
    void prijmi();

    QString adresa_;
    QLockFile zamek_;
    QLocalServer server_;
};

// The user's runtime folder, the name made from the user and the home folder.
QString adresaKopie();

// The window in front and active, restored when it was minimised.
void ukazVpredu(QWidget* okno);
