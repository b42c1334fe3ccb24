// The program's own help window: shows the topics of the compiled help file,
// found by their context numbers.
#pragma once

#include <QTextBrowser>
#include <QWidget>

#include <memory>

class QHelpEngineCore;

class ProhlizecNapovedy : public QTextBrowser {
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
    // Shows the topic of a context number, or the default topic for 0.
    bool ukaz(int tema);
    QString soucasnyText() const;
    QUrl soucasnaAdresa() const;

private:
    std::unique_ptr<QHelpEngineCore> engine_;
    QString soubor_;
    QString jmennyProstor_;
    ProhlizecNapovedy* prohlizec_;
};
