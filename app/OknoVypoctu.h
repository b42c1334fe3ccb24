// What the calculation windows share. Every one of them, the batch window's too: the row
// of buttons with help and closing, the deferred print step, the trap of the standard
// error message, and leaving the main window when it closes. The single and progressive
// windows besides: the rate-kind box, the date fields and the rate input as the
// calculation reads them, printing and the invoice, both engines and the deferred
// steps, and opening as one of the two calculation windows of the main window.
#pragma once

#include "Aplikace.h"
#include "Dokument.h"
#include "HlavniOkno.h"
#include "PocitejCNB.h"
#include "PocitejRepo.h"
#include "PrintSurface.h"
#include "SazbaDruhu.h"
#include "Timer.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Napovedy;
class QComboBox;
class PoleDatumu;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct TlacitkaVypoctu;
class QBoxLayout;

// A calculation window in the main window's area with the shared row of buttons.
class ZakladVypoctu : public QWidget, public virtual VypocetniOkno, public SledujeNastaveni {
    Q_OBJECT

public:
    ~ZakladVypoctu() override;

    // The buttons' commands.
    virtual void cmdNovy_Click() = 0;
    virtual void cmdTiskVyp_Click() = 0;
    virtual void cmdTiskFa_Click() = 0;

    // VypocetniOkno
    void spustTiskVypoctu() override;
    void zavri() override;
    kalvion::dokument::Faktura fakturaVypoctu() const override { return faktura_; }
    void zmenFakturuVypoctu(const kalvion::dokument::Faktura& f) override;

    // The calculation as its file keeps it: the inputs, the invoice fields, the figures
    // they give and the time now.
    kalvion::dokument::Dokument dokument();
    kalvion::dokument::Druh druhVypoctu() const { return druh_; }
    // Puts a saved calculation into the window just opened for it and computes it; the
    // status line then tells whether the figures are the stored ones. Kept work
    // (obnoveno) counts as unsaved until it is saved.
    void otevriDokument(const kalvion::dokument::Dokument& d, const QString& soubor, bool obnoveno);
    // The file the calculation was saved into or opened from; empty for none.
    const QString& soubor() const { return soubor_; }
    // The work differs from what was saved or opened last, or from the window as it opened.
    bool zmeneno();
    // "Uložit výpočet": into its file, else into one the user picks. False when not saved.
    bool uloz();
    // Before the window closes: "Uložit změny výpočtu?" while it is changed. False for
    // "Storno" or a save that did not happen: the window stays open.
    bool pustZmeny();
    // The program ends with the work kept in its copy for the next start: the window
    // closes without asking, and the copy stays.
    void ponechUschovu(bool ano = true) { uschovano_ = ano; }

    // The notice line under the result: why there is no result, a refused rate or date,
    // what an import or export did. It stays until the next change clears it.
    QString oznameni() const;
    void oznam(const QString& text);
    void zrusOznameni() { oznam(QString()); }
    // The status line and the notice line at once.
    void ohlas(const QString& text);

signals:
    // What the invoice takes from the calculation changes: a payment, a statement made or
    // gone. Told while the calculation is under way: read its figures on the next turn.
    void vypocetZmenen();

protected:
    // modul names the window (its object name) in the standard error message.
    ZakladVypoctu(Aplikace& app, HlavniOkno& hlavni, const char* modul, kalvion::dokument::Druh druh);

    // The window's part of its document: the inputs and the figures they give.
    virtual kalvion::dokument::Dokument zadani() = 0;
    // Types the saved inputs into the window's boxes as the user would, the calculation
    // running after each; hotovo runs once the figures are there.
    virtual void vlozZadani(const kalvion::dokument::Dokument& d, std::function<void()> hotovo) = 0;
    // The same work as d (inputs and invoice fields); a large table compares in place.
    virtual bool stejnaPrace(const kalvion::dokument::Dokument& d);
    void showEvent(QShowEvent* e) override;

    // A handler with the trap of the standard error message under its procedure's name.
    template <class Telo>
    auto trap(const char* procedura, Telo telo) {
        return [this, procedura, telo] { kalvion::zachytChyby(app_.sluzby, procedura, modul_, telo); };
    }

    void tlacitka(QBoxLayout* rada, int temaNapovedy); // the button row, connected
    // The notice line, made by the window where it lays out its result.
    QLabel* radekOznameni(QWidget* rodic);
    // The messages of the window's calculation: a box and the notice line, or only the
    // notice line while a field is being typed, so that no box takes the next keys.
    kalvion::Hlaseni& hlaseniOkna();
    bool piseSe() const { return psani_ > 0; } // a typed change is under way
    // A change by the user: a field typed (pise) or a command. The notices of the last
    // change go (not those of a change the handler itself makes on the way); what this
    // one has to say gathers in the notice line, for a typed field there alone.
    class ZmenaPole {
    public:
        explicit ZmenaPole(ZakladVypoctu& okno, bool pise = true);
        ~ZmenaPole();
        ZmenaPole(const ZmenaPole&) = delete;
        ZmenaPole& operator=(const ZmenaPole&) = delete;

    private:
        ZakladVypoctu& okno_;
        const bool pise_;
    };
    // A handler of a typed field under its procedure's name: the trap, and the change above.
    template <class Telo>
    auto priPsani(const char* procedura, Telo telo) {
        return [this, procedura, telo] {
            const ZmenaPole zmena(*this);
            kalvion::zachytChyby(hlaseniOkna(), procedura, modul_, telo);
        };
    }
    // A question before a step that throws work away; true for "Ano".
    bool potvrd(const QString& otazka);
    void napovedyTlacitek(Napovedy& napovedy) const;
    // The window's timers, children of the window.
    kalvion::TimerService& casovace() { return *casovace_; }
    // "Nový výpočet" may begin: a window whose work it throws away asks first.
    virtual bool novyPovolen() { return true; }
    // Form_Unload's steps of the window, the print step already stopped.
    virtual void priZavreni() {}

    void closeEvent(QCloseEvent* e) override;

    Aplikace& app_;
    HlavniOkno& hlavni_;
    std::unique_ptr<TlacitkaVypoctu> tlacitka_;
    const char* const modul_;
    QWidget* prvniPole_ = nullptr; // the first field of the tab order

private:
    class HlaseniOkna;
    friend class ZmenaPole;
    kalvion::dokument::Dokument zadaniSFakturou();
    void prvniPoleDostaneFokus();
    void sledujZmeny();
    void ukazTitulek();
    void ohlasVysledek(const kalvion::dokument::Dokument& ulozeny);

    std::unique_ptr<kalvion::TimerService> casovace_;
    std::unique_ptr<kalvion::OneShotTimer> tmrTiskVypoctu_;
    // A burst of changes (a pasted table, a loaded calculation) is compared once.
    std::unique_ptr<kalvion::OneShotTimer> tmrZmena_;
    bool zavreno_ = false;
    const kalvion::dokument::Druh druh_;
    QString soubor_, titulek_;
    kalvion::dokument::Dokument zaklad_; // the work saved or opened last, or as the window opened
    kalvion::dokument::Faktura faktura_;
    bool sledovano_ = false, obnoveno_ = false, zahodit_ = false, uschovano_ = false;
    std::vector<QMetaObject::Connection> sledovani_;
    QLabel* lblOznameni_ = nullptr;
    std::unique_ptr<HlaseniOkna> hlaseni_;
    int psani_ = 0; // typed changes under way
    int zmeny_ = 0; // changes by the user under way, typed ones and commands
    bool prvniFokus_ = false;
};

class OknoVypoctu : public ZakladVypoctu, public virtual OknoSazby, public kalvion::RepoOznameni {
    Q_OBJECT

public:
    ~OknoVypoctu() override;

    void cmdTiskVyp_Click() override;
    void cmdTiskFa_Click() override;
    void setOtvirakFaktury(std::function<void()> f) { otevriFakturu_ = std::move(f); }
    kalvion::frmPocitejRepo* repoEngine() { return repo_.get(); }

    // VypocetniOkno
    QString textReportu() const override;

    // SledujeNastaveni: both engines read their rate files again, then the calculation
    // is computed again from its inputs.
    void prevezmiNastaveni() override;

    // OknoSazby
    std::optional<kalvion::Date> splatnost() override;
    std::optional<kalvion::Date> zaplaceni() override;
    std::string druhText() override;
    int druhIndex() override;
    void zvolDruh(int index) override;
    std::string sazba() override;
    void zobrazSazbu(const std::string& text) override;
    void zobrazStav(const std::string& text) override;
    bool vybiraDruh() override { return prochazi_; }

    // RepoOznameni
    void spustTmrRepo(bool jednotlivy) override;

protected:
    // jednotlivy: the single calculation's window, else the progressive one's; modul
    // names the window in the standard error message.
    OknoVypoctu(Aplikace& app, HlavniOkno& hlavni, bool jednotlivy, const char* modul);

    // The calculation's part of the window.
    virtual Vypocet& vypocetOkna() = 0;
    virtual void vytiskni(PrintSurface& p) = 0; // the calculation's printout, font and copies set
    // The entry already chosen is chosen again (its text typed over): the window may run
    // its handling of a changed kind once more.
    virtual void druhZvolenZnovu() {}
    // The kind list was browsed with the arrow keys and the choice is made now (Enter,
    // the focus gone, a click): what waited for the choice follows.
    virtual void druhVybran() {}
    // The rate files or the rounding changed: the figures shown are computed again from
    // the inputs as they stand, nothing of them lost.
    virtual void prepoctiVypocet() {}

    // The parts, made by the window as it lays itself out.
    PoleDatumu* datum(const char* jmeno, QWidget* rodic);        // dtpSplatnost_ / dtpZaplaceni_ by name, or another
    QComboBox* druhySazby(QWidget* rodic);                       // cboDruhSazby_
    QLabel* popisek(const char* predpona, int i, QWidget* rodic); // "lblPopis(3)"
    void poradiTabulatoru(std::initializer_list<QWidget*> poradi);
    // The amount and rate inputs: either decimal key types the separator, Enter runs
    // naEnter. True when the key was taken.
    bool ciselnaKlavesa(QLineEdit* pole, const QKeyEvent* klavesa, const char* procedura,
                        const std::function<void()>& naEnter);

    // An amount box's text in the form the calculation reads, a pasted "100 000,00 Kč"
    // included; any other text as it stands.
    std::string castkaVPoli(const QLineEdit* pole) const;
    // A repo request is under way: the engine's step or the window's tmrRepo is armed.
    bool repoCeka() const;
    // Runs dal once the window's tmrRepo step has finished the pending request.
    void poRepo(std::function<void()> dal) { poRepo_ = std::move(dal); }
    // The kind box as a saved calculation gives it and as the file keeps it.
    void vlozDruh(const kalvion::dokument::DruhSazby& d);
    kalvion::dokument::DruhSazby druhSazbyDokumentu();
    // The rate input as the file keeps it: empty for the kinds whose rate comes from the files.
    std::string sazbaDokumentu();
    // The window's debt with its payments stated on keDni, its kind and rate as the boxes
    // hold them, on the engines' rate tables; its number is the invoice's original one.
    kalvion::PohledavkaVyzvy vyuctujDluhOkna(kalvion::Currency castka, std::vector<kalvion::Uhrada> uhrady,
                                             kalvion::Date keDni, bool naklady,
                                             kalvion::Zapocteni zapocteni = kalvion::Zapocteni::NaJistinu);

    // Form_Load's shared steps: announces the window and closes the other calculation
    // window; captions; the kind box filled; both engines created and loaded.
    void prihlas(const QString& titulek);
    void popisky(const char* predpona, std::span<const char* const> texty);
    void vytvorStroje();

    void priZavreni() override;

    PoleDatumu* dtpSplatnost_ = nullptr;
    PoleDatumu* dtpZaplaceni_ = nullptr;
    QComboBox* cboDruhSazby_ = nullptr;
    QLineEdit* sazba_ = nullptr; // the rate input
    std::string report_; // the report as its box holds it, CR LF and TABs included

private:
    class FiltrDruhu;
    void prochazeni(bool prochazi);

    bool jednotlivy_;
    bool prochazi_ = false;
    QObject* filtrDruhu_ = nullptr;
    std::unique_ptr<kalvion::OneShotTimer> tmrRepo_;
    std::unique_ptr<kalvion::frmPocitejCNB> cnb_;
    std::unique_ptr<kalvion::frmPocitejRepo> repo_;
    std::function<void()> otevriFakturu_;
    std::function<void()> poRepo_;
};
