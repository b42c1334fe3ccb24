// The payment a Czech banking app reads from an invoice's QR code: the text of the
// Short Payment Descriptor 1.0 ("QR Platba") of the Czech Banking Association.
#pragma once

#include "Dates.h"

#include <optional>
#include <string>
#include <string_view>

namespace kalvion {

struct QrPlatba {
    std::string iban;           // the payee's account, no blanks (see ibanUctu)
    double castka = 0;          // crowns; two decimals, rounded as the printed amount
    Date splatnost{};           // due date
    std::string cisloFaktury;   // the variable symbol when it is 1 to 10 digits, else part of the message
    std::string puvodniFaktura; // the invoice whose late payment is charged
};

// "SPD*1.0*ACC:…*AM:…*CC:CZK*DT:YYYYMMDD[*X-VS:…][*MSG:…]"; nothing when the amount is not
// a positive one of at most 10 characters.
std::optional<std::string> textQrPlatby(const QrPlatba& platba);
// The same with a message of its own (a reminder's) in place of the interest's.
std::optional<std::string> textQrPlatby(const QrPlatba& platba, std::string_view zprava);

} // namespace kalvion
