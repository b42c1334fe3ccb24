/*
 * Lets the user turn a calculation into a printed reminder or pre-action notice; one class serves
 * both, and the kind given at construction picks the labels, the help topic and the PDF's name. An
 * edit is first written back to the calculation by zapisDoVypoctu; then spocti rebuilds the
 * request, the receivables and the content, and ukazSouhrn shows the totals or the reason why
 * there are none. Printing goes through the same write and computation again, so the paper follows
 * the fields as they stand at the click. The calculation's window may be gone by then, so zdroj()
 * has to be tested for null before use.
 */
#include "frmVyzva.h"

#include "Napovedy.h"
#include "NazevPdf.h"
#include "Numeric.h"
#include "Podokno.h"
#include "PoleDatumu.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "Sluzby.h"
#include "TextForms.h"
#include "TiskVyzvy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace kalvion;

namespace {
// Matched by index with maximaDluznika, txtDluznik_ and the numbers in poleDluznika, so all of
// them change together. The labels also serve cmdTisk_Click, which lowercases them into its
// message: "Název" becomes "Vyplňte název dlužníka".
const char* const popiskyDluznika[7] = {"Číslo faktury", "Název", "Ulice", "Obec", "PSČ", "IČO", "DIČ"};
const int maximaDluznika[7] = {14, 60, 60, 60, 6, 12, 18};
// Tested against the absolute value in spocti before the number is cast to int, so the cast stays
// in range.
constexpr int nejdelsiLhuta = 999;
const char* const jenMeziPodnikateli =
    "Jen mezi podnikateli nebo vůči veřejnému zadavateli, nikdy vůči spotřebiteli (§ 1972 občanského zákoníku)";

// The invoice fields of the calculation that name the receivable and the debtor.
template <class F, class Pole>
void poleDluznika(F& f, Pole&& pole) {
    // One mapping serves both directions: with a constant invoice the callback reads the strings
    // into the fields, with a mutable one it gets references and writes the fields into them.
    pole(0, f.puvodni);
    pole(1, f.nazev);
    pole(2, f.ulice);
    pole(3, f.obec);
    pole(4, f.psc);
    pole(5, f.ico);
    pole(6, f.dic);
}
} // namespace

// The calculation is cross-cast to QObject because QPointer can follow only a QObject; it then
// turns null by itself when that window is destroyed, where a plain reference would dangle.
frmVyzva::frmVyzva(Aplikace& app, HlavniOkno& hlavni, VypocetniOkno& zdroj, DruhVyzvy druh)
    : QWidget(hlavni.oblast()), app_(app), hlavni_(hlavni), zdroj_(dynamic_cast<QObject*>(&zdroj)), druh_(druh) {
    // Two names, because the error handling and the window's own lookups of its name would
    // otherwise not tell the two kinds apart.
    setObjectName(druh == DruhVyzvy::Upominka ? "frmUpominka" : "frmPredzalobniVyzva");
    hide();
    postav();
}

int frmVyzva::tema() const { return druh_ == DruhVyzvy::Upominka ? temaUpominky : temaPredzalobniVyzvy; }

// Casts back to the calculation's interface; gives null once its window has been destroyed.
VypocetniOkno* frmVyzva::zdroj() const { return dynamic_cast<VypocetniOkno*>(zdroj_.data()); }

// The order matters: the widgets are created, then filled from the calculation, and only then
// connected. Were the signals connected earlier, the first setText would run zapisDoVypoctu and
// write the still empty fields over the rest of the debtor in the calculation.
void frmVyzva::postav() {
    const bool upominka = druh_ == DruhVyzvy::Upominka;
    setWindowTitle(upominka ? u"Upomínka"_s : u"Předžalobní výzva"_s);
    auto* lay = new QVBoxLayout(this);
    auto* fraVyzva = new QGroupBox(upominka ? u"Upomínka"_s : u"Předžalobní výzva k plnění"_s, this);
    fraVyzva->setObjectName("fraVyzva");
    auto* m = new QGridLayout(fraVyzva);
    int r = 0;
    // Adds one labelled row and moves the row counter on. The label takes its name from the
    // control's without the first three letters, so "txtLhuta" gets "lblLhuta". The event filter
    // installed here is what gives the control F1 and, in a line edit, Enter.
    auto radek = [&](const char* jmeno, const char* popis, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(popis), fraVyzva);
        l->setObjectName(u"lbl%1"_s.arg(QString::fromLatin1(jmeno).mid(3)));
        l->setBuddy(w);
        w->setObjectName(jmeno);
        w->installEventFilter(this);
        m->addWidget(l, r, 0);
        m->addWidget(w, r++, 1);
    };
    const QDate dnes = app_.sluzby.dnes();
    txtCislo_ = new QSpinBox(fraVyzva);
    // The range lifts the spin box's initial 0 to 1, so the notice, where the box stays hidden,
    // still passes 1 as its number in spocti.
    txtCislo_->setRange(1, 9);
    txtCislo_->setSuffix(u". upomínka"_s);
    if (upominka) radek("txtCislo", "Číslo upomínky", txtCislo_);
    else txtCislo_->hide();
    // Both date fields start from the one day read above, so they agree even if midnight passes
    // meanwhile. The reason for a refused date goes to the main window's hint.
    auto datum = [&] {
        auto* d = new PoleDatumu(fraVyzva);
        d->setDisplayFormat(q(app_.rs.shortDate));
        connect(d, &PoleDatumu::odmitnuto, this, [this](const QString& duvod) { hlavni_.zobrazNapovedu(duvod); });
        d->setDate(dnes);
        return d;
    };
    dtpKeDni_ = datum();
    radek("dtpKeDni", "Vyúčtování ke dni", dtpKeDni_);
    dtpOdeslani_ = datum();
    radek("dtpOdeslani", upominka ? "Datum upomínky" : "Odeslání výzvy dne", dtpOdeslani_);
    txtLhuta_ = new QLineEdit(u"%1"_s.arg(vyzva::nejkratsiLhuta), fraVyzva);
    txtLhuta_->setMaxLength(3);
    radek("txtLhuta", upominka ? "Lhůta k úhradě (dní)" : "Lhůta k plnění (dní od odeslání)", txtLhuta_);
    chkNaklady_ = new QCheckBox(u"Požadovat náhradu nákladů 1 200 Kč za každou pohledávku"_s, fraVyzva);
    chkNaklady_->setObjectName("chkNaklady");
    chkNaklady_->setToolTip(QString::fromUtf8(jenMeziPodnikateli));
    m->addWidget(chkNaklady_, r++, 0, 1, 2);
    chkSpotrebitel_ = new QCheckBox(u"Dlužník je spotřebitel"_s, fraVyzva);
    chkSpotrebitel_->setObjectName("chkSpotrebitel");
    m->addWidget(chkSpotrebitel_, r++, 0, 1, 2);
    // The document's fields beside the debtor's, so that the window is no taller than the screen at any scale.
    auto* sloupce = new QHBoxLayout;
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(fraVyzva);
    sloupce->addLayout(vlevo);
    lay->addLayout(sloupce);

    auto* fraDluznik = new QGroupBox(u"Dlužník"_s, this);
    fraDluznik->setObjectName("fraDluznik");
    auto* g = new QGridLayout(fraDluznik);
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(QString::fromUtf8(popiskyDluznika[i]), fraDluznik);
        l->setObjectName(u"lblDluznik(%1)"_s.arg(i));
        txtDluznik_[i] = new QLineEdit(fraDluznik);
        txtDluznik_[i]->setObjectName(u"txtDluznik(%1)"_s.arg(i));
        txtDluznik_[i]->setMaxLength(maximaDluznika[i]);
        txtDluznik_[i]->installEventFilter(this);
        l->setBuddy(txtDluznik_[i]);
        g->addWidget(l, i, 0);
        g->addWidget(txtDluznik_[i], i, 1);
    }
    // The width of 24 letters is set on the name alone; the grid column it widens carries the
    // other fields along.
    txtDluznik_[1]->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QLatin1Char('M')) * 24);
    sloupce->addWidget(fraDluznik, 0, Qt::AlignTop);

    lblSouhrn_ = new QLabel(this);
    lblSouhrn_->setObjectName("lblSouhrn");
    lblSouhrn_->setWordWrap(true);
    // Room for four lines is kept from the start, so that the text's change between a short error
    // and the wrapped totals does not shift the layout.
    lblSouhrn_->setMinimumHeight(QFontMetrics(font()).lineSpacing() * 4);
    lblSouhrn_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vlevo->addWidget(lblSouhrn_, 1);

    auto* tlacitka = new QHBoxLayout;
    cmdHelp_ = new QPushButton(u"&Nápověda"_s, this);
    cmdHelp_->setObjectName("cmdHelp");
    cmdTisk_ = new QPushButton(upominka ? u"&Tisk upomínky"_s : u"&Tisk výzvy"_s, this);
    cmdTisk_->setObjectName("cmdTisk");
    cmdKonec_ = new QPushButton(u"&Konec"_s, this);
    cmdKonec_->setObjectName("cmdKonec");
    tlacitka->addStretch(1);
    tlacitka->addWidget(cmdHelp_);
    tlacitka->addWidget(cmdTisk_);
    tlacitka->addWidget(cmdKonec_);
    lay->addLayout(tlacitka);

    // Set pair by pair, this is also the path Enter takes, since eventFilter moves on with
    // focusNextChild. Qt passes over the hidden number and a disabled field.
    QWidget* poradi[] = {txtCislo_, dtpKeDni_, dtpOdeslani_, txtLhuta_, chkNaklady_, chkSpotrebitel_,
                         txtDluznik_[0], txtDluznik_[1], txtDluznik_[2], txtDluznik_[3], txtDluznik_[4],
                         txtDluznik_[5], txtDluznik_[6], cmdHelp_, cmdTisk_, cmdKonec_};
    for (std::size_t i = 1; i < std::size(poradi); ++i) setTabOrder(poradi[i - 1], poradi[i]);
    (upominka ? static_cast<QWidget*>(txtCislo_) : dtpKeDni_)->setFocus();

    if (auto* z = zdroj()) {
        const dokument::Faktura f = z->fakturaVypoctu();
        poleDluznika(f, [&](int i, const std::string& t) { txtDluznik_[i]->setText(QString::fromStdString(t)); });
        chkNaklady_->setChecked(f.nahrada);
        // Payments set off as a consumer's are a consumer's debt.
        const auto pohledavky = z->pohledavkyVyzvy(naDatum(dnes), false);
        // The first receivable's way of setting off stands for them all; with no receivables the
        // invoice's own flag decides alone.
        chkSpotrebitel_->setChecked(f.spotrebitel ||
                                    (!pohledavky.empty() && pohledavky[0].zapocteni == Zapocteni::Spotrebitel));
    }
    // The batch names each receivable in its own row.
    if (dynamic_cast<HromadneOkno*>(zdroj())) txtDluznik_[0]->setEnabled(false);

    // Wraps a handler's body in zachytChyby under the handler's name. The resulting lambda takes
    // no arguments, so the same wrapper fits signals that carry a number, a date or a text.
    auto trap = [this](const char* procedura, auto telo) {
        return [this, procedura, telo] { zachytChyby(app_.sluzby, procedura, objectName().toUtf8().constData(), telo); };
    };
    connect(cmdTisk_, &QPushButton::clicked, this, trap("cmdTisk_Click", [this] { cmdTisk_Click(); }));
    connect(cmdHelp_, &QPushButton::clicked, this, trap("cmdHelp_Click", [this] {
                app_.sluzby.napoveda(souborNapovedy(app_.slozkaProgramu), tema());
            }));
    connect(cmdKonec_, &QPushButton::clicked, this, trap("cmdKonec_Click", [this] { zavriPodokno(this); }));
    // The write comes first because spocti asks the calculation for its receivables, which have to
    // reflect the new entries already.
    const auto zmena = trap("ukazSouhrn", [this] {
        zapisDoVypoctu();
        ukazSouhrn();
    });
    connect(txtCislo_, &QSpinBox::valueChanged, this, zmena);
    connect(dtpKeDni_, &PoleDatumu::dateChanged, this, zmena);
    connect(dtpOdeslani_, &PoleDatumu::dateChanged, this, zmena);
    connect(txtLhuta_, &QLineEdit::textChanged, this, zmena);
    connect(chkNaklady_, &QCheckBox::toggled, this, zmena);
    connect(chkSpotrebitel_, &QCheckBox::toggled, this, zmena);
    for (auto* t : txtDluznik_) connect(t, &QLineEdit::textChanged, this, zmena);
    // Back from the calculation's window, whose figures may have changed meanwhile.
    connect(hlavni_.oblast(), &QMdiArea::subWindowActivated, this, [this, zmena](QMdiSubWindow* s) {
        // The signal comes for the other windows of the area too, and with null when none is
        // active; hence both tests.
        if (s && s->widget() == this) zmena();
    });

    auto* napovedy = new Napovedy(hlavni_, this);
    napovedy->priFokusuIMysi(txtCislo_, u"Kolikátá upomínka to je"_s);
    napovedy->priFokusuIMysi(dtpKeDni_, u"Den, ke kterému se vyčíslí jistina, úrok a náklady"_s);
    napovedy->priFokusuIMysi(dtpOdeslani_, upominka ? u"Datum upomínky, od něhož běží lhůta"_s
                                                    : u"Den, kdy výzvu odešlete; od něj běží lhůta"_s);
    napovedy->priFokusuIMysi(txtLhuta_, upominka ? u"Počet dnů do konce lhůty k úhradě"_s
                                                 : u"Nejméně 7 dní od odeslání výzvy"_s);
    napovedy->priFokusuIMysi(chkNaklady_, QString::fromUtf8(jenMeziPodnikateli));
    napovedy->priFokusuIMysi(cmdTisk_, upominka ? u"Vytiskne upomínku"_s : u"Vytiskne předžalobní výzvu"_s);
    napovedy->priFokusuIMysi(cmdKonec_, u"Zavřít okno"_s);
    for (int i = 0; i < 7; ++i)
        napovedy->priFokusuIMysi(txtDluznik_[i], QString::fromUtf8(popiskyDluznika[i]) + (i == 0 ? u""_s : u" dlužníka"_s));
    for (QWidget* w : std::initializer_list<QWidget*>{this, fraVyzva, fraDluznik}) napovedy->pozadi(w);
    // The fields were filled before their signals were connected, so the first summary has to be
    // asked for here.
    ukazSouhrn();
}

// Starts from the calculation's current invoice and replaces only what this window edits, so its
// other fields pass through unchanged. The invoice is handed back only when something differs;
// otherwise a mere return to the window would count as an edit of the calculation.
void frmVyzva::zapisDoVypoctu() {
    auto* z = zdroj();
    if (!z) return;
    dokument::Faktura f = z->fakturaVypoctu();
    const dokument::Faktura puvodni = f;
    poleDluznika(f, [&](int i, std::string& t) {
        // A disabled field, as the invoice number of a batch, is not the user's entry here and
        // must not overwrite the invoice.
        if (txtDluznik_[i]->isEnabled()) t = txtDluznik_[i]->text().toStdString();
    });
    f.nahrada = chkNaklady_->isChecked();
    f.spotrebitel = chkSpotrebitel_->isChecked();
    if (!(f == puvodni)) z->zmenFakturuVypoctu(f);
}

// An empty result means that obsah_ holds the document; any other result is the reason to show the
// user. The early returns leave zadani_, pohledavky_ and obsah_ as the previous run made them, so
// a caller has to look at the result before it reads them.
std::string frmVyzva::spocti() {
    auto* z = zdroj();
    if (!z) return "Okno výpočtu bylo zavřeno, nelze tisknout";
    const std::string lhuta = txtLhuta_->text().toStdString();
    // IsNumeric is asked first, so the later tests run only on text that is a number. A value of
    // 7.5 has the floor 7 and is refused; -5 is whole and within 999, so it passes on to
    // obsahVyzvy.
    if (!IsNumeric(lhuta, app_.rs) || std::floor(prosteCteni(lhuta)) != prosteCteni(lhuta) ||
        std::fabs(prosteCteni(lhuta)) > nejdelsiLhuta)
        return "Lhůtu zadejte jako počet dnů";
    zadani_ = {};
    zadani_.druh = druh_;
    zadani_.cislo = txtCislo_->value();
    zadani_.keDni = naDatum(dtpKeDni_->date());
    zadani_.odeslani = naDatum(dtpOdeslani_->date());
    zadani_.lhuta = static_cast<int>(prosteCteni(lhuta));
    zadani_.naklady = chkNaklady_->isChecked();
    zadani_.spotrebitel = chkSpotrebitel_->isChecked();
    // For a consumer the receivables are taken without the compensation, while zadani_ keeps both
    // ticks, so that obsahVyzvy still sees the combination the user chose.
    pohledavky_ = z->pohledavkyVyzvy(zadani_.keDni, zadani_.naklady && !zadani_.spotrebitel);
    return obsahVyzvy(zadani_, pohledavky_, app_.rs, obsah_);
}

// Runs after each change of a field, so an error takes the summary's place in the label; a message
// box would interrupt a deadline that is only half typed.
void frmVyzva::ukazSouhrn() {
    const std::string chyba = spocti();
    if (!chyba.empty()) {
        lblSouhrn_->setText(q(chyba));
        return;
    }
    QString t = u"Celkem k úhradě ke dni %1: %2 (jistina %3, úrok %4"_s.arg(
        q(textDatum(zadani_.keDni, app_.rs)), q(formatCurrency(obsah_.celkem, app_.rs)),
        q(formatCurrency(obsah_.jistina, app_.rs)), q(formatCurrency(obsah_.urok, app_.rs)));
    // The bracket opened above is closed by the next addition, whether or not the compensation was
    // put in before it.
    if (!obsah_.naklady.isZero()) t += u", náhrada nákladů %1"_s.arg(q(formatCurrency(obsah_.naklady, app_.rs)));
    t += u"), pohledávek %1.\n"_s.arg(obsah_.polozky.size());
    t += u"Lhůta do %1."_s.arg(q(textDatum(obsah_.lhuta, app_.rs)));
    if (druh_ == DruhVyzvy::Predzalobni) t += u" Žalobu lze podat nejdříve %1."_s.arg(q(textDatum(obsah_.zaloba, app_.rs)));
    lblSouhrn_->setText(t);
}

// Does not rely on the last summary, because the calculation may have changed since. The content
// is judged first, then the debtor's required fields, and the printing starts only when both have
// passed.
void frmVyzva::cmdTisk_Click() {
    zapisDoVypoctu();
    const std::string chyba = spocti();
    if (!chyba.empty()) {
        app_.sluzby.zprava(chyba, Ikona::Kriticka);
        // The field to correct is found by the message's text: "Lhůt" is how spocti's own "Lhůtu
        // zadejte jako počet dnů" begins. Reworded messages have to keep to these tests, or the
        // focus no longer moves to the field.
        if (chyba == vyzva::KratkaLhuta || chyba.starts_with("Lhůt")) txtLhuta_->setFocus();
        else if (chyba == vyuctovani::NakladySpotrebitel) chkNaklady_->setFocus();
        return;
    }
    // Name, street and town are required, and blanks alone count as empty; the postcode, IČO and
    // DIČ may be left out.
    for (int i : {1, 2, 3}) {
        if (txtDluznik_[i]->text().trimmed().isEmpty()) {
            app_.sluzby.zprava("Vyplňte " + QString::fromUtf8(popiskyDluznika[i]).toLower().toStdString() + " dlužníka",
                               Ikona::Informace);
            txtDluznik_[i]->setFocus();
            return;
        }
    }
    const bool upominka = druh_ == DruhVyzvy::Upominka;
    // The PDF's name is told apart by the number of a single receivable; with several, or with a
    // blank number, by the sending day. A second reminder for receivable 1234 gives "2-1234", a
    // notice for it just "1234".
    QString upresneni = obsah_.polozky.size() == 1 ? QString::fromStdString(obsah_.polozky[0].cislo).trimmed() : QString();
    if (upresneni.isEmpty()) upresneni = naQDate(zadani_.odeslani).toString(Qt::ISODate);
    if (upominka) upresneni = u"%1-%2"_s.arg(zadani_.cislo).arg(upresneni);
    doklad::Strana dluznik;
    dluznik.nazev = txtDluznik_[1]->text().toStdString();
    dluznik.ulice = txtDluznik_[2]->text().toStdString();
    dluznik.obec = txtDluznik_[3]->text().toStdString();
    dluznik.psc = txtDluznik_[4]->text().toStdString();
    dluznik.ico = txtDluznik_[5]->text().toStdString();
    dluznik.dic = txtDluznik_[6]->text().toStdString();
    // The lambda borrows the local dluznik by reference, so it may run only before this method
    // returns.
    tiskniSDialogem(app_.sluzby, nazevPdf(upominka ? u"upominka"_s : u"predzalobni-vyzva"_s, upresneni),
                    [&](PrintSurface& p) { vytiskniVyzvu(p, app_.mp, dluznik, zadani_, obsah_, app_.rs); });
}

// Serves the controls the filter was installed on. Qt offers a key as ShortcutOverride before it
// looks for shortcuts; accepting F1 there makes it arrive as an ordinary KeyPress, which then
// opens the topic below.
bool frmVyzva::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return QWidget::eventFilter(o, e);
    auto* ke = static_cast<QKeyEvent*>(e);
    if (e->type() == QEvent::ShortcutOverride) {
        if (ke->key() == Qt::Key_F1) {
            e->accept(); // the document's own topic, not the main window's contents
            return true;
        }
        // Other keys go on to the control itself, so a line edit can still claim its own
        // shortcuts, such as copying.
        return false;
    }
    if (ke->key() == Qt::Key_F1) {
        zachytChyby(app_.sluzby, "KeyPress", objectName().toUtf8().constData(),
                    [&] { app_.sluzby.napoveda(souborNapovedy(app_.slozkaProgramu), tema()); });
        return true;
    }
    // Enter moves on like Tab, but only from a line edit; the spin box and the date fields get it
    // unchanged unless they are line edits themselves.
    if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(o)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Keeps one window for each kind of document. An open one is closed even if it belongs to the same
// calculation, because a window's calculation is fixed at construction. The debtor's entries come
// back from the calculation, while the number, dates and deadline start afresh.
void otevriVyzvu(Aplikace& app, HlavniOkno& hlavni, VypocetniOkno& zdroj, DruhVyzvy druh) {
    for (QMdiSubWindow* s : hlavni.oblast()->subWindowList())
        if (auto* okno = qobject_cast<frmVyzva*>(s->widget()); okno && okno->druh() == druh) {
            // A window of another calculation gives way to this one's.
            zavriPodokno(okno);
            // The closed window must not be touched again, and one match is enough, since this
            // function leaves no second window of the kind.
            break;
        }
    auto* okno = new frmVyzva(app, hlavni, zdroj, druh);
    hlavni.zobrazPodokno(okno);
    pevnaVelikost(okno);
}
