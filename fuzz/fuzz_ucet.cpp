// The supplier's bank account as typed: the account checks and the QR Platba text
// never crash, and what they accept keeps its promises.
#include "QrKod.h"
#include "QrPlatba.h"
#include "Ucet.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace kalvion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool cesky = jeCeskyUcet(text);
    const auto iban = ibanUctu(text);
    // A Czech account always gives a valid CZ IBAN; an IBAN comes back without blanks.
    if (cesky && (!iban || iban->size() != 24 || !jeIban(*iban))) std::abort();
    if (iban && (iban->find(' ') != std::string::npos || !jeIban(*iban))) std::abort();
    if (!iban && jeIban(text)) std::abort();
    // The text as an invoice number: no field separator leaks into a value.
    const auto spayd = textQrPlatby({"CZ6508000000192000145399", 1276.1, Date{}, std::string(text), "2005017"});
    if (!spayd) std::abort();
    const std::size_t msg = spayd->find("*MSG:");
    if (msg == std::string::npos || spayd->find('*', msg + 1) != std::string::npos) std::abort();
    if (qrKod(*spayd).strana == 0 && spayd->size() < 1000) std::abort();
    return 0;
}
