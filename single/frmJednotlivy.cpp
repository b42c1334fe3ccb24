/*
 * Lets the user enter one late-paid debt and shows its interest, recalculated with each change of
 * an input. A change signal runs a handler that calls vypocet_, which reads the inputs back
 * through the OknoJednotliveho methods and answers through zobrazPocetDnu, zobrazPenale and
 * zobrazReport. The figures themselves live in app_.mp, from which printing and the saved document
 * take them, so its blnVypocteno flag must fall whenever the inputs stop matching the result. A
 * new window has its widgets built by the constructor, then gets its invoice opener, then runs
 * Form_Load, and is shown last.
 */
#include "frmJednotlivy.h"

#include "DruhySazby.h"
#include "Napovedy.h"
#include "PoleDatumu.h"
#include "Numeric.h"
#include "PoleVstupu.h"
#include "Podokno.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "Rounding.h"
#include "RuntimeError.h"
#include "Sluzby.h"
#include "TlacitkaVypoctu.h"
#include "TiskJednotlivy.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

using namespace kalvion;

namespace {
const char* const modul = "frmJednotlivy";
// The position is the number passed to popisek() in postav(), not the order on screen: entry 7,
// the rate, stands in the second group, while 5 and 6 head the results. Moving an entry puts its
// text beside another field.
const char* const popiskyOkna[8] = {"Zadejte datum splatnosti faktury", "Zadejte datum zaplacení faktury",
                                "Trvání dluhu ve dnech",            "Dlužná částka",
                                "Druh sazby",                       "Penále za zadané období",
                                "Penále + dlužná částka",           "Výše sazby"};
// The whole-crown part of the largest amount that money holds.
constexpr double nejvyssiCastka = 922337203685477.0;

} // namespace

// vypocet_ receives *this before any widget exists. That works because its constructor only stores
// the reference; it must not call back into the window until postav() has run.
frmJednotlivy::frmJednotlivy(Aplikace& app, HlavniOkno& hlavni)
    : OknoVypoctu(app, hlavni, true, modul), vypocet_(app.mp, app.rs, hlaseniOkna(), *this) {
    postav();
}

// The signals are connected after all the widgets are made, since one handler reaches across
// several of them: a changed date empties lblPocetDnu_, then the calculation reads the amount, the
// kind and the rate.
void frmJednotlivy::postav() {
    auto* lay = new QVBoxLayout(this);
    auto popisek = [this](int i, QWidget* rodic) { return OknoVypoctu::popisek("lblPopis", i, rodic); };
    // Gives a result label the look of a sunken field and returns the same label, so that it can
    // be created, styled and stored in one statement.
    auto pole = [](QLabel* l) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(170);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    auto* fraDatJed = new QGroupBox(u"Zadání data"_s, this);
    fraDatJed->setObjectName("fraDatJed");
    auto* g1 = new QGridLayout(fraDatJed);
    datum("dtpSplatnost", fraDatJed);
    datum("dtpZaplaceni", fraDatJed);
    lblPocetDnu_ = pole(new QLabel(fraDatJed));
    lblPocetDnu_->setObjectName("lblPocetDnu");
    g1->addWidget(popisek(0, fraDatJed), 0, 0);
    g1->addWidget(dtpSplatnost_, 0, 1);
    g1->addWidget(popisek(1, fraDatJed), 1, 0);
    g1->addWidget(dtpZaplaceni_, 1, 1);
    g1->addWidget(popisek(2, fraDatJed), 2, 0);
    g1->addWidget(lblPocetDnu_, 2, 1);

    auto* fraDluJed = new QGroupBox(u"Zadání dlužné částky a sazby"_s, this);
    fraDluJed->setObjectName("fraDluJed");
    auto* g2 = new QGridLayout(fraDluJed);
    txtDluznaCastka_ = new QLineEdit(fraDluJed);
    txtDluznaCastka_->setObjectName("txtDluznaCastka");
    txtDluznaCastka_->setAlignment(Qt::AlignRight);
    druhySazby(fraDluJed);
    // Both pointers name one box, so whatever is done through sazba_ happens to the rate box of
    // this window.
    txtVyseSazby_ = sazba_ = new QLineEdit(fraDluJed);
    txtVyseSazby_->setObjectName("txtVyseSazby");
    txtVyseSazby_->setAlignment(Qt::AlignRight);
    g2->addWidget(popisek(3, fraDluJed), 0, 0);
    g2->addWidget(txtDluznaCastka_, 0, 1);
    g2->addWidget(popisek(4, fraDluJed), 1, 0);
    g2->addWidget(cboDruhSazby_, 1, 1);
    g2->addWidget(popisek(7, fraDluJed), 2, 0);
    g2->addWidget(txtVyseSazby_, 2, 1);

    auto* fraVysJed = new QGroupBox(u"Výsledek"_s, this);
    fraVysJed->setObjectName("fraVysJed");
    auto* g3 = new QGridLayout(fraVysJed);
    lblPenale_ = pole(new QLabel(fraVysJed));
    lblPenale_->setObjectName("lblPenale");
    lblPenaleDluh_ = pole(new QLabel(fraVysJed));
    lblPenaleDluh_->setObjectName("lblPenaleDluh");
    g3->addWidget(popisek(5, fraVysJed), 0, 0);
    g3->addWidget(lblPenale_, 0, 1);
    g3->addWidget(popisek(6, fraVysJed), 1, 0);
    g3->addWidget(lblPenaleDluh_, 1, 1);
    g3->addWidget(radekOznameni(fraVysJed), 2, 0, 1, 2, Qt::AlignTop);
    // The notice row takes the spare height, which keeps the two result rows together at the top
    // while notices come and go.
    g3->setRowStretch(2, 1);

    auto* horni = new QHBoxLayout;
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(fraDatJed);
    vlevo->addWidget(fraDluJed);
    horni->addLayout(vlevo);
    horni->addWidget(fraVysJed);
    lay->addLayout(horni);

    auto* fraVypocet = new QGroupBox(this);
    fraVypocet->setObjectName("fraVypocet");
    auto* g4 = new QVBoxLayout(fraVypocet);
    txtReport_ = new QPlainTextEdit(fraVypocet);
    txtReport_->setObjectName("txtReport");
    // A wrapped line would continue at the left edge and break the label and value columns, so
    // long values are reached by scrolling instead.
    txtReport_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtReport_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReport_->setReadOnly(true);
    txtReport_->setMinimumHeight(220);
    g4->addWidget(txtReport_);
    lay->addWidget(fraVypocet, 1);

    auto* rada = new QHBoxLayout;
    tlacitka(rada, 70);
    lay->addLayout(rada);

    const auto& t = *tlacitka_;
    poradiTabulatoru({dtpSplatnost_, dtpZaplaceni_, txtDluznaCastka_, cboDruhSazby_, txtVyseSazby_, txtReport_,
                      t.cmdNovy, t.cmdTiskVyp, t.cmdTiskFa, t.cmdUpominka, t.cmdVyzva, t.cmdHelp, t.cmdKonec});

    // Every input computes as it is typed: what the calculation has to say goes to the
    // notice line, never into a box that would take the next keys.
    // The days shown belong to the dates before: the calculation shows them anew when the
    // new dates give a delay.
    connect(dtpSplatnost_, &PoleDatumu::dateChanged, this, priPsani("dtpSplatnost_Change", [this] {
                lblPocetDnu_->clear();
                vypocet_.VypocitejJednotlivy();
            }));
    connect(dtpZaplaceni_, &PoleDatumu::dateChanged, this, priPsani("dtpZaplaceni_Change", [this] {
                lblPocetDnu_->clear();
                vypocet_.VypocitejJednotlivy();
            }));
    // A choice from the list changes the box's text as typing does: one handler serves both.
    connect(cboDruhSazby_, &QComboBox::editTextChanged, this,
            priPsani("cboDruhSazby_Change", [this] { cboDruhSazby_Change(); }));
    connect(txtDluznaCastka_, &QLineEdit::textChanged, this,
            priPsani("txtDluznaCastka_Change", [this] { txtDluznaCastka_Change(); }));
    connect(txtVyseSazby_, &QLineEdit::textChanged, this,
            priPsani("txtVyseSazby_Change", [this] { vypocet_.VypocitejJednotlivy(); }));
    // Key presses in these two boxes pass through eventFilter() first, which tells the boxes apart
    // by their pointers.
    txtDluznaCastka_->installEventFilter(this);
    txtVyseSazby_->installEventFilter(this);

    auto* napovedy_ = new Napovedy(hlavni_, this);
    napovedy_->priFokusu(cboDruhSazby_, u"Vyberte z nabídky druh sazby "_s);
    napovedy_->priFokusu(txtDluznaCastka_, u"Zadejte dlužnou částku"_s);
    napovedy_->priFokusu(txtVyseSazby_, u"Zadejte výši úrokové sazby"_s);
    for (PoleDatumu* d : {dtpSplatnost_, dtpZaplaceni_}) {
        napovedy_->priFokusu(d, u"Datum vyberte klepnutím na šipku, nebo přepište ručně"_s);
        napovedy_->priMysi(d, u"Vyberte datum klepnutím na šipku"_s);
    }
    napovedy_->priMysi(lblPocetDnu_, u"Trvání dluhu ve dnech"_s);
    napovedy_->priMysi(lblPenale_, u"Vypočtený úrok z prodlení"_s);
    napovedy_->priMysi(lblPenaleDluh_, u"Úrok z prodlení s dlužnou částkou"_s);
    napovedyTlacitek(*napovedy_);
    for (QWidget* w : std::initializer_list<QWidget*>{this, fraDatJed, fraDluJed, fraVysJed}) napovedy_->pozadi(w);
}

// The default dates go in with their signals blocked, so they start no calculation before
// vytvorStroje() has run. The trap covers the whole sequence, so an error in one step skips the
// steps after it.
void frmJednotlivy::Form_Load() {
    zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        prihlas(u"Jednotlivý výpočet"_s);
        popisky("lblPopis", popiskyOkna);
        const QDate dnes = app_.sluzby.dnes();
        {
            // A date set by the program is no change by the user (a picker reports only those).
            const QSignalBlocker t1(dtpSplatnost_), t2(dtpZaplaceni_);
            // Opened on 20 March, the window offers 5 March as the due date and 20 March as the
            // payment date.
            dtpSplatnost_->setDate(dnes.addDays(-15));
            dtpZaplaceni_->setDate(dnes);
        }
        vytvorStroje();
        zobrazReport("");
    });
}

// The handling of a changed kind, for a choice from the list and for typed text.
void frmJednotlivy::cboDruhSazby_Change() {
    hlavni_.zobrazNapovedu(u"Vybraná sazba : "_s + cboDruhSazby_->currentText());
    // The figures of the kind before belong to it alone.
    vypocet_.bezVysledku();
    // bezVysledku() empties the labels and the report for the statutory kind alone; these two
    // calls do it for the other kinds as well.
    zobrazPenale("", "");
    zobrazReport("");
    const int index = druhIndex();
    zablokujSazbu(txtVyseSazby_, sazbaZeSouboru(index));
    // The run below can end early, for instance on an amount that is no number. Without this the
    // rate of the kind before would then remain in sngSazba.
    if (sazbaZeSouboru(index)) app_.mp.sngSazba = 0;
    vypocet_.VypocitejJednotlivy();
}

// Runs at every change of the amount and sorts it into four cases: empty drops the result without
// a notice, an unreadable or too large amount also empties the figures and says why, and a usable
// one is calculated.
void frmJednotlivy::txtDluznaCastka_Change() {
    const std::string text = txtDluznaCastka_->text().toStdString();
    if (text.empty()) {
        // Without an amount the shown result no longer belongs to the inputs.
        vypocet_.bezVysledku();
        return;
    }
    // The amount stays as typed, with the reason beside it, until the user mends it;
    // the calculation waits for it.
    const auto bezCisla = [this] {
        vypocet_.bezVysledku();
        zobrazPenale("", "");
        zobrazReport("");
    };
    // Serves both ways an amount can prove too large: castkaPole() throwing, and the comparison
    // with nejvyssiCastka. The figures are emptied before the notice is given.
    const auto nad = [&] {
        bezCisla();
        oznam(u"Maximální hodnota proměnné typu měna je 922 337 203 685 477,58 Kč\r\n"
              u" pro větší hodnotu nelze použít"_s);
    };
    std::optional<std::string> cislo;
    try {
        cislo = castkaPole(text, app_.rs);
    } catch (const RuntimeError&) {
        nad();
        return;
    }
    // An empty optional means the text is no number, whereas an exception from castkaPole() is
    // treated as a number too large to hold.
    if (!cislo) {
        bezCisla();
        oznam(u"Zde je nutné zadat číslo"_s);
        return;
    }
    // The limit itself still passes: 922337203685477 is calculated, 922337203685478 is refused.
    if (prosteCteni(*cislo) > nejvyssiCastka) {
        nad();
        return;
    }
    vypocet_.VypocitejJednotlivy();
}

// Resets the amount, the rate, the payment date and the result; the due date and the kind stay as
// chosen. The order matters, because clearing a filled box fires its change handler at once.
void frmJednotlivy::cmdNovy_Click() {
    auto& mp = app_.mp;
    mp.vynulujVypocet();
    // Each emptying is a change of its box, run while the later boxes still hold text.
    zobrazReport("");
    // This change calculates while the old amount is still in its box, so it can write figures
    // again. That is why the labels and the report are emptied after both boxes are cleared.
    txtVyseSazby_->clear();
    txtDluznaCastka_->clear();
    lblPenale_->clear();
    lblPenaleDluh_->clear();
    {
        // A date set by the program is no change by the user: the day count stays.
        const QSignalBlocker ticho(dtpZaplaceni_);
        dtpZaplaceni_->setDate(app_.sluzby.dnes());
    }
    zobrazReport("");
    // The days counted belong to the payment date before.
    lblPocetDnu_->clear();
    // While this is false, zadani() puts no results into the document.
    mp.blnVypocteno = false;
}

// Prints the figures held in app_.mp, not the text of the labels. The repo engine supplies the
// table of periods for kinds counted by period; if it is null, the printout falls back to the
// block with one rate.
void frmJednotlivy::vytiskni(PrintSurface& p) { vytiskniJednotlivy(p, app_.mp, druhIndex(), repoEngine(), app_.rs); }

// Only the kind is handed over; the other five members stay empty.
PodkladyFaktury frmJednotlivy::podkladyFaktury() { return {druhIndex(), {}, {}, {}, {}, {}}; }

// Treats the debt as settled by one payment of its full amount: 10 000 paid on 15 May becomes a
// single entry of 10 000 on that day. Without a payment date the list of payments is empty, and an
// amount that is no number counts as zero. The result holds exactly one claim.
std::vector<PohledavkaVyzvy> frmJednotlivy::pohledavkyVyzvy(Date keDni, bool naklady) {
    // The payment date is the day the whole debt was paid; a later one is not counted.
    const std::string t = castka();
    const Currency c = IsNumeric(t, app_.rs) ? naMenu(t, app_.rs) : Currency();
    std::vector<Uhrada> uhrady;
    if (const auto den = zaplaceni()) uhrady.push_back({*den, c});
    return {vyuctujDluhOkna(c, std::move(uhrady), keDni, naklady)};
}

// Dates are written in ISO form, 5 March 2024 as 2024-03-05, so the document does not depend on
// the regional date format.
dokument::Dokument frmJednotlivy::zadani() {
    dokument::Jednotlivy z;
    z.splatnost = dtpSplatnost_->date().toString(Qt::ISODate).toStdString();
    z.zaplaceni = dtpZaplaceni_->date().toString(Qt::ISODate).toStdString();
    z.castka = dokument::cisloDoSouboru(castka(), app_.rs);
    z.druh = druhSazbyDokumentu();
    z.sazba = sazbaDokumentu();
    dokument::Dokument d;
    d.zadani = std::move(z);
    const auto& mp = app_.mp;
    // app_.mp belongs to the application and not to this window, so both flags must hold before
    // its figures are written as the result of these inputs. Otherwise the document carries the
    // inputs alone.
    if (mp.blnVypocteno && mp.blnJednotlivy)
        d.vysledek = {{"dny", std::to_string(mp.lngPocetDnu)},
                      {"urok", dokument::halere(mp.dblPenale)},
                      {"celkem", dokument::halere(mp.curPenaleDluh)}};
    return d;
}

// The document must hold a single calculation, otherwise std::get throws. hotovo is called once
// the figures are settled: at once for most kinds, but after the deferred repo step when a request
// is still pending.
void frmJednotlivy::vlozZadani(const dokument::Dokument& d, std::function<void()> hotovo) {
    const auto& z = std::get<dokument::Jednotlivy>(d.zadani);
    {
        // The dates and the rate go in before the kind and the amount, whose changes compute.
        const QSignalBlocker t1(dtpSplatnost_), t2(dtpZaplaceni_), t3(txtVyseSazby_);
        dtpSplatnost_->setDate(QDate::fromString(q(z.splatnost), Qt::ISODate));
        dtpZaplaceni_->setDate(QDate::fromString(q(z.zaplaceni), Qt::ISODate));
        txtVyseSazby_->setText(q(dokument::cisloZeSouboru(z.sazba, app_.rs)));
    }
    vlozDruh(z.druh);
    txtDluznaCastka_->setText(q(dokument::cisloZeSouboru(z.castka, app_.rs)));
    if (repoCeka()) poRepo(std::move(hotovo));
    else hotovo();
}


// Handles key presses of the amount and rate boxes; other events go on to QWidget. The value
// returned by ciselnaKlavesa() decides the key's fate, since true keeps it from reaching the box.
// The callback moves the focus on from the amount, but recalculates in the rate box.
bool frmJednotlivy::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == txtDluznaCastka_ || o == txtVyseSazby_)) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const char* procedura = o == txtDluznaCastka_ ? "txtDluznaCastka_KeyPress" : "txtVyseSazby_KeyPress";
        return ciselnaKlavesa(static_cast<QLineEdit*>(o), ke, procedura, [&] {
            if (o == txtDluznaCastka_) focusNextChild();
            else vypocet_.VypocitejJednotlivy();
        });
    }
    return QWidget::eventFilter(o, e);
}

// OknoJednotliveho


std::string frmJednotlivy::castka() { return castkaVPoli(txtDluznaCastka_); }

// Choosing the kind already shown leaves the text unchanged, so editTextChanged does not fire; the
// handler is therefore called directly, inside its own trap.
void frmJednotlivy::druhZvolenZnovu() {
    zachytChyby(app_.sluzby, "cboDruhSazby_Click", modul, [&] { cboDruhSazby_Change(); });
}

// priPsani() only wraps the handler, as it does for the signals in postav(); the trailing
// parentheses run it immediately.
void frmJednotlivy::druhVybran() {
    // The kind the due date demands is switched to now, with its notice.
    priPsani("cboDruhSazby_Click", [this] { vypocet_.VypocitejJednotlivy(); })();
}

void frmJednotlivy::zobrazPocetDnu(const std::string& text) { lblPocetDnu_->setText(q(text)); }

void frmJednotlivy::zobrazPenale(const std::string& penale, const std::string& penaleDluh) {
    lblPenale_->setText(q(penale));
    lblPenaleDluh_->setText(q(penaleDluh));
}

// report_ keeps the text with its CR LF line ends, because the text box would give them back as
// plain line feeds.
void frmJednotlivy::zobrazReport(const std::string& text) {
    report_ = text;
    txtReport_->clear();
    nastavTabulatory();
    txtReport_->setPlainText(q(text));
}


// The calculation calls this for a discount rate between storing the interest and rounding it.
// Waiting events are handled inside the call, so input handlers may run before it returns.
void frmJednotlivy::zpracujUdalosti() { QCoreApplication::processEvents(); }

// The widths are measured anew for each report, so they follow the font in use. With a zero 8
// pixels wide and a longest label of 200, the labels start at 12 and the values at 12 + 200 + 16 =
// 228.
void frmJednotlivy::nastavTabulatory() {
    // Labels in one column after a small indent, values in a second one past the longest label.
    const QFontMetricsF m(txtReport_->font());
    const double odsazeni = m.horizontalAdvance(QLatin1Char('0')) * 1.5;
    const double hodnoty = odsazeni + m.horizontalAdvance(u"Úrok z prodlení + dlužná částka"_s) + m.horizontalAdvance(u"00"_s);
    QTextOption volba = txtReport_->document()->defaultTextOption();
    volba.setTabs({QTextOption::Tab(odsazeni, QTextOption::LeftTab), QTextOption::Tab(hodnoty, QTextOption::LeftTab)});
    // defaultTextOption() returned a copy, so the new tab stops take effect only when it is set
    // back.
    txtReport_->document()->setDefaultTextOption(volba);
}

// Keeps to one window of this kind: an open one comes to the front with its inputs untouched, and
// the otevriFakturu passed in is then not used.
void otevriJednotlivy(Aplikace& app, HlavniOkno& hlavni, std::function<void()> otevriFakturu) {
    if (auto* otevrene = otevrenePodokno<frmJednotlivy>(hlavni.oblast())) {
        hlavni.zobrazPodokno(otevrene);
        return;
    }
    auto* okno = new frmJednotlivy(app, hlavni);
    okno->setOtvirakFaktury(std::move(otevriFakturu));
    okno->Form_Load();
    hlavni.zobrazPodokno(okno);
}
