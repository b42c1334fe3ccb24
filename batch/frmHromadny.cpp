/*
 * The window holds the batch table in vypocet_, which computes the rows, and shows it through
 * model_, so code that changes vypocet_ directly has to refresh the model afterwards. Form_Load
 * creates both before postav builds the widgets on them. The model's signals then drive the
 * payments panel and the delayed save, while a second timer moves the calculation to a new day.
 * Printing, export and the invoice first call aktualizuj, so their figures follow the current
 * rounding and day.
 */
#include "frmHromadny.h"

#include "CsvCtenar.h"
#include "ZapisCely.h"
#include "ModelHromadny.h"
#include "EditorHromadny.h"
#include "EditorUhrad.h"
#include "ModelUhrad.h"
#include "PoleDatumu.h"
#include "Napovedy.h"
#include "Nastaveni.h"
#include "NazevPdf.h"
#include "Podokno.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "RateFiles.h"
#include "RuntimeError.h"
#include "Sluzby.h"
#include "TabulkaHromadna.h"
#include "TabulkaUhrad.h"
#include "TiskHromadny.h"
#include "TlacitkaVypoctu.h"
#include "CteniPoli.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>

using namespace Qt::Literals::StringLiterals;
using namespace kalvion;

namespace {
const char* const modul = "frmHromadny";
const char* const filtrCsv = "Tabulky CSV (*.csv);;Všechny soubory (*)";
constexpr int temaNapovedy = 130;
// How often the open window looks at the date: an unpaid invoice's interest runs to today,
// and a window left open over midnight, or over a sleep of the computer, goes on with it.
constexpr int kontrolaDneMs = 1000;
// An edit is in the file this long after the last one: a program killed or a computer
// switched off loses no more than the last moment's typing.
constexpr int ulozeniMs = 1000;

// Rows count from 0 in the code and from 1 for the user: radekText(4) gives "Řádek 5: ".
std::string radekText(int radek) { return "Řádek " + std::to_string(radek + 1) + ": "; }
} // namespace

// Sets up the timers without starting them. The computation and the models come in Form_Load,
// which is why maVysledek, textReportu, pohledavkyVyzvy and uloz test for a null pointer first.
frmHromadny::frmHromadny(Aplikace& app, HlavniOkno& hlavni)
    : ZakladVypoctu(app, hlavni, modul, dokument::Druh::Hromadny) {
    tmrDen_ = casovace().createTimer("tmrDen");
    tmrDen_->setHandler(trap("tmrDen_Timer", [this] { tmrDen_Timer(); }));
    tmrUlozeni_ = casovace().createTimer("tmrUlozeni");
    tmrUlozeni_->setHandler(trap("tmrUlozeni_Timer", [this] { uloz(); }));
}

frmHromadny::~frmHromadny() = default;

// Needs vypocet_ and model_ to exist. The starting choice and the starting date are set before
// their signals are connected, so building the window does not run zmenaVyuctovani on a half-built
// panel.
void frmHromadny::postav() {
    auto* lay = new QVBoxLayout(this);
    auto* tabulka = new TabulkaHromadna(*vypocet_, *model_, this);
    tblFaktury_ = tabulka;
    tblFaktury_->setObjectName("tblFaktury");
    tblFaktury_->setModel(model_);
    tblFaktury_->setItemDelegate(new EditorHromadny(app_.rs, tblFaktury_));
    tblFaktury_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    tblFaktury_->setSelectionBehavior(QAbstractItemView::SelectItems);
    tblFaktury_->setAlternatingRowColors(true);
    tblFaktury_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tblFaktury_->horizontalHeader()->setStretchLastSection(true);
    tblFaktury_->verticalHeader()->setDefaultSectionSize(tblFaktury_->fontMetrics().height() + 8);
    // One width for each column: a column left out would be drawn with none.
    constexpr int sirky[] = {100, 110, 80, 120, 165, 50, 45, 95, 110, 105, 105, 105, 115, 200};
    static_assert(std::size(sirky) == ModelHromadny::PocetSloupcu);
    for (int s = 0; s < ModelHromadny::PocetSloupcu; ++s) tblFaktury_->setColumnWidth(s, sirky[s]);
    tblFaktury_->setMinimumSize(400, 120);
    // The filter catches Insert in eventFilter before the table sees it.
    tblFaktury_->installEventFilter(this);
    lay->addWidget(tblFaktury_, 1);
    lay->addWidget(radekOznameni(this));

    // Below the table: the selected invoice's payments, and how the table states its debts.
    auto* panel = new QWidget(this);
    auto* dole = new QHBoxLayout(panel);
    dole->setContentsMargins(0, 0, 0, 0);
    auto* levy = new QVBoxLayout;
    lblUhrady_ = new QLabel(this);
    lblUhrady_->setObjectName("lblUhrady");
    levy->addWidget(lblUhrady_);
    modelUhrad_ = new ModelUhrad(*model_, *vypocet_, app_.rs, this);
    auto* tabulkaUhrad = new TabulkaUhrad(this);
    tblUhrady_ = tabulkaUhrad;
    tblUhrady_->setObjectName("tblUhrady");
    tblUhrady_->setModel(modelUhrad_);
    tblUhrady_->setItemDelegate(new EditorUhrad(app_.rs, tblUhrady_));
    // A click on a selected cell starts no delayed edit that the next key would outrun.
    tblUhrady_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed);
    tblUhrady_->setSelectionBehavior(QAbstractItemView::SelectItems);
    tblUhrady_->horizontalHeader()->setStretchLastSection(true);
    tblUhrady_->verticalHeader()->setDefaultSectionSize(tblFaktury_->verticalHeader()->defaultSectionSize());
    tblUhrady_->setColumnWidth(ModelUhrad::Datum, 90);
    // Three payments in sight, more by scrolling: the table of invoices keeps the room.
    tblUhrady_->setFixedSize(240, tblUhrady_->horizontalHeader()->sizeHint().height() +
                                      3 * tblUhrady_->verticalHeader()->defaultSectionSize() + 4);
    levy->addWidget(tblUhrady_);
    dole->addLayout(levy);

    auto* fraZapocteni = new QGroupBox(u"Započtení úhrad"_s, this);
    fraZapocteni->setObjectName("fraZapocteni");
    auto* volby = new QVBoxLayout(fraZapocteni);
    // The buttons must stand in the order of the enum's values: the value serves as the button's
    // index here and in vlozZadani, and zmenaVyuctovani turns the index back into the value.
    const Zapocteni poradi[] = {Zapocteni::NaJistinu, Zapocteni::Par1932Odst1, Zapocteni::Spotrebitel};
    for (int i = 0; i < 3; ++i) {
        optZapocteni_[i] = new QRadioButton(q(textZapocteni(poradi[i])), fraZapocteni);
        optZapocteni_[i]->setObjectName(u"optZapocteni(%1)"_s.arg(i));
        volby->addWidget(optZapocteni_[i]);
    }
    // The order the settings give, until the user chooses another here.
    const Zapocteni vychozi = nastaveni::zapocteni(app_.nastaveni.cti(q(nastaveni::klicZapocteni)));
    // False for the costs matches the check box, which is created unchecked further down.
    vypocet_->nastavZapocteni(vychozi, false);
    optZapocteni_[static_cast<int>(vychozi)]->setChecked(true);
    volby->addStretch(1);
    dole->addWidget(fraZapocteni, 0, Qt::AlignTop);

    auto* pravy = new QVBoxLayout;
    auto* popisDne = new QLabel(u"Vyúčtování ke dni"_s, this);
    popisDne->setObjectName("lblKeDni");
    pravy->addWidget(popisDne);
    dtpKeDni_ = new PoleDatumu(this);
    dtpKeDni_->setObjectName("dtpKeDni");
    dtpKeDni_->setDisplayFormat(q(app_.rs.shortDate));
    dtpKeDni_->setDate(app_.sluzby.dnes());
    dtpKeDni_->setMaximumWidth(140);
    popisDne->setBuddy(dtpKeDni_);
    pravy->addWidget(dtpKeDni_);
    chkNaklady_ = new QCheckBox(u"Náklady 1 200 Kč"_s, this);
    chkNaklady_->setObjectName("chkNaklady");
    chkNaklady_->setEnabled(vychozi != Zapocteni::Spotrebitel);
    pravy->addWidget(chkNaklady_);
    pravy->addStretch(1);
    dole->addLayout(pravy);
    dole->addStretch(1);
    // A window narrower than the panel scrolls it sideways rather than lay its parts over each other.
    auto* posuv = new QScrollArea(this);
    posuv->setObjectName("scrVyuctovani");
    posuv->setFrameShape(QFrame::NoFrame);
    posuv->setWidgetResizable(true);
    posuv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    posuv->setWidget(panel);
    // The height has room for the horizontal scroll bar besides the panel. Without it the bar
    // would take its height from the panel's lowest widgets, and with the vertical bar off they
    // could not be scrolled into view.
    posuv->setFixedHeight(panel->sizeHint().height() + posuv->horizontalScrollBar()->sizeHint().height());
    lay->addWidget(posuv);

    auto* radek = new QHBoxLayout;
    auto tlacitko = [&](const char* jmeno, const char* text) {
        auto* b = new QPushButton(q(text), this);
        b->setObjectName(jmeno);
        radek->addWidget(b);
        return b;
    };
    cmdPridat_ = tlacitko("cmdPridat", "&Přidat řádek");
    cmdOdebrat_ = tlacitko("cmdOdebrat", "&Odebrat řádek");
    cmdImport_ = tlacitko("cmdImport", "&Import CSV…");
    cmdExport_ = tlacitko("cmdExport", "&Export CSV…");
    radek->addStretch(1);
    tlacitka(radek, temaNapovedy);
    // The table's own buttons leave no room for the documents': they are in the menu Zpracování.
    tlacitka_->cmdUpominka->hide();
    tlacitka_->cmdVyzva->hide();
    lay->addLayout(radek);

    connect(cmdPridat_, &QPushButton::clicked, this, trap("cmdPridat_Click", [this] { cmdPridat_Click(); }));
    connect(cmdOdebrat_, &QPushButton::clicked, this, trap("cmdOdebrat_Click", [this] { cmdOdebrat_Click(); }));
    connect(cmdImport_, &QPushButton::clicked, this, trap("cmdImport_Click", [this] { cmdImport_Click(); }));
    connect(cmdExport_, &QPushButton::clicked, this, trap("cmdExport_Click", [this] { cmdExport_Click(); }));
    // A payment typed, emptied or gone is a step of the table's history, taken back from either table.
    connect(modelUhrad_, &ModelUhrad::zmeneny, tabulka,
            [tabulka](int radek, const std::vector<UhradaRadku>& pred) { tabulka->zmenaUhrad(radek, pred); });
    connect(tabulkaUhrad, &TabulkaUhrad::vratit, tabulka, [tabulka] { tabulka->vratZmenu(); });
    // Ctrl+Delete in the table takes the same way as the button, so the question before removing
    // rows is asked in both cases.
    connect(tabulka, &TabulkaHromadna::odebratRadky, this, trap("cmdOdebrat_Click", [this] { cmdOdebrat_Click(); }));
    connect(model_, &ModelHromadny::prepocten, this, [this](int r, const QString& chyba) {
        ukazStavRadku(r);
        oznam(chyba.isEmpty() ? QString() : q(radekText(r)) + chyba);
    });
    // What an import or export did stays in sight until the table changes.
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { zrusOznameni(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { zrusOznameni(); });
    // Every change of the table goes to its file soon after.
    const auto zmena = [this] {
        // Until nacteno_ is set the table is being filled from its own file, and those changes
        // need no writing back.
        if (nacteno_) tmrUlozeni_->start(ulozeniMs);
    };
    // Four signals cover the ways the table can change: cells edited, rows added, rows removed and
    // the whole model reset. A change of the model that emits none of them would not be saved
    // until something else starts the timer.
    connect(model_, &QAbstractItemModel::dataChanged, this, zmena);
    connect(model_, &QAbstractItemModel::rowsInserted, this, zmena);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, zmena);
    connect(model_, &QAbstractItemModel::modelReset, this, zmena);
    // This has to come after setModel, which gives the view a new selection model; a connection
    // made to an earlier one would not hear of the moves.
    connect(tblFaktury_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        ukazStavRadku(i.row());
        ukazUhrady(false);
    });
    // Rows imported, removed or emptied: the payments shown follow the current row.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { ukazUhrady(true); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { ukazUhrady(true); });
    // An edit leaves the rows where they are, so the payments are not reloaded for it, but the
    // caption is renewed in case the invoice number was typed.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { ukazUhrady(false); });
    for (auto* o : optZapocteni_)
        connect(o, &QRadioButton::toggled, this, [this](bool zapnuto) {
            // Choosing another button toggles two of them, the old one off and the new one on.
            // Acting on the second alone keeps it to one recalculation.
            if (zapnuto) zachytChyby(app_.sluzby, "optZapocteni_Click", modul, [&] { zmenaVyuctovani(); });
        });
    connect(chkNaklady_, &QCheckBox::toggled, this, trap("chkNaklady_Click", [this] { zmenaVyuctovani(); }));
    connect(dtpKeDni_, &PoleDatumu::dateChanged, this, trap("dtpKeDni_Change", [this] {
                // Choosing today's date makes the day follow the calendar again; another date
                // stays fixed. On the 12th, choosing the 10th holds the 10th tomorrow too, while
                // going back to the 12th gives the 13th tomorrow.
                keDniDnes_ = dtpKeDni_->date() == app_.sluzby.dnes();
                zmenaVyuctovani();
            }));
    connect(dtpKeDni_, &PoleDatumu::odmitnuto, this, [this](const QString& duvod) { ohlas(duvod); });

    auto* napovedy = new Napovedy(hlavni_, this);
    napovedy->priFokusuIMysi(cmdPridat_, u"Přidá řádek pro další fakturu"_s);
    napovedy->priFokusuIMysi(cmdOdebrat_, u"Odebere vybrané řádky"_s);
    napovedy->priFokusuIMysi(cmdImport_, u"Načte faktury z tabulky CSV"_s);
    napovedy->priFokusuIMysi(cmdExport_, u"Uloží tabulku s výsledky do souboru CSV"_s);
    napovedy->priFokusuIMysi(tblUhrady_, u"Úhrady vybrané faktury: datum a částka každé úhrady"_s);
    napovedy->priFokusuIMysi(dtpKeDni_, u"Den, ke kterému se dluh vyúčtuje"_s);
    napovedy->priFokusuIMysi(chkNaklady_, u"Náhrada nákladů 1 200 Kč za každou fakturu"_s);
    napovedyTlacitek(*napovedy);
    napovedy->pozadi(this);
}

// Without a data folder the path is empty, and the callers take that as a table kept in memory
// only: nothing is loaded, saved or removed.
QString frmHromadny::souborTabulky(const Aplikace& app) {
    return app.slozkaDat.isEmpty() ? QString() : app.slozkaDat + u"/hromadny-vypocet.csv"_s;
}

// The order matters: the rates are read before the computation is made, the model needs the
// computation and postav needs both. The stored rows come last, when there is a table to show
// them.
void frmHromadny::Form_Load() {
    zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        setWindowTitle(u"Hromadný výpočet"_s);
        const Date dnes = naDatum(app_.sluzby.dnes());
        // One text carries the failure to the status line at the end. If the saved table cannot be
        // read either, its message replaces the one about the rates.
        std::string chybaSazeb = nactiSazby();
        vypocet_ = std::make_unique<HromadnyVypocet>(sazby_, app_.mp.varZaokrouhlit, dnes);
        model_ = new ModelHromadny(*vypocet_, app_.rs, this);
        postav();
        tlacitka_->popisky();
        hlavni_.prihlasHromadny(this);

        const QString soubor = souborTabulky(app_);
        // A table saved by an earlier version that was stopped between its two renames.
        if (!soubor.isEmpty() && !QFile::exists(soubor) && QFile::exists(soubor + u".novy"_s))
            QFile::rename(soubor + u".novy"_s, soubor);
        if (!soubor.isEmpty() && QFile::exists(soubor)) {
            std::ifstream vstup(soubor.toStdString(), std::ios::binary);
            try {
                vypocet_->importuj(vstup);
            } catch (const davka::CsvChyba& e) {
                chybaSazeb = "Uloženou tabulku nelze načíst: " + std::string(e.what());
                // Windows does not let a file be renamed while this stream has it open, and
                // odlozPoskozenou renames it.
                vstup.close();
                odlozPoskozenou(soubor, e.what());
            }
            // The rows went into vypocet_ past the model, so the model has to be told before the
            // view can show them.
            model_->obnov();
        }
        // From here on changes are saved. If loading breaks off earlier, the flag stays false and
        // uloz leaves the file alone, so a table that was not read in is not replaced by an empty
        // one.
        nacteno_ = true;
        hlavni_.zobrazNapovedu(chybaSazeb.empty() ? textPripraven : q(chybaSazeb));
        tmrDen_->start(kontrolaDneMs);
    });
}

// Returns the text of the first failure, or an empty one when both files were read. Each file has
// its own try, so a missing repo.dat does not keep cnb.dat from being loaded.
std::string frmHromadny::nactiSazby() {
    const SlozkySazeb slozky = slozkySazeb(app_);
    // Without a rate file the kinds that need it refuse row by row; the others compute.
    std::string chyba;
    // Cleared first, so that a file that fails now does not leave the rates of an earlier reading
    // in use.
    sazby_ = {};
    try {
        nactiRepo(souborSazeb(slozky, "repo.dat"), app_.rs, sazby_.repo);
    } catch (const RuntimeError& e) {
        chyba = e.description();
    }
    try {
        nactiCnb(souborSazeb(slozky, "cnb.dat"), app_.rs, naDatum(app_.sluzby.dnes()), sazby_.cnb);
    } catch (const RuntimeError& e) {
        if (chyba.empty()) chyba = e.description();
    }
    return chyba;
}

// The rates must be read before noveSazby is called. The model is refreshed at the end in any
// case, because aktualizuj does so only when the rounding or the day has changed, and new rates
// alone change neither.
void frmHromadny::prevezmiNastaveni() {
    zachytChyby(app_.sluzby, "NacteniSazeb", modul, [&] {
        const std::string chyba = nactiSazby();
        vypocet_->noveSazby();
        aktualizuj();
        model_->obnov();
        if (!chyba.empty()) hlavni_.zobrazNapovedu(q(chyba));
    });
}

// The day the debts are stated to: today while the field follows the calendar or holds no valid
// date, otherwise the date in the field.
Date frmHromadny::keDni() const {
    const Date dnes = naDatum(app_.sluzby.dnes());
    if (keDniDnes_ || !dtpKeDni_->date().isValid()) return dnes;
    return naDatum(dtpKeDni_->date());
}

// Brings the rounding and the day up to date. It runs when the window is activated and before rows
// are added, imported, exported or printed, and it resets the model only when nastav reports a
// change, so calling it again costs little.
void frmHromadny::aktualizuj() {
    if (keDniDnes_) {
        // Unblocked, the new date would run the handler of dateChanged and with it a second
        // recalculation through zmenaVyuctovani.
        const QSignalBlocker ticho(dtpKeDni_);
        dtpKeDni_->setDate(app_.sluzby.dnes());
    }
    if (vypocet_->nastav(app_.mp.varZaokrouhlit, keDni())) model_->obnov();
}

void frmHromadny::tmrDen_Timer() {
    // Only the day: a new rounding of the settings comes when the user returns to the window.
    // A statement day typed by the user stays; one that follows today moves with it.
    if (keDniDnes_ && dtpKeDni_->date() != app_.sluzby.dnes()) {
        const QSignalBlocker ticho(dtpKeDni_);
        dtpKeDni_->setDate(app_.sluzby.dnes());
    }
    if (vypocet_->nastavDnes(keDni())) model_->obnovHodnoty();
    // Started again after the work, so the next look at the date is counted from the end of this
    // one.
    tmrDen_->start(kontrolaDneMs);
}

// Reads the order, the costs and the day from the controls and passes them to the computation. It
// is the common handler of the buttons, the check box and the date field.
void frmHromadny::zmenaVyuctovani() {
    // The search stops at 2 without asking the third button: when neither of the first two is
    // chosen, the third one is.
    int z = 0;
    while (z < 2 && !optZapocteni_[z]->isChecked()) ++z;
    // No compensation of costs from a consumer, as in the progressive calculation.
    const bool spotrebitel = static_cast<Zapocteni>(z) == Zapocteni::Spotrebitel;
    if (spotrebitel && chkNaklady_->isChecked()) {
        // Clearing the box would otherwise emit toggled and enter this method a second time before
        // it is done.
        const QSignalBlocker ticho(chkNaklady_);
        chkNaklady_->setChecked(false);
    }
    chkNaklady_->setEnabled(!spotrebitel);
    const bool jinak = vypocet_->nastavZapocteni(static_cast<Zapocteni>(z), chkNaklady_->isChecked());
    // The order is passed on first and its answer kept, and nastavDnes stands on the left of the
    // "or". The other way round, a changed order would skip the call and the new day would not
    // reach the computation.
    if (vypocet_->nastavDnes(keDni()) || jinak) {
        model_->obnovHodnoty();
        // The file of the table says how its debts stand.
        if (nacteno_) tmrUlozeni_->start(ulozeniMs);
    }
    // The notice about the costs is given for a consumer whether or not the box had been checked.
    // Otherwise the current row's state is shown; with no current row its number is -1, and
    // ukazStavRadku returns at once.
    if (spotrebitel) ohlas(q(vyuctovani::NakladySpotrebitel));
    else ukazStavRadku(tblFaktury_->currentIndex().row());
}

// Shows the payments of the current invoice; -1 stands for none, which covers both no current row
// and the row of the total. Unless znovu forces it, the payments are loaded only when the row
// differs from the one shown.
void frmHromadny::ukazUhrady(bool znovu) {
    const int radek = tblFaktury_->currentIndex().row();
    const bool faktura = radek >= 0 && !model_->jeCelkem(radek);
    if (znovu || modelUhrad_->faktura() != (faktura ? radek : -1)) modelUhrad_->zobrazFakturu(faktura ? radek : -1);
    if (!faktura) {
        lblUhrady_->setText(u"Úhrady faktury: vyberte řádek tabulky"_s);
        return;
    }
    const std::string& cislo = vypocet_->radky()[static_cast<std::size_t>(radek)].cislo;
    const std::string_view c = davka::orizni(cislo);
    // A number that is empty or blank gives way to the row's position: row 2 without a number is
    // captioned "Úhrady faktury na řádku 3".
    lblUhrady_->setText(c.empty() ? u"Úhrady faktury na řádku %1"_s.arg(radek + 1) : u"Úhrady faktury %1"_s.arg(q(std::string(c))));
}

void frmHromadny::ukazStavRadku(int radek) {
    // The test has to come before the indexing, as neither -1 nor the row of the total is an
    // invoice in radky().
    if (radek < 0 || model_->jeCelkem(radek)) return;
    const RadekHromadny& r = vypocet_->radky()[static_cast<std::size_t>(radek)];
    hlavni_.zobrazNapovedu(r.vypocten() ? textPripraven : q(radekText(radek) + r.chyba()));
}

void frmHromadny::cmdPridat_Click() {
    aktualizuj();
    model_->pridejRadek();
    // The new row is the last invoice, above the row of the total, which pocetFaktur() does not
    // count. With four invoices before, the count is now 5 and the row to edit is 4.
    const QModelIndex i = model_->index(model_->pocetFaktur() - 1, ModelHromadny::Cislo);
    tblFaktury_->setFocus();
    tblFaktury_->setCurrentIndex(i);
    tblFaktury_->edit(i);
}

// Collects the rows from the selected cells, or from the current cell when none is selected. Three
// cells selected in row 2 put the 2 into the list three times, and it goes to odeber like that.
void frmHromadny::cmdOdebrat_Click() {
    std::vector<int> radky;
    for (const QModelIndex& i : tblFaktury_->selectionModel()->selectedIndexes()) radky.push_back(i.row());
    if (radky.empty() && tblFaktury_->currentIndex().isValid()) radky.push_back(tblFaktury_->currentIndex().row());
    // Dropped before the question, so that a selection of the total alone ends here without asking
    // anything.
    std::erase_if(radky, [this](int r) { return model_->jeCelkem(r); });
    if (radky.empty() || !potvrd(u"Odebrat vybrané řádky tabulky?"_s)) return;
    // The cast holds because postav creates tblFaktury_ as a TabulkaHromadna. Removing through the
    // view rather than the model records the rows for undo.
    static_cast<TabulkaHromadna*>(tblFaktury_)->odeber(std::move(radky));
}

void frmHromadny::cmdImport_Click() {
    const auto soubor = app_.sluzby.dialogSouboru(false, QDir::homePath(), q(filtrCsv));
    if (!soubor) return;
    std::ifstream vstup(soubor->toStdString(), std::ios::binary);
    if (!vstup) {
        app_.sluzby.zprava("Soubor " + soubor->toStdString() + " nelze otevřít", Ikona::Kriticka);
        return;
    }
    // Done after the dialog, which may have stood open over midnight, so the imported rows are
    // computed with the day that holds now.
    aktualizuj();
    // The count before the import is also the index of the first row the import adds.
    const int pred = model_->pocetFaktur();
    SouhrnImportu souhrn;
    try {
        // An invoice already in the table would be billed twice: it is left out.
        souhrn = vypocet_->importuj(vstup, true);
    } catch (const davka::CsvChyba& e) {
        // A table the command cannot read at all: one message, the table stays as it was.
        app_.sluzby.zprava("Soubor nelze načíst: " + std::string(e.what()), Ikona::Kriticka);
        return;
    }
    model_->obnov();
    std::string stav = "Načteno řádků: " + std::to_string(souhrn.radku);
    if (souhrn.chybnych > 0) {
        const auto prvni = vypocet_->prvniChybny();
        stav += ", z toho nevypočtených: " + std::to_string(souhrn.chybnych);
        // prvniChybny() searches the whole table, so its row may be older than this import. With
        // ten rows before, pred is 10: a first failure at index 3 is left out of the message, one
        // at index 12 is given as "Řádek 13" with its reason.
        if (prvni && static_cast<int>(*prvni) >= pred)
            stav += " (" + radekText(static_cast<int>(*prvni)) + vypocet_->radky()[*prvni].chyba() + ")";
    }
    if (souhrn.opakovanych > 0)
        stav += "; vynecháno faktur, jejichž číslo už v tabulce je: " + std::to_string(souhrn.opakovanych);
    if (souhrn.vynechanySoucet > 0)
        stav += "; řádek " + std::to_string(souhrn.vynechanySoucet) + " se součtem faktur vynechán";
    // The notice comes after the model's refresh, because inserted rows clear it.
    ohlas(q(stav));
}

void frmHromadny::cmdExport_Click() {
    const auto soubor = app_.sluzby.dialogSouboru(true, QDir::homePath() + u"/hromadny-vypocet.csv"_s, q(filtrCsv));
    if (!soubor) return;
    // As with the import, the day is brought up to date once the dialog is closed, so the exported
    // figures are those of the moment of writing.
    aktualizuj();
    std::ofstream vystup(soubor->toStdString(), std::ios::binary | std::ios::trunc);
    if (vystup) vypocet_->exportuj(vystup);
    if (!vystup) {
        app_.sluzby.zprava("Do souboru " + soubor->toStdString() + " nelze zapisovat", Ikona::Kriticka);
        return;
    }
    ohlas(q("Uloženo řádků: " + std::to_string(vypocet_->radky().size())));
}

// An empty table has nothing to lose, so the question is skipped for it.
bool frmHromadny::novyPovolen() {
    return model_->pocetFaktur() == 0 || potvrd(u"Nový výpočet vyprázdní celou tabulku. Pokračovat?"_s);
}

void frmHromadny::cmdNovy_Click() {
    // Emptied through the view, which keeps the rows as a step that Ctrl+Z can bring back.
    static_cast<TabulkaHromadna*>(tblFaktury_)->vyprazdni();
    const QString soubor = souborTabulky(app_);
    // The file goes at once instead of waiting for the delayed save, so a program ended in the
    // meantime does not start with the old table again.
    if (!soubor.isEmpty()) QFile::remove(soubor);
}

// One computed row is enough. Null is tested first, as the computation exists only from Form_Load
// on.
bool frmHromadny::maVysledek() const { return vypocet_ && vypocet_->vypoctenych() > 0; }

// Rows without a result do not stop this printout, which lists them with their reasons;
// cmdTiskFa_Click is stricter. The figures are gathered anew each time the document is drawn.
void frmHromadny::cmdTiskVyp_Click() {
    aktualizuj();
    if (!maVysledek()) {
        app_.sluzby.zprava(textNeniDokoncen, Ikona::Kriticka);
        return;
    }
    tiskniSDialogem(app_.sluzby, nazevPdf(u"hromadny-vypocet"_s, app_.sluzby.dnes().toString(Qt::ISODate)),
                    [&](PrintSurface& p) { vytiskniHromadny(p, podkladyHromadneFaktury(), app_.rs); });
}

// Splits the rows in two: the computed ones become items with their figures, the others keep only
// their position, number and reason. The result is a copy, so later edits of the table do not
// reach it.
PodkladyHromadneFaktury frmHromadny::podkladyHromadneFaktury() {
    aktualizuj();
    PodkladyHromadneFaktury podklady;
    for (std::size_t i = 0; i < vypocet_->radky().size(); ++i) {
        const RadekHromadny& r = vypocet_->radky()[i];
        if (!r.vypocten()) {
            podklady.nevypoctene.push_back({static_cast<int>(i) + 1, r.cislo, r.chyba()});
            continue;
        }
        PolozkaHromadneFaktury p;
        p.cislo = r.cislo;
        // The values are taken without a test because a computed row has an amount and a due date
        // that could be read. Moved above the vypocten() check, these lines would dereference
        // empty optionals.
        p.castka = *davka::ctiCastku(r.castka);
        p.splatnost = *davka::ctiDatumPole(r.splatnost);
        p.zaplaceno = r.splaceno;
        p.dny = r.v.dny;
        p.druh = r.v.druh;
        p.sazba = r.v.sazba;
        // The base is passed on for this kind alone; an item of another kind keeps the default.
        if (r.v.druh == pozice::Zakonny) p.zaklad = r.zaklad;
        p.urok = r.urok;
        p.uhrad = r.s.uhrad;
        p.uhrazeno = r.uhrazeno;
        p.urokUhrazen = r.s.urokUhrazen;
        p.urokZbyva = r.s.urokZbyva;
        p.naklady = r.s.naklady;
        p.nakladyZbyva = r.s.nakladyZbyva;
        p.jistinaZbyva = r.s.jistinaZbyva;
        podklady.polozky.push_back(std::move(p));
    }
    // The totals come from the computation and are not added up here, so the documents show the
    // same sums as it does.
    podklady.castkaCelkem = vypocet_->celkemCastka();
    podklady.urokCelkem = vypocet_->celkemUrok();
    podklady.zapocteni = vypocet_->zapocteni();
    podklady.keDni = vypocet_->dnes();
    podklady.naklady = vypocet_->naklady();
    podklady.uhrazenoCelkem = vypocet_->celkemUhrazeno();
    podklady.urokUhrazenCelkem = vypocet_->celkemUrokUhrazen();
    podklady.urokZbyvaCelkem = vypocet_->celkemUrokZbyva();
    podklady.nakladyZbyvaCelkem = vypocet_->celkemNakladyZbyva();
    podklady.jistinaZbyvaCelkem = vypocet_->celkemJistinaZbyva();
    return podklady;
}

// States each receivable to the day and with the costs the caller gives, which may differ from the
// table's own. It uses a separate computation over the same rates, so the table's results stay as
// they are; only the order of payments is taken from the table.
std::vector<PohledavkaVyzvy> frmHromadny::pohledavkyVyzvy(Date keDni, bool naklady) {
    std::vector<PohledavkaVyzvy> v;
    if (!vypocet_) return v;
    davka::VolbyVypoctu volby;
    volby.zaokrouhleni = app_.mp.varZaokrouhlit;
    davka::VypocetRadku vypocet(sazby_, volby);
    davka::VolbyVyuctovani vv;
    vv.keDni = keDni;
    vv.zapocteni = vypocet_->zapocteni();
    vv.naklady = naklady;
    std::vector<Uhrada> uhrady;
    for (const RadekHromadny& r : vypocet_->radky()) {
        // A row not begun is no receivable.
        if (davka::orizni(r.cislo).empty() && davka::orizni(r.castka).empty() && davka::orizni(r.splatnost).empty())
            continue;
        PohledavkaVyzvy p;
        p.cislo = r.cislo;
        p.zapocteni = vv.zapocteni;
        // A cell that cannot be read leaves the default in p. Such a receivable is still returned,
        // with the reason why the row has no result in duvod.
        if (const auto c = davka::ctiCastku(r.castka)) p.castka = *c;
        if (const auto d = davka::ctiDatumPole(r.splatnost)) p.splatnost = *d;
        // The vector is reused from row to row; without clearing it, the payments of one invoice
        // would be counted to the next as well.
        uhrady.clear();
        for (const UhradaRadku& u : r.uhrady) {
            const auto den = davka::ctiDatumPole(u.datum);
            const auto castka = davka::ctiCastku(u.castka);
            // A payment counts only when both its date and its amount can be read.
            if (den && castka) uhrady.push_back({*den, *castka});
        }
        // The null pointer marks a row that lists no payments at all; the choice depends on the
        // row's list, not on how many of its payments were readable.
        if (!r.vypocten()) p.v.duvod = r.chyba();
        else vypocet.vyuctuj({r.castka, r.splatnost, r.zaplaceno, r.druh, r.sazba}, r.uhrady.empty() ? nullptr : &uhrady,
                             vv, p.v);
        v.push_back(std::move(p));
    }
    return v;
}

void frmHromadny::cmdTiskFa_Click() {
    aktualizuj();
    // Every listed invoice is a receivable charged: a row without its figure would be
    // missing from the invoice, so the table must compute throughout.
    const auto chybny = vypocet_->prvniChybny();
    // Both tests are needed: an empty table has no failing row and yet nothing to invoice, and a
    // table with results may still hold a row that failed.
    if (!maVysledek() || chybny) {
        if (chybny) ukazStavRadku(static_cast<int>(*chybny));
        app_.sluzby.zprava(textNeniDokoncen, Ikona::Kriticka);
        return;
    }
    if (otevriFakturu_) {
        // The function given away may be called after this window is gone. The guarded pointer is
        // then null and the caller gets empty data instead of reaching into a deleted window.
        QPointer<frmHromadny> ja(this);
        otevriFakturu_([ja]() { return ja ? ja->podkladyHromadneFaktury() : PodkladyHromadneFaktury{}; });
    }
}

QString frmHromadny::textReportu() const { return model_ ? model_->text() : QString(); }

void frmHromadny::odlozPoskozenou(const QString& soubor, const std::string& duvod) {
    // Never deleted nor written over: what the program cannot read the user may still want.
    QString stranou = soubor + u".poskozeny"_s;
    // Numbers are tried until a name is free: the first damaged table ends in ".poskozeny", the
    // next in ".poskozeny-2", then ".poskozeny-3".
    for (int i = 2; QFile::exists(stranou); ++i) stranou = soubor + u".poskozeny-%1"_s.arg(i);
    if (!QFile::rename(soubor, stranou)) stranou = soubor;
    app_.sluzby.zprava("Uloženou tabulku hromadného výpočtu nelze načíst: " + duvod + "\r\nSoubor je odložen jako " +
                           QDir::toNativeSeparators(stranou).toStdString() + ", tabulka začíná prázdná.",
                       Ikona::Informace);
}

// Runs from the timer and directly from priZavreni. The timer is stopped first, so a save made on
// closing leaves no second one waiting.
void frmHromadny::uloz() {
    tmrUlozeni_->stop();
    const QString soubor = souborTabulky(app_);
    if (soubor.isEmpty() || !vypocet_ || !nacteno_) return;
    if (vypocet_->radky().empty()) {
        // An empty table is kept as no file; a file left behind would bring the removed rows back
        // at the next start.
        QFile::remove(soubor);
        return;
    }
    // The whole text is put together in memory first, so a failure while composing it happens
    // before the file is touched.
    std::ostringstream text;
    vypocet_->exportuj(text);
    try {
        zapisCely(soubor, QByteArray::fromStdString(text.str()));
        chybaUlozeni_ = false;
    } catch (const RuntimeError& e) {
        // Said once until a save succeeds again, not at every keystroke; the rows stay.
        if (!chybaUlozeni_) ukazChybu(app_.sluzby, e, "uloz", modul);
        chybaUlozeni_ = true;
    }
}

// A saved calculation: the table's cells as typed, the total interest and the rows computed.

namespace {
// The document's payment has the amount first and the date second, the table's row the other way
// round. Both are texts, so a swap here or in vlozZadani would compile without a word.
std::vector<dokument::Uhrada> uhradyDokumentu(const std::vector<UhradaRadku>& uhrady) {
    std::vector<dokument::Uhrada> u;
    u.reserve(uhrady.size());
    for (const UhradaRadku& x : uhrady) u.push_back({x.castka, x.datum});
    return u;
}
} // namespace

// Gathers the calculation for saving as a document. The cells go in as typed, including those that
// cannot be read, so vlozZadani can restore the table with its unfinished rows.
dokument::Dokument frmHromadny::zadani() {
    dokument::Hromadny z;
    z.radky.reserve(vypocet_->radky().size());
    for (const RadekHromadny& r : vypocet_->radky())
        z.radky.push_back({r.cislo, r.castka, r.splatnost, r.zaplaceno, r.druh, r.sazba, uhradyDokumentu(r.uhrady)});
    z.zapocteni = nastaveni::hodnotyZapocteni[static_cast<int>(vypocet_->zapocteni())];
    z.naklady = vypocet_->naklady();
    // A day that follows the calendar is left empty rather than written as today's date;
    // vlozZadani reads the empty text as following again. Written out, it would be fixed to the
    // day of saving.
    if (!keDniDnes_) z.keDni = dtpKeDni_->date().toString(Qt::ISODate).toStdString();
    dokument::Dokument d;
    d.zadani = std::move(z);
    if (!vypocet_->radky().empty())
        d.vysledek = {{"urok", dokument::halere(vypocet_->celkemUrok())},
                      {"vypocteno", std::to_string(vypocet_->vypoctenych())}};
    return d;
}

// Compares the document with the table as it stands. It has to look at the same input that
// zadani() writes: a field added there and forgotten here could change without being noticed. The
// results are left out, as they follow from the input.
bool frmHromadny::stejnaPrace(const dokument::Dokument& d) {
    // A table of many rows is compared where it lies, without a copy for every edit.
    const auto* z = std::get_if<dokument::Hromadny>(&d.zadani);
    // The equal number of rows is settled here, and the loop below relies on it when it uses one
    // index for both lists.
    if (!z || d.faktura != fakturaVypoctu() || z->radky.size() != vypocet_->radky().size()) return false;
    const std::string keDniText = keDniDnes_ ? std::string() : dtpKeDni_->date().toString(Qt::ISODate).toStdString();
    if (z->zapocteni != nastaveni::hodnotyZapocteni[static_cast<int>(vypocet_->zapocteni())] ||
        z->naklady != vypocet_->naklady() || z->keDni != keDniText)
        return false;
    for (std::size_t i = 0; i < z->radky.size(); ++i) {
        const auto& a = z->radky[i];
        const RadekHromadny& b = vypocet_->radky()[i];
        if (a.cislo != b.cislo || a.castka != b.castka || a.splatnost != b.splatnost || a.zaplaceno != b.zaplaceno ||
            a.druh != b.druh || a.sazba != b.sazba || a.uhrady.size() != b.uhrady.size())
            return false;
        for (std::size_t j = 0; j < a.uhrady.size(); ++j)
            if (a.uhrady[j].castka != b.uhrady[j].castka || a.uhrady[j].datum != b.uhrady[j].datum) return false;
    }
    return true;
}

void frmHromadny::vlozZadani(const dokument::Dokument& d, std::function<void()> hotovo) {
    const auto& h = std::get<dokument::Hromadny>(d.zadani);
    // The order, the costs and the day as saved, then the rows stated by them.
    const Zapocteni z = nastaveni::zapocteni(q(h.zapocteni));
    {
        // The handlers would recalculate over rows about to be replaced. Blocking the chosen
        // button is enough: the one switched off still emits toggled, but its handler ignores
        // being switched off.
        const QSignalBlocker ticho(optZapocteni_[static_cast<int>(z)]), tichoNaklady(chkNaklady_), tichoDne(dtpKeDni_);
        optZapocteni_[static_cast<int>(z)]->setChecked(true);
        // Costs saved together with the consumer's order are dropped, which keeps the rule that
        // zmenaVyuctovani applies to the user's choice.
        chkNaklady_->setChecked(h.naklady && z != Zapocteni::Spotrebitel);
        chkNaklady_->setEnabled(z != Zapocteni::Spotrebitel);
        const QDate den = QDate::fromString(q(h.keDni), Qt::ISODate);
        // An empty or unreadable day gives an invalid date, and the field then follows today. A
        // saved day stays fixed even if it happens to be today's, because the blocked signal
        // cannot turn the flag back.
        keDniDnes_ = !den.isValid();
        dtpKeDni_->setDate(den.isValid() ? den : app_.sluzby.dnes());
    }
    // The settings are in place before the rows are replaced, so prepoctiVse() below computes the
    // new rows once, with the right order, costs and day.
    vypocet_->nastavZapocteni(z, chkNaklady_->isChecked());
    aktualizuj();
    // The rows are rewritten beneath the model, which knows nothing of it until obnov(). Nothing
    // between here and there may let the view read them.
    auto& radky = vypocet_->radky();
    radky.clear();
    for (const auto& r : h.radky) {
        RadekHromadny x;
        x.cislo = r.cislo;
        x.castka = r.castka;
        x.splatnost = r.splatnost;
        x.zaplaceno = r.zaplaceno;
        x.druh = r.druh;
        x.sazba = r.sazba;
        for (const auto& u : r.uhrady) x.uhrady.push_back({u.datum, u.castka});
        radky.push_back(std::move(x));
    }
    vypocet_->prepoctiVse();
    model_->obnov();
    // Called last, when the rows are computed and shown, so the caller continues with a finished
    // table.
    hotovo();
}

void frmHromadny::priZavreni() {
    tmrDen_->stop();
    // The last chance to keep the table: a failure is said again.
    chybaUlozeni_ = false;
    // Called directly, as an edit made within the last second would otherwise still be waiting for
    // the timer.
    uloz();
}

bool frmHromadny::event(QEvent* e) {
    // Coming back to the window is the moment when a changed rounding is picked up, since the
    // timer deals with the day alone.
    if (e->type() == QEvent::WindowActivate) aktualizuj();
    return QWidget::event(e);
}

bool frmHromadny::eventFilter(QObject* o, QEvent* e) {
    // While a cell is edited its box has the keys: these reach the table only between edits.
    if (o == tblFaktury_ && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Insert) {
            zachytChyby(app_.sluzby, "cmdPridat_Click", modul, [&] { cmdPridat_Click(); });
            // The key ends here; passed on, it would reach the table too after the new row's cell
            // has been opened for editing.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Keeps to one batch window in the area: an open one is brought forward with its table, and the
// otevriFakturu passed in is then not used. A new one gets that function before Form_Load and is
// shown once it is filled.
void otevriHromadny(Aplikace& app, HlavniOkno& hlavni, frmHromadny::OtvirakFaktury otevriFakturu) {
    if (auto* otevrene = otevrenePodokno<frmHromadny>(hlavni.oblast())) {
        hlavni.zobrazPodokno(otevrene);
        return;
    }
    auto* okno = new frmHromadny(app, hlavni);
    okno->setOtvirakFaktury(std::move(otevriFakturu));
    okno->Form_Load();
    // The size is set after showing, when the window can have its frame as parent; without a frame
    // the step is skipped. In an area of 900 by 700 the frame becomes 900 by 600.
    hlavni.zobrazPodokno(okno);
    // Wide enough for the columns up to the interest, as far as the area allows.
    if (auto* ramec = qobject_cast<QMdiSubWindow*>(okno->parentWidget()))
        ramec->resize(QSize(1040, 600).boundedTo(hlavni.oblast()->viewport()->size()));
}
