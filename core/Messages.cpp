/*
 * Turns a runtime error and the name of the failed operation into the standard message text and
 * passes it to the message box interface as a critical one.
 */
#include "Messages.h"

namespace kalvion {

std::string textChyby(int number, std::string_view description, std::string_view procedura,
                      std::string_view modul, std::string_view podrobnost) {
    std::string t = "Chyba " + std::to_string(number) + " (";
    t += description;
    t += ") v proceduře\r\n(";
    t += procedura;
    t += ") of (";
    t += modul;
    t += ").";
    // Without a detail no CR LF is added, so the text ends at the full stop.
    if (!podrobnost.empty()) {
        t += "\r\n";
        t += podrobnost;
    }
    return t;
}

void ukazChybu(Hlaseni& hlaseni, const RuntimeError& e, std::string_view procedura,
               std::string_view modul) {
    hlaseni.zprava(textChyby(e.number(), e.description(), procedura, modul, e.podrobnost()), Ikona::Kriticka);
}

} // namespace kalvion
