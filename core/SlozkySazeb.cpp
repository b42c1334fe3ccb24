/*
 * Works out the folder and the file to read rates from, asking the environment and the disk at
 * every call, so nothing is remembered between calls.
 */
#include "SlozkySazeb.h"

#include <cstdlib>
#include <system_error>

namespace kalvion {

std::filesystem::path slozkaDatUzivatele() {
    // The XDG base directories: a relative XDG_DATA_HOME is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "Kalvion";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "Kalvion";
    return {};
}

std::filesystem::path souborSazeb(const SlozkySazeb& slozky, std::string_view jmeno) {
    if (!slozky.dat.empty()) {
        const auto p = slozky.dat / jmeno;
        // With ec, a failed query counts as no file instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return slozky.programu / jmeno;
}

} // namespace kalvion
