#include "frmPostupny.h"

#include "DruhySazby.h"
#include "Napovedy.h"
#include "PoleDatumu.h"
#include "Podokno.h"
#include "PoleVstupu.h"
#include "QtRegional.h"
#include "QtTexty.h"
#include "Sluzby.h"
#include "TlacitkaVypoctu.h"
#include "Numeric.h"
#include "TextForms.h"
#include "TiskPostupny.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

using namespace kalvion;

namespace {
const char* const modul = "frmPostupny";
const char* const popiskyOkna[9] = {"Celková částka", "Datum splatnosti", "Výše částečné úhrady",
                                "Datum částečné úhrady", "Výše úhrady", "Datum úhrady",
                                "Zůstatek dluhu", "Druh sazby ", "Výše sazby "};
} // namespace

// A list of the payments table. Each entry is measured once, by the list's own measure,
// as it is added: a list that measures its entries lays every one of them out again
// after each one added, and a calculation can have a thousand payments.
class SeznamPlateb : public QListWidget {
public:
    using QListWidget::QListWidget;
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
        polozka->setData(Qt::SizeHintRole, QVariant());
        QStyleOptionViewItem volby;
        initViewItemOption(&volby);
        polozka->setSizeHint(itemDelegate()->sizeHint(volby, indexFromItem(polozka)));
    }
};

frmPostupny::frmPostupny(Aplikace& app, HlavniOkno& hlavni)
    : OknoVypoctu(app, hlavni, false, modul), vypocet_(app.mp, app.rs, app.sluzby, *this) {
    postav();
}

void frmPostupny::postav() {
    auto* lay = new QVBoxLayout(this);
    auto* fraPostupny = new QGroupBox(this);
    fraPostupny->setObjectName("fraPostupny");
    auto* hl = new QHBoxLayout(fraPostupny);
    auto* vlevo = new QVBoxLayout;
    auto popisek = [this](int i, QWidget* rodic) { return OknoVypoctu::popisek("lblPopisek", i, rodic); };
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

    auto* rada = new QHBoxLayout;
    tlacitka(rada, 80);
    lay->addLayout(rada);

    const auto& t = *tlacitka_;
    poradiTabulatoru({txtData_[0], dtpSplatnost_, cboDruhSazby_, txtData_[2], txtData_[1], dtpZaplaceni_, cmdPridat_,
                      t.cmdNovy, t.cmdTiskVyp, t.cmdTiskFa, t.cmdUpominka, t.cmdVyzva, t.cmdHelp, t.cmdKonec});

    connect(cboDruhSazby_, &QComboBox::editTextChanged, this,
            trap("cboDruhSazby_Change", [this] { cboDruhSazby_Change(); }));
    connect(cmdPridat_, &QPushButton::clicked, this, [this] { vypocet_.cmdPridat_Click(); });

    auto* napovedy = new Napovedy(hlavni_, this);
    napovedy->priFokusu(cboDruhSazby_, u"Vyberte z nabídky druh sazby "_s);
    napovedy->priFokusuIMysi(txtData_[0], u"Zadejte celkovou částku faktury"_s);
    napovedy->priFokusuIMysi(txtData_[1], u"Zadejte výši částečné platby"_s);
    napovedy->priFokusuIMysi(txtData_[2], u"Zadejte výši úrokové sazby"_s);
    for (PoleDatumu* d : {dtpSplatnost_, dtpZaplaceni_})
        napovedy->priFokusuIMysi(d, u"Datum vyberte klepnutím na šipku, nebo přepište ručně"_s);
    napovedy->priFokusuIMysi(cmdPridat_, u"Provede výpočet pro částečnou úhradu a vybranou sazbu"_s);
    napovedyTlacitek(*napovedy);
    for (QWidget* w : std::initializer_list<QWidget*>{this, fraFaktura, fraUdaje, fraPostupny}) napovedy->pozadi(w);
}

void frmPostupny::Form_Load() {
    zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        prihlas(u"Postupný výpočet"_s);
        cmdPridat_->setText(u"&Přidat do výpočtu"_s);
        popisky("lblPopisek", popiskyOkna);
        const QDate dnes = app_.sluzby.dnes();
        dtpSplatnost_->setDate(dnes.addDays(-15));
        dtpZaplaceni_->setDate(dnes);
        vytvorStroje();

        txtPostup_->clear();
        vypocet_.novy();
    });
}

void frmPostupny::cboDruhSazby_Change() {
    zablokujSazbu(txtData_[2], sazbaZeSouboru(druhText()));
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

void frmPostupny::vytiskni(PrintSurface& p) { vytiskniPostupny(p, app_.mp, vypocet_, druhIndex(), app_.rs); }

PodkladyFaktury frmPostupny::podkladyFaktury() {
    // Reading the table row by row leaves its last row selected.
    for (QListWidget* l : List_)
        if (l->count() > 0) l->setCurrentRow(l->count() - 1);
    return {druhIndex(), vypocet_.List1, vypocet_.List2, vypocet_.List3, vypocet_.List4};
}

std::vector<PohledavkaVyzvy> frmPostupny::pohledavkyVyzvy(Date keDni, bool naklady) {
    const auto& v = vypocet_;
    // After the first payment the amount box shows the balance; the debt was that plus the payment.
    const std::string t = celkovaCastka();
    Currency dluh = v.List1.empty() ? (IsNumeric(t, app_.rs) ? naMenu(t, app_.rs) : Currency())
                                    : naMenu(v.List1[0], app_.rs) + naMenu(v.List3[0], app_.rs);
    std::vector<Uhrada> uhrady;
    for (std::size_t i = 0; i < v.List1.size() && i < v.List2.size(); ++i)
        if (const auto datum = ctiDatum(v.List2[i], app_.rs)) uhrady.push_back({*datum, naMenu(v.List1[i], app_.rs)});
    return {vyuctujDluhOkna(dluh, std::move(uhrady), keDni, naklady)};
}

// A saved calculation.

dokument::Dokument frmPostupny::zadani() {
    const auto& v = vypocet_;
    dokument::Postupny z;
    // After the first payment the amount box shows the balance; the debt was that plus the payment.
    z.castka = v.List1.empty() ? dokument::cisloDoSouboru(celkovaCastka(), app_.rs)
                               : dokument::cisloDoSouboru(naMenu(v.List1[0], app_.rs) + naMenu(v.List3[0], app_.rs));
    z.splatnost = dtpSplatnost_->date().toString(Qt::ISODate).toStdString();
    z.druh = druhSazbyDokumentu();
    z.sazba = sazbaDokumentu();
    for (std::size_t i = 0; i < v.List1.size() && i < v.List2.size(); ++i) {
        const auto datum = ctiDatum(v.List2[i], app_.rs);
        z.uhrady.push_back({dokument::cisloDoSouboru(v.List1[i], app_.rs),
                            datum ? naQDate(*datum).toString(Qt::ISODate).toStdString() : std::string()});
    }
    z.rozepsana = {dokument::cisloDoSouboru(uhrada(), app_.rs), dtpZaplaceni_->date().toString(Qt::ISODate).toStdString()};
    dokument::Dokument d;
    d.zadani = std::move(z);
    if (!v.List1.empty()) {
        Currency urok;
        for (const auto& polozka : v.List4) urok += naMenu(polozka, app_.rs);
        d.vysledek = {{"urok", dokument::halere(urok)}, {"zustatek", dokument::cisloDoSouboru(v.List3.back(), app_.rs)}};
    }
    return d;
}

// The payments go in one by one as "Přidat do výpočtu" takes them; under the repo kind
// each waits for its deferred steps.
struct frmPostupny::Nacitani {
    std::vector<dokument::Uhrada> uhrady;
    dokument::Uhrada rozepsana;
    std::function<void()> hotovo;
    std::size_t dalsi = 0;
};

void frmPostupny::vlozZadani(const dokument::Dokument& d, std::function<void()> hotovo) {
    const auto& z = std::get<dokument::Postupny>(d.zadani);
    txtData_[0]->setText(q(dokument::cisloZeSouboru(z.castka, app_.rs)));
    dtpSplatnost_->setDate(QDate::fromString(q(z.splatnost), Qt::ISODate));
    vlozDruh(z.druh);
    txtData_[2]->setText(q(dokument::cisloZeSouboru(z.sazba, app_.rs)));
    pridejUhrady(std::make_shared<Nacitani>(Nacitani{z.uhrady, z.rozepsana, std::move(hotovo)}));
}

void frmPostupny::pridejUhrady(std::shared_ptr<Nacitani> n) {
    // A payment refused (its message shown) ends the loading: the figures then tell.
    while (n->dalsi < n->uhrady.size() && vypocet_.List1.size() == n->dalsi) {
        const auto& u = n->uhrady[n->dalsi++];
        txtData_[1]->setText(q(dokument::cisloZeSouboru(u.castka, app_.rs)));
        dtpZaplaceni_->setDate(QDate::fromString(q(u.datum), Qt::ISODate));
        vypocet_.cmdPridat_Click();
        if (repoCeka()) {
            poRepo([this, n] { pridejUhrady(n); });
            return;
        }
    }
    txtData_[1]->setText(q(dokument::cisloZeSouboru(n->rozepsana.castka, app_.rs)));
    if (!n->rozepsana.datum.empty()) dtpZaplaceni_->setDate(QDate::fromString(q(n->rozepsana.datum), Qt::ISODate));
    n->hotovo();
}

bool frmPostupny::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        for (QLineEdit* pole : txtData_) {
            if (o != pole) continue;
            auto* ke = static_cast<QKeyEvent*>(e);
            return ciselnaKlavesa(pole, ke, "txtData_KeyPress", [this] { focusNextChild(); });
        }
    }
    return QWidget::eventFilter(o, e);
}

// OknoPostupneho


std::string frmPostupny::celkovaCastka() { return txtData_[0]->text().toStdString(); }
void frmPostupny::zobrazCelkovouCastku(const std::string& text) { txtData_[0]->setText(q(text)); }
std::string frmPostupny::uhrada() { return txtData_[1]->text().toStdString(); }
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
    for (int i = 0; i < 3; ++i) List_[i]->pridej(q(*texty[i]));
    for (QListWidget* l : List_) l->scrollToBottom();
}

void frmPostupny::zobrazReport(const std::string& text) {
    // The report only grows between two payments: the new part is appended, so that a
    // calculation of a thousand payments does not lay out its whole text again.
    if (!report_.empty() && text.size() >= report_.size() && text.compare(0, report_.size(), report_) == 0) {
        const std::string_view nove = std::string_view(text).substr(report_.size());
        QTextCursor c(txtPostup_->document());
        c.movePosition(QTextCursor::End);
        c.insertText(q(nove));
        // Kept by growing as well, not copied whole.
        report_.append(nove);
    } else {
        txtPostup_->setPlainText(q(text));
        report_ = text;
    }
}

void otevriPostupny(Aplikace& app, HlavniOkno& hlavni, std::function<void()> otevriFakturu) {
    if (otevrenePodokno<frmPostupny>(hlavni.oblast())) return;
    auto* okno = new frmPostupny(app, hlavni);
    okno->setOtvirakFaktury(std::move(otevriFakturu));
    okno->Form_Load();
    hlavni.zobrazPodokno(okno);
}
