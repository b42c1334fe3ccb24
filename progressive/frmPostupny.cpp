/*
 * Builds the window of the progressive calculation and passes its inputs to vypocet_, which
 * answers through the OknoPostupneho methods with rows, balance and report. A recorded payment is
 * not edited in place: deleting, correcting, back-dating or another way of setting off copies the
 * payments out, clears the calculation and adds them again one by one in pridejUhrady. Opening a
 * saved calculation takes the same path. Under the repo kind that path can stop after a payment
 * and go on from a callback, so work that must follow the last payment belongs in the hotovo
 * function, not after the call.
 */
#include "frmPostupny.h"

#include "DruhySazby.h"
#include "Nastaveni.h"
#include "Napovedy.h"
#include "PoleDatumu.h"
#include "Podokno.h"
#include "PoleVstupu.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "Sluzby.h"
#include "SloupecReportu.h"
#include "TlacitkaVypoctu.h"
#include "Numeric.h"
#include "TextForms.h"
#include "TiskPostupny.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

using namespace kalvion;

namespace {
const char* const modul = "frmPostupny";
// The position is the index of lblPopisek, not the order on the screen: 7 and 8 stand in the
// invoice group below 1, while 4 to 6 head the columns of the payments table.
const char* const popiskyOkna[9] = {"Celková částka", "Datum splatnosti", "Výše částečné úhrady",
                                "Datum částečné úhrady", "Výše úhrady", "Datum úhrady",
                                "Zůstatek dluhu", "Druh sazby ", "Výše sazby "};
} // namespace

// The payments go in one by one as "Přidat do výpočtu" takes them; under the repo kind
// each waits for its deferred steps.
struct frmPostupny::Nacitani {
    // In the order they are to be added, in the text form of a saved file.
    std::vector<dokument::Uhrada> uhrady;
    // Put back into the payment's boxes after the loading ends, without being counted.
    dokument::Uhrada rozepsana;
    // Called without a test for emptiness, so it must hold a function; prepocitej puts in an empty
    // lambda when its caller gives none.
    std::function<void()> hotovo;
    // The number of payments handed over so far. While it equals the number of rows recorded, none
    // has been refused.
    std::size_t dalsi = 0;
};

// A list of the payments table. Each entry is measured once, by the list's own measure,
// as it is added: a list that measures its entries lays every one of them out again
// after each one added, and a calculation can have a thousand payments.
class SeznamPlateb : public QListWidget {
public:
    using QListWidget::QListWidget;
    // The item goes into the list before it is measured, because indexFromItem finds a valid index
    // only for an item the list already holds.
    void pridej(const QString& text) {
        auto* polozka = new QListWidgetItem(text);
        polozka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        addItem(polozka);
        zmer(polozka);
    }

protected:
    void changeEvent(QEvent* e) override {
        QListWidget::changeEvent(e);
        // Another font or style gives every entry another size.
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            for (int i = 0; i < count(); ++i) zmer(item(i));
    }

private:
    void zmer(QListWidgetItem* polozka) {
        // The delegate returns a stored size hint as it stands, so the old one is removed first;
        // otherwise a change of font would measure the old size again.
        polozka->setData(Qt::SizeHintRole, QVariant());
        QStyleOptionViewItem volby;
        initViewItemOption(&volby);
        polozka->setSizeHint(itemDelegate()->sizeHint(volby, indexFromItem(polozka)));
    }
};

// The calculation is given this window as its interface before postav has created the controls
// behind it. Captions, dates and the first report come later, from Form_Load.
frmPostupny::frmPostupny(Aplikace& app, HlavniOkno& hlavni)
    : OknoVypoctu(app, hlavni, false, modul), vypocet_(app.mp, app.rs, hlaseniOkna(), *this) {
    postav();
}

// Signals are connected near the end, after the controls have their starting state, so that
// building the window does not run the handlers.
void frmPostupny::postav() {
    auto* lay = new QVBoxLayout(this);
    auto* fraPostupny = new QGroupBox(this);
    fraPostupny->setObjectName("fraPostupny");
    auto* hl = new QHBoxLayout(fraPostupny);
    auto* vlevo = new QVBoxLayout;
    auto popisek = [this](int i, QWidget* rodic) { return OknoVypoctu::popisek("lblPopisek", i, rodic); };
    // The index is that of txtData, which differs from the label's: the rate is txtData(2) beside
    // lblPopisek(8). The event filter set here brings the keys of the box to eventFilter.
    auto pole = [&](int i, QWidget* rodic) {
        auto* e = new QLineEdit(rodic);
        e->setObjectName(u"txtData(%1)"_s.arg(i));
        e->setAlignment(Qt::AlignRight);
        e->installEventFilter(this);
        txtData_[i] = e;
        return e;
    };

    auto* fraFaktura = new QGroupBox(u"Údaje faktury"_s, fraPostupny);
    fraFaktura->setObjectName("fraFaktura");
    auto* g1 = new QGridLayout(fraFaktura);
    g1->addWidget(popisek(0, fraFaktura), 0, 0);
    g1->addWidget(pole(0, fraFaktura), 0, 1);
    g1->addWidget(popisek(1, fraFaktura), 1, 0);
    g1->addWidget(datum("dtpSplatnost", fraFaktura), 1, 1);
    g1->addWidget(popisek(7, fraFaktura), 2, 0);
    g1->addWidget(druhySazby(fraFaktura), 2, 1);
    g1->addWidget(popisek(8, fraFaktura), 3, 0);
    g1->addWidget(pole(2, fraFaktura), 3, 1);
    sazba_ = txtData_[2];
    sazba_->setToolTip(u"Zadejte úrokovou sazbu"_s);
    vlevo->addWidget(fraFaktura);

    auto* fraZapocteni = new QGroupBox(u"Započtení úhrad"_s, fraPostupny);
    fraZapocteni->setObjectName("fraZapocteni");
    auto* g3 = new QGridLayout(fraZapocteni);
    auto* skupina = new QButtonGroup(this);
    // Each button's index is the numeric value of its Zapocteni. The casts in zapocteni,
    // zvolZapocteni and zmenaZapocteni rely on it, so a change in the order of that enumeration
    // changes what the buttons mean.
    for (int i = 0; i < 3; ++i) {
        optZapocteni_[i] = new QRadioButton(q(textZapocteni(static_cast<Zapocteni>(i))), fraZapocteni);
        optZapocteni_[i]->setObjectName(u"optZapocteni(%1)"_s.arg(i));
        skupina->addButton(optZapocteni_[i], i);
        g3->addWidget(optZapocteni_[i], i, 0, 1, 3);
    }
    // Checked while idToggled is still unconnected, so zmenaZapocteni does not run yet.
    optZapocteni_[0]->setChecked(true);
    chkNaklady_ = new QCheckBox(u"Náklady 1 200 Kč"_s, fraZapocteni);
    chkNaklady_->setObjectName("chkNaklady");
    g3->addWidget(chkNaklady_, 3, 0, 1, 3);
    auto* lblKeDni = new QLabel(u"Vyúčtování ke dni"_s, fraZapocteni);
    lblKeDni->setObjectName("lblKeDni");
    g3->addWidget(lblKeDni, 4, 0);
    dtpKeDni_ = datum("dtpKeDni", fraZapocteni);
    g3->addWidget(dtpKeDni_, 4, 1);
    lblKeDni->setBuddy(dtpKeDni_);
    cmdVyuctovat_ = new QPushButton(u"Vyúčt&ovat"_s, fraZapocteni);
    cmdVyuctovat_->setObjectName("cmdVyuctovat");
    g3->addWidget(cmdVyuctovat_, 4, 2);
    vlevo->addWidget(fraZapocteni);

    auto* fraUdaje = new QGroupBox(u"Údaje o splátkách"_s, fraPostupny);
    fraUdaje->setObjectName("fraUdaje");
    auto* g2 = new QGridLayout(fraUdaje);
    g2->addWidget(popisek(2, fraUdaje), 0, 0);
    g2->addWidget(pole(1, fraUdaje), 0, 1, 1, 2);
    g2->addWidget(popisek(3, fraUdaje), 1, 0);
    g2->addWidget(datum("dtpZaplaceni", fraUdaje), 1, 1, 1, 2);
    cmdPridat_ = new QPushButton(fraUdaje);
    cmdPridat_->setObjectName("cmdPridat");
    g2->addWidget(cmdPridat_, 2, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        g2->addWidget(popisek(4 + i, fraUdaje), 3, i);
        List_[i] = new SeznamPlateb(fraUdaje);
        List_[i]->setObjectName(u"List%1"_s.arg(i + 1));
        List_[i]->setMinimumHeight(150);
        List_[i]->installEventFilter(this);
        List_[i]->setMinimumWidth(100);
        g2->addWidget(List_[i], 4, i);
    }
    // The three lists are one table: they scroll and select together.
    for (int i = 0; i < 3; ++i) {
        // Each list drives the other two, and the mutual links still come to rest: scrolling List1
        // to 40 sets the others to 40, and their signals set 40 again, which changes nothing and
        // sends no further signal.
        for (int j = 0; j < 3; ++j) {
            if (i == j) continue;
            connect(List_[i]->verticalScrollBar(), &QScrollBar::valueChanged, List_[j]->verticalScrollBar(),
                    &QScrollBar::setValue);
            connect(List_[i], &QListWidget::currentRowChanged, List_[j], [l = List_[j]](int r) { l->setCurrentRow(r); });
        }
        // The row is worked out before opravUhradu starts, since the recalculation clears the
        // lists and deletes the item that was clicked.
        connect(List_[i], &QListWidget::itemDoubleClicked, this, [this, l = List_[i]](QListWidgetItem* polozka) {
            zachytChyby(app_.sluzby, "List_DblClick", modul, [&] { opravUhradu(l->row(polozka)); });
        });
    }
    vlevo->addWidget(fraUdaje, 1);
    auto* levySloupec = new QWidget(fraPostupny);
    levySloupec->setLayout(vlevo);
    vlevo->setContentsMargins(0, 0, 0, 0);
    levySloupec->setMaximumWidth(440);
    hl->addWidget(levySloupec);

    txtPostup_ = new QPlainTextEdit(fraPostupny);
    txtPostup_->setObjectName("txtPostup");
    txtPostup_->setReadOnly(true);
    txtPostup_->setMinimumWidth(400);
    sloupec_ = new SloupecReportu(txtPostup_);
    hl->addWidget(txtPostup_, 1);
    lay->addWidget(fraPostupny, 1);
    lay->addWidget(radekOznameni(this));

    auto* rada = new QHBoxLayout;
    tlacitka(rada, 80);
    lay->addLayout(rada);

    const auto& t = *tlacitka_;
    // The described order first; the statement's controls after it.
    poradiTabulatoru({txtData_[0], dtpSplatnost_, cboDruhSazby_, txtData_[2], txtData_[1], dtpZaplaceni_, cmdPridat_,
                      t.cmdNovy, t.cmdTiskVyp, t.cmdTiskFa, t.cmdUpominka, t.cmdVyzva, t.cmdHelp, t.cmdKonec,
                      optZapocteni_[0], optZapocteni_[1], optZapocteni_[2], chkNaklady_, dtpKeDni_, cmdVyuctovat_});

    connect(cboDruhSazby_, &QComboBox::editTextChanged, this,
            trap("cboDruhSazby_Change", [this] { cboDruhSazby_Change(); }));
    connect(cmdPridat_, &QPushButton::clicked, this, trap("cmdPridat_Click", [this] {
        const ZmenaPole prikaz(*this, false);
        cmdPridat_Click();
    }));
    connect(cmdVyuctovat_, &QPushButton::clicked, this, [this] { vypocet_.cmdVyuctovat_Click(); });
    // Going from one option to another toggles two buttons, one off and one on. Only the one
    // switched on is acted upon, so one choice does not count twice.
    connect(skupina, &QButtonGroup::idToggled, this, [this](int, bool zapnuto) {
        if (zapnuto) zachytChyby(app_.sluzby, "optZapocteni_Click", modul, [&] { zmenaZapocteni(); });
    });
    connect(chkNaklady_, &QCheckBox::toggled, this, trap("chkNaklady_Click", [this] { zmenaZapocteni(); }));
    // Another statement day: the statement shown no longer belongs to the inputs.
    connect(dtpKeDni_, &PoleDatumu::dateChanged, this, trap("dtpKeDni_Change", [this] {
                if (!vypocet_.vyuctovanoKeDni()) return;
                vypocet_.zrusVyuctovani();
                if (!app_.mp.blnVypocteno) cmdPridat_->setEnabled(true);
            }));

    // What the notice line says of the last command goes with the next change the user
    // types into an input, as in the other windows; the date fields see to it themselves.
    const auto napsano = [this] {
        if (!piseSe()) zrusOznameni();
    };
    // textEdited and activated come from the user's own action, not from setText or a selection
    // made by code, so filling the fields during a recalculation leaves the notice standing.
    for (QLineEdit* e : {txtData_[0], txtData_[1], txtData_[2], cboDruhSazby_->lineEdit()})
        connect(e, &QLineEdit::textEdited, this, napsano);
    connect(cboDruhSazby_, &QComboBox::activated, this, napsano);

    auto* napovedy = new Napovedy(hlavni_, this);
    napovedy->priFokusu(cboDruhSazby_, u"Vyberte z nabídky druh sazby "_s);
    napovedy->priFokusuIMysi(txtData_[0], u"Zadejte celkovou částku faktury"_s);
    napovedy->priFokusuIMysi(txtData_[1], u"Zadejte výši částečné platby"_s);
    napovedy->priFokusuIMysi(txtData_[2], u"Zadejte výši úrokové sazby"_s);
    for (PoleDatumu* d : {dtpSplatnost_, dtpZaplaceni_})
        napovedy->priFokusuIMysi(d, u"Datum vyberte klepnutím na šipku, nebo přepište ručně"_s);
    napovedy->priFokusuIMysi(cmdPridat_, u"Provede výpočet pro částečnou úhradu a vybranou sazbu"_s);
    for (QRadioButton* o : optZapocteni_) napovedy->priFokusuIMysi(o, u"Vyberte, jak se úhrady započtou na dluh"_s);
    napovedy->priFokusuIMysi(chkNaklady_, u"Náhrada nákladů spojených s uplatněním pohledávky"_s);
    napovedy->priFokusuIMysi(dtpKeDni_, u"Den, ke kterému se dluh vyúčtuje"_s);
    napovedy->priFokusuIMysi(cmdVyuctovat_, u"Vyúčtuje dluh ke zvolenému dni"_s);
    napovedyTlacitek(*napovedy);
    for (QWidget* w : std::initializer_list<QWidget*>{this, fraFaktura, fraZapocteni, fraUdaje, fraPostupny})
        napovedy->pozadi(w);
}

// Runs once the controls exist. The inputs get their starting values first and vypocet_.novy comes
// last, so the report begins from its header.
void frmPostupny::Form_Load() {
    zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        prihlas(u"Postupný výpočet"_s);
        cmdPridat_->setText(u"&Přidat do výpočtu"_s);
        popisky("lblPopisek", popiskyOkna);
        const QDate dnes = app_.sluzby.dnes();
        // A payment dated today is thus offered with fifteen days of delay: on 20 March the due
        // date shown is 5 March.
        dtpSplatnost_->setDate(dnes.addDays(-15));
        dtpZaplaceni_->setDate(dnes);
        dtpKeDni_->setDate(dnes);
        // Only the way of setting off is taken from the settings; the costs begin unticked.
        zvolZapocteni(nastaveni::zapocteni(app_.nastaveni.cti(q(nastaveni::klicZapocteni))), false);
        vytvorStroje();

        txtPostup_->clear();
        vypocet_.novy();
    });
}

// Connected to the text of the box, so it runs for a kind typed as well as chosen. A kind whose
// rate comes from the file closes the rate box, another one opens it.
void frmPostupny::cboDruhSazby_Change() {
    zablokujSazbu(txtData_[2], sazbaZeSouboru(druhText()));
}

// Reverses zamkniDluh and zakazPridat. The default palette removes the background set there, so
// the amount box follows the application's colours again.
void frmPostupny::odemkni() {
    txtData_[0]->setEnabled(true);
    txtData_[0]->setPalette(QPalette());
    dtpSplatnost_->setEnabled(true);
    zablokujSazbu(txtData_[2], false);
    cboDruhSazby_->setEnabled(true);
    cmdPridat_->setEnabled(true);
}

// Empties amounts, rate, rows and results, but does not itself touch the dates, the kind or the
// way of setting off. prepocitej depends on that: it puts back only the total amount and the rate.
void frmPostupny::cmdNovy_Click() {
    auto& mp = app_.mp;
    mp.blnVypocteno = false;
    for (QLineEdit* e : txtData_) e->clear();
    // An empty text is shorter than the report kept, so it replaces the whole and leaves report_
    // empty; the header written by novy is then set whole too, not appended.
    zobrazReport("");
    for (QListWidget* l : List_) l->clear();
    mp.vynulujVypocet();
    odemkni();
    vypocet_.novy();
}

// Payments must stand in order of their dates. One dated on or after the last recorded goes
// straight to the calculation; an earlier one makes the whole list be sorted and added anew.
void frmPostupny::cmdPridat_Click() {
    // A payment added after the statement of a day: the statement goes, the payment counts.
    if (vypocet_.vyuctovanoKeDni()) vypocet_.zrusVyuctovani();
    const auto& uhrady = vypocet_.uhrady();
    const auto den = zaplaceni();
    // With payments of 10 January and 20 February recorded, one of 1 February takes this branch. A
    // text that is no number does not: it goes to the calculation below, which has the notice for
    // it.
    if (!app_.mp.blnVypocteno && den && !uhrady.empty() && *den < uhrady.back().den && IsNumeric(uhrada(), app_.rs)) {
        const auto drive = pridaneUhrady();
        auto nove = drive;
        nove.push_back(rozepsanaUhrada());
        // ISO dates sort as text in the order of the calendar, and the stable sort keeps payments
        // of the same day in the order they were entered.
        std::stable_sort(nove.begin(), nove.end(), [](const auto& a, const auto& b) { return a.datum < b.datum; });
        const dokument::Uhrada zustane{{}, nove.back().datum};
        // Refused among them (its message told), the payments stand as they were.
        prepocitej(nove, {}, [this, drive, pocet = nove.size(), den = rozepsanaUhrada().datum] {
            // Loading stops at a refusal, so two payments recorded out of three handed in reveal
            // one. The earlier list is then loaded again, with the amount box empty and the date
            // box at the day that was typed.
            if (vypocet_.uhrady().size() != pocet) prepocitej(drive, {{}, den});
        });
        return;
    }
    vypocet_.cmdPridat_Click();
}

// Called when the controls already show the new choice. It is either undone from zapocteniPredtim_
// and nakladyPredtim_ or accepted, and only then do those two take the new values; storing them
// earlier would leave nothing to return to.
void frmPostupny::zmenaZapocteni() {
    // No compensation of costs from a consumer.
    const bool spotrebitel = optZapocteni_[static_cast<int>(Zapocteni::Spotrebitel)]->isChecked();
    if (spotrebitel && chkNaklady_->isChecked()) {
        // Unticking the box would otherwise send toggled and enter this method again from within
        // itself.
        const QSignalBlocker ticho(chkNaklady_);
        chkNaklady_->setChecked(false);
        hlavni_.zobrazNapovedu(q(vyuctovani::NakladySpotrebitel));
    }
    chkNaklady_->setEnabled(!spotrebitel);
    // On the principal without costs each payment bears interest for its own delay: one
    // paid by the due date has none, and the calculation would drop it with those after it.
    const auto splatnost = this->splatnost();
    if (!vypocet_.podleZapocteni() && splatnost) {
        for (const auto& u : vypocet_.uhrady()) {
            // With a due date of 31 March a payment of 31 March prevents the change, one of 1
            // April does not.
            if (u.den > *splatnost) continue;
            zvolZapocteni(zapocteniPredtim_, nakladyPredtim_);
            hlaseniOkna().zprava("Úhradu ze dne " + textDatum(u.den, app_.rs) +
                                     " zaplacenou do dne splatnosti nelze započíst na jistinu bez nákladů",
                                 Ikona::Kriticka);
            return;
        }
    }
    zapocteniPredtim_ = zapocteni();
    nakladyPredtim_ = naklady();
    // The way of setting off affects the payments already recorded, so they are all added again,
    // and what stands in the payment's boxes is kept. Without payments only a statement shown has
    // to go.
    if (!vypocet_.uhrady().empty()) prepocitej(pridaneUhrady(), rozepsanaUhrada());
    else vypocet_.zrusVyuctovani();
}

// Sets the choice together with the values zmenaZapocteni falls back on, so both always agree. For
// Spotrebitel the costs are dropped even when asked for: naklady true still gives an unticked,
// disabled box.
void frmPostupny::zvolZapocteni(Zapocteni z, bool naklady) {
    const int i = static_cast<int>(z);
    const QSignalBlocker ticho(optZapocteni_[i]), ticho2(chkNaklady_);
    optZapocteni_[i]->setChecked(true);
    chkNaklady_->setChecked(naklady && z != Zapocteni::Spotrebitel);
    chkNaklady_->setEnabled(z != Zapocteni::Spotrebitel);
    zapocteniPredtim_ = z;
    nakladyPredtim_ = chkNaklady_->isChecked();
}

void frmPostupny::smazUhradu(int radek) {
    const auto& uhrady = vypocet_.uhrady();
    // A list with no current row gives -1, so Delete in an empty table ends here.
    if (radek < 0 || radek >= static_cast<int>(uhrady.size())) return;
    const auto& u = uhrady[static_cast<std::size_t>(radek)];
    const std::string otazka = "Odstranit z výpočtu úhradu " + formatCurrency(u.castka, app_.rs) + " ze dne " +
                               textDatum(u.den, app_.rs) + "?";
    // Anything but a clear yes leaves the calculation untouched.
    if (app_.sluzby.otazka(q(otazka), false) != Sluzby::Odpoved::Ano) return;
    auto zbyle = pridaneUhrady();
    zbyle.erase(zbyle.begin() + radek);
    prepocitej(std::move(zbyle), rozepsanaUhrada(), [this, radek] {
        // The next payment selected, for the next Delete.
        const int n = List_[0]->count();
        // Removing row 1 of five selects the new row 1. Removing row 4, the last, leaves four
        // rows, and min(4, 3) selects the one before it.
        if (n > 0) List_[0]->setCurrentRow(std::min(radek, n - 1));
    });
}

void frmPostupny::opravUhradu(int radek) {
    auto zbyle = pridaneUhrady();
    if (radek < 0 || radek >= static_cast<int>(zbyle.size())) return;
    // Copied before the erase below destroys it. As rozepsana it replaces whatever was typed in
    // the payment's boxes, and until it is added again the calculation stands without it.
    const dokument::Uhrada oprava = zbyle[static_cast<std::size_t>(radek)];
    zbyle.erase(zbyle.begin() + radek);
    // Taken out into the payment's boxes, to be added again as corrected.
    prepocitej(std::move(zbyle), oprava, [this] {
        txtData_[1]->setFocus();
        txtData_[1]->selectAll();
        hlavni_.zobrazNapovedu(u"Opravte úhradu a přidejte ji znovu do výpočtu"_s);
    });
}

// Starts the calculation over with the given payments, then fills the payment's boxes with
// rozepsana and calls hotovo. Under the repo kind it can return before the payments are all in, so
// a caller may rely on the result only inside hotovo.
void frmPostupny::prepocitej(std::vector<dokument::Uhrada> uhrady, dokument::Uhrada rozepsana,
                             std::function<void()> hotovo) {
    // Both are read before cmdNovy_Click clears them. The debt comes from the calculation, as the
    // amount box shows only the balance: with 4 000 of the principal of 10 000 paid, it would give
    // 6 000.
    const QString castka = q(textMeny(vypocet_.jistina(), app_.rs)), sazba = txtData_[2]->text();
    cmdNovy_Click();
    txtData_[0]->setText(castka);
    // Put back only where the user types the rate; for the other kinds it comes from the file.
    if (!sazbaZeSouboru(druhText())) txtData_[2]->setText(sazba);
    // Shared, because the callback waiting for the repo steps must keep the state alive after this
    // method has returned.
    auto n = std::make_shared<Nacitani>();
    n->uhrady = std::move(uhrady);
    n->rozepsana = std::move(rozepsana);
    n->hotovo = hotovo ? std::move(hotovo) : [] {};
    pridejUhrady(std::move(n));
}

// Returns copies in the form of a saved file, so they outlast the clearing of the calculation and
// go through pridejUhrady just as loaded ones do.
std::vector<dokument::Uhrada> frmPostupny::pridaneUhrady() const {
    std::vector<dokument::Uhrada> v;
    for (const auto& u : vypocet_.uhrady())
        v.push_back({dokument::cisloDoSouboru(u.castka), naQDate(u.den).toString(Qt::ISODate).toStdString()});
    return v;
}

// The payment as it stands in the boxes, not yet added; its amount may be empty or unfinished.
dokument::Uhrada frmPostupny::rozepsanaUhrada() {
    return {dokument::cisloDoSouboru(uhrada(), app_.rs), dtpZaplaceni_->date().toString(Qt::ISODate).toStdString()};
}

Zapocteni frmPostupny::zapocteni() {
    for (int i = 0; i < 3; ++i)
        if (optZapocteni_[i]->isChecked()) return static_cast<Zapocteni>(i);
    // Reached only if no button is checked.
    return Zapocteni::NaJistinu;
}

bool frmPostupny::naklady() { return chkNaklady_->isChecked(); }

// An invalid date gives no day at all, so a caller has to test the result before using it.
std::optional<Date> frmPostupny::keDni() {
    const QDate d = dtpKeDni_->date();
    if (!d.isValid()) return std::nullopt;
    return makeDate(d.year(), static_cast<int>(d.month()), static_cast<int>(d.day()));
}

// The report lines up its columns with runs of tabs. Each run becomes a single one, so that three
// tabs between two values do not leave empty columns where the text is pasted.
QString frmPostupny::textSchranky() const {
    QString t = textReportu();
    static const QRegularExpression tabulatory(u"\t+"_s);
    return t.replace(tabulatory, u"\t"_s);
}

void frmPostupny::vytiskni(PrintSurface& p) { vytiskniPostupny(p, app_.mp, vypocet_, druhIndex(), app_.rs); }

PodkladyFaktury frmPostupny::podkladyFaktury() {
    // Reading the table row by row leaves its last row selected.
    for (QListWidget* l : List_)
        if (l->count() > 0) l->setCurrentRow(l->count() - 1);
    return {druhIndex(), vypocet_.List1, vypocet_.List2, vypocet_.List3, vypocet_.List4, vypocet_.vyuctovani()};
}

bool frmPostupny::vyuctovanoSpotrebiteli() const {
    return vypocet_.vyuctovani() && vypocet_.vyuctovani()->zapocteni == Zapocteni::Spotrebitel;
}

// Empty while there is no statement; the day given is that of the statement itself, not the one
// now in the date box.
std::optional<std::pair<Zapocteni, Date>> frmPostupny::vyuctovaniVypoctu() const {
    if (!vypocet_.vyuctovani()) return {};
    return std::pair{vypocet_.vyuctovani()->zapocteni, vypocet_.vyuctovani()->keDni};
}

// The way of setting off is the one chosen in this window, while the day and the costs are the
// caller's and may differ from the controls here.
std::vector<PohledavkaVyzvy> frmPostupny::pohledavkyVyzvy(Date keDni, bool naklady) {
    const auto& v = vypocet_;
    // Before the first payment the debt is the amount typed.
    const std::string t = celkovaCastka();
    // A recorded debt takes precedence over the box. Without one, a text that is no number gives a
    // zero debt and is not converted.
    const Currency dluh = !v.jistina().isZero() ? v.jistina() : IsNumeric(t, app_.rs) ? naMenu(t, app_.rs) : Currency();
    PohledavkaVyzvy p = vyuctujDluhOkna(dluh, v.uhrady(), keDni, naklady, zapocteni());
    return {std::move(p)};
}

// A saved calculation.

dokument::Dokument frmPostupny::zadani() {
    const auto& v = vypocet_;
    dokument::Postupny z;
    // After the first payment the amount box shows the balance; the debt was that plus the payment.
    z.castka = v.uhrady().empty() ? dokument::cisloDoSouboru(celkovaCastka(), app_.rs) : dokument::cisloDoSouboru(v.jistina());
    z.splatnost = dtpSplatnost_->date().toString(Qt::ISODate).toStdString();
    z.druh = druhSazbyDokumentu();
    z.sazba = sazbaDokumentu();
    // Read from the texts of the rows, each turned back into the form of the file; the shorter of
    // the two lists sets the end.
    for (std::size_t i = 0; i < v.List1.size() && i < v.List2.size(); ++i) {
        const auto datum = ctiDatum(v.List2[i], app_.rs);
        z.uhrady.push_back({dokument::cisloDoSouboru(v.List1[i], app_.rs),
                            datum ? naQDate(*datum).toString(Qt::ISODate).toStdString() : std::string()});
    }
    z.rozepsana = rozepsanaUhrada();
    // Indexed by the value of Zapocteni, so the table of saved words has to keep the order of that
    // enumeration.
    z.zapocteni = nastaveni::hodnotyZapocteni[static_cast<int>(zapocteni())];
    z.naklady = naklady();
    z.keDni = dtpKeDni_->date().toString(Qt::ISODate).toStdString();
    dokument::Dokument d;
    d.zadani = std::move(z);
    if (!v.List1.empty()) {
        // Results are saved only when a payment is recorded. The interest is the sum of the items
        // of List4, and the balance is the last row of List3, which must therefore be filled along
        // with List1.
        Currency urok;
        for (const auto& polozka : v.List4) urok += naMenu(polozka, app_.rs);
        d.vysledek = {{"urok", dokument::halere(urok)}, {"zustatek", dokument::cisloDoSouboru(v.List3.back(), app_.rs)}};
    }
    // The statement of the day shown is part of the work: it comes back with the file.
    if (v.vyuctovanoKeDni()) d.vysledek["k_uhrade"] = dokument::halere(v.vyuctovani()->vysledek.celkemZbyva);
    return d;
}


// Expects a document that holds a Postupny, since std::get throws for another kind, and a cleared
// calculation: pridejUhrady compares the rows with a count starting at zero, so with rows left
// over it would add nothing.
void frmPostupny::vlozZadani(const dokument::Dokument& d, std::function<void()> hotovo) {
    const auto& z = std::get<dokument::Postupny>(d.zadani);
    txtData_[0]->setText(q(dokument::cisloZeSouboru(z.castka, app_.rs)));
    dtpSplatnost_->setDate(QDate::fromString(q(z.splatnost), Qt::ISODate));
    // The kind goes before the rate, because a change of kind runs cboDruhSazby_Change, which
    // decides on the state of the rate box.
    vlozDruh(z.druh);
    txtData_[2]->setText(q(dokument::cisloZeSouboru(z.sazba, app_.rs)));
    // Chosen as the user would choose them, before any payment is added.
    zvolZapocteni(nastaveni::zapocteni(q(z.zapocteni)), z.naklady);
    if (!z.keDni.empty()) dtpKeDni_->setDate(QDate::fromString(q(z.keDni), Qt::ISODate));
    // Only the presence of the entry matters. Its amount is not read: the statement is worked out
    // again for the day loaded.
    const bool vyuctovano = d.vysledek.contains("k_uhrade");
    // The statement waits for the last payment, which may come only after the repo steps; asked
    // for right after this call, it could miss some. hotovo is called untested and must not be
    // empty.
    pridejUhrady(std::make_shared<Nacitani>(Nacitani{z.uhrady, z.rozepsana, [this, vyuctovano, hotovo = std::move(hotovo)] {
                                                         if (vyuctovano) vypocet_.cmdVyuctovat_Click();
                                                         hotovo();
                                                     }}));
}

void frmPostupny::prepoctiVypocet() {
    // Each recorded payment bears the interest of its own time: the payments go in anew.
    if (vypocet_.List1.empty()) return;
    // Taken before everything is cleared. It carries the unfinished payment and the mark of a
    // statement shown, so both return with the recalculation.
    const dokument::Dokument d = zadani();
    cmdNovy_Click();
    vlozZadani(d, [] {});
}

// Adds payments from n->dalsi on and can be entered repeatedly with the same state. If the second
// of three is refused, dalsi is 2 against one row, the third is not tried, and the closing steps
// below still run.
void frmPostupny::pridejUhrady(std::shared_ptr<Nacitani> n) {
    // A payment refused (its message shown) ends the loading: the figures then tell.
    while (n->dalsi < n->uhrady.size() && vypocet_.List1.size() == n->dalsi) {
        const auto& u = n->uhrady[n->dalsi++];
        txtData_[1]->setText(q(dokument::cisloZeSouboru(u.castka, app_.rs)));
        dtpZaplaceni_->setDate(QDate::fromString(q(u.datum), Qt::ISODate));
        // Called on the calculation directly. The window's own cmdPridat_Click could sort the list
        // and start another recalculation in the middle of this one.
        vypocet_.cmdPridat_Click();
        // The row is not complete until the deferred steps are done, so the loop is left and
        // entered again from their end, where its condition tells whether the payment was
        // recorded.
        if (repoCeka()) {
            poRepo([this, n] { pridejUhrady(n); });
            return;
        }
    }
    txtData_[1]->setText(q(dokument::cisloZeSouboru(n->rozepsana.castka, app_.rs)));
    // Without a date the box keeps the day of the last payment tried.
    if (!n->rozepsana.datum.empty()) dtpZaplaceni_->setDate(QDate::fromString(q(n->rozepsana.datum), Qt::ISODate));
    n->hotovo();
}

// Sees the keys before the boxes and lists do. Plain Delete in any of the three columns removes
// the current payment and goes no further; with a modifier it passes on to the list.
bool frmPostupny::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier) {
        for (QListWidget* l : List_) {
            if (o != l) continue;
            zachytChyby(app_.sluzby, "List_KeyDown", modul, [&] { smazUhradu(l->currentRow()); });
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress) {
        for (QLineEdit* pole : txtData_) {
            if (o != pole) continue;
            auto* ke = static_cast<QKeyEvent*>(e);
            // The result tells Qt whether the key was dealt with here or still belongs to the box.
            return ciselnaKlavesa(pole, ke, "txtData_KeyPress", [this] { focusNextChild(); });
        }
    }
    return QWidget::eventFilter(o, e);
}

// OknoPostupneho


std::string frmPostupny::celkovaCastka() { return castkaVPoli(txtData_[0]); }
void frmPostupny::zobrazCelkovouCastku(const std::string& text) { txtData_[0]->setText(q(text)); }
std::string frmPostupny::uhrada() { return castkaVPoli(txtData_[1]); }
void frmPostupny::vyprazdniUhradu() { txtData_[1]->clear(); }


void frmPostupny::fokus(Pole pole) {
    switch (pole) {
    case Pole::Castka: txtData_[0]->setFocus(); break;
    case Pole::Uhrada: txtData_[1]->setFocus(); break;
    case Pole::Druh: cboDruhSazby_->setFocus(); break;
    case Pole::Sazba: txtData_[2]->setFocus(); break;
    case Pole::TiskVypoctu: tlacitka_->cmdTiskVyp->setFocus(); break;
    }
}

// Closes only what defines the debt. The payment's amount and date stay open, as further payments
// are set off on the same debt.
void frmPostupny::zamkniDluh() {
    txtData_[0]->setEnabled(false);
    QPalette pal = txtData_[0]->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    txtData_[0]->setPalette(pal);
    txtData_[2]->setEnabled(false);
    cboDruhSazby_->setEnabled(false);
    dtpSplatnost_->setEnabled(false);
}

void frmPostupny::zakazPridat() { cmdPridat_->setEnabled(false); }

// The texts are in the order of the columns, List1 to List3. Scrolling waits until all three have
// the new row, so that the linked scroll bars cover equally many rows.
void frmPostupny::pridejRadek(const std::string& uhrada, const std::string& datum, const std::string& zustatek) {
    const std::string* texty[] = {&uhrada, &datum, &zustatek};
    for (int i = 0; i < 3; ++i) List_[i]->pridej(q(*texty[i]));
    for (QListWidget* l : List_) l->scrollToBottom();
}

// Compares the new text with report_, the copy of what is shown, and appends only if the old text
// is its beginning. Anything shorter or altered, such as the report after a statement is
// withdrawn, replaces the whole.
void frmPostupny::zobrazReport(const std::string& text) {
    // The report only grows between two payments: the new part is appended, so that a
    // calculation of a thousand payments does not lay out its whole text again.
    if (!report_.empty() && text.size() >= report_.size() && text.compare(0, report_.size(), report_) == 0) {
        const std::string_view nove = std::string_view(text).substr(report_.size());
        // Measured from the start of the line the new part continues, before it is laid out.
        const std::size_t radek = report_.rfind('\n');
        // With "A\nB" shown and "A\nBC\nD" to come, "C\nD" is inserted, but "BC\nD" is measured:
        // the width of a line counts from its start. A report without a line break is measured
        // from its beginning.
        sloupec_->pridanyText(q(std::string_view(text).substr(radek == std::string::npos ? 0 : radek + 1)));
        // Writing through a cursor on the document works although the box is read-only for the
        // user.
        QTextCursor c(txtPostup_->document());
        c.movePosition(QTextCursor::End);
        c.insertText(q(nove));
        // Kept by growing as well, not copied whole.
        report_.append(nove);
    } else {
        const QString t = q(text);
        sloupec_->novyText(t);
        txtPostup_->setPlainText(t);
        report_ = text;
    }
    // Sent after either branch, so also when the report is emptied or its text stays the same.
    emit vypocetZmenen();
}

void otevriPostupny(Aplikace& app, HlavniOkno& hlavni, std::function<void()> otevriFakturu) {
    // A window of this kind already open is used again: no second one is made, and the function
    // passed in is dropped.
    if (otevrenePodokno<frmPostupny>(hlavni.oblast())) return;
    auto* okno = new frmPostupny(app, hlavni);
    okno->setOtvirakFaktury(std::move(otevriFakturu));
    okno->Form_Load();
    hlavni.zobrazPodokno(okno);
}
