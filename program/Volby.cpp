#include "Volby.h"

#include "Verze.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const char* const pouziti =
    "Použití: kalvion [volba]\n"
    "Výpočet úroku z prodlení a penalizační faktura. Bez volby se otevře okno programu.\n"
    "\n"
    "Volby:\n"
    "  -h, --help     vypíše tento návod a skončí\n"
    "  -v, --version  vypíše verzi programu a skončí\n";

} // namespace

std::optional<int> vyridVolby(const QStringList& argumenty, bool jenNase) {
    QCommandLineParser parser;
    // "-stylesheet" and "-reverse" are the toolkit's words, not bundles of -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("návod"));
    const QCommandLineOption verze({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("verze"));
    parser.addOption(napoveda);
    parser.addOption(verze);
    parser.parse(argumenty);
    if (parser.isSet(napoveda)) {
        std::fputs(pouziti, stdout);
        return 0;
    }
    if (parser.isSet(verze)) {
        std::printf("Kalvion %d.%d.%d\n", verzeHlavni, verzeVedlejsi, verzeRevize);
        return 0;
    }
    // Neither option is given, so any word left is one this program does not know.
    if (!jenNase || argumenty.size() < 2) return std::nullopt;
    std::fprintf(stderr, "kalvion: neznámá volba „%s“\n\n%s", argumenty.at(1).toUtf8().constData(), pouziti);
    return 2;
}
