// The fields of a table row as an accounting export writes them: amounts and rates
// in the Czech form ("1 234,56", blanks or no-break blanks between digit groups) or
// with a decimal point ("1234.56"), dates "15.3.2022", "15. 3. 2022", "15/03/2022" or
// "2022-03-15", and the rate
// kind as its index or as the exact text of the kind box.
#pragma once

#include "Currency.h"
#include "Dates.h"
#include "RuntimeError.h"

#include <optional>
#include <string_view>

namespace kalvion::davka {

// A text with a comma is read as Czech, any other with "." as the decimal point;
// dots grouping the thousands before a decimal comma ("1.234,50") are read as groups,
// and a currency "Kč" after the number is allowed.
// Nothing for text that is not a number. Error 6 for an amount beyond money's range.
std::optional<Currency> ctiCastku(std::string_view text);
std::optional<float> ctiSazbu(std::string_view text);

std::optional<Date> ctiDatumPole(std::string_view text);

// A reading that fails with the overflow of a number beyond money's or a single's range
// gives nothing, as text that is no number does: for showing and writing back a field.
template <class Cteni>
auto bezPreteceni(Cteni&& cteni) -> decltype(cteni()) {
    try {
        return cteni();
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// The kind's index, from "0"–"6" or the kind's text; nothing for anything else.
std::optional<int> ctiDruh(std::string_view text);

// The text without blanks (and no-break blanks) at either end.
std::string_view orizniOkraje(std::string_view text);
inline std::string_view orizni(std::string_view text) {
    // Most fields have none: their first and last bytes tell.
    if (!text.empty()) {
        const char a = text.front(), b = text.back();
        if (a != ' ' && a != '\t' && a != '\xC2' && b != ' ' && b != '\t' && b != '\xA0') return text;
    }
    return orizniOkraje(text);
}

} // namespace kalvion::davka
