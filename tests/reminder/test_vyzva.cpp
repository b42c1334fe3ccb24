// The reminder and the pre-action notice as a creditor makes them: from the single, the
// progressive and the batch window, the window's fields typed where the keys land, the
// printout read line by line and its QR code read back from paper.
#include "HromadnyFixture.h"

#include "DruhySazby.h"
#include "ObsahVyzvy.h"
#include "PoleDatumu.h"
#include "Nastaveni.h"
#include "frmNastaveni.h"
#include "frmPostupny.h"
#include "frmVyzva.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using kalvion::DruhVyzvy;

// The window's fields as a user goes through them, from the first one: the reminder's
// number, the statement day, the sending day, the deadline, the compensation, the
// consumer, then the invoice's number and the debtor.
struct Vyplneni {
    // The texts are typed over whatever a field holds; cislo goes into the reminder alone, as the
    // notice has no such field. lhuta is a number of days from the sending day: 7 from 1.2.2026
    // gives 8.2.2026.
    QString cislo = "2", keDni = "31.1.2026", lhuta = "7";
    // These two say whether Space is pressed on the box, not how it ends up: true on a box that is
    // already ticked unticks it. Because the ticks stay with the calculation between documents, a
    // test that prints a second one has to look at the box first or leave it alone.
    bool naklady = true, spotrebitel = false;
    QString faktura = "2025001", nazev = "Dlužník a.s.", ulice = "Dlouhá 5", obec = "Brno", psc = "60200",
            ico = "12345678";
};

struct VyzvaTest : HromadnyTest {
    // The base fixture comes first, since hlavni and p are used right after it. The openers tell
    // the main window how to make the progressive window and the documents, so they must be set
    // before a test asks for either. The creditor's data goes straight into p->mp and appears
    // again, word for word, in dopisPrikladu.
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
    frmPostupny* postupny(int zapocteni = 0) {
        spust("mnuPostupnyVypocet");
        auto* o = podokno<frmPostupny>();
        EXPECT_TRUE(o);
        // The number is the index in the button's name; 0 clicks nothing and leaves the order the
        // window opens with.
        if (zapocteni) {
            // On the button's circle, where a click chooses it.
            auto* volba = prvek<QRadioButton>(o, u"optZapocteni(%1)"_s.arg(zapocteni));
            QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(8, volba->height() / 2));
            EXPECT_TRUE(volba->isChecked());
        }
        napis(prvek(o, "txtData(0)"), "200000");
        napisDatum(prvek<PoleDatumu>(o, "dtpSplatnost"), QDate(2025, 7, 31));
        prvek<QComboBox>(o, "cboDruhSazby")->setCurrentIndex(kalvion::pozice::Zakonny);
        const std::pair<const char*, QDate> platby[] = {{"50000", {2025, 9, 15}}, {"100000", {2025, 11, 30}}};
        for (const auto& [castka, den] : platby) {
            auto* uhrada = prvek<QLineEdit>(o, "txtData(1)");
            uhrada->clear();
            napis(uhrada, castka);
            napisDatum(prvek<PoleDatumu>(o, "dtpZaplaceni"), den);
            // The count is taken before the click, so the wait below ends only when this payment
            // is recorded; until then the fields for the next one are left alone.
            const std::size_t pred = o->vypocet().List1.size();
            QTest::mouseClick(prvek<QPushButton>(o, "cmdPridat"), Qt::LeftButton);
            // The wait stands in a lambda that returns nothing: a bare return inside the macro
            // would end the lambda, while directly in postupny(), which returns a pointer, it
            // would not compile.
            [&] { POCKEJ_NA(o->vypocet().List1.size() == pred + 1); }();
        }
        return o;
    }

    // Keys to whatever has the focus, Czech letters too.
    void pis(const QString& t) {
        // The focus is asked for again at each character, as a key may move it. keyClick is given
        // ASCII only; any other letter goes as a hand-made key press that carries the character as
        // its text, with no release. Without a focus the assertion ends pis() alone and the caller
        // runs on.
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
        // Emptied first and typed second, so an empty t leaves the field empty rather than as it
        // was.
        klavesa(Qt::Key_A, Qt::ControlModifier);
        klavesa(Qt::Key_Backspace);
        pis(t);
    }
    // Both kinds of document are frmVyzva, so the cast alone cannot tell them apart and druh()
    // decides. Null when no document of that kind is open.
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
    QAction* akceMenu(DruhVyzvy druh) {
        return hlavni->findChild<QAction*>(druh == DruhVyzvy::Upominka ? "mnuUpominka" : "mnuPredzalobniVyzva");
    }
    QString jmenoFokusu() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    // Walks the window by Tab from the field that has the focus when it opens, so it has to be
    // called before anything moves the focus. The checks of jmenoFokusu() on the way report a
    // changed tab order where it happens, though the typing goes on. A notice has no number and
    // starts at the statement day.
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
        // Space toggles the box under the focus; the Tab after it is pressed either way, so the
        // walk stays in step with the fields.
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
        // The list has to follow the window's tab order, because the focus is not checked again
        // after the name.
        for (const QString& t : {v.nazev, v.ulice, v.obec, v.psc, v.ico}) {
            prepis(t);
            klavesa(Qt::Key_Tab);
        }
    }
    void tisk(frmVyzva* o) { QTest::mouseClick(prvek<QPushButton>(o, "cmdTisk"), Qt::LeftButton); }
    void zavri(frmVyzva* o) { QTest::mouseClick(prvek<QPushButton>(o, "cmdKonec"), Qt::LeftButton); }
    // The single window's debt: 200 000 Kč due 31.7.2025 at the statutory rate, paid whole on 15.9.2025.
    frmJednotlivy* jednotlivy(const QString& castka = "200000", QDate zaplaceno = {2025, 9, 15}) {
        spust("mnuJednotlivyVypocet");
        auto* j = podokno<frmJednotlivy>();
        EXPECT_TRUE(j);
        napisData(j, {2025, 7, 31}, zaplaceno);
        prvek<QComboBox>(j, "cboDruhSazby")->setCurrentIndex(kalvion::pozice::Zakonny);
        napis(prvek(j, "txtDluznaCastka"), castka);
        return j;
    }
    // The document from the focused window's button, its fields filled, printed.
    std::vector<std::string> vytiskni(DruhVyzvy druh, const Vyplneni& v = {}) {
        // The access key works from the calculation's window, so the focus must be in it; after an
        // earlier document the tests put it back there first.
        alt(druh == DruhVyzvy::Upominka ? Qt::Key_U : Qt::Key_L);
        auto* o = vyzva(druh);
        EXPECT_TRUE(o);
        if (!o) return {};
        vypln(druh, v);
        // Printouts pile up in sluzby.tisky, so the new one is found by the count before the
        // click. If nothing was printed, the last message goes into the failure and an empty
        // vector comes back: the checks for a block then fail instead of reading an older
        // printout.
        const std::size_t pred = p->sluzby.tisky.size();
        tisk(o);
        EXPECT_EQ(p->sluzby.tisky.size(), pred + 1) << (zpravy().empty() ? std::string() : zpravy().back());
        zavri(o);
        return p->sluzby.tisky.size() > pred ? radkyTisku(pred) : std::vector<std::string>{};
    }
};

// A printed line with "~" for each no-break blank, as amounts and rates hold them.
std::string tvrde(std::string t) {
    // The search goes on from the place just replaced, and it ends because the blank itself holds
    // no "~". An expected line therefore cannot contain a real tilde.
    for (auto i = t.find('~'); i != std::string::npos; i = t.find('~', i)) t.replace(i, 1, "\u00A0");
    return t;
}
std::vector<std::string> tvrde(std::initializer_list<const char*> radky) {
    std::vector<std::string> v;
    for (const char* r : radky) v.push_back(tvrde(r));
    return v;
}
// The lines as the expectation writes them, for a report that shows where they differ.
std::string vypis(const std::vector<std::string>& radky) {
    std::string t;
    for (std::string r : radky) {
        // The reverse of tvrde: U+00A0 takes two bytes in UTF-8, hence the 2. With the quotes and
        // commas added, the output has the form of the lists in the tests.
        for (auto i = r.find("\u00A0"); i != std::string::npos; i = r.find("\u00A0", i)) r.replace(i, 2, "~");
        t += "\"" + r + "\",\n";
    }
    return t;
}
// A macro, so that a failure is reported at the line of the test. The printout is evaluated once
// into s_, which both the comparison and the message use, and do/while makes the whole a single
// statement, also after an if without braces.
#define OCEKAVEJ_RADKY(skutecne, ocekavane)                                                                   \
    do {                                                                                                     \
        const auto s_ = (skutecne);                                                                          \
        EXPECT_EQ(s_, (ocekavane)) << vypis(s_);                                                             \
    } while (0)

// The block of lines stands in the printout one line after another.
::testing::AssertionResult obsahuje(const std::vector<std::string>& radky, const std::vector<std::string>& blok) {
    // Lines must match whole and follow one another without a gap, so an expected row that ends
    // after the interest also proves that no compensation stands behind it. A single line is
    // looked for as a block of one.
    if (std::search(radky.begin(), radky.end(), blok.begin(), blok.end()) != radky.end())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "chybí:\n" << vypis(blok) << "v:\n" << vypis(radky);
}

// The rows of the batch that state the worked example on the principal: each part of
// the debt bears interest to the day it was paid, the rest to the statement day.
const Radek prikladHromadne[] = {{"2025001", "50000", "31.7.2025", "15.9.2025", 6, ""},
                                 {"2025002", "100000", "31.7.2025", "30.11.2025", 6, ""},
                                 {"2025003", "50000", "31.7.2025", "", 6, ""}};

} // namespace


// The head that the reminder and the notice share: the creditor from SetUp on the left, the debtor
// from the defaults of Vyplneni on the right. A change to either needs the same change here. The
// two blank lines at the end belong to the block.
const auto dopisPrikladu = tvrde({
    "     Věřitel                                     Dlužník",
    "     Věřitel s.r.o.                              Dlužník a.s.",
    "     Krátká 12                                   Dlouhá 5",
    "     11000 Praha                                 60200 Brno",
    "     IČO 27074358, DIČ CZ27074358                IČO 12345678",
    "",
    "",
});

TEST_F(VyzvaTest, TheReminderOfTheProgressiveCalculationStatesTheWorkedExample) {
    ASSERT_TRUE(postupny());
    // 200 000 Kč with 150 000 paid leaves 50 000. The interest at 11,5 % is 724,66 on 50 000 for
    // 46 days, 3 843,84 on 100 000 for 122 and 2 898,63 on 50 000 for 184, together 7 467,13; with
    // 1 200 for the compensation the total is 58 667,13.
    auto radky = vytiskni(DruhVyzvy::Upominka);
    auto ocekavane = dopisPrikladu;
    for (const auto& r : tvrde({
             "     Upomínka č. 2",
             "",
             "     Vážení,",
             "     dovolujeme si Vás upozornit, že podle našeho účetnictví nemáte uhrazeny",
             "     níže uvedené pohledávky, jejichž splatnost již uplynula. Žádáme Vás o",
             "     jejich úhradu spolu s úrokem z prodlení ve lhůtě uvedené níže. Pokud",
             "     jste mezitím zaplatili, považujte prosím tuto upomínku za bezpředmětnou.",
             "",
             "     Neuhrazené pohledávky ke dni 31.1.2026:",
             "     Faktura číslo   Splatná        Částka Kč     Jistina Kč        Úrok Kč    Náhrada Kč",
             "     ------------------------------------------------------------------------------------",
             "     2025001         31.7.2025     200~000,00      50~000,00       7~467,13      1~200,00",
             "       úrok z prodlení do 31.1.2026: 11,5~% ročně, repo sazba ČNB",
             "       3,5~% k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.",
             "     ------------------------------------------------------------------------------------",
             "     Součet                                        50~000,00       7~467,13      1~200,00",
             "",
             "     Celkem k úhradě ke dni 31.1.2026                                        58~667,13~Kč",
             "",
             "     Lhůta k úhradě: do 8.2.2026",
             "",
             "     Úhradu proveďte na číslo účtu",
             "     19-2000145399/0800",
             "     Variabilní symbol 2025001",
             "",
             "",
             "",
             "",
             "",
             "",
             "",
             "                                                                          QR Platba",
             "",
             "     Praha, dne 1.2.2026",
             "",
             "",
             "                                                 ----------------------------------------",
             "                                                 Razítko a podpis věřitele",
             "     Vystaveno v programu Kalvion, kontakt podpora@kalvion.cz",
         }))
        ocekavane.push_back(r);
    OCEKAVEJ_RADKY(radky, ocekavane);
    EXPECT_EQ(p->sluzby.navrhyPdf.last(), "upominka-2-2025001.pdf");
    // The code beside the account pays the total by the deadline; read back from paper.
    const auto& d = p->sluzby.tisky.at(0);
    ASSERT_EQ(d.qr.size(), 1u);
    // Lines are counted from 0, so 28 is the one that opens the payment details. The blank lines
    // under the account keep the text clear of the code down to its caption.
    EXPECT_EQ(d.qr[0].radek, 28);
    const Vytisk t = vytiskniDoPdf(d, "upominka-priklad");
    EXPECT_EQ(t.stran, 1);
    // The account comes back as an IBAN and the amount with a decimal point; DT is the deadline,
    // 1.2.2026 plus 7 days, and X-VS the number of the only invoice.
    EXPECT_EQ(t.qr.toStdString(), "SPD*1.0*ACC:CZ6508000000192000145399*AM:58667.13*CC:CZK*DT:20260208*X-VS:2025001"
                                  "*MSG:Upomínka č. 2, faktura 2025001");

    // The debtor and the compensation stay with the calculation for the next document.
    prvek(podokno<frmPostupny>(), "txtData(1)")->setFocus();
    // Nothing is typed into this second document: its fields are read as they open, so what they
    // show can only have been kept from the first one.
    alt(Qt::Key_U);
    auto* o = vyzva(DruhVyzvy::Upominka);
    ASSERT_TRUE(o);
    EXPECT_EQ(prvek<QLineEdit>(o, "txtDluznik(1)")->text(), "Dlužník a.s.");
    EXPECT_EQ(prvek<QLineEdit>(o, "txtDluznik(0)")->text(), "2025001");
    EXPECT_TRUE(prvek<QCheckBox>(o, "chkNaklady")->isChecked());
    zavri(o);
}

TEST_F(VyzvaTest, TheBatchsNoticeClaimsEachInvoiceWithTheInterestThatRunsOnAndAnnexesTheStatements) {
    for (const auto& r : prikladHromadne) pridej(r);
    spust("mnuPredzalobniVyzva");
    auto* o = vyzva(DruhVyzvy::Predzalobni);
    ASSERT_TRUE(o);
    // Without the compensation first, so 57 467,13 is principal and interest alone: the same sum
    // as in the progressive window, where one debt of 200 000 is paid in parts, here split into
    // three invoices.
    Vyplneni bezNakladu;
    bezNakladu.naklady = false;
    vypln(DruhVyzvy::Predzalobni, bezNakladu);
    EXPECT_EQ(prvek<QLabel>(o, "lblSouhrn")->text().toStdString(),
              tvrde("Celkem k úhradě ke dni 31.1.2026: 57~467,13~Kč (jistina 50~000,00~Kč, úrok 7~467,13~Kč), "
                    "pohledávek 3.\nLhůta do 8.2.2026. Žalobu lze podat nejdříve 9.2.2026."));
    tisk(o);
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    // This document has two pages and opens with the page's number, so the line goes before the
    // head with which the one-page reminder begins.
    auto ocekavane = tvrde({"                                                                             Strana 1 z 2"});
    for (const auto& r : dopisPrikladu) ocekavane.push_back(r);
    // In the annex the days run from the due day: the first invoice was paid after 46, yet its
    // closing row says 184, the days to 31.1.2026, with no interest because no principal is left.
    // Three invoices share the payment and no variable symbol is printed; one more blank line than
    // in the reminder stands beside the code instead.
    for (const auto& r : tvrde({
             "     Předžalobní výzva k plnění (§ 142a občanského soudního řádu)",
             "",
             "     Vážení,",
             "     vyzýváme Vás k zaplacení níže uvedených pohledávek, jejichž splatnost",
             "     uplynula. Pohledávky a jejich příslušenství vyčíslujeme ke dni 31.1.2026:",
             "",
             "     1. Faktura č. 2025001 splatná 31.7.2025 na částku 50~000,00~Kč",
             "        uhrazena po splatnosti dne 15.9.2025",
             "        úrok z prodlení do 31.1.2026                                            724,66~Kč",
             "        sazba úroku z prodlení 11,5~% ročně, repo sazba ČNB 3,5~%",
             "        k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.",
             "",
             "     2. Faktura č. 2025002 splatná 31.7.2025 na částku 100~000,00~Kč",
             "        uhrazena po splatnosti dne 30.11.2025",
             "        úrok z prodlení do 31.1.2026                                          3~843,84~Kč",
             "        sazba úroku z prodlení 11,5~% ročně, repo sazba ČNB 3,5~%",
             "        k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.",
             "",
             "     3. Neuhrazená faktura č. 2025003 splatná 31.7.2025 na částku 50~000,00~Kč",
             "        nezaplacená jistina                                                  50~000,00~Kč",
             "        úrok z prodlení do 31.1.2026                                          2~898,63~Kč",
             "        a dále od 1.2.2026 do zaplacení úrok z prodlení 11,5~%",
             "        ročně z částky 50~000,00~Kč (repo sazba ČNB 3,5~% k",
             "        1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.)",
             "",
             "     Celkem k úhradě ke dni 31.1.2026                                        57~467,13~Kč",
             "",
             "     Vyzýváme Vás, abyste celkovou částku 57~467,13~Kč spolu s dále",
             "     běžícím úrokem z prodlení zaplatili nejpozději do 8.2.2026.",
             "",
             "     Upozorňujeme Vás, že nebude-li dlužná částka v uvedené lhůtě zaplacena, uplatníme",
             "     pohledávky u soudu bez dalšího upozornění. Náhradu nákladů soudního řízení,",
             "     zejména soudního poplatku a odměny advokáta, pak budeme požadovat po Vás.",
             "",
             "     Výzva se odesílá dne 1.2.2026. Žalobu lze podat nejdříve dne 9.2.2026.",
             "",
             "     Úhradu proveďte na číslo účtu",
             "     19-2000145399/0800",
             "",
             "",
             "",
             "",
             "",
             "",
             "",
             "",
             "                                                                          QR Platba",
             "",
             "     Praha, dne 1.2.2026",
             "",
             "",
             "                                                 ----------------------------------------",
             "                                                 Razítko a podpis věřitele",
             "     Předžalobní výzva k plnění (§ 142a občanského soudního řádu)            Strana 2 z 2",
             "",
             "     Příloha: výpočet pohledávek ke dni 31.1.2026",
             "",
             "     Faktura č. 2025001, jistina 50~000,00~Kč splatná 31.7.2025, úrok 11,5~% ročně,",
             "     repo sazba ČNB 3,5~% k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.",
             "     Úhrady započteny: na jistinu.",
             "      Datum              Úhrada   Dnů         Úrok  Na náklady     Na úrok    Na jistinu      Jistina Úrok zbývá",
             "      15.9.2025       50~000,00    46       724,66        0,00        0,00     50~000,00         0,00     724,66",
             "      31.1.2026          ke dni   184         0,00        0,00        0,00          0,00         0,00     724,66",
             "",
             "     Faktura č. 2025002, jistina 100~000,00~Kč splatná 31.7.2025, úrok 11,5~% ročně,",
             "     repo sazba ČNB 3,5~% k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.",
             "     Úhrady započteny: na jistinu.",
             "      Datum              Úhrada   Dnů         Úrok  Na náklady     Na úrok    Na jistinu      Jistina Úrok zbývá",
             "      30.11.2025     100~000,00   122     3~843,84        0,00        0,00    100~000,00         0,00   3~843,84",
             "      31.1.2026          ke dni   184         0,00        0,00        0,00          0,00         0,00   3~843,84",
             "",
             "     Faktura č. 2025003, jistina 50~000,00~Kč splatná 31.7.2025, úrok 11,5~% ročně,",
             "     repo sazba ČNB 3,5~% k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.",
             "     Úhrady započteny: na jistinu.",
             "      Datum              Úhrada   Dnů         Úrok  Na náklady     Na úrok    Na jistinu      Jistina Úrok zbývá",
             "      31.1.2026          ke dni   184     2~898,63        0,00        0,00          0,00    50~000,00   2~898,63",
             "     Vystaveno v programu Kalvion, kontakt podpora@kalvion.cz",
         }))
        ocekavane.push_back(r);
    OCEKAVEJ_RADKY(radkyTisku(), ocekavane);
    EXPECT_EQ(p->sluzby.navrhyPdf.last(), "predzalobni-vyzva-2026-02-01.pdf");
    const Vytisk t = vytiskniDoPdf(p->sluzby.tisky[0], "vyzva-hromadna");
    EXPECT_EQ(t.stran, 2);
    // The code of the three invoices has no X-VS either; their numbers stand in the message.
    EXPECT_EQ(t.qr.toStdString(), "SPD*1.0*ACC:CZ6508000000192000145399*AM:57467.13*CC:CZK*DT:20260208"
                                  "*MSG:Předžalobní výzva, faktury 2025001, 2025002, 2025003");

    // With the compensation, 1 200 Kč for each of the three invoices.
    prvek<QCheckBox>(o, "chkNaklady")->click();
    tisk(o);
    ASSERT_EQ(p->sluzby.tisky.size(), 2u);
    const auto s = radkyTisku(1);
    EXPECT_EQ(std::count(s.begin(), s.end(),
                         tvrde("        náhrada nákladů spojených s uplatněním pohledávky                     1~200,00~Kč")),
              3);
    // 57 467,13 + 3 × 1 200 = 61 067,13.
    EXPECT_TRUE(obsahuje(s, tvrde({"     Celkem k úhradě ke dni 31.1.2026                                        61~067,13~Kč"})));
    zavri(o);
}

TEST_F(VyzvaTest, TheSingleWindowsDebtPaidLateOwesItsInterestAndTheCompensation) {
    ASSERT_TRUE(jednotlivy());
    // 200 000 × 0,115 × 46 / 365 = 2 898,63. The interest stops on the day of payment although the
    // statement is made on 31.1.2026, and with the compensation of 1 200 the total is 4 098,63.
    const auto radky = vytiskni(DruhVyzvy::Predzalobni);
    // Paid whole before the statement day: no principal, no interest running on.
    EXPECT_TRUE(obsahuje(radky, tvrde({
                             "     1. Faktura č. 2025001 splatná 31.7.2025 na částku 200~000,00~Kč",
                             "        uhrazena po splatnosti dne 15.9.2025",
                             "        úrok z prodlení do 31.1.2026                                          2~898,63~Kč",
                             "        náhrada nákladů spojených s uplatněním pohledávky                     1~200,00~Kč",
                             "        sazba úroku z prodlení 11,5~% ročně, repo sazba ČNB 3,5~%",
                             "        k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.",
                             "",
                             "     Celkem k úhradě ke dni 31.1.2026                                         4~098,63~Kč",
                         })));
    EXPECT_TRUE(obsahuje(radky, tvrde({
                             "      Datum              Úhrada   Dnů         Úrok  Na náklady     Na úrok    Na jistinu      Jistina Úrok zbývá",
                             "      15.9.2025      200~000,00    46     2~898,63        0,00        0,00    200~000,00         0,00   2~898,63",
                         })));
    // The reminder of the same debt, from the same window.
    prvek(podokno<frmJednotlivy>(), "txtDluznaCastka")->setFocus();
    Vyplneni v;
    v.cislo = "1";
    v.naklady = false; // still ticked, as the notice left it with the calculation
    const auto u = vytiskni(DruhVyzvy::Upominka, v);
    EXPECT_TRUE(obsahuje(u, tvrde({
                            "     Upomínka č. 1",
                        })));
    // The invoice is still listed with a principal of 0,00, since its interest and the
    // compensation are owed.
    EXPECT_TRUE(obsahuje(u, tvrde({
                            "     2025001         31.7.2025     200~000,00           0,00       2~898,63      1~200,00",
                        })));
    EXPECT_EQ(p->sluzby.navrhyPdf.last(), "upominka-1-2025001.pdf");
}

TEST_F(VyzvaTest, ANoticeGivesAtLeastSevenDaysFromItsSendingOrIsRefusedWithTheReason) {
    ASSERT_TRUE(postupny());
    struct Pripad {
        DruhVyzvy druh;
        const char* lhuta;
        const char* odmitnuti; // nothing: printed with that deadline
        const char* radek;
        const char* zaloba = nullptr; // the notice: the earliest day of an action
    };
    // The limit of 7 days holds for the notice alone: 6 is refused and 7 passes, while a reminder
    // may give 3. The deadline is the sending day plus the days, 1.2. + 14 = 15.2., and the
    // earliest action is the day after it, 16.2. A negative number and a text that is no number
    // are refused with words of their own.
    const Pripad pripady[] = {
        {DruhVyzvy::Predzalobni, "6", "Lhůta k plnění musí být nejméně 7 dní od odeslání výzvy: jen tak soud přizná "
                                      "náhradu nákladů řízení (§ 142a občanského soudního řádu)", nullptr},
        {DruhVyzvy::Predzalobni, "7", nullptr, "     běžícím úrokem z prodlení zaplatili nejpozději do 8.2.2026.",
         "     Výzva se odesílá dne 1.2.2026. Žalobu lze podat nejdříve dne 9.2.2026."},
        // No action before the deadline the debtor was given has run out.
        {DruhVyzvy::Predzalobni, "14", nullptr, "     běžícím úrokem z prodlení zaplatili nejpozději do 15.2.2026.",
         "     Výzva se odesílá dne 1.2.2026. Žalobu lze podat nejdříve dne 16.2.2026."},
        {DruhVyzvy::Upominka, "3", nullptr, "     Lhůta k úhradě: do 4.2.2026"},
        {DruhVyzvy::Upominka, "-1", "Lhůta k úhradě nemůže být záporná", nullptr},
        {DruhVyzvy::Upominka, "x", "Lhůtu zadejte jako počet dnů", nullptr},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.lhuta);
        prvek(podokno<frmPostupny>(), "txtData(1)")->setFocus();
        alt(c.druh == DruhVyzvy::Upominka ? Qt::Key_U : Qt::Key_L);
        auto* o = vyzva(c.druh);
        ASSERT_TRUE(o);
        Vyplneni v;
        v.lhuta = c.lhuta;
        v.naklady = false;
        vypln(c.druh, v);
        // Emptied after the filling and just before the print, so that the message compared below
        // is the one this attempt gives. The printouts are counted at the same point.
        p->sluzby.zpravy.clear();
        const std::size_t tisku = p->sluzby.tisky.size();
        alt(Qt::Key_T);
        // A refusal has to give its reason twice, in the message and in the window's summary,
        // print nothing and put the focus on the field to correct.
        if (c.odmitnuti) {
            ASSERT_EQ(zpravy(), std::vector<std::string>{c.odmitnuti});
            EXPECT_EQ(p->sluzby.zpravy[0].ikona, kalvion::Ikona::Kriticka);
            EXPECT_EQ(p->sluzby.tisky.size(), tisku);
            EXPECT_EQ(jmenoFokusu(), "txtLhuta");
            EXPECT_EQ(prvek<QLabel>(o, "lblSouhrn")->text().toStdString(), c.odmitnuti);
        } else {
            EXPECT_TRUE(zpravy().empty());
            ASSERT_EQ(p->sluzby.tisky.size(), tisku + 1);
            EXPECT_TRUE(obsahuje(radkyTisku(tisku), {c.radek}));
            if (c.zaloba) {
                EXPECT_TRUE(obsahuje(radkyTisku(tisku), {c.zaloba}));
            }
        }
        zavri(o);
    }
}

TEST_F(VyzvaTest, TheCompensationIsNeverClaimedFromAConsumer) {
    ASSERT_TRUE(postupny());
    for (DruhVyzvy druh : {DruhVyzvy::Upominka, DruhVyzvy::Predzalobni}) {
        prvek(podokno<frmPostupny>(), "txtData(1)")->setFocus();
        alt(druh == DruhVyzvy::Upominka ? Qt::Key_U : Qt::Key_L);
        auto* o = vyzva(druh);
        ASSERT_TRUE(o);
        Vyplneni v;
        // Space is pressed only on an unticked box, so both boxes are ticked when vypln ends, in
        // either round. The first round leaves the consumer ticked and the compensation unticked,
        // so the second presses Space on the compensation alone.
        v.naklady = !prvek<QCheckBox>(o, "chkNaklady")->isChecked(); // checked, whatever the last document had
        // Kept with the calculation: the second document opens with the debtor a consumer.
        EXPECT_EQ(prvek<QCheckBox>(o, "chkSpotrebitel")->isChecked(), druh == DruhVyzvy::Predzalobni);
        v.spotrebitel = !prvek<QCheckBox>(o, "chkSpotrebitel")->isChecked();
        vypln(druh, v);
        EXPECT_TRUE(prvek<QCheckBox>(o, "chkSpotrebitel")->isChecked());
        p->sluzby.zpravy.clear();
        tisk(o);
        // The two ticks exclude each other: the document is refused rather than printed with the
        // compensation silently dropped, and the focus lands on the box that has to change.
        EXPECT_EQ(zpravy(), std::vector<std::string>{"Náhradu nákladů 1 200 Kč nelze požadovat po spotřebiteli"});
        EXPECT_TRUE(p->sluzby.tisky.empty());
        EXPECT_EQ(jmenoFokusu(), "chkNaklady");
        // Unticked where the focus went, the document goes out without it.
        klavesa(Qt::Key_Space);
        p->sluzby.zpravy.clear();
        tisk(o);
        EXPECT_TRUE(zpravy().empty());
        ASSERT_EQ(p->sluzby.tisky.size(), 1u);
        for (const auto& r : radkyTisku()) EXPECT_EQ(r.find("1~200,00"), std::string::npos) << r;
        EXPECT_TRUE(obsahuje(radkyTisku(), tvrde({"     Celkem k úhradě ke dni 31.1.2026                                        57~467,13~Kč"})));
        // Emptied for the second round, which expects no printout after its refusal and exactly
        // one afterwards.
        p->sluzby.tisky.clear();
        zavri(o);
    }
}

TEST_F(VyzvaTest, EachDocumentHasItsHelpTopicAndItsPlaceInTheMenu) {
    auto* zpracovani = hlavni->findChild<QMenu*>("mnuZpracovani");
    ASSERT_TRUE(zpracovani);
    QStringList polozky;
    // Separators are left out, so the check is on the last two real entries; the ampersand marks
    // the access key in a menu text.
    for (QAction* a : zpracovani->actions())
        if (!a->isSeparator()) polozky << a->text();
    EXPECT_EQ(polozky.mid(polozky.size() - 2), QStringList({"&Upomínka…", "&Předžalobní výzva…"}));
    ASSERT_TRUE(postupny());
    // The same topic has to come up in three places: by F1 in the document's window, by Alt+N
    // there, and as the helpContextId of the menu entry. The list of shown topics is emptied
    // first, so the indexes 0 and 1 belong to this document.
    for (auto [druh, tema] : {std::pair{DruhVyzvy::Upominka, 150}, std::pair{DruhVyzvy::Predzalobni, 160}}) {
        prvek(podokno<frmPostupny>(), "txtData(1)")->setFocus();
        alt(druh == DruhVyzvy::Upominka ? Qt::Key_U : Qt::Key_L);
        auto* o = vyzva(druh);
        ASSERT_TRUE(o);
        p->sluzby.napovedy.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_EQ(p->sluzby.napovedy.size(), 1u);
        EXPECT_EQ(p->sluzby.napovedy[0].second, tema);
        alt(Qt::Key_N);
        ASSERT_EQ(p->sluzby.napovedy.size(), 2u);
        EXPECT_EQ(p->sluzby.napovedy[1].second, tema);
        EXPECT_EQ(akceMenu(druh)->property("helpContextId").toInt(), tema);
        zavri(o);
    }
}

TEST_F(VyzvaTest, ThirtyReceivablesAndLongNamesGoOntoNumberedPagesUnderTheTablesHeader) {
    importuj(zapis("tridcet.csv", mnohoFaktur(30)));
    ASSERT_EQ(okno->model().pocetFaktur(), 30);
    const std::string dlouhy = "Společnost s velmi dlouhým názvem pro zkoušku tisku, s.r.o.";
    // The name has to be too long for its half of the page, or the wrapping checked below would
    // not take place. The 59 are characters, not bytes: the accented letters take two bytes each.
    ASSERT_EQ(pocetZnaku(dlouhy), 59);
    p->mp.strNazev = dlouhy;
    spust("mnuUpominka");
    Vyplneni v;
    v.nazev = QString::fromStdString(dlouhy).replace("Společnost", "Odběratel");
    v.ulice = "Náměstí Svobody a Jednoty všech pracujících národů 1234/56a";
    vypln(DruhVyzvy::Upominka, v);
    tisk(vyzva(DruhVyzvy::Upominka));
    spust("mnuPredzalobniVyzva");
    vypln(DruhVyzvy::Predzalobni, v);
    tisk(vyzva(DruhVyzvy::Predzalobni));
    ASSERT_EQ(p->sluzby.tisky.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& d = p->sluzby.tisky[i];
        // Pages as the printout breaks them, none longer than a sheet holds.
        std::vector<int> stran{0};
        for (std::size_t r = 0; r < d.radky.size(); ++r) {
            // novaStrana marks the first line of a new page, so the new counter has to be added
            // before the line is counted.
            if (d.radky[r].novaStrana) stran.push_back(0);
            ++stran.back();
        }
        EXPECT_GE(stran.size(), 2u);
        for (int n : stran) EXPECT_LE(n, radkuNaStranu);
        const auto radky = radkyTisku(i);
        const std::string z = " z " + std::to_string(stran.size());
        // The number of pages in the header has to be the one just counted from the breaks, not
        // merely some number.
        EXPECT_NE(radky[0].find("Strana 1" + z), std::string::npos) << radky[0];
        // Both names whole, wrapped in their halves.
        EXPECT_TRUE(obsahuje(radky, {"     Věřitel                                     Dlužník",
                                     "     Společnost s velmi dlouhým                  Odběratel s velmi dlouhým názvem",
                                     "     názvem pro zkoušku tisku, s.r.o.            pro zkoušku tisku, s.r.o.",
                                     "     Krátká 12                                   Náměstí Svobody a Jednoty všech",
                                     "     11000 Praha                                 pracujících národů 1234/56a",
                                     "     IČO 27074358, DIČ CZ27074358                60200 Brno",
                                     "                                                 IČO 12345678"}));
        // Every receivable printed once.
        for (int f = 1; f <= 30; ++f) {
            const std::string cislo = "F-" + std::to_string(f);
            // The blank after the number keeps F-1 from matching F-10. The first form is a row of
            // the reminder's table, the second a claim of the notice, where "aktura" fits both
            // "Faktura" and "Neuhrazená faktura". The annex puts a comma behind the number, so its
            // heading is not counted as a second print.
            const auto n = std::count_if(radky.begin(), radky.end(), [&](const std::string& r) {
                return r.starts_with("     " + cislo + " ") || r.find("aktura č. " + cislo + " ") != std::string::npos;
            });
            EXPECT_EQ(n, 1) << cislo;
        }
        vytiskniDoPdf(d, i == 0 ? "upominka-30" : "vyzva-30");
    }
    // The reminder's table goes on under its header on the next page.
    const auto& d = p->sluzby.tisky[0];
    const auto radky = radkyTisku(0);
    for (std::size_t r = 1; r < d.radky.size(); ++r)
        if (d.radky[r].novaStrana) {
            EXPECT_TRUE(radky[r].starts_with("     Upomínka č. 2")) << radky[r];
            EXPECT_TRUE(radky[r + 2].starts_with("     Faktura číslo   Splatná")) << radky[r + 2];
        }
}

TEST_F(VyzvaTest, TheCreditorsTextOfTheSettingsOpensTheReminder) {
    hlavni->setOtvirac(frmMenu::Okno::Nastaveni, [this] { otevriNastaveni(p->app, *hlavni); });
    spust("mnuNastaveni");
    auto* n = podokno<frmNastaveni>();
    ASSERT_TRUE(n);
    auto* text = prvek<QLineEdit>(n, "TextUpominky");
    EXPECT_EQ(text->text().toStdString(), nastaveni::vychoziTextUpominky);
    // Clicked into, the end of the text, the words added.
    QTest::mouseClick(text, Qt::LeftButton);
    klavesa(Qt::Key_End);
    // End has put the caret behind the text, so the words are appended; after the click alone it
    // would be where the mouse hit.
    pis(" Děkujeme.");
    QTest::mouseClick(prvek<QPushButton>(n, "cmdPouzit"), Qt::LeftButton);
    EXPECT_EQ(p->nastaveni.cti("TextUpominky").toStdString(), std::string(nastaveni::vychoziTextUpominky) + " Děkujeme.");
    QTest::mouseClick(prvek<QPushButton>(n, "cmdKonec"), Qt::LeftButton);
    // nactiCache refills p->mp from the stored settings, so the text for the printout is replaced
    // after it. The store and p->mp now hold different texts, and the expected line shows that the
    // document takes the one in p->mp.
    nastaveni::nactiCache(p->nastaveni, p->mp);
    p->mp.strTextUpominky = "prosíme o úhradu.";
    ASSERT_TRUE(postupny());
    const auto radky = vytiskni(DruhVyzvy::Upominka);
    EXPECT_TRUE(obsahuje(radky, {"     Vážení,", "     prosíme o úhradu.", ""}));
}

TEST_F(VyzvaTest, UnderParagraph1932TheNoticeClaimsWhatThePaymentsLeftAfterTheCostsAndTheInterest) {
    // The enumerator's number serves as the index of the radio button that postupny() clicks.
    ASSERT_TRUE(postupny(static_cast<int>(kalvion::Zapocteni::Par1932Odst1)));
    // A payment goes to the costs, then the interest, then the principal: 50 000 − 1 200 − 2
    // 898,63 = 45 901,37, which leaves 154 098,63. On that, 76 days bring 3 689,92, taken from the
    // 100 000, and 57 788,55 remains; the last 62 days add 1 128,86. The days run from the
    // previous payment here: 46 + 76 + 62 = 184.
    const auto radky = vytiskni(DruhVyzvy::Predzalobni);
    // The compensation and the interest to each payment were paid first; the principal bears interest on.
    EXPECT_TRUE(obsahuje(radky, tvrde({
                             "     1. Neuhrazená faktura č. 2025001 splatná 31.7.2025 na částku 200~000,00~Kč",
                             "        nezaplacená jistina                                                  57~788,55~Kč",
                             "        úrok z prodlení do 31.1.2026                                          1~128,86~Kč",
                         })));
    EXPECT_TRUE(obsahuje(radky, tvrde({"     Celkem k úhradě ke dni 31.1.2026                                        58~917,41~Kč"})));
    EXPECT_TRUE(obsahuje(radky, tvrde({
                             "     Úhrady započteny: § 1932 odst. 1 o. z.",
                             "      Datum              Úhrada   Dnů         Úrok  Na náklady     Na úrok    Na jistinu      Jistina Úrok zbývá",
                             "      15.9.2025       50~000,00    46     2~898,63    1~200,00    2~898,63     45~901,37   154~098,63       0,00",
                             "      30.11.2025     100~000,00    76     3~689,92        0,00    3~689,92     96~310,08    57~788,55       0,00",
                             "      31.1.2026          ke dni    62     1~128,86        0,00        0,00          0,00    57~788,55   1~128,86",
                         })));
}

TEST_F(VyzvaTest, TheBatchsPartialPaymentsOfAnInvoiceAreItsStatement) {
    // The payments of an invoice share one field, quoted because the semicolon between them is
    // also the one between the fields. zaplaceno stays empty, as 50 000 of the invoice is still
    // open.
    importuj(zapis("uhrady.csv", "oznaceni;castka;splatnost;zaplaceno;uhrady\r\n"
                                 "2025001;200000;31.7.2025;;\"15.9.2025: 50000; 30.11.2025: 100000\"\r\n"));
    ASSERT_EQ(okno->model().pocetFaktur(), 1) << (zpravy().empty() ? std::string() : zpravy().back());
    spust("mnuUpominka");
    Vyplneni v;
    v.naklady = false;
    vypln(DruhVyzvy::Upominka, v);
    tisk(vyzva(DruhVyzvy::Upominka));
    ASSERT_EQ(p->sluzby.tisky.size(), 1u);
    const auto radky = radkyTisku();
    EXPECT_TRUE(obsahuje(radky, tvrde({
                             "     2025001         31.7.2025     200~000,00      50~000,00       7~467,13",
                         })));
    EXPECT_TRUE(obsahuje(radky, tvrde({"     Celkem k úhradě ke dni 31.1.2026                                        57~467,13~Kč"})));
}

TEST_F(VyzvaTest, WhatTheDocumentWillClaimFollowsTheCalculationChangedMeanwhile) {
    auto* o = postupny();
    ASSERT_TRUE(o);
    // The document's window stays open while the calculation behind it changes. The first reading
    // of the summary gives the state to compare with: 200 000 − 150 000 = 50 000.
    alt(Qt::Key_U);
    auto* u = vyzva(DruhVyzvy::Upominka);
    ASSERT_TRUE(u);
    auto* souhrn = prvek<QLabel>(u, "lblSouhrn");
    EXPECT_TRUE(souhrn->text().contains(QString::fromStdString(tvrde("(jistina 50~000,00~Kč,")))) << souhrn->text().toStdString();
    // Another payment typed in the calculation's window, then back in the document's.
    auto* uhrada = prvek<QLineEdit>(o, "txtData(1)");
    QTest::mouseClick(uhrada, Qt::LeftButton);
    uhrada->clear();
    napis(uhrada, "7000");
    napisDatum(prvek<PoleDatumu>(o, "dtpZaplaceni"), QDate(2026, 1, 15));
    QTest::mouseClick(prvek<QPushButton>(o, "cmdPridat"), Qt::LeftButton);
    // Without the third payment recorded there would be no change to look for, so the test ends
    // here if it is missing.
    ASSERT_EQ(o->vypocet().uhrady().size(), 3u);
    // The summary is read again after a click in the document's window, as when a user returns to
    // it: 50 000 − 7 000 leaves 43 000 of principal.
    QTest::mouseClick(souhrn, Qt::LeftButton);
    EXPECT_TRUE(souhrn->text().contains(QString::fromStdString(tvrde("(jistina 43~000,00~Kč,")))) << souhrn->text().toStdString();
    zavri(u);
}

TEST_F(VyzvaTest, TheAccountAndItsCodeOnlyWhereTheyCanBePaid) {
    struct Pripad {
        const char* banka;
        const char* castka;
        std::vector<std::string> platba; // the lines after the deadline
        bool kod;
    };
    // An account given as an IBAN with blanks is printed as it stands and still gets a code. 20
    // 000 000 is over the limit of 9 999 999,99, so the account is printed with a line that says
    // why the code is missing. The expected lines follow the deadline directly, so a stray line
    // between them would fail too.
    const Pripad pripady[] = {
        {"CZ65 0800 0000 1920 0014 5399", "200000",
         {"     Úhradu proveďte na číslo účtu", "     CZ65 0800 0000 1920 0014 5399", "     Variabilní symbol 2025001"}, true},
        // The first-run text in place of the account: nothing to pay to.
        {"Číslo účtu a kód banky", "200000", {"", "     Praha, dne 1.2.2026"}, false},
        {"19-2000145399/0800", "20000000",
         {"     Úhradu proveďte na číslo účtu", "     19-2000145399/0800", "     Variabilní symbol 2025001",
          "     QR Platba nelze pro částku nad 9 999 999,99 Kč"},
         false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.banka);
        p->mp.strBanka = c.banka;
        // Paid after the statement day: the principal is still owed on it.
        ASSERT_TRUE(jednotlivy(c.castka, {2026, 2, 1}));
        p->sluzby.tisky.clear();
        Vyplneni v;
        v.naklady = false;
        const auto radky = vytiskni(DruhVyzvy::Upominka, v);
        std::vector<std::string> blok = {"     Lhůta k úhradě: do 8.2.2026", ""};
        blok.insert(blok.end(), c.platba.begin(), c.platba.end());
        EXPECT_TRUE(obsahuje(radky, blok));
        ASSERT_EQ(p->sluzby.tisky.size(), 1u);
        EXPECT_EQ(p->sluzby.tisky[0].qr.size(), c.kod ? 1u : 0u);
        // The window is closed so that the next round fills a new one and podokno cannot find the
        // old one.
        QTest::mouseClick(prvek<QPushButton>(podokno<frmJednotlivy>(), "cmdKonec"), Qt::LeftButton);
    }
}

TEST_F(VyzvaTest, ADocumentOfAClosedCalculationIsNotPrinted) {
    auto* j = jednotlivy();
    ASSERT_TRUE(j);
    alt(Qt::Key_U);
    auto* u = vyzva(DruhVyzvy::Upominka);
    ASSERT_TRUE(u);
    QTest::mouseClick(prvek<QPushButton>(j, "cmdKonec"), Qt::LeftButton);
    // Qt holds back a deleteLater() until control returns to the event loop, and the test does not
    // return to it here. Sending the posted deletions makes sure that the calculation's window is
    // destroyed, not merely hidden, before the document is asked to print.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(podokno<frmJednotlivy>());
    // The document outlives its calculation: it has to say so and print nothing instead of
    // reaching for the destroyed window.
    tisk(u);
    EXPECT_EQ(zpravy(), std::vector<std::string>{"Okno výpočtu bylo zavřeno, nelze tisknout"});
    EXPECT_TRUE(p->sluzby.tisky.empty());
    zavri(u);
}

TEST_F(VyzvaTest, TheWorkedExampleUnderEachOrderFromTheProgressiveAndTheBatchWindow) {
    struct Pripad {
        int zapocteni;
        // The state the box must end in, unlike Vyplneni::naklady, which says whether Space is
        // pressed; the loop turns the one into the other.
        bool naklady;
        const char* radek;   // the reminder's line of the receivable
        const char* celkem;  // the reminder's and the notice's total
        const char* bezi;    // the notice: the principal that bears interest on
    };
    // Orders 0 and 2 leave the same principal, yet their interest differs by 0,01. Under 0 it is
    // rounded for each paid part: 724,66 + 3 843,84 + 2 898,63 = 7 467,13. Under 2 the sum is that
    // of the falling balance, 200 000 for 46 days, 150 000 for 76 and 50 000 for 62: 2 898,63 + 3
    // 591,78 + 976,71 = 7 467,12. Under 1 the first payment has covered the compensation, so its
    // column is empty.
    const Pripad pripady[] = {
        {0, true, "     2025001         31.7.2025     200~000,00      50~000,00       7~467,13      1~200,00",
         "58~667,13", "        a dále od 1.2.2026 do zaplacení úrok z prodlení 11,5~%"},
        {1, true, "     2025001         31.7.2025     200~000,00      57~788,55       1~128,86",
         "58~917,41", "        a dále od 1.2.2026 do zaplacení úrok z prodlení 11,5~%"},
        {2, false, "     2025001         31.7.2025     200~000,00      50~000,00       7~467,12",
         "57~467,12", "        a dále od 1.2.2026 do zaplacení úrok z prodlení 11,5~%"},
    };
    for (bool hromadne : {false, true})
        for (const auto& c : pripady) {
            SCOPED_TRACE(::testing::Message() << (hromadne ? "batch " : "progressive ") << c.zapocteni);
            QWidget* okno_ = nullptr;
            if (hromadne) {
                importuj(zapis("uhrady.csv", "oznaceni;castka;splatnost;zaplaceno;uhrady\r\n"
                                             "2025001;200000;31.7.2025;;\"15.9.2025: 50000; 30.11.2025: 100000\"\r\n"));
                auto* volba = prvek<QRadioButton>(okno, u"optZapocteni(%1)"_s.arg(c.zapocteni));
                QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(8, volba->height() / 2));
                ASSERT_TRUE(volba->isChecked());
                okno_ = okno;
            } else {
                okno_ = postupny(c.zapocteni);
                ASSERT_TRUE(okno_);
            }
            for (DruhVyzvy druh : {DruhVyzvy::Upominka, DruhVyzvy::Predzalobni}) {
                p->sluzby.tisky.clear();
                // The document is made for the active calculation, so its window is activated
                // again for each one. okno_ is the content; its parent is the subwindow that the
                // area knows.
                hlavni->oblast()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(okno_->parentWidget()));
                if (hromadne) spust(druh == DruhVyzvy::Upominka ? "mnuUpominka" : "mnuPredzalobniVyzva");
                else {
                    prvek(okno_, "txtData(1)")->setFocus();
                    alt(druh == DruhVyzvy::Upominka ? Qt::Key_U : Qt::Key_L);
                }
                auto* o = vyzva(druh);
                ASSERT_TRUE(o);
                Vyplneni v;
                // An exclusive or: Space is pressed only where the box differs from the wanted
                // state, as an earlier document may have left it ticked. The consumer is ticked
                // for order 2 alone, where no compensation is claimed, since the two together
                // would be refused.
                v.naklady = c.naklady != prvek<QCheckBox>(o, "chkNaklady")->isChecked();
                v.spotrebitel = (c.zapocteni == 2) != prvek<QCheckBox>(o, "chkSpotrebitel")->isChecked();
                vypln(druh, v);
                tisk(o);
                ASSERT_EQ(p->sluzby.tisky.size(), 1u) << (zpravy().empty() ? std::string() : zpravy().back());
                const auto radky = radkyTisku();
                // The amount is joined in before tvrde runs, so the "~" behind it is replaced as
                // well. Reminder and notice have to state the same total; the line checked after
                // it is the one that differs.
                EXPECT_TRUE(obsahuje(radky, {tvrde(std::string("     Celkem k úhradě ke dni 31.1.2026                                        ") +
                                                   c.celkem + "~Kč")}));
                EXPECT_TRUE(obsahuje(radky, {tvrde(druh == DruhVyzvy::Upominka ? c.radek : c.bezi)}));
                // The PDFs are made just when the variable is set. The name carries the window,
                // the document and the order, so the twelve of them do not overwrite one another.
                if (qEnvironmentVariableIsSet("KALVION_FAKTURY_PDF"))
                    vytiskniDoPdf(p->sluzby.tisky[0], QString(u"%1-%2-%3"_s)
                                                          .arg(hromadne ? u"hromadny"_s : u"postupny"_s)
                                                          .arg(druh == DruhVyzvy::Upominka ? u"upominka"_s : u"vyzva"_s)
                                                          .arg(c.zapocteni));
                zavri(o);
            }
            // The progressive window is closed because postupny() opens and fills one for each
            // case; the batch window belongs to the fixture and stays open.
            if (!hromadne) QTest::mouseClick(prvek<QPushButton>(okno_, "cmdKonec"), Qt::LeftButton);
        }
}
