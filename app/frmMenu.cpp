#include "frmMenu.h"

#include "Adresy.h"
#include "Klavesy.h"
#include "Ikony.h"
#include "QtTexty.h"
#include "Nastaveni.h"
#include "OknoVypoctu.h"
#include "Podokno.h"
#include "QtCasovace.h"
#include "QtRegional.h"
#include "Sluzby.h"
#include "SouborVypoctu.h"
#include "TextForms.h"
#include "Uschova.h"
#include "frmAbout.h"
#include "frmHistory.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QGuiApplication>
#include <QMenuBar>
#include <QAbstractButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
const char* const nelzeKopirovat = "Zadání nelze kopírovat, není úplné";
const char* const bezKalkulacky = "Program Kalkulačka nebyl nalezen";
const char* const bezEditoru = "Program Poznámkový blok nebyl nalezen";
const char* const bezNapovedy = "Na tomto počítači není instalován program pro zobrazení nápovědy v novém formátu.\r\n"
                                "Použijte prosím program z instalačního CD";
const char* const modul = "frmMenu";
// The main window's size and place, kept in the settings between runs.
const char* const klicOkna = "HlavniOkno";
// The last calculations' files, one a line (a file name with a line break is not listed).
const char* const klicPoslednich = "PosledniVypocty";

// The help topics of the child windows by their names, as their "Nápověda" buttons ask for them.
int temaOkna(const QString& jmeno) {
    static const std::pair<const char*, int> temata[] = {
        {"frmHistory", 50}, {"frmJednotlivy", 70}, {"frmPostupny", 80}, {"frmNastaveni", 90}, {"frmFaktura", 110},
        {"frmHromadny", 130}, {"frmUpominka", temaUpominky}, {"frmPredzalobniVyzva", temaPredzalobniVyzvy}};
    for (auto [okno, tema] : temata)
        if (jmeno == QLatin1String(okno)) return tema;
    return 0;
}
} // namespace

frmMenu::frmMenu(Aplikace& app, kalvion::TimerService* casovace) : app_(app) {
    setObjectName("frmMenu");
    MDIForm_Load();
    qApp->installEventFilter(this);
    if (!casovace) {
        vlastniCasovace_ = std::make_unique<QtCasovace>(this);
        casovace = vlastniCasovace_.get();
    }
    uschova_ = std::make_unique<UschovaPrace>(
        app_, *casovace, [this] { return dokumenty(); }, [this](kalvion::dokument::Druh d) { return oknoVypoctu(d); });
}

frmMenu::~frmMenu() {
    uschova_.reset();
    qApp->removeEventFilter(this);
    // The child windows go first, while they can still sign off from this window.
    delete centralWidget();
    mdi_ = nullptr;
}

void frmMenu::MDIForm_Load() {
    kalvion::zachytChyby(app_.sluzby, "MDIForm_Load", modul, [&] {
        setWindowTitle(u"Kalvion"_s);
        setWindowIcon(ikona(app_.slozkaProgramu, "kalvion"));
        postavMenu();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        helpFile_ = souborNapovedy(app_.slozkaProgramu);

        auto* stred = new QWidget(this);
        auto* lay = new QHBoxLayout(stred);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        postavTlacitka();
        // The button bar scrolls on a screen too low for it, so that the window and its
        // status line stay within the screen at any scale.
        auto* svitek = new QScrollArea(stred);
        svitek->setObjectName("scrPodklad");
        svitek->setFrameShape(QFrame::NoFrame);
        svitek->setFocusPolicy(Qt::NoFocus);
        svitek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        svitek->setWidgetResizable(true);
        svitek->setWidget(findChild<QWidget*>(u"picPodklad"_s));
        svitek->setFixedWidth(svitek->widget()->width() + svitek->verticalScrollBar()->sizeHint().width());
        lay->addWidget(svitek);
        obnovPovoleni();
        mdi_ = new QMdiArea(stred);
        mdi_->setObjectName("mdiArea");
        mdi_->setBackground(QColor(0x80, 0x90, 0xa0));
        // On a small or scaled-up screen a window of designed size may stand out of the
        // area: the area scrolls, so that its buttons stay in reach.
        mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi_->viewport()->setMouseTracking(true);
        mdi_->viewport()->installEventFilter(this);
        connect(mdi_, &QMdiArea::subWindowActivated, this, &frmMenu::podoknoAktivovano);
        lay->addWidget(mdi_, 1);
        setCentralWidget(stred);

        auto* picSTB = statusBar();
        picSTB->setObjectName("picSTB");
        picSTB->setSizeGripEnabled(true);
        lblMSG_ = new QLabel(picSTB);
        lblMSG_->setObjectName("lblMSG");
        lblMSG_->setTextFormat(Qt::PlainText);
        lblDatum_ = new QLabel(picSTB);
        lblDatum_->setObjectName("lblDatum");
        lblDatum_->setTextFormat(Qt::PlainText);
        picSTB->addWidget(lblMSG_, 1);
        picSTB->addPermanentWidget(lblDatum_);
        ukazCas();
        // The clock follows the time: a second's beat, each showing the clock as it is.
        auto* tmrCas = new QTimer(this);
        tmrCas->setObjectName("tmrCas");
        connect(tmrCas, &QTimer::timeout, this, &frmMenu::ukazCas);
        tmrCas->start(1000);
        lblMSG_->setText(textPripraven);
        nastaveni::nactiCache(app_.nastaveni, app_.mp);
        app_.mp.blnVypocteno = false;
        umistiOkno();
        QApplication::restoreOverrideCursor();
        SetHelpFile();
    });
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void frmMenu::ukazCas() {
    const QTime t = app_.sluzby.ted();
    lblDatum_->setText(QString::fromStdString(kalvion::textDatum(naDatum(app_.sluzby.dnes()), app_.rs) + "   " +
                                              kalvion::textCasu(t.hour(), t.minute(), t.second(), app_.rs)));
}

void frmMenu::nastaveniZmenena() {
    if (!mdi_) return;
    for (QMdiSubWindow* s : mdi_->subWindowList())
        if (auto* okno = dynamic_cast<SledujeNastaveni*>(s->widget())) okno->prevezmiNastaveni();
}

void frmMenu::umistiOkno() {
    // The size and place of the last run; else 1024 × 720, both within the screen's free
    // area (a screen scaled up may have less room than that).
    QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect plocha = obrazovka ? obrazovka->availableGeometry() : QRect(0, 0, 1024, 720);
    const QByteArray ulozene = QByteArray::fromBase64(app_.nastaveni.cti(QString::fromLatin1(klicOkna)).toLatin1());
    if (!ulozene.isEmpty() && restoreGeometry(ulozene) && plocha.contains(geometry())) return;
    // Room for the frame the desktop puts around the window.
    const QSize ramec(16, 48);
    resize(QSize(1024, 720).boundedTo(plocha.size() - ramec));
    move(plocha.topLeft());
}

void frmMenu::SetHelpFile() {
    kalvion::zachytChyby(app_.sluzby, "SetHelpFile", modul, [&] { helpFile_ = souborNapovedy(app_.slozkaProgramu); });
}

QAction* frmMenu::akce(QMenu* menu, const char* jmeno, const char* text, const QKeySequence& zkratka, int tema,
                       void (frmMenu::*prikaz)()) {
    auto* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(jmeno);
    if (!zkratka.isEmpty()) a->setShortcut(zkratka);
    if (tema) a->setProperty("helpContextId", tema);
    connect(a, &QAction::triggered, this, [this, prikaz] { (this->*prikaz)(); });
    return a;
}

void frmMenu::postavMenu() {
    auto* mb = menuBar();
    auto menu = [&](const char* jmeno, const char* text, int tema) {
        auto* m = mb->addMenu(QString::fromUtf8(text));
        m->setObjectName(jmeno);
        m->menuAction()->setObjectName(jmeno);
        if (tema) m->setProperty("helpContextId", tema);
        return m;
    };
    auto cara = [](QMenu* m, const char* jmeno) { m->addSeparator()->setObjectName(jmeno); };

    auto* vypocty = menu("mnuVypocty", "&Výpočty", 60);
    akceOken_[0] = akce(vypocty, "mnuJednotlivyVypocet", "&Jednotlivý výpočet", QKeySequence(u"Ctrl+J"_s), 70,
                        &frmMenu::mnuJednotlivyVypocet_Click);
    akceOken_[1] = akce(vypocty, "mnuPostupnyVypocet", "&Postupný výpočet", QKeySequence(u"Ctrl+P"_s), 80,
                        &frmMenu::mnuPostupnyVypocet_Click);
    akceOken_[4] = akce(vypocty, "mnuHromadnyVypocet", "&Hromadný výpočet", QKeySequence(u"Ctrl+H"_s), 130,
                        &frmMenu::mnuHromadnyVypocet_Click);
    cara(vypocty, "mnuCaraSouboru");
    akce(vypocty, "mnuOtevritVypocet", "&Otevřít výpočet…", QKeySequence(u"Ctrl+O"_s), 60, &frmMenu::mnuOtevritVypocet_Click);
    akce(vypocty, "mnuUlozitVypocet", "&Uložit výpočet", QKeySequence(u"Ctrl+S"_s), 60, &frmMenu::mnuUlozitVypocet_Click);
    for (int i = 0; i < pocetPoslednich; ++i) {
        auto* a = vypocty->addAction(QString());
        a->setObjectName(u"mnuPosledniVypocet(%1)"_s.arg(i));
        a->setProperty("helpContextId", 60);
        a->setVisible(false);
        // The whole path as the item's hint, where every hint of the program goes.
        connect(a, &QAction::hovered, this, [this, i] {
            if (i < posledni_.size()) zobrazNapovedu(posledni_[i]);
        });
        connect(a, &QAction::triggered, this, [this, i] {
            kalvion::zachytChyby(app_.sluzby, "mnuPosledniVypocet_Click", modul, [&] {
                if (i < posledni_.size()) otevriVypocet(posledni_[i]);
            });
        });
        akcePoslednich_[i] = a;
    }
    posledni_ = app_.nastaveni.cti(QString::fromLatin1(klicPoslednich)).split(u'\n', Qt::SkipEmptyParts).mid(0, pocetPoslednich);
    obnovPosledni();
    cara(vypocty, "mnucara");
    akceOken_[2] = akce(vypocty, "mnuNastaveni", "&Nastavení programu", QKeySequence(u"Ctrl+N"_s), 90,
                        &frmMenu::mnuNastaveni_Click);

    auto* zpracovani = menu("mnuZpracovani", "&Zpracování", 100);
    akce(zpracovani, "mnuTiskVypoctu", "&Tisk výpočtu", QKeySequence(u"Ctrl+V"_s), 100, &frmMenu::mnuTiskVypoctu_Click);
    akceOken_[3] = akce(zpracovani, "mnuVystavitFakturu", "&Vystavit fakturu", QKeySequence(u"Ctrl+F"_s), 110,
                        &frmMenu::mnuVystavitFakturu_Click);
    akce(zpracovani, "mnuKopirovat", "&Kopírovat výpočet do schránky", QKeySequence(u"Ctrl+C"_s), 100,
         &frmMenu::mnuKopirovat_Click);
    cara(zpracovani, "mnuCaraVyzvy");
    akce(zpracovani, "mnuUpominka", "&Upomínka…", {}, temaUpominky, &frmMenu::mnuUpominka_Click);
    akce(zpracovani, "mnuPredzalobniVyzva", "&Předžalobní výzva…", {}, temaPredzalobniVyzvy,
         &frmMenu::mnuPredzalobniVyzva_Click);

    auto* ostatni = menu("mnuOstatni", "&Ostatní", 0);
    akce(ostatni, "mnuKalkulacka", "&Kalkulačka", {}, 0, &frmMenu::mnuKalkulacka_Click);
    akce(ostatni, "mnuPoznamky", "&Zápisník", {}, 0, &frmMenu::mnuPoznamky_Click);

    auto* napoveda = menu("mnuNapoveda", "&Nápověda", 0);
    akce(napoveda, "mnuObsah", "&Obsah", QKeySequence(Qt::Key_F1), 0, &frmMenu::mnuObsah_Click);
    cara(napoveda, "mnuCaraNapoveda");
    akce(napoveda, "mnuOProgramu", "O &programu", {}, 0, &frmMenu::mnuOProgramu_Click);
    cara(napoveda, "mnucaradalsi");
    akce(napoveda, "mnuNaseStranky", "Naše www stránky", {}, 0, &frmMenu::mnuNaseStranky_Click);
    akce(napoveda, "mnuVersionHistory", "Historie verzí", {}, 50, &frmMenu::mnuVersionHistory_Click);

    auto* konec = menu("mnuKonec", "&Konec", 0);
    akce(konec, "mnuKonecProgramu", "&Konec programu", QKeySequence(u"Ctrl+K"_s), 0, &frmMenu::mnuKonecProgramu_Click);
    obnovPovoleni();
}

void frmMenu::postavTlacitka() {
    auto* picPodklad = new QWidget(this);
    picPodklad->setObjectName("picPodklad");
    picPodklad->setAutoFillBackground(true);
    picPodklad->setFixedWidth(112);
    auto* lay = new QVBoxLayout(picPodklad);
    lay->setContentsMargins(6, 10, 6, 10);
    lay->setSpacing(2);
    const std::pair<const char*, const char*> tlacitka[] = {
        {"jednotlivy", "Jednotlivý výpočet"}, {"postupny", "Postupný výpočet"}, {"tisk", "Tisk výpočtu"},
        {"faktura", "Faktura"},               {"nastaveni", "Nastavení"},      {"konec", "Konec programu"},
        {"hromadny", "Hromadný výpočet"}};
    // The batch calculation's button stands with the other calculations, after the progressive one.
    const int poradi[] = {0, 1, 6, 2, 3, 4, 5};
    for (int i : poradi) {
        auto* b = new QToolButton(picPodklad);
        b->setObjectName(u"cmdMenu(%1)"_s.arg(i));
        b->setIcon(ikona(app_.slozkaProgramu, tlacitka[i].first));
        b->setIconSize(QSize(40, 40));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(tlacitka[i].second));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { cmdMenu_Click(i); });
        cmdMenu_[i] = b;
        auto* l = new QLabel(QString::fromUtf8(tlacitka[i].second), picPodklad);
        l->setObjectName(u"lblMenu(%1)"_s.arg(i));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        // Measured for the bar's scrolling before the program's filter of labels is in place.
        l->setTextFormat(Qt::PlainText);
        lay->addWidget(b, 0, Qt::AlignHCenter);
        lay->addWidget(l);
        lay->addSpacing(8);
    }
    lay->addStretch(1);
}

void frmMenu::setOtvirac(Okno okno, std::function<void()> otevri) {
    otvirace_[static_cast<int>(okno)] = std::move(otevri);
    obnovPovoleni();
}

void frmMenu::obnovPovoleni() {
    // Until a window's own subsystem is built in, its command stays visible and disabled.
    for (int i = 0; i < 5; ++i) {
        const bool je = static_cast<bool>(otvirace_[i]);
        // The invoice command answers without a calculation even before its window exists.
        const bool povolit = je || i == static_cast<int>(Okno::Faktura);
        if (akceOken_[i]) akceOken_[i]->setEnabled(povolit);
    }
    const int tlacitko[5] = {0, 1, 4, 3, 6};
    for (int i = 0; i < 5; ++i)
        if (cmdMenu_[tlacitko[i]]) cmdMenu_[tlacitko[i]]->setEnabled(akceOken_[i] && akceOken_[i]->isEnabled());
}

void frmMenu::cmdMenu_Click(int i) {
    // The dispatch has no trap of its own: each command reports its own failures.
    switch (i) {
    case 0: mnuJednotlivyVypocet_Click(); break;
    case 1: mnuPostupnyVypocet_Click(); break;
    case 2: mnuTiskVypoctu_Click(); break;
    case 3: mnuVystavitFakturu_Click(); break;
    case 4: mnuNastaveni_Click(); break;
    case 5: mnuKonecProgramu_Click(); break;
    case 6: mnuHromadnyVypocet_Click(); break;
    }
}

void frmMenu::zobrazNapovedu(const QString& hint) {
    if (lblMSG_) lblMSG_->setText(hint);
}

QString frmMenu::textMsg() const { return lblMSG_ ? lblMSG_->text() : QString(); }

void frmMenu::zobrazPodokno(QWidget* okno) {
    QMdiSubWindow* sub = nullptr;
    for (auto* s : mdi_->subWindowList())
        if (s->widget() == okno) sub = s;
    if (!sub) {
        // The window's help topic, for F1 wherever the focus is in it.
        if (int tema = temaOkna(okno->objectName())) okno->setProperty("helpContextId", tema);
        sub = mdi_->addSubWindow(okno);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowIcon(windowIcon());
        sub->adjustSize();
        // A window larger than the area is cut to it and scrolls in its frame, so its
        // buttons stay in reach and its fields keep their size.
        sub->resize(sub->size().boundedTo(mdi_->viewport()->size()));
        sub->move(0, 0);
        SvitekPodokna::nasad(sub);
    }
    okno->show();
    sub->show();
    mdi_->setActiveSubWindow(sub);
    sub->raise();
    okno->activateWindow();
}

void frmMenu::prihlasVypocet(bool jednotlivy, VypocetniOkno* okno) {
    (jednotlivy ? jednotlivy_ : postupny_) = okno;
}

void frmMenu::odhlasVypocet(VypocetniOkno* okno) {
    if (jednotlivy_ == okno) jednotlivy_ = nullptr;
    if (postupny_ == okno) postupny_ = nullptr;
    if (hromadny_ && static_cast<VypocetniOkno*>(hromadny_) == okno) {
        hromadny_ = nullptr;
        hromadnyAktivni_ = false;
    }
}

void frmMenu::podoknoAktivovano(QMdiSubWindow* okno) {
    if (auto* z = okno ? qobject_cast<ZakladVypoctu*>(okno->widget()) : nullptr) posledniDokument_ = z;
    // The invoice and the settings leave the choice as it was: the commands go on acting
    // on the calculation the user came from.
    auto* vypocet = okno ? dynamic_cast<VypocetniOkno*>(okno->widget()) : nullptr;
    if (vypocet) hromadnyAktivni_ = hromadny_ && vypocet == static_cast<VypocetniOkno*>(hromadny_);
}

void frmMenu::zavriVypocet(bool jednotlivy) {
    if (VypocetniOkno* okno = jednotlivy ? jednotlivy_ : postupny_) okno->zavri();
}

void frmMenu::mnuJednotlivyVypocet_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuJednotlivyVypocet_Click", modul, [&] {
        // The progressive window gives way to this one: its unsaved work is asked about first.
        if (otvirace_[0] && (jednotlivy_ || pustVypocet(postupny_))) otvirace_[0]();
    });
}

void frmMenu::mnuPostupnyVypocet_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuPostupnyVypocet_Click", modul, [&] {
        if (otvirace_[1] && (postupny_ || pustVypocet(jednotlivy_))) otvirace_[1]();
    });
}

bool frmMenu::pustVypocet(VypocetniOkno* okno) {
    auto* z = dynamic_cast<ZakladVypoctu*>(okno);
    return !z || z->pustZmeny();
}

std::vector<ZakladVypoctu*> frmMenu::dokumenty() const {
    std::vector<ZakladVypoctu*> okna;
    if (!mdi_) return okna;
    for (QMdiSubWindow* s : mdi_->subWindowList())
        if (auto* z = qobject_cast<ZakladVypoctu*>(s->widget())) okna.push_back(z);
    return okna;
}

ZakladVypoctu* frmMenu::aktivniDokument() const {
    // The calculation window activated last; the invoice and the settings leave the choice.
    const auto okna = dokumenty();
    for (ZakladVypoctu* z : okna)
        if (z == posledniDokument_) return z;
    return okna.size() == 1 ? okna.front() : nullptr;
}

ZakladVypoctu* frmMenu::oknoVypoctu(kalvion::dokument::Druh druh) {
    using kalvion::dokument::Druh;
    // The window of that kind starts afresh, and the single and progressive windows are
    // open one at a time: each that gives way asks about its changes first.
    auto ustoupi = [druh](const ZakladVypoctu* z) {
        return z->druhVypoctu() == druh || (druh != Druh::Hromadny && z->druhVypoctu() != Druh::Hromadny);
    };
    for (ZakladVypoctu* z : dokumenty()) {
        if (!ustoupi(z)) continue;
        if (!z->pustZmeny()) return nullptr;
        z->zavri();
    }
    for (ZakladVypoctu* z : dokumenty())
        if (ustoupi(z)) return nullptr;
    const int i = druh == Druh::Jednotlivy ? 0 : druh == Druh::Postupny ? 1 : 4;
    if (!otvirace_[i]) return nullptr;
    otvirace_[i]();
    VypocetniOkno* okno = druh == Druh::Jednotlivy ? jednotlivy_
                          : druh == Druh::Postupny ? postupny_
                                                   : static_cast<VypocetniOkno*>(hromadny_);
    return dynamic_cast<ZakladVypoctu*>(okno);
}

void frmMenu::mnuOtevritVypocet_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuOtevritVypocet_Click", modul, [&] {
        const ZakladVypoctu* z = aktivniDokument();
        const QString slozka = z && !z->soubor().isEmpty()
                                   ? QFileInfo(z->soubor()).absolutePath()
                                   : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (const auto soubor = app_.sluzby.dialogSouboru(false, slozka, filtrVypoctu)) otevriVypocet(*soubor);
    });
}

void frmMenu::otevriVypocet(const QString& cesta) {
    kalvion::dokument::Dokument d;
    try {
        d = ctiVypocet(cesta);
    } catch (const kalvion::dokument::Chyba& e) {
        // The file stays as it is: no window takes it for its own, so nothing saves over it.
        app_.sluzby.zprava("Soubor " + cesta.toStdString() + " nelze načíst: " + e.what(), kalvion::Ikona::Kriticka);
        return;
    } catch (const kalvion::RuntimeError& e) {
        // A file gone since it was listed leaves the list.
        if (e.number() == kalvion::chyba::SouborNenalezen && posledni_.removeAll(cesta) > 0) {
            app_.nastaveni.zapis(QString::fromLatin1(klicPoslednich), posledni_.join(u'\n'));
            obnovPosledni();
        }
        throw;
    }
    ZakladVypoctu* okno = oknoVypoctu(kalvion::dokument::druh(d));
    if (!okno) return;
    okno->otevriDokument(d, QFileInfo(cesta).absoluteFilePath(), false);
    souborVypoctu(cesta);
}

void frmMenu::mnuUlozitVypocet_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuUlozitVypocet_Click", modul, [&] {
        if (ZakladVypoctu* okno = aktivniDokument()) okno->uloz();
        else app_.sluzby.zprava("Není otevřen žádný výpočet k uložení", kalvion::Ikona::Kriticka);
    });
}

void frmMenu::souborVypoctu(const QString& cesta) {
    const QString soubor = QFileInfo(cesta).absoluteFilePath();
    if (soubor.contains(u'\n')) return;
    posledni_.removeAll(soubor);
    posledni_.prepend(soubor);
    posledni_ = posledni_.mid(0, pocetPoslednich);
    obnovPosledni();
    kalvion::zachytChyby(app_.sluzby, "souborVypoctu", modul, [&] {
        app_.nastaveni.zapis(QString::fromLatin1(klicPoslednich), posledni_.join(u'\n'));
    });
}

void frmMenu::obnovPosledni() {
    for (int i = 0; i < pocetPoslednich; ++i) {
        QAction* a = akcePoslednich_[i];
        if (!a) continue;
        a->setVisible(i < posledni_.size());
        if (i >= posledni_.size()) continue;
        QString jmeno = QFileInfo(posledni_[i]).fileName();
        jmeno.replace(u'&', u"&&"_s);
        a->setText(u"&%1 %2"_s.arg(i + 1).arg(jmeno));
    }
}

void frmMenu::mnuHromadnyVypocet_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuHromadnyVypocet_Click", modul, [&] {
        if (otvirace_[4]) otvirace_[4]();
    });
}

void frmMenu::mnuNastaveni_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuNastaveni_Click", modul, [&] {
        if (otvirace_[2]) otvirace_[2]();
    });
}

void frmMenu::mnuTiskVypoctu_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuTiskVypoctu_Click", modul, [&] {
        if (HromadneOkno* hromadny = aktivniHromadny()) {
            if (!hromadny->maVysledek()) app_.sluzby.zprava(textNeniDokoncen, kalvion::Ikona::Kriticka);
            else hromadny->spustTiskVypoctu();
            return;
        }
        if (!app_.mp.blnVypocteno) {
            app_.sluzby.zprava(textNeniDokoncen, kalvion::Ikona::Kriticka);
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        VypocetniOkno* okno = app_.mp.blnJednotlivy ? jednotlivy_ : postupny_;
        if (okno) okno->spustTiskVypoctu();
        QApplication::restoreOverrideCursor();
    });
}

void frmMenu::mnuVystavitFakturu_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuVystavitFakturu_Click", modul, [&] {
        if (HromadneOkno* hromadny = aktivniHromadny()) {
            hromadny->vystavFakturu();
            return;
        }
        if (!app_.mp.blnVypocteno) {
            app_.sluzby.zprava(textNeniDokoncen, kalvion::Ikona::Kriticka);
            return;
        }
        if (otvirace_[3]) otvirace_[3]();
    });
}

void frmMenu::mnuUpominka_Click() { vyzva(kalvion::DruhVyzvy::Upominka, "mnuUpominka_Click"); }

void frmMenu::mnuPredzalobniVyzva_Click() { vyzva(kalvion::DruhVyzvy::Predzalobni, "mnuPredzalobniVyzva_Click"); }

void frmMenu::vyzva(kalvion::DruhVyzvy druh, const char* procedura) {
    kalvion::zachytChyby(app_.sluzby, procedura, modul, [&] {
        // The batch while it is the window worked in last, else the open calculation window.
        VypocetniOkno* zdroj = aktivniHromadny();
        if (!zdroj) zdroj = jednotlivy_ ? jednotlivy_ : postupny_;
        if (!zdroj) zdroj = hromadny_;
        if (!zdroj) {
            app_.sluzby.zprava(textNeniDokoncen, kalvion::Ikona::Kriticka);
            return;
        }
        vystavVyzvu(*zdroj, druh);
    });
}

void frmMenu::vystavVyzvu(VypocetniOkno& zdroj, kalvion::DruhVyzvy druh) {
    if (otevriVyzvu_) otevriVyzvu_(zdroj, druh);
}

void frmMenu::mnuKopirovat_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuKopirovat_Click", modul, [&] {
        if (HromadneOkno* hromadny = aktivniHromadny()) {
            if (!hromadny->maVysledek()) app_.sluzby.zprava(nelzeKopirovat, kalvion::Ikona::Kriticka);
            else app_.sluzby.doSchranky(hromadny->textReportu());
            return;
        }
        if (!app_.mp.blnVypocteno) {
            app_.sluzby.zprava(nelzeKopirovat, kalvion::Ikona::Kriticka);
            return;
        }
        VypocetniOkno* okno = app_.mp.blnJednotlivy ? jednotlivy_ : postupny_;
        if (okno) app_.sluzby.doSchranky(okno->textSchranky());
    });
}

void frmMenu::mnuKalkulacka_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuKalkulacka_Click", modul, [&] {
        if (!app_.sluzby.spustProgram(Sluzby::Program::Kalkulacka)) app_.sluzby.zprava(bezKalkulacky, kalvion::Ikona::Kriticka);
        else QCoreApplication::processEvents();
    });
}

void frmMenu::mnuPoznamky_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuPoznamky_Click", modul, [&] {
        if (!app_.sluzby.spustProgram(Sluzby::Program::Editor)) app_.sluzby.zprava(bezEditoru, kalvion::Ikona::Kriticka);
    });
}

void frmMenu::mnuObsah_Click() {
    // The help command has its own message instead of the standard one.
    bool ok = false;
    try {
        ok = app_.sluzby.napoveda(helpFile_, 0);
    } catch (...) {
        ok = false;
    }
    if (!ok) app_.sluzby.zprava(bezNapovedy, kalvion::Ikona::Kriticka);
}

void frmMenu::mnuOProgramu_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuOProgramu_Click", modul, [&] {
        if (about_) {
            about_->raise();
            about_->activateWindow();
            return;
        }
        about_ = new frmAbout(app_, *this, this);
        about_->Form_Load();
    });
}

void frmMenu::mnuNaseStranky_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuNaseStranky_Click", modul, [&] { app_.sluzby.otevriAdresu(q(adresy::web)); });
}

void frmMenu::mnuVersionHistory_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuVersionHistory_Click", modul, [&] {
        // A window whose opening failed was never shown: it gives way to a new opening.
        if (historie_ && historie_->isVisible()) {
            zobrazPodokno(historie_);
            return;
        }
        delete historie_;
        historie_ = new frmHistory(app_, *this);
        historie_->Form_Load();
    });
}

void frmMenu::mnuKonecProgramu_Click() {
    kalvion::zachytChyby(app_.sluzby, "mnuKonecProgramu_Click", modul, [&] { close(); });
}

void frmMenu::closeEvent(QCloseEvent* e) {
    // The settings not stored yet are asked about first: "Storno" leaves everything open.
    for (QMdiSubWindow* s : mdi_->subWindowList())
        if (auto* okno = dynamic_cast<PtaSeNaZmeny*>(s->widget()); okno && !okno->pustZmeny()) {
            e->ignore();
            return;
        }
    // Then the unsaved calculations. Their work goes with the program into its kept copy,
    // offered back at the next start; one that cannot be kept is asked about, and "Storno"
    // keeps the program running with nothing closed.
    const auto okna = dokumenty();
    for (ZakladVypoctu* z : okna) {
        if (!z->zmeneno()) continue;
        if (uschova_ && uschova_->uschovej(*z)) z->ponechUschovu();
        else if (!z->pustZmeny()) {
            for (ZakladVypoctu* jine : okna) jine->ponechUschovu(false);
            e->ignore();
            return;
        }
    }
    kalvion::zachytChyby(app_.sluzby, "MDIForm_QueryUnload", modul, [&] { app_.sluzby.zavriNapovedu(); });
    kalvion::zachytChyby(app_.sluzby, "MDIForm_Unload", modul, [&] {
        // The window's place is no data of the user's: unchanged it is not written, and a
        // store that cannot take it (the start-up has said so) is not worth a message.
        const QString klic = QString::fromLatin1(klicOkna), misto = QString::fromLatin1(saveGeometry().toBase64());
        if (misto != app_.nastaveni.cti(klic)) {
            try {
                app_.nastaveni.zapis(klic, misto);
            } catch (const kalvion::RuntimeError&) {
            }
        }
        // Closing the calculation windows discards their engines with them.
        mdi_->closeAllSubWindows();
    });
    e->accept();
}

bool frmMenu::eventFilter(QObject* o, QEvent* e) {
    // Every label of the program shows its text as text: a typed "<img src=…>" in a cell
    // that the status line quotes is no picture, and no markup changes what a line says.
    if (e->type() == QEvent::Polish)
        if (auto* popisek = qobject_cast<QLabel*>(o)) popisek->setTextFormat(Qt::PlainText);
    if (e->type() == QEvent::ShortcutOverride) {
        auto* w = qobject_cast<QWidget*>(o);
        auto* ke = static_cast<QKeyEvent*>(e);
        if (!w || !patriSem(w)) return QMainWindow::eventFilter(o, e);
        // A box that gives F1 a help topic of its own keeps that key.
        const bool vlastniF1 = w->property("vlastniNapoveda").toBool() && ke->key() == Qt::Key_F1;
        if (ke->key() == Qt::Key_F1 && ke->modifiers() == Qt::NoModifier && !vlastniF1) {
            spolkni(ke);
            napovedaKontextu();
            return true;
        }
        if (ke->key() == Qt::Key_F10 && ke->modifiers() == Qt::NoModifier && !QApplication::activePopupWidget()) {
            // The menus stay at hand from the keyboard when the child windows' access keys win.
            spolkni(ke);
            menuBar()->setActiveAction(menuBar()->actions().value(0));
            return true;
        }
        if (stiskniKlavesuPodokna(w, ke)) {
            spolkni(ke);
            return true;
        }
        // The menu's shortcuts win over a text box's own: Ctrl+C copies the report and
        // Ctrl+V prints, as the menu says; a field being edited keeps its own editing keys.
        if (w->window() == this && !vlastniF1 && !upravujePole(w, ke)) {
            const QKeySequence klavesy(ke->keyCombination());
            for (QAction* a : findChildren<QAction*>()) {
                if (!a->shortcut().isEmpty() && a->shortcut() == klavesy && a->isEnabled()) {
                    e->ignore();
                    return true;
                }
            }
        }
    } else if (e->type() == QEvent::KeyPress && spolknout_) {
        // The press whose shortcut stage was handled here reaches no box.
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->keyCombination() == *spolknout_) {
            spolknout_.reset();
            return true;
        }
        spolknout_.reset();
    } else if (e->type() == QEvent::MouseMove && mdi_ && o == mdi_->viewport()) {
        kalvion::zachytChyby(app_.sluzby, "MDIForm_MouseMove", modul, [&] { zobrazNapovedu(textPripraven); });
    }
    return QMainWindow::eventFilter(o, e);
}

void frmMenu::spolkni(QKeyEvent* ke) {
    ke->accept();
    spolknout_ = ke->keyCombination();
}

bool frmMenu::patriSem(const QWidget* w) const {
    for (const QObject* x = w; x; x = x->parent())
        if (x == this) return true;
    return false;
}

bool frmMenu::stiskniKlavesuPodokna(QWidget* w, const QKeyEvent* ke) {
    // With a child window active its own access keys win over the menu bar's: Alt+N is
    // its "&Nápověda" button, not the "&Nápověda" menu.
    if (!(ke->modifiers() & Qt::AltModifier) || QApplication::activePopupWidget() || !mdi_) return false;
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    if (!sub || !sub->widget() || (w != sub && !sub->isAncestorOf(w))) return false;
    const QKeySequence klavesy(ke->keyCombination());
    for (QWidget* prvek : sub->widget()->findChildren<QWidget*>()) {
        if (!prvek->isVisible() || !prvek->isEnabled()) continue;
        if (auto* tlacitko = qobject_cast<QAbstractButton*>(prvek)) {
            if (QKeySequence::mnemonic(tlacitko->text()) != klavesy) continue;
            tlacitko->setFocus(Qt::ShortcutFocusReason);
            tlacitko->animateClick();
            return true;
        }
        if (auto* popisek = qobject_cast<QLabel*>(prvek)) {
            if (!popisek->buddy() || QKeySequence::mnemonic(popisek->text()) != klavesy) continue;
            popisek->buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return false;
}

int frmMenu::temaKontextu() const {
    // The highlighted menu item, or its menu when the item has no topic of its own.
    auto tema = [](const QObject* x) { return x ? x->property("helpContextId").toInt() : 0; };
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        if (int t = tema(menu->activeAction())) return t;
        return tema(menu);
    }
    if (QAction* a = menuBar()->activeAction()) return tema(a->menu());
    // The window that holds the focus.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (int t = tema(w)) return t;
    return 0;
}

void frmMenu::napovedaKontextu() {
    const int tema = temaKontextu();
    while (QWidget* p = QApplication::activePopupWidget()) p->close();
    // The help command has its own message instead of the standard one.
    bool ok = false;
    try {
        ok = app_.sluzby.napoveda(helpFile_, tema);
    } catch (...) {
        ok = false;
    }
    if (!ok) app_.sluzby.zprava(bezNapovedy, kalvion::Ikona::Kriticka);
}
