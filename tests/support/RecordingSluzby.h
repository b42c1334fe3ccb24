// The services as the window tests use them: answers as told, keeps what it was asked.
#pragma once

#include "Nastaveni.h"
#include "Sluzby.h"

#include <QStringList>

#include <map>
#include <vector>

struct Zprava {
    std::string text;
    kalvion::Ikona ikona;
};

class RecordingSluzby : public Sluzby {
public:
    void zprava(const std::string& text, kalvion::Ikona ikona) override { zpravy.push_back({text, ikona}); }
    std::optional<int> dialogTisku(const QString& nazevPdf) override {
        ++dialogu;
        navrhyPdf << nazevPdf;
        return odpovedDialogu;
    }
    void tiskni(const TiskovyDokument& d) override { tisky.push_back(d); }
    std::optional<QString> dialogSouboru(bool ulozit, const QString& navrh, const QString&) override {
        dialogySouboru.push_back({ulozit, navrh});
        return odpovedSouboru;
    }
    void doSchranky(const QString& text) override {
        schranka = text;
        ++zapisuDoSchranky;
    }
    bool napoveda(const QString& soubor, int tema) override {
        napovedy.push_back({soubor, tema});
        return napovedaJde;
    }
    void zavriNapovedu() override { ++zavreniNapovedy; }
    void pripravNapovedu(const QString& soubor) override { pripraveneNapovedy << soubor; }
    bool otevriAdresu(const QString& a) override {
        adresy << a;
        return true;
    }
    bool spustProgram(Program p) override {
        programy.push_back(p);
        return programyJsou;
    }
    std::optional<QString> jmenoUzivatele() override { return uzivatel; }
    std::optional<QString> vyberSouboru(const QString& titulek, const QString& filtr) override {
        vyberySouboru.push_back({titulek, filtr});
        return vybranySoubor;
    }
    bool potvrzeniZmen(const QString& text) override {
        potvrzeni << text;
        return potvrdit;
    }
    Odpoved otazka(const QString& text, bool storno) override {
        otazky.push_back({text, storno});
        if (odpovedi.empty()) return Odpoved::Ne;
        const Odpoved o = odpovedi.front();
        odpovedi.erase(odpovedi.begin());
        return o;
    }
    QDate dnes() override { return dnesek; }
    QTime ted() override { return cas; }

    std::vector<Zprava> zpravy;
    std::optional<int> odpovedDialogu = 1; // nothing = the user cancels
    int dialogu = 0;
    QStringList navrhyPdf; // the PDF names the dialog proposed
    std::vector<TiskovyDokument> tisky;
    std::vector<std::pair<bool, QString>> dialogySouboru;
    std::optional<QString> odpovedSouboru; // nothing = the user cancels
    QString schranka;
    int zapisuDoSchranky = 0;
    std::vector<std::pair<QString, int>> napovedy;
    bool napovedaJde = true;
    int zavreniNapovedy = 0;
    QStringList pripraveneNapovedy;
    QStringList adresy;
    std::vector<Program> programy;
    bool programyJsou = true;
    std::optional<QString> uzivatel = QStringLiteral("jana");
    std::vector<std::pair<QString, QString>> vyberySouboru; // title and filter of each file dialog
    std::optional<QString> vybranySoubor;                  // nothing = the user cancels
    QStringList potvrzeni;                                 // the text of each confirmation
    bool potvrdit = true;                                  // "Použít"
    struct Otazka {
        QString text;
        bool storno; // "Storno" offered
        bool operator==(const Otazka&) const = default;
    };
    std::vector<Otazka> otazky;
    std::vector<Odpoved> odpovedi; // the answers in turn; "Ne" when none is left
    QDate dnesek{2026, 3, 15};
    QTime cas{9, 30, 5};
};

// A settings store in memory that keeps the order of its writes.
class PametoveUloziste : public UlozisteNastaveni {
public:
    QString cti(const QString& k, const QString& v = {}) override {
        auto it = hodnoty.find(k);
        return it == hodnoty.end() ? v : it->second;
    }
    void zapisNaraz(const Hodnoty& h) override {
        QStringList klice;
        for (const auto& [k, v] : h) {
            hodnoty[k] = v;
            klice << k;
        }
        poradi << klice;
        zapisy.push_back(klice);
    }
    std::map<QString, QString> hodnoty;
    QStringList poradi;               // every key written, in order
    std::vector<QStringList> zapisy;  // the keys of each write
};
