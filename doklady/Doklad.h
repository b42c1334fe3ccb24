// A document the creditor issues, as data: the penalty invoice of one calculation, of a
// progressive one, of a batch or of the statement of a debt. The printouts lay it out,
// the electronic invoice writes it; what it bills, its due date and its QR Platba text
// are decided here once. No Qt.
#pragma once

#include "Currency.h"
#include "Dates.h"
#include "HromadnaFaktura.h"
#include "ModPromenne.h"
#include "PodkladyFaktury.h"
#include "Regional.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The fields txtFaktura(0) to txtFaktura(14) of the invoice window: 0 the document's
// number, 1–6 the customer (name, street, town, postcode, IČO, DIČ), 7 the original
// invoice, 8–13 the supplier as shown, 14 the due days.
using PoleFaktury = std::array<std::string, 15>;

namespace doklad {

// The compensation of recovery costs a business may charge for each receivable
// (§ 1972 of the Civil Code, § 3 of nařízení vlády č. 351/2013 Sb.).
inline constexpr double nahradaNakladu = 1200;
// The largest amount a QR Platba carries: ten characters with the decimal point.
inline constexpr double nejvyssiQr = 9999999.99;
inline constexpr std::string_view qrNelze = "QR Platba nelze pro částku nad 9 999 999,99 Kč";

struct Strana {
    std::string nazev, ulice, obec, psc, ico, dic;
};

enum class Druh {
    Jednotliva, // one calculation of one debt
    Postupna,   // the progressive calculation with its payments
    Hromadna,   // a batch: one item per overdue invoice
};

// The rate of a receivable as it was computed.
struct Sazba {
    int druh = -1;            // the rate kind's position in the kind box (pozice), -1 for none
    float sazba = 0;          // in the kind's unit as shown; 0 under the half-year rule
    std::string jednotka;     // the kind's text as the calculation names it ("% ročně")
    bool poObdobich = false;  // the half-year repo rule: a rate per half-year, none for the whole
    std::string stanovena;    // the statutory kind: how the rate was fixed ("repo sazba ČNB … + 8 p.b.")
    std::string predpis;      // the statutory kind: the regulation
    // The statutory kind: how the rate was fixed and the regulation, in one text.
    std::string zaklad() const { return stanovena.empty() ? predpis : stanovena + ", " + predpis; }
};

// A payment of the progressive calculation as its table lists it.
struct Platba {
    std::string den;          // the date as the calculation shows it
    kalvion::Currency castka, zustatek;
    double urok = 0;          // the interest of the part paid
};

// One receivable whose late payment is billed.
struct Polozka {
    std::string cislo;                      // the original invoice's number
    kalvion::Currency castka;               // its amount
    kalvion::Date splatnost{};
    std::optional<kalvion::Date> zaplaceno; // nothing: still open
    long dny = 0;
    Sazba sazba;
    double urok = 0;                        // the interest billed
    // A statement whose payments paid some of the interest: the part paid, told beside
    // the interest still open that is billed.
    kalvion::Currency urokUhrazen;
    std::optional<kalvion::Currency> jistinaZbyva; // the principal still owed, as information only
    bool nahrada = false;                   // its compensation of recovery costs is billed
    // The statement of a debt that claimed the costs: what of them is still open, billed
    // in place of the compensation (nothing when the statement claims none).
    std::optional<double> nakladyZbyva;
    std::vector<Platba> platby;             // the progressive calculation's payments
};

struct Doklad {
    // An account is given, not blanks alone.
    bool uvedenUcet() const;

    Druh druh = Druh::Jednotliva;
    std::string cislo;                      // the document's number as typed
    std::optional<std::string> variabilniSymbol; // the number when it is 1 to 10 digits
    kalvion::Date vystaveno{}, splatnost{};
    Strana dodavatel, odberatel;
    std::string rejstrik;                   // the supplier's register line
    std::string textRadku;                  // the text of the interest line
    std::array<std::string, 3> dovetky;     // the footnotes
    std::vector<Polozka> polozky;
    // The statement of a debt under a § 1932 order: the order's line; empty otherwise.
    std::string zapocteni;
    kalvion::Date keDni{};                  // the day the interest of the open receivables is counted to
    double urok = 0;                        // the interest billed, all items
    int nahrad = 0;                         // the compensations billed
    double nahrada = 0;                     // their sum
    double celkem = 0;                      // to pay: the interest, the compensations, the costs open
    bool sNahradou = false;                 // the compensation was asked for (its lines print)
    std::string ucet;                       // the supplier's account as given; empty when none
    std::optional<std::string> iban;        // the account as IBAN, when it is one
    std::optional<std::string> qrPlatba;    // the QR Platba text; nothing when it cannot be given
    bool nadQr = false;                     // the total is beyond a QR Platba
};

// The supplier, the footnotes and the account from the settings (their first-run texts
// count as empty); the number, the
// customer and the due days from the invoice window's fields.
struct Zadani {
    const ModPromenne& mp;
    const PoleFaktury& pole;
    kalvion::Date dnes{};
    const kalvion::RegionalSettings& rs;
    bool sNahradou = false;
    bool spotrebitel = false; // the customer is a consumer, who owes no compensation
};

// The invoice of the calculation the window completed (single or progressive, by mp).
Doklad zVypoctu(const Zadani& z, const PodkladyFaktury& podklady);
// The invoice of a batch.
Doklad zHromadneho(const Zadani& z, const PodkladyHromadneFaktury& podklady);

// The QR Platba text of an invoice: to the account (a Czech account or an IBAN), the
// amount, the due date, the document's number and the original invoice's; nothing
// when the account is neither form or the amount cannot be paid by it.
std::optional<std::string> qrPlatba(const std::string& ucet, double castka, kalvion::Date splatnost,
                                    const std::string& cislo, const std::string& puvodni);
// The same with a message of its own (a reminder's) in place of the invoice's.
std::optional<std::string> qrPlatbaSeZpravou(const std::string& ucet, double castka, kalvion::Date splatnost,
                                             const std::string& cislo, std::string_view zprava);

// The line of the compensations billed: one receivable's, or the count of 1 200 Kč each;
// costs a statement's payments have partly paid say that the rest is billed.
std::string popisNahrady(const Doklad& d);

// The supplier, the creditor of every document, as the settings give it.
Strana dodavatel(const ModPromenne& mp);
// An account is given: not empty, not the first-run text in its place.
bool uvedenUcet(std::string_view ucet);

} // namespace doklad
