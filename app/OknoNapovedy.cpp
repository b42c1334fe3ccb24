#include "OknoNapovedy.h"

#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

QVariant ProhlizecNapovedy::loadResource(int type, const QUrl& name) {
    if (engine_ && name.scheme() == u"qthelp"_s) {
        const QByteArray data = engine_->fileData(name);
        if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource)
            return QString::fromUtf8(data);
        return data;
    }
    return QTextBrowser::loadResource(type, name);
}

OknoNapovedy::OknoNapovedy(QWidget* parent) : QWidget(parent, Qt::Window), prohlizec_(new ProhlizecNapovedy(this)) {
    setObjectName("frmNapoveda");
    setWindowTitle(u"Kalvion – nápověda"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    lista->addAction(u"Zpět"_s, prohlizec_, &QTextBrowser::backward);
    lista->addAction(u"Vpřed"_s, prohlizec_, &QTextBrowser::forward);
    lista->addAction(u"Obsah"_s, this, [this] { ukaz(0); });
    lay->addWidget(lista);
    prohlizec_->setObjectName("txtNapoveda");
    prohlizec_->setOpenLinks(true);
    lay->addWidget(prohlizec_);
    resize(760, 620);
}

OknoNapovedy::~OknoNapovedy() = default;

bool OknoNapovedy::otevri(const QString& soubor) {
    if (soubor == soubor_ && engine_) return true;
    const QFileInfo info(soubor);
    if (!info.isReadable()) return false;
    // The collection that registers the help file lies beside it and is only read.
    const QString kolekce = info.absolutePath() + u"/"_s + info.completeBaseName() + u".qhc"_s;
    if (!QFileInfo(kolekce).isReadable()) return false;
    auto engine = std::make_unique<QHelpEngineCore>(kolekce);
    engine->setReadOnly(true);
    if (!engine->setupData()) return false;
    const QString ns = QHelpEngineCore::namespaceName(soubor);
    if (ns.isEmpty() || !engine->registeredDocumentations().contains(ns)) return false;
    engine_ = std::move(engine);
    soubor_ = soubor;
    jmennyProstor_ = ns;
    prohlizec_->setEngine(engine_.get());
    return true;
}

bool OknoNapovedy::ukaz(int tema) {
    if (!engine_) return false;
    QUrl adresa;
    if (tema == 0) {
        adresa = QUrl(u"qthelp://"_s + jmennyProstor_ + u"/doc/index.html"_s);
    } else {
        const auto odkazy = engine_->documentsForIdentifier(QString::number(tema));
        if (odkazy.isEmpty()) return false;
        adresa = odkazy.first().url;
    }
    if (engine_->fileData(adresa).isEmpty()) return false;
    prohlizec_->setSource(adresa);
    return true;
}

QString OknoNapovedy::soucasnyText() const { return prohlizec_->toPlainText(); }
QUrl OknoNapovedy::soucasnaAdresa() const { return prohlizec_->source(); }
