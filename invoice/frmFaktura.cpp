/*
 * Shows a penalty invoice for one calculation or for a batch, and prints it or saves it as ISDOC.
 * Whether hromadna_ holds a function decides between the two modes, and it is set once, in the
 * constructor. Screen and output both come from dokladFaktury, which reads the fields, check boxes
 * and settings afresh: obnov displays its result, vystavenyDoklad adds the payments for issuing.
 * Form_Load has to follow construction, as it sets the labels, restores the fields and connects
 * the signals to the calculation or the table. Outside a batch, closing the window ends the
 * calculation it was made from.
 */
#include "frmFaktura.h"

#include "Ico.h"
#include "Isdoc.h"
#include "Napovedy.h"
#include "NazevPdf.h"
#include "Numeric.h"
#include "OknoVypoctu.h"
#include "Podokno.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "Sluzby.h"
#include "TextForms.h"
#include "VyuctovaniDluhu.h"
#include "ZapisCely.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::Literals::StringLiterals;

using namespace kalvion;

namespace {
const char* const modul = "frmFaktura";
// The index is the field's number everywhere in this window: 0 and 14 belong to the penalty
// invoice, 1 to 6 to the customer, 7 is the original invoice and 8 to 13 the supplier. Labels,
// lengths, object names and the tab order all rely on it, so the tables must change together.
const char* const popisky[15] = {"Číslo penalizační faktury", "Název", "Ulice", "Obec", "PSČ", "IČO", "DIČ",
                                 "Číslo původní faktury", "Název", "Ulice", "Obec", "PSČ", "IČO", "DIČ",
                                 "Splatnost (dnů)"};
// Length limits by field number. QLineEdit applies them to setText as well as to typing, so a text
// coming from the settings or the calculation is held to the same length as a typed one.
const int maxima[15] = {12, 60, 60, 60, 6, 12, 18, 14, 32, 32, 32, 6, 12, 18, 14};
// The order in which Enter and Tab move through the fields (the display box after field 6).
const int poradi[] = {7, 0, 14, 1, 2, 3, 4, 5, 6, -1, 8, 9, 10, 11, 12, 13};
// Two lines joined by a carriage return alone, as the invoice's messages have them.
const char* const chybiPovinne = "Nejsou vyplněny povinné položky faktury";
const char* const vratteSe = ",\rvraťte se prosím k zadání";
// The numbers that stand in the table more than once, named.
std::string textOpakovanych(const std::vector<std::string>& cisla) {
    std::string t = "Čísla faktur se v tabulce opakují: ";
    for (std::size_t i = 0; i < cisla.size(); ++i) t += (i ? ", " : "") + cisla[i];
    return t;
}
const char* const jednou = ",\rkaždou fakturu lze vyúčtovat jen jednou";
const char* const spatneDny = "Nesprávně vyplněn počet dnů splatnosti,\rvraťte se prosím k zadání";
// An exclusive bound: 999 999 days pass and 1 000 000 are refused, as the message says.
constexpr double nejvicDnuSplatnosti = 1e6;
const char* const prilisDnu = "Počet dnů splatnosti musí být menší než 1 000 000,\rvraťte se prosím k zadání";
// The compensation is due only from a business or a public contracting authority, never from a consumer.
const char* const jenMeziPodnikateli =
    "Jen mezi podnikateli nebo vůči veřejnému zadavateli, nikdy vůči spotřebiteli (§ 1972 občanského zákoníku)";

// The line of the total as the invoice prints it.
const char* const celkemKUhrade = "Celkem k úhradě";
// A sample document used for measuring alone. A count of 999 gives the text a three-digit number,
// so postav can reserve width for a large batch before any real sums exist.
std::string nejdelsiPopisNahrady() {
    doklad::Doklad d;
    d.nahrad = 999;
    d.nahrada = d.nahrad * doklad::nahradaNakladu;
    return doklad::popisNahrady(d);
}
const QString priponaIsdoc = u".isdoc"_s;
const char* const filtrIsdoc = "Faktury ISDOC (*.isdoc);;Všechny soubory (*)";

// Why an IČO is none, or nothing when it is one.
std::string chybaIco(const std::string& ico, const char* koho) {
    if (jePlatneIco(ico)) return {};
    const std::string_view t = bezMezerOkolo(ico);
    // The number has already failed the check, so this only picks the wording. Up to eight digits
    // and nothing else is reported as a wrong check digit; a letter or a ninth digit is reported
    // as not having the form of an IČO.
    const bool cislice = t.size() <= 8 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    return "IČO " + std::string(koho) + " " + std::string(t) +
           (cislice ? " má chybnou kontrolní číslici" : " není platné: IČO má 8 číslic");
}
} // namespace

// The batch's invoices as the window lists them: number, due date, interest, and the
// compensation or why there is none. Formatted as the view asks, for tables of any length.
class ModelPolozekFaktury : public QAbstractTableModel {
public:
    ModelPolozekFaktury(const RegionalSettings& rs, QObject* rodic) : QAbstractTableModel(rodic), rs_(rs) {}

    void nastav(std::vector<doklad::Polozka> polozky, bool nahrada, bool spotrebitel) {
        // The items and the two flags are swapped between begin and end of one reset, so the view
        // cannot draw the rows of one invoice with the check boxes of another.
        beginResetModel();
        polozky_ = std::move(polozky);
        nahrada_ = nahrada;
        spotrebitel_ = spotrebitel;
        endResetModel();
    }
    // A valid index is a row, and rows have no children. The tree view asks about each row, and
    // without this test every row would claim the whole table beneath it.
    int rowCount(const QModelIndex& i = {}) const override { return i.isValid() ? 0 : static_cast<int>(polozky_.size()); }
    int columnCount(const QModelIndex& i = {}) const override { return i.isValid() ? 0 : 4; }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        static const char* const nazvy[] = {"Faktura číslo", "Splatná", "Úrok z prod.", "Náhrada nákladů"};
        if (o != Qt::Horizontal || role != Qt::DisplayRole || s < 0 || s > 3) return {};
        return q(nazvy[s]);
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || i.row() >= rowCount()) return {};
        const doklad::Polozka& x = polozky_[static_cast<std::size_t>(i.row())];
        if (role == Qt::TextAlignmentRole && i.column() == 2) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        // A reason longer than its column reads in full in the tooltip.
        if (role != Qt::DisplayRole && !(role == Qt::ToolTipRole && i.column() == 3)) return {};
        switch (i.column()) {
        case 0: return QString::fromStdString(x.cislo);
        case 1: return QString::fromStdString(textDatum(x.splatnost, rs_));
        case 2: return QString::fromStdString(formatCurrency(x.urok, rs_));
        default:
            // The table's costs stand in place of the box: what of them is still open.
            if (x.nakladyZbyva) return QString::fromStdString(x.nahrada ? formatCurrency(*x.nakladyZbyva, rs_) : "uhrazena");
            // Reached only by items without costs from the table, which are shown whether or not
            // the box is ticked. For the rest an unticked box leaves the column blank; a ticked
            // one gives the fixed amount or the reason there is none.
            if (!nahrada_) return QString();
            return QString::fromStdString(x.nahrada ? formatCurrency(doklad::nahradaNakladu, rs_)
                                                    : std::string(bezNahradyNakladu(x.splatnost, x.dny, spotrebitel_)));
        }
    }

private:
    // Held by reference: the settings must outlive the model, and a changed date or currency
    // format applies the next time the view asks for a cell.
    const RegionalSettings& rs_;
    std::vector<doklad::Polozka> polozky_;
    bool nahrada_ = false, spotrebitel_ = false;
};

frmFaktura::frmFaktura(Aplikace& app, HlavniOkno& hlavni, ZdrojHromadne hromadna)
    : QWidget(hlavni.oblast()), app_(app), hlavni_(hlavni), hromadna_(std::move(hromadna)) {
    setObjectName("frmFaktura");
    // An explicitly hidden child stays hidden when its parent is shown, so the window does not
    // appear in the area before otevri has filled it and shows it.
    hide();
    postav();
}

void frmFaktura::postav() {
    auto* lay = new QVBoxLayout(this);
    auto ramec = [&](const char* jmeno, const char* titulek, std::initializer_list<int> pole) {
        auto* g = new QGroupBox(q(titulek), this);
        g->setObjectName(jmeno);
        auto* m = new QGridLayout(g);
        int r = 0;
        for (int i : pole) {
            auto* l = new QLabel(g);
            // The labels get no text here. Form_Load finds them by this name, so the pattern must
            // be the same in both places, with the field's number in the brackets.
            l->setObjectName(u"lblFaktura(%1)"_s.arg(i));
            txtFaktura_[i] = new QLineEdit(g);
            txtFaktura_[i]->setObjectName(u"txtFaktura(%1)"_s.arg(i));
            txtFaktura_[i]->setMaxLength(maxima[i]);
            // F1 in an invoice field opens the invoice's own help topic.
            txtFaktura_[i]->setProperty("vlastniNapoveda", true);
            // Enter and F1 pressed in a field arrive in eventFilter of this window before the
            // field sees them.
            txtFaktura_[i]->installEventFilter(this);
            m->addWidget(l, r, 0);
            m->addWidget(txtFaktura_[i], r++, 1);
        }
        return g;
    };
    auto* fraFakt = ramec("fraFakt", "Údaje penalizační faktury", {7, 0, 14});
    auto* fraFaktura = ramec("fraFaktura", "Odběratel", {1, 2, 3, 4, 5, 6});
    auto* Frame1 = ramec("Frame1", "Dodavatel", {8, 9, 10, 11, 12, 13});
    auto* horni = new QHBoxLayout;
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(fraFakt);
    vlevo->addWidget(fraFaktura);
    horni->addLayout(vlevo);
    // Under the supplier, why something will not print as the user may expect; printing
    // is not refused for it. A long list scrolls.
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(Frame1);
    lblUpozorneni_ = new QLabel(this);
    lblUpozorneni_->setObjectName(u"lblUpozorneni"_s);
    lblUpozorneni_->setWordWrap(true);
    lblUpozorneni_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblUpozorneni_->setStyleSheet(u"color: #a00000"_s);
    auto* posuv = new QScrollArea(this);
    posuv->setObjectName(u"sclUpozorneni"_s);
    posuv->setWidget(lblUpozorneni_);
    posuv->setWidgetResizable(true);
    posuv->setFrameShape(QFrame::NoFrame);
    posuv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    posuv->setFocusPolicy(Qt::NoFocus);
    posuv->setMinimumHeight(QFontMetrics(lblUpozorneni_->font()).lineSpacing() * 3);
    vpravo->addWidget(posuv, 1);
    horni->addLayout(vpravo);
    lay->addLayout(horni);
    txtTextFaktury_ = new QPlainTextEdit(this);
    txtTextFaktury_->setObjectName("txtTextFaktury");
    // The interest line and, with the compensation, its line and the total.
    txtTextFaktury_->setReadOnly(true);
    txtTextFaktury_->setLineWrapMode(QPlainTextEdit::NoWrap);
    {
        // Three lines, each its text and its amount in one row; as wide as the longest
        // line of the compensation with an amount of millions.
        const QFontMetrics fm(txtTextFaktury_->font());
        // The frame and the document margin count on both sides. Leaving them out would make the
        // box too small for its three lines and bring in scrolling.
        const int okraje = 2 * (txtTextFaktury_->frameWidth() + static_cast<int>(txtTextFaktury_->document()->documentMargin()));
        txtTextFaktury_->setFixedHeight(fm.lineSpacing() * 3 + okraje + 4);
        txtTextFaktury_->setMinimumWidth(
            fm.horizontalAdvance(QString::fromStdString(nejdelsiPopisNahrady() + "    99 999 999,99 Kč")) + okraje + 8);
    }
    lay->addWidget(txtTextFaktury_);
    chkNahrada_ = new QCheckBox(u"Účtovat náhradu nákladů 1 200 Kč"_s, this);
    chkNahrada_->setObjectName(u"chkNahrada"_s);
    chkNahrada_->setToolTip(q(jenMeziPodnikateli));
    chkSpotrebitel_ = new QCheckBox(u"Odběratel je spotřebitel"_s, this);
    chkSpotrebitel_->setObjectName(u"chkSpotrebitel"_s);
    chkSpotrebitel_->setToolTip(q(vyuctovani::NakladySpotrebitel));
    auto* volby = new QHBoxLayout;
    volby->addWidget(chkNahrada_);
    volby->addWidget(chkSpotrebitel_);
    volby->addStretch(1);
    lay->addLayout(volby);
    // Without a batch both lstPolozky_ and polozky_ stay null, which the tab order below and obnov
    // test for.
    if (hromadna_) {
        // Each invoice of the batch with its interest and its compensation, or why it has none.
        lstPolozky_ = new QTreeView(this);
        lstPolozky_->setObjectName(u"lstPolozky"_s);
        // The view does not take ownership of a model set on it, so the model is made its child
        // and is deleted with it.
        polozky_ = new ModelPolozekFaktury(app_.rs, lstPolozky_);
        lstPolozky_->setModel(polozky_);
        lstPolozky_->setRootIsDecorated(false);
        lstPolozky_->setUniformRowHeights(true);
        lstPolozky_->setSelectionMode(QAbstractItemView::NoSelection);
        lstPolozky_->header()->setStretchLastSection(true);
        lstPolozky_->setFixedHeight(QFontMetrics(lstPolozky_->font()).lineSpacing() * 6);
        const int sirky[] = {110, 80, 110};
        for (int s = 0; s < 3; ++s) lstPolozky_->setColumnWidth(s, sirky[s]);
        lay->addWidget(lstPolozky_);
    }
    auto* tlacitka = new QHBoxLayout;
    cmdHelp_ = new QPushButton(u"&Nápověda"_s, this);
    cmdHelp_->setObjectName("cmdHelp");
    cmdTisk_ = new QPushButton(this);
    cmdTisk_->setObjectName("cmdTisk");
    cmdIsdoc_ = new QPushButton(this);
    cmdIsdoc_->setObjectName("cmdIsdoc");
    cmdKonec_ = new QPushButton(this);
    cmdKonec_->setObjectName("cmdKonec");
    tlacitka->addStretch(1);
    tlacitka->addWidget(cmdHelp_);
    tlacitka->addWidget(cmdTisk_);
    tlacitka->addWidget(cmdIsdoc_);
    tlacitka->addWidget(cmdKonec_);
    lay->addLayout(tlacitka);

    // setTabOrder links one pair at a time, so the chain is built strictly from front to back. It
    // runs 7, 0, 14, 1 to 6, then the text box, the two check boxes and the batch list if there is
    // one, then 8 to 13 and the four buttons. Enter follows the same chain through focusNextChild.
    QWidget* predchozi = nullptr;
    for (int i : poradi) {
        QWidget* w = i < 0 ? static_cast<QWidget*>(txtTextFaktury_) : txtFaktura_[i];
        if (predchozi) setTabOrder(predchozi, w);
        predchozi = w;
        if (i < 0) {
            for (QWidget* dalsi : std::initializer_list<QWidget*>{chkNahrada_, chkSpotrebitel_, lstPolozky_}) {
                if (!dalsi) continue;
                setTabOrder(predchozi, dalsi);
                predchozi = dalsi;
            }
        }
    }
    setTabOrder(predchozi, cmdHelp_);
    setTabOrder(cmdHelp_, cmdTisk_);
    setTabOrder(cmdTisk_, cmdIsdoc_);
    setTabOrder(cmdIsdoc_, cmdKonec_);

    auto trap = [this](const char* procedura, auto telo) {
        // The returned handler lives as long as the connection, well after postav has ended, so
        // the procedure's name and the body are captured by value. References to them would dangle
        // at the first click.
        return [this, procedura, telo] { zachytChyby(app_.sluzby, procedura, modul, telo); };
    };
    connect(cmdTisk_, &QPushButton::clicked, this, trap("cmdTisk_Click", [this] { cmdTisk_Click(); }));
    connect(cmdIsdoc_, &QPushButton::clicked, this, trap("cmdIsdoc_Click", [this] { cmdIsdoc_Click(); }));
    connect(cmdHelp_, &QPushButton::clicked, this, trap("cmdHelp_Click", [this] {
                app_.sluzby.napoveda(souborNapovedy(app_.slozkaProgramu), 110);
            }));
    connect(cmdKonec_, &QPushButton::clicked, this, trap("cmdKonec_Click", [this] { zavriPodokno(this); }));

    auto* napovedy = new Napovedy(hlavni_, this);
    napovedy->priFokusuIMysi(cmdTisk_, u"Vytiskne penalizační fakturu"_s);
    napovedy->priFokusuIMysi(cmdIsdoc_, u"Uloží penalizační fakturu jako elektronickou fakturu ISDOC"_s);
    napovedy->priFokusuIMysi(cmdKonec_, u"Zavřít okno"_s);
    napovedy->priFokusuIMysi(chkNahrada_, q(jenMeziPodnikateli));
    napovedy->priFokusuIMysi(chkSpotrebitel_, q(vyuctovani::NakladySpotrebitel));
    // toggled fires for setChecked from code too, so a box set by vyplnZVypoctu or zmenaVypoctu
    // refreshes the lines just as a click does.
    connect(chkNahrada_, &QCheckBox::toggled, this, [this] { obnov(); });
    connect(chkSpotrebitel_, &QCheckBox::toggled, this, [this] { obnov(); });
    // The customer's IČO has a notice of its own but changes no sum, so a keystroke here rebuilds
    // the notices and leaves the invoice uncomputed.
    connect(txtFaktura_[5], &QLineEdit::textChanged, this, [this] { ukazUpozorneni(); });
    for (QWidget* w : std::initializer_list<QWidget*>{this, fraFakt, Frame1, fraFaktura}) napovedy->pozadi(w);
    for (int i = 0; i < 15; ++i) {
        // Customer and supplier share the same labels, so the hint adds whose field it is: field 3
        // reads "Obec odběratele", field 10 "Obec dodavatele", and field 7 counts with the
        // supplier. Fields 0 and 14 need no addition.
        const QString pripona = i == 0 || i == 14 ? u""_s : i <= 6 ? u" odběratele"_s : u" dodavatele"_s;
        napovedy->priFokusuIMysi(txtFaktura_[i], q(popisky[i]) + pripona);
    }
}

void frmFaktura::Form_Load() {
    zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        // If the body is left early, the restore at its end is skipped. The loop after zachytChyby
        // then removes the wait cursor, which would otherwise stay over the whole application.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        setWindowTitle(u"Faktura"_s);
        cmdTisk_->setText(u"&Tisk faktury"_s);
        cmdIsdoc_->setText(u"&Uložit jako ISDOC…"_s);
        cmdKonec_->setText(u"&Konec"_s);
        for (int i = 0; i < 15; ++i) findChild<QLabel*>(u"lblFaktura(%1)"_s.arg(i))->setText(q(popisky[i]));
        const auto& mp = app_.mp;
        ukazDodavatele();
        if (hromadna_) {
            // Each item names its own invoice.
            txtFaktura_[7]->setEnabled(false);
        }
        // Comes before the refresh below, so that the lines and notices are computed from the
        // restored fields and boxes and not from empty ones.
        vyplnZVypoctu();
        // All three branches run the same obnov. They differ only in the procedure name handed to
        // zachytChyby.
        if (hromadna_) NacteniVypoctu("NacteniHromadnehoVypoctu");
        else if (mp.blnJednotlivy) NacteniVypoctu("NacteniJednotlivehoVypoctu");
        else NacteniVypoctu("NacteniPostupnehoVypoctu");
        sledujTabulku();
        QApplication::restoreOverrideCursor();
    });
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

namespace {
// The invoice fields as the calculation keeps them, in the order of their boxes.
template <class F, class Pole>
void poleFaktury(F& f, Pole&& pole) {
    // One mapping serves three uses: reading a constant Faktura into the fields, writing the
    // fields into a mutable one, and connecting each field's signal. A new kept field needs only a
    // line here. Fields 8 to 13 are absent because the supplier comes from the settings.
    pole(0, f.cislo);
    pole(7, f.puvodni);
    pole(14, f.splatnostDnu);
    pole(1, f.nazev);
    pole(2, f.ulice);
    pole(3, f.obec);
    pole(4, f.psc);
    pole(5, f.ico);
    pole(6, f.dic);
}
} // namespace

void frmFaktura::vyplnZVypoctu() {
    VypocetniOkno* v = nullptr;
    // A batch invoice is kept with the batch window, another one with the window of the completed
    // calculation. When there is none, the function returns below with the fields as they are and
    // nothing connected.
    if (hromadna_) v = hlavni_.hromadny();
    else if (app_.mp.blnVypocteno) v = hlavni_.vypocet(app_.mp.blnJednotlivy);
    // The pointer is kept as a QObject so that QPointer turns null when the calculation window is
    // destroyed. Later uses cast it back and stop on null, so the invoice may outlive that window.
    vypocet_ = dynamic_cast<QObject*>(v);
    if (!v) return;
    const dokument::Faktura f = v->fakturaVypoctu();
    poleFaktury(f, [&](int i, const std::string& text) { txtFaktura_[i]->setText(QString::fromStdString(text)); });
    chkNahrada_->setChecked(f.nahrada);
    // A statement in the consumer's order already says who the customer is.
    chkSpotrebitel_->setChecked(f.spotrebitel || v->vyuctovanoSpotrebiteli());
    vyuctovani_ = v->vyuctovaniVypoctu();
    // True only when the statement alone caused the tick. If the kept invoice already had the
    // customer as a consumer, the flag is false and a later statement in another order leaves the
    // box ticked.
    spotrebitelZVyuctovani_ = v->vyuctovanoSpotrebiteli() && !f.spotrebitel;
    // clicked, unlike toggled, is not emitted for setChecked. The ticks made by zmenaVypoctu
    // therefore keep the flag, while the user's own click clears it.
    connect(chkSpotrebitel_, &QCheckBox::clicked, this, [this] { spotrebitelZVyuctovani_ = false; });
    sledujVypocet();
    // Connected only after the fields and boxes are filled. zapisDoVypoctu writes all of them at
    // once, so a connection made earlier would store a half-filled invoice over the kept one at
    // the first setText.
    poleFaktury(f, [&](int i, const std::string&) {
        connect(txtFaktura_[i], &QLineEdit::textChanged, this, [this] { zapisDoVypoctu(); });
    });
    for (QCheckBox* c : {chkNahrada_, chkSpotrebitel_}) connect(c, &QCheckBox::toggled, this, [this] { zapisDoVypoctu(); });
}

void frmFaktura::sledujVypocet() {
    auto* okno = qobject_cast<ZakladVypoctu*>(vypocet_.data());
    // A batch is followed through its table in sledujTabulku instead. With no calculation window
    // there is no signal to connect to.
    if (!okno || hromadna_) return;
    connect(okno, &ZakladVypoctu::vypocetZmenen, this, [this] {
        // After the calculation has done with its step, and once for a burst of them.
        if (zmenaVypoctuCeka_) return;
        zmenaVypoctuCeka_ = true;
        QMetaObject::invokeMethod(this, [this] {
            // Cleared before the work, so a change signalled during the refresh queues another one
            // and is not lost. Five signals in one step of the calculation still give a single
            // refresh. The call is bound to this window and is dropped if the window is destroyed
            // first.
            zmenaVypoctuCeka_ = false;
            zachytChyby(app_.sluzby, "NacteniPostupnehoVypoctu", modul, [&] { zmenaVypoctu(); });
        }, Qt::QueuedConnection);
    });
}

void frmFaktura::zmenaVypoctu() {
    auto* v = dynamic_cast<VypocetniOkno*>(vypocet_.data());
    if (!v) return;
    const auto vyuctovani = v->vyuctovaniVypoctu();
    // Only a different statement may touch the consumer box. A change of the interest under the
    // same statement skips this and leaves whatever the user has chosen.
    if (vyuctovani != vyuctovani_) {
        vyuctovani_ = vyuctovani;
        if (v->vyuctovanoSpotrebiteli()) {
            // A box already ticked keeps its flag as it was. If the user had ticked it, the flag
            // stays false, and the next statement in another order will not take the tick back.
            if (!chkSpotrebitel_->isChecked()) {
                chkSpotrebitel_->setChecked(true);
                spotrebitelZVyuctovani_ = true;
            }
        } else if (spotrebitelZVyuctovani_) {
            chkSpotrebitel_->setChecked(false);
            spotrebitelZVyuctovani_ = false;
        }
    }
    // Needed even when the statement is the same, since the interest may have changed, and placed
    // after the box so that the sums follow its new state.
    obnov();
}

void frmFaktura::zapisDoVypoctu() {
    auto* v = dynamic_cast<VypocetniOkno*>(vypocet_.data());
    if (!v) return;
    // Built anew from every kept field and both boxes on each change, so the calculation always
    // receives a complete invoice and not just the field that was edited.
    dokument::Faktura f;
    poleFaktury(f, [&](int i, std::string& text) { text = txtFaktura_[i]->text().toStdString(); });
    f.nahrada = chkNahrada_->isChecked();
    f.spotrebitel = chkSpotrebitel_->isChecked();
    v->zmenFakturuVypoctu(f);
}

void frmFaktura::ukazDodavatele() {
    // The supplier is not kept with the calculation. Each call replaces what stands in these
    // fields, typed edits included, with the settings.
    const auto& mp = app_.mp;
    const std::pair<int, const std::string*> dodavatel[] = {{8, &mp.strNazev}, {9, &mp.strUlice},
                                                           {11, &mp.strPSC},  {10, &mp.strObec},
                                                           {12, &mp.strICO},  {13, &mp.strDIC}};
    for (auto [i, text] : dodavatel) txtFaktura_[i]->setText(QString::fromStdString(*text));
}

void frmFaktura::prevezmiNastaveni() {
    zachytChyby(app_.sluzby, "Form_Load", modul, [&] { ukazDodavatele(); });
    // After the calculation windows have computed anew.
    obnovPozdeji();
}

void frmFaktura::NacteniVypoctu(const char* procedura) {
    zachytChyby(app_.sluzby, procedura, modul, [&] { obnov(); });
}

doklad::Doklad frmFaktura::dokladFaktury(const PodkladyHromadneFaktury& hromadne, const PodkladyFaktury& podklady) const {
    PoleFaktury pole;
    for (int i = 0; i < 15; ++i) pole[i] = txtFaktura_[i]->text().toStdString();
    const doklad::Zadani z{app_.mp, pole, naDatum(app_.sluzby.dnes()), app_.rs, chkNahrada_->isChecked(),
                           chkSpotrebitel_->isChecked()};
    // Only one of the two inputs is read: the batch items in a batch, the calculation's data
    // otherwise. Callers pass an empty object for the other.
    return hromadna_ ? doklad::zHromadneho(z, hromadne) : doklad::zVypoctu(z, podklady);
}

void frmFaktura::obnov() {
    // The source is asked once per refresh, and the sums, the list and the notices all use that
    // one snapshot, so they cannot disagree about the table.
    const PodkladyHromadneFaktury hromadne = hromadna_ ? hromadna_() : PodkladyHromadneFaktury{};
    const auto& rs = app_.rs;
    // Nothing computed, nothing to bill: the box stays empty.
    std::optional<doklad::Doklad> d;
    if (hromadna_ || app_.mp.blnVypocteno) {
        // The payments of a progressive calculation change none of the sums.
        d = dokladFaktury(hromadne, PodkladyFaktury{});
        std::string t = d->textRadku + "\t" + formatCurrency(d->urok, rs);
        if (d->sNahradou) {
            t += "\n" + doklad::popisNahrady(*d) + "\t" + formatCurrency(d->nahrada, rs);
            t += "\n" + std::string(celkemKUhrade) + "\t" + formatCurrency(d->celkem, rs);
        }
        // An unchanged text is left alone, because setPlainText would drop the user's selection
        // and scroll position at every refresh.
        if (t != txtTextFaktury_->toPlainText().toStdString()) {
            // The amounts in one column, after the longest text.
            const QFontMetricsF fm(txtTextFaktury_->font());
            qreal sirka = 0;
            for (const QString& radek : QString::fromStdString(t).split(u'\n'))
                sirka = std::max(sirka, fm.horizontalAdvance(radek.section(u'\t', 0, 0)));
            QTextOption volba = txtTextFaktury_->document()->defaultTextOption();
            // The tab stop lies four spaces beyond the widest text before a tab. With texts 120,
            // 200 and 90 wide, all three amounts start at 200 plus those spaces. A fixed stop
            // would let a longer text push its amount to the next one.
            volba.setTabStopDistance(sirka + fm.horizontalAdvance(u"    "_s));
            txtTextFaktury_->document()->setDefaultTextOption(volba);
            txtTextFaktury_->setPlainText(QString::fromStdString(t));
        }
    }
    if (polozky_ && d) polozky_->nastav(d->polozky, chkNahrada_->isChecked(), chkSpotrebitel_->isChecked());
    upozorneniDokladu_ = upozorneni(hromadne, d ? &*d : nullptr);
    ukazUpozorneni();
}

void frmFaktura::ukazUpozorneni() {
    // Works on a copy. Appending the field's notice to the kept list would add it again at every
    // keystroke.
    std::vector<std::string> r = upozorneniDokladu_;
    if (!txtFaktura_[5]->text().isEmpty())
        if (auto t = chybaIco(txtFaktura_[5]->text().toStdString(), "odběratele"); !t.empty()) r.push_back(std::move(t));
    std::string t;
    for (const auto& x : r) (t += t.empty() ? "" : "\n") += x;
    lblUpozorneni_->setText(QString::fromStdString(t));
}

void frmFaktura::obnovPozdeji() {
    // A burst of changes of the table is shown once, after the table has done with it.
    if (obnovaCeka_) return;
    obnovaCeka_ = true;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared first, so a change of the table made during the refresh is queued again. Pasting
        // many rows still leads to one obnov.
        obnovaCeka_ = false;
        zachytChyby(app_.sluzby, "NacteniHromadnehoVypoctu", modul, [&] { obnov(); });
    }, Qt::QueuedConnection);
}

void frmFaktura::sledujTabulku() {
    if (!hromadna_) return;
    auto* okno = dynamic_cast<QWidget*>(hlavni_.hromadny());
    // The table is found by its object name in the batch window. If the window, the table or its
    // model is missing, the invoice still opens, but later changes of the table do not refresh it.
    auto* tabulka = okno ? okno->findChild<QAbstractItemView*>(u"tblFaktury"_s) : nullptr;
    QAbstractItemModel* model = tabulka ? tabulka->model() : nullptr;
    if (!model) return;
    const auto zmena = [this] { obnovPozdeji(); };
    connect(model, &QAbstractItemModel::dataChanged, this, zmena);
    connect(model, &QAbstractItemModel::rowsInserted, this, zmena);
    connect(model, &QAbstractItemModel::rowsRemoved, this, zmena);
    connect(model, &QAbstractItemModel::modelReset, this, zmena);
    connect(model, &QAbstractItemModel::layoutChanged, this, zmena);
}

std::vector<std::string> frmFaktura::opakovanaCisla(const PodkladyHromadneFaktury& hromadne) {
    // The keys are views into the caller's items, which saves copies and holds because the items
    // outlive this function; the result gets strings of its own. Each repeated number is taken
    // when its count reaches exactly two, so 12, 7, 12, 12 yields 12 once. Blanks around a number
    // do not make it a different one.
    std::map<std::string_view, int> pocty;
    std::vector<std::string> r;
    for (const PolozkaHromadneFaktury& x : hromadne.polozky) {
        const std::string_view cislo = bezMezerOkolo(x.cislo);
        // A row without a number names no invoice that could be billed twice.
        if (!cislo.empty() && ++pocty[cislo] == 2) r.emplace_back(cislo);
    }
    return r;
}

std::vector<std::string> frmFaktura::upozorneni(const PodkladyHromadneFaktury& hromadne, const doklad::Doklad* d) const {
    std::vector<std::string> r;
    const auto& mp = app_.mp;
    // Why the compensation asked for is not billed, for one receivable or for some of a batch.
    // A receivable whose costs the statement claimed has its compensation, paid or not.
    const int bez = d ? static_cast<int>(std::count_if(d->polozky.begin(), d->polozky.end(), [](const doklad::Polozka& x) {
                            return !x.nahrada && !x.nakladyZbyva;
                        }))
                      : 0;
    if (chkNahrada_->isChecked() && bez > 0) {
        const std::string_view proc = chkSpotrebitel_->isChecked() ? vyuctovani::NakladySpotrebitel
                                                                   : vyuctovani::NakladyPred2013;
        // One reason is enough here: a single calculation has one receivable, and for a consumer
        // the same reason holds for the whole batch. Only the mixed case below needs counts.
        if (!hromadna_ || chkSpotrebitel_->isChecked()) {
            r.emplace_back(proc);
        } else {
            // Each reason with the invoices it leaves without the compensation.
            for (const std::string_view duvod : {proc, vyuctovani::NakladyBezProdleni}) {
                const auto kolik = std::count_if(d->polozky.begin(), d->polozky.end(), [&](const doklad::Polozka& x) {
                    // The consumer argument is false because this branch runs only with that box
                    // unticked. If 3 of 10 invoices have the reason, the notice ends "bez náhrady
                    // 3 z 10 faktur"; a reason that fits none is left out.
                    return !x.nahrada && bezNahradyNakladu(x.splatnost, x.dny, false) == duvod;
                });
                if (kolik > 0)
                    r.push_back(std::string(duvod) + ": bez náhrady " + std::to_string(kolik) + " z " +
                                std::to_string(d->polozky.size()) + " faktur");
            }
        }
    }
    if (const auto opakovana = opakovanaCisla(hromadne); !opakovana.empty()) r.push_back(textOpakovanych(opakovana));
    for (const NevypoctenaPolozka& x : hromadne.nevypoctene)
        r.push_back("Řádek " + std::to_string(x.radek) + (x.cislo.empty() ? "" : " (" + x.cislo + ")") + " nelze spočítat: " + x.chyba);
    // The first-run text in place of the supplier's IČO holds no digit: no IČO given yet.
    if (std::any_of(mp.strICO.begin(), mp.strICO.end(), [](char c) { return c >= '0' && c <= '9'; }))
        if (auto t = chybaIco(mp.strICO, "dodavatele"); !t.empty()) r.push_back(std::move(t));
    // Without a computed document there is no account to judge, so this notice waits for the first
    // calculation.
    if (d && d->uvedenUcet() && !d->iban)
        r.push_back("Číslo účtu " + std::string(bezMezerOkolo(d->ucet)) +
                    " neprošlo kontrolou banky: faktura se vytiskne bez QR Platby");
    return r;
}

bool frmFaktura::lzeVystavit(const PodkladyHromadneFaktury& hromadne) {
    // A batch needs at least one computed item, any other invoice the flag of a completed
    // calculation. The checks stop at the first failure, so the user sees one message at a time.
    if (hromadna_ ? hromadne.polozky.empty() : !app_.mp.blnVypocteno) {
        app_.sluzby.zprava("Není dosud proveden výpočet, nelze tisknout", Ikona::Kriticka);
        return false;
    }
    // A row of the table changed since the invoice opened and now has no figures: the
    // invoice would leave it out.
    if (!hromadne.nevypoctene.empty()) {
        app_.sluzby.zprava(textNeniDokoncen, Ikona::Kriticka);
        return false;
    }
    // Only an empty name, street or town is missing: blanks pass. The message names each.
    std::string chybi;
    // The message lists every empty field, while the focus goes to the first. With name and town
    // empty it reads "Název odběratele, Obec odběratele" and the cursor lands in the name.
    QLineEdit* prvni = nullptr;
    for (int i : {1, 2, 3}) {
        if (!txtFaktura_[i]->text().isEmpty()) continue;
        (chybi += chybi.empty() ? ": " : ", ") += std::string(popisky[i]) + " odběratele";
        if (!prvni) prvni = txtFaktura_[i];
    }
    if (prvni) {
        app_.sluzby.zprava(chybiPovinne + chybi + vratteSe, Ikona::Informace);
        prvni->setFocus();
        return false;
    }
    // The same invoice listed twice would be billed twice.
    if (const auto opakovana = opakovanaCisla(hromadne); !opakovana.empty()) {
        app_.sluzby.zprava(textOpakovanych(opakovana) + jednou, Ikona::Informace);
        return false;
    }
    // Has to precede the range check, which reads the text as a number. That check goes by
    // magnitude, so minus a million is refused as well.
    if (!IsNumeric(txtFaktura_[14]->text().toStdString(), app_.rs)) {
        app_.sluzby.zprava(spatneDny, Ikona::Informace);
        txtFaktura_[14]->setFocus();
        return false;
    }
    // A million days and more lie beyond any calendar the invoice can print a due date in.
    if (std::fabs(prosteCteni(txtFaktura_[14]->text().toStdString())) >= nejvicDnuSplatnosti) {
        app_.sluzby.zprava(prilisDnu, Ikona::Informace);
        txtFaktura_[14]->setFocus();
        return false;
    }
    return true;
}

doklad::Doklad frmFaktura::vystavenyDoklad(const PodkladyHromadneFaktury& hromadne) const {
    // A batch has no single calculation window, and a missing one gives empty data. Apart from
    // those payments, the issued document is built exactly as the one obnov shows.
    VypocetniOkno* vypocet = hromadna_ ? nullptr : hlavni_.vypocet(app_.mp.blnJednotlivy);
    const PodkladyFaktury podklady = vypocet ? vypocet->podkladyFaktury() : PodkladyFaktury{};
    return dokladFaktury(hromadne, podklady);
}

void frmFaktura::cmdTisk_Click() {
    // The checks and the printed document share this one snapshot of the batch, so what is printed
    // is what was checked, even if the table changes meanwhile.
    const PodkladyHromadneFaktury hromadne = hromadna_ ? hromadna_() : PodkladyHromadneFaktury{};
    if (!lzeVystavit(hromadne)) return;
    // The document is built inside the callback, from the fields as they are when it runs. The
    // callback refers to a local variable, so it must not be kept beyond this call.
    tiskniSDialogem(app_.sluzby, nazevPdf(u"faktura"_s, txtFaktura_[0]->text()), [&](PrintSurface& p) {
        vytiskniFakturu(p, vystavenyDoklad(hromadne), app_.rs);
    });
}

void frmFaktura::cmdIsdoc_Click() {
    const PodkladyHromadneFaktury hromadne = hromadna_ ? hromadna_() : PodkladyHromadneFaktury{};
    if (!lzeVystavit(hromadne)) return;
    // Beside the invoice's PDF, never over an earlier file.
    const QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString navrh = volnaCesta(slozka, nazevSouboru(u"faktura"_s, txtFaktura_[0]->text(), priponaIsdoc), priponaIsdoc);
    const auto soubor = app_.sluzby.dialogSouboru(true, navrh, q(filtrIsdoc));
    if (!soubor) return;
    // The extension is added only to a name that has none: "faktura12" becomes "faktura12.isdoc",
    // while "faktura12.xml" stays as the user typed it.
    const QString cesta = QFileInfo(*soubor).suffix().isEmpty() ? *soubor + priponaIsdoc : *soubor;
    const std::string xml = doklad::isdoc(vystavenyDoklad(hromadne), doklad::novyUuid(), app_.rs);
    zapisCely(cesta, QByteArray::fromStdString(xml));
    hlavni_.zobrazNapovedu(u"Faktura ISDOC uložena: "_s + cesta);
}

void frmFaktura::closeEvent(QCloseEvent* e) {
    // The batch keeps its table: its invoice spends no calculation and closes no window.
    if (!zavreno_ && !hromadna_) {
        zachytChyby(app_.sluzby, "Form_Unload", modul, [&] {
            // The invoiced calculation is spent: a further invoice needs a new one.
            app_.mp.blnVypocteno = false;
            if (app_.mp.blnOtevrenPostupny) hlavni_.zavriVypocet(false);
            if (app_.mp.blnOtevrenJednotlivy) hlavni_.zavriVypocet(true);
        });
    }
    // Set for a batch invoice too. A further close event then goes straight to accept, and the
    // calculation is not ended a second time.
    zavreno_ = true;
    e->accept();
}

void frmFaktura::zamerPrvniPole() {
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) return;
    for (int i : poradi) {
        // Passes over the text box, marked -1, and any disabled field. In a batch field 7 is
        // disabled, so the focus starts in field 0.
        if (i >= 0 && txtFaktura_[i]->isEnabled()) {
            txtFaktura_[i]->setFocus();
            return;
        }
    }
}

bool frmFaktura::eventFilter(QObject* o, QEvent* e) {
    auto* pole = qobject_cast<QLineEdit*>(o);
    if (!pole || (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)) return QWidget::eventFilter(o, e);
    auto* ke = static_cast<QKeyEvent*>(e);
    if (e->type() == QEvent::ShortcutOverride) {
        if (ke->key() == Qt::Key_F1) {
            e->accept(); // the key reaches the field, not the main window's help contents
            return true;
        }
        // Other keys keep their usual shortcut handling; only F1 is claimed for the field.
        return false;
    }
    bool pohlceno = false;
    // Any key other than Enter and F1 leaves pohlceno false, and the field then handles it as
    // ordinary typing. Returning true keeps the key from the field.
    zachytChyby(app_.sluzby, "txtFaktura_KeyPress", modul, [&] {
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            focusNextChild();
            pohlceno = true;
        } else if (ke->key() == Qt::Key_F1) {
            app_.sluzby.napoveda(souborNapovedy(app_.slozkaProgramu), 110);
            pohlceno = true;
        }
    });
    return pohlceno;
}

namespace {
// The open invoice of the described calculations, or of the batch.
frmFaktura* otevrenaFaktura(QMdiArea* oblast, bool hromadna) {
    // Looks for a window of the same kind, so a batch invoice and an ordinary one can be open side
    // by side, while a second of either kind is not created.
    for (QMdiSubWindow* s : oblast->subWindowList())
        if (auto* okno = qobject_cast<frmFaktura*>(s->widget()); okno && okno->hromadna() == hromadna) return okno;
    return nullptr;
}

void otevri(Aplikace& app, HlavniOkno& hlavni, frmFaktura::ZdrojHromadne zdroj) {
    if (auto* otevrene = otevrenaFaktura(hlavni.oblast(), static_cast<bool>(zdroj))) {
        // The open window keeps the source it was made with; the one passed to this call is
        // dropped.
        hlavni.zobrazPodokno(otevrene);
        otevrene->zamerPrvniPole();
        return;
    }
    auto* okno = new frmFaktura(app, hlavni, std::move(zdroj));
    // Comes before the window is shown, so it appears with its labels, fields and sums in place.
    // The focus is set last, once the window is on view.
    okno->Form_Load();
    hlavni.zobrazPodokno(okno);
    pevnaVelikost(okno);
    okno->zamerPrvniPole();
}
} // namespace

// The empty source is what makes this an ordinary invoice, since hromadna() tests nothing else.
void otevriFakturu(Aplikace& app, HlavniOkno& hlavni) { otevri(app, hlavni, {}); }

void otevriHromadnouFakturu(Aplikace& app, HlavniOkno& hlavni, frmFaktura::ZdrojHromadne zdroj) {
    otevri(app, hlavni, std::move(zdroj));
}
