#include "Dokument.h"
#include "ModelHromadny.h"
#include "OknoVypoctu.h"
#include "Sluzby.h"
#include "Uschova.h"
#include "OknoTest.h"
#include "PlnyDisk.h"
#include "PoleDatumu.h"
#include "TestSupport.h"
#include "frmFaktura.h"
#include "frmHromadny.h"
#include "frmJednotlivy.h"
#include "frmPostupny.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QWindow>

#include <fstream>
#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

std::string ctiSoubor(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

struct DokumentTest : OknoTest {
    QTemporaryDir data, soubory;
    kalvion::test::ManualClock hodiny;

    std::unique_ptr<Prostredi> prostredi() override {
        auto pr = std::make_unique<Prostredi>();
        pr->app.slozkaDat = data.path();
        pr->mp.varZaokrouhlit = "NE";
        return pr;
    }
    kalvion::TimerService* casovaceHlavnihoOkna() override { return &hodiny; }
    void SetUp() override {
        OknoTest::SetUp();
        zapoj();
    }
    // The program's own wiring of the windows, as its main does it.
    void zapoj() {
        frmMenu* h = hlavni.get();
        auto faktura = [this, h] { otevriFakturu(p->app, *h); };
        h->setOtvirac(frmMenu::Okno::Jednotlivy, [this, h, faktura] { otevriJednotlivy(p->app, *h, faktura); });
        h->setOtvirac(frmMenu::Okno::Postupny, [this, h, faktura] { otevriPostupny(p->app, *h, faktura); });
        h->setOtvirac(frmMenu::Okno::Faktura, faktura);
        h->setOtvirac(frmMenu::Okno::Hromadny, [this, h] {
            otevriHromadny(p->app, *h, [this, h](frmFaktura::ZdrojHromadne zdroj) {
                otevriHromadnouFakturu(p->app, *h, std::move(zdroj));
            });
        });
    }
    QString cesta(const char* jmeno) { return soubory.path() + u'/' + QLatin1String(jmeno); }

    // Keys go where the focus is, as the keyboard sends them; Czech letters too.
    void klavesy(const QString& t) {
        for (QChar c : t) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_TRUE(w) << "no focus for " << QString(c).toStdString();
            if (c.unicode() < 128) {
                QTest::keyClick(w, c.toLatin1());
            } else {
                QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent pusteni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(w, &stisk);
                QApplication::sendEvent(w, &pusteni);
            }
        }
    }
    void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w ? w : static_cast<QWidget*>(hlavni.get()), k, m);
    }
    // A box typed over: all of its text selected, then the new one typed.
    void prepis(const QString& t) {
        klavesa(Qt::Key_A, Qt::ControlModifier);
        klavesy(t);
    }
    void klepni(QWidget* w) {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    ZakladVypoctu* aktivni() {
        auto* s = hlavni->oblast()->activeSubWindow();
        return s ? qobject_cast<ZakladVypoctu*>(s->widget()) : nullptr;
    }
    // Ctrl+S with the file the dialog is answered with, when it asks.
    void uloz(const QString& soubor) {
        p->sluzby.odpovedSouboru = soubor;
        klavesa(Qt::Key_S, Qt::ControlModifier);
    }
    void otevri(const QString& soubor) {
        p->sluzby.odpovedSouboru = soubor;
        klavesa(Qt::Key_O, Qt::ControlModifier);
    }
    // The window settled after its deferred steps: the repo kind's engine and tmrRepo idle.
    void pockejNaVypocet(QWidget* okno) {
        if (auto* j = qobject_cast<frmJednotlivy*>(okno)) {
            pockejNaRepo(j);
        }
    }

    // The single calculation typed as a user types it: the due date has the focus on
    // opening, Tab goes on, the repo kind chosen from the box's list.
    void jednotlivy() {
        spust("mnuJednotlivyVypocet");
        prepis(u"15.3.2022"_s);
        klavesa(Qt::Key_Tab);
        prepis(u"10.2.2024"_s);
        klavesa(Qt::Key_Tab);
        klavesy(u"100000"_s);
        klavesa(Qt::Key_Tab);
        repoZeSeznamu();
    }
    // The kind chosen from the box's list, four entries down from "% ročně": the repo kind.
    void repoZeSeznamu(int dolu = 4) {
        klavesa(Qt::Key_F4);
        for (int i = 0; i < dolu; ++i) klavesa(Qt::Key_Down);
        klavesa(Qt::Key_Return);
        // The list gives the keyboard back to its box; the offscreen platform leaves the
        // closed list the active window, where a desktop gives the main window back.
        POCKEJ_NA(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "cboDruhSazby");
        hlavni->windowHandle()->requestActivate();
        POCKEJ_NA(QGuiApplication::focusWindow() == hlavni->windowHandle());
    }
    // The progressive calculation by the repo kind: the debt, then two payments added by
    // the button, each after the engine's deferred steps.
    void postupny() {
        spust("mnuPostupnyVypocet");
        klavesy(u"10000"_s);
        klavesa(Qt::Key_Tab);
        prepis(u"1.3.2022"_s);
        klavesa(Qt::Key_Tab);
        repoZeSeznamu();
        for (auto [castka, den] : {std::pair{u"4000"_s, u"31.3.2022"_s}, std::pair{u"6000"_s, u"30.9.2022"_s}}) {
            klepni(OknoTest::prvek(aktivni(), u"txtData(1)"_s));
            prepis(castka);
            klavesa(Qt::Key_Tab);
            prepis(den);
            klavesa(Qt::Key_Tab);
            klavesa(Qt::Key_Space);
            pockejNaRepo(podokno<frmPostupny>());
        }
    }
    // The batch: two rows, each begun by its button, Tab from cell to cell.
    void hromadny() {
        spust("mnuHromadnyVypocet");
        for (auto x : {QStringList{u"FV-1"_s, u"100000"_s, u"15.3.2022"_s, u"10.2.2024"_s},
                       QStringList{u"FV-2"_s, u"25000,50"_s, u"30.6.2023"_s, u"15.9.2023"_s}}) {
            klepni(OknoTest::prvek<QPushButton>(aktivni(), u"cmdPridat"_s));
            for (int i = 0; i < x.size(); ++i) {
                if (i > 0) klavesa(Qt::Key_Tab);
                klavesy(x[i]);
            }
            klavesa(Qt::Key_Return);
            QCoreApplication::processEvents();
        }
    }
};

struct Pripad {
    const char* nazev;
    void (DokumentTest::*zadej)();
    QString titulek;
};
const Pripad pripady[] = {{"single", &DokumentTest::jednotlivy, u"Jednotlivý výpočet"_s},
                          {"progressive", &DokumentTest::postupny, u"Postupný výpočet"_s},
                          {"batch", &DokumentTest::hromadny, u"Hromadný výpočet"_s}};

} // namespace

// Typed, the invoice filled in, saved, closed, opened again: the same figures, the same
// report, the same invoice fields, the file's name in the title.
TEST_F(DokumentTest, EachCalculationComesBackFromItsFileWithItsFiguresReportAndInvoice) {
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        (this->*c.zadej)();
        ZakladVypoctu* okno = aktivni();
        ASSERT_TRUE(okno);
        pockejNaVypocet(okno);
        const QString report = okno->textReportu();
        ASSERT_FALSE(report.isEmpty());
        POCKEJ_NA(okno->windowTitle() == c.titulek + u'*');

        klavesa(Qt::Key_F, Qt::ControlModifier);
        auto* f = podokno<frmFaktura>();
        ASSERT_TRUE(f);
        klepni(OknoTest::prvek(f, u"txtFaktura(1)"_s));
        klavesy(u"Odběratel a.s."_s);
        klavesa(Qt::Key_Tab);
        klavesy(u"Hlavní 1"_s);
        klepni(OknoTest::prvek(f, u"chkSpotrebitel"_s));
        const QString soubor = cesta(c.nazev) + u".kalvion"_s;
        uloz(cesta(c.nazev));
        ASSERT_TRUE(QFile::exists(soubor)) << "the extension is added";
        EXPECT_EQ(p->sluzby.dialogySouboru.back().first, true);
        EXPECT_EQ(okno->windowTitle(), c.titulek + u" – "_s + QLatin1String(c.nazev) + u".kalvion"_s);
        EXPECT_EQ(hlavni->textMsg(), u"Výpočet uložen: "_s + soubor);

        // The invoice's closing closes its calculation; the batch stays until its own Konec.
        QPointer<ZakladVypoctu> hlidac = okno;
        klepni(OknoTest::prvek<QPushButton>(f, u"cmdKonec"_s));
        if (hlidac) klepni(OknoTest::prvek<QPushButton>(okno, u"cmdKonec"_s));
        POCKEJ_NA(!hlidac);
        EXPECT_TRUE(p->sluzby.otazky.empty()) << "saved: nothing to ask";

        otevri(soubor);
        POCKEJ_NA(hlavni->textMsg() == u"Výpočet načten: "_s + soubor);
        okno = aktivni();
        ASSERT_TRUE(okno);
        EXPECT_EQ(okno->textReportu(), report);
        EXPECT_EQ(okno->windowTitle(), c.titulek + u" – "_s + QLatin1String(c.nazev) + u".kalvion"_s);
        klavesa(Qt::Key_F, Qt::ControlModifier);
        f = podokno<frmFaktura>();
        ASSERT_TRUE(f);
        EXPECT_EQ(OknoTest::prvek<QLineEdit>(f, u"txtFaktura(1)"_s)->text(), u"Odběratel a.s."_s);
        EXPECT_EQ(OknoTest::prvek<QLineEdit>(f, u"txtFaktura(2)"_s)->text(), u"Hlavní 1"_s);
        EXPECT_TRUE(OknoTest::prvek<QCheckBox>(f, u"chkSpotrebitel"_s)->isChecked()) << "the consumer comes back too";
        hlidac = okno;
        klepni(OknoTest::prvek<QPushButton>(f, u"cmdKonec"_s));
        if (hlidac) klepni(OknoTest::prvek<QPushButton>(okno, u"cmdKonec"_s));
        POCKEJ_NA(!hlidac);
        EXPECT_TRUE(p->sluzby.otazky.empty()) << "opened and not changed: nothing to ask";
        EXPECT_TRUE(zpravy().empty());
    }
}

// The statement of a day (§ 1932 odst. 1, the 1 200 Kč costs) saved and opened again:
// the order, the costs, the payments and the day come back, and the statement with them.
TEST_F(DokumentTest, TheStatementOfADayComesBackWithItsOrderCostsAndDay) {
    spust("mnuPostupnyVypocet");
    auto* okno = podokno<frmPostupny>();
    ASSERT_TRUE(okno);
    klavesy(u"200000"_s);
    klavesa(Qt::Key_Tab);
    prepis(u"31.7.2025"_s);
    klavesa(Qt::Key_Tab);
    repoZeSeznamu(5); // the statutory kind, five entries down from "% ročně"
    for (const char* jmeno : {"optZapocteni(1)", "chkNaklady"}) {
        auto* w = OknoTest::prvek(okno, QLatin1String(jmeno));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    for (auto [castka, den] : {std::pair{u"50000"_s, u"15.9.2025"_s}, std::pair{u"100000"_s, u"30.11.2025"_s}}) {
        klepni(OknoTest::prvek(okno, u"txtData(1)"_s));
        prepis(castka);
        klavesa(Qt::Key_Tab);
        prepis(den);
        klavesa(Qt::Key_Tab);
        klavesa(Qt::Key_Space);
    }
    klepni(OknoTest::prvek(okno, u"dtpKeDni"_s));
    prepis(u"31.1.2026"_s);
    klepni(OknoTest::prvek<QPushButton>(okno, u"cmdVyuctovat"_s));
    const QString report = okno->textReportu();
    ASSERT_TRUE(report.endsWith(u"Celkem k úhradě:\t\t58\u00A0917,41\u00A0Kč\r\n"_s)) << report.toStdString();
    uloz(cesta("vyuctovani"));
    const QString soubor = cesta("vyuctovani") + u".kalvion"_s;
    const std::string text = ctiSoubor(soubor);
    for (const char* v : {"\"zapocteni\": \"1932\"", "\"naklady\": true", "\"keDni\": \"2026-01-31\"", "\"k_uhrade\": \"58917.41\""})
        EXPECT_NE(text.find(v), std::string::npos) << v << "\n" << text;
    QPointer<ZakladVypoctu> hlidac = okno;
    klepni(OknoTest::prvek<QPushButton>(okno, u"cmdKonec"_s));
    POCKEJ_NA(!hlidac);

    otevri(soubor);
    POCKEJ_NA(hlavni->textMsg() == u"Výpočet načten: "_s + soubor);
    okno = podokno<frmPostupny>();
    ASSERT_TRUE(okno);
    EXPECT_TRUE(OknoTest::prvek<QRadioButton>(okno, u"optZapocteni(1)"_s)->isChecked());
    EXPECT_TRUE(OknoTest::prvek<QCheckBox>(okno, u"chkNaklady"_s)->isChecked());
    EXPECT_EQ(OknoTest::prvek<PoleDatumu>(okno, u"dtpKeDni"_s)->date(), QDate(2026, 1, 31));
    EXPECT_EQ(okno->textReportu(), report);
    EXPECT_EQ(okno->windowTitle(), u"Postupný výpočet – vyuctovani.kalvion"_s) << "nothing changed";
    EXPECT_TRUE(zpravy().empty());
}

// The asterisk follows the work: it comes with a change and goes when the text is as it
// was; closing then asks, and each answer does what it says.
TEST_F(DokumentTest, ClosingAChangedCalculationAsksAndEachAnswerDoesWhatItSays) {
    using O = Sluzby::Odpoved;
    const struct {
        O odpoved;
        bool zustane, ulozeno;
    } pripady[] = {{O::Ano, false, true}, {O::Ne, false, false}, {O::Storno, true, false}};
    int n = 0;
    for (const auto& c : pripady) {
        SCOPED_TRACE(n);
        const QString soubor = cesta("otazka") + QString::number(++n) + u".kalvion"_s;
        spust("mnuJednotlivyVypocet");
        QPointer<ZakladVypoctu> okno = aktivni();
        ASSERT_TRUE(okno);
        EXPECT_EQ(okno->windowTitle().toStdString(), "Jednotlivý výpočet");
        klavesa(Qt::Key_Tab);
        klavesa(Qt::Key_Tab);
        klavesy(u"1500"_s);
        POCKEJ_NA(okno->windowTitle() == u"Jednotlivý výpočet*"_s);
        for (int i = 0; i < 4; ++i) klavesa(Qt::Key_Backspace);
        POCKEJ_NA(okno->windowTitle() == u"Jednotlivý výpočet"_s);
        klavesy(u"2500"_s);
        POCKEJ_NA(okno->windowTitle() == u"Jednotlivý výpočet*"_s);

        p->sluzby.odpovedi = {c.odpoved};
        p->sluzby.odpovedSouboru = soubor;
        klepni(OknoTest::prvek<QPushButton>(okno, u"cmdKonec"_s));
        ASSERT_EQ(p->sluzby.otazky.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(p->sluzby.otazky.back(), (RecordingSluzby::Otazka{u"Uložit změny výpočtu?"_s, true}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(static_cast<bool>(okno), c.zustane);
        EXPECT_EQ(QFile::exists(soubor), c.ulozeno);
        if (c.ulozeno) {
            const auto d = kalvion::dokument::cti(ctiSoubor(soubor));
            EXPECT_EQ(std::get<kalvion::dokument::Jednotlivy>(d.zadani).castka, "2500");
        }
        if (c.zustane) {
            EXPECT_EQ(OknoTest::prvek<QLineEdit>(okno, u"txtDluznaCastka"_s)->text(), u"2500"_s);
            EXPECT_EQ(okno->windowTitle(), u"Jednotlivý výpočet*"_s);
        }
    }
    EXPECT_TRUE(zpravy().empty());
}

// Every 30 s the unsaved work goes into its copy in the user's data folder; after a kill
// the next start offers it back: taken, declined, or moved aside when it cannot be read.
TEST_F(DokumentTest, UnsavedWorkIsKeptEvery30SecondsAndOfferedBackAfterAKill) {
    using O = Sluzby::Odpoved;
    spust("mnuJednotlivyVypocet");
    klavesa(Qt::Key_Tab);
    klavesa(Qt::Key_Tab);
    klavesy(u"100000"_s);
    klavesa(Qt::Key_Tab);
    klavesa(Qt::Key_Tab);
    klavesy(u"8.5"_s);
    const QString report = aktivni()->textReportu();
    ASSERT_FALSE(report.isEmpty());
    const QString kopie = data.path() + u"/neulozeny-jednotlivy.kalvion"_s;
    hodiny.advance(29999);
    EXPECT_FALSE(QFile::exists(kopie));
    hodiny.advance(1);
    ASSERT_TRUE(QFile::exists(kopie));
    const std::string ulozena = ctiSoubor(kopie);
    // The program is killed: nothing closes, nothing is asked.
    hlavni.reset();
    EXPECT_TRUE(QFile::exists(kopie));
    EXPECT_TRUE(p->sluzby.otazky.empty());

    const struct {
        std::string obsah;
        O odpoved;
        bool otazka, okno, kopieZustane;
    } pripady[] = {{ulozena, O::Ano, true, true, true}, {ulozena, O::Ne, true, false, false}, {"{\"format\":", O::Ano, false, false, false}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.obsah.size());
        std::ofstream(kopie.toStdString(), std::ios::binary | std::ios::trunc) << c.obsah;
        p->sluzby.otazky.clear();
        p->sluzby.zpravy.clear();
        p->sluzby.odpovedi = {c.odpoved};
        kalvion::test::ManualClock start;
        hlavni = std::make_unique<frmMenu>(p->app, &start);
        hlavni->show();
        zapoj();
        start.advance(0);
        if (c.otazka) {
            EXPECT_EQ(p->sluzby.otazky, (std::vector<RecordingSluzby::Otazka>{
                                            {u"Obnovit neuložený výpočet z 15.3.2026 9:30:05?"_s, false}}));
        } else {
            EXPECT_TRUE(p->sluzby.otazky.empty());
            EXPECT_EQ(zpravy(), std::vector<std::string>{"Neuložený výpočet nelze obnovit: Soubor není výpočet programu "
                                                         "Kalvion (chyba na bajtu 11)\r\nSoubor zůstal jako " +
                                                         kopie.toStdString() + ".poskozeny"});
            EXPECT_EQ(ctiSoubor(kopie + u".poskozeny"_s), c.obsah) << "moved aside whole, never deleted";
        }
        auto* okno = podokno<frmJednotlivy>();
        EXPECT_EQ(okno != nullptr, c.okno);
        if (okno) {
            POCKEJ_NA(hlavni->textMsg() == u"Obnoven neuložený výpočet"_s);
            EXPECT_EQ(okno->textReportu(), report);
            EXPECT_EQ(okno->windowTitle(), u"Jednotlivý výpočet*"_s) << "kept work is unsaved until saved";
        }
        EXPECT_EQ(QFile::exists(kopie), c.kopieZustane);
        // Leaving the program keeps the restored work again, without asking.
        hlavni->close();
        EXPECT_TRUE(p->sluzby.otazky.size() <= 1u);
        EXPECT_EQ(QFile::exists(kopie), c.okno);
        hlavni.reset();
    }
}

// The five files saved or opened last stand in the menu, the latest first; choosing one
// opens it, and one that is gone since leaves the list with the message naming it.
TEST_F(DokumentTest, TheFiveLastFilesStandInTheMenuAndOpenFromThere) {
    spust("mnuJednotlivyVypocet");
    klavesa(Qt::Key_Tab);
    klavesa(Qt::Key_Tab);
    klavesy(u"1500"_s);
    uloz(cesta("f1.kalvion"));
    klepni(OknoTest::prvek<QPushButton>(aktivni(), u"cmdKonec"_s));
    for (int i = 2; i <= 6; ++i) QFile::copy(cesta("f1.kalvion"), cesta("f") + QString::number(i) + u".kalvion"_s);
    for (int i = 2; i <= 6; ++i) otevri(cesta("f") + QString::number(i) + u".kalvion"_s);
    auto polozky = [this] {
        QStringList t;
        for (int i = 0; i < frmMenu::pocetPoslednich + 1; ++i)
            if (auto* a = hlavni->findChild<QAction*>(u"mnuPosledniVypocet(%1)"_s.arg(i)); a && a->isVisible())
                t << a->text();
        return t;
    };
    EXPECT_EQ(polozky(), QStringList({u"&1 f6.kalvion"_s, u"&2 f5.kalvion"_s, u"&3 f4.kalvion"_s, u"&4 f3.kalvion"_s,
                                      u"&5 f2.kalvion"_s}));
    EXPECT_EQ(p->nastaveni.hodnoty["PosledniVypocty"].split(u'\n').value(0), cesta("f6.kalvion"));
    hlavni->findChild<QAction*>(u"mnuPosledniVypocet(2)"_s)->hover();
    EXPECT_EQ(hlavni->textMsg(), cesta("f4.kalvion")) << "the whole path as the item's hint";

    hlavni->findChild<QAction*>(u"mnuPosledniVypocet(2)"_s)->trigger();
    ASSERT_TRUE(aktivni());
    EXPECT_EQ(aktivni()->windowTitle(), u"Jednotlivý výpočet – f4.kalvion"_s);
    EXPECT_EQ(polozky().value(0), u"&1 f4.kalvion"_s);

    QFile::remove(cesta("f2.kalvion"));
    hlavni->findChild<QAction*>(u"mnuPosledniVypocet(4)"_s)->trigger();
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Chyba 53 (Soubor nenalezen) v proceduře\r\n(mnuPosledniVypocet_Click) of "
                                                 "(frmMenu).\r\n" +
                                                 cesta("f2.kalvion").toStdString()});
    EXPECT_EQ(polozky().size(), 4);
    EXPECT_EQ(aktivni()->windowTitle(), u"Jednotlivý výpočet – f4.kalvion"_s) << "the open calculation stays";
    EXPECT_TRUE(p->sluzby.otazky.empty());
}

// A save that cannot be written whole: the standard message names the file, the old file
// stays as it was with no half-written copy beside it, and the work stays in the window.
TEST_F(DokumentTest, AFailedSaveLeavesTheOldFileAndTheWorkInTheWindow) {
    const QString stary = cesta("stary.kalvion");
    const QString vSouboru = cesta("soubor.txt") + u"/novy.kalvion"_s; // its folder is a file
    QFile(cesta("soubor.txt")).open(QIODevice::WriteOnly);
    QTemporaryDir jenKCteni;
    const struct {
        QString soubor;
        bool plnyDisk, bezZapisu;
    } pripady[] = {{vSouboru, false, false}, {jenKCteni.path() + u"/novy.kalvion"_s, false, true}, {stary, true, false}};
    spust("mnuJednotlivyVypocet");
    klavesa(Qt::Key_Tab);
    klavesa(Qt::Key_Tab);
    klavesy(u"1500"_s);
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.soubor.toStdString());
        ZakladVypoctu* okno = aktivni();
        ASSERT_TRUE(okno);
        p->sluzby.zpravy.clear();
        std::string predtim;
        if (c.plnyDisk) {
            uloz(c.soubor);
            predtim = ctiSoubor(c.soubor);
            ASSERT_FALSE(predtim.empty());
            klavesy(u"000"_s);
            POCKEJ_NA(okno->windowTitle().endsWith(u'*'));
        }
        const QString titulek = okno->windowTitle();
        {
            std::optional<PlnyDisk> disk;
            std::optional<BezZapisu> slozka;
            if (c.plnyDisk) disk.emplace(predtim.size() / 2);
            if (c.bezZapisu) slozka.emplace(jenKCteni.path());
            uloz(c.soubor);
        }
        EXPECT_EQ(zpravy(), std::vector<std::string>{"Chyba 75 (Chyba přístupu k cestě nebo souboru) v proceduře\r\n"
                                                     "(UlozVypocet) of (frmJednotlivy).\r\n" +
                                                     c.soubor.toStdString()});
        EXPECT_EQ(okno->windowTitle(), titulek) << "still unsaved";
        EXPECT_EQ(OknoTest::prvek<QLineEdit>(okno, u"txtDluznaCastka"_s)->text(), c.plnyDisk ? u"1500000"_s : u"1500"_s);
        EXPECT_EQ(ctiSoubor(c.soubor), predtim);
        EXPECT_EQ(QDir(soubory.path()).entryList(QDir::Files), c.plnyDisk ? QStringList({u"soubor.txt"_s, u"stary.kalvion"_s})
                                                                          : QStringList({u"soubor.txt"_s}));
        EXPECT_TRUE(QDir(jenKCteni.path()).entryList(QDir::Files).isEmpty());
    }
}

// Opening computes anew: with newer rate files in the user's data folder the interest is
// another, and the status line says by how much, the file's figure beside the new one.
TEST_F(DokumentTest, NewerRateFilesGiveOtherFiguresAndTheStatusLineSaysSo) {
    jednotlivy();
    pockejNaRepo(podokno<frmJednotlivy>());
    const QString stary = OknoTest::prvek<QLabel>(aktivni(), u"lblPenale"_s)->text();
    ASSERT_FALSE(stary.isEmpty());
    uloz(cesta("repo"));
    klepni(OknoTest::prvek<QPushButton>(aktivni(), u"cmdKonec"_s));

    std::string sazby = ctiSoubor(QStringLiteral(KALVION_BUILD_DIR "/repo.dat"));
    const auto i = sazby.find("01012022 3,75");
    ASSERT_NE(i, std::string::npos);
    sazby.replace(i, 13, "01012022 4,75");
    std::ofstream((data.path() + u"/repo.dat"_s).toStdString(), std::ios::binary) << sazby;

    otevri(cesta("repo.kalvion"));
    auto* okno = podokno<frmJednotlivy>();
    ASSERT_TRUE(okno);
    pockejNaRepo(okno);
    const QString novy = OknoTest::prvek<QLabel>(okno, u"lblPenale"_s)->text();
    EXPECT_NE(novy, stary);
    POCKEJ_NA(hlavni->textMsg() == u"Přepočtený úrok "_s + novy + u" se liší od uloženého "_s + stary);
    EXPECT_EQ(okno->windowTitle(), u"Jednotlivý výpočet – repo.kalvion"_s) << "the inputs are those saved";
}

// The menu "Výpočty" holds the two commands under their own keys; the other calculation
// window, which must give way, asks about its work first, and "Storno" keeps it.
TEST_F(DokumentTest, TheCommandsStandInTheMenuAndTheWindowGivingWayAsksFirst) {
    QStringList polozky;
    for (QAction* a : hlavni->findChild<QMenu*>(u"mnuVypocty"_s)->actions())
        if (a->isVisible() && !a->isSeparator())
            polozky << a->text() + u' ' + a->shortcut().toString(QKeySequence::PortableText);
    EXPECT_EQ(polozky, QStringList({u"&Jednotlivý výpočet Ctrl+J"_s, u"&Postupný výpočet Ctrl+P"_s,
                                    u"&Hromadný výpočet Ctrl+H"_s, u"&Otevřít výpočet… Ctrl+O"_s,
                                    u"&Uložit výpočet Ctrl+S"_s, u"&Nastavení programu Ctrl+N"_s}));
    klavesa(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Není otevřen žádný výpočet k uložení"});
    p->sluzby.odpovedSouboru.reset();
    klavesa(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(p->sluzby.dialogySouboru.size(), 1u) << "cancelled: nothing opens";
    EXPECT_FALSE(aktivni());

    spust("mnuPostupnyVypocet");
    klavesy(u"10000"_s);
    QPointer<frmPostupny> postupny = podokno<frmPostupny>();
    POCKEJ_NA(postupny->windowTitle() == u"Postupný výpočet*"_s);
    p->sluzby.odpovedi = {Sluzby::Odpoved::Storno};
    klavesa(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(p->sluzby.otazky.size(), 1u);
    EXPECT_TRUE(postupny);
    EXPECT_FALSE(podokno<frmJednotlivy>()) << "the single window waits for the answer";
    p->sluzby.odpovedi = {Sluzby::Odpoved::Ne};
    klavesa(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(p->sluzby.otazky.size(), 2u) << "asked once more, not again on closing";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(postupny);
    EXPECT_TRUE(podokno<frmJednotlivy>());
}

// Where the unsaved work cannot be kept (a file stands where the data folder belongs) the
// standard message says so once, not every 30 s; leaving the program then asks instead.
TEST_F(DokumentTest, WorkThatCannotBeKeptIsToldOnceAndLeavingAsksAboutIt) {
    const QString misto = data.path() + u"/soubor"_s;
    QFile(misto).open(QIODevice::WriteOnly);
    p->app.slozkaDat = misto;
    spust("mnuJednotlivyVypocet");
    klavesa(Qt::Key_Tab);
    klavesa(Qt::Key_Tab);
    klavesy(u"1500"_s);
    hodiny.advance(UschovaPrace::intervalMs);
    const std::string chyba = "Chyba 75 (Chyba přístupu k cestě nebo souboru) v proceduře\r\n(tmrUschova_Timer) of "
                              "(frmMenu).\r\n" +
                              misto.toStdString() + "/neulozeny-jednotlivy.kalvion";
    EXPECT_EQ(zpravy(), std::vector<std::string>{chyba});
    hodiny.advance(2 * UschovaPrace::intervalMs);
    EXPECT_EQ(zpravy().size(), 1u) << "told once";

    p->sluzby.odpovedi = {Sluzby::Odpoved::Storno};
    hlavni->close();
    EXPECT_EQ(p->sluzby.otazky, (std::vector<RecordingSluzby::Otazka>{{u"Uložit změny výpočtu?"_s, true}}));
    EXPECT_TRUE(hlavni->isVisible()) << "Storno: the program goes on";
    EXPECT_TRUE(podokno<frmJednotlivy>());
}
