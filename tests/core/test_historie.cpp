/*
 * Feeds histories composed in memory to ctiHistoriiCnb, which either returns the kind of rate with
 * its dated changes or throws OdmitnutaHistorie with a line and a reason. Most refusals go through
 * popisOdmitnuti, which turns both outcomes into one string to compare. Callers may also pass the
 * expected kind and today's date, and each of these adds a ground for refusal. Rates are whole
 * hundredths of a percent throughout, so they compare exactly.
 */
#include "HistorieCnb.h"

#include <gtest/gtest.h>

using namespace kalvion;

namespace {
Date D(int d, int m, int y) { return *makeDate(y, m, d); }

struct Odmitnuti {
    const char* nazev;
    std::string obsah;
    std::size_t radek;
    std::string duvod;
};

// Without druh either kind of history is accepted, so a refusal then comes from the content alone.
std::string popisOdmitnuti(const std::string& obsah, std::optional<DruhHistorie> druh = std::nullopt) {
    try {
        ctiHistoriiCnb(obsah, druh);
    } catch (const OdmitnutaHistorie& e) {
        // Checks on each refusal that the description is made of the line and the reason, so
        // comparing the description covers both.
        EXPECT_EQ(e.description(), "řádek " + std::to_string(e.radek()) + ": " + e.duvod());
        return e.description();
    }
    // No refusal text equals this word, so a file accepted by mistake fails the caller's
    // comparison.
    return "přijato";
}
} // namespace

TEST(HistorieCnb, ReadsBothKindsWhateverTheBomAndLineEnds) {
    const std::string radky[3] = {"19951208|11,30", "20250509|3,50", "20260619|3,75"};
    // The rates are in hundredths: 11,30 becomes 1130 and 3,50 becomes 350.
    const std::vector<ZmenaSazby> ocekavane = {{D(8, 12, 1995), 1130}, {D(9, 5, 2025), 350}, {D(19, 6, 2026), 375}};
    const std::pair<const char*, std::string> tvary[] = {
        {"LF with a final newline", "\n"},
        {"CR LF", "\r\n"},
    };
    for (const auto& [nazev, konec] : tvary) {
        for (const std::string bom : {"", "\xEF\xBB\xBF"}) {
            for (const bool posledni : {true, false}) {
                std::string obsah = bom + std::string(hlavickaRepo) + konec;
                for (const auto& r : radky) obsah += r + konec;
                // Cuts just the last line end, one character for LF and two for CR LF, so the last
                // rate ends with the file.
                if (!posledni) obsah.resize(obsah.size() - konec.size());
                SCOPED_TRACE(std::string(nazev) + (bom.empty() ? "" : ", BOM") + (posledni ? "" : ", no final end"));
                const auto h = ctiHistoriiCnb(obsah);
                EXPECT_EQ(h.druh, DruhHistorie::Repo);
                // Stops here on a wrong count, since the loop below indexes three changes.
                ASSERT_EQ(h.zmeny.size(), 3u);
                for (std::size_t i = 0; i < 3; ++i) {
                    EXPECT_EQ(h.zmeny[i].od, ocekavane[i].od);
                    EXPECT_EQ(h.zmeny[i].sazba, ocekavane[i].sazba);
                }
            }
        }
    }
    // Blank lines after the last rate are accepted, whereas one between two rates is refused in
    // the next test. The rates also come without decimals or with one: 8 reads as 800 and 7,5 as
    // 750.
    const auto d = ctiHistoriiCnb(std::string(hlavickaDiskont) + "\r\n19930101|8\r\n19930610|7,5\r\n\r\n",
                                  DruhHistorie::Diskont);
    EXPECT_EQ(d.druh, DruhHistorie::Diskont);
    ASSERT_EQ(d.zmeny.size(), 2u);
    EXPECT_EQ(d.zmeny[0].sazba, 800);
    EXPECT_EQ(d.zmeny[1].sazba, 750) << "one decimal is tenths";
}

TEST(HistorieCnb, RefusesAnythingElseNamingTheLineAndTheReason) {
    const std::string repo = std::string(hlavickaRepo) + "\r\n";
    const Odmitnuti pripady[] = {
        {"empty file", "", 1, "soubor je prázdný"},
        {"only a BOM and blank lines", "\xEF\xBB\xBF\r\n\r\n", 1, "soubor je prázdný"},
        {"page saved by a browser", "<!DOCTYPE html>\n<html><body>Stránka nenalezena</body></html>\n", 1,
         "stránka HTML, ne soubor sazeb ČNB"},
        {"page saved by a browser, after blank lines", "\r\n  \r\n\t<!DOCTYPE html>\r\n<html></html>\r\n", 1,
         "stránka HTML, ne soubor sazeb ČNB"},
        {"blank line before the header", "\n" + repo + "20250509|3,50\r\n", 1,
         "chybí hlavička PLATNA_OD|CNB_REPO_SAZBA_V_% nebo PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%"},
        {"HTML after the header", repo + "20250509|3,50\r\n<html>\r\n", 3, "stránka HTML, ne soubor sazeb ČNB"},
        {"lombard history", "PLATNA_OD|CNB_LOMBARDNI_SAZBA_V_%\r\n20250509|4,50\r\n", 1,
         "soubor lombardní sazby, ne repo ani diskontní sazby"},
        {"other header", "DATUM|SAZBA\r\n20250509|3,50\r\n", 1,
         "chybí hlavička PLATNA_OD|CNB_REPO_SAZBA_V_% nebo PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%"},
        {"header with a trailing blank", std::string(hlavickaRepo) + " \r\n20250509|3,50\r\n", 1,
         "chybí hlavička PLATNA_OD|CNB_REPO_SAZBA_V_% nebo PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%"},
        {"header alone", repo, 2, "soubor neobsahuje žádnou sazbu"},
        {"duplicated date", repo + "20240802|4,50\r\n20250509|3,50\r\n20250509|3,25\r\n", 4,
         "datum 20250509 se opakuje"},
        {"falling date", repo + "20250509|3,50\r\n20240802|4,50\r\n", 3,
         "datum 20240802 je dřívější než na předchozím řádku"},
        {"no such day", repo + "20250231|3,50\r\n", 2, "neplatné datum „20250231“"},
        {"day zero", repo + "20250500|3,50\r\n", 2, "neplatné datum „20250500“"},
        {"decimal point", repo + "20250509|3.50\r\n", 2, "neplatná sazba „3.50“"},
        {"three decimals", repo + "20250509|3,505\r\n", 2, "neplatná sazba „3,505“"},
        {"negative rate", repo + "20250509|-0,10\r\n", 2, "nepravděpodobná sazba „-0,10“, mimo 0–100 %"},
        {"empty rate", repo + "20250509|\r\n", 2, "neplatná sazba „“"},
        {"comma without decimals", repo + "20250509|3,\r\n", 2, "neplatná sazba „3,“"},
        {"blank after the rate", repo + "20250509|3,50 \r\n", 2, "neplatná sazba „3,50 “"},
        {"lone CR as a line end", repo + "20250509|3,50\r20260619|3,75\r\n", 2,
         "neplatná sazba „3,50\r20260619|3,75“"},
        {"blank separator", repo + "20250509 3,50\r\n", 2, "očekáváno RRRRMMDD|sazba, je „20250509 3,50“"},
        {"short date", repo + "2025059|3,50\r\n", 2, "očekáváno RRRRMMDD|sazba, je „2025059|3,50“"},
        {"empty line between rates", repo + "20240802|4,50\r\n\r\n20250509|3,50\r\n", 3, "prázdný řádek"},
        {"rate over 100 %", repo + "20250509|100,01\r\n", 2, "nepravděpodobná sazba „100,01“, mimo 0–100 %"},
        {"date before 1990", repo + "19891231|3,50\r\n", 2,
         "nepravděpodobné datum „19891231“, sazby ČNB začínají rokem 1990"},
        {"a long line quoted by its first 40 characters",
         repo + "20250509;3,50;" + std::string(60, 'x') + "\r\n", 2,
         "očekáváno RRRRMMDD|sazba, je „20250509;3,50;xxxxxxxxxxxxxxxxxxxxxxxxxx…“"},
        {"40 Czech letters of a rate quoted whole, the 41st cut", repo + "20250509|" + [] {
             std::string t;
             // The letter takes two bytes in UTF-8, so 41 letters are 82 bytes. A limit counted in
             // bytes would cut after 20 letters; the message must keep 40.
             for (int i = 0; i < 41; ++i) t += "č";
             return t;
         }() + "\r\n", 2, "neplatná sazba „" + [] {
             std::string t;
             for (int i = 0; i < 40; ++i) t += "č";
             return t;
         }() + "…“"},
        {"UTF-16 with its byte-order mark", std::string("\xFF\xFEP\0L\0", 6), 1,
         "soubor v kódování UTF-16, uložte jej jako UTF-8"},
        {"UTF-16 big-endian without a mark", std::string("\0P\0L\0A", 6), 1,
         "soubor v kódování UTF-16, uložte jej jako UTF-8"},
        {"over 1 MB", repo + std::string(nejvetsiHistorie, '1'), 1, "soubor je větší než 1 MB"},
        {"more than 1 000 changes", repo + [] {
             std::string t;
             // Day after day from 1.1.1995, each day a change of its own.
            for (int i = 0; i < 1001; ++i) {
                // Consecutive days keep the dates valid and rising, from 1.1.1995 to 27.9.1997, so
                // the number of changes is the one thing to refuse.
                const Date d = D(1, 1, 1995) + std::chrono::days(i);
                // Packs the date into eight digits: 1995 * 10000 + 1 * 100 + 1 gives 19950101.
                t += std::to_string(rok(d) * 10000 + mesic(d) * 100 + den(d)) + "|1,00\r\n";
            }
             return t;
         }(), 1002, "nepravděpodobný počet změn sazby, více než 1 000"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(popisOdmitnuti(p.obsah), "řádek " + std::to_string(p.radek) + ": " + p.duvod);
    }
}

TEST(HistorieCnb, WithTodayGivenAChangeAfterItIsRefusedAndOneOnItIsRead) {
    const std::string repo = std::string(hlavickaRepo) + "\n20250509|3,50\n20261105|3,25\n";
    // The last change falls on the very day passed as today, so it is still read.
    const auto h = ctiHistoriiCnb(repo, DruhHistorie::Repo, D(5, 11, 2026));
    ASSERT_EQ(h.zmeny.size(), 2u);
    try {
        ctiHistoriiCnb(repo, DruhHistorie::Repo, D(4, 11, 2026));
        // Reached only if nothing was thrown; without it an accepted file would pass the test
        // unnoticed.
        ADD_FAILURE() << "přijato";
    } catch (const OdmitnutaHistorie& e) {
        EXPECT_EQ(e.description(), "řádek 3: nepravděpodobné datum „20261105“, pozdější než dnešek");
    }
}

TEST(HistorieCnb, RefusesTheOtherHistoryWhenOneKindIsExpected) {
    const std::string diskont = std::string(hlavickaDiskont) + "\n20250509|2,50\n";
    EXPECT_EQ(popisOdmitnuti(diskont, DruhHistorie::Repo),
              "řádek 1: soubor diskontní sazby, očekáván soubor repo sazby");
    EXPECT_EQ(popisOdmitnuti(std::string(hlavickaRepo) + "\n20250509|3,50\n", DruhHistorie::Diskont),
              "řádek 1: soubor repo sazby, očekáván soubor diskontní sazby");
    // The same text is read once its own kind is expected, so the first refusal above was due to
    // the kind alone.
    EXPECT_EQ(popisOdmitnuti(diskont, DruhHistorie::Diskont), "přijato");
}

TEST(HistorieCnb, RatesReadAsWholeHundredthsAndWriteWithTwoDecimals) {
    const std::pair<const char*, Setiny> dobre[] = {{"0,05", 5}, {"7", 700}, {"7,5", 750}, {"11,30", 1130}, {"0", 0}};
    for (const auto& [text, s] : dobre) {
        EXPECT_EQ(ctiSetiny(text), s) << text;
        // The value survives the round trip though the text may not: 7 reads as 700, is written as
        // 7,00 and reads as 700 again.
        EXPECT_EQ(ctiSetiny(textSetin(s)), s) << text;
    }
    // A digit is needed before the comma and at most two after it; signs, inner blanks and
    // exponents are refused, and so is the three-digit 100.
    for (const char* spatne : {"", ",5", "100", "1,234", "1 ,5", "+1", "1e2"}) EXPECT_FALSE(ctiSetiny(spatne)) << spatne;
    // The hundredths are padded to two digits: 5 gives 0 whole and 05 after the comma.
    EXPECT_EQ(textSetin(5), "0,05");
    EXPECT_EQ(textSetin(2250), "22,50");
}
