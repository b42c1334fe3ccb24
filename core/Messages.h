// How the core speaks to the user: message boxes (title "Kalvion", OK) and the
// standard error message that every trapped operation shows on a failure.
#pragma once

#include "RuntimeError.h"

#include <exception>
#include <new>
#include <string>
#include <string_view>

namespace kalvion {

enum class Ikona { Kriticka, Informace };

// Implemented by the application (a real message box) and by tests (a recorder).
class Hlaseni {
public:
    virtual ~Hlaseni() = default;
    virtual void zprava(const std::string& text, Ikona ikona) = 0;
};

// "Chyba N (description) v proceduře" CR LF "(procedure) of (module)."; a detail
// (the file the failure is about) follows on a line of its own.
std::string textChyby(int number, std::string_view description, std::string_view procedura,
                      std::string_view modul, std::string_view podrobnost = {});

void ukazChybu(Hlaseni& hlaseni, const RuntimeError& e, std::string_view procedura,
               std::string_view modul);

// The trap of an operation: runs the body; on a failure shows the standard error
// message naming the operation and returns false. The rest of the body is skipped.
template <class Body>
bool zachytChyby(Hlaseni& hlaseni, std::string_view procedura, std::string_view modul,
                 Body&& body) {
    try {
        body();
        return true;
    } catch (const RuntimeError& e) {
        ukazChybu(hlaseni, e, procedura, modul);
    } catch (const std::bad_alloc&) {
        ukazChybu(hlaseni, RuntimeError::of(chyba::NedostatekPameti), procedura, modul);
    } catch (const std::exception&) {
        ukazChybu(hlaseni, RuntimeError::of(chyba::VnitrniChyba), procedura, modul);
    }
    return false;
}

} // namespace kalvion
