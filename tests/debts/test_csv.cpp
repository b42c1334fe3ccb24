// The reader and the writers of tables.
#include "CsvCtenar.h"
#include "Zapis.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using namespace kalvion::davka;

namespace {
using Zaznamy = std::vector<std::vector<std::string>>;

struct Precteno {
    Zaznamy zaznamy;
    char oddelovac;
    bool bom;
    Kodovani kodovani;
    std::vector<bool> neukoncene;
};

Precteno precti(const std::string& text) {
    std::istringstream in(text);
    CsvCtenar c(in);
    Precteno p;
    std::vector<std::string> pole;
    while (c.dalsi(pole)) {
        p.zaznamy.push_back(pole);
        p.neukoncene.push_back(c.neukonceneUvozovky());
    }
    p.oddelovac = c.oddelovac();
    p.bom = c.bom();
    p.kodovani = c.kodovani();
    return p;
}
} // namespace

TEST(CsvCtenar, TheSeparatorIsTheOneTheHeaderHoldsMostOutsideQuotes) {
    struct Pripad {
        std::string text;
        char oddelovac;
        Zaznamy zaznamy;
    };
    const Pripad pripady[] = {
        {"a;b;c\r\n1;2,5;3\r\n", ';', {{"a", "b", "c"}, {"1", "2,5", "3"}}},
        {"a,b,c\n1,\"2,5\",3\n", ',', {{"a", "b", "c"}, {"1", "2,5", "3"}}},
        {"a\tb\tc\n1\t2,5\t3", '\t', {{"a", "b", "c"}, {"1", "2,5", "3"}}},
        // commas inside a quoted header name do not count
        {"\"x,y,z\";b\n1;2\n", ';', {{"x,y,z", "b"}, {"1", "2"}}},
        // a tie goes to the semicolon
        {"a;b,c\n1;2,3\n", ';', {{"a", "b,c"}, {"1", "2,3"}}},
        // no separator at all: one column
        {"castka\n5\n", ';', {{"castka"}, {"5"}}},
    };
    for (const auto& p : pripady) {
        const auto r = precti(p.text);
        EXPECT_EQ(r.oddelovac, p.oddelovac) << p.text;
        EXPECT_EQ(r.zaznamy, p.zaznamy) << p.text;
    }
}

TEST(CsvCtenar, QuotingAndLineEndsAsRfc4180) {
    const auto r = precti("a;b\r\n\"x;y\";\"he said \"\"no\"\"\"\r\n\"two\r\nlines\";\r\n\n;\rlast;\"open");
    const Zaznamy ocekavane = {{"a", "b"}, {"x;y", "he said \"no\""}, {"two\r\nlines", ""}, {""}, {"", ""},
                               {"last", "open"}};
    EXPECT_EQ(r.zaznamy, ocekavane);
    EXPECT_EQ(r.neukoncene, (std::vector<bool>{false, false, false, false, false, true}));
    // stray quotes are kept as they stand
    EXPECT_EQ(precti("a;b\nx\"y;\"ab\"cd\n").zaznamy[1], (std::vector<std::string>{"x\"y", "abcd"}));
    // a CR alone ends a line of plain fields as well, beside CR LF and LF
    EXPECT_EQ(precti("a;b\r1;2\n3;4\r\n5;6\r7;8").zaznamy,
              (Zaznamy{{"a", "b"}, {"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}}));
}

TEST(CsvCtenar, RecordsAcrossTheReadBlocks) {
    // quoted fields with separators, doubled quotes and line ends fall across every
    // block boundary of the reader somewhere in 200 000 records
    std::string text = "a;b;c\n";
    Zaznamy ocekavane = {{"a", "b", "c"}};
    for (int i = 0; i < 20000; ++i) {
        const std::string s = std::to_string(i);
        text += s + ";\"q\"\"" + s + ";\r\n\";x" + std::string(i % 7, 'y') + "\r\n";
        ocekavane.push_back({s, "q\"" + s + ";\r\n", "x" + std::string(i % 7, 'y')});
    }
    EXPECT_EQ(precti(text).zaznamy, ocekavane);
}

TEST(CsvCtenar, BomAndTheEncodingOfTheFile) {
    const std::string utf8 = "oznaceni;castka\n\"Čížek\";1\n";
    auto r = precti("\xEF\xBB\xBF" + utf8);
    EXPECT_TRUE(r.bom);
    EXPECT_EQ(r.kodovani, Kodovani::Utf8);
    EXPECT_EQ(r.zaznamy[0][0], "oznaceni") << "the BOM is not part of the first name";
    EXPECT_EQ(r.zaznamy[1][0], "Čížek");

    // "Dlužník Čížek, Šťastná ulice" in cp1250
    const std::string cp1250 = "Dlu\x9E" "n\xED" "k \xC8\xED\x9E" "ek, \x8A\x9D" "astn\xE1 ulice";
    r = precti("oznaceni;castka\n" + cp1250 + ";1\n");
    EXPECT_FALSE(r.bom);
    EXPECT_EQ(r.kodovani, Kodovani::Cp1250);
    EXPECT_EQ(r.zaznamy[1][0], "Dlužník Čížek, Šťastná ulice");

    // The first record with a byte above 127 decides, however far into the file it is;
    // ASCII before it reads the same either way.
    std::string dlouhy = "oznaceni;castka\n";
    for (int i = 0; i < 10000; ++i) dlouhy += "FV-" + std::to_string(i) + ";1\n";
    r = precti(dlouhy + "\xC8" "ern\xFD;1\n" + "\xE8" "erven\xFD;2\n");
    EXPECT_EQ(r.kodovani, Kodovani::Cp1250);
    EXPECT_EQ(r.zaznamy[10001][0], "Černý");
    EXPECT_EQ(r.zaznamy[10002][0], "červený");

    // In a UTF-8 file, a record that is not UTF-8 is read as cp1250 and loses nothing.
    r = precti(utf8 + "\x8A" "imon;2\n");
    EXPECT_EQ(r.kodovani, Kodovani::Utf8);
    EXPECT_EQ(r.zaznamy[2][0], "Šimon");
    EXPECT_EQ(r.zaznamy[1][0], "Čížek");
    // the five bytes cp1250 leaves undefined
    EXPECT_EQ(zCp1250("a\x81" "b"), "a\uFFFD" "b");
}

TEST(CsvCtenar, WhatTheWriterWritesReadsBackFieldForField) {
    // Plain records are split at once, those with quotes or line ends inside byte by byte:
    // fields of every kind of byte, many records so that both kinds fall across the read
    // blocks, ended by CR LF and by LF alone, and whether a field holds a control byte.
    const std::string_view kusy[] = {"a", "12", " ", ";", ",", "\"", "\r", "\n", "\r\n", "\t", "\x01", "\x7F",
                                     "Č", "1 234,56", "15.3.2024", "FV-2024-000123"};
    for (char oddelovac : {';', ','}) {
        std::mt19937 nahoda(7);
        Zaznamy ocekavane = {{"a", "b", "c"}};
        std::vector<bool> neplatne = {false};
        for (int i = 0; i < 30000; ++i) {
            std::vector<std::string> zaznam(1 + nahoda() % 8);
            // most records plain, as an export writes them
            const bool prosty = nahoda() % 4 != 0;
            for (auto& f : zaznam)
                for (unsigned j = nahoda() % 5; j > 0; --j) {
                    const std::string_view k = kusy[nahoda() % std::size(kusy)];
                    if (prosty && k.find_first_of(std::string("\"\r\n\x01\x7F") + oddelovac) != k.npos) continue;
                    f += k;
                }
            bool neplatny = false;
            for (const auto& f : zaznam) neplatny = neplatny || f.find_first_of("\x01\x7F") != f.npos;
            ocekavane.push_back(zaznam);
            neplatne.push_back(neplatny);
        }
        std::ostringstream crLf;
        std::string lf;
        {
            CsvZapis z(crLf, oddelovac, false);
            for (const auto& zaznam : ocekavane) {
                const std::vector<std::string_view> pole(zaznam.begin(), zaznam.end());
                z.zaznam(pole);
                std::ostringstream jeden;
                CsvZapis(jeden, oddelovac, false).zaznam(pole);
                lf += jeden.str().substr(0, jeden.str().size() - 2) + "\n";
            }
        }
        for (const std::string& vstup : {crLf.str(), lf}) {
            std::istringstream in(vstup);
            CsvCtenar c(in);
            Zaznamy precteno;
            std::vector<bool> neplatnePrectene;
            std::vector<std::string> pole;
            while (c.dalsi(pole)) {
                precteno.push_back(pole);
                neplatnePrectene.push_back(c.neplatnyZnak());
            }
            EXPECT_EQ(c.oddelovac(), oddelovac);
            ASSERT_EQ(precteno.size(), ocekavane.size());
            for (std::size_t i = 0; i < precteno.size(); ++i) ASSERT_EQ(precteno[i], ocekavane[i]) << "record " << i + 1;
            EXPECT_EQ(neplatnePrectene, neplatne);
        }
    }
}

TEST(CsvCtenar, Utf8IsCheckedStrictly) {
    EXPECT_TRUE(jeUtf8("Čížek €"));
    EXPECT_FALSE(jeUtf8("\xC8"));            // cut short
    EXPECT_FALSE(jeUtf8("\xC0\xAF"));        // overlong
    EXPECT_FALSE(jeUtf8("\xED\xA0\x80"));    // a surrogate
    EXPECT_FALSE(jeUtf8("\xF4\x90\x80\x80")); // past U+10FFFF
}

TEST(CsvCtenar, ARecordBeyondAnySaneLengthStopsTheReader) {
    std::istringstream in("a;b\n\"" + std::string(CsvCtenar::maxZaznam + 10, 'x'));
    CsvCtenar c(in);
    std::vector<std::string> pole;
    ASSERT_TRUE(c.dalsi(pole));
    EXPECT_THROW(c.dalsi(pole), CsvChyba);
}

TEST(Zapis, CsvQuotesWhatNeedsItAndJsonEscapes) {
    std::ostringstream csv;
    {
        CsvZapis z(csv, ',', true);
        z.zaznam({"a", "1,5", "he said \"no\"", "two\nlines", "x;y", ""});
    }
    EXPECT_EQ(csv.str(), "\xEF\xBB\xBF" "a,\"1,5\",\"he said \"\"no\"\"\",\"two\nlines\",x;y,\r\n");

    std::ostringstream json;
    {
        JsonZapis z(json, {"oznaceni", "urok"});
        z.objekt({"FV \"1\"\\\t\x01", "12.50"});
        z.objekt({"Čížek", ""});
    }
    EXPECT_EQ(json.str(), "[\n  {\"oznaceni\": \"FV \\\"1\\\"\\\\\\t\\u0001\", \"urok\": \"12.50\"},\n"
                          "  {\"oznaceni\": \"Čížek\", \"urok\": \"\"}\n]\n");
    std::ostringstream prazdny;
    JsonZapis(prazdny, {"a"}).dokonci();
    EXPECT_EQ(prazdny.str(), "[]\n");
}
