#include "OknoVypoctu.h"

#include "PoleDatumu.h"

#include "Napovedy.h"
#include "NazevPdf.h"
#include "PoleVstupu.h"
#include "Podokno.h"
#include "QtCasovace.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "Sluzby.h"
#include "TlacitkaVypoctu.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using namespace kalvion;

ZakladVypoctu::ZakladVypoctu(Aplikace& app, HlavniOkno& hlavni, const char* modul)
    : QWidget(hlavni.oblast()), app_(app), hlavni_(hlavni), modul_(modul), casovace_(std::make_unique<QtCasovace>(this)) {
    setObjectName(QString::fromLatin1(modul));
    hide();
    tmrTiskVypoctu_ = casovace_->createTimer("tmrTiskVypoctu");
    tmrTiskVypoctu_->setHandler(trap("tmrTiskVypoctu_Timer", [this] {
        cmdTiskVyp_Click();
        tmrTiskVypoctu_->stop();
    }));
}

ZakladVypoctu::~ZakladVypoctu() {
    if (!zavreno_) hlavni_.odhlasVypocet(this);
}

void ZakladVypoctu::tlacitka(QBoxLayout* rada, int temaNapovedy) {
    tlacitka_ = std::make_unique<TlacitkaVypoctu>(this, rada);
    connect(tlacitka_->cmdNovy, &QPushButton::clicked, this, trap("cmdNovy_Click", [this] { cmdNovy_Click(); }));
    // The print command ends silently on its own; it has no trap.
    connect(tlacitka_->cmdTiskVyp, &QPushButton::clicked, this, [this] { cmdTiskVyp_Click(); });
    connect(tlacitka_->cmdTiskFa, &QPushButton::clicked, this, trap("cmdTiskFa_Click", [this] { cmdTiskFa_Click(); }));
    connect(tlacitka_->cmdHelp, &QPushButton::clicked, this, trap("cmdHelp_Click", [this, temaNapovedy] {
                app_.sluzby.napoveda(souborNapovedy(app_.slozkaProgramu), temaNapovedy);
            }));
    connect(tlacitka_->cmdKonec, &QPushButton::clicked, this, trap("cmdKonec_Click", [this] { zavri(); }));
}

void ZakladVypoctu::napovedyTlacitek(Napovedy& napovedy) const { tlacitka_->napovedy(napovedy); }

void ZakladVypoctu::spustTiskVypoctu() { tmrTiskVypoctu_->start(50); }

void ZakladVypoctu::zavri() { zavriPodokno(this); }

void ZakladVypoctu::closeEvent(QCloseEvent* e) {
    zachytChyby(app_.sluzby, "Form_Unload", modul_, [&] {
        tmrTiskVypoctu_->stop();
        priZavreni();
    });
    if (!zavreno_) hlavni_.odhlasVypocet(this);
    zavreno_ = true;
    e->accept();
}

OknoVypoctu::OknoVypoctu(Aplikace& app, HlavniOkno& hlavni, bool jednotlivy, const char* modul)
    : ZakladVypoctu(app, hlavni, modul), jednotlivy_(jednotlivy) {
    tmrRepo_ = casovace().createTimer("tmrRepo");
    tmrRepo_->setHandler([this] {
        vypocetOkna().tmrRepo_Timer();
        tmrRepo_->stop();
    });
}

OknoVypoctu::~OknoVypoctu() = default;

PoleDatumu* OknoVypoctu::datum(const char* jmeno, QWidget* rodic) {
    auto* d = new PoleDatumu(rodic);
    d->setObjectName(QString::fromLatin1(jmeno));
    d->setDisplayFormat(q(app_.rs.shortDate));
    // A typed year outside the field's range is refused with its reason in the status line.
    connect(d, &PoleDatumu::odmitnuto, this, [this](const QString& duvod) { hlavni_.zobrazNapovedu(duvod); });
    (std::string_view(jmeno) == "dtpSplatnost" ? dtpSplatnost_ : dtpZaplaceni_) = d;
    return d;
}

QComboBox* OknoVypoctu::druhySazby(QWidget* rodic) {
    cboDruhSazby_ = new QComboBox(rodic);
    cboDruhSazby_->setObjectName(QStringLiteral("cboDruhSazby"));
    cboDruhSazby_->setEditable(true);
    cboDruhSazby_->setInsertPolicy(QComboBox::NoInsert);
    cboDruhSazby_->setCompleter(nullptr);
    cboDruhSazby_->lineEdit()->setPlaceholderText(QStringLiteral("Vyberte sazbu"));
    cboDruhSazby_->setToolTip(QStringLiteral("Vyberte si z nabídky sazbu"));
    return cboDruhSazby_;
}

QLabel* OknoVypoctu::popisek(const char* predpona, int i, QWidget* rodic) {
    auto* l = new QLabel(rodic);
    l->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(predpona)).arg(i));
    return l;
}

void OknoVypoctu::poradiTabulatoru(std::initializer_list<QWidget*> poradi) {
    QWidget* predchozi = nullptr;
    for (QWidget* w : poradi) {
        if (predchozi) setTabOrder(predchozi, w);
        predchozi = w;
    }
}

bool OknoVypoctu::ciselnaKlavesa(QLineEdit* pole, const QKeyEvent* klavesa, const char* procedura,
                                 const std::function<void()>& naEnter) {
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
    for (const char* text : texty)
        findChild<QLabel*>(QStringLiteral("%1(%2)").arg(QString::fromLatin1(predpona)).arg(i++))->setText(q(text));
}

void OknoVypoctu::vytvorStroje() {
    naplnDruhySazby(cboDruhSazby_);
    app_.mp.blnJednotlivy = jednotlivy_;
    app_.mp.blnVypocteno = false;
    const QDate dnes = app_.sluzby.dnes();
    cnb_ = std::make_unique<frmPocitejCNB>(app_.mp.sngPrvniSazba, app_.rs, app_.sluzby);
    cnb_->Form_Load(slozkySazeb(app_), naDatum(dnes));
    repo_ = std::make_unique<frmPocitejRepo>(RepoKontext{app_.mp.blnJednotlivy, app_.mp.curDluh, app_.mp.dblPenale},
                                             app_.rs, casovace(), app_.sluzby, *this);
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

void OknoVypoctu::spustTmrRepo(bool jednotlivy) {
    if (jednotlivy == jednotlivy_) tmrRepo_->start(100);
}

void OknoVypoctu::priZavreni() {
    auto& mp = app_.mp;
    mp.vynulujVypocet();
    mp.blnJednotlivy = false;
    mp.blnVypocteno = false;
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
    return i >= 0 && cboDruhSazby_->currentText() == cboDruhSazby_->itemText(i) ? i : pozice::Zadna;
}

void OknoVypoctu::zvolDruh(int index) {
    if (cboDruhSazby_->currentIndex() == index) {
        // The same entry with other text typed over it: choosing it again restores it.
        cboDruhSazby_->setEditText(cboDruhSazby_->itemText(index));
        druhZvolenZnovu();
    } else {
        cboDruhSazby_->setCurrentIndex(index);
    }
}

std::string OknoVypoctu::sazba() { return sazba_->text().toStdString(); }

void OknoVypoctu::zobrazSazbu(const std::string& text) { sazba_->setText(q(text)); }

void OknoVypoctu::zobrazStav(const std::string& text) { hlavni_.zobrazNapovedu(q(text)); }
