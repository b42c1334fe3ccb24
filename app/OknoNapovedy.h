// The program's own help window: the contents tree, the keyword index and the full-text
// search of the compiled help file beside the topic, which is found by its context number.
#pragma once

#include <QTextBrowser>
#include <QWidget>

#include <memory>

class QHelpEngine;
class QHelpEngineCore;
class QLineEdit;
class QLockFile;
class QTabWidget;

class ProhlizecNapovedy : public QTextBrowser {
    Q_OBJECT
public:
    explicit ProhlizecNapovedy(QWidget* parent = nullptr) : QTextBrowser(parent) {}
    void setEngine(QHelpEngineCore* engine) { engine_ = engine; }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngineCore* engine_ = nullptr;
};

class OknoNapovedy : public QWidget {
    Q_OBJECT
public:
    explicit OknoNapovedy(QWidget* parent = nullptr);
    ~OknoNapovedy() override;

    // Opens the help file; false when it cannot be read.
    bool otevri(const QString& souborNapovedy);
    // Opens it ahead of its first showing, without waiting for another copy that is making
    // the user's collection now; false then, and the showing opens it as otevri does.
    bool priprav(const QString& souborNapovedy);
    // The user's own collection of the help file, in the cache.
    static QString kolekceUzivatele(const QString& souborNapovedy);
    // Shows the topic of a context number, or the default topic for 0.
    bool ukaz(int tema);
    QString soucasnyText() const;
    QUrl soucasnaAdresa() const;
    QHelpEngine* engine() const { return engine_.get(); }
    // How long a copy waits for another to finish the user's collection before it shows the
    // shipped one without search.
    static constexpr int CekaniNaKolekci = 30000;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool otevri(const QString& souborNapovedy, bool cekat);
    // zapsal: the help file had to be registered anew.
    bool zaregistruj(const QString& kolekce, const QString& soubor, bool jenCteni, bool& zapsal);
    void postavPanely();

    // Declared before the engine: released only after the engine has stopped its indexing.
    std::unique_ptr<QLockFile> zamek_;
    std::unique_ptr<QHelpEngine> engine_;
    QString soubor_;
    QString jmennyProstor_;
    ProhlizecNapovedy* prohlizec_;
    QTabWidget* panely_;
    QLineEdit* hledatVRejstriku_ = nullptr;
    bool nahled_ = false; // the page laid out ahead is shown, none the user asked for
};
