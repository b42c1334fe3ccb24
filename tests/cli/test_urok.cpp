// The command kalvion-urok as a user runs it: the built program, its standard input,
// output, error output and exit status, the user's settings in a folder of the test.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The bytes come back unchanged, so the tests can compare the "\r\n" line ends exactly. A file
// that cannot be opened reads as an empty string, with no error of its own.
std::string precti(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Quotes a string for the shell. Inside single quotes nothing is special except the quote itself,
// so each one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
// The progress test quotes a command that is already quoted, which works only because of this.
std::string uvoz(const std::string& s) {
    std::string o = "'";
    for (char c : s) o += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return o + "'";
}

struct Beh {
    // The exit status of the command, or -1 when it did not end by exiting, for example when a
    // signal killed it.
    int kod;
    std::string vystup, chyby;
};

// GoogleTest builds a new fixture for each test, so settings and rates written by one test are not
// seen by the next. Within one test the folder stays, and a settings file holds for all later runs
// until it is rewritten.
struct Urok : ::testing::Test {
    kalvion::test::TempDir dir;

    // Runs the command with the arguments, the text on its standard input.
    Beh spust(const std::string& argumenty, const std::string& vstup = "") {
        // Written on every run, also when empty, so that the command reads an empty input by
        // default and never waits on the terminal or sees the text of an earlier run.
        dir.write("vstup", vstup);
        // Both XDG folders point into the test's folder, which keeps the settings and imported
        // rates of whoever runs the tests out of the results. The arguments go in unquoted,
        // because one string may hold several options; a caller must pass paths and values with
        // blanks through uvoz itself.
        const std::string prikaz = "env XDG_CONFIG_HOME=" + uvoz(dir.path / "config") +
                                   " XDG_DATA_HOME=" + uvoz(dir.path / "share") + " " + uvoz(KALVION_UROK) +
                                   " " + argumenty + " <" + uvoz(dir.path / "vstup") + " >" +
                                   uvoz(dir.path / "out") + " 2>" + uvoz(dir.path / "err");
        // std::system returns a wait status, not the exit status, hence the macros. The shell
        // empties out and err at each run, so they are read here, before another run can replace
        // them.
        const int s = std::system(prikaz.c_str());
        return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, precti(dir.path / "out"), precti(dir.path / "err")};
    }
    // Writes the file below the folder that spust passes as XDG_CONFIG_HOME. An empty string
    // leaves the key present with no value, which is a different case from having no file.
    void zaokrouhleniUzivatele(const std::string& rezim) {
        std::filesystem::create_directories(dir.path / "config" / "Kalvion");
        dir.write("config/Kalvion/Kalvion.ini", "[Settings]\nZaokrouhlit=" + rezim + "\n");
    }
};

const std::string tabulka = "oznaceni;castka;splatnost;zaplaceno\nFV-1;100 000;15.3.2022;10.2.2024\n";
// The figures can be checked by hand: 15.3.2022 to 10.2.2024 is 291 + 365 + 41 = 697 days, the
// rate is 3,75 + 8 = 11,75 %, and 100000 × 0,1175 × 697 / 365 = 22437,67. The divisor stays 365
// although the period reaches into a leap year.
const std::string vysledek =
    "oznaceni;castka;splatnost;zaplaceno;dny;sazba;urok;celkem;zaklad;chyba\r\n"
    "FV-1;100 000;15.3.2022;10.2.2024;697;11,75;22437,67;122437,67;repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b., "
    "nařízení vlády č. 351/2013 Sb.;\r\n";

} // namespace

TEST_F(Urok, EveryRowComputedIsStatusZero) {
    dir.write("faktury.csv", tabulka);
    auto b = spust(uvoz(dir.path / "faktury.csv"));
    EXPECT_EQ(b.kod, 0);
    EXPECT_EQ(b.vystup, vysledek);
    EXPECT_EQ(b.chyby, "");
    // standard input, with "-" or with no file at all
    EXPECT_EQ(spust("-", tabulka).vystup, vysledek);
    EXPECT_EQ(spust("", tabulka).vystup, vysledek);
}

TEST_F(Urok, ARowThatFailsIsStatusOneAndTheRunGoesOn) {
    // The bad row stands between two good ones: its result fields stay empty except for the
    // message, and the row after it must still be computed.
    const auto b = spust("", tabulka + "FV-2;abc;1.1.2020;1.1.2021\nFV-3;1 000;1.3.2005;31.3.2005\n");
    EXPECT_EQ(b.kod, 1);
    EXPECT_NE(b.vystup.find("FV-2;abc;1.1.2020;1.1.2021;;;;;;Řádek 3: Dlužnou částku „abc“ nelze přečíst\r\n"),
              std::string::npos)
        << b.vystup;
    // A debt of 2005 has no 8 points added: 1000 × 0,025 × 30 / 365 = 2,0548, rounded to 2,05.
    EXPECT_NE(b.vystup.find("FV-3;1 000;1.3.2005;31.3.2005;30;2,5;2,05;1002,05;"), std::string::npos) << b.vystup;
    EXPECT_EQ(b.chyby, "");
}

// A table of invoices holds many paid in time, and its exports write thousands with dots.
TEST_F(Urok, RowsPaidInTimeTiesNegativeRatesAndDottedAmounts) {
    // Row A is an exact tie: 182,5 × 0,01 × 1 / 365 = 0,005, which must round up to 0,01. Its
    // blank rate falls back to --sazba 1, while D and F bring their own. B and C, paid on or
    // before the due day, get 0 days and no rate. In E the dot could mark thousands or decimals,
    // so the row is refused; the comma in F settles the question.
    const auto b = spust("--druh 1 --sazba 1",
                         "oznaceni;castka;splatnost;zaplaceno;sazba\n"
                         "A;182,5;1.1.2020;2.1.2020;\n"
                         "B;1000;15.3.2022;15.3.2022;\n"
                         "C;1000;15.3.2022;1.3.2022;\n"
                         "D;1000;15.3.2022;10.2.2024;-8,5\n"
                         "E;1.234;15.3.2022;10.2.2024;\n"
                         "F;1.234,50;1.3.2005;31.3.2005;8,5\n");
    EXPECT_EQ(b.kod, 1);
    // (the rate column of the input gives way to the result's)
    EXPECT_EQ(b.vystup, "oznaceni;castka;splatnost;zaplaceno;dny;sazba;urok;celkem;zaklad;chyba\r\n"
                        "A;182,5;1.1.2020;2.1.2020;1;1;0,01;182,51;;\r\n"
                        "B;1000;15.3.2022;15.3.2022;0;;0,00;1000,00;;\r\n"
                        "C;1000;15.3.2022;1.3.2022;0;;0,00;1000,00;;\r\n"
                        "D;1000;15.3.2022;10.2.2024;;;;;;Řádek 5: Sazba musí být větší než nula\r\n"
                        "E;1.234;15.3.2022;10.2.2024;;;;;;"
                        "Řádek 6: Částka 1.234 není jednoznačná: napište 1234 nebo 1,234\r\n"
                        "F;1.234,50;1.3.2005;31.3.2005;30;8,5;8,62;1243,12;;\r\n");
    EXPECT_EQ(b.chyby, "");
}

// An accounting export as it comes: Czech column names in any case, dates with blanks
// or slashes, amounts with "Kč".
TEST_F(Urok, AnAccountingExportAsItComes) {
    // The last cell, x, is no amount, so the run would fail if the column Celkem were taken for
    // the amount. The quoted amount uses a comma for decimals and a blank for thousands.
    const auto b = spust("--druh 1 --sazba 8,5", "Doklad;CELKEM KČ;Datum splatnosti;Datum úhrady;Celkem\n"
                                                 "FV-1;\"10 000,00 Kč\";1. 3. 2005;31/03/2005;x\n");
    EXPECT_EQ(b.kod, 0) << b.chyby;
    // (the input's own Celkem gives way to the result column of that name)
    EXPECT_EQ(b.vystup, "Doklad;CELKEM KČ;Datum splatnosti;Datum úhrady;dny;sazba;urok;celkem;zaklad;chyba\r\n"
                        "FV-1;10 000,00 Kč;1. 3. 2005;31/03/2005;30;8,5;69,86;10069,86;;\r\n")
        << "Celkem Kč before Celkem, as the list of names has it";
    EXPECT_EQ(spust("", "Doklad;Doklad;castka\n").chyby, "kalvion-urok: standardní vstup: Sloupec doklad je v záhlaví dvakrát\n");
    // The export's sum line at the end is no invoice; a line so named in the middle is one.
    const std::string hlava = "Doklad;Částka;Splatnost;Zaplaceno;druh;sazba\n";
    const auto c = spust("", hlava + "Celkem;5;1.3.2005;31.3.2005;1;8,5\nFV-1;1000;1.3.2005;31.3.2005;1;8,5\n\n"
                                     "Součet;1005;;;;\n\n");
    EXPECT_EQ(c.kod, 0) << c.vystup;
    EXPECT_EQ(c.chyby, "kalvion-urok: řádek 5 je součet faktur exportu, vynechán\n");
    EXPECT_EQ(c.vystup, "Doklad;Částka;Splatnost;Zaplaceno;druh;dny;sazba;urok;celkem;zaklad;chyba\r\n"
                        "Celkem;5;1.3.2005;31.3.2005;1;30;8,5;0,03;5,03;;\r\n"
                        "FV-1;1000;1.3.2005;31.3.2005;1;30;8,5;6,99;1006,99;;\r\n");
}

TEST_F(Urok, UsageErrorsAndUnreadableFilesAreStatusTwo) {
    dir.write("prazdna/readme", "");
    // Pairs of arguments and the exact error text. A negative rate is written with the equals
    // sign, as one word with its option. The folder prazdna holds no repo.dat, so its case gets as
    // far as loading the rates.
    const std::pair<std::string, std::string> pripady[] = {
        {"--neznama", "kalvion-urok: neznámá volba --neznama (nápověda: kalvion-urok --help)\n"},
        {"--zaokrouhleni nahoru", "kalvion-urok: zaokrouhlení je NE, halere nebo koruny, ne „nahoru“\n"},
        {"--format xml", "kalvion-urok: formát je csv nebo json, ne „xml“\n"},
        {"--druh 8", "kalvion-urok: neznámý druh sazby „8“ (0–6 nebo text druhu)\n"},
        {"--sazba osm", "kalvion-urok: sazbu „osm“ nelze přečíst\n"},
        {"--sazba=1e39", "kalvion-urok: sazba „1e39“ je mimo rozsah\n"},
        {"--sazba=-8,5", "kalvion-urok: sazba musí být větší než nula, ne „-8,5“\n"},
        {"--format", "kalvion-urok: volbě --format chybí hodnota\n"},
        {"a.csv b.csv", "kalvion-urok: zadejte nejvýš jeden soubor\n"},
        {uvoz(dir.path / "neni.csv"), "kalvion-urok: soubor " + (dir.path / "neni.csv").string() + " nelze otevřít\n"},
        {uvoz(dir.path), "kalvion-urok: " + dir.path.string() + " je složka, ne soubor\n"},
        {"--data " + uvoz(dir.path / "prazdna"), "kalvion-urok: sazby ČNB ze souboru " +
                                                     (dir.path / "prazdna" / "repo.dat").string() +
                                                     " nelze načíst: Soubor nenalezen\n"},
    };
    // Every case gets a good table on standard input, so an empty output shows that the command
    // stopped before writing even the header.
    for (const auto& [argumenty, chyba] : pripady) {
        const auto b = spust(argumenty, tabulka);
        EXPECT_EQ(b.kod, 2) << argumenty;
        EXPECT_EQ(b.chyby, chyba) << argumenty;
        EXPECT_EQ(b.vystup, "") << argumenty;
    }
    // A missing column makes the whole table unusable, so this is status 2 and not the status 1 of
    // a failed row.
    auto b = spust("", "oznaceni;castka;splatnost\nFV-1;1;1.1.2020\n");
    EXPECT_EQ(b.kod, 2);
    EXPECT_EQ(b.chyby, "kalvion-urok: standardní vstup: V záhlaví chybí sloupec zaplaceno (přijímané názvy: zaplaceno, Datum úhrady, Uhrazeno dne)\n");
    b = spust("-", "");
    EXPECT_EQ(b.kod, 2);
    EXPECT_EQ(b.chyby, "kalvion-urok: standardní vstup: Soubor je prázdný, chybí záhlaví\n");
}

// A full device stops the run at once, and the help and the version are no success either.
TEST_F(Urok, AWriteErrorIsStatusTwoAtOnce) {
    std::string velka = "castka;splatnost;zaplaceno\n";
    // About 4 MB of rows, so output has to be written out, and fail, while rows are still being
    // computed. The short help and version texts cover the other end, where the failure may show
    // only when the output is flushed.
    for (int i = 0; i < 200000; ++i) velka += "1000;1.1.2020;1.1.2021\n";
    dir.write("velka.csv", velka);
    for (const std::string& argumenty : {uvoz(dir.path / "velka.csv"), std::string("--help"), std::string("--version")}) {
        // The command line is built here because spust always sends the output to a file. On Linux
        // every write to /dev/full fails as if the disk were full.
        const std::string prikaz = "env XDG_CONFIG_HOME=" + uvoz(dir.path / "config") + " " + uvoz(KALVION_UROK) + " " +
                                   argumenty + " >/dev/full 2>" + uvoz(dir.path / "err");
        const int s = std::system(prikaz.c_str());
        EXPECT_EQ(WIFEXITED(s) ? WEXITSTATUS(s) : -1, 2) << argumenty;
        EXPECT_EQ(precti(dir.path / "err"), "kalvion-urok: zápis výstupu selhal\n") << argumenty;
    }
}

// A debt as it stands on a day: 200 000 Kč due 31.7.2025, 50 000 Kč paid on 15.9.2025 and
// 100 000 Kč on 30.11.2025, stated on 31.1.2026 under each order of setting off.
TEST_F(Urok, TheStatementOfEachDebtOnADayWithItsPayments) {
    // FV-9 is in no invoice table below, which is what makes the runs with these payments end with
    // status 1. The payment of FV-2 falls one day after the statement day.
    dir.write("uhrady.csv", "oznaceni;datum;castka\nFV-1;15.9.2025;50000\nFV-1;30.11.2025;100000\nFV-9;1.1.2026;5\n"
                            "FV-2;1.2.2026;10\n");
    const std::string faktury = "oznaceni;castka;splatnost;zaplaceno\nFV-1;200000;31.7.2025;\nFV-2;1000;1.3.2024;1.3.2024\n";
    const std::string hlava = "oznaceni;castka;splatnost;zaplaceno;sazba;uhrad;urok_celkem;urok_uhrazen;urok_zbyva;"
                              "jistina_zbyva;naklady_zbyva;preplatek;k_uhrade;zaklad;chyba\r\n";
    const std::string zaklad = "repo sazba ČNB 3,5 % k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.;";
    const std::string zaklad2 = "repo sazba ČNB 6,75 % k 1.1.2024 + 8 p.b., nařízení vlády č. 351/2013 Sb.;";
    struct Pripad {
        std::string volby, fv1;
    };
    // Under 1932 with costs, the first 50000 covers 1200 of costs and 2898,63 of interest, leaving
    // 154098,63 of principal. The next 100000 covers 3689,92 of interest, leaving 57788,55, which
    // earns 1128,86 by the statement day. Otherwise payments reduce the principal first. The haléř
    // between 7467,13 and 7467,12 fits the rounding: 724,66 + 3843,84 + 2898,63 by parts of the
    // principal, against 2898,63 + 3591,78 + 976,71 by periods.
    const Pripad pripady[] = {
        {"", "FV-1;200000;31.7.2025;;11,5;2;7467,13;0,00;7467,13;50000,00;0,00;0,00;57467,13;"},
        {"--zapocteni jistina --naklady", "FV-1;200000;31.7.2025;;11,5;2;7467,13;0,00;7467,13;50000,00;1200,00;0,00;58667,13;"},
        {"--zapocteni 1932 --naklady", "FV-1;200000;31.7.2025;;11,5;2;7717,41;6588,55;1128,86;57788,55;0,00;0,00;58917,41;"},
        {"--zapocteni spotrebitel", "FV-1;200000;31.7.2025;;11,5;2;7467,12;0,00;7467,12;50000,00;0,00;0,00;57467,12;"},
    };
    for (const auto& p : pripady) {
        const auto b = spust("--uhrady " + uvoz(dir.path / "uhrady.csv") + " --ke-dni 31.1.2026 " + p.volby, faktury);
        // Cuts the output before FV-2, so the header and the whole FV-1 row are compared exactly.
        // If FV-2 were missing, find would give npos and the whole output would be compared.
        EXPECT_EQ(b.kod, 1) << p.volby;
        // FV-2's own paid date is not read: its payment comes after the statement day.
        EXPECT_EQ(b.vystup.substr(0, b.vystup.find("\r\nFV-2")), hlava + p.fv1 + zaklad) << p.volby;
        EXPECT_EQ(b.chyby, "Úhrady, řádek 4: faktura FV-9 v tabulce není\n") << p.volby;
    }
    // Without a table of payments a paid date is one payment of the whole amount; a
    // consumer owes no compensation; an invoice number given twice would bill twice.
    auto b = spust("--ke-dni 31.1.2026", faktury);
    EXPECT_EQ(b.kod, 0) << b.chyby;
    // FV-1 has no paid date, so no payment: 200000 × 0,115 × 184 / 365 = 11594,52. FV-2 was paid
    // on its due day, which counts as one payment and leaves nothing owed.
    EXPECT_EQ(b.vystup, hlava + "FV-1;200000;31.7.2025;;11,5;0;11594,52;0,00;11594,52;200000,00;0,00;0,00;211594,52;" +
                            zaklad + "\r\nFV-2;1000;1.3.2024;1.3.2024;14,75;1;0,00;0,00;0,00;0,00;0,00;0,00;0,00;" +
                            zaklad2 + "\r\n");
    b = spust("--zapocteni spotrebitel --naklady", faktury);
    EXPECT_NE(b.vystup.find(";Řádek 2: Náhradu nákladů 1 200 Kč nelze požadovat po spotřebiteli\r\n"), std::string::npos);
    b = spust("--uhrady " + uvoz(dir.path / "uhrady.csv") + " --ke-dni 31.1.2026",
              "oznaceni;castka;splatnost\nFV-1;200000;31.7.2025\nFV-1;200000;31.7.2025\n");
    EXPECT_NE(b.vystup.find(";Řádek 3: Označení faktury se v tabulce opakuje\r\n"), std::string::npos) << b.vystup;
    EXPECT_EQ(spust("--zapocteni vse", faktury).chyby,
              "kalvion-urok: započtení je jistina, 1932 nebo spotrebitel, ne „vse“\n");
}

// The order the settings window chose is the command's too, unless --zapocteni says
// otherwise; JSON gives the statement under the same keys, with the decimal point.
TEST_F(Urok, TheOrderIsTheUsersSettingAndJsonHasTheStatementsKeys) {
    dir.write("uhrady.csv", "oznaceni;datum;castka\nFV-1;15.9.2025;50000\nFV-1;30.11.2025;100000\n");
    const std::string faktury = "oznaceni;castka;splatnost\nFV-1;200000;31.7.2025\n";
    const std::string uhrady = "--uhrady " + uvoz(dir.path / "uhrady.csv") + " --ke-dni 31.1.2026 --naklady";
    // The fields after the due date, from the rate to the amount owed. The two orders differ in
    // every amount except the overpayment, so a wrongly chosen order cannot pass.
    const std::string jistina = ";11,5;2;7467,13;0,00;7467,13;50000,00;1200,00;0,00;58667,13;";
    const std::string par1932 = ";11,5;2;7717,41;6588,55;1128,86;57788,55;0,00;0,00;58917,41;";
    struct Pripad {
        std::string nastaveni, volby, radek;
    };
    // An empty setting acts as jistina. The consumer row fails because the shared options include
    // --naklady; its eleven separators leave the ten other result columns empty before the
    // message. The last two cases set the option against the setting in both directions.
    const Pripad pripady[] = {
        {"", "", jistina},
        {"1932", "", par1932},
        {"spotrebitel", "", std::string(11, ';') + "Řádek 2: Náhradu nákladů 1 200 Kč nelze požadovat po spotřebiteli"},
        {"1932", "--zapocteni jistina", jistina},
        {"jistina", "--zapocteni 1932", par1932},
    };
    for (const auto& c : pripady) {
        std::filesystem::create_directories(dir.path / "config" / "Kalvion");
        // Rewritten for each case, otherwise the order of the case before would still be in force.
        dir.write("config/Kalvion/Kalvion.ini", "[Settings]\nZapocteni=" + c.nastaveni + "\n");
        const auto b = spust(uhrady + " " + c.volby, faktury);
        // The leading line end ties the match to the start of a row, and the row's input fields
        // are checked with it.
        EXPECT_NE(b.vystup.find("\r\nFV-1;200000;31.7.2025" + c.radek), std::string::npos)
            << c.nastaveni << " " << c.volby << "\n" << b.vystup;
    }
    dir.write("config/Kalvion/Kalvion.ini", "[Settings]\nZapocteni=1932\n");
    const auto b = spust(uhrady + " --format json", faktury);
    EXPECT_EQ(b.kod, 0) << b.chyby;
    // All values are strings, the numbers too. The decimal point is used in the computed fields;
    // the text of zaklad keeps its Czech comma.
    EXPECT_EQ(b.vystup, "[\n  {\"oznaceni\": \"FV-1\", \"castka\": \"200000\", \"splatnost\": \"31.7.2025\", "
                        "\"sazba\": \"11.5\", \"uhrad\": \"2\", \"urok_celkem\": \"7717.41\", "
                        "\"urok_uhrazen\": \"6588.55\", \"urok_zbyva\": \"1128.86\", \"jistina_zbyva\": \"57788.55\", "
                        "\"naklady_zbyva\": \"0.00\", \"preplatek\": \"0.00\", \"k_uhrade\": \"58917.41\", "
                        "\"zaklad\": \"repo sazba ČNB 3,5 % k 1.7.2025 + 8 p.b., nařízení vlády č. 351/2013 Sb.\", "
                        "\"chyba\": \"\"}\n]\n");
}

TEST_F(Urok, TheRoundingIsTheUsersSettingUnlessTheOptionSaysOtherwise) {
    // Must come first, while the test's folder has no settings file yet.
    EXPECT_NE(spust("", tabulka).vystup.find(";22437,67;"), std::string::npos) << "no setting: NE";
    zaokrouhleniUzivatele("koruny");
    // The interest is rounded before it is added: 22437,67 becomes 22438,00 and the total
    // 122438,00. Under halere it goes to tenths, 22437,70.
    EXPECT_NE(spust("", tabulka).vystup.find(";22438,00;122438,00;"), std::string::npos);
    EXPECT_NE(spust("--zaokrouhleni halere", tabulka).vystup.find(";22437,70;"), std::string::npos);
    EXPECT_NE(spust("--zaokrouhleni=NE", tabulka).vystup.find(";22437,67;"), std::string::npos);
    zaokrouhleniUzivatele("");
    EXPECT_NE(spust("", tabulka).vystup.find(";22437,67;"), std::string::npos) << "an empty setting: NE";
}

TEST_F(Urok, RatesTheUserImportedComeFirstAsInTheWindows) {
    // the user's repo.dat says 4,75 % for the first half of 2022
    std::string repo = precti(std::filesystem::path(KALVION_DATA_DIR) / "repo.dat");
    const auto radek = repo.find("01012022");
    ASSERT_NE(radek, std::string::npos);
    // Replaces the text from the date up to the carriage return, so the line end and all other
    // rates stay as they are. The check above must stop the test first, since replace would throw
    // on npos.
    repo.replace(radek, repo.find('\r', radek) - radek, "01012022 4,75");
    std::filesystem::create_directories(dir.path / "share" / "Kalvion");
    dir.write("share/Kalvion/repo.dat", repo);
    // 4,75 + 8 = 12,75 %, and 100000 × 0,1275 × 697 / 365 = 24347,26.
    EXPECT_NE(spust("", tabulka).vystup.find(";697;12,75;24347,26;"), std::string::npos) << spust("", tabulka).vystup;
    // --data names the one folder to read
    EXPECT_EQ(spust("--data " + uvoz(KALVION_DATA_DIR), tabulka).vystup, vysledek);
}

TEST_F(Urok, OptionsForTheKindTheRateAndJson) {
    // A table separated by commas gets a result separated by commas, so numbers with a decimal
    // comma must be quoted. The blank kind takes the one from --druh; the 3 in the second row
    // overrides it.
    const std::string t = "castka,splatnost,zaplaceno,druh\n10000,1.3.2005,31.3.2005,\n10000,1.3.2005,31.3.2005,3\n";
    auto b = spust("--druh 1 --sazba 8,5", t);
    EXPECT_EQ(b.kod, 0) << b.chyby;
    EXPECT_EQ(b.vystup, "castka,splatnost,zaplaceno,druh,dny,sazba,urok,celkem,zaklad,chyba\r\n"
                        "10000,1.3.2005,31.3.2005,,30,\"8,5\",\"69,86\",\"10069,86\",,\r\n"
                        "10000,1.3.2005,31.3.2005,3,30,\"0,85\",\"6,99\",\"10006,99\",,\r\n")
        << "8,5 ‰ ročně is 0,85 % a year";
    // The kind is given by its text here and the rate with a decimal point; both must mean the
    // same as --druh 1 --sazba 8,5 above.
    b = spust("--format json --druh '% ročně' --sazba 8.5", t);
    EXPECT_EQ(b.kod, 0) << b.chyby;
    EXPECT_NE(b.vystup.find("\"dny\": \"30\", \"sazba\": \"8.5\", \"urok\": \"69.86\", \"celkem\": \"10069.86\""),
              std::string::npos)
        << b.vystup;
    EXPECT_EQ(b.vystup.front(), '[');
}

TEST_F(Urok, HelpAndVersion) {
    auto b = spust("--help");
    EXPECT_EQ(b.kod, 0);
    // Only the first line is compared, so the options listed below it can change freely.
    EXPECT_TRUE(b.vystup.starts_with("Použití: kalvion-urok [volby] [SOUBOR.csv | -]\n")) << b.vystup;
    b = spust("--version");
    EXPECT_EQ(b.kod, 0);
    EXPECT_EQ(b.vystup, std::string("kalvion-urok ") + KALVION_VERZE + "\n");
}

TEST_F(Urok, AProgressLineOnATerminalOnlyPastAHundredThousandRows) {
    std::string velka = "castka;splatnost;zaplaceno\n";
    // Just past the limit of a hundred thousand, so the final count in the message is 100500.
    for (int i = 0; i < 100500; ++i) velka += "1000;1.3.2022;31.3.2022\n";
    dir.write("velka.csv", velka);
    dir.write("mala.csv", tabulka);
    // script(1) gives the command a terminal for its error output
    for (const char* soubor : {"velka.csv", "mala.csv"}) {
        // The results go to a file, which leaves the error output as the only thing the terminal
        // receives.
        const std::string uvnitr = uvoz(KALVION_UROK) + " " + uvoz(dir.path / soubor) + " >" + uvoz(dir.path / "out");
        // With -e, script returns the exit status of the command it runs, so the check for 0 below
        // covers the command as well. What the terminal showed is recorded in the file terminal.
        const std::string prikaz = "env XDG_CONFIG_HOME=" + uvoz(dir.path / "config") + " XDG_DATA_HOME=" +
                                   uvoz(dir.path / "share") + " script -qec " + uvoz(uvnitr) +
                                   " " + uvoz(dir.path / "terminal") + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(prikaz.c_str()), 0) << soubor;
        const std::string terminal = precti(dir.path / "terminal");
        if (std::string(soubor) == "velka.csv")
            EXPECT_NE(terminal.find("Zpracováno 100500 řádků"), std::string::npos) << terminal;
        else
            EXPECT_EQ(terminal.find("Zpracováno"), std::string::npos) << terminal;
    }
    // not on a terminal
    EXPECT_EQ(spust(uvoz(dir.path / "velka.csv")).chyby, "");
}
