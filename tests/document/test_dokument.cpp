/*
 * Checks how a calculation document is written to text and read back. Three builders supply a
 * document of each kind, single, gradual and bulk, and the tests pass them through zapis and cti,
 * comparing both the resulting objects and the text. Other cases pin down the exact JSON of one
 * document, the message for each refused input, and the conversion of numbers between the user's
 * separators and the file's decimal point. The builders return a fresh object on each call, so a
 * test can change its copy without affecting the others.
 */
#include "Dokument.h"

#include <gtest/gtest.h>

using namespace kalvion;
using namespace kalvion::dokument;

namespace {

// These values reappear literally in the expected JSON below, so a change here needs the same
// change there.
Dokument jednotlivy() {
    Dokument d;
    d.zadani = Jednotlivy{"2022-03-15", "2024-02-10", "100000.5", {5, ""}, ""};
    d.faktura = {"PF-2026/1", "FV-2022-017", "14", "Odběratel a.s.", "Hlavní 1", "Brno", "602 00", "12345678",
                 "CZ12345678", true};
    d.vysledek = {{"dny", "697"}, {"urok", "22437.78"}};
    d.ulozeno = "2026-03-15T09:30:05";
    return d;
}

Dokument postupny() {
    Dokument d;
    // The first list holds finished payments. The pair after it is one still being entered, with a
    // date but no amount, which has to survive the round trip although a listed payment without an
    // amount is refused.
    d.zadani = Postupny{"10000", "2005-03-01", {-1, "částka Kč denně"}, "2.5",
                        {{"4000", "2005-03-31"}, {"1000.25", "2005-04-30"}}, {"", "2005-05-31"}, "1932", true, "2005-06-30"};
    d.soubor = "/home/jana/dluhy/novak.kalvion";
    return d;
}

Dokument hromadny() {
    Dokument d;
    // Rows keep what was typed: amounts with blanks and a decimal comma, dates in either form, an
    // empty payment date. The quotes in the second number make the writer escape them.
    d.zadani = Hromadny{{{"FV-1", "100 000", "15.3.2022", "10.2.2024", "6", ""},
                         {"FV \"2\"", "25 000,50", "2023-06-30", "", "1", "8,5"}}};
    d.vysledek = {{"urok", "27056.89"}};
    return d;
}

} // namespace

TEST(Dokument, EachCalculationComesBackAsItWasWritten) {
    // Covers the gradual calculation with no payment half entered, so both states of that field
    // are read back.
    Dokument bezRozepsane = postupny();
    std::get<Postupny>(bezRozepsane.zadani).rozepsana = {};
    for (const Dokument& d : {jednotlivy(), postupny(), hromadny(), bezRozepsane}) {
        const std::string text = zapis(d);
        EXPECT_EQ(cti(text), d) << text;
        // Comparing the text as well shows a loss in a written field that operator== might not
        // look at.
        EXPECT_EQ(zapis(cti(text)), text);
    }
}

TEST(Dokument, TheFileIsJsonWithItsFormatVersionInputsInvoiceAndFigures) {
    // Key order, indentation and the final newline are all part of the comparison. Amounts are
    // strings, while the kind of rate is a bare number.
    EXPECT_EQ(zapis(jednotlivy()), R"({
  "format": "kalvion-vypocet",
  "verze": 1,
  "vypocet": "jednotlivy",
  "ulozeno": "2026-03-15T09:30:05",
  "zadani": {
    "splatnost": "2022-03-15",
    "zaplaceni": "2024-02-10",
    "castka": "100000.5",
    "druhSazby": 5,
    "sazba": ""
  },
  "faktura": {
    "cislo": "PF-2026/1",
    "puvodni": "FV-2022-017",
    "splatnostDnu": "14",
    "nazev": "Odběratel a.s.",
    "ulice": "Hlavní 1",
    "obec": "Brno",
    "psc": "602 00",
    "ico": "12345678",
    "dic": "CZ12345678",
    "nahrada": true
  },
  "vysledek": {
    "dny": "697",
    "urok": "22437.78"
  }
}
)");
}

// A consumer as the customer goes into the file and back; a file without it is of a business.
TEST(Dokument, TheConsumerCustomerIsKeptWithTheInvoice) {
    Dokument d = hromadny();
    d.faktura.spotrebitel = true;
    const std::string text = zapis(d);
    EXPECT_NE(text.find("\"spotrebitel\": true"), std::string::npos) << text;
    EXPECT_EQ(cti(text), d);
    // The flag alone must make two documents count as different work.
    EXPECT_FALSE(stejnaPrace(d, hromadny()));
    // The key is left out when the flag is false, and the next line checks that its absence reads
    // as false.
    EXPECT_EQ(zapis(hromadny()).find("spotrebitel"), std::string::npos);
    EXPECT_FALSE(cti(zapis(jednotlivy())).faktura.spotrebitel);
}

TEST(Dokument, WhatIsNoCalculationOfThisProgramIsRefusedWithItsReason) {
    // Left open after the "vypocet" key, so each case appends the kind, the remaining members and
    // the closing brace.
    const std::string hlava = R"({"format":"kalvion-vypocet","verze":1,"vypocet":)";
    const std::pair<std::string, std::string> pripady[] = {
        {"", "Soubor není výpočet programu Kalvion (chyba na bajtu 1)"},
        {"{\"format\":\"kalvion-vypocet\",", "Soubor není výpočet programu Kalvion (chyba na bajtu 29)"},
        {"[1,2]", "Soubor není výpočet programu Kalvion"},
        {"7e885", "Soubor není výpočet programu Kalvion"},
        {R"({"castka":"100"})", "Soubor není výpočet programu Kalvion"},
        {R"({"format":"kalvion-vypocet"})", "Soubor nemá platnou verzi formátu"},
        {R"({"format":"kalvion-vypocet","verze":"1"})", "Soubor nemá platnou verzi formátu"},
        {R"({"format":"kalvion-vypocet","verze":2,"vypocet":"jednotlivy","zadani":{}})",
         "Výpočet je uložen novější verzí programu (formát 2), tato verze zná formát 1"},
        {hlava + R"("jednotlivy"})", "Pole zadani: chybí"},
        {hlava + R"("mesicni","zadani":{}})", "Pole vypocet: neznámý druh výpočtu"},
        {hlava + R"("jednotlivy","zadani":{"splatnost":"2022-02-30","zaplaceni":"2024-02-10"}})",
         "Pole splatnost: není datum"},
        {hlava + R"("jednotlivy","zadani":{"splatnost":"1989-12-31","zaplaceni":"2024-02-10"}})",
         "Pole splatnost: není datum"},
        {hlava + R"("jednotlivy","zadani":{"splatnost":"2022-03-15","zaplaceni":"2024-02-10","castka":"1 500,75"}})",
         "Pole castka: není číslo"},
        {hlava + R"("jednotlivy","zadani":{"splatnost":"2022-03-15","zaplaceni":"2024-02-10","castka":1500}})",
         "Pole castka: má být text"},
        {hlava + R"("jednotlivy","zadani":{"splatnost":"2022-03-15","zaplaceni":"2024-02-10","druhSazby":9}})",
         "Pole druhSazby: není druh sazby"},
        {hlava + R"("postupny","zadani":{"splatnost":"2005-03-01","uhrady":[{"datum":"2005-03-31"}]}})",
         "Pole castka: úhrada bez částky"},
        {hlava + R"("postupny","zadani":{"splatnost":"2005-03-01","uhrady":{}}})", "Pole uhrady: má být seznam"},
        {hlava + R"("hromadny","zadani":{"radky":[{"cislo":"FV\n1"}]}})", "Pole cislo: obsahuje neplatný znak"},
        {hlava + R"("hromadny","zadani":{"radky":[{"cislo":"FV\u00001"}]}})", "Pole cislo: obsahuje neplatný znak"},
        {hlava + R"("hromadny","zadani":{"radky":[7]}})", "Pole radky: má být seznam objektů"},
        {hlava + R"("hromadny","zadani":{},"faktura":{"nazev":"A\u202eB","nahrada":1}})",
         "Pole nahrada: má být true nebo false"},
        {hlava + R"("hromadny","zadani":{},"faktura":{"spotrebitel":"ano"}})", "Pole spotrebitel: má být true nebo false"},
        {hlava + R"("hromadny","zadani":{},"ulozeno":"2026-03-15 09:30"})", "Pole ulozeno: není čas"},
        {hlava + "\"hromadny\",\"zadani\":{\"radky\":[{\"cislo\":\"\xC8\"}]}}",
         "Soubor není výpočet programu Kalvion (chyba na bajtu 90)"},
    };
    for (const auto& [text, duvod] : pripady) {
        try {
            cti(text);
            // Without this a text that cti accepts would pass unnoticed, since the comparison runs
            // only in the handler.
            ADD_FAILURE() << "read: " << text;
        } catch (const Chyba& e) {
            EXPECT_EQ(e.what(), duvod) << text;
        }
    }
}

TEST(Dokument, NumbersGoIntoTheFileWithoutTheUsersSeparatorsAndBackInHisForm) {
    const auto cz = RegionalSettings::czech(), en = RegionalSettings::english();
    struct Pripad {
        // A reference, so cz and en must outlive the table.
        const RegionalSettings& rs;
        std::string vOkne, vSouboru, zpet;
    };
    // Grouping is dropped for good: "1 500,75" is stored as "1500.75" and returns as "1500,75".
    // Text that is no number is stored empty. The 922 337 203 685 477,58 case needs its digits
    // kept exactly, as a double of that size moves in steps of 0.125 and could not hold the ,58.
    const Pripad pripady[] = {
        {cz, "1 500,75", "1500.75", "1500,75"},
        {cz, "922\u00A0337\u00A0203\u00A0685\u00A0477,58", "922337203685477.58", "922337203685477,58"},
        {cz, "8,5", "8.5", "8,5"},
        {cz, "1,5E-3", "1.5E-3", "1,5E-3"},
        {cz, " -12 ", "-12", "-12"},
        {cz, "abc", "", ""},
        {cz, "", "", ""},
        {en, "1,500.75", "1500.75", "1500.75"},
        {en, ".5", ".5", ".5"},
    };
    for (const auto& c : pripady) {
        EXPECT_EQ(cisloDoSouboru(c.vOkne, c.rs), c.vSouboru) << c.vOkne;
        EXPECT_EQ(cisloZeSouboru(c.vSouboru, c.rs), c.zpet) << c.vOkne;
    }
    // Both overloads give two decimals with a point. The raw value counts ten-thousandths of a
    // crown, so 12345 is 1.2345 and is written as 1.23.
    EXPECT_EQ(halere(22437.675), "22437.68");
    EXPECT_EQ(halere(Currency::fromRaw(12345)), "1.23");
}
