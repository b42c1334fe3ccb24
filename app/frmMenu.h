// The main window: menu, button bar, status line, and the area that holds every
// other window of the program.
#pragma once

#include "Aplikace.h"
#include "HlavniOkno.h"
#include "Timer.h"

#include <QMainWindow>
#include <QPointer>

#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class frmAbout;
class frmHistory;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;
class UschovaPrace;
class ZakladVypoctu;

class frmMenu : public QMainWindow, public HlavniOkno {
    Q_OBJECT

public:
    // The windows that the subsystems build; a command without one stays disabled.
    enum class Okno { Jednotlivy, Postupny, Nastaveni, Faktura, Hromadny };

    // The kept unsaved work runs on the given timers, or on the event loop's when none are given.
    explicit frmMenu(Aplikace& app, kalvion::TimerService* casovace = nullptr);
    ~frmMenu() override;

    void setOtvirac(Okno okno, std::function<void()> otevri);
    // The window of a reminder or a pre-action notice of a calculation.
    using OtvirakVyzvy = std::function<void(VypocetniOkno&, kalvion::DruhVyzvy)>;
    void setOtvirakVyzvy(OtvirakVyzvy otevri) { otevriVyzvu_ = std::move(otevri); }

    // HlavniOkno
    void zobrazNapovedu(const QString& hint) override;
    QMdiArea* oblast() override { return mdi_; }
    void zobrazPodokno(QWidget* okno) override;
    void prihlasVypocet(bool jednotlivy, VypocetniOkno* okno) override;
    void odhlasVypocet(VypocetniOkno* okno) override;
    void prihlasHromadny(HromadneOkno* okno) override { hromadny_ = okno; }
    void zavriVypocet(bool jednotlivy) override;
    VypocetniOkno* vypocet(bool jednotlivy) override { return jednotlivy ? jednotlivy_ : postupny_; }
    HromadneOkno* hromadny() override { return hromadny_; }
    void souborVypoctu(const QString& cesta) override;
    void nastaveniZmenena() override;
    void vystavVyzvu(VypocetniOkno& zdroj, kalvion::DruhVyzvy druh) override;

    // The files of the last calculations saved or opened, the latest first.
    static constexpr int pocetPoslednich = 5;
    const QStringList& posledniVypocty() const { return posledni_; }
    // Opens a saved calculation into a fresh window of its kind.
    void otevriVypocet(const QString& cesta);

    const QString& helpFile() const { return helpFile_; }
    QString textMsg() const;

    // The commands, as the menu, the buttons and the shortcuts run them.
    void mnuJednotlivyVypocet_Click();
    void mnuPostupnyVypocet_Click();
    void mnuHromadnyVypocet_Click();
    void mnuOtevritVypocet_Click();
    void mnuUlozitVypocet_Click();
    void mnuNastaveni_Click();
    void mnuTiskVypoctu_Click();
    void mnuVystavitFakturu_Click();
    void mnuKopirovat_Click();
    void mnuUpominka_Click();
    void mnuPredzalobniVyzva_Click();
    void mnuKalkulacka_Click();
    void mnuPoznamky_Click();
    void mnuObsah_Click();
    void mnuOProgramu_Click();
    void mnuNaseStranky_Click();
    void mnuVersionHistory_Click();
    void mnuKonecProgramu_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vyzva(kalvion::DruhVyzvy druh, const char* procedura);
    OtvirakVyzvy otevriVyzvu_;
    void MDIForm_Load();
    void SetHelpFile();
    void umistiOkno();
    void postavMenu();
    void postavTlacitka();
    QAction* akce(QMenu* menu, const char* jmeno, const char* text, const QKeySequence& zkratka, int tema,
                  void (frmMenu::*prikaz)());
    void obnovPovoleni();
    void cmdMenu_Click(int i);
    bool patriSem(const QWidget* w) const;
    void spolkni(QKeyEvent* ke);
    bool stiskniKlavesuPodokna(QWidget* w, const QKeyEvent* ke);
    // F1: the topic of the highlighted menu item, else of the window with the focus.
    int temaKontextu() const;
    void napovedaKontextu();
    // The open calculation windows, and the one the save command acts on.
    std::vector<ZakladVypoctu*> dokumenty() const;
    ZakladVypoctu* aktivniDokument() const;
    // The calculation window of a kind must give way: it asks about its changes; false for "Storno".
    bool pustVypocet(VypocetniOkno* okno);
    // A fresh window of that kind, the open ones that give way to it having asked first.
    ZakladVypoctu* oknoVypoctu(kalvion::dokument::Druh druh);
    void obnovPosledni();
    // The date and the time in the status line, as the clock has them now.
    void ukazCas();

    Aplikace& app_;
    QMdiArea* mdi_ = nullptr;
    QLabel* lblMSG_ = nullptr;
    QLabel* lblDatum_ = nullptr;
    QString helpFile_;
    // The batch calculation, while it is the calculation window activated last.
    HromadneOkno* aktivniHromadny() const { return hromadnyAktivni_ ? hromadny_ : nullptr; }
    void podoknoAktivovano(QMdiSubWindow* okno);

    std::array<QToolButton*, 7> cmdMenu_{};
    std::array<std::function<void()>, 5> otvirace_;
    std::array<QAction*, 5> akceOken_{};
    VypocetniOkno* jednotlivy_ = nullptr;
    VypocetniOkno* postupny_ = nullptr;
    HromadneOkno* hromadny_ = nullptr;
    bool hromadnyAktivni_ = false;
    bool zaviraSe_ = false;
    // Each opens once: asking again brings the open one to the front.
    QPointer<frmAbout> about_;
    QPointer<frmHistory> historie_;
    std::optional<QKeyCombination> spolknout_;
    QPointer<ZakladVypoctu> posledniDokument_;
    QStringList posledni_;
    std::array<QAction*, pocetPoslednich> akcePoslednich_{};
    std::unique_ptr<kalvion::TimerService> vlastniCasovace_;
    std::unique_ptr<UschovaPrace> uschova_;
};
