/*
 * Prints onto a surface that keeps the page as data, and checks the lines, runs, page breaks and
 * QR codes it collects. Text is added to an open line by chained calls, endLine closes that line,
 * and endDoc finishes the document before it is read. Font settings apply to the text that follows
 * them. The wrapping of long values is a separate function and is tested on its own.
 */
#include "PrintSurface.h"

#include <gtest/gtest.h>

TEST(PrintSurface, ColumnsTabsBlanksAndLineBreaksAsThePrinterHasThem) {
    PrintSurface p;
    p.fontName("Courier New CE");
    p.fontSize(10);
    p.endLine();                                       // an empty line
    // Columns count from 1, so tab(5) leaves four blanks. The label takes 19 characters and ends
    // in column 23; 41 blanks then bring the 30 to column 65.
    p.tab(5).text("Počet dnů prodlení:").tab(65).text("30\r\n");
    p.endLine();
    p.tab(5).text("dlouhý popisek, který přesahuje sloupec").tab(20).text("X");
    p.endLine();
    // A number has a place for its sign in front and a blank behind: three blanks from spc and one
    // for the missing sign give four before 12,5, while -4 uses that place for its minus.
    p.spc(3).number("12,5").text("|").number("-4").text("|");
    p.endLine();
    p.text("a\nb");
    p.endLine();
    p.endDoc();
    const auto& d = p.dokument();
    // The five statements give 1, 2, 2, 1 and 2 lines, since a line break inside a text and a tab
    // to a column already passed each start another one.
    ASSERT_EQ(d.radky.size(), 8u);
    EXPECT_EQ(d.radky[0].text(), "");
    EXPECT_EQ(d.radky[1].text(), "    Počet dnů prodlení:" + std::string(41, ' ') + "30");
    EXPECT_EQ(d.radky[1].behy[1].sloupec, 65);
    EXPECT_EQ(d.radky[2].text(), "") << "CR LF and the statement's end leave an empty line";
    EXPECT_EQ(d.radky[3].text(), "    dlouhý popisek, který přesahuje sloupec");
    EXPECT_EQ(d.radky[4].text(), std::string(19, ' ') + "X") << "past the column: a new line at that column";
    EXPECT_EQ(d.radky[5].text(), "    12,5 |-4 |");
    EXPECT_EQ(d.radky[6].text(), "a");
    EXPECT_EQ(d.radky[7].text(), "b");
    EXPECT_TRUE(p.ended());
}

TEST(PrintSurface, BoldAndSizeTravelWithEachRun) {
    PrintSurface p;
    p.copies(0);
    p.fontBold(true);
    p.tab(5).text("Celkem");
    p.fontBold(false);
    p.fontSize(8);
    p.tab(40).text("malé");
    p.endLine();
    p.endDoc();
    const auto& d = p.dokument();
    // Asking for zero copies still gives one.
    EXPECT_EQ(d.kopie, 1);
    ASSERT_EQ(d.radky.size(), 1u);
    EXPECT_TRUE(d.radky[0].behy[0].tucne);
    // No size was set before this text, so 10 is the starting size; the later change to 8 does not
    // reach back to it.
    EXPECT_EQ(d.radky[0].behy[0].velikost, 10);
    EXPECT_FALSE(d.radky[0].behy[1].tucne);
    EXPECT_EQ(d.radky[0].behy[1].velikost, 8);
}

TEST(PrintSurface, ALongValueBreaksAtBlanksWithinItsWidthIntoEvenLines) {
    using V = std::vector<std::string>;
    EXPECT_EQ(zalomText("11,75 % ročně", 26), V{"11,75 % ročně"});
    EXPECT_EQ(zalomText("repo sazba ČNB 3,75 % k 1.1.2022 + 8 p.b.", 26),
              (V{"repo sazba ČNB 3,75 %", "k 1.1.2022 + 8 p.b."}))
        << "Czech letters count as one column";
    // Filling the first line to the limit would put exactly 26 characters on it, up to 351/2013,
    // and leave Sb. alone below.
    EXPECT_EQ(zalomText("nařízení vlády č. 351/2013 Sb.", 26), (V{"nařízení vlády", "č. 351/2013 Sb."}))
        << "no word alone on the last line";
    const std::string nv163 = "nařízení vlády č. 142/1994 Sb. ve znění nařízení vlády č. 163/2005 Sb.";
    // The text has 70 characters: 30 on each side of the 10 in the separator. It is too long for
    // 68 and fits 70. When broken, the line starts with the separator's words.
    EXPECT_EQ(zalomText(nv163, 68, " ve znění "),
              (V{"nařízení vlády č. 142/1994 Sb.", "ve znění nařízení vlády č. 163/2005 Sb."}))
        << "the amendment on its own line";
    EXPECT_EQ(zalomText(nv163, 70, " ve znění "), V{nv163}) << "a text that fits is not broken";
    // Neither half fits 26, with 30 and 39 characters, so each is broken again on its own.
    EXPECT_EQ(zalomText(nv163, 26, " ve znění "),
              (V{"nařízení vlády", "č. 142/1994 Sb.", "ve znění nařízení", "vlády č. 163/2005 Sb."}));
    // A word longer than the width stays whole and goes over it.
    EXPECT_EQ(zalomText("nadmernedlouheslovo ok", 5), (V{"nadmernedlouheslovo", "ok"}));
    // An empty value still takes one line.
    EXPECT_EQ(zalomText("", 5), V{""});
}

TEST(PrintSurface, AQrCodeStandsInItsBlockAndPagesBreakWhereThePrintoutSays) {
    PrintSurface p;
    p.tab(6).text("Úhradu proveďte na číslo účtu");
    p.endLine();
    p.qr(kalvion::qrKod("SPD*1.0"), 70, 18, 9);
    p.tab(6).text("beside the code");
    p.newPage(); // ends the open line first
    p.newPage(); // an empty open line is not ended again
    p.text("second page");
    p.endLine();
    p.endDoc();
    const auto& d = p.dokument();
    ASSERT_EQ(d.radky.size(), 3u);
    EXPECT_FALSE(d.naList);
    EXPECT_EQ(d.radky[1].text(), "     beside the code");
    EXPECT_FALSE(d.radky[1].novaStrana);
    EXPECT_TRUE(d.radky[2].novaStrana);
    ASSERT_EQ(d.qr.size(), 1u);
    // The leading 1 is the index of the line that was open when the code was placed, here the
    // second one.
    EXPECT_EQ(d.qr[0], (TiskovyQr{1, 70, 18, 9, kalvion::qrKod("SPD*1.0")}));
}
