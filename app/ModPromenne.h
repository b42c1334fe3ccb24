// The program-wide variables through which the windows exchange the inputs and
// results of a calculation, the window flags and the settings cache.
#pragma once

#include "Currency.h"
#include "Dates.h"
#include "ZakonnaSazba.h"

#include <cstdint>
#include <string>

struct ModPromenne {
    // Calculation inputs and results
    kalvion::Date datSplatnost{};
    kalvion::Date datZaplaceni{};
    std::int32_t lngPocetDnu = 0;
    kalvion::Currency curDluh;
    float sngSazba = 0;
    std::string strDruhSazby;
    double dblPenale = 0;
    kalvion::Currency curPenaleDluh;
    kalvion::Currency curUrokCelkem;
    float sngPrvniSazba = 0;
    std::string strRadek;
    // The statutory rate of the last calculation of the kind "Zákonný úrok z prodlení",
    // which its report, printouts and invoice state with the regulation.
    kalvion::ZakonnaSazba zakonnaSazba;

    // "Nový výpočet" and closing a calculation window start from zero.
    void vynulujVypocet() {
        sngSazba = 0;
        lngPocetDnu = 0;
        curDluh = kalvion::Currency();
        dblPenale = 0;
        curPenaleDluh = kalvion::Currency();
        zakonnaSazba = {};
    }

    // Window and workflow flags
    bool blnVypocteno = false;
    bool blnJednotlivy = false;
    bool blnOtevrenJednotlivy = false;
    bool blnOtevrenPostupny = false;
    bool blnZmenaNastaveni = false;

    // Settings cache, read once at start-up
    std::string varZaokrouhlit;
    std::string strNazev, strUlice, strPSC, strObec, strICO, strDIC, strBanka, strRejstrik;
    std::string strTextRadku, strDovetek0, strDovetek1, strDovetek2;
    std::string strTextUpominky; // the creditor's words of a reminder
};

namespace nastaveni {
// The bank account's first-run text: the user has not given an account yet.
inline const char* const vychoziBanka = "Číslo účtu a kód banky";
// The other first-run texts of the company data: no data given yet either.
inline const char* const vychoziNazev = "Název vaší firmy";
inline const char* const vychoziUlice = "Sídlo vaší firmy";
inline const char* const vychoziPSC = "PSC";
inline const char* const vychoziObec = "Obec";
inline const char* const vychoziICO = "ICO";
inline const char* const vychoziDIC = "DIC";
inline const char* const vychoziRejstrik = "Dodavatel je zapsán...";
inline const char* const vychoziDovetky[3] = {"Zde můžete zadat libovolný text", "například slogan Vaší firmy apod.",
                                              "Tento text bude vytištěn na faktuře"};
} // namespace nastaveni
