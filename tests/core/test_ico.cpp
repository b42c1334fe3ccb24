#include "Ico.h"

#include <gtest/gtest.h>

using namespace kalvion;

TEST(Ico, TheCheckDigitOfTheWeightedSum) {
    struct Pripad {
        const char* text;
        bool platne;
    } pripady[] = {
        {"27082440", true},
        {"27082441", false},
        {"12345679", true},
        {"12345678", false},
        {"10000071", true},  // a remainder of 0 gives 1
        {"10000070", false},
        {"10000020", true},  // a remainder of 1 gives 0
        {"10000011", true},  // a remainder of 10 gives 1
        {"10000010", false},
        {"6947", true},      // 00006947 with its leading zeros left out
        {" 00006947 ", true},
        {"123456789", false}, // nine digits
        {"2708244O", false},  // a letter for the zero
        {"2708 2440", false},
        {"", false},
    };
    for (const auto& p : pripady) EXPECT_EQ(jePlatneIco(p.text), p.platne) << p.text;
}
