// The batch window as a user works in it: opened from the menu, rows added and typed
// cell by cell key by key, the same inputs typed into the single window to compare.
#pragma once

#include "ModelHromadny.h"
#include "ModelUhrad.h"
#include "OknoTest.h"
#include "PoleDatumu.h"
#include "frmFaktura.h"
#include "frmHromadny.h"
#include "frmJednotlivy.h"
#include "QrKod.h"
#include "VytiskPdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

#include <fstream>
#include <sstream>

struct Radek {
    QString cislo, castka, splatnost, zaplaceno;
    int druh;
    QString sazba;
};

struct HromadnyTest : OknoTest {
    QTemporaryDir data;
    frmHromadny* okno = nullptr;

    std::unique_ptr<Prostredi> prostredi() override {
        auto pr = std::make_unique<Prostredi>();
        pr->app.slozkaDat = data.path();
        pr->mp.varZaokrouhlit = "NE";
        return pr;
    }
    void SetUp() override {
        OknoTest::SetUp();
        // The program's own wiring of the windows, as its main does it.
        hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [this] { otevriJednotlivy(p->app, *hlavni); });
        hlavni->setOtvirac(frmMenu::Okno::Faktura, [this] { otevriFakturu(p->app, *hlavni); });
        hlavni->setOtvirac(frmMenu::Okno::Hromadny, [this] {
            otevriHromadny(p->app, *hlavni, [this](frmFaktura::ZdrojHromadne zdroj) {
                otevriHromadnouFakturu(p->app, *hlavni, std::move(zdroj));
            });
        });
        otevri();
    }
    void otevri() {
        spust("mnuHromadnyVypocet");
        okno = podokno<frmHromadny>();
        ASSERT_TRUE(okno);
    }
    QTableView* tabulka() { return okno->tabulka(); }
    QModelIndex bunka(int r, int s) { return okno->model().index(r, s); }
    QString text(int r, int s) { return bunka(r, s).data().toString(); }
    // Keys to whatever has the focus, as the keyboard sends them.
    void klavesy(const QString& t) {
        for (QChar c : t) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_TRUE(w);
            QTest::keyClick(w, c.toLatin1());
        }
    }
    // Enter keeps the typed text: the cell's box hands it over on the next turn of the event loop.
    void enter() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // A cell typed over: chosen, the first key opens its box, Enter keeps the text. An
    // empty text empties the cell (F2, all selected, Delete).
    void zadej(int r, int s, const QString& t) {
        tabulka()->setFocus();
        tabulka()->setCurrentIndex(bunka(r, s));
        if (t.isEmpty()) {
            QTest::keyClick(tabulka(), Qt::Key_F2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        } else {
            klavesy(t);
        }
        enter();
    }
    // The kind chosen in the cell's list with the arrow keys.
    void zvolDruh(int r, int druh) {
        tabulka()->setFocus();
        tabulka()->setCurrentIndex(bunka(r, ModelHromadny::Druh));
        QTest::keyClick(tabulka(), Qt::Key_F2);
        auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_TRUE(box);
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < druh; ++i) QTest::keyClick(box, Qt::Key_Down);
        enter();
    }
    // A new row as the button adds it, every cell typed.
    void pridej(const Radek& x) {
        QTest::mouseClick(prvek<QPushButton>(okno, "cmdPridat"), Qt::LeftButton);
        const int r = okno->model().pocetFaktur() - 1;
        klavesy(x.cislo); // the button opens the number's box
        enter();
        zadej(r, ModelHromadny::Castka, x.castka);
        zadej(r, ModelHromadny::Splatnost, x.splatnost);
        if (!x.zaplaceno.isEmpty()) zadej(r, ModelHromadny::Zaplaceno, x.zaplaceno);
        if (x.druh != 6) zvolDruh(r, x.druh);
        if (!x.sazba.isEmpty()) zadej(r, ModelHromadny::Sazba, x.sazba);
    }

    // The table of the chosen invoice's payments.
    QTableView* uhrady() { return okno->tabulkaUhrad(); }
    // A click where the cell is, as the mouse does it.
    void klikni(QTableView* t, int r, int s) {
        const QModelIndex i = t->model()->index(r, s);
        t->scrollTo(i);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(i).center());
    }
    // The cell clicked, then typed into: the first key opens its box, Enter keeps the text.
    void napisDoBunky(QTableView* t, int r, int s, const QString& text) {
        klikni(t, r, s);
        klavesy(text);
        enter();
    }
    // The invoice's row clicked, then each payment typed into the row below the others.
    void zadejUhrady(int faktura, const std::vector<std::pair<QString, QString>>& platby) {
        klikni(tabulka(), faktura, ModelHromadny::Cislo);
        for (const auto& [den, castka] : platby) {
            const int r = okno->modelUhrad().pocetUhrad();
            napisDoBunky(uhrady(), r, ModelUhrad::Datum, den);
            napisDoBunky(uhrady(), r, ModelUhrad::Castka, castka);
        }
    }
    void keDni(const QString& den) {
        auto* pole = prvek<PoleDatumu>(okno, "dtpKeDni");
        QTest::mouseClick(pole, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        klavesy(den);
    }
    // The order's option and the check box clicked where their marks are.
    void zapocteni(int volba, bool naklady) {
        auto* opt = prvek<QRadioButton>(okno, u"optZapocteni(%1)"_s.arg(volba));
        QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(8, opt->height() / 2));
        ASSERT_TRUE(opt->isChecked());
        auto* chk = prvek<QCheckBox>(okno, "chkNaklady");
        if (chk->isChecked() != naklady) QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(8, chk->height() / 2));
        ASSERT_EQ(chk->isChecked(), naklady);
    }

    // The days and the interest that the single window shows for the same inputs; repo:
    // the half-year rule, whose engine finishes on its timers.
    void jednotlivy(const Radek& x, const QDate& zaplaceno, bool repo, QString& dny, QString& urok) {
        auto* aktivni = hlavni->oblast()->activeSubWindow();
        spust("mnuJednotlivyVypocet");
        auto* j = podokno<frmJednotlivy>();
        ASSERT_TRUE(j);
        auto* castka = prvek<QLineEdit>(j, "txtDluznaCastka");
        castka->clear();
        napisData(j, QDate::fromString(x.splatnost, u"d.M.yyyy"_s), zaplaceno);
        prvek<QComboBox>(j, "cboDruhSazby")->setCurrentIndex(x.druh);
        auto* sazba = prvek<QLineEdit>(j, "txtVyseSazby");
        if (sazba->isEnabled()) {
            sazba->clear();
            napis(sazba, x.sazba);
        }
        napis(castka, x.castka);
        if (repo) pockejNaRepo(j);
        dny = prvek<QLabel>(j, "lblPocetDnu")->text();
        urok = prvek<QLabel>(j, "lblPenale")->text();
        hlavni->oblast()->setActiveSubWindow(aktivni);
    }

    // The invoice's number, the customer and the due days typed in.
    void odberatel(frmFaktura* f, const char* cislo) {
        const std::pair<int, QString> pole[] = {
            {0, QString::fromLatin1(cislo)}, {1, u"Odběratel a.s."_s}, {2, u"Hlavní 1"_s}, {3, u"Brno"_s}, {14, u"14"_s}};
        for (const auto& [i, t] : pole) napis(prvek(f, u"txtFaktura(%1)"_s.arg(i)), t);
    }

    std::string soubor(const QString& cesta) {
        std::ifstream f(cesta.toStdString(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    QString zapis(const char* jmeno, const std::string& obsah) {
        const QString cesta = data.path() + u'/' + QString::fromLatin1(jmeno);
        std::ofstream(cesta.toStdString(), std::ios::binary) << obsah;
        return cesta;
    }
    void importuj(const QString& cesta) {
        p->sluzby.odpovedSouboru = cesta;
        QTest::mouseClick(prvek<QPushButton>(okno, "cmdImport"), Qt::LeftButton);
    }
};

inline const std::string nb = "\u00A0";

// Four computed invoices of one debtor and one that cannot be computed.
inline const std::string ctyriFaktury = "oznaceni;castka;splatnost;zaplaceno;druh;sazba\r\n"
                                        "FV-1;100 000;15.3.2022;10.2.2024;;\r\n"
                                        "FV-2;\"25 000,50\";2023-06-30;2023-09-15;1;8,5\r\n"
                                        "FV-3;abc;15.3.2022;10.2.2024;;\r\n"
                                        "FV-5;1000;15.3.2022;;6;\r\n"
                                        "FV-7;48000;10.5.2007;20.2.2008;6;\r\n";

// A table of n invoices, each due a day later than the one before.
inline std::string mnohoFaktur(int n) {
    std::string t = "oznaceni;castka;splatnost;zaplaceno\r\n";
    for (int i = 0; i < n; ++i)
        t += "F-" + std::to_string(i + 1) + ";" + std::to_string(1000 + i) + ";" + std::to_string(1 + i % 28) +
             ".1.2024;15.2.2024\r\n";
    return t;
}
