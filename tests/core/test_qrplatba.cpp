/*
 * Checks the path from a bank account to a payment QR code: an account number or IBAN is verified
 * by its check digits and brought to one IBAN form, the payment is written as an SPD text, and
 * text is encoded into a square of modules. Typed text loses its control and direction characters
 * before it enters the message. An amount that cannot be expressed yields no payment text at all.
 */
#include "QrKod.h"
#include "ProstyText.h"
#include "QrPlatba.h"
#include "Ucet.h"

#include <gtest/gtest.h>

using namespace kalvion;

TEST(BankAccount, CzechAccountsByTheirCheckDigits) {
    // The weighted digits must add up to a multiple of 11: 2000145399 gives 12 + 10 + 20 + 40 + 12
    // + 18 + 9 = 121, and ending in 8 it gives 120. The prefix is tested separately, 19 giving 11
    // and 18 giving 10. An account of zeros is refused although its sum of 0 divides.
    struct Pripad {
        const char* text;
        bool dobry;
    } pripady[] = {
        {"19-2000145399/0800", true},
        {"2000145399/0800", true},
        {"  1234567899/0800 ", true},
        {"000019-0002000145399/0800", false},  // a prefix of more than six digits
        {"19-2000145398/0800", false},          // the number's check digit
        {"18-2000145399/0800", false},          // the prefix's check digit
        {"2000145399/080", false},
        {"2000145399", false},
        {"-2000145399/0800", false},
        {"0000000000/0800", false},
        {"19 - 2000145399/0800", false},
        {"CZ65 0800 0000 1920 0014 5399", false},
    };
    for (const auto& p : pripady) EXPECT_EQ(jeCeskyUcet(p.text), p.dobry) << p.text;
}

TEST(BankAccount, IbansByTheirCheckDigits) {
    struct Pripad {
        const char* text;
        bool dobry;
    } pripady[] = {
        {"CZ65 0800 0000 1920 0014 5399", true},
        {"cz6508000000192000145399", true},
        {"GB82 WEST 1234 5698 7654 32", true},
        {"DE89 3704 0044 0532 0130 00", true},
        {"CZ66 0800 0000 1920 0014 5399", false},
        {"CZ65 0800 0000 1920 0014 539", false}, // a Czech IBAN has 24 characters
        {"GB82 WEST 1234 5698 7654 33", false},
        {"19-2000145399/0800", false},
        {"", false},
    };
    for (const auto& p : pripady) EXPECT_EQ(jeIban(p.text), p.dobry) << p.text;
}

TEST(BankAccount, TheIbanOfEitherForm) {
    // Behind the country and check digits stand the bank code, the prefix padded to six digits and
    // the number padded to ten: 0800, 000019, 2000145399.
    EXPECT_EQ(ibanCeskehoUctu("19-2000145399/0800"), "CZ6508000000192000145399");
    EXPECT_EQ(ibanCeskehoUctu("1234567899/0800"), "CZ5508000000001234567899");
    EXPECT_EQ(ibanUctu("1234567899/0800"), "CZ5508000000001234567899");
    EXPECT_EQ(ibanUctu(" cz65 0800 0000 1920 0014 5399"), "CZ6508000000192000145399");
    EXPECT_EQ(ibanUctu("Číslo účtu a kód banky"), std::nullopt);
    EXPECT_EQ(ibanUctu("19-2000145398/0800"), std::nullopt);
}

namespace {
QrPlatba platba(std::string vs, std::string puvodni = "2005017", double castka = 1276.1) {
    return {"CZ6508000000192000145399", castka, *makeDate(2026, 3, 25), std::move(vs), std::move(puvodni)};
}
} // namespace

TEST(QrPlatbaText, AVariableSymbolOfDigitsGoesIntoXVs) {
    EXPECT_EQ(textQrPlatby(platba("2026001")),
              "SPD*1.0*ACC:CZ6508000000192000145399*AM:1276.10*CC:CZK*DT:20260325*X-VS:2026001"
              "*MSG:Úrok z prodlení, faktura 2005017");
    // The amount is written with two decimals, 76.105 as 76.11, and an empty original number
    // leaves out ", faktura".
    EXPECT_EQ(textQrPlatby(platba("1234567890", "", 76.105)),
              "SPD*1.0*ACC:CZ6508000000192000145399*AM:76.11*CC:CZK*DT:20260325*X-VS:1234567890"
              "*MSG:Úrok z prodlení");
}

TEST(QrPlatbaText, AnInvoiceNumberThatIsNoVariableSymbolGoesIntoTheMessage) {
    EXPECT_EQ(textQrPlatby(platba("FA2026/1")),
              "SPD*1.0*ACC:CZ6508000000192000145399*AM:1276.10*CC:CZK*DT:20260325"
              "*MSG:FA2026/1, úrok z prodlení, faktura 2005017");
    // Eleven digits are one too many for X-VS, as ten passed above, so the number moves to the
    // message like one with letters.
    EXPECT_EQ(textQrPlatby(platba("12345678901", "7")),
              "SPD*1.0*ACC:CZ6508000000192000145399*AM:1276.10*CC:CZK*DT:20260325"
              "*MSG:12345678901, úrok z prodlení, faktura 7");
    EXPECT_EQ(textQrPlatby(platba("")),
              "SPD*1.0*ACC:CZ6508000000192000145399*AM:1276.10*CC:CZK*DT:20260325"
              "*MSG:Úrok z prodlení, faktura 2005017");
}

TEST(QrPlatbaText, StarsAreEscapedAndTheMessageKeepsSixtyCharacters) {
    const std::string hvezdy = "%2A%2A%2A%2A%2A%2A%2A%2A%2A%2A%2A%2A";
    // Twelve stars are 36 characters escaped; the text after them is cut at sixty.
    const auto t = textQrPlatby(platba("************", "2005017"));
    ASSERT_TRUE(t);
    // Sixty counts characters after escaping, not bytes: 36 for the stars and 24 of text, in which
    // ú and í count once.
    EXPECT_EQ(t->substr(t->find("*MSG:") + 5), hvezdy + ", úrok z prodlení, faktu");
    // 43 characters before the invoice number: 15 more and a star no longer fit.
    const auto u = textQrPlatby(platba("AAAAAAAAAA**", "123456789012345*"));
    // 58 characters are used and an escaped star needs three, so it is left out whole; a cut
    // inside %2A would break the escape. With one digit less, 57 + 3 = 60 fits.
    EXPECT_TRUE(u.value_or("").ends_with("*MSG:AAAAAAAAAA%2A%2A, úrok z prodlení, faktura 123456789012345")) << *u;
    const auto w = textQrPlatby(platba("AAAAAAAAAA**", "12345678901234*"));
    EXPECT_TRUE(w.value_or("").ends_with("faktura 12345678901234%2A")) << *w;
}

// A typed line break, tab or control character would end the field for some readers,
// a right-to-left mark reorder it: the message carries a blank, or nothing.
TEST(QrPlatbaText, NoControlCharacterOrDirectionMarkGoesIn) {
    const auto t = textQrPlatby(platba("FA\r\n1\t2\x7F\u200F3\u202E4\u2028", "7\x01"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->substr(t->find("*MSG:")), "*MSG:FA  1 2 34 , úrok z prodlení, faktura 7 ");
}

TEST(ProstyText, ControlCharactersAreBlanksAndALongValueEndsWithAnEllipsis) {
    EXPECT_EQ(prostyText("Celkem\r\nk úhradě 0,00 Kč"), "Celkem  k úhradě 0,00 Kč");
    EXPECT_EQ(prostyText("\u202Eabc\u2066d\u0085"), "abcd ");
    EXPECT_EQ(prostyText("Žluťoučký kůň", 13), "Žluťoučký kůň");
    // The ellipsis counts towards the limit: 11 characters and the mark make 12, and a limit of 1
    // leaves the mark alone.
    EXPECT_EQ(prostyText("Žluťoučký kůň", 12), "Žluťoučký k…");
    EXPECT_EQ(prostyText("ab", 1), "…");
    EXPECT_EQ(prostyText("\xFF\xC3", 5), "\xFF\xC3") << "bytes that start no character stay as they are";
}

TEST(QrPlatbaText, TheAmountMustFitTheDescriptor) {
    // The amount starts at 37: 8 characters of "SPD*1.0*", 4 of "ACC:", 24 of the IBAN and a star.
    EXPECT_EQ(textQrPlatby(platba("1", "", 9999999.99)).value_or("").substr(37, 14), "AM:9999999.99*");
    // Rounding comes before the limits: 9999999.995 would become 10000000.00, a digit too long,
    // and 0.004 would become 0.00.
    EXPECT_EQ(textQrPlatby(platba("1", "", 9999999.995)), std::nullopt);
    EXPECT_EQ(textQrPlatby(platba("1", "", 0)), std::nullopt);
    EXPECT_EQ(textQrPlatby(platba("1", "", 0.004)), std::nullopt);
    EXPECT_EQ(textQrPlatby(platba("1", "", -5)), std::nullopt);
}

TEST(QrCode, LevelMInTheSmallestVersion) {
    // Version 3 (29 modules) holds 42 bytes at level M, 53 at level L.
    EXPECT_EQ(qrKod(std::string(42, 'a')).strana, 29);
    // One byte more moves to version 4; a side is 17 + 4 * version modules, here 33.
    EXPECT_EQ(qrKod(std::string(43, 'a')).strana, 33);
    const QrMatice m = qrKod("SPD*1.0");
    ASSERT_EQ(m.strana, 21);
    // The finder pattern's corner and the light ring inside it.
    EXPECT_TRUE(m.tmavy(0, 0));
    EXPECT_FALSE(m.tmavy(1, 1));
    EXPECT_TRUE(m.tmavy(2, 2));
    // A side of 0 is the sign of failure, so test for it before reading modules.
    EXPECT_EQ(qrKod(std::string(3000, 'a')).strana, 0) << "too long for any version";
}
