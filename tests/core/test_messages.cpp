/*
 * Checks how a run-time error becomes the message shown to the user. textChyby composes the
 * wording, and zachytChyby runs an operation, catches its RuntimeError and records one critical
 * message under the procedure and module names it was given. Its return value tells the caller
 * whether the operation failed.
 */
#include "Messages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kalvion;

TEST(StandardErrorMessage, WordingNamesNumberDescriptionProcedureAndModule) {
    EXPECT_EQ(textChyby(53, "Soubor nenalezen", "Form_Load", "frmPocitejCNB"),
              "Chyba 53 (Soubor nenalezen) v proceduře\r\n(Form_Load) of (frmPocitejCNB).");
}

TEST(StandardErrorMessage, TrapShowsOneCriticalMessageAndSkipsTheRest) {
    test::RecordingHlaseni h;
    bool rest = false;
    bool ok = zachytChyby(h, "cmdPridat_Click", "frmPostupny", [&] {
        throw RuntimeError::of(chyba::NeshodaTypu);
        // Must never run: the throw leaves the operation at once, and the flag would reveal it if
        // it went on.
        rest = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(rest);
    ASSERT_EQ(h.zpravy.size(), 1u);
    EXPECT_EQ(h.zpravy[0].text, "Chyba 13 (Neshoda typů) v proceduře\r\n(cmdPridat_Click) of (frmPostupny).");
    EXPECT_EQ(h.zpravy[0].ikona, Ikona::Kriticka);

    // A nested trap reports the innermost operation once; the outer one goes on.
    h.zpravy.clear();
    // The inner trap consumes the error, so the outer operation continues past it and adds no
    // second message.
    bool outerFinished = false;
    zachytChyby(h, "Form_Load", "frmJednotlivy", [&] {
        zachytChyby(h, "VypocitejJednotlivy", "frmJednotlivy", [] { throw RuntimeError::of(chyba::Preteceni); });
        outerFinished = true;
    });
    EXPECT_TRUE(outerFinished);
    ASSERT_EQ(h.zpravy.size(), 1u);
    // The single message names the inner procedure, not Form_Load.
    EXPECT_NE(h.zpravy[0].text.find("(VypocitejJednotlivy) of (frmJednotlivy)."), std::string::npos);
}

TEST(StandardErrorMessage, EveryNumberTheProgramRaisesHasItsCzechDescription) {
    const std::pair<int, const char*> cases[] = {
        {5, "Neplatné volání procedury nebo argument"}, {6, "Přetečení"}, {9, "Index mimo rozsah"},
        {13, "Neshoda typů"}, {53, "Soubor nenalezen"}, {62, "Čtení za koncem souboru"},
        {75, "Chyba přístupu k cestě nebo souboru"}};
    for (auto [n, d] : cases) EXPECT_EQ(RuntimeError::of(n).description(), d);
}
