#include "OknoNapovedy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLockFile>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QThread>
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

OknoNapovedy::OknoNapovedy(QWidget* parent)
    : QWidget(parent, Qt::Window), prohlizec_(new ProhlizecNapovedy(this)), panely_(new QTabWidget(this)) {
    setObjectName(u"frmNapoveda"_s);
    setWindowTitle(u"Kalvion – nápověda"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    lista->addAction(u"Zpět"_s, prohlizec_, &QTextBrowser::backward);
    lista->addAction(u"Vpřed"_s, prohlizec_, &QTextBrowser::forward);
    lista->addAction(u"Obsah"_s, this, [this] { ukaz(0); });
    lay->addWidget(lista);
    prohlizec_->setObjectName(u"txtNapoveda"_s);
    prohlizec_->setOpenLinks(true);
    panely_->setObjectName(u"panelyNapovedy"_s);
    auto* delic = new QSplitter(this);
    delic->addWidget(panely_);
    delic->addWidget(prohlizec_);
    delic->setStretchFactor(1, 1);
    delic->setSizes({240, 620});
    lay->addWidget(delic, 1);
    // Within the screen's free area, room left for the desktop's frame: a screen scaled
    // up may have less than the designed size.
    const QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
    resize(obrazovka ? QSize(900, 640).boundedTo(obrazovka->availableGeometry().size() - QSize(16, 48)) : QSize(900, 640));
}

OknoNapovedy::~OknoNapovedy() {
    // An index cut short by closing the window is not marked as written.
    if (engine_) engine_->searchEngine()->disconnect(this);
}

bool OknoNapovedy::zaregistruj(const QString& kolekce, const QString& soubor, bool jenCteni, bool& zapsal) {
    auto engine = std::make_unique<QHelpEngine>(kolekce);
    engine->setReadOnly(jenCteni);
    if (!engine->setupData()) return false;
    const QString ns = QHelpEngineCore::namespaceName(soubor);
    if (ns.isEmpty()) return false;
    const bool zapsan = engine->registeredDocumentations().contains(ns);
    if (!jenCteni && zapsan && QFileInfo(engine->documentationFileName(ns)) != QFileInfo(soubor))
        engine->unregisterDocumentation(ns);
    zapsal = !engine->registeredDocumentations().contains(ns);
    if (zapsal && (jenCteni || !engine->registerDocumentation(soubor))) return false;
    engine_ = std::move(engine);
    jmennyProstor_ = ns;
    return true;
}

bool OknoNapovedy::otevri(const QString& soubor) { return otevri(soubor, true); }

bool OknoNapovedy::priprav(const QString& soubor) {
    if (!otevri(soubor, false)) return false;
    // The first showing would lay out and draw its page with fonts, shaping and glyphs not
    // loaded yet, nearly all of its time: the window at its size lays out the contents page
    // now and draws itself into an image nobody sees. That page is none the user saw: the
    // first topic shown leaves no way back to it.
    if (layout()) layout()->activate();
    prohlizec_->setSource(QUrl(u"qthelp://"_s + jmennyProstor_ + u"/doc/index.html"_s));
    QImage obraz(size(), QImage::Format_ARGB32_Premultiplied);
    render(&obraz);
    nahled_ = true;
    return true;
}

QString OknoNapovedy::kolekceUzivatele(const QString& soubor) {
    const QFileInfo info(soubor);
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/napoveda/"_s +
           info.completeBaseName() + u"-"_s +
           QString::fromLatin1(
               QCryptographicHash::hash(info.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12)) +
           u".qhc"_s;
}

bool OknoNapovedy::otevri(const QString& soubor, bool cekat) {
    if (soubor == soubor_ && engine_) return true;
    const QFileInfo info(soubor);
    if (!info.isReadable()) return false;
    // The full-text search keeps its index beside the collection: the user's own collection
    // in the cache can hold it where the program folder is read-only. The collection shipped
    // beside the help file serves, without search, when the cache cannot be written.
    // Each installed help file has a collection of its own, so that two installations never
    // re-register each other's file under a running copy; copies of one installation take
    // turns under a lock, held until the index is written, so none reads a half-made one.
    const QString kolekce = kolekceUzivatele(soubor);
    const QString cache = QFileInfo(kolekce).absolutePath();
    // The mark of a finished index: rebuilding it under another copy's search would leave that
    // search empty, so it is rebuilt only for a new registration or after an unfinished one.
    const QString zaindexovano = kolekce + u".zaindexovano"_s;
    bool vlastni = false;
    bool zapsal = false;
    if (QDir().mkpath(cache)) {
        zamek_ = std::make_unique<QLockFile>(kolekce + u".lock"_s);
        // Polled briefly: the lock's own waiting backs off to seconds when several copies wait.
        const QDeadlineTimer konec(cekat ? CekaniNaKolekci : 0);
        while (!zamek_->tryLock(0) && !konec.hasExpired()) QThread::msleep(20);
        if (!cekat && !zamek_->isLocked()) {
            // Another copy is making the collection: the showing waits for it, as it always did.
            zamek_.reset();
            return false;
        }
        vlastni = zamek_->isLocked() && zaregistruj(kolekce, info.absoluteFilePath(), false, zapsal);
        if (!vlastni) zamek_.reset();
    }
    if (!vlastni &&
        !zaregistruj(info.absolutePath() + u"/"_s + info.completeBaseName() + u".qhc"_s, info.absoluteFilePath(), true,
                     zapsal))
        return false;
    soubor_ = soubor;
    prohlizec_->setEngine(engine_.get());
    postavPanely();
    if (vlastni && !zapsal && QFileInfo::exists(zaindexovano)) {
        zamek_.reset();
    } else if (vlastni) {
        QFile::remove(zaindexovano);
        connect(engine_->searchEngine(), &QHelpSearchEngine::indexingFinished, this, [this, zaindexovano] {
            QFile(zaindexovano).open(QIODevice::WriteOnly);
            zamek_.reset();
        });
        engine_->searchEngine()->reindexDocumentation();
    }
    return true;
}

void OknoNapovedy::postavPanely() {
    while (panely_->count()) delete panely_->widget(0);
    auto ukazAdresu = [this](const QUrl& u) { prohlizec_->setSource(u); };

    QHelpContentWidget* obsah = engine_->contentWidget();
    obsah->setObjectName(u"obsahNapovedy"_s);
    connect(obsah, &QHelpContentWidget::linkActivated, this, ukazAdresu);
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, obsah, [obsah] { obsah->expandToDepth(0); });
    panely_->addTab(obsah, u"&Obsah"_s);

    auto* rejstrik = new QWidget;
    auto* rl = new QVBoxLayout(rejstrik);
    hledatVRejstriku_ = new QLineEdit(rejstrik);
    hledatVRejstriku_->setObjectName(u"hledatVRejstriku"_s);
    hledatVRejstriku_->setPlaceholderText(u"Hledané slovo"_s);
    QHelpIndexWidget* index = engine_->indexWidget();
    index->setObjectName(u"rejstrikNapovedy"_s);
    connect(hledatVRejstriku_, &QLineEdit::textChanged, index, [index](const QString& t) { index->filterIndices(t); });
    connect(hledatVRejstriku_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this, [ukazAdresu](const QHelpLink& d, const QString&) {
        ukazAdresu(d.url);
    });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [ukazAdresu](const QList<QHelpLink>& d, const QString&) {
                if (!d.isEmpty()) ukazAdresu(d.first().url);
            });
    rl->addWidget(hledatVRejstriku_);
    rl->addWidget(index, 1);
    panely_->addTab(rejstrik, u"&Rejstřík"_s);

    auto* hledani = new QWidget;
    auto* hl = new QVBoxLayout(hledani);
    QHelpSearchEngine* vyhledavac = engine_->searchEngine();
    QHelpSearchQueryWidget* dotaz = vyhledavac->queryWidget();
    dotaz->setObjectName(u"dotazNapovedy"_s);
    QHelpSearchResultWidget* vysledky = vyhledavac->resultWidget();
    vysledky->setObjectName(u"vysledkyNapovedy"_s);
    connect(dotaz, &QHelpSearchQueryWidget::search, vyhledavac,
            [vyhledavac, dotaz] { vyhledavac->search(dotaz->searchInput()); });
    connect(vysledky, &QHelpSearchResultWidget::requestShowLink, this, ukazAdresu);
    hl->addWidget(dotaz);
    hl->addWidget(vysledky, 1);
    panely_->addTab(hledani, u"&Hledat"_s);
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
    if (nahled_) {
        nahled_ = false;
        prohlizec_->clearHistory();
    }
    return true;
}

void OknoNapovedy::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) close();
    else QWidget::keyPressEvent(e);
}

QString OknoNapovedy::soucasnyText() const { return prohlizec_->toPlainText(); }
QUrl OknoNapovedy::soucasnaAdresa() const { return prohlizec_->source(); }
