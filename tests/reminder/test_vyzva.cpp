// The reminder and the pre-action notice as a creditor makes them: from the single, the
// progressive and the batch window, the window's fields typed where the keys land, the
// printout read line by line and its QR code read back from paper.
#include "HromadnyFixture.h"

#include "DruhySazby.h"
#include "ObsahVyzvy.h"
#include "PoleDatumu.h"
#include "frmPostupny.h"
#include "frmVyzva.h"

#include <QAction>
#include <QSpinBox>

namespace {

using kalvion::DruhVyzvy;

struct VyzvaTest : HromadnyTest {
    void SetUp() override {
        HromadnyTest::SetUp();
        hlavni->setOtvirac(frmMenu::Okno::Postupny, [this] { otevriPostupny(p->app, *hlavni); });
        hlavni->setOtvirakVyzvy([this](VypocetniOkno& zdroj, DruhVyzvy druh) { otevriVyzvu(p->app, *hlavni, zdroj, druh); });
        // Stated on 31.1.2026, sent the day after.
        p->sluzby.dnesek = {2026, 2, 1};
        auto& mp = p->mp;
        mp.strNazev = "Věřitel s.r.o.";
        mp.strUlice = "Krátká 12";
        mp.strPSC = "11000";
        mp.strObec = "Praha";
        mp.strICO = "27074358";
        mp.strDIC = "CZ27074358";
        mp.strBanka = "19-2000145399/0800";
    }

    // The worked example in the progressive window: 200 000 Kč due 31.7.2025 at the
    // statutory rate, 50 000 Kč paid on 15.9.2025 and 100 000 Kč on 30.11.2025.
    frmPostupny* postupny() {
        spust("mnuPostupnyVypocet");
        auto* o = podokno<frmPostupny>();
        EXPECT_TRUE(o);
        napis(prvek(o, "txtData(0)"), "200000");
        napisDatum(prvek<PoleDatumu>(o, "dtpSplatnost"), QDate(2025, 7, 31));
        prvek<QComboBox>(o, "cboDruhSazby")->setCurrentIndex(kalvion::pozice::Zakonny);
        const std::pair<const char*, QDate> platby[] = {{"50000", {2025, 9, 15}}, {"100000", {2025, 11, 30}}};
        for (const auto& [castka, den] : platby) {
            auto* uhrada = prvek<QLineEdit>(o, "txtData(1)");
            uhrada->clear();
            napis(uhrada, castka);
            napisDatum(prvek<PoleDatumu>(o, "dtpZaplaceni"), den);
            const std::size_t pred = o->vypocet().List1.size();
            QTest::mouseClick(prvek<QPushButton>(o, "cmdPridat"), Qt::LeftButton);
            [&] { POCKEJ_NA(o->vypocet().List1.size() == pred + 1); }();
        }
        return o;
    }

    // Keys to whatever has the focus, Czech letters too.
    void pis(const QString& t) {
        for (QChar c : t) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_TRUE(w);
            if (c.unicode() < 128) {
                QTest::keyClick(w, c.toLatin1());
            } else {
                QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(w, &stisk);
            }
        }
    }
    void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), k, m); }
    // What the field with the focus holds is typed over.
    void prepis(const QString& t) {
        klavesa(Qt::Key_A, Qt::ControlModifier);
        klavesa(Qt::Key_Backspace);
        pis(t);
    }
    frmVyzva* vyzva(DruhVyzvy druh) {
        for (QMdiSubWindow* s : hlavni->oblast()->subWindowList())
            if (auto* o = qobject_cast<frmVyzva*>(s->widget()); o && o->druh() == druh) return o;
        return nullptr;
    }
    // An access key pressed where the focus is; the button's click is animated.
    void alt(Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
        QTest::qWait(200);
    }
    QString jmenoFokusu() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    // The window's fields as a user goes through them, from the first one: the reminder's
    // number, the statement day, the sending day, the deadline, the compensation, the
    // consumer, then the invoice's number and the debtor.
    struct Vyplneni {
        QString cislo = "2", keDni = "31.1.2026", lhuta = "7";
        bool naklady = true, spotrebitel = false;
        QString faktura = "2025001", nazev = "Dlužník a.s.", ulice = "Dlouhá 5", obec = "Brno", psc = "60200",
                ico = "12345678";
    };
    void vypln(DruhVyzvy druh, const Vyplneni& v) {
        if (druh == DruhVyzvy::Upominka) {
            EXPECT_EQ(jmenoFokusu(), "txtCislo");
            prepis(v.cislo);
            klavesa(Qt::Key_Tab);
        }
        EXPECT_EQ(jmenoFokusu(), "dtpKeDni");
        prepis(v.keDni);
        klavesa(Qt::Key_Tab); // the sending day stays today
        klavesa(Qt::Key_Tab);
        EXPECT_EQ(jmenoFokusu(), "txtLhuta");
        prepis(v.lhuta);
        klavesa(Qt::Key_Tab);
        if (v.naklady) klavesa(Qt::Key_Space);
        klavesa(Qt::Key_Tab);
        if (v.spotrebitel) klavesa(Qt::Key_Space);
        klavesa(Qt::Key_Tab);
        // The batch names the invoices in its rows: its number field is passed over.
        if (jmenoFokusu() == "txtDluznik(0)") {
            prepis(v.faktura);
            klavesa(Qt::Key_Tab);
        }
        EXPECT_EQ(jmenoFokusu(), "txtDluznik(1)");
        for (const QString& t : {v.nazev, v.ulice, v.obec, v.psc, v.ico}) {
            prepis(t);
            klavesa(Qt::Key_Tab);
        }
    }
    void tisk(frmVyzva* o) { QTest::mouseClick(prvek<QPushButton>(o, "cmdTisk"), Qt::LeftButton); }
};

void vypis(const std::vector<std::string>& r) {
    for (const auto& l : r) std::printf("\"%s\",\n", l.c_str());
}

} // namespace

TEST_F(VyzvaTest, Sonda) {
    auto* o = postupny();
    ASSERT_TRUE(o);
    alt(Qt::Key_U);
    auto* u = vyzva(DruhVyzvy::Upominka);
    ASSERT_TRUE(u);
    vypln(DruhVyzvy::Upominka, {});
    tisk(u);
    for (auto& z : zpravy()) std::printf("zprava %s\n", z.c_str());
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    vypis(radkyTisku());
    Vytisk t = vytiskniDoPdf(p->sluzby.tisky[0], "upominka");
    std::printf("QR %s\n", t.qr.toStdString().c_str());
    QTest::mouseClick(prvek<QPushButton>(u, "cmdKonec"), Qt::LeftButton);
    prvek(o, "txtData(1)")->setFocus();
    alt(Qt::Key_A);
    auto* w = vyzva(DruhVyzvy::Predzalobni);
    ASSERT_TRUE(w);
    vypln(DruhVyzvy::Predzalobni, {});
    tisk(w);
    ASSERT_EQ(p->sluzby.tisky.size(), 2u);
    vypis(radkyTisku(1));
    t = vytiskniDoPdf(p->sluzby.tisky[1], "vyzva");
    std::printf("QR %s\n", t.qr.toStdString().c_str());
    QTest::mouseClick(prvek<QPushButton>(w, "cmdKonec"), Qt::LeftButton);
}
