/*
 * Shows the version history from a text file in a read-only box and prints it. The constructor
 * builds a hidden child window; Form_Load() reads the file into text_ and has the main window show
 * it. The same text_ then serves sizeHint(), which measures it, and cmdTisk_Click(), which prints
 * it. Typed keys act as clicks: on a focused button through eventFilter(), elsewhere through
 * keyPressEvent(), which closes the window.
 */
#include "frmHistory.h"

#include "HlavniOkno.h"
#include "Klavesy.h"
#include "Napovedy.h"
#include "NazevPdf.h"
#include "Podokno.h"
#include "PrintSurface.h"
#include "RateFiles.h"
#include "Sluzby.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
const char* const modul = "frmHistory";
}

frmHistory::frmHistory(Aplikace& app, HlavniOkno& hlavni)
    : QWidget(hlavni.oblast()), app_(app), hlavni_(hlavni) {
    setObjectName("frmHistory");
    // Stays hidden until Form_Load() succeeds. frmMenu::mnuVersionHistory_Click takes an invisible
    // window for a failed opening, deletes it and creates a new one.
    hide();
    auto* lay = new QVBoxLayout(this);
    auto* fraHistory = new QGroupBox(this);
    fraHistory->setObjectName("fraHistory");
    auto* fl = new QVBoxLayout(fraHistory);
    txtHistory_ = new QPlainTextEdit(fraHistory);
    txtHistory_->setObjectName("txtHistory");
    txtHistory_->setReadOnly(true);
    txtHistory_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtHistory_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // sizeHint() counts columns and multiplies them by the width of one digit, which fits only a
    // font with characters of equal width; the style hint asks for such a font when this name is
    // not found.
    QFont mono(u"Monospace"_s);
    mono.setStyleHint(QFont::TypeWriter);
    txtHistory_->setFont(mono);
    fl->addWidget(txtHistory_);
    lay->addWidget(fraHistory, 1);
    auto* tlacitka = new QHBoxLayout;
    cmdTisk_ = new QPushButton(this);
    cmdTisk_->setObjectName("cmdTisk");
    cmdKonec_ = new QPushButton(this);
    cmdKonec_->setObjectName("cmdKonec");
    tlacitka->addStretch(1);
    tlacitka->addWidget(cmdTisk_);
    tlacitka->addWidget(cmdKonec_);
    lay->addLayout(tlacitka);

    connect(cmdTisk_, &QPushButton::clicked, this, [this] { cmdTisk_Click(); });
    connect(cmdKonec_, &QPushButton::clicked, this, [this] {
        kalvion::zachytChyby(app_.sluzby, "cmdKonec_Click", modul, [&] { zavriPodokno(this); });
    });
    cmdTisk_->installEventFilter(this);
    cmdKonec_->installEventFilter(this);

    auto* napovedy = new Napovedy(hlavni_, this);
    napovedy->priFokusuIMysi(cmdTisk_, u"Vytiskne historii verzí"_s);
    napovedy->priFokusuIMysi(cmdKonec_, u"Zavřít okno"_s);
    napovedy->pozadi(this);
    napovedy->pozadi(fraHistory);
    napovedy->priMysi(txtHistory_, textPripraven);
}

void frmHistory::Form_Load() {
    kalvion::zachytChyby(app_.sluzby, "Form_Load", modul, [&] {
        setCursor(Qt::WaitCursor);
        setWindowTitle(u"Historie verzí"_s);
        cmdTisk_->setText(u"&Tisk"_s);
        cmdKonec_->setText(u"&Konec"_s);
        // Must come before zobrazPodokno(), which sizes the new frame by sizeHint() and so by
        // text_. When the reading throws, the window is not shown at all.
        text_ = QString::fromStdString(kalvion::nactiSoubor((app_.slozkaProgramu + u"/HISTORY.TXT"_s).toStdString()));
        txtHistory_->setPlainText(text_);
        hlavni_.zobrazPodokno(this);
        unsetCursor();
    });
}

QSize frmHistory::sizeHint() const {
    // Wide enough for the file's longest line and about thirty of its lines; the main
    // window cuts it to its area.
    const QFontMetrics m(txtHistory_->font());
    // The least width in columns. A longest line of 78 characters gives 80 digit widths below, two
    // of them spare, while a file of short lines still gets 62.
    qsizetype sloupcu = 60;
    for (const QString& r : text_.split(u'\n')) sloupcu = std::max(sloupcu, r.size());
    // What the layout adds around the text box: its own hint is taken out of the window's, leaving
    // the margins and the group frame. Below, a negative difference counts as 0.
    const int okraje = QWidget::sizeHint().width() - txtHistory_->sizeHint().width();
    return {m.horizontalAdvance(QString(sloupcu + 2, u'0')) + txtHistory_->verticalScrollBar()->sizeHint().width() +
                std::max(okraje, 0) + 2 * txtHistory_->frameWidth(),
            QWidget::sizeHint().height() - txtHistory_->sizeHint().height() + m.lineSpacing() * 30};
}

void frmHistory::cmdTisk_Click() {
    // Any failure, cancelling the printer dialog included, ends the printing silently.
    const bool vytisteno = tiskniSDialogem(app_.sluzby, nazevPdf(u"historie-verzi"_s), [this](PrintSurface& p) {
        p.fontName("Courier New CE");
        p.fontSize(10);
        p.endLine();
        p.endLine();
        // The text goes out as read, not from the box, so nothing the box does to it for display
        // reaches the paper.
        p.text(text_.toStdString());
        p.endLine();
        p.endDoc();
    });
    // With the focus on the closing button the next typed key closes the window; after a failed or
    // cancelled printing the focus stays where it was.
    if (vytisteno) cmdKonec_->setFocus();
}

bool frmHistory::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        // Keys that are not typing, by pisePismeno(), go on to the button, which handles them in
        // its own way.
        if (!pisePismeno(static_cast<QKeyEvent*>(e))) return false;
        if (o == cmdTisk_) {
            cmdTisk_Click();
            // The key must end here: a button ignores letters, so it would pass on to
            // keyPressEvent() and close the window right after the printing.
            return true;
        }
        if (o == cmdKonec_) {
            kalvion::zachytChyby(app_.sluzby, "cmdKonec_KeyPress", modul, [&] { zavriPodokno(this); });
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Gets the keys that the focused child left unhandled; those that are not typing go to the base
// class.
void frmHistory::keyPressEvent(QKeyEvent* e) {
    if (!pisePismeno(e)) return QWidget::keyPressEvent(e);
    kalvion::zachytChyby(app_.sluzby, "Form_KeyPress", modul, [&] { zavriPodokno(this); });
    e->accept();
}
