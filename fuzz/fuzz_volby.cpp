// The command lines of both programs: whatever the words, each gives its run's options
// or ends with status 0 or 2, never a crash (a rate beyond single range included).
#include "VolbyUroku.h"
#include "Volby.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The help the programs print is no part of the test; their usage errors go to the log.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The words of a command line, separated by NUL bytes.
    std::vector<std::string> slova{"kalvion-urok"};
    std::string slovo;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            slova.push_back(slovo);
            slovo.clear();
        } else {
            slovo += static_cast<char>(data[i]);
        }
    }
    slova.push_back(slovo);

    const auto v = kalvion::davka::ctiVolbyUroku(slova, "0");
    if (const auto* konec = std::get_if<kalvion::davka::KonecVoleb>(&v)) {
        if (konec->kod != 0 && konec->kod != 2) std::abort();
        if ((konec->kod == 2) == konec->chyba.empty()) std::abort();
    }

    QStringList argumenty;
    argumenty << QStringLiteral("kalvion");
    for (std::size_t i = 1; i < slova.size(); ++i) argumenty << QString::fromUtf8(slova[i]);
    for (bool jenNase : {false, true}) {
        const auto kod = vyridVolby(argumenty, jenNase);
        if (kod && *kod != 0 && *kod != 2) std::abort();
    }
    return 0;
}
