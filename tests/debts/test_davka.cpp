// Whole tables: the columns of the output, the figures, and every row that cannot be computed.
#include "DavkaSupport.h"

#include <gtest/gtest.h>

using namespace kalvion;
using namespace kalvion::davka;
using kalvion::test::spust;

namespace {
const std::string hlavicka = "castka;splatnost;zaplaceno;druh;sazba;oznaceni\n";
const std::string vystupniHlavicka = "castka;splatnost;zaplaceno;druh;oznaceni;dny;sazba;urok;celkem;zaklad;chyba\r\n";

// The result columns (dny … chyba) of the output's second line.
std::string vysledek(const std::string& radek, VolbyVypoctu volby = {}) {
    const std::string out = spust(hlavicka + radek + "\n", volby).vystup;
    std::string r = out.substr(out.find("\r\n") + 2);
    r = r.substr(0, r.find("\r\n"));
    // after the five input columns
    std::size_t i = 0;
    for (int k = 0; k < 5; ++k) i = r.find(';', i) + 1;
    return r.substr(i);
}
} // namespace

TEST(Davka, TheStatutoryRateOfTheExampleToTheHaler) {
    EXPECT_EQ(vysledek("100 000;15.3.2022;10.2.2024;;;FV-1"),
              "697;11,75;22437,67;122437,67;repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b., nařízení vlády č. 351/2013 Sb.;");
    VolbyVypoctu halere;
    halere.zaokrouhleni = "halere";
    EXPECT_EQ(vysledek("100 000;15.3.2022;10.2.2024;6;;", halere).substr(0, 27), "697;11,75;22437,70;122437,7");
    VolbyVypoctu koruny;
    koruny.zaokrouhleni = "koruny";
    EXPECT_EQ(vysledek("100 000;15.3.2022;10.2.2024;6;;", koruny).substr(0, 27), "697;11,75;22438,00;122438,0");
}

TEST(Davka, EachRuleOfTheStatutoryRate) {
    struct Pripad {
        std::string radek, vysledek;
    };
    const Pripad pripady[] = {
        // 2 × the discount rate of the first day of the delay
        {"10 000;22.12.1998;21.1.1999;;;", "30;15;123,29;10123,29;2 × diskontní sazba ČNB 7,5 % k 23.12.1998, "
                                           "nařízení vlády č. 142/1994 Sb.;"},
        // the half-year rule: 64 days, 9,5 %, 166,58 Kč
        {"10 000;27.4.2005;30.6.2005;;;", "64;;166,58;10166,58;nařízení vlády č. 142/1994 Sb. ve znění nařízení "
                                          "vlády č. 163/2005 Sb.;"},
        {"10 000;30.6.2010;30.7.2010;;;", "30;7,75;63,70;10063,70;repo sazba ČNB 0,75 % k 1.7.2010 + 7 p.b., nařízení "
                                          "vlády č. 142/1994 Sb. ve znění nařízení vlády č. 33/2010 Sb.;"},
        {"10 000;30.6.2013;30.7.2013;;;", "30;8,05;66,16;10066,16;repo sazba ČNB 0,05 % k 1.7.2013 + 8 p.b., "
                                          "nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. 180/2013 Sb.;"},
    };
    for (const auto& p : pripady) EXPECT_EQ(vysledek(p.radek), p.vysledek) << p.radek;
}

TEST(Davka, KindsZeroToFiveAsTheSingleCalculationComputesThem) {
    struct Pripad {
        std::string radek, vysledek;
    };
    const Pripad pripady[] = {
        {"10 000;1.3.2005;31.3.2005;1;8,5;", "30;8,5;69,86;10069,86;;"},
        // sazba is the annual rate in percent whatever the kind's unit
        {"1 000;1.3.2005;11.3.2005;0;0.05;", "10;18,25;5,00;1005,00;;"},
        {"1 000;1.3.2005;11.3.2005;2;1;", "10;36,5;10,00;1010,00;;"},
        {"1 000;1.3.2005;11.3.2005;‰ ročně;365;", "10;36,5;10,00;1010,00;;"},
        {"10 000;23.12.1998;22.1.1999;Dle Diskontní sazby ČNB;;", "30;15;123,29;10123,29;;"},
        // 9,5 % for 51 days and 8,75 % for 51 days: 132,7397 + 122,2603
        {"10 000;10.5.2005;20.8.2005;5;;", "102;;255,00;10255,00;;"},
        // the repo kind for a due date before 28 April 2005 becomes the discount kind, as in the window
        {"10 000;23.12.1998;22.1.1999;5;;", "30;15;123,29;10123,29;;"},
        // and the discount kind from that day on becomes the repo kind
        {"10 000;10.5.2005;20.8.2005;4;;", "102;;255,00;10255,00;;"},
        // the same due date paid a month later: 8,75 % for 82 days (132,7397 + 196,5753)
        {"10 000;10.5.2005;20.9.2005;5;;", "133;;329,32;10329,32;;"},
        // a half haléř of the debt with its interest (182,505) goes up, as in the windows
        {"182,5;1.1.2020;2.1.2020;1;1;", "1;1;0,01;182,51;;"},
        // an invoice paid on or before its due date bears no interest, whatever its kind
        {"100;15.3.2022;15.3.2022;;;", "0;;0,00;100,00;;"},
        {"100;15.3.2022;1.3.2022;1;8,5;", "0;;0,00;100,00;;"},
        {"100;15.3.2022;1.3.2022;5;;", "0;;0,00;100,00;;"},
        // dots grouping the thousands before a decimal comma, and a decimal point
        {"1.234,50;1.3.2005;31.3.2005;1;8,5;", "30;8,5;8,62;1243,12;;"},
        {"12.25;1.3.2005;31.3.2005;0;1;", "30;365;3,68;15,93;;"},
        {"1.5;1.3.2005;31.3.2005;0;1;", "30;365;0,45;1,95;;"},
    };
    for (const auto& p : pripady) EXPECT_EQ(vysledek(p.radek), p.vysledek) << p.radek;
}

TEST(Davka, EveryRowThatCannotBeComputedSaysWhyWithItsRowNumber) {
    struct Pripad {
        std::string radek, chyba;
    };
    const Pripad pripady[] = {
        {";15.3.2022;10.2.2024;;;", "Chybí dlužná částka"},
        {"100;;10.2.2024;;;", "Chybí datum splatnosti"},
        {"100;15.3.2022; ;;;", "Chybí datum zaplacení"},
        {"abc;15.3.2022;10.2.2024;;;", "Dlužnou částku „abc“ nelze přečíst"},
        {"0;15.3.2022;10.2.2024;;;", "Dlužná částka musí být větší než nula"},
        {"-5;15.3.2022;10.2.2024;;;", "Dlužná částka musí být větší než nula"},
        {"100;31.2.2022;10.2.2024;;;", "Datum splatnosti „31.2.2022“ nelze přečíst"},
        {"100;15.3.2022;2024/02/10;;;", "Datum zaplacení „2024/02/10“ nelze přečíst"},
        {"100;15.3.2022;10.2.2024;9;;", "Neznámý druh sazby „9“"},
        {"100;15.3.2022;10.2.2024;1;;", "Chybí výše sazby"},
        {"100;15.3.2022;10.2.2024;1;8 %;", "Výši sazby „8 %“ nelze přečíst"},
        {"100;15.3.2022;10.2.2024;1;-8,5;", "Sazba musí být větší než nula"},
        {"100;15.3.2022;10.2.2024;0;0;", "Sazba musí být větší než nula"},
        {"1.234;15.3.2022;10.2.2024;;;", "Částka 1.234 není jednoznačná: napište 1234 nebo 1,234"},
        {" 25.500 ;15.3.2022;10.2.2024;;;", "Částka 25.500 není jednoznačná: napište 25500 nebo 25,500"},
        {"100;1.1.1990;10.2.2024;;;", "Pro prodlení před 15.7.1994 program zákonnou sazbu nezná (první den prodlení 2.1.1990)"},
        {"100;13.7.1994;10.2.2024;;;",
         "Pro prodlení před 15.7.1994 program zákonnou sazbu nezná (první den prodlení 14.7.1994)"},
        {"100;14.7.1994;10.2.2024;;;", "Diskontní sazba ČNB k prvnímu dni prodlení není známa, úrok nelze vypočítat "
                                        "(první den prodlení 15.7.1994)"},
        {"100;1.1.2031;10.2.2032;;;",
         "Repo sazba ČNB pro pololetí, v němž prodlení začalo, není v tabulce sazeb (první den prodlení 2.1.2031)"},
        {"100;1.6.1996;10.2.1997;4;;",
         "Pro zadané datum splatnosti není diskontní sazba ČNB známa, úrok nelze vypočítat (splatnost 1.6.1996)"},
        {"100;1.1.2031;10.2.2032;5;;", "Nenalezena sazba pro zadané období (splatnost 1.1.2031)"},
        {"100;10.8.2026;10.2.2032;5;;", "Nelze najít sazbu, zadali jste vysoké datum splatnosti (zaplaceno 10.2.2032)"},
        {"922 337 203 685 477;1.1.2020;1.1.2024;0;100;", "Přetečení: částka nebo úrok je mimo rozsah"},
        {"100;15.3.2022;10.2.2024;;;;navic", "Řádek má více polí než záhlaví"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(vysledek(p.radek), ";;;;;Řádek 2: " + p.chyba) << p.radek;
    // whole crowns of an interest past the 32-bit range
    VolbyVypoctu koruny;
    koruny.zaokrouhleni = "koruny";
    EXPECT_EQ(vysledek("900 000 000 000;1.1.2020;1.1.2024;0;1;", koruny),
              ";;;;;Řádek 2: Přetečení: částka nebo úrok je mimo rozsah");

    // a run goes on past bad rows, numbers them as the file does and counts them
    const auto b = spust(hlavicka + "100;15.3.2022;10.2.2024;;;\n\nabc;1.1.2020;1.1.2021;;;\n100;1.1.2020;\"1.1.2021");
    EXPECT_EQ(b.souhrn.radku, 3);
    EXPECT_EQ(b.souhrn.chybnych, 2);
    EXPECT_NE(b.vystup.find("Řádek 4: Dlužnou částku „abc“ nelze přečíst"), std::string::npos) << b.vystup;
    EXPECT_NE(b.vystup.find("Řádek 5: Neukončené uvozovky od řádku 5\r\n"), std::string::npos) << b.vystup;
    // The quote open to the end says so, whatever the lines it swallowed would give; a NUL
    // byte is no character of a table.
    const auto c = spust(hlavicka + "100;\"1.1.2020;1.1.2021;;;\n100;1.1.2020;1.1.2021;;;\n");
    EXPECT_EQ(c.souhrn.radku, 1);
    EXPECT_NE(c.vystup.find("Řádek 2: Neukončené uvozovky od řádku 2\r\n"), std::string::npos) << c.vystup;
    EXPECT_EQ(vysledek(std::string("1\0" "00;1.1.2020;1.1.2021;;;", 25)), ";;;;;Řádek 2: Pole obsahuje neplatný znak");
    EXPECT_EQ(vysledek("1\x01" "00;1.1.2020;1.1.2021;;;"), ";;;;;Řádek 2: Pole obsahuje neplatný znak");
    EXPECT_EQ(vysledek("100;1.1.2020;1.1.2021;;;\x7F"), ";;;;;Řádek 2: Pole obsahuje neplatný znak");
}

TEST(Davka, DefaultsOfTheRunAndTheColumnsOfTheOutput) {
    VolbyVypoctu volby;
    volby.druh = 1;
    volby.sazba = "10";
    // columns in any order, names without case and blanks, others copied as they stand,
    // a result column of the input replaced by the result
    const auto b = spust("\xEF\xBB\xBF" "Zaplaceno\tpoznamka\t CASTKA \tsplatnost\turok\n"
                         "31.3.2005\t\"a\tb\"\t1 000\t1.3.2005\t999\n",
                         volby);
    EXPECT_EQ(b.vystup, "\xEF\xBB\xBF" "Zaplaceno\tpoznamka\tCASTKA\tsplatnost\tdny\tsazba\turok\tcelkem\tzaklad\tchyba\r\n"
                        "31.3.2005\t\"a\tb\"\t1 000\t1.3.2005\t30\t10\t8,22\t1008,22\t\t\r\n");
    EXPECT_EQ(spust("castka,splatnost,zaplaceno\n\"1 000,5\",1.3.2005,31.3.2005\n", volby).vystup,
              "castka,splatnost,zaplaceno,dny,sazba,urok,celkem,zaklad,chyba\r\n"
              "\"1 000,5\",1.3.2005,31.3.2005,30,10,\"8,22\",\"1008,72\",,\r\n");
}

TEST(Davka, JsonHasTheSameKeysAndNumbersWithAPoint) {
    const auto b = spust(hlavicka + "100 000;15.3.2022;10.2.2024;;;FV-1\nx;1.1.2020;1.1.2021;;;\n", {},
                         FormatVystupu::Json);
    EXPECT_EQ(b.vystup,
              "[\n"
              "  {\"castka\": \"100 000\", \"splatnost\": \"15.3.2022\", \"zaplaceno\": \"10.2.2024\", \"druh\": \"\", "
              "\"oznaceni\": \"FV-1\", \"dny\": \"697\", \"sazba\": \"11.75\", \"urok\": \"22437.67\", \"celkem\": "
              "\"122437.67\", \"zaklad\": \"repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b., nařízení vlády č. 351/2013 "
              "Sb.\", \"chyba\": \"\"},\n"
              "  {\"castka\": \"x\", \"splatnost\": \"1.1.2020\", \"zaplaceno\": \"1.1.2021\", \"druh\": \"\", "
              "\"oznaceni\": \"\", \"dny\": \"\", \"sazba\": \"\", \"urok\": \"\", \"celkem\": \"\", \"zaklad\": \"\", "
              "\"chyba\": \"Řádek 3: Dlužnou částku „x“ nelze přečíst\"}\n"
              "]\n");
}

TEST(Davka, ATableThatCannotBeReadAtAll) {
    EXPECT_THROW(spust(""), CsvChyba);
    for (const char* hlava : {"splatnost;zaplaceno\n", "castka;splatnost\n", "castka;zaplaceno;splatnost;Castka\n"}) {
        try {
            spust(hlava);
            ADD_FAILURE() << hlava;
        } catch (const CsvChyba& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("V záhlaví chybí sloupec") ||
                        std::string(e.what()) == "Sloupec castka je v záhlaví dvakrát")
                << e.what();
        }
    }
    // a header alone is a table of no rows
    EXPECT_EQ(spust("castka;splatnost;zaplaceno\n").vystup, "castka;splatnost;zaplaceno;dny;sazba;urok;celkem;zaklad;chyba\r\n");
}

namespace {
// An output that takes a few kilobytes and then fails, as a full device does.
class PlnyDisk : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return ++zapsano_ > 4096 ? traits_type::eof() : c; }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        if (zapsano_ > 4096) return 0;
        zapsano_ += n;
        return n;
    }

private:
    std::streamsize zapsano_ = 0;
};
} // namespace

TEST(Davka, AFailedWriteStopsTheRunAtOnce) {
    std::string tabulka = hlavicka;
    for (int i = 0; i < 100000; ++i) tabulka += "1000;1.1.2020;1.1.2021;1;8,5;\n";
    std::istringstream vstup(tabulka);
    PlnyDisk disk;
    std::ostream vystup(&disk);
    EXPECT_THROW(spustDavku(vstup, vystup, FormatVystupu::Csv, test::dodaneSazby(), {}), ChybaZapisu);
    EXPECT_LT(vstup.tellg(), static_cast<std::streamoff>(tabulka.size() / 10)) << "not read to the end";
}

// A table looks the rates of a due date and the periods of a pair of dates up once: rows
// that share them give what each gives alone.
TEST(Davka, RowsSharingTheirDatesGiveWhatEachGivesAlone) {
    const std::string radky[] = {
        "10 000;10.5.2005;20.9.2005;5;;",  "10 000;10.5.2005;20.8.2005;5;;",  "55 555;10.5.2005;20.9.2005;6;;",
        "10 000;10.5.2005;20.9.2010;6;;",  "10 000;23.12.1998;22.1.1999;4;;", "10 000;23.12.1998;22.2.1999;4;;",
        "10 000;23.12.1998;22.2.1999;6;;", "7 000;15.3.2022;10.2.2024;6;;",   "7 000;15.3.2022;10.2.2025;6;;",
        "10 000;10.5.2005;20.9.2005;5;;",
    };
    std::string tabulka = hlavicka;
    for (const auto& r : radky) tabulka += r + "\n";
    const std::string out = spust(tabulka).vystup;
    std::size_t i = out.find("\r\n") + 2;
    for (const auto& r : radky) {
        const std::size_t konec = out.find("\r\n", i);
        std::string radek = out.substr(i, konec - i);
        std::size_t j = 0;
        for (int k = 0; k < 5; ++k) j = radek.find(';', j) + 1;
        EXPECT_EQ(radek.substr(j), vysledek(r)) << r;
        i = konec + 2;
    }
}
