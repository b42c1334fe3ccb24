#include "frmFaktura.h"

#include "Napovedy.h"
#include "NazevPdf.h"
#include "Numeric.h"
#include "Podokno.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "Sluzby.h"
#include "TextForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

using namespace kalvion;

namespace {
const char* const modul = "frmFaktura";
const char* const popisky[15] = {"Číslo penalizační faktury", "Název", "Ulice", "Obec", "PSČ", "IČO", "DIČ",
                                 "Číslo původní faktury", "Název", "Ulice", "Obec", "PSČ", "IČO", "DIČ",
                                 "Splatnost (dnů)"};
const int maxima[15] = {12, 60, 60, 60, 6, 12, 18, 14, 32, 32, 32, 6, 12, 18, 14};
// The order in which Enter and Tab move through the fields (the display box after field 6).
const int poradi[] = {7, 0, 14, 1, 2, 3, 4, 5, 6, -1, 8, 9, 10, 11, 12, 13};
// Two lines joined by a carriage return alone, as the invoice's messages have them.
const char* const chybiPovinne = "Nejsou vyplněny povinné položky faktury,\rvraťte se prosím k zadání";
const char* const spatneDny = "Nesprávně vyplněn počet dnů splatnosti,\rvraťte se prosím k zadání";
constexpr double nejvicDnuSplatnosti = 1e6;
const char* const prilisDnu = "Počet dnů splatnosti musí být menší než 1 000 000,\rvraťte se prosím k zadání";
// The compensation is due only from a business or a public contracting authority, never from a consumer.
const char* const jenMeziPodnikateli =
    "Jen mezi podnikateli nebo vůči veřejnému zadavateli, nikdy vůči spotřebiteli (§ 1972 občanského zákoníku)";
} // namespace

frmFaktura::frmFaktura(Aplikace& app, HlavniOkno& hlavni, ZdrojHromadne hromadna)
    : QWidget(hlavni.oblast()), app_(app), hlavni_(hlavni), hromadna_(std::move(hromadna)) {
    setObjectName("frmFaktura");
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
            l->setObjectName(u"lblFaktura(%1)"_s.arg(i));
            txtFaktura_[i] = new QLineEdit(g);
            txtFaktura_[i]->setObjectName(u"txtFaktura(%1)"_s.arg(i));
            txtFaktura_[i]->setMaxLength(maxima[i]);
            // F1 in an invoice field opens the invoice's own help topic.
            txtFaktura_[i]->setProperty("vlastniNapoveda", true);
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
    horni->addWidget(Frame1, 0, Qt::AlignTop);
    lay->addLayout(horni);
    txtTextFaktury_ = new QPlainTextEdit(this);
    txtTextFaktury_->setObjectName("txtTextFaktury");
    txtTextFaktury_->setFixedHeight(56);
    QTextOption volba = txtTextFaktury_->document()->defaultTextOption();
    volba.setTabStopDistance(QFontMetricsF(txtTextFaktury_->font()).horizontalAdvance(QLatin1Char('0')) * 48);
    txtTextFaktury_->document()->setDefaultTextOption(volba);
    lay->addWidget(txtTextFaktury_);
    chkNahrada_ = new QCheckBox(u"Účtovat náhradu nákladů 1 200 Kč"_s, this);
    chkNahrada_->setObjectName(u"chkNahrada"_s);
    chkNahrada_->setToolTip(q(jenMeziPodnikateli));
    lay->addWidget(chkNahrada_);
    auto* tlacitka = new QHBoxLayout;
    cmdHelp_ = new QPushButton(u"&Nápověda"_s, this);
    cmdHelp_->setObjectName("cmdHelp");
    cmdTisk_ = new QPushButton(this);
    cmdTisk_->setObjectName("cmdTisk");
    cmdKonec_ = new QPushButton(this);
    cmdKonec_->setObjectName("cmdKonec");
    tlacitka->addStretch(1);
    tlacitka->addWidget(cmdHelp_);
    tlacitka->addWidget(cmdTisk_);
    tlacitka->addWidget(cmdKonec_);
    lay->addLayout(tlacitka);

    QWidget* predchozi = nullptr;
    for (int i : poradi) {
        QWidget* w = i < 0 ? static_cast<QWidget*>(txtTextFaktury_) : txtFaktura_[i];
        if (predchozi) setTabOrder(predchozi, w);
        predchozi = w;
        if (i < 0) {
            setTabOrder(predchozi, chkNahrada_);
            predchozi = chkNahrada_;
        }
    }
    setTabOrder(predchozi, cmdHelp_);
    setTabOrder(cmdHelp_, cmdTisk_);
    setTabOrder(cmdTisk_, cmdKonec_);

    auto trap = [this](const char* procedura, auto telo) {
        return [this, procedura, telo] { zachytChyby(app_.sluzby, procedura, modul, telo); };
    };
    connect(cmdTisk_, &QPushButton::clicked, this, trap("cmdTisk_Click", [this] { cmdTisk_Click(); }));
    connect(cmdHelp_, &QPushButton::clicked, this, trap("cmdHelp_Click", [this] {
                app_.sluzby.napoveda(souborNapovedy(app_.slozkaProgramu), 110);
            }));
    connect(cmdKonec_, &QPushButton::clicked, this, trap("cmdKonec_Click", [this] { zavriPodokno(this); }));

    auto* napovedy = new Napovedy(hlavni_, this);
    napovedy->priFokusuIMysi(cmdTisk_, u"Vytiskne penalizační fakturu"_s);
    napovedy->priFokusuIMysi(cmdKonec_, u"Zavřít okno"_s);
    napovedy->priFokusuIMysi(chkNahrada_, q(jenMeziPodnikateli));
    for (QWidget* w : std::initializer_list<QWidget*>{this, fraFakt, Frame1, fraFaktura}) napovedy->pozadi(w);
    for (int i = 0; i < 15; ++i) {
        const QString pripona = i == 0 || i == 14 ? u""_s : i <= 6 ? u" odběratele"_s : u" dodavatele"_s;
        napovedy->priFokusuIMysi(txtFaktura_[i], q(popisky[i]) + pripona);
    }
}

void frmFaktura::Form_Load() {
    zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        setWindowTitle(u"Faktura"_s);
        cmdTisk_->setText(u"&Tisk faktury"_s);
        cmdKonec_->setText(u"&Konec"_s);
        for (int i = 0; i < 15; ++i) findChild<QLabel*>(u"lblFaktura(%1)"_s.arg(i))->setText(q(popisky[i]));
        const auto& mp = app_.mp;
        const std::pair<int, const std::string*> dodavatel[] = {{8, &mp.strNazev}, {9, &mp.strUlice},
                                                               {11, &mp.strPSC},  {10, &mp.strObec},
                                                               {12, &mp.strICO},  {13, &mp.strDIC}};
        for (auto [i, text] : dodavatel) txtFaktura_[i]->setText(QString::fromStdString(*text));
        if (hromadna_) {
            NacteniVypoctu("NacteniHromadnehoVypoctu", hromadna_().urokCelkem.toDouble());
            // Each item names its own invoice.
            txtFaktura_[7]->setEnabled(false);
        } else if (mp.blnVypocteno) {
            if (mp.blnJednotlivy) NacteniVypoctu("NacteniJednotlivehoVypoctu", mp.dblPenale);
            else NacteniVypoctu("NacteniPostupnehoVypoctu", mp.curUrokCelkem.toDouble());
        }
        vyplnZVypoctu();
        QApplication::restoreOverrideCursor();
    });
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

namespace {
// The invoice fields as the calculation keeps them, in the order of their boxes.
template <class F, class Pole>
void poleFaktury(F& f, Pole&& pole) {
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
    if (hromadna_) v = hlavni_.hromadny();
    else if (app_.mp.blnVypocteno) v = hlavni_.vypocet(app_.mp.blnJednotlivy);
    vypocet_ = dynamic_cast<QObject*>(v);
    if (!v) return;
    const dokument::Faktura f = v->fakturaVypoctu();
    poleFaktury(f, [&](int i, const std::string& text) { txtFaktura_[i]->setText(QString::fromStdString(text)); });
    chkNahrada_->setChecked(f.nahrada);
    poleFaktury(f, [&](int i, const std::string&) {
        connect(txtFaktura_[i], &QLineEdit::textChanged, this, [this] { zapisDoVypoctu(); });
    });
    connect(chkNahrada_, &QCheckBox::toggled, this, [this] { zapisDoVypoctu(); });
}

void frmFaktura::zapisDoVypoctu() {
    auto* v = dynamic_cast<VypocetniOkno*>(vypocet_.data());
    if (!v) return;
    dokument::Faktura f;
    poleFaktury(f, [&](int i, std::string& text) { text = txtFaktura_[i]->text().toStdString(); });
    f.nahrada = chkNahrada_->isChecked();
    v->zmenFakturuVypoctu(f);
}

void frmFaktura::NacteniVypoctu(const char* procedura, double urok) {
    zachytChyby(app_.sluzby, procedura, modul, [&] {
        txtTextFaktury_->setPlainText(
            QString::fromStdString(app_.mp.strTextRadku + "\t" + formatCurrency(urok, app_.rs)));
    });
}

void frmFaktura::cmdTisk_Click() {
    const PodkladyHromadneFaktury hromadne = hromadna_ ? hromadna_() : PodkladyHromadneFaktury{};
    if (hromadna_ ? hromadne.polozky.empty() : !app_.mp.blnVypocteno) {
        app_.sluzby.zprava("Není dosud proveden výpočet, nelze tisknout", Ikona::Kriticka);
        return;
    }
    // Only an empty name, street or town is missing: blanks pass.
    for (int i : {1, 2, 3}) {
        if (txtFaktura_[i]->text().isEmpty()) {
            app_.sluzby.zprava(chybiPovinne, Ikona::Informace);
            txtFaktura_[i]->setFocus();
            return;
        }
    }
    if (!IsNumeric(txtFaktura_[14]->text().toStdString(), app_.rs)) {
        app_.sluzby.zprava(spatneDny, Ikona::Informace);
        txtFaktura_[14]->setFocus();
        return;
    }
    // A million days and more lie beyond any calendar the invoice can print a due date in.
    if (std::fabs(prosteCteni(txtFaktura_[14]->text().toStdString())) >= nejvicDnuSplatnosti) {
        app_.sluzby.zprava(prilisDnu, Ikona::Informace);
        txtFaktura_[14]->setFocus();
        return;
    }
    tiskniSDialogem(app_.sluzby, nazevPdf(u"faktura"_s, txtFaktura_[0]->text()), [&](PrintSurface& p) {
        PoleFaktury pole;
        for (int i = 0; i < 15; ++i) pole[i] = txtFaktura_[i]->text().toStdString();
        if (hromadna_) {
            vytiskniHromadnouFakturu(p, app_.mp, pole, hromadne, naDatum(app_.sluzby.dnes()), app_.rs,
                                     chkNahrada_->isChecked());
        } else {
            VypocetniOkno* vypocet = hlavni_.vypocet(app_.mp.blnJednotlivy);
            const PodkladyFaktury podklady = vypocet ? vypocet->podkladyFaktury() : PodkladyFaktury{};
            vytiskniFakturu(p, app_.mp, pole, podklady, naDatum(app_.sluzby.dnes()), app_.rs, chkNahrada_->isChecked());
        }
    });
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
    zavreno_ = true;
    e->accept();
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
        return false;
    }
    bool pohlceno = false;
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
    for (QMdiSubWindow* s : oblast->subWindowList())
        if (auto* okno = qobject_cast<frmFaktura*>(s->widget()); okno && okno->hromadna() == hromadna) return okno;
    return nullptr;
}

void otevri(Aplikace& app, HlavniOkno& hlavni, frmFaktura::ZdrojHromadne zdroj) {
    if (auto* otevrene = otevrenaFaktura(hlavni.oblast(), static_cast<bool>(zdroj))) {
        hlavni.zobrazPodokno(otevrene);
        return;
    }
    auto* okno = new frmFaktura(app, hlavni, std::move(zdroj));
    okno->Form_Load();
    hlavni.zobrazPodokno(okno);
    pevnaVelikost(okno);
}
} // namespace

void otevriFakturu(Aplikace& app, HlavniOkno& hlavni) { otevri(app, hlavni, {}); }

void otevriHromadnouFakturu(Aplikace& app, HlavniOkno& hlavni, frmFaktura::ZdrojHromadne zdroj) {
    otevri(app, hlavni, std::move(zdroj));
}
