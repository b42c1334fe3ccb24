#include "frmPostupny.h"

#include "DruhySazby.h"
#include "Napovedy.h"
#include "NazevPdf.h"
#include "Podokno.h"
#include "PoleVstupu.h"
#include "QtCasovace.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "Sluzby.h"
#include "TlacitkaVypoctu.h"
#include "TextForms.h"
#include "TiskPostupny.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

using namespace kalvion;

namespace {
const char* const modul = "frmPostupny";
const char* const neniDokoncen = "Výpočet ještě není dokončen, nelze tisknout";
const char* const popisky[9] = {"Celková částka", "Datum splatnosti", "Výše částečné úhrady",
                                "Datum částečné úhrady", "Výše úhrady", "Datum úhrady",
                                "Zůstatek dluhu", "Druh sazby ", "Výše sazby "};
} // namespace

frmPostupny::frmPostupny(Aplikace& app, HlavniOkno& hlavni)
    : QWidget(hlavni.oblast()), app_(app), hlavni_(hlavni), vypocet_(app.mp, app.rs, app.sluzby, *this),
      casovace_(std::make_unique<QtCasovace>(this)) {
    setObjectName("frmPostupny");
    hide();
    tmrRepo_ = casovace_->createTimer("tmrRepo");
    tmrRepo_->setHandler([this] {
        vypocet_.tmrRepo_Timer();
        tmrRepo_->stop();
    });
    tmrTiskVypoctu_ = casovace_->createTimer("tmrTiskVypoctu");
    tmrTiskVypoctu_->setHandler([this] {
        zachytChyby(app_.sluzby, "tmrTiskVypoctu_Timer", modul, [&] {
            cmdTiskVyp_Click();
            tmrTiskVypoctu_->stop();
        });
    });
    postav();
}

frmPostupny::~frmPostupny() {
    if (!zavreno_) hlavni_.odhlasVypocet(this);
}

void frmPostupny::postav() {
    auto* lay = new QVBoxLayout(this);
    auto* fraPostupny = new QGroupBox(this);
    fraPostupny->setObjectName("fraPostupny");
    auto* hl = new QHBoxLayout(fraPostupny);
    auto* vlevo = new QVBoxLayout;
    auto popisek = [&](int i, QWidget* rodic) {
        auto* l = new QLabel(rodic);
        l->setObjectName(u"lblPopisek(%1)"_s.arg(i));
        return l;
    };
    auto pole = [&](int i, QWidget* rodic) {
        auto* e = new QLineEdit(rodic);
        e->setObjectName(u"txtData(%1)"_s.arg(i));
        e->setAlignment(Qt::AlignRight);
        e->installEventFilter(this);
        txtData_[i] = e;
        return e;
    };
    auto datum = [&](const char* jmeno, QWidget* rodic) {
        auto* d = new QDateEdit(rodic);
        d->setObjectName(jmeno);
        d->setCalendarPopup(true);
        d->setDisplayFormat(q(app_.rs.shortDate));
        return d;
    };

    auto* fraFaktura = new QGroupBox(u"Údaje faktury"_s, fraPostupny);
    fraFaktura->setObjectName("fraFaktura");
    auto* g1 = new QGridLayout(fraFaktura);
    g1->addWidget(popisek(0, fraFaktura), 0, 0);
    g1->addWidget(pole(0, fraFaktura), 0, 1);
    g1->addWidget(popisek(1, fraFaktura), 1, 0);
    dtpSplatnost_ = datum("dtpSplatnost", fraFaktura);
    g1->addWidget(dtpSplatnost_, 1, 1);
    g1->addWidget(popisek(7, fraFaktura), 2, 0);
    cboDruhSazby_ = new QComboBox(fraFaktura);
    cboDruhSazby_->setObjectName("cboDruhSazby");
    cboDruhSazby_->setEditable(true);
    cboDruhSazby_->setInsertPolicy(QComboBox::NoInsert);
    cboDruhSazby_->setCompleter(nullptr);
    cboDruhSazby_->lineEdit()->setPlaceholderText(u"Vyberte sazbu"_s);
    cboDruhSazby_->setToolTip(u"Vyberte si z nabídky sazbu"_s);
    g1->addWidget(cboDruhSazby_, 2, 1);
    g1->addWidget(popisek(8, fraFaktura), 3, 0);
    g1->addWidget(pole(2, fraFaktura), 3, 1);
    txtData_[2]->setToolTip(u"Zadejte úrokovou sazbu"_s);
    vlevo->addWidget(fraFaktura);

    auto* fraUdaje = new QGroupBox(u"Údaje o splátkách"_s, fraPostupny);
    fraUdaje->setObjectName("fraUdaje");
    auto* g2 = new QGridLayout(fraUdaje);
    g2->addWidget(popisek(2, fraUdaje), 0, 0);
    g2->addWidget(pole(1, fraUdaje), 0, 1, 1, 2);
    g2->addWidget(popisek(3, fraUdaje), 1, 0);
    dtpZaplaceni_ = datum("dtpZaplaceni", fraUdaje);
    g2->addWidget(dtpZaplaceni_, 1, 1, 1, 2);
    cmdPridat_ = new QPushButton(fraUdaje);
    cmdPridat_->setObjectName("cmdPridat");
    g2->addWidget(cmdPridat_, 2, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        g2->addWidget(popisek(4 + i, fraUdaje), 3, i);
        List_[i] = new QListWidget(fraUdaje);
        List_[i]->setObjectName(u"List%1"_s.arg(i + 1));
        List_[i]->setMinimumHeight(200);
        List_[i]->setMinimumWidth(100);
        g2->addWidget(List_[i], 4, i);
    }
    // The three lists are one table: they scroll and select together.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (i == j) continue;
            connect(List_[i]->verticalScrollBar(), &QScrollBar::valueChanged, List_[j]->verticalScrollBar(),
                    &QScrollBar::setValue);
            connect(List_[i], &QListWidget::currentRowChanged, List_[j], [l = List_[j]](int r) { l->setCurrentRow(r); });
        }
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
    txtPostup_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPostup_->setMinimumWidth(400);
    QTextOption volba = txtPostup_->document()->defaultTextOption();
    volba.setTabStopDistance(QFontMetricsF(txtPostup_->font()).horizontalAdvance(QLatin1Char('0')) * 8);
    txtPostup_->document()->setDefaultTextOption(volba);
    hl->addWidget(txtPostup_, 1);
    lay->addWidget(fraPostupny, 1);

    auto* tlacitka = new QHBoxLayout;
    tlacitka_ = std::make_unique<TlacitkaVypoctu>(this, tlacitka);
    cmdNovy_ = tlacitka_->cmdNovy;
    cmdTiskVyp_ = tlacitka_->cmdTiskVyp;
    cmdTiskFa_ = tlacitka_->cmdTiskFa;
    cmdHelp_ = tlacitka_->cmdHelp;
    cmdKonec_ = tlacitka_->cmdKonec;
    lay->addLayout(tlacitka);

    QWidget* poradi[] = {txtData_[0], dtpSplatnost_, cboDruhSazby_, txtData_[2], txtData_[1], dtpZaplaceni_,
                         cmdPridat_,  cmdNovy_,      cmdTiskVyp_,   cmdTiskFa_,  cmdHelp_,    cmdKonec_};
    for (std::size_t i = 0; i + 1 < std::size(poradi); ++i) setTabOrder(poradi[i], poradi[i + 1]);

    auto trap = [this](const char* procedura, auto telo) {
        return [this, procedura, telo] { zachytChyby(app_.sluzby, procedura, modul, telo); };
    };
    connect(cboDruhSazby_, &QComboBox::editTextChanged, this,
            trap("cboDruhSazby_Change", [this] { cboDruhSazby_Change(); }));
    connect(cmdPridat_, &QPushButton::clicked, this, [this] { vypocet_.cmdPridat_Click(); });
    connect(cmdNovy_, &QPushButton::clicked, this, trap("cmdNovy_Click", [this] { cmdNovy_Click(); }));
    connect(cmdTiskVyp_, &QPushButton::clicked, this, [this] { cmdTiskVyp_Click(); });
    connect(cmdTiskFa_, &QPushButton::clicked, this, trap("cmdTiskFa_Click", [this] { cmdTiskFa_Click(); }));
    connect(cmdHelp_, &QPushButton::clicked, this, trap("cmdHelp_Click", [this] {
                app_.sluzby.napoveda(souborNapovedy(app_.slozkaProgramu), 80);
            }));
    connect(cmdKonec_, &QPushButton::clicked, this, trap("cmdKonec_Click", [this] { zavri(); }));

    auto* napovedy = new Napovedy(hlavni_, this);
    napovedy->priFokusu(cboDruhSazby_, u"Vyberte z nabídky druh sazby "_s);
    napovedy->priFokusuIMysi(txtData_[0], u"Zadejte celkovou částku faktury"_s);
    napovedy->priFokusuIMysi(txtData_[1], u"Zadejte výši částečné platby"_s);
    napovedy->priFokusuIMysi(txtData_[2], u"Zadejte výši úrokové sazby"_s);
    for (QDateEdit* d : {dtpSplatnost_, dtpZaplaceni_})
        napovedy->priFokusuIMysi(d, u"Datum vyberte klepnutím na šipku, nebo přepište ručně"_s);
    napovedy->priFokusuIMysi(cmdPridat_, u"Provede výpočet pro částečnou úhradu a vybranou sazbu"_s);
    tlacitka_->napovedy(*napovedy);
    for (QWidget* w : std::initializer_list<QWidget*>{this, fraFaktura, fraUdaje, fraPostupny}) napovedy->pozadi(w);
}

void frmPostupny::Form_Load() {
    zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        app_.mp.strRadek.clear();
        if (app_.mp.blnOtevrenJednotlivy) hlavni_.zavriVypocet(true);
        app_.mp.blnOtevrenPostupny = true;
        app_.mp.blnOtevrenJednotlivy = false;
        hlavni_.prihlasVypocet(false, this);

        setWindowTitle(u"Postupný výpočet"_s);
        cmdPridat_->setText(u"&Přidat do výpočtu"_s);
        tlacitka_->popisky();
        for (int i = 0; i < 9; ++i) findChild<QLabel*>(u"lblPopisek(%1)"_s.arg(i))->setText(q(popisky[i]));

        const QDate dnes = app_.sluzby.dnes();
        dtpSplatnost_->setDate(dnes.addDays(-15));
        dtpZaplaceni_->setDate(dnes);
        naplnDruhySazby(cboDruhSazby_);
        app_.mp.blnJednotlivy = false;
        app_.mp.blnVypocteno = false;

        cnb_ = std::make_unique<frmPocitejCNB>(app_.mp.sngPrvniSazba, app_.rs, app_.sluzby);
        cnb_->Form_Load(slozkySazeb(app_), naDatum(dnes));
        repo_ = std::make_unique<frmPocitejRepo>(RepoKontext{app_.mp.blnJednotlivy, app_.mp.curDluh, app_.mp.dblPenale},
                                                 app_.rs, *casovace_, app_.sluzby, *this);
        vypocet_.setEngines(cnb_.get(), repo_.get());
        repo_->Form_Load(slozkySazeb(app_));

        txtPostup_->clear();
        vypocet_.novy();
    });
}

void frmPostupny::cboDruhSazby_Change() {
    const std::string t = druhText();
    zablokujSazbu(txtData_[2], t == druh::Repo || t == druh::Diskontni);
}

void frmPostupny::odemkni() {
    txtData_[0]->setEnabled(true);
    txtData_[0]->setPalette(QPalette());
    dtpSplatnost_->setEnabled(true);
    zablokujSazbu(txtData_[2], false);
    cboDruhSazby_->setEnabled(true);
    cmdPridat_->setEnabled(true);
}

void frmPostupny::cmdNovy_Click() {
    auto& mp = app_.mp;
    mp.blnVypocteno = false;
    for (QLineEdit* e : txtData_) e->clear();
    zobrazReport("");
    for (QListWidget* l : List_) l->clear();
    mp.vynulujVypocet();
    odemkni();
    vypocet_.novy();
}

void frmPostupny::cmdTiskVyp_Click() {
    if (!app_.mp.blnVypocteno) {
        app_.sluzby.zprava(neniDokoncen, Ikona::Kriticka);
        return;
    }
    // From here on any failure, cancelling the printer dialog included, ends silently.
    try {
        const auto kopie = app_.sluzby.dialogTisku(nazevPdf(u"vypocet"_s, naQDate(app_.mp.datZaplaceni).toString(Qt::ISODate)));
        if (!kopie) return;
        PrintSurface p;
        p.copies(static_cast<std::int16_t>(*kopie));
        p.fontName("Courier New CE");
        p.fontSize(10);
        vytiskniPostupny(p, app_.mp, vypocet_, druhIndex(), app_.rs);
        app_.sluzby.tiskni(p.dokument());
    } catch (...) {
    }
}

void frmPostupny::cmdTiskFa_Click() {
    if (!app_.mp.blnVypocteno) {
        app_.sluzby.zprava(neniDokoncen, Ikona::Kriticka);
        return;
    }
    if (otevriFakturu_) otevriFakturu_();
}

void frmPostupny::spustTiskVypoctu() { tmrTiskVypoctu_->start(50); }

QString frmPostupny::textReportu() const { return q(report_); }

void frmPostupny::zavri() { zavriPodokno(this); }

PodkladyFaktury frmPostupny::podkladyFaktury() {
    // Reading the table row by row leaves its last row selected.
    for (QListWidget* l : List_)
        if (l->count() > 0) l->setCurrentRow(l->count() - 1);
    return {druhIndex(), vypocet_.List1, vypocet_.List2, vypocet_.List3, vypocet_.List4};
}

void frmPostupny::spustTmrRepo(bool jednotlivy) {
    if (!jednotlivy) tmrRepo_->start(100);
}

void frmPostupny::closeEvent(QCloseEvent* e) {
    zachytChyby(app_.sluzby, "Form_Unload", modul, [&] {
        auto& mp = app_.mp;
        mp.vynulujVypocet();
        mp.blnJednotlivy = false;
        mp.blnVypocteno = false;
        tmrRepo_->stop();
        tmrTiskVypoctu_->stop();
        vypocet_.setEngines(nullptr, nullptr);
        cnb_.reset();
        repo_.reset();
    });
    if (!zavreno_) hlavni_.odhlasVypocet(this);
    zavreno_ = true;
    e->accept();
}

bool frmPostupny::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        for (QLineEdit* pole : txtData_) {
            if (o != pole) continue;
            auto* ke = static_cast<QKeyEvent*>(e);
            bool pohlceno = false;
            zachytChyby(app_.sluzby, "txtData_KeyPress", modul, [&] {
                if (desetinnaKlavesa(pole, ke, app_.rs)) {
                    pohlceno = true;
                } else if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                    focusNextChild();
                    pohlceno = true;
                }
            });
            return pohlceno;
        }
    }
    return QWidget::eventFilter(o, e);
}

// OknoPostupneho

std::optional<Date> frmPostupny::splatnost() { return naDatum(dtpSplatnost_); }

std::optional<Date> frmPostupny::zaplaceni() { return naDatum(dtpZaplaceni_); }

std::string frmPostupny::celkovaCastka() { return txtData_[0]->text().toStdString(); }
void frmPostupny::zobrazCelkovouCastku(const std::string& text) { txtData_[0]->setText(q(text)); }
std::string frmPostupny::uhrada() { return txtData_[1]->text().toStdString(); }
void frmPostupny::vyprazdniUhradu() { txtData_[1]->clear(); }
std::string frmPostupny::sazba() { return txtData_[2]->text().toStdString(); }
void frmPostupny::zobrazSazbu(const std::string& text) { txtData_[2]->setText(q(text)); }
std::string frmPostupny::druhText() { return cboDruhSazby_->currentText().toStdString(); }

int frmPostupny::druhIndex() {
    const int i = cboDruhSazby_->currentIndex();
    return i >= 0 && cboDruhSazby_->currentText() == cboDruhSazby_->itemText(i) ? i : pozice::Zadna;
}

void frmPostupny::zvolDruh(int index) {
    if (cboDruhSazby_->currentIndex() == index) cboDruhSazby_->setEditText(cboDruhSazby_->itemText(index));
    else cboDruhSazby_->setCurrentIndex(index);
}

void frmPostupny::fokus(Pole pole) {
    switch (pole) {
    case Pole::Castka: txtData_[0]->setFocus(); break;
    case Pole::Uhrada: txtData_[1]->setFocus(); break;
    case Pole::Sazba: txtData_[2]->setFocus(); break;
    case Pole::TiskVypoctu: cmdTiskVyp_->setFocus(); break;
    }
}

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

void frmPostupny::pridejRadek(const std::string& uhrada, const std::string& datum, const std::string& zustatek) {
    const std::string* texty[] = {&uhrada, &datum, &zustatek};
    for (int i = 0; i < 3; ++i) {
        auto* polozka = new QListWidgetItem(q(*texty[i]));
        polozka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        List_[i]->addItem(polozka);
    }
    for (QListWidget* l : List_) l->scrollToBottom();
}

void frmPostupny::zobrazReport(const std::string& text) {
    // The report only grows between two payments: the new part is appended, so that a
    // calculation of a thousand payments does not lay out its whole text again.
    if (!report_.empty() && text.size() >= report_.size() && text.compare(0, report_.size(), report_) == 0) {
        QTextCursor c(txtPostup_->document());
        c.movePosition(QTextCursor::End);
        c.insertText(q(text.substr(report_.size())));
    } else {
        txtPostup_->setPlainText(q(text));
    }
    report_ = text;
}

void otevriPostupny(Aplikace& app, HlavniOkno& hlavni, std::function<void()> otevriFakturu) {
    if (otevrenePodokno<frmPostupny>(hlavni.oblast())) return;
    auto* okno = new frmPostupny(app, hlavni);
    okno->setOtvirakFaktury(std::move(otevriFakturu));
    okno->Form_Load();
    hlavni.zobrazPodokno(okno);
}
