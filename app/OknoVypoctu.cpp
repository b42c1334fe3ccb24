/*
 * Runs a calculation window in two layers. The base one keeps the work as a document: an edit in a
 * watched field starts tmrZmena_, whose handler compares the fields with zaklad_, the work last
 * saved or loaded, and marks the title; closing makes the same comparison before it asks. The
 * derived layer adds the kind box, the dates and the two engines cnb_ and repo_, and shares its
 * results through app_.mp. The fields must exist before vytvorStroje, which fills the kind box,
 * and priZavreni drops the engines, so code that may run later tests them first.
 */
#include "OknoVypoctu.h"

#include "PoleDatumu.h"

#include "DruhySazby.h"
#include "Numeric.h"
#include "Napovedy.h"
#include "NazevPdf.h"
#include "PoleVstupu.h"
#include "Podokno.h"
#include "QtCasovace.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "Sluzby.h"
#include "SouborVypoctu.h"
#include "TextForms.h"
#include "TlacitkaVypoctu.h"
#include "RuntimeError.h"
#include "VyuctovaniDluhu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace kalvion;

namespace {
const QString otazkaZmen = QStringLiteral("Uložit změny výpočtu?");
} // namespace

// A message of the calculation shows in the notice line, so that it stays in sight; in a
// box as well unless a field is being typed, where the box would take the next keys.
class ZakladVypoctu::HlaseniOkna : public kalvion::Hlaseni {
public:
    explicit HlaseniOkna(ZakladVypoctu& okno) : okno_(okno) {}
    void zprava(const std::string& text, Ikona ikona) override {
        okno_.oznam(q(text));
        if (okno_.psani_ == 0) okno_.app_.sluzby.zprava(text, ikona);
    }

private:
    ZakladVypoctu& okno_;
};

// Marks one change for as long as it lives. Only the outermost guard clears the old notice; guards
// nested in it leave the text, so that reasons from follow-up changes gather there. With pise the
// guard also raises psani_, which keeps messages out of boxes.
ZakladVypoctu::ZmenaPole::ZmenaPole(ZakladVypoctu& okno, bool pise) : okno_(okno), pise_(pise) {
    if (okno_.zmeny_++ == 0) okno_.zrusOznameni();
    if (pise_) ++okno_.psani_;
}

ZakladVypoctu::ZmenaPole::~ZmenaPole() {
    --okno_.zmeny_;
    if (pise_) --okno_.psani_;
}

kalvion::Hlaseni& ZakladVypoctu::hlaseniOkna() { return *hlaseni_; }

ZakladVypoctu::ZakladVypoctu(Aplikace& app, HlavniOkno& hlavni, const char* modul, dokument::Druh druh)
    : QWidget(hlavni.oblast()), app_(app), hlavni_(hlavni), modul_(modul), casovace_(std::make_unique<QtCasovace>(this)),
      druh_(druh), hlaseni_(std::make_unique<HlaseniOkna>(*this)) {
    setObjectName(QString::fromLatin1(modul));
    hide();
    tmrTiskVypoctu_ = casovace_->createTimer("tmrTiskVypoctu");
    tmrTiskVypoctu_->setHandler(trap("tmrTiskVypoctu_Timer", [this] {
        cmdTiskVyp_Click();
        tmrTiskVypoctu_->stop();
    }));
    // Edits start this timer instead of redrawing the title themselves, because the redraw reads
    // the whole document from the fields and compares it with the saved one.
    tmrZmena_ = casovace_->createTimer("tmrZmena");
    tmrZmena_->setHandler([this] { ukazTitulek(); });
}

ZakladVypoctu::~ZakladVypoctu() {
    // The boxes and tables go after this part of the window: their last signals find no watch.
    for (const auto& spojeni : sledovani_) disconnect(spojeni);
    // A window that went through closeEvent has signed off already and zavreno_ prevents a second
    // time; one destroyed without being closed signs off here.
    if (!zavreno_) hlavni_.odhlasVypocet(this);
}

void ZakladVypoctu::tlacitka(QBoxLayout* rada, int temaNapovedy) {
    tlacitka_ = std::make_unique<TlacitkaVypoctu>(this, rada);
    connect(tlacitka_->cmdNovy, &QPushButton::clicked, this, trap("cmdNovy_Click", [this] {
                if (!novyPovolen()) return;
                // Not typing, so messages still open a box, but the old notice goes and all that
                // the command reports gathers in one notice.
                const ZmenaPole prikaz(*this, false);
                cmdNovy_Click();
                // A new calculation invoices anew.
                faktura_ = {};
                // Clearing the invoice data changes no field, so the watch on the fields would not
                // notice it.
                tmrZmena_->start(0);
            }));
    // The print command ends silently on its own; it has no trap.
    connect(tlacitka_->cmdTiskVyp, &QPushButton::clicked, this, [this] { cmdTiskVyp_Click(); });
    connect(tlacitka_->cmdTiskFa, &QPushButton::clicked, this, trap("cmdTiskFa_Click", [this] { cmdTiskFa_Click(); }));
    connect(tlacitka_->cmdUpominka, &QPushButton::clicked, this,
            trap("cmdUpominka_Click", [this] { hlavni_.vystavVyzvu(*this, DruhVyzvy::Upominka); }));
    connect(tlacitka_->cmdVyzva, &QPushButton::clicked, this,
            trap("cmdVyzva_Click", [this] { hlavni_.vystavVyzvu(*this, DruhVyzvy::Predzalobni); }));
    connect(tlacitka_->cmdHelp, &QPushButton::clicked, this, trap("cmdHelp_Click", [this, temaNapovedy] {
                app_.sluzby.napoveda(souborNapovedy(app_.slozkaProgramu), temaNapovedy);
            }));
    connect(tlacitka_->cmdKonec, &QPushButton::clicked, this, trap("cmdKonec_Click", [this] { zavri(); }));
}

void ZakladVypoctu::napovedyTlacitek(Napovedy& napovedy) const { tlacitka_->napovedy(napovedy); }

QLabel* ZakladVypoctu::radekOznameni(QWidget* rodic) {
    lblOznameni_ = new QLabel(rodic);
    lblOznameni_->setObjectName(u"lblOznameni"_s);
    // A "<" or "&" in a message has to show as it is, not be read as markup.
    lblOznameni_->setTextFormat(Qt::PlainText);
    lblOznameni_->setWordWrap(true);
    lblOznameni_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One line's room even while empty: a notice coming and going moves nothing.
    lblOznameni_->setMinimumHeight(lblOznameni_->fontMetrics().height() + 4);
    QPalette pal = lblOznameni_->palette();
    pal.setColor(QPalette::WindowText, QColor(0x8b, 0, 0));
    lblOznameni_->setPalette(pal);
    return lblOznameni_;
}

QString ZakladVypoctu::oznameni() const { return lblOznameni_ ? lblOznameni_->text() : QString(); }

void ZakladVypoctu::oznam(const QString& text) {
    if (!lblOznameni_) return;
    QString t = text;
    // Line ends are made alike before the search below, or the same message with other line ends
    // would be added twice.
    t.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    t = t.trimmed();
    // Within one change every reason counts (a switched kind and then its refusal), each once.
    const QString bylo = lblOznameni_->text();
    // Inside one change "A" and then "B" give two lines, and a second "A" is dropped. The test
    // looks for part of a text, so a message contained in one already shown is dropped too.
    // Outside a change the new text replaces the old, and an empty text clears the line in either
    // case.
    if (zmeny_ > 0 && !t.isEmpty() && !bylo.isEmpty()) {
        if (bylo.contains(t)) return;
        t = bylo + u'\n' + t;
    }
    lblOznameni_->setText(t);
    // A window taller than its frame brings the notice into sight, the field with the
    // focus kept in sight where both fit.
    if (t.isEmpty()) return;
    if (auto* ramec = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (auto* svitek = ramec->findChild<SvitekPodokna*>(QString(), Qt::FindDirectChildrenOnly)) {
            svitek->ukaz(lblOznameni_);
            if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) svitek->ukaz(f);
        }
}

void ZakladVypoctu::ohlas(const QString& text) {
    hlavni_.zobrazNapovedu(text);
    oznam(text);
}

// Whatever answer is not Ano counts as a refusal.
bool ZakladVypoctu::potvrd(const QString& otazka) { return app_.sluzby.otazka(otazka, false) == Sluzby::Odpoved::Ano; }

void ZakladVypoctu::prvniPoleDostaneFokus() {
    // The user's first keys go into the first field of the tab order, not into the frame.
    QWidget* prvni = prvniPole_;
    // Used only when poradiTabulatoru has named no first field. The focus chain is a ring that may
    // run through widgets of other windows, hence the ancestor test and the stop on coming back to
    // this one. isVisibleTo asks whether the field would show with this window, so it works even
    // while an outer frame is hidden.
    for (QWidget* w = nextInFocusChain(); !prvni && w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) prvni = w;
    if (!prvni) return;
    prvni->setFocus(Qt::TabFocusReason);
    // What the field shows by default is typed over.
    if (auto* pole = qobject_cast<QLineEdit*>(prvni)) pole->selectAll();
}

void ZakladVypoctu::spustTiskVypoctu() { tmrTiskVypoctu_->start(50); }

void ZakladVypoctu::zavri() { zavriPodokno(this); }

void ZakladVypoctu::closeEvent(QCloseEvent* e) {
    // The question is skipped for a window already closed, for work the user chose to discard
    // (zahodit_) and for work put aside as a kept copy (uschovano_). An ignored event leaves the
    // window open with its engines and timers untouched.
    if (!zavreno_ && !zahodit_ && !uschovano_ && !pustZmeny()) {
        e->ignore();
        return;
    }
    // Nothing is left unsaved that the kept copy would still have to hold.
    if (!uschovano_) zahodUschovu(app_, druh_);
    zachytChyby(app_.sluzby, "Form_Unload", modul_, [&] {
        tmrTiskVypoctu_->stop();
        priZavreni();
    });
    if (!zavreno_) hlavni_.odhlasVypocet(this);
    zavreno_ = true;
    e->accept();
}

// The calculation as a document.

void ZakladVypoctu::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!prvniFokus_) {
        prvniFokus_ = true;
        prvniPoleDostaneFokus();
        // The area activates the frame after it is shown and gives the focus to the frame.
        QTimer::singleShot(0, this, [this] {
            // Asked again only if the focus has ended up outside this window, so a field the user
            // has meanwhile entered keeps it.
            if (!isAncestorOf(QApplication::focusWidget())) prvniPoleDostaneFokus();
        });
    }
    if (sledovano_) return;
    // The window as it opened is the work that closing need not ask about.
    sledovano_ = true;
    if (titulek_.isEmpty()) titulek_ = windowTitle();
    // Taken at the first showing, when the derived window has built its fields, and before the
    // watch starts. Until then zmeneno answers false, so filling in the defaults does not count as
    // a change.
    zaklad_ = zadaniSFakturou();
    sledujZmeny();
}

void ZakladVypoctu::sledujZmeny() {
    // Every input of the three windows is a box, a date field, a kind box or a table: one
    // watch serves them all, and the comparison with the saved work decides.
    auto zmena = [this] { tmrZmena_->start(0); };
    // The search goes through all levels, so the line edit inside the editable kind box is found
    // as well. Each connection is stored because the destructor must cut it before the fields go.
    for (QLineEdit* pole : findChildren<QLineEdit*>())
        sledovani_.push_back(connect(pole, &QLineEdit::textChanged, this, zmena));
    for (QAbstractItemView* v : findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* m = v->model();
        if (!m) continue;
        sledovani_.push_back(connect(m, &QAbstractItemModel::dataChanged, this, zmena));
        sledovani_.push_back(connect(m, &QAbstractItemModel::rowsInserted, this, zmena));
        sledovani_.push_back(connect(m, &QAbstractItemModel::rowsRemoved, this, zmena));
        sledovani_.push_back(connect(m, &QAbstractItemModel::modelReset, this, zmena));
    }
}

dokument::Dokument ZakladVypoctu::zadaniSFakturou() {
    dokument::Dokument d = zadani();
    d.faktura = faktura_;
    return d;
}

bool ZakladVypoctu::stejnaPrace(const dokument::Dokument& d) { return dokument::stejnaPrace(zadaniSFakturou(), d); }

dokument::Dokument ZakladVypoctu::dokument() {
    dokument::Dokument d = zadaniSFakturou();
    // The time of saving, such as "2026-03-05T14:07:09", is added here and not in zadaniSFakturou,
    // which supplies the state of the work for comparison.
    d.ulozeno = (app_.sluzby.dnes().toString(u"yyyy-MM-dd"_s) + u'T' + app_.sluzby.ted().toString(u"HH:mm:ss"_s))
                    .toStdString();
    return d;
}

// Restored work counts as changed even when it equals zaklad_, for it has not been saved since; a
// successful uloz clears obnoveno_.
bool ZakladVypoctu::zmeneno() { return sledovano_ && (obnoveno_ || !stejnaPrace(zaklad_)); }

void ZakladVypoctu::ukazTitulek() {
    // The bare title is kept once and each new title is built from it. Reading the window's title
    // back would add the file name and the star again and again.
    if (titulek_.isEmpty()) titulek_ = windowTitle();
    QString t = titulek_;
    if (!soubor_.isEmpty()) t += u" – "_s + QFileInfo(soubor_).fileName();
    if (zmeneno()) t += u'*';
    setWindowTitle(t);
}

void ZakladVypoctu::zmenFakturuVypoctu(const dokument::Faktura& f) {
    faktura_ = f;
    // Invoice data live outside the fields, so the title has to be refreshed from here.
    tmrZmena_->start(0);
}

void ZakladVypoctu::otevriDokument(const dokument::Dokument& d, const QString& soubor, bool obnoveno) {
    soubor_ = soubor;
    obnoveno_ = obnoveno;
    faktura_ = d.faktura;
    ukazTitulek();
    // vlozZadani gets the rest of the work as a callback. Should that run after the window is
    // gone, the QPointer is null and nothing happens; d is captured by value so that it outlives
    // this call.
    QPointer<ZakladVypoctu> ja(this);
    vlozZadani(d, [ja, d] {
        if (!ja) return;
        // What the window made of the file is the work saved; anything it could not take
        // shows in the figures.
        ja->zaklad_ = ja->zadaniSFakturou();
        ja->ohlasVysledek(d);
        ja->ukazTitulek();
    });
}

void ZakladVypoctu::ohlasVysledek(const dokument::Dokument& ulozeny) {
    const auto ted = zadani().vysledek;
    const auto urok = [this](const std::map<std::string, std::string>& v) {
        const auto it = v.find("urok");
        return it == v.end() ? std::string() : formatCurrency(prosteCteni(it->second), app_.rs);
    };
    QString zprava;
    // A file without a saved result has nothing to compare and is reported as loaded. If both
    // results hold "urok" and the formatted amounts differ, the message names both. Any other
    // difference, such as a missing "urok" or interest that looks the same once formatted, gets
    // the general sentence.
    if (ulozeny.vysledek.empty() || ted == ulozeny.vysledek) {
        zprava = obnoveno_ ? u"Obnoven neuložený výpočet"_s : u"Výpočet načten: "_s + soubor_;
    } else if (!urok(ted).empty() && !urok(ulozeny.vysledek).empty() && urok(ted) != urok(ulozeny.vysledek)) {
        zprava = q("Přepočtený úrok " + urok(ted) + " se liší od uloženého " + urok(ulozeny.vysledek));
    } else {
        zprava = u"Přepočtený výsledek se liší od uloženého"_s;
    }
    hlavni_.zobrazNapovedu(zprava);
}

bool ZakladVypoctu::uloz() {
    bool ulozeno = false;
    zachytChyby(app_.sluzby, "UlozVypocet", modul_, [&] {
        QString cesta = soubor_;
        if (cesta.isEmpty()) {
            const QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            const QString navrh = slozka + u"/vypocet-"_s + app_.sluzby.dnes().toString(Qt::ISODate) + u".kalvion"_s;
            const auto volba = app_.sluzby.dialogSouboru(true, navrh, filtrVypoctu);
            // Cancelling the dialog leaves ulozeno false, which also calls off a close that asked
            // for the save.
            if (!volba) return;
            cesta = *volba;
            // A name without a suffix gets the program's own: "vypocet" is extended, while
            // "vypocet.2026" stays as typed because "2026" counts as its suffix.
            if (QFileInfo(cesta).suffix().isEmpty()) cesta += QLatin1String(dokument::pripona);
        }
        const dokument::Dokument d = dokument();
        // The file is written before any state changes. If writing throws, soubor_, zaklad_ and
        // the kept copy stay as they were and the work still counts as unsaved.
        zapisVypocet(cesta, d);
        soubor_ = cesta;
        zaklad_ = d;
        obnoveno_ = zahodit_ = false;
        zahodUschovu(app_, druh_);
        hlavni_.souborVypoctu(cesta);
        hlavni_.zobrazNapovedu(u"Výpočet uložen: "_s + cesta);
        ukazTitulek();
        ulozeno = true;
    });
    return ulozeno;
}

bool ZakladVypoctu::pustZmeny() {
    if (!zmeneno()) return true;
    // True lets the close go on. Ano allows it only if the save succeeded, Ne sets zahodit_ so
    // that the next close does not ask again, and Storno keeps the window open.
    switch (app_.sluzby.otazka(otazkaZmen, true)) {
    case Sluzby::Odpoved::Ano: return uloz();
    case Sluzby::Odpoved::Ne: zahodit_ = true; return true;
    case Sluzby::Odpoved::Storno: break;
    }
    return false;
}

OknoVypoctu::OknoVypoctu(Aplikace& app, HlavniOkno& hlavni, bool jednotlivy, const char* modul)
    : ZakladVypoctu(app, hlavni, modul, jednotlivy ? dokument::Druh::Jednotlivy : dokument::Druh::Postupny),
      jednotlivy_(jednotlivy) {
    tmrRepo_ = casovace().createTimer("tmrRepo");
    tmrRepo_->setHandler([this] {
        vypocetOkna().tmrRepo_Timer();
        tmrRepo_->stop();
        // The follow-up is taken out of poRepo_ before it is called, so it runs once and may
        // itself set another.
        if (auto dal = std::exchange(poRepo_, nullptr)) dal();
    });
}

std::string OknoVypoctu::castkaVPoli(const QLineEdit* pole) const {
    const std::string text = pole->text().toStdString();
    try {
        // The amount as castkaPole reads it, or the typed text unchanged when it finds no amount
        // there.
        return castkaPole(text, app_.rs).value_or(text);
    } catch (const RuntimeError&) {
        // Beyond money's range: the calculation says so as for any such text.
        return text;
    }
}

// The repo calculation can be waiting in two places, in the engine's own timer or in this window's
// tmrRepo_; either one means the result is not final.
bool OknoVypoctu::repoCeka() const { return repo_ && (repo_->casovac().isActive() || tmrRepo_->isActive()); }

void OknoVypoctu::vlozDruh(const dokument::DruhSazby& d) {
    // The counterpart of druhSazbyDokumentu: a position within the list selects that entry, and
    // anything else, such as a negative index, puts the saved text into the box.
    if (d.index >= 0 && d.index < cboDruhSazby_->count()) zvolDruh(d.index);
    else cboDruhSazby_->setEditText(q(d.text));
}

dokument::DruhSazby OknoVypoctu::druhSazbyDokumentu() {
    const int i = druhIndex();
    return {i, i < 0 ? druhText() : std::string()};
}

std::string OknoVypoctu::sazbaDokumentu() {
    // A rate that comes from the rate file is saved empty, since the kind alone determines it;
    // only a rate entered by hand is written out.
    return sazbaZeSouboru(druhIndex()) ? std::string() : dokument::cisloDoSouboru(sazba(), app_.rs);
}

OknoVypoctu::~OknoVypoctu() {
    // The box outlives this part of the window: its last focus change finds no filter.
    delete filtrDruhu_;
}

PoleDatumu* OknoVypoctu::datum(const char* jmeno, QWidget* rodic) {
    auto* d = new PoleDatumu(rodic);
    d->setObjectName(QString::fromLatin1(jmeno));
    d->setDisplayFormat(q(app_.rs.shortDate));
    // A typed year outside the field's range is refused with its reason in the status
    // line and the notice line; the next key typed into the field takes it away.
    connect(d, &PoleDatumu::upravuje, this, [this] {
        if (!piseSe()) zrusOznameni();
    });
    connect(d, &PoleDatumu::odmitnuto, this, [this](const QString& duvod) { ohlas(duvod); });
    // Only these two names are remembered, and splatnost() and zaplaceni() read those fields. The
    // string_view makes the test compare characters, not pointers.
    if (std::string_view(jmeno) == "dtpSplatnost") dtpSplatnost_ = d;
    else if (std::string_view(jmeno) == "dtpZaplaceni") dtpZaplaceni_ = d;
    return d;
}

// Browsing the closed kind list with the arrow keys or the wheel steps through the kinds
// one by one; the choice is made by Enter, a click, a typed key or leaving the box.
class OknoVypoctu::FiltrDruhu : public QObject {
public:
    FiltrDruhu(OknoVypoctu& okno, QComboBox* box) : QObject(box), okno_(okno), box_(box) {}

protected:
    // Only watches: it returns false throughout, so the box still handles each event itself, after
    // the browsing state has been set.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            const bool alt = k->modifiers() & Qt::AltModifier;
            switch (k->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // Arrows browse only while the list is closed. With Alt, or with the list open,
                // they belong to opening it and choosing in it.
                if (!alt && !box_->view()->isVisible()) {
                    okno_.prochazeni(true);
                    break;
                }
                okno_.prochazeni(false);
                break;
            // These keys leave the state alone. Tab ends browsing through the FocusOut that
            // follows when the focus moves, and a modifier pressed by itself chooses nothing.
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt: break;
            default: okno_.prochazeni(false);
            }
            break;
        }
        case QEvent::Wheel: okno_.prochazeni(true); break;
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut: okno_.prochazeni(false); break;
        default: break;
        }
        return false;
    }

private:
    OknoVypoctu& okno_;
    QComboBox* box_;
};

void OknoVypoctu::prochazeni(bool prochazi) {
    // Only the step from browsing to not browsing computes: three presses of Down and then Enter
    // call druhVybran once, and a further Enter does not call it from here.
    if (prochazi_ == prochazi) return;
    prochazi_ = prochazi;
    // A window that closes computes no more.
    if (!prochazi && isVisible() && repo_) druhVybran();
}

QComboBox* OknoVypoctu::druhySazby(QWidget* rodic) {
    cboDruhSazby_ = new QComboBox(rodic);
    cboDruhSazby_->setObjectName(QStringLiteral("cboDruhSazby"));
    cboDruhSazby_->setEditable(true);
    // Text typed by the user must not become a list entry, because the saved index counts
    // positions in the list. Without a completer the text also stays as typed and is not turned
    // into a similar entry.
    cboDruhSazby_->setInsertPolicy(QComboBox::NoInsert);
    cboDruhSazby_->setCompleter(nullptr);
    cboDruhSazby_->lineEdit()->setPlaceholderText(QStringLiteral("Vyberte sazbu"));
    cboDruhSazby_->setToolTip(QStringLiteral("Vyberte si z nabídky sazbu"));
    filtrDruhu_ = new FiltrDruhu(*this, cboDruhSazby_);
    // An event filter sees only the object it is installed on, and the box and its inner line edit
    // receive events separately, so both need it.
    cboDruhSazby_->installEventFilter(filtrDruhu_);
    cboDruhSazby_->lineEdit()->installEventFilter(filtrDruhu_);
    return cboDruhSazby_;
}

QLabel* OknoVypoctu::popisek(const char* predpona, int i, QWidget* rodic) {
    auto* l = new QLabel(rodic);
    // The name, such as "lbl(0)" for the prefix "lbl", is what popisky later searches for.
    l->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(predpona)).arg(i));
    return l;
}

void OknoVypoctu::poradiTabulatoru(std::initializer_list<QWidget*> poradi) {
    if (poradi.size() > 0) prvniPole_ = *poradi.begin();
    QWidget* predchozi = nullptr;
    for (QWidget* w : poradi) {
        if (predchozi) setTabOrder(predchozi, w);
        predchozi = w;
    }
}

bool OknoVypoctu::ciselnaKlavesa(QLineEdit* pole, const QKeyEvent* klavesa, const char* procedura,
                                 const std::function<void()>& naEnter) {
    // True tells the caller that the key is dealt with and must not reach the field as well. The
    // decimal key is tried first; Enter runs naEnter.
    bool pohlceno = false;
    zachytChyby(app_.sluzby, procedura, modul_, [&] {
        if (desetinnaKlavesa(pole, klavesa, app_.rs)) {
            pohlceno = true;
        } else if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            naEnter();
            pohlceno = true;
        }
    });
    return pohlceno;
}

void OknoVypoctu::prihlas(const QString& titulek) {
    auto& mp = app_.mp;
    mp.strRadek.clear();
    // The two calculation windows are open one at a time.
    if (jednotlivy_ ? mp.blnOtevrenPostupny : mp.blnOtevrenJednotlivy) hlavni_.zavriVypocet(!jednotlivy_);
    mp.blnOtevrenJednotlivy = jednotlivy_;
    mp.blnOtevrenPostupny = !jednotlivy_;
    hlavni_.prihlasVypocet(jednotlivy_, this);
    setWindowTitle(titulek);
}

void OknoVypoctu::popisky(const char* predpona, std::span<const char* const> texty) {
    tlacitka_->popisky();
    int i = 0;
    // Text number i goes to the label that popisek named with the same prefix and i, so a label
    // must exist for every text.
    for (const char* text : texty)
        findChild<QLabel*>(QStringLiteral("%1(%2)").arg(QString::fromLatin1(predpona)).arg(i++))->setText(q(text));
}

void OknoVypoctu::vytvorStroje() {
    naplnDruhySazby(cboDruhSazby_);
    // Set before the repo engine is built, because its RepoKontext is made from this flag.
    app_.mp.blnJednotlivy = jednotlivy_;
    app_.mp.blnVypocteno = false;
    const QDate dnes = app_.sluzby.dnes();
    cnb_ = std::make_unique<frmPocitejCNB>(app_.mp.sngPrvniSazba, app_.rs, hlaseniOkna());
    cnb_->Form_Load(slozkySazeb(app_), naDatum(dnes));
    repo_ = std::make_unique<frmPocitejRepo>(RepoKontext{app_.mp.blnJednotlivy, app_.mp.curDluh, app_.mp.dblPenale},
                                             app_.rs, casovace(), hlaseniOkna(), *this);
    // The calculation gets plain pointers while this window owns both engines; priZavreni takes
    // the pointers back before it destroys them.
    vypocetOkna().setEngines(cnb_.get(), repo_.get());
    repo_->Form_Load(slozkySazeb(app_));
}

void OknoVypoctu::cmdTiskVyp_Click() {
    if (!app_.mp.blnVypocteno) {
        app_.sluzby.zprava(textNeniDokoncen, Ikona::Kriticka);
        return;
    }
    // From here on any failure, cancelling the printer dialog included, ends silently.
    tiskniSDialogem(app_.sluzby, nazevPdf(u"vypocet"_s, naQDate(app_.mp.datZaplaceni).toString(Qt::ISODate)),
                    [this](PrintSurface& p) {
                        p.fontName("Courier New CE");
                        p.fontSize(10);
                        vytiskni(p);
                    });
}

void OknoVypoctu::cmdTiskFa_Click() {
    if (!app_.mp.blnVypocteno) {
        app_.sluzby.zprava(textNeniDokoncen, Ikona::Kriticka);
        return;
    }
    if (otevriFakturu_) otevriFakturu_();
}

QString OknoVypoctu::textReportu() const { return q(report_); }

void OknoVypoctu::prevezmiNastaveni() {
    // Before vytvorStroje and after priZavreni there are no engines, so there is nothing to
    // reload.
    if (!cnb_ || !repo_) return;
    zachytChyby(app_.sluzby, "NacteniSazeb", modul_, [&] {
        // The loaders add to a table: each starts empty.
        cnb_->lstCnb = {};
        cnb_->Form_Load(slozkySazeb(app_), naDatum(app_.sluzby.dnes()));
        repo_->tabulka = {};
        repo_->Form_Load(slozkySazeb(app_));
    });
    zachytChyby(app_.sluzby, "Prepocet", modul_, [&] { prepoctiVypocet(); });
}

void OknoVypoctu::spustTmrRepo(bool jednotlivy) {
    // A request meant for the other kind of window is ignored.
    if (jednotlivy == jednotlivy_) tmrRepo_->start(100);
}

void OknoVypoctu::priZavreni() {
    auto& mp = app_.mp;
    mp.vynulujVypocet();
    mp.blnJednotlivy = false;
    mp.blnVypocteno = false;
    // The order matters: the timer's handler computes with the engines, so it stops first; then
    // the calculation lets go of its pointers, and only then are the engines destroyed.
    tmrRepo_->stop();
    vypocetOkna().setEngines(nullptr, nullptr);
    cnb_.reset();
    repo_.reset();
}

// OknoSazby

std::optional<Date> OknoVypoctu::splatnost() { return naDatum(dtpSplatnost_); }

std::optional<Date> OknoVypoctu::zaplaceni() { return naDatum(dtpZaplaceni_); }

std::string OknoVypoctu::druhText() { return cboDruhSazby_->currentText().toStdString(); }

int OknoVypoctu::druhIndex() {
    const int i = cboDruhSazby_->currentIndex();
    // An editable box keeps its index while other text is typed over the entry. The entry
    // therefore counts as chosen only while the text still equals it; otherwise the kind is the
    // typed text and the index is Zadna.
    return i >= 0 && cboDruhSazby_->currentText() == cboDruhSazby_->itemText(i) ? i : pozice::Zadna;
}

void OknoVypoctu::zvolDruh(int index) {
    if (cboDruhSazby_->currentIndex() == index) {
        // The same entry with other text typed over it: choosing it again restores it.
        cboDruhSazby_->setEditText(cboDruhSazby_->itemText(index));
        // Setting an index that is already current sends no change signal, so the renewed choice
        // is announced directly.
        druhZvolenZnovu();
    } else {
        cboDruhSazby_->setCurrentIndex(index);
    }
}

std::string OknoVypoctu::sazba() { return sazba_->text().toStdString(); }

void OknoVypoctu::zobrazSazbu(const std::string& text) { sazba_->setText(q(text)); }

void OknoVypoctu::zobrazStav(const std::string& text) { ohlas(q(text)); }

PohledavkaVyzvy OknoVypoctu::vyuctujDluhOkna(Currency castka, std::vector<Uhrada> uhrady, Date keDni, bool naklady,
                                             Zapocteni zapocteni) {
    PohledavkaVyzvy p;
    p.zapocteni = zapocteni;
    p.cislo = fakturaVypoctu().puvodni;
    p.castka = castka;
    const auto den = splatnost();
    // Without a due date, with a zero or negative amount, or with the engines gone, the claim
    // comes back at once with the reason in v.duvod.
    if (!den || !(castka > Currency()) || !cnb_ || !repo_) {
        p.v.duvod = textNeniDokoncen;
        return p;
    }
    p.splatnost = *den;
    ZadaniVyuctovani z;
    z.castka = castka;
    z.splatnost = *den;
    z.druh = druhIndex();
    // The rate field counts only for a kind whose rate is not in the file. Text that is not a
    // number leaves z.sazba as it was created.
    if (!sazbaZeSouboru(z.druh)) {
        const std::string t = sazba();
        if (IsNumeric(t, app_.rs)) z.sazba = naSingle(t, app_.rs);
    }
    z.uhrady = std::move(uhrady);
    z.keDni = keDni;
    z.naklady = naklady;
    z.zapocteni = zapocteni;
    z.zaokrouhleni = app_.mp.varZaokrouhlit;
    // The statement's own refusals are its reason; nothing here shows a box.
    struct Ticho : Hlaseni {
        void zprava(const std::string& text, Ikona ikona) override {
            // Keeps the first critical message and drops the rest, including those of lower rank.
            if (ikona == Ikona::Kriticka && prvni.empty()) prvni = text;
        }
        std::string prvni;
    } ticho;
    try {
        p.v = vyuctujDluh(z, repo_->tabulka, cnb_->lstCnb, app_.rs, ticho);
    } catch (const RuntimeError& e) {
        p.v.duvod = e.number() == chyba::Preteceni ? "Přetečení: částka nebo úrok je mimo rozsah" : e.description();
    }
    // A reason from the statement itself or from an exception comes first; the caught message only
    // fills an empty one.
    if (p.v.duvod.empty() && !ticho.prvni.empty()) p.v.duvod = ticho.prvni;
    return p;
}
