/*
 * Shows and stores the program's settings on four pages: invoice texts with rounding, company
 * data, and the discount and repo rate tables. The text fields are registered in pole_ with their
 * key, default, reader and writer; Form_Load fills them and remembers the values in nactene_,
 * zmeny compares the two, and uloz writes the differences. The rounding and set-off choices go
 * round this path and are stored as soon as they are chosen. The rate pages show the rate files,
 * which an import replaces after the user's consent. Form_Load has to follow construction, which
 * leaves the text fields empty.
 */
#include "frmNastaveni.h"

#include "Adresy.h"
#include "Klavesy.h"
#include "Napovedy.h"
#include "Nastaveni.h"
#include "NovySouborSazeb.h"
#include "Numeric.h"
#include "Podokno.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "RateFiles.h"
#include "Rounding.h"
#include "Sluzby.h"
#include "TextForms.h"
#include "Ucet.h"
#include "ZakonnaSazba.h"
#include "ZapisSazeb.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

using namespace kalvion;

namespace {
const char* const modul = "frmNastaveni";
// The stored values of the rounding, matched by index with popisyZaok and the radio buttons: "Na
// 10 hal nahoru" is stored as "halere". Form_Load compares them letter by letter, so after a
// change here a value stored earlier would select no button.
const char* const rezimy[3] = {"NE", "halere", "koruny"};
const char* const popisyZaok[3] = {"Nezaokrouhlovat", "Na 10 hal nahoru", "Na korunu nahoru"};
// The index is the page's number throughout: in the button group, in the stacked layout, in
// stranky_ and in prvniPrvek_.
const char* const stranky[4] = {"Nastavení faktury", "Nastavení firmy", "Diskont ČNB", "Repo ČNB"};

// One company field: its label, the key it is stored under and the longest text it takes. Its
// position in polaFirmy is also its row on the page and its index in txtfields_.
struct PoleFirmy {
    const char* popis;
    const char* klic;
    int max;
};
const PoleFirmy polaFirmy[8] = {{"Název", "Nazev", 32},     {"Ulice", "Ulice", 32},
                                {"PSČ", "PSC", 6},          {"Obec", "Obec", 32},
                                {"IČO", "ICO", 10},         {"DIČ", "DIC", 16},
                                {"Bank. spoj.", "Banka", 75}, {"Obch. rejstřík", "Rejstrik", 75}};

// The position of "Banka" in polaFirmy. It has to move with that row, or the account's hint and
// verdict would attach to another field.
const int polickoBanky = 6;
const char* const tvaryUctu = "QR Platbu na fakturách dá číslo účtu s kódem banky (např. 19-2000145399/0800) nebo IBAN";

// What the account in the field gives the invoices, said as the user leaves it.
QString posudekUctu(const QString& text) {
    // A blank field is told apart first, so that a missing account is not reported as a wrong one.
    if (text.trimmed().isEmpty()) return u"Bez čísla účtu nebude na fakturách QR Platba"_s;
    if (ibanUctu(text.toStdString())) return u"Číslo účtu je v pořádku, faktury ponesou QR Platbu"_s;
    return u"Z tohoto čísla účtu QR Platba nebude: zadejte číslo účtu s kódem banky nebo IBAN"_s;
}

const char* const nacistZeSouboru = "Načíst ze souboru ČNB…";

// Below a rate table: which file is in use, then the page's two buttons.
QHBoxLayout* radekSouboru(QWidget* stranka, QLabel*& lblSoubor, const char* jmenoPopisu, QPushButton*& cmdNacist,
                          const char* jmenoTlacitka, QPushButton* cmdAktualizovat) {
    // Creates the label and the load button and hands them back through the reference parameters,
    // so the caller's members are set by this call. The update button must exist beforehand, as it
    // is only placed here. The row has no parent until the caller adds it to the page's layout.
    auto* radek = new QHBoxLayout;
    lblSoubor = new QLabel(stranka);
    lblSoubor->setObjectName(jmenoPopisu);
    lblSoubor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdNacist = new QPushButton(q(nacistZeSouboru), stranka);
    cmdNacist->setObjectName(jmenoTlacitka);
    radek->addWidget(lblSoubor, 1);
    radek->addWidget(cmdNacist);
    radek->addWidget(cmdAktualizovat);
    return radek;
}

// "Soubor: …" and, when the rows can be read, the first day of the newest one.
QString popisSouboru(const std::filesystem::path& cesta, std::optional<Date> nejnovejsi, const RegionalSettings& rs) {
    QString t = u"Soubor: "_s + q(cesta.string());
    if (nejnovejsi) t += u"\nNejnovější řádek: "_s + q(textDatum(*nejnovejsi, rs));
    return t;
}

// Compares all the rows instead of taking the last, so the order of the file does not matter; an
// empty file gives no date. The datum callback picks the day out of a row, which lets both kinds
// of file share the search.
template <class Radky, class Datum>
std::optional<Date> nejnovejsiRadek(const Radky& radky, Datum datum) {
    std::optional<Date> d;
    for (const auto& r : radky)
        if (!d || datum(r) > *d) d = datum(r);
    return d;
}

} // namespace

// The window is built hidden and without values; otevriNastaveni shows it and then has Form_Load
// fill it.
frmNastaveni::frmNastaveni(Aplikace& app, HlavniOkno& hlavni)
    : QWidget(hlavni.oblast()), app_(app), hlavni_(hlavni) {
    setObjectName("frmNastaveni");
    hide();
    postav();
}

// Builds the pages, connects the handlers and registers the text fields for storing. No setting is
// read here, so that a failure to read one is met in Form_Load, with the window complete.
void frmNastaveni::postav() {
    setWindowTitle(u"Nastavení programu Kalvion"_s);
    auto* lay = new QVBoxLayout(this);
    auto* fraTop = new QGroupBox(this);
    fraTop->setObjectName("fraTop");
    auto* horni = new QHBoxLayout(fraTop);
    skupinaStranek_ = new QButtonGroup(this);
    skupinaStranek_->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        optFramy_[i] = new QPushButton(q(stranky[i]), fraTop);
        optFramy_[i]->setObjectName(u"optFramy(%1)"_s.arg(i));
        optFramy_[i]->setCheckable(true);
        skupinaStranek_->addButton(optFramy_[i], i);
        horni->addWidget(optFramy_[i]);
    }
    lay->addWidget(fraTop);

    auto* stoh = new QStackedLayout;
    // The stacked layout numbers its widgets as they are added, so the pages have to be created in
    // the order 0 to 3 for its index to agree with the page button's.
    auto stranka = [&](int i, const char* jmeno, const char* titulek) {
        auto* g = new QGroupBox(q(titulek), this);
        g->setObjectName(jmeno);
        stranky_[i] = g;
        stoh->addWidget(g);
        return g;
    };

    // Page 0: the invoice texts and the rounding.
    auto* fraFaktura = stranka(0, "fraFaktura", "Penalizační faktura");
    auto* f0 = new QVBoxLayout(fraFaktura);
    auto* Frame3 = new QGroupBox(u"Zaokrouhlení částky penále"_s, fraFaktura);
    Frame3->setObjectName("Frame3");
    auto* f3 = new QHBoxLayout(Frame3);
    auto* skupinaZaok = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optZaok_[i] = new QRadioButton(q(popisyZaok[i]), Frame3);
        optZaok_[i]->setObjectName(u"optZaok(%1)"_s.arg(i));
        skupinaZaok->addButton(optZaok_[i], i);
        f3->addWidget(optZaok_[i]);
    }
    f0->addWidget(Frame3);
    auto* fraZapocteni = new QGroupBox(u"Započtení úhrad"_s, fraFaktura);
    fraZapocteni->setObjectName("fraZapocteni");
    auto* fz = new QHBoxLayout(fraZapocteni);
    auto* skupinaZapocteni = new QButtonGroup(this);
    // The button's index doubles as the value of Zapocteni and as the position in
    // hodnotyZapocteni, so all three have to keep the same order.
    for (int i = 0; i < 3; ++i) {
        optZapocteni_[i] = new QRadioButton(q(kalvion::textZapocteni(static_cast<kalvion::Zapocteni>(i))), fraZapocteni);
        optZapocteni_[i]->setObjectName(u"optZapocteni(%1)"_s.arg(i));
        skupinaZapocteni->addButton(optZapocteni_[i], i);
        fz->addWidget(optZapocteni_[i]);
        // Stored when chosen, as the rounding.
        connect(optZapocteni_[i], &QRadioButton::toggled, this, [this, i](bool zapnuto) {
            // A change of choice sends two signals, one from the button going off and one from the
            // button going on; only the latter stores.
            if (!zapnuto) return;
            zachytChyby(app_.sluzby, "optZapocteni_Click", modul, [&] {
                app_.nastaveni.zapis(q(nastaveni::klicZapocteni), q(nastaveni::hodnotyZapocteni[i]));
            });
        });
    }
    f0->addWidget(fraZapocteni);
    auto* Frame4 = new QGroupBox(u"Zde zadejte text penalizační faktury"_s, fraFaktura);
    Frame4->setObjectName("Frame4");
    auto* f4 = new QVBoxLayout(Frame4);
    Text1_ = new QLineEdit(Frame4);
    Text1_->setObjectName("Text1");
    Text1_->setMaxLength(65);
    f4->addWidget(Text1_);
    f0->addWidget(Frame4);
    auto* Frame5 = new QGroupBox(u"Zde zadejte dovětek faktury"_s, fraFaktura);
    Frame5->setObjectName("Frame5");
    auto* f5 = new QGridLayout(Frame5);
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::number(i + 1), Frame5);
        l->setObjectName(u"Label3(%1)"_s.arg(i));
        Text2_[i] = new QLineEdit(Frame5);
        Text2_[i]->setObjectName(u"Text2(%1)"_s.arg(i));
        Text2_[i]->setMaxLength(75);
        f5->addWidget(l, i, 0);
        f5->addWidget(Text2_[i], i, 1);
    }
    f0->addWidget(Frame5);
    auto* fraUpominka = new QGroupBox(u"Text upomínky"_s, fraFaktura);
    fraUpominka->setObjectName("fraUpominka");
    auto* fu = new QVBoxLayout(fraUpominka);
    TextUpominky_ = new QLineEdit(fraUpominka);
    TextUpominky_->setObjectName("TextUpominky");
    TextUpominky_->setMaxLength(600);
    fu->addWidget(TextUpominky_);
    f0->addWidget(fraUpominka);
    f0->addStretch(1);

    // Page 1: the company data.
    auto* fraFirma = stranka(1, "fraFirma", "Nastavení vaší firmy - údaje pro tisk penalizační faktury");
    auto* f1 = new QGridLayout(fraFirma);
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(q(polaFirmy[i].popis), fraFirma);
        l->setObjectName(u"lblPopis(%1)"_s.arg(i));
        txtfields_[i] = new QLineEdit(fraFirma);
        txtfields_[i]->setObjectName(u"txtfields(%1)"_s.arg(i));
        txtfields_[i]->setMaxLength(polaFirmy[i].max);
        f1->addWidget(l, i, 0);
        f1->addWidget(txtfields_[i], i, 1);
    }
    f1->setRowStretch(8, 1);

    // Page 2: the discount-rate history as four columns of one table.
    auto* fraCnb = stranka(2, "fraCnb", "Diskontní sazby ČNB");
    auto* f2 = new QVBoxLayout(fraCnb);
    auto* fraSazbyCnb = new QGroupBox(u"Diskontní sazby ČNB a úroky z prodlení"_s, fraCnb);
    fraSazbyCnb->setObjectName("fraSazbyCnb");
    auto* g2 = new QGridLayout(fraSazbyCnb);
    const char* sloupce[4] = {"Od", "Do", "Diskont", "Úrok z prodlení % p.a."};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(q(sloupce[i]), fraSazbyCnb);
        // The numbering of the labels runs on across the pages: 0 to 7 on the company page, 8 to
        // 11 here, 12 to 15 on the repo page.
        l->setObjectName(u"lblPopis(%1)"_s.arg(8 + i));
        lstCnb_[i] = new QListWidget(fraSazbyCnb);
        lstCnb_[i]->setObjectName(u"lstCnb(%1)"_s.arg(i));
        lstCnb_[i]->setMinimumHeight(240);
        g2->addWidget(l, 0, i);
        g2->addWidget(lstCnb_[i], 1, i);
    }
    // Ties each list to the other three, so that they select and scroll as one table. The signals
    // do not run in circles: a list already on the row, or a scroll bar already at the value,
    // reports no change. The links rely on all four lists having the same number of rows.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (i == j) continue;
            connect(lstCnb_[i], &QListWidget::currentRowChanged, lstCnb_[j], [this, j](int r) {
                zachytChyby(app_.sluzby, "lstCnb_Click", modul, [&] { lstCnb_[j]->setCurrentRow(r); });
            });
            connect(lstCnb_[i]->verticalScrollBar(), &QScrollBar::valueChanged, lstCnb_[j]->verticalScrollBar(),
                    &QScrollBar::setValue);
        }
    }
    f2->addWidget(fraSazbyCnb);
    cmdPridat_ = new QPushButton(u"&Aktualizovat"_s, fraCnb);
    cmdPridat_->setObjectName("cmdPridat");
    f2->addLayout(radekSouboru(fraCnb, lblSouborCnb_, "lblSouborCnb", cmdNacistCnb_, "cmdNacistCnb", cmdPridat_));

    // Page 3: the repo-rate history.
    auto* fraRepo = stranka(3, "fraRepo", "Repo sazby ČNB");
    auto* f3r = new QVBoxLayout(fraRepo);
    auto* fraRepoCNB = new QGroupBox(u"Repo sazby ČNB a úroky z prodlení po pololetích"_s, fraRepo);
    fraRepoCNB->setObjectName("fraRepoCNB");
    auto* g3 = new QGridLayout(fraRepoCNB);
    const char* sloupceRepo[4] = {"Od", "Repo sazba", "Úrok z prodlení % p.a.", "Zákonná sazba % p.a."};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(q(sloupceRepo[i]), fraRepoCNB);
        l->setObjectName(u"lblPopis(%1)"_s.arg(12 + i));
        g3->addWidget(l, 0, i);
    }
    lstRepo_ = new QListWidget(fraRepoCNB);
    lstRepo_->setObjectName("lstRepo");
    lstRepo_->setMinimumHeight(240);
    // One list lies under the first three headings, its rows holding three values parted by tabs;
    // the equal column stretch below keeps the headings roughly over them.
    g3->addWidget(lstRepo_, 1, 0, 1, 3);
    // The fixed statutory rate of a delay that begins in the row's half-year, row by
    // row beside the half-year table.
    lstZakonna_ = new QListWidget(fraRepoCNB);
    lstZakonna_->setObjectName("lstZakonna");
    lstZakonna_->setMinimumHeight(240);
    lstZakonna_->setToolTip(u"Pevná zákonná sazba prodlení, které začalo v pololetí"_s);
    g3->addWidget(lstZakonna_, 1, 3);
    for (int i = 0; i < 4; ++i) g3->setColumnStretch(i, 1);
    // Each pass ties one list to the other in one direction. The exchange ends as with the
    // discount lists, when the second list is already on the row.
    for (auto [a, b] : {std::pair{lstRepo_, lstZakonna_}, std::pair{lstZakonna_, lstRepo_}}) {
        // The other list goes in by an init-capture: clang 14 cannot capture a structured binding.
        connect(a, &QListWidget::currentRowChanged, b, [druhy = b](int r) { druhy->setCurrentRow(r); });
        connect(a->verticalScrollBar(), &QScrollBar::valueChanged, b->verticalScrollBar(), &QScrollBar::setValue);
    }
    f3r->addWidget(fraRepoCNB);
    cmdRepoAkt_ = new QPushButton(u"&Aktualizovat"_s, fraRepo);
    cmdRepoAkt_->setObjectName("cmdRepoAkt");
    f3r->addLayout(
        radekSouboru(fraRepo, lblSouborRepo_, "lblSouborRepo", cmdNacistRepo_, "cmdNacistRepo", cmdRepoAkt_));
    lay->addLayout(stoh);

    auto* tlacitka = new QHBoxLayout;
    cmdNapoveda_ = new QPushButton(u"&Nápověda"_s, this);
    cmdNapoveda_->setObjectName("cmdNapoveda");
    cmdPouzit_ = new QPushButton(u"&Použít"_s, this);
    cmdPouzit_->setObjectName("cmdPouzit");
    cmdKonec_ = new QPushButton(u"&Konec"_s, this);
    cmdKonec_->setObjectName("cmdKonec");
    tlacitka->addStretch(1);
    tlacitka->addWidget(cmdNapoveda_);
    tlacitka->addWidget(cmdPouzit_);
    tlacitka->addWidget(cmdKonec_);
    lay->addLayout(tlacitka);
    // The designed size, or taller where the pages' fields need more room: every field keeps
    // its height (the main window's area scrolls on a low screen).
    setFixedSize(QSize(720, 470).expandedTo(QSize(720, lay->sizeHint().height())));
    // The control that optFramy_Click gives the focus to, by page. The rate pages have no text
    // field, so their update button takes it.
    prvniPrvek_[0] = Text1_;
    prvniPrvek_[1] = txtfields_[0];
    prvniPrvek_[2] = cmdPridat_;
    prvniPrvek_[3] = cmdRepoAkt_;

    auto trap = [this](const char* procedura, auto telo) {
        return [this, procedura, telo] { zachytChyby(app_.sluzby, procedura, modul, telo); };
    };
    // Only a click on a page button runs this handler; the setChecked at the end of this method
    // does not, so the first page is set up there directly.
    connect(skupinaStranek_, &QButtonGroup::idClicked, this, trap("optFramy_Click", [this] { optFramy_Click(); }));
    for (int i = 0; i < 3; ++i)
        connect(optZaok_[i], &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) zachytChyby(app_.sluzby, "optZaok_Click", modul, [&] { optZaok_Click(); });
        });
    connect(cmdPouzit_, &QPushButton::clicked, this, trap("cmdPouzit_Click", [this] { cmdPouzit_Click(); }));
    connect(cmdKonec_, &QPushButton::clicked, this, trap("cmdKonec_Click", [this] { zavriPodokno(this); }));
    connect(cmdNapoveda_, &QPushButton::clicked, this, trap("cmdNapoveda_Click", [this] {
                app_.sluzby.napoveda(souborNapovedy(app_.slozkaProgramu), 90);
            }));
    connect(cmdPridat_, &QPushButton::clicked, this, trap("cmdPridat_Click", [this] {
                app_.sluzby.zprava("Soubor s diskontní sazbou již není nutno aktualizovat.", Ikona::Informace);
            }));
    connect(cmdNacistCnb_, &QPushButton::clicked, this,
            trap("cmdNacistCnb_Click", [this] { nactiZeSouboruCnb(DruhHistorie::Diskont); }));
    connect(cmdNacistRepo_, &QPushButton::clicked, this,
            trap("cmdNacistRepo_Click", [this] { nactiZeSouboruCnb(DruhHistorie::Repo); }));
    connect(cmdRepoAkt_, &QPushButton::clicked, this, [this] {
        try {
            app_.sluzby.otevriAdresu(q(adresy::podpora));
        } catch (...) {
        }
    });
    // The filter sees a key before the field does. It is here that typing sets blnZmenaNastaveni,
    // without which "Použít" does nothing, so a new text field needs the filter as well.
    Text1_->installEventFilter(this);
    for (QLineEdit* e : Text2_) e->installEventFilter(this);
    TextUpominky_->installEventFilter(this);
    for (QLineEdit* e : txtfields_) e->installEventFilter(this);

    auto* napovedy = new Napovedy(hlavni_, this);
    napovedy->priFokusuIMysi(cmdKonec_, u"Zavře okno"_s);
    napovedy->priFokusuIMysi(cmdNapoveda_, u"Vyvolá nápovědu s tématem"_s);
    napovedy->priFokusuIMysi(cmdPouzit_, u"Zapíše provedené změny a uloží je"_s);
    napovedy->priFokusuIMysi(cmdPridat_, u"Aktualizuje diskontní sazby ČNB přes internet !"_s);
    for (QPushButton* b : {cmdNacistCnb_, cmdNacistRepo_})
        napovedy->priFokusuIMysi(b, u"Načte sazby ze souboru staženého od ČNB"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{this, fraTop, fraFaktura, fraFirma, fraCnb}) napovedy->pozadi(w);
    for (int i = 0; i < 4; ++i) napovedy->priMysi(optFramy_[i], q(stranky[i]));
    for (int i = 0; i < 3; ++i)
        napovedy->priMysi(optZaok_[i], Frame3->title() + u" "_s + optZaok_[i]->text());
    napovedy->priFokusuIMysi(Text1_, u"Zde zadejte text penalizační faktury"_s);
    for (QLineEdit* e : Text2_) napovedy->priFokusuIMysi(e, u"Zde zadejte dovětek faktury"_s);
    for (int i = 0; i < 8; ++i) napovedy->priMysi(txtfields_[i], q(polaFirmy[i].popis) + u" vaší firmy"_s);
    // The loop above gave the account a plain hint for the mouse; when the field is entered, the
    // accepted forms are shown instead.
    napovedy->priFokusu(txtfields_[polickoBanky], q(tvaryUctu));
    txtfields_[polickoBanky]->setToolTip(q(tvaryUctu));

    // The order in which "Použít" stores them.
    for (int i = 0; i < 8; ++i) pridejPole(txtfields_[i], q(polaFirmy[i].klic));
    pridejPole(Text1_, u"TextRadku"_s, QString::fromUtf8(nastaveni::vychoziTextRadku));
    for (int i = 0; i < 3; ++i) pridejPole(Text2_[i], u"Dovetek%1"_s.arg(i));
    // A text longer than its field shows from its beginning.
    pridejPole({u"TextUpominky"_s, QString::fromUtf8(nastaveni::vychoziTextUpominky), [this] { return TextUpominky_->text(); },
                [this](const QString& t) {
                    TextUpominky_->setText(t);
                    TextUpominky_->setCursorPosition(0);
                }});

    // The button is checked before idToggled is connected, so the stack has to be set to page 0 by
    // hand.
    optFramy_[0]->setChecked(true);
    stoh->setCurrentIndex(0);
    connect(skupinaStranek_, &QButtonGroup::idToggled, stoh, [stoh](int id, bool zapnuto) {
        if (zapnuto) stoh->setCurrentIndex(id);
    });
}

// Reads the stored values into the window and takes them as the state to compare with. The rate
// files come last, so that one which cannot be read leaves the settings already shown.
void frmNastaveni::Form_Load() {
    zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        auto& u = app_.nastaveni;
        app_.mp.blnZmenaNastaveni = false;
        nactene_.clear();
        for (const PoleNastaveni& p : pole_) {
            p.zobraz(u.cti(p.klic, p.vychozi));
            // Remembered as the field gives it back, not as it was stored: a name of 40 characters
            // is cut to 32 by its field, and comparing with the stored text would report a change
            // the user never made. The order has to be that of pole_, as zmeny pairs the two by
            // index.
            nactene_ << p.hodnota();
        }
        // A calculation started after this opening uses the stored rounding mode.
        app_.mp.varZaokrouhlit = u.cti(u"Zaokrouhlit"_s).toStdString();
        // The stored mode is shown, not chosen by the user: nothing is stored again.
        for (int i = 0; i < 3; ++i)
            if (app_.mp.varZaokrouhlit == rezimy[i]) {
                // Silencing the button that goes on is enough: one that goes off reports false,
                // which the handler ignores. A stored text that matches none of the modes leaves
                // the buttons as they are.
                const QSignalBlocker ticho(optZaok_[i]);
                optZaok_[i]->setChecked(true);
            }
        {
            // The result serves as an index into the three buttons, so each value of Zapocteni
            // needs its button.
            const int i = static_cast<int>(nastaveni::zapocteni(u.cti(q(nastaveni::klicZapocteni))));
            const QSignalBlocker ticho(optZapocteni_[i]);
            optZapocteni_[i]->setChecked(true);
        }
        nactiCnb();
        nactiRepo();
    });
}

// Also called after an import, so the lists are emptied first. The label gets the path alone
// before the file is read, so it names the file even when the reading fails, and the newest day is
// added once the rows have been understood.
void frmNastaveni::nactiCnb() {
    for (QListWidget* l : lstCnb_) l->clear();
    const auto cesta = souborSazeb(slozkySazeb(app_), "cnb.dat");
    lblSouborCnb_->setText(popisSouboru(cesta, std::nullopt, app_.rs));
    const std::string obsah = nactiSouborSazeb(cesta);
    try {
        lblSouborCnb_->setText(popisSouboru(
            cesta, nejnovejsiRadek(obdobiCnbSouboru(obsah), [](const ObdobiSouboru& o) { return o.obdobi.od; }),
            app_.rs));
    } catch (const RuntimeError&) {
        // A row the loaders cannot read leaves the date out; the table still shows the file.
    }
    // Shown as the file has them: each field's characters without conversion; the
    // statutory rate with the blank before it, as the list has always shown it.
    const auto radky = radkySazeb(obsah);
    const PoleRadku pole[4] = {cnbOd, cnbDo, cnbDiskont, {cnbZakonna.od - 1, cnbZakonna.delka}};
    // A row too short to reach a column still adds an empty item there. Leaving it out would make
    // the lists unequal, and the linked selection would then join values of different rows; the
    // length test also keeps substr from throwing.
    for (const auto& r : radky)
        for (int i = 0; i < 4; ++i)
            lstCnb_[i]->addItem(q(pole[i].od < r.size() ? r.substr(pole[i].od, pole[i].delka) : std::string()));
    // Selecting the last row in the first list is enough, as the links carry it to the other
    // three.
    if (!radky.empty()) lstCnb_[0]->setCurrentRow(static_cast<int>(radky.size()) - 1);
}

// Unlike the discount page, this one fills its lists from the parsed table, not from the file's
// characters. The text is read twice, once for the newest day in the label and once for the table,
// and only the second reading lets its error out.
void frmNastaveni::nactiRepo() {
    lstRepo_->clear();
    lstZakonna_->clear();
    const auto cesta = souborSazeb(slozkySazeb(app_), "repo.dat");
    lblSouborRepo_->setText(popisSouboru(cesta, std::nullopt, app_.rs));
    const std::string obsah = nactiSouborSazeb(cesta);
    try {
        lblSouborRepo_->setText(popisSouboru(
            cesta, nejnovejsiRadek(radkyRepoSouboru(obsah), [](const RadekRepoSouboru& r) { return r.pololeti; }),
            app_.rs));
    } catch (const RuntimeError&) {
        // As for cnb.dat: the list below shows the failure.
    }
    // The rows as the calculations read them; those read before a faulty line are shown too.
    RepoTable tabulka;
    // The statutory column needs the discount table for the rule before 28.4.2005; a
    // faulty cnb.dat has already been reported by its own page.
    CnbTable cnb;
    try {
        nactiCnbZTextu(nactiSouborSazeb(souborSazeb(slozkySazeb(app_), "cnb.dat")), app_.rs,
                       naDatum(app_.sluzby.dnes()), cnb);
    } catch (const RuntimeError&) {
    }
    auto ukaz = [&] {
        // Both lists get one item for each half-year, which keeps their linked rows together. The
        // repo rate is shown as its text was read, and the default interest is that rate plus 7
        // points: a repo rate of 2 gives 9.
        for (std::size_t i = 0; i < tabulka.size(); ++i) {
            lstRepo_->addItem(q(textDatum(tabulka.lstDatum[i], app_.rs) + "\t\t" + tabulka.repoText[i] + "\t\t" +
                                textDouble(tabulka.repoSazba[i] + 7, app_.rs)));
            lstZakonna_->addItem(q(textZakonneSazbyPololeti(tabulka.lstDatum[i], tabulka, cnb, app_.rs)));
        }
    };
    try {
        sNazvemSouboru(cesta, [&] { nactiRepoZTextu(obsah, app_.rs, tabulka); });
    } catch (...) {
        // Shows the rows gathered before the error and lets the error go on; both callers run
        // inside zachytChyby. No row is selected in this case.
        ukaz();
        throw;
    }
    ukaz();
    if (tabulka.size() > 0) lstRepo_->setCurrentRow(static_cast<int>(tabulka.size()) - 1);
}

// Imports a downloaded rate history: choose the file, read it, work out the new rate file, show
// the changes, write, reload the page. The returns before the write leave the present rates
// untouched, whether the user cancels, the file is refused or it brings nothing new.
void frmNastaveni::nactiZeSouboruCnb(DruhHistorie druh) {
    // The button's text without its closing ellipsis, a single character, serves as the dialog's
    // title.
    const auto vyber = app_.sluzby.vyberSouboru(q(nacistZeSouboru).chopped(1),
                                                u"Soubory ČNB (*.txt);;Všechny soubory (*)"_s);
    if (!vyber) return;
    const Date dnes = naDatum(app_.sluzby.dnes());
    HistorieCnb historie;
    try {
        historie = ctiSouborHistorieCnb(s(*vyber), druh, dnes);
    } catch (const OdmitnutaHistorie& e) {
        // Only a refusal of the file's content is explained here; other errors go on to the
        // zachytChyby around the button's handler.
        app_.sluzby.zprava("Soubor " + s(QFileInfo(*vyber).fileName()) + " nelze načíst:\r\n" + e.description() +
                               "\r\nSazby zůstávají beze změny.",
                           Ikona::Kriticka);
        return;
    }
    const char* jmeno = druh == DruhHistorie::Repo ? "repo.dat" : "cnb.dat";
    const auto cesta = souborSazeb(slozkySazeb(app_), jmeno);
    // Where there is no rate file yet, the new one is made from an empty text, so the import can
    // also create it.
    const std::string stary = std::filesystem::exists(cesta) ? nactiSoubor(cesta) : std::string();
    const NovySoubor novy =
        druh == DruhHistorie::Repo ? novyRepoDat(stary, historie, dnes) : novyCnbDat(stary, historie);
    // A history may bring nothing to write and yet hold a change that is still waiting; the user
    // is then told of that change, not that the file brings none.
    if (novy.souhrn.prazdny()) {
        app_.sluzby.zprava(novy.souhrn.cekajici ? textCekajiciZmeny(*novy.souhrn.cekajici)
                                                : "Soubor " + s(QFileInfo(*vyber).fileName()) +
                                                      " nepřináší žádnou změnu sazeb.",
                           Ikona::Informace);
        return;
    }
    QString souhrn = u"Změny souboru %1:\n\n"_s.arg(q(jmeno)) + q(textSouhrnu(novy.souhrn));
    if (novy.souhrn.cekajici) souhrn += u"\n"_s + q(textCekajiciZmeny(*novy.souhrn.cekajici)) + u"\n"_s;
    if (!app_.sluzby.potvrzeniZmen(souhrn)) return;
    // The whole file is written from the prepared text. The page is reloaded only afterwards,
    // because nactiRepo and nactiCnb read the rates from the file again.
    zapisSouborSazeb(app_, q(jmeno), QByteArray::fromStdString(novy.obsah));
    if (druh == DruhHistorie::Repo)
        nactiRepo();
    else
        nactiCnb();
    // The open calculations compute with the new rates at once.
    hlavni_.nastaveniZmenena();
}

// Looks for the checked button instead of taking the clicked number. The page is made visible
// before the focus moves, so that its first control is there to receive it.
void frmNastaveni::optFramy_Click() {
    for (int i = 0; i < 4; ++i) {
        if (!optFramy_[i]->isChecked()) continue;
        for (int j = 0; j < 4; ++j) stranky_[j]->setVisible(j == i);
        prvniPrvek_[i]->setFocus();
    }
}

// The mode is stored at once, yet the change flag is set as well, so a following "Použít" goes on
// to store the texts and confirm.
void frmNastaveni::optZaok_Click() {
    app_.mp.blnZmenaNastaveni = true;
    for (int i = 0; i < 3; ++i) {
        if (!optZaok_[i]->isChecked()) continue;
        app_.nastaveni.zapis(u"Zaokrouhlit"_s, q(rezimy[i]));
        // Stored, so in force: the open calculations round anew.
        app_.mp.varZaokrouhlit = rezimy[i];
        hlavni_.nastaveniZmenena();
    }
}

// Extends pole_ and nactene_ together, since they are paired by index. Until Form_Load runs, the
// remembered value is an empty text, which equals the empty field, so a window not yet filled
// reports no change.
void frmNastaveni::pridejPole(PoleNastaveni pole) {
    pole_.push_back(std::move(pole));
    nactene_ << QString();
}

// The short form for an ordinary line edit. The lambdas keep a bare pointer, so the field has to
// live as long as pole_; as a child of this window it does. The default is what Form_Load passes
// along when it reads the key.
void frmNastaveni::pridejPole(QLineEdit* pole, const QString& klic, const QString& vychozi) {
    pridejPole({klic, vychozi, [pole] { return pole->text(); }, [pole](const QString& t) { pole->setText(t); }});
}

// Compares the texts themselves, not the keystrokes: a letter typed and deleted again is no
// change. The result keeps the order in which the fields were registered.
UlozisteNastaveni::Hodnoty frmNastaveni::zmeny() const {
    UlozisteNastaveni::Hodnoty z;
    for (std::size_t i = 0; i < pole_.size(); ++i)
        if (const QString h = pole_[i].hodnota(); h != nactene_[static_cast<qsizetype>(i)]) z.emplace_back(pole_[i].klic, h);
    return z;
}

void frmNastaveni::uloz() {
    // Only what the user changed in this window, so that another copy's change of another
    // field stays; all of it in one write, so that it is stored whole or not at all.
    const auto z = zmeny();
    if (!z.empty()) app_.nastaveni.zapisNaraz(z);
    // Remembered only after the write. If the write throws, the old values stay in nactene_, the
    // entries still count as unsaved and the question at closing is asked.
    for (std::size_t i = 0; i < pole_.size(); ++i) nactene_[static_cast<qsizetype>(i)] = pole_[i].hodnota();
    // What is stored is what the invoices, printouts and calculations use from now on.
    const std::string zaokrouhleni = app_.mp.varZaokrouhlit;
    nastaveni::nactiCache(app_.nastaveni, app_.mp);
    // The rounding stays as the window's opening or options made it.
    app_.mp.varZaokrouhlit = zaokrouhleni;
    hlavni_.nastaveniZmenena();
}

// Goes by the flag that typing or a choice of rounding sets, whereas pustZmeny goes by the
// comparison of texts. Without the flag nothing happens, not even the message.
void frmNastaveni::cmdPouzit_Click() {
    if (!app_.mp.blnZmenaNastaveni) return;
    uloz();
    app_.sluzby.zprava("Nastavení bylo uloženo", Ikona::Informace);
}

// Tells whether the window may close; with nothing changed it does not ask. The answer starts as
// no and turns to yes only after uloz has finished, so an error while storing keeps the window
// open with the user's entries.
bool frmNastaveni::pustZmeny() {
    if (zahodit_ || zmeny().empty()) return true;
    bool pusti = false;
    zachytChyby(app_.sluzby, "cmdKonec_Click", modul, [&] {
        switch (app_.sluzby.otazka(u"Uložit změny nastavení?"_s, true)) {
        case Sluzby::Odpoved::Ano:
            uloz();
            pusti = true;
            break;
        case Sluzby::Odpoved::Ne:
            // The refusal is remembered, so that a further attempt to close does not ask about the
            // same changes again.
            zahodit_ = pusti = true;
            break;
        case Sluzby::Odpoved::Storno:
            break;
        }
    });
    return pusti;
}

// Ignoring the event is what keeps the window open when the user cancels or the storing fails.
void frmNastaveni::closeEvent(QCloseEvent* e) {
    if (!pustZmeny()) {
        e->ignore();
        return;
    }
    e->accept();
}

// Watches the text fields for two things: leaving the account field, which shows the verdict on
// its content in the main window, and typing, which marks the settings as changed. Except for
// Enter below, a typed key goes on to the field.
bool frmNastaveni::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && o == txtfields_[polickoBanky])
        hlavni_.zobrazNapovedu(posudekUctu(txtfields_[polickoBanky]->text()));
    if (e->type() == QEvent::KeyPress && pisePismeno(static_cast<QKeyEvent*>(e))) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // Only what is typed counts as a change; a paste with the mouse alone does not.
        const char* procedura = o == Text1_ ? "Text1_KeyPress"
                                : std::find(std::begin(Text2_), std::end(Text2_), o) != std::end(Text2_)
                                    ? "Text2_KeyPress"
                                    : "txtFields_KeyPress";
        // Becomes true only once Enter has moved the focus. Any other key has to return false, or
        // the field would never receive the typed character.
        bool pohlceno = false;
        zachytChyby(app_.sluzby, procedura, modul, [&] {
            app_.mp.blnZmenaNastaveni = true;
            // Enter moves on like Tab and is used up here; the invoice text is the exception and
            // gets its Enter itself.
            if (o != Text1_ && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
                focusNextChild();
                pohlceno = true;
            }
        });
        return pohlceno;
    }
    return QWidget::eventFilter(o, e);
}

// Keeps a single settings window. One already open is only brought forward and not loaded again,
// because Form_Load would replace entries not yet stored.
void otevriNastaveni(Aplikace& app, HlavniOkno& hlavni) {
    if (auto* otevrene = otevrenePodokno<frmNastaveni>(hlavni.oblast())) {
        hlavni.zobrazPodokno(otevrene);
        return;
    }
    auto* okno = new frmNastaveni(app, hlavni);
    hlavni.zobrazPodokno(okno);
    pevnaVelikost(okno);
    // Called last, so that the window is already shown when a message about an unreadable setting
    // or rate file appears.
    okno->Form_Load();
}
