/*
 * Drives the main window by the routes a user has (menu actions, the button bar, shortcuts, access
 * keys and F1) and checks what comes of it. Apart from one test that builds its own windows, the
 * tests share the fixture's window hlavni and its surroundings p. Results are read from the
 * window's widgets and from what p->sluzby recorded: messages, help topics, started programs and
 * clipboard writes. Widgets and actions are found by object name, so renaming one in the program
 * breaks the tests. Records and the flags in p->mp carry over from step to step within a test, so
 * the expected counts depend on the order of the steps.
 */
#include "OknoTest.h"
#include "frmAbout.h"
#include "frmHistory.h"
#include "frmMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QtTest/QTest>

#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

// Printing and invoicing refuse with this same text, so the refusal test expects it six times
// over.
const std::string neniDokoncen = "Výpočet ještě není dokončen, nelze tisknout";

// A calculation window that only counts print requests and hands out a constant report, so a test
// can tell which command reached it. The main window is given its address, so it has to be signed
// off before it goes out of scope.
struct FalesnyVypocet : VypocetniOkno {
    void spustTiskVypoctu() override { ++tisku; }
    // The line ends and tabs matter: the copy test compares the clipboard with this text character
    // for character.
    QString textReportu() const override { return "Podklady pro výpočet úroku z prodlení\r\n\tPočet dnů prodlení:\t30\r\n"; }
    void zavri() override {}
    PodkladyFaktury podkladyFaktury() override { return {}; }
    int tisku = 0;
};

struct HlavniOknoTest : OknoTest {
    // Gives null for an unknown name; a test that may meet one asserts before it uses the result.
    QAction* akce(const char* jmeno) { return hlavni->findChild<QAction*>(jmeno); }
    QToolButton* tlacitko(int i) { return hlavni->findChild<QToolButton*>(QString("cmdMenu(%1)").arg(i)); }
    // The cast works for capital letters and digits only, whose Qt::Key values equal their
    // character codes: 'V' is 0x56, which is Key_V, while a small 'v' would be 0x76 and no letter
    // key.
    void klavesa(QWidget* w, char k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(w, static_cast<Qt::Key>(k), m);
    }
};

} // namespace

TEST_F(HlavniOknoTest, MenuTableWithAccessKeysShortcutsAndHelpTopics) {
    // A tema of 0 also matches an action without the property, because an unset QVariant converts
    // to 0.
    struct Polozka { const char* jmeno; const char* text; const char* zkratka; int tema; };
    const Polozka polozky[] = {
        {"mnuJednotlivyVypocet", "&Jednotlivý výpočet", "Ctrl+J", 70},
        {"mnuPostupnyVypocet", "&Postupný výpočet", "Ctrl+P", 80},
        {"mnuNastaveni", "&Nastavení programu", "Ctrl+N", 90},
        {"mnuTiskVypoctu", "&Tisk výpočtu", "Ctrl+V", 100},
        {"mnuVystavitFakturu", "&Vystavit fakturu", "Ctrl+F", 110},
        {"mnuKopirovat", "&Kopírovat výpočet do schránky", "Ctrl+C", 100},
        {"mnuKalkulacka", "&Kalkulačka", "", 0},
        {"mnuPoznamky", "&Zápisník", "", 0},
        {"mnuObsah", "&Obsah", "F1", 0},
        {"mnuOProgramu", "O &programu", "", 0},
        {"mnuNaseStranky", "Naše www stránky", "", 0},
        {"mnuVersionHistory", "Historie verzí", "", 50},
        {"mnuKonecProgramu", "&Konec programu", "Ctrl+K", 0},
    };
    for (const auto& x : polozky) {
        QAction* a = akce(x.jmeno);
        ASSERT_TRUE(a) << x.jmeno;
        EXPECT_EQ(a->text(), QString::fromUtf8(x.text)) << x.jmeno;
        // An empty zkratka makes an empty key sequence, so those rows demand that the action has
        // no shortcut at all.
        EXPECT_EQ(a->shortcut(), QKeySequence(x.zkratka)) << x.jmeno;
        EXPECT_EQ(a->property("helpContextId").toInt(), x.tema) << x.jmeno;
    }
    QStringList tituly;
    for (QAction* a : hlavni->menuBar()->actions()) tituly << a->text();
    // The comparison covers the order of the menus and the access key marked by each ampersand,
    // not just the words.
    EXPECT_EQ(tituly, QStringList({"&Výpočty", "&Zpracování", "&Ostatní", "&Nápověda", "&Konec"}));
    EXPECT_EQ(hlavni->findChild<QMenu*>("mnuVypocty")->property("helpContextId").toInt(), 60);
    EXPECT_EQ(hlavni->findChild<QMenu*>("mnuZpracovani")->property("helpContextId").toInt(), 100);
    EXPECT_EQ(hlavni->windowTitle(), "Kalvion");
}

TEST_F(HlavniOknoTest, ButtonBarStatusLineAndDisabledCommandsOfWindowsNotYetBuilt) {
    const char* popisky[] = {"Jednotlivý výpočet", "Postupný výpočet", "Tisk výpočtu",
                             "Faktura",            "Nastavení",        "Konec programu"};
    // A button and its caption share the index: cmdMenu(3) belongs with lblMenu(3), "Faktura".
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(tlacitko(i));
        EXPECT_FALSE(tlacitko(i)->icon().isNull()) << i;
        EXPECT_EQ(hlavni->findChild<QLabel*>(QString("lblMenu(%1)").arg(i))->text(), QString::fromUtf8(popisky[i]));
    }
    EXPECT_EQ(hlavni->findChild<QLabel*>("lblMSG")->text(), "Připraven");
    EXPECT_EQ(hlavni->findChild<QLabel*>("lblDatum")->text(), "15.3.2026   9:30:05");
    // Nothing has been set to open these windows yet, so both the menu item and its button are
    // disabled. The invoice button stays enabled, since that command answers with a message of its
    // own.
    EXPECT_FALSE(akce("mnuJednotlivyVypocet")->isEnabled());
    EXPECT_FALSE(tlacitko(0)->isEnabled());
    EXPECT_FALSE(tlacitko(4)->isEnabled());
    EXPECT_TRUE(tlacitko(3)->isEnabled());
    int otevreno = 0;
    // Setting the opener enables the command by every route; the click and Ctrl+J then call it
    // once each, which makes 2.
    hlavni->setOtvirac(frmMenu::Okno::Jednotlivy, [&] { ++otevreno; });
    EXPECT_TRUE(tlacitko(0)->isEnabled());
    QTest::mouseClick(tlacitko(0), Qt::LeftButton);
    klavesa(hlavni.get(), 'J');
    EXPECT_EQ(otevreno, 2);
    // Opening the window alone must not count as a finished calculation.
    EXPECT_FALSE(p->mp.blnVypocteno);
}

TEST_F(HlavniOknoTest, TheWindowWithItsStatusLineFitsAScreenScaledUpTwice) {
    // 1920 × 1080 at the scale 2 leaves 960 × 540, less the desktop's frame and panel.
    const QSize plocha(944, 492);
    hlavni->resize(plocha);
    QApplication::processEvents();
    // A widget cannot be resized below its minimum size, so this fails as soon as the contents
    // demand more than 944 × 492.
    EXPECT_EQ(hlavni->size(), plocha);
    auto* stav = hlavni->findChild<QWidget*>("picSTB");
    ASSERT_TRUE(stav);
    EXPECT_TRUE(stav->isVisible());
    EXPECT_LE(stav->geometry().bottom(), hlavni->rect().bottom());
    // The button bar scrolls to its last button.
    auto* konec = hlavni->findChild<QWidget*>("cmdMenu(5)");
    ASSERT_TRUE(konec);
    // The mapped point lies just under the button. It has to start below the top of the status
    // line, or the scrolling checked next would prove nothing.
    EXPECT_GT(konec->mapTo(hlavni.get(), QPoint(0, konec->height())).y(), stav->geometry().top())
        << "the bar is taller than its room here";
    auto* svitek = hlavni->findChild<QScrollArea*>("scrPodklad");
    ASSERT_TRUE(svitek);
    svitek->ensureWidgetVisible(konec);
    EXPECT_LE(konec->mapTo(hlavni.get(), QPoint(0, konec->height())).y(), stav->geometry().top());
}

TEST_F(HlavniOknoTest, TheStatusLinesClockFollowsTheTime) {
    auto* hodiny = hlavni->findChild<QLabel*>("lblDatum");
    ASSERT_TRUE(hodiny);
    EXPECT_EQ(hodiny->text(), "15.3.2026   9:30:05");
    // A second later, and past midnight into the next day.
    p->sluzby.cas = QTime(9, 30, 6);
    // Nothing tells the window that the time has moved; the wait lasts until its own refresh reads
    // the new time.
    POCKEJ_NA(hodiny->text() == "15.3.2026   9:30:06");
    p->sluzby.dnesek = QDate(2026, 3, 16);
    // No events run between setting the date and the time, so the label cannot show the new date
    // with the old hour. The hour has no leading zero, the minutes and seconds do.
    p->sluzby.cas = QTime(0, 0, 1);
    POCKEJ_NA(hodiny->text() == "16.3.2026   0:00:01");
}

TEST_F(HlavniOknoTest, PrintInvoiceAndCopyBeforeAnyCalculationRefuse) {
    // Printing is tried from the menu, the button and the shortcut, then invoicing in the same
    // three ways, then copying once: seven messages in this order.
    akce("mnuTiskVypoctu")->trigger();
    QTest::mouseClick(tlacitko(2), Qt::LeftButton);
    klavesa(hlavni.get(), 'V');
    akce("mnuVystavitFakturu")->trigger();
    QTest::mouseClick(tlacitko(3), Qt::LeftButton);
    klavesa(hlavni.get(), 'F');
    klavesa(hlavni.get(), 'C');
    const std::vector<std::string> cekane = {neniDokoncen, neniDokoncen, neniDokoncen, neniDokoncen,
                                             neniDokoncen, neniDokoncen, "Zadání nelze kopírovat, není úplné"};
    // The sizes must agree before the loop, which indexes both lists.
    ASSERT_EQ(p->sluzby.zpravy.size(), cekane.size());
    for (std::size_t i = 0; i < cekane.size(); ++i) {
        EXPECT_EQ(p->sluzby.zpravy[i].text, cekane[i]);
        EXPECT_EQ(p->sluzby.zpravy[i].ikona, kalvion::Ikona::Kriticka);
    }
    // Counting the writes also catches a refused copy that would have put an empty text on the
    // clipboard.
    EXPECT_EQ(p->sluzby.zapisuDoSchranky, 0);
}

TEST_F(HlavniOknoTest, MenuShortcutsWinOverATextBoxWithTheFocus) {
    FalesnyVypocet vypocet;
    hlavni->prihlasVypocet(true, &vypocet);
    auto* pole = new QLineEdit("1500");
    hlavni->zobrazPodokno(pole);
    pole->setFocus();
    QApplication::processEvents();
    // Without the focus in the box, the keys below would say nothing about which side wins.
    ASSERT_TRUE(pole->hasFocus());
    // Both a signed-on window and a finished calculation are set up here, so that the commands act
    // instead of refusing.
    p->mp.blnVypocteno = true;
    p->mp.blnJednotlivy = true;

    // With "1500" selected the box has something of its own to copy, so finding the report in the
    // clipboard shows that the menu command took the key.
    pole->selectAll();
    klavesa(pole, 'C');
    EXPECT_EQ(p->sluzby.schranka, vypocet.textReportu());
    // A box the user types into pastes, as in every program; one that only shows prints.
    QGuiApplication::clipboard()->setText(QStringLiteral("2500"));
    // The whole text is still selected, so the paste replaces "1500" instead of adding to it.
    klavesa(pole, 'V');
    EXPECT_EQ(vypocet.tisku, 0);
    EXPECT_EQ(pole->text(), "2500");
    // The same key in the same box now goes to the menu: the print count rises from 0 to 1.
    pole->setReadOnly(true);
    klavesa(pole, 'V');
    EXPECT_EQ(vypocet.tisku, 1);
    EXPECT_EQ(pole->text(), "2500") << "the box's own paste must not run";
    EXPECT_TRUE(p->sluzby.zpravy.empty());

    // A closed calculation window: the commands refuse again.
    hlavni->odhlasVypocet(&vypocet);
    p->mp.blnVypocteno = false;
    klavesa(pole, 'C');
    ASSERT_EQ(p->sluzby.zpravy.size(), 1u);
    EXPECT_EQ(p->sluzby.zpravy[0].text, "Zadání nelze kopírovat, není úplné");
}

TEST_F(HlavniOknoTest, CalculatorNotepadAndTheWebPage) {
    akce("mnuKalkulacka")->trigger();
    akce("mnuPoznamky")->trigger();
    EXPECT_TRUE(p->sluzby.zpravy.empty());
    // From here on starting a program fails. The first round succeeded silently, so both messages
    // come from the second.
    p->sluzby.programyJsou = false;
    akce("mnuKalkulacka")->trigger();
    akce("mnuPoznamky")->trigger();
    ASSERT_EQ(p->sluzby.zpravy.size(), 2u);
    EXPECT_EQ(p->sluzby.zpravy[0].text, "Program Kalkulačka nebyl nalezen");
    EXPECT_EQ(p->sluzby.zpravy[1].text, "Program Poznámkový blok nebyl nalezen");
    using P = Sluzby::Program;
    // Failed starts are recorded too, which is why two rounds of two programs give four entries.
    EXPECT_EQ(p->sluzby.programy, (std::vector<P>{P::Kalkulacka, P::Editor, P::Kalkulacka, P::Editor}));
    akce("mnuNaseStranky")->trigger();
    EXPECT_EQ(p->sluzby.adresy, QStringList{"https://www.kalvion.cz/"});
}

TEST_F(HlavniOknoTest, HelpContentsAndItsOwnMessage) {
    QTest::keyClick(hlavni.get(), Qt::Key_F1);
    ASSERT_EQ(p->sluzby.napovedy.size(), 1u);
    EXPECT_EQ(p->sluzby.napovedy[0].first, QString(KALVION_BUILD_DIR) + "/KALVION.qch");
    EXPECT_EQ(p->sluzby.napovedy[0].second, 0);
    // When the help cannot be shown, the window has to say so in a message; the earlier F1 left
    // none.
    p->sluzby.napovedaJde = false;
    akce("mnuObsah")->trigger();
    ASSERT_EQ(p->sluzby.zpravy.size(), 1u);
    EXPECT_EQ(p->sluzby.zpravy[0].text,
              "Na tomto počítači není instalován program pro zobrazení nápovědy v novém formátu.\r\n"
              "Použijte prosím program z instalačního CD");
}

// Plain joining of the folder, a slash and the name would give "//KALVION.qch" for a program at
// the root, so the root is tried beside an ordinary folder.
TEST(HlavniOkno, HelpFileAtTheRootGetsASingleSeparator) {
    for (auto [slozka, soubor] : {std::pair{"/", "/KALVION.qch"}, std::pair{"/opt/kalvion", "/opt/kalvion/KALVION.qch"}}) {
        Prostredi p(slozka);
        frmMenu okno(p.app);
        EXPECT_EQ(okno.helpFile(), soubor);
        okno.mnuObsah_Click();
        EXPECT_EQ(p.sluzby.napovedy.back().first, soubor);
    }
}

TEST_F(HlavniOknoTest, HintsStayUntilTheMouseMovesOverTheFreeArea) {
    hlavni->zobrazNapovedu("Zadejte dlužnou částku");
    EXPECT_EQ(hlavni->textMsg(), "Zadejte dlužnou částku");
    QWidget* plocha = hlavni->oblast()->viewport();
    // A move with no button held is what brings the default text back. sendEvent delivers it at
    // once, so the label can be checked without waiting.
    QMouseEvent pohyb(QEvent::MouseMove, QPointF(50, 50), plocha->mapToGlobal(QPointF(50, 50)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plocha, &pohyb);
    EXPECT_EQ(hlavni->textMsg(), "Připraven");
}

TEST_F(HlavniOknoTest, AboutBoxAndVersionHistoryOpenFromTheMenu) {
    akce("mnuOProgramu")->trigger();
    auto* about = hlavni->findChild<frmAbout*>("frmAbout");
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    about->close();
    akce("mnuVersionHistory")->trigger();
    auto* historie = hlavni->findChild<frmHistory*>("frmHistory");
    ASSERT_TRUE(historie);
    // The one subwindow is the history, so the about box has left none in the area.
    ASSERT_EQ(hlavni->oblast()->subWindowList().size(), 1);
    EXPECT_EQ(hlavni->oblast()->subWindowList()[0]->widget(), historie);
    EXPECT_EQ(hlavni->oblast()->subWindowList()[0]->pos(), QPoint(0, 0));
    EXPECT_TRUE(p->sluzby.zpravy.empty());
}

TEST_F(HlavniOknoTest, ExitClosesTheHelpWindowsAndTheChildWindows) {
    akce("mnuVersionHistory")->trigger();
    QPointer<frmHistory> historie = hlavni->findChild<frmHistory*>("frmHistory");
    ASSERT_TRUE(historie);
    // The fixture gives up its ownership because the window now deletes itself on closing; a
    // unique_ptr still holding it would delete it a second time. The QPointers turn null once
    // their objects are gone.
    QPointer<frmMenu> menu = hlavni.release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QTest::mouseClick(menu->findChild<QToolButton*>("cmdMenu(5)"), Qt::LeftButton);
    // Deletion on close is deferred to the event loop, so it has to be waited for.
    POCKEJ_NA(!menu);
    EXPECT_FALSE(historie);
    EXPECT_EQ(p->sluzby.zavreniNapovedy, 1);
}

namespace {
QMenu* menu(frmMenu& okno, const char* jmeno) { return okno.findChild<QMenu*>(jmeno); }
} // namespace

TEST_F(HlavniOknoTest, F1OpensTheTopicOfTheHighlightedMenuItemOrOfTheFocusedWindow) {
    hlavni->setFocus();
    QTest::keyClick(hlavni.get(), Qt::Key_F1);
    ASSERT_EQ(p->sluzby.napovedy.size(), 1u);
    EXPECT_EQ(p->sluzby.napovedy.back().second, 0) << "no window: the contents";

    // A highlighted item gives its topic; an item without one gives its menu's.
    const std::tuple<const char*, const char*, int> polozky[] = {
        {"mnuZpracovani", "mnuTiskVypoctu", 100}, {"mnuZpracovani", "mnuVystavitFakturu", 110},
        {"mnuNapoveda", "mnuVersionHistory", 50},
        {"mnuVypocty", nullptr, 60},              {"mnuZpracovani", nullptr, 100},
        {"mnuNapoveda", "mnuOProgramu", 0}};
    // A row without an item opens the menu with nothing highlighted in it, and F1 then has to give
    // the topic of the menu itself.
    for (auto [nabidka, polozka, tema] : polozky) {
        QMenu* m = menu(*hlavni, nabidka);
        // Activating the title in the menu bar opens the popup; the item is then only highlighted,
        // not triggered.
        hlavni->menuBar()->setActiveAction(m->menuAction());
        ASSERT_EQ(QApplication::activePopupWidget(), m) << nabidka;
        if (polozka) m->setActiveAction(akce(polozka));
        QTest::keyClick(m, Qt::Key_F1);
        EXPECT_EQ(p->sluzby.napovedy.back().second, tema) << nabidka << " " << (polozka ? polozka : "");
        EXPECT_FALSE(QApplication::activePopupWidget()) << "the menu closes for the help";
    }

    // In the version history, wherever the focus is in it: topic 50.
    akce("mnuVersionHistory")->trigger();
    auto* historie = hlavni->findChild<frmHistory*>("frmHistory");
    ASSERT_TRUE(historie);
    for (const char* prvek : {"txtHistory", "cmdTisk"}) {
        auto* w = historie->findChild<QWidget*>(prvek);
        w->setFocus();
        const auto pred = p->sluzby.napovedy.size();
        QTest::keyClick(w, Qt::Key_F1);
        // The count has to grow on each pass, or the 50 recorded for the first control would
        // satisfy the check for the second.
        ASSERT_EQ(p->sluzby.napovedy.size(), pred + 1) << prvek;
        EXPECT_EQ(p->sluzby.napovedy.back().second, 50) << prvek;
    }
    EXPECT_EQ(p->sluzby.dialogu, 0) << "F1 on the print button is no typed key";
    EXPECT_EQ(p->sluzby.napovedy.back().first, hlavni->helpFile());

    // The history window is still open with the focus in it, yet this command gives topic 0 and
    // not 50.
    akce("mnuObsah")->trigger();
    EXPECT_EQ(p->sluzby.napovedy.back().second, 0) << "the menu item itself shows the contents";
}

TEST_F(HlavniOknoTest, TheActiveChildWindowsAccessKeysWinAndTheMenusStayReachable) {
    akce("mnuVersionHistory")->trigger();
    QPointer<frmHistory> historie = hlavni->findChild<frmHistory*>("frmHistory");
    ASSERT_TRUE(historie);
    auto* text = historie->findChild<QWidget*>("txtHistory");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_T, Qt::AltModifier);
    QTest::qWait(200); // the button's animated click
    EXPECT_EQ(p->sluzby.dialogu, 1) << "Alt+T presses \"&Tisk\"";
    EXPECT_FALSE(QApplication::activePopupWidget());

    // Alt+O has no button in the window: the "&Ostatní" menu opens.
    QTest::keyClick(text, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menu(*hlavni, "mnuOstatni"));
    // An open popup would take the next keys, so each is closed before the test goes on.
    QApplication::activePopupWidget()->close();

    // F10 opens the first menu, from which the keyboard reaches every other.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), menu(*hlavni, "mnuVypocty"));
    QApplication::activePopupWidget()->close();

    text->setFocus();
    QTest::keyClick(text, Qt::Key_K, Qt::AltModifier);
    QTest::qWait(200);
    // Delivers any deletion still pending, so that the QPointer can be checked right away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(historie) << "Alt+K presses \"&Konec\" of the window, not the \"&Konec\" menu";
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_TRUE(hlavni->isVisible());

    // Without a child window the menu bar has the access keys.
    QApplication::setActiveWindow(hlavni.get());
    hlavni->setFocus();
    QTest::keyClick(hlavni.get(), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menu(*hlavni, "mnuKonec"));
    QApplication::activePopupWidget()->close();
}

TEST_F(HlavniOknoTest, TheMainWindowOpensWithinTheScreenAndKeepsItsSizeAndPlaceBetweenRuns) {
    const QRect plocha = hlavni->screen()->availableGeometry();
    EXPECT_TRUE(plocha.contains(hlavni->geometry())) << "an empty store: the default size cut to the screen";
    EXPECT_LE(hlavni->width(), 1024);

    hlavni->setGeometry(plocha.left() + 30, plocha.top() + 20, 700, 560);
    // The geometry is read back, since the window may not get exactly what was asked for.
    const QRect zvolena = hlavni->geometry();
    // The chosen size must differ from the default, or the next window could match it without
    // restoring anything.
    ASSERT_NE(zvolena.size(), QSize(1024, 720));
    hlavni->close();
    // Closing is what writes the geometry to the store; the next window reads it from the same p.
    ASSERT_TRUE(p->nastaveni.hodnoty.count("HlavniOkno"));
    hlavni = std::make_unique<frmMenu>(p->app);
    EXPECT_EQ(hlavni->geometry(), zvolena);
    hlavni->close();

    // A size kept from a larger screen (or a smaller scale) gives way to the default.
    {
        // This widget is never shown. It only yields a geometry in Qt's own format, twice the
        // screen in each direction, stored as Base64 text.
        QWidget velke;
        velke.setGeometry(0, 0, plocha.width() * 2, plocha.height() * 2);
        p->nastaveni.hodnoty["HlavniOkno"] = QString::fromLatin1(velke.saveGeometry().toBase64());
    }
    hlavni = std::make_unique<frmMenu>(p->app);
    EXPECT_TRUE(plocha.contains(hlavni->geometry()));
}

TEST_F(HlavniOknoTest, TheVersionHistoryShowsItsWidestLineAndFitsTheArea) {
    hlavni->resize(1400, 900);
    spust("mnuVersionHistory");
    auto* historie = podokno<frmHistory>();
    ASSERT_TRUE(historie);
    auto* text = prvek<QPlainTextEdit>(historie, "txtHistory");
    QStringList radky = text->toPlainText().split('\n');
    // The longest line is picked by its number of characters; its width in pixels is measured
    // afterwards with the font of the box.
    const auto nejdelsi = std::max_element(radky.begin(), radky.end(), [](auto& a, auto& b) { return a.size() < b.size(); });
    ASSERT_GT(nejdelsi->size(), 70) << "the shipped history has long lines";
    EXPECT_GE(text->viewport()->width(), QFontMetrics(text->font()).horizontalAdvance(*nejdelsi));
    EXPECT_GT(text->viewport()->height(), QFontMetrics(text->font()).lineSpacing() * 20);
    historie->close();
    // The first history window must be really gone before the next is opened, so that the lookup
    // below finds the new one.
    zavriPodokno(historie);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    hlavni->resize(500, 400);
    spust("mnuVersionHistory");
    // The frame around the form is measured, because its title bar and borders have to fit the
    // area as well.
    auto* ramec = qobject_cast<QMdiSubWindow*>(podokno<frmHistory>()->parentWidget());
    ASSERT_TRUE(ramec);
    EXPECT_LE(ramec->width(), hlavni->oblast()->viewport()->width());
    EXPECT_LE(ramec->height(), hlavni->oblast()->viewport()->height());
}
